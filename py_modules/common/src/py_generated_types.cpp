// Factory of the static type objects of generated wrapper types.
#include "py_generated_types.h"

#include <cstring>

#include "py_clr_object.h"

namespace pygen {

PyTypeObject make_type(const char* name, HandleKind kind, PyTypeObject* base, PyMethodDef* methods,
                       PyGetSetDef* getset, initproc init, newfunc new_slot, richcmpfunc richcompare) {
    PyTypeObject t;
    std::memset(&t, 0, sizeof t);
    t.ob_base.ob_base.ob_refcnt = 1;
    t.tp_name = name;
    t.tp_basicsize = sizeof(PyClrObject);
    t.tp_itemsize = 0;
    const bool structure = kind == HandleKind::structure;
    t.tp_dealloc = structure ? wrapClrStruct_tp_dealloc : wrapClrObject_tp_dealloc;
    t.tp_repr = structure ? wrapClrStruct_str : wrapClrObject_str;
    t.tp_hash = structure ? wrapClrStruct_hash : wrapClrObject_hash;
    t.tp_flags = Py_TPFLAGS_DEFAULT;
    t.tp_richcompare = richcompare;
    t.tp_methods = methods;
    t.tp_getset = getset;
    t.tp_base = base;
    t.tp_init = init;
    t.tp_alloc = PyType_GenericAlloc;
    t.tp_new = new_slot;
    return t;
}

PyTypeObject with_slots(PyTypeObject type, PySequenceMethods* sequence, PyMappingMethods* mapping, getiterfunc iter,
                        iternextfunc iternext) {
    type.tp_as_sequence = sequence;
    type.tp_as_mapping = mapping;
    type.tp_iter = iter;
    type.tp_iternext = iternext;
    return type;
}

}  // namespace pygen
