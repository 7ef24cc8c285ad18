// What a slide gives out of itself: its thumbnail as a drawing Bitmap, its
// picture drawn on a drawing Graphics (its SVG document is
// presentation/export/svg_shims.cpp's). The option objects choose nothing
// the stand-in draws; a slide removed from its presentation renders nothing.
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "drawing/images/image_files.h"
#include "presentation/document/presentation_output.h"
#include "presentation/slides/slides_output.h"
#include "presentation/render/slide_renderer.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "presentation/model/model.h"
#include "presentation/calls/call_rows.h"
#include "drawing/surface/surface_model.h"
#include "gen_slides_base_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

namespace velmora::standin::slides {
using model::document_holding;
using model::position_of;
using model::property;
namespace gs = gen;
namespace d = drawing;
namespace p = presentation;
using Variant = const gs::VariantArg*;

namespace {

// A missing argument and a null value are both written as "null"; otherwise the type name stands
// for the options, whose settings are not recorded.
std::string described(Variant options) {
    ObjectPtr object = options && options->value ? deref(options->value) : nullptr;
    return object ? object->type_name() : "null";
}

}  // namespace

// Having a document is not enough: the slide must also be found in that document's slide list. No
// document, no list and not listed all end in the same exception, so callers that get a page can
// rely on a slide in use.
SlidePage slide_page(void* handle) {
    auto slide = gs::self(handle);
    Gen document = document_holding(*slide);
    Gen slides = document ? model::get(*document, field::Dudeze) : nullptr;
    if (!slides || position_of(*slides, slide.get()) < 0)
        throw DotNetException{"System.InvalidOperationException", "The slide has been removed from its presentation."};
    SlidePage page{};
    model::slide_size(*document, page.width, page.height);
    return page;
}

void note_output(const Call& call, Variant options, double width, double height) {
    // Leaves before any formatting, so pictures cost nothing extra while the journal is off.
    if (!journal_enabled()) return;
    char size[64];
    // The %g form writes 960.0 as 960, without a fraction, and keeps whole numbers up to 999999 in
    // plain digits.
    std::snprintf(size, sizeof size, "%gx%g", width, height);
    journal(std::string("slide_output|") + call.method.name + "|" + described(options) + "|" + size);
}

namespace {

// How large a picture is: the pixels given, or the slide size times scales.
struct Extent {
    // Decides how x and y are read: as factors on the slide's size when true, as a width and
    // height in pixels when false.
    bool scaled;
    double x, y;
};
Extent scales(double x, double y) { return {true, x, y}; }
// The pointer must lead to two 32-bit integers, width first. They are copied out bytewise, so the
// source needs no particular alignment.
Extent pixels(const void* size) {
    int32_t wh[2];
    std::memcpy(wh, size, sizeof wh);
    return {false, double(wh[0]), double(wh[1])};
}

struct Pixels {
    int32_t width, height;
};
// Both forms pass through slide_pixels, the pixel form with a factor of 1, so one conversion rule
// covers them. The page's size plays no part in the pixel form, and the picture need not keep the
// slide's proportions.
Pixels pixels_of(const SlidePage& page, const Extent& extent) {
    if (extent.scaled) return {p::slide_pixels(page.width, extent.x), p::slide_pixels(page.height, extent.y)};
    return {p::slide_pixels(extent.x, 1), p::slide_pixels(extent.y, 1)};
}

// A failure gives a null handle with the exception raised. The slide is checked first, so a
// removed slide leaves no journal line.
void* thumbnail(Call& call, void* handle, Variant options, Extent extent) {
    return guarded(call, static_cast<void*>(nullptr), [&] {
        SlidePage page = slide_page(handle);
        Pixels size = pixels_of(page, extent);
        note_output(call, options, size.width, size.height);
        return make_handle(p::slide_thumbnail(*gs::self(handle), page.width, page.height, size.width, size.height));
    });
}

// Draws the slide in the surface's world space, under its clip.
void render(Call& call, void* handle, Variant options, void* graphics, Extent extent) {
    guarded(call, [&] {
        SlidePage page = slide_page(handle);
        // Tested after the slide, so a removed slide with null graphics reports the removal, and
        // before graphics_of, so that a null gets .NET's argument error.
        if (!graphics) null_argument("graphics");
        auto surface = d::graphics_of(graphics);
        Pixels size = pixels_of(page, extent);
        // The line is written before the drawing starts, so it is there even if painting then
        // fails.
        note_output(call, options, size.width, size.height);
        auto slide = gs::self(handle);
        surface->paint([&](cairo_t* cr) {
            // Makes one drawing unit a slide point, so paint_page can work in the slide's own
            // size. A 720x540 slide drawn at 360x270 gets a factor of 0.5 both ways; at 360x540 it
            // gets 0.5 across and 1 down, and is squeezed. The page sizes are doubles, so the
            // division keeps its fraction.
            cairo_scale(cr, size.width / page.width, size.height / page.height);
            render::paint_page(cr, *slide, page.width, page.height);
        });
    });
}

}  // namespace
}  // namespace velmora::standin::slides

