// Velmora.Probe.IShape: an interface (no constructor; its results are typed
// through the registry).
#include "probe_types.h"

PyHost_cs_61C0B2A4_IShape::PyHost_cs_61C0B2A4_IShape() {
    bind(shim_type_name, {
                             {"call_000_Area", m_call_000_Area.slot()},
                             {"btp_IsAssignableTo", m_btp_IsAssignableTo.slot()},
                         });
}

namespace {

using Host = PyHost_cs_61C0B2A4_IShape;
using wrpPy_validity = PyClrTypeValidity<Host>;

PyObject* wrpPy_mtfn_000_area(PyObject* self, PyObject*) {
    int32_t area = Host::get_instance()->call_000_Area(fn_clr_handle(self));
    if (PyErr_Occurred()) return nullptr;
    return PyLong_FromLong(area);
}

PyMethodDef wrpPy_tymd_IShape[] = {
    {"area", wrpPy_mtfn_000_area, METH_NOARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

PyTypeObject wrpPy_tyds_61C0B2A4_IShape = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = VELMORA_PROBE_MODULE ".IShape",
    .tp_basicsize = sizeof(PyClrObject),
    .tp_dealloc = wrapClrObject_tp_dealloc,
    .tp_repr = wrapClrObject_str,
    .tp_hash = wrapClrObject_hash,
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = wrapClrObject_richcompare_slot<&wrpPy_tyds_61C0B2A4_IShape>,
    .tp_methods = wrpPy_tymd_IShape,
    .tp_init = wrapClrObject_tp_init_fault,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = wrpPy_validity::tp_new,
};

PyObject* wrpPy_conv_clr_to_py_61C0B2A4_IShape(PyObjectOutArg* result) {
    return fn_conv_clr_ifcimpl_to_py_ifcimpl(result, &wrpPy_tyds_61C0B2A4_IShape);
}

// An interface reports its own table only.
bool wrpPy_is_not_valid_61C0B2A4_IShape(std::string& message) { return fn_host_is_not_valid<Host>(message); }
