// SVG options as .NET makes them: shapes turned with their frames, photos at
// JPEG quality 95, text as text; the link-embed controller kept. The preset
// option sets are new objects on each read (changing one changes no other):
// the defaults, the simple set (pictures at 96 dpi, fonts left to the
// viewer) and the one that looks the same everywhere (text as outlines).
#include "presentation/calls/calls.h"
#include "gen_ns_export_delegates.h"
#include "gen_ns_export_svg_html_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

namespace {

namespace gs = velmora::standin::gen;
using velmora::standin::Call;

namespace en = velmora::standin::enums::Velmora::Dudeze::Export;

enum class Preset { none, simple, wysiwyg };

void* new_svg_options(Call& call, const gs::VariantArg* controller, Preset preset = Preset::none) {
    return velmora::standin::slides::guarded(call, static_cast<void*>(nullptr), [&] {
        void* handle = gs::new_object("Velmora.Dudeze.Export.SVGOptions");
        auto options = gs::self(handle);
        model::set(*options, field::UseFrameRotation, true);
        options->set(prop::JpegQuality, int64_t{95});
        if (controller) gs::set_variant(handle, prop::LinkEmbedController, controller);
        if (preset == Preset::simple) {
            model::set(*options, field::PicturesCompression, int64_t{en::PicturesCompression::Dpi96});
            model::set(*options, field::ExternalFontsHandling, int64_t{en::SvgExternalFontsHandling::AddLinksToFontFiles});
        } else if (preset == Preset::wysiwyg) {
            model::set(*options, field::VectorizeText, true);
            model::set(*options, field::ExternalFontsHandling, int64_t{en::SvgExternalFontsHandling::Vectorize});
        }
        return handle;
    });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Export::SVGOptions {
void* ctor_000_SVGOptions(Call& c) { return new_svg_options(c, nullptr); }
void* ctor_001_SVGOptions(Call& c, const gs::VariantArg* link_embed_controller) {
    return new_svg_options(c, link_embed_controller);
}
void* getsa_Default(Call& c) { return new_svg_options(c, nullptr); }
void* getsa_Simple(Call& c) { return new_svg_options(c, nullptr, Preset::simple); }
void* getsa_WYSIWYG(Call& c) { return new_svg_options(c, nullptr, Preset::wysiwyg); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Export::SVGOptions
