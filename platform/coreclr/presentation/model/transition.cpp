// The slide show transition as .NET keeps it: one DudezEhowTransition per
// page with .NET's defaults, whose Value is an object of the kind that fits
// its Type (null for the types that have no settings of their own); setting
// Type to a type of another kind gives a new value with that kind's defaults.
#include "presentation/model/transition.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::model {
namespace {

constexpr const char* kTransitionType = "Velmora.Dudeze.DudezEhow.DudezEhowTransition";
constexpr const char* kKindNamespace = "Velmora.Dudeze.DudezEhow.";

// The stand-in's enumeration values (idl/presentation/ns_dudezehow.vidl,
// slides_enums.vidl) that the defaults use.
constexpr int64_t kFirstMember = 101;    // NotDefined, Fast, None; Left, In, Diamond, Strip, ByObject...
constexpr int64_t kSecondMember = 8020;  // Out
constexpr int64_t kCenter = 31777;       // TransitionCornerAndCenterDirectionType.Center
constexpr int64_t kHorizontal = -120;    // Orientation.Horizontal

struct TypeKind {
    int64_t type;      // a TransitionType value
    const char* kind;  // the class of its value; null: no value
};

// Every TransitionType member, in .NET order.
constexpr TypeKind kKinds[] = {
    {101, nullptr},  // None
    {8020, "OrientationTransition"},  // Blinds
    {15939, "OrientationTransition"},  // Checker
    {23858, nullptr},  // Circle
    {31777, "OrientationTransition"},  // Comb
    {39696, "EightDirectionTransition"},  // Cover
    {47615, "OptionalBlackTransition"},  // Cut
    {55534, nullptr},  // Diamond
    {63453, nullptr},  // Dissolve
    {71372, "OptionalBlackTransition"},  // Fade
    {79291, nullptr},  // Newsflash
    {87210, nullptr},  // Plus
    {95129, "EightDirectionTransition"},  // Pull
    {103048, "SideDirectionTransition"},  // Push
    {110967, nullptr},  // Random
    {118886, "OrientationTransition"},  // RandomBar
    {126805, "SplitTransition"},  // Split
    {134724, "CornerDirectionTransition"},  // Strips
    {142643, nullptr},  // Wedge
    {150562, "WheelTransition"},  // Wheel
    {158481, "SideDirectionTransition"},  // Wipe
    {166400, "InOutTransition"},  // Zoom
    {174319, "SideDirectionTransition"},  // Vortex
    {182238, "LeftRightDirectionTransition"},  // Switch
    {190157, "LeftRightDirectionTransition"},  // Flip
    {198076, "RippleTransition"},  // Ripple
    {205995, "EmptyTransition"},  // Honeycomb
    {213914, "SideDirectionTransition"},  // Cube
    {221833, "SideDirectionTransition"},  // Box
    {229752, "SideDirectionTransition"},  // Rotate
    {237671, "SideDirectionTransition"},  // Orbit
    {245590, "OrientationTransition"},  // Doors
    {253509, "OrientationTransition"},  // Window
    {261428, "LeftRightDirectionTransition"},  // Ferris
    {269347, "LeftRightDirectionTransition"},  // Gallery
    {277266, "LeftRightDirectionTransition"},  // Conveyor
    {285185, "SideDirectionTransition"},  // Pan
    {293104, "GlitterTransition"},  // Glitter
    {301023, "InOutTransition"},  // Warp
    {308942, "FlyThroughTransition"},  // Flythrough
    {316861, "EmptyTransition"},  // Flash
    {324780, "ShredTransition"},  // Shred
    {332699, "RevealTransition"},  // Reveal
    {340618, "WheelTransition"},  // WheelReverse
    {348537, "LeftRightDirectionTransition"},  // FallOver
    {356456, "LeftRightDirectionTransition"},  // Drape
    {364375, "LeftRightDirectionTransition"},  // Curtains
    {372294, "LeftRightDirectionTransition"},  // Wind
    {380213, "LeftRightDirectionTransition"},  // Prestige
    {388132, "LeftRightDirectionTransition"},  // Fracture
    {396051, "LeftRightDirectionTransition"},  // Crush
    {403970, "LeftRightDirectionTransition"},  // PeelOff
    {411889, "LeftRightDirectionTransition"},  // PageCurlDouble
    {419808, "LeftRightDirectionTransition"},  // PageCurlSingle
    {427727, "LeftRightDirectionTransition"},  // Airplane
    {435646, "LeftRightDirectionTransition"},  // Origami
    {443565, "MorphTransition"},  // Morph
};

const char* kind_of(int64_t type) {
    for (const TypeKind& entry : kKinds)
        if (entry.type == type) return entry.kind;
    return nullptr;
}

using Settings = std::vector<std::pair<const char*, gen::Value>>;

// A new value of `kind` with .NET's defaults.
Gen new_value(const std::string& kind) {
    static const std::vector<std::pair<const char*, Settings>> defaults = {
        {"CornerDirectionTransition", {{prop::Direction, kFirstMember}}},
        {"EightDirectionTransition", {{prop::Direction, kFirstMember}}},
        {"EmptyTransition", {}},
        {"FlyThroughTransition", {{prop::Direction, kFirstMember}, {prop::HasBounce, false}}},
        {"GlitterTransition", {{prop::Direction, kFirstMember}, {prop::Pattern, kFirstMember}}},
        {"InOutTransition", {{prop::Direction, kFirstMember}}},
        {"LeftRightDirectionTransition", {{prop::Direction, kFirstMember}}},
        {"MorphTransition", {{prop::MorphType, kFirstMember}}},
        {"OptionalBlackTransition", {{prop::FromBlack, false}}},
        {"OrientationTransition", {{prop::Direction, kHorizontal}}},
        {"RevealTransition", {{prop::Direction, kFirstMember}, {prop::ThroughBlack, false}}},
        {"RippleTransition", {{prop::Direction, kCenter}}},
        {"ShredTransition", {{prop::Direction, kFirstMember}, {prop::Pattern, kFirstMember}}},
        {"SideDirectionTransition", {{prop::Direction, kFirstMember}}},
        {"SplitTransition", {{prop::Direction, kSecondMember}, {prop::Orientation, kHorizontal}}},
        {"WheelTransition", {{prop::Spokes, uint64_t{1}}}},
    };
    auto value = std::make_shared<gen::GenObject>(kKindNamespace + kind);
    for (const auto& [name, settings] : defaults)
        if (kind == name)
            for (const auto& [property, initial] : settings) value->set(property, initial);
    return value;
}

}  // namespace

