// Text on a Graphics: laid out, measured and drawn with the font's own face
// and the string format (text_layout.h), in world coordinates at screen
// resolution.
#include <string>

#include "runtime/generic.h"
#include "drawing/surface/surface_links.h"
#include "drawing/surface/surface_ops.h"
#include "drawing/text/text_layout.h"

namespace velmora::standin::drawing {

namespace {

constexpr int32_t kCombineUnion = 2;

// Tests for null before the handle is dereferenced, so the error names the font parameter.
FontPtr font_arg(void* font) {
    if (!font) throw_argument_null("font");
    return deref_as<FontObject>(font);
}


}  // namespace

void draw_text(void* graphics, const gen::StringArg* s, void* font, void* brush, const RectangleFRec& layout,
               void* format) {
    auto g = graphics_of(graphics);
    FontPtr f = font_arg(font);
    if (!brush) throw_argument_null("brush");
    StringFormatPtr fmt = string_format_or_default(format);
    // The layout and draw_layout below get the same font, format, rectangle and resolution; if
    // they differed, the text would be drawn in places that the layout was not made for.
    TextLayout laid = layout_text(*f, gen::text_of(s), layout.width, layout.height, *fmt, kScreenDpi);
    if (laid.lines.empty()) return;  // .NET draws nothing for a null or empty string
    g->paint([&](cairo_t* cr) {
        use_brush(cr, brush);
        draw_layout(cr, *f, laid, layout, *fmt, kScreenDpi);
    });
}

SizeFRec measure_text(void* graphics, const gen::StringArg* s, void* font, const SizeFRec& area, void* format,
                      int32_t* characters, int32_t* lines) {
    // The result is dropped: the size depends on the font, format and area alone, not on the
    // transform or state of the Graphics.
    graphics_of(graphics);
    FontPtr f = font_arg(font);
    TextLayout laid = layout_text(*f, gen::text_of(s), area.width, area.height, *string_format_or_default(format), kScreenDpi);
    // Both counts are optional; a null pointer skips that output.
    if (characters) *characters = laid.characters_fitted;
    if (lines) *lines = laid.lines_filled;
    return laid.size;
}

void* measure_ranges(void* graphics, const gen::StringArg* s, void* font, const RectangleFRec& layout, void* format) {
    graphics_of(graphics);
    FontPtr f = font_arg(font);
    StringFormatPtr fmt = string_format_or_default(format);
    std::vector<ObjectPtr> regions;
    std::u16string text = gen::text_of(s);
    // Empty text skips the layout, so the caller gets an array without regions, not a null handle,
    // whatever ranges the format holds.
    if (!text.empty()) {
        TextLayout laid = layout_text(*f, text, layout.width, layout.height, *fmt, kScreenDpi);
        for (const std::vector<RectangleFRec>& boxes : character_range_boxes(*f, laid, layout, *fmt, kScreenDpi)) {
            Area area;
            // One entry can hold several boxes; their union becomes a single region, so the
            // regions keep the order of the entries from character_range_boxes.
            for (const RectangleFRec& box : boxes) area.combine(Area::of_rect(box), kCombineUnion);
            regions.push_back(std::make_shared<RegionObject>(std::move(area)));
        }
    }
    return make_handle(generic::object_array("90ED2467", std::move(regions)));
}

}  // namespace velmora::standin::drawing
