#pragma once

#include <Python.h>

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "interop_args.h"
#include "py_clr_object.h"

// Out-record of interface-typed results.
struct PyObjectOutArg {
    void* handle;      // null: the .NET result was null
    int64_t type_key;  // the object's exact .NET runtime type
};

// Out-record of results declared as a collection or enumerable interface, or
// as an abstract class.
struct PyCollectionArg {
    int32_t kind;      // 0 object handle, 1 struct handle, 2 PyObject* (the result itself)
    void* pointer;     // null: None
    int64_t type_key;  // not read for kind 2
};

static_assert(offsetof(PyObjectOutArg, type_key) == 8 && sizeof(PyObjectOutArg) == 16, "PyObjectOutArg layout");
static_assert(offsetof(PyCollectionArg, pointer) == 8 && offsetof(PyCollectionArg, type_key) == 16 &&
                  sizeof(PyCollectionArg) == 24,
              "PyCollectionArg layout");

constexpr int32_t kCollectionArgPyObject = 2;

// The module's registry of wrapper types: .NET full type name to Python type
// (filled by the namespace initialisers during import, read without a lock),
// and two caches from type key to type, each behind its own mutex held for
// one lookup or insertion only. The strong cache holds hits only; the weak
// cache also remembers names that are not registered (as null).
class PyWrpTypesMap {
public:
    static PyWrpTypesMap* get_instance();

    // Registers (or re-registers: the last registration wins) a .NET name.
    PyTypeObject*& add(const std::u16string& name, PyTypeObject* type);
    bool find(const std::u16string& name, PyTypeObject** out) const;

    void add(int64_t type_key, PyTypeObject* type);
    bool find(int64_t type_key, PyTypeObject** out);
    void add_weak(int64_t type_key, PyTypeObject* type);
    bool find_weak(int64_t type_key, PyTypeObject** out);

    void reserve(int count);

    std::size_t name_count() const { return m_names.size(); }
    std::size_t strong_cache_size() { return m_strong.size(); }
    std::size_t weak_cache_size() { return m_weak.size(); }

private:
    // Type key to type behind its own mutex, held for one operation only. It
    // only saves .NET calls: an entry it cannot take (no memory) is left out.
    class KeyCache {
    public:
        void put(int64_t type_key, PyTypeObject* type) noexcept;
        bool get(int64_t type_key, PyTypeObject** out) noexcept;
        void reserve(std::size_t count) noexcept;
        std::size_t size() noexcept;

    private:
        std::unordered_map<int64_t, PyTypeObject*> m_map;
        std::mutex m_mutex;
    };

    std::unordered_map<std::u16string, PyTypeObject*> m_names;
    KeyCache m_strong;
    KeyCache m_weak;
};

// Registers a wrapper type under its .NET full name, as the namespace
// initialisers do: 0, or -1 with MemoryError.
int fn_register_py_wrapper_type(const char16_t* dotnet_full_name, PyTypeObject* type);

// ------------------------------------------------------------------ result typing

// The registered type of an object by its exact .NET type (strong cache, then
// its .NET name). NULL without an error: not registered (not cached, .NET is
// asked again next time); NULL with an error: .NET failed while asked.
PyTypeObject* get_py_type_object_by_obj(void* handle, int64_t type_key);

