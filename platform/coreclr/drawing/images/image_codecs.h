// Image files of the stand-in: PNG (through cairo, over libpng), JPEG
// (libjpeg), GIF (giflib, image_gif.cpp), TIFF (libtiff, image_tiff.cpp), BMP and ICO (their simple headers,
// here), read from and written to bytes. Bad data raises ArgumentException "Parameter is not valid.".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "drawing/images/bitmap_model.h"

namespace velmora::standin::drawing {

class PixelBudget;

using Bytes = std::vector<uint8_t>;

// The format of a file's bytes, by its signature (memory_bmp: unknown).
RawFormat sniff(const Bytes& data);

// The image of a PNG, JPEG, GIF (its first frame) or BMP file (an ICO gives
// its largest image).
std::shared_ptr<BitmapModel> decode_image(const Bytes& data);
// Checks a PNG, JPEG or GIF file by its header as its decoder would (and a
// PNG's chunks as whole), without decoding (ArgumentException when refused);
// false for the other formats, which only their decoder checks.
bool check_image_header(const Bytes& data);
// The same, taking the pixels from `budget` (left as it was when refused).
bool check_image_header(const Bytes& data, PixelBudget& budget);
// The frames of a GIF file, each composed on its logical screen.
std::vector<std::shared_ptr<BitmapModel>> decode_gif(const Bytes& data);
// The frames of any image file (one but for a GIF or TIFF).
std::vector<std::shared_ptr<BitmapModel>> decode_frames(const Bytes& data);
// The pages of a TIFF file, one frame each.
std::vector<std::shared_ptr<BitmapModel>> decode_tiff(const Bytes& data);
// Every image of an ICO file (PNG or BMP entries).
std::vector<std::shared_ptr<BitmapModel>> decode_icon(const Bytes& data);

Bytes encode_png(const BitmapModel& model);
// quality 0 to 100.
Bytes encode_jpeg(const BitmapModel& model, int quality);
Bytes encode_bmp(const BitmapModel& model);
// One frame; at most 255 colours exactly, more through a colour cube.
Bytes encode_gif(const BitmapModel& model);
// The TIFF encoder's parameters: an EncoderValue compression member (LZW
// unless given) and a colour depth of 1, 4, 8, 24 or 32 bits (the image's
// own unless given); ArgumentException for other values. The bilevel
// compressions write 1 bit per pixel.
struct TiffOptions {
    std::optional<int64_t> compression, color_depth;
    std::optional<int64_t> save_flag;  // an EncoderValue member (MultiFrame, FrameDimensionPage, Flush ...)
};
// One page.
Bytes encode_tiff(const BitmapModel& model, const TiffOptions& options);
// A TIFF file in memory, a page at a time: after each page its bytes are a
// whole file.
class TiffWriter {
public:
    TiffWriter();
    ~TiffWriter();
    void add_page(const BitmapModel& model, const TiffOptions& options);
    const Bytes& bytes() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
// An ICO file with one PNG entry per image.
Bytes encode_icon(const std::vector<std::shared_ptr<BitmapModel>>& images);

}  // namespace velmora::standin::drawing
