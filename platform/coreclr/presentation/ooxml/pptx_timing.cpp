// A slide's animation timeline as p:timing: the main sequence's effects in
// click groups (an on-click effect opens one, an after-previous effect a new
// step in it, a with-previous effect joins the step), each effect a time node
// with its preset, timing and target (a shape, one of its paragraphs or a
// part of a chart), a visibility behaviour that players run and its own
// behaviours (pptx_behaviors.cpp), and the interactive sequences triggered by
// a click on their shape. An effect type without a standard preset is
// written with an id of its own, kept through its behaviours. Read back
// through the same functions the API adds effects with.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "gen_ns_animation_enums_delegates.h"
#include "presentation/animation/animation_model.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/pptx_parts.h"
#include "presentation/ooxml/pptx_time_nodes.h"
#include "presentation/model/access.h"
#include "presentation/model/values.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml::parts {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze::Animation;
namespace an = velmora::standin::animation;
using Gen = std::shared_ptr<gen::GenObject>;
using model::int_of;
using model::property;

// EffectType positions and their preset ids, per preset class.
struct Preset {
    std::size_t type;
    int id;
};
constexpr Preset kEntrance[] = {
    {0, 1},    {47, 2},   {4, 3},    {10, 4},   {20, 5},   {21, 6},   {29, 7},   {35, 8},   {36, 9},
    {39, 10},  {123, 12}, {125, 13}, {126, 14}, {133, 15}, {134, 16}, {135, 17}, {136, 18}, {139, 19},
    {146, 20}, {147, 21}, {149, 22}, {151, 23}, {127, 24}, {9, 26},
};
constexpr Preset kEmphasis[] = {{14, 1}, {15, 2}, {16, 3}, {17, 4},  {18, 5},
                                {51, 6}, {19, 7}, {131, 8}, {142, 9}};
constexpr Preset kPath[] = {{119, 0}};
constexpr Preset kMediaCall[] = {{56, 1}, {55, 2}, {57, 3}};  // play, pause, stop

// Class names in EffectPresetClassType order.
constexpr const char* kClassNames[] = {"entr", "exit", "emph", "path", "mediacall", "verb"};
// An effect type without a standard preset: kOwnPreset + its EffectType position.
constexpr int kOwnPreset = 1000;

// EffectSubtype positions written as the standard's direction and
// orientation values; any other subtype is written as kOwnSubtype + its position.
struct Subtype {
    std::size_t subtype;
    int value;
};
constexpr Subtype kSubtypes[] = {
    {0, 0}, {36, 1}, {34, 2}, {38, 3}, {2, 4}, {4, 6}, {28, 8}, {37, 9}, {3, 12}, {20, 10}, {42, 5}, {23, 16}, {30, 32},
};
constexpr int kOwnSubtype = 1000;

// How a chart's effect steps: by series and by category (the major
// groupings), by element in a series and in a category (the minor ones).
constexpr const char* kChartSteps[] = {"series", "category", "ptInSeries", "ptInCategory"};

constexpr const char* kRestarts[] = {nullptr, "always", "whenNotActive", "never"};
constexpr const char* kNodeTypes[] = {"afterEffect", "clickEffect", "withEffect"};  // EffectTriggerType order

template <std::size_t N>
int position_in(const int64_t (&members)[N], int64_t value) {
    auto at = std::find(std::begin(members), std::end(members), value);
    return at == std::end(members) ? -1 : static_cast<int>(at - std::begin(members));
}

double real_of(const gen::GenObject* object, const char* name, double fallback) {
    if (!object) return fallback;
    gen::Value value = object->get(name);
    if (auto* v = std::get_if<double>(&value)) return *v;
    if (auto* v = std::get_if<int64_t>(&value)) return static_cast<double>(*v);
    return fallback;
}

bool flag_of(const gen::GenObject* object, const char* name) {
    if (!object) return false;
    gen::Value value = object->get(name);
    auto* v = std::get_if<bool>(&value);
    return v && *v;
}

const Preset* table_of(int klass, std::size_t& count) {
    switch (klass) {
        case 0:
        case 1: count = std::size(kEntrance); return kEntrance;
        case 2: count = std::size(kEmphasis); return kEmphasis;
        case 3: count = std::size(kPath); return kPath;
        case 4: count = std::size(kMediaCall); return kMediaCall;
        default: count = 0; return nullptr;
    }
}

using timing::milliseconds;

// ---------------------------------------------------------------- writing

struct Written {
    const gen::GenObject* effect;
    int klass, preset, subtype;
    uint32_t spid;
    int64_t paragraph;  // -1: the whole shape
    int chart_step;     // a kChartSteps position, -1: the whole shape
    int64_t series, category;
    int64_t group = -1;  // the build (grpId) it belongs to, -1: none
};

