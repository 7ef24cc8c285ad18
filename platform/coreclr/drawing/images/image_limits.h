// What the image decoders accept of the sizes a file claims, checked before
// anything is allocated: a size .NET would not decode, or more than the
// file's bytes can hold, is refused as a bad image (ArgumentException
// "Parameter is not valid.").
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora::standin::drawing {

// Pixels one decoding may make, every frame and icon entry together
// (256 MiB of 32-bit pixels).
constexpr int64_t kMaxDecodedPixels = int64_t{1} << 26;
// Frames of a GIF file and entries of an ICO file.
constexpr std::size_t kMaxGifFrames = 4096;
constexpr std::size_t kMaxIconEntries = 256;
// Pages of a TIFF file.
constexpr std::size_t kMaxTiffPages = 4096;

// The pixels left to one decoding.
class PixelBudget {
public:
    // Takes width x height pixels; refuses (ArgumentException) a size that is
    // not positive or does not fit in what is left.
    void take(int64_t width, int64_t height);

private:
    int64_t m_left = kMaxDecodedPixels;
};

// PNG: the header's size against the image data the file holds (deflate
// expands at most 1032 times) and against the budget.
void check_png(const std::vector<uint8_t>& data, PixelBudget& budget);
// JPEG: the header's size against the bytes (a Huffman-coded scan spends at
// least a bit per 8 x 8 block) and against the budget; arithmetic coding is
// refused as .NET refuses it.
void check_jpeg(int64_t width, int64_t height, bool arithmetic, std::size_t bytes, PixelBudget& budget);
// GIF: walks the blocks; each frame's size against its compressed bytes (an
// LZW code yields at most 4096 pixels), the frame count, and the logical
// screen once per frame (every frame is composed on a copy of it) against
// the budget.
void check_gif(const std::vector<uint8_t>& data, PixelBudget& budget);

}  // namespace velmora::standin::drawing
