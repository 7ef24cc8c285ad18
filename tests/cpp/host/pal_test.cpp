#include <gtest/gtest.h>

#include <unistd.h>

#include "host_environment.h"
#include "pal.h"
#include "test_support.h"

namespace {

using Strings = std::vector<std::string>;

const char k_wrapper[] = "libvelmora.embed.coreclrwrap.so";

TEST(PathHelpers, GetDirectory) {
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/python3", "/usr/bin"},
        {"/opt/app/", "/opt/app"},
        {"/python", "/"},  // a root-level executable lives in "/"
        {"/", "/"},
        {"relative/dir/file", "relative/dir"},
        {"file", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pal::path_get_directory(c.first), c.second) << '"' << c.first << '"';
}

TEST(PathHelpers, AppendAndBuild) {
    std::string path;
    pal::path_append(path, "a");
    EXPECT_EQ(path, "a");
    pal::path_append(path, "b");
    EXPECT_EQ(path, "a/b");
    std::string slashed = "/x/";
    pal::path_append(slashed, "y");
    EXPECT_EQ(slashed, "/x//y");  // no check for a '/' already there

    EXPECT_EQ(pal::build_path("/root"), "/root");
    EXPECT_EQ(pal::build_path("/root", "netcore8.0", k_wrapper), std::string("/root/netcore8.0/") + k_wrapper);
    EXPECT_EQ(pal::build_path("", "lib.so"), "lib.so");
}

TEST(PathHelpers, IsRelative) {
    EXPECT_TRUE(pal::path_is_relative(""));
    EXPECT_TRUE(pal::path_is_relative("a/b"));
    EXPECT_TRUE(pal::path_is_relative("./a"));
    EXPECT_FALSE(pal::path_is_relative("/a"));
    EXPECT_FALSE(pal::path_is_relative("/"));
}

TEST(Join, PlainAndUnique) {
    const Strings list = {"/a", "/b", "/a", "", "/b", ""};
    EXPECT_EQ(pal::join(list, ':', false), "/a:/b:/a::/b:");
    EXPECT_EQ(pal::join(list, ':', true), "/a:/b:");
    EXPECT_EQ(pal::join_unique(list, ';'), "/a;/b;");
    EXPECT_EQ(pal::join({}, ':', false), "");
    EXPECT_EQ(pal::join({"only"}, ':', true), "only");
    EXPECT_EQ(pal::join_unique({"", ""}, ':'), "");  // the first element is always written
}

TEST(Join, ToFullPath) {
    EXPECT_EQ(pal::join_to_full_path("/base", {"a", "/abs", "b/c"}, ':'), "/base/a:/abs:/base/b/c");
    EXPECT_EQ(pal::join_to_full_path("/base", {"/abs:"}, ':'), "/abs");
    EXPECT_EQ(pal::join_to_full_path("", {"a", "/b"}, ':'), "a:/b");
    EXPECT_EQ(pal::join_to_full_path("/base", {}, ':'), "");
    EXPECT_EQ(pal::join_to_full_path("", {"", ""}, ':'), "::");  // nothing but separators is kept
}

TEST(Environment, GetenvTreatsEmptyAsUnset) {
    std::string value = "stale";
    {
        ScopedEnv env("VELMORA_HOST_TEST_VARIABLE", "value");
        EXPECT_TRUE(pal::getenv("VELMORA_HOST_TEST_VARIABLE", value));
        EXPECT_EQ(value, "value");
    }
    {
        ScopedEnv env("VELMORA_HOST_TEST_VARIABLE", "");
        value = "stale";
        EXPECT_FALSE(pal::getenv("VELMORA_HOST_TEST_VARIABLE", value));
        EXPECT_EQ(value, "");
    }
    value = "stale";
    EXPECT_FALSE(pal::getenv("VELMORA_HOST_TEST_VARIABLE", value));
    EXPECT_EQ(value, "");
}

TEST(Environment, EntryPointExeIsTheResolvedExecutable) {
    char expected[4096];
    const ssize_t length = ::readlink("/proc/self/exe", expected, sizeof expected - 1);
    ASSERT_GT(length, 0);
    EXPECT_EQ(pal::get_entry_point_exe(), std::string(expected, static_cast<size_t>(length)));
}

TEST(Files, IsFileExists) {
    TempDir dir;
    EXPECT_TRUE(pal::is_file_exists(dir.make_file("f")));
    EXPECT_TRUE(pal::is_file_exists(dir.make_dir("d")));
    EXPECT_FALSE(pal::is_file_exists(dir.path() + "/missing"));
    EXPECT_FALSE(pal::is_file_exists(""));
}

TEST(HostEnvironmentFolders, CompleteAppFoldersAppendsOnlyNewFolders) {
    Strings folders = {"/a", "/b"};
    HostEnvironment::complete_app_folders(folders, "/b");
    EXPECT_EQ(folders, (Strings{"/a", "/b"}));
    HostEnvironment::complete_app_folders(folders, "/c");
    EXPECT_EQ(folders, (Strings{"/a", "/b", "/c"}));
}

class AppFolders : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"c", "a", "b", "zz"})
            m_dir.make_dir(name);
        m_dir.make_dir("a/debug");
        m_dir.make_dir("zz/debug");
        m_dir.make_file("file");
        m_dir.make_symlink(m_dir.path() + "/a", "link");
    }

    Strings expected(const std::string& prefix, const Strings& names, const char* suffix = "") const {
        Strings result;
        for (const auto& name : in_listing_order(m_dir.path(), names))
            result.push_back(prefix + name + suffix);
        return result;
    }

    TempDir m_dir;
};

