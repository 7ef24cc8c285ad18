/* Test-control interface of the stand-in runtime for the runtime module
 * velmora.kelvane: its GC host worker, its GIL callbacks and direct calls of
 * its exception bridge. Exported by the stand-in's test library like
 * velmora_standin.h.
 */
#ifndef VELMORA_STANDIN_KELVANE_H
#define VELMORA_STANDIN_KELVANE_H

#include "velmora_standin.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Calls of GcHost Initialize and Join, and whether the worker is running. */
VELMORA_STANDIN_API int velmora_standin_kelvane_gc_initialize_count(void);
VELMORA_STANDIN_API int velmora_standin_kelvane_gc_join_count(void);
VELMORA_STANDIN_API int velmora_standin_kelvane_gc_running(void);
/* Times the worker took the GIL through the GIL callbacks. */
VELMORA_STANDIN_API long long velmora_standin_kelvane_gil_taken_count(void);
/* Asks the worker for one round under the GIL and waits up to timeout_ms for
 * it: 1 when done, 0 otherwise. Call it with the GIL released. */
VELMORA_STANDIN_API int velmora_standin_kelvane_gc_collect(int timeout_ms);
/* Entry 0..2 of the GIL callback table handed over, NULL when none was. */
VELMORA_STANDIN_API void* velmora_standin_kelvane_gil_callback(int index);

/* The functions below call into the interpreter: call them with the GIL held
 * (ctypes.PyDLL). `exception` is a PyObject* exception instance or NULL; when
 * given, it is made the pending error first (with its __traceback__ when
 * with_traceback is non-zero). */

/* Hands a .NET exception to the assembly's exception callback; type_name and
 * message are made into str by the assembly's str builder, NULL stays NULL.
 * 0 when the callback was called, -1 when the assembly handed none over. */
VELMORA_STANDIN_API int velmora_standin_kelvane_raise(const char* assembly, const char* type_name,
                                                      const char* message, void* exception,
                                                      int with_traceback);
/* Calls the assembly's catch-and-clear callback as .NET does after a failed
 * Python callback and returns its result (-2 when none was handed over).
 * *holder_set tells whether the holder was written. On success the text is
 * copied (UTF-8, lone surrogates encoded as three bytes) and the holder is
 * released, as .NET does. */
VELMORA_STANDIN_API int velmora_standin_kelvane_catch_and_clear(const char* assembly, void* exception,
                                                                int with_traceback, int* holder_set);
/* Text and character width of the last successful catch-and-clear. */
VELMORA_STANDIN_API const char* velmora_standin_kelvane_caught_text(void);
VELMORA_STANDIN_API int velmora_standin_kelvane_caught_kind(void);

#ifdef __cplusplus
}
#endif

#endif /* VELMORA_STANDIN_KELVANE_H */
