// libtiff's client I/O over a byte buffer (tiff_memory.h).
#include "drawing/images/tiff_memory.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace velmora::standin::drawing {

namespace {

// What a buffer may grow to, and what libtiff itself may allocate at once
// (a strip or tile buffer).
constexpr toff_t kMaxBytes = 0x7FFFFFC7;
// 2^28 bytes is 256 MiB, so a file that declares a larger strip makes libtiff report an error
// instead of allocating it.
constexpr tmsize_t kMaxSingleAllocation = tmsize_t{1} << 28;

// Reads come up short at the end: with 100 bytes held and the position at 90, a request for 64
// returns 10. A position at or past the end returns 0 before the subtraction, which is unsigned
// and would wrap.
tsize_t read_memory(thandle_t handle, tdata_t buffer, tsize_t size) {
    auto* memory = static_cast<TiffMemory*>(handle);
    if (size <= 0 || memory->position >= memory->data.size()) return 0;
    const auto count = std::min<tsize_t>(size, static_cast<tsize_t>(memory->data.size() - memory->position));
    std::memcpy(buffer, memory->data.data() + memory->position, static_cast<std::size_t>(count));
    memory->position += static_cast<toff_t>(count);
    return count;
}
tsize_t write_memory(thandle_t handle, tdata_t buffer, tsize_t size) {
    auto* memory = static_cast<TiffMemory*>(handle);
    // The position is tested first because kMaxBytes - position would wrap for a larger one and
    // let the write through.
    if (size < 0 || memory->position > kMaxBytes || static_cast<toff_t>(size) > kMaxBytes - memory->position) return -1;
    const auto end = static_cast<std::size_t>(memory->position + static_cast<toff_t>(size));
    // The buffer only grows: a write inside it overwrites in place, and one after a seek past the
    // end leaves zeros in the gap.
    if (end > memory->data.size()) {
        try {
            memory->data.resize(end);
        } catch (const std::bad_alloc&) {
            // The exception must not unwind through libtiff's C frames, so it is kept as a flag
            // and reported as a failed write.
            memory->out_of_memory = true;
            return -1;
        }
    }
    std::memcpy(memory->data.data() + memory->position, buffer, static_cast<std::size_t>(size));
    memory->position = end;
    return size;
}
// toff_t is unsigned, so a backward step arrives wrapped and the addition wraps it back: -4 from
// position 10 gives 6. The result may lie past the end, as reads and writes check the position
// themselves.
toff_t seek_memory(thandle_t handle, toff_t offset, int whence) {
    auto* memory = static_cast<TiffMemory*>(handle);
    if (whence == SEEK_CUR) offset += memory->position;
    if (whence == SEEK_END) offset += memory->data.size();
    memory->position = offset;
    return offset;
}
int close_memory(thandle_t) { return 0; }
toff_t size_memory(thandle_t handle) { return static_cast<TiffMemory*>(handle)->data.size(); }
// Zero tells libtiff there is no mapping, so it goes through read_memory.
int map_memory(thandle_t, tdata_t*, toff_t*) { return 0; }
void unmap_memory(thandle_t, tdata_t, toff_t) {}

int record_error(TIFF*, void* user_data, const char*, const char*, va_list) {
    static_cast<TiffMemory*>(user_data)->failed = true;
    return 1;  // handled: nothing reaches the process-wide handler
}
int drop_warning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

}  // namespace

// The handle keeps a pointer to `memory` for its I/O and its errors, so `memory` must outlive it
// and stay at the same address.
TiffHandle open_tiff_memory(TiffMemory& memory, const char* mode) {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options) throw std::bad_alloc();
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMaxSingleAllocation);
    TIFFOpenOptionsSetErrorHandlerExtR(options, record_error, &memory);
    TIFFOpenOptionsSetWarningHandlerExtR(options, drop_warning, nullptr);
    TiffHandle tiff(TIFFClientOpenExt("memory", mode, &memory, read_memory, write_memory, seek_memory, close_memory,
                                      size_memory, map_memory, unmap_memory, options));
    TIFFOpenOptionsFree(options);
    if (!tiff) memory.rethrow();  // the header's write could not be kept
    return tiff;
}

}  // namespace velmora::standin::drawing
