// The stand-in's core used directly: shim tables and their thunks, the
// handle table, text conversion and the status parser.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "standin.h"
#include "state.h"

using namespace velmora::standin;

namespace {

// ---------------------------------------------------------------- a probe shim class

struct Counter : Object {
    int value;
    explicit Counter(int v) : Object("Velmora.Test.Counter"), value(v) {}
    bool equals(const Object& other) const override {
        auto* o = dynamic_cast<const Counter*>(&other);
        return o && o->value == value;
    }
    ObjectPtr clone() const override { return std::make_shared<Counter>(*this); }
};

int64_t add(Call&, int32_t a, int64_t b, uint8_t c) { return a + b + c; }
double mix(Call&, double d, float f, bool flag, const char* p) { return flag ? d * f : d; }
// One impl behind two methods.
const char* who(Call& call) { return call.method.name; }
int32_t counter_value(Call&, void* handle) { return deref_as<Counter>(handle)->value; }
void fail(Call&, int32_t how) {
    switch (how) {
    case 0: throw DotNetException{"System.IO.IOException", "disk"};
    case 1: throw std::bad_alloc();
    case 2: throw std::runtime_error("native detail");
    case 3: throw 42;
    default: break;
    }
}

}  // namespace

VELMORA_SHIM_CLASS(probe, "Velmora.Test.Probe",
    VELMORA_SHIM("Add", add),
    VELMORA_SHIM("Mix", mix),
    VELMORA_SHIM("WhoA", who),
    VELMORA_SHIM("WhoB", who),
    VELMORA_SHIM("CounterValue", counter_value),
    VELMORA_SHIM("Fail", fail))

namespace {

std::vector<std::string> g_raised;

void* test_str(const uint16_t* units, int32_t count) {
    return new std::u16string(reinterpret_cast<const char16_t*>(units), count);
}

void test_exception(void* type, void* message) {
    auto* t = static_cast<std::u16string*>(type);
    auto* m = static_cast<std::u16string*>(message);
    g_raised.push_back(utf16_to_utf8(*t) + ": " + utf16_to_utf8(*m));
    delete t;
    delete m;
}

class Core : public ::testing::Test {
protected:
    void SetUp() override {
        slot_ = assembly_slot("Velmora.Test.Assembly");
        ASSERT_GE(slot_, 0);
        Assembly* a = assembly_at(slot_);
        a->set_callback(Callback::str_builder, reinterpret_cast<void*>(&test_str));
        a->set_callback(Callback::exception, reinterpret_cast<void*>(&test_exception));
        State& s = state();
        s.disarm_all();
        std::lock_guard lock(s.mutex);
        s.journal.clear();
        s.journal_on.store(true);
        g_raised.clear();
    }

    template <typename Fn>
    Fn thunk(const char* method, int slot = -1) {
        const ShimClass* cls = find_shim_class("Velmora.Test.Probe");
        EXPECT_NE(cls, nullptr);
        const ShimMethod* m = cls ? find_shim_method(*cls, method) : nullptr;
        EXPECT_NE(m, nullptr) << method;
        return m ? reinterpret_cast<Fn>(m->thunk(*cls, *m, slot < 0 ? slot_ : slot)) : nullptr;
    }

    std::vector<std::string> journal() {
        State& s = state();
        std::lock_guard lock(s.mutex);
        return {s.journal.begin(), s.journal.end()};
    }

