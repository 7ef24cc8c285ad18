#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// What `action` writes to stdout or stderr (given as the stream).
std::string capture_output(std::FILE* stream, const std::function<void()>& action);

// The entries `names` of `folder` in the order the directory listing returns them.
std::vector<std::string> in_listing_order(const std::string& folder, const std::vector<std::string>& names);

// Sets (or, for a null value, removes) an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    bool m_had_value;
    std::string m_old_value;
};

// A fresh directory under the system's temporary folder, removed with its contents at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    // Creates the directory path()/relative (and its parents) and returns its full path.
    std::string make_dir(const std::string& relative) const;
    std::string make_file(const std::string& relative) const;
    std::string make_symlink(const std::string& target, const std::string& relative) const;

private:
    std::string m_path;
};
