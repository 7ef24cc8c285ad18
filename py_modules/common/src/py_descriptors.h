#pragma once

#include <Python.h>

// Descriptors that Python's own types cannot express for wrapped .NET types:
// a static property that reads the same on the class and on its instances
// (_FieldDescrType), a name that is a static method on the class and an
// instance method on an instance (_MixMethodDescrType), and the callable they
// hand out (_MethodObjectType).

#if PY_VERSION_HEX >= 0x03090000
#define VELMORA_METHOD_VECTORCALL 1
#endif

struct PyShCMethodObject;

#if defined(VELMORA_METHOD_VECTORCALL)
using PyShCMethodCall = vectorcallfunc;
#else
// The per-object call handler that tp_call jumps to.
using PyShCMethodCall = PyObject* (*)(PyShCMethodObject* method, PyObject* args, PyObject* kwargs);
#endif

struct PyShFieldDescrObject {
    PyObject_HEAD
    PyTypeObject* owner;     // strong
    PyGetSetDef* definition; // borrowed from static data
};

struct PyShMixMethodDescrObject {
    PyObject_HEAD
    PyTypeObject* owner;               // strong
    PyObject* class_method;            // strong: the static form, without a bound object
    PyMethodDef* instance_definition;  // borrowed
};

struct PyShCMethodObject {
    PyObject_HEAD
    PyMethodDef* definition;  // borrowed
    PyObject* self;           // strong, or null for the class-level callable
    PyObject* weakreflist;
    PyTypeObject* owner;      // strong
    PyShCMethodCall call;     // 3.9+: vectorcall entry of METH_NOARGS methods, else null
};

extern PyTypeObject PyShFieldDescrType;
extern PyTypeObject PyShMixMethodDescrType;
extern PyTypeObject PyShCMethodType;

// The three types are named "<module>._FieldDescrType" and so on; set the
// module's full name before any of them is readied (the constructors below
// ready them on first use). 0, or -1 with MemoryError.
int PyShDescr_SetModuleName(const char* module_name);

// A new static-field descriptor of `owner` (referenced) over `definition`
// (borrowed: name, getter called with a null object, closure); NULL with the
// error set.
PyObject* PyShDescr_NewStaticField(PyTypeObject* owner, PyGetSetDef* definition);
// A new mixed-method descriptor: the class-level callable is made once from
// `static_definition`; instance lookups bind `instance_definition`.
PyObject* PyShDescr_NewMethod(PyTypeObject* owner, PyMethodDef* static_definition,
                              PyMethodDef* instance_definition);
// A new method object over `definition` (METH_VARARGS | METH_KEYWORDS, with or
// without METH_STATIC, or METH_NOARGS), bound to `self` when not null.
PyObject* PyShCMethod_New(PyTypeObject* owner, PyMethodDef* definition, PyObject* self);

// True, with TypeError set, when `given` lies outside [minimum, maximum]:
// "pop() takes at most 1 argument (2 given)". `name` may be null ("function").
bool fn_check_args_count_out_of_range(Py_ssize_t given, const char* name, int minimum, int maximum);
// An index (an object with __index__) as Py_ssize_t; OverflowError beyond it,
// TypeError "argument should be integer or None, not '...'" otherwise.
bool fn_conv_py_obj_to_ssize_t(PyObject* obj, Py_ssize_t* out);
// Item 0 of `args` (the caller checks it exists): None keeps the default in
// *out, anything else is converted as an index.
bool fn_conv_py_optional_to_ssize_t(PyObject* args, Py_ssize_t* out);
