// HatchBrush, LinearGradientBrush and PathGradientBrush over the brush
// records of gradient_brushes.h. Blend and ColorBlend stay the generated
// property objects: a brush copies their arrays in and hands out new ones,
// as .NET does.
#include <cmath>
#include <string>

#include "drawing/geometry/drawing2d_support.h"
#include "drawing/paint/gradient_brushes.h"
#include "standin.h"

namespace velmora::standin::geometry {

// Writes a tent of at most three points: 0 at both ends and scale at the focus. Focus 0.5 with
// scale 1 gives positions 0, 0.5, 1 and factors 0, 1, 0. Returns false, with the blend untouched,
// when focus or scale lies outside 0 to 1.
bool triangular_blend(BlendRec& blend, double focus, double scale) {
    // Written as a negated range test so that NaN, for which these comparisons are false, is
    // refused too.
    if (!(focus >= 0 && focus <= 1 && scale >= 0 && scale <= 1)) return false;
    blend.positions = {0.0f};
    blend.factors = {0.0f};
    if (focus > 0) blend.positions.push_back(static_cast<float>(focus)), blend.factors.push_back(static_cast<float>(scale));
    // With focus 1 the point just added already sits at the end, so a second one at position 1 is
    // left out: positions 0, 1 and factors 0, scale.
    if (focus < 1) blend.positions.push_back(1.0f), blend.factors.push_back(0.0f);
    // With focus 0 no middle point was added; the peak goes into the first factor instead, giving
    // factors scale, 0.
    if (focus == 0) blend.factors[0] = static_cast<float>(scale);
    return true;
}

// A bell on each side of the focus, sampled at 33 positions.
bool sigma_bell_blend(BlendRec& blend, double focus, double scale) {
    // Fails before the clear below, so a refused call leaves the old blend in place.
    if (!(focus >= 0 && focus <= 1 && scale >= 0 && scale <= 1)) return false;
    constexpr int kSamples = 33;
    blend.positions.clear();
    blend.factors.clear();
    for (int i = 0; i < kSamples; ++i) {
        // Dividing by 32 makes the first sample exactly 0 and the last exactly 1. The peak is hit
        // exactly only when the focus is a multiple of 1/32.
        double x = double(i) / (kSamples - 1);
        // Each side gets its own width: the distance from the focus to that end. Focus 0.25 gives
        // sigma 0.1 to the left and 0.3 to the right.
        double side = x < focus ? focus : 1 - focus;
        // The floor matters for focus 1: the last sample has side 0, and without it d would be
        // 0/0, a NaN. With it d is 0 and the factor is scale.
        double sigma = std::max(side, 1e-6) / 2.5;
        double d = (x - focus) / sigma;
        blend.positions.push_back(static_cast<float>(x));
        // At an end away from the focus d is 2.5 in size, so the curve stops near 0.044 times
        // scale and not at 0.
        blend.factors.push_back(static_cast<float>(scale * std::exp(-d * d / 2)));
    }
    return true;
}

}  // namespace velmora::standin::geometry

