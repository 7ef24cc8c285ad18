// GIF files through giflib: every frame composed on the logical screen when
// reading; one frame of at most 256 colours (one of them transparent) when
// writing.
#include <gif_lib.h>

#include <cstring>
#include <map>

#include "drawing/images/image_codecs.h"
#include "drawing/images/image_limits.h"
#include "runtime/byte_sink.h"

namespace velmora::standin::drawing {

namespace {

// The source giflib reads from through UserData. The bytes are borrowed, and position never passes
// their size, which keeps the subtraction in read_gif from wrapping.
struct Reader {
    const Bytes* data;
    std::size_t position;
};

// At the end of the data it returns fewer bytes than asked, finally 0, which giflib takes as a
// read error; a cut file therefore fails in giflib instead of being read past its end.
int read_gif(GifFileType* gif, GifByteType* out, int length) {
    auto* reader = static_cast<Reader*>(gif->UserData);
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(length), reader->data->size() - reader->position);
    std::memcpy(out, reader->data->data() + reader->position, n);
    reader->position += n;
    return static_cast<int>(n);
}

// Returning 0 when the sink refuses the bytes makes giflib report a failed write; encode_gif then
// asks the sink for its own error first.
int write_gif(GifFileType* gif, const GifByteType* in, int length) {
    return static_cast<ByteSink*>(gif->UserData)->add(in, static_cast<std::size_t>(length)) ? length : 0;
}

// Closing also frees the saved images and colour maps, so what decode_gif takes from them is valid
// only while its gif pointer lives.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error;
        DGifCloseFile(gif, &error);
    }
};

constexpr int kMaxSide = 16384;

}  // namespace

// One canvas serves all frames: each frame paints over what the earlier ones left, and the result
// is kept as that frame. A bad frame raises and gives up the whole file, not just itself.
std::vector<std::shared_ptr<BitmapModel>> decode_gif(const Bytes& data) {
    PixelBudget budget;
    check_gif(data, budget);  // before giflib allocates any raster
    Reader reader{&data, 0};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, read_gif, &error));
    // DGifOpen has already read the screen size, so the side limits are tested before DGifSlurp
    // decodes the rasters.
    if (!gif || gif->SWidth <= 0 || gif->SHeight <= 0 || gif->SWidth > kMaxSide || gif->SHeight > kMaxSide ||
        DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount <= 0)
        throw_invalid_parameter();
    std::vector<std::shared_ptr<BitmapModel>> frames;
    auto canvas = std::make_shared<BitmapModel>(gif->SWidth, gif->SHeight);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        const GifImageDesc& desc = image.ImageDesc;
        // A frame's own colour map goes before the file's shared one; a frame with neither is
        // refused below.
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        // The frame must lie wholly on the screen, as set_pixel is called below without further
        // tests. Comparing with the difference also refuses frames that are too wide: screen 100
        // and width 120 give -20, which even Left 0 exceeds.
        if (!map || !image.RasterBits || desc.Left < 0 || desc.Top < 0 || desc.Width <= 0 || desc.Height <= 0 ||
            desc.Left > gif->SWidth - desc.Width || desc.Top > gif->SHeight - desc.Height)
            throw_invalid_parameter();
        // These values stand for a frame without a graphics control block, so the result of the
        // next call can be ignored. NO_TRANSPARENT_COLOR is negative and matches no index.
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(gif.get(), i, &control);
        for (int y = 0; y < desc.Height; ++y)
            for (int x = 0; x < desc.Width; ++x) {
                int index = image.RasterBits[static_cast<std::size_t>(y) * desc.Width + x];
                // A skipped pixel keeps what earlier frames painted there. An index beyond the
                // colour map is treated the same way, which keeps the lookup below within the map.
                if (index == control.TransparentColor || index >= map->ColorCount) continue;
                const GifColorType& c = map->Colors[index];
                canvas->set_pixel(desc.Left + x, desc.Top + y, 0xFF000000u | (c.Red << 16) | (c.Green << 8) | c.Blue);
            }
        // The frame gets a model of its own, because the canvas is painted on by the frames that
        // follow.
        auto frame = std::make_shared<BitmapModel>(*canvas);
        frame->raw_format = RawFormat::gif;
        frame->pixel_format = pixel_format::kFormat32bppArgb;
        frames.push_back(frame);
        // Clearing comes after the frame is kept, so it shows only in the next ones, and it covers
        // just this frame's rectangle.
        if (control.DisposalMode == DISPOSE_BACKGROUND)
            for (int y = 0; y < desc.Height; ++y)
                for (int x = 0; x < desc.Width; ++x) canvas->set_pixel(desc.Left + x, desc.Top + y, 0);
    }
    for (auto& frame : frames) frame->frames = static_cast<int32_t>(frames.size());
    return frames;
}

