// The DrawingML writers' and readers' shared helpers: model values, units,
// enumeration tokens and colours.
#include "presentation/ooxml/drawingml_common.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "gen_formatting_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "presentation/fill/colour_model.h"
#include "presentation/lines/line_model.h"
#include "presentation/media/media_model.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/package.h"
#include "presentation/text/text_model.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

namespace velmora::standin::ooxml::dml {

namespace en = velmora::standin::enums::Velmora::Dudeze;

// A value held as another type, a double or a string among them, gives nothing, just as an unset
// property does. A bool counts as 1 or 0, so an enumeration property stored as a bool can still be
// matched by number.
std::optional<int64_t> int_value(const gen::GenObject& object, const char* name) {
    gen::Value v = object.get(name);
    if (auto* i = std::get_if<int64_t>(&v)) return *i;
    if (auto* u = std::get_if<uint64_t>(&v)) return static_cast<int64_t>(*u);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    return std::nullopt;
}

// Unlike int_value, a bool is not taken as a number here. The integer cases let a property stored
// as a whole number, say 3, be written as the measure 3.0.
std::optional<double> number_value(const gen::GenObject& object, const char* name) {
    gen::Value v = object.get(name);
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (auto* u = std::get_if<uint64_t>(&v)) return static_cast<double>(*u);
    return std::nullopt;
}

// Takes an integer too, with any value other than 0 as true. An unsigned value gives nothing, as
// this test covers the signed alternative alone.
std::optional<bool> bool_value(const gen::GenObject& object, const char* name) {
    gen::Value v = object.get(name);
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int64_t>(&v)) return *i != 0;
    return std::nullopt;
}

// The model holds UTF-16 and the XML side works in UTF-8. This and set_text are the two directions
// of that conversion, so an empty string comes back as an empty string, distinct from a property
// that holds no text.
std::optional<std::string> text_value(const gen::GenObject& object, const char* name) {
    gen::Value v = object.get(name);
    if (auto* s = std::get_if<std::u16string>(&v)) return utf16_to_utf8(*s);
    return std::nullopt;
}

void set_text(gen::GenObject& object, const char* name, std::string_view utf8) {
    object.set(name, utf8_to_utf16(utf8));
}

Gen sub(gen::GenObject& owner, const char* name, const char* type) { return text::sub_object(owner, name, type); }

// A picture the decoder refuses does not fail the whole load: the exception becomes a warning and
// the bytes are kept as they came. Exceptions of other types pass through to the caller.
Gen read_image(const Bytes& data, PartSource& source) {
    try {
        return media::read_picture(data);
    } catch (const DotNetException&) {
        source.warn("a picture no decoder reads kept as its file holds it");
        return media::kept_picture(data);
    }
}

// Decides between unpacking a picture now and holding it packed until its bytes are asked for.
// Dividing both sides keeps the sizes from overflowing: 900 packed bytes of 1000 give 300 >= 250,
// so it is read at once, while 600 of 1000 give 200 >= 250, false, and it stays packed.
Gen read_packed_image(Bytes packed, PartSource& source) {
    // a picture deflated by a quarter or more (a metafile, a bitmap, a TIFF)
    if (!packed_deflated(packed) || packed.size() / 3 >= packed_size(packed) / 4)
        return read_image(unpack_part(packed), source);
    // a header tells most formats; a PNG's chunks, a TIFF's directories need the whole
    constexpr std::size_t kHead = std::size_t{1} << 20;
    // At most the first mebibyte is unpacked for the format test, so a large picture is normally
    // not inflated in full just to learn whether it can be read.
    Bytes head = unpack_head(packed, kHead);
    bool readable = media::readable_picture(head);
    // A failed test on the head proves nothing while bytes are left out, so the whole is tried. If
    // the head already was the whole picture, the answer stands and no second unpacking is done.
    if (!readable && head.size() < packed_size(packed)) {
        try {
            readable = media::readable_picture(unpack_part(packed));
        } catch (const DotNetException&) {
            // Counted as readable so that no misleading warning about decoders is given.
            readable = true;  // damaged: raised where its bytes are first read
        }
    }
    if (!readable) source.warn("a picture no decoder reads kept as its file holds it");
    // The object takes over the packed bytes and the function that unpacks them, so nothing of the
    // picture stays inflated here. An unreadable picture is kept in the same way, after its
    // warning.
    return media::packed_object(media::kPictureType, prop::BinaryData, std::move(packed), &unpack_part);
}

