#pragma once

// What the drawing module's inline value types (Point, PointF, Size, SizeF,
// Rectangle, RectangleF, Color) share: the instance layout (object header
// followed directly by the record), the common steps of their converters and
// slots, and their field setters. Argument parsing, overload groups, results
// and validity checks are the runtime's (py_generated_support.h).

#include <Python.h>

#include <cstdint>

#include "py_clr_object.h"
#include "py_generated_support.h"

// The Python instance of a value type: the header, then the record. No
// handle, no instance dictionary, no weak-reference list.
template <typename Record>
struct PyShValueObject {
    PyObject_HEAD
    Record value;
};

template <typename Record>
Record& fn_value_record(PyObject* obj) {
    return reinterpret_cast<PyShValueObject<Record>*>(obj)->value;
}

// True when the object's type is `type` (value types have no subtypes).
inline bool fn_value_type_check(PyObject* obj, PyTypeObject* type) { return Py_TYPE(obj) == type; }

// Copying converter: the object's record into *out, 1; or TypeError with
// `message` (a format taking the object's type name) and 0, *out untouched.
template <typename Record>
int fn_value_type_copy_out(PyObject* obj, PyTypeObject* type, const char* message, Record* out) {
    if (!fn_value_type_check(obj, type)) {
        PyErr_Format(PyExc_TypeError, message, Py_TYPE(obj)->tp_name);
        return 0;
    }
    *out = fn_value_record<Record>(obj);
    return 1;
}

// In-place converter: the address of the object's own record into *out.
template <typename Record>
int fn_value_type_address_out(PyObject* obj, PyTypeObject* type, const char* message, Record** out) {
    if (!fn_value_type_check(obj, type)) {
        PyErr_Format(PyExc_TypeError, message, Py_TYPE(obj)->tp_name);
        return 0;
    }
    *out = &fn_value_record<Record>(obj);
    return 1;
}

// Result converter: a new object of `type` (generic allocation: no validity
// check, no init) holding a copy of the record; NULL with MemoryError.
template <typename Record>
PyObject* fn_value_type_new(PyTypeObject* type, const Record& value) {
    PyObject* obj = PyType_GenericAlloc(type, 0);
    if (obj) fn_value_record<Record>(obj) = value;
    return obj;
}

// tp_new of a value type: the validity check, then a zero-valued object.
inline PyObject* fn_value_type_checked_new(const PyHostState* state, PyTypeObject* type) {
    if (pygen::invalidate(state)) return nullptr;
    return PyType_GenericNew(type, nullptr, nullptr);
}

// Rich comparison: == and != by `equal` for two objects of `type`;
// NotImplemented for any other operand or operator.
template <typename Record>
PyObject* fn_value_type_richcompare(PyObject* self, PyObject* other, int op, PyTypeObject* type,
                                    bool (*equal)(const Record&, const Record&)) {
    if ((op != Py_EQ && op != Py_NE) || !fn_value_type_check(self, type) || !fn_value_type_check(other, type))
        Py_RETURN_NOTIMPLEMENTED;
    const bool same = equal(fn_value_record<Record>(self), fn_value_record<Record>(other));
    return PyBool_FromLong((op == Py_EQ) == same);
}

// An int (bool and int subclasses included) as an int32 field takes it: the
// runtime's Int32 range, -2**31 .. 2**32-1, the upper half as the int32 with
// the same bits; OverflowError outside. 1, or 0 with the error set.
int fn_value_type_int32_from_int(PyObject* value, int32_t* out);

// Field setters. A deletion raises TypeError "can't delete attribute"; a
// value of another kind TypeError "integer is required (got type '%s')" or
// "real is required (got type '%s')"; conversion errors propagate. The field
// changes only on success (0); else -1.
int fn_value_type_set_int32(PyObject* value, int32_t* field);
int fn_value_type_set_float64(PyObject* value, double* field);

// Number of positional arguments of a constructor call.
inline Py_ssize_t fn_value_type_arg_count(PyObject* args) { return args ? PyTuple_GET_SIZE(args) : 0; }

// A result record filled by .NET as a new object of `type`; NULL when the
// call left a Python error pending (a .NET exception).
template <typename Record>
PyObject* fn_value_type_record_result(PyTypeObject* type, const Record& value) {
    if (PyErr_Occurred()) return nullptr;
    return fn_value_type_new(type, value);
}

// An instance operation that .NET applied to a copy of the object's record:
// unless a Python error is pending, the copy becomes the object's value and
// None is returned.
template <typename Record>
PyObject* fn_value_type_store_result(PyObject* self, const Record& updated) {
    if (PyErr_Occurred()) return nullptr;
    fn_value_record<Record>(self) = updated;
    Py_RETURN_NONE;
}

// A parameter of a value type: its copying converter, refused up front for
// any other type.
template <auto Convert, PyTypeObject* Type>
constexpr pygen::Param fn_value_param() {
    return {pygen::convert_as<Convert>, pygen::maybe_instance<Type>};
}
