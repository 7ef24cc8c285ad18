// The effective fill of a fill format, a shape and a page background, as
// the renderer and the effective-data objects read it: the fill's own
// settings where its type is defined, else what its shape's style gives
// (the style's fill reference and colour, through the theme's colours).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "presentation/fill/colour_model.h"
#include "presentation/model/model.h"

namespace velmora::standin::fill {

enum class FillKind { not_defined, none, solid, gradient, pattern, picture, group };

// A hatch: up to three families of parallel lines in a pattern's foreground
// colour, `distance` points apart, at angles in degrees anticlockwise from
// the page's x axis, over its background colour.
struct Hatch {
    double distance;
    int count;
    double angles[3];
};

struct Stop {
    double position = 0;  // 0..1 along the gradient
    Argb colour;
};

struct Fill {
    FillKind kind = FillKind::not_defined;
    Argb colour;  // solid
    // Gradient: stops in their order, the linear angle (degrees, clockwise
    // from the x axis), the shape (GradientShape value), direction and flip.
    std::vector<Stop> stops;
    double angle = 0;
    bool scaled = false;
    int64_t gradient_shape = 0;
    int64_t direction = 0;
    int64_t tile_flip = 0;
    bool linear = true;  // false for the path shapes (rectangle, radial, path)
    // A path gradient's focus rectangle that no direction names: its
    // margins from the box's left, top, right and bottom, as fractions of
    // the box (as read; the first stop fills it).
    std::optional<std::array<double, 4>> focus;
    // A circle path drawn as an ellipse of the box's proportions, as read
    // from a document that draws it so: the share of the ellipse's long
    // axis past its short one that the first stop's ellipse (a line) keeps,
    // and the ellipse's turn (degrees counter-clockwise in the box).
    struct Ellipse {
        double share = 1, angle = 0;
    };
    std::optional<Ellipse> ellipse;
    // A rectangle path drawn as LibreOffice draws a square or rectangular
    // gradient, as read from a document that draws it so: rectangles about
    // (cx, cy) (shares of the box turned by `angle`, degrees
    // counter-clockwise, and grown to hold it), the outermost `border` in
    // from that box (a share of its size), growing in proportion to it when
    // `square`, else equally far in from its sides; the first stop at the
    // middle, the last from the outermost out.
    struct Rectangles {
        bool square = false;
        double cx = 0.5, cy = 0.5, angle = 0, border = 0;
    };
    std::optional<Rectangles> rectangles;
    // Pattern: its PatternStyle member (nullopt: not defined, or no member)
    // and its two colours.
    std::optional<int64_t> pattern;
    Argb fore, back;
    // a hatch of its own a pattern was read with (drawn and written instead of the pattern's)
    std::optional<Hatch> hatch;
    std::string hatch_name, hatch_display_name;  // its names as read (empty: none)
    // Picture: the Picture object, crops and stretch offsets (percentages),
    // tiled or stretched.
    std::shared_ptr<gen::GenObject> picture;
    double crop_left = 0, crop_top = 0, crop_right = 0, crop_bottom = 0;
    double stretch_left = 0, stretch_top = 0, stretch_right = 0, stretch_bottom = 0;
    bool tile = false;
    // A tile's placement as read: its scale (fractions), its offset (points)
    // and the point of the box and of the tile laid on each other (a
    // RectangleAlignment member's column and row in halves: 0 left or top).
    double tile_sx = 1, tile_sy = 1, tile_tx = 0, tile_ty = 0;
    int tile_column = 0, tile_row = 0;
    // every other row of tiles moved along by this share of a tile's width
    // (of columns down by a share of its height when `tile_offset_columns`)
    double tile_offset = 0;
    bool tile_offset_columns = false;
    int64_t dpi = 0;
    bool rotate_with_shape = false;
    bool from_style = false;  // the shape's style gave it (its own fill was never set)
};

// The focus rectangle that no direction names of a gradient format read
// from a package (l, t, r, b in thousandths of a percent of the box), as
// the package reader, which keeps it, gives it; ooxml/ registers it.
using KeptFocus = std::optional<std::array<int64_t, 4>> (*)(const gen::GenObject& gradient);
void register_kept_focus(KeptFocus read);
// The ellipse share (Fill::ellipse) of a circle path gradient format read
// from a package; ooxml/ registers it.
using KeptEllipse = std::optional<Fill::Ellipse> (*)(const gen::GenObject& gradient);
void register_kept_ellipse(KeptEllipse read);
// The rectangles (Fill::rectangles) of a rectangle path gradient format read
// from a document; ooxml/ registers it.
using KeptRectangles = std::optional<Fill::Rectangles> (*)(const gen::GenObject& gradient);
void register_kept_rectangles(KeptRectangles read);
// The hatch of its own (Fill::hatch, its names) a pattern format read from a
// document keeps while its pattern is the one read, set on `fill`; export/
// registers it.
using KeptHatch = void (*)(const gen::GenObject& pattern, Fill& fill);
void register_kept_hatch(KeptHatch read);

// The placement of a picture fill format's tile read from a package, as the
// package reader, which keeps it, gives it (false: none kept); ooxml/
// registers it.
struct TilePlacement {
    double sx = 1, sy = 1, tx = 0, ty = 0;
    int column = 0, row = 0;
    double offset = 0;  // Fill::tile_offset
    bool offset_columns = false;
};
using KeptTile = bool (*)(const gen::GenObject& picture_fill, TilePlacement& placement);
void register_kept_tile(KeptTile read);

// FillType values as the enumeration gives them.
int64_t fill_type(FillKind kind);
FillKind fill_kind(int64_t fill_type_value);

// The fill a fill format gives by itself (its colours resolved in `context`);
// a line's fill format, which keeps the same settings, reads the same way.
Fill format_fill(const gen::GenObject& fill_format, const Context& context);
// The FillFormatEffectiveData object that shows a fill.
std::shared_ptr<gen::GenObject> effective_data(const Fill& fill);
// The effective list of a picture's image transform operations (null: none)
// in that data, as effects/, which stands on colours, registers it.
using EffectiveOperations = std::shared_ptr<gen::GenObject> (*)(const gen::GenObject* operations);
void register_effective_operations(EffectiveOperations make);
// A shape's effective fill: its own fill, else (a placeholder) that of the
// placeholder it fills on its layout, then its master, else its style's
// (auto shapes that are no placeholders), else none.
Fill shape_fill(const gen::GenObject& shape);
// The fill format's effective fill, resolved through the shape or page
// background that holds it.
Fill effective_fill(const gen::GenObject& fill_format);
// A page's effective background fill: its own, else its layout's, else its
// master's; kind not_defined when none has one.
Fill page_background(const gen::GenObject& page);

// A shape style's colour reference ("FillColor", "LineColor", "EffectColor",
// "FontColor") as the style gives it, its defaults the Office style's
// (accent 1, the line darkened by half, light 1 for the font).
Argb style_colour(const gen::GenObject& shape, const char* reference);
// Gives a new colour format of a style reference its default colour.
void set_style_reference(gen::GenObject& format, const char* reference);
// Whether a shape has a style to draw and write: a new auto shape or
// connector has the default one; a shape read without a style, and a
// placeholder, have none until a style reference is read or set.
bool has_style(const gen::GenObject& shape);

// The 8 x 8 tile of a PatternStyle member (NotDefined's when it is none):
// one byte a row, the high bit leftmost, a set bit the foreground.
const uint8_t* pattern_tile(std::optional<int64_t> pattern_style);

// The hatch a PatternStyle member is drawn as (NotDefined's when it is none).
const Hatch& pattern_hatch(std::optional<int64_t> pattern_style);

}  // namespace velmora::standin::fill
