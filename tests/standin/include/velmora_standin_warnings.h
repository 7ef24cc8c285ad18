/* Test control of warning callbacks: a .NET-made callback object that
 * records the warnings it receives. Reached like velmora_standin.h; never
 * used by the product. */
#ifndef VELMORA_STANDIN_WARNINGS_H
#define VELMORA_STANDIN_WARNINGS_H

#ifdef __cplusplus
extern "C" {
#endif

#define VELMORA_STANDIN_WARNINGS_API __attribute__((visibility("default")))

/* A fresh handle to a new IWarningCallback object that records each warning
 * and answers ReturnAction.Continue, or Abort from its `abort_at`-th warning
 * on (counted from 1; 0 or less: never). NULL on failure. */
VELMORA_STANDIN_WARNINGS_API void* velmora_standin_warning_recorder(int abort_at);
/* The recorded warnings, one a line: "<WarningType value>\t<record's .NET type>\t<description>\n",
 * UTF-8, written into `buffer` (NUL-terminated when it fits). The length
 * the whole text needs, or -1 when `recorder` is no recorder. */
VELMORA_STANDIN_WARNINGS_API int velmora_standin_warning_records(void* recorder, char* buffer, int size);

#ifdef __cplusplus
}
#endif

#endif