namespace {

namespace gs = velmora::standin::gen;
namespace geo = velmora::standin::geometry;
using namespace velmora::standin::drawing2d;
using geo::ColorRec;
using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::Object;
using velmora::standin::ObjectPtr;
using velmora::standin::PyObject;
using velmora::standin::deref_as;
using velmora::standin::make_handle;

// Element tag of Color arrays, used both to read a ColorBlend and to write one; the two must agree
// for a blend from the getter to be readable by the setter.
constexpr const char* kColorTag = "ADFCB9C9";
// Must match the type names in drawing2d_blends.cpp, since blend_object and color_blend_object
// build objects of those types directly, without its constructors.
constexpr const char* kBlendType = "System.Drawing.Drawing2D.Blend";
constexpr const char* kColorBlendType = "System.Drawing.Drawing2D.ColorBlend";

[[noreturn]] void invalid_enum(const char* argument, int32_t value, const char* type) {
    throw DotNetException{"System.ComponentModel.InvalidEnumArgumentException",
                          std::string("The value of argument '") + argument + "' (" + std::to_string(value) +
                              ") is invalid for Enum type '" + type + "'."};
}

[[noreturn]] void null_argument(const char* name) {
    throw DotNetException{"System.ArgumentNullException", std::string("Value cannot be null. (Parameter '") + name + "')"};
}

// Copies the record out of the caller's memory; c must point to a ColorRec, as null is not handled
// here.
ColorRec color(const void* c) { return *static_cast<const ColorRec*>(c); }

// Copies an array property into a vector, so the brush shares no storage with the Blend object. A
// property that holds no object, or one for which array_records gives no items, yields an empty
// vector, which the size checks of the callers then refuse.
template <typename R>
std::vector<R> property_array(const gs::GenObject& object, const char* name, const char* tag) {
    gs::Value value = object.get(name);
    std::size_t count = 0;
    auto* held = std::get_if<ObjectPtr>(&value);
    R* items = held ? array_records<R>(*held, tag, count) : nullptr;
    return items ? std::vector<R>(items, items + count) : std::vector<R>{};
}

// Reads a Blend handle into a record. Null is an ArgumentNullException; no factors at all, or
// factors and positions of different lengths, end in invalid_parameter. One element is enough, the
// length a new Blend has. Order and range of the positions are not checked.
geo::BlendRec blend_from(void* handle) {
    if (!handle) null_argument("value");
    auto object = gs::self(handle);
    geo::BlendRec b{property_array<float>(*object, "Factors", kSingleTag), property_array<float>(*object, "Positions", kSingleTag)};
    if (b.factors.empty() || b.factors.size() != b.positions.size()) invalid_parameter();
    return b;
}

// Builds a fresh Blend on each call, so editing the result changes the brush only once it is
// assigned back through set_blend.
void* blend_object(const geo::BlendRec& b) {
    auto object = std::make_shared<gs::GenObject>(kBlendType);
    object->set("Factors", records_array(kSingleTag, b.factors));
    object->set("Positions", records_array(kSingleTag, b.positions));
    return make_handle(object);
}

// Works as blend_from does but needs at least two colours, so a ColorBlend fresh from its
// constructor without a count, which has one, is refused.
geo::ColorBlendRec color_blend_from(void* handle) {
    if (!handle) null_argument("value");
    auto object = gs::self(handle);
    geo::ColorBlendRec b{property_array<ColorRec>(*object, "Colors", kColorTag),
                         property_array<float>(*object, "Positions", kSingleTag)};
    if (b.colors.size() < 2 || b.colors.size() != b.positions.size()) invalid_parameter();
    return b;
}

void* color_blend_object(const geo::ColorBlendRec& b) {
    auto object = std::make_shared<gs::GenObject>(kColorBlendType);
    object->set("Colors", records_array(kColorTag, b.colors));
    object->set("Positions", records_array(kSingleTag, b.positions));
    return make_handle(object);
}

void check_wrap(int32_t mode) {
    if (mode < geo::kWrapTile || mode > geo::kWrapClamp) invalid_enum("value", mode, "WrapMode");
}

// Runs body on the record g of the brush behind h. Both the handle lookup and the body run inside
// guard, so an exception thrown by either passes through it. R is void unless a getter names its
// result type.
template <class O, typename R = void, typename F>
R on(Call& call, void* h, F&& body) {
    return guard<R>(call, [&]() -> R { return body(deref_as<O>(h)->g); });
}

// The members both gradient brushes have.
template <class O>
struct Gradient {
    static void bell(Call& call, void* h, float focus) { bell2(call, h, focus, 1.0f); }
    // Replaces g.blend alone; interpolation colours and transform stay. A refused focus or scale
    // leaves the old blend in force.
    static void bell2(Call& call, void* h, float focus, float scale) {
        on<O>(call, h, [&](auto& g) {
            if (!geo::sigma_bell_blend(g.blend, focus, scale)) invalid_parameter();
        });
    }
    static void triangle(Call& call, void* h, float focus) { triangle2(call, h, focus, 1.0f); }
    static void triangle2(Call& call, void* h, float focus, float scale) {
        on<O>(call, h, [&](auto& g) {
            if (!geo::triangular_blend(g.blend, focus, scale)) invalid_parameter();
        });
    }
    // Common path of the transform calls. make is called inside guard and only after the order
    // check, so a bad order is reported before a bad matrix, and the transform of the brush is
    // touched only after both steps.
    template <typename Make>
    static void combine(Call& call, void* h, int32_t order, Make make) {
        on<O>(call, h, [&](auto& g) {
            check_order(order);
            // Qualified, because a plain combine would find this member function.
            geo::combine(g.transform, make(), order);
        });
    }
    // Order 0 is MatrixOrder.Prepend, the .NET default for the transform calls without an order.
    static void multiply(Call& call, void* h, void* m) { multiply2(call, h, m, 0); }
    static void multiply2(Call& call, void* h, void* m, int32_t order) {
        combine(call, h, order, [&] { return matrix_of(m, false); });
    }
    static void translate(Call& call, void* h, float x, float y) { translate2(call, h, x, y, 0); }
    static void translate2(Call& call, void* h, float x, float y, int32_t order) {
        combine(call, h, order, [&] { return geo::translation(x, y); });
    }
    static void scale(Call& call, void* h, float x, float y) { scale2(call, h, x, y, 0); }
    static void scale2(Call& call, void* h, float x, float y, int32_t order) {
        combine(call, h, order, [&] { return geo::scaling(x, y); });
    }
    static void rotate(Call& call, void* h, float angle) { rotate2(call, h, angle, 0); }
    static void rotate2(Call& call, void* h, float angle, int32_t order) {
        combine(call, h, order, [&] { return geo::rotation(angle); });
    }
    // Hands the copy back through write_object as a PyObject, where the blend and transform
    // getters return handles.
    static PyObject* clone(Call& call, void* h) {
        return guard<PyObject*>(call, [&] { return gs::write_object(call, deref_as<O>(h)->clone()); });
    }
    static void reset_transform(Call& call, void* h) {
        on<O>(call, h, [](auto& g) { g.transform = {}; });
    }
    // The caller supplies the memory, which must have room for a RectangleFRec. No setter is
    // bound: the rectangle is fixed when the brush is constructed.
    static void get_rectangle(Call& call, void* h, void* result) {
        on<O>(call, h, [&](auto& g) { *static_cast<RectangleFRec*>(result) = g.rect; });
    }
    static void* get_blend(Call& call, void* h) {
        return on<O, void*>(call, h, [](auto& g) { return blend_object(g.blend); });
    }
    // blend_from finishes before the assignment, so a refused value leaves the brush as it was.
    static void set_blend(Call& call, void* h, void* value) {
        on<O>(call, h, [&](auto& g) { g.blend = blend_from(value); });
    }
    static void* get_interpolation(Call& call, void* h) {
        return on<O, void*>(call, h, [](auto& g) { return color_blend_object(g.interpolation); });
    }
    static void set_interpolation(Call& call, void* h, void* value) {
        on<O>(call, h, [&](auto& g) { g.interpolation = color_blend_from(value); });
    }
    static void* get_transform(Call& call, void* h) {
        return on<O, void*>(call, h, [](auto& g) { return make_handle(std::make_shared<MatrixObject>(g.transform)); });
    }
    static void set_transform(Call& call, void* h, void* value) {
        on<O>(call, h, [&](auto& g) {
            if (!value) null_argument("value");
            g.transform = matrix_of(value, false);
        });
    }
    // Only the getter is shared: the linear brush refuses Clamp and the path brush accepts it, so
    // each has its own setter.
    static int32_t get_wrap(Call& call, void* h) {
        return on<O, int32_t>(call, h, [](auto& g) { return g.wrap_mode; });
    }
};

// ---------------------------------------------------------------- HatchBrush

const gs::TypeInfo hatch_type{"System.Drawing.Drawing2D.HatchBrush", "System.Drawing.Brush", {"System.IDisposable"}};

// Shared by both constructors. The style is checked before it is stored, so a HatchObject made
// here has a style from 0 to kHatchStyleMax.
void* new_hatch(int32_t style, ColorRec fore, ColorRec back) {
    if (style < 0 || style > geo::kHatchStyleMax) invalid_enum("hatchstyle", style, "HatchStyle");
    auto object = std::make_shared<HatchObject>(hatch_type.name);
    object->g = {style, fore, back};
    return make_handle(object);
}
// The background comes from a default HatchRec, so the default colour is defined in one place,
// with the record.
void* ctor_000_HatchBrush(Call& call, int32_t style, const void* fore) {
    return guard<void*>(call, [&] { return new_hatch(style, color(fore), geo::HatchRec{}.back); });
}
void* ctor_001_HatchBrush(Call& call, int32_t style, const void* fore, const void* back) {
    return guard<void*>(call, [&] { return new_hatch(style, color(fore), color(back)); });
}
PyObject* hatch_clone(Call& call, void* h) {
    return guard<PyObject*>(call, [&] { return gs::write_object(call, deref_as<HatchObject>(h)->clone()); });
}
int32_t get_HatchStyle(Call& call, void* h) {
    return on<HatchObject, int32_t>(call, h, [](geo::HatchRec& g) { return g.style; });
}
void get_ForegroundColor(Call& call, void* h, void* result) {
    on<HatchObject>(call, h, [&](geo::HatchRec& g) { *static_cast<ColorRec*>(result) = g.fore; });
}
void get_BackgroundColor(Call& call, void* h, void* result) {
    on<HatchObject>(call, h, [&](geo::HatchRec& g) { *static_cast<ColorRec*>(result) = g.back; });
}
uint8_t hatch_assignable(Call&, void* h) { return gs::assignable(h, hatch_type); }

// ---------------------------------------------------------------- LinearGradientBrush

const gs::TypeInfo linear_type{"System.Drawing.Drawing2D.LinearGradientBrush", "System.Drawing.Brush",
                               {"System.IDisposable"}};
using Linear = Gradient<LinearObject>;

std::string describe(const RectangleFRec& r) {
    auto n = [](double v) {
        std::string s = std::to_string(v);
        // to_string writes six decimals. 10.5 goes from "10.500000" to "10.5"; 100 goes from
        // "100.000000" to "100." and then loses the point. The point stops the cut, so zeros
        // before it stay.
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    };
    return "{X=" + n(r.x) + ",Y=" + n(r.y) + ",Width=" + n(r.width) + ",Height=" + n(r.height) + "}";
}

// All eight constructors end here. Width and height are tested only against 0. The angle is in
// degrees; rect and angle are kept as given, and the fields not set here keep their defaults.
void* new_linear(RectangleFRec rect, ColorRec c1, ColorRec c2, double angle, bool scalable) {
    if (rect.width == 0 || rect.height == 0)
        throw DotNetException{"System.ArgumentException",
                              "Rectangle '" + describe(rect) + "' cannot have a width or height equal to 0."};
    auto object = std::make_shared<LinearObject>(linear_type.name);
    object->g.rect = rect;
    object->g.colors[0] = c1;
    object->g.colors[1] = c2;
    object->g.angle = angle;
    object->g.angle_scalable = scalable;
    return make_handle(object);
}

// Between two points: the square whose side is the longer extent of the
// line, the gradient along the line.
void* linear_between(PointFRec a, PointFRec b, ColorRec c1, ColorRec c2) {
    // Must come before new_linear: equal points would give a side of 0 and so the rectangle error,
    // not the OutOfMemoryException that .NET raises here.
    if (a.x == b.x && a.y == b.y) throw DotNetException{"System.OutOfMemoryException", "Out of memory."};
    double w = std::fabs(b.x - a.x), h = std::fabs(b.y - a.y), side = std::max(w, h);
    // Centres the square on the middle of the line. From (0,0) to (10,4) the side is 10 and the
    // square starts at (0,-3). Even a level line, whose h is 0, gets a non-zero height.
    RectangleFRec rect{std::min(a.x, b.x) - (side - w) / 2, std::min(a.y, b.y) - (side - h) / 2, side, side};
    // atan2 keeps the direction of the line: (0,0) to (10,4) gives about 21.8 degrees, and a level
    // line from right to left gives 180, not 0.
    return new_linear(rect, c1, c2, std::atan2(b.y - a.y, b.x - a.x) * 180 / 3.14159265358979323846, false);
}

double mode_angle(int32_t mode) {
    // Indexed by LinearGradientMode, so the order must stay Horizontal, Vertical, ForwardDiagonal,
    // BackwardDiagonal; the check below keeps the index inside the table.
    static const double angles[] = {0, 90, 45, 135};
    if (mode < 0 || mode > 3) invalid_enum("linearGradientMode", mode, "LinearGradientMode");
    return angles[mode];
}

void* ctor_000_LinearGradientBrush(Call& call, const void* p1, const void* p2, const void* c1, const void* c2) {
    return guard<void*>(call, [&] {
        return linear_between(*static_cast<const PointFRec*>(p1), *static_cast<const PointFRec*>(p2), color(c1), color(c2));
    });
}
void* ctor_001_LinearGradientBrush(Call& call, const void* p1, const void* p2, const void* c1, const void* c2) {
    return guard<void*>(call, [&] {
        return linear_between(widen_point(*static_cast<const PointRec*>(p1)), widen_point(*static_cast<const PointRec*>(p2)),
                              color(c1), color(c2));
    });
}
// rect_f and rect_i bring both rectangle layouts to RectangleFRec; using the wrong one would read
// the caller's memory with the wrong field types.
RectangleFRec rect_f(const void* r) { return *static_cast<const RectangleFRec*>(r); }
RectangleFRec rect_i(const void* r) { return widen_rect(*static_cast<const RectangleRec*>(r)); }
// mode_angle is evaluated before new_linear starts, so a bad mode is reported even when the
// rectangle has no width or height.
void* ctor_002_LinearGradientBrush(Call& call, const void* r, const void* c1, const void* c2, int32_t mode) {
    return guard<void*>(call, [&] { return new_linear(rect_f(r), color(c1), color(c2), mode_angle(mode), false); });
}
void* ctor_003_LinearGradientBrush(Call& call, const void* r, const void* c1, const void* c2, int32_t mode) {
    return guard<void*>(call, [&] { return new_linear(rect_i(r), color(c1), color(c2), mode_angle(mode), false); });
}
void* ctor_004_LinearGradientBrush(Call& call, const void* r, const void* c1, const void* c2, float angle) {
    return guard<void*>(call, [&] { return new_linear(rect_f(r), color(c1), color(c2), angle, false); });
}
void* ctor_005_LinearGradientBrush(Call& call, const void* r, const void* c1, const void* c2, float angle, bool s) {
    return guard<void*>(call, [&] { return new_linear(rect_f(r), color(c1), color(c2), angle, s); });
}
void* ctor_006_LinearGradientBrush(Call& call, const void* r, const void* c1, const void* c2, float angle) {
    return guard<void*>(call, [&] { return new_linear(rect_i(r), color(c1), color(c2), angle, false); });
}
void* ctor_007_LinearGradientBrush(Call& call, const void* r, const void* c1, const void* c2, float angle, bool s) {
    return guard<void*>(call, [&] { return new_linear(rect_i(r), color(c1), color(c2), angle, s); });
}

// Returns a new array of two on each call, so writing to its elements does not recolour the brush.
void* get_LinearColors(Call& call, void* h) {
    return on<LinearObject, void*>(call, h, [](geo::LinearGradientRec& g) {
        return new_records<ColorRec>(kColorTag, {g.colors[0], g.colors[1]});
    });
}
// Needs at least two colours; the first two are taken and the rest ignored. The checks come before
// the writes, so a refused array changes neither colour.
void set_LinearColors(Call& call, void* h, const gs::VariantArg* value) {
    on<LinearObject>(call, h, [&](geo::LinearGradientRec& g) {
        if (!value || !value->value) null_argument("value");
        std::vector<ColorRec> colors = read_records<ColorRec>(call, kColorTag, value);
        if (colors.size() < 2) invalid_parameter();
        g.colors[0] = colors[0];
        g.colors[1] = colors[1];
    });
}
uint8_t get_GammaCorrection(Call& call, void* h) {
    return on<LinearObject, uint8_t>(call, h, [](geo::LinearGradientRec& g) { return uint8_t(g.gamma_correction); });
}
void set_GammaCorrection(Call& call, void* h, bool value) {
    on<LinearObject>(call, h, [&](geo::LinearGradientRec& g) { g.gamma_correction = value; });
}
void linear_set_wrap(Call& call, void* h, int32_t value) {
    on<LinearObject>(call, h, [&](geo::LinearGradientRec& g) {
        // Runs first, so a number outside the enum gives InvalidEnumArgumentException, and only a
        // valid Clamp gives the ArgumentException below.
        check_wrap(value);
        if (value == geo::kWrapClamp) throw DotNetException{"System.ArgumentException", "WrapMode.Clamp is not allowed. (Parameter 'value')"};
        g.wrap_mode = value;
    });
}
uint8_t linear_assignable(Call&, void* h) { return gs::assignable(h, linear_type); }

// ---------------------------------------------------------------- PathGradientBrush

const gs::TypeInfo path_gradient_type{"System.Drawing.Drawing2D.PathGradientBrush", "System.Drawing.Brush",
                                      {"System.IDisposable"}};
using PathGrad = Gradient<PathGradObject>;

// Bounded by a polygon or a path; the centre is the mean of its points.
void* new_path_gradient(geo::Path boundary, int32_t wrap) {
    check_wrap(wrap);
    // The mean and the point count use the flattened path, so a curve weighs in with all the
    // points it is split into, while the bounds and the stored boundary use the path as given.
    geo::Path flat = geo::flattened(boundary, geo::kDefaultFlatness);
    // Also keeps the divisor of the mean below from being 0.
    if (flat.points.size() < 2) throw DotNetException{"System.OutOfMemoryException", "Out of memory."};
    auto object = std::make_shared<PathGradObject>(path_gradient_type.name);
    geo::PathGradientRec& g = object->g;
    g.wrap_mode = wrap;
    g.rect = geo::bounds(boundary, 0);
    PointFRec sum{0, 0};
    for (const PointFRec& p : flat.points) sum = {sum.x + p.x, sum.y + p.y};
    // Divided in double, then rounded to single precision, the precision of a .NET PointF. A sum
    // of 1 over 3 points is stored as the float nearest to 1/3.
    g.center = {double(float(sum.x / flat.points.size())), double(float(sum.y / flat.points.size()))};
    // Last use of boundary: flattened and bounds must have read it before it is moved away.
    g.boundary = std::move(boundary);
    return make_handle(object);
}

geo::Path polygon(std::vector<PointFRec> pts) {
    geo::Path p;
    p.add(pts, geo::point_type::line, true);
    return p;
}

// Clamp is the mode when none is given, which this brush allows and the setter of the linear brush
// does not.
void* ctor_000_PathGradientBrush(Call& call, const gs::VariantArg* pts) {
    return guard<void*>(call, [&] { return new_path_gradient(polygon(read_records<PointFRec>(call, kPointFTag, pts)), geo::kWrapClamp); });
}
void* ctor_001_PathGradientBrush(Call& call, const gs::VariantArg* pts, int32_t wrap) {
    return guard<void*>(call, [&] { return new_path_gradient(polygon(read_records<PointFRec>(call, kPointFTag, pts)), wrap); });
}
void* ctor_002_PathGradientBrush(Call& call, const gs::VariantArg* pts) {
    return guard<void*>(call, [&] {
        return new_path_gradient(polygon(widen_points(read_records<PointRec>(call, kPointTag, pts))), geo::kWrapClamp);
    });
}
void* ctor_003_PathGradientBrush(Call& call, const gs::VariantArg* pts, int32_t wrap) {
    return guard<void*>(call, [&] {
        return new_path_gradient(polygon(widen_points(read_records<PointRec>(call, kPointTag, pts))), wrap);
    });
}
// The path is passed on by value, so the brush keeps its own copy, and later changes to the
// caller's path do not reach it.
void* ctor_004_PathGradientBrush(Call& call, void* path) {
    return guard<void*>(call, [&] {
        if (!path) null_argument("path");
        return new_path_gradient(path_of(path)->path, geo::kWrapClamp);
    });
}

void get_CenterColor(Call& call, void* h, void* result) {
    on<PathGradObject>(call, h, [&](geo::PathGradientRec& g) { *static_cast<ColorRec*>(result) = g.center_color; });
}
void set_CenterColor(Call& call, void* h, const void* value) {
    on<PathGradObject>(call, h, [&](geo::PathGradientRec& g) { g.center_color = color(value); });
}
void* get_SurroundColors(Call& call, void* h) {
    return on<PathGradObject, void*>(call, h, [](geo::PathGradientRec& g) { return new_records(kColorTag, g.surround); });
}
// Takes from one colour up to as many as the stored boundary has points, counted before
// flattening: with 3 points, 1 to 3 colours pass and 4 are refused. The list is stored at its own
// length, not filled up.
void set_SurroundColors(Call& call, void* h, const gs::VariantArg* value) {
    on<PathGradObject>(call, h, [&](geo::PathGradientRec& g) {
        if (!value || !value->value) null_argument("value");
        std::vector<ColorRec> colors = read_records<ColorRec>(call, kColorTag, value);
        if (colors.empty() || colors.size() > g.boundary.points.size()) invalid_parameter();
        g.surround = colors;
    });
}
void get_CenterPoint(Call& call, void* h, void* result) {
    on<PathGradObject>(call, h, [&](geo::PathGradientRec& g) { *static_cast<PointFRec*>(result) = g.center; });
}
// Overrides the mean set by the constructor; the point is not tested against the boundary.
void set_CenterPoint(Call& call, void* h, const void* value) {
    on<PathGradObject>(call, h, [&](geo::PathGradientRec& g) { g.center = *static_cast<const PointFRec*>(value); });
}
// Uses a PointFRec as a plain pair, one scale for x and one for y.
void get_FocusScales(Call& call, void* h, void* result) {
    on<PathGradObject>(call, h, [&](geo::PathGradientRec& g) { *static_cast<PointFRec*>(result) = g.focus_scales; });
}
void set_FocusScales(Call& call, void* h, const void* value) {
    on<PathGradObject>(call, h, [&](geo::PathGradientRec& g) { g.focus_scales = *static_cast<const PointFRec*>(value); });
}
// Unlike linear_set_wrap, accepts every mode check_wrap lets through, Clamp included.
void path_set_wrap(Call& call, void* h, int32_t value) {
    on<PathGradObject>(call, h, [&](geo::PathGradientRec& g) {
        check_wrap(value);
        g.wrap_mode = value;
    });
}
uint8_t path_gradient_assignable(Call&, void* h) { return gs::assignable(h, path_gradient_type); }

}  // namespace

