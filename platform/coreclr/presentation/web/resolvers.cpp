// The resource resolvers: a relative URI resolved against its base, as a
// browser resolves a link (dot segments folded), an absolute one as it
// stands; an entity opened from a local file (a path or a file: URI) as a
// memory stream of its bytes.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "presentation/web/resolvers.h"
#include "presentation/media/media_shims.h"
#include "runtime/interop_streams.h"
#include "gen_ns_import_delegates.h"

namespace {

namespace gs = velmora::standin::gen;
using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::PyObject;

// Looks at what stands before the first colon: a letter, then letters, digits, plus, minus or dot.
// "a/b:c" has no scheme because of the slash, and ":x" has none because nothing precedes the
// colon. A drive such as "c:" does count here, so callers that open files test the colon's
// position as well.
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
    // Used as a stack of segments: a name is pushed and ".." takes the last one off.
    std::vector<std::u16string> kept;
    std::size_t start = 0;
    const bool rooted = !path.empty() && path[0] == u'/';
    for (;;) {
        const std::size_t slash = path.find(u'/', start);
        std::u16string segment = path.substr(start, slash == std::u16string::npos ? std::u16string::npos : slash - start);
        const bool last = slash == std::u16string::npos;
        // With nothing left to take off, ".." is dropped, so "/../a" gives "/a" and the path
        // cannot climb above its start.
        if (segment == u"..") {
            if (!kept.empty()) kept.pop_back();
            // A path ending in ".." names a folder, so an empty last segment is pushed to keep the
            // closing slash: "a/b/.." gives "a/". A final "." is treated the same way.
            if (last) kept.emplace_back();
        } else if (segment == u".") {
            if (last) kept.emplace_back();
        } else if (!(segment.empty() && kept.empty() && rooted)) {
            // The empty segment before a leading slash is skipped because the slash is put back
            // when joining; pushing it would turn "/a" into "//a". Later empty segments are kept,
            // so "a//b" stays as it is.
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

PyObject* resolve_uri(Call& call, const gs::StringArg* base_uri, const gs::StringArg* relative_uri) {
    return gs::make_str(call, resolve(gs::text_of(base_uri), gs::text_of(relative_uri)));
}

std::vector<uint8_t> file_bytes(const std::string& path, std::size_t max_bytes) {
    // Opened without waiting (a pipe with no writer would block for ever):
    // only a regular file is read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw DotNetException{"System.IO.FileNotFoundException", "Could not find file '" + path + "'."};
    struct stat info {};
    // Once the descriptor is known to be a regular file, F_SETFL with 0 clears the non-blocking
    // flag that was wanted just for the open.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
        ::close(fd);
        throw DotNetException{"System.IO.IOException", "Could not read the file '" + path + "'."};
    }
    // On success the FILE owns the descriptor and fclose closes both; on failure the descriptor is
    // still ours to close.
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        throw std::bad_alloc();
    }
    std::vector<uint8_t> data;
    uint8_t chunk[65536];
    bool too_long = false;
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
        // Compared by subtraction so that a limit of SIZE_MAX cannot overflow. The vector never
        // grows past the limit, so the difference does not go below zero. With a limit of 100, a
        // file of 100 bytes is read and one of 101 is refused.
        if (n > max_bytes - data.size()) {
            too_long = true;
            break;
        }
        data.insert(data.end(), chunk, chunk + n);
    }
    if (too_long) {
        std::fclose(file);
        throw DotNetException{"System.IO.IOException", "The file '" + path + "' is too long."};
    }
    // fread returns 0 at the end of the file and on an error alike; ferror tells them apart and
    // has to be asked before fclose ends the FILE's life.
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed) throw DotNetException{"System.IO.IOException", "Could not read the file '" + path + "'."};
    return data;
}

// The result is set after the bytes have been read and the stream made, so a file that cannot be
// read leaves the out argument unset by this code.
void get_entity(Call& call, const gs::StringArg* absolute_uri, gs::CollectionOutArg* out) {
    velmora::standin::interop::guarded(call, [&] {
        if (!absolute_uri || absolute_uri->length < 0)
            throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'absoluteUri')"};
        auto stream = std::make_shared<velmora::standin::interop::MemoryStreamObject>(
            velmora::standin::web::entity_bytes(gs::text_of(absolute_uri)), true, false, true);
        velmora::standin::media::set_object(out, stream);
    });
}

}  // namespace

