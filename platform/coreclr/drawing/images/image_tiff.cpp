// TIFF files through libtiff, in memory: every page (directory) a frame when
// reading, with the pixel format its photometric interpretation and bits
// give and its resolution tags; page after page when writing, each in the
// colour depth and compression the encoder parameters name. libtiff's messages are kept
// from the console: a failed read or write raises the .NET exception.
#include <algorithm>
#include <cstring>

#include "drawing/images/image_codecs.h"
#include "drawing/images/image_files.h"
#include "drawing/images/image_limits.h"
#include "drawing/images/tiff_memory.h"
#include "drawing/images/tiff_plugin.h"
#include "drawing/images/image_palette.h"

namespace velmora::standin::drawing {

namespace {

// PixelFormat member positions beside those bitmap_model.h names.
constexpr int32_t kFormat1bppIndexed = 8, kFormat4bppIndexed = 9, kFormat8bppIndexed = 10, kFormat48bppRgb = 19,
                  kFormat64bppArgb = 20;

// The writer's error for a libtiff failure; pages that cannot be read and bad encoder options go
// through throw_invalid_parameter instead.
[[noreturn]] void generic_error() {
    throw DotNetException{"System.Runtime.InteropServices.ExternalException", "A generic error occurred in GDI+."};
}

// The pixel format .NET reports for the current directory.
int32_t page_pixel_format(TIFF* tiff) {
    // These starting values stand for tags the page does not carry. TIFFGetField leaves its
    // argument alone when the tag is missing, so a page without a photometric tag is treated as
    // RGB.
    uint16_t photometric = PHOTOMETRIC_RGB, bits = 1, samples = 1, extra_count = 0;
    uint16_t* extra = nullptr;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &extra_count, &extra);
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    // Associated and unassociated alpha both count; only an extra sample of unspecified meaning
    // does not.
    const bool alpha = extra_count > 0 && extra && extra[0] != EXTRASAMPLE_UNSPECIFIED;
    switch (photometric) {
    case PHOTOMETRIC_MINISWHITE:
    case PHOTOMETRIC_MINISBLACK:
    case PHOTOMETRIC_PALETTE:
        if (samples > 1 && alpha) return bits > 8 ? kFormat64bppArgb : pixel_format::kFormat32bppArgb;
        if (bits == 1) return kFormat1bppIndexed;
        // Depths between the named formats go up to the next one: a 2-bit grey page is reported as
        // 4bppIndexed.
        if (bits <= 4) return kFormat4bppIndexed;
        if (bits <= 8) return kFormat8bppIndexed;
        return kFormat48bppRgb;
    case PHOTOMETRIC_RGB:
        if (alpha) return bits > 8 ? kFormat64bppArgb : pixel_format::kFormat32bppArgb;
        return bits > 8 ? kFormat48bppRgb : pixel_format::kFormat24bppRgb;
    default: return alpha ? pixel_format::kFormat32bppArgb : pixel_format::kFormat24bppRgb;
    }
}

// A missing, zero, negative or absurdly large resolution leaves the model's own value in place.
// Values per centimetre become values per inch: 100 per centimetre gives 254 dpi.
void page_resolution(TIFF* tiff, BitmapModel& model) {
    float x = 0, y = 0;
    uint16_t unit = RESUNIT_INCH;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
    const float scale = unit == RESUNIT_CENTIMETER ? 2.54f : 1.0f;
    if (TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &x) && x > 0 && x < 1e6f) model.dpi_x = x * scale;
    if (TIFFGetField(tiff, TIFFTAG_YRESOLUTION, &y) && y > 0 && y < 1e6f) model.dpi_y = y * scale;
}