// How a shape's text or a chart builds (p:bldLst): a lead effect and those
// built from it share a group id of their shape.
constexpr const char* kParagraphBuilds[] = {nullptr, "allAtOnce", "p", "p", "p", "p", "p"};  // BuildType order
constexpr const char* kChartBuilds[] = {"series", "category", "seriesEl", "categoryEl"};       // kChartSteps order
struct Build {
    uint32_t spid;
    int64_t group;
    int kind;  // a BuildType position, or -1 - a kChartSteps position for a chart
    bool background;
};
struct Builds {
    std::map<const gen::GenObject*, int64_t> leads;  // a lead effect's group
    std::map<const gen::GenObject*, int64_t> backgrounds;  // the group whose shape an effect animates
    std::map<std::pair<uint32_t, int>, int64_t> charts;  // a chart's group per step
    std::map<uint32_t, int64_t> last;  // the last group id a shape gave
    std::vector<Build> builds;

    // The groups of a sequence's effects: the leads' first (a background
    // effect may come before its lead), then those that join them.
    void assign(std::vector<Written>& effects) {
        std::map<const gen::GenObject*, uint32_t> whole;  // the effects of a whole shape, and their shape
        for (const Written& w : effects)
            if (w.paragraph < 0) whole[w.effect] = w.spid;
        for (Written& w : effects) {
            Gen text = model::get(*w.effect, field::TextAnimation);
            int kind = text ? position_in(en::BuildType, model::get_or(*text, field::BuildType, 0)) : 0;
            if (kind <= 0) continue;
            w.group = ++last[w.spid];
            leads[w.effect] = w.group;
            Gen background = model::get(*text, field::EffectAnimateBackgroundShape);
            auto shape = background ? whole.find(background.get()) : whole.end();
            bool animated = shape != whole.end() && background.get() != w.effect && shape->second == w.spid;
            if (animated) backgrounds[background.get()] = w.group;
            builds.push_back({w.spid, w.group, kind, animated});
        }
        for (Written& w : effects)
            if (w.group < 0) join(w);
    }

    void join(Written& w) {
        const gen::GenObject& effect = *w.effect;
        if (Gen lead = model::get(effect, field::BuiltFrom); lead && leads.count(lead.get())) {
            w.group = leads[lead.get()];
        } else if (backgrounds.count(&effect)) {
            w.group = backgrounds[&effect];
        } else if (w.chart_step >= 0) {
            auto [at, made] = charts.try_emplace({w.spid, w.chart_step}, 0);
            if (made) {
                at->second = ++last[w.spid];
                builds.push_back({w.spid, at->second, -1 - w.chart_step, false});
            }
            w.group = at->second;
        }
    }

    void write(XmlWriter& xml) const {
        if (builds.empty()) return;
        xml.open("p:bldLst");
        for (const Build& b : builds) {
            if (b.kind < 0) {
                xml.open("p:bldGraphic").attr("spid", b.spid).attr("grpId", b.group);
                xml.open("p:bldSub").open("a:bldChart").attr("bld", kChartBuilds[-1 - b.kind]).close().close();
                xml.close();
                continue;
            }
            xml.open("p:bldP").attr("spid", b.spid).attr("grpId", b.group).attr("build", kParagraphBuilds[b.kind]);
            if (b.kind > 2) xml.attr("bldLvl", b.kind - 1);
            if (b.background) xml.attr("animBg", "1");
            xml.close();
        }
        xml.close();
    }
};

// A chart effect's step and its series and category (-1 where they do not apply).
void chart_target(const gen::GenObject& effect, Written& w) {
    bool minor = effect.has(prop::ChartMinorGrouping);
    if (!minor && !effect.has(prop::ChartMajorGrouping)) return;
    int grouping = minor ? position_in(en::EffectChartMinorGroupingType, model::get(effect, field::ChartMinorGrouping))
                         : position_in(en::EffectChartMajorGroupingType, model::get(effect, field::ChartMajorGrouping));
    if (grouping < 0) return;
    w.chart_step = grouping + (minor ? 2 : 0);
    int64_t first = effect.has(prop::SeriesIndex) ? model::get(effect, field::SeriesIndex) : -1;
    if (minor) {
        w.series = first;
        w.category = effect.has(prop::CategoryIndex) ? model::get(effect, field::CategoryIndex) : -1;
    } else {
        (grouping == 0 ? w.series : w.category) = first;
    }
}