namespace velmora::standin::web {

std::u16string resolve_uri(const std::u16string& base, const std::u16string& relative) { return resolve(base, relative); }

std::vector<uint8_t> entity_bytes(const std::u16string& absolute_uri, std::size_t max_bytes) {
    std::u16string uri = absolute_uri;
    if (uri.rfind(u"file://", 0) == 0) {
        uri = uri.substr(7);
    } else if (has_scheme(uri) && uri.find(u':') > 1) {  // "c:" is a drive, not a scheme
        throw DotNetException{"System.NotSupportedException",
                              "The URI prefix is not recognized: only local files are opened."};
    }
    return file_bytes(velmora::standin::utf16_to_utf8(uri), max_bytes);
}

// The base's folder and the target are both turned into real paths before they are compared, so
// dot segments and links cannot hide where the file lies.
std::vector<uint8_t> entity_bytes_within(const std::u16string& base, const std::u16string& source, std::size_t max_bytes) {
    auto local = [](std::u16string uri) {
        if (uri.rfind(u"file://", 0) == 0) uri = uri.substr(7);
        else if (has_scheme(uri) && uri.find(u':') > 1) throw DotNetException{"System.NotSupportedException",
                                                                               "The URI prefix is not recognized: only local files are opened."};
        return velmora::standin::utf16_to_utf8(uri);
    };
    // realpath allocates its result with malloc, hence the free deleter. It fails for a path that
    // does not exist, so a missing file is reported here, before the folder test.
    auto real = [](const std::string& path) {
        std::unique_ptr<char, void (*)(void*)> resolved(::realpath(path.empty() ? "." : path.c_str(), nullptr), std::free);
        if (!resolved) throw DotNetException{"System.IO.FileNotFoundException", "Could not find file '" + path + "'."};
        return std::string(resolved.get());
    };
    std::string folder = local(base);
    // Keeps the base up to and including its last slash. A base without a slash leaves an empty
    // folder, which the lambda above reads as ".".
    folder = folder.substr(0, folder.rfind('/') == std::string::npos ? 0 : folder.rfind('/') + 1);
    std::string root = real(folder), path = real(local(resolve(base, source)));
    // A shared prefix is not enough: with the root "/d/docs", the path "/d/docs2/x" begins alike
    // but has "2" where a slash must follow. The length test comes first; it refuses the folder
    // itself and keeps the index in range. The root "/" is exempt because it already ends in its
    // slash.
    if (path.size() <= root.size() || path.compare(0, root.size(), root) != 0 || (root != "/" && path[root.size()] != '/'))
        throw DotNetException{"System.UnauthorizedAccessException",
                              "Access to the path '" + path + "' outside the document's folder is denied."};
    return file_bytes(path, max_bytes);
}

}  // namespace velmora::standin::web

// The same two shims serve the two resolver classes and their interface; the handle is unused
// because resolving keeps no state.
#define VELMORA_RESOLVE_URI                                                                              \
    PyObject* call_000_ResolveUri(Call& call, void*, const gs::StringArg* base, const gs::StringArg* relative) { \
        return resolve_uri(call, base, relative);                                                       \
    }                                                                                                   \
    void call_000_GetEntity(Call& call, void*, const gs::StringArg* uri, gs::CollectionOutArg* out) {  \
        get_entity(call, uri, out);                                                                     \
    }

namespace velmora::standin::delegates::Velmora::Dudeze::Import {
namespace ExternalResourceResolver {
VELMORA_RESOLVE_URI
}  // namespace ExternalResourceResolver
namespace HtmlExternalResolver {
VELMORA_RESOLVE_URI
}  // namespace HtmlExternalResolver
namespace IExternalResourceResolver {
VELMORA_RESOLVE_URI
}  // namespace IExternalResourceResolver
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Import

#undef VELMORA_RESOLVE_URI
