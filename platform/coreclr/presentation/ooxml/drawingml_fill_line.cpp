// Fills and lines as DrawingML.
#include <algorithm>
#include <array>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "gen_formatting_enums_delegates.h"
#include "presentation/fill/fill_model.h"
#include "presentation/lines/line_model.h"
#include "presentation/media/media_model.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/package.h"
#include "presentation/model/access.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

namespace velmora::standin::ooxml {

namespace en = velmora::standin::enums::Velmora::Dudeze;
using namespace dml;

namespace {

constexpr const char* kColorFormat = "Velmora.Dudeze.ColorFormat";



// A path gradient's focus that is no direction's, kept as read, and noted
// (l, t, r, b) for the renderer.
constexpr const char* kKeptFocus = "path/fillToRect";
constexpr const char* kNotedFocus = "path/fillToRect/ltrb";
// The rectangle a gradient's fill is drawn over (the model does not read it), kept as read.
constexpr const char* kKeptTileRect = "gradFill/tileRect";

// Reads back the text keep_focus notes, four whole numbers in the order left, top, right, bottom.
// Anything short of four, an empty note included, gives nullopt, so a gradient whose focus matched
// a direction has no focus to report here.
std::optional<std::array<int64_t, 4>> kept_focus(const gen::GenObject& gradient) {
    std::array<int64_t, 4> v{};
    const std::string noted = kept::noted(gradient, kNotedFocus);
    if (std::sscanf(noted.c_str(), "%" SCNd64 " %" SCNd64 " %" SCNd64 " %" SCNd64, &v[0], &v[1], &v[2], &v[3]) != 4)
        return std::nullopt;
    return v;
}
// The comma expression runs the registration while the program's statics are initialised and
// yields true merely so that a constant can hold it. The fill code is handed a function pointer
// and reaches the notes through it; the other registrations in this namespace work the same way.
const bool registered = (fill::register_kept_focus(&kept_focus), true);

// A circle path drawn as an ellipse, noted (its share) for the renderer and the ODP writer.
constexpr const char* kNotedEllipse = "path/ellipse";
// Parses what set_gradient_ellipse notes, the share and then the angle. The range test is written
// as a negation so that a share of NaN fails it too, as NaN compares false with everything; the
// angle need only be finite.
std::optional<fill::Fill::Ellipse> kept_ellipse(const gen::GenObject& gradient) {
    const std::string noted = kept::noted(gradient, kNotedEllipse);
    fill::Fill::Ellipse e;
    if (std::sscanf(noted.c_str(), "%lf %lf", &e.share, &e.angle) != 2 || !(e.share >= 0 && e.share <= 1) ||
        !std::isfinite(e.angle))
        return std::nullopt;
    return e;
}
const bool ellipse_registered = (fill::register_kept_ellipse(&kept_ellipse), true);

// A rectangle path drawn as a document's rectangles, noted (square, centre, angle, border) for the renderer.
constexpr const char* kNotedRectangles = "path/rectangles";
// Counterpart of set_gradient_rectangles: the order of the five conversions must stay the order in
// which that function joins its numbers. A note with fewer than five gives nullopt.
std::optional<fill::Fill::Rectangles> kept_rectangles(const gen::GenObject& gradient) {
    const std::string noted = kept::noted(gradient, kNotedRectangles);
    fill::Fill::Rectangles r;
    int square = 0;
    if (std::sscanf(noted.c_str(), "%d %lf %lf %lf %lf", &square, &r.cx, &r.cy, &r.angle, &r.border) != 5)
        return std::nullopt;
    // The centre and the border are shares, so each must lie in 0 to 1. The negated test refuses
    // NaN as well, which a plain test for being below 0 or above 1 would let through.
    for (double v : {r.cx, r.cy, r.border})
        if (!(v >= 0 && v <= 1)) return std::nullopt;
    if (!std::isfinite(r.angle)) return std::nullopt;
    r.square = square != 0;
    return r;
}
const bool rectangles_registered = (fill::register_kept_rectangles(&kept_rectangles), true);

// A tile's attributes, kept as read, and noted (sx sy tx ty, then the
// alignment's column and row) for the renderer.
constexpr const char* kKeptTile = "tile";
// The note on a shape's picture fill read of neither a:tile nor a:stretch.
constexpr const char* kNoFillMode = "blipFill/no mode";
constexpr const char* kNotedTile = "tile/placement";
// An alignment's place in a grid of three columns and three rows, counted from the top left: "tl"
// is 0, 0 and "br" is 2, 2.
struct TileAlignment {
    const char* name;
    int column, row;
};
constexpr TileAlignment kTileAlignments[] = {{"tl", 0, 0}, {"t", 1, 0}, {"tr", 2, 0}, {"l", 0, 1}, {"ctr", 1, 1},
                                             {"r", 2, 1},  {"bl", 0, 2}, {"b", 1, 2}, {"br", 2, 2}};

// Stores the tile twice: its attributes as they stand, which write_picture_fill puts back on
// a:tile, and a line of six numbers which kept_tile parses. A tile with sx 50000 and algn "ctr"
// and nothing else is noted as "50000 100000 0 0 1 1".
void note_tile(const XmlNode& tile, gen::GenObject& format) {
    kept::keep_attributes(format, kKeptTile, tile, {});
    int column = 0, row = 0;
    const std::string align = tile.attr("algn").value_or("tl");
    // An alignment of no known name leaves column and row at 0, which is the same placement as the
    // default "tl".
    for (const TileAlignment& a : kTileAlignments)
        if (align == a.name) column = a.column, row = a.row;
    kept::note(format, kNotedTile,
               std::to_string(tile.int_attr("sx").value_or(100000)) + " " + std::to_string(tile.int_attr("sy").value_or(100000)) +
                   " " + std::to_string(tile.int_attr("tx").value_or(0)) + " " + std::to_string(tile.int_attr("ty").value_or(0)) +
                   " " + std::to_string(column) + " " + std::to_string(row));
}

// (An OpenDocument reader's note may go on with the offset of every other row, or column when the last
// number is 1, in 100000ths of a tile.)
bool kept_tile(const gen::GenObject& format, fill::TilePlacement& placed) {
    int64_t sx = 0, sy = 0, tx = 0, ty = 0, offset = 0;
    int column = 0, row = 0, columns = 0;
    const std::string noted = kept::noted(format, kNotedTile);
    // The count of conversions tells the two forms of the note apart: 6 for a plain tile, 8 where
    // a row or column offset follows. Seven numbers would be an offset without its direction, so
    // that is refused, and `placed` stays as the caller passed it.
    const int read = std::sscanf(noted.c_str(), "%" SCNd64 " %" SCNd64 " %" SCNd64 " %" SCNd64 " %d %d %" SCNd64 " %d",
                                 &sx, &sy, &tx, &ty, &column, &row, &offset, &columns);
    if (read != 6 && read != 8) return false;
    // Scales are in 100000ths and offsets in EMU, 12700 to the point, so "50000 100000 25400 0 1
    // 1" becomes a width scale of 0.5, a height scale of 1 and a shift of 2 points to the right.
    // Column and row are clamped because a note may hold any integer.
    placed = {sx / 100000.0, sy / 100000.0, tx / 12700.0, ty / 12700.0, std::clamp(column, 0, 2), std::clamp(row, 0, 2)};
    // An offset of 0 or of a whole tile moves nothing, so just the values strictly between are
    // taken. "50000 1" at the end of a note gives an offset of 0.5 applied to columns; with a last
    // number other than 1 it applies to rows.
    if (read == 8 && offset > 0 && offset < 100000) placed.offset = offset / 100000.0, placed.offset_columns = columns == 1;
    return true;
}
const bool tile_registered = (fill::register_kept_tile(&kept_tile), true);

// A gradient direction's focus rectangle (l, t, r, b in 1000ths of a percent).
struct Focus {
    // The enum member that write_gradient looks up and set_direction assigns, so one table serves
    // both ways.
    int64_t direction;
    // Each number is the distance inwards from its own side. 0, 0, 100000, 100000 therefore
    // shrinks the focus to the top left corner, and four times 50000 shrinks it to the centre.
    int64_t l, t, r, b;
};
constexpr Focus kFocus[] = {{en::GradientDirection::FromCorner1, 0, 0, 100000, 100000},
                            {en::GradientDirection::FromCorner2, 100000, 0, 0, 100000},
                            {en::GradientDirection::FromCorner3, 0, 100000, 100000, 0},
                            {en::GradientDirection::FromCorner4, 100000, 100000, 0, 0},
                            {en::GradientDirection::FromCenter, 50000, 50000, 50000, 50000}};

// The direction a focus rectangle (l t r b) is, set; whether it is one.
bool set_direction(gen::GenObject& gradient, const std::array<int64_t, 4>& ltrb) {
    // All four sides must match exactly. A focus of 50000, 50000, 50000, 49999 is no direction,
    // and the gradient is left untouched so that the caller can keep the rectangle instead.
    for (const Focus& f : kFocus)
        if (f.l == ltrb[0] && f.t == ltrb[1] && f.r == ltrb[2] && f.b == ltrb[3]) {
            model::set(gradient, field::GradientDirection, f.direction);
            return true;
        }
    return false;
}

// A focus of no direction (`focus`, l t r b of it) kept as read, noted for the renderer.
void keep_focus(gen::GenObject& gradient, const XmlNode& focus, const std::array<int64_t, 4>& ltrb) {
    // Two records of one focus: the element itself, which write_gradient writes again, and its
    // numbers for kept_focus. They must describe the same rectangle, or the drawing and the saved
    // markup would differ.
    kept::keep(gradient, kKeptFocus, {focus});
    kept::note(gradient, kNotedFocus,
               std::to_string(ltrb[0]) + " " + std::to_string(ltrb[1]) + " " + std::to_string(ltrb[2]) + " " +
                   std::to_string(ltrb[3]));
}

void read_colour_into(const XmlNode& holder, gen::GenObject& owner, const char* name, PartSource& source) {
    // Returning before the colour object is asked for matters: an element that is absent, such as
    // a pattern without a:bgClr, leaves the owner's property unset rather than holding an empty
    // colour.
    if (!holder) return;
    Gen colour = sub(owner, name, kColorFormat);
    read_colour(holder, *colour, source);
}

// Writes the children in the sequence the schema demands: the stops, then either a:path or a:lin,
// then a:tileRect. A new child has to be placed with that sequence in mind.
void write_gradient(XmlWriter& xml, PartSink& sink, const gen::GenObject& fill) {
    Gen gradient = model::get(fill, field::GradientFormat);
    xml.open("a:gradFill");
    nullable_attr(xml, "rotWithShape", fill, prop::RotateWithShape);
    // A fill typed as gradient but holding no gradient object still yields an a:gradFill element,
    // so the fill's type survives a save.
    if (!gradient) {
        xml.close();
        return;
    }
    enum_attr(xml, "flip", *gradient, prop::TileFlip, en::TileFlip::xml);
    // A missing or empty collection leaves a:gsLst out altogether instead of writing an empty
    // list.
    if (Gen stops = model::get(*gradient, field::GradientStops); stops && stops->item_count()) {
        xml.open("a:gsLst");
        for (const gen::Value& item : stops->items()) {
            auto* p = std::get_if<ObjectPtr>(&item);
            auto stop = p ? std::dynamic_pointer_cast<gen::GenObject>(*p) : nullptr;
            if (!stop) continue;
            // written as set; read back within 0 to 1
            double position = number_value(*stop, prop::Position).value_or(0);
            // The result is deliberately not used: the call only tests the range and is given the
            // sink, and the position is written whatever the outcome.
            within(position, 0.0, 1.0, *stop, prop::Position, sink);
            xml.open("a:gs").attr("pos", percent(position));
            write_required_colour(xml, model::property(*stop, prop::Color).get());
            xml.close();
        }
        xml.close();
    }
    std::optional<int64_t> shape = model::find(*gradient, field::GradientShape);
    // The shape's path token decides the branch: a shape with one is written as a:path, while the
    // linear and undefined shapes are handled further down.
    if (const char* path = en::GradientShape::to_xml(shape)) {
        xml.open("a:path").attr("path", path);
        std::optional<int64_t> direction = model::find(*gradient, field::GradientDirection);
        // The direction in the model comes first. The rectangle kept at reading is written just
        // when no direction of the table is set, so setting a direction on a gradient read with an
        // odd focus replaces that focus.
        bool focused = false;
        for (const Focus& f : kFocus)
            if (f.direction == direction) {
                xml.open("a:fillToRect").attr("l", f.l).attr("t", f.t).attr("r", f.r).attr("b", f.b).close();
                focused = true;
            }
        if (!focused) kept::write(xml, *gradient, kKeptFocus);  // a focus of no direction, as read
        xml.close();
    } else if (shape == en::GradientShape::Linear ||
               ((!shape || shape == en::GradientShape::NotDefined) &&
                (gradient->has(prop::LinearGradientAngle) || nullable(*gradient, prop::LinearGradientScaled)))) {
        // a gradient of no shape is drawn linear: its angle and scaling are the a:lin's
        xml.open("a:lin").attr("ang", angle(model::find(*gradient, field::LinearGradientAngle).value_or(0)));
        if (std::optional<bool> scaled = nullable(*gradient, prop::LinearGradientScaled)) xml.attr_bool("scaled", *scaled);
        xml.close();
    }
    kept::write(xml, *gradient, kKeptTileRect);
    xml.close();
}

// Mirrors write_gradient. What the model has a property for is set on it; a focus of no direction
// and the tile rectangle are kept as markup beside it.
void read_gradient(const XmlNode& node, gen::GenObject& fill, PartSource& source) {
    read_nullable(node, "rotWithShape", fill, prop::RotateWithShape);
    Gen gradient = sub(fill, prop::GradientFormat, "Velmora.Dudeze.GradientFormat");
    read_enum(node, "flip", *gradient, prop::TileFlip, en::TileFlip::xml, source);
    if (XmlNode list = node.child(ns::a, "gsLst")) {
        Gen stops = sub(*gradient, prop::GradientStops, "Velmora.Dudeze.GradientStopCollection");
        const std::vector<XmlNode> entries = list.children(ns::a, "gs");
        std::vector<gen::Value> items;
        items.reserve(entries.size());
        for (const XmlNode& gs : entries) {
            auto stop = gen::make_object("Velmora.Dudeze.GradientStop");
            // Positions are brought into 0 to 1 on reading, and a stop without "pos" sits at 0.
            // Stops stay in document order and are not sorted.
            stop->set(prop::Position, std::clamp(fraction(gs.int_attr("pos").value_or(0)), 0.0, 1.0));
            auto colour = gen::make_object(kColorFormat);
            read_colour(gs, *colour, source);
            stop->set(prop::Color, ObjectPtr(colour));
            items.emplace_back(std::in_place_type<ObjectPtr>, std::move(stop));
        }
        stops->set_items(std::move(items));
    }
    if (XmlNode lin = node.child(ns::a, "lin")) {
        // An a:lin element carries no shape of its own, so the shape is set here; otherwise the
        // gradient would read as undefined. A missing "ang" counts as 0.
        model::set(*gradient, field::GradientShape, en::GradientShape::Linear);
        model::set(*gradient, field::LinearGradientAngle, degrees(lin.int_attr("ang").value_or(0)));
        read_nullable(lin, "scaled", *gradient, prop::LinearGradientScaled);
    } else if (XmlNode path = node.child(ns::a, "path")) {
        read_enum(path, "path", *gradient, prop::GradientShape, en::GradientShape::xml, source);
        if (XmlNode focus = path.child(ns::a, "fillToRect")) {
            // Sides not given count as 0. An a:fillToRect without attributes is therefore 0, 0, 0,
            // 0, which matches no direction and goes to keep_focus, whereas a path with no
            // a:fillToRect at all leaves both direction and focus unset.
            int64_t l = focus.int_attr("l").value_or(0), t = focus.int_attr("t").value_or(0);
            int64_t r = focus.int_attr("r").value_or(0), b = focus.int_attr("b").value_or(0);
            if (!set_direction(*gradient, {l, t, r, b})) keep_focus(*gradient, focus, {l, t, r, b});
        }
    }
    if (XmlNode tile = node.child(ns::a, "tileRect")) kept::keep(*gradient, kKeptTileRect, {tile});
}

// Foreground is written before background, as the schema orders them, and a colour object with no
// colour in it is skipped, so it does not leave an empty a:fgClr or a:bgClr. Without a pattern
// object the element is written bare.
void write_pattern(XmlWriter& xml, const gen::GenObject& fill) {
    Gen pattern = model::get(fill, field::PatternFormat);
    xml.open("a:pattFill");
    if (pattern) {
        enum_attr(xml, "prst", *pattern, prop::PatternStyle, en::PatternStyle::xml);
        Gen fore = model::property(*pattern, prop::ForeColor);
        if (fore && has_colour(*fore)) xml.open("a:fgClr"), write_colour(xml, *fore), xml.close();
        Gen back = model::property(*pattern, prop::BackColor);
        if (back && has_colour(*back)) xml.open("a:bgClr"), write_colour(xml, *back), xml.close();
    }
    xml.close();
}

void read_pattern(const XmlNode& node, gen::GenObject& fill, PartSource& source) {
    Gen pattern = sub(fill, prop::PatternFormat, "Velmora.Dudeze.PatternFormat");
    read_enum(node, "prst", *pattern, prop::PatternStyle, en::PatternStyle::xml, source);
    read_colour_into(node.child(ns::a, "fgClr"), *pattern, prop::ForeColor, source);
    read_colour_into(node.child(ns::a, "bgClr"), *pattern, prop::BackColor, source);
}

// A picture's stored image: the frame's own or its picture's.
Gen image_of(const gen::GenObject& picture_fill) {
    // Null when the format has no picture or the picture has no image; write_picture_fill then
    // falls back on the image its caller hands it.
    Gen picture = model::get(picture_fill, field::Picture);
    return picture ? model::get(*picture, field::Image) : nullptr;
}

// The order is shared by index with kCrops and kStretches, so the three arrays must change
// together. The first letter of each name is also what write_rect looks for in the letters
// read_rect returned.
const char* const kRect[] = {"l", "t", "r", "b"};

// Whether it wrote the rectangle (none while all four are 0): its sides but
// those of 0, which `given` (the sides' letters read, as read_rect gives them)
// keeps where it names them.
bool write_rect(XmlWriter& xml, PartSink& sink, const char* element, const gen::GenObject& format,
                const char* const (&names)[4], std::string_view given = {}) {
    int64_t v[4];
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        // thousandths of a percent, 32-bit: beyond, left out and warned of
        double scaled = number_value(format, names[i]).value_or(0) * 1000.0;
        // Percent becomes thousandths, so a crop of 12.5 is written as 12500. A value that is not
        // finite is replaced by 0 before the range test is reached. Zero is judged after rounding,
        // so 0.0001 percent counts as no crop.
        v[i] = std::isfinite(scaled) && within(scaled, double{INT32_MIN}, double{INT32_MAX}, format, names[i], sink)
                   ? std::llround(scaled) : 0;
        any = any || v[i] != 0;
    }
    if (!any) return false;
    xml.open(element);
    // With 25 percent on the right and `given` as "lb", this writes l="0", r="25000" and b="0" and
    // leaves t out, as the source did.
    for (int i = 0; i < 4; ++i)
        if (v[i] || given.find(kRect[i][0]) != std::string_view::npos) xml.attr(kRect[i], v[i]);
    xml.close();
    return true;
}

// Reads the sides the rectangle gives; returns their letters ("lb": its left and bottom).
std::string read_rect(const XmlNode& node, gen::GenObject& format, const char* const (&names)[4]) {
    std::string given;
    if (!node) return given;
    for (int i = 0; i < 4; ++i)
        if (std::optional<int64_t> v = node.int_attr(kRect[i])) {
            // A side that is absent is not set at all, while a side given as 0 is set to 0 and its
            // letter recorded. That difference is what lets write_rect repeat an explicit zero.
            format.set(names[i], static_cast<double>(*v) / 1000.0);
            given += kRect[i];
        }
    return given;
}

constexpr const char* kCrops[] = {prop::CropLeft, prop::CropTop, prop::CropRight, prop::CropBottom};
constexpr const char* kStretches[] = {prop::StretchOffsetLeft, prop::StretchOffsetTop, prop::StretchOffsetRight,
                                      prop::StretchOffsetBottom};

}  // namespace

