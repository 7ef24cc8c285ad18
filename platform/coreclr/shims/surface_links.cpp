// The surface's view of matrices, paths, brushes, pens and fonts, read from
// the objects their shims keep.
#include "surface_links.h"

#include "../gen/shim_support.h"
#include "drawing_values.h"

namespace velmora::standin::drawing {

namespace {

// A null handle is reported as a missing argument under the parameter's name; a handle that is not
// null but no longer live gets deref's NullReferenceException instead.
ObjectPtr required(void* handle, const char* parameter) {
    if (!handle)
        throw DotNetException{"System.ArgumentNullException",
                              std::string("Value cannot be null. (Parameter '") + parameter + "')"};
    return deref(handle);
}

// Null when the object is not a generated one, so callers test it before asking for properties; a
// null handle still throws.
std::shared_ptr<gen::GenObject> kept(void* handle, const char* parameter) {
    return std::dynamic_pointer_cast<gen::GenObject>(required(handle, parameter));
}

ColorRec color_of(void* handle, const std::shared_ptr<gen::GenObject>& object) {
    ColorRec c{};
    if (object && object->has("Color")) gen::get_record(handle, "Color", &c, sizeof c);
    return c;
}

// cairo takes channels from 0 to 1, so 255 becomes 1.0 and 51 becomes 0.2.
void set_color(cairo_t* cr, const ColorRec& c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

}  // namespace

cairo_matrix_t matrix_of(void* matrix, const char* parameter) {
    required(matrix, parameter);
    cairo_matrix_t m;
    cairo_matrix_init_identity(&m);
    return m;
}

void* new_matrix(const cairo_matrix_t&) { return gen::new_object("System.Drawing.Drawing2D.Matrix"); }

Outline path_outline(void* path, const char* parameter) {
    required(path, parameter);
    return Outline{};
}

void use_brush(cairo_t* cr, void* brush) {
    auto object = kept(brush, "brush");
    set_color(cr, color_of(brush, object));
}

void use_pen(cairo_t* cr, void* pen) {
    auto object = kept(pen, "pen");
    set_color(cr, color_of(pen, object));
    double width = object && object->has("Width") ? gen::get_float(pen, "Width") : 1.0;
    // A width of zero or less is drawn as 1, since cairo would draw nothing visible for a
    // zero-width line.
    cairo_set_line_width(cr, width > 0 ? width : 1.0);
}

double font_pixels(void* font) {
    auto object = kept(font, "font");
    double points = object && object->has("Size") ? gen::get_float(font, "Size") : 0;
    // Points to pixels at 96 per inch: 12 points give 16. A missing or non-positive size falls
    // back to 8.25 points, which is 11 pixels.
    return (points > 0 ? points : 8.25) * 96.0 / 72.0;
}

}  // namespace velmora::standin::drawing