Bytes encode_gif(const BitmapModel& model) {
    // The palette: the image's own colours when there are at most 255, else
    // a 6 x 7 x 6 cube; index 0 is transparent.
    std::map<uint32_t, int> exact;
    // Pixels with alpha below 128 become transparent and use up no colour. The 256th distinct
    // colour clears the flag and ends both loops, since 255 colours and the transparent entry fill
    // the 256 places.
    bool fits = true;
    for (int32_t y = 0; y < model.height() && fits; ++y)
        for (int32_t x = 0; x < model.width() && fits; ++x) {
            uint32_t p = model.get_pixel(x, y);
            if ((p >> 24) >= 128 && !exact.count(p & 0xFFFFFF)) {
                if (exact.size() == 255) fits = false;
                // The size is read before the insertion, so the first colour gets index 1 and 0
                // stays free.
                exact.emplace(p & 0xFFFFFF, static_cast<int>(exact.size()) + 1);
            }
        }
    std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
    if (fits) {
        for (auto& [rgb, index] : exact) colours[index] = {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)};
    } else {
        // The cube takes 6 * 7 * 6 = 252 entries, 1 to 252; the last three stay black and unused.
        for (int r = 0, i = 1; r < 6; ++r)
            for (int g = 0; g < 7; ++g)
                for (int b = 0; b < 6; ++b, ++i) colours[i] = {uint8_t(r * 51), uint8_t(g * 255 / 6), uint8_t(b * 51)};
    }
    auto index_of = [&](uint32_t p) -> GifPixelType {
        if ((p >> 24) < 128) return 0;
        if (fits) return static_cast<GifPixelType>(exact[p & 0xFFFFFF]);
        // Rounds each channel to its nearest cube step, in the order the palette was filled. For
        // 0xFF80C040, r = 153 / 51 = 3, g = 1279 / 255 = 5 and b = 89 / 51 = 1, so the index is 1
        // + 26 * 6 + 1 = 158, the colour (153, 212, 51).
        int r = (((p >> 16) & 0xFF) + 25) / 51, g = (((p >> 8) & 0xFF) * 6 + 127) / 255, b = ((p & 0xFF) + 25) / 51;
        return static_cast<GifPixelType>(1 + (r * 7 + g) * 6 + b);
    };
    Bytes out;
    ByteSink sink(out);
    int error = 0;
    GifFileType* gif = EGifOpen(&sink, write_gif, &error);
    if (!gif) throw DotNetException{"System.OutOfMemoryException", "Out of memory."};
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, 0};
    GifByteType extension[4];
    std::size_t extension_size = EGifGCBToExtension(&control, extension);
    // Must come before the screen descriptor, with which giflib writes the signature; the graphics
    // control extension belongs to GIF89a.
    EGifSetGifVersion(gif, true);
    // The chain stops at the first failure and ok then skips the pixel lines. The extension goes
    // before the image descriptor because it applies to the image that follows it.
    bool ok = map && EGifPutScreenDesc(gif, model.width(), model.height(), 8, 0, map) == GIF_OK &&
              EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extension_size), extension) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, model.width(), model.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(static_cast<std::size_t>(model.width()));
    for (int32_t y = 0; ok && y < model.height(); ++y) {
        for (int32_t x = 0; x < model.width(); ++x) line[x] = index_of(model.get_pixel(x, y));
        ok = EGifPutLine(gif, line.data(), model.width()) == GIF_OK;
    }
    GifFreeMapObject(map);
    // The close stands first in the expression so that it also runs after an earlier failure and
    // releases the giflib handle.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    // An error kept by the sink goes out before the generic one, which would hide its cause.
    sink.rethrow();
    if (!ok) throw DotNetException{"System.Runtime.InteropServices.ExternalException", "A generic error occurred in GDI+."};
    return out;
}

}  // namespace velmora::standin::drawing
