/*
 * Gives a .NET Stream the interface of a Python binary file and, in the other direction, decides
 * which Python values may be passed as a Stream. open_host combines the check of the wrapper's
 * closed flag with fetching the bound host, whose functions then work on the wrapped handle.
 * Failures of host calls are found through PyErr_Occurred, because the returned values alone do
 * not show them. Transfers are cut into chunks that fit an int32 count. Line reading reads ahead
 * and seeks back, so its entry points first require a seekable stream.
 */
#include "py_stream_wrappers.h"

#include <algorithm>
#include <cstring>

#include "py_descriptors.h"
#include "py_errors.h"
#include "py_identifiers.h"
#include "py_idisposable_wrapper.h"
#include "py_interop_wrapper_base.h"
#include "py_module_protocol.h"
#include "py_types_map.h"

namespace {

using StreamValidity = PyClrTypeValidity<PyHost_ph_Stream>;
using Host = PyHost_ph_Stream;

// Every transfer fits the int32 count of the shim methods.
constexpr Py_ssize_t kMaxTransfer = INT32_MAX;

// An unchecked cast: self must have been allocated with the size of PyShStreamObject, as instances
// of _StreamWrapper are.
PyShStreamObject* as_stream(PyObject* self) { return reinterpret_cast<PyShStreamObject*>(self); }
void* handle_of(PyObject* self) { return fn_clr_handle(self); }

// ------------------------------------------------------------------ guards

bool closed_guard(PyObject* self) {
    // This is the wrapper's own flag, set by close() and __exit__; the .NET stream is not asked.
    if (!as_stream(self)->closed) return true;
    PyErr_SetString(PyExc_ValueError, "I/O operation on closed stream");
    return false;
}

// The host for an operation of an open stream, or NULL with the error.
Host* open_host(PyObject* self) {
    // The closed check comes first, so a closed stream gives ValueError before the host is looked
    // up.
    if (!closed_guard(self)) return nullptr;
    return fn_bound_host<Host>();
}

bool seekable_guard(Host* host, PyObject* self) {
    bool seekable = host->can_seek(handle_of(self));
    // A false answer can also mean that CanSeek threw, so the error is looked at before the
    // answer. The original exception is kept as the cause of the TypeError.
    if (PyErr_Occurred()) {
        PyShlErr_ChainFormat(PyExc_TypeError,
                             "the operation supported only for seekable inner streams. an exception was thrown "
                             "during 'CanSeek' check");
        return false;
    }
    if (!seekable) {
        PyErr_SetString(PyExc_TypeError,
                        "the operation supported only for seekable inner streams. the inner stream is not seekable");
        return false;
    }
    return true;
}

// An optional size argument ([size], integer or None): true with *size
// (unchanged for None or when absent), or false with the error.
bool optional_size(PyObject* args, const char* name, Py_ssize_t* size) {
    Py_ssize_t argc = PyTuple_GET_SIZE(args);
    // The count is checked before the converter gets the whole argument tuple. Callers preset
    // *size to -1, which therefore stands for "no size given".
    if (fn_check_args_count_out_of_range(argc, name, 0, 1)) return false;
    return argc == 0 || fn_conv_py_optional_to_ssize_t(args, size);
}

// None is named as such in messages, where its type name would read "NoneType".
const char* buffer_type_name(PyObject* obj) { return obj == Py_None ? "None" : Py_TYPE(obj)->tp_name; }

// ------------------------------------------------------------------ transfers

// One Read of at most kMaxTransfer bytes into `buffer`: the count, or -1
// with the error set.
Py_ssize_t read_chunk(Host* host, PyObject* self, char* buffer, Py_ssize_t wanted) {
    // The minimum is taken before the cast, so a larger request is shortened rather than truncated
    // to a wrong int32. Callers that need more have to loop.
    int32_t asked = static_cast<int32_t>(std::min(wanted, kMaxTransfer));
    int32_t got = host->read(handle_of(self), buffer, asked);
    if (PyErr_Occurred()) return -1;
    // Callers add the count to their fill position, so a value outside 0 ... asked would move it
    // out of the buffer.
    if (got < 0 || got > asked) {
        PyErr_Format(PyExc_SystemError, "'Read' returned %d for a request of %d bytes", static_cast<int>(got),
                     static_cast<int>(asked));
        return -1;
    }
    return got;
}

// The capacity after a full buffer of `filled` bytes, never beyond `limit`
// (negative: none); -1 with OverflowError at the largest size.
Py_ssize_t grown_capacity(Py_ssize_t filled, Py_ssize_t limit) {
    if (filled == PY_SSIZE_T_MAX) {
        PyErr_SetString(PyExc_OverflowError,
                        "unbounded read returned more bytes than a Python bytes buffer can hold");
        return -1;
    }
    // Small buffers grow by 4096, middle ones triple, large ones grow by an eighth but at least
    // 65536. Starting from 1024 the sizes are 5120, 9216, 27648, 82944 and 148480.
    Py_ssize_t addend = filled < 8193 ? 4096 : filled <= 65536 ? 2 * filled : std::max<Py_ssize_t>(filled / 8, 65536);
    // Compared by subtraction, because filled + addend could overflow.
    Py_ssize_t capacity = addend > PY_SSIZE_T_MAX - filled ? PY_SSIZE_T_MAX : filled + addend;
    if (limit >= 0 && capacity > limit) capacity = limit;
    return capacity;
}

// Reads up to n bytes (n < 0: to the end) into one bytes object that grows
// as needed; fewer than n only at the end of the stream.
PyObject* fn_stream_read_bytes_impl(Host* host, PyObject* self, Py_ssize_t n) {
    // A known size is allocated whole, so growing happens just for n < 0, where the buffer starts
    // at 1024 bytes.
    Py_ssize_t capacity = n >= 0 ? n : 1024;
    PyObject* bytes = PyBytes_FromStringAndSize(nullptr, capacity);
    if (!bytes) return nullptr;
    Py_ssize_t filled = 0;
    for (;;) {
        Py_ssize_t got = read_chunk(host, self, PyBytes_AS_STRING(bytes) + filled, capacity - filled);
        if (got < 0) {
            Py_DECREF(bytes);
            return nullptr;
        }
        // A short read does not end the loop; a read of 0 bytes does, as the end of the stream.
        if (got == 0) break;
        filled += got;
        // With a negative n this is never true, and the loop runs on to the end of the stream.
        if (filled == n) break;
        if (filled == capacity) {
            capacity = grown_capacity(filled, n);
            if (capacity < 0 || _PyBytes_Resize(&bytes, capacity) < 0) {
                // A failed resize has already freed the object and set bytes to null, while a
                // failure of grown_capacity leaves it alive. Py_XDECREF covers both.
                Py_XDECREF(bytes);
                return nullptr;
            }
        }
    }
    // Cuts off the unused tail. On failure the resize has released the object itself, so there is
    // nothing left to free.
    if (filled != capacity && _PyBytes_Resize(&bytes, filled) < 0) return nullptr;
    return bytes;
}

// Reads one line (up to and with b"\n"), at most n bytes (n < 0 or the
// largest size: no limit). Reads ahead in chunks and seeks the stream back
// to just after the line.
PyObject* fn_stream_read_line_impl(Host* host, PyObject* self, Py_ssize_t n) {
    // From here on -1 means no limit. A limit of 0 gives an empty buffer, a read of 0 bytes and so
    // an empty result.
    Py_ssize_t limit = (n < 0 || n == PY_SSIZE_T_MAX) ? -1 : n;
    Py_ssize_t capacity = limit >= 0 ? std::min<Py_ssize_t>(limit, 1024) : 1024;
    PyObject* bytes = PyBytes_FromStringAndSize(nullptr, capacity);
    if (!bytes) return nullptr;
    Py_ssize_t filled = 0, end = -1;
    while (end < 0) {
        // Fetched anew in each round, because a resize may have moved the object.
        char* data = PyBytes_AS_STRING(bytes);
        Py_ssize_t got = read_chunk(host, self, data + filled, capacity - filled);
        if (got < 0) {
            Py_DECREF(bytes);
            return nullptr;
        }
        if (got == 0) {
            end = filled;
            break;
        }
        // Just the new bytes are searched; the earlier ones held no newline or the loop would have
        // ended.
        const void* newline = std::memchr(data + filled, '\n', static_cast<size_t>(got));
        filled += got;
        if (newline) {
            end = static_cast<const char*>(newline) - data + 1;
            if (filled > end) {
                // Gives back what was read past the newline, relative to the current position. If
                // one read returns "ab\ncdef", filled is 7 and end is 3, so the stream moves by -4
                // and the next read starts at "c".
                host->seek(handle_of(self), -static_cast<int64_t>(filled - end), 1);
                if (PyErr_Occurred()) {
                    Py_DECREF(bytes);
                    return nullptr;
                }
            }
        } else if (filled == limit) {
            end = filled;
        } else if (filled == capacity) {
            capacity = grown_capacity(filled, limit);
            if (capacity < 0 || _PyBytes_Resize(&bytes, capacity) < 0) {
                Py_XDECREF(bytes);
                return nullptr;
            }
        }
    }
    // Drops the bytes read ahead and the unused space, leaving just the line.
    if (end != capacity && _PyBytes_Resize(&bytes, end) < 0) return nullptr;
    return bytes;
}

// Writes all of `data` in chunks: 0, or -1 with the error.
int write_all(Host* host, PyObject* self, const char* data, Py_ssize_t length) {
    while (length > 0) {
        // 3000000000 bytes go out as 2147483647 and then 852516353. If a later chunk fails, the
        // earlier ones have already been written; with a length of 0 the host is not called.
        int32_t chunk = static_cast<int32_t>(std::min(length, kMaxTransfer));
        host->write(handle_of(self), const_cast<char*>(data), chunk);
        if (PyErr_Occurred()) return -1;
        data += chunk;
        length -= chunk;
    }
    return 0;
}

// A C-contiguous buffer of `obj` (writable when asked): true, or false with
// TypeError "<what> argument must be <kind> bytes-like object, not '<type>'"
// or "... contiguous buffer ...".
bool get_contiguous(PyObject* obj, Py_buffer* view, bool writable, const char* what) {
    const char* kind = writable ? "read-write " : "";
    // Strides are requested so that an exporter with gaps can still answer and get the
    // "contiguous" message below: memoryview(b"abcd")[::2] gets there, while an int fails here.
    if (PyObject_GetBuffer(obj, view, PyBUF_STRIDES | (writable ? PyBUF_WRITABLE : 0)) < 0) {
        PyErr_Clear();
        PyErr_Format(PyExc_TypeError, "%s argument must be %sbytes-like object, not '%s'", what, kind,
                     buffer_type_name(obj));
        return false;
    }
    if (!PyBuffer_IsContiguous(view, 'C')) {
        // The buffer was obtained, so it has to be released before refusing it; on a false return
        // the caller holds nothing.
        PyBuffer_Release(view);
        PyErr_Format(PyExc_TypeError, "%s argument must be %scontiguous buffer, not '%s'", what, kind,
                     buffer_type_name(obj));
        return false;
    }
    return true;
}

// ------------------------------------------------------------------ methods

PyObject* wrpPye_bltp_stream_close(PyObject* self, PyObject*) {
    PyShStreamObject* stream = as_stream(self);
    if (!stream->closed) {
        Host* host = fn_bound_host<Host>();
        if (!host) return nullptr;
        host->close(handle_of(self));
        // Set before the error check, so a close that failed still counts as closed and a second
        // close() does nothing.
        stream->closed = 1;
        if (PyErr_Occurred()) return nullptr;
    }
    Py_RETURN_NONE;
}

PyObject* wrpPye_bltp_stream_flush(PyObject* self, PyObject*) {
    Host* host = open_host(self);
    if (!host) return nullptr;
    host->flush(handle_of(self));
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

// One body for the three capability questions, with the host's member function as a template
// argument. On a closed stream they raise ValueError instead of answering False.
template <bool (Host::*Ask)(void*) const>
PyObject* ask(PyObject* self, PyObject*) {
    Host* host = open_host(self);
    if (!host) return nullptr;
    bool answer = (host->*Ask)(handle_of(self));
    if (PyErr_Occurred()) return nullptr;
    return PyBool_FromLong(answer);
}

constexpr auto wrpPye_bltp_stream_readable = ask<&Host::can_read>;
constexpr auto wrpPye_bltp_stream_seekable = ask<&Host::can_seek>;
constexpr auto wrpPye_bltp_stream_writable = ask<&Host::can_write>;

PyObject* wrpPye_bltp_stream_tell(PyObject* self, PyObject*) {
    Host* host = open_host(self);
    if (!host) return nullptr;
    int64_t position = host->position(handle_of(self));
    if (PyErr_Occurred()) return nullptr;
    return PyLong_FromLongLong(position);
}

PyObject* wrpPye_bltp_stream_seek(PyObject* self, PyObject* args) {
    Py_ssize_t offset;
    int whence = 0;
    if (!PyArg_ParseTuple(args, "n|i:seek", &offset, &whence)) return nullptr;
    if (whence < 0 || whence > 2) {
        PyErr_Format(PyExc_ValueError, "invalid whence (%i, should be 0, 1 or 2)", whence);
        return nullptr;
    }
    // Negative offsets are refused only from the start of the stream; with whence 1 or 2 they are
    // passed on to the host.
    if (whence == 0 && offset < 0) {
        PyErr_Format(PyExc_ValueError, "negative seek value %zd", offset);
        return nullptr;
    }
    Host* host = open_host(self);
    if (!host) return nullptr;
    int64_t position = host->seek(handle_of(self), offset, whence);
    if (PyErr_Occurred()) return nullptr;
    return PyLong_FromLongLong(position);
}

PyObject* wrpPye_bltp_stream_truncate(PyObject* self, PyObject* args) {
    Py_ssize_t size = -1;
    // Taken from the arguments rather than from size, because -1 is also the preset value:
    // truncate(-1) hands -1 to the host, while truncate() and truncate(None) set the no-size flag.
    bool no_size = PyTuple_GET_SIZE(args) == 0 || PyTuple_GET_ITEM(args, 0) == Py_None;
    if (!optional_size(args, "truncate", &size)) return nullptr;
    Host* host = open_host(self);
    if (!host) return nullptr;
    int64_t result = host->set_length(handle_of(self), no_size ? 1 : 0, no_size ? 0 : size);
    if (PyErr_Occurred()) return nullptr;
    return PyLong_FromLongLong(result);
}

PyObject* wrpPye_bltp_stream_write(PyObject* self, PyObject* data) {
    Py_buffer view;
    // The buffer is taken before the stream is checked, so a wrong argument is reported first even
    // on a closed stream. From here both outcomes must pass PyBuffer_Release.
    if (!get_contiguous(data, &view, false, "write")) return nullptr;
    Host* host = open_host(self);
    int result = host ? write_all(host, self, static_cast<const char*>(view.buf), view.len) : -1;
    // Saved while the view is still held; the result is the full length, since write_all either
    // writes everything or fails.
    Py_ssize_t length = view.len;
    PyBuffer_Release(&view);
    if (result < 0) return nullptr;
    return PyLong_FromSsize_t(length);
}

PyObject* wrpPye_bltp_stream_writelines(PyObject* self, PyObject* lines) {
    // Checked up front so that a closed stream is refused even for an empty iterable.
    if (!closed_guard(self)) return nullptr;
    PyObject* iterator = PyObject_GetIter(lines);
    if (!iterator) return nullptr;
    while (PyObject* line = PyIter_Next(iterator)) {
        // Each line goes through write(), with its buffer and closed checks. No newlines are
        // added, and lines written before a failure stay written.
        PyObject* written = wrpPye_bltp_stream_write(self, line);
        Py_DECREF(line);
        if (!written) {
            Py_DECREF(iterator);
            return nullptr;
        }
        Py_DECREF(written);
    }
    Py_DECREF(iterator);
    // PyIter_Next returns null both at the end and on an error, and the pending error tells them
    // apart.
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

PyObject* wrpPye_bltp_stream_readline(PyObject* self, PyObject* args) {
    Py_ssize_t size = -1;
    if (!optional_size(args, "readline", &size)) return nullptr;
    Host* host = open_host(self);
    if (!host || !seekable_guard(host, self)) return nullptr;
    return fn_stream_read_line_impl(host, self, size);
}

PyObject* wrpPye_bltp_stream_readlines(PyObject* self, PyObject* args) {
    Py_ssize_t hint = -1;
    if (!optional_size(args, "readlines", &hint)) return nullptr;
    Host* host = open_host(self);
    if (!host || !seekable_guard(host, self)) return nullptr;
    PyObject* lines = PyList_New(0);
    if (!lines) return nullptr;
    if (hint <= 0) {
        // Without a positive hint, list.extend iterates over the stream itself, so the lines come
        // from tp_iter and tp_iternext.
        PyObject* done = PyObject_CallMethodObjArgs(lines, PyWrpIdList_Extend, self, nullptr);
        if (!done) {
            Py_DECREF(lines);
            return nullptr;
        }
        Py_DECREF(done);
        return lines;
    }
    Py_ssize_t total = 0;
    // The hint is compared between lines, so the last line is kept whole: with a hint of 10 and
    // lines of 6 bytes, two lines (12 bytes) are returned.
    while (total < hint) {
        PyObject* line = fn_stream_read_line_impl(host, self, -1);
        if (!line) {
            Py_DECREF(lines);
            return nullptr;
        }
        Py_ssize_t length = PyBytes_GET_SIZE(line);
        // An empty line marks the end of the stream and is not added; a blank line still holds its
        // newline and has length 1.
        int appended = length > 0 ? PyList_Append(lines, line) : 0;
        Py_DECREF(line);
        if (appended < 0) {
            Py_DECREF(lines);
            return nullptr;
        }
        if (length == 0) break;
        total += length;
    }
    return lines;
}

PyObject* wrpPye_bltp_stream_readinto(PyObject* self, PyObject* target) {
    Py_buffer view;
    if (!get_contiguous(target, &view, true, "readinto")) return nullptr;
    Host* host = open_host(self);
    Py_ssize_t stored = host ? 0 : -1;
    while (host && stored < view.len) {
        // Also bounded here so that the short-read test below compares with what was really
        // requested; a full chunk of a larger buffer must not look short.
        Py_ssize_t wanted = std::min(view.len - stored, kMaxTransfer);
        Py_ssize_t got = read_chunk(host, self, static_cast<char*>(view.buf) + stored, wanted);
        if (got < 0) {
            stored = -1;
            break;
        }
        stored += got;
        // A short read ends the transfer with what has arrived, even if the stream has not ended.
        if (got < wanted) break;
    }
    PyBuffer_Release(&view);
    if (stored < 0) return nullptr;
    return PyLong_FromSsize_t(stored);
}

PyObject* wrpPye_bltp_stream_read(PyObject* self, PyObject* args) {
    Py_ssize_t size = -1;
    if (!optional_size(args, "read", &size)) return nullptr;
    Host* host = open_host(self);
    if (!host) return nullptr;
    // A size that fits one transfer is served by a single Read and may come back shorter before
    // the end of the stream. A negative or larger size loops until the count or the end is
    // reached.
    if (size < 0 || size > kMaxTransfer) return fn_stream_read_bytes_impl(host, self, size);
    PyObject* bytes = PyBytes_FromStringAndSize(nullptr, size);
    if (!bytes) return nullptr;
    Py_ssize_t got = read_chunk(host, self, PyBytes_AS_STRING(bytes), size);
    if (got < 0) {
        Py_DECREF(bytes);
        return nullptr;
    }
    // Shrinks the object to the bytes that arrived, since the rest of it is uninitialized.
    if (got != size && _PyBytes_Resize(&bytes, got) < 0) return nullptr;
    return bytes;
}

PyObject* wrpPye_bltp_stream_readall(PyObject* self, PyObject*) {
    Host* host = open_host(self);
    if (!host) return nullptr;
    return fn_stream_read_bytes_impl(host, self, -1);
}

PyObject* wrpPye_bltp_stream_fileno(PyObject*, PyObject*) {
    PyErr_SetString(PyExc_ValueError, "fileno method is not supported");
    return nullptr;
}

PyObject* wrpPye_bltp_stream_isatty(PyObject* self, PyObject*) {
    if (!closed_guard(self)) return nullptr;
    Py_RETURN_FALSE;
}

// Needs neither the host nor an open stream, so it can be read after close().
PyObject* wrpPye_bltp_stream_closed(PyObject* self, void*) { return PyBool_FromLong(as_stream(self)->closed); }

PyObject* wrpPye_bltp_stream_iter(PyObject* self) {
    Host* host = open_host(self);
    if (!host || !seekable_guard(host, self)) return nullptr;
    // The stream is its own iterator, so iterators over it share one position.
    Py_INCREF(self);
    return self;
}

PyObject* wrpPye_bltp_stream_iternext(PyObject* self) {
    Host* host = fn_bound_host<Host>();
    if (!host) return nullptr;
    PyObject* line = fn_stream_read_line_impl(host, self, -1);
    // The empty line at the end of the stream becomes null without an error, which is how
    // tp_iternext signals the end of iteration.
    if (line && PyBytes_GET_SIZE(line) == 0) Py_CLEAR(line);
    return line;
}

PyObject* wrpPye_tybm_tp_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
    PyObject* self = StreamValidity::tp_new(type, args, kwargs);
    // The added field is set here, after the shared tp_new has created the object.
    if (self) wrpPye_init_fields_stream(self);
    return self;
}

// The flags must fit how a function reads its second argument: those using optional_size need
// METH_VARARGS, because it treats the value as a tuple unchecked, while write, writelines and
// readinto take the bare object of METH_O.
PyMethodDef stream_methods[] = {
    {"close", wrpPye_bltp_stream_close, METH_NOARGS, nullptr},
    {"flush", wrpPye_bltp_stream_flush, METH_NOARGS, nullptr},
    {"readable", wrpPye_bltp_stream_readable, METH_NOARGS, nullptr},
    {"seekable", wrpPye_bltp_stream_seekable, METH_NOARGS, nullptr},
    {"writable", wrpPye_bltp_stream_writable, METH_NOARGS, nullptr},
    {"tell", wrpPye_bltp_stream_tell, METH_NOARGS, nullptr},
    {"seek", wrpPye_bltp_stream_seek, METH_VARARGS, nullptr},
    {"truncate", wrpPye_bltp_stream_truncate, METH_VARARGS, nullptr},
    {"write", wrpPye_bltp_stream_write, METH_O, nullptr},
    {"writelines", wrpPye_bltp_stream_writelines, METH_O, nullptr},
    {"readline", wrpPye_bltp_stream_readline, METH_VARARGS, nullptr},
    {"readlines", wrpPye_bltp_stream_readlines, METH_VARARGS, nullptr},
    {"readinto", wrpPye_bltp_stream_readinto, METH_O, nullptr},
    {"read", wrpPye_bltp_stream_read, METH_VARARGS, nullptr},
    {"readall", wrpPye_bltp_stream_readall, METH_NOARGS, nullptr},
    {"fileno", wrpPye_bltp_stream_fileno, METH_NOARGS, nullptr},
    {"isatty", wrpPye_bltp_stream_isatty, METH_NOARGS, nullptr},
    {"__enter__", wrpPye_bltp_idisposable_enter, METH_NOARGS, nullptr},
    {"__exit__", wrpPye_bltp_stream_exit, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef stream_getset[] = {
    {const_cast<char*>("closed"), wrpPye_bltp_stream_closed, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// isinstance(value, <module>.<name>): 1, 0, or -1 with the error.
int is_instance_of(PyObject* value, const char* module, PyObject* name) {
    PyObject* type = PyShImport_ImportType(module, name);
    if (!type) return -1;
    int result = PyObject_IsInstance(value, type);
    Py_DECREF(type);
    return result;
}

}  // namespace

PyTypeObject wrpPye_tyds_StreamWrapper = [] {
    // The instance size has to be that of PyShStreamObject, or the closed flag would lie outside
    // the allocated object.
    PyTypeObject type = fn_interop_wrapper_type("_StreamWrapper", wrpPye_tybm_tp_new,
                                                wrapClrObject_richcompare_slot<&wrpPye_tyds_StreamWrapper>,
                                                sizeof(PyShStreamObject));
    type.tp_iter = wrpPye_bltp_stream_iter;
    type.tp_iternext = wrpPye_bltp_stream_iternext;
    type.tp_methods = stream_methods;
    type.tp_getset = stream_getset;
    return type;
}();

bool wrpPye_is_not_valid_stream(std::string& error) { return StreamValidity::is_not_valid(error); }

void wrpPye_init_fields_stream(PyObject* self) { as_stream(self)->closed = 0; }

PyObject* wrpPye_bltp_stream_exit(PyObject* self, PyObject* args) {
    PyObject* result = wrpPye_bltp_idisposable_exit(self, args);
    // Set whatever the outcome of the dispose call, whose result or error is passed on unchanged.
    as_stream(self)->closed = 1;
    return result;
}

PyObject* wrpPye_conv_clr_to_py_stream(const PyCollectionArg& result) {
    // An error left by the call that produced the result takes precedence, and no wrapper is
    // built.
    if (PyErr_Occurred()) return nullptr;
    // The converter takes a non-const pointer, so it gets a local copy.
    PyCollectionArg record = result;
    return fn_conv_clr_absobj_to_py_absobj(&record, &wrpPye_tyds_StreamWrapper);
}

int wrpPye_conv_py_to_clr_stream(PyObject* value, VariantArg* out) {
    // Tried first, as it needs neither an import nor the host. None becomes a null handle of kind
    // 0.
    if (value == Py_None || PyObject_TypeCheck(value, &wrpPye_tyds_StreamWrapper)) {
        out->kind = 0;
        out->value = value == Py_None ? nullptr : handle_of(value);
        return 1;
    }
    // Other .NET wrappers qualify if the host finds their handle assignable to Stream. One that is
    // not goes straight to the TypeError; the file types are not tried for it.
    if (fn_is_object_has_host_markattr(value)) {
        int answer = fn_host_assignable_handle<Host>(handle_of(value));
        if (answer < 0) return 0;
        if (answer > 0) {
            out->kind = 0;
            out->value = handle_of(value);
            return 1;
        }
    } else {
        static const struct {
            const char* module;
            // The address of the name variable is stored, so its value is read when the table is
            // used.
            PyObject* const* name;
        } kFileTypes[] = {
            {"io", &PyWrpIdTypeName_RawIOBase},
            {"io", &PyWrpIdTypeName_BufferedIOBase},
            {"velmora.strandel", &PyWrpIdTypeName_BufferStream},
        };
        for (const auto& file_type : kFileTypes) {
            // An import failure ends the conversion with its own error rather than counting as "no
            // match". The types are tried in table order, so a RawIOBase file does not cause the
            // later imports.
            int found = is_instance_of(value, file_type.module, *file_type.name);
            if (found < 0) return 0;
            if (found) {
                out->kind = 2;
                // The Python object itself is handed over, and no reference is taken here: the
                // caller has to keep it alive while out is in use.
                out->value = value;
                return 1;
            }
        }
    }
    PyErr_Format(PyExc_TypeError, "can't build Stream from '%s'", Py_TYPE(value)->tp_name);
    return 0;
}
