// A page's transition and animations in OpenDocument: read into the model where its types map, kept as
// read and written back while they hold, else written from the model in LibreOffice's form.
#include "presentation/export/odp_motion.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "gen_ns_animation_enums_delegates.h"
#include "gen_ns_dudezehow_members.h"
#include "gen_slides_enums_delegates.h"
#include "presentation/animation/animation_model.h"
#include "presentation/export/markup_text.h"
#include "presentation/export/odp_common.h"
#include "presentation/model/access.h"
#include "presentation/model/model.h"
#include "presentation/model/transition.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/pptx_time_nodes.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace of = velmora::standin::of;

namespace velmora::standin::presentation::odf::motion {
namespace {

namespace ox = velmora::standin::ooxml;
namespace an = velmora::standin::animation;
namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace show = velmora::standin::enums::Velmora::Dudeze::DudezEhow;
namespace fx = velmora::standin::enums::Velmora::Dudeze::Animation;
using ox::XmlNode;
using ox::XmlWriter;

// The namespace of xml:id. Paragraphs and pages are looked up by xml:id first and by the older
// text:id or draw:id only where it is absent, so one id is taken where both stand.
constexpr const char* kXml = "http://www.w3.org/XML/1998/namespace";
// The transition's attributes as read, after the model's transition as it was read (transition_digest).
constexpr const char* kNotedTransition = "odf/transition";
// The page's timing root as read, after what the page's transition and effects were as read (timing_digest).
constexpr const char* kNotedTiming = "odf/timing";
// An effect's anim:par as read, after what the effect was as read (effect_digest).
constexpr const char* kNotedEffect = "odf/effect";

// ---------------------------------------------------------------- transitions

// A transition type as a smil:type and subtype (reverse: of smil:direction "reverse"), the direction,
// orientation, spokes or black of its value it stands for (-1: any).
enum class Setting { none, side, eight, orientation, split, spokes, black, in_out };
// One row serves both directions. read_transition finds it by smil_type, subtype and reverse,
// while row_of finds it by type and setting. In both searches the first fitting row wins, so the
// position of a row in kTransitions is part of its meaning.
struct SmilTransition {
    int64_t type;
    const char* smil_type;
    // Empty stands for no subtype: none is written, and a missing one or "default" is accepted
    // when read.
    const char* subtype;
    bool reverse;
    // Names which properties of the transition's value object `value` and `second` are compared
    // with in row_holds and set on in read_transition. A new setting needs a case in both
    // switches.
    Setting setting;
    int64_t value = -1;   // the direction, orientation or spokes; black: 1 through black
    int64_t second = -1;  // a split's direction
};
using Side = struct show::TransitionSideDirectionType;
using Eight = struct show::TransitionEightDirectionType;
using Kind = struct show::TransitionType;
using InOut = struct show::TransitionInOutDirectionType;
using Corner = struct show::TransitionCornerDirectionType;
// Order matters. Rows that are only read stand after the row to be written for the same type and
// setting, so row_of does not reach them: a zoom out is written as irisWipe "rectangle", though
// zoom without a subtype is read as one too. In the same way the strips rows repeat the smil
// values of the cover rows above them, so reading stops at the cover. Add another read form below
// the written one, not above it.
constexpr SmilTransition kTransitions[] = {
    {Kind::Wipe, "barWipe", "leftToRight", false, Setting::side, Side::Right},
    {Kind::Wipe, "barWipe", "leftToRight", true, Setting::side, Side::Left},
    {Kind::Wipe, "barWipe", "topToBottom", false, Setting::side, Side::Down},
    {Kind::Wipe, "barWipe", "topToBottom", true, Setting::side, Side::Up},
    {Kind::Push, "pushWipe", "fromTop", false, Setting::side, Side::Down},
    {Kind::Push, "pushWipe", "fromBottom", false, Setting::side, Side::Up},
    {Kind::Push, "pushWipe", "fromLeft", false, Setting::side, Side::Right},
    {Kind::Push, "pushWipe", "fromRight", false, Setting::side, Side::Left},
    {Kind::Comb, "pushWipe", "combHorizontal", false, Setting::orientation, en::Orientation::Horizontal},
    {Kind::Comb, "pushWipe", "combVertical", false, Setting::orientation, en::Orientation::Vertical},
    {Kind::Cover, "slideWipe", "fromTop", false, Setting::eight, Eight::Down},
    {Kind::Cover, "slideWipe", "fromBottom", false, Setting::eight, Eight::Up},
    {Kind::Cover, "slideWipe", "fromLeft", false, Setting::eight, Eight::Right},
    {Kind::Cover, "slideWipe", "fromRight", false, Setting::eight, Eight::Left},
    {Kind::Cover, "slideWipe", "fromTopLeft", false, Setting::eight, Eight::RightDown},
    {Kind::Cover, "slideWipe", "fromTopRight", false, Setting::eight, Eight::LeftDown},
    {Kind::Cover, "slideWipe", "fromBottomLeft", false, Setting::eight, Eight::RightUp},
    {Kind::Cover, "slideWipe", "fromBottomRight", false, Setting::eight, Eight::LeftUp},
    // a pull's direction is the cover's of the same subtype
    {Kind::Pull, "slideWipe", "fromTop", true, Setting::eight, Eight::Down},
    {Kind::Pull, "slideWipe", "fromBottom", true, Setting::eight, Eight::Up},
    {Kind::Pull, "slideWipe", "fromLeft", true, Setting::eight, Eight::Right},
    {Kind::Pull, "slideWipe", "fromRight", true, Setting::eight, Eight::Left},
    {Kind::Pull, "slideWipe", "fromTopLeft", true, Setting::eight, Eight::RightDown},
    {Kind::Pull, "slideWipe", "fromTopRight", true, Setting::eight, Eight::LeftDown},
    {Kind::Pull, "slideWipe", "fromBottomLeft", true, Setting::eight, Eight::RightUp},
    {Kind::Pull, "slideWipe", "fromBottomRight", true, Setting::eight, Eight::LeftUp},
    // strips as LibreOffice writes them: the cover's, read back as a cover
    {Kind::Strips, "slideWipe", "fromTopLeft", false, Setting::eight, Corner::RightDown},
    {Kind::Strips, "slideWipe", "fromTopRight", false, Setting::eight, Corner::LeftDown},
    {Kind::Strips, "slideWipe", "fromBottomLeft", false, Setting::eight, Corner::RightUp},
    {Kind::Strips, "slideWipe", "fromBottomRight", false, Setting::eight, Corner::LeftUp},
    {Kind::Blinds, "blindsWipe", "vertical", false, Setting::orientation, en::Orientation::Vertical},
    {Kind::Blinds, "blindsWipe", "horizontal", false, Setting::orientation, en::Orientation::Horizontal},
    {Kind::Checker, "checkerBoardWipe", "down", false, Setting::orientation, en::Orientation::Vertical},
    {Kind::Checker, "checkerBoardWipe", "across", false, Setting::orientation, en::Orientation::Horizontal},
    {Kind::RandomBar, "randomBarWipe", "vertical", false, Setting::orientation, en::Orientation::Vertical},
    {Kind::RandomBar, "randomBarWipe", "horizontal", false, Setting::orientation, en::Orientation::Horizontal},
    {Kind::Split, "barnDoorWipe", "vertical", false, Setting::split, en::Orientation::Vertical, InOut::Out},
    {Kind::Split, "barnDoorWipe", "vertical", true, Setting::split, en::Orientation::Vertical, InOut::In},
    {Kind::Split, "barnDoorWipe", "horizontal", false, Setting::split, en::Orientation::Horizontal, InOut::Out},
    {Kind::Split, "barnDoorWipe", "horizontal", true, Setting::split, en::Orientation::Horizontal, InOut::In},
    {Kind::Wheel, "pinWheelWipe", "oneBlade", false, Setting::spokes, 1},
    {Kind::Wheel, "pinWheelWipe", "twoBladeVertical", false, Setting::spokes, 2},
    {Kind::Wheel, "pinWheelWipe", "threeBlade", false, Setting::spokes, 3},
    {Kind::Wheel, "pinWheelWipe", "fourBlade", false, Setting::spokes, 4},
    {Kind::Wheel, "pinWheelWipe", "eightBlade", false, Setting::spokes, 8},
    {Kind::Fade, "fade", "crossfade", false, Setting::black, 0},
    {Kind::Fade, "fade", "fadeOverColor", false, Setting::black, 1},
    {Kind::Diamond, "irisWipe", "diamond", false, Setting::none},
    {Kind::Circle, "ellipseWipe", "circle", false, Setting::none},
    {Kind::Plus, "fourBoxWipe", "cornersOut", false, Setting::none},
    {Kind::Wedge, "fanWipe", "centerTop", false, Setting::none},
    {Kind::Dissolve, "dissolve", "", false, Setting::none},  // "": none written, "default" or none read
    {Kind::Random, "random", "", false, Setting::none},
    {Kind::Newsflash, "zoom", "rotateIn", false, Setting::none},
    {Kind::Cut, "barWipe", "fadeOverColor", false, Setting::black, 1},  // a plain cut has no page transition
    // a zoom as LibreOffice's box, which it writes in PPTX as a zoom: out of the middle, in reversed
    {Kind::Zoom, "irisWipe", "rectangle", false, Setting::in_out, InOut::Out},
    {Kind::Zoom, "irisWipe", "rectangle", true, Setting::in_out, InOut::In},
    // read only: LibreOffice's other forms of the same types (reversed, of another subtype), kept as read; its
    // zoom of no subtype (a PPTX zoom as it reads it, either way) as PPTX's zoom of no direction
    {Kind::Zoom, "zoom", "", false, Setting::in_out, InOut::Out},
    {Kind::Push, "pushWipe", "fromTop", true, Setting::side, Side::Down},
    {Kind::Push, "pushWipe", "fromBottom", true, Setting::side, Side::Up},
    {Kind::Push, "pushWipe", "fromLeft", true, Setting::side, Side::Right},
    {Kind::Push, "pushWipe", "fromRight", true, Setting::side, Side::Left},
    {Kind::Comb, "pushWipe", "combHorizontal", true, Setting::orientation, en::Orientation::Horizontal},
    {Kind::Comb, "pushWipe", "combVertical", true, Setting::orientation, en::Orientation::Vertical},
    {Kind::Wheel, "pinWheelWipe", "oneBlade", true, Setting::spokes, 1},
    {Kind::Wheel, "pinWheelWipe", "twoBladeVertical", true, Setting::spokes, 2},
    {Kind::Wheel, "pinWheelWipe", "threeBlade", true, Setting::spokes, 3},
    {Kind::Wheel, "pinWheelWipe", "fourBlade", true, Setting::spokes, 4},
    {Kind::Wheel, "pinWheelWipe", "eightBlade", true, Setting::spokes, 8},
    {Kind::Diamond, "irisWipe", "diamond", true, Setting::none},
    {Kind::Circle, "ellipseWipe", "circle", true, Setting::none},
    {Kind::Circle, "ellipseWipe", "horizontal", false, Setting::none},
    {Kind::Circle, "ellipseWipe", "horizontal", true, Setting::none},
    {Kind::Circle, "ellipseWipe", "vertical", false, Setting::none},
    {Kind::Circle, "ellipseWipe", "vertical", true, Setting::none},
    {Kind::Plus, "fourBoxWipe", "cornersOut", true, Setting::none},
    {Kind::Plus, "fourBoxWipe", "cornersIn", false, Setting::none},
    {Kind::Plus, "fourBoxWipe", "cornersIn", true, Setting::none},
    {Kind::Wedge, "fanWipe", "centerTop", true, Setting::none},
};

// The older presentation:transition-style of a page without smil:type, as the smil:type, subtype and reverse
// direction LibreOffice reads it as (the styles of no row of kTransitions stay kept only).
struct OlderStyle {
    // Compared whole with presentation:transition-style, and only on a page without a smil:type.
    const char* style;
    const char* smil_type;
    const char* subtype;
    bool reverse;
};
// The last three columns are keys into kTransitions, not model values. "uncover-to-left", for
// example, gives slideWipe, "fromRight", reversed, which is the row of a pull with direction Left.
// Several styles may share a key: "fade-from-left" and "stretch-from-left" both become a wipe to
// the right, and their difference then lives only in the noted attributes.
constexpr OlderStyle kOlderStyles[] = {
    {"fade-from-left", "barWipe", "leftToRight", false},        {"fade-from-top", "barWipe", "topToBottom", false},
    {"fade-from-right", "barWipe", "leftToRight", true},        {"fade-from-bottom", "barWipe", "topToBottom", true},
    {"stretch-from-left", "barWipe", "leftToRight", false},     {"stretch-from-top", "barWipe", "topToBottom", false},
    {"stretch-from-right", "barWipe", "leftToRight", true},     {"stretch-from-bottom", "barWipe", "topToBottom", true},
    {"move-from-left", "slideWipe", "fromLeft", false},         {"move-from-top", "slideWipe", "fromTop", false},
    {"move-from-right", "slideWipe", "fromRight", false},       {"move-from-bottom", "slideWipe", "fromBottom", false},
    {"move-from-upperleft", "slideWipe", "fromTopLeft", false}, {"move-from-upperright", "slideWipe", "fromTopRight", false},
    {"move-from-lowerleft", "slideWipe", "fromBottomLeft", false},
    {"move-from-lowerright", "slideWipe", "fromBottomRight", false},
    {"uncover-to-left", "slideWipe", "fromRight", true},        {"uncover-to-top", "slideWipe", "fromBottom", true},
    {"uncover-to-right", "slideWipe", "fromLeft", true},        {"uncover-to-bottom", "slideWipe", "fromTop", true},
    {"uncover-to-upperleft", "slideWipe", "fromBottomRight", true},
    {"uncover-to-upperright", "slideWipe", "fromBottomLeft", true},
    {"uncover-to-lowerleft", "slideWipe", "fromTopRight", true},
    {"uncover-to-lowerright", "slideWipe", "fromTopLeft", true},
    {"fade-to-center", "irisWipe", "rectangle", true},          {"fade-from-center", "irisWipe", "rectangle", false},
    {"vertical-stripes", "blindsWipe", "vertical", false},      {"horizontal-stripes", "blindsWipe", "horizontal", false},
    {"clockwise", "pinWheelWipe", "oneBlade", false},
    {"open-vertical", "barnDoorWipe", "horizontal", false},     {"open-horizontal", "barnDoorWipe", "vertical", false},
    {"close-vertical", "barnDoorWipe", "horizontal", true},     {"close-horizontal", "barnDoorWipe", "vertical", true},
    {"roll-from-top", "pushWipe", "fromTop", false},            {"roll-from-left", "pushWipe", "fromLeft", false},
    {"roll-from-right", "pushWipe", "fromRight", false},        {"roll-from-bottom", "pushWipe", "fromBottom", false},
    {"vertical-lines", "randomBarWipe", "vertical", false},     {"horizontal-lines", "randomBarWipe", "horizontal", false},
    {"dissolve", "dissolve", "", false},                        {"random", "random", "", false},
    {"vertical-checkerboard", "checkerBoardWipe", "down", false},
    {"horizontal-checkerboard", "checkerBoardWipe", "across", false},
};

// Brings the integer, unsigned and boolean values of the model to one type, so that digests and
// table rows can compare them directly. A null object, an unset property and a value of another
// type, such as a double or a string, all give nullopt, and the caller picks what absence means.
std::optional<int64_t> number_at(const gen::GenObject* object, const char* name) {
    if (!object) return std::nullopt;
    gen::Value value = object->get(name);
    if (auto* v = std::get_if<int64_t>(&value)) return *v;
    if (auto* v = std::get_if<uint64_t>(&value)) return static_cast<int64_t>(*v);
    if (auto* v = std::get_if<bool>(&value)) return *v ? 1 : 0;
    return std::nullopt;
}

// The setting a row compares, of a transition's value.
bool row_holds(const SmilTransition& row, const gen::GenObject* value) {
    // `value` may be null, for a transition without a value object. number_at then gives nullopt,
    // and the default chosen in each case decides whether the row still fits.
    switch (row.setting) {
        case Setting::none: return true;
        case Setting::side:
        case Setting::eight:
        case Setting::in_out: return number_at(value, prop::Direction).value_or(-1) == row.value;
        case Setting::orientation: return number_at(value, prop::Direction).value_or(-1) == row.value;
        case Setting::split:
            // A split needs both parts to fit, since its four written rows differ in orientation
            // and in or out: vertical and In is the reversed "vertical" row, vertical and Out the
            // plain one.
            return number_at(value, prop::Orientation).value_or(-1) == row.value &&
                   number_at(value, prop::Direction).value_or(-1) == row.second;
        case Setting::spokes: return number_at(value, prop::Spokes).value_or(-1) == row.value;
        // Absence counts as 0 here, not as -1 as in the other cases, so a fade that does not say
        // whether it goes through black fits the crossfade row.
        case Setting::black: return number_at(value, prop::FromBlack).value_or(0) == row.value;
    }
    // Reached only by a setting outside the enumeration; each named one returns above.
    return false;
}

// The row to write a transition as: the one whose setting fits, else the first of its type. The
// pointer is into the static table, so it needs no owner and stays valid. Null means that the type
// has no row at all, as for None.
const SmilTransition* row_of(const gen::GenObject& transition) {
    std::optional<int64_t> type = number_at(&transition, prop::Type);
    Gen value = model::property(transition, prop::Value);
    // The fallback for a setting that no row holds. A wheel of 5 spokes fits none of the rows for
    // 1, 2, 3, 4 and 8, so it gets the first wheel row, "oneBlade": the type is kept and the count
    // is not.
    const SmilTransition* first = nullptr;
    for (const SmilTransition& row : kTransitions)
        if (type == row.type) {
            if (row_holds(row, value.get())) return &row;
            if (!first) first = &row;
        }
    return first;
}

// Joins the three forms of a speed: the presentation:transition-speed word, the model's member and
// the duration of the page's transitionFilter.
struct Speed {
    const char* odf;
    int64_t member;
    const char* seconds;  // the transition filter's duration LibreOffice gives it
};
// Medium is also what a page without the attribute is read as, which is why transition_attributes
// leaves that word out and write_timing starts from "2s".
constexpr Speed kSpeeds[] = {{"slow", show::TransitionSpeed::Slow, "3s"},
                             {"medium", show::TransitionSpeed::Medium, "2s"},
                             {"fast", show::TransitionSpeed::Fast, "1s"}};

// Seconds as ISO 8601 holds them ("PT5S", "PT00H01M30.5S"); nullopt: not a duration.
std::optional<double> duration_seconds(std::string_view text) {
    // Forms with a date part, such as "P1DT2H", are refused here, because only hours, minutes and
    // seconds are summed below.
    if (text.substr(0, 2) != "PT") return std::nullopt;
    double total = 0;
    // strtod needs a terminated string, which a string_view does not promise, so the rest is
    // copied before `at` walks through it.
    std::string rest(text.substr(2));
    const char* at = rest.c_str();
    // Each round takes a number and its unit letter. "PT00H01M30.5S" gives 0 * 3600 + 1 * 60 +
    // 30.5 = 90.5. A bare "PT" has no rounds and gives 0.
    while (*at) {
        char* end = nullptr;
        double value = std::strtod(at, &end);
        // Stops at a missing number, a number without a unit and a negative one. The negated
        // comparison refuses NaN too, which `value < 0` would let through.
        if (end == at || !*end || !(value >= 0)) return std::nullopt;
        if (*end == 'H') total += value * 3600;
        else if (*end == 'M') total += value * 60;
        else if (*end == 'S') total += value;
        else return std::nullopt;
        at = end + 1;
    }
    return total;
}

// The written attributes and effect_digest share this formatting, so times that print alike also
// count as unchanged. Another precision in one of the two would break that match.
std::string seconds_text(double seconds) { return decimal(seconds, 3); }

// What the model holds of a page's transition, to tell whether it is still as read.
std::string transition_digest(const gen::GenObject& slide) {
    // The result is numbers and spaces, or "none", without a line break. The notes rely on this:
    // split_note takes the text up to the first line break as the digest.
    Gen transition = model::get(slide, field::DudezEhowTransition);
    // one of .NET's defaults (made as it is first asked for) is none
    if (!transition || (number_at(transition.get(), prop::Type).value_or(Kind::None) == Kind::None &&
                        number_at(transition.get(), prop::Speed).value_or(show::TransitionSpeed::Fast) ==
                            show::TransitionSpeed::Fast &&
                        number_at(transition.get(), prop::AdvanceOnClick).value_or(1) == 1 &&
                        number_at(transition.get(), prop::AdvanceAfter).value_or(0) == 0))
        return "none";
    // The value object's class depends on the transition's type, so the second loop asks for the
    // properties of all of them and takes -1 where one is absent. A fade thus shows its FromBlack
    // and -1 for spokes.
    Gen value = model::property(*transition, prop::Value);
    std::string out;
    // The digest is only compared for equality with one made by this same function when the page
    // was read. A property left out of these lists could be changed without the change being
    // noticed, and the old attributes would then be written over it.
    for (const char* name : {prop::Type, prop::Speed, prop::AdvanceOnClick, prop::AdvanceAfter, prop::AdvanceAfterTime})
        out += std::to_string(number_at(transition.get(), name).value_or(-1)) + " ";
    for (const char* name : {prop::Direction, prop::Orientation, prop::Spokes, prop::FromBlack})
        out += std::to_string(number_at(value.get(), name).value_or(-1)) + " ";
    return out;
}

// The transition's own attributes (smil:, and presentation:'s of the transition).
bool transition_attribute(const XmlNode::Attribute& a) {
    // The page's drawing properties hold other presentation: attributes that are not the
    // transition's. Those must not enter the note, since it is pasted back whole into the start
    // tag and an attribute may stand there only once.
    if (a.ns_uri == ns::smil) return true;
    if (a.ns_uri != ns::presentation) return false;
    return a.local == "transition-type" || a.local == "transition-style" || a.local == "transition-speed" ||
           a.local == "duration";
}


// ---------------------------------------------------------------- effects

// LibreOffice's preset ids of the effect types of entrances (and the same effects' exits) and emphases.
struct Preset {
    // Rows are searched by id in type_of_preset and by type in preset_of_type. Both take the first
    // hit, so ids and types should each stand once in a table.
    int64_t type;
    const char* entrance;
    const char* exit;
};
// Both ids must be set in each row, because type_of_preset compares either of them with a
// std::string, for which a null pointer is not allowed.
constexpr Preset kPresets[] = {
    {fx::EffectType::Appear, "ooo-entrance-appear", "ooo-exit-disappear"},
    {fx::EffectType::Fly, "ooo-entrance-fly-in", "ooo-exit-fly-out"},
    {fx::EffectType::Blinds, "ooo-entrance-venetian-blinds", "ooo-exit-venetian-blinds"},
    {fx::EffectType::Box, "ooo-entrance-box", "ooo-exit-box"},
    {fx::EffectType::Checkerboard, "ooo-entrance-checkerboard", "ooo-exit-checkerboard"},
    {fx::EffectType::Circle, "ooo-entrance-circle", "ooo-exit-circle"},
    {fx::EffectType::Crawl, "ooo-entrance-fly-in-slow", "ooo-exit-crawl-out"},
    {fx::EffectType::Diamond, "ooo-entrance-diamond", "ooo-exit-diamond"},
    {fx::EffectType::Dissolve, "ooo-entrance-dissolve-in", "ooo-exit-dissolve"},
    {fx::EffectType::Fade, "ooo-entrance-fade-in", "ooo-exit-fade-out"},
    {fx::EffectType::Peek, "ooo-entrance-peek-in", "ooo-exit-peek-out"},
    {fx::EffectType::Plus, "ooo-entrance-plus", "ooo-exit-plus"},
    {fx::EffectType::RandomBars, "ooo-entrance-random-bars", "ooo-exit-random-bars"},
    {fx::EffectType::Spiral, "ooo-entrance-spiral-in", "ooo-exit-spiral-out"},
    {fx::EffectType::Split, "ooo-entrance-split", "ooo-exit-split"},
    {fx::EffectType::Stretch, "ooo-entrance-stretchy", "ooo-exit-collapse"},
    {fx::EffectType::Strips, "ooo-entrance-diagonal-squares", "ooo-exit-diagonal-squares"},
    {fx::EffectType::Swivel, "ooo-entrance-swivel", "ooo-exit-swivel"},
    {fx::EffectType::Wedge, "ooo-entrance-wedge", "ooo-exit-wedge"},
    {fx::EffectType::Wheel, "ooo-entrance-wheel", "ooo-exit-wheel"},
    {fx::EffectType::Wipe, "ooo-entrance-wipe", "ooo-exit-wipe"},
    {fx::EffectType::Zoom, "ooo-entrance-zoom", "ooo-exit-zoom"},
    {fx::EffectType::RandomEffects, "ooo-entrance-random", "ooo-exit-random"},
};
// The id stands in `entrance` and `exit` is null. The emphasis branches of type_of_preset and
// preset_of_type read `entrance` alone and return before they reach code that could touch `exit`.
constexpr Preset kEmphases[] = {
    {fx::EffectType::ChangeFillColor, "ooo-emphasis-fill-color", nullptr},
    {fx::EffectType::ChangeFont, "ooo-emphasis-font", nullptr},
    {fx::EffectType::ChangeFontColor, "ooo-emphasis-font-color", nullptr},
    {fx::EffectType::ChangeFontSize, "ooo-emphasis-font-size", nullptr},
    {fx::EffectType::ChangeFontStyle, "ooo-emphasis-font-style", nullptr},
    {fx::EffectType::GrowShrink, "ooo-emphasis-grow-and-shrink", nullptr},
    {fx::EffectType::ChangeLineColor, "ooo-emphasis-line-color", nullptr},
    {fx::EffectType::Spin, "ooo-emphasis-spin", nullptr},
    {fx::EffectType::Transparency, "ooo-emphasis-transparency", nullptr},
};
// An OpenDocument token and the enumeration member it stands for.
struct Token {
    // A plain two-way pair, searched by member_of and token_of. For an unknown entry the caller
    // decides: a default trigger or subtype, or no attribute.
    const char* odf;
    int64_t member;
};
// A preset-class without an entry here leaves the effect unread, since type_of_preset needs the
// class to choose its table.
constexpr Token kClasses[] = {{"entrance", fx::EffectPresetClassType::Entrance},
                              {"exit", fx::EffectPresetClassType::Exit},
                              {"emphasis", fx::EffectPresetClassType::Emphasis},
                              {"motion-path", fx::EffectPresetClassType::Path}};
// The preset of a motion along a path of the effect's own (each motion path preset is read as one).
constexpr const char* kOwnPath = "ooo-motionpath-custom";
// A node-type found here overrides the trigger that read_effects infers from the effect's place in
// its group and step.
constexpr Token kTriggers[] = {{"on-click", fx::EffectTriggerType::OnClick},
                               {"with-previous", fx::EffectTriggerType::WithPrevious},
                               {"after-previous", fx::EffectTriggerType::AfterPrevious}};
// A preset-sub-type not listed is read as None, and a member not listed is written without the
// attribute. The exact word of an unchanged effect still comes back from its note.
constexpr Token kSubtypes[] = {
    {"from-bottom", fx::EffectSubtype::Bottom},          {"from-top", fx::EffectSubtype::Top},
    {"from-left", fx::EffectSubtype::Left},              {"from-right", fx::EffectSubtype::Right},
    {"from-bottom-left", fx::EffectSubtype::BottomLeft}, {"from-bottom-right", fx::EffectSubtype::BottomRight},
    {"from-top-left", fx::EffectSubtype::TopLeft},       {"from-top-right", fx::EffectSubtype::TopRight},
    {"horizontal", fx::EffectSubtype::Horizontal},       {"vertical", fx::EffectSubtype::Vertical},
    {"in", fx::EffectSubtype::In},                       {"out", fx::EffectSubtype::Out},
    {"across", fx::EffectSubtype::Across},               {"downward", fx::EffectSubtype::Down},
};

// The same effect has one type for entrance and exit, so the class picks the column:
// "ooo-exit-fly-out" with the exit class gives Fly, and with the entrance class it gives nullopt.
std::optional<int64_t> type_of_preset(int64_t klass, const std::string& id) {
    // Any id of this class is accepted, even an empty one. The shape of the motion comes from the
    // animateMotion's path, and the preset's own name survives only in the effect's note.
    if (klass == fx::EffectPresetClassType::Path) return fx::EffectType::PathUser;
    if (klass == fx::EffectPresetClassType::Emphasis) {
        for (const Preset& p : kEmphases)
            if (id == p.entrance) return p.type;
        // nullopt makes read_effects skip the effect with a warning; its markup remains in the
        // note of the whole timing root.
        return std::nullopt;
    }
    for (const Preset& p : kPresets)
        if (id == (klass == fx::EffectPresetClassType::Exit ? p.exit : p.entrance)) return p.type;
    return std::nullopt;
}

// The way back from type_of_preset. Null means the effect cannot be written anew; write_timing
// drops such effects before write_effect asks again, so the latter may use the result unchecked.
const char* preset_of_type(int64_t klass, int64_t type) {
    // Only the path type that reading produces has a preset. A path effect of another type, made
    // in the model, gives null.
    if (klass == fx::EffectPresetClassType::Path) return type == fx::EffectType::PathUser ? kOwnPath : nullptr;
    if (klass == fx::EffectPresetClassType::Emphasis) {
        for (const Preset& p : kEmphases)
            if (type == p.type) return p.entrance;
        return nullptr;
    }
    // Without this check a class that is none of the four would fall through to the table and be
    // written with an entrance preset.
    if (klass != fx::EffectPresetClassType::Entrance && klass != fx::EffectPresetClassType::Exit) return nullptr;
    for (const Preset& p : kPresets)
        if (type == p.type) return klass == fx::EffectPresetClassType::Exit ? p.exit : p.entrance;
    return nullptr;
}

// A smil clock value ("0.6s", "2", "1.5h" ...) in seconds; nullopt: none.
std::optional<double> clock_seconds(const std::optional<std::string>& text) {
    // An absent and an empty attribute count alike as no time, so a caller can pass node.attr()
    // straight in.
    if (!text || text->empty()) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(text->c_str(), &end);
    // Words such as "indefinite" and event times such as "id3.click" do not start with a number
    // and end here.
    if (end == text->c_str() || !(value >= 0)) return std::nullopt;
    std::string unit(end);
    // A bare number is seconds: "2" and "2s" both give 2, while "600ms" gives 0.6.
    if (unit.empty() || unit == "s") return value;
    if (unit == "ms") return value / 1000;
    if (unit == "min") return value * 60;
    if (unit == "h") return value * 3600;
    // What follows the number must be exactly one of the units above. "01:30" leaves ":30" and so
    // counts as no time.
    return std::nullopt;
}

// The first smil:targetElement of a node and its descendants (empty: none).
std::string target_of(const XmlNode& node, int depth = 0) {
    // The node's own attribute comes before its descendants', and the children are searched in
    // document order, so an effect with several behaviours is aimed where the first of them is.
    if (std::optional<std::string> target = node.attr("targetElement", ns::smil)) return *target;
    // Bounds the recursion, so deeply nested markup cannot exhaust the stack. Targets below that
    // depth are not found.
    if (depth > 64) return {};
    for (const XmlNode& child : node.children())
        if (std::string found = target_of(child, depth + 1); !found.empty()) return found;
    return {};
}

// The longest smil:dur of a node's behaviours, beside the instant visibility sets.
std::optional<double> longest(const XmlNode& node, int depth = 0) {
    // Stays empty if no behaviour lasts longer than the limit below. read_effects then leaves the
    // duration that add_effect gave the effect.
    std::optional<double> best;
    for (const XmlNode& child : node.children()) {
        std::optional<double> own = clock_seconds(child.attr("dur", ns::smil));
        // An effect's visibility set lasts 0.001s and says nothing of its length. With such a set
        // and a transitionFilter of 0.5s the result is 0.5; with the set alone there is none.
        if (own && *own > 0.001 && (!best || *own > *best)) best = own;
        if (depth < 64)
            if (std::optional<double> inner = longest(child, depth + 1); inner && (!best || *inner > *best)) best = inner;
    }
    return best;
}

// The id an object had in the document read. It is the id source of the digest taken while
// reading, whereas writing passes in the ids it is about to write.
std::string noted_id(const gen::GenObject& shape) { return ox::kept::noted(shape, kNotedId); }

// The path of an effect's first motion behaviour (null: none).
Gen motion_path(const gen::GenObject& effect) {
    // An effect may have no behaviours collection, and a motion behaviour may lack a path. Both
    // are passed over, so the result is the first path there is, which need not belong to the
    // first motion behaviour.
    Gen behaviors = model::get(effect, field::Behaviors);
    for (const Gen& b : behaviors ? model::objects(*behaviors) : std::vector<Gen>{})
        if (b && b->type_name() == "Velmora.Dudeze.Animation.MotionEffect")
            if (Gen path = model::get(*b, field::Path)) return path;
    return nullptr;
}

// A motion path as svg:path holds it: the commands without the end one.
std::string svg_path(const gen::GenObject& path) {
    // Takes out the end command that read_motion adds before parsing: "M 0 0 L 0.25 0 E" becomes
    // "M 0 0 L 0.25 0".
    std::string text = ox::parts::timing::motion_path_text(path);
    // The check of the next character makes sure that E stands alone as a command before it is
    // erased.
    for (std::size_t at; (at = text.find(" E")) != std::string::npos && (at + 2 == text.size() || text[at + 2] == ' ');)
        text.erase(at, 2);
    // A path of nothing but the end command has no space before it, so the loop above does not see
    // it.
    if (text == "E") text.clear();
    return text;
}

// What an effect animates: its paragraph where it has one, else its shape (null: neither).
Gen aim_of(const gen::GenObject& effect) {
    // The paragraph goes first because the written target is a single id, and the shape's would
    // animate the whole text.
    if (Gen paragraph = an::target_paragraph(effect)) return paragraph;
    return an::target_shape(effect);
}

// What the model holds of an effect, to tell whether it is as read: its type, subtype, class, trigger, timing
// and its target's id.
std::string effect_digest(const gen::GenObject& effect, const std::string& target) {
    // Guards the effect's noted markup: read_effects stores it beside the markup, and write_effect
    // writes that markup only while a new digest is equal. An effect property that can be edited
    // and written but is missing here would be lost on saving.
    Gen timing = model::get(effect, field::Timing);
    // Missing timing, an unset time and a time that is no double all give "-", so that unset
    // differs from an explicit 0.
    auto real = [&](const char* name) {
        gen::Value value = timing ? timing->get(name) : gen::Value{};
        auto* v = std::get_if<double>(&value);
        return v ? seconds_text(*v) : std::string("-");
    };
    std::string out = std::to_string(model::get_or(effect, of::Animation::Effect::Type, 0)) + " " +
                      std::to_string(model::get_or(effect, of::Animation::Effect::Subtype, 0)) + " " +
                      std::to_string(model::get_or(effect, field::PresetClassType, 0)) + " " +
                      std::to_string(number_at(timing.get(), prop::TriggerType).value_or(-1)) + " " +
                      real(prop::Duration) + " " + real(prop::TriggerDelayTime) + " " + target;
    // Tells a paragraph from a shape even where the target text is the same, as when both have no
    // id.
    if (an::target_paragraph(effect)) out += " paragraph";
    // The path is part of the digest as text, so moving a single point of it is enough to have the
    // effect written anew.
    if (Gen path = motion_path(effect)) out += " path " + svg_path(*path);
    return out;
}

// Each of the page's sequences, the main one first (`trigger` null), then the interactive ones, each with
// the shape a click on which begins it (`*trigger`; null: none).
void each_sequence(gen::GenObject& slide, const std::function<void(gen::GenObject& sequence, const Gen* trigger)>& on) {
    // The one walk over a page's effects, shared by timing_digest, animated and write_timing, so
    // that all three see the same sequences in the same order.
    Gen timeline = model::get(slide, field::Timeline);
    if (!timeline) return;
    // Callers tell the kinds apart by the pointer: null is the main sequence, and a pointer to a
    // null object is an interactive one without a trigger shape.
    if (Gen sequence = model::get(*timeline, field::MainSequence)) on(*sequence, nullptr);
    Gen sequences = model::get(*timeline, field::InteractiveSequences);
    for (const Gen& sequence : sequences ? an::sequences_of(*sequences) : std::vector<Gen>{}) {
        // `trigger` lives only for this round of the loop, so the callback must copy the object it
        // points to if it needs it later.
        const Gen trigger = model::get(*sequence, field::TriggerShape);
        on(*sequence, &trigger);
    }
}

// The page's transition and effects as the model holds them, their shapes by the ids they are written with.
std::string timing_digest(gen::GenObject& slide, const std::function<std::string(const gen::GenObject&)>& id_of) {
    // The transition is included because the kept timing root also contains the page's
    // transitionFilter. Changing only the transition must therefore stop the root from being
    // written back.
    std::string out = transition_digest(slide);
    each_sequence(slide, [&](gen::GenObject& sequence, const Gen* trigger) {
        // Each sequence and effect adds its part in order, so moving, adding or removing one
        // changes the result, as does a trigger shape with another id.
        if (trigger) out += "|on " + (*trigger ? id_of(**trigger) : std::string());
        for (const Gen& effect : an::effects_of(sequence)) {
            Gen aim = aim_of(*effect);
            out += "|" + effect_digest(*effect, aim ? id_of(*aim) : std::string());
        }
    });
    return out;
}

// Kept markup (XmlNode::marked_markup) without the declarations the document's root makes.
std::string in_document(std::string_view markup) {
    // A declaration is dropped only where the document root binds the same prefix to the same
    // namespace. One with a foreign namespace or a different prefix stays, since the names in the
    // kept markup would otherwise lose their meaning.
    return ox::kept::without_declared(markup, [](std::string_view prefix, std::string_view uri) {
        const char* declared = prefix_of(uri);
        return declared && prefix == declared;
    });
}

// The member a token of `tokens` stands for, and the token of a member (nullopt, null: none).
template <std::size_t N>
std::optional<int64_t> member_of(const Token (&tokens)[N], std::string_view odf) {
    // The linear search returns the first match, and the array's size is taken from the argument,
    // so a table can grow without a count to adjust.
    for (const Token& t : tokens)
        if (odf == t.odf) return t.member;
    return std::nullopt;
}
template <std::size_t N>
const char* token_of(const Token (&tokens)[N], int64_t member) {
    // Null leads the callers to leave the attribute out, as for the subtype None.
    for (const Token& t : tokens)
        if (member == t.member) return t.odf;
    return nullptr;
}

// The note's first line and the rest.
std::pair<std::string, std::string> split_note(const std::string& note) {
    // Cuts at the first line break only, because the markup after it may contain more of them.
    std::size_t at = note.find('\n');
    // An object that was never noted gives two empty strings. Callers test the second one before
    // comparing digests, so a missing note cannot pass for an unchanged object.
    if (at == std::string::npos) return {note, {}};
    return {note.substr(0, at), note.substr(at + 1)};
}

}  // namespace

// ---------------------------------------------------------------- reading

void read_transition(const XmlNode& props, gen::GenObject& slide) {
    // Does two things: it sets on the model what the tables can map, and it notes all the
    // transition's attributes as text. The note is made even if nothing could be mapped, so an
    // unknown transition is still written back as long as the model's stays untouched.
    if (!props) return;
    std::string kept;
    // Each attribute is stored with a leading space and its value escaped again, ready to be put
    // into a start tag as it is.
    for (const XmlNode::Attribute& a : props.attributes())
        if (transition_attribute(a))
            kept += " " + (a.prefix.empty() ? a.local : a.prefix + ":" + a.local) + "=\"" + exporting::escaped(a.value) + "\"";
    // Without such attributes no transition is made and nothing is noted.
    if (kept.empty()) return;
    std::string type = props.attr("type", ns::smil).value_or("");
    std::string subtype = props.attr("subtype", ns::smil).value_or("");
    bool reverse = props.attr("direction", ns::smil).value_or("") == "reverse";
    // smil:type wins where both forms stand. The older style only fills in the three search keys,
    // so the lookup below is the same for either form.
    if (type.empty())
        if (std::optional<std::string> style = props.attr("transition-style", ns::presentation))
            for (const OlderStyle& row : kOlderStyles)
                if (*style == row.style) {
                    type = row.smil_type;
                    subtype = row.subtype;
                    reverse = row.reverse;
                }
    std::string advance = props.attr("transition-type", ns::presentation).value_or("manual");
    const SmilTransition* found = nullptr;
    // The first fitting row is kept, as the table's order demands. type "dissolve" with subtype
    // "default" fits the row whose subtype is empty, while "zoom" with "rotateIn" fits only the
    // newsflash.
    for (const SmilTransition& row : kTransitions)
        if (!found && type == row.smil_type && reverse == row.reverse &&
            (subtype == row.subtype || (!*row.subtype && subtype == "default")))
            found = &row;
    // A missing fadeColor counts as black. With "#ffffff" the match is dropped, because the
    // model's fade says only whether it goes through black, and writing it anew would change the
    // colour.
    if (found && found->type == Kind::Fade && found->value == 1 &&
        props.attr("fadeColor", ns::smil).value_or("#000000") != "#000000")
        found = nullptr;  // through a colour other than black: kept as read
    // transition_of is called only if there is something to set, so a page whose attributes say
    // nothing the model can hold does not get a transition from being read.
    if (found || advance == "automatic" || props.attr("transition-speed", ns::presentation)) {
        Gen transition = model::transition_of(slide);
        std::string speed = props.attr("transition-speed", ns::presentation).value_or("medium");
        // An unknown word fits no entry and leaves the speed as transition_of gave it.
        for (const Speed& s : kSpeeds)
            if (speed == s.odf) transition->set(prop::Speed, s.member);
        if (advance == "automatic") {
            double seconds = duration_seconds(props.attr("duration", ns::presentation).value_or("")).value_or(0);
            model::set(*transition, field::AdvanceAfter, true);
            // Milliseconds: "PT5S" gives 5000. The cap comes before the rounding, because llround
            // has no defined result for a number beyond its range or an infinite one.
            model::set(*transition, field::AdvanceAfterTime, static_cast<uint64_t>(std::llround(std::min(seconds * 1000, 4e9))));
        }
        if (found) {
            // The type is set before the value object is fetched, so the setting goes to the
            // object that stands after the change of type.
            model::set_transition_type(*transition, found->type);
            if (Gen value = model::property(*transition, prop::Value)) switch (found->setting) {
                    case Setting::none: break;
                    case Setting::side:
                    case Setting::eight:
                    case Setting::in_out:
                    case Setting::orientation: value->set(prop::Direction, found->value); break;
                    case Setting::split:
                        value->set(prop::Orientation, found->value);
                        value->set(prop::Direction, found->second);
                        break;
                    // Stored unsigned, whereas the table is signed. number_at reads either, so
                    // row_holds still finds the row later.
                    case Setting::spokes: model::set(*value, field::Spokes, static_cast<uint64_t>(found->value)); break;
                    case Setting::black: model::set(*value, field::FromBlack, found->value == 1); break;
                }
        }
    }
    // Must stay last: the digest has to describe the transition after all the settings above.
    // Taken earlier, it would not equal the one made on saving, and the attributes would never be
    // written back as read.
    ox::kept::note(slide, kNotedTransition, transition_digest(slide) + "\n" + kept);
}

namespace {

// What a page's effects are aimed at by id.
struct Aims {
    // Both members are references to the maps passed to read_timing, so an Aims must not outlive
    // that call.
    const std::map<std::string, Gen>& shapes;
    const Paragraphs& paragraphs;
};

// An svg:path in the commands a motion path holds: absolute moves, lines, cubic curves and closes, with
// horizontal and vertical lines, quadratic and smooth curves and relative forms turned into those (numbers
// may follow each other without a separator, "0.25-0.1"). Null where it holds an arc or is no path.
std::optional<std::string> lines_and_curves(std::string_view text) {
    // Keeps a current point and a command through the text, and writes each segment out with
    // absolute coordinates. "M0.1 0.2h0.25" gives a move to 0.1 0.2 and a line to 0.35 0.2.
    struct Point {
        double x, y;
    };
    std::size_t at = 0;
    auto skip = [&] {
        while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == ',')) ++at;
    };
    // from_chars stops where a number can go no further, which lets "0.25-0.1" be read as two. It
    // does not accept a leading plus, so that is stepped over first.
    auto number = [&]() -> std::optional<double> {
        skip();
        if (at < text.size() && text[at] == '+') ++at;
        double value = 0;
        auto read = std::from_chars(text.data() + at, text.data() + text.size(), value);
        // A number too large for a double is reported as an error, but the words "inf" and "nan"
        // are read without one; the second test refuses these.
        if (read.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
        at = static_cast<std::size_t>(read.ptr - text.data());
        return value;
    };
    std::string out;
    auto put = [&out](char command, std::initializer_list<Point> points) {
        out += out.empty() ? "" : " ";
        out += command;
        for (const Point& p : points) out += ' ' + decimal(p.x, 10) + ' ' + decimal(p.y, 10);
    };
    // Mirrors a control point about the segment's start, for the smooth curves: control (1, 2)
    // about (3, 3) gives (5, 4).
    auto reflected = [](Point control, Point about) { return Point{2 * about.x - control.x, 2 * about.y - control.y}; };
    // Turns a quadratic control point into a cubic one, two thirds of the way to it from an end
    // point. From (0, 0) with control (0.3, 0.6) that is (0.2, 0.4). Applied from both ends, it
    // gives the same curve.
    auto along = [](Point from, Point to) { return Point{from.x + 2.0 / 3 * (to.x - from.x), from.y + 2.0 / 3 * (to.y - from.y)}; };
    // `start` is where Z returns to. `control` is the last curve's control point in the terms of
    // the source, which S and T mirror.
    Point current{0, 0}, start{0, 0}, control{0, 0};
    char command = 0, previous = 0;
    // A round takes one command with one set of its numbers. If numbers follow instead of a
    // letter, the command stays in force, so "L 1 1 2 2" gives two lines.
    for (skip(); at < text.size(); skip()) {
        if (std::isalpha(static_cast<unsigned char>(text[at]))) {
            command = text[at++];
        } else if (command == 0 || command == 'Z' || command == 'z') {
            // Numbers before the first command or after a close belong to nothing, so the text is
            // no path. For Z this also matters because it consumes no numbers, and the loop would
            // not move on.
            return std::nullopt;
        }
        const bool relative = command >= 'a' && command <= 'z';
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        // All the pairs of a relative segment count from the segment's start, not from the pair
        // before, so the start is held apart while `current` changes.
        const Point from = current;
        bool sound = true;
        auto point = [&]() -> Point {
            std::optional<double> x = number();
            std::optional<double> y = x ? number() : std::nullopt;
            sound = sound && y;
            return y ? Point{*x + (relative ? from.x : 0), *y + (relative ? from.y : 0)} : from;
        };
        auto coordinate = [&](double base) {
            std::optional<double> v = number();
            sound = sound && v;
            return v ? *v + (relative ? base : 0) : base;
        };
        switch (kind) {
            case 'M':
                current = start = point();
                put('M', {current});
                command = relative ? 'l' : 'L';  // further pairs are lines
                break;
            case 'L': current = point(); put('L', {current}); break;
            case 'H': current.x = coordinate(from.x); put('L', {current}); break;
            case 'V': current.y = coordinate(from.y); put('L', {current}); break;
            case 'C':
            case 'S': {
                // Worked out before `control` is overwritten on the next line, as S mirrors the
                // previous curve's second control point. After anything but a cubic curve there is
                // none to mirror, and the start point takes its place.
                Point first = kind == 'C' ? point() : previous == 'C' || previous == 'S' ? reflected(control, from) : from;
                control = point();
                current = point();
                put('C', {first, control, current});
                break;
            }
            case 'Q':
            case 'T': {
                // Holds the quadratic control point, not the cubic ones written out, since a
                // following T must mirror the former.
                control = kind == 'Q' ? point() : previous == 'Q' || previous == 'T' ? reflected(control, from) : from;
                current = point();
                put('C', {along(from, control), along(current, control), current});
                break;
            }
            // The current point goes back to where the subpath began, so a relative command after
            // the close counts from there.
            case 'Z': current = start; put('Z', {}); break;
            // Arcs end here, as does any other letter that is no path command.
            default: return std::nullopt;
        }
        // One missing number refuses the whole path. What was put into `out` for the faulty
        // segment is dropped with it.
        if (!sound) return std::nullopt;
        previous = kind;
    }
    return out;
}

// A motion path effect's behaviour: its anim:animateMotion's path and duration (false: none the model holds).
bool read_motion(const XmlNode& node, gen::GenObject& effect) {
    // Tries the text as it stands first and goes through lines_and_curves only if that fails, so
    // commands the model can hold directly are not rewritten. A false result leaves the effect
    // without a path, and its markup is still noted by read_effects.
    XmlNode motion = node.child(ns::anim, "animateMotion");
    std::optional<std::string> text = motion ? motion.attr("path", ns::svg) : std::nullopt;
    if (!text) return false;
    Gen path = gen::make_object("Velmora.Dudeze.Animation.MotionPath");
    // ended as a package's path is; read as written where the package's commands hold it
    if (!ox::parts::timing::read_motion_path(*text + " E", *path)) {
        std::optional<std::string> plain = lines_and_curves(*text);
        // A new object, so that nothing the failed attempt may have added stays in the path.
        path = gen::make_object("Velmora.Dudeze.Animation.MotionPath");
        if (!plain || !ox::parts::timing::read_motion_path(*plain + " E", *path)) return false;
    }
    // A single command, such as a lone move, describes no motion.
    if (path->item_count() < 2) return false;
    Gen behavior = gen::make_object("Velmora.Dudeze.Animation.MotionEffect");
    model::set(*behavior, field::Path, ObjectPtr(path));
    if (std::optional<double> duration = clock_seconds(motion.attr("dur", ns::smil)))
        model::set(*model::collection(*behavior, prop::Timing, an::kTiming), field::Duration, *duration);
    model::collection(effect, prop::Behaviors, an::kBehaviors)->add_item(ObjectPtr(behavior));
    return true;
}

// The effects of a sequence's click groups (anim:par of steps of effects) into `sequence`.
void read_effects(const XmlNode& part, gen::GenObject& sequence, const Aims& aims,
                  const std::function<void(const std::string&)>& warn) {
    // Walks three levels of anim:par: a group starts with a click, its steps follow one another,
    // and the effects in a step run together. Only the third level becomes effects of the model.
    for (const XmlNode& group : part.children(ns::anim, "par")) {
        bool first_of_group = true;
        for (const XmlNode& step : group.children(ns::anim, "par")) {
            bool first_of_step = true;
            for (const XmlNode& node : step.children(ns::anim, "par")) {
                // The trigger implied by the place: the first effect of a group is on click, the
                // first of a later step after the previous, and the others with the previous. A
                // group with steps of two and one effects gives click, with, after.
                int64_t trigger = first_of_group ? fx::EffectTriggerType::OnClick
                                  : first_of_step ? fx::EffectTriggerType::AfterPrevious
                                                  : fx::EffectTriggerType::WithPrevious;
                // Cleared before any of the checks that may skip the effect, so a skipped one
                // still takes its place. Its successor in the step stays "with previous" and does
                // not move up to be the one a click starts.
                first_of_group = first_of_step = false;
                trigger = member_of(kTriggers, node.attr("node-type", ns::presentation).value_or("")).value_or(trigger);
                std::optional<int64_t> klass = member_of(kClasses, node.attr("preset-class", ns::presentation).value_or(""));
                std::optional<int64_t> type =
                    klass ? type_of_preset(*klass, node.attr("preset-id", ns::presentation).value_or("")) : std::nullopt;
                if (!type) {
                    warn("animation effects of a preset not known are kept, not read");
                    // Skipping loses nothing on an unchanged page, since read_timing notes the
                    // whole timing root after this function is done.
                    continue;
                }
                const std::string id = target_of(node);
                an::Target aim;
                // Shapes are tried before paragraphs, so an id found in both maps means the shape.
                if (auto shape = aims.shapes.find(id); shape != aims.shapes.end()) {
                    aim.shape = shape->second;
                } else if (auto text = aims.paragraphs.find(id); text != aims.paragraphs.end() && text->second.first) {
                    std::vector<Gen> paragraphs = an::paragraphs_of_shape(*text->second.first);
                    // The index was counted in the markup and is used on the model's paragraphs.
                    // If the model has fewer, the aim stays empty and the effect is skipped below.
                    if (text->second.second < paragraphs.size()) {
                        aim.shape = text->second.first;
                        aim.paragraph = paragraphs[text->second.second];
                        // timing_digest asks for a paragraph's id through noted_id, so the id must
                        // be on the paragraph before the page's digest is taken.
                        ox::kept::note(*aim.paragraph, kNotedId, id);
                    }
                }
                if (!aim.shape) {
                    warn("animation effects of a part of a shape or of no shape are kept, not read");
                    continue;
                }
                // Checked before add_effect, so no effect without a motion enters the sequence for
                // it. A path that is there but cannot be read is only found out later, and that
                // effect stays.
                if (*klass == fx::EffectPresetClassType::Path && !node.child(ns::anim, "animateMotion")) {
                    warn("motion path effects without a path are kept, not read");
                    continue;
                }
                int64_t subtype = member_of(kSubtypes, node.attr("preset-sub-type", ns::presentation).value_or(""))
                                      .value_or(fx::EffectSubtype::None);
                Gen effect = an::add_effect(sequence, aim, static_cast<int32_t>(*type), static_cast<int32_t>(subtype),
                                            static_cast<int32_t>(trigger));
                // add_effect is told the type but not the class, and entrance and exit share their
                // types. Without this an exit could be left with the class add_effect chose.
                if (model::get_or(*effect, field::PresetClassType, 0) != *klass)
                    model::set(*effect, field::PresetClassType, *klass);
                if (Gen timing = model::get(*effect, field::Timing)) {
                    // Absent times are not set, which leaves in place whatever add_effect gave the
                    // timing.
                    if (std::optional<double> duration = longest(node)) model::set(*timing, field::Duration, *duration);
                    if (std::optional<double> delay = clock_seconds(node.attr("begin", ns::smil)))
                        model::set(*timing, field::TriggerDelayTime, *delay);
                }
                if (*klass == fx::EffectPresetClassType::Path && !read_motion(node, *effect))
                    warn("motion paths other than a path of lines and curves are kept, not read");
                // Comes after class, timing and path are set, since the digest covers them all.
                // `id` is the target as read; the note holds on saving only if the target is
                // written with the same id.
                ox::kept::note(*effect, kNotedEffect, effect_digest(*effect, id) + "\n" + node.marked_markup(nullptr, nullptr));
            }
        }
    }
}

// `count` is shared by all levels of the recursion and so numbers the shape's paragraphs in
// document order, including those inside lists.
void paragraphs_in(const XmlNode& node, const Gen& shape, Paragraphs& paragraphs, std::size_t& count, int depth) {
    for (const XmlNode& child : node.children()) {
        if (child.is(ns::text, "p") || child.is(ns::text, "h")) {
            // Paragraphs are not descended into: the other branch, which recurses, is not taken
            // for them.
            std::optional<std::string> id = child.attr("id", kXml);
            if (!id) id = child.attr("id", ns::text);
            // emplace keeps the first entry if an id occurs twice.
            if (id) paragraphs.emplace(*id, std::pair<Gen, std::size_t>(shape, count));
            // Counts paragraphs without an id as well; otherwise the numbers of those after them
            // would not fit the model's list of paragraphs.
            ++count;
        } else if (depth < 64 && !child.is(ns::presentation, "notes") && child.namespace_uri() != ns::anim) {
            paragraphs_in(child, shape, paragraphs, count, depth + 1);
        }
    }
}

}  // namespace

