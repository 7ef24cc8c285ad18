// Text on a Graphics: cairo's sans face at the font's em size, drawn with
// the brush and measured by cairo's extents.
#include <string>

#include "surface_links.h"
#include "surface_ops.h"

namespace velmora::standin::drawing {

namespace {

// Starts with one line, so empty text gives one empty line and a trailing newline adds another.
// "a\r\nb" gives "a" and "b"; a lone carriage return is dropped without a break. Splitting by
// bytes is sound because no byte of a multi-byte UTF-8 character equals either control character.
std::vector<std::string> lines_of(const gen::StringArg* s) {
    std::string text = utf16_to_utf8(gen::text_of(s));
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    return lines;
}

void select_font(cairo_t* cr, void* font) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font_pixels(font));
}

}  // namespace

void draw_text(void* graphics, const gen::StringArg* s, void* font, void* brush, const RectangleFRec& layout,
               bool clip_to_layout) {
    // Comes before the null-string return, so the graphics handle is resolved even when there is
    // nothing to draw.
    auto g = graphics_of(graphics);
    if (!s || s->length < 0) return;  // .NET draws nothing for a null string
    if (!font) throw_argument_null("font");
    if (!brush) throw_argument_null("brush");
    g->paint([&](cairo_t* cr) {
        // A layout with no positive width or height sets no bounds, so the text is then drawn
        // unclipped from its corner.
        if (clip_to_layout && layout.width > 0 && layout.height > 0) {
            cairo_rectangle(cr, layout.x, layout.y, layout.width, layout.height);
            cairo_clip(cr);
        }
        select_font(cr, font);
        use_brush(cr, brush);
        cairo_font_extents_t fe;
        cairo_font_extents(cr, &fe);
        // cairo places text by its baseline, so the ascent is added to put the top of the first
        // line at layout.y. With y 10, ascent 9 and height 12, the baselines are 19 and 31.
        double y = layout.y + fe.ascent;
        for (const std::string& line : lines_of(s)) {
            cairo_move_to(cr, layout.x, y);
            cairo_show_text(cr, line.c_str());
            y += fe.height;
        }
    });
}

SizeFRec measure_text(void* graphics, const gen::StringArg* s, void* font, int32_t* characters, int32_t* lines) {
    auto g = graphics_of(graphics);
    if (!font) throw_argument_null("font");
    std::vector<std::string> text = (s && s->length >= 0) ? lines_of(s) : std::vector<std::string>{};
    // Nothing is drawn here; cairo needs a surface to make a context, and one pixel is enough for
    // measuring.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    select_font(cr, font);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    double width = 0;
    for (const std::string& line : text) {
        cairo_text_extents_t te;
        cairo_text_extents(cr, line.c_str(), &te);
        // The advance, unlike the ink width, includes trailing spaces. The widest line decides.
        width = std::max(width, te.x_advance);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    if (characters) *characters = s && s->length > 0 ? s->length : 0;
    if (lines) *lines = int32_t(text.size());
    // A null string has no lines and so height 0, while an empty one has one line and the height
    // of that line.
    return {width, fe.height * double(text.size())};
}

}  // namespace velmora::standin::drawing
