// What a geometry path answers as .NET does: drawing commands appended or
// inserted at a segment index, removed by index, read back as segments; its
// fill mode and stroke flag. Shape elements give their outline as a drawing
// path. The conversions to and from the drawing model serve ShapeUtil.
#include "presentation/shapes/geometry_paths.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/generic.h"
#include "runtime/interop.h"
#include "drawing/geometry/drawing2d_support.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "gen_shapes_base_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::geometry_paths {

namespace {

// The GeometryPath[] arrays of the presentation module's assembly.
constexpr const char* kPathArrayTag = "CCD332E7";
constexpr const char* kAssembly = "WrpInterop.Velmora.Dudeze";
constexpr const char* kCommand = prop::PathCommand;
constexpr const char* kData = prop::SegmentData;

using geometry::PointFRec;
namespace pt = geometry::point_type;

// The drawing path being built, with the current point and its open figure.
struct Builder {
    // Points and types run in parallel, one type per point; start_if_needed and to push to both,
    // which keeps their lengths equal.
    geometry::Path path;
    // Where the next command starts. A move changes it without adding a point, and closing sets it
    // back to figure_start.
    PointFRec current{0, 0};
    PointFRec figure_start{0, 0};
    // True from a figure's start point until a close or the next move. While it is true the path
    // has at least one point, which the close command relies on.
    bool open = false;

