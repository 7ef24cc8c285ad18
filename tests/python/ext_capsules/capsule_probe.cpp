// The test-only module _velmora_capsule_probe: an extension of its own that
// takes the drawing module's converters the way an importer does, through
// PyCapsule_Import, and calls them on raw records so that tests can check
// both directions of every capsule shape.
#include <Python.h>

#include <cstdint>
#include <cstring>

namespace {

// A capsule's record: the converter to .NET and the one back. The first takes
// the object and the address of the out-record of its shape (a handle slot,
// a {kind, handle} record, a value record or a pointer to one); the second a
// handle, or the address of a record (a value record, {handle, type key}).
struct CapsuleRecord {
    int (*py_to_clr)(PyObject* obj, void* out);
    PyObject* (*clr_to_py)(void* handle_or_record);
};

constexpr Py_ssize_t kMaxRecord = 64;

const CapsuleRecord* import_record(const char* name) {
    return static_cast<const CapsuleRecord*>(PyCapsule_Import(name, 0));
}

// A converter that fails must leave exactly one error set.
bool converted(int result) {
    if (result == 1) {
        if (!PyErr_Occurred()) return true;
        PyErr_SetString(PyExc_SystemError, "converter succeeded with an error set");
        return false;
    }
    if (!PyErr_Occurred()) PyErr_SetString(PyExc_SystemError, "converter failed without an error");
    return false;
}

// record(name) -> (record address, py_to_clr address, clr_to_py address)
PyObject* record(PyObject*, PyObject* args) {
    const char* name;
    if (!PyArg_ParseTuple(args, "s", &name)) return nullptr;
    const CapsuleRecord* r = import_record(name);
    if (!r) return nullptr;
    return Py_BuildValue("(KKK)", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(r)),
                         static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(r->py_to_clr)),
                         static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(r->clr_to_py)));
}

// pointer(capsule) -> the address the capsule holds, read with its own name.
PyObject* pointer(PyObject*, PyObject* capsule) {
    const char* name = PyCapsule_GetName(capsule);
    if (!name && PyErr_Occurred()) return nullptr;
    void* p = PyCapsule_GetPointer(capsule, name);
    if (!p) return nullptr;
    return PyLong_FromUnsignedLongLong(reinterpret_cast<uintptr_t>(p));
}

// to_clr(name, obj, size) -> the first `size` bytes of the out-record.
PyObject* to_clr(PyObject*, PyObject* args) {
    const char* name;
    PyObject* obj;
    Py_ssize_t size;
    if (!PyArg_ParseTuple(args, "sOn", &name, &obj, &size)) return nullptr;
    if (size < 0 || size > kMaxRecord) return PyErr_Format(PyExc_ValueError, "record size %zd", size);
    const CapsuleRecord* r = import_record(name);
    if (!r) return nullptr;
    unsigned char out[kMaxRecord] = {};
    if (!converted(r->py_to_clr(obj, out))) return nullptr;
    return PyBytes_FromStringAndSize(reinterpret_cast<const char*>(out), size);
}

// write_through(name, obj, data): the in-place converter gives the address of
// the value held in the object; the data is written there.
PyObject* write_through(PyObject*, PyObject* args) {
    const char* name;
    PyObject* obj;
    Py_buffer data;
    if (!PyArg_ParseTuple(args, "sOy*", &name, &obj, &data)) return nullptr;
    PyObject* result = nullptr;
    const CapsuleRecord* r = import_record(name);
    void* target = nullptr;
    if (r && converted(r->py_to_clr(obj, &target))) {
        std::memcpy(target, data.buf, static_cast<size_t>(data.len));
        result = Py_None;
        Py_INCREF(result);
    }
    PyBuffer_Release(&data);
    return result;
}

// to_py(name, data): the converter back, given the address of a record.
PyObject* to_py(PyObject*, PyObject* args) {
    const char* name;
    Py_buffer data;
    if (!PyArg_ParseTuple(args, "sy*", &name, &data)) return nullptr;
    PyObject* result = nullptr;
    if (data.len > kMaxRecord) {
        PyErr_Format(PyExc_ValueError, "record size %zd", data.len);
    } else if (const CapsuleRecord* r = import_record(name)) {
        unsigned char record[kMaxRecord] = {};
        std::memcpy(record, data.buf, static_cast<size_t>(data.len));
        result = r->clr_to_py(record);
    }
    PyBuffer_Release(&data);
    return result;
}

// to_py_handle(name, handle): the converter back, given a handle it takes over.
PyObject* to_py_handle(PyObject*, PyObject* args) {
    const char* name;
    unsigned long long handle;
    if (!PyArg_ParseTuple(args, "sK", &name, &handle)) return nullptr;
    const CapsuleRecord* r = import_record(name);
    if (!r) return nullptr;
    return r->clr_to_py(reinterpret_cast<void*>(static_cast<uintptr_t>(handle)));
}

PyMethodDef methods[] = {
    {"record", record, METH_VARARGS, nullptr},
    {"pointer", pointer, METH_O, nullptr},
    {"to_clr", to_clr, METH_VARARGS, nullptr},
    {"write_through", write_through, METH_VARARGS, nullptr},
    {"to_py", to_py, METH_VARARGS, nullptr},
    {"to_py_handle", to_py_handle, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef definition = {PyModuleDef_HEAD_INIT, "_velmora_capsule_probe", nullptr, -1, methods};

}  // namespace

extern "C" __attribute__((visibility("default"))) PyObject* PyInit__velmora_capsule_probe() {
    return PyModule_Create(&definition);
}
