// Pixel-rectangle areas over cairo regions; paths rasterised by cairo.
#include "drawing/surface/surface_area.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "standin.h"
#include "drawing/paint/drawing_paint.h"

namespace velmora::standin::drawing {

namespace {

// Keeps a set of whole pixels as a cairo region and does set algebra, mapping and hit tests on it.
// Rectangles are reduced to the pixels whose centres they cover; polygons are drawn into a mask
// whose set runs become one-pixel-high rectangles. Both routes clamp to the square from -4194304
// up to, not including, 4194304, whose full extent stands for the infinite area. An Area owns its
// region handle.
constexpr int32_t kInfiniteOrigin = -4194304;
constexpr int32_t kInfiniteSize = 8388608;
// The largest mask a path is rasterised into (GDI+ runs out of memory too).
constexpr double kMaxMaskPixels = 64.0 * 1024 * 1024;

// Takes ownership of a new region. cairo reports a failed allocation through an error object, not
// a null pointer, so the status must be read before the handle is stored.
cairo_region_t* checked(cairo_region_t* region) {
    if (cairo_region_status(region) != CAIRO_STATUS_SUCCESS) {
        cairo_region_destroy(region);
        throw std::bad_alloc();
    }
    return region;
}

void check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) throw std::bad_alloc();
}

cairo_rectangle_int_t infinite_int() { return {kInfiniteOrigin, kInfiniteOrigin, kInfiniteSize, kInfiniteSize}; }

// The pixel index range [first, last) whose centres lie in [from, to).
void pixel_span(double from, double to, int64_t& first, int64_t& last) {
    // Pixel i has its centre at i + 0.5, so the first centre at or after from has index ceil(from
    // - 0.5); the same formula on to gives the exclusive end. From 0.5 to 2.5 gives 0 and 2, that
    // is pixels 0 and 1.
    double lo = std::ceil(from - 0.5), hi = std::ceil(to - 0.5);
    lo = std::clamp(lo, double(kInfiniteOrigin), double(kInfiniteOrigin) + kInfiniteSize);
    hi = std::clamp(hi, double(kInfiniteOrigin), double(kInfiniteOrigin) + kInfiniteSize);
    first = static_cast<int64_t>(lo);
    last = static_cast<int64_t>(hi);
}

// The pixels a rectangle covers; false when it covers none (a rectangle of
// negative size covers nothing, as in GDI+).
bool pixel_rect(const RectangleFRec& r, cairo_rectangle_int_t& out) {
    if (!(r.width > 0 && r.height > 0)) return false;
    int64_t x0, x1, y0, y1;
    pixel_span(r.x, r.x + r.width, x0, x1);
    pixel_span(r.y, r.y + r.height, y0, y1);
    // A thin rectangle can miss the centres altogether: from 0.6 to 0.9 both ends come out as 1.
    if (x1 <= x0 || y1 <= y0) return false;
    out = {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
    return true;
}

}  // namespace

RectangleFRec infinite_rect() { return {double(kInfiniteOrigin), double(kInfiniteOrigin), double(kInfiniteSize), double(kInfiniteSize)}; }

bool is_identity(const cairo_matrix_t& m) {
    return m.xx == 1 && m.yx == 0 && m.xy == 0 && m.yy == 1 && m.x0 == 0 && m.y0 == 0;
}

Area::Area() : region_(checked(cairo_region_create())) {}
Area::Area(const Area& other) : region_(checked(cairo_region_copy(other.region_))) {}
// Leaves the source with a null region: it may then be destroyed or assigned to, but not queried.
Area::Area(Area&& other) noexcept : region_(other.region_) { other.region_ = nullptr; }
// The by-value parameter serves copy and move alike. A failing copy throws before this area is
// touched, and the old region is freed with the parameter.
Area& Area::operator=(Area other) noexcept {
    std::swap(region_, other.region_);
    return *this;
}
Area::~Area() {
    if (region_) cairo_region_destroy(region_);
}