// 8-bit RGB with unassociated alpha in strips, read row by row so that the
// colour of a transparent pixel is kept (libtiff's RGBA images premultiply);
// false for every other layout.
bool read_straight_rgba(TIFF* tiff, TiffMemory& memory, BitmapModel& model) {
    uint16_t photometric = 0, bits = 0, samples = 0, planar = PLANARCONFIG_CONTIG, extra_count = 0;
    uint16_t* extra = nullptr;
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &extra_count, &extra);
    // The scanline size must equal width times four, because libtiff writes a whole scanline into
    // the row buffer allocated below with exactly that size.
    if (photometric != PHOTOMETRIC_RGB || bits != 8 || samples != 4 || planar != PLANARCONFIG_CONTIG ||
        extra_count != 1 || !extra || extra[0] != EXTRASAMPLE_UNASSALPHA || TIFFIsTiled(tiff) ||
        TIFFScanlineSize64(tiff) != static_cast<uint64_t>(model.width()) * 4)
        return false;
    std::vector<uint8_t> row(static_cast<std::size_t>(model.width()) * 4);
    for (int32_t y = 0; y < model.height(); ++y) {
        if (TIFFReadScanline(tiff, row.data(), static_cast<uint32_t>(y), 0) < 0 || memory.failed)
            throw_invalid_parameter();
        for (int32_t x = 0; x < model.width(); ++x) {
            const uint8_t* p = &row[static_cast<std::size_t>(x) * 4];
            // Bytes in r, g, b, a order become one ARGB word: 10 20 30 40 (hex) gives 0x40102030.
            // Alpha is widened to unsigned first, since shifting 128 or more by 24 would overflow
            // an int.
            model.set_pixel(x, y, (static_cast<uint32_t>(p[3]) << 24) | (p[0] << 16) | (p[1] << 8) | p[2]);
        }
    }
    return true;
}

// The current directory's image; ArgumentException for what cannot be read.
std::shared_ptr<BitmapModel> decode_page(TIFF* tiff, TiffMemory& memory, PixelBudget& budget) {
    uint32_t width = 0, height = 0;
    char message[1024];
    // TIFFRGBAImageOK wants a buffer of 1024 characters for its reason, which is not passed on.
    // Asking it first turns down layouts that the RGBA reader cannot convert before a bitmap is
    // made for them.
    if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height) ||
        !TIFFRGBAImageOK(tiff, message))
        throw_invalid_parameter();
    // The size comes straight from the file, so the budget is asked before the bitmap and the
    // raster are allocated.
    budget.take(width, height);
    auto model = std::make_shared<BitmapModel>(static_cast<int32_t>(width), static_cast<int32_t>(height));
    model->pixel_format = page_pixel_format(tiff);
    page_resolution(tiff, *model);
    model->raw_format = RawFormat::tiff;
    // A false answer comes before any pixel is set, so the general reader below starts from an
    // untouched model.
    if (read_straight_rgba(tiff, memory, *model)) return model;
    std::vector<uint32_t> raster(static_cast<std::size_t>(width) * height);
    if (!TIFFReadRGBAImageOriented(tiff, width, height, raster.data(), ORIENTATION_TOPLEFT, 1) || memory.failed)
        throw_invalid_parameter();
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            // libtiff gives associated alpha: the straight colour back.
            const uint32_t abgr = raster[static_cast<std::size_t>(y) * width + x];
            const uint32_t a = TIFFGetA(abgr);
            uint32_t r = TIFFGetR(abgr), g = TIFFGetG(abgr), b = TIFFGetB(abgr);
            // A fully transparent pixel has no colour to recover, and the division below would be
            // by zero.
            if (a == 0) {
                r = g = b = 0;
            } else if (a < 255) {
                // Rounded division by alpha: red 64 at alpha 128 gives (64 * 255 + 64) / 128 =
                // 128. The minimum catches stored colours larger than their alpha.
                r = std::min<uint32_t>(255, (r * 255 + a / 2) / a);
                g = std::min<uint32_t>(255, (g * 255 + a / 2) / a);
                b = std::min<uint32_t>(255, (b * 255 + a / 2) / a);
            }
            model->set_pixel(static_cast<int32_t>(x), static_cast<int32_t>(y), (a << 24) | (r << 16) | (g << 8) | b);
        }
    return model;
}

