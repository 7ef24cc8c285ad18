#include <gtest/gtest.h>

#include <stdexcept>

#include "dynamic_library.h"
#include "pal.h"

namespace {

const std::string k_library = VELMORA_TEST_FAKE_WRAPPER;

template <typename Exception, typename Action>
std::string failure_text(Action action) {
    try {
        action();
    } catch (const Exception& failure) {
        return failure.what();
    }
    return "(no exception)";
}

TEST(DynamicLibrary, LoadFailureThrows) {
    EXPECT_EQ(failure_text<std::runtime_error>([] { DynamicLibrary::load(k_library + ".missing"); }),
              "DynamicLibrary::load");
    DynamicLibrary library;
    EXPECT_FALSE(DynamicLibrary::try_load(k_library + ".missing", library));
    EXPECT_FALSE(library.is_loaded());
}

TEST(DynamicLibrary, FirstLoadThenFoundLoaded) {
    void* handle = nullptr;
    ASSERT_FALSE(pal::get_module(k_library, handle)) << "the library must not be loaded yet";

    DynamicLibrary first = DynamicLibrary::load(k_library);
    EXPECT_TRUE(first.is_first_load());
    DynamicLibrary second = DynamicLibrary::load(k_library);
    EXPECT_FALSE(second.is_first_load());

    EXPECT_NE(second.get_symbol("coreclr_wrap_load"), nullptr);
    EXPECT_EQ(failure_text<std::runtime_error>([&] { second.get_symbol("coreclr_wrap_shutdown"); }),
              "No such symbol: coreclr_wrap_shutdown");

    DynamicLibrary moved(std::move(first));
    EXPECT_TRUE(moved.is_loaded());
    EXPECT_TRUE(moved.is_first_load());
    EXPECT_FALSE(first.is_loaded());
    EXPECT_FALSE(first.free());
    EXPECT_EQ(failure_text<std::logic_error>([&] { first.get_symbol("coreclr_wrap_load"); }),
              "Library was not opened!");

    second = std::move(moved);
    EXPECT_TRUE(second.is_first_load());
    EXPECT_FALSE(moved.is_loaded());
    EXPECT_TRUE(second.free());
    EXPECT_FALSE(second.free());
    EXPECT_FALSE(pal::get_module(k_library, handle)) << "both handles were closed";
}

TEST(DynamicLibrary, KeptLoadedWhenFreeingIsOff) {
    void* handle = nullptr;
    {
        DynamicLibrary library = DynamicLibrary::load(k_library);
        library.set_can_free(false);
        EXPECT_TRUE(library.free());
        EXPECT_FALSE(library.is_loaded());
    }
    EXPECT_TRUE(pal::get_module(k_library, handle));
}

}  // namespace