// Only deflated data is worth holding back. Data stored without deflation is unpacked into the
// property straight away, as keeping it packed would save no memory.
Gen held_packed(std::string_view type, const char* property, Bytes packed) {
    if (packed_deflated(packed)) return media::packed_object(type, property, std::move(packed), &unpack_part);
    Gen object = gen::make_object(type);
    object->set(property, unpack_part(packed));
    return object;
}

// Works from the packed form when there is one, so a key can be made without inflating the data.
// An empty packed result means the object holds its bytes plainly, and the key is then made from
// those.
std::string stored_key(const gen::GenObject& object, const char* property) {
    Bytes packed = media::packed_data(object, property);
    return packed.empty() ? crc_key(media::stored_bytes(object, property)) : packed_key(packed);
}

// Equal packed bytes prove equal pictures without unpacking either. Different packed bytes prove
// nothing, since the same data can be deflated in different ways, so the full bytes are then
// compared. Two objects with no packed data would both give empty bytes, which is why the left
// side must not be empty for the short cut.
bool same_picture(const gen::GenObject& a, const gen::GenObject& b) {
    Bytes left = media::packed_data(a, prop::BinaryData);
    if (!left.empty() && left == media::packed_data(b, prop::BinaryData)) return true;
    return media::binary_data(a) == media::binary_data(b);
}

// The index found is the value the token stands for. Null entries mark values without a token:
// they are passed over but still count, so the later indexes do not shift. With a repeated name
// the lowest index wins.
std::optional<std::size_t> Names::find(std::string_view token) const {
    for (std::size_t i = 0; i < count; ++i)
        if (names[i] && token == names[i]) return i;
    return std::nullopt;
}

// Writes no attribute when the property is unset or its value has no token, so a reader falls back
// to the attribute's default.
void enum_attr(XmlWriter& xml, const char* attribute, const gen::GenObject& object, const char* property,
               const gen::EnumTokens& tokens) {
    if (const char* token = tokens.to_xml(int_value(object, property))) xml.attr(attribute, token);
}

// An absent attribute leaves the property as it was, without a warning. An unknown token does the
// same but is reported, so one unfamiliar value does not stop the rest from being read.
void read_enum(const XmlNode& node, const char* attribute, gen::GenObject& object, const char* property,
               const gen::EnumTokens& tokens, PartSource& source) {
    std::optional<std::string> token = node.attr(attribute);
    if (!token) return;
    if (std::optional<int64_t> member = tokens.from_xml(*token)) {
        object.set(property, *member);
        return;
    }
    source.warn(std::string("unknown value of ") + attribute + " dropped");
}

// Values other than the two named members, such as a mixed or undefined state, count as not set,
// and nullable_attr then writes nothing for them.
std::optional<bool> nullable(const gen::GenObject& object, const char* name) {
    std::optional<int64_t> value = int_value(object, name);
    if (value == en::NullableBool::True) return true;
    if (value == en::NullableBool::False) return false;
    return std::nullopt;
}

void set_nullable(gen::GenObject& object, const char* name, bool value) {
    object.set(name, value ? en::NullableBool::True : en::NullableBool::False);
}

void nullable_attr(XmlWriter& xml, const char* attribute, const gen::GenObject& object, const char* name) {
    if (std::optional<bool> value = nullable(object, name)) xml.attr_bool(attribute, *value);
}

void read_nullable(const XmlNode& node, const char* attribute, gen::GenObject& object, const char* name) {
    if (std::optional<bool> value = node.bool_attr(attribute)) set_nullable(object, name, *value);
}


// Lengths in the file are English Metric Units, 12700 to a point, so 25400 gives 2 points. An
// absent attribute gives nothing, which callers can tell from a length of 0.
std::optional<double> emu_attr(const XmlNode& node, const char* attribute) {
    std::optional<int64_t> value = node.int_attr(attribute);
    if (!value) return std::nullopt;
    // beyond ST_Coordinate: no package holds it, and none could be written
    if (*value > units::kMaxCoordinate || *value < -units::kMaxCoordinate)
        corrupt_package(std::string("a length is out of range: ") + attribute);
    return points(*value);
}

