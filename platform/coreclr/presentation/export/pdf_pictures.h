// The pictures of a PDF document in qpdf's hands: 8-bit RGB and grey images
// (soft masks not) brought down to the resolution they need where drawn, made
// transparent where they have a colour, stored as JPEG at a quality (or as
// JPEG or Flate, whichever is smaller); PNG pictures cairo wrote as they are
// given the dictionaries that read them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "drawing/images/png_stream.h"

class QPDF;

namespace velmora::standin::presentation::exporting {

struct PictureRewrite {
    int jpeg_quality = -1;                                    // 0 to 100; -1: kept lossless
    bool smallest = false;  // with a JPEG quality: each picture as JPEG or Flate, whichever is smaller
    std::optional<std::array<uint8_t, 3>> transparent_colour;  // RGB shown through
    double resolution = 0;                                    // pixels an inch at most; 0: as they are
};

inline bool rewrites_pictures(const PictureRewrite& rewrite) {
    return rewrite.jpeg_quality >= 0 || rewrite.transparent_colour || rewrite.resolution > 0;
}
void rewrite_pictures(QPDF& pdf, const PictureRewrite& rewrite);

// The PNG files' samples a document embeds as they are, numbered from 1:
// cairo writes each as the data of a fax image whose /DecodeParms name its
// number as /DamagedRowsBeforeError (output_hooks.h).
using PngStreams = std::vector<drawing::PngPicture>;
// Each such image given the dictionary that reads the samples: Flate with
// PNG predictors, grey, RGB or indexed, and the pixels' alpha as a soft mask
// (of 1 bit a pixel when each is 0 or 255), the colours under it as cairo
// writes them (its premultiplied pixels' colours).
void pass_pngs(QPDF& pdf, const PngStreams& pngs);

}  // namespace velmora::standin::presentation::exporting
