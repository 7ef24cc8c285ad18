// Effect formats as .NET gives them: each of the eight effects is absent
// (null) until it is enabled, set or assigned; enabling an effect that is
// present keeps it; the effective data hold a copy of each present effect
// as its effective-data object.
#include "gen_formatting_effects_lines_delegates.h"
#include "presentation/effects/effects_model.h"
#include "presentation/lines/line_model.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

using velmora::standin::Call;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
using namespace velmora::standin::lines;

// The effects in the format's order: property, .NET class, effective-data class.
struct Kind {
    // The key the effect is stored under, in the format and in its effective data alike.
    const char* property;
    // The class enable() makes when the format has no such effect.
    const char* type;
    const char* effective;
};
// One table drives the whole format: creation, enabling, disabling, the "no effects" test and the
// effective data all go through these rows. The delegates at the end pick a row by index, and the
// loops visit every row. An effect's presence is kept nowhere else than in its property, where a
// null object means absent.
constexpr Kind kKinds[] = {
    {prop::BlurEffect, "Velmora.Dudeze.Effects.Blur", "Velmora.Dudeze.Effects.BlurEffectiveData"},
    {prop::FillOverlayEffect, "Velmora.Dudeze.Effects.FillOverlay", "Velmora.Dudeze.Effects.FillOverlayEffectiveData"},
    {prop::GlowEffect, "Velmora.Dudeze.Effects.Glow", "Velmora.Dudeze.Effects.GlowEffectiveData"},
    {prop::InnerShadowEffect, "Velmora.Dudeze.Effects.InnerShadow", "Velmora.Dudeze.Effects.InnerShadowEffectiveData"},
    {prop::OuterShadowEffect, "Velmora.Dudeze.Effects.OuterShadow", "Velmora.Dudeze.Effects.OuterShadowEffectiveData"},
    {prop::PresetShadowEffect, "Velmora.Dudeze.Effects.PresetShadow", "Velmora.Dudeze.Effects.PresetShadowEffectiveData"},
    {prop::ReflectionEffect, "Velmora.Dudeze.Effects.Reflection", "Velmora.Dudeze.Effects.ReflectionEffectiveData"},
    {prop::SoftEdgeEffect, "Velmora.Dudeze.Effects.SoftEdge", "Velmora.Dudeze.Effects.SoftEdgeEffectiveData"},
};
// Indexes into kKinds, so both lists must keep the same order: `glow` is 2 and must meet the
// GlowEffect row. A row added or moved in one alone would make a delegate act on another effect.
enum : std::size_t { blur, fill_overlay, glow, inner_shadow, outer_shadow, preset_shadow, reflection, soft_edge };

// Writes a null object under each effect's name, so that a new format has all the properties and
// none of the effects.
std::shared_ptr<gs::GenObject> new_effect_format() {
    auto format = std::make_shared<gs::GenObject>("Velmora.Dudeze.EffectFormat");
    for (const Kind& kind : kKinds) format->set(kind.property, ObjectPtr());
    return format;
}

// Runs when the program's statics are initialised. The variable exists only for that call, which
// lets make_object build the class by name.
[[maybe_unused]] const bool maker_registered =
    gs::register_object_maker("Velmora.Dudeze.EffectFormat", new_effect_format);

// Gives null for an absent effect, and also for a value that is not an object or an object that is
// not a GenObject.
Gen effect(const gs::GenObject& format, const Kind& kind) {
    gs::Value value = format.get(kind.property);
    auto* object = std::get_if<ObjectPtr>(&value);
    return object ? std::dynamic_pointer_cast<gs::GenObject>(*object) : nullptr;
}

// The effect of a kind, made when the format has none.
Gen enable(gs::GenObject& format, const Kind& kind) {
    // The present object itself is returned, so enabling twice keeps the settings made in between.
    if (Gen present = effect(format, kind)) return present;
    Gen made = gs::make_object(kind.type);
    format.set(kind.property, ObjectPtr(made));
    return made;
}

