// libtiff over bytes in memory: a TIFF read from or written into a byte
// buffer, with libtiff's errors recorded beside it and its warnings dropped
// (nothing reaches the console).
#pragma once

#include <tiffio.h>

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace velmora::standin::drawing {

struct TiffMemory {
    std::vector<uint8_t> data;
    toff_t position = 0;
    bool failed = false;  // an error libtiff reported
    bool out_of_memory = false;  // a write the buffer could not take

    // Throws what a write met (an allocation that failed) once libtiff returned.
    void rethrow() const {
        if (out_of_memory) throw std::bad_alloc();
    }
};

struct TiffCloser {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

// `memory` opened in libtiff's `mode` ("r...", "w"); null when libtiff
// refuses it, std::bad_alloc when its first write could not be kept.
// `memory` outlives the handle.
TiffHandle open_tiff_memory(TiffMemory& memory, const char* mode);

}  // namespace velmora::standin::drawing
