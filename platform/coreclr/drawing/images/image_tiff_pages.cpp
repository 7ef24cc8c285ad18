// Multi-frame TIFF saves: Save with SaveFlag MultiFrame writes the first
// page and keeps the file or stream; each save_add writes one more page
// (the image's current frame, or another image's), and Flush or LastFrame
// ends the file. After every page the target holds a whole TIFF file.
#include "runtime/interop.h"
#include "runtime/interop_streams.h"
#include "drawing/images/image_files.h"
#include "drawing/images/image_identities.h"
#include "gen_images_delegates.h"

namespace velmora::standin::drawing {

struct MultiFrameSave {
    TiffOptions options;
    TiffWriter writer;
    std::string path;  // the file, or
    std::shared_ptr<interop::StreamObject> stream;
    int64_t start = 0;  // where the file begins in a seekable stream

    // The file so far over what the target holds (a stream that cannot
    // seek is written once, when the save ends).
    void write(bool last) {
        if (stream) {
            if (stream->can_seek()) {
                stream->seek(start, 0);
            } else if (!last) {
                return;
            }
            const Bytes& data = writer.bytes();
            constexpr std::size_t kChunk = 1 << 20;
            for (std::size_t at = 0; at < data.size(); at += kChunk)
                stream->write(data.data() + at, static_cast<int32_t>(std::min(kChunk, data.size() - at)));
            stream->flush();
        } else {
            write_file(path, writer.bytes());
        }
    }
};

void begin_multi_frame_save(const Call& call, ImageObject& image, const TiffOptions& options,
                            const gen::StringArg* path, const gen::VariantArg* stream) {
    auto save = std::make_shared<MultiFrameSave>();
    save->options = options;
    if (stream) {
        save->stream = interop::stream_argument(call.assembly, *reinterpret_cast<const interop::VariantArg*>(stream));
        if (!save->stream)
            throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'stream')"};
        if (save->stream->can_seek()) save->start = save->stream->position();
    } else {
        if (!path || path->length < 0)
            throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'filename')"};
        write_file(path, Bytes{});  // the path's checks, and the file made
        save->path = utf16_to_utf8(gen::text_of(path));
    }
    save->writer.add_page(*image.model, options);
    save->write(false);
    image.multi_frame_save = std::move(save);
}

}  // namespace velmora::standin::drawing

namespace {

namespace gs = velmora::standin::gen;
namespace d = velmora::standin::drawing;
using velmora::standin::Call;
using velmora::standin::DotNetException;

// EncoderValue members of SaveFlag.
constexpr int64_t kLastFrame = 19, kFlush = 20;

// One more page from `source` (none for Flush) to the save `handle` began.
void save_add(Call& call, void* handle, const std::shared_ptr<d::BitmapModel>& source, void* encoder_params) {
    velmora::standin::interop::guarded(call, [&] {
        auto image = d::image_object(handle);
        std::shared_ptr<d::MultiFrameSave> save = image->multi_frame_save;
        if (!save)
            throw DotNetException{"System.Runtime.InteropServices.ExternalException", "A generic error occurred in GDI+."};
        d::TiffOptions options = d::tiff_options(encoder_params);
        const int64_t flag = options.save_flag.value_or(0);
        if (flag != kFlush) {
            if (!options.compression) options.compression = save->options.compression;
            if (!options.color_depth) options.color_depth = save->options.color_depth;
            save->writer.add_page(*source, options);
        }
        const bool last = flag == kFlush || flag == kLastFrame;
        if (last) image->multi_frame_save.reset();
        save->write(last);
    });
}

}  // namespace

namespace velmora::standin::delegates::System::Drawing::Image {
void call_000_SaveAdd(Call& call, void* handle, void* encoder_params) {
    save_add(call, handle, d::bitmap_model(handle), encoder_params);
}
void call_001_SaveAdd(Call& call, void* handle, void* image, void* encoder_params) {
    if (!image) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'image')"};
    save_add(call, handle, d::bitmap_model(image), encoder_params);
}
}  // namespace velmora::standin::delegates::System::Drawing::Image