    // The start point is written when something is first drawn, so moves with no drawing leave no
    // trace: move to 1,1, move to 5,5, line to 9,5 gives just the points 5,5 and 9,5.
    void start_if_needed() {
        if (open) return;
        path.points.push_back(current);
        path.types.push_back(pt::start);
        figure_start = current;
        open = true;
    }
    // Expects an open figure. Called without start_if_needed, it would add a point that follows no
    // start point.
    void to(PointFRec p, uint8_t type) {
        path.points.push_back(p);
        path.types.push_back(type);
        current = p;
    }
    // Adds exactly three Bézier points after the current one, the grouping from_drawing_path reads
    // back.
    void cubic(PointFRec c1, PointFRec c2, PointFRec end) {
        start_if_needed();
        to(c1, pt::bezier);
        to(c2, pt::bezier);
        to(end, pt::bezier);
    }
};

PointFRec point(const std::vector<float>& data, std::size_t pair) {
    // Pair n needs 2n + 2 floats, so pair 1 needs four. A segment with too little data yields the
    // origin instead of reading past its end.
    if (data.size() < 2 * pair + 2) return {0, 0};
    return {data[2 * pair], data[2 * pair + 1]};
}

PointFRec lerp(PointFRec a, PointFRec b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The arc on the ellipse of that width and height that starts at the current
// point, as Bézier points (without the start).
void arc(Builder& b, const std::vector<float>& data) {
    // The data is width, height, start angle and sweep in degrees. Writing the size tests as !(x >
    // 0) also turns away NaN, which x <= 0 would let through. A skipped arc neither opens a figure
    // nor moves the current point.
    if (data.size() < 4 || !(data[0] > 0) || !(data[1] > 0) || data[3] == 0) return;
    // An infinite start has no remainder, so it is refused. An infinite sweep is allowed, because
    // the clamp below makes it one full turn. The start is reduced by whole turns and keeps its
    // sign: 450 becomes 90, -450 becomes -90.
    if (!std::isfinite(data[2]) || std::isnan(data[3])) return;
    // An arc is at most one turn, whatever sweep it names.
    float start = std::fmod(data[2], 360.0f), sweep = std::clamp(data[3], -360.0f, 360.0f);
    geometry::Path shape;
    // Built in a box at the origin first, since the ellipse's place is not known, only that its
    // start must fall on the current point.
    shape.add_arc({0, 0, data[0], data[1]}, start, sweep);
    // One curve takes a start and three more points; with fewer there is nothing to draw.
    if (shape.points.size() < 4) return;
    // The shift that brings the arc's start onto the current point. For a 100 by 50 ellipse from
    // angle 0 the start is 100,25; with the current point at 10,10 the shift is -90,-15. It is
    // taken before the loop, as each to() moves the current point.
    double dx = b.current.x - shape.points[0].x, dy = b.current.y - shape.points[0].y;
    b.start_if_needed();
    // Point 0 is skipped because it coincides with the current point, which is already in the
    // path.
    for (std::size_t i = 1; i < shape.points.size(); ++i)
        b.to({shape.points[i].x + dx, shape.points[i].y + dy}, pt::bezier);
}

}  // namespace

Gen new_segment(const Segment& segment) {
    auto object = std::make_shared<gen::GenObject>(kPathSegmentType);
    model::set(*object, field::PathCommand, segment.command);
    // Coordinates are kept as the raw bytes of their floats, so a line's two numbers take 8 bytes.
    // segment_of reads them the same way, and both sides must change together.
    std::vector<uint8_t> bytes(segment.data.size() * sizeof(float));
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes; a close command has no data.
    if (!bytes.empty()) std::memcpy(bytes.data(), segment.data.data(), bytes.size());
    object->set(kData, std::move(bytes));
    return object;
}

Segment segment_of(const gen::GenObject& object) {
    // An object without a command reads as command 0, and one without data as an empty list.
    Segment out{0, {}};
    if (auto command = model::find(object, field::PathCommand)) out.command = static_cast<uint8_t>(*command);
    gen::Value data = object.get(kData);
    if (auto* bytes = std::get_if<std::vector<uint8_t>>(&data)) {
        // Rounds down to whole floats, so 10 bytes give two numbers and the last two bytes are
        // ignored. Copying with memcpy avoids relying on the alignment of the byte buffer.
        out.data.resize(bytes->size() / sizeof(float));
        if (!out.data.empty()) std::memcpy(out.data.data(), bytes->data(), out.data.size() * sizeof(float));
    }
    return out;
}

std::vector<Segment> segments_of(const gen::GenObject& path) {
    std::vector<Segment> out;
    for (const Gen& object : model::objects(path)) out.push_back(segment_of(*object));
    return out;
}

// Makes a fresh object for every segment, so the new path shares none with the path the segments
// were read from.
Gen new_geometry_path(const std::vector<Segment>& segments) {
    auto path = std::make_shared<gen::GenObject>(kGeometryPathType);
    std::vector<gen::Value> items;
    for (const Segment& segment : segments) items.emplace_back(ObjectPtr(new_segment(segment)));
    path->set_items(std::move(items));
    return path;
}

// Replays the commands in order through one Builder, since each starts where the one before it
// ended. Quadratic curves and arcs come out as cubic ones.
geometry::Path to_drawing_path(const std::vector<Segment>& segments) {
    Builder b;
    for (const Segment& s : segments) {
        switch (s.command) {
        case command::move_to:
            b.current = point(s.data, 0);
            // Ends the current figure without closing it: its last point gets no close flag, and
            // the next drawing command begins a new figure at the new point.
            b.open = false;
            break;
        case command::line_to:
            b.start_if_needed();
            b.to(point(s.data, 0), pt::line);
            break;
        case command::quad_bezier_to: {
            PointFRec control = point(s.data, 0), end = point(s.data, 1);
            // The same curve as a cubic: each inner point lies two thirds of the way from an end
            // to the control point. From 0,0 with control 3,6 to 6,0 they are 2,4 and 4,4.
            b.cubic(lerp(b.current, control, 2.0 / 3), lerp(end, control, 2.0 / 3), end);
            break;
        }
        case command::cubic_bezier_to:
            b.cubic(point(s.data, 0), point(s.data, 1), point(s.data, 2));
            break;
        case command::arc_to:
            arc(b, s.data);
            break;
        case command::close:
            // A close with nothing drawn since the last move or close is ignored. The test also
            // guarantees that types is not empty for back().
            if (b.open) {
                // Closing is a flag on the figure's last point, not a point of its own, so it is
                // added to the type already there.
                b.path.types.back() |= pt::close;
                b.open = false;
                // Drawing that goes on after a close starts from the closed figure's first point,
                // as a new figure.
                b.current = b.figure_start;
            }
            break;
        // An unknown command is skipped without moving the current point, and the rest of the path
        // is still drawn.
        default:
            break;
        }
    }
    b.path.start_new = true;
    return b.path;
}

// The reverse of to_drawing_path in shape, not in commands: what began as a quadratic curve or an
// arc comes back as cubic curves.
std::vector<Segment> from_drawing_path(const geometry::Path& path) {
    std::vector<Segment> out;
    auto xy = [&](std::size_t i) {
        return std::vector<float>{static_cast<float>(path.points[i].x), static_cast<float>(path.points[i].y)};
    };
    // Stops at the shorter of the two lists, so a point without a type is not read.
    for (std::size_t i = 0; i < path.points.size() && i < path.types.size(); ++i) {
        // Strips the flags to compare the plain type; the close flag is read from the unmasked
        // value further down.
        uint8_t type = path.types[i] & pt::mask;
        std::size_t last = i;
        if (type == pt::start) {
            out.push_back({command::move_to, xy(i)});
        } else if (type == pt::bezier && i + 2 < path.points.size()) {
            // Reached when all three points of the curve are there. A Bézier point with fewer than
            // two after it falls to the last branch and becomes a line.
            std::vector<float> data;
            for (std::size_t k = i; k < i + 3; ++k) {
                std::vector<float> p = xy(k);
                data.insert(data.end(), p.begin(), p.end());
            }
            out.push_back({command::cubic_bezier_to, std::move(data)});
            // The curve's third point carries its close flag, and the loop must go on after it.
            // With i = 1, last becomes 3 and the next point read is 4.
            last = i + 2;
        } else {
            out.push_back({command::line_to, xy(i)});
        }
        // Looks at the last point consumed, so the close follows the line or curve that ends the
        // figure.
        if (path.types[last] & pt::close) out.push_back({command::close, {}});
        i = last;
    }
    return out;
}

std::vector<ObjectPtr> custom_paths(const gen::GenObject& shape) {
    gen::Value value = shape.get(prop::GeometryPaths);
    auto* p = std::get_if<ObjectPtr>(&value);
    // Stays null when the property is unset or holds something other than an array; the result is
    // then empty, which callers can take as no custom paths.
    auto array = p ? std::dynamic_pointer_cast<generic::ArrayBase>(*p) : nullptr;
    std::vector<ObjectPtr> paths;
    if (array) array->objects(paths);
    return paths;
}

// Records the box the paths' coordinates refer to; path_box reads it back.
void note_path_box(gen::GenObject& shape, double width, double height) {
    model::set(shape, field::GeometryPathsWidth, width);
    model::set(shape, field::GeometryPathsHeight, height);
}

PathBox path_box(const gen::GenObject& shape, double width, double height) {
    const double w = model::find(shape, field::GeometryPathsWidth).value_or(0);
    const double h = model::find(shape, field::GeometryPathsHeight).value_or(0);
    // Each side falls back on its own: a recorded width of 200 with height 0, asked with 100 by
    // 50, gives 200 by 50. NaN fails the > 0 test, and infinity is caught by isfinite.
    return {w > 0 && std::isfinite(w) ? w : width, h > 0 && std::isfinite(h) ? h : height};
}

ObjectPtr path_array(std::vector<ObjectPtr> paths) {
    // Created with length 0; assign_objects then puts the paths in.
    ObjectPtr array = generic::new_array(kPathArrayTag, 0, kAssembly);
    auto typed = std::dynamic_pointer_cast<generic::ArrayBase>(array);
    // Null when the array is not of the expected kind or refuses the objects, so a caller must
    // check before using it.
    if (!typed || !typed->assign_objects(std::move(paths))) return nullptr;
    return array;
}

}  // namespace velmora::standin::geometry_paths

