// Where image bytes come from and go to: the file a caller named, or a .NET
// stream (a Python file object through the module's raw I/O callbacks).
#pragma once

#include "gen/shim_support.h"
#include "drawing/images/image_codecs.h"

namespace velmora::standin::drawing {

// ArgumentNullException for a null path, FileNotFoundException for a file
// that cannot be opened.
Bytes read_file(const gen::StringArg* path, const char* parameter);
void write_file(const gen::StringArg* path, const Bytes& data);
// From the stream's position to its end; ArgumentNullException for null.
Bytes read_stream(const Call& call, const gen::VariantArg* stream, const char* parameter);
void write_stream(const Call& call, const gen::VariantArg* stream, const Bytes& data);

// The image in `data` encoded as `format` (ImageFormat.png for memory_bmp).
Bytes encode(const BitmapModel& model, RawFormat format, int quality);

}  // namespace velmora::standin::drawing
