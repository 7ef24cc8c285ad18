// Plugin libraries loaded from the runtime's own directory (plugin_library.h).
#include "runtime/plugin_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <string>

#include "standin.h"

namespace velmora::standin {

namespace {

std::string own_directory() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&plugin_entry), &info) || !info.dli_fname) return {};
    std::string path(info.dli_fname);
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

[[noreturn]] void not_found(const std::string& file_name, const char* reason) {
    throw DotNetException{"System.DllNotFoundException", "Unable to load shared library '" + file_name +
                                                             "' or one of its dependencies: " +
                                                             (reason ? reason : "unknown error")};
}

}  // namespace

void* plugin_entry(const char* file_name, const char* symbol) {
    static std::mutex mutex;
    static std::map<std::string, void*> loaded;  // each stays loaded
    std::lock_guard<std::mutex> lock(mutex);
    void*& handle = loaded[file_name];
    if (!handle) {
        handle = dlopen((own_directory() + file_name).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) not_found(file_name, dlerror());
    }
    void* entry = dlsym(handle, symbol);
    if (!entry) not_found(file_name, dlerror());
    return entry;
}

}  // namespace velmora::standin