namespace {

namespace gs = velmora::standin::gen;
namespace gp = velmora::standin::geometry_paths;
namespace sh = velmora::standin::shapes;
namespace sl = velmora::standin::slides;
using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using velmora::standin::make_handle;
using velmora::standin::interop::guarded;

constexpr const char* kFillMode = prop::FillMode;
constexpr const char* kStroke = prop::Stroke;
constexpr const char* kSingleTag = "FCB07591";
constexpr const char* kSegmentArrayTag = "5568D16E";

// One place for the exception, marked noreturn because it leaves only by throwing.
[[noreturn]] void insert_out_of_range() {
    throw DotNetException{"System.ArgumentOutOfRangeException",
                          "Index must be within the bounds of the List. (Parameter 'index')"};
}

// Appends the segment, or inserts it before the segment at `index` (the end
// allowed).
void add(Call& call, void* handle, gp::Segment segment, int64_t index = -1) {
    guarded(call, [&] {
        auto path = gs::self(handle);
        std::vector<sl::Gen> all = model::objects(*path);
        // A negative index means append. The insert overloads pass a uint32_t, which widens to
        // int64_t without turning negative, so 4294967295 is refused as out of range and not
        // mistaken for -1.
        if (index < 0) {
            // With three segments, indexes 0 to 3 are accepted, 3 placing the new one at the end;
            // 4 throws before anything is changed.
            index = static_cast<int64_t>(all.size());
        } else if (static_cast<uint64_t>(index) > all.size()) {
            insert_out_of_range();
        }
        all.insert(all.begin() + index, gp::new_segment(segment));
        // The vector is a copy of the path's list, so the change takes effect when it is written
        // back.
        model::set_objects(*path, all);
    });
}

std::vector<float> xy(const void* point) {
    // The caller must pass a valid pointer to a drawing point; its type is not checked here and
    // null would be dereferenced.
    auto* p = static_cast<const velmora::standin::drawing::PointFRec*>(point);
    return {static_cast<float>(p->x), static_cast<float>(p->y)};
}

// Flattens the points in argument order to x1, y1, x2, y2 and so on, the layout that point() reads
// by pair.
std::vector<float> xys(std::initializer_list<const void*> points) {
    std::vector<float> out;
    for (const void* p : points) {
        std::vector<float> pair = xy(p);
        out.insert(out.end(), pair.begin(), pair.end());
    }
    return out;
}

void remove_at(Call& call, void* handle, int32_t index) {
    guarded(call, [&] {
        auto path = gs::self(handle);
        std::vector<sl::Gen> all = model::objects(*path);
        // Comes before the erase, which is undefined for an index outside the list. Unlike in add,
        // the position just past the last segment names nothing to remove.
        sl::check_index(index, all.size(), false);
        all.erase(all.begin() + index);
        model::set_objects(*path, all);
    });
}

void* path_data(Call& call, void* handle) {
    return guarded<void*>(call, nullptr, [&] { return sl::object_array(call, kSegmentArrayTag, model::objects(*gs::self(handle))); });
}

uint8_t fill_mode(Call& call, void* handle) {
    return guarded<uint8_t>(call, 0, [&] {
        // An unset mode reads as the normal fill and is not stored by reading it.
        return static_cast<uint8_t>(model::get_or(*gs::self(handle), field::FillMode, gp::kFillNormal));
    });
}

uint8_t stroke(Call& call, void* handle) {
    return guarded<uint8_t>(call, 0, [&] {
        // A path is stroked until told otherwise.
        return static_cast<uint8_t>(model::get_or(*gs::self(handle), field::Stroke, true));
    });
}

// Shared by the fill mode and stroke setters; the value is stored as given, without a range check.
void set_value(Call& call, void* handle, const char* name, gs::Value value) {
    guarded(call, [&] { gs::self(handle)->set(name, std::move(value)); });
}

void* segment_data(Call& call, void* handle) {
    return guarded<void*>(call, nullptr, [&] {
        gp::Segment segment = gp::segment_of(*gs::self(handle));
        auto& type = velmora::standin::generic::element_type_for(call.assembly, kSingleTag);
        auto array = std::dynamic_pointer_cast<velmora::standin::generic::ArrayBase>(type.new_array(0));
        // Fills a new array with the decoded numbers, so writing into it does not change the
        // segment. Passing through double loses nothing, since every float has an exact double.
        array->assign_numbers(std::vector<double>(segment.data.begin(), segment.data.end()));
        return make_handle(array);
    });
}

// A shape element's outline in the shape's own coordinates: its path of
// the shape's geometry, else its parent shape's box (empty without one).
void* element_outline(Call& call, void* handle) {
    return guarded<void*>(call, nullptr, [&] {
        auto element = gs::self(handle);
        auto outline = std::make_shared<velmora::standin::drawing2d::PathObject>();
        // The element's own outline has priority even when it is empty; the box is used when no
        // outline is set at all.
        if (sl::Gen path = model::get(*element, field::Outline)) {
            outline->path = gp::to_drawing_path(gp::segments_of(*path));
        } else if (sl::Gen shape = model::get(*element, field::ParentShape)) {
            sh::Frame f = sh::frame_of(*shape);
            // The rectangle starts at 0,0 and leaves out the frame's x and y, because the result
            // is in the shape's own coordinates. A shape with no width or no height gives an empty
            // path.
            if (f.width > 0 && f.height > 0) outline->path.add_rectangle({0, 0, f.width, f.height});
        }
        return make_handle(outline);
    });
}

using P = const void*;

}  // namespace

