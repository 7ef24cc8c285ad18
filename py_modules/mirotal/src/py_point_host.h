#pragma once

#include <cstdint>

#include "host_class.h"
#include "py_point_convert.h"
#include "py_pointf_convert.h"
#include "py_size_convert.h"

// Delegates of the shim class "WrpNs_System.WrpNs_Drawing.WrpCs_Point_DC6A195F",
// bound in this order on first use; binding stops at the first missing
// method. Records go by address: `self` is the value an instance operation
// changes, `out` receives a result; bools come back as one byte.
class VELMORA_HOST_LOCAL PyHost_cs_A31206A9_Point : public HostClassState, public HostSingleton<PyHost_cs_A31206A9_Point> {
public:
    static constexpr const char* shim_type_name = "WrpNs_System.WrpNs_Drawing.WrpCs_Point_DC6A195F";

    void call_000_Offset(ShlPointObject* self, int32_t dx, int32_t dy) const { m_call_000_Offset(self, dx, dy); }
    void call_001_Offset(ShlPointObject* self, const ShlPointObject* p) const { m_call_001_Offset(self, p); }
    void call_000_Add(const ShlPointObject* pt, const ShlSizeObject* sz, ShlPointObject* out) const { m_call_000_Add(pt, sz, out); }
    void call_000_Subtract(const ShlPointObject* pt, const ShlSizeObject* sz, ShlPointObject* out) const { m_call_000_Subtract(pt, sz, out); }
    void call_000_Ceiling(const ShlPointFObject* value, ShlPointObject* out) const { m_call_000_Ceiling(value, out); }
    void call_000_Truncate(const ShlPointFObject* value, ShlPointObject* out) const { m_call_000_Truncate(value, out); }
    void call_000_Round(const ShlPointFObject* value, ShlPointObject* out) const { m_call_000_Round(value, out); }
    uint8_t get_IsEmpty(const ShlPointObject* self) const { return m_get_IsEmpty(self); }

private:
    friend class HostSingleton<PyHost_cs_A31206A9_Point>;
    PyHost_cs_A31206A9_Point();

    HostDelegate<void(ShlPointObject*, int32_t, int32_t)> m_call_000_Offset;
    HostDelegate<void(ShlPointObject*, const ShlPointObject*)> m_call_001_Offset;
    HostDelegate<void(const ShlPointObject*, const ShlSizeObject*, ShlPointObject*)> m_call_000_Add;
    HostDelegate<void(const ShlPointObject*, const ShlSizeObject*, ShlPointObject*)> m_call_000_Subtract;
    HostDelegate<void(const ShlPointFObject*, ShlPointObject*)> m_call_000_Ceiling;
    HostDelegate<void(const ShlPointFObject*, ShlPointObject*)> m_call_000_Truncate;
    HostDelegate<void(const ShlPointFObject*, ShlPointObject*)> m_call_000_Round;
    HostDelegate<uint8_t(const ShlPointObject*)> m_get_IsEmpty;
};
