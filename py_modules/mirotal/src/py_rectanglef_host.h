/*
 * Gives the RectangleF binding typed entry points into .NET. Each public method only forwards to
 * the delegate of the same name. The value-type templates take such methods by address and read
 * the parameter list to decide what to parse from Python, what to pass by address and where a
 * result lands, so a signature here is also a description of the Python call. The instance is
 * shared through HostSingleton.
 */
#pragma once

#include <cstdint>

#include "host_class.h"
#include "py_rectanglef_convert.h"
#include "py_pointf_convert.h"
#include "py_sizef_convert.h"

// Delegates of the shim class "WrpNs_System.WrpNs_Drawing.WrpCs_Rectangl_37056592",
// bound in this order on first use; binding stops at the first missing
// method. Records go by address: `self` is the value an instance operation
// changes, `out` receives a result; bools come back as one byte.
class VELMORA_HOST_LOCAL PyHost_cs_9003D9E4_RectangleF : public HostClassState, public HostSingleton<PyHost_cs_9003D9E4_RectangleF> {
public:
    static constexpr const char* shim_type_name = "WrpNs_System.WrpNs_Drawing.WrpCs_Rectangl_37056592";

    // Coordinates travel as float32 although the record holds float64: a Python 0.1 arrives as
    // about 0.1000000015, while a record field of 0.1 keeps its double value. The const matters,
    // because the template that takes a member function apart matches const members only.
    uint8_t call_000_Contains(const ShlRectangleFObject* self, float x, float y) const { return m_call_000_Contains(self, x, y); }
    // The number in the name keeps overloads apart: a template argument such as
    // &Host::call_001_Contains must name exactly one function.
    uint8_t call_001_Contains(const ShlRectangleFObject* self, const ShlPointFObject* pt) const { return m_call_001_Contains(self, pt); }
    uint8_t call_002_Contains(const ShlRectangleFObject* self, const ShlRectangleFObject* rect) const { return m_call_002_Contains(self, rect); }
    // .NET writes the new value through the non-const `self`. Called through the instance-method
    // template, that is a copy of the object's record, stored back only when no Python error is
    // pending, so a failed call leaves the object as it was.
    void call_000_Inflate(ShlRectangleFObject* self, float x, float y) const { m_call_000_Inflate(self, x, y); }
    void call_001_Inflate(ShlRectangleFObject* self, const ShlSizeFObject* size) const { m_call_001_Inflate(self, size); }
    // The static form leaves `rect` alone. `out` has to stay last, since the static-call template
    // parses the parameters before it and returns the last one as the new object.
    void call_002_Inflate(const ShlRectangleFObject* rect, float x, float y, ShlRectangleFObject* out) const { m_call_002_Inflate(rect, x, y, out); }
    void call_000_Intersect(ShlRectangleFObject* self, const ShlRectangleFObject* rect) const { m_call_000_Intersect(self, rect); }
    void call_001_Intersect(const ShlRectangleFObject* a, const ShlRectangleFObject* b, ShlRectangleFObject* out) const { m_call_001_Intersect(a, b, out); }
    void call_000_Offset(ShlRectangleFObject* self, const ShlPointFObject* pos) const { m_call_000_Offset(self, pos); }
    void call_001_Offset(ShlRectangleFObject* self, float x, float y) const { m_call_001_Offset(self, x, y); }
    // Edges, not extents: left 10, top 20, right 30, bottom 50 give x 10, y 20, width 20, height
    // 30.
    void call_000_FromLTRB(float left, float top, float right, float bottom, ShlRectangleFObject* out) const { m_call_000_FromLTRB(left, top, right, bottom, out); }
    uint8_t call_000_IntersectsWith(const ShlRectangleFObject* self, const ShlRectangleFObject* rect) const { return m_call_000_IntersectsWith(self, rect); }
    void call_000_Union(const ShlRectangleFObject* a, const ShlRectangleFObject* b, ShlRectangleFObject* out) const { m_call_000_Union(a, b, out); }
    uint8_t get_IsEmpty(const ShlRectangleFObject* self) const { return m_get_IsEmpty(self); }

private:
    // The constructor is private, so HostSingleton needs friendship to create the one instance.
    friend class HostSingleton<PyHost_cs_9003D9E4_RectangleF>;
    PyHost_cs_9003D9E4_RectangleF();

    // Methods are bound by name, so the compiler cannot notice a signature here that disagrees
    // with the shim method; change both together.
    HostDelegate<uint8_t(const ShlRectangleFObject*, float, float)> m_call_000_Contains;
    HostDelegate<uint8_t(const ShlRectangleFObject*, const ShlPointFObject*)> m_call_001_Contains;
    HostDelegate<uint8_t(const ShlRectangleFObject*, const ShlRectangleFObject*)> m_call_002_Contains;
    HostDelegate<void(ShlRectangleFObject*, float, float)> m_call_000_Inflate;
    HostDelegate<void(ShlRectangleFObject*, const ShlSizeFObject*)> m_call_001_Inflate;
    HostDelegate<void(const ShlRectangleFObject*, float, float, ShlRectangleFObject*)> m_call_002_Inflate;
    HostDelegate<void(ShlRectangleFObject*, const ShlRectangleFObject*)> m_call_000_Intersect;
    HostDelegate<void(const ShlRectangleFObject*, const ShlRectangleFObject*, ShlRectangleFObject*)> m_call_001_Intersect;
    HostDelegate<void(ShlRectangleFObject*, const ShlPointFObject*)> m_call_000_Offset;
    HostDelegate<void(ShlRectangleFObject*, float, float)> m_call_001_Offset;
    HostDelegate<void(float, float, float, float, ShlRectangleFObject*)> m_call_000_FromLTRB;
    HostDelegate<uint8_t(const ShlRectangleFObject*, const ShlRectangleFObject*)> m_call_000_IntersectsWith;
    HostDelegate<void(const ShlRectangleFObject*, const ShlRectangleFObject*, ShlRectangleFObject*)> m_call_000_Union;
    HostDelegate<uint8_t(const ShlRectangleFObject*)> m_get_IsEmpty;
};
