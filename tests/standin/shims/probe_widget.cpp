// Shim classes of the probe family: the class Widget, its derived classes
// Gadget (which implements IShape) and Sprocket (no public constructor), and
// the interface IShape. Each binds in the order the generator uses:
// constructors, methods, properties, static members, btp_IsAssignableTo.
#include "../probe.h"

using namespace velmora::standin;
using namespace velmora::standin::probe;

namespace {

constexpr const char* kWidget = "Velmora.Probe.Widget";
constexpr const char* kGadget = "Velmora.Probe.Gadget";
constexpr const char* kSprocket = "Velmora.Probe.Sprocket";
constexpr const char* kIShape = "Velmora.Probe.IShape";

template <const char* const* Type>  // the shim's .NET type
bool is_assignable_to(Call&, void* handle) {
    return is_assignable(deref(handle)->type_name(), *Type);
}

// ---------------------------------------------------------------- Widget

void* widget_ctor(Call&, int32_t value) { return make_handle(std::make_shared<ProbeObject>(kWidget, value)); }

// An object of any runtime type, returned as a Widget (a class result).
void* widget_make_widget(Call&, void* self, const PyStringArg* type_name, int32_t value) {
    probe_object(self);
    return make_handle(std::make_shared<ProbeObject>(utf8_of(type_name), value));
}

// An object of any runtime type, returned as an IShape with its type key.
void widget_make_shape(Call&, void* self, const PyStringArg* type_name, int32_t value, PyObjectOutArg* out) {
    probe_object(self);
    if (!out) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'result')"};
    auto object = std::make_shared<ProbeObject>(utf8_of(type_name), value);
    out->type_key = object->type_key();
    out->handle = make_handle(std::move(object));
}

bool widget_same_value(Call&, void* self, void* other) {
    auto widget = probe_object(self);
    return other && probe_object(other)->first() == widget->first();
}

void* describe(Call& call, int32_t value) {
    return call.make_str(utf8_to_utf16("Widget #" + std::to_string(value)));
}

void* widget_describe(Call& call, void* self) { return describe(call, probe_object(self)->first()); }

int32_t widget_get_value(Call&, void* self) { return probe_object(self)->first(); }

int32_t widget_default_value(Call&) { return 42; }

void* widget_origin(Call&) { return make_handle(std::make_shared<ProbeObject>(kWidget, 0)); }

// ---------------------------------------------------------------- Gadget

void* gadget_ctor(Call&, int32_t value) { return make_handle(std::make_shared<ProbeObject>(kGadget, value)); }

// ---------------------------------------------------------------- IShape

int32_t shape_area(Call&, void* self) {
    auto shape = probe_object(self);
    if (!is_assignable(shape->type_name(), kIShape))
        throw DotNetException{"System.InvalidCastException", "Unable to cast object to type 'Velmora.Probe.IShape'."};
    return shape->first() * shape->first();
}

}  // namespace

VELMORA_SHIM_CLASS(probe_widget, "WrpNs_Velmora.WrpNs_Probe.WrpCs_Widget_5E1D0A01",
    VELMORA_SHIM("ctor_000_Widget", widget_ctor),
    VELMORA_SHIM("call_000_MakeWidget", widget_make_widget),
    VELMORA_SHIM("call_000_MakeShape", widget_make_shape),
    VELMORA_SHIM("call_000_SameValue", widget_same_value),
    VELMORA_SHIM("call_000_Describe", widget_describe),
    VELMORA_SHIM("call_001_Describe", describe),
    VELMORA_SHIM("get_Value", widget_get_value),
    VELMORA_SHIM("getsa_DefaultValue", widget_default_value),
    VELMORA_SHIM("getsa_Origin", widget_origin),
    VELMORA_SHIM("btp_IsAssignableTo", is_assignable_to<&kWidget>))

VELMORA_SHIM_CLASS(probe_gadget, "WrpNs_Velmora.WrpNs_Probe.WrpCs_Gadget_C7730B52",
    VELMORA_SHIM("ctor_000_Gadget", gadget_ctor),
    VELMORA_SHIM("btp_IsAssignableTo", is_assignable_to<&kGadget>))

VELMORA_SHIM_CLASS(probe_sprocket, "WrpNs_Velmora.WrpNs_Probe.WrpCs_Sprocket_9A15E3C8",
    VELMORA_SHIM("btp_IsAssignableTo", is_assignable_to<&kSprocket>))

VELMORA_SHIM_CLASS(probe_ishape, "WrpNs_Velmora.WrpNs_Probe.WrpCs_IShape_0E52D7F9",
    VELMORA_SHIM("call_000_Area", shape_area),
    VELMORA_SHIM("btp_IsAssignableTo", is_assignable_to<&kIShape>))
