#include "pygn_generic_namespace.h"

#include "py_errors.h"
#include "py_idisposable_wrapper.h"
#include "py_ilist_conv.h"
#include "py_iter_wrappers.h"
#include "py_module_init.h"
#include "py_module_protocol.h"
#include "py_types_map.h"

namespace pygn {

namespace {

bool ready(PyTypeObject* type) {
    if (PyShType_Ready(type) == 0) return true;
    PyShlErr_TypeInitializationInternalError(-1015, type->tp_name);
    return false;
}

bool fail(int code, PyTypeObject* type) {
    PyShlErr_TypeInitializationInternalError(code, type->tp_name);
    return false;
}

bool mark_array(PyTypeObject* type) {
    if (!fn_set_additional_ifcs_markattr(type, 3, &wrpPye_tyds_IListWrapper, &wrpPye_tyds_IColWrapper,
                                         &wrpPye_tyds_IterableWrapper))
        return fail(-1017, type);
    if (!fn_set_implicit_ifcs_markattr(type, 3, &wrpPye_tyds_IListWrapper, &wrpPye_tyds_IColWrapper,
                                       &wrpPye_tyds_IterableWrapper))
        return fail(-1018, type);
    return true;
}

bool mark_iter(PyTypeObject* type) {
    if (!fn_set_additional_ifcs_markattr(type, 2, &wrpPye_tyds_IDisposableWrapper, &wrpPye_tyds_IterWrapper))
        return fail(-1017, type);
    if (!fn_set_implicit_ifcs_markattr(type, 2, &wrpPye_tyds_IterWrapper, &wrpPye_tyds_IDisposableWrapper))
        return fail(-1018, type);
    return true;
}

bool mark_iterable(PyTypeObject* type) {
    if (!fn_set_additional_ifcs_markattr(type, 1, &wrpPye_tyds_IterableWrapper)) return fail(-1017, type);
    if (!fn_set_implicit_ifcs_markattr(type, 1, &wrpPye_tyds_IterableWrapper)) return fail(-1018, type);
    return true;
}

bool mark(PyTypeObject* type, Form form) {
    switch (form) {
        case Form::array:
            return mark_array(type);
        case Form::iter:
            return mark_iter(type);
        default:
            return mark_iterable(type);
    }
}

bool add(PyObject* module, PyTypeObject* type, const char* name, Form form) {
    if (!mark(type, form)) return false;
    if (!fn_set_obj_type_host_markattr(type)) return fail(-1016, type);
    PyType_Modified(type);
    if (module_init::add_ref(module, name, reinterpret_cast<PyObject*>(type)) < 0) {
        const char* module_name = PyModule_GetName(module);
        PyShlErr_TypeInitializationInternalError(-1014, module_name ? module_name : "?", type->tp_name);
        return false;
    }
    return true;
}

bool populate(PyObject* module, const NamespaceType* types, int count) {
    for (int i = 0; i < count; ++i)
        if (!ready(types[i].type)) return false;
    for (int i = 0; i < count; ++i)
        if (!add(module, types[i].type, types[i].name, types[i].form)) return false;
    return true;
}

}  // namespace

PyObject* build_generic_namespace(PyModuleDef* definition, const NamespaceType* types, int count) {
    PyObject* module = PyModule_Create2(definition, 1013);
    if (!module) return PyShlErr_ModuleInitializationInternalError(-1003, definition->m_name);
    if (!populate(module, types, count)) {
        Py_DECREF(module);
        return nullptr;
    }
    return module;
}

}  // namespace pygn
