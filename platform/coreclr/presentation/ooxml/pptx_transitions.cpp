// What a page says of itself beside its shapes: its slide show transition
// as p:transition (its speed, its advance on click and after a time, its
// sound, and the transition types of the standard's own list with their
// directions; the newer types of PowerPoint 2010, 2013 and 2016 in
// mc:AlternateContent, their own element the choice and the nearest older
// type the fallback), and a master's or layout's header and footer flags as
// p:hf.
#include <algorithm>
#include <functional>

#include "presentation/media/media_model.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/package.h"
#include "presentation/ooxml/pptx_parts.h"
#include "presentation/text/text_model.h"
#include "presentation/model/access.h"
#include "presentation/model/transition.h"
#include "gen_ns_dudezehow_members.h"
#include "gen_slides_enums_delegates.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml::parts {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace show = velmora::standin::enums::Velmora::Dudeze::DudezEhow;
using Gen = std::shared_ptr<gen::GenObject>;
using model::property;

// How a type's value is written: its direction's attribute and names in
// the order of the direction enumeration's members. A type of the
// standard's list is its TransitionType member's token, the element.
enum class Value { none, orientation, eight, side, corner, in_out, split, black, spokes };

// Types of the standard's list that carry settings. A listed type without a row here is written as
// a bare element and read without settings, since value_of then gives none. Writer and reader
// share the table, so a changed row changes both directions at once.
constexpr std::pair<int64_t, Value> kValues[] = {
    {show::TransitionType::Blinds, Value::orientation}, {show::TransitionType::Checker, Value::orientation},
    {show::TransitionType::Comb, Value::orientation},   {show::TransitionType::Cover, Value::eight},
    {show::TransitionType::Cut, Value::black},          {show::TransitionType::Fade, Value::black},
    {show::TransitionType::Pull, Value::eight},         {show::TransitionType::Push, Value::side},
    {show::TransitionType::RandomBar, Value::orientation}, {show::TransitionType::Split, Value::split},
    {show::TransitionType::Strips, Value::corner},      {show::TransitionType::Wheel, Value::spokes},
    {show::TransitionType::Wipe, Value::side},          {show::TransitionType::Zoom, Value::in_out},
};

// A plain search of the table. The newer types have no rows here either; their settings are
// described by kNewer instead.
Value value_of(int64_t type) {
    for (const auto& [member, value] : kValues)
        if (member == type) return value;
    return Value::none;
}

// Reads a property held as either integer alternative, so enumeration members (signed) and counts
// or times (unsigned) go through one reader. A null object, an unset property or another kind of
// value gives nullopt, which lets callers pass the value of a transition that has none.
std::optional<int64_t> number(const gen::GenObject* object, const char* name) {
    if (!object) return std::nullopt;
    gen::Value value = object->get(name);
    if (auto* v = std::get_if<int64_t>(&value)) return *v;
    if (auto* v = std::get_if<uint64_t>(&value)) return static_cast<int64_t>(*v);
    return std::nullopt;
}

// The fallback stands for a null object and for a property that holds no bool alike, so each
// caller states the default it needs: true for the advance on click, false for a sound's loop.
bool flag(const gen::GenObject* object, const char* name, bool fallback) {
    if (!object) return fallback;
    gen::Value value = object->get(name);
    auto* v = std::get_if<bool>(&value);
    return v ? *v : fallback;
}

// A missing attribute and a token the enumeration does not know both end as nullopt. Readers set a
// property only on a result, so in both cases the model keeps the value it had.
std::optional<int64_t> member_of(const gen::EnumTokens& tokens, const std::optional<std::string>& token) {
    return token ? tokens.from_xml(*token) : std::nullopt;
}