    int slot_ = -1;
};

TEST_F(Core, ThunksPassArgumentsAndJournalThem) {
    auto add_fn = thunk<int64_t (*)(int32_t, int64_t, uint8_t)>("Add");
    auto mix_fn = thunk<double (*)(double, float, bool, const char*)>("Mix");
    ASSERT_TRUE(add_fn && mix_fn);
    EXPECT_EQ(add_fn(-2, 5000000000LL, 255), 5000000253LL);
    EXPECT_EQ(mix_fn(1.5, 2.0f, true, nullptr), 3.0);
    EXPECT_EQ(journal(), (std::vector<std::string>{
                             "call|Velmora.Test.Assembly|Velmora.Test.Probe|Add|-2|5000000000|255",
                             "call|Velmora.Test.Assembly|Velmora.Test.Probe|Mix|1.5|2|true|null",
                         }));
}

TEST_F(Core, OneImplServesSeveralMethodsUnderTheirOwnNames) {
    auto a = thunk<const char* (*)()>("WhoA");
    auto b = thunk<const char* (*)()>("WhoB");
    ASSERT_TRUE(a && b);
    EXPECT_NE(reinterpret_cast<void*>(a), reinterpret_cast<void*>(b));
    EXPECT_STREQ(a(), "WhoA");
    EXPECT_STREQ(b(), "WhoB");
    EXPECT_EQ(journal().back(), "call|Velmora.Test.Assembly|Velmora.Test.Probe|WhoB");
}

TEST_F(Core, ThunkPerSlotAndNoneOutsideTheSlots) {
    const ShimClass* cls = find_shim_class("Velmora.Test.Probe");
    ASSERT_NE(cls, nullptr);
    const ShimMethod* m = find_shim_method(*cls, "Add");
    ASSERT_NE(m, nullptr);
    for (int slot = 0; slot < kAssemblySlots; ++slot) {
        EXPECT_EQ(m->thunk(*cls, *m, slot), m->thunk(*cls, *m, slot));
        if (slot) {
            EXPECT_NE(m->thunk(*cls, *m, slot), m->thunk(*cls, *m, slot - 1));
        }
    }
    EXPECT_EQ(m->thunk(*cls, *m, -1), nullptr);
    EXPECT_EQ(m->thunk(*cls, *m, kAssemblySlots), nullptr);
    EXPECT_EQ(find_shim_method(*find_shim_class("Velmora.Test.Probe"), "add"), nullptr);
    EXPECT_EQ(find_shim_class("Velmora.Test.Nothing"), nullptr);
}

namespace {

int32_t seven(Call&) { return 7; }
struct SharedTag {};
// One shim in two entries: a table the registry must refuse.
const ShimMethod kSharedShim[] = {shim_method<seven, SharedTag>("First"), shim_method<seven, SharedTag>("Second")};
const ShimClass kSharedShimClass{"Velmora.Test.Shared", kSharedShim, 2};

}  // namespace

TEST(CoreDeathTest, OneShimInTwoEntriesIsRefusedWhenTheSecondBinds) {
    void* first = kSharedShim[0].thunk(kSharedShimClass, kSharedShim[0], 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(kSharedShim[0].thunk(kSharedShimClass, kSharedShim[0], 0), first);
    EXPECT_DEATH(kSharedShim[1].thunk(kSharedShimClass, kSharedShim[1], 0),
                 "shim table entry registered twice: Velmora.Test.Shared::Second");
}

TEST_F(Core, CxxExceptionsBecomeDotNetExceptions) {
    auto fail_fn = thunk<void (*)(int32_t)>("Fail");
    auto value_fn = thunk<int32_t (*)(void*)>("CounterValue");
    ASSERT_TRUE(fail_fn && value_fn);
    for (int how = 0; how < 5; ++how) fail_fn(how);
    void* plain = make_handle(std::make_shared<Object>("Velmora.Test.Plain"));
    void* counter = make_handle(std::make_shared<Counter>(7));
    EXPECT_EQ(value_fn(plain), 0);
    EXPECT_EQ(value_fn(counter), 7);
    EXPECT_EQ(value_fn(nullptr), 0);
    EXPECT_EQ(g_raised, (std::vector<std::string>{
                            "System.IO.IOException: disk",
                            "System.OutOfMemoryException: Insufficient memory to continue the execution of the program.",
                            "System.Exception: native detail",
                            "System.Exception: Unknown native error.",
                            "System.InvalidCastException: Specified cast is not valid.",
                            "System.NullReferenceException: Object reference not set to an instance of an object.",
                        }));
    free_handle(plain);
    free_handle(counter);
}

TEST_F(Core, ArmedThrowMatchesTypeAndMethod) {
    auto add_fn = thunk<int64_t (*)(int32_t, int64_t, uint8_t)>("Add");
    ASSERT_TRUE(add_fn);
    state().arm({"Other.Type", "Add", "System.Exception", "wrong type"});
    state().arm({"Velmora.Test.Probe", "Add", "System.FormatException", "armed"});
    EXPECT_EQ(add_fn(1, 2, 3), 0);
    EXPECT_EQ(add_fn(1, 2, 3), 6);
    EXPECT_EQ(g_raised, std::vector<std::string>{"System.FormatException: armed"});
    EXPECT_EQ(state().armed_count.load(), 1u) << "the other type's throw stays armed";
}

TEST_F(Core, HandlesToOneObjectAreDistinctAndEqual) {
    long long base = live_handles();
    auto counter = std::make_shared<Counter>(3);
    void* a = make_handle(counter);
    void* b = make_handle(counter);
    EXPECT_NE(a, b);
    EXPECT_EQ(try_deref(a), try_deref(b));
    EXPECT_EQ(live_handles(), base + 2);
    EXPECT_TRUE(free_handle(a));
    EXPECT_FALSE(free_handle(a));
    EXPECT_EQ(try_deref(a), nullptr);
    EXPECT_EQ(try_deref(b), counter) << "the other handle still holds the object";
    EXPECT_EQ(make_handle(nullptr), nullptr);
    EXPECT_EQ(try_deref(reinterpret_cast<void*>(0x1234)), nullptr);

    ObjectPtr boxed = counter->clone();
    EXPECT_NE(boxed, counter);
    EXPECT_TRUE(boxed->equals(*counter)) << "a value type compares by value";
    EXPECT_NE(boxed->hash_code(), counter->hash_code());
    EXPECT_TRUE(free_handle(b));
    EXPECT_EQ(live_handles(), base);
}

TEST_F(Core, ObjectDefaults) {
    Object a("Velmora.Test.Plain"), b("Velmora.Test.Plain");
    EXPECT_EQ(a.to_string(), u"Velmora.Test.Plain");
    EXPECT_EQ(a.type_key(), b.type_key());
    EXPECT_EQ(a.type_key(), type_key("Velmora.Test.Plain"));
    EXPECT_NE(a.type_key(), type_key("Velmora.Test.Other"));
    EXPECT_TRUE(a.equals(a));
    EXPECT_FALSE(a.equals(b));
    EXPECT_NE(a.hash_code(), b.hash_code());
    EXPECT_FALSE(a.disposed());
    a.dispose();
    EXPECT_TRUE(a.disposed());
    EXPECT_EQ(a.clone()->type_name(), "Velmora.Test.Plain");
}

TEST(Text, Utf8AndUtf16) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case round_trips[] = {
        {"", u""},
        {"System.Object", u"System.Object"},
        {"\xc3\xa9\xe2\x82\xac", u"\u00e9\u20ac"},
        {"\xf0\x9f\x98\x80", u"\U0001F600"},
    };
    for (const Case& c : round_trips) {
        EXPECT_EQ(utf8_to_utf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(utf16_to_utf8(c.utf16), c.utf8) << c.utf8;
    }
    EXPECT_EQ(utf8_to_utf16("a\xff" "b"), u"a\uFFFDb");
    EXPECT_EQ(utf8_to_utf16("\xe2\x82"), u"\uFFFD\uFFFD") << "truncated sequence";
    EXPECT_EQ(utf8_to_utf16("\xc3" "A"), u"\uFFFDA") << "bad continuation";
}

TEST(Text, StatusParser) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"-5", true, -5},
        {"0x80004005", true, static_cast<int>(0x80004005u)},
        {"0X1f", true, 31},
        {"-2146233069", true, static_cast<int>(0x80131513u)},
        {"12 ", true, 12},
        {"010", true, 10},  // decimal, not octal
        {"-010", true, -10},
        {"0x", false, 0},
        {"", false, 0},
        {"abc", false, 0},
        {"12x", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        int value = 0;
        EXPECT_EQ(parse_status(c.text, value), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

}  // namespace
