#pragma once

#include <cstdint>

#include "host_class.h"
#include "py_rectangle_convert.h"
#include "py_rectanglef_convert.h"
#include "py_point_convert.h"
#include "py_size_convert.h"

// Delegates of the shim class "WrpNs_System.WrpNs_Drawing.WrpCs_Rectangl_D94E3781",
// bound in this order on first use; binding stops at the first missing
// method. Records go by address: `self` is the value an instance operation
// changes, `out` receives a result; bools come back as one byte.
class VELMORA_HOST_LOCAL PyHost_cs_56D518C3_Rectangle : public HostClassState, public HostSingleton<PyHost_cs_56D518C3_Rectangle> {
public:
    static constexpr const char* shim_type_name = "WrpNs_System.WrpNs_Drawing.WrpCs_Rectangl_D94E3781";

    uint8_t call_000_Contains(const ShlRectangleObject* self, int32_t x, int32_t y) const { return m_call_000_Contains(self, x, y); }
    uint8_t call_001_Contains(const ShlRectangleObject* self, const ShlPointObject* pt) const { return m_call_001_Contains(self, pt); }
    uint8_t call_002_Contains(const ShlRectangleObject* self, const ShlRectangleObject* rect) const { return m_call_002_Contains(self, rect); }
    void call_000_Inflate(ShlRectangleObject* self, int32_t width, int32_t height) const { m_call_000_Inflate(self, width, height); }
    void call_001_Inflate(ShlRectangleObject* self, const ShlSizeObject* size) const { m_call_001_Inflate(self, size); }
    void call_002_Inflate(const ShlRectangleObject* rect, int32_t x, int32_t y, ShlRectangleObject* out) const { m_call_002_Inflate(rect, x, y, out); }
    void call_000_Intersect(ShlRectangleObject* self, const ShlRectangleObject* rect) const { m_call_000_Intersect(self, rect); }
    void call_001_Intersect(const ShlRectangleObject* a, const ShlRectangleObject* b, ShlRectangleObject* out) const { m_call_001_Intersect(a, b, out); }
    void call_000_Offset(ShlRectangleObject* self, const ShlPointObject* pos) const { m_call_000_Offset(self, pos); }
    void call_001_Offset(ShlRectangleObject* self, int32_t x, int32_t y) const { m_call_001_Offset(self, x, y); }
    void call_000_FromLTRB(int32_t left, int32_t top, int32_t right, int32_t bottom, ShlRectangleObject* out) const { m_call_000_FromLTRB(left, top, right, bottom, out); }
    void call_000_Ceiling(const ShlRectangleFObject* value, ShlRectangleObject* out) const { m_call_000_Ceiling(value, out); }
    void call_000_Truncate(const ShlRectangleFObject* value, ShlRectangleObject* out) const { m_call_000_Truncate(value, out); }
    void call_000_Round(const ShlRectangleFObject* value, ShlRectangleObject* out) const { m_call_000_Round(value, out); }
    uint8_t call_000_IntersectsWith(const ShlRectangleObject* self, const ShlRectangleObject* rect) const { return m_call_000_IntersectsWith(self, rect); }
    void call_000_Union(const ShlRectangleObject* a, const ShlRectangleObject* b, ShlRectangleObject* out) const { m_call_000_Union(a, b, out); }
    uint8_t get_IsEmpty(const ShlRectangleObject* self) const { return m_get_IsEmpty(self); }

private:
    friend class HostSingleton<PyHost_cs_56D518C3_Rectangle>;
    PyHost_cs_56D518C3_Rectangle();

    HostDelegate<uint8_t(const ShlRectangleObject*, int32_t, int32_t)> m_call_000_Contains;
    HostDelegate<uint8_t(const ShlRectangleObject*, const ShlPointObject*)> m_call_001_Contains;
    HostDelegate<uint8_t(const ShlRectangleObject*, const ShlRectangleObject*)> m_call_002_Contains;
    HostDelegate<void(ShlRectangleObject*, int32_t, int32_t)> m_call_000_Inflate;
    HostDelegate<void(ShlRectangleObject*, const ShlSizeObject*)> m_call_001_Inflate;
    HostDelegate<void(const ShlRectangleObject*, int32_t, int32_t, ShlRectangleObject*)> m_call_002_Inflate;
    HostDelegate<void(ShlRectangleObject*, const ShlRectangleObject*)> m_call_000_Intersect;
    HostDelegate<void(const ShlRectangleObject*, const ShlRectangleObject*, ShlRectangleObject*)> m_call_001_Intersect;
    HostDelegate<void(ShlRectangleObject*, const ShlPointObject*)> m_call_000_Offset;
    HostDelegate<void(ShlRectangleObject*, int32_t, int32_t)> m_call_001_Offset;
    HostDelegate<void(int32_t, int32_t, int32_t, int32_t, ShlRectangleObject*)> m_call_000_FromLTRB;
    HostDelegate<void(const ShlRectangleFObject*, ShlRectangleObject*)> m_call_000_Ceiling;
    HostDelegate<void(const ShlRectangleFObject*, ShlRectangleObject*)> m_call_000_Truncate;
    HostDelegate<void(const ShlRectangleFObject*, ShlRectangleObject*)> m_call_000_Round;
    HostDelegate<uint8_t(const ShlRectangleObject*, const ShlRectangleObject*)> m_call_000_IntersectsWith;
    HostDelegate<void(const ShlRectangleObject*, const ShlRectangleObject*, ShlRectangleObject*)> m_call_000_Union;
    HostDelegate<uint8_t(const ShlRectangleObject*)> m_get_IsEmpty;
};
