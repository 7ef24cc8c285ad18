// What the DrawingML writers and readers share: the model's values read and
// set by property name, enumeration members by position, units (EMUs,
// 60000ths of a degree, 1000ths of a percent), names tables, and colours.
#pragma once

#include <array>
#include <initializer_list>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "presentation/fill/colour_model.h"
#include "presentation/model/units.h"
#include "presentation/ooxml/pptx.h"

namespace velmora::standin::ooxml::dml {

using Gen = std::shared_ptr<gen::GenObject>;

// ---------------------------------------------------------------- values

std::optional<int64_t> int_value(const gen::GenObject& object, const char* name);
std::optional<double> number_value(const gen::GenObject& object, const char* name);
std::optional<bool> bool_value(const gen::GenObject& object, const char* name);
std::optional<std::string> text_value(const gen::GenObject& object, const char* name);  // UTF-8
void set_text(gen::GenObject& object, const char* name, std::string_view utf8);
// The object under `name`, made of `type` (and kept) when unset.
Gen sub(gen::GenObject& owner, const char* name, const char* type);
// The colour format (ColorFormat) under `name`, made when unset, set to the colour `c`.
Gen rgb_colour(gen::GenObject& owner, const char* name, const fill::Argb& c);
// A stored picture of image bytes a part relates to, kept as they are (and
// warned about) when no decoder reads them.
Gen read_image(const Bytes& data, PartSource& source);
// The same of a packed part (related_packed_medium()), held packed where
// that saves memory: inflated where its bytes are read.
Gen read_packed_image(Bytes packed, PartSource& source);
// A new object of `type` holding a packed part for `property`
// (media::packed_object()), held packed when it is deflated.
Gen held_packed(std::string_view type, const char* property, Bytes packed);
// The size and CRC (crc_key()) of the bytes under `property`, packed or not.
std::string stored_key(const gen::GenObject& object, const char* property);
// Whether two stored pictures hold the same bytes.
bool same_picture(const gen::GenObject& a, const gen::GenObject& b);

// ---------------------------------------------------------------- enumerations

// The position of `value` among an enumeration's members (nullopt: none).
template <std::size_t N>
std::optional<std::size_t> position(const int64_t (&members)[N], std::optional<int64_t> value) {
    if (!value) return std::nullopt;
    for (std::size_t i = 0; i < N; ++i)
        if (members[i] == *value) return i;
    return std::nullopt;
}

// A names table: the XML token of each member position (null: none).
struct Names {
    const char* const* names;
    std::size_t count;
    const char* at(std::optional<std::size_t> position) const {
        return position && *position < count ? names[*position] : nullptr;
    }
    std::optional<std::size_t> find(std::string_view token) const;
};
template <std::size_t N>
constexpr Names names(const char* const (&table)[N]) {
    return Names{table, N};
}

// Writes the attribute of an enumeration property by its token (nothing when
// unset or without a token).
void enum_attr(XmlWriter& xml, const char* attribute, const gen::GenObject& object, const char* property,
               const gen::EnumTokens& tokens);
// Sets the enumeration property from the attribute's token; an unknown token is warned about.
void read_enum(const XmlNode& node, const char* attribute, gen::GenObject& object, const char* property,
               const gen::EnumTokens& tokens, PartSource& source);

// NullableBool: NotDefined, False, True.
std::optional<bool> nullable(const gen::GenObject& object, const char* name);
void set_nullable(gen::GenObject& object, const char* name, bool value);
void nullable_attr(XmlWriter& xml, const char* attribute, const gen::GenObject& object, const char* name);
void read_nullable(const XmlNode& node, const char* attribute, gen::GenObject& object, const char* name);

// ---------------------------------------------------------------- units

using units::angle;
using units::degrees;
using units::emu;
using units::fraction;
using units::percent;
using units::points;
// An integer attribute read as points from EMUs, degrees, or a fraction.
std::optional<double> emu_attr(const XmlNode& node, const char* attribute);

// Numbers and flags kept as attributes: points as EMUs, degrees as 60000ths,
// percentages and fractions as 1000ths of a percent.
enum class Unit { points, angle, percent, fraction, flag };
struct Attribute {
    const char* name;
    const char* property;
    Unit unit;
};
// The attributes of the properties `object` holds (what it does not hold is left out).
void write_attributes(XmlWriter& xml, const gen::GenObject& object, std::initializer_list<Attribute> attributes);
void read_attributes(const XmlNode& node, gen::GenObject& object, std::initializer_list<Attribute> attributes);

// ---------------------------------------------------------------- colours

// A colour format (ColorFormat) as the colour choice of DrawingML
// (a:srgbClr, a:schemeClr, a:hslClr, a:prstClr, a:sysClr) with its
// transforms; nothing when its type is not defined.
bool has_colour(const gen::GenObject& format);
void write_colour(XmlWriter& xml, const gen::GenObject& format);
// A colour where the schema requires one: black when `format` is null or of no kind.
void write_required_colour(XmlWriter& xml, const gen::GenObject* format);
// The colour choice among the children of `holder` (the `nth` one), into `format`; false when none.
bool read_colour(const XmlNode& holder, gen::GenObject& format, PartSource& source, std::size_t nth = 0);

// ---------------------------------------------------------------- shared elements

// Warns of each child of `node` not among `known` (an extension list is
// passed over: it is optional by design).
void warn_unknown(PartSource& source, const XmlNode& node, std::initializer_list<std::string_view> known);

// A path gradient's focus rectangle (l, t, r, b: 1000ths of a percent of
// the box in from its sides): the direction naming it, else kept as the
// a:fillToRect it is.
void set_gradient_focus(gen::GenObject& gradient, const std::array<int64_t, 4>& ltrb);
// A circle path gradient drawn as an ellipse of its box's proportions
// (fill::Fill::ellipse: `share`, `angle`); written as the circle path it is.
void set_gradient_ellipse(gen::GenObject& gradient, double share, double angle);
// A rectangle path gradient drawn as a document's rectangles
// (fill::Fill::rectangles); written as the rectangle path it is.
void set_gradient_rectangles(gen::GenObject& gradient, bool square, double cx, double cy, double angle, double border);

// Whether `holder` has a fill choice among its children (a:noFill ... a:grpFill).
bool holds_fill(const XmlNode& holder);

// A picture fill format as `element` (a:blipFill of a fill, p:blipFill of a
// picture): its a:blip (the image through the sink's media; `frame_image`
// when the format has none), source rectangle, and stretch or tile.
void write_picture_fill(XmlWriter& xml, PartSink& sink, const gen::GenObject& format, std::string_view element,
                        const gen::GenObject* frame_image);
void read_picture_fill(const XmlNode& node, PartSource& source, gen::GenObject& format);
// The extensions of an a:blip (an SVG beside the image), kept on its picture
// (a Picture) for the image of `data` it was read with: written back into
// the a:blip just opened while the picture shows the same image.
void keep_blip_extensions(const XmlNode& blip, PartSource& source, gen::GenObject& picture, const gen::GenObject& image);
// A picture's note of the relationship id its blip was read with: blips
// that shared one share one again (PartSink::add_media_as()).
inline constexpr const char* kReadBlipId = "blip/embed";
void write_blip_extensions(XmlWriter& xml, PartSink& sink, const gen::GenObject* picture, const Bytes& data,
                           const Bytes& packed = {});  // `packed`: the bytes held packed instead

// An effect format (EffectFormat) as a:effectLst, nothing when it holds no
// effect; read from the a:effectLst element.
// An a:effectLst of the format's effects (nothing when it holds none).
void write_effects(XmlWriter& xml, PartSink& sink, const gen::GenObject& format);
bool has_effects(const gen::GenObject& format);
void read_effects(const XmlNode& list, PartSource& source, gen::GenObject& format);

// A 3-D format (ThreeDFormat) as a:scene3d and a:sp3d, each only when it
// holds something; read from the element holding them (spPr) into the
// owner's "ThreeDFormat".
void write_three_d(XmlWriter& xml, const gen::GenObject& format);
void read_three_d(const XmlNode& holder, PartSource& source, gen::GenObject& owner);

// The hyperlink a container (a shape, a portion format) holds under
// `property` as `element` (a:hlinkClick, a:hlinkHover): an external URL, a
// slide, or a predefined action.
void write_hyperlink(XmlWriter& xml, PartSink& sink, const gen::GenObject& container, const char* property,
                     const char* element);
void read_hyperlink(const XmlNode& node, PartSource& source, gen::GenObject& container, const char* property);

}  // namespace velmora::standin::ooxml::dml
