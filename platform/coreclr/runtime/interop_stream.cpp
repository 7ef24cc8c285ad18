// Velmora.Tessfold.Interop.SiApiStream: a System.IO.Stream as the stream
// wrapper drives it; memory streams, and .NET streams over a Python file
// object that reach it through the raw I/O callbacks.
#include <algorithm>
#include <cstring>

#include "runtime/interop_streams.h"

using namespace velmora::standin;
using namespace velmora::standin::interop;

namespace velmora::standin::interop {

namespace {

// The argument completes the sentence, so "seeking" gives "Stream does not support seeking."
// Because the function never returns, a caller with a result type, such as
// PyFileStreamObject::set_length, can end on this call.
[[noreturn]] void not_supported(const char* what) {
    throw DotNetException{"System.NotSupportedException", std::string("Stream does not support ") + what + "."};
}

[[noreturn]] void negative(const char* parameter) {
    throw DotNetException{"System.ArgumentOutOfRangeException",
                          std::string("Non-negative number required. (Parameter '") + parameter + "')"};
}

// A null buffer is accepted when count is 0, so an empty read or write needs no memory. The count
// is tested first, so a negative count is reported even when the buffer is null as well.
void check_buffer(const void* buffer, int32_t count) {
    if (count < 0) negative("count");
    if (!buffer && count > 0)
        throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'buffer')"};
}

// A Python callback result: `failed` means its error is pending.
template <typename T>
T checked(T result, T failed) {
    // Only the exact sentinel counts as a failure; any other negative result passes through. Each
    // caller therefore has to give the value its own callback uses, which is -2 for read_byte and
    // -1 elsewhere.
    if (result == failed) throw PythonErrorPending{};
    return result;
}

}  // namespace

// ---------------------------------------------------------------- Stream

void StreamObject::dispose() {
    Object::dispose();
    // Disposing after an explicit close does not run close() a second time.
    if (!closed_) close();
}

void StreamObject::check_open() const {
    if (closed_) throw DotNetException{"System.ObjectDisposedException", "Cannot access a closed Stream."};
}

// The returned pointer shares ownership, so the stream stays alive while the caller works with it.
std::shared_ptr<StreamObject> stream_object(void* handle) {
    ObjectPtr object = deref(handle);
    auto stream = std::dynamic_pointer_cast<StreamObject>(object);
    if (!stream)
        throw DotNetException{"System.InvalidCastException", "Unable to cast object of type '" + object->type_name() +
                                                                 "' to type 'System.IO.Stream'."};
    return stream;
}

// A null handle gives a null pointer instead of an exception, so callers have to test the result.
// Each call with a Python file makes a separate stream, and two streams over one file do not share
// their closed state.
std::shared_ptr<StreamObject> stream_argument(const Assembly& assembly, const VariantArg& arg) {
    switch (arg.kind) {
        case kParamObject:
        case kParamStruct:
            return arg.value ? stream_object(arg.value) : nullptr;
        case kParamPython:
            return std::make_shared<PyFileStreamObject>(assembly, arg.value);
        default:
            throw DotNetException{"System.ArgumentException",
                                  "Unknown argument kind " + std::to_string(arg.kind) + "."};
    }
}

// ---------------------------------------------------------------- MemoryStream

MemoryStreamObject::MemoryStreamObject(std::vector<uint8_t> data, bool readable, bool writable, bool seekable)
    : StreamObject("System.IO.MemoryStream"),
      data_(std::move(data)),
      readable_(readable),
      writable_(writable),
      seekable_(seekable) {}

void MemoryStreamObject::check_seekable() const {
    // Testing this first makes a closed stream report ObjectDisposedException even if it could not
    // seek in the first place.
    check_open();
    if (!seekable_) not_supported("seeking");
}

int64_t MemoryStreamObject::length() {
    check_seekable();
    return static_cast<int64_t>(data_.size());
}

int64_t MemoryStreamObject::position() {
    check_seekable();
    return position_;
}

int32_t MemoryStreamObject::read(uint8_t* buffer, int32_t count) {
    check_open();
    check_buffer(buffer, count);
    if (!readable_) not_supported("reading");
    // The position can lie past the end after a seek or a shrinking set_length, so the difference
    // is clamped to 0. With 10 bytes and position 8, a read of 5 returns 2; at position 12 the
    // difference is -2 and the read returns 0.
    int64_t available = std::max<int64_t>(0, static_cast<int64_t>(data_.size()) - position_);
    int32_t n = static_cast<int32_t>(std::min<int64_t>(count, available));
    // Skipping the copy for 0 bytes matters because the buffer may then be null and position_ may
    // point beyond the data.
    if (n > 0) std::memcpy(buffer, data_.data() + position_, static_cast<std::size_t>(n));
    position_ += n;
    return n;
}

