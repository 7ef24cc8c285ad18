// A module that links its own copy of the host library, as every extension module does.
#include <exception>
#include <string>

#include "exchange_host.h"
#include "host_environment.h"
#include "object_host.h"

#define MODULE_API extern "C" __attribute__((visibility("default")))

namespace {
std::string g_report;
}

// Starts the module's host environment and binds its exchange and object hosts under `assembly`.
MODULE_API const char* velmora_test_module_start(const char* assembly) {
    try {
        HostEnvironment* environment = HostEnvironment::instance(false, "velmora");
        g_report = "first_load=" + std::to_string(environment->is_first_load()) +
                   " domain_ready=" + std::to_string(environment->is_domain_ready());
        if (!ExchangeHost::get_instance()->initialize(assembly))
            g_report += " exchange_error=" + ExchangeHost::get_instance()->error_msg();
        else if (ObjectHost::get_instance()->is_not_valid())
            g_report += " object_error=" + ObjectHost::get_instance()->error_msg();
    } catch (const std::exception& failure) {
        g_report = std::string("error=") + failure.what();
    }
    return g_report.c_str();
}

// The assembly names the module's exchange and object hosts hold.
MODULE_API const char* velmora_test_module_assemblies() {
    g_report = std::string(ExchangeHost::get_instance()->get_assembly_name()) + "," +
               ObjectHost::get_instance()->get_assembly_name();
    return g_report.c_str();
}

MODULE_API int velmora_test_module_shutdown() {
    return HostEnvironment::instance()->try_shutdown_default_app_domain();
}
