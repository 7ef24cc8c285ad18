// The surface's view of matrices, paths, brushes and pens, read from
// the models their shims keep (drawing_paint.h, drawing2d_support.h):
// every brush becomes a cairo source, every pen a source and stroke
// settings.
#include "drawing/surface/surface_links.h"

#include <algorithm>
#include <cmath>

#include "gen/shim_support.h"
#include "drawing/images/bitmap_model.h"
#include "drawing/geometry/drawing2d_support.h"
#include "drawing/paint/drawing_paint.h"
#include "drawing/paint/gradient_brushes.h"

namespace velmora::standin::drawing {

namespace {

namespace d2 = drawing2d;

// Translates matrix, path, brush and pen handles into cairo terms. A handle is checked for null
// and resolved here, then its model is read: brushes are told apart by their dynamic type and
// turned into a colour or a pattern, and a pen adds line settings to such a source. Hatches and
// zero-width pens read the context's current matrix, so use_brush and use_pen must run after the
// transform has been set.
ObjectPtr required(void* handle, const char* parameter) {
    if (!handle) throw_argument_null(parameter);
    return deref(handle);
}

// The elements carry over in order without transposing: both sides compute x' = m11 * x + m21 * y
// + dx.
cairo_matrix_t to_cairo(const geometry::MatrixRec& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.m11, t.m12, t.m21, t.m22, t.dx, t.dy);
    return m;
}

cairo_matrix_t to_cairo(const Transform& t) {
    return to_cairo(geometry::MatrixRec{t.m11, t.m12, t.m21, t.m22, t.dx, t.dy});
}

void add_stop(cairo_pattern_t* p, double offset, const ColorRec& c) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

// Blends channel by channel, with t = 0 giving a and t = 1 giving b: 200 and 100 at 0.25 give 175.
// The subtraction is done in int, so falling channels work too.
ColorRec mix(const ColorRec& a, const ColorRec& b, double t) {
    auto lerp = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {lerp(a.a, b.a), lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), 0};
}

// The stops of a gradient from `from` to `to`: its interpolation colours
// when set, else its blend factors.
void add_stops(cairo_pattern_t* p, const geometry::GradientRec& g, const ColorRec& from, const ColorRec& to) {
    const auto& colours = g.interpolation;
    // Interpolation colours replace from and to entirely. A list with fewer than two entries, or
    // whose lengths differ, is passed over in favour of the blend, and a blend of that kind in
    // favour of a plain two-colour ramp.
    if (colours.colors.size() >= 2 && colours.colors.size() == colours.positions.size()) {
        for (std::size_t i = 0; i < colours.colors.size(); ++i) add_stop(p, colours.positions[i], colours.colors[i]);
        return;
    }
    const auto& blend = g.blend;
    if (blend.factors.size() >= 2 && blend.factors.size() == blend.positions.size()) {
        for (std::size_t i = 0; i < blend.factors.size(); ++i) add_stop(p, blend.positions[i], mix(from, to, blend.factors[i]));
        return;
    }
    add_stop(p, 0, from);
    add_stop(p, 1, to);
}

// WrapMode Tile (0) repeats, the flips (1 to 3) reflect, Clamp (4) pads.
cairo_extend_t extend_of(int32_t wrap) {
    if (wrap == 0) return CAIRO_EXTEND_REPEAT;
    if (wrap >= 1 && wrap <= 3) return CAIRO_EXTEND_REFLECT;
    return CAIRO_EXTEND_PAD;
}

// Brush space to pattern space: the inverse of the brush's transform.
void set_pattern_transform(cairo_pattern_t* p, cairo_matrix_t m) {
    // cairo wants the mapping from user space to pattern space. A transform without an inverse
    // leaves the pattern untransformed.
    if (cairo_matrix_invert(&m) == CAIRO_STATUS_SUCCESS) cairo_pattern_set_matrix(p, &m);
}

