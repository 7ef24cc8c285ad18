#include "py_bytes_convert.h"

#include <climits>
#include <cstring>

void PyBytesArgBuilder::release() noexcept {
    if (m_info.acquired)
        PyBuffer_Release(&m_view);
    m_info = PyBytesArg{0, -1, nullptr};
}

int fn_conv_py_bytes_to_clr_bytes(PyObject* obj, PyBytesArgBuilder* builder) {
    builder->release();
    return fn_conv_py_bytes_to_clr_bytes_value(obj, builder->get_view(), builder->get_info());
}

int fn_conv_py_wbytes_to_clr_bytes(PyObject* obj, PyBytesArgBuilder* builder) {
    builder->release();
    if (obj == Py_None) return fn_conv_py_bytes_to_clr_bytes_value(obj, builder->get_view(), builder->get_info());
    if (PyObject_CheckBuffer(obj)) return fn_read_py_buffer(obj, builder->get_view(), builder->get_info(), PyBUF_WRITABLE);
    PyErr_Format(PyExc_TypeError, "can't build byte[] from '%s'", Py_TYPE(obj)->tp_name);
    return 0;
}

int fn_conv_py_bytes_to_clr_bytes_value(PyObject* obj, Py_buffer* view, PyBytesArg* info) {
    if (obj == Py_None) {
        info->length = -1;
        return 1;
    }
    if (PyObject_CheckBuffer(obj))
        return fn_read_py_buffer(obj, view, info);
    PyErr_Format(PyExc_TypeError, "can't build byte[] from '%s'", Py_TYPE(obj)->tp_name);
    return 0;
}

int fn_read_py_buffer(PyObject* obj, Py_buffer* view, PyBytesArg* info, int flags) {
    if (PyObject_GetBuffer(obj, view, flags) != 0) {
        PyErr_Clear();
        PyErr_SetString(PyExc_BufferError, "can't get internal buffer");
        return 0;
    }
    info->acquired = 1;
    if (!PyBuffer_IsContiguous(view, 'C')) {
        PyErr_SetString(PyExc_BufferError, "buffer is not contiguous");
        return 0;
    }
    if (view->len > INT32_MAX) {
        PyErr_SetString(PyExc_BufferError, "buffer is too long");
        return 0;
    }
    info->length = static_cast<int32_t>(view->len);
    info->data = view->buf;
    return 1;
}

int32_t fn_get_sizeof_py_byffer() noexcept { return static_cast<int32_t>(sizeof(Py_buffer)); }

void fn_create_py_byffer(void* view) noexcept {
    if (view)
        std::memset(view, 0, sizeof(Py_buffer));
}

int fn_read_py_buffer_view(PyObject* obj, Py_buffer* view, PyBytesArg* info) noexcept {
    return fn_read_py_buffer(obj, view, info);
}

void fn_release_py_buffer(Py_buffer* view) noexcept {
    if (view && view->obj)
        PyBuffer_Release(view);
}
