#include "py_guid_convert.h"

#include <cstring>

#include "py_identifiers.h"
#include "py_named_types.h"

int fn_conv_py_uuid_to_clr_guid(PyObject* obj, Guid* out) {
    const int is_uuid = fn_is_instance_of_named_type(obj, "uuid", PyWrpIdTypeName_Uuid);
    if (is_uuid < 0)
        return 0;
    if (!is_uuid) {
        PyErr_Format(PyExc_TypeError, "can't build Guid from '%s'", Py_TYPE(obj)->tp_name);
        return 0;
    }
    return fn_conv_py_uuid_to_clr_guid_value(obj, out);
}

int fn_conv_py_uuid_to_clr_guid_value(PyObject* uuid, Guid* out) {
    PyObject* bytes = PyObject_GetAttr(uuid, PyWrpIdUuid_BytesLe);
    if (!bytes)
        return 0;
    const bool valid = PyBytes_Check(bytes) && PyBytes_GET_SIZE(bytes) == sizeof out->bytes;
    if (valid)
        std::memcpy(out->bytes, PyBytes_AS_STRING(bytes), sizeof out->bytes);
    else
        PyErr_Format(PyExc_TypeError, "can't build Guid from '%s'", Py_TYPE(uuid)->tp_name);
    Py_DECREF(bytes);
    return valid ? 1 : 0;
}

PyObject* fn_conv_clr_guid_to_py_uuid(const Guid* record) {
    PyObject* kwargs = Py_BuildValue(
        "{ON}", PyWrpIdUuid_BytesLe,
        PyBytes_FromStringAndSize(reinterpret_cast<const char*>(record->bytes), sizeof record->bytes));
    if (!kwargs)
        return nullptr;
    PyObject* result = fn_call_named_type("uuid", PyWrpIdTypeName_Uuid, PyTuple_New(0), kwargs);
    Py_DECREF(kwargs);
    return result;
}

int fn_read_py_guid(PyObject* obj, Guid* out) noexcept { return fn_conv_py_uuid_to_clr_guid(obj, out); }

PyObject* fn_write_py_guid(const Guid* record) noexcept {
    if (!record) {
        PyErr_SetString(PyExc_SystemError, "null Guid record passed from .NET");
        return nullptr;
    }
    return fn_conv_clr_guid_to_py_uuid(record);
}
