// The exchange and object host shims as modules reach them through their
// delegates: per-assembly callbacks, the object model behind handles,
// .NET exceptions, armed throws and the journal.
#include <functional>

#include "platform_fixture.h"

using namespace platform_test;

namespace {

// Exercises the host shims through delegates bound under an assembly name and checks their
// results, the exceptions raised, the count of live handles and the journal. Each test hands its
// body to in_child and builds its own Wrapper inside it. hand_over<M> installs module M's
// callbacks for an assembly, bind_hosts fetches that assembly's delegates, and an exception raised
// in a call lands in g_modules[M].raised. take_raised<M> empties that list, so a check has to
// follow the calls it is about and come before the next ones.
constexpr const char* kKelvane = "Velmora.Kelvane";
constexpr const char* kMirotal = "WrpInterop.Velmora.Mirotal";

using GetTypeName = void* (*)(void*);
using FreeInstance = void (*)(void*);
using BoxStcTarget = void* (*)(void*);
using FreePendingArgs = void (*)(void*, int32_t);
using ToStringOf = int32_t (*)(void*, void**);
using GetHashOf = int32_t (*)(void*);
using IsEqualsOf = bool (*)(void*, void*);
using Dispose = void (*)(void*);

// The delegates one module binds, under its own assembly.
struct Hosts {
    // Returns a new string object made by the UTF-16 builder callback, which the caller owns; null
    // when the call fails or no builder is set.
    GetTypeName get_type_name;
    // Null is accepted silently, while a handle already released raises NullReferenceException.
    FreeInstance free_instance;
    // Returns a fresh handle that needs its own free_instance; the source handle stays live.
    BoxStcTarget box_stc_target;
    FreePendingArgs free_pending_args;
    // Returns 1 with the string stored in the out slot, or 0 with the slot left as it was.
    ToStringOf to_string_of_obj, to_string_of_stc;
    GetHashOf hash_of_obj, hash_of_stc;
    // A null second argument compares as false without an exception; a null first argument raises
    // one.
    IsEqualsOf equals_of_obj, equals_of_stc;
    // Does not release the handle: free_instance is still due afterwards.
    Dispose dispose;
};

Hosts bind_hosts(const Wrapper& w, const char* assembly) {
    // The values fill Hosts by position, so they must follow its field order. The Obj and Stc
    // variants share a type, and swapping two of them would still compile.
    return Hosts{
        w.bind<GetTypeName>(assembly, kExchangeHost, "GetTypeName"),
        w.bind<FreeInstance>(assembly, kExchangeHost, "FreeInstance"),
        w.bind<BoxStcTarget>(assembly, kExchangeHost, "BoxStcTarget"),
        w.bind<FreePendingArgs>(assembly, kExchangeHost, "FreePendingArgs"),
        w.bind<ToStringOf>(assembly, kObjectHost, "ToStringOfObj"),
        w.bind<ToStringOf>(assembly, kObjectHost, "ToStringOfStc"),
        w.bind<GetHashOf>(assembly, kObjectHost, "GetHashOfObj"),
        w.bind<GetHashOf>(assembly, kObjectHost, "GetHashOfStc"),
        w.bind<IsEqualsOf>(assembly, kObjectHost, "IsEqualsOfObj"),
        w.bind<IsEqualsOf>(assembly, kObjectHost, "IsEqualsOfStc"),
        w.bind<Dispose>(assembly, kObjectHost, "Dispose"),
    };
}

// Takes the exceptions module M saw since the last call.
template <int M>
std::vector<std::string> take_raised() {
    // Emptying the list while reading it is what makes a later kNoException check mean "nothing
    // since the last take".
    std::vector<std::string> out;
    for (auto& e : g_modules[M].raised) out.push_back(e.type + ": " + e.message);
    g_modules[M].raised.clear();
    return out;
}

const std::vector<std::string> kNoException;
// Holds exactly one entry, so comparing with it also fails when a call raises the same exception
// twice.
const std::vector<std::string> kNullRef = {std::string("System.NullReferenceException: ") + kNullReference};

// Must match the way the journal writes pointers: lower case, no padding. A null pointer gives
// "0x0" here but "null" in the journal, so journal expectations spell null out by hand.
std::string hex(const void* p) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "0x%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p)));
    return buffer;
}

