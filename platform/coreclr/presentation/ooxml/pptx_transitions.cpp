// What a page says of itself beside its shapes: its slide show transition
// as p:transition (its speed, its advance on click and after a time, and the
// transition types of the standard's own list with their directions; the
// newer types are reported, not written), and a master's or layout's
// header and footer flags as p:hf.
#include <algorithm>

#include "presentation/media/media_model.h"
#include "presentation/ooxml/package.h"
#include "presentation/ooxml/pptx_parts.h"
#include "presentation/text/text_model.h"
#include "presentation/slides/slides_model.h"
#include "presentation/model/access.h"
#include "presentation/slides/slides_transition.h"
#include "gen_ns_dudezehow_delegates.h"
#include "gen_slides_enums_delegates.h"
#include "standin.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml::parts {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace show = velmora::standin::enums::Velmora::Dudeze::DudezEhow;
using Gen = std::shared_ptr<gen::GenObject>;
using model::property;

// How a type's value is written: its direction's attribute and names in
// the order of the direction enumeration's members.
enum class Value { none, orientation, eight, side, corner, in_out, split, black, spokes };

struct TypeElement {
    const char* element;  // TransitionType's members in order, up to the standard's last
    Value value;
};

constexpr TypeElement kTypes[] = {
    {nullptr, Value::none},         {"blinds", Value::orientation}, {"checker", Value::orientation},
    {"circle", Value::none},        {"comb", Value::orientation},   {"cover", Value::eight},
    {"cut", Value::black},          {"diamond", Value::none},       {"dissolve", Value::none},
    {"fade", Value::black},         {"newsflash", Value::none},     {"plus", Value::none},
    {"pull", Value::eight},         {"push", Value::side},          {"random", Value::none},
    {"randomBar", Value::orientation}, {"split", Value::split},     {"strips", Value::corner},
    {"wedge", Value::none},         {"wheel", Value::spokes},       {"wipe", Value::side},
    {"zoom", Value::in_out},
};

std::optional<int64_t> number(const gen::GenObject* object, const char* name) {
    if (!object) return std::nullopt;
    gen::Value value = object->get(name);
    if (auto* v = std::get_if<int64_t>(&value)) return *v;
    if (auto* v = std::get_if<uint64_t>(&value)) return static_cast<int64_t>(*v);
    return std::nullopt;
}

bool flag(const gen::GenObject* object, const char* name, bool fallback) {
    if (!object) return fallback;
    gen::Value value = object->get(name);
    auto* v = std::get_if<bool>(&value);
    return v ? *v : fallback;
}

std::optional<int64_t> member_of(const gen::EnumTokens& tokens, const std::optional<std::string>& token) {
    return token ? tokens.from_xml(*token) : std::nullopt;
}

int type_position(std::optional<int64_t> type) {
    for (std::size_t i = 0; type && i < std::size(show::TransitionType); ++i)
        if (show::TransitionType[i] == *type) return static_cast<int>(i);
    return -1;
}

// The transition's sound as p:sndAc: the sound started (a medium of the
// part), or the sound playing stopped.
void write_sound(XmlWriter& xml, PartSink& sink, const gen::GenObject& transition, bool start, bool stop) {
    if (stop) {
        xml.open("p:sndAc").leaf("p:endSnd").close();
        return;
    }
    if (!start) return;
    Gen sound = property(transition, prop::Sound);
    media::Bytes data = media::binary_data(*sound);
    if (data.empty()) {
        sink.warn("a transition sound without its bytes not written");
        return;
    }
    gen::Value type = sound->get(prop::ContentType);
    auto* text = std::get_if<std::u16string>(&type);
    std::string content_type = text && !text->empty() ? utf16_to_utf8(*text) : "audio/wav";
    std::string id = sink.add_media(data, content_type, rel::audio);
    xml.open("p:sndAc").open("p:stSnd");
    if (flag(&transition, prop::SoundLoop, false)) xml.attr("loop", "1");
    gen::Value name = transition.get(prop::SoundName);
    auto* written = std::get_if<std::u16string>(&name);
    xml.open("p:snd").attr("r:embed", id).attr("name", written ? utf16_to_utf8(*written) : std::string());
    if (flag(&transition, prop::SoundIsBuiltIn, false)) xml.attr("builtIn", "1");
    xml.close().close().close();
}