// ---------------------------------------------------------------- colours

// An RGB colour's alpha as read ("<its byte> <the value>").
constexpr const char* kKeptAlpha = "srgbClr/alpha";

namespace {

// How a colour operation's value is written: 'h' a hue angle, '-' none, 'f' a fraction.
char operation_unit(int64_t operation) {
    switch (operation) {
        case en::ColorTransformOperation::SetHue:
        case en::ColorTransformOperation::AddHue: return 'h';
        case en::ColorTransformOperation::Complement:
        case en::ColorTransformOperation::Inverse:
        case en::ColorTransformOperation::Grayscale:
        case en::ColorTransformOperation::Gamma:
        case en::ColorTransformOperation::InverseGamma: return '-';
        default: return 'f';
    }
}

// A preset colour's token: its member name with a small first letter.
std::string preset_token(std::string_view name) {
    std::string token(name);
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    // "DarkBlue" becomes "darkBlue"; preset_of_token raises the letter again on the way back.
    if (!token.empty()) token[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(token[0])));
    return token;
}

// The PresetColor value of a token, the short forms ("dkBlue", "ltGray",
// "medPurple") and the "grey" spellings included.
std::optional<int64_t> preset_of_token(std::string_view token) {
    std::string name(token);
    const std::pair<const char*, const char*> prefixes[] = {{"dk", "dark"}, {"lt", "light"}, {"med", "medium"}};
    for (const auto& [short_form, long_form] : prefixes) {
        std::size_t n = std::strlen(short_form);
        // The capital after the prefix tells a short form from a full name. "medPurple" is widened
        // to "mediumPurple", but "mediumBlue" also starts with "med" and is left alone, as an "i"
        // follows.
        if (name.size() > n && name.compare(0, n, short_form) == 0 && std::isupper(static_cast<unsigned char>(name[n])))
            name = long_form + name.substr(n);
    }
    // The search is for "rey" so that one pass finds both "Grey" and "grey"; the letter before it
    // is then checked, and the "e" at the next index is replaced. The test of the position comes
    // first, as there is no letter before index 0.
    for (std::size_t at = name.find("rey"); at != std::string::npos; at = name.find("rey", at + 1))
        if (at > 0 && (name[at - 1] == 'G' || name[at - 1] == 'g')) name[at + 1] = 'a';
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return fill::preset_value(name);
}

// Takes exactly six hex digits of either case, without a leading sign, and gives an opaque colour.
// "FF8000" becomes red 255, green 128, blue 0. Anything else, the empty string included, gives
// nothing.
std::optional<fill::Argb> parse_hex(std::string_view text) {
    if (text.size() != 6) return std::nullopt;
    uint32_t value = 0;
    for (char ch : text) {
        int digit = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                  : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    // The casts keep the low eight bits, so each shift needs no mask.
    return fill::Argb{255, static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
                      static_cast<uint8_t>(value)};
}

// The order of the operations is kept, since each one works on the result of those before it. One
// without a token is left out, and one of unit '-' is written as an empty element with no value.
void write_operations(XmlWriter& xml, const gen::GenObject& format) {
    for (const fill::Operation& op : fill::operations(format)) {
        const char* token = en::ColorTransformOperation::to_xml(op.type);
        if (!token) continue;
        xml.open(std::string("a:") + token);
        char unit = operation_unit(op.type);
        if (unit == 'f') xml.attr("val", percent(op.parameter));
        if (unit == 'h') xml.attr("val", angle(op.parameter));
        xml.close();
    }
}

// The record and the colour type must be set together: write_colour and has_colour decide by the
// type, so a record without it could be passed over or written as another kind.
void set_rgb(gen::GenObject& format, const fill::Argb& c) {
    lines::set_colour_record(format, prop::Color, c);
    model::set(format, field::ColorType, en::ColorType::RGB);
}

}  // namespace

Gen rgb_colour(gen::GenObject& owner, const char* name, const fill::Argb& c) {
    Gen format = sub(owner, name, "Velmora.Dudeze.ColorFormat");
    set_rgb(*format, c);
    return format;
}

