#pragma once

#include <Python.h>

#include <cstdint>

// Bytes-like objects to .NET byte[] arguments, without copying: the shim reads
// a buffer acquired with the buffer protocol, released after the call.

// What a shim receives for a byte[] parameter.
struct PyBytesArg {
    int32_t acquired;  // 1 once a Py_buffer was acquired for it (it must then be released)
    int32_t length;    // bytes, 0 to 2^31-1; -1 for None
    void* data;        // the buffer's first byte, borrowed until the buffer is released
};

static_assert(sizeof(Py_buffer) == 80, "the .NET side reserves 80 bytes per Py_buffer");

// The caller's holder of one byte[] argument: the buffer and what the shim
// receives. Generated code keeps one on the stack per byte[] parameter, so the
// buffer is released when the wrapper method returns, after the .NET call.
class PyBytesArgBuilder {
public:
    PyBytesArgBuilder() : m_view(), m_info{0, -1, nullptr} {}
    ~PyBytesArgBuilder() { release(); }
    PyBytesArgBuilder(const PyBytesArgBuilder&) = delete;
    PyBytesArgBuilder& operator=(const PyBytesArgBuilder&) = delete;

    PyBytesArg* get_info() { return &m_info; }
    Py_buffer* get_view() { return &m_view; }

    // Releases the buffer (if acquired) and resets the argument to None.
    void release() noexcept;

private:
    Py_buffer m_view;
    PyBytesArg m_info;
};

// "O&" converter for byte[] parameters. Converting again releases the
// buffer of the previous conversion first.
int fn_conv_py_bytes_to_clr_bytes(PyObject* obj, PyBytesArgBuilder* builder);
// "O&" converter for a byte[] that .NET fills (Stream.Read): as above, but
// the buffer must be writable, so a bytes object is refused with BufferError
// "can't get internal buffer".
int fn_conv_py_wbytes_to_clr_bytes(PyObject* obj, PyBytesArgBuilder* builder);
// None gives length -1; an object with the buffer protocol is acquired with
// fn_read_py_buffer; anything else fails with TypeError
// "can't build byte[] from '<type>'".
int fn_conv_py_bytes_to_clr_bytes_value(PyObject* obj, Py_buffer* view, PyBytesArg* info);
// Acquires a simple buffer: 1, or 0 with BufferError "can't get internal
// buffer" (acquired stays 0), "buffer is not contiguous" or "buffer is too
// long" (acquired is 1: the owner releases it).
int fn_read_py_buffer(PyObject* obj, Py_buffer* view, PyBytesArg* info, int flags = PyBUF_SIMPLE);

// Buffer group of the static table, for .NET to read a Python buffer itself.
int32_t fn_get_sizeof_py_byffer() noexcept;                                   // 80
void fn_create_py_byffer(void* view) noexcept;                                // zero-fills 80 bytes
int fn_read_py_buffer_view(PyObject* obj, Py_buffer* view, PyBytesArg* info) noexcept;  // 1 / 0
void fn_release_py_buffer(Py_buffer* view) noexcept;                          // a zero-filled one is a no-op
