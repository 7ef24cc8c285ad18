// The .NET side of the array, array-list and stream wrappers: arrays of a
// fixed length with typed elements, array lists, memory streams, and .NET
// streams over a Python file object (driven through the calling module's
// raw I/O callbacks). Shared by their shims and their test-control
// functions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/interop.h"

namespace velmora::standin::interop {

// ---------------------------------------------------------------- arrays

constexpr const char* kArrayListType = "System.Collections.ArrayList";
constexpr unsigned kArrayListInterfaces = kEnumerable | kCollection | kList | kArrayList;

// A System.Array of one dimension: "<element type>[]". Elements hold what
// Array.SetValue stores: values of the element type (primitive values widen
// as .NET widens them), null in arrays of a reference type.
class ArrayObject : public ListObject {
public:
    // ArgumentException for an element type the stand-in does not model.
    ArrayObject(const std::string& element_type, std::size_t length);

    const std::string& element_type() const { return element_type_; }
    // The value as an element stores it; InvalidCastException when it
    // cannot be stored in an array of this type.
    Value coerce(const Value& value) const;
    // As coerce, false instead of the exception.
    bool try_coerce(const Value& value, Value& out) const;
    // Whether an element can hold null (arrays of a reference type).
    bool nullable() const { return element_ == Element::object || element_ == Element::string; }

private:
    enum class Element { object, boolean, int32, int64, float64, string };
    std::string element_type_;
    Element element_;
};

std::shared_ptr<ListObject> new_array_list();
// The array behind a handle (InvalidCastException for other objects).
std::shared_ptr<ArrayObject> array_object(void* handle);

// The list operations (namespace seq) are declared in interop.h.

// ---------------------------------------------------------------- streams

// A System.IO.Stream. Operations on a closed stream throw
// ObjectDisposedException; unsupported ones NotSupportedException.
class StreamObject : public InteropObject {
public:
    explicit StreamObject(std::string type_name) : InteropObject(std::move(type_name), kDisposable) {}

    virtual bool can_read() = 0;
    virtual bool can_seek() = 0;
    virtual bool can_write() = 0;
    virtual int64_t length() = 0;
    virtual int64_t position() = 0;
    virtual int32_t read(uint8_t* buffer, int32_t count) = 0;
    // whence: 0 begin, 1 current, 2 end.
    virtual int64_t seek(int64_t offset, int32_t whence) = 0;
    // The stream truncated or extended to `size` (the position stays).
    virtual int64_t set_length(int64_t size) = 0;
    virtual void write(const uint8_t* buffer, int32_t count) = 0;
    virtual void flush() = 0;
    virtual void close() = 0;

    bool closed() const { return closed_; }
    void dispose() override;

protected:
    void check_open() const;
    bool closed_ = false;
};

// A MemoryStream over its own bytes.
class MemoryStreamObject : public StreamObject {
public:
    MemoryStreamObject(std::vector<uint8_t> data, bool readable, bool writable, bool seekable);

    bool can_read() override { return !closed_ && readable_; }
    bool can_seek() override { return !closed_ && seekable_; }
    bool can_write() override { return !closed_ && writable_; }
    int64_t length() override;
    int64_t position() override;
    int32_t read(uint8_t* buffer, int32_t count) override;
    int64_t seek(int64_t offset, int32_t whence) override;
    int64_t set_length(int64_t size) override;
    void write(const uint8_t* buffer, int32_t count) override;
    void flush() override { check_open(); }
    void close() override { closed_ = true; }

    const std::vector<uint8_t>& data() const { return data_; }

private:
    void check_seekable() const;
    std::vector<uint8_t> data_;
    int64_t position_ = 0;
    bool readable_, writable_, seekable_;
};

// A .NET stream over a Python file object, as .NET makes one for a file
// object handed over for a Stream parameter. It keeps the file alive (a
// reference of its own) until it is released, and reaches it only through
// the raw I/O callbacks of the module that handed it over.
class PyFileStreamObject : public StreamObject {
public:
    PyFileStreamObject(const Assembly& assembly, PyObject* file);

    bool can_read() override;
    bool can_seek() override;
    bool can_write() override;
    int64_t length() override;
    int64_t position() override;
    int32_t read(uint8_t* buffer, int32_t count) override;
    int64_t seek(int64_t offset, int32_t whence) override;
    int64_t set_length(int64_t size) override;
    void write(const uint8_t* buffer, int32_t count) override;
    void flush() override;
    void close() override;

    // Stream.ReadByte and Stream.WriteByte: the byte, or -1 at the end.
    int32_t read_byte();
    void write_byte(uint8_t value);

    PyObject* file() const { return file_.get(); }

private:
    template <typename F>
    F entry(int index) const {
        return api_.get<F>(kRawio, index);
    }
    int32_t ask(int index);

    PyApi api_;
    PyRef file_;
};

// The stream behind a handle (InvalidCastException for other objects).
std::shared_ptr<StreamObject> stream_object(void* handle);

// A .NET stream for a Stream argument: {0, handle} is that stream (null for
// a null handle), {2, file} a new PyFileStreamObject over the file.
std::shared_ptr<StreamObject> stream_argument(const Assembly& assembly, const VariantArg& arg);

}  // namespace velmora::standin::interop
