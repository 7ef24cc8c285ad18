#include "py_rawio_callbacks.h"

#include <cstring>

#include "py_bool_convert.h"
#include "py_errors.h"
#include "py_identifiers.h"
#include "py_int_convert.h"
#include "py_interop_wrapper_base.h"

// ------------------------------------------------------------------ buffer view

namespace {

int wrpPye_tybm_bf_getbuffer(PyObject* self, Py_buffer* view, int flags) {
    auto* lent = reinterpret_cast<PyShlBufferView*>(self);
    if (!lent->valid) {
        PyErr_SetString(PyExc_ValueError, "the buffer view was lent for one call and is no longer valid");
        view->obj = nullptr;
        return -1;
    }
    return PyBuffer_FillInfo(view, self, lent->buf, static_cast<Py_ssize_t>(lent->len), lent->readonly, flags);
}

void wrpPye_tybm_tp_dealloc(PyObject* self) {
    PyMem_Free(reinterpret_cast<PyShlBufferView*>(self)->buf);
    PyObject_Del(self);
}

PyBufferProcs wrpPye_shlbuffer_as_buffer = {wrpPye_tybm_bf_getbuffer, nullptr};

}  // namespace

PyTypeObject wrpPye_tyds_ShlBufferView = [] {
    PyTypeObject type = {PyVarObject_HEAD_INIT(nullptr, 0)};
    type.tp_name = "_ShlBufferView";
    type.tp_basicsize = sizeof(PyShlBufferView);
    type.tp_dealloc = wrpPye_tybm_tp_dealloc;
    type.tp_as_buffer = &wrpPye_shlbuffer_as_buffer;
    type.tp_flags = Py_TPFLAGS_DEFAULT;
    return type;
}();

PyObject* fn_create_shlbuffer_view(void* buf, int64_t len, int32_t readonly) {
    if (len < 0 || len > PY_SSIZE_T_MAX) {
        PyErr_Format(PyExc_ValueError, "invalid buffer length %lld", static_cast<long long>(len));
        return nullptr;
    }
    if (fn_interop_type_ready(&wrpPye_tyds_ShlBufferView) < 0) return nullptr;
    void* storage = PyMem_Malloc(len > 0 ? static_cast<size_t>(len) : 1);
    if (!storage) return PyErr_NoMemory();
    if (readonly) {
        if (len > 0) std::memcpy(storage, buf, static_cast<size_t>(len));
    } else {
        std::memset(storage, 0, len > 0 ? static_cast<size_t>(len) : 1);
    }
    PyShlBufferView* view = PyObject_New(PyShlBufferView, &wrpPye_tyds_ShlBufferView);
    if (!view) {
        PyMem_Free(storage);
        return nullptr;
    }
    view->buf = storage;
    view->len = len;
    view->readonly = readonly ? 1 : 0;
    view->valid = 1;
    return reinterpret_cast<PyObject*>(view);
}

void fn_finish_shlbuffer_view(PyObject* view, void* target, int64_t stored) noexcept {
    auto* lent = reinterpret_cast<PyShlBufferView*>(view);
    if (target && stored > 0) {
        if (stored > lent->len) stored = lent->len;
        std::memcpy(target, lent->buf, static_cast<size_t>(stored));
    }
    // The storage stays with the view: buffers exported during the call may
    // still read it. Nothing new is exported from now on.
    lent->valid = 0;
    Py_DECREF(view);
}

// ------------------------------------------------------------------ raw I/O

