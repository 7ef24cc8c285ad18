/* Test-control functions of the stand-in's test library for the drawing
 * module's generic collections: typed .NET arrays T[] named by the
 * eight-hex-digit tag of their element type ("FCB07591" for System.Single,
 * ...), and the element readers of a module's generic callback table. Used by
 * tests, never by the product.
 *
 * Functions that take an `assembly` call into Python through that module's
 * callback tables, so they must be called with the GIL held (from Python:
 * ctypes.PyDLL, which raises an error they leave pending).
 */
#ifndef VELMORA_STANDIN_GENERIC_H
#define VELMORA_STANDIN_GENERIC_H

#include "velmora_standin.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A fresh handle to a new typed array of `length` default elements (0, an
 * empty record, null); NULL for an unknown tag or a negative length. */
VELMORA_STANDIN_API void* velmora_standin_generic_new_array(const char* tag, int length);
/* The same for the element type of an interop assembly's own generic
 * collections (velmora_standin_generic_new_array: the drawing module's), and
 * a new System.Collections.Generic.List<T> of that element type (what its
 * IList<T>, ICollection<T> and IEnumerable<T> shims take). */
VELMORA_STANDIN_API void* velmora_standin_generic_new_array_in(const char* assembly, const char* tag, int length);
VELMORA_STANDIN_API void* velmora_standin_generic_new_list_in(const char* assembly, const char* tag, int length);
/* Stores the .NET object behind `object` (NULL: null) at `index` of a typed
 * array or list of .NET objects, whatever its type; 1 done, 0 not. */
VELMORA_STANDIN_API int velmora_standin_generic_put_object(void* array, int index, void* object);

/* What a shim method taking a T[] parameter reads from the argument
 * {kind, value} (kind 0 a .NET array handle, 2 a Python list, 3 a Python
 * sequence, read item by item through the assembly's element readers), as
 * velmora_standin_generic_describe describes a typed array; "null" for a
 * null array. NULL with a Python error pending: the reader's own error when
 * an item did not convert (.NET returns at once), or the .NET exception
 * raised through the assembly's exception callback. Valid until the next call. */
VELMORA_STANDIN_API const char* velmora_standin_generic_read_array(const char* assembly, const char* tag, int kind,
                                                                   void* value);

/* A fresh handle to the object behind a live handle (another reference to
 * the same .NET array); NULL for a handle that is not live. */
VELMORA_STANDIN_API void* velmora_standin_generic_new_handle(void* handle);

/* The elements of the typed array behind a handle as text, separated by ";"
 * (numbers as %.9g or decimal, records as "(x,y)", colours as "(a,r,g,b:state)",
 * GUIDs and byte arrays in hex, byte arrays with a leading "b", strings as
 * they are, objects by .NET type name, "null" for null); NULL for a handle
 * that is no typed array. Valid until the next call. */
VELMORA_STANDIN_API const char* velmora_standin_generic_describe(void* array);

/* Calls element reader `position` (0-17 list readers, 18-35 sequence
 * readers) of the assembly's generic table on item `index` of `source`, as
 * .NET reads one element, and returns the reader's code (0, -1, -2); -100
 * for a bad call. On 0 the element read is described by
 * velmora_standin_generic_last_item (as velmora_standin_generic_describe
 * describes one element). On failure the Python error the reader left
 * pending is taken through the assembly's catch-and-clear callback and its
 * text kept for velmora_standin_generic_last_error; no error is pending
 * afterwards. A sequence reader's item reference is released at once, or
 * kept (keep non-zero) until velmora_standin_generic_release_kept. */
VELMORA_STANDIN_API int velmora_standin_generic_read_item(const char* assembly, int position, void* source,
                                                          int index, int keep);
VELMORA_STANDIN_API const char* velmora_standin_generic_last_item(void);
/* The text of the error the last failed read left, "" when it left none. */
VELMORA_STANDIN_API const char* velmora_standin_generic_last_error(void);
/* Releases the kept item references; returns how many there were. */
VELMORA_STANDIN_API int velmora_standin_generic_release_kept(void);

#ifdef __cplusplus
}
#endif

#endif /* VELMORA_STANDIN_GENERIC_H */
