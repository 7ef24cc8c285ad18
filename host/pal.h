#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Platform layer: executable path, environment, paths, folder scans and dynamic loading.
// Strings are byte strings; paths use '/'.
namespace pal {

// Resolved path of the running executable; empty when /proc/self/exe cannot be read
// or names a path longer than 4095 bytes.
std::string get_entry_point_exe();

// True only when the variable exists and is not empty; otherwise `value` is emptied.
bool getenv(const char* name, std::string& value);

// The part before the last '/': "" when there is none, "/" for a root-level path.
std::string path_get_directory(const std::string& path);

// `path` becomes `part` when empty, else path + "/" + part.
void path_append(std::string& path, const std::string& part);

inline std::string build_path(std::string base) { return base; }

// `base` with every part appended by path_append, in order.
template <typename... Parts>
std::string build_path(std::string base, const std::string& part, const Parts&... parts) {
    path_append(base, part);
    return build_path(std::move(base), parts...);
}

// True for an empty path or one that does not start with '/'.
bool path_is_relative(const std::string& path);

// True when the path can be opened for reading (directories included).
bool is_file_exists(const std::string& path);

// Appends the sub-directories of `folder` in listing order (in debug mode their "debug"
// sub-folders, where present). Links and entries of unreported type are skipped.
void get_app_folders(const std::string& folder, bool debug, std::vector<std::string>& folders);

// Chooses the highest "netcoreM.m" sub-folder of `folder` that holds `file_name`.
// Returns false and leaves `path` unchanged when there is none.
bool get_major_netcore_path(const std::string& folder, const std::string& file_name, std::string& path);

// The elements joined with `separator`; with `unique`, repeats of an element already written are skipped.
std::string join(const std::vector<std::string>& list, char separator, bool unique);
std::string join_unique(const std::vector<std::string>& list, char separator);

// Each element, made absolute against `base` when relative, followed by `separator`;
// trailing separators are then removed unless nothing else is left.
std::string join_to_full_path(const std::string& base, const std::vector<std::string>& list, char separator);

// dlopen(RTLD_NOW | RTLD_NOLOAD): finds a library the process has already loaded.
bool get_module(const std::string& path, void*& handle);
// dlopen(RTLD_NOW | RTLD_GLOBAL); null on failure.
void* load_library(const std::string& path);
void* get_symbol(void* handle, const char* name);
void free_library(void* handle);

// The formatted text followed by "\r\n"; write errors are ignored.
void out_vprintf(const char* format, va_list args);
void err_vprintf(const char* format, va_list args);

// strtol in base 10, truncated to int32; 0 for a text without leading digits.
int32_t to_int(const std::string& text);

// The C library's text for an error number.
std::string to_error_string(uint32_t code);

// prefix + "0x" + code in lower-case hexadecimal (32-bit two's complement) + suffix.
std::string to_error_string_with_status_code(const std::string& prefix, int32_t code, const std::string& suffix);

}  // namespace pal
