// The GUID identities of the imaging namespace as the stand-in's .NET gives
// them: image formats, encoder parameter categories, frame dimensions, and
// the codecs with their encoder parameters.
#pragma once

#include <array>
#include <cstdint>

#include "drawing/images/bitmap_model.h"
#include "drawing/images/image_codecs.h"

namespace velmora::standin::drawing {

using Guid = std::array<uint8_t, 16>;

// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in the .NET Guid layout (bytes_le).
Guid parse_guid(const char* text);
Guid format_guid(RawFormat format);

// The stock ImageFormat object of a format (a fresh handle).
void* format_object(RawFormat format);
// The format of an ImageFormat (or, with `codec`, an ImageCodecInfo's
// FormatID); ArgumentNullException for a null handle, memory_bmp for a GUID
// the stand-in does not know.
RawFormat format_of(void* handle, bool codec);
// The Quality encoder parameter among EncoderParameters (or `fallback`).
int jpeg_quality(void* encoder_params, int fallback);
// The Compression, ColorDepth and SaveFlag encoder parameters among EncoderParameters.
TiffOptions tiff_options(void* encoder_params);

}  // namespace velmora::standin::drawing
