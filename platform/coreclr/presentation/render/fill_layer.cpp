// A shape's fill and a page's background as their effective fills give
// them (presentation/fill/fill_model.h): a solid colour, a linear gradient
// along its angle, a circle path gradient from its centre, corner or focus,
// a rectangle or shape path gradient as rectangles growing from its focus
// to the box, a preset pattern as its hatch of lines over its background, a
// picture stretched over the box (less its crops, within its
// stretch offsets) or tiled at its own size; no fill draws nothing. A
// sketched outline is filled along its sketch.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "gen_formatting_enums_delegates.h"
#include "gen_shapes_enums_delegates.h"
#include "presentation/fill/fill_model.h"
#include "presentation/media/media_model.h"
#include "presentation/render/effects_render.h"
#include "presentation/render/fill_source.h"
#include "presentation/render/layers.h"
#include "presentation/render/output_hooks.h"
#include "presentation/render/sketch_path.h"
#include "presentation/shapes/shape_geometry.h"
#include "presentation/shapes/shape_placement.h"
#include "presentation/shapes/shapes_model.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::render {

namespace {

namespace fl = velmora::standin::fill;
namespace sh = velmora::standin::shapes;
namespace en = velmora::standin::enums::Velmora::Dudeze;

void add_stops(cairo_pattern_t* pattern, const std::vector<fl::Stop>& stops) {
    for (const fl::Stop& s : stops) {
        double position = std::isnan(s.position) ? 0.0 : std::clamp(s.position, 0.0, 1.0);
        cairo_pattern_add_color_stop_rgba(pattern, position, s.colour.r / 255.0, s.colour.g / 255.0,
                                          s.colour.b / 255.0, s.colour.a / 255.0);
    }
}

// The gradient line crosses the box through its centre at the angle
// (degrees, clockwise from the x axis), from edge to edge.
cairo_pattern_t* linear(const fl::Fill& fill, const Box& box) {
    double t = fill.angle * M_PI / 180.0;
    double dx = std::cos(t), dy = std::sin(t);
    double half = std::abs(box.width / 2 * dx) + std::abs(box.height / 2 * dy);
    double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
    return cairo_pattern_create_linear(cx - half * dx, cy - half * dy, cx + half * dx, cy + half * dy);
}

// A circle path gradient of a named direction: the first stop at its focus
// (the centre, or the corner its direction names), the last at the farthest
// corner.
cairo_pattern_t* path(const fl::Fill& fill, const Box& box) {
    double fx = box.x + box.width / 2, fy = box.y + box.height / 2;
    using D = struct en::GradientDirection;
    if (fill.direction == D::FromCorner1 || fill.direction == D::FromCorner3) fx = box.x;
    if (fill.direction == D::FromCorner2 || fill.direction == D::FromCorner4) fx = box.x + box.width;
    if (fill.direction == D::FromCorner1 || fill.direction == D::FromCorner2) fy = box.y;
    if (fill.direction == D::FromCorner3 || fill.direction == D::FromCorner4) fy = box.y + box.height;
    double rx = std::max(fx - box.x, box.x + box.width - fx);
    double ry = std::max(fy - box.y, box.y + box.height - fy);
    return cairo_pattern_create_radial(fx, fy, 0.0, fx, fy, std::hypot(rx, ry));
}

// A focus rectangle (margins as fractions of the box) within the box:
// left, top, right, bottom; a rectangle turned inside out is its centre.
struct Span {
    double left, top, right, bottom;
};
Span focus_span(const std::array<double, 4>& focus, const Box& box) {
    auto within = [](double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.5; };
    double l = within(focus[0]), r = within(1 - focus[2]), t = within(focus[1]), b = within(1 - focus[3]);
    if (l > r) l = r = (l + r) / 2;
    if (t > b) t = b = (t + b) / 2;
    return {box.x + box.width * l, box.y + box.height * t, box.x + box.width * r, box.y + box.height * b};
}

// A circle path about its focus rectangle's centre, the last stop half the
// box's diagonal away.
cairo_pattern_t* focused_circle(const std::array<double, 4>& focus, const Box& box) {
    const Span f = focus_span(focus, box);
    double cx = (f.left + f.right) / 2, cy = (f.top + f.bottom) / 2;
    return cairo_pattern_create_radial(cx, cy, 0.0, cx, cy, std::hypot(box.width, box.height) / 2);
}

// A path gradient's focus rectangle: its own, else its direction's (the
// centre for none).
std::array<double, 4> focus_of(const fl::Fill& fill) {
    if (fill.focus) return *fill.focus;
    using D = struct en::GradientDirection;
    if (fill.direction == D::FromCorner1) return {0, 0, 1, 1};
    if (fill.direction == D::FromCorner2) return {1, 0, 0, 1};
    if (fill.direction == D::FromCorner3) return {0, 1, 1, 0};
    if (fill.direction == D::FromCorner4) return {1, 1, 0, 0};
    return {0.5, 0.5, 0.5, 0.5};
}

// The colour `at` (0..1) of stops in their positions' order, the ends' beyond them.
fl::Argb stop_colour(const std::vector<fl::Stop>& stops, double at) {
    const fl::Stop* below = nullptr;
    const fl::Stop* above = nullptr;
    for (const fl::Stop& s : stops) {
        double p = std::isnan(s.position) ? 0.0 : s.position;
        if (p <= at && (!below || p >= below->position)) below = &s;
        if (p >= at && (!above || p < above->position)) above = &s;
    }
    if (!below) return above->colour;
    if (!above || above == below || !(above->position > below->position)) return below->colour;
    double k = (at - below->position) / (above->position - below->position);
    auto mix = [&](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a + (b - a) * k)); };
    return {mix(below->colour.a, above->colour.a), mix(below->colour.r, above->colour.r),
            mix(below->colour.g, above->colour.g), mix(below->colour.b, above->colour.b)};
}

