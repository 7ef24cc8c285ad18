#include "pal.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "netcore_version_parser.h"

namespace pal {
namespace {

// Calls `visit` with the name of every sub-directory of `folder`, in listing order.
bool for_each_subdirectory(const std::string& folder, const std::function<void(const char*)>& visit) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_type != DT_DIR || std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        visit(entry->d_name);
    }
    ::closedir(dir);
    return true;
}

std::string child_path(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

}  // namespace

std::string get_entry_point_exe() {
    // One byte more than a path may hold tells a path that does not fit.
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer)
        return std::string();
    return std::string(buffer, static_cast<size_t>(length));
}

bool getenv(const char* name, std::string& value) {
    const char* text = ::getenv(name);
    if (!text || !*text) {
        value.clear();
        return false;
    }
    value = text;
    return true;
}

bool is_file_exists(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

void get_app_folders(const std::string& folder, bool debug, std::vector<std::string>& folders) {
    for_each_subdirectory(folder, [&](const char* name) {
        std::string candidate = child_path(folder, name);
        if (!debug) {
            folders.push_back(std::move(candidate));
            return;
        }
        path_append(candidate, "debug");
        if (is_file_exists(candidate))
            folders.push_back(std::move(candidate));
    });
}

bool get_major_netcore_path(const std::string& folder, const std::string& file_name, std::string& path) {
    std::vector<NetcoreFolder> versions;
    const bool opened = for_each_subdirectory(folder, [&](const char* name) {
        NetcoreFolder found;
        if (try_parse(name, found.version)) {
            found.name = name;
            versions.push_back(std::move(found));
        }
    });
    if (!opened)
        return false;
    std::stable_sort(versions.begin(), versions.end(),
                     [](const NetcoreFolder& a, const NetcoreFolder& b) { return a.version < b.version; });
    for (auto it = versions.rbegin(); it != versions.rend(); ++it) {
        std::string candidate = child_path(folder, it->name);
        if (is_file_exists(build_path(candidate, file_name))) {
            path = std::move(candidate);
            return true;
        }
    }
    return false;
}

bool get_module(const std::string& path, void*& handle) {
    handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    return handle != nullptr;
}

void* load_library(const std::string& path) { return ::dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL); }

void* get_symbol(void* handle, const char* name) { return ::dlsym(handle, name); }

void free_library(void* handle) { ::dlclose(handle); }

void out_vprintf(const char* format, va_list args) {
    std::vfprintf(stdout, format, args);
    std::fputs("\r\n", stdout);
}

void err_vprintf(const char* format, va_list args) {
    std::vfprintf(stderr, format, args);
    std::fputs("\r\n", stderr);
}

std::string to_error_string(uint32_t code) { return std::strerror(static_cast<int>(code)); }

}  // namespace pal
