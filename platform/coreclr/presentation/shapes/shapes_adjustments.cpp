// Shape types and their adjustments, geometry paths, and adjustment values
// (an angle is its raw value in 60000ths of a degree).
#include "presentation/shapes/shapes_adjustments.h"

#include <cmath>
#include <vector>

#include "runtime/generic.h"
#include "presentation/shapes/shape_geometry.h"
#include "presentation/model/resolver.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "gen_shapes_base_delegates.h"
#include "gen_shapes_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;
namespace model = velmora::standin::model;

using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;

namespace velmora::standin::shapes {

namespace {

constexpr const char* kCollectionType = "Velmora.Dudeze.AdjustValueCollection";

}  // namespace

void set_shape_type(gen::GenObject& shape, int32_t shape_type) {
    // Stored as int64_t because the shape type getter below looks for exactly that alternative and
    // takes anything else as unset.
    model::set(shape, field::ShapeType, static_cast<int64_t>(shape_type));
    std::vector<Gen> values;
    // The list is rebuilt from the new preset's defaults, so adjustments made under the former
    // type are lost, even when the same type is set again. A type without a preset leaves the list
    // empty.
    for (const AdjustmentDefault& adjustment : preset_adjustments(shape_type)) {
        auto value = std::make_shared<gen::GenObject>("Velmora.Dudeze.AdjustValue");
        // The name has to be kept with the value, since preset_geometry matches adjustments by
        // name and falls back to the default for a missing one.
        model::set(*value, of::AdjustValue::Name, adjustment.name);
        model::set(*value, field::RawValue, adjustment.raw);
        values.push_back(value);
    }
    model::set_objects(*model::collection(shape, prop::Adjustments, kCollectionType), values);
}

}  // namespace velmora::standin::shapes

