// TIFF export: every chosen slide drawn by the slide renderer, one page
// (directory) per slide, written with libtiff into memory. The options give
// the resolution (one pixel a point unless they name other DPI, which the
// resolution tags carry), the image size (overriding the DPI), the pixel
// format (1, 4 or 8 bits indexed, 24 bits RGB, 32 bits with alpha), the
// compression (the bilevel ones write bilevel pages), the notes and comments
// beside each slide and whether hidden slides are shown.
#include <cairo.h>
#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

#include "drawing/images/tiff_memory.h"
#include "drawing/images/tiff_plugin.h"
#include "presentation/model/model.h"
#include "presentation/export/export_formats.h"
#include "presentation/export/slide_annex.h"
#include "presentation/render/slide_raster.h"
#include "presentation/render/slide_renderer.h"
#include "gen/member_table.h"
#include "gen_ns_export_members.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::presentation::exporting {

namespace {

namespace gs = velmora::standin::gen;
namespace en = velmora::standin::enums::Velmora::Dudeze::Export;

// The libtiff codec of a compression type. With bilevel set, page_settings drops the page to 1 bit
// a pixel, whatever pixel format the options name.
struct Compression {
    uint16_t scheme;
    bool bilevel;  // only bilevel pages
};
// The compression of each TiffCompressionTypes member.
constexpr gs::MemberRow<Compression> kCompressions[] = {
    {en::TiffCompressionTypes::Default, {COMPRESSION_LZW, false}},
    {en::TiffCompressionTypes::None, {COMPRESSION_NONE, false}},
    {en::TiffCompressionTypes::CCITT3, {COMPRESSION_CCITTFAX3, true}},
    {en::TiffCompressionTypes::CCITT4, {COMPRESSION_CCITTFAX4, true}},
    {en::TiffCompressionTypes::LZW, {COMPRESSION_LZW, false}},
    {en::TiffCompressionTypes::RLE, {COMPRESSION_CCITTRLE, true}},
};
// page_settings throws for a value that finds no row, so a new enum member needs a row in the
// table.
static_assert(gs::one_row_per_member(kCompressions, en::TiffCompressionTypes));
// The bits a pixel of each ImagePixelFormat member.
constexpr gs::MemberRow<int> kPixelBits[] = {
    {en::ImagePixelFormat::Format1bppIndexed, 1}, {en::ImagePixelFormat::Format4bppIndexed, 4},
    {en::ImagePixelFormat::Format8bppIndexed, 8}, {en::ImagePixelFormat::Format24bppRgb, 24},
    {en::ImagePixelFormat::Format32bppArgb, 32},
};
static_assert(gs::one_row_per_member(kPixelBits, en::ImagePixelFormat));
// Used when there are no options or they carry no PixelFormat.
constexpr int kDefaultPixelBits = 32;
// Both the fallback DPI and the divisor from points to pixels, which is why unset options give one
// pixel a point.
constexpr double kPointsPerInch = 72;

// Raises the .NET argument exception for an enum value without a table row; the property name ends
// up in the message.
[[noreturn]] void not_member(const char* property, int64_t value) {
    throw DotNetException{"System.ArgumentOutOfRangeException",
                          "The value " + std::to_string(value) + " is not valid. (Parameter '" + property + "')"};
}

[[noreturn]] void failed() {
    throw DotNetException{"System.InvalidOperationException", "The TIFF document could not be written."};
}

// Settings worked out once by page_settings and shared by the pages of a file. Columns and rows
// cover the slide alone; write_page enlarges them when notes or comments take room beside it.
struct Page {
    int32_t columns, rows;   // the slide's pixels
    float dpi_x, dpi_y;      // the resolution tags
    Compression compression;
    int bits;
};

Page page_settings(const gs::GenObject* options, double width, double height) {
    Page page{};
    // Zero stands for unset, and a negative DPI is treated the same way: both fall back to 72
    // below.
    const int64_t dpi_x = option_integer(options, prop::DpiX, 0), dpi_y = option_integer(options, prop::DpiY, 0);
    page.dpi_x = static_cast<float>(dpi_x > 0 ? dpi_x : kPointsPerInch);
    page.dpi_y = static_cast<float>(dpi_y > 0 ? dpi_y : kPointsPerInch);
    int32_t size[2] = {0, 0};
    if (options) {
        // ImageSize arrives as raw bytes, two 32-bit integers with the width first. A value of
        // another type or length leaves the size at 0 by 0, which means the resolution decides.
        gs::Value record = options->get(prop::ImageSize);
        if (auto* bytes = std::get_if<Bytes>(&record); bytes && bytes->size() == sizeof size)
            std::memcpy(size, bytes->data(), sizeof size);
    }
    // One non-zero side is enough to take this branch, so 800 by 0 goes to check_raster_size as it
    // stands instead of falling back to the DPI.
    if (size[0] != 0 || size[1] != 0) {  // an empty size: from the resolution
        check_raster_size(size[0], size[1]);
        page.columns = size[0], page.rows = size[1];
    } else {
        // A slide 720 points wide at 96 DPI gives 720 * 96 / 72 = 960 columns.
        const double columns = std::round(width * page.dpi_x / kPointsPerInch);
        const double rows = std::round(height * page.dpi_y / kPointsPerInch);
        // The cap keeps the conversion to a 64-bit integer in range for an enormous DPI, and the
        // check runs before the values are narrowed to 32 bits.
        check_raster_size(static_cast<int64_t>(std::min(columns, 1e9)), static_cast<int64_t>(std::min(rows, 1e9)));
        page.columns = static_cast<int32_t>(columns), page.rows = static_cast<int32_t>(rows);
    }
    const int64_t compression = option_integer(options, prop::CompressionType, en::TiffCompressionTypes::Default);
    const Compression* scheme = gs::member_row(kCompressions, compression);
    if (!scheme) not_member(prop::CompressionType, compression);
    page.compression = *scheme;
    page.bits = kDefaultPixelBits;
    // The property is tested for presence first, so a missing format means 32 bits while a present
    // one without a row throws.
    if (options && options->has(prop::PixelFormat)) {
        const int64_t format = option_integer(options, prop::PixelFormat, 0);
        const int* bits = gs::member_row(kPixelBits, format);
        if (!bits) not_member(prop::PixelFormat, format);
        page.bits = *bits;
    }
    // Applied after the pixel format was looked up, so an invalid format still throws under a
    // bilevel compression. CCITT4 with 24-bit RGB ends as 1 bit.
    if (page.compression.bilevel) page.bits = 1;
    return page;
}

// The rows of an image in the page's pixel format.
class Rows {
public:
    // Borrows the surface, which must outlive this object. Indexed formats quantise the whole
    // image here, to 16 or 256 colours, so the colour map is ready before the first row is asked
    // for.
    Rows(cairo_surface_t* surface, int bits) : m_surface(surface), m_bits(bits) {
        m_columns = cairo_image_surface_get_width(surface);
        if (bits == 4 || bits == 8) quantise(1 << bits);
        // Bits are rounded up to whole bytes: 10 columns at 1 bit need (10 + 7) / 8 = 2 bytes, 5
        // columns at 4 bits need 3.
        m_row.resize((static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(bits) + 7) / 8);
    }
    const std::vector<uint16_t>& map(int channel) const { return m_map[channel]; }

