#include "host_environment.h"

#include <stdexcept>

#include "exceptions.h"
#include "host_trace.h"
#include "pal.h"

namespace {

const char k_wrapper_name[] = "libvelmora.embed.coreclrwrap.so";
const char k_wrapper_debug_name[] = "libvelmora.embed.coreclrwrap.debug.so";
const char k_coreclr_name[] = "libcoreclr.so";
const char k_domain_name[] = "VelmoraCLRHostDomain";
const int32_t k_status_failed = static_cast<int32_t>(0x80004005);

template <typename Fn>
Fn bind_entry(const DynamicLibrary& library, const char* name) {
    return reinterpret_cast<Fn>(library.get_symbol(name));
}

// The value of "<name>_<package>", when set and not empty.
bool get_package_variable(const char* name, const char* package, std::string& value) {
    if (!package) {
        value.clear();
        return false;
    }
    return pal::getenv((std::string(name) + "_" + package).c_str(), value);
}

}  // namespace

HostEnvironment* HostEnvironment::instance(bool debug, const char* package, const char* netcore_folder,
                                           const char* assembly_folder) {
    static HostEnvironment environment;
    if (!environment.m_started) {
        environment.m_started = true;
        try {
            environment.start(debug, package, netcore_folder, assembly_folder);
            if (environment.m_wrapper.is_first_load())
                environment.create_default_app_domain();
            else
                environment.m_domain_ready = environment.m_is_domain_initialized() != 0;
        } catch (...) {
            environment.m_start_failure = std::current_exception();
        }
    }
    if (environment.m_start_failure)
        std::rethrow_exception(environment.m_start_failure);
    return &environment;
}

HostEnvironment::~HostEnvironment() { try_shutdown_default_app_domain(); }

void HostEnvironment::start(bool debug, const char* package, const char* netcore_folder,
                            const char* assembly_folder) {
    trace::initialize();
    trace::info("Initializing .NET Core host...");

    m_exe_path = pal::get_entry_point_exe();
    if (m_exe_path.empty())
        throw std::runtime_error("Unable to resolve the executable path from /proc/self/exe");
    m_debug = debug;
    const std::string library_name = get_libcoreclr_wrap_name();
    const std::string default_folder = pal::path_get_directory(m_exe_path);

    std::string value;
    if (netcore_folder && *netcore_folder) {
        m_netcore_folder = netcore_folder;
    } else {
        std::string chosen;
        if (get_package_variable("NETCORE_WRAPPER_NETCORE_DIR", package, value) &&
            pal::get_major_netcore_path(value, k_wrapper_name, chosen))
            m_netcore_folder = chosen;
        else
            m_netcore_folder = default_folder;
    }
    trace::info("NETCORE_DIR: '%s'", m_netcore_folder.c_str());

    std::vector<std::string> folders;
    if (assembly_folder && *assembly_folder)
        folders.emplace_back(assembly_folder);
    else if (get_package_variable("NETCORE_WRAPPER_ASSEMBLY_DIR", package, value))
        pal::get_app_folders(value, m_debug, folders);
    else
        folders.push_back(default_folder);
    complete_app_folders(folders, m_netcore_folder);
    m_product_assembly_path = pal::join(folders, ':', false);
    trace::info("PRODUCT_ASSEMBLY_DIR: '%s'", m_product_assembly_path.c_str());

    const std::string wrapper_path = pal::build_path(m_netcore_folder, library_name);
    trace::verbose("Loading: '%s'", wrapper_path.c_str());
    m_wrapper = DynamicLibrary::load(wrapper_path);
    trace::info("wrap dll loaded");
    m_wrapper.set_can_free(false);

    m_initialize = bind_entry<initialize_fn>(m_wrapper, "coreclr_wrap_initialize");
    m_create_delegate = bind_entry<create_delegate_fn>(m_wrapper, "coreclr_wrap_create_delegate");
    m_shutdown = bind_entry<shutdown_fn>(m_wrapper, "coreclr_wrap_shutdown");
    m_is_domain_initialized = bind_entry<is_domain_initialized_fn>(m_wrapper, "coreclr_wrap_is_domain_initialized");

    if (m_wrapper.is_first_load()) {
        const auto load = bind_entry<load_fn>(m_wrapper, "coreclr_wrap_load");
        const std::string coreclr_path = pal::build_path(m_netcore_folder, k_coreclr_name);
        trace::verbose("Loading2: '%s'", coreclr_path.c_str());
        if (load(coreclr_path.c_str()) == 0)
            throw std::runtime_error("init coreclr wap");
    }
    trace::info(".NET Core host ready.");
}

int HostEnvironment::try_create_delegate(const char* assembly_name, const char* type_full_name,
                                         const char* method_name, void** delegate) const {
    if (!m_create_delegate)
        return k_status_failed;
    return m_create_delegate(assembly_name, type_full_name, method_name, delegate);
}

const char* HostEnvironment::get_libcoreclr_wrap_name() const {
    return m_debug ? k_wrapper_debug_name : k_wrapper_name;
}

void HostEnvironment::complete_app_folders(std::vector<std::string>& folders, const std::string& folder) {
    for (const auto& existing : folders)
        if (existing == folder)
            return;
    folders.push_back(folder);
}

bool HostEnvironment::create_default_app_domain() {
    if (m_domain_ready)
        return false;
    if (!m_initialize)
        throw std::logic_error("Library was not opened!");
    const char* path = m_product_assembly_path.c_str();
    trace::info("Creating default AppDomain...");
    trace::verbose("APP_PATH: '%s'", path);
    trace::verbose("APP_NI_PATHS: '%s'", path);
    trace::verbose("NATIVE_DLL_SEARCH_DIRECTORIES: '%s'", path);

    const char* keys[] = {"TRUSTED_PLATFORM_ASSEMBLIES", "APP_PATHS", "APP_NI_PATHS",
                          "NATIVE_DLL_SEARCH_DIRECTORIES", "AppDomainCompatSwitch"};
    const char* values[] = {"", path, path, path, "UseLatestBehaviorWhenTFMNotSpecified"};
    const int status = m_initialize(m_exe_path.c_str(), k_domain_name, 5, keys, values);
    if (status != 0)
        throw HostException(static_cast<uint32_t>(status),
                            pal::to_error_string_with_status_code("coreclr_initialize failed - status:", status, ""));
    m_domain_ready = true;
    trace::info("Default AppDomain ready.");
    return true;
}

int HostEnvironment::try_shutdown_default_app_domain() {
    if (!m_shutdown || !m_domain_ready)
        return -1;
    m_domain_ready = false;
    if (!m_wrapper.is_loaded() || !m_wrapper.is_first_load())
        return -1;
    trace::info("Shutdowning .NET Core host...");
    const int status = m_shutdown();
    trace::info(".NET Core host is down: %d", status);
    return 0;
}
