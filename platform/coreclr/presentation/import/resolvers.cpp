// The resource resolvers: a relative URI resolved against its base, as a
// browser resolves a link (dot segments folded), an absolute one as it
// stands; an entity opened from a local file (a path or a file: URI) as a
// memory stream of its bytes.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "presentation/import/resolvers.h"
#include "standin.h"

namespace {

using velmora::standin::DotNetException;

bool has_scheme(const std::u16string& uri) {
    const std::size_t colon = uri.find(u':');
    if (colon == std::u16string::npos || colon == 0) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const char16_t c = uri[i];
        const bool alpha = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (!alpha && !(i > 0 && ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.'))) return false;
    }
    return true;
}

// "a/./b/../c" -> "a/c"; a leading "/" is kept.
std::u16string fold_dots(const std::u16string& path) {
    std::vector<std::u16string> kept;
    std::size_t start = 0;
    const bool rooted = !path.empty() && path[0] == u'/';
    for (;;) {
        const std::size_t slash = path.find(u'/', start);
        std::u16string segment = path.substr(start, slash == std::u16string::npos ? std::u16string::npos : slash - start);
        const bool last = slash == std::u16string::npos;
        if (segment == u"..") {
            if (!kept.empty()) kept.pop_back();
            if (last) kept.emplace_back();
        } else if (segment == u".") {
            if (last) kept.emplace_back();
        } else if (!(segment.empty() && kept.empty() && rooted)) {
            kept.push_back(segment);
        }
        if (last) break;
        start = slash + 1;
    }
    std::u16string out = rooted ? u"/" : u"";
    for (std::size_t i = 0; i < kept.size(); ++i) out += (i ? u"/" : u"") + kept[i];
    return out;
}

std::u16string resolve(const std::u16string& base, const std::u16string& relative) {
    if (relative.empty()) return base;
    if (has_scheme(relative) || base.empty()) return relative;
    // scheme and authority of the base ("http://host"), then its path
    std::size_t path_at = 0;
    const std::size_t authority = base.find(u"://");
    if (authority != std::u16string::npos) {
        path_at = base.find(u'/', authority + 3);
        if (path_at == std::u16string::npos) path_at = base.size();
    }
    const std::u16string origin = base.substr(0, path_at);
    if (relative.rfind(u"//", 0) == 0) return base.substr(0, base.find(u':') + 1) + relative;
    if (relative[0] == u'/') return origin + fold_dots(relative);
    std::u16string path = base.substr(path_at);
    const std::size_t last = path.rfind(u'/');
    path = last == std::u16string::npos ? std::u16string() : path.substr(0, last + 1);
    if (origin.size() && path.empty()) path = u"/";
    return origin + fold_dots(path + relative);
}

// The bytes of a regular file. Opened without blocking, so that a FIFO
// with no writer cannot hold the call, and refused unless regular.
std::vector<uint8_t> file_bytes(const std::string& path, std::size_t max_bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw DotNetException{"System.IO.FileNotFoundException", "Could not find file '" + path + "'."};
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        throw DotNetException{"System.IO.IOException", "The file '" + path + "' is not a regular file."};
    if (static_cast<uint64_t>(info.st_size) > max_bytes)
        throw DotNetException{"System.IO.IOException", "The file '" + path + "' is too long."};
    std::vector<uint8_t> data;
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw DotNetException{"System.IO.IOException", "Could not read the file '" + path + "'."};
        }
        if (static_cast<std::size_t>(n) > max_bytes - data.size())
            throw DotNetException{"System.IO.IOException", "The file '" + path + "' is too long."};
        data.insert(data.end(), chunk, chunk + n);
    }
    return data;
}

// The local path a URI names (a file: URI's path, or the text itself);
// NotSupportedException for another scheme.
std::u16string local_path(const std::u16string& uri) {
    if (uri.rfind(u"file://", 0) == 0) return uri.substr(7);
    if (has_scheme(uri) && uri.find(u':') > 1)  // "c:" is a drive, not a scheme
        throw DotNetException{"System.NotSupportedException",
                              "The URI prefix is not recognized: only local files are opened."};
    return uri;
}

// The path with every link and dot segment resolved (empty: it does not exist).
std::string real_path(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

}  // namespace

namespace velmora::standin::import {

std::u16string resolve_uri(const std::u16string& base, const std::u16string& relative) { return resolve(base, relative); }

std::vector<uint8_t> entity_bytes(const std::u16string& absolute_uri, std::size_t max_bytes) {
    return file_bytes(velmora::standin::utf16_to_utf8(local_path(absolute_uri)), max_bytes);
}

std::vector<uint8_t> entity_bytes_within(const std::u16string& base, const std::u16string& source,
                                         std::size_t max_bytes) {
    const std::u16string base_path = base.empty() ? base : local_path(base);
    const std::size_t slash = base_path.rfind(u'/');
    const std::string folder =
        slash == std::u16string::npos ? std::string() : real_path(velmora::standin::utf16_to_utf8(base_path.substr(0, slash + 1)));
    const std::string wanted = velmora::standin::utf16_to_utf8(local_path(resolve(base, source)));
    const std::string file = real_path(wanted);
    if (folder.empty() || file.empty() || file.compare(0, folder.size(), folder) != 0 ||
        (folder != "/" && file.size() > folder.size() && file[folder.size()] != '/') || file.size() == folder.size())
        throw DotNetException{"System.IO.IOException", "The file '" + wanted + "' is outside the document's folder."};
    return file_bytes(file, max_bytes);
}

}  // namespace velmora::standin::import