void note_paragraphs(const XmlNode& node, const Gen& shape, Paragraphs& paragraphs) {
    // The count begins anew for each call, while `paragraphs` gathers the ids of all the shapes
    // noted. It has to be filled before read_timing looks ids up in it.
    std::size_t count = 0;
    paragraphs_in(node, shape, paragraphs, count, 0);
}

void read_timing(const XmlNode& page, gen::GenObject& slide, const std::map<std::string, Gen>& by_id,
                 const Paragraphs& paragraphs, const std::function<void(const std::string&)>& warn) {
    // The id is noted even on a page without animations. write_timing compares it with the id
    // being written, because the kept markup can refer to the page by it.
    std::optional<std::string> page_id = page.attr("id", kXml);
    if (!page_id) page_id = page.attr("id", ns::draw);
    if (page_id) ox::kept::note(slide, kNotedId, *page_id);
    XmlNode root;
    // Has no break, so the last timing-root is used if there are several.
    for (const XmlNode& child : page.children(ns::anim, "par"))
        if (child.attr("node-type", ns::presentation).value_or("") == "timing-root") root = child;
    // No timing root means no note, and on saving the timing is made from the model alone.
    if (!root) return;
    const Aims aims{by_id, paragraphs};
    for (const XmlNode& part : root.children()) {
        std::string kind = part.attr("node-type", ns::presentation).value_or("");
        if (part.is(ns::anim, "par") && part.child(ns::anim, "transitionFilter")) continue;  // the page's transition
        // Stays null for anything but the two kinds of sequence, so a page with only a transition
        // or unknown parts gets no timeline. The test of `trigger` below relies on this as well.
        Gen timeline;
        if (part.is(ns::anim, "seq") && (kind == "main-sequence" || kind == "interactive-sequence"))
            timeline = model::collection(slide, prop::Timeline, "Velmora.Dudeze.Animation.AnimationTimeLine");
        if (timeline && kind == "main-sequence") {
            read_effects(part, *model::collection(*timeline, prop::MainSequence, an::kSequence), aims, warn);
            continue;
        }
        // an interactive sequence begins with a click on its shape ("<id>.click")
        const std::string begin = part.attr("begin", ns::smil).value_or("");
        // ".click" has six characters and must end the text: in "id3.click" the dot is at 3, and 3
        // + 6 is the length 9, so the shape looked up is "id3".
        const std::size_t dot = begin.rfind(".click");
        auto trigger = timeline && dot != std::string::npos && dot + 6 == begin.size() ? by_id.find(begin.substr(0, dot))
                                                                                       : by_id.end();
        // by_id.end() stands for several cases at once: no timeline, a begin that is no click, and
        // an unknown id. An id mapped to a null shape is refused as well.
        if (trigger == by_id.end() || !trigger->second) {
            warn("animation sequences other than the main one and those a click on a shape begins are kept, not read");
            continue;
        }
        Gen sequences = model::collection(*timeline, prop::InteractiveSequences, an::kSequences);
        read_effects(part, *an::sequence_of_trigger(*sequences, trigger->second), aims, warn);
    }
    auto id_of = [](const gen::GenObject& shape) { return noted_id(shape); };
    // Taken when all sequences are in the model, and with the ids as read. The digest includes the
    // transition, so read_transition has to be done before this; a later change by it would make
    // the note useless.
    ox::kept::note(slide, kNotedTiming, timing_digest(slide, id_of) + "\n" + root.marked_markup(nullptr, nullptr));
}