Area Area::infinite() {
    cairo_rectangle_int_t r = infinite_int();
    return Area(checked(cairo_region_create_rectangle(&r)));
}

Area Area::of_rect(const RectangleFRec& r) {
    cairo_rectangle_int_t ri;
    if (!pixel_rect(r, ri)) return Area();
    return Area(checked(cairo_region_create_rectangle(&ri)));
}

Area Area::of_polygons(const std::vector<Polygon>& polygons, int32_t fill_mode) {
    double minx = INFINITY, miny = INFINITY, maxx = -INFINITY, maxy = -INFINITY;
    for (const auto& poly : polygons) {
        for (const auto& p : poly) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) throw DotNetException{"System.OverflowException", "Overflow error."};
            minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
            miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
        }
    }
    // Without points the bounds stay inverted infinities, so this catches empty input as well as
    // outlines without width or height.
    if (!(maxx > minx && maxy > miny)) return Area();
    int64_t x0, x1, y0, y1;
    pixel_span(minx, maxx + 1, x0, x1);
    pixel_span(miny, maxy + 1, y0, y1);
    if (double(x1 - x0) * double(y1 - y0) > kMaxMaskPixels) throw DotNetException{"System.OutOfMemoryException", "Out of memory."};
    int w = int(x1 - x0), h = int(y1 - y0);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    check(cairo_surface_status(mask));
    cairo_t* cr = cairo_create(mask);
    // Without antialiasing a pixel is either in or out, so the scan below can take any non-zero
    // byte as inside.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr, fill_mode == 1 ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_translate(cr, -double(x0), -double(y0));
    // The polygons share one path and one fill, so the fill rule decides their overlaps: with
    // even-odd, a polygon inside another cuts a hole.
    for (const auto& poly : polygons) {
        if (poly.empty()) continue;
        cairo_move_to(cr, poly[0].x, poly[0].y);
        for (std::size_t i = 1; i < poly.size(); ++i) cairo_line_to(cr, poly[i].x, poly[i].y);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    std::vector<cairo_rectangle_int_t> runs;
    const unsigned char* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = data + y * stride;
        for (int x = 0; x < w;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            int start = x;
            while (x < w && row[x]) ++x;
            // Mask positions go back to plane coordinates: with x0 = 10, set bytes 3 to 5 give a
            // run at 13, 3 wide.
            runs.push_back({int(x0) + start, int(y0) + y, x - start, 1});
        }
    }
    cairo_surface_destroy(mask);
    return Area(checked(cairo_region_create_rectangles(runs.data(), int(runs.size()))));
}

// Changes this area in place. If it spans 0 to 10 and other 5 to 15, intersect leaves 5 to 10,
// exclude 0 to 5, complement 10 to 15, and exclusive the last two together.
void Area::combine(const Area& other, int32_t mode) {
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
    switch (static_cast<Combine>(mode)) {
        case Combine::replace:
            *this = other;
            return;
        case Combine::intersect:
            status = cairo_region_intersect(region_, other.region_);
            break;
        case Combine::unite:
            status = cairo_region_union(region_, other.region_);
            break;
        case Combine::exclusive:
            status = cairo_region_xor(region_, other.region_);
            break;
        case Combine::exclude:
            status = cairo_region_subtract(region_, other.region_);
            break;
        case Combine::complement: {
            Area result(other);
            status = cairo_region_subtract(result.region_, region_);
            *this = std::move(result);
            break;
        }
        default:
            throw_invalid_enum("combineMode", mode, "CombineMode");
    }
    check(status);
}

