// Plugin libraries loaded from the runtime's own directory (plugin_library.h).
#include "runtime/plugin_library.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include <map>
#include <mutex>
#include <string>

#include "standin.h"

namespace velmora::standin {

namespace {

// The absolute directory of this library, with its final slash; empty when
// it cannot be told. Taken while the library loads: a relative name the
// loader was given is resolved against the working directory it used.
std::string own_directory() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&plugin_entry), &info) || !info.dli_fname) return {};
    char resolved[PATH_MAX];
    if (!realpath(info.dli_fname, resolved)) return {};
    std::string path(resolved);
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

const std::string kOwnDirectory = own_directory();

[[noreturn]] void not_found(const char* name, const char* reason) {
    throw DotNetException{"System.DllNotFoundException", std::string("Unable to load shared library '") + name +
                                                             "' or one of its dependencies: " +
                                                             (reason ? reason : "unknown error")};
}

}  // namespace

void* plugin_entry(const char* file_name, const char* symbol) {
    static std::mutex mutex;
    static std::map<std::string, void*> loaded;  // each stays loaded
    std::lock_guard<std::mutex> lock(mutex);
    if (kOwnDirectory.empty()) not_found(file_name, "the runtime's own directory is unknown");
    void*& handle = loaded[file_name];
    if (!handle) {
        handle = dlopen((kOwnDirectory + file_name).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) not_found(file_name, dlerror());
    }
    dlerror();
    void* entry = dlsym(handle, symbol);
    if (!entry) not_found(file_name, dlerror());
    return entry;
}

}  // namespace velmora::standin