void set_transition_type(gen::GenObject& transition, int64_t type) {
    namespace own = of::DudezEhow::DudezEhowTransition;
    model::set(transition, own::Type, type);
    const char* kind = kind_of(type);
    Gen value = model::get(transition, own::Value);
    if (!kind)
        model::set(transition, own::Value, ObjectPtr());
    else if (!value || value->type_name() != std::string(kKindNamespace) + kind)
        model::set(transition, own::Value, ObjectPtr(new_value(kind)));
}

Gen transition_of(gen::GenObject& page) {
    Gen transition = model::get(page, field::DudezEhowTransition);
    if (transition && transition->type_name() == kTransitionType) return transition;
    transition = std::make_shared<gen::GenObject>(kTransitionType);
    const Settings defaults = {
        {prop::SoundMode, kFirstMember}, {prop::SoundLoop, false},        {prop::AdvanceOnClick, true},
        {prop::AdvanceAfter, false},     {prop::AdvanceAfterTime, uint64_t{0}}, {prop::Speed, kFirstMember},
        {prop::Type, kFirstMember},      {prop::SoundIsBuiltIn, false},   {prop::SoundName, std::u16string()},
    };
    for (const auto& [name, value] : defaults) transition->set(name, value);
    model::set(page, field::DudezEhowTransition, ObjectPtr(transition));
    return transition;
}

}  // namespace velmora::standin::model
