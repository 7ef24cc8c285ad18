// Velmora.Probe.Widget: a class with a constructor, methods returning class
// and interface results, a class argument, a static and an instance method
// under one name, a property and two static members.
#include "probe_types.h"

#include "py_descriptors.h"
#include "py_errors.h"

// Each string names a shim method and is paired with the slot of the delegate that the wrappers
// below call through, so a name and its slot must change together. The two Describe overloads
// differ only in their numbers: 000 is the instance form, 001 the static one that takes an int.
PyHost_cs_3F2A9C11_Widget::PyHost_cs_3F2A9C11_Widget() {
    bind(shim_type_name, {
                             {"ctor_000_Widget", m_ctor_000_Widget.slot()},
                             {"call_000_MakeWidget", m_call_000_MakeWidget.slot()},
                             {"call_000_MakeShape", m_call_000_MakeShape.slot()},
                             {"call_000_SameValue", m_call_000_SameValue.slot()},
                             {"call_000_Describe", m_call_000_Describe.slot()},
                             {"call_001_Describe", m_call_001_Describe.slot()},
                             {"get_Value", m_get_Value.slot()},
                             {"getsa_DefaultValue", m_getsa_DefaultValue.slot()},
                             {"getsa_Origin", m_getsa_Origin.slot()},
                             {"btp_IsAssignableTo", m_btp_IsAssignableTo.slot()},
                         });
}

namespace {

using Host = PyHost_cs_3F2A9C11_Widget;
using wrpPy_validity = PyClrTypeValidity<Host>;

// Runs the .NET constructor and ties the resulting handle to self. A failed parse or a failed
// constructor returns -1 before the store, so no handle from a failed call reaches the object.
int wrpPy_tybm_tp_init(PyObject* self, PyObject* args, PyObject* kwds) {
    static const char* keywords[] = {"value", nullptr};
    int32_t value = 0;
    // The i format accepts only values that fit a C int: Widget(2147483648) raises OverflowError
    // here and the .NET constructor is not called.
    if (!PyArg_ParseTupleAndKeywords(args, kwds, "i:Widget", const_cast<char**>(keywords), &value)) return -1;
    void* handle = Host::get_instance()->ctor_000_Widget(value);
    if (probe_failed(handle)) return -1;
    fn_py_clr_object_store_handle(self, handle);
    return 0;
}

PyObject* wrpPy_mtfn_000_make_widget(PyObject* self, PyObject* args, PyObject* kwds) {
    static const char* keywords[] = {"type_name", "value", nullptr};
    PyStringArg type_name{-1, 0, nullptr};
    int32_t value = 0;
    // O& uses up two variadic arguments, the converter and the address it fills, so the list reads
    // converter, &type_name, then &value for i. A converter that returns 0 ends the parse with the
    // error it set.
    if (!PyArg_ParseTupleAndKeywords(args, kwds, "O&i:make_widget", const_cast<char**>(keywords),
                                     probe_conv_py_string, &type_name, &value))
        return nullptr;
    void* result = Host::get_instance()->call_000_MakeWidget(fn_clr_handle(self), &type_name, value);
    if (probe_failed(result)) return nullptr;
    return wrpPy_conv_clr_to_py_3F2A9C11_Widget(result);
}

PyObject* wrpPy_mtfn_000_make_shape(PyObject* self, PyObject* args, PyObject* kwds) {
    static const char* keywords[] = {"type_name", "value", nullptr};
    PyStringArg type_name{-1, 0, nullptr};
    int32_t value = 0;
    if (!PyArg_ParseTupleAndKeywords(args, kwds, "O&i:make_shape", const_cast<char**>(keywords),
                                     probe_conv_py_string, &type_name, &value))
        return nullptr;
    // An interface result comes back in a record filled through its address, and the IShape
    // converter takes that address too. The Widget converter in make_widget takes the bare handle
    // instead, so the two are not interchangeable.
    PyObjectOutArg result{nullptr, 0};
    Host::get_instance()->call_000_MakeShape(fn_clr_handle(self), &type_name, value, &result);
    if (probe_failed(result.handle)) return nullptr;
    return wrpPy_conv_clr_to_py_61C0B2A4_IShape(&result);
}

// The argument goes through this type's own Python-to-.NET converter, which leaves a handle in
// other; the comparison itself then runs in .NET on two handles.
PyObject* wrpPy_mtfn_000_same_value(PyObject* self, PyObject* args, PyObject* kwds) {
    static const char* keywords[] = {"other", nullptr};
    void* other = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, kwds, "O&:same_value", const_cast<char**>(keywords),
                                     wrpPy_conv_py_to_clr_3F2A9C11_Widget, &other))
        return nullptr;
    bool result = Host::get_instance()->call_000_SameValue(fn_clr_handle(self), other);
    // Both true and false are ordinary answers, so a .NET failure shows only in Python's error
    // indicator, which has to be read before the result is used.
    if (PyErr_Occurred()) return nullptr;
    return PyBool_FromLong(result);
}