namespace dml {

// Lets a caller without markup give a gradient its focus. A rectangle equal to a direction is
// stored as that direction; any other is turned into an a:fillToRect element and kept by the same
// route as one read from a document, so that writer and renderer see no difference.
void set_gradient_focus(gen::GenObject& gradient, const std::array<int64_t, 4>& ltrb) {
    if (set_direction(gradient, ltrb)) return;
    // The namespace is declared on the element because it is parsed here as a document of its own,
    // where the "a" prefix would otherwise be unbound.
    std::string markup = std::string("<a:fillToRect xmlns:a=\"") + ns::a + "\"";
    for (std::size_t i = 0; i < 4; ++i) markup += std::string(" ") + "ltrb"[i] + "=\"" + std::to_string(ltrb[i]) + "\"";
    markup += "/>";
    XmlDocument focus(Bytes(markup.begin(), markup.end()), "fillToRect");
    keep_focus(gradient, focus.root(), ltrb);
}

// Brings the numbers into the form kept_ellipse accepts. The remainder keeps its sign, so 450 is
// noted as 90 and -450 as -90. to_string writes six decimals, which is the precision of the note.
void set_gradient_ellipse(gen::GenObject& gradient, double share, double angle) {
    if (!std::isfinite(angle)) angle = 0;
    kept::note(gradient, kNotedEllipse,
               std::to_string(std::clamp(share, 0.0, 1.0)) + " " + std::to_string(std::fmod(angle, 360.0)));
}

// A share that is not finite becomes 0.5 and an angle that is not finite becomes 0, so the note
// can be parsed again by kept_rectangles. A square centred in the shape, at 45 degrees and without
// border, is noted as "1 0.500000 0.500000 45.000000 0.000000".
void set_gradient_rectangles(gen::GenObject& gradient, bool square, double cx, double cy, double angle, double border) {
    auto share = [](double v) { return std::to_string(std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.5); };
    kept::note(gradient, kNotedRectangles,
               std::string(square ? "1 " : "0 ") + share(cx) + " " + share(cy) + " " +
                   std::to_string(std::isfinite(angle) ? std::fmod(angle, 360.0) : 0.0) + " " + share(border));
}

}  // namespace dml