// The most pixels a side of a gradient's picture has.
constexpr double kMostGradientPixels = 1024;

// A gradient drawn as a picture of the box's own pixels (two a point in a
// document, within the bounds): each pixel the stops' colour at
// `position_at(x, y)` (a point from the box's top left corner), the last
// stop's beyond 1.
template <typename PositionAt>
cairo_pattern_t* pixel_gradient(cairo_t* cr, const fl::Fill& fill, const Box& box, PositionAt position_at) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double scale = std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
    if (!(box.width > 0) || !(box.height > 0) || !(scale > 0) || !std::isfinite(scale * box.width * box.height))
        return nullptr;
    const bool pixels = cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE;
    const double density = pixels ? scale : 2 * scale;
    const double k = std::min(density, kMostGradientPixels / std::max(box.width, box.height));
    const int w = std::max(2, int(std::ceil(box.width * k))), h = std::max(2, int(std::ceil(box.height * k)));
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return nullptr;
    }
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const double sx = box.width / w, sy = box.height / h;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const double at = position_at((x + 0.5) * sx, (y + 0.5) * sy);
            const fl::Argb c = stop_colour(fill.stops, std::isfinite(at) ? std::clamp(at, 0.0, 1.0) : 1.0);
            auto pre = [&](uint8_t v) { return uint32_t(std::lround(v * c.a / 255.0)); };
            row[x] = uint32_t(c.a) << 24 | pre(c.r) << 16 | pre(c.g) << 8 | pre(c.b);
        }
    }
    cairo_surface_mark_dirty(image);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
    cairo_surface_destroy(image);
    cairo_matrix_t to_picture;
    cairo_matrix_init_scale(&to_picture, 1 / sx, 1 / sy);
    cairo_matrix_translate(&to_picture, -box.x, -box.y);
    cairo_pattern_set_matrix(pattern, &to_picture);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    return pattern;
}

// A circle path drawn as LibreOffice draws an ellipsoid gradient: ellipses
// about the focus's centre, turned by the ellipse's angle, whose axes grow
// alike, from a line (the first stop; `share` of the long axis past the
// short) to the ellipse of the box's proportions through its corners about
// its middle (the stop at `share`), the last stop beyond.
cairo_pattern_t* ellipse(cairo_t* cr, const fl::Fill& fill, const std::array<double, 4>& focus,
                         const fl::Fill::Ellipse& turned, const Box& box) {
    const double share = turned.share, turn = turned.angle * M_PI / 180, cos_t = std::cos(turn), sin_t = std::sin(turn);
    const Span f = focus_span(focus, box);
    const double cx = (f.left + f.right) / 2 - box.x, cy = (f.top + f.bottom) / 2 - box.y;
    const double a = M_SQRT1_2 * box.width, b = M_SQRT1_2 * box.height, shorter = std::min(a, b);
    const double line_x = share * (a - shorter), line_y = share * (b - shorter);
    return pixel_gradient(cr, fill, box, [&](double x, double y) {
        // in the turned ellipse's axes (y runs down: a counter-clockwise turn on the page)
        const double px = x - cx, py = y - cy;
        const double dx = std::abs(px * cos_t - py * sin_t), dy = std::abs(px * sin_t + py * cos_t);
        // the stop position t whose ellipse (line_x + shorter t, line_y + shorter t) runs through the pixel
        auto outside = [&](double t) {
            const double ea = line_x + shorter * t, eb = line_y + shorter * t;
            if (!(ea > 0) || !(eb > 0)) return (dx > ea) || (dy > eb) || (dx > 0 && dy > 0);
            return (dx / ea) * (dx / ea) + (dy / eb) * (dy / eb) > 1;
        };
        double low = 0, high = (dx + dy) * M_SQRT2 / shorter + 1;
        if (!outside(low)) return 0.0;
        for (int i = 0; i < 24; ++i) {
            const double mid = (low + high) / 2;
            (outside(mid) ? low : high) = mid;
        }
        return high;
    });
}