// describe(): instance form, no parameters; Widget.describe(value): static form.
PyObject* wrpPy_mxml_000_describe(PyObject* self, PyObject*) {
    return probe_object_result(Host::get_instance()->call_000_Describe(fn_clr_handle(self)));
}

PyObject* wrpPy_mxml_001_describe(PyObject*, PyObject* args, PyObject* kwds) {
    static const char* keywords[] = {"value", nullptr};
    int32_t value = 0;
    if (!PyArg_ParseTupleAndKeywords(args, kwds, "i:describe", const_cast<char**>(keywords), &value)) return nullptr;
    // A static call may come before any instance has been made through wrpPy_validity::tp_new, so
    // the type's validity is checked here. It follows the parse, so wrong arguments are reported
    // first.
    if (!wrpPy_validity::ensure_valid()) return nullptr;
    return probe_object_result(Host::get_instance()->call_001_Describe(value));
}

PyObject* wrpPy_pafn_000_get_value(PyObject* self, void*) {
    // Any int32 can be a real property value, 0 and -1 included, so no number can mark a failure
    // and the error indicator decides.
    int32_t value = Host::get_instance()->get_Value(fn_clr_handle(self));
    if (PyErr_Occurred()) return nullptr;
    return PyLong_FromLong(value);
}

PyObject* wrpPy_spvg_000_get_default_value(PyObject*, void*) {
    // As in the static describe, there is no instance whose creation could have checked the type,
    // so the getter does it before it touches the host.
    if (!wrpPy_validity::ensure_valid()) return nullptr;
    int32_t value = Host::get_instance()->getsa_DefaultValue();
    if (PyErr_Occurred()) return nullptr;
    return PyLong_FromLong(value);
}

PyObject* wrpPy_spvg_000_get_origin(PyObject*, void*) {
    if (!wrpPy_validity::ensure_valid()) return nullptr;
    void* result = Host::get_instance()->getsa_Origin();
    if (probe_failed(result)) return nullptr;
    return wrpPy_conv_clr_to_py_3F2A9C11_Widget(result);
}

// The flags must match the real signatures: METH_VARARGS with METH_KEYWORDS makes Python pass
// three arguments, and the casts through void (*)() only fit such a function into the PyCFunction
// field. describe is left out because one name needs two definitions here;
// wrpPy_eypi_3F2A9C11_Widget adds it.
PyMethodDef wrpPy_tymd_Widget[] = {
    {"make_widget", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(wrpPy_mtfn_000_make_widget)),
     METH_VARARGS | METH_KEYWORDS, nullptr},
    {"make_shape", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(wrpPy_mtfn_000_make_shape)),
     METH_VARARGS | METH_KEYWORDS, nullptr},
    {"same_value", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(wrpPy_mtfn_000_same_value)),
     METH_VARARGS | METH_KEYWORDS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The null setter makes value read-only: assigning to it raises AttributeError.
