#include "py_module_protocol.h"

#include <cstring>
#include <string>
#include <structmember.h>

#include "py_errors.h"
#include "py_identifiers.h"
#include "py_module_init.h"

namespace {

constexpr const char kVersionTypeSuffix[] = "._ModuleVersionType";

PyShVersionObject* as_version(PyObject* obj) { return reinterpret_cast<PyShVersionObject*>(obj); }

int compare_numbers(const int32_t left[4], const int32_t right[4]) {
    for (int i = 0; i < 4; ++i) {
        if (left[i] != right[i]) return left[i] < right[i] ? -1 : 1;
    }
    return 0;
}

void numbers_of(PyObject* version, int32_t out[4]) {
    PyShVersionObject* v = as_version(version);
    out[0] = v->major;
    out[1] = v->minor;
    out[2] = v->patch;
    out[3] = v->sub;
}

void version_dealloc(PyObject* self) {
    Py_CLEAR(as_version(self)->view);
    Py_TYPE(self)->tp_free(self);
}

PyObject* version_str(PyObject* self) {
    PyObject* view = as_version(self)->view;
    Py_INCREF(view);
    return view;
}

PyObject* version_repr(PyObject* self) {
    return PyUnicode_FromFormat("<%s: %U>", Py_TYPE(self)->tp_name, as_version(self)->view);
}

// FNV-1a (32 bits) over major, minor, patch and sub, each lowest byte first.
Py_hash_t version_hash(PyObject* self) {
    int32_t numbers[4];
    numbers_of(self, numbers);
    uint32_t hash = 0x811c9dc5u;
    for (int32_t number : numbers) {
        const uint32_t bits = static_cast<uint32_t>(number);
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (bits >> shift) & 0xffu;
            hash *= 16777619u;
        }
    }
    const Py_hash_t result = static_cast<int32_t>(hash);
    return result == -1 ? -2 : result;  // -1 reports an error
}

PyObject* version_richcompare(PyObject* left, PyObject* right, int op) {
    if (Py_TYPE(left) != &PyShModuleVersionType || Py_TYPE(right) != &PyShModuleVersionType) {
        Py_RETURN_NOTIMPLEMENTED;
    }
    int32_t a[4], b[4];
    numbers_of(left, a);
    numbers_of(right, b);
    const int c = compare_numbers(a, b);
    bool result = false;
    switch (op) {
        case Py_LT: result = c < 0; break;
        case Py_LE: result = c <= 0; break;
        case Py_EQ: result = c == 0; break;
        case Py_NE: result = c != 0; break;
        case Py_GT: result = c > 0; break;
        case Py_GE: result = c >= 0; break;
        default: Py_RETURN_NOTIMPLEMENTED;
    }
    return PyBool_FromLong(result);
}

PyMemberDef version_members[] = {
    {const_cast<char*>("major"), T_INT, offsetof(PyShVersionObject, major), READONLY, nullptr},
    {const_cast<char*>("minor"), T_INT, offsetof(PyShVersionObject, minor), READONLY, nullptr},
    {const_cast<char*>("patch"), T_INT, offsetof(PyShVersionObject, patch), READONLY, nullptr},
    {const_cast<char*>("sub"), T_INT, offsetof(PyShVersionObject, sub), READONLY, nullptr},
    {const_cast<char*>("view"), T_OBJECT, offsetof(PyShVersionObject, view), READONLY, nullptr},
    {nullptr, 0, 0, 0, nullptr},
};

PyTypeObject make_version_type() {
    PyTypeObject type = {PyVarObject_HEAD_INIT(nullptr, 0)};
    type.tp_name = "velmora._ModuleVersionType";
    type.tp_basicsize = sizeof(PyShVersionObject);
    type.tp_dealloc = version_dealloc;
    type.tp_repr = version_repr;
    type.tp_hash = version_hash;
    type.tp_str = version_str;
    type.tp_flags = Py_TPFLAGS_DEFAULT;  // not subclassable; no tp_new: not creatable from Python
    type.tp_richcompare = version_richcompare;
    type.tp_members = version_members;
    return type;
}

