// The presentation library's stream wrappers: a StreamWrapper over a .NET
// stream (a memory stream, or a file stream opened with .NET's FileMode and
// FileAccess), and the factory that makes them.
#include <cstdio>
#include <cstring>

#include "gen/shim_support.h"
#include "runtime/interop_streams.h"
#include "gen_presentation_loading_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

using velmora::standin::Call;

namespace {

namespace gs = velmora::standin::gen;
namespace io = velmora::standin::interop;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using velmora::standin::interop::guarded;

// Class name given to the GenObject that wrap() builds; the stream inside keeps its own type name,
// such as System.IO.FileStream.
constexpr const char* kWrapperType = "Velmora.Dudeze.StreamWrapper";

// System.IO.FileMode and FileAccess.
enum FileMode : int32_t { kCreateNew = 1, kCreate, kOpen, kOpenOrCreate, kTruncate, kAppend };
// The values work as bits: kReadWrite (3) is kRead (1) plus kWrite (2), so the constructor below
// can test each right with a single &.
enum FileAccess : int32_t { kRead = 1, kWrite = 2, kReadWrite = 3 };

// A System.IO.FileStream over a C stream.
class FileStreamObject : public io::StreamObject {
public:
    // Opens the file in three stages: the arguments are checked before the disk is touched, then
    // the file's existence is tested against the mode, and last an fopen mode is picked. A throw
    // on the way leaves nothing open, because file_ is still null at each throw.
    FileStreamObject(const std::string& path, int32_t mode, int32_t access)
        : StreamObject("System.IO.FileStream"), readable_(access & kRead), writable_(access & kWrite) {
        if (mode < kCreateNew || mode > kAppend)
            throw DotNetException{"System.ArgumentOutOfRangeException", "Enum value was out of legal range. (Parameter 'mode')"};
        if (access < kRead || access > kReadWrite)
            throw DotNetException{"System.ArgumentOutOfRangeException", "Enum value was out of legal range. (Parameter 'access')"};
        // True for CreateNew, Create, OpenOrCreate and Append, the modes that may bring a new file
        // into being.
        bool creates = mode != kOpen && mode != kTruncate;
        // With read access alone, CreateNew, Create and Append are refused. OpenOrCreate passes,
        // since it can still read a file that is already there.
        if (!writable_ && (creates && mode != kOpenOrCreate))
            throw DotNetException{"System.ArgumentException", "Combining FileMode: " + std::to_string(mode) +
                                                                  " with FileAccess: Read is invalid."};
        // A trial open for reading shows whether the file is there without creating or emptying
        // it. It is closed at once, and from here on only whether it succeeded matters.
        std::FILE* existing = std::fopen(path.c_str(), "rb");
        if (existing) std::fclose(existing);
        if (mode == kCreateNew && existing)
            throw DotNetException{"System.IO.IOException", "The file '" + path + "' already exists."};
        if (!existing && (mode == kOpen || mode == kTruncate))
            throw DotNetException{"System.IO.FileNotFoundException", "Could not find file '" + path + "'."};
        // Decides whether the stream starts with no content. OpenOrCreate and Append count as
        // empty only when the file is missing, so existing bytes survive in those modes.
        bool empty = !existing || mode == kCreate || mode == kTruncate || mode == kCreateNew;
        // The "w" modes create or empty the file, while "r+b" keeps its bytes. Write-only access
        // to existing content therefore also uses "r+b": Open with access 2 on a 10-byte file
        // leaves all 10 bytes, where "wb" would erase them. The access rights are then enforced by
        // readable_ and writable_, not by the C stream.
        file_ = std::fopen(path.c_str(), empty ? (writable_ && readable_ ? "w+b" : writable_ ? "wb" : "rb")
                                               : (writable_ ? "r+b" : "rb"));
        if (!file_ && !existing && !writable_) {  // OpenOrCreate for reading a file that is not there
            // "rb" cannot create a file, so an empty one is made first and then reopened for
            // reading. No other mode gets here: the checks above have already refused the
            // remaining modes for a missing file with read access.
            if (std::FILE* made = std::fopen(path.c_str(), "wb")) std::fclose(made);
            file_ = std::fopen(path.c_str(), "rb");
        }
        if (!file_) throw DotNetException{"System.IO.IOException", "Could not open the file '" + path + "'."};
        // "r+b" starts at byte 0, so without this step the first write would overwrite the
        // beginning of the file.
        if (mode == kAppend) std::fseek(file_, 0, SEEK_END);
    }
    // Closes a file that close() was not called for. close() sets file_ to null, so the C stream
    // is not closed twice.
    ~FileStreamObject() override {
        if (file_) std::fclose(file_);
    }

