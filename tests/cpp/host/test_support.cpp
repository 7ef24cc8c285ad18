#include "test_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

std::string capture_output(std::FILE* stream, const std::function<void()>& action) {
    const int fd = fileno(stream);
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0)
        throw std::runtime_error("pipe");
    std::fflush(stream);
    const int saved = ::dup(fd);
    ::dup2(pipe_fds[1], fd);
    ::close(pipe_fds[1]);
    action();
    std::fflush(stream);
    ::dup2(saved, fd);
    ::close(saved);
    std::string text;
    char buffer[4096];
    ssize_t count;
    while ((count = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(count));
    ::close(pipe_fds[0]);
    return text;
}

std::vector<std::string> in_listing_order(const std::string& folder, const std::vector<std::string>& names) {
    std::vector<std::string> found;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        throw std::runtime_error("opendir " + folder);
    while (const dirent* entry = ::readdir(dir))
        for (const auto& name : names)
            if (name == entry->d_name)
                found.push_back(name);
    ::closedir(dir);
    return found;
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : m_name(name) {
    const char* old = std::getenv(name);
    m_had_value = old != nullptr;
    if (old)
        m_old_value = old;
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    if (m_had_value)
        ::setenv(m_name.c_str(), m_old_value.c_str(), 1);
    else
        ::unsetenv(m_name.c_str());
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora_host_XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp");
    m_path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::make_dir(const std::string& relative) const {
    const std::string full = m_path + "/" + relative;
    std::filesystem::create_directories(full);
    return full;
}

std::string TempDir::make_file(const std::string& relative) const {
    const std::string full = m_path + "/" + relative;
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    std::ofstream(full) << "x";
    return full;
}

std::string TempDir::make_symlink(const std::string& target, const std::string& relative) const {
    const std::string full = m_path + "/" + relative;
    std::filesystem::create_symlink(target, full);
    return full;
}
