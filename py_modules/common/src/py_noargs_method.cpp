/*
 * Raises the TypeError of a no-argument method that was called with arguments. One overload
 * recovers the method's name by matching the entry's function pointer against the method tables of
 * the owner and its bases, then passes it to the other overload, which picks the message.
 */
#include "py_noargs_method.h"

namespace {

const char* row_name(PyTypeObject* type, PyCFunction entry) {
    for (PyMethodDef* row = type->tp_methods; row && row->ml_name; ++row)
        if (row->ml_meth == entry) return row->ml_name;
    return nullptr;
}

// The name of the row whose function is `entry`, looked up from the owner
// along its bases.
const char* method_name(PyTypeObject* owner, PyCFunction entry) {
    // tp_mro is null until the type is readied; then just the owner's own table is searched.
    PyObject* mro = owner->tp_mro;
    if (mro && PyTuple_Check(mro)) {
        for (Py_ssize_t i = 0; i < PyTuple_GET_SIZE(mro); ++i) {
            PyObject* base = PyTuple_GET_ITEM(mro, i);
            if (!PyType_Check(base)) continue;
            if (const char* name = row_name(reinterpret_cast<PyTypeObject*>(base), entry)) return name;
        }
        return "method";
    }
    const char* name = row_name(owner, entry);
    return name ? name : "method";
}

}  // namespace

namespace pygen {

void refuse_noargs_call(PyObject* self, PyCFunction entry, Py_ssize_t nargs, PyObject* kwnames) noexcept {
    PyTypeObject* owner = self && PyType_Check(self) ? reinterpret_cast<PyTypeObject*>(self) : nullptr;
    if (!owner) owner = self ? Py_TYPE(self) : nullptr;
    refuse_noargs_call(owner ? method_name(owner, entry) : "method", nargs, kwnames);
}

void refuse_noargs_call(const char* name, Py_ssize_t nargs, PyObject* kwnames) noexcept {
    (void)kwnames;
    // Positional arguments win when both were given: f(1, x=2) reports "(1 given)".
    if (nargs != 0)
        PyErr_Format(PyExc_TypeError, "%.200s() takes no arguments (%zd given)", name, nargs);
    else
        PyErr_Format(PyExc_TypeError, "%.200s() takes no keyword arguments", name);
}

}  // namespace pygen