    // The three can_ queries answer false after close() instead of throwing, so a caller may ask
    // them at any time.
    bool can_read() override { return !closed_ && readable_; }
    bool can_seek() override { return !closed_; }
    bool can_write() override { return !closed_ && writable_; }
    // Measures by moving: at position 4 of a 10-byte file it notes 4, seeks to the end, reads 10,
    // goes back to 4 and returns 10. Skipping the last seek would make the next read or write
    // happen at the end.
    int64_t length() override {
        check_open();
        long at = std::ftell(file_);
        std::fseek(file_, 0, SEEK_END);
        long end = std::ftell(file_);
        std::fseek(file_, at, SEEK_SET);
        return end;
    }
    int64_t position() override {
        check_open();
        return std::ftell(file_);
    }
    int32_t read(uint8_t* buffer, int32_t count) override {
        check_open();
        if (!readable_) throw DotNetException{"System.NotSupportedException", "Stream does not support reading."};
        // C requires a flush or a reposition between writing and then reading on one stream;
        // without it a read straight after a write is undefined.
        std::fflush(file_);
        // fread may deliver fewer bytes than asked for near the end of the file, and 0 at the end.
        // That count is returned as it is, with no exception.
        return static_cast<int32_t>(std::fread(buffer, 1, static_cast<std::size_t>(count), file_));
    }
    int64_t seek(int64_t offset, int32_t whence) override {
        check_open();
        // The origins 0, 1 and 2 are .NET's Begin, Current and End. They are handed to fseek
        // unchanged, which relies on SEEK_SET, SEEK_CUR and SEEK_END having the same values.
        if (whence < 0 || whence > 2) throw DotNetException{"System.ArgumentException", "Invalid seek origin."};
        if (std::fseek(file_, static_cast<long>(offset), whence) != 0)
            throw DotNetException{"System.IO.IOException", "An attempt was made to move the position before the beginning."};
        // Returns the new absolute position: offset -3 from the end of a 10-byte file gives 7.
        return std::ftell(file_);
    }
    // Throws for any length, whether the stream is open or closed, and leaves the file as it was.
    int64_t set_length(int64_t) override { throw DotNetException{"System.NotSupportedException", "Stream does not support resizing."}; }
    void write(const uint8_t* buffer, int32_t count) override {
        check_open();
        if (!writable_) throw DotNetException{"System.NotSupportedException", "Stream does not support writing."};
        // A short write becomes an exception, as the method has no count to return. Success means
        // that the C stream took the bytes; they may stay in its buffer until a flush, a seek or
        // the close.
        if (std::fwrite(buffer, 1, static_cast<std::size_t>(count), file_) != static_cast<std::size_t>(count))
            throw DotNetException{"System.IO.IOException", "The file could not be written."};
    }
    void flush() override {
        check_open();
        std::fflush(file_);
    }
    // May be called again: the null file_ skips the second fclose, and closed_ turns the can_
    // queries to false.
    void close() override {
        if (file_) std::fclose(file_);
        file_ = nullptr;
        closed_ = true;
    }

private:
    // Owned by this object, and null once closed, which is why the operations call check_open()
    // before using it.
    std::FILE* file_ = nullptr;
    // Set once from the access bits and not changed by close(); the can_ queries combine them with
    // closed_.
    bool readable_, writable_;
};

// Finds the stream that wrap() stored in the wrapper's Stream property. A property that holds no
// object, or an object of another kind, is reported as a closed stream. The shared pointer
// returned keeps the stream alive while the caller works on it.
std::shared_ptr<io::StreamObject> stream_of(void* handle) {
    gs::Value held = gs::self(handle)->get(prop::Stream);
    auto* object = std::get_if<ObjectPtr>(&held);
    auto stream = object ? std::dynamic_pointer_cast<io::StreamObject>(*object) : nullptr;
    if (!stream) throw DotNetException{"System.ObjectDisposedException", "Cannot access a closed Stream."};
    return stream;
}

// Stream.Read and Stream.Write check the buffer, offset and count first.
void check_range(const gs::BytesArg* buffer, int32_t offset, int32_t count) {
    // A negative length marks a null array; length 0 is a real, empty array and passes.
    if (!buffer || buffer->length < 0) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'buffer')"};
    if (offset < 0) throw DotNetException{"System.ArgumentOutOfRangeException", "Non-negative number required. (Parameter 'offset')"};
    if (count < 0) throw DotNetException{"System.ArgumentOutOfRangeException", "Non-negative number required. (Parameter 'count')"};
    // Added in 64 bits, because offset 2147483647 plus count 1 would overflow 32. For a 10-byte
    // buffer, offset 6 with count 5 gives 11 and throws, while offset 10 with count 0 is allowed.
    if (static_cast<int64_t>(offset) + count > buffer->length)
        throw DotNetException{"System.ArgumentException",
                              "Offset and length were out of bounds for the array or count is greater than the number of "
                              "elements from index to the end of the source collection."};
}


