#pragma once

// _StreamWrapper: a Python binary file object over a .NET Stream, and the
// converter of Stream parameters, which also hands Python file objects to
// .NET (read and written there through the raw I/O callbacks).

#include <Python.h>

#include <cstdint>
#include <string>

#include "gen_interop_hosts.h"  // the host classes (idl/common/interop.vidl)
#include "interop_args.h"
#include "py_clr_object.h"
#include "py_rawio_callbacks.h"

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

struct PyCollectionArg;
// A Stream result: the Python object .NET hands back (kind 2), else a
// wrapper of the registered type of the stream, else a _StreamWrapper.
PyObject* wrpPye_conv_clr_to_py_stream(const PyCollectionArg& result);

// __exit__ of the stream wrapper: disposes the .NET stream and marks the
// wrapper closed.
PyObject* wrpPye_bltp_stream_exit(PyObject* self, PyObject* args);
