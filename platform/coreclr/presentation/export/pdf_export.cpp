// PDF export: every chosen slide drawn by the slide renderer onto cairo's
// PDF surface, one page per slide at the slide size, text kept as text.
// Hidden slides are left out unless the options show them, a frame is drawn
// round each slide when they ask for it; the notes
// layout's bottom positions put the slide's notes under it on the page (the
// whole notes, or what one slide height below it holds). What cairo cannot
// write (a password, PDF/A or PDF/UA compliance) is refused, not left out.
#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <string>
#include <vector>

#include "presentation/document/presentation_output.h"
#include "presentation/export/export_formats.h"
#include "presentation/export/page_layout.h"
#include "presentation/render/slide_renderer.h"

namespace velmora::standin::presentation::exporting {

namespace {

namespace gs = velmora::standin::gen;

constexpr int64_t kPdf15 = 101;  // PdfCompliance.Pdf15 of the stand-in

// The refusal never shows the password itself.
void check_options(const gs::GenObject* options) {
    if (!options) return;
    gs::Value password = options->get("Password");
    auto* text = std::get_if<std::u16string>(&password);
    if (text && !text->empty())
        throw DotNetException{"System.NotSupportedException",
                              "Password-protected PDF documents are not supported by this platform."};
    const int64_t compliance = option_integer(options, "Compliance", kPdf15);
    if (compliance != kPdf15 && compliance != 0)
        throw DotNetException{"System.NotSupportedException",
                              "PDF compliance " + std::to_string(compliance) + " is not supported: only PDF 1.5 is written."};
}

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<Bytes*>(closure)->insert(static_cast<Bytes*>(closure)->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Bytes write_pdf(const gs::GenObject& presentation, const std::vector<int32_t>& slides, const gs::GenObject* options) {
    check_options(options);
    double width = 720, height = 540;
    slide_size(presentation, width, height);
    Bytes out;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(&append, &out, width, height);
    cairo_pdf_surface_restrict_to_version(surface, CAIRO_PDF_VERSION_1_5);
    cairo_t* cr = cairo_create(surface);
    const bool frame = option_flag(options, "DrawDudezeFrame");
    for (const auto& slide : exported_slides(presentation, slides, options)) {
        const NotesBlock notes = notes_block(cr, *slide, options, width, height);
        cairo_pdf_surface_set_size(surface, width, height + notes.height);
        cairo_save(cr);
        render::paint_page(cr, *slide, width, height);
        cairo_restore(cr);
        if (frame) draw_slide_frame(cr, width, height);
        draw_notes(cr, notes, height);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw DotNetException{"System.InvalidOperationException",
                              std::string("The PDF document could not be written: ") + cairo_status_to_string(status) +
                                  "."};
    return out;
}

}  // namespace velmora::standin::presentation::exporting