int64_t MemoryStreamObject::seek(int64_t offset, int32_t whence) {
    check_seekable();
    int64_t base;
    switch (whence) {
        case 0: base = 0; break;
        case 1: base = position_; break;
        case 2: base = static_cast<int64_t>(data_.size()); break;
        default: throw DotNetException{"System.ArgumentException", "Invalid seek origin. (Parameter 'loc')"};
    }
    // The base is never negative, so adding a negative offset to it cannot overflow. From position
    // 4, an offset of -6 gives -2 and is refused, while -4 lands on 0.
    if (offset < 0 && base + offset < 0)
        throw DotNetException{"System.IO.IOException",
                              "An attempt was made to move the position before the beginning of the stream."};
    // Subtracting the base from the limit avoids the overflow that base + offset could have with a
    // huge offset. A target past the end but within the limit is allowed, and it leaves the data
    // alone until a write happens there.
    if (offset > 0 && offset > INT32_MAX - base)
        throw DotNetException{"System.ArgumentOutOfRangeException",
                              "Stream length must be non-negative and less than 2^31 - 1 - origin. (Parameter "
                              "'offset')"};
    position_ = base + offset;
    return position_;
}

int64_t MemoryStreamObject::set_length(int64_t size) {
    check_seekable();
    if (!writable_) not_supported("writing");
    if (size < 0 || size > INT32_MAX) negative("value");
    // Growing appends zero bytes. position_ is not touched, so after a shrink it may lie past the
    // end, where read returns 0.
    data_.resize(static_cast<std::size_t>(size));
    return size;
}

void MemoryStreamObject::write(const uint8_t* buffer, int32_t count) {
    check_open();
    check_buffer(buffer, count);
    if (!writable_) not_supported("writing");
    // The limit applies to the end of the write, not just to its size. It is tested before
    // anything changes, so a refused write leaves both data and position as they were.
    if (static_cast<int64_t>(count) > INT32_MAX - position_)
        throw DotNetException{"System.IO.IOException", "Stream was too long."};
    std::size_t end = static_cast<std::size_t>(position_) + static_cast<std::size_t>(count);
    // A write that starts past the end fills the gap with zeros: with 3 bytes, position 5 and
    // count 2, the size becomes 7 and bytes 3 and 4 are 0. The resize has to come before
    // data_.data() is taken below, because it can move the storage.
    if (end > data_.size()) data_.resize(end);
    if (count > 0) std::memcpy(data_.data() + position_, buffer, static_cast<std::size_t>(count));
    position_ = static_cast<int64_t>(end);
}

// ---------------------------------------------------------------- Python file

PyFileStreamObject::PyFileStreamObject(const Assembly& assembly, PyObject* file)
    : StreamObject("Velmora.Tessfold.Interop.PyFileStream"), api_(py_api(assembly)), file_(file, api_) {}

// Calls one of the yes/no callbacks by its index. Only 1 means yes, and -1 is raised as the
// pending Python error.
int32_t PyFileStreamObject::ask(int index) {
    check_open();
    return checked(entry<int32_t (*)(PyObject*)>(index)(file()), -1) == 1;
}

// Testing closed_ first lets a closed stream answer false without calling into Python; ask() alone
// would throw.
bool PyFileStreamObject::can_read() { return !closed_ && ask(7); }
bool PyFileStreamObject::can_write() { return !closed_ && ask(8); }
bool PyFileStreamObject::can_seek() { return !closed_ && ask(9); }

int64_t PyFileStreamObject::length() {
    check_open();
    int64_t length = entry<int64_t (*)(PyObject*)>(11)(file());
    // This callback has failure codes of its own. They must be handled before checked(), which
    // knows only -1 and would return -3 or -2 as a length.
    if (length == -3) throw DotNetException{"System.ObjectDisposedException", "Cannot access a closed file."};
    if (length == -2) not_supported("seeking");
    return checked<int64_t>(length, -1);
}

int64_t PyFileStreamObject::position() {
    check_open();
    return checked<int64_t>(entry<int64_t (*)(PyObject*)>(10)(file()), -1);
}

int32_t PyFileStreamObject::read(uint8_t* buffer, int32_t count) {
    check_open();
    check_buffer(buffer, count);
    // A single callback is made, so fewer bytes than requested may come back, and the caller gets
    // that number unchanged.
    return checked(entry<int32_t (*)(PyObject*, void*, int32_t)>(2)(file(), buffer, count), -1);
}

int64_t PyFileStreamObject::seek(int64_t offset, int32_t whence) {
    check_open();
    return checked<int64_t>(entry<int64_t (*)(PyObject*, int64_t, int32_t)>(4)(file(), offset, whence), -1);
}

// Refused for every size, but a closed stream still reports that it is closed.
int64_t PyFileStreamObject::set_length(int64_t) {
    check_open();
    not_supported("setting the length");
}

void PyFileStreamObject::write(const uint8_t* buffer, int32_t count) {
    check_open();
    check_buffer(buffer, count);
    auto write = entry<int32_t (*)(PyObject*, void*, int32_t)>(0);
    // The file may accept only part of the data. If it takes 6 of 10 bytes, the next call passes
    // the remaining 4, starting at byte 6. A count of 0 makes no call at all.
    while (count > 0) {
        int32_t written = checked(write(file(), const_cast<uint8_t*>(buffer), count), -1);
        // Without this test, a file that keeps accepting nothing would hold the loop forever.
        if (written == 0) throw DotNetException{"System.IO.IOException", "The Python file accepted no bytes."};
        buffer += written;
        count -= written;
    }
}

