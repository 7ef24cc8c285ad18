// Brushes and pens as the stand-in's .NET side holds them: what the shims of
// Brush, SolidBrush, TextureBrush and Pen keep, and what a renderer reads to
// paint with them. Enumeration-typed fields hold .NET's int32 values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "standin.h"
#include "drawing/values/drawing_values.h"

namespace velmora::standin::drawing {

// The six elements of a .NET Matrix {m11, m12, m21, m22, dx, dy}: a point
// (x, y) maps to (x m11 + y m21 + dx, x m12 + y m22 + dy).
struct Transform {
    float m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
};

// `a` applied first, then `b` (the product a x b of row-vector matrices).
Transform multiply(const Transform& a, const Transform& b);
Transform translation(float dx, float dy);
Transform scaling(float sx, float sy);
Transform rotation(float degrees);
// MatrixOrder: Prepend (0) applies `t` before what `m` does, Append (1)
// after; another order is an ArgumentException.
void combine(Transform& m, const Transform& t, int32_t order);

// The Matrix shims belong to the 2-D geometry; a brush or pen only reads and
// makes the six elements. A null handle is an ArgumentNullException for
// `parameter`.
Transform matrix_elements(void* matrix, const char* parameter);
void* new_matrix(const Transform& elements);

// PenType, which is also the kind of fill of a brush.
enum class Fill : int32_t { solid_color = 0, hatch = 1, texture = 2, path_gradient = 3, linear_gradient = 4 };

// The fill kind of any .NET brush object (the 2-D brushes included).
Fill fill_of(const Object& brush);

// .NET's refusals, as the shims raise them.
[[noreturn]] void throw_argument_null(const char* parameter);
[[noreturn]] void throw_invalid_enum(const char* parameter, int32_t value, const char* enum_name);
[[noreturn]] void throw_invalid_parameter();  // GDI+'s "Parameter is not valid."
[[noreturn]] void throw_immutable(const char* what);

// A System.Drawing.Brush of this side. A disposed brush refuses every use;
// a stock brush (Brushes, SystemBrushes) refuses changes and disposal.
class BrushObject : public Object {
public:
    BrushObject(std::string type_name, Fill fill) : Object(std::move(type_name)), fill_(fill) {}
    BrushObject(const BrushObject& other) : Object(other), fill_(other.fill_) {}

    Fill fill() const { return fill_; }
    bool stock() const { return stock_; }
    void make_stock() { stock_ = true; }
    // Throws for a disposed brush; `changing` also for a stock one.
    void check(bool changing = false) const;
    void dispose() override;

private:
    Fill fill_;
    bool stock_ = false;
};

class SolidBrushObject : public BrushObject {
public:
    explicit SolidBrushObject(const ColorRec& c) : BrushObject("System.Drawing.SolidBrush", Fill::solid_color), color(c) {}
    ObjectPtr clone() const override;

    ColorRec color;
};

class TextureBrushObject : public BrushObject {
public:
    explicit TextureBrushObject(ObjectPtr image_) : BrushObject("System.Drawing.TextureBrush", Fill::texture), image(std::move(image_)) {}
    ObjectPtr clone() const override;

    ObjectPtr image;          // the brush's own copy of the image
    int32_t wrap_mode = 0;    // WrapMode.Tile
    bool has_destination = false;
    RectangleFRec destination{};  // the part of the image used, when given
    Transform transform;
};

// What a pen draws with.
struct PenState {
    float width = 1;
    ColorRec color{};          // Color.Empty unless the pen is solid
    Fill fill = Fill::solid_color;
    ObjectPtr brush;           // the pen's own copy of a brush that is not solid
    int32_t start_cap = 0, end_cap = 0;  // LineCap.Flat
    int32_t dash_cap = 0;      // DashCap.Flat
    int32_t line_join = 0;     // LineJoin.Miter
    float miter_limit = 10;
    int32_t alignment = 0;     // PenAlignment.Center
    Transform transform;
    int32_t dash_style = 0;    // DashStyle.Solid
    float dash_offset = 0;
    std::vector<float> dash_pattern;    // kept for DashStyle.Custom
    std::vector<float> compound_array;  // empty: one solid stroke
    ObjectPtr custom_start_cap, custom_end_cap;
};

class PenObject : public Object {
public:
    PenObject() : Object("System.Drawing.Pen") {}
    PenObject(const PenObject& other) : Object(other), state(other.state) {}
    ObjectPtr clone() const override;
    void dispose() override;

    bool stock() const { return stock_; }
    void make_stock() { stock_ = true; }
    void check(bool changing = false) const;

    // The dashes of the pen's style, in widths (empty for a solid pen).
    std::vector<float> dashes() const;

    PenState state;

private:
    bool stock_ = false;
};

}  // namespace velmora::standin::drawing