void read_sound(const XmlNode& node, PartSource& source, gen::GenObject& transition) {
    if (node.child(ns::p, "endSnd")) {
        transition.set(prop::SoundMode, show::TransitionSoundMode::StopPrevoiusSound);
        return;
    }
    XmlNode start = node.child(ns::p, "stSnd");
    XmlNode sound = start.child(ns::p, "snd");
    std::optional<std::string> id = sound.attr("embed", ns::r);
    std::optional<Bytes> data = id ? source.related_part(*id) : std::nullopt;
    if (!data || data->empty()) {
        source.warn("a transition sound not in the package dropped");
        return;
    }
    transition.set(prop::Sound, ObjectPtr(media::new_medium(std::move(*data), false)));
    transition.set(prop::SoundMode, show::TransitionSoundMode::StartSound);
    transition.set(prop::SoundLoop, start.bool_attr("loop").value_or(false));
    transition.set(prop::SoundName, utf8_to_utf16(sound.attr("name").value_or("")));
    transition.set(prop::SoundIsBuiltIn, sound.bool_attr("builtIn").value_or(false));
}

}  // namespace

void write_transition(XmlWriter& xml, PartSink& sink, const gen::GenObject& page, Warnings& warn) {
    Gen transition = property(page, prop::DudezEhowTransition);
    if (!transition) return;
    int type = type_position(number(transition.get(), prop::Type));
    bool click = flag(transition.get(), prop::AdvanceOnClick, true);
    bool after = flag(transition.get(), prop::AdvanceAfter, false);
    const char* speed = show::TransitionSpeed::to_xml(number(transition.get(), prop::Speed));
    Gen sound = property(*transition, prop::Sound);
    std::optional<int64_t> mode = number(transition.get(), prop::SoundMode);
    bool start_sound = mode == show::TransitionSoundMode::StartSound && sound;
    bool stop_sound = mode == show::TransitionSoundMode::StopPrevoiusSound;
    if (type <= 0 && click && !after && !start_sound && !stop_sound) return;  // nothing to say
    if (type >= static_cast<int>(std::size(kTypes))) {
        warn("slide show transitions of types the standard does not list are not written");
        type = 0;
    }
    xml.open("p:transition");
    if (speed && std::string_view(speed) != "fast") xml.attr("spd", speed);
    if (!click) xml.attr("advClick", "0");
    if (after) xml.attr("advTm", std::clamp<int64_t>(number(transition.get(), prop::AdvanceAfterTime).value_or(0), 0, UINT32_MAX));
    if (type > 0) {
        const TypeElement& kind = kTypes[type];
        Gen value = property(*transition, prop::Value);
        const gen::GenObject* v = value.get();
        xml.open(std::string("p:") + kind.element);
        const char* direction = nullptr;
        switch (kind.value) {
            case Value::orientation: direction = en::Orientation::to_xml(number(v, prop::Direction)); break;
            case Value::eight: direction = show::TransitionEightDirectionType::to_xml(number(v, prop::Direction)); break;
            case Value::side: direction = show::TransitionSideDirectionType::to_xml(number(v, prop::Direction)); break;
            case Value::corner:
                direction = show::TransitionCornerDirectionType::to_xml(number(v, prop::Direction));
                break;
            case Value::in_out: direction = show::TransitionInOutDirectionType::to_xml(number(v, prop::Direction)); break;
            case Value::split:
                if (const char* o = en::Orientation::to_xml(number(v, prop::Orientation))) xml.attr("orient", o);
                direction = show::TransitionInOutDirectionType::to_xml(number(v, prop::Direction));
                break;
            case Value::black:
                if (flag(v, prop::FromBlack, false)) xml.attr("thruBlk", "1");
                break;
            case Value::spokes:
                xml.attr("spokes", std::clamp<int64_t>(number(v, prop::Spokes).value_or(4), 0, UINT32_MAX));
                break;
            case Value::none: break;
        }
        if (direction) xml.attr("dir", direction);
        xml.close();
    }
    write_sound(xml, sink, *transition, start_sound, stop_sound);
    xml.close();
}