// The rows of one page in `bits` per pixel (1 bilevel white-is-zero, 4 or 8
// palette, 24 RGB, 32 RGB with unassociated alpha).
class PageRows {
public:
    // Keeps a reference to the model, so the model must outlive the rows. Only 4 and 8 bits need
    // the palette, with 16 or 256 entries. TIFF colour maps hold 16-bit values, and multiplying by
    // 257 takes 255 exactly to 65535.
    PageRows(const BitmapModel& model, int bits) : m_model(model), m_bits(bits) {
        if (bits == 4 || bits == 8) {
            auto image = indexed_image(model.surface, 1 << bits);
            m_indices = std::move(image.indices);
            for (int channel = 0; channel < 3; ++channel)
                for (const auto& entry : image.palette) m_map[channel].push_back(static_cast<uint16_t>(entry[channel] * 257));
        }
        // Rounds up to whole bytes: 10 pixels at 1 bit take (10 + 7) / 8 = 2 bytes.
        m_row.resize((static_cast<std::size_t>(model.width()) * static_cast<std::size_t>(bits) + 7) / 8);
    }
    uint16_t* map(int channel) { return m_map[channel].data(); }

    // Returns a pointer into one shared buffer, which the next call overwrites. The buffer is
    // cleared first because the 1-bit and 4-bit cases only OR bits in.
    uint8_t* row(int32_t y) {
        std::fill(m_row.begin(), m_row.end(), 0);
        const std::size_t first = static_cast<std::size_t>(y) * static_cast<std::size_t>(m_model.width());
        for (int32_t x = 0; x < m_model.width(); ++x) {
            const uint32_t argb = m_model.get_pixel(x, y);
            const uint8_t r = argb >> 16 & 0xFF, g = argb >> 8 & 0xFF, b = argb & 0xFF;
            switch (m_bits) {
            case 1:
                // The weights add up to 1000, so the limit is a brightness of 128. Pure red gives
                // 76245 and becomes black, pure green gives 149685 and stays white. A set bit
                // means black, and the leftmost pixel is the highest bit: x = 10 sets 0x20 in byte
                // 1.
                if (299 * r + 587 * g + 114 * b < 128000) m_row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
                break;
            // The even pixel takes the high half of the byte and the odd one the low half.
            case 4: m_row[x / 2] |= static_cast<uint8_t>(m_indices[first + x] << (x % 2 ? 0 : 4)); break;
            case 8: m_row[x] = m_indices[first + x]; break;
            default: {
                uint8_t* at = &m_row[static_cast<std::size_t>(x) * (m_bits / 8)];
                at[0] = r, at[1] = g, at[2] = b;
                if (m_bits == 32) at[3] = static_cast<uint8_t>(argb >> 24);
            }
            }
        }
        return m_row.data();
    }

private:
    const BitmapModel& m_model;
    int m_bits;
    std::vector<uint8_t> m_row, m_indices;
    std::vector<uint16_t> m_map[3];
};

// EncoderValue members the TIFF encoder takes for Encoder.Compression.
constexpr int64_t kCompressionLzw = 2, kCompressionCcitt3 = 3, kCompressionCcitt4 = 4, kCompressionRle = 5,
                  kCompressionNone = 6;

}  // namespace

namespace tiff_plugin {

std::vector<std::shared_ptr<BitmapModel>> decode(const Bytes& data) {
    TiffMemory memory{data};
    TiffHandle tiff = open_tiff_memory(memory, "rm");
    if (!tiff || memory.failed) throw_invalid_parameter();
    PixelBudget budget;  // every page together
    std::vector<std::shared_ptr<BitmapModel>> frames;
    do {
        // Tested before the next page is decoded, so a file with too many pages fails without
        // decoding the one past the limit.
        if (frames.size() == kMaxTiffPages) throw_invalid_parameter();
        frames.push_back(decode_page(tiff.get(), memory, budget));
    } while (TIFFReadDirectory(tiff.get()) && !memory.failed);
    // The page count is known only after the last directory, so the frames get it in a second
    // pass.
    for (auto& frame : frames) frame->frames = static_cast<int32_t>(frames.size());
    return frames;
}

}  // namespace tiff_plugin

// The order of the members matters: they are destroyed in reverse, so the libtiff handle closes
// while the memory it writes to still exists.
struct TiffWriterState {
    TiffMemory memory;
    TiffHandle tiff;
};