Area Area::transformed(const cairo_matrix_t& m) const {
    if (is_infinite() || is_identity(m)) return *this;
    std::vector<RectangleRec> rects = rectangles();
    if (m.yx == 0 && m.xy == 0) {
        Area result;
        for (const auto& r : rects) {
            double x0 = r.x * m.xx + m.x0, x1 = (r.x + r.width) * m.xx + m.x0;
            double y0 = r.y * m.yy + m.y0, y1 = (r.y + r.height) * m.yy + m.y0;
            // A negative scale swaps the edges: x from 2 to 5 scaled by -2 runs from -4 to -10,
            // and is passed as x -10, width 6.
            result.combine(of_rect({std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)}),
                           int32_t(Combine::unite));
        }
        return result;
    }
    std::vector<Polygon> polygons;
    for (const auto& r : rects) {
        Polygon p;
        const double xs[4] = {double(r.x), double(r.x) + r.width, double(r.x) + r.width, double(r.x)};
        const double ys[4] = {double(r.y), double(r.y), double(r.y) + r.height, double(r.y) + r.height};
        for (int i = 0; i < 4; ++i) {
            double x = xs[i], y = ys[i];
            cairo_matrix_transform_point(&m, &x, &y);
            p.push_back({x, y});
        }
        polygons.push_back(std::move(p));
    }
    // Rotation and shear need the mask, so this route can throw the overflow and out-of-memory
    // exceptions of of_polygons, which the upright route above avoids.
    return of_polygons(polygons, 1);
}

void Area::translate(double dx, double dy) {
    if (is_infinite()) return;
    // Whole shifts move the region exactly, and the size test keeps the casts to int in range.
    // Other shifts snap to pixel centres again: 0 to 2 moved by 0.5 stays 0 to 2, but moved by 0.6
    // becomes 1 to 3.
    if (dx == std::trunc(dx) && dy == std::trunc(dy) && std::fabs(dx) < kInfiniteSize && std::fabs(dy) < kInfiniteSize) {
        cairo_region_translate(region_, int(dx), int(dy));
        return;
    }
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, dx, dy);
    *this = transformed(m);
}

bool Area::empty() const { return cairo_region_is_empty(region_); }

bool Area::is_infinite() const {
    // Infinity is recognised by shape, not by a flag: cutting out one pixel makes the area finite,
    // and a rectangle that clamps to the full square counts as infinite.
    if (cairo_region_num_rectangles(region_) != 1) return false;
    cairo_rectangle_int_t r, inf = infinite_int();
    cairo_region_get_rectangle(region_, 0, &r);
    return r.x == inf.x && r.y == inf.y && r.width == inf.width && r.height == inf.height;
}

bool Area::contains(double x, double y) const {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    double fx = std::floor(x), fy = std::floor(y);
    if (fx < kInfiniteOrigin || fy < kInfiniteOrigin || fx >= -double(kInfiniteOrigin) || fy >= -double(kInfiniteOrigin))
        return false;
    return cairo_region_contains_point(region_, int(fx), int(fy));
}

bool Area::overlaps(const RectangleFRec& r) const {
    cairo_rectangle_int_t probe;
    // Partial and full overlap both count, but a rectangle that covers no pixel centre overlaps
    // nothing.
    return pixel_rect(r, probe) && cairo_region_contains_rectangle(region_, &probe) != CAIRO_REGION_OVERLAP_OUT;
}

bool Area::same(const Area& other) const { return cairo_region_equal(region_, other.region_); }

RectangleFRec Area::bounds() const {
    if (empty()) return {0, 0, 0, 0};
    cairo_rectangle_int_t r;
    cairo_region_get_extents(region_, &r);
    return {double(r.x), double(r.y), double(r.width), double(r.height)};
}

std::vector<RectangleRec> Area::rectangles() const {
    int n = cairo_region_num_rectangles(region_);
    std::vector<RectangleRec> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region_, i, &r);
        out[std::size_t(i)] = {r.x, r.y, r.width, r.height};
    }
    return out;
}

// The rectangles pass through the current matrix of cr, so a clip in device pixels must be added
// before a world transform is set.
void Area::add_to(cairo_t* cr) const {
    for (const auto& r : rectangles()) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
}

}  // namespace velmora::standin::drawing
