/* Test-control functions of the probe type family "Velmora.Probe" in the
 * stand-in's test library (libvelmora_standin_testing.so); used by the tests of the test-only probe
 * module, never by the product.
 *
 * Probe objects have one or two int32 fields; ToString gives "<Name>(<a>)"
 * or "<Name>(<a>, <b>)" with the last segment of the type name, GetHashCode
 * the first field (mixed with the second for pairs), and Equals compares the
 * type and the fields. Any type name may be used: the family's own names
 * (Velmora.Probe.Widget, .Gadget, .SuperGadget, .Sprocket, .Span) are
 * assignable to their bases and interfaces, other names to nothing.
 */
#ifndef VELMORA_STANDIN_PROBE_H
#define VELMORA_STANDIN_PROBE_H

#include "velmora_standin.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A fresh handle to a new probe object of that .NET type; NULL on failure. */
VELMORA_STANDIN_API void* velmora_standin_probe_new_object(const char* dotnet_type_name, int value);
/* The same for a value type with two fields (such as Velmora.Probe.Span). */
VELMORA_STANDIN_API void* velmora_standin_probe_new_struct(const char* dotnet_type_name, int first, int second);

#ifdef __cplusplus
}
#endif

#endif /* VELMORA_STANDIN_PROBE_H */
