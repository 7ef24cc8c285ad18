// A shape's geometry, the one source its picture, its connection sites, its
// text rectangle, its geometry paths and its shape elements come from: the
// preset of its shape type evaluated with its adjustments, or its custom
// geometry paths, in the shape's own box (points, origin at its top left
// corner, before rotation and flips).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gen/shim_support.h"
#include "presentation/shapes/geometry_paths.h"

namespace velmora::standin::shapes {

struct Point {
    double x = 0, y = 0;
};

// PathFillModeType values as the stand-in's enumeration gives them; a shape
// element's fill source has the same values.
namespace fill_mode {
constexpr uint8_t none = 5;
constexpr uint8_t normal = 78;
constexpr uint8_t lighten = 151;
constexpr uint8_t lighten_less = 224;
constexpr uint8_t darken = 46;
constexpr uint8_t darken_less = 119;
}  // namespace fill_mode

// One path of a shape's geometry: its commands, how it is filled (a line is
// not), whether it is stroked and whether an extrusion may take it.
struct Outline {
    std::vector<geometry_paths::Segment> segments;
    uint8_t fill = fill_mode::normal;
    bool stroked = true;
    bool extrusion_ok = true;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
};

struct Geometry {
    std::vector<Outline> outlines;
    std::vector<Point> sites;  // connection sites, in the preset's order
    Rect text;                 // where the shape's text goes
};

// ShapeType values as the stand-in's enumeration gives them.
namespace shape_type {
constexpr int32_t not_defined = 101;
constexpr int32_t custom = 8020;
constexpr int32_t line = 15939;
constexpr int32_t rectangle = 47615;
constexpr int32_t straight_connector = 768244;
}  // namespace shape_type

// The shape type a shape shows: its own, a connector's straight line when it
// has none, else a rectangle (picture frames, media and other frames).
int32_t shape_type_of(const gen::GenObject& shape);

// A preset's adjustment: its name and its default raw value.
struct AdjustmentDefault {
    std::u16string name;
    int64_t raw;
};
// The adjustments of a shape type's preset, in the preset's order (none for
// a type without a preset of its own).
std::vector<AdjustmentDefault> preset_adjustments(int32_t shape_type);

// Adjustment values by name, as a shape holds them.
struct AdjustmentValue {
    std::string name;
    int64_t raw;
};
// The preset of a shape type in a box of `width` x `height` points, its
// adjustments taken by name from `values` (the preset's defaults for those
// missing); a type without a preset of its own is a rectangle.
Geometry preset_geometry(int32_t shape_type, double width, double height,
                         const std::vector<AdjustmentValue>& values);

// The preset named `name` (a shape's or a text warp's, as DrawingML names
// them) in a box of `width` x `height` points, its adjustments taken by name
// from `values`; nullopt when there is no such preset.
std::optional<Geometry> named_geometry(const std::string& name, double width, double height,
                                       const std::vector<AdjustmentValue>& values);

// What a text frame format keeps of a text warp's adjustments (its
// WarpAdjustments): the warp's name, then each adjustment's name and value.
std::string warp_adjustments_text(const std::string& warp, const std::vector<AdjustmentValue>& values);
// The adjustments `format` keeps for the warp `warp` (none where it keeps
// another warp's, or none).
std::vector<AdjustmentValue> warp_adjustments(const gen::GenObject& format, const std::string& warp);

// How fontwork sets its text on its paths (OpenDocument's draw:text-path-mode, -scale and
// -same-letter-heights), as a text frame format keeps them (its FontworkPath): the mode ("normal",
// "path" or "shape"), the scale ("path": stretched along the paths; "shape": at the text's own
// width), whether each letter stands the paths' full height, and whether its style aligns its text
// area (draw:textarea-horizontal-align; without it LibreOffice sets the text at the paths' start).
struct FontworkPath {
    std::string mode = "normal";
    std::string scale = "path";
    bool same_heights = false;
    bool area_aligned = true;
};
std::string fontwork_path_text(const FontworkPath& path);
// The settings `format` keeps while it keeps the adjustments of the warp `warp` (nullopt: none).
std::optional<FontworkPath> fontwork_path(const gen::GenObject& format, const std::string& warp);

// The shape's geometry in a box of `width` x `height` points. Custom
// geometry (paths set on the shape) replaces the preset's outline, has no
// connection sites and sets its text in the whole box. A group has none of
// its own.
Geometry geometry_of(const gen::GenObject& shape, double width, double height);

}  // namespace velmora::standin::shapes
