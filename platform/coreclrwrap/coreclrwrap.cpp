// libvelmora.embed.coreclrwrap.so: the five coreclr_wrap_* entry points over
// the hosting interface of the libcoreclr.so it is told to load.
//
// State is plain data (no destructors), so coreclr_wrap_shutdown works when
// it is called from another library's static destructor at process exit.
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

#define WRAP_API extern "C" __attribute__((visibility("default")))

namespace {

constexpr int kFail = static_cast<int>(0x80004005u);

using InitializeFn = int (*)(const char*, const char*, int, const char**, const char**, void**, unsigned int*);
using CreateDelegateFn = int (*)(void*, unsigned int, const char*, const char*, const char*, void**);
using ShutdownFn = int (*)(void*, unsigned int, int*);

struct Runtime {
    void* library;
    InitializeFn initialize;
    CreateDelegateFn create_delegate;
    ShutdownFn shutdown;
    void* host_handle;
    unsigned int domain_id;
    bool domain_up;
};

Runtime g_runtime;     // zero-initialised
std::mutex g_mutex;    // trivially destructible on this platform's ABI

template <typename Fn>
bool bind(void* library, const char* name, Fn& out) {
    out = reinterpret_cast<Fn>(dlsym(library, name));
    return out != nullptr;
}

}  // namespace

WRAP_API int coreclr_wrap_load(const char* libcoreclr_path) {
    const char* fail = std::getenv("VELMORA_STANDIN_FAIL_LOAD");
    if (fail && std::strcmp(fail, "1") == 0) return 0;
    if (!libcoreclr_path) return 0;
    std::lock_guard lock(g_mutex);
    if (g_runtime.library) return 1;
    void* library = dlopen(libcoreclr_path, RTLD_NOW | RTLD_LOCAL);
    if (!library) return 0;
    Runtime loaded{library, nullptr, nullptr, nullptr, nullptr, 0, false};
    if (!bind(library, "coreclr_initialize", loaded.initialize) ||
        !bind(library, "coreclr_create_delegate", loaded.create_delegate) ||
        !bind(library, "coreclr_shutdown_2", loaded.shutdown)) {
        dlclose(library);
        return 0;
    }
    g_runtime = loaded;
    return 1;
}

WRAP_API int coreclr_wrap_initialize(const char* exe_path, const char* domain_name, int property_count,
                                     const char** keys, const char** values) {
    std::lock_guard lock(g_mutex);
    if (!g_runtime.library || g_runtime.domain_up) return kFail;
    void* host_handle = nullptr;
    unsigned int domain_id = 0;
    int status = g_runtime.initialize(exe_path, domain_name, property_count, keys, values, &host_handle, &domain_id);
    if (status != 0) return status;
    g_runtime.host_handle = host_handle;
    g_runtime.domain_id = domain_id;
    g_runtime.domain_up = true;
    return 0;
}

WRAP_API int coreclr_wrap_create_delegate(const char* assembly, const char* type_full_name, const char* method,
                                          void** out_delegate) {
    CreateDelegateFn create;
    void* host_handle;
    unsigned int domain_id;
    {
        std::lock_guard lock(g_mutex);
        if (!g_runtime.domain_up) return kFail;
        create = g_runtime.create_delegate;
        host_handle = g_runtime.host_handle;
        domain_id = g_runtime.domain_id;
    }
    return create(host_handle, domain_id, assembly, type_full_name, method, out_delegate);
}

WRAP_API int coreclr_wrap_is_domain_initialized(void) {
    std::lock_guard lock(g_mutex);
    return g_runtime.domain_up ? 1 : 0;
}

WRAP_API int coreclr_wrap_shutdown(void) {
    std::lock_guard lock(g_mutex);
    if (!g_runtime.domain_up) return kFail;
    int exit_code = 0;
    int status = g_runtime.shutdown(g_runtime.host_handle, g_runtime.domain_id, &exit_code);
    g_runtime.domain_up = false;
    g_runtime.host_handle = nullptr;
    return status;
}
