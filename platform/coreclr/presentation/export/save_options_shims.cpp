// Save options: the notes-and-comments layout that rendering and PDF options
// own (made on first read and kept in the options, so changes through the
// object read back) and the factory of PPTX options.
#include <memory>

#include "presentation/calls/call_rows.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_ns_export_options_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;

namespace {

namespace gs = velmora::standin::gen;
namespace slides = velmora::standin::slides;
using velmora::standin::Call;
using velmora::standin::ObjectPtr;
using slides::guarded;
using slides::Out;

// The same key slide_annex reads the layout by: options with nothing stored under it export the
// slide without notes or comments.
constexpr const char* kLayout = prop::NotesCommentsLayouting;
constexpr const char* kLayoutType = "Velmora.Dudeze.Export.NotesCommentsLayoutingOptions";

// Shared by the getters of the options types below, which pass the handle on unchanged. The lookup
// of the options and the allocation both run inside guarded, so an exception from either passes
// through it.
void layout_of(Call& call, void* handle, Out* out) {
    guarded(call, [&] {
        auto options = gs::self(handle);
        // Set only when the key is absent: a layout stored earlier, by a former read or otherwise,
        // must stay, or what was changed on it would be lost.
        if (!options->has(kLayout)) options->set(kLayout, ObjectPtr(std::make_shared<gs::GenObject>(kLayoutType)));
        // Read back from the options rather than returned from the line above, so the first read
        // and later ones take the same path.
        slides::set_result(out, model::property(*options, kLayout));
    });
}

// A new object on each call, stored nowhere, unlike the layout above.
void new_pptx_options(Call& call, Out* out) {
    guarded(call, [&] { slides::set_result(out, std::make_shared<gs::GenObject>("Velmora.Dudeze.Export.PptxOptions")); });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Export::RenderingOptions {
void get_NotesCommentsLayouting(Call& c, void* h, Out* r) { layout_of(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Export::RenderingOptions
namespace velmora::standin::delegates::Velmora::Dudeze::Export::PdfOptions {
void get_NotesCommentsLayouting(Call& c, void* h, Out* r) { layout_of(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Export::PdfOptions
namespace velmora::standin::delegates::Velmora::Dudeze::Export::TiffOptions {
void get_NotesCommentsLayouting(Call& c, void* h, Out* r) { layout_of(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Export::TiffOptions
namespace velmora::standin::delegates::Velmora::Dudeze::Export::SwfOptions {
void get_NotesCommentsLayouting(Call& c, void* h, Out* r) { layout_of(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Export::SwfOptions
namespace velmora::standin::delegates::Velmora::Dudeze::Export::SaveOptionsFactory {
// The handle is left unnamed because the result does not depend on the factory it is called on.
void call_000_CreatePptxOptions(Call& c, void*, Out* r) { new_pptx_options(c, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Export::SaveOptionsFactory