// A picture's image operations as the children of its a:blip: the
// operation's type, its element, its numbers and flags.
struct BlipOperation {
    // The class name without kEffectsPrefix, which the writer strips and the reader puts in front
    // again.
    const char* type;
    // Must carry the two characters "a:": the writer uses the name whole, while the reader
    // compares from the third character on.
    const char* element;
    // Attribute, property and unit of each number, used by write_attributes and read_attributes
    // alike, so both directions convert by the same unit.
    std::initializer_list<Attribute> numbers;
    std::initializer_list<std::pair<const char*, const char*>> colours;  // property, wrapper element (null: none)
};
// An operation is supported in both directions by one row here. A type or an element without a row
// is warned of and left out by the writer and the reader respectively.
const BlipOperation kBlipOperations[] = {
    {"AlphaBiLevel", "a:alphaBiLevel", {{"thresh", prop::Threshold, Unit::fraction}}, {}},
    {"AlphaCeiling", "a:alphaCeiling", {}, {}},
    {"AlphaFloor", "a:alphaFloor", {}, {}},
    {"AlphaInverse", "a:alphaInv", {}, {}},
    {"AlphaModulateFixed", "a:alphaModFix", {{"amt", prop::Amount, Unit::fraction}}, {}},
    {"AlphaReplace", "a:alphaRepl", {{"a", prop::Alpha, Unit::fraction}}, {}},
    {"BiLevel", "a:biLevel", {{"thresh", prop::Threshold, Unit::fraction}}, {}},
    {"Blur", "a:blur", {{"rad", prop::Radius, Unit::points}, {"grow", prop::Grow, Unit::flag}}, {}},
    {"ColorChange", "a:clrChange", {}, {{prop::FromColor, "a:clrFrom"}, {prop::ToColor, "a:clrTo"}}},
    {"ColorReplace", "a:clrRepl", {}, {{prop::Color, nullptr}}},
    {"Duotone", "a:duotone", {}, {{prop::Color1, nullptr}, {prop::Color2, nullptr}}},
    {"GrayScale", "a:grayscl", {}, {}},
    {"HSL", "a:hsl", {{"hue", prop::Hue, Unit::angle}, {"sat", prop::Saturation, Unit::fraction}, {"lum", prop::Luminance, Unit::fraction}}, {}},
    {prop::Luminance, "a:lum", {{"bright", prop::Brightness, Unit::fraction}, {"contrast", prop::Contrast, Unit::fraction}}, {}},
    {"Tint", "a:tint", {{"hue", prop::Hue, Unit::angle}, {"amt", prop::Amount, Unit::fraction}}, {}},
};
constexpr std::string_view kEffectsPrefix = "Velmora.Dudeze.Effects.";