// The HatchBrush table stands alone; the two gradient brushes take their shared transform, blend
// shape and clone entries from GRADIENT_SHIMS below.
VELMORA_SHIM_CLASS(HatchBrush, "WrpNs_System.WrpNs_Drawing.WrpNs_Drawing2D.WrpCs_HatchBru_888F80B8",
    VELMORA_SHIM("ctor_000_HatchBrush", ctor_000_HatchBrush), VELMORA_SHIM("ctor_001_HatchBrush", ctor_001_HatchBrush),
    VELMORA_SHIM("call_000_Clone", hatch_clone), VELMORA_SHIM("get_HatchStyle", get_HatchStyle),
    VELMORA_SHIM("get_ForegroundColor", get_ForegroundColor), VELMORA_SHIM("get_BackgroundColor", get_BackgroundColor),
    VELMORA_SHIM("btp_IsAssignableTo", hatch_assignable))

#define GRADIENT_SHIMS(G)                                                                                              \
    VELMORA_SHIM("call_000_SetSigmaBellShape", G::bell), VELMORA_SHIM("call_001_SetSigmaBellShape", G::bell2),         \
        VELMORA_SHIM("call_000_SetBlendTriangularShape", G::triangle),                                                  \
        VELMORA_SHIM("call_001_SetBlendTriangularShape", G::triangle2),                                                 \
        VELMORA_SHIM("call_000_MultiplyTransform", G::multiply), VELMORA_SHIM("call_001_MultiplyTransform", G::multiply2), \
        VELMORA_SHIM("call_000_TranslateTransform", G::translate),                                                      \
        VELMORA_SHIM("call_001_TranslateTransform", G::translate2), VELMORA_SHIM("call_000_ScaleTransform", G::scale),  \
        VELMORA_SHIM("call_001_ScaleTransform", G::scale2), VELMORA_SHIM("call_000_RotateTransform", G::rotate),        \
        VELMORA_SHIM("call_001_RotateTransform", G::rotate2), VELMORA_SHIM("call_000_Clone", G::clone),                 \
        VELMORA_SHIM("call_000_ResetTransform", G::reset_transform)