PyGetSetDef wrpPy_typd_Widget[] = {
    {const_cast<char*>("value"), wrpPy_pafn_000_get_value, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// Mixed name: instance definition, then the class-level (static) one.
PyMethodDef wrpPy_mxdf_000_describe = {"describe", wrpPy_mxml_000_describe, METH_NOARGS, nullptr};
PyMethodDef wrpPy_mxdf_001_describe = {
    "describe", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(wrpPy_mxml_001_describe)),
    METH_VARARGS | METH_KEYWORDS | METH_STATIC, nullptr};

// Kept out of wrpPy_typd_Widget because a plain getset entry works on instances only:
// Widget.default_value would then give the descriptor itself and not the number.
PyGetSetDef wrpPy_sgsf_000_default_value = {const_cast<char*>("default_value"), wrpPy_spvg_000_get_default_value,
                                            nullptr, nullptr, nullptr};
PyGetSetDef wrpPy_sgsf_000_origin = {const_cast<char*>("origin"), wrpPy_spvg_000_get_origin, nullptr, nullptr,
                                     nullptr};

// Places a descriptor in the type's dictionary (reference taken over).
int install(PyTypeObject* type, const char* name, PyObject* descriptor) {
    // A null descriptor is accepted and treated as a failure, so callers can pass the result of a
    // descriptor constructor straight in without testing it.
    if (!descriptor || PyDict_SetItemString(type->tp_dict, name, descriptor) < 0) {
        Py_XDECREF(descriptor);
        PyShlErr_TypeInitializationInternalError(-1020, type->tp_name, name);
        return -1;
    }
    // PyDict_SetItemString adds a reference of its own, so the one taken over from the caller is
    // dropped on success as well.
    Py_DECREF(descriptor);
    return 0;
}

}  // namespace

// Without Py_TPFLAGS_BASETYPE Python code cannot subclass the type. tp_new comes from the validity
// helper and runs before tp_init, which creates the .NET object.
PyTypeObject wrpPy_tyds_3F2A9C11_Widget = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = VELMORA_PROBE_MODULE ".Widget",
    .tp_basicsize = sizeof(PyClrObject),
    .tp_dealloc = wrapClrObject_tp_dealloc,
    .tp_repr = wrapClrObject_str,
    .tp_hash = wrapClrObject_hash,
    .tp_flags = Py_TPFLAGS_DEFAULT,
    .tp_richcompare = wrapClrObject_richcompare_slot<&wrpPy_tyds_3F2A9C11_Widget>,
    .tp_methods = wrpPy_tymd_Widget,
    .tp_getset = wrpPy_typd_Widget,
    .tp_init = wrpPy_tybm_tp_init,
    .tp_alloc = PyType_GenericAlloc,
    .tp_new = wrpPy_validity::tp_new,
};

// Has the shape that O& expects: handle is really the address of a void* slot, such as &other in
// same_value.
int wrpPy_conv_py_to_clr_3F2A9C11_Widget(PyObject* obj, void* handle) {
    return fn_conv_py_clsobj_to_clr_clsobj<Host>(obj, static_cast<void**>(handle), &wrpPy_tyds_3F2A9C11_Widget,
                                                 "Widget");
}

PyObject* wrpPy_conv_clr_to_py_3F2A9C11_Widget(void* handle) {
    return fn_conv_clr_clsobj_to_py_clsobj(handle, &wrpPy_tyds_3F2A9C11_Widget);
}

bool wrpPy_is_not_valid_3F2A9C11_Widget(std::string& message) { return wrpPy_validity::is_not_valid(message); }

// Needs a type whose tp_dict already exists, so PyType_Ready has to come first. The chain stops at
// the first failing install and returns -1 with that error.
int wrpPy_eypi_3F2A9C11_Widget() {
    PyTypeObject* type = &wrpPy_tyds_3F2A9C11_Widget;
    if (install(type, "default_value", PyShDescr_NewStaticField(type, &wrpPy_sgsf_000_default_value)) < 0 ||
        install(type, "origin", PyShDescr_NewStaticField(type, &wrpPy_sgsf_000_origin)) < 0 ||
        install(type, "describe", PyShDescr_NewMethod(type, &wrpPy_mxdf_001_describe, &wrpPy_mxdf_000_describe)) < 0)
        return -1;
    // The entries were written straight into tp_dict, behind the back of the attribute cache;
    // without this call lookups could go on using stale results.
    PyType_Modified(type);
    return 0;
}
