// PNG, JPEG, BMP and ICO reading and writing for the stand-in's images.
#include "drawing/images/image_codecs.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "drawing/images/image_limits.h"
#include "runtime/byte_sink.h"

namespace velmora::standin::drawing {

namespace {

// The length is tested first, so short data gives false without being read. `n` is passed in
// because some signatures contain zero bytes, at which strlen would stop.
bool starts_with(const Bytes& data, std::size_t offset, const char* signature, std::size_t n) {
    return data.size() >= offset + n && std::memcmp(data.data() + offset, signature, n) == 0;
}

uint32_t le16(const uint8_t* p) { return p[0] | (p[1] << 8); }
// The top byte is widened to unsigned before its shift. As a plain int, a byte of 0x80 or more
// would be shifted into the sign bit.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
// Writes the low byte first and ignores bits above 16: 0x1234 goes out as 34 12. put32 builds on
// this, low half first.
void put16(Bytes& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(Bytes& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// ------------------------------------------------------------------ PNG

struct ReadCursor {
    // Borrowed, so the bytes must outlive the cursor. `position` never passes the end of the data,
    // which keeps the subtraction in read_bytes from wrapping.
    const Bytes* data;
    std::size_t position;
};

// cairo's read callback. It delivers the full length or fails without moving the cursor, so a file
// that ends early becomes a cairo error status and not a short read.
cairo_status_t read_bytes(void* closure, unsigned char* out, unsigned int length) {
    auto* cursor = static_cast<ReadCursor*>(closure);
    if (cursor->data->size() - cursor->position < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, cursor->data->data() + cursor->position, length);
    cursor->position += length;
    return CAIRO_STATUS_SUCCESS;
}

// Whether the chunks after the signature are whole and none is the end
// chunk: a file written without it, which readers take as ending there.
bool lacks_end_chunk(const Bytes& data) {
    // Starts after the 8-byte signature. Each chunk costs 12 bytes beyond its data: four each for
    // length, type and checksum.
    std::size_t at = 8;
    while (at + 12 <= data.size()) {
        const uint64_t length = (uint64_t{data[at]} << 24) | (data[at + 1] << 16) | (data[at + 2] << 8) | data[at + 3];
        if (std::memcmp(data.data() + at + 4, "IEND", 4) == 0) return false;
        // A chunk that runs past the file is truncated data, which an added end chunk would not
        // mend. Comparing with the bytes left also avoids overflowing a sum.
        if (length > data.size() - at - 12) return false;
        at += 12 + static_cast<std::size_t>(length);
    }
    // Only a file that stops exactly on a chunk boundary counts; 1 to 11 stray bytes give false.
    return at == data.size();
}

// The cursor can live on the stack because cairo reads the whole stream before it returns. The
// result is always a surface, perhaps one in an error state, and the caller must destroy it.
cairo_surface_t* read_png(const Bytes& data) {
    ReadCursor cursor{&data, 0};
    return cairo_image_surface_create_from_png_stream(read_bytes, &cursor);
}

// Checks the data against the budget before cairo allocates for it, then decodes. A failed read is
// tried once more with an end chunk added, but only when that chunk is all that is missing.
std::shared_ptr<BitmapModel> decode_png(const Bytes& data, PixelBudget& budget) {
    check_png(data, budget);
    cairo_surface_t* read = read_png(data);
    if (cairo_surface_status(read) != CAIRO_STATUS_SUCCESS && lacks_end_chunk(data)) {
        cairo_surface_destroy(read);
        Bytes ended = data;
        static constexpr uint8_t kEnd[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
        ended.insert(ended.end(), std::begin(kEnd), std::end(kEnd));
        read = read_png(ended);
    }
    if (cairo_surface_status(read) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(read);
        throw_invalid_parameter();
    }
    std::shared_ptr<BitmapModel> model;
    // The cairo surface has no owner to release it, so it is destroyed by hand if making the model
    // throws.
    try {
        model = std::make_shared<BitmapModel>(cairo_image_surface_get_width(read), cairo_image_surface_get_height(read));
    } catch (...) {
        cairo_surface_destroy(read);
        throw;
    }
    // Asked before `read` is destroyed. Any surface format but ARGB32 is treated as having no
    // alpha, which later selects the 24-bit pixel format.
    bool opaque = cairo_image_surface_get_format(read) != CAIRO_FORMAT_ARGB32;
    cairo_t* cr = cairo_create(model->surface);
    cairo_set_source_surface(cr, read, 0, 0);
    // SOURCE replaces the target pixels, alpha included, where the default operator would blend
    // with what the new model holds.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(read);
    model->pixel_format = opaque ? pixel_format::kFormat24bppRgb : pixel_format::kFormat32bppArgb;
    model->raw_format = RawFormat::png;
    return model;
}

// ------------------------------------------------------------------ JPEG

// libjpeg reports fatal errors through error_exit, which must not return:
// it jumps back to the decoder's or encoder's setjmp. Nothing with a
// destructor lives between the two.
struct JpegError {
    // Must stay the first member: libjpeg hands back a pointer to the manager, and jpeg_fail casts
    // it to the whole JpegError to reach `jump`.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void jpeg_fail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
// Drops libjpeg's warnings and trace messages, so nothing is printed and damage that libjpeg can
// recover from doesn't end the decode.
void jpeg_quiet(j_common_ptr, int) {}

// Decodes into `rgb` (3 bytes per pixel), or checks the header alone when
// `rgb` is null; false on bad data.
bool jpeg_read(const Bytes& data, std::vector<uint8_t>* rgb, int& width, int& height, PixelBudget& budget) {
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    // The overrides follow jpeg_std_error, which fills in all the default handlers and would
    // overwrite them.
    error.manager.error_exit = jpeg_fail;
    error.manager.emit_message = jpeg_quiet;
    // Set before the first libjpeg call that can fail. A fatal error in any later call lands here,
    // frees libjpeg's memory and becomes false.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    // check_jpeg reports by C++ exception, not by longjmp, so this path needs its own release. It
    // runs on the header's sizes, before jpeg_start_decompress allocates for them.
    try {
        check_jpeg(info.image_width, info.image_height, info.arith_code, data.size(), budget);
    } catch (...) {
        jpeg_destroy_decompress(&info);
        throw;
    }
    // The header-only path leaves `width` and `height` untouched; the caller learns only whether
    // both sides are from 1 to 32767.
    if (!rgb) {
        bool sound = info.image_width > 0 && info.image_height > 0 && info.image_width < 32768 &&
                     info.image_height < 32768;
        jpeg_destroy_decompress(&info);
        return sound;
    }
    // Has to sit between jpeg_read_header, which sets a default, and jpeg_start_decompress, which
    // acts on it. It makes grey images come out as three bytes per pixel too; a colour space
    // libjpeg can't convert ends in jpeg_fail.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    if (width <= 0 || height <= 0 || width >= 32768 || height >= 32768) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    try {
        // The vector belongs to the caller, so a later longjmp skips no destructor here. Widening
        // to size_t first keeps the product from overflowing int.
        rgb->resize(static_cast<std::size_t>(width) * height * 3);
    } catch (...) {
        jpeg_destroy_decompress(&info);
        throw;
    }
    // libjpeg advances output_scanline itself. At width 100, scanline 2 is written from byte 600.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgb->data() + static_cast<std::size_t>(info.output_scanline) * width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

std::shared_ptr<BitmapModel> decode_jpeg(const Bytes& data, PixelBudget& budget) {
    std::vector<uint8_t> rgb;
    int width = 0, height = 0;
    if (!jpeg_read(data, &rgb, width, height, budget)) throw_invalid_parameter();
    auto model = std::make_shared<BitmapModel>(width, height);
    // Writes the surface memory directly instead of through set_pixel, so mark_dirty must follow
    // once all rows are done.
    uint8_t* rows = model->data();
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * model->stride());
        const uint8_t* in = rgb.data() + static_cast<std::size_t>(y) * width * 3;
        // Packs three bytes into an opaque pixel: 10 20 30 in hex becomes 0xFF102030. With alpha
        // at 255, straight and premultiplied values are the same.
        for (int x = 0; x < width; ++x, in += 3) out[x] = 0xFF000000u | (in[0] << 16) | (in[1] << 8) | in[2];
    }
    model->mark_dirty();
    model->pixel_format = pixel_format::kFormat24bppRgb;
    model->raw_format = RawFormat::jpeg;
    return model;
}

// Compresses tightly packed RGB rows into memory that libjpeg allocates. The caller starts with a
// null buffer and must free what comes back, on failure as well.
bool jpeg_write(const std::vector<uint8_t>& rgb, int width, int height, int quality, unsigned char** out,
                unsigned long* size) {
    jpeg_compress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpeg_fail;
    error.manager.emit_message = jpeg_quiet;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space and resets the quantisation tables, so the colour
    // space is set before it and the quality after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type isn't const, though the compressor only reads the samples.
        JSAMPROW row = const_cast<uint8_t*>(rgb.data()) + static_cast<std::size_t>(info.next_scanline) * width * 3;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// Rows of straight RGB (or BGRA when `bgra`), top to bottom.
std::vector<uint8_t> straight_rows(const BitmapModel& model, bool bgra) {
    // Reads through get_pixel and packs the rows without padding, as jpeg_write expects. In RGB
    // mode alpha is simply dropped, with no blending onto a background.
    std::vector<uint8_t> out;
    out.reserve(static_cast<std::size_t>(model.width()) * model.height() * (bgra ? 4 : 3));
    for (int32_t y = 0; y < model.height(); ++y)
        for (int32_t x = 0; x < model.width(); ++x) {
            uint32_t p = model.get_pixel(x, y);
            // Narrowing keeps the low byte of each shift: 0x80102030 gives r = 0x10, g = 0x20 and
            // b = 0x30.
            uint8_t r = p >> 16, g = p >> 8, b = p;
            if (bgra) {
                out.insert(out.end(), {b, g, r, static_cast<uint8_t>(p >> 24)});
            } else {
                out.insert(out.end(), {r, g, b});
            }
        }
    return out;
}

// ------------------------------------------------------------------ PNG writing

// libpng reports fatal errors through its error function, which must not
// return: it jumps back to png_write's setjmp. Nothing with a destructor is
// made between the two.
void png_fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void png_quiet(png_structp, png_const_charp) {}
void png_append(png_structp png, png_bytep data, png_size_t length) {
    // A refusal by the sink is turned into a libpng error, so control returns through
    // png_compress's setjmp and no exception crosses libpng's C frames.
    if (!static_cast<ByteSink*>(png_get_io_ptr(png))->add(data, length)) png_error(png, "out of memory");
}
// Output goes to memory, so there is nothing to flush.
void png_no_flush(png_structp) {}

// The surface's rows as straight RGBA, or RGB when every pixel is opaque,
// unpremultiplied as cairo's own writer does.
std::vector<uint8_t> png_rows(const BitmapModel& model, bool& opaque) {
    // Finishes pending cairo drawing before the pixel memory is read directly below.
    cairo_surface_flush(model.surface);
    const int32_t width = model.width(), height = model.height(), stride = model.stride();
    const uint8_t* data = model.data();
    // This first pass stops at the first pixel that isn't opaque. It settles the channel count,
    // and with it the buffer size, before anything is written.
    opaque = true;
    for (int32_t y = 0; y < height && opaque; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int32_t x = 0; x < width; ++x)
            if (row[x] >> 24 != 0xFF) {
                opaque = false;
                break;
            }
    }
    const int channels = opaque ? 3 : 4;
    std::vector<uint8_t> rows(static_cast<std::size_t>(width) * height * channels);
    uint8_t* to = rows.data();
    for (int32_t y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t p = row[x], a = p >> 24;
            uint32_t r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
            // A fully transparent pixel has no colour to recover, and dividing by its alpha would
            // be a division by zero.
            if (a == 0) {
                r = g = b = 0;
            } else if (a != 0xFF) {
                // Adding half the divisor rounds to nearest: a stored 64 at alpha 128 gives (16320
                // + 64) / 128 = 128.
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            *to++ = static_cast<uint8_t>(r);
            *to++ = static_cast<uint8_t>(g);
            *to++ = static_cast<uint8_t>(b);
            if (!opaque) *to++ = static_cast<uint8_t>(a);
        }
    }
    return rows;
}

// Lossless at a level chosen for speed: fast deflate over the Sub filter
// (pictures of slides are mostly flat runs, which it compresses well).
bool png_compress(png_bytepp rows, png_uint_32 width, png_uint_32 height, int colour_type, Bytes& out) {
    // Made before setjmp, so a jump back doesn't skip its destructor and the error branch can
    // still use it.
    ByteSink sink(out);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, png_fail, png_quiet);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // When `info` is null the test stops there and setjmp isn't called. Both a failed creation and
    // a later libpng error share this cleanup.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        // Comes after the libpng structs are destroyed, since an exception leaving here would skip
        // that. If nothing is thrown, the failure is reported as false.
        sink.rethrow();
        return false;
    }
    png_set_write_fn(png, &sink, png_append, png_no_flush);
    png_set_IHDR(png, info, width, height, 8, colour_type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_rows(png, info, rows);
    // Writes header, rows and end chunk in one call, so the row pointers and the pixels behind
    // them must stay valid until it returns.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// png_rows sets `opaque`, so it must run before the row size and colour type are chosen. The
// pointers refer into `rows`: at width 5, an opaque row takes 15 bytes and one with alpha 20.
bool png_write(const BitmapModel& model, Bytes& out) {
    bool opaque = true;
    std::vector<uint8_t> rows = png_rows(model, opaque);
    std::vector<png_bytep> pointers(static_cast<std::size_t>(model.height()));
    const std::size_t row_bytes = static_cast<std::size_t>(model.width()) * (opaque ? 3 : 4);
    for (std::size_t y = 0; y < pointers.size(); ++y) pointers[y] = rows.data() + y * row_bytes;
    return png_compress(pointers.data(), static_cast<png_uint_32>(model.width()),
                        static_cast<png_uint_32>(model.height()),
                        opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, out);
}

// ------------------------------------------------------------------ BMP

// An uncompressed 24- or 32-bit DIB (BITMAPINFOHEADER and after) at `p`;
// `ico` halves the height and applies the AND mask that follows.
std::shared_ptr<BitmapModel> decode_dib(const uint8_t* p, std::size_t size, std::size_t pixels_at, bool ico,
                                        PixelBudget& budget) {
    // `pixels_at` counts from `p`, the start of the info header. The size test comes first so that
    // the header fields can be read.
    if (size < 40 || le32(p) < 40) throw_invalid_parameter();
    int32_t width = static_cast<int32_t>(le32(p + 4));
    int32_t height = static_cast<int32_t>(le32(p + 8));
    uint32_t bits = le16(p + 14), compression = le32(p + 16);
    // An icon's stored height covers the colour rows and the mask rows together: 64 means a
    // 32-pixel image.
    if (ico) height /= 2;
    // A positive height means the last row is stored first. The sign is noted before it is
    // removed.
    bool bottom_up = height > 0;
    if (height < 0) height = -height;
    if ((bits != 24 && bits != 32) || (compression != 0 && compression != 3) || width <= 0 || height <= 0 ||
        width >= 32768 || height >= 32768)
        throw_invalid_parameter();
    // Rows are padded to four bytes: 5 pixels at 24 bits are 120 bits, and (120 + 31) / 32 * 4
    // gives 16 bytes.
    std::size_t row = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    // The mask has one bit per pixel with the same padding, so 33 pixels take 8 bytes.
    std::size_t mask_row = (static_cast<std::size_t>(width) + 31) / 32 * 4;
    std::size_t need = pixels_at + row * height + (ico ? mask_row * height : 0);
    if (ico && bits == 32) need -= mask_row * height;  // the mask is optional beside an alpha channel
    if (need > size) throw_invalid_parameter();
    // Charged after the sizes are known to fit the data and before the model allocates its pixels.
    budget.take(width, height);
    auto model = std::make_shared<BitmapModel>(width, height);
    bool has_mask = ico && pixels_at + row * height + mask_row * height <= size;
    for (int32_t y = 0; y < height; ++y) {
        // With 3 rows stored bottom up, y = 0 reads stored row 2. The mask is stored in the same
        // order, so it uses the same index.
        std::size_t source_row = bottom_up ? height - 1 - y : y;
        const uint8_t* in = p + pixels_at + source_row * row;
        const uint8_t* mask = p + pixels_at + row * height + source_row * mask_row;
        for (int32_t x = 0; x < width; ++x) {
            const uint8_t* px = in + x * (bits / 8);
            // The fourth byte counts as alpha in icons and in BMPs with compression 3. In an
            // uncompressed 32-bit BMP it is ignored and the pixel is opaque.
            uint32_t a = bits == 32 && (ico || compression == 3) ? px[3] : 255;
            // A set mask bit makes the pixel transparent. The leftmost pixel is the highest bit: x
            // = 10 tests 0x20 in byte 1.
            if (ico && bits == 24 && has_mask && (mask[x / 8] & (0x80 >> (x % 8)))) a = 0;
            model->set_pixel(x, y, (a << 24) | (px[2] << 16) | (px[1] << 8) | px[0]);
        }
    }
    model->pixel_format = bits == 32 ? pixel_format::kFormat32bppArgb : pixel_format::kFormat24bppRgb;
    return model;
}

std::shared_ptr<BitmapModel> decode_bmp(const Bytes& data, PixelBudget& budget) {
    // 54 bytes are the 14-byte file header plus the smallest info header of 40.
    if (data.size() < 54) throw_invalid_parameter();
    std::size_t offset = le32(data.data() + 10);
    if (offset < 54 || offset > data.size()) throw_invalid_parameter();
    // The file's offset counts from its first byte, decode_dib's from after the file header, so 54
    // becomes 40.
    auto model = decode_dib(data.data() + 14, data.size() - 14, offset - 14, false, budget);
    model->raw_format = RawFormat::bmp;
    return model;
}

// ------------------------------------------------------------------ ICO

struct IconEntry {
    std::size_t offset, size;
};

// Reads the directory and returns at least one entry, each wholly inside the file, or throws. Two
// entries need 6 + 2 * 16 = 38 bytes.
std::vector<IconEntry> icon_entries(const Bytes& data) {
    if (data.size() < 6 || le16(data.data()) != 0 || le16(data.data() + 2) != 1) throw_invalid_parameter();
    std::size_t count = le16(data.data() + 4);
    if (count == 0 || count > kMaxIconEntries || data.size() < 6 + count * 16) throw_invalid_parameter();
    std::vector<IconEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const uint8_t* e = data.data() + 6 + i * 16;
        // The directory stores size at byte 8 and offset at byte 12, the reverse of the field
        // order in IconEntry.
        IconEntry entry{le32(e + 12), le32(e + 8)};
        // The second test subtracts only after the first has shown that the offset is within the
        // data. An empty entry passes here and is refused by decode_dib.
        if (entry.offset > data.size() || entry.size > data.size() - entry.offset) throw_invalid_parameter();
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace

// Goes by leading bytes alone, so a match says nothing about the rest of the data. memory_bmp
// stands for an unrecognised format, empty data included.
RawFormat sniff(const Bytes& data) {
    if (starts_with(data, 0, "\x89PNG\r\n\x1a\n", 8)) return RawFormat::png;
    if (starts_with(data, 0, "\xFF\xD8\xFF", 3)) return RawFormat::jpeg;
    if (starts_with(data, 0, "BM", 2)) return RawFormat::bmp;
    if (starts_with(data, 0, "GIF8", 4)) return RawFormat::gif;
    if (starts_with(data, 0, "\0\0\1\0", 4)) return RawFormat::icon;
    if (starts_with(data, 0, "II*\0", 4) || starts_with(data, 0, "MM\0*", 4)) return RawFormat::tiff;
    if (starts_with(data, 0, "\xD7\xCD\xC6\x9A", 4)) return RawFormat::wmf;
    // The EMF mark sits 40 bytes into the header, not at the start.
    if (starts_with(data, 40, " EMF", 4)) return RawFormat::emf;
    return RawFormat::memory_bmp;
}

// Decodes every entry in directory order, and one bad entry fails the whole icon. The shared
// budget limits the sum of the images, not just each one.
std::vector<std::shared_ptr<BitmapModel>> decode_icon(const Bytes& data) {
    PixelBudget budget;  // every entry's image together
    std::vector<std::shared_ptr<BitmapModel>> images;
    for (const IconEntry& entry : icon_entries(data)) {
        Bytes part(data.begin() + static_cast<std::ptrdiff_t>(entry.offset),
                   data.begin() + static_cast<std::ptrdiff_t>(entry.offset + entry.size));
        // An entry is either a whole PNG or a DIB without a file header. In a DIB the pixels
        // follow the info header, so the header's own size field serves as `pixels_at`. Under 4
        // bytes the 0 is never used, as decode_dib throws first.
        auto image = sniff(part) == RawFormat::png
                         ? decode_png(part, budget)
                         : decode_dib(part.data(), part.size(), part.size() >= 4 ? le32(part.data()) : 0, true, budget);
        // Replaces the PNG format that decode_png sets, so both kinds of entry report icon.
        image->raw_format = RawFormat::icon;
        images.push_back(std::move(image));
    }
    return images;
}

// Gives a single image: the first frame of a GIF or TIFF, the widest entry of an icon. Metafiles
// are recognised by sniff but end in the default case and throw, as unknown data does.
std::shared_ptr<BitmapModel> decode_image(const Bytes& data) {
    PixelBudget budget;
    switch (sniff(data)) {
    case RawFormat::png: return decode_png(data, budget);
    case RawFormat::jpeg: return decode_jpeg(data, budget);
    case RawFormat::bmp: return decode_bmp(data, budget);
    case RawFormat::gif: return decode_gif(data).front();
    case RawFormat::tiff: return decode_tiff(data).front();
    case RawFormat::icon: {
        auto images = decode_icon(data);
        // There is always a first image, because icon_entries rejects a count of zero.
        std::shared_ptr<BitmapModel> largest = images.front();
        // The strict comparison keeps the earliest of equal widths: for 16, 32, 32 the second
        // entry wins.
        for (auto& image : images)
            if (image->width() > largest->width()) largest = image;
        return largest;
    }
    default: throw_invalid_parameter();
    }
}

namespace {

// Every chunk within the file, image data among them, up to IEND.
bool png_chunks_whole(const Bytes& data) {
    bool image_data = false;
    // The caller has matched the 8-byte signature, and each step stays inside the data, so the
    // subtraction can't wrap.
    for (std::size_t at = 8; data.size() - at >= 12;) {
        const std::size_t length = static_cast<std::size_t>(data[at]) << 24 | data[at + 1] << 16 | data[at + 2] << 8 |
                                   data[at + 3];
        if (length > data.size() - at - 12) return false;
        if (std::memcmp(data.data() + at + 4, "IDAT", 4) == 0) image_data = true;
        // The end chunk settles the answer: true only if image data came before it. Bytes after it
        // are not looked at.
        if (std::memcmp(data.data() + at + 4, "IEND", 4) == 0) return image_data;
        at += 12 + length;
    }
    // Running out of chunks before the end chunk fails this check, while decode_png retries such a
    // file with the chunk added.
    return false;
}

}  // namespace

// For a single image: starts from a fresh budget, so no total carries over to other calls.
bool check_image_header(const Bytes& data) {
    PixelBudget budget;
    return check_image_header(data, budget);
}

// Has three outcomes: true for a header that passes, false for a format that isn't checked here,
// and an exception for bad data.
bool check_image_header(const Bytes& data, PixelBudget& budget) {
    // Works on a copy that is written back only on success, so a rejected or unchecked image
    // leaves the caller's budget as it was.
    PixelBudget left = budget;
    switch (sniff(data)) {
    case RawFormat::png:
        check_png(data, left);
        if (!png_chunks_whole(data)) throw_invalid_parameter();
        break;
    case RawFormat::gif: check_gif(data, left); break;
    case RawFormat::jpeg: {
        int width = 0, height = 0;
        if (!jpeg_read(data, nullptr, width, height, left)) throw_invalid_parameter();
        break;
    }
    default: return false;
    }
    budget = left;
    return true;
}

// Returns all frames of a GIF or TIFF. Other formats give a list of one, so an icon contributes
// its widest image and not all of its entries.
std::vector<std::shared_ptr<BitmapModel>> decode_frames(const Bytes& data) {
    if (sniff(data) == RawFormat::gif) return decode_gif(data);
    if (sniff(data) == RawFormat::tiff) return decode_tiff(data);
    return {decode_image(data)};
}

Bytes encode_png(const BitmapModel& model) {
    Bytes out;
    if (!png_write(model, out))
        throw DotNetException{"System.Runtime.InteropServices.ExternalException", "A generic error occurred in GDI+."};
    return out;
}

Bytes encode_jpeg(const BitmapModel& model, int quality) {
    std::vector<uint8_t> rgb = straight_rows(model, false);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool ok = jpeg_write(rgb, model.width(), model.height(), quality, &buffer, &size);
    // Takes over libjpeg's buffer before the copy below, so it is freed even if the copy throws.
    // It was allocated with malloc, hence std::free.
    std::unique_ptr<unsigned char, void (*)(void*)> written(buffer, std::free);
    Bytes out;
    if (ok) out.assign(buffer, buffer + size);
    if (!ok) throw DotNetException{"System.Runtime.InteropServices.ExternalException", "A generic error occurred in GDI+."};
    return out;
}

Bytes encode_bmp(const BitmapModel& model) {
    // 32 bits with an alpha channel where the format has one, else 24.
    bool alpha = pixel_format::has_alpha(model.pixel_format);
    uint32_t bits = alpha ? 32 : 24;
    std::size_t row = (static_cast<std::size_t>(model.width()) * bits + 31) / 32 * 4;
    std::size_t image = row * model.height();
    // The pixel offset: 54 bytes of headers, or 70 when four 4-byte channel masks follow the
    // 40-byte part.
    uint32_t header = alpha ? 14 + 56 : 14 + 40;
    Bytes out;
    out.reserve(header + image);
    out.push_back('B');
    out.push_back('M');
    put32(out, static_cast<uint32_t>(header + image));
    put32(out, 0);
    put32(out, header);
    // The info header's own size, 40 or 56, which excludes the 14-byte file header.
    put32(out, header - 14);
    put32(out, static_cast<uint32_t>(model.width()));
    // Written as a positive height, which promises rows from bottom to top; the pixel loop below
    // runs from the last row to match.
    put32(out, static_cast<uint32_t>(model.height()));
    put16(out, 1);
    put16(out, bits);
    put32(out, alpha ? 3 : 0);  // BI_BITFIELDS with masks, or BI_RGB
    put32(out, static_cast<uint32_t>(image));
    // Converts dots per inch to dots per metre, rounded: 96 / 0.0254 is about 3779.5 and is stored
    // as 3780.
    int32_t ppm_x = static_cast<int32_t>(model.dpi_x / 0.0254 + 0.5), ppm_y = static_cast<int32_t>(model.dpi_y / 0.0254 + 0.5);
    put32(out, static_cast<uint32_t>(ppm_x));
    put32(out, static_cast<uint32_t>(ppm_y));
    put32(out, 0);
    put32(out, 0);
    // Red, green, blue and alpha masks, matching pixels written as blue, green, red, alpha bytes
    // and read as little-endian numbers.
    if (alpha) {
        put32(out, 0x00FF0000);
        put32(out, 0x0000FF00);
        put32(out, 0x000000FF);
        put32(out, 0xFF000000);
    }
    for (int32_t y = model.height() - 1; y >= 0; --y) {
        std::size_t start = out.size();
        for (int32_t x = 0; x < model.width(); ++x) {
            uint32_t p = model.get_pixel(x, y);
            out.insert(out.end(), {static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p >> 16)});
            if (alpha) out.push_back(static_cast<uint8_t>(p >> 24));
        }
        // Pads the row with zeros to the length computed above: at width 5 and 24 bits, 15 bytes
        // become 16.
        out.resize(start + row, 0);
    }
    return out;
}

// Stores every image as a PNG. They are encoded first because the directory, which precedes them,
// needs their sizes.
Bytes encode_icon(const std::vector<std::shared_ptr<BitmapModel>>& images) {
    std::vector<Bytes> parts;
    for (const auto& image : images) parts.push_back(encode_png(*image));
    Bytes out;
    put16(out, 0);
    put16(out, 1);
    put16(out, static_cast<uint32_t>(images.size()));
    // The first image starts right after the directory: with two images, at 6 + 32 = 38. Each
    // entry then moves the offset on by its own size.
    uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const BitmapModel& image = *images[i];
        // The field is a single byte, in which 0 means 256. Larger sides are written as 0 too, and
        // the PNG itself carries the real size.
        out.push_back(static_cast<uint8_t>(image.width() >= 256 ? 0 : image.width()));
        out.push_back(static_cast<uint8_t>(image.height() >= 256 ? 0 : image.height()));
        out.push_back(0);
        out.push_back(0);
        put16(out, 1);
        put16(out, 32);
        put32(out, static_cast<uint32_t>(parts[i].size()));
        put32(out, offset);
        offset += static_cast<uint32_t>(parts[i].size());
    }
    // Must keep the order of the directory loop, since the offsets written there assume it.
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace velmora::standin::drawing
