#pragma once

#include <Python.h>

#include <cstdint>

#include "interop_args.h"

// VariantArg kinds of parameters typed as an interface, a collection, an
// enumerable, a stream or an array.
enum : int32_t {
    kVariantClrObject = 0,    // handle of a .NET object; null for None
    kVariantClrStruct = 1,    // handle of a .NET struct
    kVariantPyObject = 2,     // a Python object .NET reads through the callback tables
    kVariantPySequence = 3,   // a Python sequence with a length
};

// VariantArg kinds of System.Object parameters (fn_conv_py_variant_to_clr_variant).
enum : int32_t {
    kObjectNone = 0,        // value: the None object
    kObjectClrClass = 1,    // value: the wrapper's handle
    kObjectClrStruct = 2,   // value: the wrapper's handle
    kObjectString = 3,
    kObjectBytes = 4,
    kObjectBool = 5,
    kObjectInt = 6,
    kObjectFloat = 7,
    kObjectDecimal = 8,
    kObjectDecimalTuple = 9,
    kObjectDateTime = 10,
    kObjectDate = 11,
    kObjectTime = 12,
    kObjectTimeDelta = 13,
    kObjectUuid = 14,
    kObjectList = 15,
    kObjectTuple = 16,
};

// The "O&" converter signature every parameter adapter calls.
using PyArgConverter = int (*)(PyObject* obj, void* target);

// A typed converter in that signature, e.g.
//     PyNullableArg arg{0, fn_py_arg_converter<int32_t, fn_conv_py_long_to_clr_int32>, &value};
template <typename T, int (*Convert)(PyObject*, T*)>
int fn_py_arg_converter(PyObject* obj, void* target) {
    return Convert(obj, static_cast<T*>(target));
}

// "O&" converter for System.Object parameters: classifies the value (the
// object itself is borrowed for the call); 0 with TypeError
// "unknown variant type", or the ImportError of a type it looks up.
int fn_conv_py_variant_to_clr_variant(PyObject* obj, VariantArg* arg);

// A new wrapper of the type registered for the object's exact .NET type;
// the Python side owns the handle from this call on (it is freed when no
// wrapper can be made: TypeError "unknown wrapper type" when no type is
// registered). A null handle gives None. Write group, entry 0.
PyObject* fn_write_py_tpo(void* handle, int64_t type_key) noexcept;
// As fn_write_py_tpo: 1 with the wrapper in *out; 0 when no type is
// registered (handle freed, no error); -1 with the error set.
int32_t fn_try_write_py_tpo(void* handle, int64_t type_key, PyObject** out) noexcept;

// "O&" converter: the handle of a .NET wrapper (of any module); else
// TypeError "can't build Object from '<type>'".
int fn_py_unknown_to_clr_unknown(PyObject* obj, void** out);
PyObject* fn_py_return_none() noexcept;

// A nullable value parameter: None leaves has_value 0 and the target
// untouched; any other value goes through the converter into the target.
struct PyNullableArg {
    int32_t has_value;
    PyArgConverter converter;
    void* target;
};
int fn_conv_py_nullable_to_clr_nullable(PyObject* obj, PyNullableArg* arg);

// An out or ref parameter, which Python passes as a list: empty or [None]
// keeps the target's default, [value] converts element 0 into the target.
// After the call the generated method stores the out value into the list
// with fn_push_parbyref_outvalue.
struct PyParamByRef {
    PyObject* list;  // borrowed from the caller
    PyArgConverter converter;
    void* target;    // initialised to the type's default before parsing
};
// 0 with TypeError "argument should be empty list or list contains default
// value, not '<type>'" when the argument is not exactly a list.
int fn_conv_py_parbyref_to_clr_parbyref(PyObject* obj, PyParamByRef* arg);
// Stores `value` (a new reference, taken over in every case) at index 0 of a
// non-empty list, or appends it to an empty one: 0, or -1 with the error set.
int fn_push_parbyref_outvalue(PyObject* list, PyObject* value) noexcept;
