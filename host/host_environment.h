#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "dynamic_library.h"
#include "utils.h"

// The module's link to the .NET runtime: loads the CoreCLR wrapper library, creates the
// application domain (or joins it when another module of the process did) and creates delegates.
class VELMORA_HOST_LOCAL HostEnvironment {
public:
    // The module's singleton. The first call starts the environment and throws what made the
    // start-up fail; later calls ignore their arguments (after a failed start-up they throw the
    // same failure again). An explicit NETCORE folder replaces the lookup through the environment,
    // an explicit assembly folder becomes the only assembly folder.
    static HostEnvironment* instance(bool debug = false, const char* package = "velmora",
                                     const char* netcore_folder = nullptr,
                                     const char* assembly_folder = nullptr);

    // Status of coreclr_wrap_create_delegate: 0 when the delegate was stored in `delegate`.
    int try_create_delegate(const char* assembly_name, const char* type_full_name,
                            const char* method_name, void** delegate) const;

    const char* get_libcoreclr_wrap_name() const;
    static void complete_app_folders(std::vector<std::string>& folders, const std::string& folder);

    // Creates the application domain; false without doing anything when it is already up.
    bool create_default_app_domain();
    // Shuts the runtime down when this module loaded the wrapper library: 0 when it did, else -1.
    int try_shutdown_default_app_domain();

    const std::string& get_exe_path() const { return m_exe_path; }
    const std::string& get_netcore_folder() const { return m_netcore_folder; }
    const std::string& get_product_assembly_path() const { return m_product_assembly_path; }
    bool is_domain_ready() const { return m_domain_ready; }
    bool is_first_load() const { return m_wrapper.is_first_load(); }
    bool is_debug() const { return m_debug; }

    HostEnvironment(const HostEnvironment&) = delete;
    HostEnvironment& operator=(const HostEnvironment&) = delete;

private:
    using initialize_fn = int (*)(const char* exe_path, const char* domain_name, int property_count,
                                  const char** keys, const char** values);
    using create_delegate_fn = int (*)(const char* assembly_name, const char* type_full_name,
                                       const char* method_name, void** delegate);
    using shutdown_fn = int (*)();
    using is_domain_initialized_fn = int (*)();
    using load_fn = int (*)(const char* libcoreclr_path);

    HostEnvironment() = default;
    ~HostEnvironment();

    void start(bool debug, const char* package, const char* netcore_folder, const char* assembly_folder);

    std::string m_exe_path;
    std::string m_netcore_folder;
    std::string m_product_assembly_path;
    DynamicLibrary m_wrapper;
    initialize_fn m_initialize = nullptr;
    create_delegate_fn m_create_delegate = nullptr;
    shutdown_fn m_shutdown = nullptr;
    is_domain_initialized_fn m_is_domain_initialized = nullptr;
    bool m_domain_ready = false;
    bool m_debug = false;
    // Set once the start-up has been tried: complete success, or the failure it threw.
    bool m_started = false;
    std::exception_ptr m_start_failure;
};
