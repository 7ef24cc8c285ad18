/* Hosting interface of the stand-in runtime (libcoreclr.so): the status
 * codes its entry points coreclr_initialize, coreclr_create_delegate and
 * coreclr_shutdown_2 return, and how many interop assemblies can bind shim
 * methods. These entry points (and the runtime's internal C++ interface for
 * the test library) are all libcoreclr.so exports; the test-control API is
 * in the stand-in's test library (tests/standin, velmora_standin.h).
 */
#ifndef VELMORA_STANDIN_HOSTING_H
#define VELMORA_STANDIN_HOSTING_H

#define VELMORA_STANDIN_API __attribute__((visibility("default")))

/* Status codes (HRESULTs) returned by the hosting entry points. */
#define VELMORA_STANDIN_E_FAIL ((int)0x80004005)
#define VELMORA_STANDIN_COR_E_MISSINGMETHOD ((int)0x80131513)
#define VELMORA_STANDIN_COR_E_TYPELOAD ((int)0x80131522)

/* Number of distinct assemblies that can bind shim methods in one process. */
#define VELMORA_STANDIN_ASSEMBLY_SLOTS 8

#endif /* VELMORA_STANDIN_HOSTING_H */
