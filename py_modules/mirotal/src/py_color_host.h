#pragma once

#include <Python.h>

#include <cstdint>

#include "host_class.h"
#include "py_color_convert.h"
#include "py_color_names.h"
#include "py_str_convert.h"

// Delegates of the shim class "WrpNs_System.WrpNs_Drawing.WrpCs_Color_ADFCB9C9",
// bound in this order on first use (the sixteen members, then one getter per
// named colour); binding stops at the first missing method. `self` is read
// only, `out` receives the colour .NET makes; bools come back as one byte.
class VELMORA_HOST_LOCAL PyHost_cs_52DA2AC5_Color : public HostClassState, public HostSingleton<PyHost_cs_52DA2AC5_Color> {
public:
    static constexpr const char* shim_type_name = "WrpNs_System.WrpNs_Drawing.WrpCs_Color_ADFCB9C9";

    void call_000_FromArgb(int32_t argb, ShlColorObject* out) const { m_call_000_FromArgb(argb, out); }
    void call_001_FromArgb(int32_t alpha, int32_t red, int32_t green, int32_t blue, ShlColorObject* out) const {
        m_call_001_FromArgb(alpha, red, green, blue, out);
    }
    void call_002_FromArgb(int32_t alpha, const ShlColorObject* base_color, ShlColorObject* out) const {
        m_call_002_FromArgb(alpha, base_color, out);
    }
    void call_003_FromArgb(int32_t red, int32_t green, int32_t blue, ShlColorObject* out) const {
        m_call_003_FromArgb(red, green, blue, out);
    }
    void call_000_FromKnownColor(int32_t color, ShlColorObject* out) const { m_call_000_FromKnownColor(color, out); }
    void call_000_FromName(const PyStringArg* name, ShlColorObject* out) const { m_call_000_FromName(name, out); }
    float call_000_GetBrightness(const ShlColorObject* self) const { return m_call_000_GetBrightness(self); }
    float call_000_GetHue(const ShlColorObject* self) const { return m_call_000_GetHue(self); }
    float call_000_GetSaturation(const ShlColorObject* self) const { return m_call_000_GetSaturation(self); }
    int32_t call_000_ToArgb(const ShlColorObject* self) const { return m_call_000_ToArgb(self); }
    int32_t call_000_ToKnownColor(const ShlColorObject* self) const { return m_call_000_ToKnownColor(self); }
    uint8_t get_IsKnownColor(const ShlColorObject* self) const { return m_get_IsKnownColor(self); }
    uint8_t get_IsEmpty(const ShlColorObject* self) const { return m_get_IsEmpty(self); }
    uint8_t get_IsNamedColor(const ShlColorObject* self) const { return m_get_IsNamedColor(self); }
    uint8_t get_IsSystemColor(const ShlColorObject* self) const { return m_get_IsSystemColor(self); }
    // A new str made by the module's string builder, or NULL (an error is then pending).
    PyObject* get_Name(const ShlColorObject* self) const { return m_get_Name(self); }

#define VELMORA_COLOR_HOST_GETTER(py_name, net_name) \
    void getsa_##net_name(ShlColorObject* out) const { m_getsa_##net_name(out); }
    VELMORA_NAMED_COLORS(VELMORA_COLOR_HOST_GETTER)
#undef VELMORA_COLOR_HOST_GETTER

private:
    friend class HostSingleton<PyHost_cs_52DA2AC5_Color>;
    PyHost_cs_52DA2AC5_Color();

    HostDelegate<void(int32_t, ShlColorObject*)> m_call_000_FromArgb;
    HostDelegate<void(int32_t, int32_t, int32_t, int32_t, ShlColorObject*)> m_call_001_FromArgb;
    HostDelegate<void(int32_t, const ShlColorObject*, ShlColorObject*)> m_call_002_FromArgb;
    HostDelegate<void(int32_t, int32_t, int32_t, ShlColorObject*)> m_call_003_FromArgb;
    HostDelegate<void(int32_t, ShlColorObject*)> m_call_000_FromKnownColor;
    HostDelegate<void(const PyStringArg*, ShlColorObject*)> m_call_000_FromName;
    HostDelegate<float(const ShlColorObject*)> m_call_000_GetBrightness;
    HostDelegate<float(const ShlColorObject*)> m_call_000_GetHue;
    HostDelegate<float(const ShlColorObject*)> m_call_000_GetSaturation;
    HostDelegate<int32_t(const ShlColorObject*)> m_call_000_ToArgb;
    HostDelegate<int32_t(const ShlColorObject*)> m_call_000_ToKnownColor;
    HostDelegate<uint8_t(const ShlColorObject*)> m_get_IsKnownColor;
    HostDelegate<uint8_t(const ShlColorObject*)> m_get_IsEmpty;
    HostDelegate<uint8_t(const ShlColorObject*)> m_get_IsNamedColor;
    HostDelegate<uint8_t(const ShlColorObject*)> m_get_IsSystemColor;
    HostDelegate<PyObject*(const ShlColorObject*)> m_get_Name;
#define VELMORA_COLOR_HOST_SLOT(py_name, net_name) HostDelegate<void(ShlColorObject*)> m_getsa_##net_name;
    VELMORA_NAMED_COLORS(VELMORA_COLOR_HOST_SLOT)
#undef VELMORA_COLOR_HOST_SLOT
};