// A stored number outside the enumeration counts as no colour. write_colour applies the same test,
// so a true result here means that it writes an element.
bool has_colour(const gen::GenObject& format) {
    std::optional<int64_t> kind = model::find(format, field::ColorType);
    return kind && gen::is_member(en::ColorType, *kind) && *kind != en::ColorType::NotDefined;
}

// Writes nothing for an undefined colour; where the schema demands one, write_required_colour is
// the call to use.
void write_colour(XmlWriter& xml, const gen::GenObject& format) {
    std::optional<int64_t> kind = model::find(format, field::ColorType);
    if (!kind || !gen::is_member(en::ColorType, *kind) || *kind == en::ColorType::NotDefined) return;
    fill::Context context{&format, nullptr};
    const char* scheme = nullptr;
    // Stays null for other kinds and for a slot without a token.
    if (*kind == en::ColorType::Scheme) scheme = en::SchemeColor::to_xml(model::find(format, field::SchemeColor));
    // Each named form is taken only if its kind matches and its name can be written. A scheme,
    // preset or system colour without a usable name therefore falls through to the last branch and
    // is written as the RGB value it resolves to, rather than being lost.
    if (scheme) {
        xml.open("a:schemeClr").attr("val", scheme);
    } else if (*kind == en::ColorType::HSL) {
        xml.open("a:hslClr")
            .attr("hue", angle(model::find(format, field::Hue).value_or(0)))
            .attr("sat", percent(model::find(format, field::Saturation).value_or(0)))
            .attr("lum", percent(model::find(format, field::Luminance).value_or(0)));
    } else if (std::string_view preset = *kind == en::ColorType::Preset
                                             ? fill::preset_name(model::find(format, field::PresetColor).value_or(0))
                                             : std::string_view();
               !preset.empty()) {
        xml.open("a:prstClr").attr("val", preset_token(preset));
    } else if (const char* system = *kind == en::ColorType::System
                                        ? en::SystemColor::to_xml(model::find(format, field::SystemColor))
                                        : nullptr) {
        // The current RGB value goes along as the last known colour, which a reader can use when
        // it cannot resolve the system name; read_colour does so for an unknown one.
        xml.open("a:sysClr").attr("val", system).attr("lastClr", fill::rgb_hex(fill::to_argb(fill::base_colour(format, context))));
    } else {
        // RGB colours, and the rest by the colour they give
        fill::Argb c = fill::to_argb(fill::base_colour(format, context));
        xml.open("a:srgbClr").attr("val", fill::rgb_hex(c));
        // an opaque colour's alpha written only where it was read (PowerPoint writes 100000)
        std::string read = kept::noted(format, kKeptAlpha);
        // The trailing space ends the number, so an alpha of 12 is not taken to match a note that
        // begins with "128 ". A note for another alpha fails the test, which drops the old text
        // once the colour's alpha has been changed.
        std::string byte = std::to_string(c.a) + " ";
        const bool as_read = read.rfind(byte, 0) == 0;
        // An alpha read as 50000 was noted as "128 50000". While the byte is still 128, 50000 is
        // written again; worked out from the byte it would be 128 / 255, or about 50196, and the
        // value would drift on a save.
        if (c.a != 255 || as_read)
            xml.open("a:alpha").attr("val", as_read ? read.substr(byte.size()) : std::to_string(percent(c.a / 255.0))).close();
    }
    // Comes after the alpha element, which read_colour folds into the RGB value only while no
    // other operation has come before it.
    write_operations(xml, format);
    xml.close();
}

// For places that must hold a colour element: a null format or an undefined colour gives black
// instead of an empty holder.
void write_required_colour(XmlWriter& xml, const gen::GenObject* format) {
    if (format && has_colour(*format))
        write_colour(xml, *format);
    else
        xml.open("a:srgbClr").attr("val", "000000").close();
}

