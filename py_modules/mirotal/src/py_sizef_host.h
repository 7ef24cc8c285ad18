#pragma once

#include <cstdint>

#include "host_class.h"
#include "py_sizef_convert.h"
#include "py_pointf_convert.h"
#include "py_size_convert.h"

// Delegates of the shim class "WrpNs_System.WrpNs_Drawing.WrpCs_SizeF_036F772D",
// bound in this order on first use; binding stops at the first missing
// method. Records go by address: `self` is the value an instance operation
// changes, `out` receives a result; bools come back as one byte.
class VELMORA_HOST_LOCAL PyHost_cs_3C9568BB_SizeF : public HostClassState, public HostSingleton<PyHost_cs_3C9568BB_SizeF> {
public:
    static constexpr const char* shim_type_name = "WrpNs_System.WrpNs_Drawing.WrpCs_SizeF_036F772D";

    void call_000_Add(const ShlSizeFObject* sz1, const ShlSizeFObject* sz2, ShlSizeFObject* out) const { m_call_000_Add(sz1, sz2, out); }
    void call_000_Subtract(const ShlSizeFObject* sz1, const ShlSizeFObject* sz2, ShlSizeFObject* out) const { m_call_000_Subtract(sz1, sz2, out); }
    void call_000_ToPointF(const ShlSizeFObject* self, ShlPointFObject* out) const { m_call_000_ToPointF(self, out); }
    void call_000_ToSize(const ShlSizeFObject* self, ShlSizeObject* out) const { m_call_000_ToSize(self, out); }
    uint8_t get_IsEmpty(const ShlSizeFObject* self) const { return m_get_IsEmpty(self); }

private:
    friend class HostSingleton<PyHost_cs_3C9568BB_SizeF>;
    PyHost_cs_3C9568BB_SizeF();

    HostDelegate<void(const ShlSizeFObject*, const ShlSizeFObject*, ShlSizeFObject*)> m_call_000_Add;
    HostDelegate<void(const ShlSizeFObject*, const ShlSizeFObject*, ShlSizeFObject*)> m_call_000_Subtract;
    HostDelegate<void(const ShlSizeFObject*, ShlPointFObject*)> m_call_000_ToPointF;
    HostDelegate<void(const ShlSizeFObject*, ShlSizeObject*)> m_call_000_ToSize;
    HostDelegate<uint8_t(const ShlSizeFObject*)> m_get_IsEmpty;
};
