// Velmora.Probe.Gadget: derives from Widget and implements IShape; its
// validity depends on Widget's (transitively) and on IShape's own table.
#include "probe_types.h"

// Defines the Gadget Python type, whose instances hold a .NET handle, with its conversions both
// ways. The constructor binds two named shim methods to delegate slots. Creating an instance goes
// through the tp_new of wrpPy_validity, built on this host and the checks for Widget and IShape,
// and then tp_init calls the bound constructor and stores the handle.
PyHost_cs_8B41D207_Gadget::PyHost_cs_8B41D207_Gadget() {
    bind(shim_type_name, {
                             {"ctor_000_Gadget", m_ctor_000_Gadget.slot()},
                             {"btp_IsAssignableTo", m_btp_IsAssignableTo.slot()},
                         });
}

namespace {

using Host = PyHost_cs_8B41D207_Gadget;
using wrpPy_validity =
    PyClrTypeValidity<Host, &wrpPy_is_not_valid_3F2A9C11_Widget, &wrpPy_is_not_valid_61C0B2A4_IShape>;

int wrpPy_tybm_tp_init(PyObject* self, PyObject* args, PyObject* kwds) {
    static const char* keywords[] = {"value", nullptr};
    int32_t value = 0;
    // The value is required, by position or keyword, and an int outside the C int range fails
    // here, before .NET is called.
    if (!PyArg_ParseTupleAndKeywords(args, kwds, "i:Gadget", const_cast<char**>(keywords), &value)) return -1;
    void* handle = Host::get_instance()->ctor_000_Gadget(value);
    // Checked before storing, so a failed constructor leaves the object without this handle and
    // its Python error pending.
    if (probe_failed(handle)) return -1;
    fn_py_clr_object_store_handle(self, handle);
    return 0;
}

}  // namespace

// Shares the PyClrObject layout with other wrappers, so it adds no fields of its own.
PyTypeObject wrpPy_tyds_8B41D207_Gadget = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = VELMORA_PROBE_MODULE ".Gadget",
    .tp_basicsize = sizeof(PyClrObject),
    .tp_dealloc = wrapClrObject_tp_dealloc,
    .tp_repr = wrapClrObject_str,
    .tp_hash = wrapClrObject_hash,
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = wrapClrObject_richcompare_slot<&wrpPy_tyds_8B41D207_Gadget>,
    .tp_base = &wrpPy_tyds_3F2A9C11_Widget,
    .tp_init = wrpPy_tybm_tp_init,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = wrpPy_validity::tp_new,
};

int wrpPy_conv_py_to_clr_8B41D207_Gadget(PyObject* obj, void* handle) {
    return fn_conv_py_clsobj_to_clr_clsobj<Host>(obj, static_cast<void**>(handle), &wrpPy_tyds_8B41D207_Gadget,
                                                 "Gadget");
}

PyObject* wrpPy_conv_clr_to_py_8B41D207_Gadget(void* handle) {
    return fn_conv_clr_clsobj_to_py_clsobj(handle, &wrpPy_tyds_8B41D207_Gadget);
}

bool wrpPy_is_not_valid_8B41D207_Gadget(std::string& message) { return wrpPy_validity::is_not_valid(message); }
