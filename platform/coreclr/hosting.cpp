// The CoreCLR hosting interface as the wrapper library calls it.
#include <cstdio>
#include <new>
#include <string>

#include "standin.h"
#include "state.h"
#include "velmora_standin_hosting.h"

using namespace velmora::standin;

namespace {

int g_host_token;  // its address is the host handle
constexpr unsigned int kDomainId = 1;

std::string str(const char* text) { return text ? text : ""; }

bool is_current_domain(void* host_handle, unsigned int domain_id) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.domain.up && host_handle == &g_host_token && domain_id == kDomainId;
}

}  // namespace

extern "C" {

VELMORA_STANDIN_API int coreclr_initialize(const char* exe_path, const char* app_domain_friendly_name,
                                           int property_count, const char** property_keys,
                                           const char** property_values, void** host_handle,
                                           unsigned int* domain_id) try {
    journal("coreclr_initialize|" + str(exe_path) + "|" + str(app_domain_friendly_name) + "|" +
            std::to_string(property_count));
    load_test_libraries();
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.config.init_status_set && s.config.init_status != 0) return s.config.init_status;
    if (s.domain.up || !host_handle || !domain_id || property_count < 0 ||
        (property_count > 0 && (!property_keys || !property_values)))
        return VELMORA_STANDIN_E_FAIL;
    s.domain.exe_path = str(exe_path);
    s.domain.name = str(app_domain_friendly_name);
    s.domain.properties.clear();
    for (int i = 0; i < property_count; ++i) s.domain.properties.emplace_back(str(property_keys[i]), str(property_values[i]));
    s.domain.up = true;
    ++s.domain.init_count;
    *host_handle = &g_host_token;
    *domain_id = kDomainId;
    return 0;
} catch (...) {
    return VELMORA_STANDIN_E_FAIL;
}

VELMORA_STANDIN_API int coreclr_create_delegate(void* host_handle, unsigned int domain_id, const char* assembly_name,
                                                const char* type_name, const char* method_name, void** delegate) try {
    journal("coreclr_create_delegate|" + str(assembly_name) + "|" + str(type_name) + "|" + str(method_name));
    if (!is_current_domain(host_handle, domain_id) || !assembly_name || !type_name || !method_name || !delegate)
        return VELMORA_STANDIN_E_FAIL;
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        const std::string method = std::string(type_name) + "::" + method_name;
        if (s.config.missing_methods.count(method) || s.config.missing_methods.count(assembly_name + ("/" + method)))
            return VELMORA_STANDIN_COR_E_MISSINGMETHOD;
        if (auto armed = s.out_of_memory_next.find(method); armed != s.out_of_memory_next.end()) {
            s.out_of_memory_next.erase(armed);
            return VELMORA_STANDIN_E_OUTOFMEMORY;
        }
    }
    const ShimClass* cls = find_shim_class(assembly_name, type_name);
    if (!cls) return VELMORA_STANDIN_COR_E_TYPELOAD;
    const ShimMethod* method = find_shim_method(*cls, method_name);
    if (!method) return VELMORA_STANDIN_COR_E_MISSINGMETHOD;
    int slot = assembly_slot(assembly_name);
    if (slot < 0) {
        std::fprintf(stderr, "velmora stand-in: no free assembly slot for '%s' (%d in use)\n", assembly_name,
                     kAssemblySlots);
        return VELMORA_STANDIN_E_FAIL;
    }
    *delegate = method->thunk(*cls, *method, slot);
    return 0;
} catch (const std::bad_alloc&) {
    return VELMORA_STANDIN_E_OUTOFMEMORY;
} catch (...) {
    return VELMORA_STANDIN_E_FAIL;
}

VELMORA_STANDIN_API int coreclr_shutdown_2(void* host_handle, unsigned int domain_id, int* latched_exit_code) try {
    journal("coreclr_shutdown_2");
    if (!is_current_domain(host_handle, domain_id)) return VELMORA_STANDIN_E_FAIL;
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.domain.up = false;
    if (latched_exit_code) *latched_exit_code = 0;
    return 0;
} catch (...) {
    return VELMORA_STANDIN_E_FAIL;
}

}  // extern "C"