Hosts kelvane_hosts(const Wrapper& w) {
    // Callbacks go in before the first delegate is called, so that exceptions from these hosts
    // reach module 0.
    hand_over<0>(w, kKelvane);
    return bind_hosts(w, kKelvane);
}

// A started platform with module 0 under Velmora.Kelvane.
struct Started {
    // Members are initialised in the order declared, and each one below relies on those above:
    // start needs the wrapper, and the hosts need the result of start.
    Wrapper w;
    bool up = w.start();
    Control c = w.control();
    // After a failed start the delegates are all null, which is why tests check HasFailure before
    // calling any.
    Hosts h = up ? kelvane_hosts(w) : Hosts{};
};

TEST(Callbacks, EverySetterStoresWhatTheModuleHandedOver) {
    // The position in this list decides the stored value: entry i gets base + i, so
    // "SetPyStrBuilderCallback" (3) becomes 0x1003 for the first assembly and 0x2003 for the
    // second. The loops below count to 8, the length of the list.
    const char* setters[] = {"SetExceptionCallback",     "SetCatchAndClearErrorCallback",
                             "SetU16StrBuilderCallback", "SetPyStrBuilderCallback",
                             "SetPyUnraisableStrBuilderCallback", "SetPyBytesBuilderCallback",
                             "SetPyStaticCallbacks",     "SetPyGenericCallbacks"};
    in_child([&] {
        Wrapper w;
        ASSERT_TRUE(w.start());
        Control c = w.control();
        for (const char* assembly : {kKelvane, kMirotal}) {
            // Comparing pointers is enough here, because the loop's array holds copies of these
            // same two constants. The resulting addresses are markers that are stored and read
            // back, not called.
            uintptr_t base = assembly == kKelvane ? 0x1000 : 0x2000;
            for (uintptr_t i = 0; i < 8; ++i) {
                auto set = w.bind<void (*)(void*)>(assembly, kExchangeHost, setters[i]);
                // In the second assembly's round all slots of the first are already filled, so a
                // null here also shows that the two do not share storage.
                EXPECT_EQ(c.callback(assembly, setters[i]), nullptr) << "before " << setters[i];
                set(reinterpret_cast<void*>(base + i));
            }
        }
        // Reading back in a separate pass, once all sixteen values are stored, catches a setter
        // that overwrites another setter's slot.
        for (const char* assembly : {kKelvane, kMirotal}) {
            uintptr_t base = assembly == kKelvane ? 0x1000 : 0x2000;
            for (uintptr_t i = 0; i < 8; ++i)
                EXPECT_EQ(c.callback(assembly, setters[i]), reinterpret_cast<void*>(base + i)) << assembly << setters[i];
        }
        // An unknown setter, an unknown assembly and null names all read as null instead of
        // failing.
        EXPECT_EQ(c.callback(kKelvane, "SetNothing"), nullptr);
        EXPECT_EQ(c.callback("Unknown.Assembly", "SetPyStaticCallbacks"), nullptr);
        EXPECT_EQ(c.callback(nullptr, nullptr), nullptr);
    });
}

