// Saves to a path: a new file beside the target renamed over it, named so
// that a later save of the same target removes what a process that died
// while saving left; in place only where no new file can be made, and
// then only once the whole new length is known to fit.
#include "drawing/images/image_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace velmora::standin::drawing {

namespace {

bool write_all_at(int fd, const uint8_t* data, std::size_t size, off_t at) {
    while (size > 0) {
        ssize_t n = ::pwrite(fd, data, std::min<std::size_t>(size, std::size_t{1} << 30), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
        at += n;
    }
    return true;
}

bool write_all(int fd, const uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, std::min<std::size_t>(size, std::size_t{1} << 30));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool closed(int fd, bool done) {
    int saved = errno;
    if (::close(fd) != 0 && done) return false;
    errno = saved;
    return done;
}

// A regular file written where it is (its folder takes no new file): the
// new length must fit the file size limit and the disk before any byte of
// the old content is overwritten, so a save that cannot finish leaves the
// file as it was. The part past the old end is written first (a failure
// there cuts the file back to its old length), then the rest over the old
// bytes. Anything else (a device, a pipe) is written straight through.
bool write_in_place(const std::string& path, const uint8_t* data, std::size_t size) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct stat facts {};
    if (::fstat(fd, &facts) != 0) return closed(fd, false);
    if (!S_ISREG(facts.st_mode)) {
        return closed(fd, write_all(fd, data, size));
    }
    const std::size_t old = static_cast<std::size_t>(facts.st_size);
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && size > limit.rlim_cur) {
        ::close(fd);
        errno = EFBIG;
        return false;
    }
    if (size > old) {
        int failed = ::posix_fallocate(fd, static_cast<off_t>(old), static_cast<off_t>(size - old));
        if (failed == 0 && !write_all_at(fd, data + old, size - old, static_cast<off_t>(old))) failed = errno ? errno : EIO;
        if (failed != 0) {
            ::ftruncate(fd, static_cast<off_t>(old));
            ::close(fd);
            errno = failed;
            return false;
        }
    }
    bool done = write_all_at(fd, data, std::min(old, size), 0) &&
                (size >= old || ::ftruncate(fd, static_cast<off_t>(size)) == 0) && ::fsync(fd) == 0;
    return closed(fd, done);
}

bool digits(std::string_view text) {
    return !text.empty() && text.size() <= 19 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The temporaries of `name` ("." name "." pid "." count ".tmp") in `folder`
// that a process no longer running left: regular files of this user, never
// followed through a link, and never another's name or another form.
void remove_stale_temporaries(const std::string& folder, const std::string& prefix) {
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(dir), ::closedir);
    if (!entries) {
        ::close(dir);
        return;
    }
    const std::string suffix = ".tmp";
    const pid_t own = ::getpid();
    while (const dirent* entry = ::readdir(entries.get())) {
        std::string_view entry_name(entry->d_name);
        if (entry_name.size() <= prefix.size() + suffix.size() || entry_name.compare(0, prefix.size(), prefix) != 0 ||
            entry_name.compare(entry_name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::string_view middle = entry_name.substr(prefix.size(), entry_name.size() - prefix.size() - suffix.size());
        std::size_t dot = middle.find('.');
        if (dot == std::string_view::npos || !digits(middle.substr(0, dot)) || !digits(middle.substr(dot + 1))) continue;
        const long long pid = std::strtoll(std::string(middle.substr(0, dot)).c_str(), nullptr, 10);
        if (pid <= 0 || pid > INT32_MAX || pid == own) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // running, or not ours to ask
        struct stat facts {};
        if (::fstatat(dirfd(entries.get()), entry->d_name, &facts, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(facts.st_mode) || facts.st_uid != ::geteuid())
            continue;
        ::unlinkat(dirfd(entries.get()), entry->d_name, 0);
    }
}

}  // namespace

bool replace_file(const std::string& path, const uint8_t* data, std::size_t size) {
    std::string target = path;
    struct stat existing {};
    bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) return write_in_place(path, data, size);
    struct stat link {};
    if (exists && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::unique_ptr<char, void (*)(void*)> real(::realpath(path.c_str(), nullptr), std::free);
        if (!real) return false;
        target = real.get();
    }
    std::size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::string prefix = "." + name.substr(0, 200) + ".";
    remove_stale_temporaries(folder, prefix);
    // A name of its own in the folder, made exclusively (never an existing file or link).
    static std::atomic<unsigned> counter{0};
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 64; ++attempt) {
        temporary = folder + prefix + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1)) + ".tmp";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM) return write_in_place(path, data, size);
        return false;
    }
    bool done = (!exists || ::fchmod(fd, existing.st_mode & 07777) == 0) && write_all(fd, data, size) && ::fsync(fd) == 0;
    int saved = errno;
    if (::close(fd) != 0) done = false, saved = errno;
    if (done && ::rename(temporary.c_str(), target.c_str()) != 0) done = false, saved = errno;
    if (!done) {
        ::unlink(temporary.c_str());
        errno = saved;
        return false;
    }
    // The rename itself reaches the disk with the folder.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace velmora::standin::drawing
