// Velmora.Probe.Sprocket: derives from Widget, implements nothing, and has no
// public constructor (made only by .NET).
#include "probe_types.h"

PyHost_cs_4D0E6F33_Sprocket::PyHost_cs_4D0E6F33_Sprocket() {
    bind(shim_type_name, {
                             {"btp_IsAssignableTo", m_btp_IsAssignableTo.slot()},
                         });
}

namespace {

using wrpPy_validity = PyClrTypeValidity<PyHost_cs_4D0E6F33_Sprocket, &wrpPy_is_not_valid_3F2A9C11_Widget>;

}  // namespace

PyTypeObject wrpPy_tyds_4D0E6F33_Sprocket = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = VELMORA_PROBE_MODULE ".Sprocket",
    .tp_basicsize = sizeof(PyClrObject),
    .tp_dealloc = wrapClrObject_tp_dealloc,
    .tp_repr = wrapClrObject_str,
    .tp_hash = wrapClrObject_hash,
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = wrapClrObject_richcompare_slot<&wrpPy_tyds_4D0E6F33_Sprocket>,
    .tp_base = &wrpPy_tyds_3F2A9C11_Widget,
    .tp_init = wrapClrObject_tp_init_fault,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = wrpPy_validity::tp_new,
};

PyObject* wrpPy_conv_clr_to_py_4D0E6F33_Sprocket(void* handle) {
    return fn_conv_clr_clsobj_to_py_clsobj(handle, &wrpPy_tyds_4D0E6F33_Sprocket);
}

bool wrpPy_is_not_valid_4D0E6F33_Sprocket(std::string& message) { return wrpPy_validity::is_not_valid(message); }