// Reads the colour element at index nth, counted from 0 among the holder's colour children, so 1
// gives the second colour of a holder with two. Returns false if there is none or if the chosen
// one is invalid; the format is then unchanged, because each of those exits comes before the first
// write to it.
bool read_colour(const XmlNode& holder, gen::GenObject& format, PartSource& source, std::size_t nth) {
    for (const XmlNode& node : holder.children(ns::a)) {
        std::string_view name = node.local_name();
        bool colour = name == "srgbClr" || name == "scrgbClr" || name == "prstClr" || name == "sysClr" ||
                      name == "schemeClr" || name == "hslClr";
        if (colour && nth > 0) {
            --nth;
            continue;
        }
        // The loop over the operations fills these before anything of them reaches the format. A
        // set rgb marks a colour that will be stored as RGB; the other kinds have set their type
        // and fields by then.
        std::vector<fill::Operation> ops;
        std::optional<fill::Argb> rgb;
        if (name == "srgbClr") {
            rgb = parse_hex(node.attr("val").value_or(""));
            if (!rgb) {
                source.warn("a colour without a valid value dropped");
                return false;
            }
        } else if (name == "scrgbClr") {
            // linear channels, compressed as the linear colour operations' are
            auto channel = [&](const char* a) {
                // Converts one channel by placing it in red and reading red back, so the rounding
                // to a byte is the one to_argb uses. A missing channel counts as 0.
                return fill::to_argb(fill::Rgba{fill::from_linear(fraction(node.int_attr(a).value_or(0))), 0, 0, 1}).r;
            };
            rgb = fill::Argb{255, channel("r"), channel("g"), channel("b")};
        } else if (name == "prstClr") {
            std::optional<int64_t> preset = preset_of_token(node.attr("val").value_or(""));
            if (!preset) {
                source.warn("a preset colour of an unknown name dropped");
                return false;
            }
            model::set(format, field::ColorType, en::ColorType::Preset);
            model::set(format, field::PresetColor, *preset);
        } else if (name == "sysClr") {
            std::optional<int64_t> system = en::SystemColor::from_xml(node.attr("val").value_or(""));
            if (system) {
                model::set(format, field::ColorType, en::ColorType::System);
                model::set(format, field::SystemColor, *system);
                if (std::optional<fill::Argb> last = parse_hex(node.attr("lastClr").value_or("")))
                    model::set(format, field::SystemColorLast,
                               uint64_t{static_cast<uint32_t>(*system)} << 32 | uint64_t{last->a} << 24 | uint64_t{last->r} << 16 |
                                   uint64_t{last->g} << 8 | last->b);
            } else {
                // An unknown system name still gives a colour: the last known RGB value, or a
                // default one if that is missing or malformed.
                rgb = parse_hex(node.attr("lastClr").value_or("")).value_or(fill::Argb{});
            }
        } else if (name == "schemeClr") {
            std::optional<int64_t> slot = en::SchemeColor::from_xml(node.attr("val").value_or(""));
            if (!slot) {
                source.warn("a scheme colour of an unknown slot dropped");
                return false;
            }
            model::set(format, field::ColorType, en::ColorType::Scheme);
            model::set(format, field::SchemeColor, *slot);
        } else if (name == "hslClr") {
            model::set(format, field::ColorType, en::ColorType::HSL);
            model::set(format, field::Hue, degrees(node.int_attr("hue").value_or(0)));
            model::set(format, field::Saturation, fraction(node.int_attr("sat").value_or(0)));
            model::set(format, field::Luminance, fraction(node.int_attr("lum").value_or(0)));
        } else {
            continue;
        }
        // an RGB colour's own alpha is kept in its value, as the writer gives it
        for (const XmlNode& op : node.children(ns::a)) {
            std::string_view token = op.local_name();
            std::optional<int64_t> type = en::ColorTransformOperation::from_xml(token);
            // Children that are not colour operations are skipped without a warning.
            if (!type) continue;
            int64_t raw = op.int_attr("val").value_or(0);
            double parameter = operation_unit(*type) == 'h' ? degrees(raw) : fraction(raw);
            // Alpha is folded in only ahead of all other operations, as a later one must act on
            // their result and so stays in the list. A value of 50000 is 0.5, and 127.5 rounds to
            // 128; the clamp keeps the result within a byte.
            if (rgb && *type == en::ColorTransformOperation::SetAlpha && ops.empty()) {
                rgb->a = static_cast<uint8_t>(std::lround(std::clamp(parameter, 0.0, 1.0) * 255));
                // the value as read, written back while the colour keeps the alpha it gave
                kept::note(format, kKeptAlpha, std::to_string(rgb->a) + " " + std::to_string(raw));
                continue;
            }
            ops.push_back(fill::Operation{*type, parameter});
        }
        // Must wait for the loop above, which may still change the alpha.
        if (rgb) set_rgb(format, *rgb);
        // A format may be read into more than once. Removing the old list first keeps earlier
        // operations from acting on the new colour when it has none of its own.
        format.remove(prop::ColorTransform);
        if (!ops.empty()) {
            auto list = gen::make_object("Velmora.Dudeze.ColorOperationCollection");
            for (const fill::Operation& op : ops) {
                auto item = gen::make_object("Velmora.Dudeze.ColorOperation");
                model::set(*item, field::OperationType, op.type);
                model::set(*item, field::Parameter, op.parameter);
                list->add_item(ObjectPtr(item));
            }
            model::set(format, field::ColorTransform, ObjectPtr(list));
        }
        return true;
    }
    return false;
}

