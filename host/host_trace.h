#pragma once

// Host tracing, switched on per module by COREHOST_TRACE (a value above 0).
namespace trace {

void initialize();
void enable();
void disable();
bool is_enabled();

// Lines go to standard output, and only while tracing is on.
void info(const char* format, ...) __attribute__((format(printf, 1, 2)));
void verbose(const char* format, ...) __attribute__((format(printf, 1, 2)));
void warning(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Always written, to standard error.
void error(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace trace