// The newer types: their namespace, element and settings, and the older
// type written in their place for readers that do not know them.
enum class Newer { none, side, left_right, corner_center, orientation, in_out, glitter, fly, shred, reveal, spokes, prism, preset, morph };
// One row ties a type to its element in both directions: writers find the row by type, read_newer
// finds it by element. The prefix picks the namespace and is also the name given in the choice's
// Requires.
struct NewerElement {
    int64_t type;  // a TransitionType member
    const char* prefix;
    // For the rows of Newer::preset this is the value of the prst attribute of p15:prstTrans, not
    // the name of an element.
    const char* element;
    // Selects the case in write_newer and in read_newer; a setting added to one of the two
    // switches needs its counterpart in the other to survive a round trip.
    Newer value;
    const char* fallback;  // an element of the standard's list, written plain
    bool content = false, inverted = false;  // p14:prism's
};
// Four rows share p14:prism and are told apart by content and inverted alone, so each pair of
// flags may occur once. The searches run to the end of the table and keep the last match, so a
// duplicate type or element would hide the earlier row.
constexpr NewerElement kNewer[] = {
    {show::TransitionType::Vortex, "p14", "vortex", Newer::side, "wheel"},
    {show::TransitionType::Switch, "p14", "switch", Newer::left_right, "push"},
    {show::TransitionType::Flip, "p14", "flip", Newer::left_right, "push"},
    {show::TransitionType::Ripple, "p14", "ripple", Newer::corner_center, "circle"},
    {show::TransitionType::Honeycomb, "p14", "honeycomb", Newer::none, "dissolve"},
    {show::TransitionType::Cube, "p14", "prism", Newer::prism, "push"},
    {show::TransitionType::Box, "p14", "prism", Newer::prism, "push", false, true},
    {show::TransitionType::Rotate, "p14", "prism", Newer::prism, "push", true, true},
    {show::TransitionType::Orbit, "p14", "prism", Newer::prism, "push", true, false},
    {show::TransitionType::Doors, "p14", "doors", Newer::orientation, "split"},
    {show::TransitionType::Window, "p14", "window", Newer::orientation, "split"},
    {show::TransitionType::Ferris, "p14", "ferris", Newer::left_right, "push"},
    {show::TransitionType::Gallery, "p14", "gallery", Newer::left_right, "push"},
    {show::TransitionType::Conveyor, "p14", "conveyor", Newer::left_right, "push"},
    {show::TransitionType::Pan, "p14", "pan", Newer::side, "push"},
    {show::TransitionType::Glitter, "p14", "glitter", Newer::glitter, "dissolve"},
    {show::TransitionType::Warp, "p14", "warp", Newer::in_out, "zoom"},
    {show::TransitionType::Flythrough, "p14", "flythrough", Newer::fly, "zoom"},
    {show::TransitionType::Flash, "p14", "flash", Newer::none, "fade"},
    {show::TransitionType::Shred, "p14", "shred", Newer::shred, "dissolve"},
    {show::TransitionType::Reveal, "p14", "reveal", Newer::reveal, "fade"},
    {show::TransitionType::WheelReverse, "p14", "wheelReverse", Newer::spokes, "wheel"},
    {show::TransitionType::FallOver, "p15", "fallOver", Newer::preset, "fade"},
    {show::TransitionType::Drape, "p15", "drape", Newer::preset, "fade"},
    {show::TransitionType::Curtains, "p15", "curtains", Newer::preset, "fade"},
    {show::TransitionType::Wind, "p15", "wind", Newer::preset, "fade"},
    {show::TransitionType::Prestige, "p15", "prestige", Newer::preset, "fade"},
    {show::TransitionType::Fracture, "p15", "fracture", Newer::preset, "fade"},
    {show::TransitionType::Crush, "p15", "crush", Newer::preset, "fade"},
    {show::TransitionType::PeelOff, "p15", "peelOff", Newer::preset, "fade"},
    {show::TransitionType::PageCurlDouble, "p15", "pageCurlDouble", Newer::preset, "fade"},
    {show::TransitionType::PageCurlSingle, "p15", "pageCurlSingle", Newer::preset, "fade"},
    {show::TransitionType::Airplane, "p15", "airplane", Newer::preset, "fade"},
    {show::TransitionType::Origami, "p15", "origami", Newer::preset, "fade"},
    {show::TransitionType::Morph, "p159", "morph", Newer::morph, "fade"},
};

// Whatever is neither p14 nor p15 is taken for p159, so a row with a further prefix needs its own
// case here.
const char* namespace_of(std::string_view prefix) {
    return prefix == "p14" ? ns::p14 : prefix == "p15" ? ns::p15 : ns::p159;
}

// `v` may be null when the transition has no value object. The readers number and flag accept
// that, so the element is still written, with the row's fixed attributes and the defaults chosen
// here.
void write_newer(XmlWriter& xml, const NewerElement& kind, const gen::GenObject* v) {
    // Writes one enumeration setting as an attribute. A member without a token leaves the
    // attribute out instead of writing an empty one. The defaults cover the common case of
    // Direction as dir; patterns and the morph option name their own.
    auto direction = [&](const gen::EnumTokens& tokens, const char* attribute = "dir", const char* name = prop::Direction) {
        if (const char* token = tokens.to_xml(number(v, name))) xml.attr(attribute, token);
    };
    // The presets share a single element and differ in prst, so they are done before the general
    // path that builds the element's name from the row. The direction shrinks to one flag: Right
    // gives invX="1", any other value gives no attribute.
    if (kind.value == Newer::preset) {
        xml.open("p15:prstTrans").attr("prst", kind.element);
        if (number(v, prop::Direction) == show::TransitionLeftRightDirectionType::Right) xml.attr("invX", "1");
        xml.close();
        return;
    }
    xml.open(std::string(kind.prefix) + ":" + kind.element);
    switch (kind.value) {
        case Newer::side: direction(show::TransitionSideDirectionType::xml); break;
        case Newer::left_right: direction(show::TransitionLeftRightDirectionType::xml); break;
        case Newer::corner_center: direction(show::TransitionCornerAndCenterDirectionType::xml); break;
        case Newer::orientation: direction(en::Orientation::xml); break;
        case Newer::in_out: direction(show::TransitionInOutDirectionType::xml); break;
        case Newer::glitter:
            direction(show::TransitionSideDirectionType::xml);
            direction(show::TransitionPattern::xml, "pattern", prop::Pattern);
            break;
        case Newer::fly:
            direction(show::TransitionInOutDirectionType::xml);
            if (flag(v, prop::HasBounce, false)) xml.attr("hasBounce", "1");
            break;
        case Newer::shred:
            direction(show::TransitionShredPattern::xml, "pattern", prop::Pattern);
            direction(show::TransitionInOutDirectionType::xml);
            break;
        case Newer::reveal:
            if (flag(v, prop::ThroughBlack, false)) xml.attr("thruBlk", "1");
            direction(show::TransitionLeftRightDirectionType::xml);
            break;
        // A wheel without a number of spokes gets 4. The clamp keeps the number within an unsigned
        // 32-bit attribute: -3 becomes 0 and 8 stays 8.
        case Newer::spokes: xml.attr("spokes", std::clamp<int64_t>(number(v, prop::Spokes).value_or(4), 0, UINT32_MAX)); break;
        // The two flags come from the row, not from the value, because they are what names the
        // type: Box writes isInverted alone, Orbit isContent alone, Rotate both and Cube neither.
        case Newer::prism:
            direction(show::TransitionSideDirectionType::xml);
            if (kind.content) xml.attr("isContent", "1");
            if (kind.inverted) xml.attr("isInverted", "1");
            break;
        case Newer::morph:
            direction(show::TransitionMorphType::xml, "option", prop::MorphType);
            break;
        case Newer::none:
        case Newer::preset: break;
    }
    xml.close();
}