// Results; each takes over the handle or pointer and returns a new reference
// (None for null), or NULL with the error after releasing what it was given.
// A class result always gets the declared type.
PyObject* fn_conv_clr_clsobj_to_py_clsobj(void* handle, PyTypeObject* declared);
// The type registered for the object's exact .NET type when it lists the
// declared interface in _implicit_interfaces, else the declared interface.
PyObject* fn_conv_clr_ifcimpl_to_py_ifcimpl(PyObjectOutArg* arg, PyTypeObject* declared);
// As above for collection and enumerable views; kind 2 is the Python object
// itself; a struct handle given to the declared type is boxed first.
PyObject* fn_conv_clr_ifcimpl_to_py_ifcimpl_wps(PyCollectionArg* arg, PyTypeObject* declared);
// An abstract-class result: the registered concrete type, else the declared one.
PyObject* fn_conv_clr_absobj_to_py_absobj(PyCollectionArg* arg, PyTypeObject* declared);
// A result whose object may be a struct: kind 1 gets its registered type;
// kind 2 is the Python object itself.
PyObject* fn_conv_clr_btpobj_to_py_btpobj(PyCollectionArg* arg, PyTypeObject* declared);
// A variant record: kind 0 wraps the handle with type0, kind 1 with type1;
// kinds 2 and 3 hold a Python object, which is the result itself (never read
// as a handle); other kinds raise SystemError.
PyObject* fn_conv_clr_vlarr_to_py_vlarr(VariantArg* arg, PyTypeObject* type0, PyTypeObject* type1);

// ------------------------------------------------------------------ markers

// Setters, called after the type is ready and before it is added to its
// module: true, or false with the error set (nothing stored).
bool fn_set_obj_type_host_markattr(PyTypeObject* type);  // _velmora_clr_host = None
bool fn_set_stc_type_host_markattr(PyTypeObject* type);  // _velmora_clr_host = Ellipsis
bool fn_set_additional_ifcs_markattr(PyTypeObject* type, int count, ...);
bool fn_set_implicit_ifcs_markattr(PyTypeObject* type, int count, ...);
bool fn_set_any_ifcs_markattr(PyTypeObject* type, PyObject* attribute, int count, va_list interfaces);
bool fn_set_external_ancestor_markattr(PyTypeObject* type, PyTypeObject* ancestor);

// Tests, which never raise. Only real wrappers are trusted: the object's own
// type must be a static type with the wrapper layout whose own dictionary
// holds the marker; a Python class that defines the attribute, or an object
// whose __class__ claims a wrapper type, is not host-marked.
bool fn_is_trusted_wrapper_type(PyTypeObject* type);
bool fn_is_object_has_host_markattr(PyObject* obj);
// The marker's kind: None 0 (object handle), Ellipsis 1 (struct handle).
bool fn_is_instance_has_host_markattr(PyObject* obj, int* kind);
bool fn_contains_additional_ifc_markattr(PyObject* obj, PyTypeObject* interface);
bool fn_contains_implicit_ifc_markattr(PyTypeObject* type, PyTypeObject* interface);
bool fn_contains_any_ifc_markattr(PyTypeObject* type, PyObject* attribute, PyTypeObject* interface);
bool fn_has_external_ancestor_markattr(PyObject* obj, PyTypeObject* type);

// ------------------------------------------------------------------ class arguments

// The "O&" converter of an argument declared as the class `type` (named
// `name` in the error), whose host class is `Host`: None gives a null handle;
// a real instance of the type or of a subtype its handle; a wrapper of any
// module (host-marked) its handle when .NET says it is assignable (refused
// with the host's binding message when the host did not bind, since the test
// cannot be asked then); anything else TypeError "can't build <name> value
// from '<type>'". The handle stays owned by the argument.
template <class Host>
int fn_conv_py_clsobj_to_clr_clsobj(PyObject* obj, void** out, PyTypeObject* type, const char* name) {
    if (obj == Py_None) {
        *out = nullptr;
        return 1;
    }
    if (PyObject_TypeCheck(obj, type)) {
        *out = fn_clr_handle(obj);
        return 1;
    }
    if (fn_is_object_has_host_markattr(obj)) {
        auto* host = Host::get_instance();
        if (host->is_not_valid()) {
            fn_raise_host_binding(host);
            return 0;
        }
        void* handle = fn_clr_handle(obj);
        bool assignable = host->is_assignable_to(handle);
        if (PyErr_Occurred()) return 0;
        if (assignable) {
            *out = handle;
            return 1;
        }
    }
    PyErr_Format(PyExc_TypeError, "can't build %s value from '%s'", name, Py_TYPE(obj)->tp_name);
    return 0;
}