int ready_version_type() {
    if (PyShModuleVersionType.tp_flags & Py_TPFLAGS_READY) return 0;
    return PyShType_Ready(&PyShModuleVersionType);
}

// A version object of any velmora module: every module carries its own copy
// of the type, a static type of this layout named "<module>._ModuleVersionType".
bool is_any_version_object(PyObject* obj) {
    PyTypeObject* type = Py_TYPE(obj);
    if (type == &PyShModuleVersionType) return true;
    if ((type->tp_flags & Py_TPFLAGS_HEAPTYPE) || type->tp_basicsize != sizeof(PyShVersionObject)) {
        return false;
    }
    const size_t name_len = std::strlen(type->tp_name);
    const size_t suffix_len = sizeof(kVersionTypeSuffix) - 1;
    return name_len > suffix_len &&
           std::strcmp(type->tp_name + name_len - suffix_len, kVersionTypeSuffix) == 0 &&
           as_version(obj)->view && PyUnicode_Check(as_version(obj)->view);
}

constexpr const char kDependencyPrefix[] =
    "Unable to import module dependencies. Cannot import the %s module. ";

// The dependency's version attribute; NULL with ImportError (replacing any
// error of the lookup) when it is missing or not a version object.
PyObject* read_version_attr(PyObject* module, PyObject* attr, const char* shown_name,
                            const char* dependency) {
    PyObject* value = PyObject_GetAttr(module, attr);
    if (value && is_any_version_object(value)) return value;
    PyErr_Clear();
    const std::string format =
        std::string(kDependencyPrefix) +
        (value ? "The %s module found has a '%s' attribute that is not a version object."
               : "The %s module found does not have '%s' attribute to check version compatibility.");
    Py_XDECREF(value);
    PyErr_Format(PyExc_ImportError, format.c_str(), dependency, dependency, shown_name);
    return nullptr;
}

}  // namespace

PyTypeObject PyShModuleVersionType = make_version_type();

const char* fn_module_member_name(const char* module_name, const char* suffix) {
    // Never freed: Py_Finalize may still read it from a static destructor or
    // an exit handler.
    return (new std::string(std::string(module_name) + suffix))->c_str();
}

void PyShVersionType_SetModuleName(const char* module_name) {
    PyShModuleVersionType.tp_name = fn_module_member_name(module_name, kVersionTypeSuffix);
}

PyObject* PyShVersionAttr_Create(int32_t major, int32_t minor, int32_t patch, int32_t sub,
                                 const char* text) {
    if (ready_version_type() < 0) return nullptr;
    PyShVersionObject* version = PyObject_New(PyShVersionObject, &PyShModuleVersionType);
    if (!version) return nullptr;
    version->major = major;
    version->minor = minor;
    version->patch = patch;
    version->sub = sub;
    version->view = PyUnicode_FromString(text);
    if (!version->view) {
        Py_DECREF(version);
        return nullptr;
    }
    return reinterpret_cast<PyObject*>(version);
}

int32_t PyShVersionAttr_Compare(const int32_t reference[4], PyObject* version) {
    int32_t numbers[4];
    numbers_of(version, numbers);
    return compare_numbers(reference, numbers);
}

PyObject* PyShVersionAttr_GetView(PyObject* version) { return as_version(version)->view; }

bool PyShVersionAttr_Check(PyObject* obj) { return Py_TYPE(obj) == &PyShModuleVersionType; }