// ---------------------------------------------------------------- writing

std::string transition_attributes(const gen::GenObject& slide, const std::function<void(const std::string&)>& warn) {
    // Three outcomes: the attributes as read while the transition is unchanged, nothing for a page
    // without one, else attributes made from the model. The result begins with a space and goes
    // directly into a start tag.
    auto [guard, kept] = split_note(ox::kept::noted(slide, kNotedTransition));
    if (!kept.empty() && guard == transition_digest(slide)) return kept;
    Gen transition = model::get(slide, field::DudezEhowTransition);
    if (!transition) return {};
    std::string out;
    // Written before the row is looked up, so a page that only advances by itself keeps this even
    // without a transition type. 5000 milliseconds become "PT5S".
    if (model::get_or(*transition, field::AdvanceAfter, false))
        out += " presentation:transition-type=\"automatic\" presentation:duration=\"PT" +
               seconds_text(static_cast<double>(number_at(transition.get(), prop::AdvanceAfterTime).value_or(0)) / 1000) +
               "S\"";
    const SmilTransition* row = row_of(*transition);
    if (!row) {
        // No type is nothing to warn of; a type without a row is.
        if (number_at(transition.get(), prop::Type).value_or(Kind::None) != Kind::None)
            warn("slide transitions of types OpenDocument's transitions do not hold are not written");
        return out;
    }
    std::optional<int64_t> speed = number_at(transition.get(), prop::Speed);
    // Medium is left out because read_transition takes it for a missing attribute, so it comes
    // back as the same speed.
    for (const Speed& s : kSpeeds)
        if (speed == s.member && s.member != show::TransitionSpeed::Medium)
            out += std::string(" presentation:transition-speed=\"") + s.odf + "\"";
    out += std::string(" smil:type=\"") + row->smil_type + "\"";
    if (*row->subtype) out += std::string(" smil:subtype=\"") + row->subtype + "\"";
    if (row->reverse) out += " smil:direction=\"reverse\"";
    // Written for a crossfade too, unlike in write_timing. Black is the one colour with which
    // read_transition accepts a fade through a colour.
    if (row->type == Kind::Fade) out += " smil:fadeColor=\"#000000\"";
    return out;
}

