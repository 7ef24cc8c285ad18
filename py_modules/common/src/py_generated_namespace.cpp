// Builder of a generated namespace module: types, enumerations, markers, capsules.
#include "py_generated_namespace.h"

#include <cstring>

#include "py_errors.h"
#include "py_module_init.h"
#include "py_module_protocol.h"
#include "py_types_map.h"

namespace pygen {

namespace {

// The interface-marker setters take their types as variadic arguments: a
// fixed number is passed, of which the setter reads `count`.
constexpr int kMaxMarkers = 12;

bool set_markers(bool (*setter)(PyTypeObject*, int, ...), PyTypeObject* type, PyTypeObject* const* markers,
                 int count) {
    PyTypeObject* m[kMaxMarkers] = {};
    if (count > kMaxMarkers) {
        PyErr_SetString(PyExc_SystemError, "too many interface markers");
        return false;
    }
    for (int i = 0; i < count; ++i) m[i] = markers[i];
    return setter(type, count, m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11]);
}

class NamespaceBuilder {
public:
    explicit NamespaceBuilder(const Namespace& ns) : m_ns(ns), m_name(ns.definition->m_name) {}

    PyObject* build() {
        m_module = PyModule_Create2(m_ns.definition, 1013);
        if (!m_module) return fail_module(-1003);
        if (!add_types() || !add_submodules() || !ready() || !add_enums() || !add_classes() || !add_values()) {
            Py_CLEAR(m_module);
            return nullptr;
        }
        return m_module;
    }

private:
    PyObject* fail_module(int code) {
        PyShlErr_ModuleInitializationInternalError(code, m_name);
        return nullptr;
    }
    bool fail_type(int code, const char* name) {
        PyShlErr_TypeInitializationInternalError(code, name);
        return false;
    }
    bool fail_type(int code, const char* first, const char* second) {
        PyShlErr_TypeInitializationInternalError(code, first, second);
        return false;
    }

    bool add_types() {
        for (int i = 0; i < m_ns.add_type_count; ++i)
            if (PyShModule_AddType(m_module, m_ns.add_types[i].type, m_ns.add_types[i].name) < 0) return false;
        return true;
    }

    bool add_submodules() {
        for (int i = 0; i < m_ns.submodule_count; ++i) {
            PyObject* sub = m_ns.submodules[i].init();
            if (!sub) return false;
            const char* sub_name = PyModule_GetName(sub);
            if (!sub_name) {
                PyErr_Clear();
                sub_name = m_ns.submodules[i].attribute;
            }
            const bool added = module_init::add_ref(m_module, m_ns.submodules[i].attribute, sub) == 0;
            if (!added) PyShlErr_ModuleInitializationInternalError(-1002, m_name, sub_name);
            Py_DECREF(sub);
            if (!added) return false;
        }
        return true;
    }

    bool ready_type(PyTypeObject* type) {
        return PyShType_Ready(type) == 0 || fail_type(-1015, type->tp_name);
    }

    bool ready() {
        for (int i = 0; i < m_ns.ready_first_count; ++i)
            if (!ready_type(m_ns.ready_first[i])) return false;
        for (int i = 0; i < m_ns.class_count; ++i)
            if (!ready_type(m_ns.classes[i].type)) return false;
        for (int i = 0; i < m_ns.value_count; ++i)
            if (!ready_type(m_ns.values[i].type)) return false;
        return true;
    }

    bool add_enums() {
        for (int i = 0; i < m_ns.enum_count; ++i) {
            const NsEnum& e = m_ns.enums[i];
            PyObject* type = e.build();
            if (!type) return fail_type(-1013, e.full_name);
            if (module_init::add_new(m_module, e.name, type) < 0) return fail_type(-1014, m_name, e.full_name);
        }
        return true;
    }

    // `full_name` is the module's name, a dot and the capsule's attribute.
    bool add_capsule(const char* full_name, void* first, void* second) {
        void** items = m_ns.capsule_items[m_capsules++];
        items[0] = first;
        items[1] = second;
        const char* attribute = full_name + std::strlen(m_name) + 1;
        if (module_init::add_new(m_module, attribute, PyCapsule_New(items, full_name, nullptr)) < 0) {
            PyShlErr_ModuleInitializationInternalError(-1012, m_name, full_name);
            return false;
        }
        return true;
    }

    bool add_classes() {
        for (int i = 0; i < m_ns.class_count; ++i) {
            const NsClass& c = m_ns.classes[i];
            PyTypeObject* type = c.type;
            if (fn_register_py_wrapper_type(c.registry_key, type) < 0) return fail_type(-1016, type->tp_name);
            if (c.additional_count != kAbsentMarkers &&
                !set_markers(fn_set_additional_ifcs_markattr, type, c.additional, c.additional_count))
                return fail_type(-1017, type->tp_name);
            if (c.implicit_count != kAbsentMarkers &&
                !set_markers(fn_set_implicit_ifcs_markattr, type, c.implicit, c.implicit_count))
                return fail_type(-1018, type->tp_name);
            const bool marked = c.host_marker == HandleKind::structure ? fn_set_stc_type_host_markattr(type)
                                                                       : fn_set_obj_type_host_markattr(type);
            if (!marked) return fail_type(-1016, type->tp_name);
            if (c.outer) {
                if (PyDict_SetItemString(c.outer->tp_dict, c.attribute, reinterpret_cast<PyObject*>(type)) < 0)
                    return fail_type(-1014, c.outer->tp_name, type->tp_name);
                PyType_Modified(c.outer);
            } else if (module_init::add_ref(m_module, c.attribute, reinterpret_cast<PyObject*>(type)) < 0) {
                return fail_type(-1014, m_name, type->tp_name);
            }
            if (c.installer && c.installer() < 0) return false;
            if (c.capsule && !add_capsule(c.capsule, c.py_to_clr, c.clr_to_py)) return false;
        }
        return true;
    }

    bool add_values() {
        for (int i = 0; i < m_ns.value_count; ++i) {
            const NsValue& v = m_ns.values[i];
            if (module_init::add_ref(m_module, v.attribute, reinterpret_cast<PyObject*>(v.type)) < 0)
                return fail_type(-1014, m_name, v.type->tp_name);
            if (v.installer && v.installer() < 0) return false;
            if (!add_capsule(v.capsule_v1, v.py_to_clr_v1, v.clr_to_py)) return false;
            if (!add_capsule(v.capsule, v.py_to_clr, v.clr_to_py)) return false;
        }
        return true;
    }

    const Namespace& m_ns;
    const char* m_name;
    PyObject* m_module = nullptr;
    int m_capsules = 0;
};

}  // namespace

PyObject* build_namespace(const Namespace& ns) { return NamespaceBuilder(ns).build(); }

}  // namespace pygen
