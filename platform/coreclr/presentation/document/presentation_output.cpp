// Saving chosen slides, thumbnails of slides and printing a presentation.
#include "presentation/document/presentation_output.h"
#include "presentation/model/model.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "runtime/generic.h"
#include "runtime/interop.h"
#include "drawing/images/bitmap_model.h"
#include "drawing/printing/printing.h"
#include "drawing/printing/printing_jobs.h"
#include "presentation/document/export_writers.h"
#include "presentation/media/media_model.h"
#include "presentation/render/slide_renderer.h"
#include "gen_presentation_document_delegates.h"
#include "gen_ns_export_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;

namespace velmora::standin::presentation {

namespace {

namespace gs = velmora::standin::gen;
namespace d = velmora::standin::drawing;
namespace generic = velmora::standin::generic;

// Element tags of the generic collections: Int32 arguments, Bitmap and
// ICustomXmlPart results.
constexpr const char* kInt32Tag = "A4A29720";
constexpr const char* kBitmapTag = "DB30973A";
constexpr const char* kCustomXmlPartTag = "6EFC3F25";

// Works on a copy of the collection's items, so callers can index the result while the collection
// changes. A presentation without a slide collection counts as having no slides.
std::vector<gs::Value> slides_of(const gs::GenObject& presentation) {
    auto slides = velmora::standin::model::get(presentation, field::Dudeze);
    return slides ? slides->items() : std::vector<gs::Value>{};
}

// The slides a call renders: those numbered, or every slide.
std::vector<int32_t> chosen(const Call& call, const gs::GenObject& presentation, const gs::VariantArg* slides) {
    if (slides) return slide_numbers(call, presentation, slides);
    std::vector<int32_t> all(slides_of(presentation).size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int32_t>(i + 1);
    return all;
}

// The largest thumbnail the stand-in renders (4096 x 4096 pixels, 64 MiB).
constexpr int64_t kMaxThumbnailPixels = int64_t{1} << 24;

[[noreturn]] void not_valid() { throw DotNetException{"System.ArgumentException", "Parameter is not valid."}; }

// The limit is on the area, not on a side: 8192 x 2048 is exactly 16777216 pixels and passes, 4097
// x 4096 does not. The product is taken in 64 bits, since 65536 x 65536 would not fit an int32_t.
void check_thumbnail_size(int32_t width, int32_t height) {
    if (int64_t{width} * height > kMaxThumbnailPixels) not_valid();
}

// Raises .NET exceptions, so it must run inside interop::guarded, as scaled and sized do. The
// pictures follow the order of the numbers, and a number given twice is rendered twice.
void* thumbnails(const Call& call, void* handle, const gs::VariantArg* slides, int32_t width, int32_t height) {
    check_thumbnail_size(width, height);
    auto presentation = gs::self(handle);
    double page_width, page_height;
    model::slide_size(*presentation, page_width, page_height);
    std::vector<gs::Value> all = slides_of(*presentation);
    std::vector<ObjectPtr> images;
    for (int32_t number : chosen(call, *presentation, slides)) {
        // Numbers count from 1 and the vector from 0. The index stays inside `all` because chosen
        // checks or builds the numbers against the same slide collection.
        auto slide = std::dynamic_pointer_cast<gs::GenObject>(std::get<ObjectPtr>(all[std::size_t(number - 1)]));
        images.push_back(slide_thumbnail(*slide, page_width, page_height, width, height));
    }
    ObjectPtr array = generic::element_type_for(call.assembly, kBitmapTag).new_array(0);
    std::dynamic_pointer_cast<generic::ArrayBase>(array)->assign_objects(std::move(images));
    return make_handle(std::move(array));
}

// At scale 1 a point becomes one pixel, so a 720 x 540 point slide at 0.5 by 0.5 gives 360 x 270
// pixels. slide_pixels is called inside the guarded body because it raises for a size out of
// range.
void* scaled(Call& call, void* handle, const gs::VariantArg* slides, float scale_x, float scale_y) {
    return interop::guarded(call, static_cast<void*>(nullptr), [&] {
        double width, height;
        model::slide_size(*gs::self(handle), width, height);
        return thumbnails(call, handle, slides, slide_pixels(width, scale_x), slide_pixels(height, scale_y));
    });
}

void* sized(Call& call, void* handle, const gs::VariantArg* slides, const void* size) {
    return interop::guarded(call, static_cast<void*>(nullptr), [&] {
        // The size record is read as two adjacent 32-bit integers, width then height; memcpy asks
        // nothing of its alignment. The scale of 1 below leaves the numbers as they are and uses
        // slide_pixels only for its range check, so a width of 0 or 40000 is refused.
        int32_t wh[2];
        std::memcpy(wh, size, sizeof wh);
        return thumbnails(call, handle, slides, slide_pixels(wh[0], 1), slide_pixels(wh[1], 1));
    });
}

// A print job: the printer must be the installed one; each slide is a page.
// `with_settings`: the form that names printer settings (`settings` may be null).
void print(Call& call, void* handle, bool with_settings, void* settings, const gs::StringArg* printer,
           const gs::StringArg* name) {
    interop::guarded(call, 0, [&] {
        auto presentation = gs::self(handle);
        auto chosen_printer = printing::new_printer_settings();
        // The settings form wins over a printer name: `printer` is looked at only without it. With
        // neither, the new settings are used as they come.
        if (with_settings)
            chosen_printer = gs::self(settings);
        else if (printer)
            model::set(*chosen_printer, field::PrinterName, gs::text_of(printer));
        // Comes before the counting and the journal entry, so a refused printer leaves neither
        // behind.
        printing::check_printer(*chosen_printer);
        std::size_t pages = slides_of(*presentation).size();
        for (std::size_t i = 0; i < pages; ++i) printing::count_printed_page();
        // The entry is written once per job, even for a presentation without slides. A job without
        // a name leaves its place empty: three slides on a printer P give print|Presentation|P||3.
        journal("print|Presentation|" + utf16_to_utf8(printing::printer_name(*chosen_printer)) + "|" +
                utf16_to_utf8(name ? gs::text_of(name) : std::u16string()) + "|" + std::to_string(pages));
        return 0;
    });
}

// The custom XML parts of the document and its pages, gathered for each call.
void* custom_xml_parts(Call& call, void* handle) {
    return interop::guarded(call, static_cast<void*>(nullptr), [&] {
        auto array = std::dynamic_pointer_cast<generic::ArrayBase>(
            generic::element_type_for(call.assembly, kCustomXmlPartTag).new_array(0));
        array->assign_objects(media::all_custom_xml_parts(*gs::self(handle)));
        return make_handle(array);
    });
}

}  // namespace

int32_t slide_pixels(double points, double scale) {
    // std::round takes halves away from zero, so 0.5 points at scale 1 make 1 pixel and 0.4 make
    // 0, which is refused. The range test is written as a negation so that NaN, which fails both
    // comparisons, is refused too; the cast after it then sees only values an int32_t can take.
    double value = std::round(points * scale);
    if (!(value >= 1 && value <= 32767)) not_valid();
    return static_cast<int32_t>(value);
}

ObjectPtr slide_thumbnail(const gs::GenObject& slide, double page_width, double page_height, int32_t width,
                          int32_t height) {
    check_thumbnail_size(width, height);
    auto model = std::make_shared<d::BitmapModel>(width, height);
    cairo_t* cr = cairo_create(model->surface);
    // Destroys the cairo context on each way out, an exception from paint_page included. It is
    // declared after the model, so on an exception the context goes before the model that holds
    // its surface.
    struct Release {
        cairo_t* cr;
        ~Release() { cairo_destroy(cr); }
    } release{cr};
    // From here on paint_page draws in points. The two directions scale separately: a 720 x 540
    // page on 360 x 540 pixels is squeezed to half its width instead of keeping its proportions.
    cairo_scale(cr, width / page_width, height / page_height);
    render::paint_page(cr, slide, page_width, page_height);
    model->mark_dirty();
    return std::make_shared<d::ImageObject>(d::kBitmapType, std::move(model));
}

void check_save_format(int32_t format) {
    // 0, the first member of .NET's own numbering, stays the presentation document
    if (format != 0 && format != kSaveFormatXaml)
        gs::check_member(gs::is_member(velmora::standin::enums::Velmora::Dudeze::Export::SaveFormat, format), "format",
                         format, "SaveFormat");
    // XAML was left out of the member test above and gets its own message here, before the
    // question of a writer comes up.
    if (format == kSaveFormatXaml)
        throw DotNetException{"System.NotSupportedException",
                              "Saving as XAML is not supported: only presentation formats are written."};
    // Only a format that is_export_format claims needs a writer; other SaveFormat members pass,
    // and the function simply returns.
    if (exporting::is_export_format(format) && !exporting::writer_for(format))
        throw DotNetException{"System.NotSupportedException", "Saving in format " + std::to_string(format) +
                                                                  " is not supported: only presentation formats are written."};
}

std::vector<int32_t> slide_numbers(const Call& call, const gs::GenObject& presentation, const gs::VariantArg* slides) {
    if (!slides || !slides->value)
        throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'slides')"};
    // The cast relies on gs::VariantArg and interop::VariantArg having the same layout; a change
    // to one must be made to the other.
    ObjectPtr array = generic::read_array(call.assembly, kInt32Tag, *reinterpret_cast<const interop::VariantArg*>(slides));
    std::vector<double> values;
    // An argument that is not a generic array leaves `typed` null and is refused with the same
    // message as an array without numbers. The values come as double, which holds each Int32
    // exactly.
    auto typed = std::dynamic_pointer_cast<generic::ArrayBase>(array);
    if (!typed || !typed->numbers(values))
        throw DotNetException{"System.ArgumentException", "An Int32 array is expected. (Parameter 'slides')"};
    const std::size_t count = slides_of(presentation).size();
    std::vector<int32_t> numbers;
    for (double value : values) {
        // With three slides 1 to 3 pass and 0 or 4 raise; a document without slides refuses each
        // number. The first bad number ends the call, so no partial list is returned.
        if (value < 1 || value > static_cast<double>(count))
            throw DotNetException{"System.ArgumentOutOfRangeException",
                                  "There is no slide number " + std::to_string(static_cast<long long>(value)) +
                                      ". (Parameter 'slides')"};
        numbers.push_back(static_cast<int32_t>(value));
    }
    return numbers;
}

// Expects numbers that slide_numbers has checked: they index the list without a test here. From
// slides A, B, C the numbers 3, 1 keep C, A; an empty list leaves no slides, and a repeated number
// puts the same slide object in twice.
void keep_slides(gs::GenObject& presentation, const std::vector<int32_t>& numbers) {
    auto slides = velmora::standin::model::get(presentation, field::Dudeze);
    if (!slides) return;
    std::vector<gs::Value> all = slides->items(), kept;
    for (int32_t number : numbers) kept.push_back(all[static_cast<std::size_t>(number - 1)]);
    slides->set_items(std::move(kept));
}

}  // namespace velmora::standin::presentation