// What an effect is written as; nullopt (with a warning) when it cannot be.
std::optional<Written> written(gen::GenObject& effect, const gen::GenObject& slide, Warnings& warn) {
    int klass = position_in(en::EffectPresetClassType, model::get_or(effect, field::PresetClassType, 0));
    std::size_t count = 0;
    const Preset* table = table_of(klass, count);
    int type = position_in(en::EffectType, int_of(effect, prop::Type));
    const Preset* preset = table ? std::find_if(table, table + count, [&](const Preset& p) {
        return static_cast<int>(p.type) == type;
    }) : nullptr;
    if (klass < 0 || type < 0) {
        warn("animation effects of a type the package has no preset for are not written");
        return std::nullopt;
    }
    int preset_id = preset && preset != table + count ? preset->id : kOwnPreset + type;
    Gen shape = an::target_shape(effect);
    if (!shape || model::page_of(*shape) != model::page_of(slide) || model::shape_id_of(*shape) == 0) {
        warn("animation effects of a shape not on their slide are not written");
        return std::nullopt;
    }
    int subtype = position_in(en::EffectSubtype, int_of(effect, prop::Subtype));
    auto sub = std::find_if(std::begin(kSubtypes), std::end(kSubtypes),
                            [&](const Subtype& s) { return static_cast<int>(s.subtype) == subtype; });
    int subtype_value = sub != std::end(kSubtypes) ? sub->value : subtype >= 0 ? kOwnSubtype + subtype : 0;
    int64_t paragraph = -1;
    if (Gen text = an::target_paragraph(effect)) {
        std::vector<Gen> paragraphs = an::paragraphs_of_shape(*shape);
        auto at = std::find(paragraphs.begin(), paragraphs.end(), text);
        if (at != paragraphs.end()) paragraph = at - paragraphs.begin();
    }
    Written w{&effect, klass, preset_id, subtype_value, model::shape_id_of(*shape), paragraph, -1, -1, -1};
    chart_target(effect, w);
    return w;
}

int64_t trigger_member(std::size_t position) {
    return an::member_value(en::EffectTriggerType, std::size(en::EffectTriggerType), position);
}

int64_t trigger_of(const Written& w) {
    Gen timing = model::get(*w.effect, field::Timing);
    return timing ? model::get_or(*timing, field::TriggerType, 0) : trigger_member(1);
}

// How long an effect runs from its step's start, in seconds.
double span_of(const Written& w) {
    const gen::GenObject* timing = model::get(*w.effect, field::Timing).get();
    return real_of(timing, prop::TriggerDelayTime, 0) + real_of(timing, prop::Duration, 0.5);
}

void slide_condition(XmlWriter& xml, const char* list, const char* event) {
    xml.open(list).open("p:cond").attr("evt", event).attr("delay", "0");
    xml.open("p:tgtEl").leaf("p:sldTgt").close().close().close();
}

class TimingWriter {
public:
    TimingWriter(XmlWriter& xml, PartSink& sink, Warnings& warn) : m_xml(xml), m_sink(sink), m_warn(warn) {}

    // Opens a time node's p:cTn with the next id, for the attributes that follow.
    XmlWriter& common() { return m_xml.open("p:cTn").attr("id", ++m_id); }

    void delay(const std::string& value) {
        m_xml.open("p:stCondLst").open("p:cond").attr("delay", value).close().close();
    }

    void target(const Written& w) {
        m_xml.open("p:tgtEl").open("p:spTgt").attr("spid", w.spid);
        if (w.paragraph >= 0)
            m_xml.open("p:txEl").open("p:pRg").attr("st", w.paragraph).attr("end", w.paragraph).close().close();
        else if (w.chart_step >= 0)
            m_xml.open("p:graphicEl").open("a:chart").attr("seriesIdx", w.series).attr("categoryIdx", w.category)
                .attr("bldStep", kChartSteps[w.chart_step]).close().close();
        m_xml.close().close();
    }

    // One effect: its time node and a visibility behaviour on its target.
    void effect(const Written& w) {
        const gen::GenObject* timing = model::get(*w.effect, field::Timing).get();
        double duration = real_of(timing, prop::Duration, 0.5);
        m_xml.open("p:par");
        common().attr("presetID", w.preset).attr("presetClass", kClassNames[w.klass]);
        m_xml.attr("presetSubtype", w.subtype).attr("fill", "hold");
        m_xml.attr("dur", std::max<int64_t>(1, milliseconds(duration)));
        if (double a = real_of(timing, prop::Accelerate, 0); a > 0) m_xml.attr("accel", int64_t{std::llround(a * 100000)});
        if (double d = real_of(timing, prop::Decelerate, 0); d > 0) m_xml.attr("decel", int64_t{std::llround(d * 100000)});
        if (flag_of(timing, prop::AutoReverse)) m_xml.attr("autoRev", "1");
        bool until_end = flag_of(timing, prop::RepeatUntilEndSlide), until_click = flag_of(timing, prop::RepeatUntilNextClick);
        double repeat = real_of(timing, prop::RepeatCount, 1);
        if (until_end || until_click)
            m_xml.attr("repeatCount", "indefinite");
        else if (repeat > 0 && repeat != 1)
            m_xml.attr("repeatCount", int64_t{std::llround(repeat * 1000)});
        if (double r = real_of(timing, prop::RepeatDuration, 0); r > 0) m_xml.attr("repeatDur", milliseconds(r));
        int restart = timing ? position_in(en::EffectRestartType, model::get_or(*timing, field::Restart, 0)) : 0;
        if (restart > 0) m_xml.attr("restart", kRestarts[restart]);
        if (double s = real_of(timing, prop::Speed, 1); s > 0 && s != 1) m_xml.attr("spd", int64_t{std::llround(s * 100000)});
        int64_t id = m_id;
        m_xml.attr("nodeType", kNodeTypes[std::max(0, position_in(en::EffectTriggerType, trigger_of(w)))]);
        if (w.group >= 0) m_xml.attr("grpId", w.group);
        delay(std::to_string(milliseconds(std::max(0.0, real_of(timing, prop::TriggerDelayTime, 0)))));
        if (until_click) slide_condition(m_xml, "p:endCondLst", "onNext");
        m_xml.open("p:childTnLst");
        // The shape shows as the effect starts; an exit hides it as it ends.
        bool exit = w.klass == 1;
        m_xml.open("p:set").open("p:cBhvr");
        common().attr("dur", "1").attr("fill", "hold");
        delay(exit ? std::to_string(std::max<int64_t>(0, milliseconds(duration) - 1)) : "0");
        m_xml.close();
        target(w);
        m_xml.open("p:attrNameLst").open("p:attrName").text("style.visibility").close().close();
        m_xml.close();  // p:cBhvr
        m_xml.open("p:to").open("p:strVal").attr("val", exit ? "hidden" : "visible").close().close();
        m_xml.close();  // p:set
        timing::BehaviorNodes nodes{[this]() -> XmlWriter& { return common(); }, [&] { target(w); }, m_sink, m_warn};
        timing::write_behaviors(m_xml, *w.effect, nodes);
        m_xml.close();  // childTnLst
        sound(w, id);
        m_xml.close().close();  // cTn, par
    }

