// Where image bytes come from and go to: the file a caller named, or a .NET
// stream (a Python file object through the module's raw I/O callbacks).
#pragma once

#include "gen/shim_support.h"
#include "drawing/images/image_codecs.h"

namespace velmora::standin::drawing {

// What .NET reads into one byte array: a longer file is refused with
// IOException "The file is too long..." (before it is read when its size is known).
constexpr std::size_t kMaxFileBytes = 0x7FFFFFC7;

// ArgumentNullException for a null path, FileNotFoundException for a file
// that cannot be opened. At most `limit` bytes are read (the first bytes of
// a file, for a reader that needs its header only).
Bytes read_file(const gen::StringArg* path, const char* parameter, std::size_t limit = kMaxFileBytes);
void write_file(const gen::StringArg* path, const Bytes& data);
// The file of a path already checked.
void write_file(const std::string& name, const Bytes& data);
// Every save to a path: `data` written to a new file in the target's folder,
// flushed to the disk, then renamed over the target, so that a failure
// leaves the target as it was and no new file behind (false, errno set). A
// target that exists keeps its permissions; a symbolic link is followed; a
// target that is no regular file (a device, a pipe), or a folder where no
// file can be made, is written in place, a regular file only once its new
// length is known to fit (file_replace.cpp). The new file's name holds the
// process id; a save removes the target's new files whose process is gone.
bool replace_file(const std::string& path, const uint8_t* data, std::size_t size);
// From the stream's position to its end, or `limit` bytes; ArgumentNullException for null.
Bytes read_stream(const Call& call, const gen::VariantArg* stream, const char* parameter,
                  std::size_t limit = kMaxFileBytes);
void write_stream(const Call& call, const gen::VariantArg* stream, const Bytes& data);
// The bytes of an image file or stream: the first bytes only when they begin
// no image the decoders know (which refuse them), so that an endless input
// is not read to its end.
Bytes read_image_file(const gen::StringArg* path, const char* parameter);
Bytes read_image_stream(const Call& call, const gen::VariantArg* stream, const char* parameter);

// A multi-frame TIFF begun on `image` (Save with SaveFlag MultiFrame): its
// current frame the first page, written to the file or stream, which later
// save_add calls rewrite page by page.
void begin_multi_frame_save(const Call& call, ImageObject& image, const TiffOptions& options,
                            const gen::StringArg* path, const gen::VariantArg* stream);

// The image in `data` encoded as `format` (ImageFormat.png for memory_bmp).
Bytes encode(const BitmapModel& model, RawFormat format, int quality);

}  // namespace velmora::standin::drawing
