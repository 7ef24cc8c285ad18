// Host start-up, binding and shutdown through the stand-in runtime, one fresh process per scenario.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "test_support.h"
#include "utils.h"

extern char** environ;

namespace {

using Strings = std::vector<std::string>;
using Env = std::vector<std::pair<std::string, std::string>>;

const char k_netcore_root[] = VELMORA_TEST_NETCORE_ROOT;
const char k_netcore_dir[] = VELMORA_TEST_NETCORE_DIR;
const char k_exchange_type[] = "Velmora.Tessfold.Interop.ExchangeHost";
const char k_object_type[] = "Velmora.Tessfold.Interop.ObjectHost";
const int32_t k_missing_method = static_cast<int32_t>(0x80131513);

struct DriverRun {
    int exit_code = -1;
    std::string output;                         // everything the driver wrote to stdout
    std::map<std::string, std::string> values;  // its "@key=value" lines
    Strings journal;                            // the stand-in's journal, at-exit calls included

    std::string operator[](const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() ? "(missing)" : it->second;
    }
    // Journal entries that start with `prefix`.
    Strings journal_with(const std::string& prefix) const {
        Strings found;
        for (const auto& line : journal)
            if (line.compare(0, prefix.size(), prefix) == 0)
                found.push_back(line);
        return found;
    }
    // Method names of the delegates created for `type`, in order.
    Strings delegates_of(const std::string& type) const {
        Strings methods;
        for (const auto& line : journal_with("coreclr_create_delegate|")) {
            const auto method_at = line.rfind('|');
            const auto type_at = line.rfind('|', method_at - 1);
            if (line.compare(type_at + 1, method_at - type_at - 1, type) == 0)
                methods.push_back(line.substr(method_at + 1));
        }
        return methods;
    }
    size_t count_in_output(const std::string& text) const {
        size_t count = 0;
        for (auto at = output.find(text); at != std::string::npos; at = output.find(text, at + text.size()))
            ++count;
        return count;
    }
};

bool is_controlled_variable(const char* entry) {
    for (const char* prefix : {"NETCORE_WRAPPER_", "VELMORA_STANDIN_", "COREHOST_TRACE="})
        if (std::strncmp(entry, prefix, std::strlen(prefix)) == 0)
            return true;
    return false;
}

// Runs the driver with `args` in an environment cleared of the host's and the stand-in's variables,
// plus `env` and a journal file. `exe` is relative to `cwd_fd` when that is given.
DriverRun run_driver(const Strings& args, const Env& env, const char* exe = VELMORA_TEST_DRIVER,
                     int cwd_fd = -1) {
    TempDir dir;
    const std::string journal_path = dir.path() + "/journal.txt";
    Strings environment;
    for (char** entry = environ; *entry; ++entry)
        if (!is_controlled_variable(*entry))
            environment.emplace_back(*entry);
    for (const auto& variable : env)
        environment.push_back(variable.first + "=" + variable.second);
    environment.push_back("VELMORA_STANDIN_JOURNAL_FILE=" + journal_path);

    std::vector<char*> argv = {const_cast<char*>(exe)};
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    int out[2];
    if (::pipe(out) != 0)
        throw std::runtime_error("pipe");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        if (cwd_fd >= 0 && ::fchdir(cwd_fd) != 0)
            ::_exit(126);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    DriverRun run;
    char buffer[4096];
    ssize_t count;
    while ((count = ::read(out[0], buffer, sizeof buffer)) > 0)
        run.output.append(buffer, static_cast<size_t>(count));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);

    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (line.size() > 1 && line[0] == '@' && equals != std::string::npos)
            run.values.emplace(line.substr(1, equals - 1), line.substr(equals + 1));
    }
    std::ifstream journal(journal_path);
    for (std::string line; std::getline(journal, line);)
        run.journal.push_back(line);
    return run;
}

const Env k_standin = {{"NETCORE_WRAPPER_NETCORE_DIR_velmora", k_netcore_root}};

