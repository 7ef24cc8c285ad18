#pragma once

// _StreamWrapper: a Python binary file object over a .NET Stream, and the
// converter of Stream parameters, which also hands Python file objects to
// .NET (read and written there through the raw I/O callbacks).

#include <Python.h>

#include <cstdint>
#include <string>

#include "host_class.h"
#include "interop_args.h"
#include "py_clr_object.h"
#include "py_rawio_callbacks.h"

// "Velmora.Tessfold.Interop.SiApiStream", delegates in slot and binding order.
class PyHost_ph_Stream : public HostSingleton<PyHost_ph_Stream> {
public:
    static constexpr const char* shim_type_name = "Velmora.Tessfold.Interop.SiApiStream";

    bool can_read(void* handle) const { return m_can_read(handle); }
    bool can_seek(void* handle) const { return m_can_seek(handle); }
    bool can_write(void* handle) const { return m_can_write(handle); }
    int64_t length(void* handle) const { return m_length(handle); }
    int64_t position(void* handle) const { return m_position(handle); }
    void close(void* handle) const { m_close(handle); }
    void flush(void* handle) const { m_flush(handle); }
    // Bytes read, 0 at the end of the stream.
    int32_t read(void* handle, void* buffer, int32_t count) const { return m_read(handle, buffer, count); }
    // whence: 0 start, 1 current, 2 end. The new position.
    int64_t seek(void* handle, int64_t offset, int32_t whence) const { return m_seek(handle, offset, whence); }
    // no_size 1: truncate at the current position. The resulting size.
    int64_t set_length(void* handle, int32_t no_size, int64_t size) const { return m_set_length(handle, no_size, size); }
    void write(void* handle, void* buffer, int32_t count) const { m_write(handle, buffer, count); }
    bool is_assignable_to(void* handle) const { return m_is_assignable_to(handle); }

    const char* get_assembly_name() const { return m_host.get_assembly_name(); }
    bool is_not_valid() const { return m_host.is_not_valid(); }
    const std::string& error_msg() const { return m_host.error_msg(); }

private:
    friend class HostSingleton<PyHost_ph_Stream>;
    PyHost_ph_Stream();

    HostDelegate<bool(void*)> m_can_read;
    HostDelegate<bool(void*)> m_can_seek;
    HostDelegate<bool(void*)> m_can_write;
    HostDelegate<int64_t(void*)> m_length;
    HostDelegate<int64_t(void*)> m_position;
    HostDelegate<void(void*)> m_close;
    HostDelegate<void(void*)> m_flush;
    HostDelegate<int32_t(void*, void*, int32_t)> m_read;
    HostDelegate<int64_t(void*, int64_t, int32_t)> m_seek;
    HostDelegate<int64_t(void*, int32_t, int64_t)> m_set_length;
    HostDelegate<void(void*, void*, int32_t)> m_write;
    HostDelegate<bool(void*)> m_is_assignable_to;
    HostClassState m_host;
};

// The instance of _StreamWrapper: a wrapper of one .NET stream and its
// closed flag. The handle is released at deallocation only.
struct PyShStreamObject {
    PyClrObject base;
    int32_t closed;  // 0 open, 1 closed
};

extern PyTypeObject wrpPye_tyds_StreamWrapper;
extern PyTypeObject wrpPye_tyds_ShlBufferView;

// Validity of PyHost_ph_Stream (no dependencies), cached.
bool wrpPye_is_not_valid_stream(std::string& error);

// Clears the closed flag of a new instance.
void wrpPye_init_fields_stream(PyObject* self);

// "O&" converter of Stream parameters: None {0, null}; a _StreamWrapper (or
// subtype) {0, handle}; a wrapper of any module that .NET finds to be a
// Stream {0, handle}; an io.RawIOBase, io.BufferedIOBase or
// velmora.strandel.BufferStream {2, the object}; else TypeError
// "can't build Stream from '%s'".
int wrpPye_conv_py_to_clr_stream(PyObject* value, VariantArg* out);

// __exit__ of the stream wrapper: disposes the .NET stream and marks the
// wrapper closed.
PyObject* wrpPye_bltp_stream_exit(PyObject* self, PyObject* args);
