// Builder of the enumerations of generated namespaces.
#include "py_generated_enums.h"

#include "py_errors.h"
#include "py_identifiers.h"
#include "py_module_protocol.h"

namespace pygen {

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
    return result;
}

}  // namespace pygen