VELMORA_SHIM_CLASS(LinearGradientBrush,
    "WrpNs_System.WrpNs_Drawing.WrpNs_Drawing2D.WrpCs_LinearGr_F54A4120",
    VELMORA_SHIM("ctor_000_LinearGradientBrush", ctor_000_LinearGradientBrush),
    VELMORA_SHIM("ctor_001_LinearGradientBrush", ctor_001_LinearGradientBrush),
    VELMORA_SHIM("ctor_002_LinearGradientBrush", ctor_002_LinearGradientBrush),
    VELMORA_SHIM("ctor_003_LinearGradientBrush", ctor_003_LinearGradientBrush),
    VELMORA_SHIM("ctor_004_LinearGradientBrush", ctor_004_LinearGradientBrush),
    VELMORA_SHIM("ctor_005_LinearGradientBrush", ctor_005_LinearGradientBrush),
    VELMORA_SHIM("ctor_006_LinearGradientBrush", ctor_006_LinearGradientBrush),
    VELMORA_SHIM("ctor_007_LinearGradientBrush", ctor_007_LinearGradientBrush),
    GRADIENT_SHIMS(Linear),
    VELMORA_SHIM("get_LinearColors", get_LinearColors), VELMORA_SHIM("set_LinearColors", set_LinearColors),
    VELMORA_SHIM("get_Rectangle", Linear::get_rectangle),
    VELMORA_SHIM("get_GammaCorrection", get_GammaCorrection), VELMORA_SHIM("set_GammaCorrection", set_GammaCorrection),
    VELMORA_SHIM("get_Blend", Linear::get_blend), VELMORA_SHIM("set_Blend", Linear::set_blend),
    VELMORA_SHIM("get_InterpolationColors", Linear::get_interpolation),
    VELMORA_SHIM("set_InterpolationColors", Linear::set_interpolation),
    VELMORA_SHIM("get_WrapMode", Linear::get_wrap), VELMORA_SHIM("set_WrapMode", linear_set_wrap),
    VELMORA_SHIM("get_Transform", Linear::get_transform), VELMORA_SHIM("set_Transform", Linear::set_transform),
    VELMORA_SHIM("btp_IsAssignableTo", linear_assignable))