// A rectangle path drawn as LibreOffice draws a square or rectangular
// gradient (fill::Fill::rectangles): the box turned by the angle and grown
// to hold the box (its sides w |cos| + h |sin| and h |cos| + w |sin|), its
// centre moved to (cx, cy) of that size, less the border; rectangles about
// that centre in its axes, from the middle (the first stop) to it (the
// last), in proportion to it, or for a rectangular one equally far in from
// its sides (from a line along its longer side).
cairo_pattern_t* rectangles(cairo_t* cr, const fl::Fill& fill, const fl::Fill::Rectangles& r, const Box& box) {
    const double turn = r.angle * M_PI / 180, c = std::cos(turn), s = std::sin(turn);
    const double big_w = box.width * std::abs(c) + box.height * std::abs(s);
    const double big_h = box.height * std::abs(c) + box.width * std::abs(s);
    const double cx = (box.width - big_w) / 2 + r.cx * big_w, cy = (box.height - big_h) / 2 + r.cy * big_h;
    const double half_w = big_w * (1 - r.border) / 2, half_h = big_h * (1 - r.border) / 2;
    const double shorter = std::min(half_w, half_h);
    if (!(shorter > 0)) return nullptr;
    return pixel_gradient(cr, fill, box, [&](double x, double y) {
        // in the turned rectangle's axes (y runs down: a counter-clockwise turn on the page)
        const double px = x - cx, py = y - cy;
        const double u = std::abs(px * c - py * s), v = std::abs(px * s + py * c);
        if (r.square) return std::max(u / half_w, v / half_h);
        return 1 - std::min(half_w - u, half_h - v) / shorter;
    });
}