namespace {

using velmora::standin::Call;
namespace gs = velmora::standin::gen;
namespace p = velmora::standin::presentation;
namespace model = velmora::standin::model;
using Variant = const gs::VariantArg*;

}  // namespace

// Thumbnails (the layouting or rendering options choose nothing the stand-in
// draws: the slides chosen, at the scale or the size asked) and printing.
#define VELMORA_OUTPUT_DELEGATES \
    void* call_000_GetThumbnails(Call& call, void* handle, Variant) { return p::scaled(call, handle, nullptr, 1, 1); } \
    void* call_001_GetThumbnails(Call& call, void* handle, Variant, Variant slides) { return p::scaled(call, handle, slides, 1, 1); } \
    void* call_002_GetThumbnails(Call& call, void* handle, Variant, float scale_x, float scale_y) { return p::scaled(call, handle, nullptr, scale_x, scale_y); } \
    void* call_003_GetThumbnails(Call& call, void* handle, Variant, Variant slides, float scale_x, float scale_y) { return p::scaled(call, handle, slides, scale_x, scale_y); } \
    void* call_004_GetThumbnails(Call& call, void* handle, Variant, const void* size) { return p::sized(call, handle, nullptr, size); } \
    void* call_005_GetThumbnails(Call& call, void* handle, Variant, Variant slides, const void* size) { return p::sized(call, handle, slides, size); } \
    void* call_006_GetThumbnails(Call& call, void* handle, Variant) { return p::scaled(call, handle, nullptr, 1, 1); } \
    void* call_007_GetThumbnails(Call& call, void* handle, Variant, Variant slides) { return p::scaled(call, handle, slides, 1, 1); } \
    void* call_008_GetThumbnails(Call& call, void* handle, Variant, float scale_x, float scale_y) { return p::scaled(call, handle, nullptr, scale_x, scale_y); } \
    void* call_009_GetThumbnails(Call& call, void* handle, Variant, Variant slides, float scale_x, float scale_y) { return p::scaled(call, handle, slides, scale_x, scale_y); } \
    void* call_010_GetThumbnails(Call& call, void* handle, Variant, const void* size) { return p::sized(call, handle, nullptr, size); } \
    void* call_011_GetThumbnails(Call& call, void* handle, Variant, Variant slides, const void* size) { return p::sized(call, handle, slides, size); } \
    void* get_AllCustomXmlParts(Call& call, void* handle) { return p::custom_xml_parts(call, handle); } \
    void call_000_Print(Call& call, void* handle) { p::print(call, handle, false, nullptr, nullptr, nullptr); } \
    void call_001_Print(Call& call, void* handle, void* settings) { \
        p::print(call, handle, true, settings, nullptr, nullptr); \
    } \
    void call_002_Print(Call& call, void* handle, const gs::StringArg* printer) { \
        p::print(call, handle, false, nullptr, printer, nullptr); \
    } \
    void call_003_Print(Call& call, void* handle, void* settings, const gs::StringArg* name) { \
        p::print(call, handle, true, settings, nullptr, name); \
    }

namespace velmora::standin::delegates::Velmora::Dudeze::Presentation {
VELMORA_OUTPUT_DELEGATES
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Presentation

#undef VELMORA_OUTPUT_DELEGATES
