#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "exceptions.h"
#include "host_trace.h"
#include "pal.h"
#include "str_utils.h"
#include "test_support.h"
#include "utils.h"

namespace {

class Tracing : public ::testing::Test {
protected:
    void TearDown() override { trace::disable(); }
};

TEST_F(Tracing, SwitchValues) {
    struct Case {
        const char* value;  // null: unset
        bool enabled;
    };
    const Case cases[] = {
        {nullptr, false}, {"", false}, {"0", false}, {"-1", false}, {"abc", false},
        {"2", true},      {"1x", true}, {" 3", true}, {"+1", true},
    };
    for (const auto& c : cases) {
        const char* shown = c.value ? c.value : "(unset)";
        ScopedEnv env("COREHOST_TRACE", c.value);
        trace::disable();
        const std::string out = capture_output(stdout, [] { trace::initialize(); });
        EXPECT_EQ(trace::is_enabled(), c.enabled) << shown;
        EXPECT_EQ(out, c.enabled ? "CLR host tracing enabled\r\n" : "") << shown;
    }
}

TEST_F(Tracing, InitializeKeepsTracingOnOnceEnabled) {
    ScopedEnv env("COREHOST_TRACE", "0");
    trace::enable();
    EXPECT_EQ(capture_output(stdout, [] { trace::initialize(); }), "");
    EXPECT_TRUE(trace::is_enabled());
}

TEST_F(Tracing, LevelsWriteLinesToStdoutOnlyWhenOn) {
    auto write_all = [] {
        trace::info("i%d", 1);
        trace::verbose("v%s", "2");
        trace::warning("w%c", '3');
    };
    trace::disable();
    EXPECT_EQ(capture_output(stdout, write_all), "");
    trace::enable();
    EXPECT_EQ(capture_output(stdout, write_all), "i1\r\nv2\r\nw3\r\n");
}

TEST_F(Tracing, ErrorGoesToStderrEvenWhenOff) {
    trace::disable();
    std::string out;
    const std::string err = capture_output(stderr, [&] {
        out = capture_output(stdout, [] { trace::error("failed: %s", "x"); });
    });
    EXPECT_EQ(err, "failed: x\r\n");
    EXPECT_EQ(out, "");
}

TEST(ToInt, AcceptsWhatStrtolAccepts) {
    EXPECT_EQ(pal::to_int("42"), 42);
    EXPECT_EQ(pal::to_int("  -7z"), -7);
    EXPECT_EQ(pal::to_int("1x"), 1);
    EXPECT_EQ(pal::to_int("abc"), 0);
    EXPECT_EQ(pal::to_int(""), 0);
}

TEST(Exceptions, WhatForms) {
    EXPECT_STREQ(HostException(5u, "coreclr failed").what(), "coreclr failed");
    EXPECT_STREQ(BaseException(std::string("plain text")).what(), "plain text");
    EXPECT_EQ(BaseException(std::string("plain text")).error_code(), 0u);
    EXPECT_EQ(std::string(BaseException(ENOENT).what()), std::strerror(ENOENT));
    EXPECT_EQ(std::string(HostException("open", ENOENT).what()), std::string("open: ") + std::strerror(ENOENT));
    // The ": " goes only between a prefix and a non-zero code.
    EXPECT_EQ(std::string(BaseException("open", 0u).what()), std::string("open") + std::strerror(0));
    EXPECT_EQ(std::string(BaseException(0u).what()), std::strerror(0));
    EXPECT_EQ(HostException("p", 0x80004005u).error_code(), 0x80004005u);
}

TEST(Exceptions, WhatIsBuiltOnceAndStaysValid) {
    const HostException failure("open", EACCES);
    const char* first = failure.what();
    EXPECT_EQ(failure.what(), first);
    const std::exception& as_std = failure;
    EXPECT_STREQ(as_std.what(), first);
}

TEST(ErrorStrings, StatusCodeInLowerCaseHex) {
    EXPECT_EQ(pal::to_error_string_with_status_code("A:", 255, "!"), "A:0xff!");
    EXPECT_EQ(pal::to_error_string_with_status_code("A:", -1, "!"), "A:0xffffffff!");
    EXPECT_EQ(pal::to_error_string_with_status_code("", 0, ""), "0x0");
    EXPECT_EQ(pal::to_error_string_with_status_code("coreclr_initialize failed - status:", -5, ""),
              "coreclr_initialize failed - status:0xfffffffb");
    EXPECT_EQ(pal::to_error_string_with_status_code("", static_cast<int32_t>(0x80131513), ""), "0x80131513");
    EXPECT_EQ(pal::to_error_string(ENOENT), std::strerror(ENOENT));
}

TEST(StrUtils, Substr) {
    const std::string with_nul("ab\0cd", 5);
    EXPECT_EQ(cxxaw_substr("netcore3.1", 7), "3.1");
    EXPECT_EQ(cxxaw_substr("netcore3.1", 7, -1), "3.1");
    EXPECT_EQ(cxxaw_substr("netcore3.1", 0, 3), "net");
    EXPECT_EQ(cxxaw_substr("abc", 1, 0), "");
    EXPECT_EQ(cxxaw_substr("abc", 1, 10), "bc");
    EXPECT_EQ(cxxaw_substr("abc", 3), "");
    EXPECT_EQ(cxxaw_substr("abc", 10), "");
    EXPECT_EQ(cxxaw_substr(with_nul, 0), "ab");
    EXPECT_EQ(cxxaw_substr(with_nul, 3), "cd");
}

TEST(StrUtils, IsDigitStr) {
    EXPECT_FALSE(cxxaw_isdigitstr(""));
    EXPECT_TRUE(cxxaw_isdigitstr("0123"));
    EXPECT_FALSE(cxxaw_isdigitstr("12a"));
    EXPECT_FALSE(cxxaw_isdigitstr("-1"));
    EXPECT_FALSE(cxxaw_isdigitstr(" 1"));
    EXPECT_FALSE(cxxaw_isdigitstr(std::string("1\0" "2", 3)));
}

TEST(MissingMethodErrorMessage, NamesTypeAssemblyMethodAndSignedStatus) {
    EXPECT_EQ(missing_method_error_message("Velmora.Kelvane", "Velmora.Tessfold.Interop.ObjectHost", "GetHashOfObj",
                                           static_cast<int32_t>(0x80131513)),
              "While initializing the host for the 'Velmora.Tessfold.Interop.ObjectHost (Assembly=Velmora.Kelvane)' "
              "type, an error occurred - Method 'GetHashOfObj' not found (error=-2146233069)");
    EXPECT_EQ(missing_method_error_message("A", "T", "M", 7),
              "While initializing the host for the 'T (Assembly=A)' type, an error occurred - Method 'M' not found "
              "(error=7)");
}

}  // namespace