namespace {

PyObject* call0(PyObject* file, PyObject* name) { return PyObject_CallMethodObjArgs(file, name, nullptr); }

// A count a raw method returned, checked against what was asked: n, or -1
// with the error set (OSError for a count outside 0 ... asked, as the
// interpreter's buffered files report it).
int32_t checked_count(PyObject* result, int32_t asked, const char* method) {
    int32_t n;
    int converted = fn_conv_py_long_to_clr_int32(result, &n);
    Py_DECREF(result);
    if (!converted) return -1;
    if (n < 0 || n > asked) {
        PyErr_Format(PyExc_OSError, "raw %s() returned invalid length %zd (should have been between 0 and %zd)",
                     method, static_cast<Py_ssize_t>(n), static_cast<Py_ssize_t>(asked));
        return -1;
    }
    return n;
}

bool valid_count(const void* data, int32_t count) {
    if (count < 0 || (count > 0 && !data)) {
        PyErr_Format(PyExc_ValueError, "invalid buffer of %d bytes", static_cast<int>(count));
        return false;
    }
    return true;
}

// Calls file.<method>(b) with b a memoryview of the lent view (len, slicing
// and slice assignment work as on io's buffers); b is released when the
// call returns, so a view kept by the file raises on use.
PyObject* call_with_view(PyObject* file, PyObject* method, PyObject* view) {
    PyObject* lent = PyMemoryView_FromObject(view);
    if (!lent) return nullptr;
    PyObject* result = PyObject_CallMethodObjArgs(file, method, lent, nullptr);
    PyObject *type, *value, *traceback;
    PyErr_Fetch(&type, &value, &traceback);
    PyObject* released = PyObject_CallMethod(lent, "release", nullptr);
    if (released)
        Py_DECREF(released);
    else
        PyErr_Clear();  // views of it still exported: the lent view refuses new ones
    PyErr_Restore(type, value, traceback);
    Py_DECREF(lent);
    return result;
}

// Refuses a file that is closed (ValueError, as io does) or that says it
// cannot do what is asked (io.UnsupportedOperation): true when it may be
// used. A file without `closed` or the ask method is taken at its word.
bool usable(PyObject* file, PyObject* ask, const char* refusal) {
    PyObject* closed = PyObject_GetAttr(file, PyWrpIdRawIo_Closed);
    if (!closed) {
        if (!PyErr_ExceptionMatches(PyExc_AttributeError)) return false;
        PyErr_Clear();
    } else {
        int truth = PyObject_IsTrue(closed);
        Py_DECREF(closed);
        if (truth < 0) return false;
        if (truth) {
            PyErr_SetString(PyExc_ValueError, "I/O operation on closed file.");
            return false;
        }
    }
    PyObject* method = PyObject_GetAttr(file, ask);
    if (!method) {
        if (!PyErr_ExceptionMatches(PyExc_AttributeError)) return false;
        PyErr_Clear();
        return true;
    }
    PyObject* answer = PyObject_CallObject(method, nullptr);
    Py_DECREF(method);
    if (!answer) return false;
    int truth = PyObject_IsTrue(answer);
    Py_DECREF(answer);
    if (truth < 0) return false;
    if (truth) return true;
    PyObject* io = PyImport_ImportModule("io");
    PyObject* unsupported = io ? PyObject_GetAttrString(io, "UnsupportedOperation") : nullptr;
    Py_XDECREF(io);
    if (unsupported) {
        PyErr_SetString(unsupported, refusal);
        Py_DECREF(unsupported);
    }
    return false;
}

// file.readinto over a fresh view of `count` bytes; the bytes stored are
// copied to `buffer`. Sets *none when readinto returned None.
int32_t read_into(PyObject* file, void* buffer, int32_t count, bool* none) {
    *none = false;
    if (!valid_count(buffer, count)) return -1;
    if (!usable(file, PyWrpIdRawIo_Readable, "File or stream is not readable.")) return -1;
    PyObject* view = fn_create_shlbuffer_view(nullptr, count, 0);
    if (!view) return -1;
    PyObject* result = call_with_view(file, PyWrpIdRawIo_ReadInto, view);
    int32_t n = -1;
    if (result == Py_None) {
        Py_DECREF(result);
        *none = true;
        n = 0;
    } else if (result) {
        n = checked_count(result, count, "readinto");
    }
    fn_finish_shlbuffer_view(view, buffer, n > 0 ? n : 0);
    return n;
}

// file.closed as a bool: 1 closed, 0 open, -1 with TypeError "An error
// occurred while checking if the stream is closed" chained to the cause.
int is_closed(PyObject* file) {
    PyObject* closed = PyObject_GetAttr(file, PyWrpIdRawIo_Closed);
    bool value = false;
    int converted = closed ? fn_conv_py_bool_to_clr_bool(closed, &value) : 0;
    Py_XDECREF(closed);
    if (!converted) {
        PyShlErr_ChainFormat(PyExc_TypeError, "An error occurred while checking if the stream is closed");
        return -1;
    }
    return value ? 1 : 0;
}

// A bool method of an open file: 1, 0 (also when closed), -1.
int32_t ask(PyObject* file, PyObject* name) {
    int closed = is_closed(file);
    if (closed < 0) return -1;
    if (closed) return 0;
    PyObject* result = call0(file, name);
    if (!result) return -1;
    bool value = false;
    int converted = fn_conv_py_bool_to_clr_bool(result, &value);
    Py_DECREF(result);
    if (!converted) return -1;
    return value ? 1 : 0;
}

// file.seek(offset, whence) as int64: true, or false with the error set.
bool seek_to(PyObject* file, int64_t offset, int whence, int64_t* position) {
    PyObject* py_offset = PyLong_FromLongLong(offset);
    PyObject* py_whence = py_offset ? PyLong_FromLong(whence) : nullptr;
    PyObject* result =
        py_whence ? PyObject_CallMethodObjArgs(file, PyWrpIdRawIo_Seek, py_offset, py_whence, nullptr) : nullptr;
    Py_XDECREF(py_offset);
    Py_XDECREF(py_whence);
    if (!result) return false;
    int converted = fn_conv_py_long_to_clr_int64(result, position);
    Py_DECREF(result);
    return converted != 0;
}

// The end position of a seekable file; the position it had is restored on
// every path once it was read.
bool end_position(PyObject* file, int64_t* end) {
    int64_t current;
    if (!seek_to(file, 0, 1, &current)) return false;
    bool found = seek_to(file, 0, 2, end);
    PyObject *type, *value, *traceback;
    PyErr_Fetch(&type, &value, &traceback);
    int64_t restored;
    bool back = seek_to(file, current, 0, &restored);
    if (type) {
        // The first failure is the one reported.
        PyErr_Clear();
        PyErr_Restore(type, value, traceback);
        return false;
    }
    return found && back;
}

}  // namespace