TEST(Callbacks, EachAssemblyCallsBackThroughItsOwnModule) {
    in_child([] {
        Wrapper w;
        ASSERT_TRUE(w.start());
        Control c = w.control();
        hand_over<0>(w, kKelvane);
        hand_over<1>(w, kMirotal);
        Hosts a = bind_hosts(w, kKelvane);
        Hosts b = bind_hosts(w, kMirotal);
        ASSERT_FALSE(::testing::Test::HasFailure());
        // Both assemblies use this one handle: handles are shared between them, callbacks are not.
        void* h = c.new_object("Velmora.Test.Widget");

        struct Use {
            const Hosts& hosts;
            int module;
        };
        for (Use use : {Use{a, 0}, Use{b, 1}}) {
            void* text = nullptr;
            ASSERT_EQ(use.hosts.to_string_of_obj(h, &text), 1);
            auto* str = static_cast<FakeObject*>(text);
            // The fake string records which module's callback built it, so this fails if the shim
            // used the other assembly's builder.
            EXPECT_EQ(str->module, use.module);
            // 's' marks the Python str builder used by ToString; GetTypeName below goes through
            // the UTF-16 builder, marked 'u'.
            EXPECT_EQ(str->builder, 's');
            EXPECT_EQ(text_of(str), "Velmora.Test.Widget");
            // The builder's result belongs to the caller, so the test deletes it.
            delete str;

            auto* name = static_cast<FakeObject*>(use.hosts.get_type_name(h));
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->module, use.module);
            EXPECT_EQ(name->builder, 'u');
            EXPECT_EQ(text_of(name), "Velmora.Test.Widget");
            delete name;
        }

        // The exception must follow the assembly the delegate was bound under. Both lists are read
        // after each call, once in each direction.
        b.hash_of_obj(nullptr);
        EXPECT_EQ(take_raised<1>(), kNullRef);
        EXPECT_EQ(take_raised<0>(), kNoException) << "the other module sees nothing";
        a.dispose(nullptr);
        EXPECT_EQ(take_raised<0>(), kNullRef);
        EXPECT_EQ(take_raised<1>(), kNoException);

        Setters sa = bind_setters(w, kKelvane), sb = bind_setters(w, kMirotal);
        // Unequal call counts, 2 and 1, tell a counter per assembly from a shared one, which would
        // show 3 for both.
        sa.init_services();
        sa.init_services();
        sb.init_services();
        EXPECT_EQ(c.init_services_count(kKelvane), 2);
        EXPECT_EQ(c.init_services_count(kMirotal), 1);
        EXPECT_EQ(c.init_services_count("Unknown.Assembly"), 0);
        a.free_instance(h);
    });
}

TEST(Callbacks, NoExceptionCallbackMeansNoCrash) {
    in_child([] {
        Wrapper w;
        ASSERT_TRUE(w.start());
        Control c = w.control();
        // Binds without hand_over, so this assembly has no callbacks at all and each failure below
        // has nowhere to be reported except in the return value.
        Hosts h = bind_hosts(w, kKelvane);
        ASSERT_FALSE(::testing::Test::HasFailure());
        EXPECT_EQ(h.hash_of_obj(nullptr), 0);
        void* out = nullptr;
        void* object = c.new_object("X");
        EXPECT_EQ(h.to_string_of_obj(object, &out), 0) << "no str builder handed over";
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(h.get_type_name(object), nullptr) << "no UTF-16 builder handed over";
        h.free_instance(object);
    });
}

// Refuses any text, so that the shim has to cope with a null string from its callback.
void* failing_str_builder(const uint16_t*, int32_t) { return nullptr; }

TEST(ObjectModel, HandlesAreFreshPerResultAndFreedOneByOne) {
    in_child([] {
        Started s;
        ASSERT_FALSE(::testing::Test::HasFailure());
        // Counts below are relative to this one, so handles that exist after start do not matter.
        long long base = s.c.live_handles();
        void* first = s.c.new_object("Velmora.Test.Point");
        void* second = s.c.new_object("Velmora.Test.Point");
        void* other = s.c.new_object("Velmora.Test.Other");
        EXPECT_NE(first, second);
        EXPECT_EQ(s.c.live_handles(), base + 3);
        EXPECT_STREQ(s.c.handle_type_name(first), "Velmora.Test.Point");
        // The key belongs to the type name, not to the handle: two lookups of one name agree, and
        // two names differ.
        EXPECT_EQ(s.c.type_key("Velmora.Test.Point"), s.c.type_key("Velmora.Test.Point"));
        EXPECT_NE(s.c.type_key("Velmora.Test.Point"), s.c.type_key("Velmora.Test.Other"));

        void* boxed = s.h.box_stc_target(first);
        ASSERT_NE(boxed, nullptr);
        // Boxing yields a second handle of the same type, which raises the count from base + 3 to
        // base + 4.
        EXPECT_NE(boxed, first);
        EXPECT_STREQ(s.c.handle_type_name(boxed), "Velmora.Test.Point");
        EXPECT_EQ(s.c.live_handles(), base + 4);

        s.h.free_instance(boxed);
        EXPECT_EQ(s.c.live_handles(), base + 3);
        EXPECT_EQ(s.c.handle_type_name(boxed), nullptr);
        EXPECT_EQ(take_raised<0>(), kNoException);
        // The second release of one handle must raise and leave the count at base + 3;
        // decrementing again would hide a leak elsewhere.
        s.h.free_instance(boxed);
        EXPECT_EQ(take_raised<0>(), kNullRef) << "a stale handle is recognised";
        EXPECT_EQ(s.c.live_handles(), base + 3);
        s.h.free_instance(nullptr);
        EXPECT_EQ(take_raised<0>(), kNoException) << "releasing null is a no-op";

        void* again = s.c.new_object("Velmora.Test.Point");
        // Made after boxed was released, so a shim that recycled addresses could return the same
        // value and a stale handle would then pass as live.
        EXPECT_NE(again, boxed) << "handles are never reused";
        for (void* h : {first, second, other, again}) s.h.free_instance(h);
        EXPECT_EQ(s.c.live_handles(), base);
        EXPECT_EQ(take_raised<0>(), kNoException);
    });
}