    // Packs one row into a buffer that the next call overwrites, so the result must be used up
    // before another row is requested.
    uint8_t* row(int32_t y) {
        // The 1-bit and 4-bit cases OR into their bytes; without clearing, pixels of the previous
        // row would show through.
        std::fill(m_row.begin(), m_row.end(), 0);
        for (int32_t x = 0; x < m_columns; ++x) {
            const uint32_t argb = pixel_at(m_surface, x, y);
            const uint8_t r = argb >> 16 & 0xFF, g = argb >> 8 & 0xFF, b = argb & 0xFF;
            switch (m_bits) {
                case 1:
                    // The weights add up to 1000, so the threshold is a brightness of 128. Pure
                    // green (149685) turns white, pure red (76245) stays black. The leftmost pixel
                    // is the high bit: x = 10 sets 0x20 in byte 1.
                    if (299 * r + 587 * g + 114 * b >= 128000) m_row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
                    break;
                case 4:
                    // Even columns take the high half of the byte: index 5 followed by index 9 is
                    // stored as 0x59.
                    m_row[x / 2] |= static_cast<uint8_t>(index(x, y) << (x % 2 ? 0 : 4));
                    break;
                case 8:
                    m_row[x] = index(x, y);
                    break;
                default: {
                    // Three or four bytes a pixel in the order red, green, blue, alpha, unlike the
                    // packed word, which has alpha on top.
                    const int samples = m_bits / 8;
                    uint8_t* at = &m_row[static_cast<std::size_t>(x) * samples];
                    at[0] = r, at[1] = g, at[2] = b;
                    if (samples == 4) at[3] = static_cast<uint8_t>(argb >> 24);
                }
            }
        }
        return m_row.data();
    }

private:
    // Valid just for 4 and 8 bits, since the other formats leave m_indices empty.
    uint8_t index(int32_t x, int32_t y) const {
        return m_indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_columns) + x];
    }

    void quantise(int colours) {
        IndexedImage image = indexed_image(m_surface, colours);
        m_indices = std::move(image.indices);
        for (int channel = 0; channel < 3; ++channel) {
            m_map[channel].resize(image.palette.size());
            // Colour maps hold 16-bit values; multiplying by 257 repeats the byte, so 255 becomes
            // 65535 and 128 becomes 0x8080.
            for (std::size_t i = 0; i < image.palette.size(); ++i)
                m_map[channel][i] = static_cast<uint16_t>(image.palette[i][channel] * 257);
        }
    }

    cairo_surface_t* m_surface;
    int m_bits;
    int32_t m_columns = 0;
    std::vector<uint8_t> m_row, m_indices;
    std::vector<uint16_t> m_map[3];
};

