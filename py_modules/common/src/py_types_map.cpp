#include "py_types_map.h"

#include <memory>
#include <new>

#include "exchange_host.h"
#include "py_clr_object.h"
#include "py_identifiers.h"

// ------------------------------------------------------------------ registry

PyWrpTypesMap* PyWrpTypesMap::get_instance() {
    static PyWrpTypesMap instance;
    return &instance;
}

PyTypeObject*& PyWrpTypesMap::add(const std::u16string& name, PyTypeObject* type) {
    PyTypeObject*& entry = m_names[name];
    entry = type;
    return entry;
}

bool PyWrpTypesMap::find(const std::u16string& name, PyTypeObject** out) const {
    auto it = m_names.find(name);
    if (it == m_names.end()) return false;
    *out = it->second;
    return true;
}

void PyWrpTypesMap::KeyCache::put(int64_t type_key, PyTypeObject* type) noexcept {
    try {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_map[type_key] = type;
    } catch (...) {
    }
}

bool PyWrpTypesMap::KeyCache::get(int64_t type_key, PyTypeObject** out) noexcept {
    try {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_map.find(type_key);
        if (it == m_map.end()) return false;
        *out = it->second;
        return true;
    } catch (...) {
        return false;
    }
}

void PyWrpTypesMap::KeyCache::reserve(std::size_t count) noexcept {
    try {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_map.reserve(count);
    } catch (...) {
    }
}

std::size_t PyWrpTypesMap::KeyCache::size() noexcept {
    try {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_map.size();
    } catch (...) {
        return 0;
    }
}

void PyWrpTypesMap::add(int64_t type_key, PyTypeObject* type) { m_strong.put(type_key, type); }
bool PyWrpTypesMap::find(int64_t type_key, PyTypeObject** out) { return m_strong.get(type_key, out); }
void PyWrpTypesMap::add_weak(int64_t type_key, PyTypeObject* type) { m_weak.put(type_key, type); }
bool PyWrpTypesMap::find_weak(int64_t type_key, PyTypeObject** out) { return m_weak.get(type_key, out); }

// The weak cache is not presized.
void PyWrpTypesMap::reserve(int count) {
    if (count <= 0) return;
    try {
        m_names.reserve(static_cast<std::size_t>(count));
    } catch (...) {
    }
    m_strong.reserve(static_cast<std::size_t>(count));
}

int fn_register_py_wrapper_type(const char16_t* dotnet_full_name, PyTypeObject* type) {
    try {
        PyWrpTypesMap::get_instance()->add(std::u16string(dotnet_full_name), type);
        return 0;
    } catch (...) {
        PyErr_NoMemory();
        return -1;
    }
}

// ------------------------------------------------------------------ result typing

namespace {

enum class NameLookup { failed, no_name, registered, not_registered };

// Asks .NET for the object's type name and looks it up. `failed` leaves the
// .NET error pending; `no_name` means .NET gave no name without an error.
NameLookup lookup_by_name(void* handle, PyTypeObject** out) {
    std::unique_ptr<std::u16string> name(ExchangeHost::get_instance()->get_type_name(handle));
    if (PyErr_Occurred()) return NameLookup::failed;
    if (!name) return NameLookup::no_name;
    *out = nullptr;
    return PyWrpTypesMap::get_instance()->find(*name, out) ? NameLookup::registered : NameLookup::not_registered;
}

// The type registered for the object's exact .NET type (null when none),
// through the weak cache; a miss is remembered only when .NET named the type.
bool find_concrete_type(void* handle, int64_t type_key, PyTypeObject** out) {
    auto* map = PyWrpTypesMap::get_instance();
    if (map->find_weak(type_key, out)) return true;
    PyTypeObject* type = nullptr;
    switch (lookup_by_name(handle, &type)) {
    case NameLookup::failed:
        return false;
    case NameLookup::registered:
    case NameLookup::not_registered:
        map->add_weak(type_key, type);
        break;
    case NameLookup::no_name:
        break;
    }
    *out = type;
    return true;
}

PyObject* the_python_object(void* pointer) {
    auto* obj = static_cast<PyObject*>(pointer);
    Py_INCREF(obj);
    return obj;
}

PyObject* raise_unknown_kind(int32_t kind) {
    PyErr_Format(PyExc_SystemError, "unknown kind of .NET result (%d)", static_cast<int>(kind));
    return nullptr;
}

}  // namespace

PyTypeObject* get_py_type_object_by_obj(void* handle, int64_t type_key) {
    auto* map = PyWrpTypesMap::get_instance();
    PyTypeObject* type = nullptr;
    if (map->find(type_key, &type)) return type;
    if (lookup_by_name(handle, &type) != NameLookup::registered) return nullptr;
    map->add(type_key, type);
    return type;
}