TEST(ObjectModel, IdentityHashAndEquality) {
    in_child([] {
        Started s;
        ASSERT_FALSE(::testing::Test::HasFailure());
        void* a = s.c.new_object("Velmora.Test.Thing");
        void* b = s.c.new_object("Velmora.Test.Thing");
        // Released at once, to give a handle that is not null but no longer refers to an object.
        void* stale = s.c.new_object("Velmora.Test.Thing");
        s.h.free_instance(stale);

        EXPECT_EQ(s.h.hash_of_obj(a), s.h.hash_of_obj(a));
        EXPECT_EQ(s.h.hash_of_stc(a), s.h.hash_of_obj(a));
        EXPECT_NE(s.h.hash_of_obj(a), s.h.hash_of_obj(b));
        EXPECT_TRUE(s.h.equals_of_obj(a, a));
        EXPECT_TRUE(s.h.equals_of_stc(b, b));
        EXPECT_FALSE(s.h.equals_of_obj(a, b));
        // Null as the argument is an ordinary false, but null as the receiver, or a stale handle
        // as the argument, raises NullReferenceException. The next lines check all three.
        EXPECT_FALSE(s.h.equals_of_obj(a, nullptr)) << "a.Equals(null)";
        EXPECT_EQ(take_raised<0>(), kNoException);
        EXPECT_FALSE(s.h.equals_of_obj(nullptr, a));
        EXPECT_EQ(take_raised<0>(), kNullRef);
        EXPECT_FALSE(s.h.equals_of_stc(a, stale));
        EXPECT_EQ(take_raised<0>(), kNullRef);

        void* boxed = s.h.box_stc_target(a);
        // Equality is by identity, so a box of the same object does not equal it.
        EXPECT_FALSE(s.h.equals_of_obj(a, boxed)) << "a boxed copy is another object";
        s.h.free_instance(boxed);
        s.h.dispose(a);
        EXPECT_EQ(take_raised<0>(), kNoException);
        s.h.free_instance(a);
        s.h.free_instance(b);
    });
}

