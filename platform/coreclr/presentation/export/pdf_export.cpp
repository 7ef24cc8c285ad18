// PDF export: every chosen slide drawn by the slide renderer onto cairo's
// PDF surface, one page per slide at the slide size, text kept as text, the
// presentation's title, author, subject, keywords and application in the
// document's information. Hidden slides are left out unless the options show
// them, a frame is drawn round each slide when they ask for it; the slide's
// notes and comments stand beside it as the notes layout places them
// (slide_annex.h). A password, access permissions, uncompressed text, a JPEG
// quality, a resolution or a transparent colour for the pictures take a
// second pass through qpdf; what neither can write soundly (PDF/A or PDF/UA compliance) is
// refused. A PNG picture drawn whole and unchanged is embedded as its file's
// compressed samples (cairo writes them as they are, the second pass gives
// them the image's dictionary) unless the pictures are rewritten.
#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "presentation/model/model.h"
#include "presentation/export/export_formats.h"
#include "presentation/export/odp_layers.h"
#include "presentation/export/pdf_rewrite.h"
#include "presentation/export/slide_annex.h"
#include "presentation/render/output_hooks.h"
#include "presentation/render/slide_renderer.h"
#include "runtime/byte_sink.h"
#include "gen_ns_export_members.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::presentation::exporting {

namespace {

namespace gs = velmora::standin::gen;

namespace ex = velmora::standin::enums::Velmora::Dudeze::Export;
constexpr int64_t kPdf15 = ex::PdfCompliance::Pdf15;
constexpr int64_t kNoTextCompression = ex::PdfTextCompression::None;

std::shared_ptr<gs::GenObject> held(const gs::GenObject* object, const char* name) {
    if (!object) return nullptr;
    gs::Value value = object->get(name);
    auto* set = std::get_if<ObjectPtr>(&value);
    return set ? std::dynamic_pointer_cast<gs::GenObject>(*set) : nullptr;
}

// What the options ask of the second pass; the refusals never show the
// password itself.
PdfRewrite rewrite_of(const gs::GenObject* options) {
    PdfRewrite rewrite;
    if (!options) return rewrite;
    const int64_t compliance = option_integer(options, prop::Compliance, kPdf15);
    if (compliance != kPdf15 && compliance != 0)
        throw DotNetException{"System.NotSupportedException",
                              "PDF compliance " + std::to_string(compliance) + " is not supported: only PDF 1.5 is written."};
    gs::Value password = options->get(prop::Password);
    if (auto* text = std::get_if<std::u16string>(&password); text && !text->empty()) {
        // converted into room reserved first: no copy of it is left behind
        rewrite.user_password.reserve(text->size() * 3);
        append_utf8(rewrite.user_password, *text);
        std::fill(text->begin(), text->end(), u'\0');
        rewrite.encrypt = true;
    }
    if (options->has(prop::AccessPermissions)) {
        rewrite.permissions = pdf_permissions(option_integer(options, prop::AccessPermissions, 0));
        rewrite.encrypt = true;
    }
    rewrite.compress_contents = option_integer(options, prop::TextCompression, 0) != kNoTextCompression;
    gs::Value quality = options->get(prop::JpegQuality);  // a Byte
    if (auto* set = std::get_if<uint64_t>(&quality)) rewrite.pictures.jpeg_quality = static_cast<int>(std::min<uint64_t>(*set, 100));
    rewrite.pictures.smallest = option_flag(options, prop::BestImagesCompressionRatio);
    gs::Value resolution = options->get(prop::SufficientResolution);  // a Single
    if (auto* set = std::get_if<double>(&resolution); set && std::isfinite(*set) && *set > 0)
        rewrite.pictures.resolution = *set;
    gs::Value colour = options->get(prop::ImageTransparentColor);  // the Color record {a, r, g, b, state}
    auto* record = std::get_if<std::vector<uint8_t>>(&colour);
    if (option_flag(options, prop::ApplyImageTransparent) && record && record->size() >= 4)
        rewrite.pictures.transparent_colour = std::array<uint8_t, 3>{(*record)[1], (*record)[2], (*record)[3]};
    return rewrite;
}

// The document information from the presentation's properties.
void set_metadata(cairo_surface_t* surface, const gs::GenObject& presentation) {
    auto properties = held(&presentation, prop::DocumentProperties);
    if (!properties) return;
    static constexpr std::pair<const char*, cairo_pdf_metadata_t> kEntries[] = {
        {prop::Title, CAIRO_PDF_METADATA_TITLE},       {prop::Author, CAIRO_PDF_METADATA_AUTHOR},
        {prop::Subject, CAIRO_PDF_METADATA_SUBJECT},   {prop::Keywords, CAIRO_PDF_METADATA_KEYWORDS},
        {prop::NameOfApplication, CAIRO_PDF_METADATA_CREATOR},
    };
    for (const auto& [name, entry] : kEntries) {
        gs::Value value = properties->get(name);
        auto* text = std::get_if<std::u16string>(&value);
        if (text && !text->empty()) cairo_pdf_surface_set_metadata(surface, entry, utf16_to_utf8(*text).c_str());
    }
}

}  // namespace

