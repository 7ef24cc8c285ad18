// Image transform operations and shape effects as .NET keeps them: the
// declared interfaces give objects of their classes, the operation list adds
// one operation of each kind with the values given and removes by position,
// the factories make unowned operations, and the effective data of an
// operation or effect is a snapshot of its values with its colours resolved.
#include <cstring>
#include <initializer_list>

#include "drawing/values/drawing_values.h"
#include "gen_effects_lists_factories_delegates.h"
#include "gen_effects_operations_delegates.h"
#include "gen_effects_shape_delegates.h"
#include "presentation/effects/effects_model.h"
#include "presentation/fill/colour_model.h"
#include "presentation/fill/fill_model.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

using velmora::standin::Call;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace fl = velmora::standin::fill;
namespace dr = velmora::standin::drawing;
using namespace velmora::standin::slides;
using velmora::standin::model::objects;
using velmora::standin::model::property;

#define VELMORA_EFFECT_NAME(X) "Velmora.Dudeze.Effects." #X

// ---------------------------------------------------------------- new objects

template <const char* Type>
std::shared_ptr<gs::GenObject> plain() {
    return std::make_shared<gs::GenObject>(Type);
}

// The operations and the effects, each with an effective data of its own.
#define VELMORA_EFFECT_KINDS(M)                                                                            \
    M(AlphaBiLevel) M(AlphaCeiling) M(AlphaFloor) M(AlphaInverse) M(AlphaModulate) M(AlphaModulateFixed)   \
    M(AlphaReplace) M(BiLevel) M(Blur) M(ColorChange) M(ColorReplace) M(Duotone) M(FillOverlay) M(GrayScale) \
    M(HSL) M(Luminance) M(Tint) M(Glow) M(InnerShadow) M(OuterShadow) M(PresetShadow) M(Reflection)         \
    M(SoftEdge)
#define VELMORA_EFFECT_TYPES(M) VELMORA_EFFECT_KINDS(M) M(ImageTransformOperationFactory)

#define VELMORA_EFFECT_TYPE_NAME(X) constexpr char k##X[] = VELMORA_EFFECT_NAME(X);
VELMORA_EFFECT_TYPES(VELMORA_EFFECT_TYPE_NAME)
#undef VELMORA_EFFECT_TYPE_NAME

struct Maker {
    const char* type;
    gs::ObjectMaker maker;
};
#define VELMORA_EFFECT_MAKERS(X) {VELMORA_EFFECT_NAME(I##X), &plain<k##X>}, {k##X, &plain<k##X>},
const Maker kMakers[] = {VELMORA_EFFECT_TYPES(VELMORA_EFFECT_MAKERS)};
#undef VELMORA_EFFECT_MAKERS

const bool registered = [] {
    for (const Maker& m : kMakers) gs::register_object_maker(m.type, m.maker);
    return true;
}();

// A new operation of class `type` holding the values given.
struct Setting {
    const char* name;
    gs::Value value;
};
Gen operation(const char* type, std::initializer_list<Setting> settings) {
    Gen object = gs::make_object(type);
    for (const Setting& s : settings) object->set(s.name, s.value);
    return object;
}

// Appends a new operation to the list and hands it out.
void add(Call& call, void* handle, Out* out, const char* type, std::initializer_list<Setting> settings) {
    guarded(call, [&] {
        auto list = gs::self(handle);
        Gen item = operation(type, settings);
        list->add_item(ObjectPtr(item));
        set_result(out, item);
    });
}

// A new operation that no list holds yet.
void create(Call& call, void* handle, Out* out, const char* type, std::initializer_list<Setting> settings) {
    guarded(call, [&] {
        gs::self(handle);
        set_result(out, operation(type, settings));
    });
}

void remove_at(Call& call, void* handle, int32_t index) {
    guarded(call, [&] {
        auto list = gs::self(handle);
        check_index(index, list->item_count(), false);
        list->erase_item(static_cast<std::size_t>(index));
    });
}

// ---------------------------------------------------------------- effective data

std::vector<uint8_t> colour_record(const fl::Argb& c) {
    dr::ColorRec record{c.a, c.r, c.g, c.b, 0};
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(bytes, bytes + sizeof record);
}

// The colour formats of each kind, read as colours in its effective data.
struct Colours {
    const char* type;
    std::initializer_list<const char*> names;
};
const Colours kColours[] = {
    {kColorChange, {prop::FromColor, prop::ToColor}}, {kColorReplace, {prop::Color}}, {kDuotone, {prop::Color1, prop::Color2}},
    {kGlow, {prop::Color}}, {kInnerShadow, {prop::ShadowColor}}, {kOuterShadow, {prop::ShadowColor}},
    {kPresetShadow, {prop::ShadowColor}},
};

void effective(Call& call, void* handle, Out* out) {
    guarded(call, [&] { set_result(out, velmora::standin::effects::effective_data(*gs::self(handle))); });
}

}  // namespace