// The newer type of an element of a chosen branch, its settings into the transition's value.
bool read_newer(const XmlNode& child, gen::GenObject& transition) {
    const NewerElement* kind = nullptr;
    // Stays empty for any element other than p15:prstTrans. As the preset rows all have a name,
    // none of them can match another element by accident.
    std::string prst = child.is(ns::p15, "prstTrans") ? child.attr("prst").value_or("") : std::string();
    for (const NewerElement& k : kNewer) {
        // Preset rows compare the name alone because the namespace and element were already
        // checked when prst was taken; other rows check both here.
        bool match = k.value == Newer::preset ? prst == k.element : child.is(namespace_of(k.prefix), k.element);
        // A missing flag counts as false, so the pair always selects one of the four prism rows:
        // isContent="1" without isInverted is (true, false), which is Orbit, and a prism with
        // neither is Cube.
        if (match && k.value == Newer::prism)
            match = child.bool_attr("isContent").value_or(false) == k.content &&
                    child.bool_attr("isInverted").value_or(false) == k.inverted;
        if (match) kind = &k;
    }
    // False tells read_transition that the element is not a newer type, so that it goes on to try
    // the standard's own list.
    if (!kind) return false;
    // The type is set before the value is fetched, so that the settings below go into the value
    // belonging to this type and not to an earlier one.
    model::set_transition_type(transition, kind->type);
    Gen value = property(transition, prop::Value);
    // Still a success: the type is known and set, there is just nothing to hold its settings.
    // Returning false would make the caller look the element up again and warn about it.
    if (!value) return true;
    // Mirror of the writer's lambda: an absent or unknown token leaves the property as the value
    // object has it.
    auto set = [&](const gen::EnumTokens& tokens, const char* attribute, const char* name = prop::Direction) {
        if (auto member = member_of(tokens, child.attr(attribute))) value->set(name, *member);
    };
    switch (kind->value) {
        case Newer::side: set(show::TransitionSideDirectionType::xml, "dir"); break;
        case Newer::left_right: set(show::TransitionLeftRightDirectionType::xml, "dir"); break;
        case Newer::corner_center: set(show::TransitionCornerAndCenterDirectionType::xml, "dir"); break;
        case Newer::orientation: set(en::Orientation::xml, "dir"); break;
        case Newer::in_out: set(show::TransitionInOutDirectionType::xml, "dir"); break;
        case Newer::glitter:
            set(show::TransitionSideDirectionType::xml, "dir");
            set(show::TransitionPattern::xml, "pattern", prop::Pattern);
            break;
        case Newer::fly:
            set(show::TransitionInOutDirectionType::xml, "dir");
            // Booleans are set only when the attribute is there, so an absent one stays unset in
            // the model instead of becoming an explicit false.
            if (auto bounce = child.bool_attr("hasBounce")) model::set(*value, field::HasBounce, *bounce);
            break;
        case Newer::shred:
            set(show::TransitionShredPattern::xml, "pattern", prop::Pattern);
            set(show::TransitionInOutDirectionType::xml, "dir");
            break;
        case Newer::reveal:
            if (auto black = child.bool_attr("thruBlk")) model::set(*value, field::ThroughBlack, *black);
            set(show::TransitionLeftRightDirectionType::xml, "dir");
            break;
        case Newer::spokes:
            // The range is checked before the cast, since a negative number turned unsigned would
            // become a huge count. An absent or out of range number leaves the value's own.
            if (auto spokes = child.int_attr("spokes"); spokes && *spokes >= 0 && *spokes <= UINT32_MAX)
                model::set(*value, field::Spokes, static_cast<uint64_t>(*spokes));
            break;
        case Newer::prism: set(show::TransitionSideDirectionType::xml, "dir"); break;
        case Newer::preset:
            // Here the absence of the attribute has a meaning, so the direction is set either way.
            // This matches write_newer, which writes invX for Right and nothing for Left.
            value->set(prop::Direction, child.bool_attr("invX").value_or(false) ? show::TransitionLeftRightDirectionType::Right
                                                                               : show::TransitionLeftRightDirectionType::Left);
            break;
        case Newer::morph: set(show::TransitionMorphType::xml, "option", prop::MorphType); break;
        case Newer::none: break;
    }
    return true;
}



