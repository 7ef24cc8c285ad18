// The wrapper library over the stand-in's hosting interface, and the fault
// injection a host's failure tests rely on.
#include <link.h>

#include <cstring>
#include <fstream>

#include "platform_fixture.h"

using namespace platform_test;

namespace {

TEST(Wrapper, ExportsExactlyTheFiveEntryPoints) {
    in_child([] {
        Wrapper w;
        ASSERT_NE(w.library, nullptr) << dlerror();
        // The stand-in's own symbols stay out of the wrapper.
        EXPECT_EQ(dlsym(w.library, "coreclr_initialize"), nullptr);
        EXPECT_EQ(dlsym(w.library, "velmora_standin_journal_count"), nullptr);
    });
}

TEST(Wrapper, DomainLifecycle) {
    in_child([] {
        Wrapper w;
        ASSERT_NE(w.library, nullptr) << dlerror();
        void* d = nullptr;
        EXPECT_EQ(w.create_delegate("A", kObjectHost, "Dispose", &d), kEFail) << "before load";
        ASSERT_NE(w.load(VELMORA_TEST_CORECLR_PATH), 0);
        Control c = w.control();
        ASSERT_NE(c.library, nullptr);
        EXPECT_EQ(w.is_domain_initialized(), 0);
        EXPECT_EQ(w.create_delegate("A", kObjectHost, "Dispose", &d), kEFail) << "before initialize";
        EXPECT_EQ(d, nullptr);
        EXPECT_EQ(c.domain_initialized(), 0);

        ASSERT_EQ(w.initialize_domain("/usr/bin/python3.10"), 0);
        EXPECT_NE(w.is_domain_initialized(), 0);
        EXPECT_EQ(c.domain_initialized(), 1);
        EXPECT_EQ(c.domain_init_count(), 1);
        EXPECT_STREQ(c.domain_exe_path(), "/usr/bin/python3.10");
        EXPECT_STREQ(c.domain_name(), "VelmoraCLRHostDomain");
        const char* expected[][2] = {{"TRUSTED_PLATFORM_ASSEMBLIES", ""},
                                     {"APP_PATHS", "/a:/b"},
                                     {"APP_NI_PATHS", "/a:/b"},
                                     {"NATIVE_DLL_SEARCH_DIRECTORIES", "/a:/b"},
                                     {"AppDomainCompatSwitch", "UseLatestBehaviorWhenTFMNotSpecified"}};
        ASSERT_EQ(c.domain_property_count(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_STREQ(c.domain_property_key(i), expected[i][0]) << i;
            EXPECT_STREQ(c.domain_property_value(i), expected[i][1]) << i;
        }
        EXPECT_EQ(c.domain_property_key(5), nullptr);
        EXPECT_EQ(c.domain_property_value(-1), nullptr);

        EXPECT_EQ(w.initialize_domain(), kEFail) << "a second domain (refused by the wrapper)";
        EXPECT_EQ(c.domain_init_count(), 1);

        EXPECT_EQ(w.create_delegate("A", kObjectHost, "Dispose", &d), 0);
        EXPECT_NE(d, nullptr);

        EXPECT_EQ(w.shutdown(), 0);
        EXPECT_EQ(w.is_domain_initialized(), 0);
        EXPECT_EQ(c.domain_initialized(), 0);
        EXPECT_NE(w.shutdown(), 0) << "already down";
        EXPECT_EQ(w.create_delegate("A", kObjectHost, "Dispose", &d), kEFail) << "after shutdown";

        std::vector<std::string> expected_journal = {
            "coreclr_initialize|/usr/bin/python3.10|VelmoraCLRHostDomain|5",
            "coreclr_create_delegate|A|Velmora.Tessfold.Interop.ObjectHost|Dispose",
            "coreclr_shutdown_2",
        };
        EXPECT_EQ(c.journal(), expected_journal);
    });
}

TEST(Runtime, HostingInterfaceChecksItsHandles) {
    using Initialize = int (*)(const char*, const char*, int, const char**, const char**, void**, unsigned int*);
    using CreateDelegate = int (*)(void*, unsigned int, const char*, const char*, const char*, void**);
    using Shutdown = int (*)(void*, unsigned int, int*);
    in_child([] {
        void* lib = dlopen(VELMORA_TEST_CORECLR_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(lib, nullptr) << dlerror();
        auto initialize = symbol<Initialize>(lib, "coreclr_initialize");
        auto create_delegate = symbol<CreateDelegate>(lib, "coreclr_create_delegate");
        auto shutdown = symbol<Shutdown>(lib, "coreclr_shutdown_2");
        Control c(open_controls());
        void* host = nullptr;
        unsigned int domain = 0;
        const char* key = "K";
        const char* value = "V";
        ASSERT_EQ(initialize("/bin/exe", "D", 1, &key, &value, &host, &domain), 0);
        EXPECT_NE(host, nullptr);
        EXPECT_EQ(initialize("/bin/exe", "D", 1, &key, &value, &host, &domain), kEFail) << "a second domain";
        EXPECT_EQ(c.domain_init_count(), 1);
        EXPECT_STREQ(c.domain_property_key(0), "K");

        void* d = nullptr;
        EXPECT_EQ(create_delegate(nullptr, domain, "A", kObjectHost, "Dispose", &d), kEFail) << "unknown host handle";
        EXPECT_EQ(create_delegate(host, domain + 1, "A", kObjectHost, "Dispose", &d), kEFail) << "unknown domain";
        EXPECT_EQ(create_delegate(host, domain, "A", kObjectHost, "Dispose", &d), 0);
        int exit_code = -1;
        EXPECT_EQ(shutdown(nullptr, domain, &exit_code), kEFail);
        EXPECT_EQ(c.domain_initialized(), 1);
        EXPECT_EQ(shutdown(host, domain, &exit_code), 0);
        EXPECT_EQ(exit_code, 0);
        EXPECT_EQ(c.domain_initialized(), 0);
        // A new domain can be created after a shutdown; its data replaces the old.
        EXPECT_EQ(initialize("/bin/other", "E", 0, nullptr, nullptr, &host, &domain), 0);
        EXPECT_EQ(c.domain_init_count(), 2);
        EXPECT_STREQ(c.domain_exe_path(), "/bin/other");
        EXPECT_EQ(c.domain_property_count(), 0);
    });
}

// One control of each family of the test-control interface.
constexpr const char* kControls[] = {
    "velmora_standin_journal_count",          "velmora_standin_live_handles",
    "velmora_standin_throw_next",             "velmora_standin_kelvane_gc_running",
    "velmora_standin_interop_call",           "velmora_standin_streams_copy",
    "velmora_standin_generic_describe",       "velmora_standin_paint_describe",
    "velmora_standin_printing_printed_pages", "velmora_standin_gen_new_object",
    "velmora_standin_conv_last",              "velmora_standin_probe_new_object",
};

TEST(Runtime, ExportsTheHostingInterfaceAndTheTestLibraryTheControls) {
    in_child([] {
        void* runtime = dlopen(VELMORA_TEST_CORECLR_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(runtime, nullptr) << dlerror();
        for (const char* entry : {"coreclr_initialize", "coreclr_create_delegate", "coreclr_shutdown_2"})
            EXPECT_NE(dlsym(runtime, entry), nullptr) << entry;
        void* controls = open_controls();
        ASSERT_NE(controls, nullptr);
        for (const char* name : kControls) {
            EXPECT_EQ(dlsym(runtime, name), nullptr) << "the runtime exports " << name;
            EXPECT_NE(dlsym(controls, name), nullptr) << name;
        }
    });
}

int loaded_runtimes() {
    int count = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const char* slash = std::strrchr(info->dlpi_name, '/');
            if (slash && std::strcmp(slash, "/libcoreclr.so") == 0) ++*static_cast<int*>(found);
            return 0;
        },
        &count);
    return count;
}

TEST(Runtime, TestLibraryLoadedFirstBringsTheRuntimeTheHostThenUses) {
    in_child([] {
        // Controls used before a host starts the runtime (armed faults).
        void* controls = dlopen(VELMORA_TEST_STANDIN_TESTING_PATH, RTLD_NOW | RTLD_GLOBAL);
        ASSERT_NE(controls, nullptr) << dlerror();
        Control c(controls);
        c.throw_next(kExchangeHost, "InitServices", "System.InvalidOperationException", "refused");
        EXPECT_EQ(loaded_runtimes(), 1);
        // The host names the runtime by a path of its own.
        const std::string runtime = VELMORA_TEST_CORECLR_PATH;
        const std::string own_path = runtime.substr(0, runtime.rfind('/')) + "/./libcoreclr.so";
        Wrapper w;
        ASSERT_NE(w.library, nullptr) << dlerror();
        ASSERT_NE(w.load(own_path.c_str()), 0);
        ASSERT_EQ(w.initialize_domain(), 0);
        EXPECT_EQ(loaded_runtimes(), 1) << "the host loaded a second runtime";
        EXPECT_EQ(c.domain_initialized(), 1);
        hand_over<0>(w, "Velmora.Kelvane");
        w.bind<void (*)()>("Velmora.Kelvane", kExchangeHost, "InitServices")();
        ASSERT_EQ(g_modules[0].raised.size(), 1u) << "the armed throw reached the host's runtime";
        EXPECT_EQ(g_modules[0].raised[0].message, "refused");
        EXPECT_EQ(c.init_services_count("Velmora.Kelvane"), 0);
    });
}

TEST(Wrapper, LoadRefusesWhatIsNotARuntime) {
    in_child([] {
        Wrapper w;
        EXPECT_EQ(w.load("/nonexistent/libcoreclr.so"), 0);
        EXPECT_EQ(w.load(nullptr), 0);
        EXPECT_EQ(w.load(VELMORA_TEST_WRAPPER_PATH), 0) << "a library without the hosting interface";
        EXPECT_EQ(w.initialize_domain(), kEFail) << "nothing loaded";
        EXPECT_NE(w.load(VELMORA_TEST_CORECLR_PATH), 0);
        EXPECT_NE(w.load(VELMORA_TEST_CORECLR_PATH), 0) << "loading again keeps the runtime";
    });
}

TEST(Wrapper, CreateDelegateStatuses) {
    struct Case {
        const char* type;
        const char* method;
        int status;
    };
    const Case cases[] = {
        {kExchangeHost, "GetTypeName", 0},
        {kExchangeHost, "BoxStcTarget", 0},
        {kObjectHost, "IsEqualsOfStc", 0},
        {kObjectHost, "NoSuchMethod", kMissingMethod},
        {kObjectHost, "dispose", kMissingMethod},  // names are case-sensitive
        {"Velmora.Tessfold.Interop.NoSuchHost", "Dispose", kTypeLoad},
    };
    in_child([&] {
        Wrapper w;
        ASSERT_TRUE(w.start());
        for (const Case& c : cases) {
            void* d = nullptr;
            EXPECT_EQ(w.create_delegate("Velmora.Kelvane", c.type, c.method, &d), c.status) << c.type << "::" << c.method;
            EXPECT_EQ(d != nullptr, c.status == 0) << c.type << "::" << c.method;
        }
        void* d = nullptr;
        EXPECT_EQ(w.create_delegate(nullptr, kObjectHost, "Dispose", &d), kEFail);
        EXPECT_EQ(w.create_delegate("Velmora.Kelvane", kObjectHost, "Dispose", nullptr), kEFail);
    });
}

TEST(Wrapper, DelegatesAreDistinctPerAssemblyAndStablePerMethod) {
    in_child([] {
        Wrapper w;
        ASSERT_TRUE(w.start());
        auto a1 = w.bind<void*>("Velmora.Kelvane", kExchangeHost, "FreeInstance");
        auto a2 = w.bind<void*>("Velmora.Kelvane", kExchangeHost, "FreeInstance");
        auto b = w.bind<void*>("WrpInterop.Velmora.Mirotal", kExchangeHost, "FreeInstance");
        auto other = w.bind<void*>("Velmora.Kelvane", kObjectHost, "Dispose");
        EXPECT_EQ(a1, a2);
        EXPECT_NE(a1, b);
        EXPECT_NE(a1, other);
    });
}

TEST(Wrapper, AssemblySlotsRunOutWithAFailureStatus) {
    in_child([] {
        Wrapper w;
        ASSERT_TRUE(w.start());
        void* d = nullptr;
        for (int i = 0; i < VELMORA_STANDIN_ASSEMBLY_SLOTS; ++i) {
            std::string name = "Assembly" + std::to_string(i);
            EXPECT_EQ(w.create_delegate(name.c_str(), kObjectHost, "Dispose", &d), 0) << name;
        }
        EXPECT_EQ(w.create_delegate("OneTooMany", kObjectHost, "Dispose", &d), kEFail);
        EXPECT_EQ(w.create_delegate("Assembly3", kObjectHost, "GetHashOfObj", &d), 0) << "a known assembly still binds";
        // Lookup failures do not take a slot: the type is checked first.
        EXPECT_EQ(w.create_delegate("OneTooMany", "No.Such.Type", "X", &d), kTypeLoad);
    });
}

// ---------------------------------------------------------------- fault injection

TEST(FaultInjection, FailLoad) {
    struct Case {
        const char* value;
        bool loads;
    };
    for (Case c : {Case{"1", false}, Case{"0", true}, Case{"", true}}) {
        in_child([c] {
            setenv("VELMORA_STANDIN_FAIL_LOAD", c.value, 1);
            Wrapper w;
            EXPECT_EQ(w.load(VELMORA_TEST_CORECLR_PATH) != 0, c.loads) << "VELMORA_STANDIN_FAIL_LOAD=" << c.value;
        });
    }
}

TEST(FaultInjection, InitStatus) {
    struct Case {
        const char* value;
        int status;
    };
    const Case cases[] = {
        {"-5", -5},
        {"7", 7},
        {"0x80131522", kTypeLoad},
        {"-2146233069", kMissingMethod},
        {"not a number", kEFail},
        {"0", 0},
    };
    for (const Case& c : cases) {
        in_child([c] {
            setenv("VELMORA_STANDIN_INIT_STATUS", c.value, 1);
            Wrapper w;
            ASSERT_NE(w.load(VELMORA_TEST_CORECLR_PATH), 0);
            Control control = w.control();
            EXPECT_EQ(w.initialize_domain(), c.status) << "VELMORA_STANDIN_INIT_STATUS=" << c.value;
            bool up = c.status == 0;
            EXPECT_EQ(w.is_domain_initialized() != 0, up) << c.value;
            EXPECT_EQ(control.domain_initialized(), up ? 1 : 0) << c.value;
            EXPECT_EQ(control.domain_init_count(), up ? 1 : 0) << c.value;
            EXPECT_EQ(control.journal_count(), 1) << "the failed call is journaled too";
        });
    }
}

TEST(FaultInjection, MissingMethodsFailWhateverTheAssembly) {
    in_child([] {
        setenv("VELMORA_STANDIN_MISSING_METHODS",
               "Velmora.Tessfold.Interop.ObjectHost::GetHashOfObj, Velmora.Tessfold.Interop.ExchangeHost::"
               "SetPyGenericCallbacks,,Some.Unknown.Type::Method",
               1);
        Wrapper w;
        ASSERT_TRUE(w.start());
        void* d = nullptr;
        for (const char* assembly : {"Velmora.Kelvane", "WrpInterop.Velmora.Dudeze"}) {
            EXPECT_EQ(w.create_delegate(assembly, kObjectHost, "GetHashOfObj", &d), kMissingMethod) << assembly;
            EXPECT_EQ(w.create_delegate(assembly, kExchangeHost, "SetPyGenericCallbacks", &d), kMissingMethod);
            EXPECT_EQ(w.create_delegate(assembly, "Some.Unknown.Type", "Method", &d), kMissingMethod);
            EXPECT_EQ(w.create_delegate(assembly, kObjectHost, "GetHashOfStc", &d), 0) << "a neighbour still binds";
            EXPECT_EQ(w.create_delegate(assembly, kExchangeHost, "SetPyStaticCallbacks", &d), 0);
        }
    });
}

TEST(FaultInjection, JournalFileSeesCallsMadeAtExit) {
    std::string path = ::testing::TempDir() + "velmora_standin_journal_" + std::to_string(getpid()) + ".txt";
    std::remove(path.c_str());
    in_child([&path] {
        setenv("VELMORA_STANDIN_JOURNAL_FILE", path.c_str(), 1);
        // Registered before the libraries load, so it runs after whatever they
        // registered: the order a host's static destructor sees.
        static Wrapper* w = nullptr;
        std::atexit([] { w->shutdown(); });
        w = new Wrapper;
        ASSERT_TRUE(w->start());
        void* d = nullptr;
        w->create_delegate("Velmora.Kelvane", kObjectHost, "Dispose", &d);
        std::fflush(stdout);
        std::exit(::testing::Test::HasFailure() ? 1 : 0);
    });
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::vector<std::string> expected = {
        "coreclr_initialize|/usr/bin/python3|VelmoraCLRHostDomain|5",
        "coreclr_create_delegate|Velmora.Kelvane|Velmora.Tessfold.Interop.ObjectHost|Dispose",
        "coreclr_shutdown_2",
    };
    EXPECT_EQ(lines, expected);
    std::remove(path.c_str());
}

}  // namespace
