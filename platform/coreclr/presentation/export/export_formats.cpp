// The table of export formats the stand-in renders.
#include "presentation/export/export_formats.h"

#include <iterator>

#include "presentation/export/odp.h"
#include "gen_ns_export_members.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::presentation::exporting {

namespace {

namespace gs = velmora::standin::gen;

// Null until register_html_writer() sets it. write_html_page() calls it without a test, so
// registration has to happen before the first HTML save.
HtmlWriter html_writer = nullptr;

// One page holding every slide the options show (the writer chooses them).
Bytes write_html_page(const gs::GenObject& presentation, const std::vector<int32_t>&, const gs::GenObject* options) {
    return html_writer(presentation, options);
}

// Turns the form into a template argument, so that each form has a plain function of its own whose
// address fits the Writer column of the table. The save options are not used for these formats.
template <odf::Form form>
Bytes write_odf(const gs::GenObject& presentation, const std::vector<int32_t>& slides, const gs::GenObject*) {
    return odf::write(presentation, slides, form);
}

namespace en = velmora::standin::enums::Velmora::Dudeze::Export;

using Format = struct en::SaveFormat;

// A SaveFormat member as the save's format argument.
constexpr int32_t save_format(int64_t member) { return static_cast<int32_t>(member); }

struct ExportFormat {
    int32_t format;
    Writer write;
};

// Html and Html5 share one writer. Being constexpr, the table is ready before any start-up code
// can ask for a writer.
constexpr ExportFormat kFormats[] = {
    {save_format(Format::Pdf), &write_pdf},
    {save_format(Format::Tiff), &write_tiff},
    {save_format(Format::Html), &write_html_page},
    {save_format(Format::Html5), &write_html_page},
    {save_format(Format::Gif), &write_gif},
    {save_format(Format::Xps), &write_xps},
    {save_format(Format::Odp), &write_odf<odf::Form::presentation>},
    {save_format(Format::Otp), &write_odf<odf::Form::template_package>},
    {save_format(Format::Fodp), &write_odf<odf::Form::flat>},
};

// Returns null for a format the table does not list, so the caller must test the result before
// calling it.
Writer writer_of(int32_t format) {
    for (const ExportFormat& entry : kFormats)
        if (entry.format == format) return entry.write;
    return nullptr;
}

// The comma expression registers the lookup while static objects are initialised; the variable
// exists only to make that happen.
const bool registered = (register_writers(&writer_of), true);

}  // namespace

// Picks slides in the order of the numbers given, and a number given twice yields its slide twice.
// Hidden slides are left out unless the option named by show_hidden is set.
std::vector<std::shared_ptr<gs::GenObject>> exported_slides(const gs::GenObject& presentation,
                                                            const std::vector<int32_t>& numbers,
                                                            const gs::GenObject* options, const char* show_hidden) {
    gs::Value held = presentation.get(prop::Dudeze);
    auto* object = std::get_if<ObjectPtr>(&held);
    auto collection = object ? std::dynamic_pointer_cast<gs::GenObject>(*object) : nullptr;
    const bool shown = option_flag(options, show_hidden);
    std::vector<std::shared_ptr<gs::GenObject>> out;
    for (int32_t number : numbers) {
        gs::Value item;
        // Slide numbers start at 1 and items at 0, so number 3 reads item 2. A number without an
        // item is skipped, not reported.
        if (!collection || !collection->item(static_cast<std::size_t>(number - 1), item)) continue;
        auto* slide_object = std::get_if<ObjectPtr>(&item);
        auto slide = slide_object ? std::dynamic_pointer_cast<gs::GenObject>(*slide_object) : nullptr;
        if (slide && (shown || !option_flag(slide.get(), prop::Hidden))) out.push_back(std::move(slide));
    }
    return out;
}

// Same choice as exported_slides(), for callers that need at least one page: an empty result
// throws, for example when all the chosen slides are hidden.
std::vector<std::shared_ptr<gs::GenObject>> page_slides(const gs::GenObject& presentation,
                                                        const std::vector<int32_t>& numbers,
                                                        const gs::GenObject* options, const char* show_hidden) {
    auto slides = exported_slides(presentation, numbers, options, show_hidden);
    if (slides.empty())
        throw DotNetException{"System.InvalidOperationException",
                              "There is no slide to export: the presentation shows none of the slides chosen."};
    return slides;
}

// Keeps one writer; a later call replaces the earlier one.
void register_html_writer(HtmlWriter write) { html_writer = write; }

}  // namespace velmora::standin::presentation::exporting