void write_blip_operations(XmlWriter& xml, PartSink& sink, const gen::GenObject* picture) {
    Gen list = picture ? model::get(*picture, field::ImageTransform) : nullptr;
    for (const Gen& operation : list ? velmora::standin::model::objects(*list) : std::vector<Gen>{}) {
        std::string_view type = operation->type_name();
        // Finding the prefix at position 0 means the name starts with it:
        // "Velmora.Dudeze.Effects.Blur" becomes "Blur". A name without the prefix is compared as
        // it is.
        if (type.rfind(kEffectsPrefix, 0) == 0) type.remove_prefix(kEffectsPrefix.size());
        const BlipOperation* found = nullptr;
        for (const BlipOperation& op : kBlipOperations)
            if (type == op.type) found = &op;
        if (!found) {
            sink.warn("a picture's image operation of this kind (not written)");
            continue;
        }
        xml.open(found->element);
        write_attributes(xml, *operation, found->numbers);
        for (const auto& [property, wrapper] : found->colours) {
            Gen colour = model::property(*operation, property);
            // The test comes before the wrapper is opened, so an unset colour leaves out its
            // a:clrFrom or a:clrTo as well.
            if (!colour || !has_colour(*colour)) continue;
            if (wrapper) xml.open(wrapper);
            write_colour(xml, *colour);
            if (wrapper) xml.close();
        }
        xml.close();
    }
}