PyObject* PyShImport_ImportRefModule(const char* importing_module, const char* dependency,
                                     const int32_t reference[4]) {
    PyObject* module = PyImport_ImportModule(dependency);
    if (!module) return PyShlErr_DependencyImportError(dependency);

    PyObject* version = read_version_attr(module, PyWrpIdOwn_Version, "VERSION", dependency);
    if (!version) {
        Py_DECREF(module);
        return nullptr;
    }
    if (PyShVersionAttr_Compare(reference, version) > 0) {
        PyErr_Format(PyExc_ImportError,
                     "Unable to import module dependencies. Cannot import the %s module. The %s module "
                     "found has a version ('%U') that is lower than the referenced version of that "
                     "module ('%i.%i.%i.%i').",
                     dependency, dependency, PyShVersionAttr_GetView(version), reference[0],
                     reference[1], reference[2], reference[3]);
        Py_DECREF(version);
        Py_DECREF(module);
        return nullptr;
    }
    PyObject* threshold = read_version_attr(module, PyWrpIdOwn_BackwardCompatibilityThreshold,
                                            "BACKWARD_COMPATIBILITY_THRESHOLD", dependency);
    if (!threshold) {
        Py_DECREF(version);
        Py_DECREF(module);
        return nullptr;
    }
    if (PyShVersionAttr_Compare(reference, threshold) >= 0) {
        Py_DECREF(threshold);
        Py_DECREF(version);
        return module;
    }
    PyErr_Format(PyExc_ImportError,
                 "Unable to import module dependencies. Cannot import the %s module. The installed "
                 "version of the module ('%U') is not compatible with the referenced vesion of the "
                 "module ('%i.%i.%i.%i'). The installed version of the module is not compatible with "
                 "the module versions < '%U'. Update dendend module '%s' to a latest version.",
                 dependency, PyShVersionAttr_GetView(version), reference[0], reference[1],
                 reference[2], reference[3], PyShVersionAttr_GetView(threshold), importing_module);
    Py_DECREF(threshold);
    Py_DECREF(version);
    Py_DECREF(module);
    return nullptr;
}

PyObject* PyShImport_ImportType(const char* module_name, PyObject* attribute_name) {
    PyObject* module = PyImport_ImportModule(module_name);
    if (!module) return PyShlErr_UnableToImportModule(module_name);
    PyObject* attribute = PyObject_GetAttr(module, attribute_name);
    Py_DECREF(module);
    if (!attribute) return PyShlErr_UnableToImportType(attribute_name, module_name);
    return attribute;
}

int PyShType_Ready(PyTypeObject* type) {
    if (PyType_Ready(type) == 0) return 0;
    // A failed PyType_Ready leaves the type, and every base it was readying,
    // with its dictionary set but not ready. Every CPython takes a type with a
    // dictionary for a readied base, so a second import would derive from a
    // half-made type (no metatype, no MRO): undo what each such type holds.
    PyObject *error_type, *error_value, *error_traceback;
    PyErr_Fetch(&error_type, &error_value, &error_traceback);
    for (PyTypeObject* t = type; t && !(t->tp_flags & Py_TPFLAGS_READY); t = t->tp_base) {
        Py_CLEAR(t->tp_dict);
        Py_CLEAR(t->tp_mro);
        Py_CLEAR(t->tp_bases);
    }
    PyErr_Restore(error_type, error_value, error_traceback);
    return -1;
}

int PyShModule_AddType(PyObject* module, PyTypeObject* type, const char* name) {
    if (PyShType_Ready(type) < 0) {
        PyShlErr_TypeInitializationInternalError(-1015, type->tp_name);
        return -1;
    }
    const char* module_name = PyModule_Check(module) ? PyModule_GetName(module) : nullptr;
    if (!module_name) {
        PyErr_Clear();
        module_name = "?";
    }
    if (module_init::add_ref(module, name, reinterpret_cast<PyObject*>(type)) < 0) {
        PyShlErr_TypeInitializationInternalError(-1014, module_name, type->tp_name);
        return -1;
    }
    return 0;
}

bool PyShlObject_HasLength(PyObject* obj) {
    PyTypeObject* type = Py_TYPE(obj);
    return (type->tp_as_sequence && type->tp_as_sequence->sq_length) ||
           (type->tp_as_mapping && type->tp_as_mapping->mp_length);
}

bool PyShlObject_HasIter(PyObject* obj) { return Py_TYPE(obj)->tp_iter || PySequence_Check(obj); }
