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
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <tuple>

#include "gen/member_table.h"
#include "gen_ns_animation_enums_delegates.h"
#include "presentation/animation/animation_model.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/kept_xml.h"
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

// The longest time a node holds, in seconds: its attributes are 32-bit milliseconds.
constexpr double kLongest = INT32_MAX / 1000.0;

namespace en = velmora::standin::enums::Velmora::Dudeze::Animation;
namespace an = velmora::standin::animation;
using Gen = std::shared_ptr<gen::GenObject>;
using model::int_of;
using model::property;

// The standard preset ids of effect types, per preset class. An effect
// type without one is written with the id of its own (EffectType's xml.own
// tokens), a subtype as its presetSubtype (EffectSubtype's xml.preset).
constexpr gen::MemberRow<int> kEntrance[] = {
    {en::EffectType::Appear, 1},        {en::EffectType::Fly, 2},         {en::EffectType::Blinds, 3},
    {en::EffectType::Box, 4},           {en::EffectType::Checkerboard, 5}, {en::EffectType::Circle, 6},
    {en::EffectType::Crawl, 7},         {en::EffectType::Diamond, 8},     {en::EffectType::Dissolve, 9},
    {en::EffectType::Fade, 10},         {en::EffectType::Peek, 12},       {en::EffectType::Plus, 13},
    {en::EffectType::RandomBars, 14},   {en::EffectType::Spiral, 15},     {en::EffectType::Split, 16},
    {en::EffectType::Stretch, 17},      {en::EffectType::Strips, 18},     {en::EffectType::Swivel, 19},
    {en::EffectType::Wedge, 20},        {en::EffectType::Wheel, 21},      {en::EffectType::Wipe, 22},
    {en::EffectType::Zoom, 23},         {en::EffectType::RandomEffects, 24}, {en::EffectType::Bounce, 26},
};
constexpr gen::MemberRow<int> kEmphasis[] = {
    {en::EffectType::ChangeFillColor, 1}, {en::EffectType::ChangeFont, 2},      {en::EffectType::ChangeFontColor, 3},
    {en::EffectType::ChangeFontSize, 4},  {en::EffectType::ChangeFontStyle, 5}, {en::EffectType::GrowShrink, 6},
    {en::EffectType::ChangeLineColor, 7}, {en::EffectType::Spin, 8},            {en::EffectType::Transparency, 9},
};
constexpr gen::MemberRow<int> kPath[] = {{en::EffectType::PathUser, 0}};
constexpr gen::MemberRow<int> kMediaCall[] = {
    {en::EffectType::MediaPlay, 1}, {en::EffectType::MediaPause, 2}, {en::EffectType::MediaStop, 3}};

// The number a file token of a member stands for (nullopt: no token).
std::optional<int64_t> number_of(const char* token) {
    if (!token) return std::nullopt;
    int64_t value = 0;
    auto [end, error] = std::from_chars(token, token + std::strlen(token), value);
    return error == std::errc() && !*end ? std::optional<int64_t>(value) : std::nullopt;
}