// Takes over the caller's reference: the context keeps its own, so the pattern must not be used or
// destroyed again afterwards.
void use_pattern(cairo_t* cr, cairo_pattern_t* p) {
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

cairo_pattern_t* linear_pattern(const geometry::LinearGradientRec& g) {
    const RectangleFRec& r = g.rect;
    double a = g.angle * 3.14159265358979323846 / 180, dx = std::cos(a), dy = std::sin(a);
    double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    double lo = 0, hi = 0;
    // The corners are projected onto the gradient direction through the centre, and the extreme
    // projections become the ends of the line, so the ramp spans the rectangle at any angle. For a
    // 100 by 50 rectangle at 0, 0, angle 0 gives -50 and 50, a line from (0,25) to (100,25); at 45
    // degrees the ends lie about 53 from the centre.
    for (double x : {r.x, r.x + r.width})
        for (double y : {r.y, r.y + r.height}) {
            double t = (x - cx) * dx + (y - cy) * dy;
            lo = std::min(lo, t), hi = std::max(hi, t);
        }
    cairo_pattern_t* p = cairo_pattern_create_linear(cx + lo * dx, cy + lo * dy, cx + hi * dx, cy + hi * dy);
    add_stops(p, g, g.colors[0], g.colors[1]);
    cairo_pattern_set_extend(p, extend_of(g.wrap_mode));
    set_pattern_transform(p, to_cairo(g.transform));
    return p;
}

// Models the brush as a circle around the centre that reaches the farthest boundary point, so the
// outline's shape does not affect the colours. For corners (0,0) and (60,80) with centre (30,40)
// the radius is 50. The first surround colour is the one used at the rim.
cairo_pattern_t* path_gradient_pattern(const geometry::PathGradientRec& g) {
    double radius = 0;
    for (const auto& pt : g.boundary.points) radius = std::max(radius, std::hypot(pt.x - g.center.x, pt.y - g.center.y));
    // Without boundary points, or with all of them on the centre, the radius would be 0; 1 keeps
    // the gradient from collapsing.
    if (radius <= 0) radius = 1;
    cairo_pattern_t* p = cairo_pattern_create_radial(g.center.x, g.center.y, 0, g.center.x, g.center.y, radius);
    add_stops(p, g, g.center_color, g.surround.empty() ? g.center_color : g.surround.front());
    set_pattern_transform(p, to_cairo(g.transform));
    return p;
}

// One 8 x 8 cell of a hatch style: the lines of the six line styles, the
// densities of the twelve percent styles, and a checker for the others.
bool hatch_bit(int32_t style, int x, int y) {
    static const int bayer[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
                                    {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
                                    {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
                                    {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};
    static const int percent[12] = {5, 10, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90};
    switch (style) {
        case 0: return y == 0;
        case 1: return x == 0;
        case 2: return x == y;
        case 3: return x == 7 - y;
        case 4: return x == 0 || y == 0;
        case 5: return x == y || x == 7 - y;
        default: break;
    }
    // The table holds 0 to 63 once each, so comparing against a threshold sets about the wanted
    // share of the 64 cells. Style 8 means 20 percent: entries with value * 100 < 1280 are 0 to
    // 12, which is 13 cells.
    if (style >= 6 && style <= 17) return bayer[y][x] * 100 < percent[style - 6] * 64;
    return ((x / 2) + (y / 2)) % 2 == 0;
}

cairo_pattern_t* hatch_pattern(cairo_t* cr, const geometry::HatchRec& h) {
    auto cell = std::make_shared<BitmapModel>(8, 8);
    auto argb = [](const ColorRec& c) {
        return (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
    };
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) cell->set_pixel(x, y, argb(hatch_bit(h.style, x, y) ? h.fore : h.back));
    // The pattern holds a reference to the surface, which lets it outlast the local cell.
    cairo_pattern_t* p = cairo_pattern_create_for_surface(cell->surface);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
    // Hatches line up with the device pixels, whatever the world transform.
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    // Using the context's own matrix makes pattern space equal device space, one cell pixel to one
    // device pixel.
    cairo_pattern_set_matrix(p, &device);
    return p;
}

cairo_pattern_t* texture_pattern(const TextureBrushObject& t) {
    auto image = std::dynamic_pointer_cast<ImageObject>(t.image);
    // A brush without image pixels paints nothing instead of failing.
    if (!image || !image->model) return cairo_pattern_create_rgba(0, 0, 0, 0);
    cairo_surface_flush(image->model->surface);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(image->model->surface);
    // Clamp leaves the area outside the image unpainted, unlike the gradients, where extend_of
    // turns it into padding with the edge colour.
    cairo_pattern_set_extend(p, t.wrap_mode == 4 ? CAIRO_EXTEND_NONE : extend_of(t.wrap_mode));
    set_pattern_transform(p, to_cairo(t.transform));
    return p;
}

void use_brush_object(cairo_t* cr, const ObjectPtr& object) {
    if (auto solid = std::dynamic_pointer_cast<SolidBrushObject>(object)) {
        solid->check();
        const ColorRec& c = solid->color;
        cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
    } else if (auto texture = std::dynamic_pointer_cast<TextureBrushObject>(object)) {
        texture->check();
        use_pattern(cr, texture_pattern(*texture));
    } else if (auto hatch = std::dynamic_pointer_cast<d2::HatchObject>(object)) {
        use_pattern(cr, hatch_pattern(cr, hatch->g));
    } else if (auto linear = std::dynamic_pointer_cast<d2::LinearObject>(object)) {
        use_pattern(cr, linear_pattern(linear->g));
    } else if (auto radial = std::dynamic_pointer_cast<d2::PathGradObject>(object)) {
        use_pattern(cr, path_gradient_pattern(radial->g));
    } else {
        // The call is made for its exception; an object that passes it but matches no branch above
        // paints transparent.
        fill_of(*object);  // InvalidCastException for what is no brush
        cairo_set_source_rgba(cr, 0, 0, 0, 0);
    }
}

cairo_line_cap_t cap_of(int32_t cap) {
    switch (cap) {
        case 1: return CAIRO_LINE_CAP_SQUARE;  // Square
        case 2: return CAIRO_LINE_CAP_ROUND;   // Round
        default: return CAIRO_LINE_CAP_BUTT;   // Flat and the others
    }
}

cairo_line_join_t join_of(int32_t join) {
    switch (join) {
        case 1: return CAIRO_LINE_JOIN_BEVEL;
        case 2: return CAIRO_LINE_JOIN_ROUND;
        default: return CAIRO_LINE_JOIN_MITER;  // Miter, MiterClipped
    }
}

}  // namespace

cairo_matrix_t matrix_of(void* matrix, const char* parameter) {
    required(matrix, parameter);
    return to_cairo(d2::matrix_of(matrix, false));
}

// .NET keeps a matrix's elements in single precision.
void* matrix_handle(const cairo_matrix_t& m) {
    geometry::MatrixRec rec{float(m.xx), float(m.yx), float(m.xy), float(m.yy), float(m.x0), float(m.y0)};
    return make_handle(std::make_shared<d2::MatrixObject>(rec));
}

Outline path_outline(void* path, const char* parameter) {
    required(path, parameter);
    const geometry::Path flat = geometry::flattened(d2::path_of(path)->path, geometry::kDefaultFlatness);
    Outline out;
    out.fill_mode = flat.fill_mode;
    for (const auto& figure : flat.figures()) {
        // figure.last is inclusive while the iterator range is not, hence the + 1: a figure from 0
        // to 3 yields four points. figures and closed stay parallel, one entry per figure.
        out.figures.emplace_back(flat.points.begin() + std::ptrdiff_t(figure.first),
                                 flat.points.begin() + std::ptrdiff_t(figure.last) + 1);
        out.closed.push_back(figure.closed);
    }
    return out;
}

void use_brush(cairo_t* cr, void* brush) { use_brush_object(cr, required(brush, "brush")); }

void use_pen(cairo_t* cr, void* pen) {
    auto object = std::dynamic_pointer_cast<PenObject>(required(pen, "pen"));
    if (!object) throw std::bad_cast();
    object->check();
    const PenState& s = object->state;
    // A pen without a brush object falls back on its plain colour, whatever its fill says.
    if (s.fill == Fill::solid_color || !s.brush)
        cairo_set_source_rgba(cr, s.color.r / 255.0, s.color.g / 255.0, s.color.b / 255.0, s.color.a / 255.0);
    else
        use_brush_object(cr, s.brush);
    // A pen of width 0 draws one pixel wide, whatever the transform.
    double width = s.width;
    if (width <= 0) {
        double ux = 1, uy = 0;
        // Measures one device pixel in user units: under a scale of 4 the width becomes 0.25,
        // which the stroke scales back to 1.
        cairo_device_to_user_distance(cr, &ux, &uy);
        width = std::hypot(ux, uy);
    }
    cairo_set_line_width(cr, width);
    // cairo has one cap setting for both ends of a line, and the pen's start cap supplies it.
    cairo_set_line_cap(cr, cap_of(s.start_cap));
    cairo_set_line_join(cr, join_of(s.line_join));
    cairo_set_miter_limit(cr, std::max(1.0f, s.miter_limit));
    std::vector<double> dashes;
    // Dash lengths and the offset are multiples of the pen width: a dash of 3 on a pen 2 wide is 6
    // units long. The width used is the one substituted above for a zero-width pen.
    for (float d : object->dashes()) dashes.push_back(double(d) * width);
    if (!dashes.empty()) cairo_set_dash(cr, dashes.data(), int(dashes.size()), double(s.dash_offset) * width);
}

}  // namespace velmora::standin::drawing