bool has_timing(gen::GenObject& slide) {
    // A note is enough, whatever the model holds by now. The answer can therefore be true for a
    // page for which write_timing ends up writing nothing, as it can for effects without a preset.
    if (!ox::kept::noted(slide, kNotedTiming).empty()) return true;
    Gen transition = model::get(slide, field::DudezEhowTransition);
    if (transition && row_of(*transition)) return true;
    return !animated(slide).empty();
}

// The objects whose ids the timing would refer to. One with several effects appears as often, so
// the result is a list and not a set.
std::vector<Gen> animated(gen::GenObject& slide) {
    std::vector<Gen> out;
    each_sequence(slide, [&](gen::GenObject& sequence, const Gen* trigger) {
        // Remembers the length, so the trigger shape is added only if its sequence contributed a
        // target. A trigger of an empty sequence needs no id, because that sequence is not
        // written.
        const std::size_t before = out.size();
        for (const Gen& effect : an::effects_of(sequence))
            if (Gen aim = aim_of(*effect)) out.push_back(aim);
        if (trigger && *trigger && out.size() > before) out.push_back(*trigger);
    });
    return out;
}

namespace {

// An effect of the model (of a preset OpenDocument holds) in LibreOffice's form: its preset, the visibility it
// shows or hides its shape with, and the behaviour of the few presets whose motion the model tells.
void write_effect(XmlWriter& xml, gen::GenObject& effect, const std::string& target, int64_t trigger) {
    const int64_t klass = model::get_or(effect, field::PresetClassType, 0);
    const int64_t type = model::get_or(effect, of::Animation::Effect::Type, 0);
    const char* preset = preset_of_type(klass, type);
    // A second level of keeping: when the page's note no longer holds because one effect changed,
    // the others still match their own notes and go out as read.
    auto [guard, kept] = split_note(ox::kept::noted(effect, kNotedEffect));
    if (!kept.empty() && guard == effect_digest(effect, target)) {
        xml.raw(in_document(kept));
        return;
    }
    Gen timing = model::get(effect, field::Timing);
    // The same defaults, half a second and no delay, are used in write_timing for the length of a
    // step. They must agree, or a following step would begin before or after this effect's end.
    const double duration = timing ? model::get_or(*timing, field::Duration, 0.5) : 0.5;
    const double delay = timing ? model::get_or(*timing, field::TriggerDelayTime, 0.0) : 0.0;
    const std::string dur = seconds_text(duration) + "s";
    xml.open("anim:par").attr("smil:begin", seconds_text(delay) + "s").attr("smil:fill", "hold");
    if (const char* node_type = token_of(kTriggers, trigger)) xml.attr("presentation:node-type", node_type);
    if (const char* name = token_of(kClasses, klass)) xml.attr("presentation:preset-class", name);
    // Not null here, as write_timing passes on only effects for which preset_of_type finds a
    // preset.
    xml.attr("presentation:preset-id", preset);
    if (const char* sub = token_of(kSubtypes, model::get_or(effect, of::Animation::Effect::Subtype, 0)))
        xml.attr("presentation:preset-sub-type", sub);
    auto visibility = [&](const char* to, const std::string& begin) {
        // This 0.001s is the length that `longest` leaves out, so a file written here does not
        // read back with it as the effect's duration.
        xml.open("anim:set").attr("smil:begin", begin).attr("smil:dur", "0.001s").attr("smil:fill", "hold");
        xml.attr("smil:targetElement", target).attr("smil:attributeName", "visibility").attr("smil:to", to).close();
    };
    if (klass == fx::EffectPresetClassType::Entrance) {
        // Stands at the very start, since the shape is hidden until then and the fade after it
        // would not be seen.
        visibility("visible", "0s");
        if (type == fx::EffectType::Fade)
            xml.open("anim:transitionFilter").attr("smil:dur", dur).attr("smil:targetElement", target)
                .attr("smil:type", "fade").attr("smil:subtype", "crossfade").close();
    } else if (klass == fx::EffectPresetClassType::Exit) {
        // The way out is the entrance's crossfade with mode "out".
        if (type == fx::EffectType::Fade)
            xml.open("anim:transitionFilter").attr("smil:dur", dur).attr("smil:targetElement", target)
                .attr("smil:type", "fade").attr("smil:subtype", "crossfade").attr("smil:mode", "out").close();
        // The shape may disappear only when its effect is over: a fade of 0.5 seconds hides it at
        // "0.5s". Appear has no visible course, so it hides at once.
        visibility("hidden", type == fx::EffectType::Appear ? "0s" : dur);
    } else if (klass == fx::EffectPresetClassType::Path) {
        // A path effect made without a motion behaviour gets a path that stays in place, as
        // svg:path must have something to hold.
        Gen path = motion_path(effect);
        xml.open("anim:animateMotion").attr("smil:dur", dur).attr("smil:fill", "hold").attr("smil:targetElement", target)
            .attr("smil:additive", "sum").attr("svg:path", path ? svg_path(*path) : std::string("M 0 0")).close();
    } else if (type == fx::EffectType::Spin) {
        // Reached by emphases only, as the other classes have their branches above. The turn
        // written is one full circle.
        xml.open("anim:animateTransform").attr("smil:dur", dur).attr("smil:fill", "hold").attr("smil:targetElement", target)
            .attr("smil:by", "360").attr("smil:attributeName", "transform").attr("svg:type", "rotate").close();
    }
    xml.close();
}

}  // namespace