PyObject* fn_conv_clr_clsobj_to_py_clsobj(void* handle, PyTypeObject* declared) {
    if (!handle) Py_RETURN_NONE;
    return fn_py_clr_type_generic_new(handle, declared);
}

PyObject* fn_conv_clr_ifcimpl_to_py_ifcimpl(PyObjectOutArg* arg, PyTypeObject* declared) {
    void* handle = arg->handle;
    if (!handle) Py_RETURN_NONE;
    PyTypeObject* concrete = nullptr;
    if (!find_concrete_type(handle, arg->type_key, &concrete)) {
        fn_release_clr_handle(handle, kClrObjectHandle);
        return nullptr;
    }
    bool use_concrete = concrete && fn_contains_implicit_ifc_markattr(concrete, declared);
    return fn_py_clr_type_generic_new(handle, use_concrete ? concrete : declared);
}

PyObject* fn_conv_clr_ifcimpl_to_py_ifcimpl_wps(PyCollectionArg* arg, PyTypeObject* declared) {
    void* pointer = arg->pointer;
    if (!pointer) Py_RETURN_NONE;
    if (arg->kind == kCollectionArgPyObject) return the_python_object(pointer);
    if (arg->kind != kClrObjectHandle && arg->kind != kClrStructHandle) return raise_unknown_kind(arg->kind);
    PyTypeObject* concrete = nullptr;
    if (!find_concrete_type(pointer, arg->type_key, &concrete)) {
        fn_release_clr_handle(pointer, arg->kind);
        return nullptr;
    }
    if (concrete && fn_contains_implicit_ifc_markattr(concrete, declared))
        return fn_py_clr_type_generic_new(pointer, concrete);
    if (arg->kind == kClrStructHandle) {
        // The declared interface wraps objects: hand it a boxed copy and
        // release the struct handle, which this converter took over.
        void* boxed = ExchangeHost::get_instance()->box_stc_target(pointer);
        bool failed = PyErr_Occurred() != nullptr;
        fn_release_clr_handle(pointer, kClrStructHandle);
        if (failed) {
            fn_release_clr_handle(boxed, kClrObjectHandle);
            return nullptr;
        }
        if (!boxed) Py_RETURN_NONE;
        pointer = boxed;
    }
    return fn_py_clr_type_generic_new(pointer, declared);
}

PyObject* fn_conv_clr_absobj_to_py_absobj(PyCollectionArg* arg, PyTypeObject* declared) {
    void* pointer = arg->pointer;
    if (!pointer) Py_RETURN_NONE;
    if (arg->kind == kCollectionArgPyObject) return the_python_object(pointer);
    if (arg->kind != kClrObjectHandle && arg->kind != kClrStructHandle) return raise_unknown_kind(arg->kind);
    PyTypeObject* concrete = nullptr;
    if (!find_concrete_type(pointer, arg->type_key, &concrete)) {
        fn_release_clr_handle(pointer, arg->kind);
        return nullptr;
    }
    return fn_py_clr_type_generic_new(pointer, concrete ? concrete : declared);
}

PyObject* fn_conv_clr_btpobj_to_py_btpobj(PyCollectionArg* arg, PyTypeObject* declared) {
    void* pointer = arg->pointer;
    if (!pointer) Py_RETURN_NONE;
    if (arg->kind == kCollectionArgPyObject) return the_python_object(pointer);
    if (arg->kind == kClrObjectHandle) return fn_py_clr_type_generic_new(pointer, declared);
    if (arg->kind != kClrStructHandle) return raise_unknown_kind(arg->kind);
    PyTypeObject* concrete = nullptr;
    if (!find_concrete_type(pointer, arg->type_key, &concrete)) {
        fn_release_clr_handle(pointer, kClrStructHandle);
        return nullptr;
    }
    return fn_py_clr_type_generic_new(pointer, concrete ? concrete : declared);
}

PyObject* fn_conv_clr_vlarr_to_py_vlarr(VariantArg* arg, PyTypeObject* type0, PyTypeObject* type1) {
    void* value = arg->value;
    if (!value) Py_RETURN_NONE;
    switch (arg->kind) {
    case 0:
        return fn_py_clr_type_generic_new(value, type0);
    case 1:
        return fn_py_clr_type_generic_new(value, type1);
    case 2:
    case 3:
        return the_python_object(value);
    default:
        return raise_unknown_kind(arg->kind);
    }
}

// ------------------------------------------------------------------ markers