TEST_F(AppFolders, SubDirectoriesInListingOrder) {
    Strings folders = {"/kept"};
    pal::get_app_folders(m_dir.path(), false, folders);
    Strings wanted = {"/kept"};
    for (const auto& folder : expected(m_dir.path() + "/", {"a", "b", "c", "zz"}))
        wanted.push_back(folder);
    EXPECT_EQ(folders, wanted);
}

TEST_F(AppFolders, TrailingSlashIsNotDoubled) {
    Strings folders;
    pal::get_app_folders(m_dir.path() + "/", false, folders);
    EXPECT_EQ(folders, expected(m_dir.path() + "/", {"a", "b", "c", "zz"}));
}

TEST_F(AppFolders, DebugTakesOnlyDebugSubFolders) {
    Strings folders;
    pal::get_app_folders(m_dir.path(), true, folders);
    EXPECT_EQ(folders, expected(m_dir.path() + "/", {"a", "zz"}, "/debug"));
}

TEST_F(AppFolders, UnopenableFolderAddsNothing) {
    Strings folders;
    pal::get_app_folders(m_dir.path() + "/missing", false, folders);
    pal::get_app_folders(m_dir.path() + "/file", false, folders);
    EXPECT_TRUE(folders.empty());
}

struct NetcoreCase {
    const char* title;
    Strings with_wrapper;     // version folders holding the wrapper
    Strings without_wrapper;  // version folders without it
    const char* chosen;       // expected folder name, null: none
};

void PrintTo(const NetcoreCase& c, std::ostream* os) { *os << c.title; }

class NetcorePath : public ::testing::TestWithParam<NetcoreCase> {};

TEST_P(NetcorePath, ChoosesHighestFolderHoldingTheWrapper) {
    const NetcoreCase& c = GetParam();
    TempDir dir;
    for (const auto& name : c.with_wrapper)
        dir.make_file(name + "/" + k_wrapper);
    for (const auto& name : c.without_wrapper)
        dir.make_dir(name);
    for (const std::string& root : {dir.path(), dir.path() + "/"}) {
        std::string path = "unchanged";
        const bool found = pal::get_major_netcore_path(root, k_wrapper, path);
        EXPECT_EQ(found, c.chosen != nullptr) << root;
        EXPECT_EQ(path, c.chosen ? dir.path() + "/" + c.chosen : "unchanged") << root;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, NetcorePath,
    ::testing::Values(
        NetcoreCase{"HighestHolding", {"netcore3.1", "netcore5.0"}, {"netcore6.0"}, "netcore5.0"},
        NetcoreCase{"NoneHolding", {}, {"netcore3.1", "netcore6.0"}, nullptr},
        NetcoreCase{"Empty", {}, {}, nullptr},
        NetcoreCase{"NumericOrder", {"netcore9.0", "netcore10.0", "netcore9.10"}, {}, "netcore10.0"},
        NetcoreCase{"MinorOrder", {"netcore5.2", "netcore5.10", "netcore5.9"}, {}, "netcore5.10"},
        NetcoreCase{"LeadingZeros", {"netcore03.1", "netcore3.0"}, {}, "netcore03.1"},
        NetcoreCase{"MajorBeyondInt32Ignored", {"netcore99999999999.0", "netcore3.1"}, {}, "netcore3.1"},
        NetcoreCase{"NonVersionsIgnored",
                    {"netcore3", "netcore9.1.2", "netcore.9", "netcore9.x", "net9.1", "other", "netcore2.0"},
                    {},
                    "netcore2.0"}),
    [](const ::testing::TestParamInfo<NetcoreCase>& info) { return std::string(info.param.title); });

TEST(NetcorePathEntries, LinksAndFilesAreNotFolders) {
    TempDir dir;
    dir.make_file(std::string("netcore3.1/") + k_wrapper);
    dir.make_symlink(dir.path() + "/netcore3.1", "netcore9.0");
    dir.make_file("netcore8.0");
    std::string path;
    ASSERT_TRUE(pal::get_major_netcore_path(dir.path(), k_wrapper, path));
    EXPECT_EQ(path, dir.path() + "/netcore3.1");
}

TEST(NetcorePathEntries, UnopenableFolder) {
    TempDir dir;
    std::string path = "unchanged";
    EXPECT_FALSE(pal::get_major_netcore_path(dir.path() + "/missing", k_wrapper, path));
    EXPECT_FALSE(pal::get_major_netcore_path(dir.make_file("plain"), k_wrapper, path));
    EXPECT_EQ(path, "unchanged");
}

}  // namespace
