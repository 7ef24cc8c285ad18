/* Test-control functions of the stand-in's test library for the runtime
 * wrapper types of "_tessfold._interop" and the static callback
 * table; used by tests, never by the product.
 *
 * These functions call into Python through a module's callback tables, so
 * they must be called with the GIL held (from Python: ctypes.PyDLL).
 * `assembly` names the module by its interop assembly
 * ("WrpInterop.Velmora.Probe", ...).
 */
#ifndef VELMORA_STANDIN_INTEROP_H
#define VELMORA_STANDIN_INTEROP_H

#include "velmora_standin.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Interfaces and base classes a stand-in interop object stands for. */
#define VELMORA_INTEROP_ENUMERABLE 0x01
#define VELMORA_INTEROP_COLLECTION 0x02
#define VELMORA_INTEROP_LIST 0x04
#define VELMORA_INTEROP_DISPOSABLE 0x08
#define VELMORA_INTEROP_ENUMERATOR 0x10
#define VELMORA_INTEROP_COLLECTION_BASE 0x20
#define VELMORA_INTEROP_READ_ONLY_COLLECTION_BASE 0x40

/* A fresh handle to a new .NET collection of that type and those interfaces
 * holding the items of the Python list `items`, read through the assembly's
 * static table as .NET reads a list handed to it (each item converted as a
 * System.Object value). NULL on failure, with the Python error pending. */
VELMORA_STANDIN_API void* velmora_standin_interop_new_list(const char* assembly, const char* type_name,
                                                           int interfaces, void* items);
/* A fresh handle to a new plain interop object (no items), e.g. a disposable. */
VELMORA_STANDIN_API void* velmora_standin_interop_new_object(const char* type_name, int interfaces);
/* The items of the collection behind a handle as a new Python list made
 * through the assembly's write callbacks; NULL with the Python error pending
 * (SystemError-free: a .NET failure is raised through the exception callback). */
VELMORA_STANDIN_API void* velmora_standin_interop_items(const char* assembly, void* handle);
/* Number of items of the collection behind a handle; -1 when it is none. */
VELMORA_STANDIN_API int velmora_standin_interop_count(void* handle);
/* 1 when the object behind a handle was disposed, 0 when not, -1 for no object. */
VELMORA_STANDIN_API int velmora_standin_interop_disposed(void* handle);

/* Calls entry `entry` of sub-table `group` (0 read, 1 write, 2 buffer, 3
 * object API, 4 iterator, 5 untyped collection, 6 object list, 7 object
 * sequence; raw I/O: velmora_standin_streams_rawio) of the assembly's static
 * table with `count`
 * arguments, each given as a 64-bit integer (pointers, Python objects by
 * address, integer values; a double as its bit pattern), converted to the
 * entry's exact parameter types. Returns the entry's result widened
 * to 64 bits (pointers as addresses; 0 for entries without one). Then takes
 * any Python error the call left pending through the module's catch-and-clear
 * callback: its text is returned by velmora_standin_interop_last_error until
 * the next call. An unknown entry, a wrong argument count or a missing table
 * returns 0 with velmora_standin_interop_last_error giving "bad call: ...". */
VELMORA_STANDIN_API long long velmora_standin_interop_call(const char* assembly, int group, int entry,
                                                           const long long* args, int count);
/* The Python error text the last velmora_standin_interop_call left pending,
 * NULL when it left none. */
VELMORA_STANDIN_API const char* velmora_standin_interop_last_error(void);

#ifdef __cplusplus
}
#endif

#endif /* VELMORA_STANDIN_INTEROP_H */