namespace {

bool set_marker(PyTypeObject* type, PyObject* name, PyObject* value) {
    if (!type->tp_dict) {
        PyErr_Format(PyExc_SystemError, "type '%s' is not ready", type->tp_name);
        return false;
    }
    if (PyDict_SetItem(type->tp_dict, name, value) < 0) return false;
    PyType_Modified(type);  // drop attribute lookups cached before the write
    return true;
}

// The marker in the type's own dictionary (not its bases'), borrowed, or null.
PyObject* own_marker(PyTypeObject* type, PyObject* name) {
    return type->tp_dict ? PyDict_GetItem(type->tp_dict, name) : nullptr;
}

bool set_contains(PyObject* set, PyTypeObject* item) {
    if (!set || !PySet_Check(set)) return false;
    int found = PySet_Contains(set, reinterpret_cast<PyObject*>(item));
    if (found < 0) PyErr_Clear();
    return found == 1;
}

}  // namespace

bool fn_set_obj_type_host_markattr(PyTypeObject* type) {
    return set_marker(type, PyWrpIdMarkattr_VelmoraClrHost, Py_None);
}

bool fn_set_stc_type_host_markattr(PyTypeObject* type) {
    return set_marker(type, PyWrpIdMarkattr_VelmoraClrHost, Py_Ellipsis);
}

bool fn_set_any_ifcs_markattr(PyTypeObject* type, PyObject* attribute, int count, va_list interfaces) {
    PyObject* set = PySet_New(nullptr);
    if (!set) return false;
    for (int i = 0; i < count; ++i) {
        auto* item = va_arg(interfaces, PyTypeObject*);
        if (!item) {
            PyErr_Format(PyExc_SystemError, "null interface type for '%s'", type->tp_name);
            Py_DECREF(set);
            return false;
        }
        if (PySet_Add(set, reinterpret_cast<PyObject*>(item)) < 0) {
            Py_DECREF(set);
            return false;
        }
    }
    bool stored = set_marker(type, attribute, set);
    Py_DECREF(set);
    return stored;
}

bool fn_set_additional_ifcs_markattr(PyTypeObject* type, int count, ...) {
    va_list interfaces;
    va_start(interfaces, count);
    bool stored = fn_set_any_ifcs_markattr(type, PyWrpIdMarkattr_AdditionalInterfaces, count, interfaces);
    va_end(interfaces);
    return stored;
}

bool fn_set_implicit_ifcs_markattr(PyTypeObject* type, int count, ...) {
    va_list interfaces;
    va_start(interfaces, count);
    bool stored = fn_set_any_ifcs_markattr(type, PyWrpIdMarkattr_ImplicitInterfaces, count, interfaces);
    va_end(interfaces);
    return stored;
}

bool fn_set_external_ancestor_markattr(PyTypeObject* type, PyTypeObject* ancestor) {
    return set_marker(type, PyWrpIdMarkattr_ExternalAncestor, reinterpret_cast<PyObject*>(ancestor));
}

// Instances start with the PyClrObject layout; some wrapper kinds (streams) append fields.
bool fn_is_trusted_wrapper_type(PyTypeObject* type) {
    return !(type->tp_flags & Py_TPFLAGS_HEAPTYPE) && type->tp_basicsize >= (Py_ssize_t)sizeof(PyClrObject) &&
           type->tp_itemsize == 0 && type->tp_dict;
}

bool fn_is_object_has_host_markattr(PyObject* obj) {
    PyTypeObject* type = Py_TYPE(obj);
    return fn_is_trusted_wrapper_type(type) && own_marker(type, PyWrpIdMarkattr_VelmoraClrHost);
}

bool fn_is_instance_has_host_markattr(PyObject* obj, int* kind) {
    PyTypeObject* type = Py_TYPE(obj);
    if (!fn_is_trusted_wrapper_type(type)) return false;
    PyObject* value = own_marker(type, PyWrpIdMarkattr_VelmoraClrHost);
    if (value == Py_None) {
        *kind = kClrObjectHandle;
        return true;
    }
    if (value == Py_Ellipsis) {
        *kind = kClrStructHandle;
        return true;
    }
    return false;
}

bool fn_contains_any_ifc_markattr(PyTypeObject* type, PyObject* attribute, PyTypeObject* interface) {
    return set_contains(own_marker(type, attribute), interface);
}

bool fn_contains_additional_ifc_markattr(PyObject* obj, PyTypeObject* interface) {
    PyTypeObject* type = Py_TYPE(obj);
    return fn_is_trusted_wrapper_type(type) &&
           fn_contains_any_ifc_markattr(type, PyWrpIdMarkattr_AdditionalInterfaces, interface);
}

bool fn_contains_implicit_ifc_markattr(PyTypeObject* type, PyTypeObject* interface) {
    return fn_contains_any_ifc_markattr(type, PyWrpIdMarkattr_ImplicitInterfaces, interface);
}

bool fn_has_external_ancestor_markattr(PyObject* obj, PyTypeObject* type) {
    PyTypeObject* own = Py_TYPE(obj);
    return fn_is_trusted_wrapper_type(own) &&
           own_marker(own, PyWrpIdMarkattr_ExternalAncestor) == reinterpret_cast<PyObject*>(type);
}
