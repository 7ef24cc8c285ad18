// System.Drawing.Region over the area model: set operations with
// rectangles, paths and regions, hit tests, bounds, scans and region data.
#include <cstring>

#include "gen/shim_support.h"
#include "runtime/generic.h"
#include "drawing/surface/surface_links.h"
#include "drawing/surface/surface_model.h"

namespace velmora::standin::drawing {
namespace {

namespace gs = gen;

const gs::TypeInfo region_type{kRegionType, nullptr, {}};
constexpr const char* kRectangleFTag = "37056592";
constexpr const char* kRegionDataType = "System.Drawing.Drawing2D.RegionData";
constexpr char kDataMagic[4] = {'V', 'R', 'G', 'N'};

Area& area(void* handle) {
    if (!handle) throw_null_reference();
    return region_of(handle, "region")->area;
}

RectangleFRec widen(const RectangleRec& r) { return {double(r.x), double(r.y), double(r.width), double(r.height)}; }

Area path_area(void* path) {
    Outline o = path_outline(path, "path");
    return Area::of_polygons(o.figures, o.fill_mode);
}

// The four forms of each set operation.
template <Combine Op>
void with_rect_f(Call&, void* handle, const RectangleFRec* rect) {
    area(handle).combine(Area::of_rect(record_at(rect)), int32_t(Op));
}
template <Combine Op>
void with_rect(Call&, void* handle, const RectangleRec* rect) {
    area(handle).combine(Area::of_rect(widen(record_at(rect))), int32_t(Op));
}
template <Combine Op>
void with_path(Call&, void* handle, void* path) {
    Area& a = area(handle);
    a.combine(path_area(path), int32_t(Op));
}
template <Combine Op>
void with_region(Call&, void* handle, void* region) {
    Area& a = area(handle);
    Area other = region_of(region, "region")->area;
    a.combine(other, int32_t(Op));
}

void* ctor_000_Region(Call&) { return new_region(Area::infinite()); }
void* ctor_001_Region(Call&, const RectangleFRec* rect) { return new_region(Area::of_rect(record_at(rect))); }
void* ctor_002_Region(Call&, const RectangleRec* rect) { return new_region(Area::of_rect(widen(record_at(rect)))); }
void* ctor_003_Region(Call&, void* path) { return new_region(path_area(path)); }

// Region data: the magic, a count and the pixel rectangles.
void* ctor_004_Region(Call&, void* rgn_data) {
    if (!rgn_data) throw_argument_null("rgnData");
    gs::Value v = gs::self(rgn_data)->get("Data");
    auto* bytes = std::get_if<std::vector<uint8_t>>(&v);
    int32_t count = 0;
    if (!bytes || bytes->size() < 8 || std::memcmp(bytes->data(), kDataMagic, 4) != 0) throw_invalid_parameter();
    std::memcpy(&count, bytes->data() + 4, 4);
    if (count < 0 || bytes->size() != 8 + std::size_t(count) * sizeof(RectangleRec)) throw_invalid_parameter();
    Area result;
    for (int32_t i = 0; i < count; ++i) {
        RectangleRec r;
        std::memcpy(&r, bytes->data() + 8 + std::size_t(i) * sizeof r, sizeof r);
        result.combine(Area::of_rect(widen(r)), int32_t(Combine::unite));
    }
    return new_region(std::move(result));
}

void call_000_Translate(Call&, void* handle, float dx, float dy) { area(handle).translate(dx, dy); }
void call_001_Translate(Call&, void* handle, int32_t dx, int32_t dy) { area(handle).translate(dx, dy); }

// The graphics argument of a hit test only has to be a live one.
bool point_in(void* handle, double x, double y, void* g) {
    optional_graphics(g);
    return area(handle).contains(x, y);
}
bool rect_in(void* handle, const RectangleFRec& r, void* g) {
    optional_graphics(g);
    return area(handle).overlaps(r);
}

uint8_t call_000_IsVisible(Call&, void* h, float x, float y) { return point_in(h, x, y, nullptr); }
uint8_t call_001_IsVisible(Call&, void* h, const PointFRec* p) { return point_in(h, record_at(p).x, p->y, nullptr); }
uint8_t call_002_IsVisible(Call&, void* h, float x, float y, void* g) { return point_in(h, x, y, g); }
uint8_t call_003_IsVisible(Call&, void* h, const PointFRec* p, void* g) { return point_in(h, record_at(p).x, p->y, g); }
uint8_t call_004_IsVisible(Call&, void* h, float x, float y, float w, float ht) { return rect_in(h, {x, y, w, ht}, nullptr); }
uint8_t call_005_IsVisible(Call&, void* h, const RectangleFRec* r) { return rect_in(h, record_at(r), nullptr); }
uint8_t call_006_IsVisible(Call&, void* h, float x, float y, float w, float ht, void* g) { return rect_in(h, {x, y, w, ht}, g); }
uint8_t call_007_IsVisible(Call&, void* h, const RectangleFRec* r, void* g) { return rect_in(h, record_at(r), g); }
uint8_t call_008_IsVisible(Call&, void* h, int32_t x, int32_t y, void* g) { return point_in(h, x, y, g); }
uint8_t call_009_IsVisible(Call&, void* h, const PointRec* p) { return point_in(h, record_at(p).x, p->y, nullptr); }
uint8_t call_010_IsVisible(Call&, void* h, const PointRec* p, void* g) { return point_in(h, record_at(p).x, p->y, g); }
uint8_t call_011_IsVisible(Call&, void* h, int32_t x, int32_t y, int32_t w, int32_t ht) {
    return rect_in(h, widen({x, y, w, ht}), nullptr);
}
uint8_t call_012_IsVisible(Call&, void* h, const RectangleRec* r) { return rect_in(h, widen(record_at(r)), nullptr); }
uint8_t call_013_IsVisible(Call&, void* h, int32_t x, int32_t y, int32_t w, int32_t ht, void* g) {
    return rect_in(h, widen({x, y, w, ht}), g);
}
uint8_t call_014_IsVisible(Call&, void* h, const RectangleRec* r, void* g) { return rect_in(h, widen(record_at(r)), g); }

void* call_000_Clone(Call&, void* handle) { return new_region(area(handle)); }
void call_000_MakeInfinite(Call&, void* handle) { area(handle) = Area::infinite(); }
void call_000_MakeEmpty(Call&, void* handle) { area(handle) = Area(); }
void call_000_Transform(Call&, void* handle, void* matrix) {
    Area& a = area(handle);
    a = a.transformed(matrix_of(matrix, "matrix"));
}

// The queries that take a graphics refuse a null one, as .NET does.
void required_graphics(void* g) {
    if (!g) throw_argument_null("g");
    graphics_of(g);
}

void call_000_GetBounds(Call&, void* handle, void* g, RectangleFRec* result) {
    Area& a = area(handle);
    required_graphics(g);
    record_at(result) = a.bounds();
}
uint8_t call_000_IsEmpty(Call&, void* handle, void* g) {
    Area& a = area(handle);
    required_graphics(g);
    return a.empty();
}
uint8_t call_000_IsInfinite(Call&, void* handle, void* g) {
    Area& a = area(handle);
    required_graphics(g);
    return a.is_infinite();
}
uint8_t call_000_Equals(Call&, void* handle, void* region, void* g) {
    Area& a = area(handle);
    auto other = region_of(region, "region");
    required_graphics(g);
    return a.same(other->area);
}

void* call_000_GetRegionData(Call&, void* handle) {
    std::vector<RectangleRec> rects = area(handle).rectangles();
    std::vector<uint8_t> data(8 + rects.size() * sizeof(RectangleRec));
    int32_t count = int32_t(rects.size());
    std::memcpy(data.data(), kDataMagic, 4);
    std::memcpy(data.data() + 4, &count, 4);
    if (!rects.empty()) std::memcpy(data.data() + 8, rects.data(), rects.size() * sizeof(RectangleRec));
    void* result = gs::new_object(kRegionDataType);
    gs::self(result)->set("Data", std::move(data));
    return result;
}

void* call_000_GetRegionScans(Call&, void* handle, void* matrix) {
    Area& a = area(handle);
    std::vector<RectangleRec> rects = a.transformed(matrix_of(matrix, "matrix")).rectangles();
    ObjectPtr array = generic::new_array(kRectangleFTag, rects.size());
    auto typed = std::dynamic_pointer_cast<generic::ArrayBase>(array);
    std::size_t count = 0;
    auto* items = typed ? static_cast<RectangleFRec*>(typed->raw_items(sizeof(RectangleFRec), count)) : nullptr;
    for (std::size_t i = 0; items && i < count; ++i) items[i] = widen(rects[i]);
    return make_handle(array);
}

uint8_t btp_IsAssignableTo(Call&, void* handle) { return gs::assignable(handle, region_type); }

}  // namespace
}  // namespace velmora::standin::drawing

