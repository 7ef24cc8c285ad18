// SVG options as .NET makes them: shapes turned with their frames, photos at
// JPEG quality 95, text as text; the link-embed controller kept.
#include "presentation/slides/slides_model.h"
#include "gen_ns_export_svg_html_delegates.h"

namespace {

namespace gs = velmora::standin::gen;
using velmora::standin::Call;

void* new_svg_options(Call& call, const gs::VariantArg* controller) {
    return velmora::standin::slides::guarded(call, static_cast<void*>(nullptr), [&] {
        void* handle = gs::new_object("Velmora.Dudeze.Export.SVGOptions");
        auto options = gs::self(handle);
        options->set("UseFrameRotation", true);
        options->set("JpegQuality", int64_t{95});
        if (controller) gs::set_variant(handle, "LinkEmbedController", controller);
        return handle;
    });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Export::SVGOptions {
void* ctor_000_SVGOptions(Call& c) { return new_svg_options(c, nullptr); }
void* ctor_001_SVGOptions(Call& c, const gs::VariantArg* link_embed_controller) {
    return new_svg_options(c, link_embed_controller);
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Export::SVGOptions
