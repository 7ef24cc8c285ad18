// An effect's behaviours as the time nodes of its p:childTnLst: motion
// (p:animMotion with its path), scale, rotation, colour, property (p:anim
// with its time-animated values), filter (p:animEffect), set and command
// behaviours, each with its common data (p:cBhvr: accumulate, additive,
// timing, target, attribute names), and read back into the same behaviours.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "gen_ns_animation_enums_delegates.h"
#include "presentation/animation/animation_model.h"
#include "presentation/model/model.h"
#include "presentation/model/values.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/pptx_time_nodes.h"
#include "presentation/model/access.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml::parts::timing {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze::Animation;
namespace an = velmora::standin::animation;
using model::property;

// The trailing dot matters: type names are made by joining this to a name from kKinds or to
// "MotionCmdPath", "Point" and the like, and kind_of() compares the joined text whole.
constexpr const char* kNamespace = "Velmora.Dudeze.Animation.";
constexpr const char* kColorFormat = "Velmora.Dudeze.ColorFormat";

// The behaviour classes and their elements.
enum class Kind { motion, scale, rotation, color, property, filter, set, command };
// One row ties a behaviour's class to its element and serves both directions: kind_of() finds it
// by type when writing, read_behavior() by element when reading. A new kind needs a row here and a
// case in both write_behavior() and read_kind().
struct KindElement {
    Kind kind;
    const char* type;     // after kNamespace
    const char* element;  // local name in the p namespace
};
constexpr KindElement kKinds[] = {
    {Kind::motion, "MotionEffect", "animMotion"}, {Kind::scale, "ScaleEffect", "animScale"},
    {Kind::rotation, "RotationEffect", "animRot"}, {Kind::color, "ColorEffect", "animClr"},
    {Kind::property, "PropertyEffect", "anim"},    {Kind::filter, "FilterEffect", "animEffect"},
    {Kind::set, "SetEffect", "set"},               {Kind::command, "CommandEffect", "cmd"},
};

// The attribute of a member's file token (none for a member without one).
void token_attr(XmlWriter& xml, const char* attribute, const gen::EnumTokens& tokens, const gen::GenObject& object,
                const char* name) {
    // A property never set writes no attribute, so reading the package back leaves it unset too
    // instead of set to a default.
    if (!object.has(name)) return;
    if (const char* token = tokens.to_xml(model::int_of(object, name))) xml.attr(attribute, token);
}

// An absent attribute leaves the property as it was. A token the table does not know also leaves
// it so, but warns, so that the rest of the behaviour is still read.
void read_token(const XmlNode& node, const char* attribute, const gen::EnumTokens& tokens, gen::GenObject& object,
                const char* name, Warnings& warn) {
    std::optional<std::string> token = node.attr(attribute);
    if (!token) return;
    if (std::optional<int64_t> member = tokens.from_xml(*token))
        object.set(name, *member);
    else
        warn("animation behaviour settings of a value not known are not read");
}

