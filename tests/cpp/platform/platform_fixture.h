// Loading the wrapper library and the stand-in runtime the way a host does,
// and a fake module that hands callbacks over to them.
//
// The libraries keep process-wide state, so every test that loads them does
// so inside a forked child (in_child): each child starts from a clean slate.
#pragma once

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "velmora_standin.h"

namespace platform_test {

constexpr int kEFail = static_cast<int>(0x80004005u);
constexpr int kMissingMethod = static_cast<int>(0x80131513u);
constexpr int kTypeLoad = static_cast<int>(0x80131522u);

constexpr const char* kExchangeHost = "Velmora.Tessfold.Interop.ExchangeHost";
constexpr const char* kObjectHost = "Velmora.Tessfold.Interop.ObjectHost";
constexpr const char* kNullReference = "Object reference not set to an instance of an object.";

// Runs body in a forked child; the child's gtest failures are printed there
// and turn into a failing exit status here.
template <typename Body>
void in_child(Body body) {
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        body();
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "child died with signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "child failed (its messages are above)";
}

template <typename Fn>
Fn symbol(void* library, const char* name) {
    void* p = library ? dlsym(library, name) : nullptr;
    EXPECT_NE(p, nullptr) << "missing symbol " << name;
    return reinterpret_cast<Fn>(p);
}

#define PLATFORM_CONTROL(name) decltype(&velmora_standin_##name) name = symbol<decltype(&velmora_standin_##name)>(library, "velmora_standin_" #name)

// The stand-in's test library, which holds the test-control interface:
// opened only over a loaded runtime, which its libcoreclr.so dependency then
// is (null when no runtime is loaded).
inline void* open_controls() {
    if (!dlopen(VELMORA_TEST_CORECLR_PATH, RTLD_NOW | RTLD_NOLOAD)) return nullptr;
    void* library = dlopen(VELMORA_TEST_STANDIN_TESTING_PATH, RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(library, nullptr) << dlerror();
    return library;
}

// The test-control interface of a loaded stand-in runtime (the test library
// opened over it).
struct Control {
    void* library;
    PLATFORM_CONTROL(journal_count);
    PLATFORM_CONTROL(journal_entry);
    PLATFORM_CONTROL(journal_clear);
    PLATFORM_CONTROL(journal_set_enabled);
    PLATFORM_CONTROL(domain_initialized);
    PLATFORM_CONTROL(domain_init_count);
    PLATFORM_CONTROL(domain_exe_path);
    PLATFORM_CONTROL(domain_name);
    PLATFORM_CONTROL(domain_property_count);
    PLATFORM_CONTROL(domain_property_key);
    PLATFORM_CONTROL(domain_property_value);
    PLATFORM_CONTROL(live_handles);
    PLATFORM_CONTROL(new_object);
    PLATFORM_CONTROL(handle_type_name);
    PLATFORM_CONTROL(type_key);
    PLATFORM_CONTROL(throw_next);
    PLATFORM_CONTROL(callback);
    PLATFORM_CONTROL(init_services_count);

    explicit Control(void* lib) : library(lib) {}

    std::vector<std::string> journal() const {
        std::vector<std::string> entries;
        for (int i = 0; i < journal_count(); ++i) entries.emplace_back(journal_entry(i));
        return entries;
    }
};

#undef PLATFORM_CONTROL

// The wrapper library's entry points, as the host binds them.
struct Wrapper {
    void* library = dlopen(VELMORA_TEST_WRAPPER_PATH, RTLD_NOW | RTLD_GLOBAL);
    int (*load)(const char*) = symbol<int (*)(const char*)>(library, "coreclr_wrap_load");
    int (*initialize)(const char*, const char*, int, const char**, const char**) =
        symbol<int (*)(const char*, const char*, int, const char**, const char**)>(library, "coreclr_wrap_initialize");
    int (*create_delegate)(const char*, const char*, const char*, void**) =
        symbol<int (*)(const char*, const char*, const char*, void**)>(library, "coreclr_wrap_create_delegate");
    int (*is_domain_initialized)() = symbol<int (*)()>(library, "coreclr_wrap_is_domain_initialized");
    int (*shutdown)() = symbol<int (*)()>(library, "coreclr_wrap_shutdown");

    // The controls of the runtime the wrapper loaded (never a second copy).
    Control control() const { return Control(open_controls()); }

    // The domain as a module's host creates it.
    int initialize_domain(const char* exe = "/usr/bin/python3") const {
        const char* keys[] = {"TRUSTED_PLATFORM_ASSEMBLIES", "APP_PATHS", "APP_NI_PATHS",
                              "NATIVE_DLL_SEARCH_DIRECTORIES", "AppDomainCompatSwitch"};
        const char* values[] = {"", "/a:/b", "/a:/b", "/a:/b", "UseLatestBehaviorWhenTFMNotSpecified"};
        return initialize(exe, "VelmoraCLRHostDomain", 5, keys, values);
    }

    // Loads the runtime and creates the domain; false (with failures) otherwise.
    bool start() const {
        EXPECT_NE(library, nullptr) << dlerror();
        if (!library) return false;
        EXPECT_NE(load(VELMORA_TEST_CORECLR_PATH), 0);
        int status = initialize_domain();
        EXPECT_EQ(status, 0);
        return status == 0;
    }

    template <typename Fn>
    Fn bind(const char* assembly, const char* type, const char* method) const {
        void* p = nullptr;
        int status = create_delegate(assembly, type, method, &p);
        EXPECT_EQ(status, 0) << type << "::" << method;
        EXPECT_NE(p, nullptr) << type << "::" << method;
        return reinterpret_cast<Fn>(p);
    }
};

// ---------------------------------------------------------------- fake module

// A Python object as the fake modules make them: which module built it, and
// from which builder.
struct FakeObject {
    int module;
    char builder;  // 's' str, 'u' UTF-16 string object
    std::u16string text;
};

inline std::string narrow(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

inline std::string text_of(void* object) {
    return object ? narrow(static_cast<FakeObject*>(object)->text) : "<null>";
}

struct RaisedException {
    std::string type;
    std::string message;
};

struct ModuleRecord {
    std::vector<RaisedException> raised;
};

inline ModuleRecord g_modules[2];

template <int M>
void* fake_str_builder(const uint16_t* units, int32_t count) {
    return new FakeObject{M, 's', std::u16string(reinterpret_cast<const char16_t*>(units), count)};
}

template <int M>
void* fake_u16_builder(const uint16_t* units, int32_t count) {
    return new FakeObject{M, 'u', std::u16string(reinterpret_cast<const char16_t*>(units), count)};
}

// Takes over both references, as the module's exception callback does.
template <int M>
void fake_exception_callback(void* type_name, void* message) {
    g_modules[M].raised.push_back({text_of(type_name), text_of(message)});
    delete static_cast<FakeObject*>(type_name);
    delete static_cast<FakeObject*>(message);
}

// The exchange-host setters a module calls at start-up.
struct Setters {
    using Set = void (*)(void*);
    using SetTable = void (*)(void***);
    Set exception, catch_and_clear, u16, str, unraisable, bytes;
    SetTable static_table, generic_table;
    void (*init_services)();
};

inline Setters bind_setters(const Wrapper& w, const char* assembly) {
    using Set = Setters::Set;
    using SetTable = Setters::SetTable;
    return Setters{
        w.bind<Set>(assembly, kExchangeHost, "SetExceptionCallback"),
        w.bind<Set>(assembly, kExchangeHost, "SetCatchAndClearErrorCallback"),
        w.bind<Set>(assembly, kExchangeHost, "SetU16StrBuilderCallback"),
        w.bind<Set>(assembly, kExchangeHost, "SetPyStrBuilderCallback"),
        w.bind<Set>(assembly, kExchangeHost, "SetPyUnraisableStrBuilderCallback"),
        w.bind<Set>(assembly, kExchangeHost, "SetPyBytesBuilderCallback"),
        w.bind<SetTable>(assembly, kExchangeHost, "SetPyStaticCallbacks"),
        w.bind<SetTable>(assembly, kExchangeHost, "SetPyGenericCallbacks"),
        w.bind<void (*)()>(assembly, kExchangeHost, "InitServices"),
    };
}

// Hands module M's exception callback and builders over under assembly.
template <int M>
void hand_over(const Wrapper& w, const char* assembly) {
    Setters s = bind_setters(w, assembly);
    if (::testing::Test::HasFailure()) return;
    s.exception(reinterpret_cast<void*>(&fake_exception_callback<M>));
    s.u16(reinterpret_cast<void*>(&fake_u16_builder<M>));
    s.str(reinterpret_cast<void*>(&fake_str_builder<M>));
}

}  // namespace platform_test
