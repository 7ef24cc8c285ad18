// Stroking, filling and array arguments of the Graphics shims.
#include "drawing/surface/surface_ops.h"

#include "runtime/generic.h"
#include "drawing/surface/surface_links.h"

namespace velmora::standin::drawing {

namespace {

constexpr const char* kPointFTag = "2A1D6ECF";
constexpr const char* kPointTag = "DC6A195F";
constexpr const char* kRectangleFTag = "37056592";
constexpr const char* kRectangleTag = "D94E3781";

// Reads a typed-array argument into a vector of plain records. A null argument, or one that
// read_array turns into null, throws with the caller's parameter name. An array that is no
// ArrayBase, or that yields no items of sizeof(R) bytes, gives an empty vector instead. The items
// are copied, so changes to the result never reach the .NET array; argument_array serves callers
// that need the array itself.
template <typename R>
std::vector<R> records(const Call& call, const char* tag, const void* arg, const char* parameter) {
    if (!arg) throw_argument_null(parameter);
    ObjectPtr array = generic::read_array(call.assembly, tag, *static_cast<const interop::VariantArg*>(arg));
    if (!array) throw_argument_null(parameter);
    auto typed = std::dynamic_pointer_cast<generic::ArrayBase>(array);
    std::size_t count = 0;
    R* items = typed ? static_cast<R*>(typed->raw_items(sizeof(R), count)) : nullptr;
    return items ? std::vector<R>(items, items + count) : std::vector<R>{};
}

}  // namespace

void stroke(void* graphics, void* pen, const PathBuilder& build) {
    auto g = graphics_of(graphics);
    if (!pen) throw_argument_null("pen");
    // GDI+ puts pixel centres on integer coordinates unless the pixel offset
    // is Half (4) or HighQuality (2), so a one-pixel line at y = 9 covers
    // row 9; cairo's centres lie half a pixel further.
    bool offset = g->state.pixel_offset_mode != 2 && g->state.pixel_offset_mode != 4;
    g->paint([&](cairo_t* cr) {
        if (offset) {
            cairo_matrix_t m;
            cairo_get_matrix(cr, &m);
            // Adding to x0 and y0 shifts the result of the world transform, so the shift stays
            // half a device pixel at any scale. cairo_translate would pass it through the
            // transform: under a scale of 4 it would become two pixels. It must precede build,
            // because cairo transforms points as they are added to the path.
            m.x0 += 0.5;
            m.y0 += 0.5;
            cairo_set_matrix(cr, &m);
        }
        build(cr);
        use_pen(cr, pen);
        cairo_stroke(cr);
    });
}

void fill(void* graphics, void* brush, const PathBuilder& build, int32_t fill_mode) {
    auto g = graphics_of(graphics);
    if (!brush) throw_argument_null("brush");
    // Checked before paint, so a bad mode throws before any path is built.
    if (fill_mode != 0 && fill_mode != 1) throw_invalid_enum("fillMode", fill_mode, "FillMode");
    g->paint([&](cairo_t* cr) {
        build(cr);
        use_brush(cr, brush);
        cairo_set_fill_rule(cr, fill_mode == 1 ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
    });
}

std::vector<PointFRec> read_points(const Call& call, const void* arg, bool integer) {
    if (!integer) return records<PointFRec>(call, kPointFTag, arg, "points");
    std::vector<PointFRec> out;
    // Every int32 fits a double exactly, so integer and float arrays share the same drawing code
    // without rounding.
    for (const PointRec& p : records<PointRec>(call, kPointTag, arg, "points")) out.push_back({double(p.x), double(p.y)});
    return out;
}

std::vector<RectangleFRec> read_rects(const Call& call, const void* arg, bool integer) {
    if (!integer) return records<RectangleFRec>(call, kRectangleFTag, arg, "rects");
    std::vector<RectangleFRec> out;
    for (const RectangleRec& r : records<RectangleRec>(call, kRectangleTag, arg, "rects"))
        out.push_back({double(r.x), double(r.y), double(r.width), double(r.height)});
    return out;
}

ObjectPtr argument_array(const void* arg, bool integer) {
    auto* v = static_cast<const interop::VariantArg*>(arg);
    // Returns null rather than throwing when the argument holds no object, unlike read_points.
    if (!v || v->kind != interop::kParamObject || !v->value) return nullptr;
    auto typed = generic::typed_array(v->value, integer ? kPointTag : kPointFTag);
    return typed;
}

}  // namespace velmora::standin::drawing
