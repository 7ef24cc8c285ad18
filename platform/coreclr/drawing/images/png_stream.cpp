// A PNG file's compressed samples as they are: libpng reads the chunks
// before the image data (header, palette, transparency, as it checks them),
// the IDAT chunks are then taken from the file. A grey or RGB file's
// transparency is left to the decoder: a document's image would show the
// colours under transparent pixels where its reader smooths it, cairo's
// show black; a palette's entries can be shown as cairo shows them.
#include "drawing/images/png_stream.h"

#include <png.h>

#include <cstring>

namespace velmora::standin::drawing {

namespace {

struct Reader {
    const uint8_t* data;
    std::size_t size, at;
};

void read_from(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    if (reader->size - reader->at < length) png_error(png, "truncated");
    std::memcpy(out, reader->data + reader->at, length);
    reader->at += length;
}

// libpng's fatal errors jump back to read_header's setjmp; nothing with a
// destructor lives between the two.
void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quiet(png_structp, png_const_charp) {}

struct Header {
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_color palette[PNG_MAX_PALETTE_LENGTH];
    int entries = 0;
    bool transparent = false;
    png_byte alpha[PNG_MAX_PALETTE_LENGTH];
    int alphas = 0;  // a palette's transparency
};

// What libpng reads of the file up to its image data; false when it refuses it.
bool read_header(const std::vector<uint8_t>& file, Header& header) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, quiet);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    Reader reader{file.data(), file.size(), 0};
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_set_read_fn(png, &reader, read_from);
    png_read_info(png, info);
    int compression = 0, filter = 0;
    png_get_IHDR(png, info, &header.width, &header.height, &header.depth, &header.colour, &header.interlace,
                 &compression, &filter);
    png_colorp palette = nullptr;
    if (png_get_PLTE(png, info, &palette, &header.entries) & PNG_INFO_PLTE)
        std::memcpy(header.palette, palette, sizeof(png_color) * static_cast<std::size_t>(header.entries));
    png_bytep alpha = nullptr;
    png_color_16p colour = nullptr;
    if (png_get_tRNS(png, info, &alpha, &header.alphas, &colour) & PNG_INFO_tRNS) {
        header.transparent = true;
        if (header.colour == PNG_COLOR_TYPE_PALETTE && alpha && header.alphas > 0)
            std::memcpy(header.alpha, alpha, static_cast<std::size_t>(header.alphas));
        else
            header.alphas = 0;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

uint32_t be32(const uint8_t* p) { return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]; }

// The first run of IDAT chunks' data (what libpng inflates); false when a
// chunk runs past the file or there is none.
bool image_data(const std::vector<uint8_t>& file, std::vector<uint8_t>& out) {
    std::size_t at = 8;
    bool in_run = false;
    while (file.size() - at >= 12) {
        const uint32_t length = be32(file.data() + at);
        if (length > file.size() - at - 12) return false;
        const bool idat = std::memcmp(file.data() + at + 4, "IDAT", 4) == 0;
        if (in_run && !idat) break;
        if (idat) {
            in_run = true;
            out.insert(out.end(), file.data() + at + 8, file.data() + at + 8 + length);
        }
        at += 12 + static_cast<std::size_t>(length);
    }
    return in_run && !out.empty();
}

}  // namespace

std::shared_ptr<const PngStream> png_stream(const std::vector<uint8_t>& file) {
    if (file.size() < 8 || std::memcmp(file.data(), "\x89PNG\r\n\x1a\n", 8) != 0) return nullptr;
    Header header;
    if (!read_header(file, header) || header.interlace != PNG_INTERLACE_NONE || !header.width || !header.height)
        return nullptr;
    if (header.transparent && header.colour != PNG_COLOR_TYPE_PALETTE) return nullptr;
    auto stream = std::make_shared<PngStream>();
    stream->width = header.width;
    stream->height = header.height;
    stream->bit_depth = header.depth;
    switch (header.colour) {
    case PNG_COLOR_TYPE_GRAY: break;
    case PNG_COLOR_TYPE_RGB: stream->samples = 3; break;
    case PNG_COLOR_TYPE_PALETTE:
        if (header.entries <= 0 || header.depth > 8) return nullptr;
        stream->indexed = true;
        stream->palette.assign(std::size_t{3} << header.depth, 0);
        for (int i = 0; i < header.entries && i < (1 << header.depth); ++i) {
            stream->palette[3 * i] = header.palette[i].red;
            stream->palette[3 * i + 1] = header.palette[i].green;
            stream->palette[3 * i + 2] = header.palette[i].blue;
        }
        if (header.transparent) {
            if (header.alphas <= 0) return nullptr;
            stream->alpha.assign(std::size_t{1} << header.depth, 255);
            for (int i = 0; i < header.alphas && i < (1 << header.depth); ++i) stream->alpha[i] = header.alpha[i];
        }
        break;
    default: return nullptr;  // an alpha channel
    }
    if (!image_data(file, stream->data)) return nullptr;
    return stream;
}

}  // namespace velmora::standin::drawing