void enable_kind(Call& call, void* handle, std::size_t kind) {
    guarded(call, [&] { enable(*gs::self(handle), kKinds[kind]); });
}

// Drops the format's reference to the effect. Enabling it again makes a new object, so the earlier
// settings do not come back.
void disable_kind(Call& call, void* handle, std::size_t kind) {
    guarded(call, [&] { gs::self(handle)->set(kKinds[kind].property, ObjectPtr()); });
}

// Stops at the first effect present. An effect counts as soon as its object exists, whatever its
// settings are.
bool no_effects(const gs::GenObject& format) {
    for (const Kind& kind : kKinds)
        if (effect(format, kind)) return false;
    return true;
}

void get_effective(Call& call, void* handle, Out* out) {
    guarded(call, [&] {
        auto format = gs::self(handle);
        auto data = std::make_shared<gs::GenObject>("Velmora.Dudeze.EffectFormatEffectiveData");
        // Taken from the format at the time of the call; effects enabled later do not change this
        // flag.
        model::set(*data, field::IsNoEffects, no_effects(*format));
        for (const Kind& kind : kKinds) {
            Gen present = effect(*format, kind);
            // Absent effects are written as null too, so the data always carry all the properties.
            data->set(kind.property, present ? ObjectPtr(velmora::standin::effects::effective_data(*present)) : ObjectPtr());
        }
        // The out argument is filled last, so an exception while the effects are copied leaves it
        // as it was.
        out->handle = make_handle(data);
        out->type_key = data->type_key();
    });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::EffectFormat {
// Changes a blur that is already there in place and makes one otherwise; either way both values
// are overwritten.
void call_000_SetBlurEffect(Call& c, void* h, double radius, bool grow) {
    guarded(c, [&] {
        Gen made = enable(*gs::self(h), kKinds[blur]);
        model::set(*made, field::Radius, radius);
        model::set(*made, field::Grow, grow);
    });
}
void call_000_EnableFillOverlayEffect(Call& c, void* h) { enable_kind(c, h, fill_overlay); }
void call_000_EnableGlowEffect(Call& c, void* h) { enable_kind(c, h, glow); }
void call_000_EnableInnerShadowEffect(Call& c, void* h) { enable_kind(c, h, inner_shadow); }
void call_000_EnableOuterShadowEffect(Call& c, void* h) { enable_kind(c, h, outer_shadow); }
void call_000_EnablePresetShadowEffect(Call& c, void* h) { enable_kind(c, h, preset_shadow); }
void call_000_EnableReflectionEffect(Call& c, void* h) { enable_kind(c, h, reflection); }
void call_000_EnableSoftEdgeEffect(Call& c, void* h) { enable_kind(c, h, soft_edge); }
void call_000_DisableBlurEffect(Call& c, void* h) { disable_kind(c, h, blur); }
void call_000_DisableFillOverlayEffect(Call& c, void* h) { disable_kind(c, h, fill_overlay); }
void call_000_DisableGlowEffect(Call& c, void* h) { disable_kind(c, h, glow); }
void call_000_DisableInnerShadowEffect(Call& c, void* h) { disable_kind(c, h, inner_shadow); }
void call_000_DisableOuterShadowEffect(Call& c, void* h) { disable_kind(c, h, outer_shadow); }
void call_000_DisablePresetShadowEffect(Call& c, void* h) { disable_kind(c, h, preset_shadow); }
void call_000_DisableReflectionEffect(Call& c, void* h) { disable_kind(c, h, reflection); }
void call_000_DisableSoftEdgeEffect(Call& c, void* h) { disable_kind(c, h, soft_edge); }
void call_000_GetEffective(Call& c, void* h, gs::ObjectOutArg* r) { get_effective(c, h, r); }
// The 0 given to guarded is the result of a failed call, the same number as "has effects"; only
// the error tells them apart.
uint8_t get_IsNoEffects(Call& c, void* h) {
    return guarded<uint8_t>(c, 0, [&] { return static_cast<uint8_t>(no_effects(*gs::self(h))); });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::EffectFormat
