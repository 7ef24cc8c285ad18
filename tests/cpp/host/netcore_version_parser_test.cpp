#include <gtest/gtest.h>

#include "netcore_version_parser.h"

namespace {

struct VersionCase {
    const char* name;
    bool parses;
    NetcoreVersion version;
};

TEST(NetcoreVersionParser, FolderNames) {
    const VersionCase cases[] = {
        {"netcore3.1", true, {3, 1}},
        {"netcore6.0", true, {6, 0}},
        {"netcore03.1", true, {3, 1}},
        {"netcore10.00", true, {10, 0}},
        {"netcore2147483647.2147483647", true, {2147483647, 2147483647}},
        {"netcore2147483648.0", false, {}},
        {"netcore99999999999.0", false, {}},
        {"netcore3", false, {}},
        {"netcore3.1.2", false, {}},
        {"netcore.1", false, {}},
        {"netcore3.", false, {}},
        {"netcore3.x", false, {}},
        {"netcore-3.1", false, {}},
        {"netcore+3.1", false, {}},
        {"netcore 3.1", false, {}},
        {"net3.1", false, {}},
        {"Netcore3.1", false, {}},
        {"netcore", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        NetcoreVersion version{-7, -7};
        EXPECT_EQ(try_parse(c.name, version), c.parses) << c.name;
        if (c.parses)
            EXPECT_EQ(version, c.version) << c.name;
        else
            EXPECT_EQ(version, (NetcoreVersion{-7, -7})) << c.name << ": a failed parse leaves the version alone";
    }
}

TEST(NetcoreVersionParser, SplitNeedsExactlyOneDot) {
    std::pair<std::string, std::string> parts;
    ASSERT_TRUE(split("12.34", parts));
    EXPECT_EQ(parts, std::make_pair(std::string("12"), std::string("34")));
    ASSERT_TRUE(split(".", parts));
    EXPECT_EQ(parts, std::make_pair(std::string(), std::string()));
    EXPECT_FALSE(split("1234", parts));
    EXPECT_FALSE(split("1.2.3", parts));
}

TEST(NetcoreVersionParser, TryParseIntTakesPlainDigitsWithinInt32) {
    int32_t value = 0;
    EXPECT_TRUE(try_parse_int("0", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(try_parse_int("000123", value));
    EXPECT_EQ(value, 123);
    EXPECT_TRUE(try_parse_int("2147483647", value));
    EXPECT_EQ(value, 2147483647);
    for (const char* text : {"", "2147483648", "4294967296", "-1", "+1", " 1", "1 ", "1a", "0x10"})
        EXPECT_FALSE(try_parse_int(text, value)) << '"' << text << '"';
}

TEST(NetcoreVersion, OrdersByMajorThenMinor) {
    EXPECT_TRUE((NetcoreVersion{3, 9} < NetcoreVersion{5, 0}));
    EXPECT_TRUE((NetcoreVersion{5, 0} < NetcoreVersion{5, 1}));
    EXPECT_TRUE((NetcoreVersion{9, 0} < NetcoreVersion{10, 0}));
    EXPECT_FALSE((NetcoreVersion{5, 1} < NetcoreVersion{5, 1}));
    EXPECT_FALSE((NetcoreVersion{6, 0} < NetcoreVersion{5, 9}));
}

}  // namespace
