// Test-control interface of the array, array-list and stream wrappers and
// the raw I/O callbacks (velmora_standin_streams.h).
#include <algorithm>
#include <cstring>
#include <vector>

#include "runtime/interop_streams.h"
#include "velmora_standin_streams.h"

using namespace velmora::standin;
using namespace velmora::standin::interop;

namespace {

std::shared_ptr<MemoryStreamObject> memory_stream(void* handle) {
    return std::dynamic_pointer_cast<MemoryStreamObject>(try_deref(handle));
}

std::shared_ptr<PyFileStreamObject> file_stream(void* handle) {
    auto stream = std::dynamic_pointer_cast<PyFileStreamObject>(deref(handle));
    if (!stream)
        throw DotNetException{"System.InvalidCastException", "The stream was not made from a Python file."};
    return stream;
}

}  // namespace

extern "C" {

void* velmora_standin_streams_new_array(const char* assembly, const char* element_type, void* items) {
    return run_for_assembly<void*>(assembly, nullptr, [&](Assembly& a) {
        std::vector<Value> values;
        read_python_list(a, items, values);
        auto array = std::make_shared<ArrayObject>(element_type ? element_type : "", values.size());
        for (std::size_t i = 0; i < values.size(); ++i) array->items()[i] = array->coerce(values[i]);
        return make_handle(array);
    });
}

void* velmora_standin_streams_new_array_list(const char* assembly, void* items) {
    return run_for_assembly<void*>(assembly, nullptr, [&](Assembly& a) {
        auto list = new_array_list();
        read_python_list(a, items, list->items());
        return make_handle(list);
    });
}

void* velmora_standin_streams_new_memory_stream(const void* data, long long length, int flags) {
    try {
        const auto* bytes = static_cast<const uint8_t*>(data);
        std::vector<uint8_t> content;
        if (bytes && length > 0) content.assign(bytes, bytes + length);
        return make_handle(std::make_shared<MemoryStreamObject>(std::move(content), flags & VELMORA_STREAM_READABLE,
                                                                flags & VELMORA_STREAM_WRITABLE,
                                                                flags & VELMORA_STREAM_SEEKABLE));
    } catch (...) {
        return nullptr;
    }
}

long long velmora_standin_streams_contents(void* handle, void* buffer, long long capacity) {
    auto stream = memory_stream(handle);
    if (!stream) return -1;
    const std::vector<uint8_t>& data = stream->data();
    std::size_t n = std::min<std::size_t>(data.size(), capacity > 0 ? static_cast<std::size_t>(capacity) : 0);
    if (buffer && n > 0) std::memcpy(buffer, data.data(), n);
    return static_cast<long long>(data.size());
}

long long velmora_standin_streams_position(void* handle) {
    auto stream = memory_stream(handle);
    if (!stream) return -1;
    try {
        return stream->closed() ? -1 : stream->position();
    } catch (...) {
        return -1;
    }
}

int velmora_standin_streams_closed(void* handle) {
    auto stream = std::dynamic_pointer_cast<StreamObject>(try_deref(handle));
    if (!stream) return -1;
    return stream->closed() || stream->disposed() ? 1 : 0;
}

void* velmora_standin_streams_from_argument(const char* assembly, int kind, void* value) {
    return run_for_assembly<void*>(assembly, nullptr, [&](Assembly& a) {
        return make_handle(stream_argument(a, VariantArg{kind, value}));
    });
}

long long velmora_standin_streams_copy(const char* assembly, void* source, void* target, int buffer_size) {
    return run_for_assembly<long long>(assembly, -1, [&](Assembly&) {
        auto from = stream_object(source);
        auto to = stream_object(target);
        if (buffer_size <= 0)
            throw DotNetException{"System.ArgumentOutOfRangeException",
                                  "Positive number required. (Parameter 'bufferSize')"};
        std::vector<uint8_t> buffer(static_cast<std::size_t>(buffer_size));
        long long copied = 0;
        while (int32_t n = from->read(buffer.data(), buffer_size)) {
            to->write(buffer.data(), n);
            copied += n;
        }
        return copied;
    });
}

int velmora_standin_streams_read_byte(const char* assembly, void* handle) {
    return run_for_assembly<int>(assembly, -2, [&](Assembly&) { return file_stream(handle)->read_byte(); });
}

int velmora_standin_streams_write_byte(const char* assembly, void* handle, int value) {
    return run_for_assembly<int>(assembly, -2, [&](Assembly&) {
        file_stream(handle)->write_byte(static_cast<uint8_t>(value));
        return 0;
    });
}

void velmora_standin_streams_rawio(const char* assembly, int entry, void* file, void* data, long long a, int b,
                                   long long* result) {
    run_for_assembly<int>(assembly, 0, [&](Assembly& module) {
        void* function = py_api(module).entry(kRawio, entry);
        using O = PyObject*;
        long long value = 0;
        switch (entry) {
            case 0:
            case 2:
                value = reinterpret_cast<int32_t (*)(O, void*, int32_t)>(function)(file, data, static_cast<int32_t>(a));
                break;
            case 1:
                value = reinterpret_cast<int32_t (*)(O, int32_t)>(function)(file, static_cast<int32_t>(a));
                break;
            case 4:
                value = reinterpret_cast<int64_t (*)(O, int64_t, int32_t)>(function)(file, a, b);
                break;
            case 6:
                reinterpret_cast<void (*)(O)>(function)(file);
                break;
            case 10:
            case 11:
                value = reinterpret_cast<int64_t (*)(O)>(function)(file);
                break;
            default:  // 3, 5, 7, 8, 9
                value = reinterpret_cast<int32_t (*)(O)>(function)(file);
                break;
        }
        if (result) *result = value;
        return 0;
    });
}

}  // extern "C"