    // The effect's sound, as PowerPoint plays it: an audio node beside the
    // effect's own, begun with it (node `id`), ended by the next click.
    void sound(const Written& w, int64_t id) {
        Gen audio = model::get(*w.effect, field::Sound);
        if (!audio) return;
        std::string rel = sound_relationship(m_sink, *audio);
        if (rel.empty()) {
            m_warn("animation effect sounds without their bytes are not written");
            return;
        }
        m_xml.open("p:subTnLst").open("p:audio").open("p:cMediaNode");
        common().attr("display", "0").attr("masterRel", "sameClick");
        m_xml.open("p:stCondLst").open("p:cond").attr("evt", "begin").attr("delay", "0");
        m_xml.open("p:tn").attr("val", id).close().close().close();
        slide_condition(m_xml, "p:endCondLst", "onNext");
        m_xml.close();  // cTn
        m_xml.open("p:tgtEl").open("p:sndTgt").attr("r:embed", rel).close().close();
        m_xml.close().close().close();  // cMediaNode, audio, subTnLst
    }

    // A sequence's effects in click groups, each group's steps timed one after another.
    void groups(const std::vector<Written>& effects) {
        const int64_t on_click = trigger_member(1), with_previous = trigger_member(2);
        std::size_t i = 0;
        while (i < effects.size()) {
            std::size_t end = i + 1;
            while (end < effects.size() && trigger_of(effects[end]) != on_click) ++end;
            m_xml.open("p:par");
            common().attr("fill", "hold");
            delay(i == 0 && trigger_of(effects[i]) != on_click ? "0" : "indefinite");
            m_xml.open("p:childTnLst");
            double start = 0;
            for (std::size_t step = i; step < end;) {
                std::size_t step_end = step + 1;
                while (step_end < end && trigger_of(effects[step_end]) == with_previous) ++step_end;
                m_xml.open("p:par");
                common().attr("fill", "hold");
                delay(std::to_string(milliseconds(start)));
                m_xml.open("p:childTnLst");
                double longest = 0;
                for (std::size_t k = step; k < step_end; ++k) {
                    effect(effects[k]);
                    longest = std::max(longest, span_of(effects[k]));
                }
                m_xml.close().close().close();
                start += longest;
                step = step_end;
            }
            m_xml.close().close().close();
            i = end;
        }
    }

    void sequence(const std::vector<Written>& effects, std::optional<uint32_t> trigger) {
        m_xml.open("p:seq").attr("concurrent", "1").attr("nextAc", "seek");
        common().attr("restart", trigger ? "whenNotActive" : "never").attr("fill", trigger ? "hold" : "remove");
        m_xml.attr("dur", "indefinite").attr("nodeType", trigger ? "interactiveSeq" : "mainSeq");
        if (trigger) {
            m_xml.open("p:stCondLst");
            click_on(*trigger);
            m_xml.close();
            m_xml.open("p:endSync").attr("evt", "end").attr("delay", "0");
            m_xml.open("p:rtn").attr("val", "all").close().close();
        }
        m_xml.open("p:childTnLst");
        groups(effects);
        m_xml.close().close();  // childTnLst, cTn
        if (trigger) {
            m_xml.open("p:nextCondLst");
            click_on(*trigger);
            m_xml.close();
        } else {
            slide_condition(m_xml, "p:prevCondLst", "onPrev");
            slide_condition(m_xml, "p:nextCondLst", "onNext");
        }
        m_xml.close();
    }

