// A shape's box placed on its slide through its frame and its groups.
#include "presentation/shapes/shape_placement.h"
#include "gen_text_enums_delegates.h"

namespace en = velmora::standin::enums::Velmora::Dudeze;

#include <algorithm>
#include <cmath>

namespace velmora::standin::shapes {

namespace {

// Groups nest no deeper than this (as the frames count them).
constexpr int kMaxNesting = 64;

// Turns and mirrors about (cx, cy): rotation first on the unflipped box.
cairo_matrix_t about_centre(double cx, double cy, const Frame& f) {
    // Each cairo call below puts its step ahead of those already in m, so a point is carried to
    // the centre, mirrored, turned and carried back. The calls therefore read in the reverse of
    // the order in which they act, and swapping the rotate and scale lines would turn a shape with
    // one flip the other way.
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, cx, cy);
    cairo_matrix_rotate(&m, f.rotation * M_PI / 180);
    cairo_matrix_scale(&m, flipped(f.flip_h) ? -1 : 1, flipped(f.flip_v) ? -1 : 1);
    cairo_matrix_translate(&m, -cx, -cy);
    return m;
}

}  // namespace

// Every value other than True counts as unflipped, so a flip that was never set needs no case of
// its own.
bool flipped(int64_t nullable_bool) { return nullable_bool == en::NullableBool::True; }
int64_t flip_of(bool flipped) { return flipped ? en::NullableBool::True : en::NullableBool::False; }

namespace {

// `f`, in the space `group`'s frame is given in, into the group's child space.
Frame into_child_space(const gen::GenObject& group, const Frame& group_frame, Frame f) {
    // The offset from the group's corner is divided by the scale and counted from the child
    // space's origin. With sx 0.5, the group at x 100 and the child space at x 0, an x of 150
    // becomes 0 + 50 / 0.5 = 100 and a width of 40 becomes 80. Rotation and flips pass through
    // unchanged.
    std::optional<ChildSpace> space = child_space(group);
    if (!space) return f;
    double sx = child_scale(group_frame.width, space->width), sy = child_scale(group_frame.height, space->height);
    f.x = space->x + (f.x - group_frame.x) / sx;
    f.y = space->y + (f.y - group_frame.y) / sy;
    f.width /= sx;
    f.height /= sy;
    return f;
}

// `f`, given on the slide, into the space the shapes of `group` are stored in.
Frame into_group(const gen::GenObject& group, Frame f, int depth) {
    // Both the group's frame and f start out on the slide. Where there is an outer group, both go
    // through it first, since into_child_space subtracts one from the other and they must be in
    // the same space.
    Frame g = frame_of(group);
    if (Gen outer = depth < kMaxNesting ? parent_group(group) : nullptr) {
        g = into_group(*outer, g, depth + 1);
        f = into_group(*outer, f, depth + 1);
    }
    return into_child_space(group, g, f);
}

}  // namespace

Frame stored_frame(const gen::GenObject& shape) {
    Frame f = frame_of(shape);
    Gen group = parent_group(shape);
    return group ? into_group(*group, f, 0) : f;
}

ChildSpace stored_child_space(const gen::GenObject& group) {
    // Without a child space, into_child_space leaves the shapes in the space around the group. The
    // group's own stored frame is then the matching answer, as it maps that space onto itself.
    if (std::optional<ChildSpace> space = child_space(group)) return *space;
    Frame f = stored_frame(group);
    return {f.x, f.y, f.width, f.height};
}

cairo_matrix_t frame_matrix(const Frame& f) {
    // The move to (x, y) is added last and so acts first: the box is put in place, then turned
    // about its centre. For a 100 x 50 box at (10, 20) turned by 90 degrees, corner (0, 0) goes to
    // (10, 20) and then, about (60, 45), to (85, -5).
    cairo_matrix_t m = about_centre(f.x + f.width / 2, f.y + f.height / 2, f);
    cairo_matrix_translate(&m, f.x, f.y);
    return m;
}

namespace {
KeptShear kept_shear = nullptr;
}  // namespace

void register_kept_shear(KeptShear read) { kept_shear = read; }

double shear_of(const gen::GenObject& shape) {
    // With no reader registered there is no shear. A value that is not finite also counts as none,
    // since it would otherwise spread into every point mapped through the matrix.
    double t = kept_shear ? kept_shear(shape) : 0;
    return std::isfinite(t) ? t : 0;
}