Env with_standin(const Env& extra) {
    Env env = k_standin;
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

std::string driver_exe() {
    char resolved[PATH_MAX];
    return ::realpath(VELMORA_TEST_DRIVER, resolved) ? resolved : "";
}

std::string driver_folder() {
    const std::string exe = driver_exe();
    return exe.substr(0, exe.rfind('/'));
}

std::string join(const Strings& parts) {
    std::string joined;
    for (const auto& part : parts)
        joined += (joined.empty() ? "" : ":") + part;
    return joined;
}

// The lines appear in `output` in this order: trace lines end in "\r\n", the driver's "@" lines in "\n".
void expect_in_order(const std::string& output, const Strings& lines) {
    size_t at = 0;
    for (const auto& line : lines) {
        const auto found = output.find(line + (line[0] == '@' ? "\n" : "\r\n"), at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << output;
        at = found + line.size();
    }
}

void expect_shutdown_once_at_exit(const DriverRun& run) {
    EXPECT_EQ(run.journal_with("coreclr_shutdown_2").size(), 1u);
    ASSERT_FALSE(run.journal.empty());
    EXPECT_EQ(run.journal.back(), "coreclr_shutdown_2");
}

TEST(HostStartup, FirstLoadCreatesTheDomain) {
    const DriverRun run = run_driver({"start"}, with_standin({{"COREHOST_TRACE", "1"}}));
    ASSERT_EQ(run["result"], "ok") << run.output;
    const std::string exe = driver_exe();
    const std::string netcore = std::string(k_netcore_root) + "/netcore8.0";
    const std::string assembly_path = driver_folder() + ":" + netcore;
    EXPECT_EQ(run["first_load"], "1");
    EXPECT_EQ(run["domain_ready"], "1");
    EXPECT_EQ(run["exe"], exe);
    EXPECT_EQ(run["netcore"], netcore);
    EXPECT_EQ(run["assembly_path"], assembly_path);
    EXPECT_EQ(run["wrapper_name"], "libvelmora.embed.coreclrwrap.so");

    EXPECT_EQ(run["domain_initialized"], "1");
    EXPECT_EQ(run["domain_exe"], exe);
    EXPECT_EQ(run["domain_name"], "VelmoraCLRHostDomain");
    ASSERT_EQ(run["property_count"], "5");
    EXPECT_EQ(run["property0"], "TRUSTED_PLATFORM_ASSEMBLIES=");
    EXPECT_EQ(run["property1"], "APP_PATHS=" + assembly_path);
    EXPECT_EQ(run["property2"], "APP_NI_PATHS=" + assembly_path);
    EXPECT_EQ(run["property3"], "NATIVE_DLL_SEARCH_DIRECTORIES=" + assembly_path);
    EXPECT_EQ(run["property4"], "AppDomainCompatSwitch=UseLatestBehaviorWhenTFMNotSpecified");

    EXPECT_EQ(run.journal_with("coreclr_initialize|"),
              Strings{"coreclr_initialize|" + exe + "|VelmoraCLRHostDomain|5"});
    expect_shutdown_once_at_exit(run);
    expect_in_order(run.output, {
                                    "CLR host tracing enabled",
                                    "Initializing .NET Core host...",
                                    "NETCORE_DIR: '" + netcore + "'",
                                    "PRODUCT_ASSEMBLY_DIR: '" + assembly_path + "'",
                                    "Loading: '" + netcore + "/libvelmora.embed.coreclrwrap.so'",
                                    "Try get module...",
                                    "No existed module...",
                                    "wrap dll loaded",
                                    "Loading2: '" + netcore + "/libcoreclr.so'",
                                    ".NET Core host ready.",
                                    "Creating default AppDomain...",
                                    "APP_PATH: '" + assembly_path + "'",
                                    "Default AppDomain ready.",
                                    "@exiting=",
                                    "Shutdowning .NET Core host...",
                                    ".NET Core host is down: 0",
                                });
}

TEST(HostStartup, AssemblyFoldersComeFromTheVariable) {
    TempDir dir;
    for (const char* name : {"b", "a", "c"})
        dir.make_dir(name);
    dir.make_file("not_a_folder");
    const DriverRun run =
        run_driver({"start"}, with_standin({{"NETCORE_WRAPPER_ASSEMBLY_DIR_velmora", dir.path()}}));
    ASSERT_EQ(run["result"], "ok") << run.output;
    Strings folders;
    for (const auto& name : in_listing_order(dir.path(), {"a", "b", "c"}))
        folders.push_back(dir.path() + "/" + name);
    folders.push_back(k_netcore_dir);
    EXPECT_EQ(run["assembly_path"], join(folders));
    EXPECT_EQ(run["property1"], "APP_PATHS=" + join(folders));
}

TEST(HostStartup, NetcoreFolderIsAppendedOnlyOnce) {
    // The root's only sub-folder is the NETCORE folder itself.
    const DriverRun run =
        run_driver({"start"}, with_standin({{"NETCORE_WRAPPER_ASSEMBLY_DIR_velmora", k_netcore_root}}));
    ASSERT_EQ(run["result"], "ok") << run.output;
    EXPECT_EQ(run["assembly_path"], k_netcore_dir);
}

TEST(HostStartup, EmptyAssemblyVariableIsUnset) {
    const DriverRun run = run_driver({"start"}, with_standin({{"NETCORE_WRAPPER_ASSEMBLY_DIR_velmora", ""}}));
    ASSERT_EQ(run["result"], "ok") << run.output;
    EXPECT_EQ(run["assembly_path"], driver_folder() + ":" + k_netcore_dir);
}

TEST(HostStartup, DebugLooksForTheDebugWrapperInTheReleaseFolder) {
    TempDir dir;
    dir.make_dir("with/debug");
    dir.make_dir("without");
    const DriverRun run = run_driver({"start", "debug"}, with_standin({
                                                             {"COREHOST_TRACE", "1"},
                                                             {"NETCORE_WRAPPER_ASSEMBLY_DIR_velmora", dir.path()},
                                                         }));
    EXPECT_EQ(run["error"], "DynamicLibrary::load");
    expect_in_order(run.output, {
                                    "NETCORE_DIR: '" + std::string(k_netcore_dir) + "'",
                                    "PRODUCT_ASSEMBLY_DIR: '" + dir.path() + "/with/debug:" + k_netcore_dir + "'",
                                    "Loading: '" + std::string(k_netcore_dir) +
                                        "/libvelmora.embed.coreclrwrap.debug.so'",
                                    "No module...",
                                });
}

struct FailureCase {
    const char* title;
    Env env;
    const char* error;
    const char* error_type;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.title; }

class HostStartupFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(HostStartupFailure, ThrowsItsTextAndKeepsFailing) {
    const FailureCase& c = GetParam();
    const DriverRun run = run_driver({"start"}, c.env);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(run["result"], "(missing)");
    EXPECT_EQ(run["error"], c.error);
    EXPECT_EQ(run["error_type"], c.error_type);
    EXPECT_EQ(run["again"], c.error) << "a failed start-up is not retried";
    EXPECT_TRUE(run.journal_with("coreclr_shutdown_2").empty());
}

const std::string k_fake_root = VELMORA_TEST_FAKE_NETCORE_ROOT;

INSTANTIATE_TEST_SUITE_P(
    Cases, HostStartupFailure,
    ::testing::Values(
        FailureCase{"NoWrapperBesideTheExecutable", {}, "DynamicLibrary::load", "std"},
        FailureCase{"EmptyVariableIsUnset",
                    {{"NETCORE_WRAPPER_NETCORE_DIR_velmora", ""}},
                    "DynamicLibrary::load",
                    "std"},
        FailureCase{"NoVersionFolderHoldsTheWrapper",
                    {{"NETCORE_WRAPPER_NETCORE_DIR_velmora", VELMORA_TEST_EMPTY_NETCORE_ROOT}},
                    "DynamicLibrary::load",
                    "std"},
        FailureCase{"WrapperCannotLoadTheRuntime",
                    with_standin({{"VELMORA_STANDIN_FAIL_LOAD", "1"}}),
                    "init coreclr wap",
                    "std"},
        FailureCase{"DomainCreationFails",
                    with_standin({{"VELMORA_STANDIN_INIT_STATUS", "-5"}}),
                    "coreclr_initialize failed - status:0xfffffffb",
                    "HostException"},
        FailureCase{"WrapperLacksAnEntryPoint",
                    {{"NETCORE_WRAPPER_NETCORE_DIR_velmora", k_fake_root}},
                    "No such symbol: coreclr_wrap_shutdown",
                    "std"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.title); });

TEST(HostStartup, NetcoreFolderFallsBackToTheExecutableFolder) {
    const DriverRun run = run_driver(
        {"start"}, {{"NETCORE_WRAPPER_NETCORE_DIR_velmora", VELMORA_TEST_EMPTY_NETCORE_ROOT}, {"COREHOST_TRACE", "1"}});
    expect_in_order(run.output, {
                                    "NETCORE_DIR: '" + driver_folder() + "'",
                                    "Loading: '" + driver_folder() + "/libvelmora.embed.coreclrwrap.so'",
                                });
}

// A copy of the driver in a folder whose path is longer than /proc/self/exe can report.
class DeepDriver {
public:
    DeepDriver() {
        const std::string name(200, 'd');
        m_fds.push_back(::open(m_root.path().c_str(), O_DIRECTORY | O_RDONLY));
        for (int depth = 0; depth < 25; ++depth) {
            ::mkdirat(m_fds.back(), name.c_str(), 0700);
            m_fds.push_back(::openat(m_fds.back(), name.c_str(), O_DIRECTORY | O_RDONLY));
        }
        std::ifstream source(VELMORA_TEST_DRIVER, std::ios::binary);
        const int target = ::openat(m_fds.back(), "driver", O_CREAT | O_WRONLY | O_TRUNC, 0700);
        char buffer[65536];
        while (source.read(buffer, sizeof buffer) || source.gcount() > 0)
            if (::write(target, buffer, static_cast<size_t>(source.gcount())) < 0)
                break;
        ::close(target);
    }
    ~DeepDriver() {
        // Paths this long are out of reach of path-based removal: go up level by level.
        const std::string name(200, 'd');
        ::unlinkat(m_fds.back(), "driver", 0);
        for (size_t level = m_fds.size() - 1; level > 0; --level) {
            ::close(m_fds[level]);
            ::unlinkat(m_fds[level - 1], name.c_str(), AT_REMOVEDIR);
        }
        ::close(m_fds[0]);
    }
    int folder_fd() const { return m_fds.back(); }

private:
    TempDir m_root;
    std::vector<int> m_fds;
};

TEST(HostStartup, UnresolvableExecutablePathIsAnError) {
    const DeepDriver deep;
    const DriverRun run = run_driver({"start"}, k_standin, "./driver", deep.folder_fd());
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(run["error"], "Unable to resolve the executable path from /proc/self/exe");
    EXPECT_TRUE(run.journal.empty()) << "nothing was loaded";
}

TEST(HostStartup, DomainFailureCarriesTheStatus) {
    const DriverRun run = run_driver({"start"}, with_standin({{"VELMORA_STANDIN_INIT_STATUS", "0x80004005"}}));
    EXPECT_EQ(run["error"], "coreclr_initialize failed - status:0x80004005");
    EXPECT_EQ(run["error_code"], std::to_string(0x80004005u));
}

TEST(HostStartup, SecondModuleJoinsTheDomainAndLeavesShutdownToTheFirst) {
    const DriverRun run = run_driver({"modules", VELMORA_TEST_MODULE_A, VELMORA_TEST_MODULE_B},
                                     with_standin({{"COREHOST_TRACE", "1"}}));
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(run["module_a"], "first_load=1 domain_ready=1");
    EXPECT_EQ(run["module_b"], "first_load=0 domain_ready=1");
    // Each module keeps its own host singletons.
    EXPECT_EQ(run["assemblies_a"], "Velmora.Kelvane,Velmora.Kelvane");
    EXPECT_EQ(run["assemblies_b"], "WrpInterop.Velmora.Mirotal,WrpInterop.Velmora.Mirotal");
    EXPECT_EQ(run["host_library_exported"], "0");

    EXPECT_EQ(run["init_count"], "1");
    EXPECT_EQ(run.journal_with("coreclr_initialize|").size(), 1u);
    EXPECT_EQ(run.count_in_output("Loading2: '"), 1u) << "only the first module loads the runtime";
    EXPECT_EQ(run["module_b_shutdown"], "-1");
    EXPECT_EQ(run["domain_after_module_b_shutdown"], "1");
    expect_shutdown_once_at_exit(run);
    EXPECT_EQ(run.count_in_output("Shutdowning .NET Core host...\r\n"), 1u);
    expect_in_order(run.output, {"@exiting=", "Shutdowning .NET Core host...", ".NET Core host is down: 0"});
}

const Strings k_exchange_binding_order = {
    "GetTypeName",
    "SetExceptionCallback",
    "SetCatchAndClearErrorCallback",
    "SetU16StrBuilderCallback",
    "SetPyUnraisableStrBuilderCallback",
    "SetPyStrBuilderCallback",
    "SetPyBytesBuilderCallback",
    "SetPyStaticCallbacks",
    "SetPyGenericCallbacks",
    "FreePendingArgs",
    "FreeInstance",
    "FreeInstance",
    "InitServices",
    "BoxStcTarget",
};

struct ExchangeCase {
    const char* title;
    Strings missing;    // methods of the exchange shim the stand-in lacks
    const char* slots;  // bound flags in slot order
    const char* failing_method;
};

void PrintTo(const ExchangeCase& c, std::ostream* os) { *os << c.title; }

class ExchangeBinding : public ::testing::TestWithParam<ExchangeCase> {};

TEST_P(ExchangeBinding, StopsAtTheFirstMissingMethodInBindingOrder) {
    const ExchangeCase& c = GetParam();
    std::string missing;
    for (const auto& method : c.missing)
        missing += (missing.empty() ? "" : ",") + std::string(k_exchange_type) + "::" + method;
    const DriverRun run =
        run_driver({"exchange", "Velmora.Kelvane"}, with_standin({{"VELMORA_STANDIN_MISSING_METHODS", missing}}));
    ASSERT_EQ(run["result"], "ok") << run.output;
    EXPECT_EQ(run["exchange_slots"], c.slots);
    if (!c.failing_method) {
        EXPECT_EQ(run["exchange_result"], "1");
        EXPECT_EQ(run["exchange_error"], "");
        EXPECT_EQ(run.delegates_of(k_exchange_type), k_exchange_binding_order);
        return;
    }
    EXPECT_EQ(run["exchange_result"], "0");
    EXPECT_EQ(run["exchange_error"],
              missing_method_error_message("Velmora.Kelvane", k_exchange_type, c.failing_method, k_missing_method));
    const Strings tried = run.delegates_of(k_exchange_type);
    ASSERT_FALSE(tried.empty());
    EXPECT_EQ(tried.back(), c.failing_method);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExchangeBinding,
    ::testing::Values(
        ExchangeCase{"AllBound", {}, "11111111111111", nullptr},
        ExchangeCase{"BothStrBuildersMissing",
                     {"SetPyStrBuilderCallback", "SetPyUnraisableStrBuilderCallback"},
                     "11110000000000",
                     "SetPyUnraisableStrBuilderCallback"},
        ExchangeCase{"StrBuilderMissing", {"SetPyStrBuilderCallback"}, "11110100000000", "SetPyStrBuilderCallback"},
        ExchangeCase{"GenericCallbacksMissing", {"SetPyGenericCallbacks"}, "11111111000000", "SetPyGenericCallbacks"},
        ExchangeCase{"FreeInstanceMissing", {"FreeInstance"}, "11111111110000", "FreeInstance"}),
    [](const ::testing::TestParamInfo<ExchangeCase>& info) { return std::string(info.param.title); });

TEST(ObjectHost, ThirdMethodMissing) {
    const DriverRun run = run_driver(
        {"object_host", "Velmora.Kelvane"},
        with_standin({{"VELMORA_STANDIN_MISSING_METHODS", std::string(k_object_type) + "::GetHashOfObj"}}));
    ASSERT_EQ(run["exchange_result"], "1") << run.output;
    EXPECT_EQ(run["object_not_valid"], "1");
    EXPECT_EQ(run["object_slots"], "1100000");
    EXPECT_EQ(run["object_error"],
              "While initializing the host for the 'Velmora.Tessfold.Interop.ObjectHost (Assembly=Velmora.Kelvane)' "
              "type, an error occurred - Method 'GetHashOfObj' not found (error=-2146233069)");
    EXPECT_EQ(run.delegates_of(k_object_type), (Strings{"ToStringOfObj", "ToStringOfStc", "GetHashOfObj"}));
}

TEST(ObjectHost, BindsAllSlotsAndCallsThrough) {
    const DriverRun run = run_driver({"object_host", "Velmora.Kelvane"}, k_standin);
    ASSERT_EQ(run["object_not_valid"], "0") << run.output;
    EXPECT_EQ(run["object_error"], "");
    EXPECT_EQ(run["object_slots"], "1111111");
    EXPECT_EQ(run.delegates_of(k_object_type), (Strings{"ToStringOfObj", "ToStringOfStc", "GetHashOfObj",
                                                        "GetHashOfStc", "IsEqualsOfObj", "IsEqualsOfStc", "Dispose"}));
    EXPECT_EQ(run["hash_stable"], "1");
    EXPECT_EQ(run["equals_self"], "1");
    EXPECT_EQ(run["equals_other"], "0");
    EXPECT_EQ(run["live_handles_delta"], "0");
}

TEST(HostClasses, UseTheAssemblyGivenToTheExchangeHost) {
    const char assembly[] = "WrpInterop.Velmora.Mirotal";
    const DriverRun run = run_driver({"host_classes", assembly}, k_standin);
    ASSERT_EQ(run["exchange_result"], "1") << run.output;
    EXPECT_EQ(run["object_assembly_same"], "1");
    EXPECT_EQ(run["generated_assembly_same"], "1");
    EXPECT_EQ(run["generated_not_valid"], "0");
    EXPECT_EQ(run["boxed"], "1");
    EXPECT_EQ(run["live_handles_delta"], "0");
    const Strings delegates = run.journal_with("coreclr_create_delegate|");
    ASSERT_EQ(delegates.size(), 14u + 7u + 2u);
    for (const auto& line : delegates)
        EXPECT_EQ(line.compare(0, std::strlen("coreclr_create_delegate|") + std::strlen(assembly) + 1,
                               std::string("coreclr_create_delegate|") + assembly + "|"),
                  0)
            << line;
}

}  // namespace