namespace tiff_plugin {

// The caller owns the returned state and gives it back through close_writer. Until release() the
// unique_ptr frees it if opening fails.
TiffWriterState* open_writer() {
    auto state = std::make_unique<TiffWriterState>();
    state->tiff = open_tiff_memory(state->memory, "w");
    if (!state->tiff) generic_error();
    return state.release();
}

void close_writer(TiffWriterState* writer) { delete writer; }

// Writes one directory: tags first, then the rows, then TIFFWriteDirectory to close it, after
// which the handle is ready for the next page.
void add_page(TiffWriterState* writer, const BitmapModel& model, const TiffOptions& options) {
    uint16_t scheme = COMPRESSION_LZW;
    bool bilevel = false;
    switch (options.compression.value_or(kCompressionLzw)) {
    case kCompressionLzw: break;
    case kCompressionNone: scheme = COMPRESSION_NONE; break;
    case kCompressionCcitt3: scheme = COMPRESSION_CCITTFAX3, bilevel = true; break;
    case kCompressionCcitt4: scheme = COMPRESSION_CCITTFAX4, bilevel = true; break;
    case kCompressionRle: scheme = COMPRESSION_CCITTRLE, bilevel = true; break;
    default: throw_invalid_parameter();
    }
    const int32_t own = pixel_format::bits(model.pixel_format);
    // An explicit depth wins. Otherwise the bitmap keeps its own depth where the encoder writes
    // it, and other depths become 32 with alpha or 24 without: a 16-bit bitmap without alpha is
    // written as 24.
    int bits = static_cast<int>(options.color_depth.value_or(
        own == 1 || own == 4 || own == 8 || own == 24 ? own : pixel_format::has_alpha(model.pixel_format) ? 32 : 24));
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) throw_invalid_parameter();
    // The fax schemes hold bilevel data only. This comes after the check above, so a bad depth is
    // refused even where it would have been replaced.
    if (bilevel) bits = 1;

    TIFF* t = writer->tiff.get();
    const uint16_t samples = bits == 32 ? 4 : bits == 24 ? 3 : 1;
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(model.width()));
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(model.height()));
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(bits >= 24 ? 8 : bits));
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_COMPRESSION, scheme);
    // White-is-zero agrees with PageRows, which sets a bit for a dark pixel; changing one without
    // the other would invert the page.
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, bits == 1 ? PHOTOMETRIC_MINISWHITE : bits <= 8 ? PHOTOMETRIC_PALETTE : PHOTOMETRIC_RGB);
    if (bits == 32) {
        const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(t, TIFFTAG_XRESOLUTION, model.dpi_x);
    TIFFSetField(t, TIFFTAG_YRESOLUTION, model.dpi_y);
    // libtiff works the default out from the size of a scanline, so the width, depth and sample
    // tags have to be set already.
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(t, 0));
    PageRows rows(model, bits);
    // libtiff copies 2 to the power of BitsPerSample entries from each map, so that tag must come
    // first and the maps must have the same length, as PageRows makes them.
    if (bits == 4 || bits == 8) TIFFSetField(t, TIFFTAG_COLORMAP, rows.map(0), rows.map(1), rows.map(2));
    for (int32_t y = 0; y < model.height(); ++y)
        if (TIFFWriteScanline(t, rows.row(y), static_cast<uint32_t>(y), 0) < 0) {
            // An error the memory kept is raised first; the generic one follows only when
            // rethrow() returns.
            writer->memory.rethrow();
            generic_error();
        }
    if (!TIFFWriteDirectory(t) || writer->memory.failed) {
        writer->memory.rethrow();
        generic_error();
    }
}

// Flushes before handing the data out, so the bytes include what libtiff still held. The reference
// is to the writer's own buffer: it ends with the writer, and a later page changes what it shows.
const Bytes& bytes(TiffWriterState* writer) {
    const bool flushed = TIFFFlush(writer->tiff.get());
    writer->memory.rethrow();
    if (!flushed || writer->memory.failed) generic_error();
    return writer->memory.data;
}

}  // namespace tiff_plugin

}  // namespace velmora::standin::drawing
