#include "py_color_host.h"

PyHost_cs_52DA2AC5_Color::PyHost_cs_52DA2AC5_Color() {
#define VELMORA_COLOR_HOST_BINDING(py_name, net_name) {"getsa_" #net_name, m_getsa_##net_name.slot()},
    bind(shim_type_name, {
        {"call_000_FromArgb", m_call_000_FromArgb.slot()},
        {"call_001_FromArgb", m_call_001_FromArgb.slot()},
        {"call_002_FromArgb", m_call_002_FromArgb.slot()},
        {"call_003_FromArgb", m_call_003_FromArgb.slot()},
        {"call_000_FromKnownColor", m_call_000_FromKnownColor.slot()},
        {"call_000_FromName", m_call_000_FromName.slot()},
        {"call_000_GetBrightness", m_call_000_GetBrightness.slot()},
        {"call_000_GetHue", m_call_000_GetHue.slot()},
        {"call_000_GetSaturation", m_call_000_GetSaturation.slot()},
        {"call_000_ToArgb", m_call_000_ToArgb.slot()},
        {"call_000_ToKnownColor", m_call_000_ToKnownColor.slot()},
        {"get_IsKnownColor", m_get_IsKnownColor.slot()},
        {"get_IsEmpty", m_get_IsEmpty.slot()},
        {"get_IsNamedColor", m_get_IsNamedColor.slot()},
        {"get_IsSystemColor", m_get_IsSystemColor.slot()},
        {"get_Name", m_get_Name.slot()},
        VELMORA_NAMED_COLORS(VELMORA_COLOR_HOST_BINDING)
    });
#undef VELMORA_COLOR_HOST_BINDING
}