namespace {
namespace s = velmora::standin::slides;
using velmora::standin::Call;
using Variant = const velmora::standin::gen::VariantArg*;
}  // namespace

// The ten thumbnail forms (at scale 1 unless scales or a size are given),
// and the six surface forms, alike in both shim classes.
#define VELMORA_SLIDE_OUTPUT_DELEGATES \
    void* call_000_GetThumbnail(Call& c, void* h, float x, float y) { return s::thumbnail(c, h, nullptr, s::scales(x, y)); } \
    void* call_001_GetThumbnail(Call& c, void* h) { return s::thumbnail(c, h, nullptr, s::scales(1, 1)); } \
    void* call_002_GetThumbnail(Call& c, void* h, const void* z) { return s::thumbnail(c, h, nullptr, s::pixels(z)); } \
    void* call_003_GetThumbnail(Call& c, void* h, Variant o) { return s::thumbnail(c, h, o, s::scales(1, 1)); } \
    void* call_004_GetThumbnail(Call& c, void* h, Variant o) { return s::thumbnail(c, h, o, s::scales(1, 1)); } \
    void* call_005_GetThumbnail(Call& c, void* h, Variant o, float x, float y) { \
        return s::thumbnail(c, h, o, s::scales(x, y)); \
    } \
    void* call_006_GetThumbnail(Call& c, void* h, Variant o, const void* z) { return s::thumbnail(c, h, o, s::pixels(z)); } \
    void* call_007_GetThumbnail(Call& c, void* h, Variant o) { return s::thumbnail(c, h, o, s::scales(1, 1)); } \
    void* call_008_GetThumbnail(Call& c, void* h, Variant o, float x, float y) { \
        return s::thumbnail(c, h, o, s::scales(x, y)); \
    } \
    void* call_009_GetThumbnail(Call& c, void* h, Variant o, const void* z) { return s::thumbnail(c, h, o, s::pixels(z)); } \
    void call_000_RenderToGraphics(Call& c, void* h, Variant o, void* g, int32_t w, int32_t ht) { \
        s::render(c, h, o, g, {false, double(w), double(ht)}); \
    } \
    void call_001_RenderToGraphics(Call& c, void* h, Variant o, void* g, float k) { s::render(c, h, o, g, s::scales(k, k)); } \
    void call_002_RenderToGraphics(Call& c, void* h, Variant o, void* g) { s::render(c, h, o, g, s::scales(1, 1)); } \
    void call_003_RenderToGraphics(Call& c, void* h, Variant o, void* g) { s::render(c, h, o, g, s::scales(1, 1)); } \
    void call_004_RenderToGraphics(Call& c, void* h, Variant o, void* g, float x, float y) { \
        s::render(c, h, o, g, s::scales(x, y)); \
    } \
    void call_005_RenderToGraphics(Call& c, void* h, Variant o, void* g, const void* z) { \
        s::render(c, h, o, g, s::pixels(z)); \
    }

namespace velmora::standin::delegates::Velmora::Dudeze::Slide {
// The forms differ only in the Extent they build and in whether options are passed on: scale pairs
// go through scales, size pointers through pixels, and a single factor serves both axes. A new
// form needs no more than that, as the checks and the journal line sit in the shared helpers.
VELMORA_SLIDE_OUTPUT_DELEGATES
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Slide

#undef VELMORA_SLIDE_OUTPUT_DELEGATES
