// Shapes and slides written as SVG documents into a stream (WriteAsSvg), as
// svg_export.h draws them.
#include <vector>

#include "drawing/images/image_files.h"
#include "presentation/export/svg_export.h"
#include "presentation/calls/calls.h"
#include "presentation/slides/slides_output.h"
#include "gen_shapes_base_delegates.h"
#include "gen_slides_base_delegates.h"

using velmora::standin::Call;

namespace {

namespace gs = velmora::standin::gen;
namespace d = velmora::standin::drawing;
namespace sl = velmora::standin::slides;
namespace exporting = velmora::standin::presentation::exporting;
using sl::Gen;
using sl::guarded;
using Variant = const gs::VariantArg*;

// The shape as an SVG document of its own box.
void write_shape_svg(Call& call, void* handle, Variant stream, Variant options) {
    guarded(call, [&] {
        auto shape = gs::self(handle);
        if (!stream || !stream->value) sl::null_argument("stream");
        auto chosen = sl::argument(options);
        auto data = exporting::shape_svg(*shape, chosen.get());
        d::write_stream(call, stream, data);
    });
}

// The slide as an SVG document of its size in points, written into the stream.
void write_slide_svg(Call& call, void* handle, Variant stream, Variant options) {
    guarded(call, [&] {
        sl::SlidePage page = sl::slide_page(handle);
        auto slide = gs::self(handle);
        Gen chosen = sl::argument(options);
        std::vector<uint8_t> data = exporting::slide_svg(*slide, page.width, page.height, chosen.get());
        sl::note_output(call, options, page.width, page.height);
        d::write_stream(call, stream, data);
    });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Shape {
void call_000_WriteAsSvg(Call& c, void* h, Variant s) { write_shape_svg(c, h, s, nullptr); }
void call_001_WriteAsSvg(Call& c, void* h, Variant s, Variant o) { write_shape_svg(c, h, s, o); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Shape

namespace velmora::standin::delegates::Velmora::Dudeze::Slide {
void call_000_WriteAsSvg(Call& c, void* h, Variant stream) { write_slide_svg(c, h, stream, nullptr); }
void call_001_WriteAsSvg(Call& c, void* h, Variant stream, Variant o) { write_slide_svg(c, h, stream, o); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Slide
