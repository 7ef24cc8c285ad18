/* Test-control functions of the conversion probe "Velmora.Testing.Echo" in
 * the stand-in's test library (libvelmora_standin_testing.so); used by the conversion tests, never
 * by the product.
 *
 * Every Echo method records what it received as text, fields separated by
 * "|", starting with the method name. Integers are decimal, floating-point
 * values the hex of their bytes in memory order, data (string storage, byte
 * buffers, GUIDs) the hex of the bytes as lent, DateTime values as
 * "<ticks>|<kind>":
 *   EchoSByte|<v> ... EchoUInt64|<v>, EchoChar|<code unit>, EchoBoolean|<byte>
 *   EchoSingle|<hex>, EchoDouble|<hex>
 *   EchoString|-1 (None) or EchoString|<length>|<kind>|<data>
 *   EchoBytes|<acquired>|-1 (None) or EchoBytes|<acquired>|<length>|<data>
 *   EchoDecimal|<lo>|<mid>|<hi>|<flags>, EchoGuid|<16 bytes>
 *   EchoDateTime|<ticks>|<kind>, EchoDateTimeOffset|<ticks>|<kind>|<offset>
 *   EchoTimeSpan|<ticks>, EchoNullableInt32|0 or EchoNullableInt32|1|<v>
 *   IncrementByRef|<v>
 *   EchoObject|<kind>|... : what .NET read through the static callback table
 *     0 "None" (the value is the None object) or the pointer; 1, 2 the .NET
 *     type name of the handle; 3 <length>|<kind>|<data>; 4
 *     <acquired>|<length>|<data>; 5 <byte>; 6 <width code>|<value>; 7 <hex>;
 *     8, 9 <lo>|<mid>|<hi>|<flags>; 10, 12 1|<ticks>|<kind> or
 *     2|<ticks>|<kind>|<offset>; 11 1|<ticks>|<kind>; 13 1|<ticks>;
 *     14 <16 bytes>; 15, 16 nothing; "error" when the read callback failed.
 */
#ifndef VELMORA_STANDIN_CONV_H
#define VELMORA_STANDIN_CONV_H

#include "velmora_standin.h"

#ifdef __cplusplus
extern "C" {
#endif

/* What the last Echo call received; "" before the first (or after a reset).
 * Valid until the next call of this function on the same thread. */
VELMORA_STANDIN_API const char* velmora_standin_conv_last(void);
/* Echo calls since the start (or the last reset). */
VELMORA_STANDIN_API int velmora_standin_conv_call_count(void);
/* Forgets the last call, the count and the local offset. */
VELMORA_STANDIN_API void velmora_standin_conv_reset(void);
/* The offset from UTC, in ticks, that DateTime results of kind Local carry
 * (0 until set). */
VELMORA_STANDIN_API void velmora_standin_conv_set_local_offset(long long ticks);

#ifdef __cplusplus
}
#endif

#endif /* VELMORA_STANDIN_CONV_H */