// The bodies behind the wrapper's delegates. Each one runs as a lambda inside guarded(), which is
// also given a value of the result type; methods without a result use 0 for both.
struct Wrapper {
    static void close(Call& call, void* h) {
        guarded(call, 0, [&] {
            stream_of(h)->close();
            return 0;
        });
    }
    static void flush(Call& call, void* h) {
        guarded(call, 0, [&] {
            stream_of(h)->flush();
            return 0;
        });
    }
    // The bytes read arrive in the caller's (writable) buffer; the count is returned.
    static int32_t read(Call& call, void* h, const gs::BytesArg* buffer, int32_t offset, int32_t count) {
        return guarded(call, int32_t{0}, [&] {
            // Must come before the pointer arithmetic below. It also comes before the stream
            // lookup, so a bad range is reported first even when the wrapper has no stream.
            check_range(buffer, offset, count);
            // BytesArg holds a const pointer because it also carries input, as in write(); here
            // the same bytes are the destination.
            auto* bytes = static_cast<uint8_t*>(const_cast<void*>(buffer->data));
            // Offset 4 with count 8 fills bytes 4 to 11 at most, and leaves the rest of the buffer
            // alone.
            return stream_of(h)->read(bytes + offset, count);
        });
    }
    static int32_t read_byte(Call& call, void* h) {
        return guarded(call, int32_t{-1}, [&] {
            uint8_t b;
            // The byte is widened from unsigned, so 0xFF comes back as 255 and cannot be mistaken
            // for the -1 that means no byte was read.
            return stream_of(h)->read(&b, 1) == 1 ? int32_t{b} : int32_t{-1};
        });
    }
    static int64_t seek(Call& call, void* h, int64_t offset, int32_t origin) {
        return guarded(call, int64_t{0}, [&] { return stream_of(h)->seek(offset, origin); });
    }
    static void write(Call& call, void* h, const gs::BytesArg* buffer, int32_t offset, int32_t count) {
        guarded(call, 0, [&] {
            check_range(buffer, offset, count);
            // The offset applies to the caller's buffer, not to the stream, which writes at its
            // own current position.
            stream_of(h)->write(static_cast<const uint8_t*>(buffer->data) + offset, count);
            return 0;
        });
    }
    static void write_byte(Call& call, void* h, uint8_t value) {
        guarded(call, 0, [&] {
            stream_of(h)->write(&value, 1);
            return 0;
        });
    }
    static void stream(Call& call, void* h, gs::CollectionOutArg* result) {
        *result = gs::CollectionOutArg{0, nullptr, 0};
        guarded(call, 0, [&] {
            // Hands out the wrapped stream itself, not a copy, so moving or closing it through the
            // new handle also affects the wrapper. The type key goes along with the handle to tell
            // which class it is.
            auto stream = stream_of(h);
            result->type_key = stream->type_key();
            result->value = velmora::standin::make_handle(stream);
            return 0;
        });
    }
    // Ask is the query to make, fixed at compile time, and the call through it still reaches the
    // stream's own override. The lookup is repeated here instead of calling stream_of(), because a
    // wrapper without a stream must answer 0 and not throw.
    template <bool (io::StreamObject::*Ask)()>
    static uint8_t can(Call& call, void* h) {
        return guarded(call, uint8_t{0}, [&] {
            gs::Value held = gs::self(h)->get(prop::Stream);
            auto* object = std::get_if<ObjectPtr>(&held);
            auto stream = object ? std::dynamic_pointer_cast<io::StreamObject>(*object) : nullptr;
            return static_cast<uint8_t>(stream && ((*stream).*Ask)() ? 1 : 0);
        });
    }
    static int64_t length(Call& call, void* h) {
        return guarded(call, int64_t{0}, [&] { return stream_of(h)->length(); });
    }
    static int64_t position(Call& call, void* h) {
        return guarded(call, int64_t{0}, [&] { return stream_of(h)->position(); });
    }
};