// Measures the annex, draws slide and annex on one raster, then writes it as one directory: tags
// first, then rows, then the directory itself.
void write_page(TIFF* tiff, const gs::GenObject& presentation, const gs::GenObject& slide,
                const gs::GenObject* options, double width, double height, const Page& page) {
    // The annex must be laid out before the page size is known, so a one-pixel surface supplies
    // the cairo context to measure with.
    Surface measure(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    cairo_t* measuring = cairo_create(measure.get());
    const SlideAnnex annex = slide_annex(measuring, presentation, slide, options, width, height);
    cairo_destroy(measuring);
    // The annex beside the slide at the slide's scale.
    const int32_t columns = static_cast<int32_t>(
        std::min(std::round(page.columns * (width + annex.right_width) / width), 1e9));
    // The slide's pixels grow in proportion to the page: 720 rows for a 540 point slide become 720
    // * 810 / 540 = 1080 when the annex makes the page 810 points high.
    const int32_t rows = static_cast<int32_t>(std::min(std::round(page.rows * annex.page_height / height), 1e9));
    Surface surface = raster_page(width + annex.right_width, annex.page_height, columns, rows, [&](cairo_t* cr) {
        // Keeps transforms and clips set while painting the slide from reaching the annex.
        cairo_save(cr);
        render::paint_page(cr, slide, width, height);
        cairo_restore(cr);
        draw_slide_annex(cr, annex, width, height);
    });
    Rows lines(surface.get(), page.bits);

    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(columns));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(rows));
    if (page.bits >= 24) {
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, page.bits / 8);
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
        if (page.bits == 32) {
            // Associated alpha tells readers that the colours are already multiplied by alpha, as
            // cairo's ARGB32 pixels are.
            uint16_t extra = EXTRASAMPLE_ASSOCALPHA;
            TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &extra);
        }
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    } else {
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, page.bits);
        if (page.bits == 1) {
            // Matches Rows::row, where a set bit is a bright pixel.
            TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        } else {
            TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_PALETTE);
            // libtiff takes the length of the three arrays from the bits per sample, so that tag
            // has to be set earlier.
            TIFFSetField(tiff, TIFFTAG_COLORMAP, lines.map(0).data(), lines.map(1).data(), lines.map(2).data());
        }
    }
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, page.compression.scheme);
    // The default strip size depends on the codec and the bytes in a scanline, so the size, sample
    // and compression tags come before it.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
    // These stay the options' DPI even when ImageSize decided the pixel count.
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, page.dpi_x);
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, page.dpi_y);
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    // Rows go in ascending order because compressed strips can't be written at random.
    for (int32_t y = 0; y < rows; ++y)
        if (TIFFWriteScanline(tiff, lines.row(y), static_cast<uint32_t>(y), 0) < 0) failed();
    // Ends this page and leaves the handle ready for the tags of the next one.
    if (!TIFFWriteDirectory(tiff)) failed();
}

}  // namespace

}  // namespace velmora::standin::presentation::exporting

namespace velmora::standin::drawing::tiff_plugin {

Bytes write_slides(const gen::GenObject& presentation, const std::vector<int32_t>& slides, const gen::GenObject* options) {
    using namespace velmora::standin::presentation;
    using namespace velmora::standin::presentation::exporting;
    double width = 720, height = 540;
    model::slide_size(presentation, width, height);
    // Resolved before the TIFF is opened, so invalid options throw with nothing written.
    const Page page = page_settings(options, width, height);
    const auto chosen = page_slides(presentation, slides, options);
    // Declared before the handle so that it is destroyed after it, as libtiff may still use the
    // memory while closing.
    drawing::TiffMemory memory;
    drawing::TiffHandle tiff = drawing::open_tiff_memory(memory, "w");
    if (!tiff) failed();
    try {
        for (const auto& slide : chosen) write_page(tiff.get(), presentation, *slide, options, width, height, page);
    } catch (const DotNetException&) {
        // An error kept by the memory stream is the real cause and takes precedence over the
        // general one raised by failed().
        memory.rethrow();
        throw;
    }
    // Flushing can itself write and fail, so the stream's errors are looked at afterwards.
    const bool flushed = TIFFFlush(tiff.get());
    memory.rethrow();
    if (!flushed || memory.failed) failed();
    return memory.data;
}

}  // namespace velmora::standin::drawing::tiff_plugin