TEST(ObjectModel, NullAndUnknownHandlesRaiseNullReference) {
    using Probe = std::function<void(const Hosts&, void*)>;
    struct Case {
        const char* method;
        Probe call;
    };
    // Each probe checks only the default result; the loop below checks the exception. FreeInstance
    // has no row because it accepts null silently, and the loop expects an exception for null and
    // stale handles alike.
    const Case cases[] = {
        {"GetTypeName", [](const Hosts& h, void* x) { EXPECT_EQ(h.get_type_name(x), nullptr); }},
        {"BoxStcTarget", [](const Hosts& h, void* x) { EXPECT_EQ(h.box_stc_target(x), nullptr); }},
        {"ToStringOfObj",
         [](const Hosts& h, void* x) {
             // A marker that is not null, so that a shim clearing the slot on failure is noticed
             // too.
             void* out = reinterpret_cast<void*>(0x1);
             EXPECT_EQ(h.to_string_of_obj(x, &out), 0);
             EXPECT_EQ(out, reinterpret_cast<void*>(0x1)) << "out slot untouched";
         }},
        {"ToStringOfStc", [](const Hosts& h, void* x) { void* out = nullptr; EXPECT_EQ(h.to_string_of_stc(x, &out), 0); }},
        {"GetHashOfObj", [](const Hosts& h, void* x) { EXPECT_EQ(h.hash_of_obj(x), 0); }},
        {"GetHashOfStc", [](const Hosts& h, void* x) { EXPECT_EQ(h.hash_of_stc(x), 0); }},
        {"IsEqualsOfObj", [](const Hosts& h, void* x) { EXPECT_FALSE(h.equals_of_obj(x, x)); }},
        {"Dispose", [](const Hosts& h, void* x) { h.dispose(x); }},
    };
    in_child([&] {
        Started s;
        ASSERT_FALSE(::testing::Test::HasFailure());
        void* stale = s.c.new_object("Velmora.Test.Gone");
        s.h.free_instance(stale);
        // Taken after the stale handle is gone, so the last check shows that no failing call made
        // or released a handle.
        long long live = s.c.live_handles();
        for (const Case& c : cases) {
            for (void* handle : {static_cast<void*>(nullptr), stale}) {
                c.call(s.h, handle);
                EXPECT_EQ(take_raised<0>(), kNullRef) << c.method << " on " << hex(handle);
            }
        }
        EXPECT_EQ(s.c.live_handles(), live);
    });
}

TEST(ObjectModel, ToStringEdgeCases) {
    in_child([] {
        Started s;
        ASSERT_FALSE(::testing::Test::HasFailure());
        void* h = s.c.new_object("Velmora.Test.Thing");
        // The handle is valid here, so the exception is about the missing out slot and names its
        // parameter, 'result'.
        EXPECT_EQ(s.h.to_string_of_obj(h, nullptr), 0);
        EXPECT_EQ(take_raised<0>(),
                  std::vector<std::string>{"System.ArgumentNullException: Value cannot be null. (Parameter 'result')"});

        auto set_str = s.w.bind<void (*)(void*)>(kKelvane, kExchangeHost, "SetPyStrBuilderCallback");
        // Replaces the builder installed by hand_over; the next ToString call already uses the new
        // one.
        set_str(reinterpret_cast<void*>(&failing_str_builder));
        void* out = nullptr;
        EXPECT_EQ(s.h.to_string_of_obj(h, &out), 0) << "the builder's Python error stays pending";
        EXPECT_EQ(out, nullptr);
        // A null from the builder is reported by the 0 result alone. Raising a .NET exception as
        // well would cover the error the builder left.
        EXPECT_EQ(take_raised<0>(), kNoException);
        s.h.free_instance(h);
    });
}

