// The size checks of the image decoders (image_limits.h).
#include "drawing/images/image_limits.h"

#include <cstring>

#include "drawing/paint/drawing_paint.h"

namespace velmora::standin::drawing {

namespace {

// The first byte is widened before the shift because it would otherwise promote to a signed int,
// where a value of 0x80 or more shifted by 24 reaches the sign bit.
uint32_t be32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}
uint32_t le16(const uint8_t* p) { return p[0] | (p[1] << 8); }

// Skips the data sub-blocks at `at`; the bytes they hold.
std::size_t skip_sub_blocks(const std::vector<uint8_t>& data, std::size_t& at) {
    std::size_t total = 0;
    while (at < data.size()) {
        std::size_t n = data[at++];
        // A zero length byte ends the chain and is itself consumed. `at` can end up past the data,
        // so callers compare it with the size before reading on.
        if (n == 0) break;
        at += n;
        total += n;
    }
    return total;
}

}  // namespace

void PixelBudget::take(int64_t width, int64_t height) {
    // Limiting each side to 2^26 first keeps the product within 2^52, so it cannot overflow. An
    // exact fit is allowed: 8192 x 8192 uses the whole budget.
    if (width <= 0 || height <= 0 || width > kMaxDecodedPixels || height > kMaxDecodedPixels ||
        width * height > m_left)
        throw_invalid_parameter();
    m_left -= width * height;
}

void check_png(const std::vector<uint8_t>& data, PixelBudget& budget) {
    // Signature, then IHDR (length, type, 13 bytes of data, CRC).
    if (data.size() < 8 + 8 + 13 || std::memcmp(data.data() + 12, "IHDR", 4) != 0) throw_invalid_parameter();
    const uint8_t* header = data.data() + 16;
    const int64_t width = be32(header), height = be32(header + 4);
    const int depth = header[8], colour = header[9];
    // Colour type 2 is RGB, 4 is grey with alpha and 6 is RGBA; grey and palette images have one
    // channel.
    const int channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
    uint64_t image_data = 0;
    for (std::size_t at = 8; at + 8 <= data.size();) {
        const uint64_t length = be32(data.data() + at);
        if (std::memcmp(data.data() + at + 4, "IDAT", 4) == 0) image_data += length;
        if (std::memcmp(data.data() + at + 4, "IEND", 4) == 0) break;
        // The 12 bytes are the chunk's length, type and CRC fields.
        at += 12 + length;
    }
    budget.take(width, height);
    // Each row starts with a filter byte, so 100 RGBA pixels at 8 bits need about 402 bytes.
    // Doubles keep huge claimed sizes from overflowing.
    const double row = 1 + (static_cast<double>(width) * channels * depth + 7) / 8;
    if (row * static_cast<double>(height) > 1032.0 * static_cast<double>(image_data) + 4096) throw_invalid_parameter();
}

void check_jpeg(int64_t width, int64_t height, bool arithmetic, std::size_t bytes, PixelBudget& budget) {
    if (arithmetic) throw_invalid_parameter();
    budget.take(width, height);
    // One bit per 64-pixel block makes 512 pixels per byte. A 1000-byte file may claim up to
    // 516096 pixels: 700 x 700 passes and 800 x 800 does not.
    if (static_cast<double>(width) * static_cast<double>(height) > 512.0 * static_cast<double>(bytes) + 4096)
        throw_invalid_parameter();
}

void check_gif(const std::vector<uint8_t>& data, PixelBudget& budget) {
    if (data.size() < 13) throw_invalid_parameter();
    const int64_t screen_width = le16(data.data() + 6), screen_height = le16(data.data() + 8);
    budget.take(screen_width, screen_height);  // the canvas
    std::size_t at = 13;
    // The low three bits give the colour table's size: 7 means 3 << 8, or 768 bytes.
    if (data[10] & 0x80) at += 3u << ((data[10] & 7) + 1);
    std::size_t frames = 0;
    while (at < data.size()) {
        const uint8_t block = data[at++];
        if (block == 0x21) {
            ++at;  // the extension's label
            skip_sub_blocks(data, at);
        } else if (block == 0x2C) {
            // `at` is at most the data's size here, so the subtraction cannot wrap.
            if (data.size() - at < 10) break;
            const int64_t width = le16(data.data() + at + 4), height = le16(data.data() + at + 6);
            const uint8_t flags = data[at + 8];
            at += 9;
            if (flags & 0x80) at += 3u << ((flags & 7) + 1);
            ++at;  // the LZW code size
            const std::size_t compressed = skip_sub_blocks(data, at);
            if (++frames > kMaxGifFrames || width * height > 4096 * static_cast<int64_t>(compressed) + 4096)
                throw_invalid_parameter();
            // A 1000 x 1000 screen leaves room for 66 frames after the canvas.
            budget.take(screen_width, screen_height);
        } else {
            break;  // the trailer, or what the decoder refuses
        }
    }
}

}  // namespace velmora::standin::drawing