cairo_matrix_t sheared_frame_matrix(const Frame& f, double shear) {
    if (shear == 0) return frame_matrix(f);
    // turned about the centre, sheared about the box's origin, mirrored within the box
    Frame unflipped = f;
    unflipped.flip_h = unflipped.flip_v = 0;
    // cairo_matrix_multiply applies its second argument first and its third after it, so a point
    // is mirrored, sheared, then placed and turned. With a shear of 0.5, point (0, 40) moves to
    // (20, 40) before the turn. Mirroring after the shear instead would reverse the slant under a
    // single flip.
    cairo_matrix_t m = frame_matrix(unflipped), sheared, mirror;
    cairo_matrix_init(&sheared, 1, 0, shear, 1, 0, 0);
    cairo_matrix_multiply(&m, &sheared, &m);
    cairo_matrix_init_translate(&mirror, f.width / 2, f.height / 2);
    cairo_matrix_scale(&mirror, flipped(f.flip_h) ? -1 : 1, flipped(f.flip_v) ? -1 : 1);
    cairo_matrix_translate(&mirror, -f.width / 2, -f.height / 2);
    cairo_matrix_multiply(&m, &mirror, &m);
    return m;
}

cairo_matrix_t groups_matrix(const gen::GenObject& shape) {
    cairo_matrix_t m;
    cairo_matrix_init_identity(&m);
    Gen group = parent_group(shape);
    // The walk goes from the innermost group outwards and uses only each group's turn and mirror.
    // Child spaces play no part, because frames are already given on the slide; the depth limit
    // also ends the walk if the parents form a loop.
    for (int depth = 0; group && depth < kMaxNesting; ++depth) {
        Frame g = frame_of(*group);
        cairo_matrix_t turn = about_centre(g.x + g.width / 2, g.y + g.height / 2, g);
        // inner groups act first: m = m (inner) then turn (outer)
        cairo_matrix_multiply(&m, &m, &turn);
        group = parent_group(*group);
    }
    return m;
}

namespace {

cairo_matrix_t box_to_slide(const gen::GenObject& shape, const Frame& f) {
    cairo_matrix_t frame = sheared_frame_matrix(f, shear_of(shape)), groups = groups_matrix(shape), m;
    cairo_matrix_multiply(&m, &frame, &groups);
    return m;
}

}  // namespace

cairo_matrix_t box_to_slide(const gen::GenObject& shape) { return box_to_slide(shape, frame_of(shape)); }

bool site_on_slide(const gen::GenObject& shape, uint32_t index, Point& out) {
    return site_on_slide(shape, frame_of(shape), index, out);
}

bool site_on_slide(const gen::GenObject& shape, const Frame& f, uint32_t index, Point& out) {
    // The geometry is built at the size of f, not of the shape's present frame, so a caller can
    // ask where a site would lie after a move or resize. An index past the last site leaves out
    // untouched.
    Geometry geometry = geometry_of(shape, f.width, f.height);
    if (index >= geometry.sites.size()) return false;
    cairo_matrix_t m = box_to_slide(shape, f);
    out = geometry.sites[index];
    cairo_matrix_transform_point(&m, &out.x, &out.y);
    return true;
}

std::vector<Point> sites_on_slide(const gen::GenObject& shape) {
    Frame f = frame_of(shape);
    std::vector<Point> sites = geometry_of(shape, f.width, f.height).sites;
    cairo_matrix_t m = box_to_slide(shape);
    for (Point& at : sites) cairo_matrix_transform_point(&m, &at.x, &at.y);
    return sites;
}

Bounds bounds_on_slide(const gen::GenObject& shape) {
    Frame f = frame_of(shape);
    cairo_matrix_t m = box_to_slide(shape);
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    // Only the box's corners are measured, so an outline reaching outside the box is not covered.
    // A 100 x 40 box at the origin turned by 90 degrees gives left 30, top -30, width 40 and
    // height 100.
    for (Point p : {Point{0, 0}, Point{f.width, 0}, Point{f.width, f.height}, Point{0, f.height}}) {
        cairo_matrix_transform_point(&m, &p.x, &p.y);
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace velmora::standin::shapes
