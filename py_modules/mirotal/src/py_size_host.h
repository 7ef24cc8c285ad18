#pragma once

#include <cstdint>

#include "host_class.h"
#include "py_size_convert.h"
#include "py_sizef_convert.h"

// Delegates of the shim class "WrpNs_System.WrpNs_Drawing.WrpCs_Size_CD3898A9",
// bound in this order on first use; binding stops at the first missing
// method. Records go by address: `self` is the value an instance operation
// changes, `out` receives a result; bools come back as one byte.
class VELMORA_HOST_LOCAL PyHost_cs_9AEB81BC_Size : public HostClassState, public HostSingleton<PyHost_cs_9AEB81BC_Size> {
public:
    static constexpr const char* shim_type_name = "WrpNs_System.WrpNs_Drawing.WrpCs_Size_CD3898A9";

    void call_000_Add(const ShlSizeObject* sz1, const ShlSizeObject* sz2, ShlSizeObject* out) const { m_call_000_Add(sz1, sz2, out); }
    void call_000_Ceiling(const ShlSizeFObject* value, ShlSizeObject* out) const { m_call_000_Ceiling(value, out); }
    void call_000_Subtract(const ShlSizeObject* sz1, const ShlSizeObject* sz2, ShlSizeObject* out) const { m_call_000_Subtract(sz1, sz2, out); }
    void call_000_Truncate(const ShlSizeFObject* value, ShlSizeObject* out) const { m_call_000_Truncate(value, out); }
    void call_000_Round(const ShlSizeFObject* value, ShlSizeObject* out) const { m_call_000_Round(value, out); }
    uint8_t get_IsEmpty(const ShlSizeObject* self) const { return m_get_IsEmpty(self); }

private:
    friend class HostSingleton<PyHost_cs_9AEB81BC_Size>;
    PyHost_cs_9AEB81BC_Size();

    HostDelegate<void(const ShlSizeObject*, const ShlSizeObject*, ShlSizeObject*)> m_call_000_Add;
    HostDelegate<void(const ShlSizeFObject*, ShlSizeObject*)> m_call_000_Ceiling;
    HostDelegate<void(const ShlSizeObject*, const ShlSizeObject*, ShlSizeObject*)> m_call_000_Subtract;
    HostDelegate<void(const ShlSizeFObject*, ShlSizeObject*)> m_call_000_Truncate;
    HostDelegate<void(const ShlSizeFObject*, ShlSizeObject*)> m_call_000_Round;
    HostDelegate<uint8_t(const ShlSizeObject*)> m_get_IsEmpty;
};
