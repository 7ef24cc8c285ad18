/* Test-control interface of the stand-in runtime, exported by the stand-in's
 * test library (libvelmora_standin_testing.so), which works on the state of
 * the libcoreclr.so it is linked against.
 *
 * Reached by tests with dlopen(<test library>) and dlsym, or with Python
 * ctypes; loading the test library over a loaded runtime brings no second
 * copy of it (its libcoreclr.so dependency is the one loaded). The product
 * never calls it.
 *
 * Strings returned here stay valid until the data they come from changes
 * (the journal until velmora_standin_journal_clear, the domain strings until
 * the next successful coreclr_initialize).
 */
#ifndef VELMORA_STANDIN_H
#define VELMORA_STANDIN_H

#include "velmora_standin_hosting.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Journal: one entry per hosting entry call and per shim call, e.g.
 *   "coreclr_initialize|/usr/bin/python3.10|VelmoraCLRHostDomain|5"
 *   "coreclr_create_delegate|Velmora.Kelvane|Velmora.Tessfold.Interop.ExchangeHost|GetTypeName"
 *   "coreclr_shutdown_2"
 *   "call|<assembly>|<type>|<method>|<arg>..."   (pointers as 0x..., null as "null")
 *   "raise|<assembly>|<exception type>|<message>" (a .NET exception handed to a module)
 *   "event|PrintDocument|<event>|<arguments>"     (an event of a print job, velmora_standin_printing.h) */
VELMORA_STANDIN_API int velmora_standin_journal_count(void);
VELMORA_STANDIN_API const char* velmora_standin_journal_entry(int index); /* NULL when out of range */
VELMORA_STANDIN_API void velmora_standin_journal_clear(void);
/* Journaling is on at start; benchmarks switch it off to keep memory flat. */
VELMORA_STANDIN_API void velmora_standin_journal_set_enabled(int enabled);

/* The domain as created by coreclr_initialize. */
VELMORA_STANDIN_API int velmora_standin_domain_initialized(void); /* 1 while up */
VELMORA_STANDIN_API int velmora_standin_domain_init_count(void);  /* successful coreclr_initialize calls */
VELMORA_STANDIN_API const char* velmora_standin_domain_exe_path(void);
VELMORA_STANDIN_API const char* velmora_standin_domain_name(void);
VELMORA_STANDIN_API int velmora_standin_domain_property_count(void);
VELMORA_STANDIN_API const char* velmora_standin_domain_property_key(int index);   /* NULL when out of range */
VELMORA_STANDIN_API const char* velmora_standin_domain_property_value(int index); /* NULL when out of range */

/* Objects. */
VELMORA_STANDIN_API long long velmora_standin_live_handles(void);
/* A fresh handle to a new plain object of that .NET type. */
VELMORA_STANDIN_API void* velmora_standin_new_object(const char* dotnet_type_name);
/* The .NET full type name of the object behind a live handle, NULL otherwise.
 * Valid as long as the object lives. */
VELMORA_STANDIN_API const char* velmora_standin_handle_type_name(void* handle);
/* The type key of a .NET type name (the same key every object of that type carries). */
VELMORA_STANDIN_API long long velmora_standin_type_key(const char* dotnet_type_name);

/* Exceptions: the next shim call of that method raises that .NET exception
 * through the exception callback of the calling assembly, then returns a
 * default result (0, null, false). Several armed throws are used in order. */
VELMORA_STANDIN_API void velmora_standin_throw_next(const char* type_full_name, const char* method,
                                                    const char* exception_type, const char* message);

/* Per-assembly state handed over through the exchange host.
 * name = the setter's method name ("SetExceptionCallback", "SetCatchAndClearErrorCallback",
 * "SetU16StrBuilderCallback", "SetPyStrBuilderCallback", "SetPyUnraisableStrBuilderCallback",
 * "SetPyBytesBuilderCallback", "SetPyStaticCallbacks", "SetPyGenericCallbacks");
 * the result is what the module handed over, NULL when nothing was (or the names are unknown). */
VELMORA_STANDIN_API void* velmora_standin_callback(const char* assembly, const char* name);
/* Calls of InitServices made through that assembly's delegates. */
VELMORA_STANDIN_API int velmora_standin_init_services_count(const char* assembly);

#ifdef __cplusplus
}
#endif

#endif /* VELMORA_STANDIN_H */
