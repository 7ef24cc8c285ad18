/* Test-control functions of the stand-in's test library for the array,
 * array-list and stream wrappers and the raw I/O callbacks; used by tests,
 * never by the product.
 *
 * Functions taking `assembly` call into Python through that module's
 * callback tables, so they must be called with the GIL held (from Python:
 * ctypes.PyDLL). `assembly` names the module by its interop assembly
 * ("WrpInterop.Velmora.Probe", ...). A .NET failure is raised through the
 * module's exception callback (RuntimeError "Proxy error(...)"); a failed
 * Python callback leaves its error pending.
 */
#ifndef VELMORA_STANDIN_STREAMS_H
#define VELMORA_STANDIN_STREAMS_H

#include "velmora_standin.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Arrays and array lists holding the items of the Python list `items`, each
 * read as a System.Object value. Arrays are "<element type>[]" of one of
 * "System.Object", "System.Boolean", "System.Int32", "System.Int64",
 * "System.Double", "System.String"; an item the element type cannot hold
 * fails with InvalidCastException. A fresh handle, or NULL on failure.
 * (velmora_standin_interop_items reads their items back.) */
VELMORA_STANDIN_API void* velmora_standin_streams_new_array(const char* assembly, const char* element_type,
                                                            void* items);
VELMORA_STANDIN_API void* velmora_standin_streams_new_array_list(const char* assembly, void* items);

/* Memory streams: a fresh handle to a System.IO.MemoryStream holding a copy
 * of `length` bytes at position 0. */
#define VELMORA_STREAM_READABLE 0x1
#define VELMORA_STREAM_WRITABLE 0x2
#define VELMORA_STREAM_SEEKABLE 0x4
VELMORA_STANDIN_API void* velmora_standin_streams_new_memory_stream(const void* data, long long length, int flags);
/* The bytes a memory stream holds, whatever its position or state: copies
 * at most `capacity` of them and returns their total number; -1 when the
 * handle is not a memory stream. */
VELMORA_STANDIN_API long long velmora_standin_streams_contents(void* handle, void* buffer, long long capacity);
/* A memory stream's position; -1 when the handle is not a memory stream. */
VELMORA_STANDIN_API long long velmora_standin_streams_position(void* handle);
/* 1 when the stream behind a handle was closed (or disposed), 0 when open,
 * -1 when it is no stream. */
VELMORA_STANDIN_API int velmora_standin_streams_closed(void* handle);

/* The .NET stream a method receives for a Stream argument {kind, value}:
 * kind 0 the stream behind the handle (a fresh handle), kind 2 a new .NET
 * stream over the Python file object `value`, which it keeps alive until the
 * handle is released and drives through the assembly's raw I/O callbacks.
 * NULL for a null stream or on failure. */
VELMORA_STANDIN_API void* velmora_standin_streams_from_argument(const char* assembly, int kind, void* value);
/* Stream.CopyTo: reads `source` in chunks of `buffer_size` bytes and writes
 * them to `target` (both handles); the number of bytes copied, or -1 on
 * failure. */
VELMORA_STANDIN_API long long velmora_standin_streams_copy(const char* assembly, void* source, void* target,
                                                          int buffer_size);
/* Stream.ReadByte and Stream.WriteByte on a stream made from a Python file:
 * the byte (or -1 at the end, or 0 written), -2 on failure. */
VELMORA_STANDIN_API int velmora_standin_streams_read_byte(const char* assembly, void* handle);
VELMORA_STANDIN_API int velmora_standin_streams_write_byte(const char* assembly, void* handle, int value);

/* Calls entry `entry` (0 write, 1 write_byte, 2 read, 3 readbyte, 4 seek,
 * 5 flush, 6 close, 7 readable, 8 writable, 9 seekable, 10 tell, 11 length)
 * of the raw I/O sub-table of the assembly's static table on the Python file
 * object `file`, as .NET calls it. `data` is the buffer of write and read,
 * `a` the count of write and read, the value of write_byte and the offset of
 * seek, `b` the whence of seek. The entry's result, widened to 64 bits (0 for
 * close), is stored in *result before the function returns; any Python error
 * the entry left pending stays pending. *result is left unchanged when the
 * table or the entry is missing (a RuntimeError is raised). */
VELMORA_STANDIN_API void velmora_standin_streams_rawio(const char* assembly, int entry, void* file, void* data,
                                                       long long a, int b, long long* result);

#ifdef __cplusplus
}
#endif

#endif /* VELMORA_STANDIN_STREAMS_H */