void read_blip_operations(const XmlNode& blip, PartSource& source, gen::GenObject& picture) {
    std::vector<gen::Value> items;
    for (const XmlNode& child : blip.children(ns::a)) {
        const BlipOperation* found = nullptr;
        for (const BlipOperation& op : kBlipOperations)
            if (child.local_name() == std::string_view(op.element + 2)) found = &op;
        if (!found) {
            // The extension list is no operation and is passed over in silence, since
            // keep_blip_extensions takes it up separately.
            if (child.local_name() != "extLst") source.warn("a picture's image operation of this kind (not read)");
            continue;
        }
        Gen operation = gen::make_object(std::string(kEffectsPrefix) + found->type);
        // Has to come before read_attributes, so that a "grow" attribute in the markup replaces
        // the default rather than being overwritten by it.
        if (std::string_view(found->type) == "Blur") model::set(*operation, field::Grow, true);  // the schema's default
        read_attributes(child, *operation, found->numbers);
        // Counts the colours without a wrapper, which all sit directly under the operation's
        // element. The count tells read_colour which of them is meant: 0 for a duotone's Color1, 1
        // for its Color2.
        std::size_t plain = 0;
        for (const auto& [property, wrapper] : found->colours) {
            Gen colour = sub(*operation, property, "Velmora.Dudeze.ColorFormat");
            if (wrapper) {
                if (XmlNode holder = child.child(ns::a, wrapper + 2)) read_colour(holder, *colour, source);
            } else {
                read_colour(child, *colour, source, plain);  // a duotone's two, in order
                ++plain;
            }
        }
        items.emplace_back(std::in_place_type<ObjectPtr>, std::move(operation));
    }
    // The collection is made only when an operation was read, so a plain picture does not gain an
    // empty transform list.
    if (!items.empty()) sub(picture, prop::ImageTransform, "Velmora.Dudeze.Effects.ImageTransformOperationCollection")->set_items(std::move(items));
}

constexpr const char* kZeroDpi = "blipFill@dpi=0";  // the file's dpi="0", written again while the dpi stays 0

// The a:blip of a picture fill format, its source rectangle and its stretch
// or tile: shared by shape fills and pictures (element "a:blipFill" or "p:blipFill").
void dml::write_picture_fill(XmlWriter& xml, PartSink& sink, const gen::GenObject& format, std::string_view element,
                        const gen::GenObject* frame_image) {
    // The children follow the schema's sequence: the blip, the source rectangle, then tile or
    // stretch.
    xml.open(element);
    // A positive dpi is always written. Zero is written only if the note shows it was read as "0",
    // because a zero in the model alone does not tell a given value from a default. A negative
    // value is clamped for the test and so is left out.
    if (std::optional<int64_t> dpi = model::find(format, field::Dpi);
        dpi && (clamped(*dpi, int64_t{0}, INT64_MAX, format, prop::Dpi, sink) > 0 || (*dpi == 0 && !kept::noted(format, kZeroDpi).empty())))
        xml.attr("dpi", *dpi);
    nullable_attr(xml, "rotWithShape", format, prop::RotateWithShape);
    Gen image = image_of(format);
    // The format's own picture wins; the frame's image is used just when the format has none.
    const gen::GenObject* stored = image ? image.get() : frame_image;
    // held packed as read: written with its stream, its kind told by its head
    media::Bytes packed = stored ? media::packed_data(*stored, prop::BinaryData) : media::Bytes{};
    // At most one of `packed` and `data` is filled, and the packed form is preferred. Later steps
    // tell the two cases apart by whether `packed` is empty.
    media::Bytes data = stored && packed.empty() ? media::binary_data(*stored) : media::Bytes{};
    if (!data.empty() || !packed.empty()) {
        Gen picture = model::get(format, field::Picture);
        std::string read_id = picture ? kept::noted(*picture, kReadBlipId) : std::string();
        // Telling the image's content type takes just its opening bytes, so no more than these are
        // asked of the unpacking.
        constexpr std::size_t kKindHead = 64;
        std::string id = packed.empty()
                             ? sink.add_media_as(data, media::image_content_type(data), rel::image, read_id)
                             : sink.add_packed_media_as(packed, media::image_content_type(unpack_head(packed, kKindHead)),
                                                        rel::image, read_id);
        // Inside the blip the operations come first and the extension list last, which is the
        // order the schema requires.
        xml.open("a:blip").attr("r:embed", id);
        write_blip_operations(xml, sink, picture.get());
        write_blip_extensions(xml, sink, picture.get(), data, packed);
        xml.close();
    } else if (stored) {
        sink.warn("a picture without stored image bytes dropped");
    } else if (element == "p:blipFill") {
        sink.warn("a picture frame without a picture written without one");
    }
    // a source rectangle as read: empty, or with the sides of 0 it gave
    std::string cropped = kept::noted(format, "srcRect");
    // The note is a list of side letters or the word "none", which contains none of the letters l,
    // t, r and b and so names no side. Read as an empty a:srcRect and still uncropped, the format
    // gets the empty element again; with no note and no crop nothing is written.
    if (!write_rect(xml, sink, "a:srcRect", format, kCrops, cropped) && !cropped.empty()) xml.leaf("a:srcRect");
    bool tile = model::find(format, field::PictureFillMode) == std::optional<int64_t>(en::PictureFillMode::Tile);
    if (tile && !kept::noted(format, kNoFillMode).empty()) {
        // a fill read of neither a tile nor a stretch, still tiled: written of neither
    } else if (tile) {
        xml.open("a:tile");
        kept::write_attributes(xml, format, kKeptTile);
        xml.close();
    } else {
        xml.open("a:stretch");
        // Joining the rounded sides by OR finds any that is not 0. A sum would not do: offsets of
        // -5 and 5 percent become -5000 and 5000 and would cancel out, losing the rectangle.
        int64_t any = 0;
        for (const char* name : kStretches) any |= std::llround(number_value(format, name).value_or(0) * 1000.0);
        if (any)
            write_rect(xml, sink, "a:fillRect", format, kStretches);
        else
            xml.leaf("a:fillRect");
        xml.close();
    }
    xml.close();
}

