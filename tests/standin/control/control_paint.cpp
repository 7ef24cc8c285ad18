// Test-control interface of the brush and pen model (velmora_standin_paint.h).
#include <cstdio>
#include <string>
#include <vector>

#include "drawing/paint/drawing_paint.h"
#include "velmora_standin_paint.h"

using namespace velmora::standin;
using namespace velmora::standin::drawing;

namespace {

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

std::string list(const std::vector<float>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + number(values[i]);
    return out + "]";
}

std::string elements(const Transform& t) { return list({t.m11, t.m12, t.m21, t.m22, t.dx, t.dy}); }

std::string color(const ColorRec& c) {
    return "[" + std::to_string(c.a) + ", " + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " +
           std::to_string(c.b) + "]";
}

std::string field(const char* name, const std::string& value) { return std::string("\"") + name + "\": " + value; }

std::string describe(const ObjectPtr& object, void* handle) {
    if (auto* pen = dynamic_cast<const PenObject*>(object.get())) {
        const PenState& s = pen->state;
        return "{" + field("width", number(s.width)) + ", " + field("color", color(s.color)) + ", " +
               field("fill", std::to_string(static_cast<int>(s.fill))) + ", " +
               field("caps", list({float(s.start_cap), float(s.end_cap), float(s.dash_cap)})) + ", " +
               field("line_join", std::to_string(s.line_join)) + ", " +
               field("miter_limit", number(s.miter_limit)) + ", " +
               field("alignment", std::to_string(s.alignment)) + ", " +
               field("transform", elements(s.transform)) + ", " +
               field("dash_style", std::to_string(s.dash_style)) + ", " +
               field("dash_offset", number(s.dash_offset)) + ", " + field("dashes", list(pen->dashes())) + ", " +
               field("compound", list(s.compound_array)) + ", " +
               field("stock", pen->stock() ? "true" : "false") + "}";
    }
    if (auto* solid = dynamic_cast<const SolidBrushObject*>(object.get()))
        return "{" + field("color", color(solid->color)) + ", " + field("stock", solid->stock() ? "true" : "false") + "}";
    if (auto* texture = dynamic_cast<const TextureBrushObject*>(object.get())) {
        const RectangleFRec& d = texture->destination;
        return "{" + field("wrap_mode", std::to_string(texture->wrap_mode)) + ", " +
               field("transform", elements(texture->transform)) + ", " +
               field("destination", texture->has_destination
                                        ? list({float(d.x), float(d.y), float(d.width), float(d.height)})
                                        : "null") + "}";
    }
    if (object->type_name() == "System.Drawing.Drawing2D.Matrix")
        return "{" + field("elements", elements(matrix_elements(handle, "matrix"))) + "}";
    return {};
}

}  // namespace

extern "C" const char* velmora_standin_paint_describe(void* handle) {
    static thread_local std::string text;
    try {
        ObjectPtr object = try_deref(handle);
        if (!object) return nullptr;
        text = describe(object, handle);
        return text.empty() ? nullptr : text.c_str();
    } catch (...) {
        return nullptr;
    }
}
