#include "host_trace.h"

#include <cstdarg>
#include <string>

#include "pal.h"

namespace trace {
namespace {

bool g_enabled = false;

}  // namespace

void initialize() {
    if (g_enabled)
        return;
    std::string value;
    if (pal::getenv("COREHOST_TRACE", value) && pal::to_int(value) > 0) {
        g_enabled = true;
        info("%s", "CLR host tracing enabled");
    }
}

void enable() { g_enabled = true; }
void disable() { g_enabled = false; }
bool is_enabled() { return g_enabled; }

#define VELMORA_TRACE_TO(sink)      \
    do {                            \
        va_list args;               \
        va_start(args, format);     \
        sink(format, args);         \
        va_end(args);               \
    } while (false)

void info(const char* format, ...) {
    if (g_enabled)
        VELMORA_TRACE_TO(pal::out_vprintf);
}

void verbose(const char* format, ...) {
    if (g_enabled)
        VELMORA_TRACE_TO(pal::out_vprintf);
}

void warning(const char* format, ...) {
    if (g_enabled)
        VELMORA_TRACE_TO(pal::out_vprintf);
}

void error(const char* format, ...) { VELMORA_TRACE_TO(pal::err_vprintf); }

}  // namespace trace