void dml::keep_blip_extensions(const XmlNode& blip, PartSource& source, gen::GenObject& picture,
                               const gen::GenObject& image) {
    // Stored under a key taken from the image's data, which ties the extensions to this image
    // rather than to the picture as such.
    if (XmlNode list = blip.child(ns::a, "extLst"))
        kept::keep(picture, "blip/extLst", list.children(), source, stored_key(image, prop::BinaryData));
}

// Writes the kept extensions only while the picture still holds the image they were read with. The
// guard is worked out from whichever form of the bytes is present, so it has to agree with the key
// keep_blip_extensions stored.
void dml::write_blip_extensions(XmlWriter& xml, PartSink& sink, const gen::GenObject* picture, const Bytes& data,
                                const Bytes& packed) {
    // the guard, a pass over the bytes, taken only where extensions were kept
    if (!picture || !kept::holds_any(*picture, "blip/extLst")) return;
    std::string guard = packed.empty() ? crc_key(data) : packed_key(packed);
    // Tested before a:extLst is opened, so that a changed image leaves no empty list behind.
    if (!kept::holds(*picture, "blip/extLst", guard)) return;
    xml.open("a:extLst");
    kept::write(xml, sink, *picture, "blip/extLst", guard);
    xml.close();
}

// Reads a blip fill into a picture fill format; the image becomes a new
// stored picture of the bytes the relationship names.
void dml::read_picture_fill(const XmlNode& node, PartSource& source, gen::GenObject& format) {
    if (std::optional<int64_t> dpi = node.int_attr("dpi")) {
        model::set(format, field::Dpi, *dpi);
        if (*dpi == 0) kept::note(format, kZeroDpi, "1");  // as PowerPoint writes a shape's picture fill
    }
    read_nullable(node, "rotWithShape", format, prop::RotateWithShape);
    if (XmlNode blip = node.child(ns::a, "blip")) {
        std::optional<std::string> id = blip.attr("embed", ns::r);
        // A blip without r:embed ends up the same as one whose relationship yields no medium:
        // there is no image, a warning is given, and its operations and extensions are not read
        // either.
        std::optional<Bytes> packed = id ? source.related_packed_medium(*id) : std::nullopt;
        if (packed) {
            Gen picture = sub(format, prop::Picture, "Velmora.Dudeze.Picture");
            Gen image = read_packed_image(std::move(*packed), source);
            model::set(*picture, field::Image, ObjectPtr(image));
            // Noted on the picture, where write_picture_fill finds it and passes it to the sink
            // along with the bytes.
            kept::note(*picture, kReadBlipId, *id);
            read_blip_operations(blip, source, *picture);
            // Needs the image as well as the picture, since the extensions are kept under a key of
            // the image's data; it can run only once the image has been read.
            keep_blip_extensions(blip, source, *picture, *image);
        } else {
            source.warn("a picture without its image part dropped");
        }
    }
    if (XmlNode crop = node.child(ns::a, "srcRect")) {
        // noted: the sides given, "none" where it gives none
        std::string given = read_rect(crop, format, kCrops);
        // An empty note would look the same as no a:srcRect at all, hence the word "none" for a
        // rectangle that gives no side.
        kept::note(format, "srcRect", given.empty() ? "none" : given);
    }
    if (XmlNode tile = node.child(ns::a, "tile")) {
        model::set(format, field::PictureFillMode, en::PictureFillMode::Tile);
        note_tile(tile, format);
    } else if (XmlNode stretch = node.child(ns::a, "stretch")) {
        model::set(format, field::PictureFillMode, en::PictureFillMode::Stretch);
        // An a:stretch without a:fillRect is no special case: read_rect returns at once for an
        // absent node and the offsets stay unset, which the writer treats as 0.
        read_rect(stretch.child(ns::a, "fillRect"), format, kStretches);
    } else if (node.is(ns::a, "blipFill")) {
        // a fill of neither: tiled from the top left at the image's size, as LibreOffice draws it
        model::set(format, field::PictureFillMode, en::PictureFillMode::Tile);
        // The same text note_tile would produce for an a:tile without attributes: full size, no
        // shift, column 0 and row 0. It gives kept_tile a placement although no tile element was
        // read.
        kept::note(format, kNotedTile, "100000 100000 0 0 0 0");
        kept::note(format, kNoFillMode, "1");
    }
}

void write_fill(XmlWriter& xml, PartSink& sink, const gen::GenObject& fill) {
    std::optional<int64_t> kind = model::find(fill, field::FillType);
    // No fill type means no element at all, and the default case below does the same for an
    // undefined one. That differs from NoFill, which is written as a:noFill and states that there
    // is no fill.
    if (!kind) return;
    switch (*kind) {
        case en::FillType::NoFill:
            xml.leaf("a:noFill");
            break;
        case en::FillType::Solid: {
            xml.open("a:solidFill");
            write_required_colour(xml, model::property(fill, prop::SolidFillColor).get());
            xml.close();
            break;
        }
        case en::FillType::Gradient:
            write_gradient(xml, sink, fill);
            break;
        case en::FillType::Pattern:
            write_pattern(xml, fill);
            break;
        case en::FillType::Picture:
            // A picture fill lacking its format object is still written as an empty a:blipFill, so
            // that its type is kept.
            if (Gen picture = model::get(fill, field::PictureFillFormat))
                write_picture_fill(xml, sink, *picture, "a:blipFill", nullptr);
            else
                xml.leaf("a:blipFill");
            break;
        case en::FillType::Group:
            xml.leaf("a:grpFill");
            break;
        default:
            break;
    }
}

