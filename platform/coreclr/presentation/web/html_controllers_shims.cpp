// The delegates that make HTML formatters and the ready-made controllers
// (html_controllers.h): each keeps what it was made with, a wrapping
// controller the controller it wraps.
#include <memory>

#include "presentation/web/html_controllers.h"
#include "presentation/fonts/presentation_fonts.h"
#include "presentation/calls/calls.h"
#include "gen_ns_export_svg_html_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;

namespace velmora::standin::web {
namespace {

// A null argument or a negative length leaves the property unset, while a length of zero stores an
// empty text; text_setting() reads both back as empty.
void keep_text(gen::GenObject& object, const char* name, const gen::StringArg* value) {
    if (value && value->length >= 0) object.set(name, gen::text_of(value));
}

}  // namespace
}  // namespace velmora::standin::web

namespace {

namespace gs = velmora::standin::gen;
namespace web = velmora::standin::web;
namespace model = velmora::standin::model;
using velmora::standin::Call;
using velmora::standin::ObjectPtr;
using velmora::standin::slides::guarded;

// The three formatter factories below meet here and differ only in their arguments. What is stored
// is read back by choices_of() under the same names, so a name changed here has to change there
// too.
void* new_formatter(Call& call, const char* kind, const gs::StringArg* css, bool titles,
                    const gs::VariantArg* controller) {
    return guarded(call, static_cast<void*>(nullptr), [&] {
        void* handle = gs::new_object(web::kFormatter);
        // `formatter` is the object behind the handle: properties are set through it, while the
        // handle itself is what the caller receives.
        auto formatter = gs::self(handle);
        formatter->set(prop::Kind, velmora::standin::utf8_to_utf16(kind));
        web::keep_text(*formatter, "Css", css);
        model::set(*formatter, field::ShowSlideTitle, titles);
        // Makes the formatter the head of the chain choices_of() walks. Without a controller the
        // property stays unset, and the walk ends before its first step.
        if (controller) gs::set_variant(handle, web::kInner, controller);
        return handle;
    });
}

// A wrapping controller: the controller it wraps kept (none: it stands alone).
void* new_wrapper(Call& call, const char* type, const gs::VariantArg* controller) {
    // Nothing but the type name records what the wrapper chooses: choices_of() tests it with
    // is_assignable, so `type` must be the full .NET class name.
    return guarded(call, static_cast<void*>(nullptr), [&] {
        void* handle = gs::new_object(type);
        if (controller) gs::set_variant(handle, web::kInner, controller);
        return handle;
    });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Export {

namespace HtmlFormatter {
// With no controller there are no embedded fonts and no video players; only the CSS and the titles
// shape the page.
void* call_000_CreateDocumentFormatter(Call& c, const gs::StringArg* css, bool show_slide_title) {
    return new_formatter(c, "Document", css, show_slide_title, nullptr);
}
// The kind must match the text choices_of() compares with, or the page comes out as a plain
// document without links between slides.
void* call_000_CreateDudezEhowFormatter(Call& c, const gs::StringArg* css, bool show_slide_title) {
    return new_formatter(c, "SlideShow", css, show_slide_title, nullptr);
}
// The null CSS leaves "Css" unset and titles are off, so what sets this page apart comes from the
// controller chain alone.
void* call_000_CreateCustomFormatter(Call& c, const gs::VariantArg* formatting_controller) {
    return new_formatter(c, "Custom", nullptr, false, formatting_controller);
}
}  // namespace HtmlFormatter

namespace EmbedAllFontsHtmlController {
// Takes no controller to wrap, so a chain built by these constructors ends here. The package stays
// TrueType unless a wrapper further out chose EOT or WOFF.
void* ctor_001_EmbedAllFontsHtmlController(Call& c, const gs::VariantArg* font_name_exclude_list) {
    return guarded(c, static_cast<void*>(nullptr), [&] {
        void* handle = gs::new_object("Velmora.Dudeze.Export.EmbedAllFontsHtmlController");
        auto list = std::make_shared<gs::GenObject>("System.String[]");
        // A null argument, or one holding null, skips the reading and leaves the list empty, so no
        // font is left out.
        if (font_name_exclude_list && font_name_exclude_list->value)
            velmora::standin::fonts::set_texts(
                *list, velmora::standin::fonts::read_strings(c, font_name_exclude_list, "fontNameExcludeList"));
        // Stored even when empty, under the name where choices_of() looks for the fonts left out.
        gs::self(handle)->set(web::kExcluded, ObjectPtr(list));
        return handle;
    });
}
}  // namespace EmbedAllFontsHtmlController

namespace EmbeddedEotFontsHtmlController {
void* ctor_001_EmbeddedEotFontsHtmlController(Call& c, const gs::VariantArg* controller) {
    return new_wrapper(c, "Velmora.Dudeze.Export.EmbeddedEotFontsHtmlController", controller);
}
}  // namespace EmbeddedEotFontsHtmlController

namespace EmbeddedWoffFontsHtmlController {
void* ctor_001_EmbeddedWoffFontsHtmlController(Call& c, const gs::VariantArg* controller) {
    return new_wrapper(c, "Velmora.Dudeze.Export.EmbeddedWoffFontsHtmlController", controller);
}
}  // namespace EmbeddedWoffFontsHtmlController

namespace ResponsiveHtmlController {
void* ctor_001_ResponsiveHtmlController(Call& c, const gs::VariantArg* controller) {
    return new_wrapper(c, "Velmora.Dudeze.Export.ResponsiveHtmlController", controller);
}
}  // namespace ResponsiveHtmlController

namespace VideoPlayerHtmlController {
// Like the font embedding controller, this one wraps nothing. A text passed as null is left unset
// and reaches the writer as an empty string.
void* ctor_000_VideoPlayerHtmlController(Call& c, const gs::StringArg* path, const gs::StringArg* file_name,
                                         const gs::StringArg* base_uri) {
    return guarded(c, static_cast<void*>(nullptr), [&] {
        void* handle = gs::new_object("Velmora.Dudeze.Export.VideoPlayerHtmlController");
        auto controller = gs::self(handle);
        web::keep_text(*controller, prop::Path, path);
        web::keep_text(*controller, "FileName", file_name);
        web::keep_text(*controller, prop::BaseUri, base_uri);
        return handle;
    });
}
}  // namespace VideoPlayerHtmlController

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Export
