// Image bytes from and to the files callers name and .NET streams.
#include "drawing/images/image_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "runtime/interop_streams.h"

namespace velmora::standin::drawing {

namespace {

// Turns a caller's path into the UTF-8 name the C file calls take. A null pointer and a negative
// length both count as a null path. An embedded NUL has to be refused, because fopen would stop at
// it and open a different, shorter name.
std::string path_of(const gen::StringArg* path, const char* parameter) {
    if (!path || path->length < 0)
        throw DotNetException{"System.ArgumentNullException", std::string("Value cannot be null. (Parameter '") + parameter + "')"};
    std::string text = utf16_to_utf8(gen::text_of(path));
    if (text.empty()) throw DotNetException{"System.ArgumentException", "The path is empty. (Parameter 'path')"};
    if (text.find('\0') != std::string::npos) throw DotNetException{"System.ArgumentException", "Null character in path."};
    return text;
}

// Run by unique_ptr only for a pointer that is not null, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// A null argument and an argument that yields no stream object end in the same
// ArgumentNullException, so callers use the result without testing it.
std::shared_ptr<interop::StreamObject> stream_of(const Call& call, const gen::VariantArg* stream, const char* parameter) {
    std::shared_ptr<interop::StreamObject> object;
    if (stream) object = interop::stream_argument(call.assembly, *reinterpret_cast<const interop::VariantArg*>(stream));
    if (!object)
        throw DotNetException{"System.ArgumentNullException", std::string("Value cannot be null. (Parameter '") + parameter + "')"};
    return object;
}

[[noreturn]] void too_long() {
    throw DotNetException{"System.IO.IOException", "The file is too long. This operation is currently limited to "
                                                   "supporting files less than 2 gigabytes in size."};
}

[[noreturn]] void generic_error() {
    throw DotNetException{"System.Runtime.InteropServices.ExternalException", "A generic error occurred in GDI+."};
}

}  // namespace

Bytes read_file(const gen::StringArg* path, const char* parameter, std::size_t limit) {
    std::string name = path_of(path, parameter);
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name.c_str(), "rb"));
    if (!file) throw DotNetException{"System.IO.FileNotFoundException", "Could not find file '" + name + "'."};
    struct stat facts {};
    // The size counts only for a regular file; for a pipe or a device the length is found by
    // reading alone.
    const bool sized = fstat(fileno(file.get()), &facts) == 0 && S_ISREG(facts.st_mode);
    // A limit of kMaxFileBytes marks a read of the whole file. With a smaller limit the caller
    // wants a prefix, so a 3 GB file read with limit 64 is not refused but gives its first 64
    // bytes.
    if (sized && limit == kMaxFileBytes && static_cast<uint64_t>(facts.st_size) > kMaxFileBytes) too_long();
    Bytes data;
    // one allocation for the file (its size a hint: it may change while read)
    if (sized && facts.st_size > 0) data.reserve(std::min<std::size_t>(static_cast<std::size_t>(facts.st_size), limit));
    uint8_t buffer[65536];
    std::size_t n;
    // Asking for no more than limit - data.size() keeps the result from passing the limit: with
    // limit 64 the first call asks for 64 bytes, not 65536.
    while (data.size() < limit &&
           (n = std::fread(buffer, 1, std::min(sizeof buffer, limit - data.size()), file.get())) > 0)
        data.insert(data.end(), buffer, buffer + n);
    // fread gives 0 both at the end and on an error; without this test a failed read would pass
    // for a short file.
    if (std::ferror(file.get())) throw DotNetException{"System.IO.IOException", "Could not read file '" + name + "'."};
    // Catches a file whose size was unknown or grew during the read. Exactly kMaxFileBytes bytes
    // is still allowed, so one more byte is tried to tell a full file from a longer one.
    if (limit == kMaxFileBytes && data.size() == limit && std::fgetc(file.get()) != EOF) too_long();
    return data;
}

void write_file(const gen::StringArg* path, const Bytes& data) { write_file(path_of(path, "filename"), data); }

void write_file(const std::string& name, const Bytes& data) {
    if (!replace_file(name, data.data(), data.size())) generic_error();
}

// Works like read_file, but no size is known beforehand, so a stream that is too long is found
// only after kMaxFileBytes bytes have been read.
Bytes read_stream(const Call& call, const gen::VariantArg* stream, const char* parameter, std::size_t limit) {
    auto object = stream_of(call, stream, parameter);
    Bytes data;
    uint8_t buffer[65536];
    int32_t n;
    while (data.size() < limit &&
           (n = object->read(buffer, static_cast<int32_t>(std::min(sizeof buffer, limit - data.size())))) > 0)
        data.insert(data.end(), buffer, buffer + n);
    // The extra read takes a byte from the stream, but a byte that arrives is followed by the
    // exception, so no returned data lacks it.
    if (limit == kMaxFileBytes && data.size() == limit && object->read(buffer, 1) > 0) too_long();
    return data;
}

namespace {

constexpr std::size_t kSniffBytes = 64;  // what sniff() reads

}  // namespace

// The second read_file opens the path again and starts at its first byte, so the head is dropped
// rather than joined to the result.
Bytes read_image_file(const gen::StringArg* path, const char* parameter) {
    Bytes head = read_file(path, parameter, kSniffBytes);
    if (head.size() < kSniffBytes || sniff(head) == RawFormat::memory_bmp) return head;  // all there is, or no image
    return read_file(path, parameter);
}

// The bytes taken for the signature are not read again from the stream, so they are kept and the
// rest is appended to them.
Bytes read_image_stream(const Call& call, const gen::VariantArg* stream, const char* parameter) {
    Bytes data = read_stream(call, stream, parameter, kSniffBytes);
    if (data.size() < kSniffBytes || sniff(data) == RawFormat::memory_bmp) return data;
    Bytes rest = read_stream(call, stream, parameter);
    // Each read obeys the limit by itself, but their sum may not. data holds 64 bytes here, so the
    // subtraction cannot wrap, and rest may have up to 0x7FFFFF87 bytes.
    if (rest.size() > kMaxFileBytes - data.size()) too_long();
    data.insert(data.end(), rest.begin(), rest.end());
    return data;
}

void write_stream(const Call& call, const gen::VariantArg* stream, const Bytes& data) {
    auto object = stream_of(call, stream, "stream");
    constexpr std::size_t kChunk = 1 << 20;
    // Pieces of at most 1 MiB keep each length within int32_t: 2.5 MiB goes out as 1, 1 and 0.5
    // MiB. Empty data writes nothing but is still flushed.
    for (std::size_t at = 0; at < data.size(); at += kChunk)
        object->write(data.data() + at, static_cast<int32_t>(std::min(kChunk, data.size() - at)));
    object->flush();
}

// Only JPEG uses the quality. Each case returns or throws, since generic_error does not return.
Bytes encode(const BitmapModel& model, RawFormat format, int quality) {
    switch (format) {
    case RawFormat::memory_bmp:
    case RawFormat::png: return encode_png(model);
    case RawFormat::jpeg: return encode_jpeg(model, quality);
    case RawFormat::bmp: return encode_bmp(model);
    case RawFormat::gif: return encode_gif(model);
    case RawFormat::icon: return encode_icon({std::make_shared<BitmapModel>(model)});
    case RawFormat::tiff: return encode_tiff(model, {});
    default: generic_error();  // no encoder for EXIF or the metafile formats
    }
}

}  // namespace velmora::standin::drawing