VELMORA_SHIM_CLASS(PathGradientBrush,
    "WrpNs_System.WrpNs_Drawing.WrpNs_Drawing2D.WrpCs_PathGrad_ADDF5790",
    VELMORA_SHIM("ctor_000_PathGradientBrush", ctor_000_PathGradientBrush),
    VELMORA_SHIM("ctor_001_PathGradientBrush", ctor_001_PathGradientBrush),
    VELMORA_SHIM("ctor_002_PathGradientBrush", ctor_002_PathGradientBrush),
    VELMORA_SHIM("ctor_003_PathGradientBrush", ctor_003_PathGradientBrush),
    VELMORA_SHIM("ctor_004_PathGradientBrush", ctor_004_PathGradientBrush),
    GRADIENT_SHIMS(PathGrad),
    VELMORA_SHIM("get_CenterColor", get_CenterColor), VELMORA_SHIM("set_CenterColor", set_CenterColor),
    VELMORA_SHIM("get_SurroundColors", get_SurroundColors), VELMORA_SHIM("set_SurroundColors", set_SurroundColors),
    VELMORA_SHIM("get_CenterPoint", get_CenterPoint), VELMORA_SHIM("set_CenterPoint", set_CenterPoint),
    VELMORA_SHIM("get_Rectangle", PathGrad::get_rectangle),
    VELMORA_SHIM("get_Blend", PathGrad::get_blend), VELMORA_SHIM("set_Blend", PathGrad::set_blend),
    VELMORA_SHIM("get_InterpolationColors", PathGrad::get_interpolation),
    VELMORA_SHIM("set_InterpolationColors", PathGrad::set_interpolation),
    VELMORA_SHIM("get_Transform", PathGrad::get_transform), VELMORA_SHIM("set_Transform", PathGrad::set_transform),
    VELMORA_SHIM("get_FocusScales", get_FocusScales), VELMORA_SHIM("set_FocusScales", set_FocusScales),
    VELMORA_SHIM("get_WrapMode", PathGrad::get_wrap), VELMORA_SHIM("set_WrapMode", path_set_wrap),
    VELMORA_SHIM("btp_IsAssignableTo", path_gradient_assignable))
