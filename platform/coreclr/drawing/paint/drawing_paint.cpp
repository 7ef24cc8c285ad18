// The brush and pen model of drawing_paint.h: transforms, refusals, copies.
#include "drawing/paint/drawing_paint.h"

#include <cmath>
#include <cstring>
#include <typeinfo>

#include "gen/shim_support.h"
#include "drawing/geometry/drawing2d_support.h"

namespace velmora::standin::drawing {

// Holds the behaviour behind brushes and pens: matrix arithmetic, the conversion to and from
// Matrix objects, the fill kind of a brush, the .NET exceptions, and the rules for copying and
// disposal. Brushes and pens follow the same pattern, where check() guards use, dispose() refuses
// stock objects and clone() yields an independent, non-stock copy. Transform values are passed by
// value or reference and have no link to the Matrix object they came from.
Transform multiply(const Transform& a, const Transform& b) {
    // The order of the operands matters. Scaling by 2 and then translating by (10, 0) gives dx =
    // 10 and sends (1, 1) to (12, 2); translating first gives dx = 10 * 2 = 20 and sends it to
    // (22, 2).
    return {a.m11 * b.m11 + a.m12 * b.m21,        a.m11 * b.m12 + a.m12 * b.m22,
            a.m21 * b.m11 + a.m22 * b.m21,        a.m21 * b.m12 + a.m22 * b.m22,
            a.dx * b.m11 + a.dy * b.m21 + b.dx,   a.dx * b.m12 + a.dy * b.m22 + b.dy};
}

Transform translation(float dx, float dy) { return {1, 0, 0, 1, dx, dy}; }

Transform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

Transform rotation(float degrees) {
    // Computed in double and rounded to float at the end. For 90 degrees c is about 0 and s is 1,
    // so (1, 0) maps to about (0, 1); c is a tiny non-zero number, so don't compare it with 0
    // exactly.
    double radians = static_cast<double>(degrees) * M_PI / 180.0;
    auto c = static_cast<float>(std::cos(radians));
    auto s = static_cast<float>(std::sin(radians));
    return {c, s, -s, c, 0, 0};
}

void combine(Transform& m, const Transform& t, int32_t order) {
    if (order == 0) {
        // multiply() builds its result before the assignment, so `m` can be both an operand and
        // the target.
        m = multiply(t, m);
    } else if (order == 1) {
        m = multiply(m, t);
    } else {
        throw_invalid_parameter();
    }
}

// Until the geometry shims hold their own matrices, a Matrix is an object of
// the generated shims that keeps its elements as the record "Elements"; one
// that was never given any is the identity.
Transform matrix_elements(void* matrix, const char* parameter) {
    if (!matrix) throw_argument_null(parameter);
    ObjectPtr object = deref(matrix);
    if (object->disposed()) throw_invalid_parameter();
    // Only a MatrixObject is accepted; another live object ends in std::bad_cast. The elements are
    // copied out below, so later changes to the matrix do not reach the brush or pen.
    auto held = std::dynamic_pointer_cast<drawing2d::MatrixObject>(object);
    if (!held) throw std::bad_cast();
    const geometry::MatrixRec& m = held->m;
    return {m.m11, m.m12, m.m21, m.m22, m.dx, m.dy};
}

void* new_matrix(const Transform& t) {
    return make_handle(std::make_shared<drawing2d::MatrixObject>(geometry::MatrixRec{t.m11, t.m12, t.m21, t.m22, t.dx, t.dy}));
}

Fill fill_of(const Object& brush) {
    // Brushes of this model carry their fill kind. The others are matched by type name in the
    // table below, which is built once on the first call that gets that far.
    if (auto* own = dynamic_cast<const BrushObject*>(&brush)) return own->fill();
    static const struct {
        const char* type;
        Fill fill;
    } kinds[] = {{"System.Drawing.Drawing2D.HatchBrush", Fill::hatch},
                 {"System.Drawing.Drawing2D.PathGradientBrush", Fill::path_gradient},
                 {"System.Drawing.Drawing2D.LinearGradientBrush", Fill::linear_gradient}};
    for (const auto& kind : kinds)
        if (gen::is_assignable(brush.type_name(), kind.type)) return kind.fill;
    // An object that is no brush is refused; a brush that matches no kind in the table counts as a
    // solid colour.
    if (!gen::is_assignable(brush.type_name(), "System.Drawing.Brush")) throw std::bad_cast();
    return Fill::solid_color;
}

void throw_argument_null(const char* parameter) {
    throw DotNetException{"System.ArgumentNullException",
                          std::string("Value cannot be null. (Parameter '") + parameter + "')"};
}

void throw_invalid_enum(const char* parameter, int32_t value, const char* enum_name) {
    // For ("wrapMode", 7, "WrapMode") the message reads: The value of argument 'wrapMode' (7) is
    // invalid for Enum type 'WrapMode'. (Parameter 'wrapMode')
    throw DotNetException{"System.ComponentModel.InvalidEnumArgumentException",
                          std::string("The value of argument '") + parameter + "' (" + std::to_string(value) +
                              ") is invalid for Enum type '" + enum_name + "'. (Parameter '" + parameter + "')"};
}

void throw_invalid_parameter() { throw DotNetException{"System.ArgumentException", "Parameter is not valid."}; }

void throw_immutable(const char* what) {
    throw DotNetException{"System.ArgumentException",
                          std::string("Changes cannot be made to ") + what + " because permissions are not valid."};
}

// ---------------------------------------------------------------- brushes

void BrushObject::check(bool changing) const {
    if (disposed()) throw_invalid_parameter();
    if (changing && stock_) throw_immutable("Brush");
}

void BrushObject::dispose() {
    // Refused before the base class marks the object disposed, so a shared stock brush remains
    // usable for its other holders.
    if (stock_) throw_immutable("Brush");
    Object::dispose();
}

ObjectPtr SolidBrushObject::clone() const {
    check();
    return std::make_shared<SolidBrushObject>(*this);
}

ObjectPtr TextureBrushObject::clone() const {
    check();
    auto copy = std::make_shared<TextureBrushObject>(*this);
    // The copy constructor has just copied the pointer, leaving both brushes on one image; cloning
    // it here separates them.
    copy->image = image ? image->clone() : nullptr;
    return copy;
}

// ---------------------------------------------------------------- pens

ObjectPtr PenObject::clone() const {
    check();
    auto copy = std::make_shared<PenObject>(*this);
    // Gives the copy its own brush. The custom caps stay shared by pointer, which works because
    // the pen shims clone caps on the way in and out and replace the pointer instead of editing
    // the cap.
    if (state.brush) copy->state.brush = state.brush->clone();
    return copy;
}

void PenObject::dispose() {
    if (stock_) throw_immutable("Pen");
    Object::dispose();
}

void PenObject::check(bool changing) const {
    if (disposed()) throw_invalid_parameter();
    if (changing && stock_) throw_immutable("Pen");
}

// The stored pattern is read for style 5 alone, so it survives a switch to another style and back.
// For style 1, a pen of width 2 draws dashes 6 long with gaps of 2.
std::vector<float> PenObject::dashes() const {
    switch (state.dash_style) {
    case 1: return {3, 1};              // Dash
    case 2: return {1, 1};              // Dot
    case 3: return {3, 1, 1, 1};        // DashDot
    case 4: return {3, 1, 1, 1, 1, 1};  // DashDotDot
    case 5: return state.dash_pattern;  // Custom
    default: return {};
    }
}

}  // namespace velmora::standin::drawing
