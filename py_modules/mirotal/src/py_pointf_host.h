#pragma once

#include <cstdint>

#include "host_class.h"
#include "py_pointf_convert.h"
#include "py_size_convert.h"
#include "py_sizef_convert.h"

// Delegates of the shim class "WrpNs_System.WrpNs_Drawing.WrpCs_PointF_2A1D6ECF",
// bound in this order on first use; binding stops at the first missing
// method. Records go by address: `self` is the value an instance operation
// changes, `out` receives a result; bools come back as one byte.
class VELMORA_HOST_LOCAL PyHost_cs_EDE1485C_PointF : public HostClassState, public HostSingleton<PyHost_cs_EDE1485C_PointF> {
public:
    static constexpr const char* shim_type_name = "WrpNs_System.WrpNs_Drawing.WrpCs_PointF_2A1D6ECF";

    void call_000_Add(const ShlPointFObject* pt, const ShlSizeObject* sz, ShlPointFObject* out) const { m_call_000_Add(pt, sz, out); }
    void call_001_Add(const ShlPointFObject* pt, const ShlSizeFObject* sz, ShlPointFObject* out) const { m_call_001_Add(pt, sz, out); }
    void call_000_Subtract(const ShlPointFObject* pt, const ShlSizeObject* sz, ShlPointFObject* out) const { m_call_000_Subtract(pt, sz, out); }
    void call_001_Subtract(const ShlPointFObject* pt, const ShlSizeFObject* sz, ShlPointFObject* out) const { m_call_001_Subtract(pt, sz, out); }
    uint8_t get_IsEmpty(const ShlPointFObject* self) const { return m_get_IsEmpty(self); }

private:
    friend class HostSingleton<PyHost_cs_EDE1485C_PointF>;
    PyHost_cs_EDE1485C_PointF();

    HostDelegate<void(const ShlPointFObject*, const ShlSizeObject*, ShlPointFObject*)> m_call_000_Add;
    HostDelegate<void(const ShlPointFObject*, const ShlSizeFObject*, ShlPointFObject*)> m_call_001_Add;
    HostDelegate<void(const ShlPointFObject*, const ShlSizeObject*, ShlPointFObject*)> m_call_000_Subtract;
    HostDelegate<void(const ShlPointFObject*, const ShlSizeFObject*, ShlPointFObject*)> m_call_001_Subtract;
    HostDelegate<uint8_t(const ShlPointFObject*)> m_get_IsEmpty;
};