namespace region_shims = velmora::standin::drawing;
using region_shims::Combine;
#define VELMORA_REGION_SET(name, op)                                                     \
    VELMORA_SHIM("call_000_" name, region_shims::with_rect_f<Combine::op>),              \
        VELMORA_SHIM("call_001_" name, region_shims::with_rect<Combine::op>),            \
        VELMORA_SHIM("call_002_" name, region_shims::with_path<Combine::op>),            \
        VELMORA_SHIM("call_003_" name, region_shims::with_region<Combine::op>)
VELMORA_SHIM_CLASS(region, "WrpNs_System.WrpNs_Drawing.WrpCs_Region_90ED2467",
                   VELMORA_SHIM("ctor_000_Region", region_shims::ctor_000_Region),
                   VELMORA_SHIM("ctor_001_Region", region_shims::ctor_001_Region),
                   VELMORA_SHIM("ctor_002_Region", region_shims::ctor_002_Region),
                   VELMORA_SHIM("ctor_003_Region", region_shims::ctor_003_Region),
                   VELMORA_SHIM("ctor_004_Region", region_shims::ctor_004_Region),
                   VELMORA_REGION_SET("Intersect", intersect), VELMORA_REGION_SET("Union", unite),
                   VELMORA_REGION_SET("Xor", exclusive), VELMORA_REGION_SET("Exclude", exclude),
                   VELMORA_REGION_SET("Complement", complement),
                   VELMORA_SHIM("call_000_Translate", region_shims::call_000_Translate),
                   VELMORA_SHIM("call_001_Translate", region_shims::call_001_Translate),
                   VELMORA_SHIM("call_000_IsVisible", region_shims::call_000_IsVisible),
                   VELMORA_SHIM("call_001_IsVisible", region_shims::call_001_IsVisible),
                   VELMORA_SHIM("call_002_IsVisible", region_shims::call_002_IsVisible),
                   VELMORA_SHIM("call_003_IsVisible", region_shims::call_003_IsVisible),
                   VELMORA_SHIM("call_004_IsVisible", region_shims::call_004_IsVisible),
                   VELMORA_SHIM("call_005_IsVisible", region_shims::call_005_IsVisible),
                   VELMORA_SHIM("call_006_IsVisible", region_shims::call_006_IsVisible),
                   VELMORA_SHIM("call_007_IsVisible", region_shims::call_007_IsVisible),
                   VELMORA_SHIM("call_008_IsVisible", region_shims::call_008_IsVisible),
                   VELMORA_SHIM("call_009_IsVisible", region_shims::call_009_IsVisible),
                   VELMORA_SHIM("call_010_IsVisible", region_shims::call_010_IsVisible),
                   VELMORA_SHIM("call_011_IsVisible", region_shims::call_011_IsVisible),
                   VELMORA_SHIM("call_012_IsVisible", region_shims::call_012_IsVisible),
                   VELMORA_SHIM("call_013_IsVisible", region_shims::call_013_IsVisible),
                   VELMORA_SHIM("call_014_IsVisible", region_shims::call_014_IsVisible),
                   VELMORA_SHIM("call_000_Clone", region_shims::call_000_Clone),
                   VELMORA_SHIM("call_000_MakeInfinite", region_shims::call_000_MakeInfinite),
                   VELMORA_SHIM("call_000_MakeEmpty", region_shims::call_000_MakeEmpty),
                   VELMORA_SHIM("call_000_Transform", region_shims::call_000_Transform),
                   VELMORA_SHIM("call_000_GetBounds", region_shims::call_000_GetBounds),
                   VELMORA_SHIM("call_000_IsEmpty", region_shims::call_000_IsEmpty),
                   VELMORA_SHIM("call_000_IsInfinite", region_shims::call_000_IsInfinite),
                   VELMORA_SHIM("call_000_Equals", region_shims::call_000_Equals),
                   VELMORA_SHIM("call_000_GetRegionData", region_shims::call_000_GetRegionData),
                   VELMORA_SHIM("call_000_GetRegionScans", region_shims::call_000_GetRegionScans),
                   VELMORA_SHIM("btp_IsAssignableTo", region_shims::btp_IsAssignableTo));
