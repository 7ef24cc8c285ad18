// Images as .NET makes them from file bytes (a Bitmap for raster formats, a
// Metafile for WMF and EMF files) or from another image; and the facts of a
// metafile's header.
#pragma once

#include "drawing/images/image_codecs.h"

namespace velmora::standin::drawing {

// A handle to a new Bitmap (with every frame of a GIF).
void* load_bitmap(const Bytes& data);
// The property items of a file's metadata: a JPEG file's EXIF entries, a
// TIFF file's tags (none for other files or bad metadata).
std::vector<ObjectPtr> property_items_of(const Bytes& data);
// A handle to a new Bitmap or Metafile.
void* load_image(const Bytes& data);
// `source` drawn into a new width x height 32bppArgb bitmap; at its own size
// its colours exactly.
std::shared_ptr<BitmapModel> scaled(const BitmapModel& source, int32_t width, int32_t height);
// A new Metafile; ArgumentException for bytes that are not a metafile.
void* load_metafile(const Bytes& data);
// A new MetafileHeader describing the metafile in `data`.
void* metafile_header(const Bytes& data);

}  // namespace velmora::standin::drawing
