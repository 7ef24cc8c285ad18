#pragma once

// No-argument methods of the wrappers' method tables. Called with arguments
// they raise TypeError "<name>() takes no arguments (N given)", and with a
// keyword "<name>() takes no keyword arguments", naming the method alone in
// every CPython build. Up to 3.8 that is the interpreter's own METH_NOARGS
// message; from 3.9 on the interpreter names the owner too ("Pen.clone()"),
// so there the method is entered through an adapter that checks the call
// itself and then calls the METH_NOARGS function.
//
// A table row reads {name, PYGEN_NOARGS(function), doc}, or for a static
// method {name, PYGEN_NOARGS_STATIC(name_array, function), doc}, where
// `name_array` is a constexpr char array holding the name: the interpreter
// calls a METH_STATIC function without its owner, so the adapter carries
// the name it reports.

#include <Python.h>

namespace pygen {

// Raises the TypeError of a no-argument method called with `nargs`
// positional arguments and the keywords `kwnames`, naming the row whose
// function is `entry` in the tables of the owner (the type of `self`, or
// `self` when it is a type) and its bases.
void refuse_noargs_call(PyObject* self, PyCFunction entry, Py_ssize_t nargs, PyObject* kwnames) noexcept;

template <PyObject* (*Function)(PyObject*, PyObject*)>
PyObject* noargs_entry(PyObject* self, PyObject* const*, Py_ssize_t nargs, PyObject* kwnames) {
    if (nargs != 0 || (kwnames && PyTuple_GET_SIZE(kwnames) != 0)) {
        refuse_noargs_call(self, reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&noargs_entry<Function>)),
                           nargs, kwnames);
        return nullptr;
    }
    return Function(self, nullptr);
}

// The same for the method `name`, whatever the owner.
void refuse_noargs_call(const char* name, Py_ssize_t nargs, PyObject* kwnames) noexcept;

template <PyObject* (*Function)(PyObject*, PyObject*), const char* Name>
PyObject* noargs_static_entry(PyObject*, PyObject* const*, Py_ssize_t nargs, PyObject* kwnames) {
    if (nargs != 0 || (kwnames && PyTuple_GET_SIZE(kwnames) != 0)) {
        refuse_noargs_call(Name, nargs, kwnames);
        return nullptr;
    }
    return Function(nullptr, nullptr);
}

}  // namespace pygen

#define PYGEN_CFUNCTION(function) reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(function))
#if PY_VERSION_HEX >= 0x03090000
#define PYGEN_NOARGS(function) PYGEN_CFUNCTION(pygen::noargs_entry<function>), METH_FASTCALL | METH_KEYWORDS
#define PYGEN_NOARGS_STATIC(name, function) \
    PYGEN_CFUNCTION((pygen::noargs_static_entry<function, name>)), METH_FASTCALL | METH_KEYWORDS | METH_STATIC
#else
#define PYGEN_NOARGS(function) PYGEN_CFUNCTION(function), METH_NOARGS
#define PYGEN_NOARGS_STATIC(name, function) PYGEN_CFUNCTION(function), METH_NOARGS | METH_STATIC
#endif
