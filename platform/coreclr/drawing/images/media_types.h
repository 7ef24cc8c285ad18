// Media types (MIME) of the files the stand-in reads and writes, with their
// usual file extensions and, for images, their formats: the one table.
#pragma once

#include <string_view>

#include "drawing/images/bitmap_model.h"

namespace velmora::standin::drawing {

// The media type of an image format (null: a format with none, memory BMP or EXIF).
const char* media_type_of(RawFormat format);
// The media type of a file named with `extension` (any case; null: unknown).
const char* media_type_for_extension(std::string_view extension);
// The extension a package names a part of `media_type` by ("bin": unknown).
const char* extension_for(std::string_view media_type);

}  // namespace velmora::standin::drawing
