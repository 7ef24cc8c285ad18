// Builder of the enumerations of generated namespaces.
#include "py_generated_enums.h"

#include "py_errors.h"
#include "py_identifiers.h"
#include "py_module_protocol.h"

#include <cstring>
#include <vector>

namespace pygen {

namespace {

// The enumerations built, each under its full name, with a reference to its
// type (so that its address is never another type's). Building one again (a
// second import) replaces the entry.
struct Built {
    PyTypeObject* type;
    const char* full_name;
};

std::vector<Built>& built() {
    static auto* entries = new std::vector<Built>;  // kept for the process
    return *entries;
}

bool remember(PyObject* type, const char* full_name) {
    std::vector<Built>& entries = built();
    for (Built& entry : entries) {
        if (std::strcmp(entry.full_name, full_name) != 0) continue;
        Py_INCREF(type);
        Py_SETREF(entry.type, reinterpret_cast<PyTypeObject*>(type));
        return true;
    }
    try {
        entries.push_back(Built{reinterpret_cast<PyTypeObject*>(type), full_name});
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
        return false;
    }
    Py_INCREF(type);
    return true;
}

}  // namespace

const char* enumeration_of(PyTypeObject* type) {
    for (const Built& entry : built())
        if (entry.type == type) return entry.full_name;
    return nullptr;
}

EnumBuilder::~EnumBuilder() {
    Py_XDECREF(m_members);
    Py_XDECREF(m_int_enum);
}

bool EnumBuilder::start(bool host_not_valid, const std::string& host_error) {
    if (host_not_valid) {
        PyShlErr_EnumTypeInitialization(host_error.c_str(), m_spec.full_name);
        return false;
    }
    m_int_enum = PyShImport_ImportType("enum", PyWrpIdTypeName_IntEnum);
    if (!m_int_enum) return false;
    m_members = PyTuple_New(m_spec.count);
    return m_members != nullptr;
}

bool EnumBuilder::add(int index, long long value) {
    if (PyErr_Occurred()) return false;
    PyObject* pair = Py_BuildValue("(NN)", PyUnicode_FromString(m_spec.member_names[index]), PyLong_FromLongLong(value));
    if (!pair) return false;
    PyTuple_SET_ITEM(m_members, index, pair);
    return true;
}

PyObject* EnumBuilder::finish() {
    PyObject* name = PyUnicode_FromString(m_spec.name);
    if (!name) return nullptr;
    PyObject* result = nullptr;
    PyObject* positional = PyTuple_Pack(2, name, m_members);
    PyObject* keywords = Py_BuildValue("{ss}", "module", m_spec.module_name);
    if (positional && keywords) result = PyObject_Call(m_int_enum, positional, keywords);
    Py_XDECREF(keywords);
    Py_XDECREF(positional);
    Py_DECREF(name);
    if (result && PyType_Check(result) && !remember(result, m_spec.full_name)) Py_CLEAR(result);
    return result;
}

}  // namespace pygen