void PyFileStreamObject::flush() {
    check_open();
    checked(entry<int32_t (*)(PyObject*)>(5)(file()), -1);
}

void PyFileStreamObject::close() {
    if (closed_) return;
    // Set before the callback runs, so a close() or dispose() arriving during the callback finds
    // the stream closed and does not call it again.
    closed_ = true;
    entry<void (*)(PyObject*)>(6)(file());
}

int32_t PyFileStreamObject::read_byte() {
    check_open();
    // Here -1 is the regular answer at the end of the file, so the failure value has to be a
    // different one.
    return checked(entry<int32_t (*)(PyObject*)>(3)(file()), -2);
}

void PyFileStreamObject::write_byte(uint8_t value) {
    check_open();
    if (checked(entry<int32_t (*)(PyObject*, int32_t)>(1)(file(), value), -1) == 0)
        throw DotNetException{"System.IO.IOException", "The Python file accepted no bytes."};
}

}  // namespace velmora::standin::interop

namespace {

// The handle is resolved inside the guarded lambda, so a wrong handle is reported along the same
// path as an error from the stream itself.
template <typename R, typename F>
R on_stream(Call& call, void* handle, R failed, F&& body) {
    return guarded<R>(call, failed, [&] { return body(*stream_object(handle)); });
}

bool can_read(Call& call, void* handle) {
    return on_stream(call, handle, false, [](StreamObject& s) { return s.can_read(); });
}

bool can_seek(Call& call, void* handle) {
    return on_stream(call, handle, false, [](StreamObject& s) { return s.can_seek(); });
}

bool can_write(Call& call, void* handle) {
    return on_stream(call, handle, false, [](StreamObject& s) { return s.can_write(); });
}

int64_t length(Call& call, void* handle) {
    // The result type is spelled out because the literal -1 would make it int and cut off large
    // lengths.
    return on_stream<int64_t>(call, handle, -1, [](StreamObject& s) { return s.length(); });
}

int64_t position(Call& call, void* handle) {
    return on_stream<int64_t>(call, handle, -1, [](StreamObject& s) { return s.position(); });
}

void close(Call& call, void* handle) {
    // The lambda returns a dummy 0 because on_stream needs a value to pass back.
    on_stream(call, handle, 0, [](StreamObject& s) {
        s.close();
        return 0;
    });
}

void flush(Call& call, void* handle) {
    on_stream(call, handle, 0, [](StreamObject& s) {
        s.flush();
        return 0;
    });
}

int32_t read(Call& call, void* handle, void* buffer, int32_t count) {
    // The failure value 0 is also what a read at the end of the stream gives, so the number alone
    // does not tell the two apart.
    return on_stream<int32_t>(call, handle, 0,
                              [&](StreamObject& s) { return s.read(static_cast<uint8_t*>(buffer), count); });
}

int64_t seek(Call& call, void* handle, int64_t offset, int32_t whence) {
    return on_stream<int64_t>(call, handle, -1, [&](StreamObject& s) { return s.seek(offset, whence); });
}

// Truncates as Python's truncate does: without a size at the position.
int64_t set_length(Call& call, void* handle, int32_t no_size, int64_t size) {
    // A nonzero no_size makes size irrelevant: a memory stream of 10 bytes at position 4 is cut to
    // 4 bytes.
    return on_stream<int64_t>(call, handle, -1,
                              [&](StreamObject& s) { return s.set_length(no_size ? s.position() : size); });
}

void write(Call& call, void* handle, void* buffer, int32_t count) {
    on_stream(call, handle, 0, [&](StreamObject& s) {
        s.write(static_cast<const uint8_t*>(buffer), count);
        return 0;
    });
}

// An object of another type simply gives false, since the pointer cast yields null instead of
// throwing.
bool assignable(Call&, void* handle) { return std::dynamic_pointer_cast<StreamObject>(try_deref(handle)) != nullptr; }

}  // namespace

// The functions above are local to this file, so this table is what makes them reachable by name.
VELMORA_SHIM_CLASS(interop_stream, "Velmora.Tessfold.Interop.SiApiStream",
    VELMORA_SHIM("CanRead", can_read),
    VELMORA_SHIM("CanSeek", can_seek),
    VELMORA_SHIM("CanWrite", can_write),
    VELMORA_SHIM("Length", length),
    VELMORA_SHIM("Position", position),
    VELMORA_SHIM("Close", close),
    VELMORA_SHIM("Flush", flush),
    VELMORA_SHIM("Read", read),
    VELMORA_SHIM("Seek", seek),
    VELMORA_SHIM("SetLength", set_length),
    VELMORA_SHIM("Write", write),
    VELMORA_SHIM("IsAssignableTo", assignable))
