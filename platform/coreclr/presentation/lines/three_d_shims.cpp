// 3-D formats, cameras, light rigs, bevels and backdrops as .NET gives them:
// presets start "not defined", rotations and vectors are kept as their
// numbers (a rotation nobody set is 0, 0, 0), and the effective data are a
// snapshot of the format with its colours as drawing colours.
#include "gen_formatting_enums_delegates.h"
#include "gen_formatting_three_d_delegates.h"
#include "presentation/lines/float_arrays.h"
#include "presentation/lines/line_model.h"
#include "gen_model_keys.h"
#include "presentation/model/access.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace of = velmora::standin::of;

using velmora::standin::Call;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace model = velmora::standin::model;
using namespace velmora::standin::lines;

// Makes 3-D objects with undefined presets, reads and writes their rotations and vectors as float
// arrays, and builds the effective snapshot of a 3-D format. Makers are registered at load time
// under type names, and `part` relies on that when it creates a missing sub-object.
// `get_effective` copies the plain settings first, then adds copies of the sub-objects and the
// resolved colours, which the plain copy leaves out. The exported calls at the end pick a property
// and forward to the shared helpers, so cameras, light rigs and their effective data store
// rotations alike.
template <const char* Type, const char* Name, int64_t NotDefined>
std::shared_ptr<gs::GenObject> with_preset() {
    auto object = std::make_shared<gs::GenObject>(Type);
    object->set(Name, NotDefined);
    return object;
}

// These are named arrays because a string literal cannot be a template argument; `with_preset`
// needs the address of an object with static storage.
constexpr char kThreeD[] = "Velmora.Dudeze.ThreeDFormat";
constexpr char kCamera[] = "Velmora.Dudeze.Camera";
constexpr char kLightRig[] = "Velmora.Dudeze.LightRig";
constexpr char kBevel[] = "Velmora.Dudeze.ShapeBevel";
// Constexpr pointers to the shared property keys, so that they too can be passed to `with_preset`
// as template arguments.
constexpr const char* kMaterial = prop::Material;
constexpr const char* kCameraType = prop::CameraType;
constexpr const char* kLightType = prop::LightType;
constexpr const char* kBevelType = prop::BevelType;

// A light rig has two settings that start undefined, its type and its direction, so the
// one-property template does not cover it and it gets a maker of its own.
std::shared_ptr<gs::GenObject> new_light_rig() {
    auto rig = with_preset<kLightRig, kLightType, en::LightRigPresetType::NotDefined>();
    model::set(*rig, of::LightRig::Direction, en::LightingDirection::NotDefined);
    return rig;
}

// The constant exists for its initialiser, which registers the makers during static
// initialisation. The calls are chained with `&&`, so a registration that returns false stops
// those after it.
[[maybe_unused]] const bool makers_registered =
    gs::register_object_maker(kThreeD, with_preset<kThreeD, kMaterial, en::MaterialPresetType::NotDefined>) &&
    gs::register_object_maker(kCamera, with_preset<kCamera, kCameraType, en::CameraPresetType::NotDefined>) &&
    gs::register_object_maker(kLightRig, new_light_rig) &&
    gs::register_object_maker(kBevel, with_preset<kBevel, kBevelType, en::BevelPresetType::NotDefined>);

// A sub-object as .NET makes it on first read (the format's getters keep it).
Gen part(gs::GenObject& owner, const char* name, const char* type) {
    // `has` is true for a property that was set to null as well, so a part cleared on purpose
    // comes back as null and is not made anew. Callers must therefore check the result.
    if (owner.has(name)) return model::property(owner, name);
    Gen made = gs::make_object(type);
    // The new part is stored on the owner before it is returned, so the next read finds the same
    // object and changes made to it are kept.
    owner.set(name, ObjectPtr(made));
    return made;
}

void set_rotation(Call& call, void* handle, float latitude, float longitude, float revolution) {
    // The order latitude, longitude, revolution is the stored format; `get_rotation` hands the
    // numbers back in the same order without labels.
    guarded(call, [&] { set_numbers(*gs::self(handle), prop::Rotation, std::vector<double>{latitude, longitude, revolution}); });
}

void* get_rotation(Call& call, void* handle) {
    return guarded<void*>(call, nullptr, [&] {
        auto self = gs::self(handle);
        // An unset rotation is answered with a fresh array of zeros that is not stored, so reading
        // a rotation does not turn it into one that was set.
        if (!numbers_of(*self, prop::Rotation)) {
            return new_float_array(call, {0, 0, 0});
        }
        return array_of(call, *self, prop::Rotation);
    });
}