Bytes write_pdf(const gs::GenObject& presentation, const std::vector<int32_t>& slides, const gs::GenObject* options) {
    PdfRewrite rewrite = rewrite_of(options);
    double width = 720, height = 540;
    model::slide_size(presentation, width, height);
    Bytes out;
    ByteSink sink(out);
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> owned_surface(
        cairo_pdf_surface_create_for_stream(&sink_write<CAIRO_STATUS_SUCCESS, CAIRO_STATUS_WRITE_ERROR>, &sink,
                                            width, height),
        &cairo_surface_destroy);
    cairo_surface_t* surface = owned_surface.get();
    cairo_pdf_surface_restrict_to_version(surface, CAIRO_PDF_VERSION_1_5);
    set_metadata(surface, presentation);
    render::PassedPngs pngs;
    render::OutputHooks hooks;
    hooks.left_out = [](const gs::GenObject& shape) { return odf::screen_only(shape); };
    if (!rewrites_pictures(rewrite.pictures)) hooks.pngs = &pngs;
    std::optional<render::ScopedOutputHooks> scope(std::in_place, hooks);
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> owned_cr(cairo_create(surface), &cairo_destroy);
    cairo_t* cr = owned_cr.get();
    const bool frame = option_flag(options, prop::DrawDudezeFrame);
    for (const auto& slide : exported_slides(presentation, slides, options)) {
        const SlideAnnex annex = slide_annex(cr, presentation, *slide, options, width, height);
        cairo_pdf_surface_set_size(surface, width + annex.right_width, annex.page_height);
        cairo_save(cr);
        render::paint_page(cr, *slide, width, height);
        cairo_restore(cr);
        if (frame) {
            cairo_save(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_set_line_width(cr, 1);
            cairo_rectangle(cr, 0.5, 0.5, width - 1, height - 1);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        draw_slide_annex(cr, annex, width, height);
        cairo_show_page(cr);
    }
    owned_cr.reset();
    cairo_surface_finish(surface);
    scope.reset();
    const cairo_status_t status = cairo_surface_status(surface);
    owned_surface.reset();
    sink.rethrow(status == CAIRO_STATUS_NO_MEMORY);
    if (status != CAIRO_STATUS_SUCCESS)
        throw DotNetException{"System.InvalidOperationException",
                              std::string("The PDF document could not be written: ") + cairo_status_to_string(status) +
                                  "."};
    rewrite.pngs = std::move(pngs.pictures);
    if (rewrites(rewrite)) return rewrite_pdf(out, rewrite);
    return out;
}

}  // namespace velmora::standin::presentation::exporting
