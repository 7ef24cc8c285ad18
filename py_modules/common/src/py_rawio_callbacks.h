#pragma once

// Raw I/O group of the static callback table: .NET reads and writes a Python
// file object (handed over as a kind 2 Stream argument) through its write,
// readinto, seek, tell, flush, close, readable, writable and seekable methods
// and its closed attribute. All run with the GIL held and leave the Python
// error of a failure pending for .NET to collect.
//
// .NET memory reaches Python as a _ShlBufferView made for one call. The view
// exports a buffer that the view itself owns (a copy of the bytes .NET lends,
// or the space the file fills, copied to .NET after the call), so a buffer
// or memoryview that Python code keeps never points at .NET memory. Once the
// call returns the view is invalidated: exporting it again raises ValueError.

#include <Python.h>

#include <cstdint>

struct PyShlBufferView {
    PyObject_HEAD
    void* buf;         // the view's own storage, null once invalidated
    int64_t len;       // bytes
    int32_t readonly;  // 1: data for Python to read; 0: space for Python to fill
    int32_t valid;     // 0 once the call it was made for has returned
};

// A new view of `len` bytes for one call: a copy of `buf` when readonly, else
// zero-filled space whose first bytes fn_finish_shlbuffer_view copies back.
// NULL with the error set (MemoryError, or ValueError for a negative length).
PyObject* fn_create_shlbuffer_view(void* buf, int64_t len, int32_t readonly);
// Ends the call of a view: copies its first `stored` bytes (clamped to its
// length) to `target` when not null, invalidates it and releases the
// caller's reference.
void fn_finish_shlbuffer_view(PyObject* view, void* target, int64_t stored) noexcept;

int32_t fn_clbk_rawio_write(PyObject* file, void* data, int32_t count) noexcept;  // bytes written; 0 None; -1
int32_t fn_clbk_rawio_write_byte(PyObject* file, int32_t value) noexcept;          // as write, value & 0xFF
int32_t fn_clbk_rawio_read(PyObject* file, void* buffer, int32_t count) noexcept;  // bytes stored; 0 None; -1
int32_t fn_clbk_rawio_readbyte(PyObject* file) noexcept;  // 0..255; -1 end of stream; -2 error
int64_t fn_clbk_rawio_seek(PyObject* file, int64_t offset, int32_t whence) noexcept;  // new position; -1
int32_t fn_clbk_rawio_flush(PyObject* file) noexcept;                                  // 0; -1
void fn_clbk_rawio_close(PyObject* file) noexcept;  // failures reported as unraisable
int32_t fn_clbk_rawio_readable(PyObject* file) noexcept;  // 1; 0 (also when closed); -1
int32_t fn_clbk_rawio_writable(PyObject* file) noexcept;
int32_t fn_clbk_rawio_seekable(PyObject* file) noexcept;
int64_t fn_clbk_rawio_tell(PyObject* file) noexcept;    // position; -1
int64_t fn_clbk_rawio_length(PyObject* file) noexcept;  // length; -3 closed; -2 not seekable; -1