// Writes the timing root back whole if nothing changed, else builds it: first collects what can be
// written, then opens the root, the transition, the main sequence and the interactive ones in that
// order.
void write_timing(XmlWriter& xml, gen::GenObject& slide, const std::string& page_id,
                  const std::function<std::string(const gen::GenObject&)>& id_of,
                  const std::function<void(const std::string&)>& warn) {
    auto [guard, kept] = split_note(ox::kept::noted(slide, kNotedTiming));
    const std::string read_id = noted_id(slide);
    // The page id has to match too, since the kept root may name it in a begin such as
    // "<page>.begin", which would point nowhere under a new id. A page read without an id skips
    // that test.
    if (!kept.empty() && (read_id.empty() || page_id == read_id) && guard == timing_digest(slide, id_of)) {
        xml.raw(in_document(kept));
        return;
    }
    Gen transition = model::get(slide, field::DudezEhowTransition);
    const SmilTransition* row = transition ? row_of(*transition) : nullptr;
    // the effects of presets OpenDocument holds, on shapes and paragraphs written with ids
    using Effects = std::vector<std::pair<Gen, std::string>>;
    auto written = [&](gen::GenObject& sequence) {
        Effects effects;
        for (const Gen& effect : an::effects_of(sequence)) {
            Gen aim = aim_of(*effect);
            const std::string target = aim ? id_of(*aim) : std::string();
            // The filter that write_effect depends on. An empty target is dropped as well, because
            // each behaviour needs something to name.
            if (target.empty() || !preset_of_type(model::get_or(*effect, field::PresetClassType, 0),
                                                  model::get_or(*effect, of::Animation::Effect::Type, 0)))
                warn("animation effects of types or targets OpenDocument's presets do not hold are not written");
            else
                effects.emplace_back(effect, target);
        }
        return effects;
    };
    Effects main;
    std::vector<std::pair<std::string, Effects>> interactive;
    // Gathered before any output, so that a page whose effects are all dropped gets no empty root
    // or sequence. The warnings are given here too.
    each_sequence(slide, [&](gen::GenObject& sequence, const Gen* trigger) {
        if (!trigger) {
            main = written(sequence);
            return;
        }
        const std::string id = *trigger ? id_of(**trigger) : std::string();
        Effects effects = written(sequence);
        if (id.empty() && !effects.empty())
            warn("interactive animation sequences of a shape not on their page are not written");
        else if (!effects.empty())
            interactive.emplace_back(id, std::move(effects));
    });
    // Nothing is open yet, so returning leaves the markup balanced.
    if (!row && main.empty() && interactive.empty()) return;
    xml.open("anim:par").attr("presentation:node-type", "timing-root");
    if (row) {
        const char* dur = "2s";
        std::optional<int64_t> speed = number_at(transition.get(), prop::Speed);
        for (const Speed& s : kSpeeds)
            if (speed == s.member) dur = s.seconds;
        xml.open("anim:par").attr("smil:begin", page_id + ".begin").open("anim:transitionFilter").attr("smil:dur", dur);
        xml.attr("smil:type", row->smil_type);
        if (*row->subtype) xml.attr("smil:subtype", row->subtype);
        if (row->reverse) xml.attr("smil:direction", "reverse");
        // Only a row through black names the colour here; a crossfade has none to name.
        if (row->setting == Setting::black && row->value == 1) xml.attr("smil:fadeColor", "#000000");
        xml.close().close();
    }
    // click groups: an on-click effect opens one, an after-previous effect a step after the last, a
    // with-previous effect joins its step; an interactive sequence's groups begin as it does
    auto groups = [&](const Effects& effects, const char* group_begin) {
        // Tells whether a group and its step are open. Both are opened and closed together, and
        // only the step is exchanged for an after-previous effect.
        bool opened = false;
        // Start and end of the current step in seconds from the start of its group; both begin
        // again with each group.
        double step_start = 0, step_end = 0;
        for (const auto& [effect, target] : effects) {
            Gen timing = model::get(*effect, field::Timing);
            int64_t trigger = number_at(timing.get(), prop::TriggerType).value_or(fx::EffectTriggerType::OnClick);
            // The delay counts toward the length, because it passes within the step before the
            // effect runs.
            const double length = (timing ? model::get_or(*timing, field::Duration, 0.5) : 0.5) +
                                  (timing ? model::get_or(*timing, field::TriggerDelayTime, 0.0) : 0.0);
            // The first effect opens a group whatever its trigger, as there is no step to join
            // yet. Its true trigger is still written as the node-type, from which read_effects
            // takes it back.
            if (trigger == fx::EffectTriggerType::OnClick || !opened) {
                if (opened) xml.close().close();
                xml.open("anim:par").attr("smil:begin", group_begin).open("anim:par").attr("smil:begin", "0s");
                opened = true, step_start = 0, step_end = length;
            } else if (trigger == fx::EffectTriggerType::AfterPrevious) {
                xml.close();
                // The new step begins where the last one ended. An on-click effect of 0.5 seconds,
                // joined by one of 1 second delayed by 0.5, ends at 1.5, so the next
                // after-previous step begins at "1.5s".
                step_start = step_end, step_end = step_start + length;
                xml.open("anim:par").attr("smil:begin", seconds_text(step_start) + "s");
            } else {
                // Effects of one step overlap, so its end is that of the longest and not the sum.
                step_end = std::max(step_end, step_start + length);
            }
            write_effect(xml, *effect, target, trigger);
        }
        if (opened) xml.close().close();
    };
    if (!main.empty()) {
        xml.open("anim:seq").attr("presentation:node-type", "main-sequence");
        // "indefinite" makes each group wait for the next click.
        groups(main, "indefinite");
        xml.close();
    }
    for (const auto& [trigger, effects] : interactive) {
        // The same form read_timing takes apart: the shape's id and ".click". The id is not empty
        // here, as sequences without one were dropped above.
        xml.open("anim:seq").attr("smil:begin", trigger + ".click").attr("smil:end", trigger + ".click");
        xml.attr("presentation:node-type", "interactive-sequence");
        // The sequence itself waits for the click on its shape, so its groups begin at once with
        // it.
        groups(effects, "0s");
        xml.close();
    }
    xml.close();
}

}  // namespace velmora::standin::presentation::odf::motion
