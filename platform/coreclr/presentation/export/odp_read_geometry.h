// Geometry of OpenDocument drawing shapes as the model holds custom
// geometry: enhanced geometries evaluated with their equations and
// modifiers, SVG paths, point lists and ellipse segments, in the shape's own
// box (points, before rotation and flips); arrowheads and hatches by form.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "presentation/fill/fill_model.h"
#include "presentation/ooxml/xml.h"
#include "presentation/shapes/shape_geometry.h"

namespace velmora::standin::presentation::odf {

using GeometryWarn = std::function<void(const std::string&)>;

// A draw:enhanced-geometry's draw:enhanced-path in a box of `width` x
// `height` points (empty: it has none, or none that draws). `text` is set to
// its first text area when it names one.
std::vector<shapes::Outline> enhanced_outlines(const ooxml::XmlNode& geometry, double width, double height,
                                               const GeometryWarn& warn, shapes::Rect* text = nullptr);

// An svg:d path of the coordinates of `view_box` in that box.
std::vector<shapes::Outline> svg_outlines(std::string_view d, std::string_view view_box, double width,
                                          double height, const GeometryWarn& warn);
// A draw:points list (a polygon is closed, a polyline neither closed nor filled).
std::vector<shapes::Outline> point_outlines(std::string_view points, std::string_view view_box, double width,
                                            double height, bool closed);
// A draw:regular-polygon of `corners` corners in its box, a star of as many points when `concave`, its
// inner corners at (1 - `sharpness`) of the way out.
std::vector<shapes::Outline> regular_polygon_outlines(int corners, bool concave, double sharpness, double width,
                                                      double height);
// A draw:ellipse or draw:circle of draw:kind "arc", "section" or "cut" from
// `start` to `end` degrees (counter-clockwise from the right).
std::vector<shapes::Outline> ellipse_outlines(std::string_view kind, double start, double end, double width,
                                              double height);

// What a drawing shape (draw:custom-shape, rect, ellipse, circle, path,
// polygon, polyline, regular-polygon, caption) draws in a box of `width` x `height` points: the preset
// its draw:type names, with the preset's adjustments where an "ooxml-" kind
// gives them, else its outlines (empty with no preset: a rectangle).
struct ShapeGeometry {
    std::string preset;
    std::vector<int64_t> adjustments;
    std::vector<shapes::Outline> outlines;
    bool fontwork = false;  // its text drawn along its path: a rectangle of its text
    // the text warp a fontwork kind draws as (empty: one it does not name), its name and its
    // adjustments' names and values as a text frame format's warp adjustments hold them
    std::string warp;
    // fontwork's text path settings, as a text frame format's fontwork path holds them: its mode, its
    // scale and whether its letters stand as tall
    std::string text_path;
    std::optional<shapes::Rect> text;  // the enhanced geometry's first text area
};
// How a caption's pointer runs (its style's draw:caption-* properties; LibreOffice's defaults unset): an angled
// connector line of a run and a slant, an angled line straight to its point, or a straight line level
// along the way it leaves; leaving horizontally, vertically or as the point lies; its escape along the side
// it leaves (a share, else a length; the middle unset), `gap` off it; the run's length, half the way where
// it fits it.
struct CaptionStyle {
    enum class Type { connector, line, straight } type = Type::connector;
    enum class Direction { horizontal, vertical, automatic } direction = Direction::horizontal;
    std::optional<double> escape_share, escape_length;
    double gap = 0;
    bool fit = true;
    double line_length = 0;
};
CaptionStyle caption_style(const ooxml::XmlNode& graphic_properties);
// What a shape read of a caption is drawn as (its type, size, flips and adjustments, or custom paths):
// while a writer finds the same, the shape is that caption still.
std::string caption_guard(const gen::GenObject& shape);
// The points a caption's pointer runs through to its point (x, y), in its box of `width` x `height`.
std::vector<shapes::Point> caption_pointer(double x, double y, const CaptionStyle& style, double width, double height);
ShapeGeometry shape_geometry(const ooxml::XmlNode& node, double width, double height, const GeometryWarn& warn,
                             const CaptionStyle& caption = {});

// The shape given these outlines, drawn in a `width` by `height` box, as its custom geometry (false: none held).
bool set_custom_geometry(gen::GenObject& shape, const std::vector<shapes::Outline>& outlines, double width, double height);

// The LineArrowheadStyle xml token whose form a draw:marker's path draws
// (nullptr: none near it).
const char* marker_token(std::string_view d, std::string_view view_box);

// The PatternStyle a draw:hatch draws nearest: lines at its angle, crossed
// when double or triple.
int64_t hatch_pattern(const ooxml::XmlNode& hatch);
// A draw:hatch's own lines kept on the pattern format it is read as (its distance, style and
// rotation), drawn and written back while its pattern stays the one read.
void keep_hatch(const ooxml::XmlNode& hatch, gen::GenObject& pattern);
// A hatch's lines `distance` points apart, `count` families (single, double, triple) turned `angle`
// degrees counter-clockwise, as LibreOffice draws them.
fill::Hatch hatch_lines(double distance, int count, double angle);
// Whether a draw:hatch draws the lines of `lines` (to a hundredth of a point and a tenth of a degree).
bool same_hatch(const ooxml::XmlNode& hatch, const fill::Hatch& lines);

// The advance in points of a line of `text` in the font `face` at `size` points.
double text_advance(const std::string& text, const std::string& face, double size);
// The width and height in points of the ink of a line of `text` in the font `face` at `size` points.
std::pair<double, double> text_ink(const std::string& text, const std::string& face, double size);

// A length in points ("2.5cm", "12pt", "0.5in"...); nullopt when it is none.
std::optional<double> odf_length(std::string_view text);

}  // namespace velmora::standin::presentation::odf
