// Runs one host scenario in a fresh process and prints what it saw as "@key=value" lines.
// Usage: host_e2e_driver start [debug] | exchange <assembly> | object_host <assembly>
//        | host_classes <assembly> | modules <module a> <module b>
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "exceptions.h"
#include "exchange_host.h"
#include "host_environment.h"
#include "object_host.h"

namespace {

void put(const char* key, const std::string& value) { std::printf("@%s=%s\n", key, value.c_str()); }
void put(const char* key, long long value) { put(key, std::to_string(value)); }

// Test-control interface of the stand-in runtime: its test library, opened
// only over the runtime the host loaded (its libcoreclr.so dependency is then
// that copy).
struct Standin {
    void* library = ::dlopen(VELMORA_TEST_NETCORE_DIR "/libcoreclr.so", RTLD_NOW | RTLD_NOLOAD)
                        ? ::dlopen(VELMORA_TEST_STANDIN_TESTING_PATH, RTLD_NOW | RTLD_LOCAL)
                        : nullptr;

    template <typename Fn>
    Fn get(const char* name) const {
        return library ? reinterpret_cast<Fn>(::dlsym(library, name)) : nullptr;
    }
    int call_int(const char* name) const {
        auto fn = get<int (*)()>(name);
        return fn ? fn() : -1;
    }
    std::string call_str(const char* name) const {
        auto fn = get<const char* (*)()>(name);
        const char* text = fn ? fn() : nullptr;
        return text ? text : "(null)";
    }
    std::string call_str(const char* name, int index) const {
        auto fn = get<const char* (*)(int)>(name);
        const char* text = fn ? fn(index) : nullptr;
        return text ? text : "(null)";
    }
    long long live_handles() const {
        auto fn = get<long long (*)()>("velmora_standin_live_handles");
        return fn ? fn() : -1;
    }
    void* new_object(const char* type_name) const {
        auto fn = get<void* (*)(const char*)>("velmora_standin_new_object");
        return fn ? fn(type_name) : nullptr;
    }
};

// Starts the environment; false (with the failure printed) when it throws.
bool start(bool debug) {
    try {
        HostEnvironment* environment = HostEnvironment::instance(debug, "velmora");
        put("result", "ok");
        put("first_load", environment->is_first_load());
        put("domain_ready", environment->is_domain_ready());
        put("exe", environment->get_exe_path());
        put("netcore", environment->get_netcore_folder());
        put("assembly_path", environment->get_product_assembly_path());
        put("wrapper_name", environment->get_libcoreclr_wrap_name());
        return true;
    } catch (const HostException& failure) {
        put("error", failure.what());
        put("error_type", "HostException");
        put("error_code", failure.error_code());
    } catch (const std::exception& failure) {
        put("error", failure.what());
        put("error_type", "std");
    }
    try {
        HostEnvironment::instance();
        put("again", "ok");
    } catch (const std::exception& failure) {
        put("again", failure.what());
    }
    return false;
}

template <typename Host>
std::string slot_flags(const Host& host) {
    std::string flags;
    for (int i = 0; i < Host::slot_count; ++i)
        flags += host.is_slot_bound(i) ? '1' : '0';
    return flags;
}

bool initialize_exchange(const char* assembly) {
    ExchangeHost* exchange = ExchangeHost::get_instance();
    const bool bound = exchange->initialize(assembly);
    put("exchange_result", bound);
    put("exchange_error", exchange->error_msg());
    put("exchange_slots", slot_flags(*exchange));
    return bound;
}

// A host class of the generated family: its state first, then its slots in binding order.
class TestGeneratedHost : public HostClassState, public HostSingleton<TestGeneratedHost> {
public:
    HostDelegate<void*(void*)> box_stc_target;
    HostDelegate<void(void*)> free_instance;

private:
    friend class HostSingleton<TestGeneratedHost>;
    TestGeneratedHost() {
        bind(ExchangeHost::shim_type_name,
             {{"BoxStcTarget", box_stc_target.slot()}, {"FreeInstance", free_instance.slot()}});
    }
};

int run_object_host(const char* assembly) {
    if (!start(false) || !initialize_exchange(assembly))
        return 0;
    const ObjectHost* host = ObjectHost::get_instance();
    put("object_not_valid", host->is_not_valid());
    put("object_error", host->error_msg());
    put("object_slots", slot_flags(*host));
    if (host->is_not_valid())
        return 0;

    const Standin standin;
    const long long live = standin.live_handles();
    void* first = standin.new_object("System.Object");
    void* second = standin.new_object("System.Object");
    put("hash_stable", host->get_hash_code_of_obj(first) == host->get_hash_code_of_obj(first));
    put("equals_self", host->equals_of_obj(first, first));
    put("equals_other", host->equals_of_obj(first, second));
    host->dispose(first);
    ExchangeHost::get_instance()->free_instance(first);
    ExchangeHost::get_instance()->free_struct(second);
    put("live_handles_delta", standin.live_handles() - live);
    return 0;
}

int run_host_classes(const char* assembly) {
    if (!start(false) || !initialize_exchange(assembly))
        return 0;
    const ObjectHost* object_host = ObjectHost::get_instance();
    TestGeneratedHost* generated = TestGeneratedHost::get_instance();
    put("object_assembly_same", object_host->get_assembly_name() == assembly);
    put("generated_assembly_same", generated->get_assembly_name() == assembly);
    put("generated_not_valid", generated->is_not_valid());
    put("generated_error", generated->error_msg());
    if (generated->is_not_valid())
        return 0;

    const Standin standin;
    const long long live = standin.live_handles();
    void* value = standin.new_object("System.Object");
    void* boxed = generated->box_stc_target(value);
    put("boxed", boxed != nullptr && boxed != value);
    generated->free_instance(boxed);
    generated->free_instance(value);
    put("live_handles_delta", standin.live_handles() - live);
    return 0;
}

int run_modules(const char* path_a, const char* path_b) {
    void* module_a = ::dlopen(path_a, RTLD_NOW | RTLD_LOCAL);
    void* module_b = ::dlopen(path_b, RTLD_NOW | RTLD_LOCAL);
    if (!module_a || !module_b) {
        const char* reason = ::dlerror();
        put("error", reason ? reason : "dlopen failed");
        return 1;
    }
    using start_fn = const char* (*)(const char*);
    using assemblies_fn = const char* (*)();
    using shutdown_fn = int (*)();
    auto start_a = reinterpret_cast<start_fn>(::dlsym(module_a, "velmora_test_module_start"));
    auto start_b = reinterpret_cast<start_fn>(::dlsym(module_b, "velmora_test_module_start"));
    auto assemblies_a = reinterpret_cast<assemblies_fn>(::dlsym(module_a, "velmora_test_module_assemblies"));
    auto assemblies_b = reinterpret_cast<assemblies_fn>(::dlsym(module_b, "velmora_test_module_assemblies"));
    auto shutdown_b = reinterpret_cast<shutdown_fn>(::dlsym(module_b, "velmora_test_module_shutdown"));

    put("module_a", start_a("Velmora.Kelvane"));
    put("module_b", start_b("WrpInterop.Velmora.Mirotal"));
    put("assemblies_a", assemblies_a());
    put("assemblies_b", assemblies_b());
    put("host_library_exported", ::dlsym(module_a, "_ZN15HostEnvironment8instanceEbPKcS1_S1_") != nullptr);

    const Standin standin;
    put("init_count", standin.call_int("velmora_standin_domain_init_count"));
    put("module_b_shutdown", shutdown_b());
    put("domain_after_module_b_shutdown", standin.call_int("velmora_standin_domain_initialized"));
    return 0;
}

int run_start(bool debug) {
    if (!start(debug))
        return 0;
    const Standin standin;
    put("domain_initialized", standin.call_int("velmora_standin_domain_initialized"));
    put("domain_exe", standin.call_str("velmora_standin_domain_exe_path"));
    put("domain_name", standin.call_str("velmora_standin_domain_name"));
    const int count = standin.call_int("velmora_standin_domain_property_count");
    put("property_count", count);
    for (int i = 0; i < count; ++i) {
        const std::string key = "property" + std::to_string(i);
        put(key.c_str(), standin.call_str("velmora_standin_domain_property_key", i) + "=" +
                             standin.call_str("velmora_standin_domain_property_value", i));
    }
    return 0;
}

int run(int argc, char** argv) {
    const std::string scenario = argc > 1 ? argv[1] : "";
    const char* arg = argc > 2 ? argv[2] : "";
    if (scenario == "start")
        return run_start(std::strcmp(arg, "debug") == 0);
    if (scenario == "exchange") {
        if (start(false))
            initialize_exchange(arg);
        return 0;
    }
    if (scenario == "object_host")
        return run_object_host(arg);
    if (scenario == "host_classes")
        return run_host_classes(arg);
    if (scenario == "modules" && argc > 3)
        return run_modules(argv[2], argv[3]);
    std::fprintf(stderr, "unknown scenario\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int status = run(argc, argv);
    put("exiting", "");
    std::fflush(stdout);
    return status;
}
