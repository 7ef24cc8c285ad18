// Geometry paths of the presentation documents: a path object holds its
// segments (each a PathSegment with its command and numbers) as its items,
// its fill mode and its stroke flag, and converts to and from the drawing
// model's point-and-type paths.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gen/shim_support.h"
#include "drawing/geometry/geometry.h"

namespace velmora::standin::geometry_paths {

using Gen = std::shared_ptr<gen::GenObject>;

constexpr const char* kGeometryPathType = "Velmora.Dudeze.GeometryPath";
constexpr const char* kPathSegmentType = "Velmora.Dudeze.PathSegment";

// PathCommandType values as the stand-in's enumeration gives them.
namespace command {
constexpr uint8_t close = 5;
constexpr uint8_t move_to = 78;
constexpr uint8_t line_to = 151;
constexpr uint8_t arc_to = 224;
constexpr uint8_t quad_bezier_to = 46;
constexpr uint8_t cubic_bezier_to = 119;
}  // namespace command

// PathFillModeType.Normal: a new path's fill mode.
constexpr uint8_t kFillNormal = 78;

struct Segment {
    uint8_t command;
    std::vector<float> data;  // points as x, y pairs; an arc's width, height, start and sweep
};

// A new PathSegment; a PathSegment's command and numbers, and those of a
// path's segments.
Gen new_segment(const Segment& segment);
Segment segment_of(const gen::GenObject& segment);
std::vector<Segment> segments_of(const gen::GenObject& path);
// A new geometry path of these segments (fill mode Normal, stroked).
Gen new_geometry_path(const std::vector<Segment>& segments);

// The custom paths a shape holds as its GeometryPaths array (none: empty),
// and a new array of `paths` as .NET holds them (null: not made).
std::vector<ObjectPtr> custom_paths(const gen::GenObject& shape);
ObjectPtr path_array(std::vector<ObjectPtr> paths);
// The size of the frame a shape's custom paths were read or set in, which they scale from to the size the
// shape is drawn or written at (none noted: the size asked for, unscaled).
struct PathBox {
    double width, height;
};
void note_path_box(gen::GenObject& shape, double width, double height);
PathBox path_box(const gen::GenObject& shape, double width, double height);

// The drawing path a geometry path draws: moves start figures, quadratic
// curves and arcs become cubic Béziers, a close closes the figure and goes
// back to its start; a drawing command with no figure open starts one at
// the current point (the origin at first).
geometry::Path to_drawing_path(const std::vector<Segment>& segments);
// The commands of a drawing path: a move per figure, lines, cubic curves
// and a close for each closed figure.
std::vector<Segment> from_drawing_path(const geometry::Path& path);

}  // namespace velmora::standin::geometry_paths