namespace {

namespace gs = velmora::standin::gen;
namespace generic = velmora::standin::generic;
namespace gp = velmora::standin::geometry_paths;
namespace sh = velmora::standin::shapes;
using namespace velmora::standin::slides;
using velmora::standin::model::collection;

// Reading, setting one path and setting several all pass this same tag, so the array kept under
// kPaths has one element type whichever call stored it.
constexpr const char* kPathArrayTag = "CCD332E7";
constexpr const char* kPaths = prop::GeometryPaths;
// A double, so that dividing a raw value keeps the fraction: 90000 gives 1.5 degrees.
constexpr double kAngleUnit = 60000;

void set_shape_type(Call& call, void* handle, int32_t shape_type) {
    guarded(call, [&] { sh::set_shape_type(*gs::self(handle), shape_type); });
}

void adjustments(Call& call, void* handle, Out* out) {
    guarded(call, [&] { set_result(out, collection(*gs::self(handle), prop::Adjustments, "Velmora.Dudeze.AdjustValueCollection")); });
}

// A shape's geometry paths: the custom paths last set, kept as .NET keeps
// them, else (none set, or none left) new paths of its preset's outline in its box (points), each
// with its fill mode and stroke flag.
void* paths_of(Call& call, void* handle) {
    return guarded<void*>(call, nullptr, [&]() -> void* {
        Gen shape = gs::self(handle);
        // held must stay a local of its own, as stored points into it.
        gs::Value held = shape->get(kPaths);
        auto* stored = std::get_if<ObjectPtr>(&held);
        auto array = stored ? std::dynamic_pointer_cast<generic::ArrayBase>(*stored) : nullptr;
        // A value that is no array, an array whose objects cannot be read and an empty array all
        // fall through to the preset's outline; only a filled array is handed back as kept.
        std::vector<ObjectPtr> custom;
        if (array && array->objects(custom) && !custom.empty())
            return generic::get_array(call, handle, kPaths, kPathArrayTag);
        std::vector<Gen> paths;
        // A group has no outline of its own, so it answers with an empty array.
        if (!sh::is_group(*shape)) {
            sh::Frame f = sh::frame_of(*shape);
            // These paths are built anew on each call and not stored on the shape, so changing one
            // has no effect on the shape until it is passed back through a setter.
            for (const sh::Outline& outline : sh::geometry_of(*shape, f.width, f.height).outlines) {
                Gen path = gp::new_geometry_path(outline.segments);
                model::set(*path, field::FillMode, uint64_t{outline.fill});
                model::set(*path, field::Stroke, outline.stroked);
                paths.push_back(path);
            }
        }
        return object_array(call, kPathArrayTag, paths);
    });
}

// Paths set are in the shape's frame as it is now: they scale with it from there.
void note_box(gs::GenObject& shape) {
    // Has to run each time kPaths is stored, or the paths would be measured against the box noted
    // for earlier ones.
    const sh::Frame f = sh::frame_of(shape);
    gp::note_path_box(shape, f.width, f.height);
}

void set_geometry_path(Call& call, void* handle, const gs::VariantArg* path) {
    guarded(call, [&] {
        Gen shape = gs::self(handle);
        // The argument is checked before the shape is touched, so a refused path leaves the former
        // paths and their noted box as they were.
        Gen one = required(path, "geometryPath");
        // A single path is kept as an array of one, the form paths_of looks for; a bare path
        // object under kPaths would be passed over for the preset's outline. The array starts at
        // length 0 and gets its content from assign_objects.
        auto array = std::dynamic_pointer_cast<generic::ArrayBase>(
            generic::element_type_for(call.assembly, kPathArrayTag).new_array(0));
        array->assign_objects({one});
        shape->set(kPaths, ObjectPtr(array));
        note_box(*shape);
    });
}

void set_geometry_paths(Call& call, void* handle, const gs::VariantArg* paths) {
    guarded(call, [&] {
        // Null is refused, but an empty array is not turned away here; paths_of treats one as no
        // custom paths and shows the preset's outline again.
        if (!paths || !paths->value) null_argument("geometryPaths");
        generic::store_array(call, handle, kPaths, kPathArrayTag, paths);
        note_box(*gs::self(handle));
    });
}

float angle_value(Call& call, void* handle) {
    return guarded<float>(call, 0, [&] { return static_cast<float>(model::get(*gs::self(handle), field::RawValue) / kAngleUnit); });
}

void set_angle_value(Call& call, void* handle, float value) {
    guarded(call, [&] {
        // The angle is widened before it is multiplied, as a float product would lose low digits
        // of large raw values. 45.5 degrees becomes 2730000, and halves round away from zero.
        double raw = std::round(static_cast<double>(value) * kAngleUnit);
        // The check must come before the cast, since converting NaN, an infinity or a double
        // beyond the int64_t range is undefined. The limit of 9.2e18 lies just under the largest
        // int64_t, about 9.22e18, and allows angles up to roughly 1.5e14 degrees. A refused angle
        // leaves the old raw value in place.
        if (!std::isfinite(raw) || std::fabs(raw) > 9.2e18)
            throw DotNetException{"System.ArgumentOutOfRangeException",
                                  "Specified argument was out of the range of valid values. (Parameter 'value')"};
        model::set(*gs::self(handle), field::RawValue, static_cast<int64_t>(raw));
    });
}

// A placeholder of no geometry of its own has the shape type of the one it
// fills; none set anywhere is NotDefined.
int32_t shape_type(Call& call, void* handle) {
    return guarded<int32_t>(call, 0, [&] {
        // The effective value is read rather than the shape's own field, so the answer can be a
        // type that set_shape_type never stored on this shape.
        gs::Value value = velmora::standin::model::effective(*gs::self(handle), prop::ShapeType);
        auto* type = std::get_if<int64_t>(&value);
        return static_cast<int32_t>(type ? *type : velmora::standin::enums::Velmora::Dudeze::ShapeType::NotDefined);
    });
}

}  // namespace

// Each entry only forwards to a function of the unnamed namespace above, so behaviour is changed
// there and the macro just fixes names and signatures.
#define VELMORA_GEOMETRY_SHIMS                                                                       \
    void* call_000_GetGeometryPaths(Call& c, void* h) { return paths_of(c, h); }             \
    void call_000_SetGeometryPath(Call& c, void* h, const gs::VariantArg* p) { set_geometry_path(c, h, p); } \
    void call_000_SetGeometryPaths(Call& c, void* h, const gs::VariantArg* p) { set_geometry_paths(c, h, p); } \
    int32_t get_ShapeType(Call& c, void* h) { return shape_type(c, h); }                           \
    void set_ShapeType(Call& c, void* h, int32_t t) { set_shape_type(c, h, t); }                   \
    void get_Adjustments(Call& c, void* h, Out* r) { adjustments(c, h, r); }

#define VELMORA_ADJUST_VALUE_SHIMS                                                   \
    float get_AngleValue(Call& c, void* h) { return angle_value(c, h); }           \
    void set_AngleValue(Call& c, void* h, float v) { set_angle_value(c, h, v); }

namespace velmora::standin::delegates::Velmora::Dudeze::GeometryShape {
// The enclosing namespace ties the entries to their .NET class; another class would get the same
// members by expanding the macro in its own namespace.
VELMORA_GEOMETRY_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::GeometryShape
namespace velmora::standin::delegates::Velmora::Dudeze::AdjustValue {
VELMORA_ADJUST_VALUE_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::AdjustValue