void read_transition(const XmlNode& node, PartSource& source, gen::GenObject& page, Warnings& warn) {
    if (!node) return;
    Gen transition = slides::transition_of(page);
    if (auto speed = member_of(show::TransitionSpeed::xml, node.attr("spd"))) transition->set(prop::Speed, *speed);
    if (auto click = node.bool_attr("advClick")) transition->set(prop::AdvanceOnClick, *click);
    if (auto time = node.int_attr("advTm"); time && *time >= 0 && *time <= UINT32_MAX) {
        transition->set(prop::AdvanceAfter, true);
        transition->set(prop::AdvanceAfterTime, static_cast<uint64_t>(*time));
    }
    for (XmlNode child : node.children()) {
        if (child.is(ns::p, "sndAc")) read_sound(child, source, *transition);
        if (child.is(ns::p, "sndAc") || child.is(ns::p, "extLst")) continue;
        std::size_t type = 0;
        for (std::size_t i = 1; i < std::size(kTypes); ++i)
            if (child.is(ns::p, kTypes[i].element)) type = i;
        if (type == 0) {
            warn("slide show transitions of types the standard does not list are not read");
            continue;
        }
        slides::set_transition_type(*transition, show::TransitionType[type]);
        Gen value = property(*transition, prop::Value);
        if (!value) continue;
        auto dir = child.attr("dir");
        std::optional<int64_t> direction;
        switch (kTypes[type].value) {
            case Value::orientation: direction = member_of(en::Orientation::xml, dir); break;
            case Value::eight: direction = member_of(show::TransitionEightDirectionType::xml, dir); break;
            case Value::side: direction = member_of(show::TransitionSideDirectionType::xml, dir); break;
            case Value::corner: direction = member_of(show::TransitionCornerDirectionType::xml, dir); break;
            case Value::in_out: direction = member_of(show::TransitionInOutDirectionType::xml, dir); break;
            case Value::split:
                direction = member_of(show::TransitionInOutDirectionType::xml, dir);
                if (auto o = member_of(en::Orientation::xml, child.attr("orient"))) value->set(prop::Orientation, *o);
                break;
            case Value::black:
                if (auto black = child.bool_attr("thruBlk")) value->set(prop::FromBlack, *black);
                break;
            case Value::spokes:
                if (auto spokes = child.int_attr("spokes"); spokes && *spokes >= 0 && *spokes <= UINT32_MAX)
                    value->set(prop::Spokes, static_cast<uint64_t>(*spokes));
                break;
            case Value::none: break;
        }
        if (direction) value->set(prop::Direction, *direction);
    }
}

// The flags of p:hf and the manager's properties.
constexpr std::pair<const char*, const char*> kHeaderFooterFlags[] = {
    {"sldNum", prop::IsSlideNumberVisible}, {"hdr", prop::IsHeaderVisible}, {"ftr", prop::IsFooterVisible}, {"dt", prop::IsDateTimeVisible}};

void write_header_footer(XmlWriter& xml, const gen::GenObject& page) {
    Gen manager = property(page, prop::HeaderFooterManager);
    if (!manager) return;
    bool any = false;
    for (const auto& [attribute, name] : kHeaderFooterFlags) any = any || manager->has(name);
    if (!any) return;
    xml.open("p:hf");
    for (const auto& [attribute, name] : kHeaderFooterFlags)
        if (manager->has(name)) xml.attr_bool(attribute, flag(manager.get(), name, true));
    xml.close();
}

void read_header_footer(const XmlNode& node, gen::GenObject& page) {
    if (!node) return;
    const char* type = nullptr;
    static constexpr std::pair<const char*, const char*> kManagers[] = {
        {"Velmora.Dudeze.LayoutSlide", "Velmora.Dudeze.LayoutSlideHeaderFooterManager"},
        {"Velmora.Dudeze.MasterSlide", "Velmora.Dudeze.MasterSlideHeaderFooterManager"},
        {"Velmora.Dudeze.MasterNotesSlide", "Velmora.Dudeze.MasterNotesSlideHeaderFooterManager"},
        {"Velmora.Dudeze.MasterHandoutSlide", "Velmora.Dudeze.MasterHandoutSlideHeaderFooterManager"}};
    for (const auto& [page_type, manager_type] : kManagers)
        if (page.type_name() == page_type) type = manager_type;
    if (!type) return;
    Gen manager = model::collection(page, prop::HeaderFooterManager, type);
    // A flag not written stays the manager's own default.
    for (const auto& [attribute, name] : kHeaderFooterFlags)
        if (auto shown = node.bool_attr(attribute)) manager->set(name, *shown);
}