// Puts a stream into a new wrapper object, whose Stream property then shares ownership of it. The
// result is filled in last, when the wrapper is complete.
void wrap(std::shared_ptr<io::StreamObject> stream, gs::ObjectOutArg* result) {
    auto wrapper = std::make_shared<gs::GenObject>(kWrapperType);
    wrapper->set(prop::Stream, ObjectPtr(std::move(stream)));
    result->type_key = wrapper->type_key();
    result->handle = velmora::standin::make_handle(wrapper);
}

struct Factory {
    static void memory(Call& call, void* h, const gs::BytesArg* buffer, gs::ObjectOutArg* result) {
        *result = gs::ObjectOutArg{nullptr, 0};
        guarded(call, 0, [&] {
            gs::touch(h);
            std::vector<uint8_t> data;
            // A buffer of length 0 skips the copy and gives an empty stream, so its data pointer
            // is not read and may be null.
            if (buffer && buffer->length > 0) {
                const auto* bytes = static_cast<const uint8_t*>(buffer->data);
                data.assign(bytes, bytes + buffer->length);  // copied: the buffer is lent for the call only
            }
            if (buffer && buffer->length < 0)
                throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'buffer')"};
            wrap(std::make_shared<io::MemoryStreamObject>(std::move(data), true, true, true), result);
            return 0;
        });
    }
    static void file(Call& call, void* h, const gs::StringArg* name, int32_t mode, int32_t access, gs::ObjectOutArg* result) {
        *result = gs::ObjectOutArg{nullptr, 0};
        guarded(call, 0, [&] {
            gs::touch(h);
            // Checked before the text is read, since a negative length marks a null string.
            if (!name || name->length < 0)
                throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'path')"};
            std::string path = velmora::standin::utf16_to_utf8(gs::text_of(name));
            if (path.empty()) throw DotNetException{"System.ArgumentException", "The path is empty. (Parameter 'path')"};
            // fopen stops at the first null character, so a name such as "a.txt", a null and "b"
            // would otherwise open "a.txt".
            if (path.find('\0') != std::string::npos) throw DotNetException{"System.ArgumentException", "Null character in path."};
            // Mode and access are passed on unchecked because the constructor checks them. If it
            // throws, wrap() is not reached and the result stays cleared.
            wrap(std::make_shared<FileStreamObject>(path, mode, access), result);
            return 0;
        });
    }
};

}  // namespace

