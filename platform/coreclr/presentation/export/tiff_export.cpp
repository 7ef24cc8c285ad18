// TIFF export: every chosen slide drawn by the slide renderer at one pixel a
// point, one page (directory) per slide, RGBA, written with libtiff into
// memory. Without compression when the options ask for none, else LZW.
// Hidden slides are left out unless the options show them.
#include <cairo.h>
#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "presentation/document/presentation_output.h"
#include "presentation/export/export_formats.h"
#include "presentation/render/slide_renderer.h"

namespace velmora::standin::presentation::exporting {

namespace {

namespace gs = velmora::standin::gen;

constexpr int64_t kTiffCompressionNone = 8020;  // TiffCompressionTypes.None of the stand-in

// libtiff's client I/O over a growing byte buffer.
struct Memory {
    Bytes data;
    toff_t position = 0;
};

tsize_t read_memory(thandle_t handle, tdata_t buffer, tsize_t size) {
    auto* memory = static_cast<Memory*>(handle);
    if (memory->position >= memory->data.size()) return 0;
    tsize_t count = std::min<tsize_t>(size, static_cast<tsize_t>(memory->data.size() - memory->position));
    std::memcpy(buffer, memory->data.data() + memory->position, static_cast<std::size_t>(count));
    memory->position += static_cast<toff_t>(count);
    return count;
}
tsize_t write_memory(thandle_t handle, tdata_t buffer, tsize_t size) {
    auto* memory = static_cast<Memory*>(handle);
    const std::size_t end = static_cast<std::size_t>(memory->position) + static_cast<std::size_t>(size);
    if (end > memory->data.size()) memory->data.resize(end);
    std::memcpy(memory->data.data() + memory->position, buffer, static_cast<std::size_t>(size));
    memory->position = end;
    return size;
}
toff_t seek_memory(thandle_t handle, toff_t offset, int whence) {
    auto* memory = static_cast<Memory*>(handle);
    if (whence == SEEK_CUR) offset += memory->position;
    if (whence == SEEK_END) offset += memory->data.size();
    memory->position = offset;
    return offset;
}
int close_memory(thandle_t) { return 0; }
toff_t size_memory(thandle_t handle) { return static_cast<Memory*>(handle)->data.size(); }
int map_memory(thandle_t, tdata_t*, toff_t*) { return 0; }
void unmap_memory(thandle_t, tdata_t, toff_t) {}

[[noreturn]] void failed() {
    throw DotNetException{"System.InvalidOperationException", "The TIFF document could not be written."};
}

void write_page(TIFF* tiff, const gs::GenObject& slide, double width, double height, uint16_t compression) {
    const int32_t columns = slide_pixels(width, 1), rows = slide_pixels(height, 1);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns, rows);
    struct Release {
        cairo_surface_t* surface;
        ~Release() { cairo_surface_destroy(surface); }
    } release{surface};
    cairo_t* cr = cairo_create(surface);
    render::paint_page(cr, slide, width, height);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) failed();

    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(columns));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(rows));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 4);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    uint16_t extra = EXTRASAMPLE_ASSOCALPHA;
    TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &extra);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, compression);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 72.0f);
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 72.0f);
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);

    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint8_t> row(static_cast<std::size_t>(columns) * 4);
    for (int32_t y = 0; y < rows; ++y) {
        const auto* source = reinterpret_cast<const uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
        for (int32_t x = 0; x < columns; ++x) {
            const uint32_t argb = source[x];
            row[x * 4 + 0] = static_cast<uint8_t>(argb >> 16);
            row[x * 4 + 1] = static_cast<uint8_t>(argb >> 8);
            row[x * 4 + 2] = static_cast<uint8_t>(argb);
            row[x * 4 + 3] = static_cast<uint8_t>(argb >> 24);
        }
        if (TIFFWriteScanline(tiff, row.data(), static_cast<uint32_t>(y), 0) < 0) failed();
    }
    if (!TIFFWriteDirectory(tiff)) failed();
}

}  // namespace

Bytes write_tiff(const gs::GenObject& presentation, const std::vector<int32_t>& slides, const gs::GenObject* options) {
    double width = 720, height = 540;
    slide_size(presentation, width, height);
    const uint16_t compression =
        option_integer(options, "CompressionType", 0) == kTiffCompressionNone ? COMPRESSION_NONE : COMPRESSION_LZW;
    Memory memory;
    TIFF* tiff = TIFFClientOpen("slides.tiff", "w", &memory, read_memory, write_memory, seek_memory, close_memory,
                                size_memory, map_memory, unmap_memory);
    if (!tiff) failed();
    struct Close {
        TIFF* tiff;
        ~Close() { TIFFClose(tiff); }
    } close{tiff};
    for (const auto& slide : exported_slides(presentation, slides, options)) {
        write_page(tiff, *slide, width, height, compression);
    }
    TIFFFlush(tiff);
    return memory.data;
}

}  // namespace velmora::standin::presentation::exporting
