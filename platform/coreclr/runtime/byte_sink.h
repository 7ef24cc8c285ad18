// Bytes a C library writes through its callback. No C++ exception may cross
// the library's frames: a failed allocation is kept and thrown once the
// library has returned.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace velmora::standin {

struct ByteSink {
    std::vector<uint8_t>& out;
    bool out_of_memory = false;

    explicit ByteSink(std::vector<uint8_t>& bytes) : out(bytes) {}

    // False, with nothing appended, when the bytes could not be kept.
    bool add(const void* data, std::size_t length) noexcept {
        if (out_of_memory) return false;
        try {
            const auto* bytes = static_cast<const uint8_t*>(data);
            out.insert(out.end(), bytes, bytes + length);
            return true;
        } catch (const std::bad_alloc&) {
            out_of_memory = true;
            return false;
        }
    }

    // Throws std::bad_alloc when a write could not be kept, or when the
    // library itself ran out of memory.
    void rethrow(bool library_out_of_memory = false) const {
        if (out_of_memory || library_out_of_memory) throw std::bad_alloc();
    }
};

// A write callback of the cairo shape (closure, data, length) for a ByteSink,
// answering `Ok` or `Failed`.
template <auto Ok, auto Failed>
decltype(Ok) sink_write(void* closure, const unsigned char* data, unsigned int length) noexcept {
    return static_cast<ByteSink*>(closure)->add(data, length) ? Ok : Failed;
}

}  // namespace velmora::standin