// Exported entry points that only forward to Wrapper. The three CanXxx getters share one template
// and differ only in the member function they name.
#define VELMORA_STREAM_WRAPPER_DELEGATES                                                                                \
    void call_000_Close(Call& call, void* h) { Wrapper::close(call, h); }                                               \
    void call_000_Flush(Call& call, void* h) { Wrapper::flush(call, h); }                                               \
    int32_t call_000_Read(Call& call, void* h, const gs::BytesArg* buffer, int32_t offset, int32_t count) {             \
        return Wrapper::read(call, h, buffer, offset, count);                                                           \
    }                                                                                                                   \
    int32_t call_000_ReadByte(Call& call, void* h) { return Wrapper::read_byte(call, h); }                              \
    int64_t call_000_Seek(Call& call, void* h, int64_t offset, int32_t origin) {                                        \
        return Wrapper::seek(call, h, offset, origin);                                                                  \
    }                                                                                                                   \
    void call_000_Write(Call& call, void* h, const gs::BytesArg* buffer, int32_t offset, int32_t count) {               \
        Wrapper::write(call, h, buffer, offset, count);                                                                 \
    }                                                                                                                   \
    void call_000_WriteByte(Call& call, void* h, uint8_t value) { Wrapper::write_byte(call, h, value); }                \
    void get_Stream(Call& call, void* h, gs::CollectionOutArg* result) { Wrapper::stream(call, h, result); }            \
    uint8_t get_CanRead(Call& call, void* h) { return Wrapper::can<&io::StreamObject::can_read>(call, h); }             \
    uint8_t get_CanSeek(Call& call, void* h) { return Wrapper::can<&io::StreamObject::can_seek>(call, h); }             \
    uint8_t get_CanWrite(Call& call, void* h) { return Wrapper::can<&io::StreamObject::can_write>(call, h); }           \
    int64_t get_Length(Call& call, void* h) { return Wrapper::length(call, h); }                                        \
    int64_t get_Position(Call& call, void* h) { return Wrapper::position(call, h); }

namespace velmora::standin::delegates::Velmora::Dudeze::StreamWrapper {
// Expanding the list inside this namespace gives the functions the qualified names of the wrapper
// class, while Wrapper itself stays private to this source.
VELMORA_STREAM_WRAPPER_DELEGATES
}  // namespace velmora::standin::delegates::Velmora::Dudeze::StreamWrapper

// The 000 and 001 forms are overloads that meet in one Factory method. Without a buffer, a
// zero-length one is passed, which means empty and not null. Without an access, Append (6) gets
// Write (2) and the other modes get ReadWrite (3), so Open (3) can both read and write.
#define VELMORA_STREAM_FACTORY_DELEGATES                                                                                \
    void call_000_CreateMemoryStreamWrapper(Call& call, void* h, gs::ObjectOutArg* result) {                            \
        static const gs::BytesArg kEmpty{0, 0, nullptr};                                                                \
        Factory::memory(call, h, &kEmpty, result);                                                                      \
    }                                                                                                                   \
    void call_001_CreateMemoryStreamWrapper(Call& call, void* h, const gs::BytesArg* buffer, gs::ObjectOutArg* result) { \
        Factory::memory(call, h, buffer, result);                                                                       \
    }                                                                                                                   \
    void call_000_CreateFileStreamWrapper(Call& call, void* h, const gs::StringArg* name, int32_t mode,                 \
                                          gs::ObjectOutArg* result) {                                                   \
        Factory::file(call, h, name, mode, mode == kAppend ? kWrite : kReadWrite, result);                              \
    }                                                                                                                   \
    void call_001_CreateFileStreamWrapper(Call& call, void* h, const gs::StringArg* name, int32_t mode, int32_t access, \
                                          gs::ObjectOutArg* result) {                                                   \
        Factory::file(call, h, name, mode, access, result);                                                             \
    }

namespace velmora::standin::delegates::Velmora::Dudeze::StreamWrapperFactory {
VELMORA_STREAM_FACTORY_DELEGATES
}  // namespace velmora::standin::delegates::Velmora::Dudeze::StreamWrapperFactory
