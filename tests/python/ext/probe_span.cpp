// Velmora.Probe.Span: a .NET struct held by handle.
#include "probe_types.h"

PyHost_cs_27F4E9B6_Span::PyHost_cs_27F4E9B6_Span() {
    bind(shim_type_name, {
                             {"ctor_000_Span", m_ctor_000_Span.slot()},
                             {"get_Length", m_get_Length.slot()},
                             {"btp_IsAssignableTo", m_btp_IsAssignableTo.slot()},
                         });
}

namespace {

using Host = PyHost_cs_27F4E9B6_Span;
using wrpPy_validity = PyClrTypeValidity<Host>;

int wrpPy_tybm_tp_init(PyObject* self, PyObject* args, PyObject* kwds) {
    static const char* keywords[] = {"start", "length", nullptr};
    int32_t start = 0, length = 0;
    if (!PyArg_ParseTupleAndKeywords(args, kwds, "ii:Span", const_cast<char**>(keywords), &start, &length))
        return -1;
    void* handle = Host::get_instance()->ctor_000_Span(start, length);
    if (probe_failed(handle, kClrStructHandle)) return -1;
    fn_py_clr_object_store_handle(self, handle);
    return 0;
}

PyObject* wrpPy_pafn_000_get_length(PyObject* self, void*) {
    int32_t length = Host::get_instance()->get_Length(fn_clr_handle(self));
    if (PyErr_Occurred()) return nullptr;
    return PyLong_FromLong(length);
}

PyGetSetDef wrpPy_typd_Span[] = {
    {const_cast<char*>("length"), wrpPy_pafn_000_get_length, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

PyTypeObject wrpPy_tyds_27F4E9B6_Span = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = VELMORA_PROBE_MODULE ".Span",
    .tp_basicsize = sizeof(PyClrObject),
    .tp_dealloc = wrapClrStruct_tp_dealloc,
    .tp_repr = wrapClrStruct_str,
    .tp_hash = wrapClrStruct_hash,
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = wrapClrStruct_richcompare_slot<&wrpPy_tyds_27F4E9B6_Span>,
    .tp_getset = wrpPy_typd_Span,
    .tp_init = wrpPy_tybm_tp_init,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = wrpPy_validity::tp_new,
};

PyObject* wrpPy_conv_clr_to_py_27F4E9B6_Span(void* handle) {
    return fn_conv_clr_clsobj_to_py_clsobj(handle, &wrpPy_tyds_27F4E9B6_Span);
}

bool wrpPy_is_not_valid_27F4E9B6_Span(std::string& message) { return wrpPy_validity::is_not_valid(message); }