// Returns whether the node was a fill element. For any other name it returns before touching
// `fill`, so callers may offer it every child in turn. The type is set last, after the content has
// been read into the fill's own sub-objects.
bool read_fill_element(const XmlNode& node, PartSource& source, gen::GenObject& fill) {
    std::string_view name = node.local_name();
    int64_t kind = en::FillType::NotDefined;
    if (name == "noFill") {
        kind = en::FillType::NoFill;
    } else if (name == "solidFill") {
        kind = en::FillType::Solid;
        read_colour_into(node, fill, prop::SolidFillColor, source);
    } else if (name == "gradFill") {
        kind = en::FillType::Gradient;
        read_gradient(node, fill, source);
    } else if (name == "pattFill") {
        kind = en::FillType::Pattern;
        read_pattern(node, fill, source);
    } else if (name == "blipFill") {
        kind = en::FillType::Picture;
        read_picture_fill(node, source, *sub(fill, prop::PictureFillFormat, "Velmora.Dudeze.PictureFillFormat"));
    } else if (name == "grpFill") {
        kind = en::FillType::Group;
    } else {
        return false;
    }
    model::set(fill, field::FillType, kind);
    return true;
}

// The first fill element decides and later ones are ignored. Other children, such as a line's dash
// or arrowheads, are simply passed over, and a holder with no fill element leaves the type unset.
void read_fill(const XmlNode& holder, PartSource& source, gen::GenObject& fill) {
    for (const XmlNode& node : holder.children(ns::a))
        if (read_fill_element(node, source, fill)) return;
}

// ---------------------------------------------------------------- lines

namespace {


// The sketch style as the line's extension: the element of each sketch type
// (its LineSketchType member's token; NotDefined has none).
constexpr const char* kSketchUri = "{C807C97D-BFC1-408E-A445-0C87EB9F89A2}";
constexpr const char* kSketchNs = "http://schemas.microsoft.com/office/drawing/2018/sketchyshapes";

// The sketch type's token (null: none).
const char* sketch_type(const gen::GenObject& line) {
    // Null also where a sketch format exists but its type has no token, so callers can treat "no
    // sketch" as one case.
    Gen sketch = model::get(line, field::SketchFormat);
    return sketch ? en::LineSketchType::to_xml(model::find(*sketch, field::SketchType)) : nullptr;
}

// The line's extension list: its sketch style (as read, with its seed and
// geometry, while the line has the type it was read with), then the
// extensions kept.
void write_line_extensions(XmlWriter& xml, PartSink& sink, const gen::GenObject& line) {
    const char* type = sketch_type(line);
    // The flag says whether there is a sketch style to write, and the callback relies on it, since
    // it joins `type` to a string and could not do so with null.
    kept::write_extensions(xml, sink, line, "ln/extLst", "a:extLst", type != nullptr, [&] {
        // The style's type is the guard: the extension as read is repeated only while the type is
        // unchanged. Once the type has been set to another, this returns false and a new extension
        // is built below.
        if (kept::write(xml, sink, line, "ln/sketch", type)) return;
        xml.open("a:ext").attr("uri", kSketchUri);
        // The "sd" value is fixed, so a line whose sketch was not taken from a document is written
        // identically at each save.
        xml.open("ask:lineSketchStyleProps").attr("xmlns:ask", kSketchNs).attr("sd", int64_t{1219033472});
        xml.open("ask:type").leaf(std::string("ask:") + type).close();
        xml.close().close();
    });
}

void read_line_extensions(const XmlNode& node, PartSource& source, gen::GenObject& line) {
    XmlNode list = node.child(ns::a, "extLst");
    for (const XmlNode& ext : list.children(ns::a, "ext")) {
        if (ext.attr("uri") != std::optional<std::string>(kSketchUri)) continue;
        XmlNode type = ext.child(kSketchNs, "lineSketchStyleProps").child(kSketchNs, "type");
        // The type is given by an element's name rather than by an attribute. Names that from_xml
        // does not know set nothing.
        for (const XmlNode& element : type.children(kSketchNs))
            if (auto member = en::LineSketchType::from_xml(element.local_name()))
                model::set(*sub(line, prop::SketchFormat, "Velmora.Dudeze.SketchFormat"), field::SketchType, *member);
        // Kept under the token of the type just set, the same token write_line_extensions asks
        // with. Without a recognised type there is no key and the sketch is not kept.
        if (const char* read = sketch_type(line)) kept::keep(line, "ln/sketch", {ext}, source, read);
    }
    // The sketch extension is excluded here because it is handled above; kept in both places, it
    // would be written twice.
    kept::keep_extensions(line, "ln/extLst", list, source, {kSketchUri});
}

// Serves both ends of a line. Each attribute is written only if its property has a token, and if
// none has, the element is left out too, so an end that was never set does not appear as an empty
// a:headEnd or a:tailEnd.
void write_end(XmlWriter& xml, const char* element, const gen::GenObject& line, const char* style, const char* width,
               const char* length) {
    const char* type = en::LineArrowheadStyle::to_xml(int_value(line, style));
    const char* w = en::LineArrowheadWidth::to_xml(int_value(line, width));
    const char* len = en::LineArrowheadLength::to_xml(int_value(line, length));
    if (!type && !w && !len) return;
    xml.open(element);
    if (type) xml.attr("type", type);
    if (w) xml.attr("w", w);
    if (len) xml.attr("len", len);
    xml.close();
}

// The inverse of write_end. Without the element nothing is set, so the end stays undefined rather
// than becoming an explicit "no arrowhead".
void read_end(const XmlNode& node, gen::GenObject& line, const char* style, const char* width, const char* length,
              PartSource& source) {
    if (!node) return;
    read_enum(node, "type", line, style, en::LineArrowheadStyle::xml, source);
    read_enum(node, "w", line, width, en::LineArrowheadWidth::xml, source);
    read_enum(node, "len", line, length, en::LineArrowheadLength::xml, source);
}

}  // namespace

