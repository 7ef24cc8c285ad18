// Media types (MIME) of the files the stand-in reads and writes.
#include "drawing/images/media_types.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace velmora::standin::drawing {
namespace {

// Answers three questions from one constant table: the media type of an image format, the media
// type of an extension, and the extension of a media type. Each look-up walks the rows from the
// top and stops at the first match, so the order of the rows decides between duplicates. Rows that
// are not raster or metafile images carry no format and can be found only by text.
struct MediaType {
    const char* media_type;
    const char* extension;
    std::optional<RawFormat> format;  // images only
};

// Where a format or an extension stands twice, the first row is its own.
constexpr MediaType kMediaTypes[] = {
    {"image/png", "png", RawFormat::png},      {"image/jpeg", "jpeg", RawFormat::jpeg},
    {"image/gif", "gif", RawFormat::gif},      {"image/bmp", "bmp", RawFormat::bmp},
    {"image/tiff", "tiff", RawFormat::tiff},   {"image/x-emf", "emf", RawFormat::emf},
    {"image/x-wmf", "wmf", RawFormat::wmf},    {"image/x-icon", "ico", RawFormat::icon},
    {"image/svg+xml", "svg", std::nullopt},    {"audio/mpeg", "mp3", std::nullopt},
    {"audio/wav", "wav", std::nullopt},        {"audio/x-wav", "wav", std::nullopt},
    {"audio/x-ms-wma", "wma", std::nullopt},   {"audio/mp4", "m4a", std::nullopt},
    {"video/mp4", "mp4", std::nullopt},        {"video/x-ms-wmv", "wmv", std::nullopt},
    {"video/avi", "avi", std::nullopt},        {"video/mpeg", "mpeg", std::nullopt},
    {"video/quicktime", "mov", std::nullopt},  {"video/x-msvideo", "avi", std::nullopt},
    {"video/webm", "webm", std::nullopt},      {"video/ogg", "ogv", std::nullopt},
    {"video/x-matroska", "mkv", std::nullopt}, {"audio/ogg", "ogg", std::nullopt},
    {"audio/flac", "flac", std::nullopt},      {"audio/aiff", "aif", std::nullopt},
    {"audio/midi", "mid", std::nullopt},
    // other extensions files of these types are named by
    {"video/mp4", "m4v", std::nullopt},        {"video/mpeg", "mpg", std::nullopt},
    {"audio/ogg", "oga", std::nullopt},        {"audio/aiff", "aiff", std::nullopt},
};

}  // namespace

const char* media_type_of(RawFormat format) {
    // An empty optional does not compare equal to a format, so rows without one are passed over.
    for (const MediaType& row : kMediaTypes)
        if (row.format == format) return row.media_type;
    return nullptr;
}

// The extension is compared whole and without a dot, so "PNG" matches and ".png" does not. For
// "wav" the first row gives audio/wav, although audio/x-wav has the same extension.
const char* media_type_for_extension(std::string_view extension) {
    auto same = [](std::string_view a, std::string_view b) {
        // The sizes are compared first because std::equal reads as many characters from the second
        // text as the first one has. The casts matter because tolower is undefined for negative
        // char values.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const MediaType& row : kMediaTypes)
        if (same(extension, row.extension)) return row.media_type;
    return nullptr;
}

// Unlike the look-up by extension this one minds case. "video/mp4" gives "mp4", since the "m4v"
// row stands further down.
const char* extension_for(std::string_view media_type) {
    for (const MediaType& row : kMediaTypes)
        if (media_type == row.media_type) return row.extension;
    return "bin";
}

}  // namespace velmora::standin::drawing