// How a chart's effect steps: by series or by category (a major grouping),
// by element in a series or in a category (a minor one).
struct ChartStep {
    bool minor;
    int64_t grouping;  // an EffectChartMajorGroupingType or MinorGroupingType member
};
const char* step_token(const ChartStep& step) {
    return step.minor ? en::EffectChartMinorGroupingType::to_xml(step.grouping)
                      : en::EffectChartMajorGroupingType::to_xml(step.grouping);
}
const char* build_token(const ChartStep& step) {
    return step.minor ? en::EffectChartMinorGroupingType::to_xml_build(step.grouping)
                      : en::EffectChartMajorGroupingType::to_xml_build(step.grouping);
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

// The standard presets of a preset class (entrances and exits share theirs).
struct Presets {
    const gen::MemberRow<int>* rows = nullptr;
    std::size_t count = 0;
    template <std::size_t N>
    constexpr Presets(const gen::MemberRow<int> (&table)[N]) : rows(table), count(N) {}
    constexpr Presets() = default;
};
Presets presets_of(int64_t klass) {
    if (klass == en::EffectPresetClassType::Entrance || klass == en::EffectPresetClassType::Exit) return kEntrance;
    if (klass == en::EffectPresetClassType::Emphasis) return kEmphasis;
    if (klass == en::EffectPresetClassType::Path) return kPath;
    if (klass == en::EffectPresetClassType::MediaCall) return kMediaCall;
    return {};
}
// The preset id an effect type of a class is written with (nullopt: no member).
std::optional<int64_t> preset_id(int64_t klass, int64_t type) {
    Presets presets = presets_of(klass);
    for (std::size_t i = 0; i < presets.count; ++i)
        if (presets.rows[i].member == type) return presets.rows[i].value;
    return number_of(en::EffectType::to_xml_own(type));
}
// The effect type a preset id of a class stands for (nullopt: none).
std::optional<int64_t> preset_type(int64_t klass, int64_t id) {
    Presets presets = presets_of(klass);
    for (std::size_t i = 0; i < presets.count; ++i)
        if (presets.rows[i].value == id) return presets.rows[i].member;
    return en::EffectType::from_xml_own(std::to_string(id));
}

using timing::milliseconds;

// ---------------------------------------------------------------- writing

struct Written {
    const gen::GenObject* effect;
    int64_t klass;  // an EffectPresetClassType member
    int64_t preset, subtype;
    uint32_t spid;
    int64_t paragraph;  // -1: the whole shape
    std::optional<ChartStep> chart_step;  // nullopt: the whole shape
    int64_t series, category;
    int64_t group = -1;  // the build (grpId) it belongs to, -1: none
};

// How a shape's text or a chart builds (p:bldLst): a lead effect and those
// built from it share a group id of their shape.
// A text's build by paragraphs (p:bldP's build and bldLvl) per BuildType
// member; one built as one object has no build.
struct ParagraphBuild {
    const char* build;
    int64_t level;  // 0: none written
};
constexpr gen::MemberRow<ParagraphBuild> kParagraphBuilds[] = {
    {en::BuildType::AllParagraphsAtOnce, {"allAtOnce", 0}}, {en::BuildType::ByLevelParagraphs1, {"p", 1}},
    {en::BuildType::ByLevelParagraphs2, {"p", 2}},          {en::BuildType::ByLevelParagraphs3, {"p", 3}},
    {en::BuildType::ByLevelParagraphs4, {"p", 4}},          {en::BuildType::ByLevelParagraphs5, {"p", 5}},
};
struct Build {
    uint32_t spid;
    int64_t group;
    std::optional<int64_t> paragraphs;  // a text's BuildType member
    std::optional<ChartStep> chart;     // else a chart's step
    bool background;
};
struct Builds {
    std::map<const gen::GenObject*, int64_t> leads;  // a lead effect's group
    std::map<const gen::GenObject*, int64_t> backgrounds;  // the group whose shape an effect animates
    std::map<std::tuple<uint32_t, bool, int64_t>, int64_t> charts;  // a chart's group per step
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
            int64_t kind = text ? model::get_or(*text, field::BuildType, 0) : en::BuildType::AsOneObject;
            if (!gen::member_row(kParagraphBuilds, kind)) continue;
            w.group = ++last[w.spid];
            leads[w.effect] = w.group;
            Gen background = model::get(*text, field::EffectAnimateBackgroundShape);
            auto shape = background ? whole.find(background.get()) : whole.end();
            bool animated = shape != whole.end() && background.get() != w.effect && shape->second == w.spid;
            if (animated) backgrounds[background.get()] = w.group;
            builds.push_back({w.spid, w.group, kind, std::nullopt, animated});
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
        } else if (w.chart_step) {
            auto [at, made] = charts.try_emplace({w.spid, w.chart_step->minor, w.chart_step->grouping}, 0);
            if (made) {
                at->second = ++last[w.spid];
                builds.push_back({w.spid, at->second, std::nullopt, w.chart_step, false});
            }
            w.group = at->second;
        }
    }

    void write(XmlWriter& xml) const {
        if (builds.empty()) return;
        xml.open("p:bldLst");
        for (const Build& b : builds) {
            if (b.chart) {
                xml.open("p:bldGraphic").attr("spid", b.spid).attr("grpId", b.group);
                xml.open("p:bldSub").open("a:bldChart").attr("bld", build_token(*b.chart)).close().close();
                xml.close();
                continue;
            }
            const ParagraphBuild& how = *gen::member_row(kParagraphBuilds, b.paragraphs);
            xml.open("p:bldP").attr("spid", b.spid).attr("grpId", b.group).attr("build", how.build);
            if (how.level > 1) xml.attr("bldLvl", how.level);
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
    int64_t grouping = minor ? model::get(effect, field::ChartMinorGrouping) : model::get(effect, field::ChartMajorGrouping);
    if (minor ? !gen::is_member(en::EffectChartMinorGroupingType, grouping)
              : !gen::is_member(en::EffectChartMajorGroupingType, grouping))
        return;
    w.chart_step = ChartStep{minor, grouping};
    int64_t first = effect.has(prop::SeriesIndex) ? model::get(effect, field::SeriesIndex) : -1;
    if (minor) {
        w.series = first;
        w.category = effect.has(prop::CategoryIndex) ? model::get(effect, field::CategoryIndex) : -1;
    } else {
        (grouping == en::EffectChartMajorGroupingType::BySeries ? w.series : w.category) = first;
    }
}

// What an effect is written as; nullopt (with a warning) when it cannot be.
std::optional<Written> written(gen::GenObject& effect, const gen::GenObject& slide, Warnings& warn) {
    int64_t klass = model::get_or(effect, field::PresetClassType, 0);
    std::optional<int64_t> preset = preset_id(klass, int_of(effect, prop::Type));
    if (!gen::is_member(en::EffectPresetClassType, klass) || !preset) {
        warn("animation effects of a type the package has no preset for are not written");
        return std::nullopt;
    }
    Gen shape = an::target_shape(effect);
    if (!shape || model::page_of(*shape) != model::page_of(slide) || model::shape_id_of(*shape) == 0) {
        warn("animation effects of a shape not on their slide are not written");
        return std::nullopt;
    }
    int64_t subtype_value = number_of(en::EffectSubtype::to_xml_preset(int_of(effect, prop::Subtype))).value_or(0);
    int64_t paragraph = -1;
    if (Gen text = an::target_paragraph(effect)) {
        std::vector<Gen> paragraphs = an::paragraphs_of_shape(*shape);
        auto at = std::find(paragraphs.begin(), paragraphs.end(), text);
        if (at != paragraphs.end()) paragraph = at - paragraphs.begin();
    }
    Written w{&effect, klass, *preset, subtype_value, model::shape_id_of(*shape), paragraph, std::nullopt, -1, -1};
    chart_target(effect, w);
    return w;
}

int64_t trigger_of(const Written& w) {
    Gen timing = model::get(*w.effect, field::Timing);
    return timing ? model::get_or(*timing, field::TriggerType, 0) : en::EffectTriggerType::OnClick;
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
        else if (w.chart_step)
            m_xml.open("p:graphicEl").open("a:chart").attr("seriesIdx", w.series).attr("categoryIdx", w.category)
                .attr("bldStep", step_token(*w.chart_step)).close().close();
        m_xml.close().close();
    }

    // One effect: its time node and a visibility behaviour on its target.
    void effect(const Written& w) {
        const gen::GenObject* timing = model::get(*w.effect, field::Timing).get();
        // A negative value is written as none (as its default); one beyond its
        // attribute (times in 32-bit milliseconds, fractions in 100,000ths) as the largest.
        auto at_least_0 = [&](const char* key, double fallback, double high = kLongest) {
            double v = real_of(timing, key, fallback);
            return timing ? clamped(v, 0.0, high, *timing, key, m_warn) : v;
        };
        double duration = at_least_0(prop::Duration, 0.5);
        m_xml.open("p:par");
        common().attr("presetID", w.preset).attr("presetClass", en::EffectPresetClassType::to_xml(w.klass));
        m_xml.attr("presetSubtype", w.subtype).attr("fill", "hold");
        m_xml.attr("dur", std::max<int64_t>(1, milliseconds(duration)));
        if (double a = at_least_0(prop::Accelerate, 0, 1.0); a > 0) m_xml.attr("accel", int64_t{std::llround(a * 100000)});
        if (double d = at_least_0(prop::Decelerate, 0, 1.0); d > 0) m_xml.attr("decel", int64_t{std::llround(d * 100000)});
        if (flag_of(timing, prop::AutoReverse)) m_xml.attr("autoRev", "1");
        bool until_end = flag_of(timing, prop::RepeatUntilEndSlide), until_click = flag_of(timing, prop::RepeatUntilNextClick);
        double repeat = at_least_0(prop::RepeatCount, 1, INT32_MAX / 1000.0);
        if (until_end || until_click)
            m_xml.attr("repeatCount", "indefinite");
        else if (repeat > 0 && repeat != 1)
            m_xml.attr("repeatCount", int64_t{std::llround(repeat * 1000)});
        if (double r = at_least_0(prop::RepeatDuration, 0); r > 0) m_xml.attr("repeatDur", milliseconds(r));
        if (const char* restart = timing ? en::EffectRestartType::to_xml(model::get_or(*timing, field::Restart, 0)) : nullptr)
            m_xml.attr("restart", restart);
        if (double s = at_least_0(prop::Speed, 1, INT32_MAX / 100000.0); s > 0 && s != 1) m_xml.attr("spd", int64_t{std::llround(s * 100000)});
        int64_t id = m_id;
        const char* node_type = en::EffectTriggerType::to_xml(trigger_of(w));
        m_xml.attr("nodeType", node_type ? node_type : en::EffectTriggerType::to_xml(en::EffectTriggerType::AfterPrevious));
        if (w.group >= 0) m_xml.attr("grpId", w.group);
        delay(std::to_string(milliseconds(at_least_0(prop::TriggerDelayTime, 0))));
        if (until_click) slide_condition(m_xml, "p:endCondLst", "onNext");
        m_xml.open("p:childTnLst");
        // The shape shows as the effect starts; an exit hides it as it ends.
        bool exit = w.klass == en::EffectPresetClassType::Exit;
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
        const int64_t on_click = en::EffectTriggerType::OnClick, with_previous = en::EffectTriggerType::WithPrevious;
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
                    int64_t fallback = first_of_group ? en::EffectTriggerType::OnClick
                                       : first_of_step ? en::EffectTriggerType::AfterPrevious
                                                       : en::EffectTriggerType::WithPrevious;
                    effect(par.child(ns::p, "cTn"), sequence, fallback);
                    first_of_group = first_of_step = false;
                }
            }
        }
    }