// The transition's sound as p:sndAc: the sound started (`id`), or the sound playing stopped.
void write_sound(XmlWriter& xml, const gen::GenObject& transition, const std::string& id, bool stop) {
    // Stopping goes first and needs no id; a sound to start is ignored when `stop` is set.
    if (stop) {
        xml.open("p:sndAc").leaf("p:endSnd").close();
        return;
    }
    // An empty id means that there is no sound to start or that its bytes could not be had, so no
    // p:sndAc is written that would refer to nothing.
    if (id.empty()) return;
    xml.open("p:sndAc").open("p:stSnd");
    // The loop belongs to p:stSnd and has to be written before p:snd is opened, because attributes
    // cannot follow a child element. The built-in flag below belongs to p:snd.
    if (flag(&transition, prop::SoundLoop, false)) xml.attr("loop", "1");
    gen::Value name = transition.get(prop::SoundName);
    auto* written = std::get_if<std::u16string>(&name);
    xml.open("p:snd").attr("r:embed", id).attr("name", written ? utf16_to_utf8(*written) : std::string());
    if (flag(&transition, prop::SoundIsBuiltIn, false)) xml.attr("builtIn", "1");
    // Closes p:snd, p:stSnd and p:sndAc.
    xml.close().close().close();
}

void read_sound(const XmlNode& node, PartSource& source, gen::GenObject& transition) {
    // The two actions exclude each other: with p:endSnd present nothing of a started sound is
    // looked at.
    if (node.child(ns::p, "endSnd")) {
        model::set(transition, field::SoundMode, show::TransitionSoundMode::StopPrevoiusSound);
        return;
    }
    XmlNode start = node.child(ns::p, "stSnd");
    XmlNode sound = start.child(ns::p, "snd");
    Gen medium = related_sound(source, sound);
    // Checked before any property is set, so a sound whose bytes cannot be found leaves the mode,
    // loop and name untouched and the rest of the transition is still read.
    if (!medium) {
        source.warn("a transition sound not in the package dropped");
        return;
    }
    // The sound and its mode are set together because write_own_transition starts a sound only
    // when it finds both.
    model::set(transition, field::Sound, ObjectPtr(medium));
    model::set(transition, field::SoundMode, show::TransitionSoundMode::StartSound);
    model::set(transition, field::SoundLoop, start.bool_attr("loop").value_or(false));
    model::set(transition, field::SoundName, utf8_to_utf16(sound.attr("name").value_or("")));
    model::set(transition, field::SoundIsBuiltIn, sound.bool_attr("builtIn").value_or(false));
}

