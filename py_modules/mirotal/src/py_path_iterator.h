// GraphicsPathIterator.enumerate and copy_data: .NET hands the resulting
// points array back as a handle and the point types as a Python object in an
// object buffer, beside a handle buffer of what it made for the call. The
// handles are freed on every failure path, and nothing is stored into a list
// before every result converted (a null types object is an error, never
// stored).
#pragma once

#include "gen_drawing2d_hosts.h"
#include "gen_drawing_generics.h"
#include "pygn_expl_stack_templates.h"
#include "py_bytes_convert.h"
#include "py_generated_support.h"
#include "py_int_convert.h"
#include "py_types_map.h"
#include "py_variant_convert.h"

// Never called: the protocol's buffer kinds are filled by .NET only.
inline int wrpPy_pathiter_no_conversion(PyObject*, void*) {
    PyErr_SetString(PyExc_TypeError, "not a parameter");
    return 0;
}

namespace pathiter {

// The two by-ref lists and their in-values.
struct ByRefArrays {
    VariantArg points{0, nullptr};
    PyBytesArgBuilder types;
    PyParamByRef points_ref{nullptr, pygen::convert_as<&wrpPygn_conv_py_to_clr_array_2A1D6ECF>, &points};
    PyParamByRef types_ref{nullptr, pygen::convert_as<&fn_conv_py_bytes_to_clr_bytes>, &types};
};

// After the call: the result, then the points into the first list and the
// types into the second.
inline PyObject* finish(int32_t count, ByRefArrays& a, void* points_handle, PyTrPyObjStack<3>& objects,
                        PyTrPinHandleStack<1>& handles) {
    PyTrPinHandleStack<1> points;
    points[0] = points_handle;
    if (PyErr_Occurred()) return nullptr;
    objects[2] = PyLong_FromLong(count);
    if (!objects[2]) return nullptr;
    if (!objects[1]) {
        PyErr_SetString(PyExc_SystemError, "GraphicsPathIterator: .NET returned no point types");
        return nullptr;
    }
    ++handles;  // handed over
    objects[0] = fn_conv_clr_clsobj_to_py_clsobj(points[0], &wrpPygn_tyds_ArrayWrapper_2A1D6ECF);
    ++points;  // the converter owns the handle now, also when it failed
    if (!objects[0]) return nullptr;
    Py_INCREF(objects[1]);
    if (fn_push_parbyref_outvalue(a.points_ref.list, objects[0]) < 0) {
        Py_DECREF(objects[1]);
        objects[0] = nullptr;
        return nullptr;
    }
    objects[0] = nullptr;  // the list took it over
    if (fn_push_parbyref_outvalue(a.types_ref.list, objects[1]) < 0) return nullptr;
    PyObject* result = objects[2];
    objects[2] = nullptr;
    return result;
}

inline const pygen::Param kByRef = {pygen::convert_as<&fn_conv_py_parbyref_to_clr_parbyref>, pygen::maybe_list};
inline const pygen::Param kInt32 = {pygen::convert_as<&fn_conv_py_long_to_clr_int32>, pygen::maybe_integer};

}  // namespace pathiter

inline PyObject* wrpPy_pathiter_enumerate(PyObject* self, PyObject* args, PyObject* kwargs) {
    static const char* const keywords[] = {"points", "types", nullptr};
    static const pygen::Param params[] = {pathiter::kByRef, pathiter::kByRef};
    static const pygen::Overload overload = {keywords, 2, params};
    pathiter::ByRefArrays a;
    void* const targets[] = {&a.points_ref, &a.types_ref};
    if (!pygen::parse(overload, args, kwargs, targets)) return nullptr;
    void* points_handle = nullptr;
    PyTrPyObjStack<3> objects;
    PyTrPinHandleStack<1> handles;
    int32_t count = PyHost_cs_DD414D51_GraphicsPathIterator::get_instance()->call_000_Enumerate(
        pygen::handle_of(self), &a.points, &points_handle, a.types.get_info(), objects.get_buffer(),
        handles.get_buffer());
    return pathiter::finish(count, a, points_handle, objects, handles);
}

inline PyObject* wrpPy_pathiter_copy_data(PyObject* self, PyObject* args, PyObject* kwargs) {
    static const char* const keywords[] = {"points", "types", "start_index", "end_index", nullptr};
    static const pygen::Param params[] = {pathiter::kByRef, pathiter::kByRef, pathiter::kInt32, pathiter::kInt32};
    static const pygen::Overload overload = {keywords, 4, params};
    pathiter::ByRefArrays a;
    int32_t start = 0, end = 0;
    void* const targets[] = {&a.points_ref, &a.types_ref, &start, &end};
    if (!pygen::parse(overload, args, kwargs, targets)) return nullptr;
    void* points_handle = nullptr;
    PyTrPyObjStack<3> objects;
    PyTrPinHandleStack<1> handles;
    int32_t count = PyHost_cs_DD414D51_GraphicsPathIterator::get_instance()->call_000_CopyData(
        pygen::handle_of(self), &a.points, &points_handle, a.types.get_info(), start, end, objects.get_buffer(),
        handles.get_buffer());
    return pathiter::finish(count, a, points_handle, objects, handles);
}