// A rectangle path (and a shape path, drawn alike): rectangles growing from
// the focus rectangle (the first stop) to the box (the last), each corner
// along the line from the focus's corner to the box's; the last stop
// beyond the box. A mesh of four patches a band between stops.
cairo_pattern_t* focused_rectangle(const fl::Fill& fill, const std::array<double, 4>& focus, const Box& box) {
    const Span f = focus_span(focus, box);
    const Span b{box.x, box.y, box.x + box.width, box.y + box.height};
    std::vector<double> at{0.0, 1.0};
    for (const fl::Stop& s : fill.stops)
        if (s.position > 0 && s.position < 1) at.push_back(s.position);
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    auto ring = [&](double k) {
        return Span{f.left + (b.left - f.left) * k, f.top + (b.top - f.top) * k, f.right + (b.right - f.right) * k,
                    f.bottom + (b.bottom - f.bottom) * k};
    };
    cairo_pattern_t* mesh = cairo_pattern_create_mesh();
    auto patch = [&](const double (&x)[4], const double (&y)[4], fl::Argb inner, fl::Argb outer, bool inner_first) {
        cairo_mesh_pattern_begin_patch(mesh);
        cairo_mesh_pattern_move_to(mesh, x[0], y[0]);
        for (int i = 1; i < 4; ++i) cairo_mesh_pattern_line_to(mesh, x[i], y[i]);
        for (int i = 0; i < 4; ++i) {
            const fl::Argb& c = (i < 2) == inner_first ? inner : outer;
            cairo_mesh_pattern_set_corner_color_rgba(mesh, i, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
        }
        cairo_mesh_pattern_end_patch(mesh);
    };
    // four bands between rectangles `in` and `out`: top, right, bottom, left
    auto bands = [&](const Span& in, const Span& out, fl::Argb ci, fl::Argb co) {
        patch({in.left, in.right, out.right, out.left}, {in.top, in.top, out.top, out.top}, ci, co, true);
        patch({in.right, in.right, out.right, out.right}, {in.top, in.bottom, out.bottom, out.top}, ci, co, true);
        patch({in.right, in.left, out.left, out.right}, {in.bottom, in.bottom, out.bottom, out.bottom}, ci, co, true);
        patch({in.left, in.left, out.left, out.left}, {in.bottom, in.top, out.top, out.bottom}, ci, co, true);
    };
    const fl::Argb first = stop_colour(fill.stops, 0.0), last = stop_colour(fill.stops, 1.0);
    if (f.right > f.left && f.bottom > f.top)
        patch({f.left, f.right, f.right, f.left}, {f.top, f.top, f.bottom, f.bottom}, first, first, true);
    for (size_t i = 0; i + 1 < at.size(); ++i)
        bands(ring(at[i]), ring(at[i + 1]), stop_colour(fill.stops, at[i]), stop_colour(fill.stops, at[i + 1]));
    // beyond the box (a line's outer half, a geometry that leaves its box): the last stop
    const double reach = std::max(box.width, box.height) + 1;
    bands(b, Span{b.left - reach, b.top - reach, b.right + reach, b.bottom + reach}, last, last);
    return mesh;
}

// The most lines of one family a hatch draws (past it the family is left out).
constexpr double kMostHatchLines = 1 << 16;
// The width in pixels of a hatch line running across the pixel grid.
constexpr double kAcrossPixels = 0.28;

// A preset pattern as its hatch (a hatch of its own where it was read with one) over the reach of the current path (kept)
// and the box: the lines run at their angles to the page however the shape
// is turned or flipped, through the top left corner of the box's bounds on
// the page, their distance in page units. A line is drawn as a PDF reader
// draws a hairline: along the pixel grid a whole pixel on it, across it a
// line of about half a pixel's ink a row; in a vector document a tenth of a
// point.
cairo_pattern_t* hatch(cairo_t* cr, const fl::Fill& fill, const Box& box) {
    const fl::Hatch& hatch = fill.hatch ? *fill.hatch : fl::pattern_hatch(fill.pattern);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double scale = std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
    if (!(scale > 0) || !std::isfinite(scale)) return nullptr;
    // the reach: the box and the path, with the widest line it may be stroked with
    double x0 = box.x, y0 = box.y, x1 = box.x + box.width, y1 = box.y + box.height;
    if (cairo_has_current_point(cr)) {
        double px0, py0, px1, py1;
        cairo_path_extents(cr, &px0, &py0, &px1, &py1);
        const double pad = cairo_get_line_width(cr);
        x0 = std::min(x0, px0 - pad), y0 = std::min(y0, py0 - pad);
        x1 = std::max(x1, px1 + pad), y1 = std::max(y1, py1 + pad);
    }
    // the lines pass through the top left of the box's bounds in device space
    double ox = INFINITY, oy = INFINITY;
    for (double cx : {box.x, box.x + box.width})
        for (double cy : {box.y, box.y + box.height}) {
            double dx = cx, dy = cy;
            cairo_user_to_device(cr, &dx, &dy);
            ox = std::min(ox, dx), oy = std::min(oy, dy);
        }
    const cairo_surface_type_t target = cairo_surface_get_type(cairo_get_target(cr));
    const bool vector = target == CAIRO_SURFACE_TYPE_PDF || target == CAIRO_SURFACE_TYPE_SVG;
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    cairo_push_group(cr);
    cairo_set_source_rgba(cr, fill.back.r / 255.0, fill.back.g / 255.0, fill.back.b / 255.0, fill.back.a / 255.0);
    cairo_paint(cr);
    cairo_identity_matrix(cr);
    double cx0, cy0, cx1, cy1;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    cairo_set_source_rgba(cr, fill.fore.r / 255.0, fill.fore.g / 255.0, fill.fore.b / 255.0, fill.fore.a / 255.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_dash(cr, nullptr, 0, 0);
    const double step = hatch.distance * scale, reach = std::hypot(cx1 - cx0, cy1 - cy0) + 1;
    const double mx = (cx0 + cx1) / 2, my = (cy0 + cy1) / 2;
    for (int f = 0; f < hatch.count && std::isfinite(ox) && step > 0; ++f) {
        // along (ux, uy) in device space (y down), the lines `step` apart along the normal (nx, ny)
        const double t = hatch.angles[f] * M_PI / 180;
        const double ux = std::cos(t), uy = -std::sin(t), nx = -uy, ny = ux;
        double low = INFINITY, high = -INFINITY;
        for (double cx : {cx0, cx1})
            for (double cy : {cy0, cy1}) {
                const double k = ((cx - ox) * nx + (cy - oy) * ny) / step;
                low = std::min(low, k), high = std::max(high, k);
            }
        if (!(high - low < kMostHatchLines)) continue;
        const bool across = std::abs(ux) > 1e-9 && std::abs(uy) > 1e-9;
        cairo_set_line_width(cr, vector ? 0.1 * scale : across ? kAcrossPixels : 1.0);
        // each line from its point nearest the middle of the clip, half the reach either way
        const double along = (mx - ox) * ux + (my - oy) * uy;
        for (double k = std::floor(low); k <= high; ++k) {
            double px = ox + k * step * nx + along * ux, py = oy + k * step * ny + along * uy;
            if (!vector && !across) {  // on the middle of a row or column of pixels
                double& on = std::abs(ux) > std::abs(uy) ? py : px;
                on = std::floor(on) + 0.5;
            }
            cairo_move_to(cr, px - reach * ux, py - reach * uy);
            cairo_line_to(cr, px + reach * ux, py + reach * uy);
        }
        cairo_stroke(cr);
    }
    cairo_set_matrix(cr, &m);
    cairo_pattern_t* pattern = cairo_pop_group(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    return pattern;
}

// The pixels a picture fill draws of its picture: the whole pixels of its
// part (x, y, w, h), sharing them (null: none), carrying the JPEG file they
// are when they are all of one, named by the picture and the part (so that a
// document embeds them once however many paths and pages show them).
cairo_surface_t* kept_pixels(const media::DrawnPicture& drawn, double x, double y, double w, double h) {
    const int x0 = int(std::ceil(x)), y0 = int(std::ceil(y));
    const int kept_w = int(std::floor(x + w)) - x0, kept_h = int(std::floor(y + h)) - y0;
    cairo_surface_t* kept = shared_pixels(drawn.model, x0, y0, kept_w, kept_h);
    if (!kept || drawn.id.empty()) return kept;
    try {
        if (drawn.jpeg && x0 == 0 && y0 == 0 && kept_w == drawn.model->width() && kept_h == drawn.model->height())
            attach_mime(kept, CAIRO_MIME_TYPE_JPEG, drawn.jpeg, drawn.jpeg->data(), drawn.jpeg->size());
        auto id = std::make_shared<const std::string>("fill:" + drawn.id + ":" + std::to_string(x0) + ":" +
                                                      std::to_string(y0) + ":" + std::to_string(kept_w) + ":" +
                                                      std::to_string(kept_h));
        attach_mime(kept, CAIRO_MIME_TYPE_UNIQUE_ID, id, id->data(), id->size());
    } catch (...) {
        cairo_surface_destroy(kept);
        throw;
    }
    return kept;
}

// Two rows of a tile of `w` x `h` pixels, the second moved along by `share`
// of a tile (two columns, the second moved down, for `columns`): what a fill
// whose every other row or column is offset repeats, `scale` times the
// tile's pixels (whole, so that a small tile moves by a part of a pixel
// unblurred). Null when it cannot be made.
cairo_surface_t* offset_tiles(cairo_surface_t* tile, int w, int h, double share, bool columns, int& scale) {
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
    scale = std::clamp(int(std::ceil(256.0 / (columns ? h : w))), 1, std::max(1, 8192 / std::max(w, h)));
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, (columns ? 2 * w : w) * scale,
                                                      (columns ? h : 2 * h) * scale);
    if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(out);
        return nullptr;
    }
    cairo_t* cr = cairo_create(out);
    cairo_scale(cr, scale, scale);
    const double span = columns ? h : w, along = std::round(share * span * scale) / scale;
    for (auto [x, y] : {std::pair{0.0, 0.0}, columns ? std::pair{double(w), along} : std::pair{along, double(h)},
                        columns ? std::pair{double(w), along - span} : std::pair{along - span, double(h)}}) {
        cairo_set_source_surface(cr, tile, x, y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    return out;
}

// The picture of a picture fill as a source (null: no picture to draw).
// Stretched: the image less its crops (percentages of its size) maps onto
// the box less its stretch offsets (percentages of the box). Tiled: the
// image at its own size (its resolution) times its tile's scale, its
// alignment point on the box's (the top left corner for none) moved by its
// offset, repeated.
cairo_pattern_t* picture(cairo_t* cr, const fl::Fill& fill, const Box& box) {
    if (!fill.picture) return nullptr;
    gen::Value held = fill.picture->get(prop::Image);
    auto* image = std::get_if<ObjectPtr>(&held);
    auto stored = image ? std::dynamic_pointer_cast<gen::GenObject>(*image) : nullptr;
    const media::DrawnPicture drawn = stored ? media::drawn_picture(*stored) : media::DrawnPicture{};
    const auto& decoded = drawn.model;  // a metafile's pixels: its size
    if (!decoded) return nullptr;
    const double w = decoded->width(), h = decoded->height();
    cairo_matrix_t m;
    cairo_matrix_init_identity(&m);
    cairo_pattern_t* pattern = nullptr;
    if (fill.tile) {
        double dpi_x = decoded->dpi_x > 0 ? decoded->dpi_x : 96.0, dpi_y = decoded->dpi_y > 0 ? decoded->dpi_y : 96.0;
        // the tile's size in points, scaled; its alignment point on the box's, then offset
        const double tw = w * 72.0 / dpi_x * fill.tile_sx, th = h * 72.0 / dpi_y * fill.tile_sy;
        if (!(tw > 0 && th > 0 && std::isfinite(tw) && std::isfinite(th))) return nullptr;
        const double ox = box.x + (box.width - tw) * fill.tile_column / 2 + fill.tile_tx;
        const double oy = box.y + (box.height - th) * fill.tile_row / 2 + fill.tile_ty;
        cairo_surface_t* changed = transformed_fill_picture(*fill.picture, decoded->surface, int(w), int(h), decoded->raw_format);
        int scale = 1;
        cairo_surface_t* offset = fill.tile_offset > 0 ? offset_tiles(changed ? changed : decoded->surface, int(w), int(h),
                                                                      fill.tile_offset, fill.tile_offset_columns, scale)
                                                       : nullptr;
        pattern = cairo_pattern_create_for_surface(offset ? offset : changed ? changed : decoded->surface);
        if (changed) cairo_surface_destroy(changed);
        if (offset) cairo_surface_destroy(offset);
        else scale = 1;
        cairo_matrix_scale(&m, w * scale / tw, h * scale / th);
        cairo_matrix_translate(&m, -ox, -oy);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    } else {
        double sx = w * fill.crop_left / 100.0, sy = h * fill.crop_top / 100.0;
        double sw = w * (1.0 - (fill.crop_left + fill.crop_right) / 100.0);
        double sh = h * (1.0 - (fill.crop_top + fill.crop_bottom) / 100.0);
        double dx = box.x + box.width * fill.stretch_left / 100.0, dy = box.y + box.height * fill.stretch_top / 100.0;
        double dw = box.width * (1.0 - (fill.stretch_left + fill.stretch_right) / 100.0);
        double dh = box.height * (1.0 - (fill.stretch_top + fill.stretch_bottom) / 100.0);
        if (!(sw > 0 && sh > 0 && dw > 0 && dh > 0)) return nullptr;
        // The kept part alone, so that its edges do not blend with the crops.
        sx = std::clamp(sx, 0.0, w), sy = std::clamp(sy, 0.0, h);
        sw = std::min(sw, w - sx), sh = std::min(sh, h - sy);
        if (!(sw > 0 && sh > 0)) return nullptr;
        // a metafile's records as vectors, else the pixels
        std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> kept(
            drawn.vectors ? cairo_surface_create_for_rectangle(drawn.vectors.get(), sx, sy, sw, sh)
                          : kept_pixels(drawn, sx, sy, sw, sh),
            &cairo_surface_destroy);
        if (!kept) return nullptr;
        // a writer may ask the kept part at another resolution (a surface each use)
        const bool photo = decoded->raw_format == drawing::RawFormat::jpeg;
        const int kept_w = int(std::ceil(sw)), kept_h = int(std::ceil(sh));
        // the picture's recolouring and transparency over the kept part
        if (!drawn.vectors)
            if (cairo_surface_t* changed = transformed_fill_picture(*fill.picture, kept.get(), int(std::floor(sx + sw)) - int(std::ceil(sx)),
                                                                    int(std::floor(sy + sh)) - int(std::ceil(sy)), decoded->raw_format))
                kept.reset(changed);
        if (cairo_surface_t* prepared =
                drawn.vectors ? nullptr : prepared_picture(cr, kept.get(), kept_w, kept_h, dw, dh, photo)) {
            const unsigned char* name = nullptr;
            unsigned long length = 0;
            cairo_surface_get_mime_data(kept.get(), CAIRO_MIME_TYPE_UNIQUE_ID, &name, &length);
            std::string id = name ? std::string(reinterpret_cast<const char*>(name), length) : std::string();
            kept.reset(prepared);
            sw = cairo_image_surface_get_width(prepared), sh = cairo_image_surface_get_height(prepared);
            if (!id.empty()) {  // the same pixels wherever the same box shows them
                auto sized = std::make_shared<const std::string>(id + "@" + std::to_string(int(sw)) + "x" +
                                                                 std::to_string(int(sh)));
                attach_mime(prepared, CAIRO_MIME_TYPE_UNIQUE_ID, sized, sized->data(), sized->size());
            }
        }
        pattern = cairo_pattern_create_for_surface(kept.get());
        cairo_matrix_scale(&m, sw / dw, sh / dh);
        cairo_matrix_translate(&m, -dx, -dy);
        // Vectors stay vectors where a document keeps them unpadded; a
        // document's reader samples pixels itself, and embeds them once
        // unpadded (cairo pads a copy for each use).
        // A picture that leaves part of the box bare is not padded into it.
        const bool pixels = cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE;
        const bool covers = dx <= box.x && dy <= box.y && dx + dw >= box.x + box.width && dy + dh >= box.y + box.height;
        cairo_pattern_set_extend(pattern, drawn.vectors || !covers || !pixels ? CAIRO_EXTEND_NONE : CAIRO_EXTEND_PAD);
        media::warn_if_cut(drawn);
    }
    cairo_pattern_set_matrix(pattern, &m);
    cairo_pattern_set_filter(pattern, picture_filter(cr));
    return pattern;
}

}  // namespace

cairo_pattern_t* fill_source(cairo_t* cr, const fl::Fill& fill, const Box& box) {
    switch (fill.kind) {
        case fl::FillKind::solid:
            return cairo_pattern_create_rgba(fill.colour.r / 255.0, fill.colour.g / 255.0, fill.colour.b / 255.0,
                                             fill.colour.a / 255.0);
        case fl::FillKind::gradient: {
            if (fill.stops.empty()) return nullptr;
            if (!fill.linear && fill.rectangles)
                if (cairo_pattern_t* source = rectangles(cr, fill, *fill.rectangles, box)) return source;
            if (!fill.linear && fill.gradient_shape != en::GradientShape::Radial)
                return focused_rectangle(fill, focus_of(fill), box);
            if (!fill.linear && fill.ellipse)
                if (cairo_pattern_t* source = ellipse(cr, fill, focus_of(fill), *fill.ellipse, box)) return source;
            cairo_pattern_t* source = fill.linear  ? linear(fill, box)
                                      : fill.focus ? focused_circle(*fill.focus, box)
                                                   : path(fill, box);
            add_stops(source, fill.stops);
            return source;
        }
        case fl::FillKind::pattern: return hatch(cr, fill, box);
        case fl::FillKind::picture: return picture(cr, fill, box);
        default: return nullptr;
    }
}

namespace {

// Fills the current path (kept) with the source in force. On pixels, when
// `adjusted`, a path of one rectangle along the device's axes is filled with
// its edges moved to the nearest pixel edges, a pixel wide and high at
// least, as the readers of a document adjust a filled rectangle.
void fill_preserve(cairo_t* cr, bool adjusted) {
    if (!adjusted || cairo_surface_get_type(cairo_get_target(cr)) != CAIRO_SURFACE_TYPE_IMAGE) {
        cairo_fill_preserve(cr);
        return;
    }
    // the path's corners in device space: one figure of four, closed or not
    std::vector<std::pair<double, double>> corners;
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    bool one = flat && flat->status == CAIRO_STATUS_SUCCESS;
    bool closed = false;
    for (int i = 0; one && i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t* d = &flat->data[i];
        double x = 0, y = 0;
        switch (d->header.type) {
        case CAIRO_PATH_MOVE_TO:
        case CAIRO_PATH_LINE_TO:
            x = d[1].point.x, y = d[1].point.y;
            cairo_user_to_device(cr, &x, &y);
            // a move after the close, to where the figure started
            if (closed) one = d->header.type == CAIRO_PATH_MOVE_TO && i + d->header.length == flat->num_data;
            else if (d->header.type == CAIRO_PATH_MOVE_TO && !corners.empty()) one = false;
            else corners.emplace_back(x, y);
            break;
        case CAIRO_PATH_CLOSE_PATH: closed = true; break;
        default: one = false; break;
        }
    }
    if (flat) cairo_path_destroy(flat);
    constexpr double kSame = 1e-6;
    auto same = [&](const std::pair<double, double>& a, const std::pair<double, double>& b) {
        return std::fabs(a.first - b.first) < kSame && std::fabs(a.second - b.second) < kSame;
    };
    if (one && corners.size() == 5 && same(corners.front(), corners.back())) corners.pop_back();
    one = one && corners.size() == 4;
    // each side along an axis, turning at every corner
    for (std::size_t k = 0; one && k < 4; ++k) {
        const auto& a = corners[k];
        const auto& b = corners[(k + 1) % 4];
        const auto& c = corners[(k + 2) % 4];
        const bool across = std::fabs(a.second - b.second) < kSame, down = std::fabs(a.first - b.first) < kSame;
        const bool next_across = std::fabs(b.second - c.second) < kSame;
        one = across != down && across != next_across;
    }
    if (!one) {
        cairo_fill_preserve(cr);
        return;
    }
    double x0 = corners[0].first, x1 = x0, y0 = corners[0].second, y1 = y0;
    for (const auto& [x, y] : corners) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    auto nearest = [](double v) { return std::floor(v + 0.5); };
    const double left = nearest(x0), top = nearest(y0);
    const double right = std::max(nearest(x1), left + 1), bottom = std::max(nearest(y1), top + 1);
    double snapped[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (auto& corner : snapped) cairo_device_to_user(cr, &corner[0], &corner[1]);
    cairo_path_t* kept = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, snapped[0][0], snapped[0][1]);
    for (int i = 1; i < 4; ++i) cairo_line_to(cr, snapped[i][0], snapped[i][1]);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_append_path(cr, kept);
    cairo_path_destroy(kept);
}

// Fills the current path (kept), the overlay over it; false when the fill
// leaves the choice to the renderer.
bool paint(cairo_t* cr, const fl::Fill& fill, const Box& box, Overlay overlay = {}, bool adjusted = false) {
    if (fill.kind == fl::FillKind::not_defined || fill.kind == fl::FillKind::group) return false;
    // no fill, a gradient without stops, a picture fill without a picture: nothing
    cairo_pattern_t* source = fill_source(cr, fill, box);
    if (!source) return true;
    cairo_save(cr);
    cairo_set_source(cr, source);
    const bool whole = adjusted && fill.kind == fl::FillKind::solid;
    fill_preserve(cr, whole);
    if (overlay.alpha > 0) {
        cairo_set_source_rgba(cr, overlay.grey, overlay.grey, overlay.grey, overlay.alpha);
        fill_preserve(cr, whole);
    }
    cairo_restore(cr);
    cairo_pattern_destroy(source);
    return true;
}

}  // namespace

// True when every figure of the current path is closed (cairo starts a new
// figure at a closed one's end: one that draws nothing does not count).
bool closed_path(cairo_t* cr) {
    cairo_path_t* path = cairo_copy_path(cr);
    bool closed = true, drawn = false;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        switch (path->data[i].header.type) {
            case CAIRO_PATH_MOVE_TO:
                closed = closed && !drawn;
                drawn = false;
                break;
            case CAIRO_PATH_CLOSE_PATH:
                drawn = false;
                break;
            default:
                drawn = true;
        }
    }
    closed = closed && !drawn;
    cairo_path_destroy(path);
    return closed;
}

// The Office style's fill, which the renderer paints itself (shading the
// parts of a shape its geometry shades).
constexpr fl::Argb kRendererStyleFill{255, 0x44, 0x72, 0xC4};

namespace {

// A focus of no direction stays where it is on the page however the shape
// is mirrored.
void unmirror_focus(fl::Fill& fill, const sh::Frame& frame) {
    if (!fill.focus) return;
    if (sh::flipped(frame.flip_h)) std::swap((*fill.focus)[0], (*fill.focus)[2]);
    if (sh::flipped(frame.flip_v)) std::swap((*fill.focus)[1], (*fill.focus)[3]);
}

}  // namespace

Look look_of(const model::Shape& shape) {
    Look look{fl::shape_fill(shape), lines::shape_line(shape)};
    const sh::Frame frame = sh::frame_of(shape);
    unmirror_focus(look.fill, frame);
    unmirror_focus(look.line.paint, frame);
    look.adjusted = sh::shape_type_of(shape) == en::ShapeType::Custom && from_odp_document(shape);
    return look;
}

bool paint_fill(cairo_t* cr, const Look& look, const Box& box, Overlay overlay) {
    const fl::Fill& fill = look.fill;
    bool closed = closed_path(cr);
    // A sketched outline is filled as it is drawn: here, style fill or not.
    const lines::Line& line = look.line;
    std::optional<Sketch> sketch = closed ? sketch_of(line) : std::nullopt;
    if (sketch && fill.kind != fl::FillKind::none) {
        cairo_path_t* outline = cairo_copy_path(cr);
        sketch_current_path(cr, *sketch, line.width, true);
        bool done = paint(cr, fill, box, overlay, look.adjusted);
        cairo_new_path(cr);
        cairo_append_path(cr, outline);
        cairo_path_destroy(outline);
        return done;
    }
    // A style fill is the renderer's default: it leaves open figures
    // unfilled and shades what the geometry shades; a style colour of the
    // shape's own is painted here.
    if (fill.from_style && (!closed || (fill.kind == fl::FillKind::solid && fill.colour == kRendererStyleFill)))
        return false;
    return paint(cr, fill, box, overlay, look.adjusted);
}

bool paint_background(cairo_t* cr, const model::Page& page, double width, double height) {
    fl::Fill fill = fl::page_background(page);
    if (fill.kind == fl::FillKind::not_defined) return false;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, width, height);
    bool done = paint(cr, fill, Box{0, 0, width, height});
    cairo_new_path(cr);
    cairo_restore(cr);
    return done;
}

}  // namespace velmora::standin::render