int32_t fn_clbk_rawio_write(PyObject* file, void* data, int32_t count) noexcept {
    if (!valid_count(data, count)) return -1;
    if (!usable(file, PyWrpIdRawIo_Writable, "File or stream is not writable.")) return -1;
    PyObject* view = fn_create_shlbuffer_view(data, count, 1);
    if (!view) return -1;
    PyObject* result = call_with_view(file, PyWrpIdRawIo_Write, view);
    fn_finish_shlbuffer_view(view, nullptr, 0);
    if (!result) return -1;
    if (result == Py_None) {
        Py_DECREF(result);
        return 0;
    }
    return checked_count(result, count, "write");
}

int32_t fn_clbk_rawio_write_byte(PyObject* file, int32_t value) noexcept {
    unsigned char byte = static_cast<unsigned char>(value & 0xFF);
    return fn_clbk_rawio_write(file, &byte, 1);
}

int32_t fn_clbk_rawio_read(PyObject* file, void* buffer, int32_t count) noexcept {
    bool none;
    return read_into(file, buffer, count, &none);
}

int32_t fn_clbk_rawio_readbyte(PyObject* file) noexcept {
    unsigned char byte = 0;
    bool none;
    int32_t n = read_into(file, &byte, 1, &none);
    if (n < 0) return -2;
    if (none) {
        PyErr_SetString(PyExc_OSError, "no bytes are available for reading");
        return -2;
    }
    return n == 0 ? -1 : byte;
}

int64_t fn_clbk_rawio_seek(PyObject* file, int64_t offset, int32_t whence) noexcept {
    int64_t position;
    return seek_to(file, offset, whence, &position) ? position : -1;
}

int32_t fn_clbk_rawio_flush(PyObject* file) noexcept {
    PyObject* result = call0(file, PyWrpIdRawIo_Flush);
    if (!result) return -1;
    Py_DECREF(result);
    return 0;
}

void fn_clbk_rawio_close(PyObject* file) noexcept {
    PyObject *type, *value, *traceback;
    PyErr_Fetch(&type, &value, &traceback);
    PyObject* result = call0(file, PyWrpIdRawIo_Close);
    if (result)
        Py_DECREF(result);
    else
        PyErr_WriteUnraisable(file);
    PyErr_Restore(type, value, traceback);
}

int32_t fn_clbk_rawio_readable(PyObject* file) noexcept { return ask(file, PyWrpIdRawIo_Readable); }

int32_t fn_clbk_rawio_writable(PyObject* file) noexcept { return ask(file, PyWrpIdRawIo_Writable); }

int32_t fn_clbk_rawio_seekable(PyObject* file) noexcept { return ask(file, PyWrpIdRawIo_Seekable); }

int64_t fn_clbk_rawio_tell(PyObject* file) noexcept {
    PyObject* result = call0(file, PyWrpIdRawIo_Tell);
    if (!result) return -1;
    int64_t position;
    int converted = fn_conv_py_long_to_clr_int64(result, &position);
    Py_DECREF(result);
    return converted ? position : -1;
}

int64_t fn_clbk_rawio_length(PyObject* file) noexcept {
    int closed = is_closed(file);
    if (closed < 0) return -1;
    if (closed) return -3;
    int64_t end = -1;
    bool ok = false;
    PyObject* seekable = call0(file, PyWrpIdRawIo_Seekable);
    if (seekable) {
        bool value = false;
        int converted = fn_conv_py_bool_to_clr_bool(seekable, &value);
        Py_DECREF(seekable);
        if (converted && !value) return -2;
        ok = converted && end_position(file, &end);
    }
    if (!ok) {
        PyShlErr_ChainOrFormat(PyExc_TypeError, "While calculating the length of the stream, an error occurred.");
        return -1;
    }
    return end;
}