void* get_vector(Call& call, void* handle, const char* name) {
    // Unlike `get_rotation`, this puts no zeros in place of a missing vector; the property goes to
    // `array_of` as it stands.
    return guarded<void*>(call, nullptr, [&] { return array_of(call, *gs::self(handle), name); });
}

void set_vector(Call& call, void* handle, const char* name, const gs::VariantArg* value) {
    guarded(call, [&] { store_numbers(call, *gs::self(handle), name, value); });
}

void get_effective(Call& call, void* handle, Out* out) {
    guarded(call, [&] {
        auto format = gs::self(handle);
        // Brings over presets, numbers and byte arrays. Bevels, camera, light rig and colours are
        // objects, which the copy skips, so they are filled in below.
        auto data = settings_copy(*format, "Velmora.Dudeze.ThreeDFormatEffectiveData");
        auto effective = [&](const char* name, const char* type, const char* effective_type) {
            // `part` creates a missing sub-object on the format itself, so asking for effective
            // data can add bevels, a camera, a light rig and colours to the format, each with its
            // starting values.
            Gen held_part = part(*format, name, type);
            // The part is copied, not shared, so the snapshot stays as it is when the format's
            // camera or bevel changes later. A null part stays null.
            data->set(name, held_part ? ObjectPtr(settings_copy(*held_part, effective_type)) : ObjectPtr());
        };
        effective(prop::BevelTop, kBevel, "Velmora.Dudeze.ShapeBevelEffectiveData");
        effective(prop::BevelBottom, kBevel, "Velmora.Dudeze.ShapeBevelEffectiveData");
        effective(prop::Camera, kCamera, "Velmora.Dudeze.CameraEffectiveData");
        effective(prop::LightRig, kLightRig, "Velmora.Dudeze.LightRigEffectiveData");
        // Colours change form here: the format holds colour objects, the snapshot holds 8-byte
        // ARGB records under the same property names.
        for (const char* colour : {prop::ContourColor, prop::ExtrusionColor}) {
            Gen held_colour = part(*format, colour, "Velmora.Dudeze.ColorFormat");
            set_colour_record(*data, colour, held_colour ? velmora::standin::fill::effective_colour(*held_colour) : Argb{});
        }
        // The handle is made last, so a failure in the steps above leaves `out` untouched.
        out->handle = make_handle(data);
        out->type_key = data->type_key();
    });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::ThreeDFormat {
void call_000_GetEffective(Call& c, void* h, gs::ObjectOutArg* r) { get_effective(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ThreeDFormat

namespace velmora::standin::delegates::Velmora::Dudeze::Camera {
void call_000_SetRotation(Call& c, void* h, float latitude, float longitude, float revolution) {
    set_rotation(c, h, latitude, longitude, revolution);
}
void* call_000_GetRotation(Call& c, void* h) { return get_rotation(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Camera

namespace velmora::standin::delegates::Velmora::Dudeze::LightRig {
void call_000_SetRotation(Call& c, void* h, float latitude, float longitude, float revolution) {
    set_rotation(c, h, latitude, longitude, revolution);
}
void* call_000_GetRotation(Call& c, void* h) { return get_rotation(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::LightRig

namespace velmora::standin::delegates::Velmora::Dudeze::ICameraEffectiveData {
// Works on effective data because `settings_copy` keeps the rotation's bytes under the same key.
// If the camera's rotation was never set, the snapshot answers 0, 0, 0 as the camera does.
void* call_000_GetRotation(Call& c, void* h) { return get_rotation(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ICameraEffectiveData

namespace velmora::standin::delegates::Velmora::Dudeze::ILightRigEffectiveData {
void* call_000_GetRotation(Call& c, void* h) { return get_rotation(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ILightRigEffectiveData

namespace velmora::standin::delegates::Velmora::Dudeze::Backdrop3DScene {
// The three vectors of a backdrop differ in their property key alone. A getter and its setter must
// name the same key, or a stored vector would not be found again.
void* get_NormalVector(Call& c, void* h) { return get_vector(c, h, prop::NormalVector); }
void set_NormalVector(Call& c, void* h, const gs::VariantArg* v) { set_vector(c, h, prop::NormalVector, v); }
void* get_AnchorPoint(Call& c, void* h) { return get_vector(c, h, prop::AnchorPoint); }
void set_AnchorPoint(Call& c, void* h, const gs::VariantArg* v) { set_vector(c, h, prop::AnchorPoint, v); }
void* get_UpVector(Call& c, void* h) { return get_vector(c, h, prop::UpVector); }
void set_UpVector(Call& c, void* h, const gs::VariantArg* v) { set_vector(c, h, prop::UpVector, v); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Backdrop3DScene