// Attributes go first, then the children in the schema's sequence: fill, dash, join, head end,
// tail end, extensions. The element's name is the caller's choice, so the same code writes any
// element with a line's content.
void write_line(XmlWriter& xml, PartSink& sink, const gen::GenObject& line, std::string_view element) {
    xml.open(element);
    // An unset width leaves "w" out. The final comparison keeps out a negative width, and NaN with
    // it, whatever `within` answered.
    if (std::optional<double> width = number_value(line, prop::Width);
        width && within(*width, 0.0, HUGE_VAL, line, prop::Width, sink) && *width >= 0)
        xml.attr("w", emu(*width));  // 0 too: a hairline
    enum_attr(xml, "cap", line, prop::CapStyle, en::LineCapStyle::xml);
    enum_attr(xml, "cmpd", line, prop::Style, en::LineStyle::xml);
    enum_attr(xml, "algn", line, prop::Alignment, en::LineAlignment::xml);
    if (Gen fill = model::get(line, field::FillFormat)) write_fill(xml, sink, *fill);
    std::optional<int64_t> dash = model::find(line, field::DashStyle);
    // Preset dashes are recognised by having a token. The custom style is tested for by itself,
    // and an undefined one matches neither branch and writes no dash.
    if (const char* token = en::LineDashStyle::to_xml(dash)) {
        xml.open("a:prstDash").attr("val", token).close();
    } else if (dash == en::LineDashStyle::Custom) {
        xml.open("a:custDash");
        std::optional<std::vector<double>> pattern = lines::numbers_of(line, prop::CustomDashPattern);
        if (pattern) {
            // The pattern alternates dash and gap, and each pair makes one a:ds. A last number
            // without a partner is not written: 3, 1, 2 gives a single a:ds of 3 and 1.
            for (std::size_t i = 0; i + 1 < pattern->size(); i += 2)
                xml.open("a:ds").attr("d", percent((*pattern)[i])).attr("sp", percent((*pattern)[i + 1])).close();
        }
        xml.close();
    }
    std::optional<int64_t> join = model::find(line, field::JoinStyle);
    if (join == en::LineJoinStyle::Round) xml.leaf("a:round");
    if (join == en::LineJoinStyle::Bevel) xml.leaf("a:bevel");
    // a negative limit is none, whatever the join
    std::optional<double> limit = model::find(line, field::MiterLimit);
    if (limit) limit = clamped(*limit, 0.0, HUGE_VAL, line, prop::MiterLimit, sink);
    if (join == en::LineJoinStyle::Miter) {
        xml.open("a:miter");
        // A limit of 0, which is also what a negative one was clamped to, is expressed by leaving
        // "lim" out.
        if (limit && *limit > 0) xml.attr("lim", percent(*limit));
        xml.close();
    }
    write_end(xml, "a:headEnd", line, prop::BeginArrowheadStyle, prop::BeginArrowheadWidth, prop::BeginArrowheadLength);
    write_end(xml, "a:tailEnd", line, prop::EndArrowheadStyle, prop::EndArrowheadWidth, prop::EndArrowheadLength);
    write_line_extensions(xml, sink, line);
    xml.close();
}

void read_line(const XmlNode& node, PartSource& source, gen::GenObject& line) {
    warn_unknown(source, node, {"noFill", "solidFill", "gradFill", "pattFill", "blipFill", "grpFill", "prstDash", "custDash", "round", "bevel", "miter", "headEnd", "tailEnd"});
    // A missing "w" leaves the width unset, while a negative one is read as 0.
    if (std::optional<double> width = emu_attr(node, "w")) line.set(prop::Width, std::max(0.0, *width));
    read_enum(node, "cap", line, prop::CapStyle, en::LineCapStyle::xml, source);
    read_enum(node, "cmpd", line, prop::Style, en::LineStyle::xml, source);
    read_enum(node, "algn", line, prop::Alignment, en::LineAlignment::xml, source);
    // The fill format is asked for whether or not the line has a fill element; with none, its type
    // simply stays unset and write_fill writes nothing for it.
    read_fill(node, source, *sub(line, prop::FillFormat, "Velmora.Dudeze.LineFillFormat"));
    if (XmlNode dash = node.child(ns::a, "prstDash")) {
        read_enum(dash, "val", line, prop::DashStyle, en::LineDashStyle::xml, source);
    } else if (XmlNode custom = node.child(ns::a, "custDash")) {
        // Every a:ds adds exactly two numbers, with 0 for a missing attribute, so the list has an
        // even length and write_line can pair it up again: two a:ds elements give four numbers.
        std::vector<double> pattern;
        for (const XmlNode& ds : custom.children(ns::a, "ds")) {
            pattern.push_back(fraction(ds.int_attr("d").value_or(0)));
            pattern.push_back(fraction(ds.int_attr("sp").value_or(0)));
        }
        // Set even if a:custDash has no entries, so that the line is still written with a custom
        // dash and not as one without any.
        model::set(line, field::DashStyle, en::LineDashStyle::Custom);
        lines::set_numbers(line, prop::CustomDashPattern, pattern);
    }
    // The schema allows a single join. Were there several, the later assignment would win: bevel
    // over round, and miter over both.
    if (node.child(ns::a, "round")) model::set(line, field::JoinStyle, en::LineJoinStyle::Round);
    if (node.child(ns::a, "bevel")) model::set(line, field::JoinStyle, en::LineJoinStyle::Bevel);
    if (XmlNode miter = node.child(ns::a, "miter")) {
        model::set(line, field::JoinStyle, en::LineJoinStyle::Miter);
        // A miter without "lim" leaves the limit unset, and write_line then writes a:miter without
        // the attribute again.
        if (std::optional<int64_t> limit = miter.int_attr("lim")) model::set(line, field::MiterLimit, fraction(*limit));
    }
    read_end(node.child(ns::a, "headEnd"), line, prop::BeginArrowheadStyle, prop::BeginArrowheadWidth, prop::BeginArrowheadLength,
             source);
    read_end(node.child(ns::a, "tailEnd"), line, prop::EndArrowheadStyle, prop::EndArrowheadWidth, prop::EndArrowheadLength,
             source);
    read_line_extensions(node, source, line);
}

}  // namespace velmora::standin::ooxml