    // A click on the trigger shape.
    void click_on(uint32_t spid) {
        m_xml.open("p:cond").attr("evt", "onClick").attr("delay", "0");
        m_xml.open("p:tgtEl").open("p:spTgt").attr("spid", spid).close().close().close();
    }

private:
    XmlWriter& m_xml;
    PartSink& m_sink;
    Warnings& m_warn;
    int64_t m_id = 0;
};

std::vector<Written> written_effects(const Gen& sequence, const gen::GenObject& slide, Builds& builds, Warnings& warn) {
    std::vector<Written> out;
    if (!sequence) return out;
    for (const Gen& effect : an::effects_of(*sequence))
        if (auto w = written(*effect, slide, warn)) out.push_back(*w);
    builds.assign(out);
    return out;
}

// ---------------------------------------------------------------- reading

// The first descendant of `node` named p:`local` (null: none).
XmlNode find(const XmlNode& node, const char* local) {
    for (XmlNode child : node.children()) {
        if (child.is(ns::p, local)) return child;
        if (XmlNode found = find(child, local)) return found;
    }
    return XmlNode();
}

std::optional<double> seconds(const XmlNode& node, const char* name) {
    std::optional<int64_t> ms = node.int_attr(name);
    if (!ms || *ms < 0) return std::nullopt;
    return static_cast<double>(*ms) / 1000.0;
}

std::optional<double> fraction(const XmlNode& node, const char* name, double scale) {
    std::optional<int64_t> value = node.int_attr(name);
    if (!value || *value < 0) return std::nullopt;
    return static_cast<double>(*value) / scale;
}

// The first child of a time node's list that is the visibility behaviour
// an effect is written with (null: none).
XmlNode visibility_node(const XmlNode& list) {
    std::vector<XmlNode> children = list.children();
    if (children.empty() || !children.front().is(ns::p, "set")) return XmlNode();
    XmlNode names = children.front().child(ns::p, "cBhvr").child(ns::p, "attrNameLst");
    std::vector<XmlNode> each = names.children(ns::p, "attrName");
    return each.size() == 1 && each.front().text() == "style.visibility" ? children.front() : XmlNode();
}

class TimingReader {
public:
    TimingReader(PartSource& source, const std::map<int64_t, Gen>& shapes, Warnings& warn)
        : m_source(source), m_shapes(shapes), m_warn(warn) {}

    Gen shape(const XmlNode& target) {
        std::optional<int64_t> spid = target ? target.int_attr("spid") : std::nullopt;
        auto found = spid ? m_shapes.find(*spid) : m_shapes.end();
        if (found == m_shapes.end()) {
            m_warn("animation effects of a shape not on their slide dropped");
            return nullptr;
        }
        return found->second;
    }