TEST(ArmedThrow, FiresOnceOnTheNamedMethodThroughTheCallingAssembly) {
    in_child([] {
        Started s;
        hand_over<1>(s.w, kMirotal);
        Hosts m = bind_hosts(s.w, kMirotal);
        ASSERT_FALSE(::testing::Test::HasFailure());
        void* h = s.c.new_object("Velmora.Test.Thing");
        // The normal value, to tell a call that ran from one that was replaced by an exception and
        // returned 0.
        int32_t hash = s.h.hash_of_obj(h);

        // Throws armed on one method queue up and are used in order, one per call. The queue is
        // not tied to an assembly: the next caller takes "first" through module 1, and the one
        // after it takes "second" through module 0.
        s.c.throw_next(kObjectHost, "GetHashOfObj", "System.InvalidOperationException", "first");
        s.c.throw_next(kObjectHost, "GetHashOfObj", "System.ArgumentException", "second");
        // Must leave both throws in the queue, although the Stc method returns the same hash.
        EXPECT_EQ(s.h.hash_of_stc(h), hash) << "another method is not affected";
        EXPECT_EQ(take_raised<0>(), kNoException);

        EXPECT_EQ(m.hash_of_obj(h), 0) << "default result";
        EXPECT_EQ(take_raised<1>(), std::vector<std::string>{"System.InvalidOperationException: first"});
        EXPECT_EQ(s.h.hash_of_obj(h), 0);
        EXPECT_EQ(take_raised<0>(), std::vector<std::string>{"System.ArgumentException: second"});
        EXPECT_EQ(s.h.hash_of_obj(h), hash) << "used up";
        EXPECT_EQ(take_raised<0>(), kNoException);

        // The armed call does not run: no handle is made or freed.
        long long live = s.c.live_handles();
        s.c.throw_next(kExchangeHost, "BoxStcTarget", "System.Exception", "no box");
        EXPECT_EQ(s.h.box_stc_target(h), nullptr);
        // Since the armed call does not release h, the count stays at live, and the plain call
        // further down can still release it and bring the count to live - 1.
        s.c.throw_next(kExchangeHost, "FreeInstance", "System.Exception", "kept");
        s.h.free_instance(h);
        EXPECT_EQ(s.c.live_handles(), live);
        // Both exceptions are taken at once, so their order is checked too.
        EXPECT_EQ(take_raised<0>(), (std::vector<std::string>{"System.Exception: no box", "System.Exception: kept"}));
        s.h.free_instance(h);
        EXPECT_EQ(s.c.live_handles(), live - 1);
    });
}

TEST(Journal, RecordsShimCallsWithTheirArguments) {
    in_child([] {
        Started s;
        ASSERT_FALSE(::testing::Test::HasFailure());
        Setters setters = bind_setters(s.w, kKelvane);
        void* h = s.c.new_object("Velmora.Test.Thing");
        // The two-field layout that FreePendingArgs is given by address, with the count passed
        // separately.
        struct {
            int32_t kind;
            void* value;
        } args[2] = {{1, h}, {2, nullptr}};
        // Drops whatever the setup recorded, because the list below is compared whole.
        s.c.journal_clear();
        EXPECT_EQ(s.c.journal_count(), 0);
        EXPECT_EQ(s.c.journal_entry(0), nullptr);

        setters.init_services();
        // Leaves h live: the FreeInstance after it adds no raise entry. The journal holds the
        // array's address and count, not its contents.
        s.h.free_pending_args(args, 2);
        s.h.equals_of_obj(h, nullptr);
        s.h.free_instance(h);
        // h was just released, so this call adds two entries, the call itself and then its
        // exception.
        s.h.hash_of_obj(h);
        const std::string exchange = "call|Velmora.Kelvane|Velmora.Tessfold.Interop.ExchangeHost|";
        const std::string object = "call|Velmora.Kelvane|Velmora.Tessfold.Interop.ObjectHost|";
        EXPECT_EQ(s.c.journal(), (std::vector<std::string>{
                                     exchange + "InitServices",
                                     exchange + "FreePendingArgs|" + hex(args) + "|2",
                                     object + "IsEqualsOfObj|" + hex(h) + "|null",
                                     exchange + "FreeInstance|" + hex(h),
                                     object + "GetHashOfObj|" + hex(h),
                                     std::string("raise|Velmora.Kelvane|System.NullReferenceException|") + kNullReference,
                                 }));
        EXPECT_EQ(take_raised<0>(), kNullRef);

        s.c.journal_clear();
        s.c.journal_set_enabled(0);
        // The handle passed next is null, yet the armed exception is the one that arrives: it is
        // taken before the handle is looked at. Turning the journal off stops neither throws nor
        // callbacks.
        s.c.throw_next(kObjectHost, "GetHashOfObj", "System.Exception", "still armed");
        s.h.hash_of_obj(nullptr);
        EXPECT_EQ(s.c.journal_count(), 0);
        EXPECT_EQ(take_raised<0>(), std::vector<std::string>{"System.Exception: still armed"});
        s.c.journal_set_enabled(1);
        s.h.hash_of_obj(nullptr);
        EXPECT_EQ(s.c.journal_count(), 2) << "the call and its exception";
        EXPECT_EQ(take_raised<0>(), kNullRef);
    });
}

}  // namespace