// The element of a transition type of the standard's list (none for others).
void write_kind(XmlWriter& xml, const gen::GenObject& transition, std::optional<int64_t> type) {
    // A type without a token in the standard's list, or no type at all, writes nothing and leaves
    // the enclosing p:transition without a type element. The dereference of `type` below relies on
    // an absent type having no token.
    if (const char* element = show::TransitionType::to_xml(type)) {
        Gen value = property(transition, prop::Value);
        const gen::GenObject* v = value.get();
        xml.open(std::string("p:") + element);
        // Cases that have a direction store its token here and the attribute is written once after
        // the switch. Null, from a type without a direction or from an unset one, leaves dir out.
        const char* direction = nullptr;
        switch (value_of(*type)) {
            case Value::orientation: direction = en::Orientation::to_xml(number(v, prop::Direction)); break;
            case Value::eight: direction = show::TransitionEightDirectionType::to_xml(number(v, prop::Direction)); break;
            case Value::side: direction = show::TransitionSideDirectionType::to_xml(number(v, prop::Direction)); break;
            case Value::corner:
                direction = show::TransitionCornerDirectionType::to_xml(number(v, prop::Direction));
                break;
            case Value::in_out: direction = show::TransitionInOutDirectionType::to_xml(number(v, prop::Direction)); break;
            // Split has two settings: the orientation goes out at once as orient, and the in or
            // out direction follows the common path as dir.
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
}

}  // namespace

// Adds the sound's bytes to the package and gives the id of the relationship to them. An empty
// result means there were no bytes, and the caller then has to leave the sound out.
std::string sound_relationship(PartSink& sink, const gen::GenObject& sound) {
    media::Bytes data = media::binary_data(sound);
    if (data.empty()) return {};
    gen::Value type = sound.get(prop::ContentType);
    auto* text = std::get_if<std::u16string>(&type);
    // A sound with no content type, or an empty one, is declared as wave audio so that the part
    // still gets a type.
    std::string content_type = text && !text->empty() ? utf16_to_utf8(*text) : "audio/wav";
    return sink.add_media(data, content_type, rel::audio);
}

// Gives null for a missing r:embed, for a relationship without a part and for a part without
// bytes, so callers have one failure to check.
std::shared_ptr<gen::GenObject> related_sound(PartSource& source, const XmlNode& node) {
    std::optional<std::string> id = node.attr("embed", ns::r);
    std::optional<Bytes> data = id ? source.related_part(*id) : std::nullopt;
    if (!data || data->empty()) return nullptr;
    // The bytes are moved into the new medium; `data` must not be used after this.
    return media::new_medium(std::move(*data), false);
}

namespace {

// `fallback`: as a newer choice's fallback: the element even when it says
// nothing but its speed, a newer type's older one alone.
void write_own_transition(XmlWriter& xml, PartSink& sink, const gen::GenObject& page, Warnings& warn,
                          bool fallback = false) {
    Gen transition = model::get(page, field::DudezEhowTransition);
    if (!transition) return;
    std::optional<int64_t> type = number(transition.get(), prop::Type);
    // A number outside the enumeration and the member None both count as no type. The other
    // settings may still call for a p:transition, which then has no type element.
    if (type && (!gen::is_member(show::TransitionType, *type) || *type == show::TransitionType::None)) type.reset();
    // The two defaults match absent attributes: without advClick a slide advances on a click, and
    // without advTm it does not advance by time.
    bool click = flag(transition.get(), prop::AdvanceOnClick, true);
    bool after = flag(transition.get(), prop::AdvanceAfter, false);
    const char* speed = show::TransitionSpeed::to_xml(number(transition.get(), prop::Speed));
    Gen sound = model::get(*transition, field::Sound);
    std::optional<int64_t> mode = number(transition.get(), prop::SoundMode);
    // The mode alone is not enough: a transition set to start a sound but holding none is treated
    // as having no sound.
    bool start_sound = mode == show::TransitionSoundMode::StartSound && sound;
    bool stop_sound = mode == show::TransitionSoundMode::StopPrevoiusSound;
    // a time is held by a slide that advances after it alone
    if (std::optional<int64_t> time = number(transition.get(), prop::AdvanceAfterTime); time && !after)
        within(*time, int64_t{0}, int64_t{0}, *transition, prop::AdvanceAfterTime, warn);
    // Speed is not among the conditions, so a transition with nothing else set gives no element. A
    // fallback passes on, because the mc:Fallback it is written into needs its p:transition.
    if (!type && click && !after && !start_sound && !stop_sound && !fallback) return;  // nothing to say
    const NewerElement* newer = nullptr;
    for (const NewerElement& kind : kNewer)
        if (type == kind.type) newer = &kind;
    // This is a warning and not a return: the element is still written by the last path below with
    // its speed, timing and sound, and only the type is lost.
    if (type && !show::TransitionType::to_xml(type) && !newer)
        warn("slide show transitions of types the standard does not list are not written");
    // The sound is added once, before any markup, because `element` can run twice for one
    // transition; the choice and its fallback then refer to the same relationship.
    std::string sound_rel;
    if (start_sound && !stop_sound) {
        sound_rel = sound_relationship(sink, *sound);
        if (sound_rel.empty()) sink.warn("a transition sound without its bytes not written");
    }
    // Writes one whole p:transition around the type element that `kind` supplies. The order is
    // fixed: all attributes first, then the type element, then the sound action, as the schema's
    // sequence has it.
    auto element = [&](const std::function<void()>& kind) {
        xml.open("p:transition");
        // the default speed too where it was read or set
        if (speed && (std::string_view(speed) != "fast" || transition->has(prop::Speed))) xml.attr("spd", speed);
        if (!click) xml.attr("advClick", "0");
        // The presence of advTm is what says that the slide advances by itself, so it is written
        // even when no time is set, as 0. A time of 5000 milliseconds goes out as advTm="5000".
        if (after)
            xml.attr("advTm", std::clamp<int64_t>(number(transition.get(), prop::AdvanceAfterTime).value_or(0), 0, UINT32_MAX));
        kind();
        write_sound(xml, *transition, sound_rel, stop_sound);
        xml.close();
    };
    // The caller has already opened mc:AlternateContent and mc:Fallback here, so only the older
    // type is written; going on would nest a second choice inside the fallback.
    if (newer && fallback) {
        element([&] { xml.leaf(std::string("p:") + newer->fallback); });
        return;
    }
    // Vortex, for example, gives a choice requiring p14 with p14:vortex in it and a fallback with
    // p:wheel. Both elements carry the same speed, timing and sound.
    if (newer) {
        Gen value = property(*transition, prop::Value);
        xml.open("mc:AlternateContent").attr("xmlns:mc", ns::mc);
        // Requires names a prefix, not a namespace, so the prefix has to be declared on the choice
        // or above it.
        xml.open("mc:Choice").attr(std::string("xmlns:") + newer->prefix, namespace_of(newer->prefix)).attr("Requires", newer->prefix);
        element([&] { write_newer(xml, *newer, value.get()); });
        xml.close().open("mc:Fallback");
        element([&] { xml.leaf(std::string("p:") + newer->fallback); });
        xml.close().close();  // Fallback, AlternateContent
        return;
    }
    element([&] { write_kind(xml, *transition, type); });
}

// What the writer gives of a page's transition: while it gives what it gave
// as the transition was read, the transition is written as it was read.
std::string own_transition(const gen::GenObject& page) {
    return kept::guard_markup([&](XmlWriter& xml, PartSink& sink) {
        // This pass only produces text to compare, so its warnings go nowhere; the pass that
        // really writes the transition reports them.
        Warnings silent{Warn{}};
        // The wrapper is written even when write_own_transition returns early, so a transition
        // that writes nothing still has markup to compare.
        xml.open("guard");
        write_own_transition(xml, sink, page, silent);
        xml.close();
    });
}

// Markup that uses no newer namespace and can stand in the page as it is. keep_as_read fills
// either this entry or the newer one, and write_transition looks for them in that order.
constexpr const char* kKeptTransition = "transition";
// One read from a newer choice (it uses the namespace of a newer version),
// written as such a choice again with its fallback.
constexpr const char* kKeptNewerTransition = "transition/p14";
constexpr const char* kKeptChoiceTransition = "transition/choice";  // what its choice requires
// The fallback the newer choice was read with, written again while the transition is as read.
constexpr const char* kKeptFallback = "transition/fallback";

}  // namespace

// Chooses between the markup kept at reading and markup made from the model. The kept one is used
// while the model still produces the guard it produced then; after a change that alters the guard,
// the transition is written from the model.
void write_transition(XmlWriter& xml, PartSink& sink, const gen::GenObject& page, Warnings& warn) {
    Gen transition = model::get(page, field::DudezEhowTransition);
    // The guard costs a full trial write, so it is made only for a transition that has kept
    // markup. An empty guard rules out both kept branches below.
    std::string guard = transition && transition->has(prop::KeptXml) ? own_transition(page) : std::string();
    if (!guard.empty() && kept::holds(*transition, kKeptTransition, guard)) {
        kept::write(xml, sink, *transition, kKeptTransition, guard);
    } else if (!guard.empty() && kept::holds(*transition, kKeptNewerTransition, guard)) {
        // the choice of the newest namespace the transition's type uses (p14 for a p14:dur alone)
        std::string choice = kept::noted(*transition, kKeptChoiceTransition);
        // The note is empty when no child belonged to p15 or p159, which leaves p14 as the
        // namespace that called for a choice.
        if (choice != "p15" && choice != "p159") choice = "p14";
        xml.open("mc:AlternateContent").attr("xmlns:mc", ns::mc).open("mc:Choice");
        // p14 is declared in any case because the kept markup may use it for an attribute beside a
        // p15 or p159 element. Requires names the chosen prefix alone, and a p14 choice must not
        // declare its prefix twice.
        if (choice != "p14") xml.attr("xmlns:" + choice, namespace_of(choice));
        xml.attr("xmlns:p14", ns::p14).attr("Requires", choice);
        kept::write(xml, sink, *transition, kKeptNewerTransition, guard);
        xml.close().open("mc:Fallback");
        // A transition read without a fallback gets one made from the model, so readers that skip
        // the choice still find a p:transition. The flag makes it a bare one, without a choice of
        // its own.
        if (!kept::write(xml, sink, *transition, kKeptFallback, guard)) write_own_transition(xml, sink, page, warn, true);
        xml.close().close();
    } else {
        write_own_transition(xml, sink, page, warn);
    }
}

namespace {

// What the model does not read of a transition (a speed the writer leaves
// out as the default, the attributes of a newer version) is kept with it.
void keep_as_read(const XmlNode& node, PartSource& source, const gen::GenObject& page, gen::GenObject& transition) {
    // Taken from the model as it stands now, so all settings must have been read before this is
    // called. A property set later would change the guard at writing and the kept markup would no
    // longer be used.
    std::string guard = own_transition(page);
    std::string markup = node.markup();
    std::string choice;
    // Looks at direct children only, where the type element sits. p14 is not searched for here,
    // because it may appear as a mere attribute and is found in the text instead.
    for (const XmlNode& child : node.children())
        for (const char* prefix : {"p15", "p159"})
            if (child.namespace_uri() == namespace_of(prefix)) choice = prefix;
    // Any sign of a newer namespace puts the markup into the entry that is written inside a
    // choice. A plain fade with a p14:dur attribute counts as newer too, since the attribute needs
    // p14 to be understood.
    bool newer = !choice.empty() || markup.find(ns::p14) != std::string::npos ||
                 guard.find("mc:AlternateContent") != std::string::npos;  // a newer type's own choice
    kept::keep(transition, newer ? kKeptNewerTransition : kKeptTransition, {node}, source, guard);
    kept::note(transition, kKeptChoiceTransition, choice);
    if (XmlNode fallback = node.child(kReadMark, "fallback"); fallback && newer)
        kept::keep(transition, kKeptFallback, fallback.children(), source, guard);
}

}  // namespace

// A page without the element is left alone. Otherwise the attributes are read first, then the
// children, and the markup is kept last.
void read_transition(const XmlNode& node, PartSource& source, gen::GenObject& page, Warnings& warn) {
    if (!node) return;
    Gen transition = model::transition_of(page);
    if (auto speed = member_of(show::TransitionSpeed::xml, node.attr("spd"))) transition->set(prop::Speed, *speed);
    if (auto click = node.bool_attr("advClick")) model::set(*transition, field::AdvanceOnClick, *click);
    // A time within range turns the timed advance on as well, so advTm="0" means an advance after
    // no time, not an unset one. A negative or too large time leaves both properties alone.
    if (auto time = node.int_attr("advTm"); time && *time >= 0 && *time <= UINT32_MAX) {
        model::set(*transition, field::AdvanceAfter, true);
        model::set(*transition, field::AdvanceAfterTime, static_cast<uint64_t>(*time));
    }
    for (XmlNode child : node.children()) {
        if (child.is(ns::p, "sndAc")) read_sound(child, source, *transition);
        // Sound actions and extension lists are not types, and children in the reader's own mark
        // namespace are notes for keep_as_read. Letting them through would warn about types that
        // are not there.
        if (child.is(ns::p, "sndAc") || child.is(ns::p, "extLst") || child.namespace_uri() == kReadMark) continue;
        // The newer types are tried first; what they do not claim must be in the presentation
        // namespace itself, so an element of the same name from elsewhere is not taken for a
        // standard type.
        if (read_newer(child, *transition)) continue;
        std::optional<int64_t> type =
            child.namespace_uri() == ns::p ? show::TransitionType::from_xml(child.local_name()) : std::nullopt;
        if (!type) {
            warn("slide show transitions of types the standard does not list are not read");
            continue;
        }
        // As in read_newer, the type comes before the value, so that the settings land in the
        // value of this type.
        model::set_transition_type(*transition, *type);
        Gen value = property(*transition, prop::Value);
        if (!value) continue;
        auto dir = child.attr("dir");
        std::optional<int64_t> direction;
        switch (value_of(*type)) {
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
                // The attribute is the same thruBlk as on p14:reveal, but cut and fade hold it as
                // FromBlack while reveal holds it as ThroughBlack.
                if (auto black = child.bool_attr("thruBlk")) model::set(*value, field::FromBlack, *black);
                break;
            case Value::spokes:
                if (auto spokes = child.int_attr("spokes"); spokes && *spokes >= 0 && *spokes <= UINT32_MAX)
                    model::set(*value, field::Spokes, static_cast<uint64_t>(*spokes));
                break;
            case Value::none: break;
        }
        if (direction) value->set(prop::Direction, *direction);
    }
    // Has to stay the last step, since the guard it takes must describe the finished transition.
    keep_as_read(node, source, page, *transition);
}

// The flags of p:hf and the manager's properties.
constexpr std::pair<const char*, const char*> kHeaderFooterFlags[] = {
    {"sldNum", prop::IsSlideNumberVisible}, {"hdr", prop::IsHeaderVisible}, {"ftr", prop::IsFooterVisible}, {"dt", prop::IsDateTimeVisible}};

// Writes the flags that were set on the manager and nothing for the others. When none is set the
// whole p:hf is left out, so a page read without the element does not gain one.
void write_header_footer(XmlWriter& xml, const gen::GenObject& page) {
    Gen manager = model::get(page, field::HeaderFooterManager);
    if (!manager) return;
    bool any = false;
    for (const auto& [attribute, name] : kHeaderFooterFlags) any = any || manager->has(name);
    if (!any) return;
    xml.open("p:hf");
    for (const auto& [attribute, name] : kHeaderFooterFlags)
        if (manager->has(name)) xml.attr_bool(attribute, flag(manager.get(), name, true));
    xml.close();
}

// Handles the four kinds of page listed below, by exact type name; any other page is left without
// a manager by this function. Ordinary slides go through read_slide_header_footer.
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
    int64_t kind;       // PlaceholderType member
    const char* flag;   // the manager's visibility
    const char* text;   // the manager's text (null: the slide number field)
    const char* name;
    int64_t index;      // the idx when the layout has none
};
// Used in both directions: the writer makes a placeholder from a flag, the reader sets a flag from
// a placeholder. The last column applies only where the layout gives no index.
constexpr SlidePlaceholder kSlidePlaceholders[] = {
    {"dt", en::PlaceholderType::DateAndTime, prop::IsDateTimeVisible, "DateTimeText", "Date Placeholder", 10},
    {"ftr", en::PlaceholderType::Footer, prop::IsFooterVisible, "FooterText", "Footer Placeholder", 11},
    {"sldNum", en::PlaceholderType::SlideNumber, prop::IsSlideNumberVisible, nullptr, "Slide Number Placeholder", 12},
};
// Each row of the table is written at most once for a slide, so three ids at most are taken from
// here, the last being 0x7FFFFF02.
constexpr uint32_t kFirstFooterShapeId = 0x7FFFFF00;  // beside any id a page's shapes take