// to_chars gives the shortest text that reads back as the same double and uses a point whatever
// the locale, so 0.25 becomes "0.25". The shortest form of a double fits well within 32
// characters.
std::string number_text(double value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

// The whole text must be one finite number: "0.5x", "" and "inf" all give nullopt. from_chars
// ignores the locale, which matches what number_text() writes.
std::optional<double> number_from(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Tells a number never set from one set to zero, so that callers can leave out the attribute of
// the first and still write "0" for the second.
std::optional<double> real(const gen::GenObject& object, const char* name) {
    if (!object.has(name)) return std::nullopt;
    return dml::number_value(object, name);
}

std::string utf8(const gen::GenObject& object, const char* name) { return dml::text_value(object, name).value_or(""); }

// ---------------------------------------------------------------- points

struct Point {
    // This layout is the stored form of a point property: two doubles, x then y, 16 bytes in all,
    // copied raw by point_of(), set_point(), path_text() and command_of(). A member added or moved
    // here changes what each of them reads and writes.
    double x, y;
};

// Gives nullopt for a property that holds no bytes or fewer than one point; bytes past the first
// point are ignored. The copy goes through memcpy because a byte buffer may not be read as doubles
// in place.
std::optional<Point> point_of(const gen::GenObject& object, const char* name) {
    gen::Value value = object.get(name);
    auto* bytes = std::get_if<std::vector<uint8_t>>(&value);
    if (!bytes || bytes->size() < sizeof(Point)) return std::nullopt;
    Point p;
    std::memcpy(&p, bytes->data(), sizeof p);
    return p;
}

void set_point(gen::GenObject& object, const char* name, Point p) {
    std::vector<uint8_t> bytes(sizeof p);
    std::memcpy(bytes.data(), &p, sizeof p);
    object.set(name, std::move(bytes));
}

// Turns a model number into the whole units of an attribute: 0.25 at scale 100000 gives 25000, 45
// degrees at 60000 gives 2700000. The clamp comes before the cast because casting a double too
// large for the integer type is undefined.
int64_t scaled(double value, double scale) {
    double v = std::round(value * scale);
    return static_cast<int64_t>(std::clamp(v, double{INT32_MIN}, double{INT32_MAX}));
}

// A point element (CT_TLPoint) of `object`'s property, its coordinates scaled.
void point_element(XmlWriter& xml, const char* element, const gen::GenObject& object, const char* name, double scale) {
    // A point never set writes no element, so the file does not gain a "p:by" or "p:from" of zeros
    // that would read back as a set value.
    if (auto p = point_of(object, name))
        xml.open(element).attr("x", scaled(p->x, scale)).attr("y", scaled(p->y, scale)).close();
}

// The inverse of point_element(), so both must be given the same scale for a property. With only
// one of x and y present nothing is set, since half a point has no meaning.
void read_point(const XmlNode& node, gen::GenObject& object, const char* name, double scale) {
    if (!node) return;
    auto x = node.int_attr("x"), y = node.int_attr("y");
    if (x && y) set_point(object, name, Point{static_cast<double>(*x) / scale, static_cast<double>(*y) / scale});
}

// ---------------------------------------------------------------- motion paths

// A motion path as the path attribute's commands ("M 0 0 L 0.25 0.5 E",
// lower case when relative) and the point types, a letter per command.
std::pair<std::string, std::string> path_text(const gen::GenObject& path) {
    // Both strings grow together, one type letter for each command written. A null command is
    // skipped before either is touched, which keeps the letters in step with the commands when
    // read_path() pairs them by position.
    std::string text, types;
    bool typed = false;
    for (const Gen& command : model::objects(path)) {
        if (!command) continue;
        int64_t kind = command->has(prop::CommandType) ? model::get_or(*command, field::CommandType, 0)
                                                       : en::MotionCommandPathType::MoveTo;
        // The first character of the member's token is taken below without a check for null, so a
        // number that is no member has to be replaced before the lookup.
        if (!gen::is_member(en::MotionCommandPathType, kind)) kind = en::MotionCommandPathType::MoveTo;
        bool relative = model::find(*command, field::IsRelative).value_or(false);
        char letter = en::MotionCommandPathType::to_xml(kind)[0];
        if (!text.empty()) text += ' ';
        // Case carries the relative flag: 'L' - 'A' + 'a' is 'l'. read_path() recovers the flag by
        // comparing the letter with its upper case form.
        text += relative ? static_cast<char>(letter - 'A' + 'a') : letter;
        gen::Value value = command->get(prop::Points);
        // The points lie one after another in the bytes, 16 each, so 48 bytes give three pairs of
        // numbers. A tail shorter than one point is dropped, and a command without points is
        // written as its letter alone.
        if (auto* bytes = std::get_if<std::vector<uint8_t>>(&value))
            for (std::size_t at = 0; at + sizeof(Point) <= bytes->size(); at += sizeof(Point)) {
                Point p;
                std::memcpy(&p, bytes->data() + at, sizeof p);
                text += ' ' + number_text(p.x) + ' ' + number_text(p.y);
            }
        int64_t type = command->has(prop::PointsType) ? model::get_or(*command, field::PointsType, 0)
                                                      : en::MotionPathPointsType::None;
        if (!gen::is_member(en::MotionPathPointsType, type)) type = en::MotionPathPointsType::None;
        // Commands without a point type still add their letter, because dropping it would shift
        // the letters after it onto the wrong commands. One typed command is enough to keep the
        // whole string.
        typed = typed || type != en::MotionPathPointsType::None;
        types += en::MotionPathPointsType::to_xml(type);
    }
    // When no command has a point type the second string is empty, and write_behavior() then
    // leaves out ptsTypes. read_path() gives the same result for a missing string, so nothing is
    // lost.
    return {text, typed ? types : std::string()};
}

// Builds one command from its parsed parts. A type letter that is not known counts as no type
// instead of failing the path.
Gen command_of(int64_t kind, bool relative, const std::vector<Point>& points, char type) {
    auto command = gen::make_object(std::string(kNamespace) + "MotionCmdPath");
    model::set(*command, field::CommandType, kind);
    model::set(*command, field::IsRelative, relative);
    model::set(*command, field::PointsType, en::MotionPathPointsType::from_xml(std::string_view(&type, 1))
                                                 .value_or(en::MotionPathPointsType::None));
    // Points is set even when there are none, to an empty byte array. The copy is guarded because
    // the data pointers of empty vectors may be null, which memcpy does not allow even for zero
    // bytes.
    std::vector<uint8_t> bytes(points.size() * sizeof(Point));
    if (!points.empty()) std::memcpy(bytes.data(), points.data(), bytes.size());
    command->set(prop::Points, std::move(bytes));
    return command;
}

// The commands of a path attribute; false when it is not one.
bool read_path(std::string_view text, const std::string& types, gen::GenObject& path) {
    // Commands are gathered here and added to `path` only once the whole text has been read, so a
    // text refused halfway leaves `path` as the caller passed it.
    std::vector<Gen> commands;
    std::size_t at = 0;
    auto skip = [&] {
        while (at < text.size() && (text[at] == ' ' || text[at] == ',' || text[at] == '\t' || text[at] == '\n' ||
                                    text[at] == '\r'))
            ++at;
    };
    // Each turn reads one command: a letter, then numbers up to the next letter. Text that is
    // empty or only separators has no commands and still counts as a path.
    for (skip(); at < text.size(); skip()) {
        char letter = text[at++];
        char upper = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
        std::optional<int64_t> kind = en::MotionCommandPathType::from_xml(std::string_view(&upper, 1));
        if (!kind) return false;
        std::vector<Point> points;
        std::vector<double> numbers;
        // A letter ends the numbers of a command, so separators around letters are optional: "M0
        // 0L1 1" reads as two commands with one point each.
        for (skip(); at < text.size() && !std::isalpha(static_cast<unsigned char>(text[at])); skip()) {
            std::size_t end = at;
            while (end < text.size() && text[end] != ' ' && text[end] != ',' && !std::isalpha(static_cast<unsigned char>(text[end])))
                ++end;
            // Exponents belong to their number.
            while (end < text.size() && (text[end] == 'e' || text[end] == 'E') && end + 1 < text.size() &&
                   (std::isdigit(static_cast<unsigned char>(text[end + 1])) || text[end + 1] == '-' || text[end + 1] == '+')) {
                // Steps over the 'e' and the sign or first digit after it, then over the remaining
                // digits. In "2.5e-05 E" the scan stops at 'e', skips "e-" and takes "05"; the
                // later 'E' has neither digit nor sign after it, so it stays a command.
                end += 2;
                while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
            }
            auto number = number_from(text.substr(at, end - at));
            if (!number) return false;
            numbers.push_back(*number);
            at = end;
        }
        // Numbers pair up as x and y, so an odd count means a coordinate is missing and the whole
        // path is refused.
        if (numbers.size() % 2 != 0) return false;
        for (std::size_t i = 0; i < numbers.size(); i += 2) points.push_back(Point{numbers[i], numbers[i + 1]});
        // The count of commands gathered so far is the index of this one, so it must be read
        // before the push below. When ptsTypes is shorter than the path, the remaining commands
        // take 'N'; letters beyond the last command are ignored.
        char type = commands.size() < types.size() ? types[commands.size()] : 'N';
        commands.push_back(command_of(*kind, letter != upper, points, type));
    }
    for (const Gen& command : commands) path.add_item(ObjectPtr(command));
    return true;
}

// ---------------------------------------------------------------- values

// A value of a set behaviour or an animated point (CT_TLAnimVariant): a
// Boolean, integer, number, text or colour; false when it is none of them.
bool write_variant(XmlWriter& xml, const char* element, const gen::Value& value) {
    // Every test that can fail comes before the first open(), so a false return has written
    // nothing and the caller can warn and go on inside its own element. An integer outside 32
    // bits, a number that is not finite and an unsigned value all end in false.
    if (auto* b = std::get_if<bool>(&value)) {
        xml.open(element).open("p:boolVal").attr("val", *b ? "1" : "0").close().close();
    } else if (auto* i = std::get_if<int64_t>(&value); i && *i >= INT32_MIN && *i <= INT32_MAX) {
        xml.open(element).open("p:intVal").attr("val", *i).close().close();
    } else if (auto* d = std::get_if<double>(&value); d && std::isfinite(*d)) {
        xml.open(element).open("p:fltVal").attr("val", number_text(*d)).close().close();
    } else if (auto* s = std::get_if<std::u16string>(&value)) {
        xml.open(element).open("p:strVal").attr("val", utf16_to_utf8(*s)).close().close();
    } else if (auto* o = std::get_if<ObjectPtr>(&value)) {
        auto format = std::dynamic_pointer_cast<gen::GenObject>(*o);
        // The colour is checked before p:clrVal is opened; a null object, an object of another
        // type or a colour format without a colour would otherwise leave an empty element behind.
        if (!format || format->type_name() != kColorFormat || !dml::has_colour(*format)) return false;
        xml.open(element).open("p:clrVal");
        dml::write_colour(xml, *format);
        xml.close().close();
    } else {
        return false;
    }
    return true;
}

std::optional<gen::Value> read_variant(const XmlNode& holder, PartSource& source) {
    // An absent holder means no value, and the callers then leave their property unset. That
    // differs from a holder whose val attribute is missing or malformed, which gives false, zero
    // or empty text below.
    if (!holder) return std::nullopt;
    if (XmlNode v = holder.child(ns::p, "boolVal")) return gen::Value(v.bool_attr("val").value_or(false));
    // The kind of element decides the type the value holds: p:intVal gives an integer and p:fltVal
    // a double even for "1", so that write_variant() picks the same element again.
    if (XmlNode v = holder.child(ns::p, "intVal")) return gen::Value(int64_t{v.int_attr("val").value_or(0)});
    if (XmlNode v = holder.child(ns::p, "fltVal")) return gen::Value(number_from(v.attr("val").value_or("")).value_or(0));
    if (XmlNode v = holder.child(ns::p, "strVal")) return gen::Value(utf8_to_utf16(v.attr("val").value_or("")));
    if (XmlNode v = holder.child(ns::p, "clrVal")) {
        auto format = gen::make_object(kColorFormat);
        // A colour that cannot be read gives no value at all, not an empty colour format.
        if (dml::read_colour(v, *format, source)) return gen::Value(ObjectPtr(format));
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- writing

const KindElement* kind_of(const gen::GenObject& behavior) {
    // The type name must match exactly. The result points into the constant table, so it stays
    // valid for as long as the program runs; null means a type with no element.
    for (const KindElement& k : kKinds)
        if (behavior.type_name() == std::string(kNamespace) + k.type) return &k;
    return nullptr;
}

// The target of a command's own shape, when it has one on the effect's slide.
std::function<void()> own_target(XmlWriter& xml, const gen::GenObject& behavior, const BehaviorNodes& nodes) {
    // Without a shape, or with one whose id is 0, the command takes the target its effect uses.
    // The returned function holds `xml` by reference, so it must be called while that writer
    // lives; the id is copied.
    Gen shape = model::get(behavior, field::ShapeTarget);
    uint32_t id = shape ? model::shape_id_of(*shape) : 0;
    if (!id) return nodes.target;
    return [&xml, id] { xml.open("p:tgtEl").open("p:spTgt").attr("spid", id).close().close(); };
}

// p:cBhvr: its attributes, time node, target and attribute names.
void common_behavior(XmlWriter& xml, const gen::GenObject& behavior, BehaviorNodes& nodes,
                     const std::function<void()>& target) {
    xml.open("p:cBhvr");
    token_attr(xml, "additive", en::BehaviorAdditiveType::xml, behavior, prop::Additive);
    token_attr(xml, "accumulate", en::BehaviorAccumulateType::xml, behavior, prop::Accumulate);
    // nodes.common() has to leave p:cTn open: behavior_timing() adds to it and the close after
    // that ends it. The time node, the target and the attribute names follow in the order the
    // schema fixes for p:cBhvr.
    nodes.common();
    behavior_timing(xml, model::get(behavior, field::Timing).get());
    xml.close();  // p:cTn
    target();
    // An empty collection writes no p:attrNameLst.
    if (Gen names = model::get(behavior, field::Properties); names && names->item_count() > 0) {
        xml.open("p:attrNameLst");
        for (const Gen& name : model::objects(*names))
            if (name) {
                // The model's property name is turned into the attribute name of the file, which
                // read_common() turns back with property_of_attribute(). An entry whose value is
                // not text is passed on as an empty name.
                gen::Value value = name->get(prop::Value);
                auto* text = std::get_if<std::u16string>(&value);
                xml.open("p:attrName").text(utf16_to_utf8(an::attribute_of_property(text ? *text : u""))).close();
            }
        xml.close();
    }
    xml.close();  // p:cBhvr
}

void write_behavior(XmlWriter& xml, const gen::GenObject& b, const KindElement& kind, BehaviorNodes& nodes) {
    xml.open(std::string("p:") + kind.element);
    // Calling this opens the first child element, after which the behaviour's own element can take
    // no more attributes. Each case below therefore writes its attributes first, then calls it,
    // then adds the other children, since p:cBhvr comes first among them.
    auto common = [&](const std::function<void()>& target) { common_behavior(xml, b, nodes, target); };
    switch (kind.kind) {
        case Kind::motion: {
            token_attr(xml, "origin", en::MotionOriginType::xml, b, prop::Origin);
            // An empty path writes neither path nor ptsTypes.
            if (Gen path = model::get(b, field::Path); path && path->item_count() > 0) {
                auto [text, types] = path_text(*path);
                xml.attr("path", text);
                if (!types.empty()) xml.attr("ptsTypes", types);
            }
            token_attr(xml, "pathEditMode", en::MotionPathEditMode::xml, b, prop::PathEditMode);
            // The product is checked against the attribute's 32-bit range before it is written: 90
            // degrees gives 5400000 and is kept, while 40000 degrees gives 2400000000, past
            // 2147483647, so it is warned of and left out instead of clamped.
            if (auto angle = real(b, prop::Angle); angle && within(*angle * 60000, double{INT32_MIN}, double{INT32_MAX}, b,
                                                                    prop::Angle, nodes.warn))
                xml.attr("rAng", scaled(*angle, 60000));
            common(nodes.target);
            // Motion points are fractions of the slide written in units of 1/100000, so an x of
            // 0.5 becomes 50000. The scale must match the one read_kind() divides by.
            point_element(xml, "p:by", b, prop::By, 100000);
            point_element(xml, "p:from", b, prop::From, 100000);
            point_element(xml, "p:to", b, prop::To, 100000);
            point_element(xml, "p:rCtr", b, prop::RotationCenter, 100000);
            break;
        }
        case Kind::scale:
            if (auto zoom = dml::nullable(b, prop::ZoomContent)) xml.attr_bool("zoomContents", *zoom);
            common(nodes.target);
            // Scale points are percentages written in units of 1/1000, so 150 becomes 150000; the
            // factor of 100000 used for motion would be wrong here.
            point_element(xml, "p:by", b, prop::By, 1000);
            point_element(xml, "p:from", b, prop::From, 1000);
            point_element(xml, "p:to", b, prop::To, 1000);
            break;
        case Kind::rotation:
            // The same three property keys hold angles here, points in motion and scale, colours
            // in colour effects and text in property effects, so each case has to read them by its
            // own means.
            for (auto [attribute, name] : {std::pair{"by", prop::By}, {"from", prop::From}, {"to", prop::To}})
                if (auto angle = real(b, name)) xml.attr(attribute, scaled(*angle, 60000));
            common(nodes.target);
            break;
        case Kind::color: {
            token_attr(xml, "clrSpc", en::ColorSpace::xml, b, prop::ColorSpace);
            token_attr(xml, "dir", en::ColorDirection::xml, b, prop::Direction);
            common(nodes.target);
            if (Gen by = model::property(b, prop::By)) {
                // Decides whether the offset is written as hue, saturation and luminance or as
                // red, green and blue; a colour space never set gives the latter. The three values
                // are stored without names, so only this choice gives them their meaning.
                bool hsl = b.has(prop::ColorSpace) && model::get_or(b, field::ColorSpace, 0) == en::ColorSpace::HSL;
                double h = real(*by, prop::Value0).value_or(0), s = real(*by, prop::Value1).value_or(0),
                       l = real(*by, prop::Value2).value_or(0);
                xml.open("p:by");
                // Hue is an angle at 60000 to the degree, the others percentages at 1000: an
                // offset of 30, 50, 10 becomes h 1800000, s 50000, l 10000. As red, green and blue
                // the same values become 30000, 50000 and 10000.
                if (hsl)
                    xml.open("p:hsl").attr("h", scaled(h, 60000)).attr("s", scaled(s, 1000)).attr("l", scaled(l, 1000)).close();
                else
                    xml.open("p:rgb").attr("r", scaled(h, 1000)).attr("g", scaled(s, 1000)).attr("b", scaled(l, 1000)).close();
                xml.close();
            }
            // A colour format can exist without a colour in it, so presence alone is not enough to
            // open the element.
            for (auto [element, name] : {std::pair{"p:from", prop::From}, {"p:to", prop::To}})
                if (Gen colour = model::property(b, name); colour && dml::has_colour(*colour)) {
                    xml.open(element);
                    dml::write_colour(xml, *colour);
                    xml.close();
                }
            break;
        }
        case Kind::property: {
            for (auto [attribute, name] : {std::pair{"by", prop::By}, {"from", prop::From}, {"to", prop::To}})
                if (b.has(name)) xml.attr(attribute, utf8(b, name));
            token_attr(xml, "calcmode", en::PropertyCalcModeType::xml, b, prop::CalcMode);
            token_attr(xml, "valueType", en::PropertyValueType::xml, b, prop::ValueType);
            common(nodes.target);
            Gen points = model::property(b, prop::Points);
            // Leaves before p:tavLst is opened, so a behaviour without points gets no empty list.
            if (!points || points->item_count() == 0) break;
            xml.open("p:tavLst");
            for (const Gen& point : model::objects(*points)) {
                if (!point) continue;
                xml.open("p:tav");
                // Time is a fraction of the duration in units of 1/100000, so 0.5 becomes 50000.
                // It and the formula are attributes of p:tav and must precede its p:val child.
                if (auto time = real(*point, prop::Time)) xml.attr("tm", scaled(*time, 100000));
                if (point->has(prop::Formula)) xml.attr("fmla", utf8(*point, prop::Formula));
                // When the value cannot be written the point itself still is, with its time and
                // formula; only p:val is missing, and the warning tells of it.
                if (point->has(prop::Value) && !write_variant(xml, "p:val", point->get(prop::Value)))
                    nodes.warn("animated values of a kind a package cannot hold are not written");
                xml.close();
            }
            xml.close();
            break;
        }
        case Kind::filter: {
            token_attr(xml, "transition", en::FilterEffectRevealType::xml, b, prop::Reveal);
            const char* filter = b.has(prop::Type) ? en::FilterEffectType::to_xml(model::int_of(b, prop::Type)) : nullptr;
            const char* argument =
                b.has(prop::Subtype) ? en::FilterEffectSubtype::to_xml(model::int_of(b, prop::Subtype)) : nullptr;
            // Name and argument are joined as "name(argument)", the form read_kind() splits again.
            // A subtype without a filter type writes nothing, since an argument alone names no
            // filter.
            if (filter) xml.attr("filter", std::string(filter) + (argument ? std::string("(") + argument + ")" : ""));
            common(nodes.target);
            break;
        }
        case Kind::set:
            common(nodes.target);
            if (b.has(prop::To) && !write_variant(xml, "p:to", b.get(prop::To)))
                nodes.warn("animated values of a kind a package cannot hold are not written");
            break;
        case Kind::command:
            token_attr(xml, "type", en::CommandEffectType::xml, b, prop::Type);
            if (b.has(prop::CommandString)) xml.attr("cmd", utf8(b, prop::CommandString));
            // Only a command may aim at a shape of its own, hence own_target() here where the
            // other kinds pass nodes.target.
            common(own_target(xml, b, nodes));
            break;
    }
    xml.close();
}

// ---------------------------------------------------------------- reading

void read_common(const XmlNode& node, gen::GenObject& b, Warnings& warn) {
    XmlNode common = node.child(ns::p, "cBhvr");
    read_token(common, "additive", en::BehaviorAdditiveType::xml, b, prop::Additive, warn);
    read_token(common, "accumulate", en::BehaviorAccumulateType::xml, b, prop::Accumulate, warn);
    if (XmlNode time = common.child(ns::p, "cTn"))
        read_time_node(time, *model::collection(b, prop::Timing, an::kTiming));
    // The names are added in document order. When the list is absent the Properties collection is
    // not asked for.
    if (XmlNode names = common.child(ns::p, "attrNameLst")) {
        Gen list = model::collection(b, prop::Properties, "Velmora.Dudeze.Animation.BehaviorPropertyCollection");
        for (XmlNode name : names.children(ns::p, "attrName"))
            list->add_item(ObjectPtr(an::new_property(an::property_of_attribute(utf8_to_utf16(name.text())))));
    }
}

// Undoes write_behavior() case by case with the same scales. What the element lacks is left unset
// on the object, so saving it again does not add attributes or elements that were not there.
void read_kind(const XmlNode& node, gen::GenObject& b, Kind kind, PartSource& source,
               const std::map<int64_t, Gen>& shapes, Warnings& warn) {
    auto angle = [&](const char* attribute, const char* name) {
        // 5400000 gives 90.0; the division is by a real number so that fractions of a degree
        // survive.
        if (auto v = node.int_attr(attribute)) b.set(name, static_cast<double>(*v) / 60000.0);
    };
    switch (kind) {
        case Kind::motion:
            read_token(node, "origin", en::MotionOriginType::xml, b, prop::Origin, warn);
            read_token(node, "pathEditMode", en::MotionPathEditMode::xml, b, prop::PathEditMode, warn);
            angle("rAng", prop::Angle);
            // The path is built apart and attached only when its whole text reads. One that does
            // not costs the behaviour its path and a warning, while its other settings are still
            // read.
            if (auto text = node.attr("path")) {
                auto path = gen::make_object(std::string(kNamespace) + "MotionPath");
                if (read_path(*text, node.attr("ptsTypes").value_or(""), *path))
                    model::set(b, field::Path, ObjectPtr(path));
                else
                    warn("motion paths that are not a path are not read");
            }
            read_point(node.child(ns::p, "by"), b, prop::By, 100000);
            read_point(node.child(ns::p, "from"), b, prop::From, 100000);
            read_point(node.child(ns::p, "to"), b, prop::To, 100000);
            read_point(node.child(ns::p, "rCtr"), b, prop::RotationCenter, 100000);
            break;
        case Kind::scale:
            if (auto zoom = node.bool_attr("zoomContents")) dml::set_nullable(b, prop::ZoomContent, *zoom);
            read_point(node.child(ns::p, "by"), b, prop::By, 1000);
            read_point(node.child(ns::p, "from"), b, prop::From, 1000);
            read_point(node.child(ns::p, "to"), b, prop::To, 1000);
            break;
        case Kind::rotation:
            angle("by", prop::By);
            angle("from", prop::From);
            angle("to", prop::To);
            break;
        case Kind::color: {
            read_token(node, "clrSpc", en::ColorSpace::xml, b, prop::ColorSpace, warn);
            read_token(node, "dir", en::ColorDirection::xml, b, prop::Direction, warn);
            XmlNode by = node.child(ns::p, "by");
            XmlNode hsl = by.child(ns::p, "hsl"), rgb = by.child(ns::p, "rgb");
            // The element found decides how the three values are scaled, not the clrSpc attribute.
            // Should both be present, p:hsl is taken.
            if (hsl || rgb) {
                auto offset = gen::make_object(std::string(kNamespace) + "ColorOffset");
                auto component = [&](const XmlNode& n, const char* attribute, const char* name, double scale) {
                    // A component without its attribute counts as 0, no change, so that the offset
                    // holds all three values.
                    offset->set(name, static_cast<double>(n.int_attr(attribute).value_or(0)) / scale);
                };
                if (hsl) {
                    component(hsl, "h", prop::Value0, 60000);
                    component(hsl, "s", prop::Value1, 1000);
                    component(hsl, "l", prop::Value2, 1000);
                } else {
                    component(rgb, "r", prop::Value0, 1000);
                    component(rgb, "g", prop::Value1, 1000);
                    component(rgb, "b", prop::Value2, 1000);
                }
                b.set(prop::By, ObjectPtr(offset));
            }
            for (auto [element, name] : {std::pair{"from", prop::From}, {"to", prop::To}})
                if (XmlNode colour = node.child(ns::p, element)) {
                    auto format = gen::make_object(kColorFormat);
                    if (dml::read_colour(colour, *format, source)) b.set(name, ObjectPtr(format));
                }
            break;
        }
        case Kind::property: {
            for (auto [attribute, name] : {std::pair{"by", prop::By}, {"from", prop::From}, {"to", prop::To}})
                if (auto text = node.attr(attribute)) dml::set_text(b, name, *text);
            read_token(node, "calcmode", en::PropertyCalcModeType::xml, b, prop::CalcMode, warn);
            read_token(node, "valueType", en::PropertyValueType::xml, b, prop::ValueType, warn);
            XmlNode list = node.child(ns::p, "tavLst");
            // Leaves before the collection is asked for, so a behaviour without p:tavLst keeps
            // Points as it was.
            if (!list) break;
            Gen points = model::collection(b, prop::Points, "Velmora.Dudeze.Animation.PointCollection");
            for (XmlNode tav : list.children(ns::p, "tav")) {
                auto point = gen::make_object(std::string(kNamespace) + "Point");
                if (auto tm = tav.int_attr("tm")) model::set(*point, field::Time, static_cast<double>(*tm) / 100000.0);
                if (auto formula = tav.attr("fmla")) dml::set_text(*point, prop::Formula, *formula);
                // A point without a readable value is still added with its time and formula, which
                // keeps the number and order of the points.
                if (auto value = read_variant(tav.child(ns::p, "val"), source)) point->set(prop::Value, std::move(*value));
                points->add_item(ObjectPtr(point));
            }
            break;
        }
        case Kind::filter: {
            read_token(node, "transition", en::FilterEffectRevealType::xml, b, prop::Reveal, warn);
            std::string filter = node.attr("filter").value_or("");
            if (filter.empty()) break;
            // Splits "name(argument)": in "wipe(left)" the bracket is at 4 and the length is 10,
            // so the name is the first 4 characters and the argument the 10 - 4 - 2 = 4 from
            // position 5. Without a bracket the search gives npos and the whole text is the name.
            std::size_t open = filter.find('(');
            std::string name = filter.substr(0, open), argument;
            if (open != std::string::npos && filter.back() == ')') argument = filter.substr(open + 1, filter.size() - open - 2);
            std::optional<int64_t> type = en::FilterEffectType::from_xml(name);
            std::optional<int64_t> subtype = en::FilterEffectSubtype::from_xml(argument);
            // Name and argument are taken together or not at all: a known name with an unknown
            // argument would play as a different effect, so neither property is set. An empty
            // argument is no error and leaves Subtype unset.
            if (!type || (!argument.empty() && !subtype)) {
                warn("animation filters not known are not read");
                break;
            }
            b.set(prop::Type, *type);
            if (!argument.empty()) b.set(prop::Subtype, *subtype);
            break;
        }
        case Kind::set:
            if (auto value = read_variant(node.child(ns::p, "to"), source)) b.set(prop::To, std::move(*value));
            break;
        case Kind::command: {
            read_token(node, "type", en::CommandEffectType::xml, b, prop::Type, warn);
            if (auto cmd = node.attr("cmd")) dml::set_text(b, prop::CommandString, *cmd);
            XmlNode target = node.child(ns::p, "cBhvr").child(ns::p, "tgtEl").child(ns::p, "spTgt");
            // The id is that of a shape in the file and means nothing in the model, so it is
            // looked up among the shapes already read. An id not found leaves ShapeTarget unset,
            // and own_target() then falls back to the effect's target on writing.
            if (auto spid = target ? target.int_attr("spid") : std::nullopt)
                if (auto found = shapes.find(*spid); found != shapes.end()) model::set(b, field::ShapeTarget, ObjectPtr(found->second));
            break;
        }
    }
}

}  // namespace

// Writes the behaviours in collection order into the element the caller has open. An effect
// without the collection writes nothing; a null entry or one of an unlisted type is warned of and
// skipped, and those after it are still written.
void write_behaviors(XmlWriter& xml, const gen::GenObject& effect, BehaviorNodes& nodes) {
    Gen behaviors = model::get(effect, field::Behaviors);
    if (!behaviors) return;
    for (const Gen& behavior : model::objects(*behaviors)) {
        const KindElement* kind = behavior ? kind_of(*behavior) : nullptr;
        if (!kind) {
            nodes.warn("animation behaviours of a kind a package cannot hold are not written");
            continue;
        }
        write_behavior(xml, *behavior, *kind, nodes);
    }
}

// Null means the element is no behaviour, which leaves the caller free to treat it as another kind
// of node; no warning is given here. `shapes` maps the shape ids of the part to the shapes read
// from it and is used by commands alone.
Gen read_behavior(const XmlNode& node, PartSource& source, const std::map<int64_t, Gen>& shapes, Warnings& warn) {
    for (const KindElement& kind : kKinds)
        if (node.is(ns::p, kind.element)) {
            auto behavior = gen::make_object(std::string(kNamespace) + kind.type);
            read_common(node, *behavior, warn);
            read_kind(node, *behavior, kind.kind, source, shapes, warn);
            return behavior;
        }
    return nullptr;
}

// Gives the commands without their point types, which cannot be recovered from this text.
std::string motion_path_text(const gen::GenObject& path) { return path_text(path).first; }

// Reads with no type letters, so each command gets the type of 'N'. Commands are added after those
// `path` already holds, and on false it is left unchanged.
bool read_motion_path(std::string_view text, gen::GenObject& path) { return read_path(text, {}, path); }

}  // namespace velmora::standin::ooxml::parts::timing