    // The effects of a sequence's click groups, their steps and effects.
    void effects(const XmlNode& sequence_node, gen::GenObject& sequence) {
        XmlNode list = sequence_node.child(ns::p, "cTn").child(ns::p, "childTnLst");
        for (XmlNode group : list.children(ns::p, "par")) {
            bool first_of_group = true;
            for (XmlNode step : group.child(ns::p, "cTn").child(ns::p, "childTnLst").children(ns::p, "par")) {
                bool first_of_step = true;
                for (XmlNode par : step.child(ns::p, "cTn").child(ns::p, "childTnLst").children(ns::p, "par")) {
                    std::size_t fallback = first_of_group ? 1 : first_of_step ? 0 : 2;
                    effect(par.child(ns::p, "cTn"), sequence, fallback);
                    first_of_group = first_of_step = false;
                }
            }
        }
    }

private:
    void effect(const XmlNode& node, gen::GenObject& sequence, std::size_t trigger_fallback) {
        if (!node) return;
        std::string klass_name = node.attr("presetClass").value_or("");
        auto klass = std::find(std::begin(kClassNames), std::end(kClassNames), klass_name);
        std::size_t count = 0;
        const Preset* table = table_of(static_cast<int>(klass - std::begin(kClassNames)), count);
        std::optional<int64_t> id = node.int_attr("presetID");
        const Preset* preset = table && id ? std::find_if(table, table + count, [&](const Preset& p) {
            return p.id == *id;
        }) : nullptr;
        std::size_t type = 0;
        if (preset && preset != table + count)
            type = preset->type;
        else if (klass != std::end(kClassNames) && id && *id >= kOwnPreset &&
                 *id - kOwnPreset < static_cast<int64_t>(std::size(en::EffectType)))
            type = static_cast<std::size_t>(*id - kOwnPreset);
        else {
            m_warn("animation effects of a preset not known are not read");
            return;
        }
        XmlNode target = find(node, "spTgt");
        Gen target_shape = shape(target);
        if (!target_shape) return;
        an::Target aim{target_shape};
        if (XmlNode range = target.child(ns::p, "txEl").child(ns::p, "pRg"))
            if (std::optional<int64_t> st = range.int_attr("st"); st && *st >= 0) {
                std::vector<Gen> paragraphs = an::paragraphs_of_shape(*target_shape);
                if (static_cast<std::size_t>(*st) < paragraphs.size()) aim.paragraph = paragraphs[*st];
            }
        if (XmlNode chart = target.child(ns::p, "graphicEl").child(ns::a, "chart")) chart_aim(chart, aim);
        int64_t subtype_value = node.int_attr("presetSubtype").value_or(0);
        std::size_t subtype = 0;
        auto standard = std::find_if(std::begin(kSubtypes), std::end(kSubtypes),
                                     [&](const Subtype& s) { return s.value == subtype_value; });
        if (standard != std::end(kSubtypes))
            subtype = standard->subtype;
        else if (subtype_value >= kOwnSubtype &&
                 subtype_value - kOwnSubtype < static_cast<int64_t>(std::size(en::EffectSubtype)))
            subtype = static_cast<std::size_t>(subtype_value - kOwnSubtype);
        std::string node_type = node.attr("nodeType").value_or("");
        auto named = std::find(std::begin(kNodeTypes), std::end(kNodeTypes), node_type);
        std::size_t trigger = named != std::end(kNodeTypes) ? named - std::begin(kNodeTypes) : trigger_fallback;
        Gen effect = an::add_effect(sequence, aim, static_cast<int32_t>(en::EffectType[type]),
                                    static_cast<int32_t>(en::EffectSubtype[subtype]),
                                    static_cast<int32_t>(trigger_member(trigger)));
        std::size_t class_position = static_cast<std::size_t>(klass - std::begin(kClassNames));
        int64_t preset_class = en::EffectPresetClassType[class_position];  // members walked: kClassNames
        if (preset_class != model::get_or(*effect, field::PresetClassType, 0)) model::set(*effect, field::PresetClassType, preset_class);
        timing::read_time_node(node, *model::collection(*effect, prop::Timing, an::kTiming));
        behaviors(node.child(ns::p, "childTnLst"), *effect);
        if (XmlNode sound = find(node.child(ns::p, "subTnLst"), "sndTgt")) {
            if (Gen medium = related_sound(m_source, sound))
                model::set(*effect, field::Sound, ObjectPtr(medium));
            else
                m_warn("animation effect sounds not in the package dropped");
        }
        if (auto group = node.int_attr("grpId"); group && target.int_attr("spid"))
            m_groups[{*target.int_attr("spid"), *group}].push_back(effect);
    }

public:
    // The builds of the effects read (p:bldLst): a text built by paragraph
    // is its group's first effect, the others of the group built from it.
    void builds(const XmlNode& list) {
        for (XmlNode build : list.children()) {
            if (!build.is(ns::p, "bldP")) continue;  // a chart's or diagram's parts are its effects' targets
            auto spid = build.int_attr("spid"), group = build.int_attr("grpId");
            auto found = spid && group ? m_groups.find({*spid, *group}) : m_groups.end();
            if (found == m_groups.end()) continue;
            std::string kind = build.attr("build").value_or("whole");
            int64_t level = build.int_attr("bldLvl").value_or(1);
            std::size_t type = kind == "allAtOnce" ? 1 : kind == "p" && level >= 1 && level <= 5 ? static_cast<std::size_t>(level + 1) : 0;
            if (kind == "cust") m_warn("custom paragraph builds are read as their effects");
            bool background = build.bool_attr("animBg").value_or(false);
            // The group's effects of paragraphs are the lead and those built from it
            // (a shape without text: its first effect leads), the next of the whole
            // shape animates its background.
            std::vector<Gen> paragraphs, wholes;
            for (const Gen& effect : found->second) (an::target_paragraph(*effect) ? paragraphs : wholes).push_back(effect);
            if (paragraphs.empty() && !wholes.empty()) {
                paragraphs.push_back(wholes.front());
                wholes.erase(wholes.begin());
            }
            if (paragraphs.empty() || type == 0) continue;
            Gen lead = paragraphs.front(), shape_effect = wholes.empty() ? nullptr : wholes.front();
            std::vector<Gen> built(paragraphs.begin() + 1, paragraphs.end());
            Gen text = model::collection(*lead, prop::TextAnimation, an::kTextAnimation);
            model::set(*text, field::BuildType, en::BuildType[type]);  // members walked: kParagraphBuilds
            if (background && shape_effect) model::set(*text, field::EffectAnimateBackgroundShape, ObjectPtr(shape_effect));
            for (const Gen& effect : built) model::set(*effect, field::BuiltFrom, ObjectPtr(lead));
        }
    }

private:

    // The behaviours of an effect's time node beside the visibility it shows or hides its shape with.
    void behaviors(const XmlNode& list, gen::GenObject& effect) {
        bool skip = static_cast<bool>(visibility_node(list));
        Gen collection;
        for (XmlNode child : list.children()) {
            if (std::exchange(skip, false)) continue;
            Gen behavior = timing::read_behavior(child, m_source, m_shapes, m_warn);
            if (!behavior) {
                m_warn("animation time nodes of an effect that are not behaviours are not read");
                continue;
            }
            if (!collection) collection = model::collection(effect, prop::Behaviors, an::kBehaviors);
            collection->add_item(ObjectPtr(behavior));
        }
    }

    // A chart's part as the effect's target; a step not known animates the whole chart.
    void chart_aim(const XmlNode& chart, an::Target& aim) {
        std::string step = chart.attr("bldStep").value_or("");
        auto at = std::find(std::begin(kChartSteps), std::end(kChartSteps), step);
        if (at == std::end(kChartSteps)) {
            m_warn("animation effects of a part of a chart of a step not known animate the whole chart");
            return;
        }
        auto index = [&](const char* name) {
            std::optional<int64_t> value = chart.int_attr(name);
            return value && *value >= 0 && *value <= INT32_MAX ? static_cast<int32_t>(*value) : 0;
        };
        std::size_t position = static_cast<std::size_t>(at - std::begin(kChartSteps));
        aim.minor = position >= 2;
        aim.grouping = aim.minor ? en::EffectChartMinorGroupingType[position - 2] : en::EffectChartMajorGroupingType[position];
        if (aim.minor) {
            aim.series = index("seriesIdx");
            aim.category = index("categoryIdx");
        } else {
            aim.series = index(position == 0 ? "seriesIdx" : "categoryIdx");
        }
    }

    PartSource& m_source;
    std::map<std::pair<int64_t, int64_t>, std::vector<Gen>> m_groups;  // the effects of a (shape, group)
    const std::map<int64_t, Gen>& m_shapes;
    Warnings& m_warn;
};

}  // namespace

namespace timing {

int64_t milliseconds(double seconds) { return static_cast<int64_t>(std::llround(seconds * 1000.0)); }

void behavior_timing(XmlWriter& xml, const gen::GenObject* timing) {
    if (!timing) return;
    auto real = [&](const char* name) { return timing->has(name) ? std::optional<double>(real_of(timing, name, 0)) : std::nullopt; };
    if (auto d = real(prop::Duration)) xml.attr("dur", std::max<int64_t>(0, milliseconds(*d)));
    if (auto a = real(prop::Accelerate); a && *a > 0) xml.attr("accel", int64_t{std::llround(*a * 100000)});
    if (auto d = real(prop::Decelerate); d && *d > 0) xml.attr("decel", int64_t{std::llround(*d * 100000)});
    if (flag_of(timing, prop::AutoReverse)) xml.attr("autoRev", "1");
    bool until_end = flag_of(timing, prop::RepeatUntilEndSlide), until_click = flag_of(timing, prop::RepeatUntilNextClick);
    if (until_end || until_click)
        xml.attr("repeatCount", "indefinite");
    else if (auto r = real(prop::RepeatCount); r && *r >= 0)
        xml.attr("repeatCount", int64_t{std::llround(*r * 1000)});
    if (auto r = real(prop::RepeatDuration); r && *r >= 0) xml.attr("repeatDur", milliseconds(*r));
    int restart = timing->has(prop::Restart) ? position_in(en::EffectRestartType, model::get_or(*timing, field::Restart, 0)) : 0;
    if (restart > 0) xml.attr("restart", kRestarts[restart]);
    if (auto s = real(prop::Speed); s && *s > 0) xml.attr("spd", int64_t{std::llround(*s * 100000)});
    if (timing->has(prop::TriggerType))
        if (int trigger = position_in(en::EffectTriggerType, model::get_or(*timing, field::TriggerType, 0)); trigger >= 0)
            xml.attr("nodeType", kNodeTypes[trigger]);
    if (auto delay = real(prop::TriggerDelayTime); delay && *delay >= 0)
        xml.open("p:stCondLst").open("p:cond").attr("delay", milliseconds(*delay)).close().close();
    if (until_click) slide_condition(xml, "p:endCondLst", "onNext");
}

void read_time_node(const XmlNode& node, gen::GenObject& timing) {
    if (auto v = seconds(node, "dur")) model::set(timing, field::Duration, *v);
    if (auto v = fraction(node, "accel", 100000); v && *v <= 1) model::set(timing, field::Accelerate, *v);
    if (auto v = fraction(node, "decel", 100000); v && *v <= 1) model::set(timing, field::Decelerate, *v);
    if (auto v = node.bool_attr("autoRev")) model::set(timing, field::AutoReverse, *v);
    if (node.attr("repeatCount").value_or("") == "indefinite") {
        bool click = static_cast<bool>(node.child(ns::p, "endCondLst"));
        timing.set(click ? prop::RepeatUntilNextClick : prop::RepeatUntilEndSlide, true);
    } else if (auto v = fraction(node, "repeatCount", 1000)) {
        model::set(timing, field::RepeatCount, *v);
    }
    if (auto v = seconds(node, "repeatDur")) model::set(timing, field::RepeatDuration, *v);
    std::string restart = node.attr("restart").value_or("");
    for (std::size_t i = 1; i < std::size(kRestarts); ++i)
        if (restart == kRestarts[i]) model::set(timing, field::Restart, an::member_value(en::EffectRestartType,
                                                                             std::size(en::EffectRestartType), i));
    if (auto v = fraction(node, "spd", 100000); v && *v > 0) timing.set(prop::Speed, *v);
    if (XmlNode cond = node.child(ns::p, "stCondLst").child(ns::p, "cond"))
        if (auto v = seconds(cond, "delay")) model::set(timing, field::TriggerDelayTime, *v);
    std::string node_type = node.attr("nodeType").value_or("");
    for (std::size_t i = 0; i < std::size(kNodeTypes); ++i)
        if (node_type == kNodeTypes[i]) model::set(timing, field::TriggerType, trigger_member(i));
}

}  // namespace timing

