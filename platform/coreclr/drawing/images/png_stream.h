// A PNG file's compressed samples as a document can embed them unchanged:
// the zlib stream of its IDAT chunks, each row led by its filter type (what
// a PDF image reads through Flate with PNG predictors), with what tells the
// samples' colours. Only files of grey, RGB or palette samples, not
// interlaced, with no alpha channel, and a transparency only for a palette.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace velmora::standin::drawing {

struct PngStream {
    uint32_t width = 0, height = 0;
    int bit_depth = 8;  // bits a sample: 1, 2, 4, 8 or 16
    int samples = 1;    // samples a pixel: 1 (grey or a palette index) or 3 (RGB)
    bool indexed = false;
    // Indexed: 2^bit_depth RGB entries, black past the file's palette (what
    // libpng shows for an index past it).
    std::vector<uint8_t> palette;
    // Indexed with a transparency: the alpha of each of the 2^bit_depth
    // entries (255 past the file's); empty: opaque.
    std::vector<uint8_t> alpha;
    std::vector<uint8_t> data;  // the IDAT chunks' data, concatenated
};

// A PNG picture as a document embeds it: its stream, and with a
// transparency its pixels' alpha as decoded (a byte a pixel, rows top down;
// empty: every pixel opaque).
struct PngPicture {
    std::shared_ptr<const PngStream> stream;
    std::vector<uint8_t> alpha;
};

// The stream of `file`, a PNG file libpng reads; null when it is of another
// kind, or its chunks are out of the usual order.
std::shared_ptr<const PngStream> png_stream(const std::vector<uint8_t>& file);

}  // namespace velmora::standin::drawing
