// Factory of the static type objects of generated wrapper types.
#pragma once

#include <Python.h>

namespace pygen {

enum class HandleKind { object, structure };

// A static wrapper type object: the interpreter's default flags only, the
// runtime's dealloc, repr and hash of its handle kind, the given slots.
PyTypeObject make_type(const char* name, HandleKind kind, PyTypeObject* base, PyMethodDef* methods,
                       PyGetSetDef* getset, initproc init, newfunc new_slot, richcmpfunc richcompare);

// The same type with sequence, mapping and iterator slots.
PyTypeObject with_slots(PyTypeObject type, PySequenceMethods* sequence, PyMappingMethods* mapping, getiterfunc iter,
                        iternextfunc iternext);

// Casts a method function to the table's PyCFunction.
template <typename F>
PyCFunction method(F function) {
    return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(function));
}

}  // namespace pygen