// Unset properties give no attribute, so reading the result back leaves them unset.
void write_attributes(XmlWriter& xml, const gen::GenObject& object, std::initializer_list<Attribute> attributes) {
    for (const Attribute& a : attributes) {
        if (a.unit == Unit::flag) {
            if (std::optional<bool> flag = bool_value(object, a.property)) xml.attr_bool(a.name, *flag);
            continue;
        }
        std::optional<double> v = number_value(object, a.property);
        // Infinity and NaN have no integer form, and rounding them to one has no defined result,
        // so the attribute is left out.
        if (!v || !std::isfinite(*v)) continue;
        // The remaining unit is written in thousandths: 12.5 becomes 12500, and read_attributes
        // divides by 1000 again.
        xml.attr(a.name, a.unit == Unit::points     ? emu(*v)
                         : a.unit == Unit::angle    ? angle(*v)
                         : a.unit == Unit::fraction ? percent(*v)
                                                    : static_cast<int64_t>(std::llround(*v * 1000)));
    }
}

// The inverse of write_attributes and meant for the same attribute lists. An absent attribute
// leaves its property untouched, so defaults set beforehand survive.
void read_attributes(const XmlNode& node, gen::GenObject& object, std::initializer_list<Attribute> attributes) {
    for (const Attribute& a : attributes) {
        if (a.unit == Unit::flag) {
            if (std::optional<bool> flag = node.bool_attr(a.name)) object.set(a.property, *flag);
            continue;
        }
        std::optional<int64_t> v = node.int_attr(a.name);
        if (!v) continue;
        // what write_attributes could not write back
        const int64_t limit = a.unit == Unit::points                               ? units::kMaxCoordinate
                              : a.unit == Unit::angle || a.unit == Unit::fraction ? INT32_MAX
                                                                                  : INT64_MAX / 1000;
        if (*v > limit || *v < -limit) corrupt_package(std::string("a value is out of range: ") + a.name);
        object.set(a.property, a.unit == Unit::points     ? points(*v)
                               : a.unit == Unit::angle    ? degrees(*v)
                               : a.unit == Unit::fraction ? fraction(*v)
                                                          : static_cast<double>(*v) / 1000.0);
    }
}

// Only reports; the node is not changed. Names are compared without their namespace, and extension
// lists are passed over silently. The list given should match what the caller reads, or handled
// elements would be reported as dropped.
void warn_unknown(PartSource& source, const XmlNode& node, std::initializer_list<std::string_view> known) {
    for (const XmlNode& child : node.children()) {
        std::string_view name = child.local_name();
        if (name == "extLst" || std::find(known.begin(), known.end(), name) != known.end()) continue;
        source.warn("unsupported element " + std::string(name) + " of " + std::string(node.local_name()) + " dropped");
    }
}

// An explicit "noFill" counts as well, so a holder that states it has no fill can be told from one
// that says nothing about it.
bool holds_fill(const XmlNode& holder) {
    for (const XmlNode& child : holder.children(ns::a)) {
        std::string_view n = child.local_name();
        if (n == "noFill" || n == "solidFill" || n == "gradFill" || n == "pattFill" || n == "blipFill" || n == "grpFill")
            return true;
    }
    return false;
}

}  // namespace velmora::standin::ooxml::dml