// A slide's date, footer and slide number: shown ones as placeholders of
// its layout's (their place inherited), each with its text.
struct SlidePlaceholder {
    const char* type;   // p:ph type
    std::size_t kind;   // PlaceholderType member
    const char* flag;   // the manager's visibility
    const char* text;   // the manager's text (null: the slide number field)
    const char* name;
    int64_t index;      // the idx when the layout has none
};
constexpr SlidePlaceholder kSlidePlaceholders[] = {
    {"dt", 4, prop::IsDateTimeVisible, "DateTimeText", "Date Placeholder", 10},
    {"ftr", 6, prop::IsFooterVisible, "FooterText", "Footer Placeholder", 11},
    {"sldNum", 5, prop::IsSlideNumberVisible, nullptr, "Slide Number Placeholder", 12},
};
constexpr uint32_t kFirstFooterShapeId = 0x7FFFFF00;  // beside any id a page's shapes take

void write_slide_header_footer(XmlWriter& xml, const gen::GenObject& slide) {
    Gen manager = property(slide, prop::HeaderFooterManager);
    if (!manager) return;
    Gen layout = property(slide, prop::LayoutSlide);
    Gen layout_shapes = layout ? property(*layout, prop::Shapes) : nullptr;
    uint32_t id = kFirstFooterShapeId;
    Gen own_shapes = property(slide, prop::Shapes);
    auto holds = [&](int64_t type) {  // a placeholder of the slide's own is written as its shape
        for (const Gen& shape : own_shapes ? model::objects(*own_shapes) : std::vector<Gen>{})
            if (Gen placeholder = property(*shape, prop::Placeholder))
                if (placeholder->get(prop::Type) == gen::Value(type)) return true;
        return false;
    };
    for (const SlidePlaceholder& ph : kSlidePlaceholders) {
        if (!flag(manager.get(), ph.flag, false) || holds(en::PlaceholderType[ph.kind])) continue;
        int64_t index = ph.index;
        for (const Gen& shape : layout_shapes ? model::objects(*layout_shapes) : std::vector<Gen>{})
            if (Gen placeholder = property(*shape, prop::Placeholder))
                if (placeholder->get(prop::Type) == gen::Value(en::PlaceholderType[ph.kind])) {
                    gen::Value at = placeholder->get(prop::Index);
                    if (auto* v = std::get_if<uint64_t>(&at)) index = static_cast<int64_t>(*v);
                }
        xml.open("p:sp").open("p:nvSpPr");
        xml.open("p:cNvPr").attr("id", static_cast<uint64_t>(id++)).attr("name", ph.name).close();
        xml.open("p:cNvSpPr").open("a:spLocks").attr("noGrp", "1").close().close();
        xml.open("p:nvPr").open("p:ph").attr("type", ph.type).attr("sz", "quarter").attr("idx", index).close().close();
        xml.close();  // nvSpPr
        xml.leaf("p:spPr");
        xml.open("p:txBody").leaf("a:bodyPr").leaf("a:lstStyle").open("a:p");
        gen::Value given = ph.text ? manager->get(ph.text) : gen::Value{};
        auto* words = std::get_if<std::u16string>(&given);
        std::string text = words ? utf16_to_utf8(*words) : std::string();
        if (!ph.text) {
            xml.open("a:fld").attr("id", "{B6F15528-21DE-4FAA-801E-634DDDAF4B2B}").attr("type", "slidenum");
            xml.open("a:rPr").attr("lang", "en-US").close().open("a:t").text("\xE2\x80\xB9#\xE2\x80\xBA").close();
            xml.close();
        } else if (!text.empty()) {
            xml.open("a:r").open("a:rPr").attr("lang", "en-US").close().open("a:t").text(text).close().close();
        }
        xml.close().close();  // a:p, txBody
        xml.close();  // sp
    }
}

void read_slide_header_footer(gen::GenObject& slide) {
    Gen shapes = property(slide, prop::Shapes);
    if (!shapes) return;
    Gen manager;
    for (const Gen& shape : model::objects(*shapes)) {
        Gen placeholder = property(*shape, prop::Placeholder);
        const SlidePlaceholder* found = nullptr;
        for (const SlidePlaceholder& ph : kSlidePlaceholders)
            if (placeholder && placeholder->get(prop::Type) == gen::Value(en::PlaceholderType[ph.kind])) found = &ph;
        if (!found) continue;
        if (!manager) manager = model::collection(slide, prop::HeaderFooterManager, "Velmora.Dudeze.SlideHeaderFooterManager");
        manager->set(found->flag, true);
        if (!found->text) continue;
        Gen frame = property(*shape, prop::TextFrame);
        std::u16string words = frame ? text::frame_text(*frame) : std::u16string();
        if (!words.empty()) manager->set(found->text, words);
    }
}

}  // namespace velmora::standin::ooxml::parts