void write_timing(XmlWriter& xml, PartSink& sink, const gen::GenObject& slide, Warnings& warn) {
    Gen timeline = model::get(slide, field::Timeline);
    Builds builds;
    std::vector<Written> main =
        timeline ? written_effects(model::get(*timeline, field::MainSequence), slide, builds, warn) : std::vector<Written>();
    std::vector<std::pair<uint32_t, std::vector<Written>>> interactive;
    if (Gen sequences = timeline ? model::get(*timeline, field::InteractiveSequences) : nullptr)
        for (const Gen& sequence : an::sequences_of(*sequences)) {
            Gen trigger = model::get(*sequence, field::TriggerShape);
            if (!trigger || model::page_of(*trigger) != model::page_of(slide) || model::shape_id_of(*trigger) == 0) {
                warn("interactive sequences of a shape not on their slide are not written");
                continue;
            }
            std::vector<Written> effects = written_effects(sequence, slide, builds, warn);
            if (!effects.empty()) interactive.emplace_back(model::shape_id_of(*trigger), std::move(effects));
        }
    std::vector<Gen> media = timing::media_with_settings(slide);
    if (main.empty() && interactive.empty() && media.empty()) return;
    TimingWriter writer(xml, sink, warn);
    xml.open("p:timing").open("p:tnLst").open("p:par");
    writer.common().attr("dur", "indefinite").attr("restart", "never").attr("nodeType", "tmRoot");
    xml.open("p:childTnLst");
    if (!main.empty()) writer.sequence(main, std::nullopt);
    for (const auto& [trigger, effects] : interactive) writer.sequence(effects, trigger);
    timing::write_media_nodes(xml, media, [&]() -> XmlWriter& { return writer.common(); }, warn);
    xml.close().close().close();  // childTnLst, cTn, par
    xml.close();                  // tnLst
    builds.write(xml);
    xml.close();  // timing
}

void read_timing(const XmlNode& node, PartSource& source, gen::GenObject& slide, const std::map<int64_t, Gen>& shapes,
                 Warnings& warn) {
    if (!node) return;
    XmlNode root = node.child(ns::p, "tnLst").child(ns::p, "par").child(ns::p, "cTn");
    if (!root) return;
    TimingReader reader(source, shapes, warn);
    // Only a slide has a timeline; a master's or layout's timing holds its media frames' settings.
    Gen timeline = slide.type_name() == "Velmora.Dudeze.Slide"
                       ? model::collection(slide, prop::Timeline, "Velmora.Dudeze.Animation.AnimationTimeLine")
                       : nullptr;
    for (XmlNode sequence : root.child(ns::p, "childTnLst").children()) {
        if (timing::read_media_node(sequence, shapes, warn)) continue;
        if (!sequence.is(ns::p, "seq")) {
            warn("animation time nodes outside a sequence are not read");
            continue;
        }
        if (!timeline) {
            warn("animation sequences of masters and layouts are not read");
            continue;
        }
        XmlNode common = sequence.child(ns::p, "cTn");
        std::string type = common.attr("nodeType").value_or("");
        XmlNode click = common.child(ns::p, "stCondLst").child(ns::p, "cond");
        if (type == "mainSeq") {
            reader.effects(sequence, *model::collection(*timeline, prop::MainSequence, an::kSequence));
        } else if (click && click.attr("evt").value_or("") == "onClick") {
            if (Gen trigger = reader.shape(find(click, "spTgt")))
                reader.effects(sequence, *an::sequence_of_trigger(
                                            *model::collection(*timeline, prop::InteractiveSequences, an::kSequences), trigger));
        } else {
            warn("animation sequences of a kind not known are not read");
        }
    }
    reader.builds(node.child(ns::p, "bldLst"));
}

}  // namespace velmora::standin::ooxml::parts