private:
    void effect(const XmlNode& node, gen::GenObject& sequence, int64_t trigger_fallback) {
        if (!node) return;
        std::optional<int64_t> klass = en::EffectPresetClassType::from_xml(node.attr("presetClass").value_or(""));
        std::optional<int64_t> id = node.int_attr("presetID");
        std::optional<int64_t> type = klass && id ? preset_type(*klass, *id) : std::nullopt;
        if (!type) {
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
        int64_t subtype =
            en::EffectSubtype::from_xml_preset(std::to_string(subtype_value)).value_or(en::EffectSubtype::None);
        int64_t trigger = en::EffectTriggerType::from_xml(node.attr("nodeType").value_or("")).value_or(trigger_fallback);
        Gen effect = an::add_effect(sequence, aim, static_cast<int32_t>(*type), static_cast<int32_t>(subtype),
                                    static_cast<int32_t>(trigger));
        if (*klass != model::get_or(*effect, field::PresetClassType, 0)) model::set(*effect, field::PresetClassType, *klass);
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
            std::optional<int64_t> type;
            for (const auto& [member, how] : kParagraphBuilds)
                if (kind == how.build && (how.level == 0 || how.level == level)) type = member;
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
            if (paragraphs.empty() || !type) continue;
            Gen lead = paragraphs.front(), shape_effect = wholes.empty() ? nullptr : wholes.front();
            std::vector<Gen> built(paragraphs.begin() + 1, paragraphs.end());
            Gen text = model::collection(*lead, prop::TextAnimation, an::kTextAnimation);
            model::set(*text, field::BuildType, *type);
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
        std::optional<int64_t> major = en::EffectChartMajorGroupingType::from_xml(step);
        std::optional<int64_t> minor = en::EffectChartMinorGroupingType::from_xml(step);
        if (!major && !minor) {
            m_warn("animation effects of a part of a chart of a step not known animate the whole chart");
            return;
        }
        auto index = [&](const char* name) {
            std::optional<int64_t> value = chart.int_attr(name);
            return value && *value >= 0 && *value <= INT32_MAX ? static_cast<int32_t>(*value) : 0;
        };
        aim.minor = !major;
        aim.grouping = major ? *major : *minor;
        if (aim.minor) {
            aim.series = index("seriesIdx");
            aim.category = index("categoryIdx");
        } else {
            aim.series = index(aim.grouping == en::EffectChartMajorGroupingType::BySeries ? "seriesIdx" : "categoryIdx");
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
    if (const char* restart = timing->has(prop::Restart) ? en::EffectRestartType::to_xml(model::get_or(*timing, field::Restart, 0)) : nullptr)
        xml.attr("restart", restart);
    if (auto s = real(prop::Speed); s && *s > 0) xml.attr("spd", int64_t{std::llround(*s * 100000)});
    if (timing->has(prop::TriggerType))
        if (const char* trigger = en::EffectTriggerType::to_xml(model::get_or(*timing, field::TriggerType, 0)))
            xml.attr("nodeType", trigger);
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
    if (auto restart = en::EffectRestartType::from_xml(node.attr("restart").value_or("")))
        model::set(timing, field::Restart, *restart);
    if (auto v = fraction(node, "spd", 100000); v && *v > 0) timing.set(prop::Speed, *v);
    if (XmlNode cond = node.child(ns::p, "stCondLst").child(ns::p, "cond"))
        if (auto v = seconds(cond, "delay")) model::set(timing, field::TriggerDelayTime, *v);
    if (auto trigger = en::EffectTriggerType::from_xml(node.attr("nodeType").value_or("")))
        model::set(timing, field::TriggerType, *trigger);
}

}  // namespace timing

namespace {

void write_own_timing(XmlWriter& xml, PartSink& sink, const gen::GenObject& slide, Warnings& warn) {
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

// A page's timing is kept as read (what the reader does not read of its time
// nodes, their ids and order) while the writer gives what it gave once read.
constexpr const char* kKeptTiming = "timing";

std::string own_timing(const gen::GenObject& page) {
    return kept::guard_markup([&](XmlWriter& xml, PartSink& sink) {
        Warnings silent{Warn{}};
        xml.open("guard");
        write_own_timing(xml, sink, page, silent);
        xml.close();
    });
}

}  // namespace

void write_timing(XmlWriter& xml, PartSink& sink, const gen::GenObject& slide, Warnings& warn) {
    if (slide.has(prop::KeptXml) && kept::write(xml, sink, slide, kKeptTiming, own_timing(slide))) return;
    write_own_timing(xml, sink, slide, warn);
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
    kept::keep(slide, kKeptTiming, {node}, source, own_timing(slide));
}

}  // namespace velmora::standin::ooxml::parts