// The members both the class and the interface bind.
#define VELMORA_GEOMETRY_PATH_SHIMS                                                                                \
    void call_000_LineTo(Call& c, void* h, P p) { add(c, h, {gp::command::line_to, xy(p)}); }                     \
    void call_001_LineTo(Call& c, void* h, float x, float y) { add(c, h, {gp::command::line_to, {x, y}}); }      \
    void call_002_LineTo(Call& c, void* h, P p, uint32_t i) { add(c, h, {gp::command::line_to, xy(p)}, i); }      \
    void call_003_LineTo(Call& c, void* h, float x, float y, uint32_t i) {                                        \
        add(c, h, {gp::command::line_to, {x, y}}, i);                                                             \
    }                                                                                                             \
    void call_000_CubicBezierTo(Call& c, void* h, P a, P b, P d) {                                                \
        add(c, h, {gp::command::cubic_bezier_to, xys({a, b, d})});                                                \
    }                                                                                                             \
    void call_001_CubicBezierTo(Call& c, void* h, float x1, float y1, float x2, float y2, float x3, float y3) {   \
        add(c, h, {gp::command::cubic_bezier_to, {x1, y1, x2, y2, x3, y3}});                                      \
    }                                                                                                             \
    void call_002_CubicBezierTo(Call& c, void* h, P a, P b, P d, uint32_t i) {                                    \
        add(c, h, {gp::command::cubic_bezier_to, xys({a, b, d})}, i);                                             \
    }                                                                                                             \
    void call_003_CubicBezierTo(Call& c, void* h, float x1, float y1, float x2, float y2, float x3, float y3,     \
                                uint32_t i) {                                                                     \
        add(c, h, {gp::command::cubic_bezier_to, {x1, y1, x2, y2, x3, y3}}, i);                                   \
    }                                                                                                             \
    void call_000_QuadraticBezierTo(Call& c, void* h, P a, P b) {                                                 \
        add(c, h, {gp::command::quad_bezier_to, xys({a, b})});                                                    \
    }                                                                                                             \
    void call_001_QuadraticBezierTo(Call& c, void* h, float x1, float y1, float x2, float y2) {                   \
        add(c, h, {gp::command::quad_bezier_to, {x1, y1, x2, y2}});                                               \
    }                                                                                                             \
    void call_002_QuadraticBezierTo(Call& c, void* h, P a, P b, uint32_t i) {                                     \
        add(c, h, {gp::command::quad_bezier_to, xys({a, b})}, i);                                                 \
    }                                                                                                             \
    void call_003_QuadraticBezierTo(Call& c, void* h, float x1, float y1, float x2, float y2, uint32_t i) {       \
        add(c, h, {gp::command::quad_bezier_to, {x1, y1, x2, y2}}, i);                                            \
    }                                                                                                             \
    void call_000_MoveTo(Call& c, void* h, P p) { add(c, h, {gp::command::move_to, xy(p)}); }                     \
    void call_001_MoveTo(Call& c, void* h, float x, float y) { add(c, h, {gp::command::move_to, {x, y}}); }      \
    void call_000_RemoveAt(Call& c, void* h, int32_t i) { remove_at(c, h, i); }                                   \
    void call_000_CloseFigure(Call& c, void* h) { add(c, h, {gp::command::close, {}}); }                          \
    void call_000_ArcTo(Call& c, void* h, float w, float ht, float s, float sw) {                                 \
        add(c, h, {gp::command::arc_to, {w, ht, s, sw}});                                                         \
    }                                                                                                             \
    void* get_PathData(Call& c, void* h) { return path_data(c, h); }                                              \
    uint8_t get_FillMode(Call& c, void* h) { return fill_mode(c, h); }                                            \
    void set_FillMode(Call& c, void* h, uint8_t v) { set_value(c, h, kFillMode, uint64_t{v}); }                   \
    uint8_t get_Stroke(Call& c, void* h) { return stroke(c, h); }                                                 \
    void set_Stroke(Call& c, void* h, bool v) { set_value(c, h, kStroke, v); }

namespace velmora::standin::delegates::Velmora::Dudeze::GeometryPath {
// In these shims the overloads ending in a uint32_t insert before that index and the others
// append. MoveTo, ArcTo and CloseFigure have no inserting form. Points and plain coordinates end
// up as the same float list.
VELMORA_GEOMETRY_PATH_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::GeometryPath

namespace velmora::standin::delegates::Velmora::Dudeze::PathSegment {
void* get_SegmentData(Call& c, void* h) { return segment_data(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::PathSegment


namespace velmora::standin::delegates::Velmora::Dudeze::ShapeElement {
void* get_GraphicsPath(Call& c, void* h) { return element_outline(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ShapeElement