// Makes shapes for the flags that no shape of the slide stands for yet. It writes p:sp elements
// straight into the open element, so the caller must be where a slide's shapes go.
void write_slide_header_footer(XmlWriter& xml, const gen::GenObject& slide) {
    Gen manager = model::get(slide, field::HeaderFooterManager);
    if (!manager) return;
    Gen layout = model::get(slide, field::LayoutSlide);
    Gen layout_shapes = layout ? model::get(*layout, field::Shapes) : nullptr;
    uint32_t id = kFirstFooterShapeId;
    Gen own_shapes = model::get(slide, field::Shapes);
    auto holds = [&](int64_t type) {  // a placeholder of the slide's own is written as its shape
        for (const Gen& shape : own_shapes ? model::objects(*own_shapes) : std::vector<Gen>{})
            if (Gen placeholder = model::get(*shape, field::Placeholder))
                if (placeholder->get(prop::Type) == gen::Value(type)) return true;
        return false;
    };
    for (const SlidePlaceholder& ph : kSlidePlaceholders) {
        // An unset flag counts as hidden here, unlike in write_header_footer. Without the check on
        // own shapes, a slide that was read with a footer placeholder would be written with two.
        if (!flag(manager.get(), ph.flag, false) || holds(ph.kind)) continue;
        int64_t index = ph.index;
        for (const Gen& shape : layout_shapes ? model::objects(*layout_shapes) : std::vector<Gen>{})
            if (Gen placeholder = model::get(*shape, field::Placeholder))
                if (placeholder->get(prop::Type) == gen::Value(ph.kind)) {
                    // The index ties the placeholder to the layout's own. If the layout's footer
                    // has index 3, the slide's gets 3 as well; with no such footer it gets 11.
                    // Should the layout hold several of one type, the last one counts.
                    gen::Value at = placeholder->get(prop::Index);
                    if (auto* v = std::get_if<uint64_t>(&at)) index = static_cast<int64_t>(*v);
                }
        xml.open("p:sp").open("p:nvSpPr");
        // The id advances only for placeholders that are written, so hidden ones leave no gaps.
        xml.open("p:cNvPr").attr("id", static_cast<uint64_t>(id++)).attr("name", ph.name).close();
        xml.open("p:cNvSpPr").open("a:spLocks").attr("noGrp", "1").close().close();
        xml.open("p:nvPr").open("p:ph").attr("type", ph.type).attr("sz", "quarter").attr("idx", index).close().close();
        xml.close();  // nvSpPr
        xml.leaf("p:spPr");
        xml.open("p:txBody").leaf("a:bodyPr").leaf("a:lstStyle").open("a:p");
        gen::Value given = ph.text ? manager->get(ph.text) : gen::Value{};
        auto* words = std::get_if<std::u16string>(&given);
        std::string text = words ? utf16_to_utf8(*words) : std::string();
        // The slide number is a field and not text: its words are only what is stored until an
        // application puts in the number of the slide. Its row has no text property, which is how
        // it is recognised.
        if (!ph.text) {
            xml.open("a:fld").attr("id", "{B6F15528-21DE-4FAA-801E-634DDDAF4B2B}").attr("type", "slidenum");
            xml.open("a:rPr").attr("lang", "en-US").close().open("a:t").text("\xE2\x80\xB9#\xE2\x80\xBA").close();
            xml.close();
        } else if (!text.empty()) {
            // Empty text writes no run, but the paragraph around it stays, because a text body
            // needs at least one.
            xml.open("a:r").open("a:rPr").attr("lang", "en-US").close().open("a:t").text(text).close().close();
        }
        xml.close().close();  // a:p, txBody
        xml.close();  // sp
    }
}