namespace velmora::standin::effects {

// The values of the operation or effect as they stand; its colour formats
// as the colours they give (black where none was ever read or set).
Gen effective_data(const gs::GenObject& source) {
    const std::string& type = source.type_name();
    std::size_t dot = type.rfind('.') + 1;
    Gen data = gs::make_object(type.substr(0, dot) + "I" + type.substr(dot) + "EffectiveData");
    for (auto& [name, value] : source.properties())
        if (!std::holds_alternative<ObjectPtr>(value)) data->set(name, value);
    for (const Colours& kind : kColours) {
        if (type != kind.type) continue;
        for (const char* name : kind.names) {
            Gen format = property(source, name);
            data->set(name, colour_record(format ? fl::effective_colour(*format) : fl::Argb{}));
        }
    }
    return data;
}

Gen effective_operations(const gs::GenObject* operations) {
    Gen list = gs::make_object("Velmora.Dudeze.Effects.ImageTransformOCollectionEffectiveData");
    if (operations)
        for (const Gen& op : objects(*operations)) list->add_item(ObjectPtr(effective_data(*op)));
    return list;
}

namespace {
// A picture fill's effective data lists its image's operations here.
const bool registered = (fill::register_effective_operations(&effective_operations), true);
}  // namespace

}  // namespace velmora::standin::effects

#define VELMORA_EFFECTIVE(X)                                                                  \
    namespace velmora::standin::delegates::Velmora::Dudeze::Effects::X {                    \
    void call_000_GetEffective(Call& c, void* h, Out* r) { effective(c, h, r); }            \
    }
VELMORA_EFFECT_KINDS(VELMORA_EFFECTIVE)
#undef VELMORA_EFFECTIVE

// One operation kind: the list's add method and the factory's create method
// share its parameters and the properties they set.
#define VELMORA_OPERATION(Add, Create, X, PARAMS, ...)                                                     \
    namespace velmora::standin::delegates::Velmora::Dudeze::Effects::ImageTransformOperationCollection {   \
    void call_000_##Add(Call& c, void* h PARAMS, Out* r) { add(c, h, r, k##X, {__VA_ARGS__}); }            \
    }                                                                                                      \
    namespace velmora::standin::delegates::Velmora::Dudeze::Effects::ImageTransformOperationFactory {      \
    void call_000_##Create(Call& c, void* h PARAMS, Out* r) { create(c, h, r, k##X, {__VA_ARGS__}); }      \
    }
#define VELMORA_P(...) , __VA_ARGS__
VELMORA_OPERATION(AddAlphaBiLevelEffect, CreateAlphaBiLevel, AlphaBiLevel, VELMORA_P(float threshold),
                  {prop::Threshold, double{threshold}})
VELMORA_OPERATION(AddAlphaCeilingEffect, CreateAlphCeiling, AlphaCeiling, )
VELMORA_OPERATION(AddAlphaFloorEffect, CreateAlphaFloor, AlphaFloor, )
VELMORA_OPERATION(AddAlphaInverseEffect, CreateAlphaInverse, AlphaInverse, )
VELMORA_OPERATION(AddAlphaModulateEffect, CreateAlphaModulate, AlphaModulate, )
VELMORA_OPERATION(AddAlphaModulateFixedEffect, CreateAlphaModulateFixed, AlphaModulateFixed,
                  VELMORA_P(float amount), {prop::Amount, double{amount}})
VELMORA_OPERATION(AddAlphaReplaceEffect, CreateAlphaReplace, AlphaReplace, VELMORA_P(float alpha),
                  {prop::Alpha, double{alpha}})
VELMORA_OPERATION(AddBiLevelEffect, CreateBiLevel, BiLevel, VELMORA_P(float threshold),
                  {prop::Threshold, double{threshold}})
VELMORA_OPERATION(AddBlurEffect, CreateBlur, Blur, VELMORA_P(double radius, bool grow), {prop::Radius, radius},
                  {prop::Grow, grow})
VELMORA_OPERATION(AddColorChangeEffect, CreateColorChange, ColorChange, )
VELMORA_OPERATION(AddColorReplaceEffect, CreateColorReplace, ColorReplace, )
VELMORA_OPERATION(AddDuotoneEffect, CreateDuotone, Duotone, )
VELMORA_OPERATION(AddFillOverlayEffect, CreateFillOverlay, FillOverlay, )
VELMORA_OPERATION(AddGrayScaleEffect, CreateGrayScale, GrayScale, )
VELMORA_OPERATION(AddHSLEffect, CreateHSL, HSL, VELMORA_P(float hue, float saturation, float luminance),
                  {prop::Hue, double{hue}}, {prop::Saturation, double{saturation}}, {prop::Luminance, double{luminance}})
VELMORA_OPERATION(AddLuminanceEffect, CreateLuminance, Luminance, VELMORA_P(float brightness, float contrast),
                  {prop::Brightness, double{brightness}}, {prop::Contrast, double{contrast}})
VELMORA_OPERATION(AddTintEffect, CreateTint, Tint, VELMORA_P(float hue, float amount), {prop::Hue, double{hue}},
                  {prop::Amount, double{amount}})
#undef VELMORA_P
#undef VELMORA_OPERATION

namespace velmora::standin::delegates::Velmora::Dudeze::Effects::ImageTransformOperationCollection {
void call_000_RemoveAt(Call& c, void* h, int32_t i) { remove_at(c, h, i); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Effects::ImageTransformOperationCollection