// Derives the flags and texts from the slide's own placeholder shapes, so the shapes must have
// been read before. Flags are only turned on: a missing placeholder leaves its flag unset, which
// the writer takes as hidden.
void read_slide_header_footer(gen::GenObject& slide) {
    Gen shapes = model::get(slide, field::Shapes);
    if (!shapes) return;
    Gen manager;
    for (const Gen& shape : model::objects(*shapes)) {
        Gen placeholder = model::get(*shape, field::Placeholder);
        const SlidePlaceholder* found = nullptr;
        for (const SlidePlaceholder& ph : kSlidePlaceholders)
            if (placeholder && placeholder->get(prop::Type) == gen::Value(ph.kind)) found = &ph;
        if (!found) continue;
        // Asked for at the first match, so this function does not touch the manager of a slide
        // without such placeholders.
        if (!manager) manager = model::collection(slide, prop::HeaderFooterManager, "Velmora.Dudeze.SlideHeaderFooterManager");
        manager->set(found->flag, true);
        // The slide number stops here, as its shown text is a field's and not the user's.
        if (!found->text) continue;
        Gen frame = model::get(*shape, field::TextFrame);
        std::u16string words = frame ? text::frame_text(*frame) : std::u16string();
        // An empty placeholder is shown but sets no text, so the property stays unset rather than
        // becoming an empty string.
        if (!words.empty()) manager->set(found->text, words);
    }
}

}  // namespace velmora::standin::ooxml::parts
