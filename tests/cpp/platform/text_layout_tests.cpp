// The stand-in's fonts and text layout: families and metrics of DejaVu,
// sizes that grow with the text and the font, line breaking and limits,
// alignment, glyph pixels inside the measured box, character range boxes.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <array>
#include <string>

#include "drawing/text/font_model.h"
#include "drawing/text/string_format.h"
#include "drawing/text/text_layout.h"

using namespace velmora::standin;
using namespace velmora::standin::drawing;

namespace {

// Lays out short strings in DejaVu fonts and compares sizes, line counts, painted pixels and
// character boxes with values worked out from the font's metrics. Font sizes are in pixels, so a
// size of 10 means an em of 10 pixels. A test gets a layout from lay, then passes it with the same
// font and format to draw_layout or character_range_boxes. Canvas receives the drawing and reports
// the bounds of its ink.
FontObject font(const char* family, float pixels, int32_t style = 0) {
    FontObject f;
    f.family = new_family(family);
    f.size = pixels;
    f.style = style;
    f.unit = kUnitPixel;
    return f;
}

// A width or height of 0 means no limit in that direction: text then breaks only at line feeds,
// and all its lines are kept.
TextLayout lay(const FontObject& f, std::u16string_view text, double width = 0, double height = 0,
               const StringFormatObject& format = StringFormatObject()) {
    return layout_text(f, text, width, height, format, kScreenDpi);
}

// An ARGB surface to draw on and read back.
struct Canvas {
    // Declared before the context because members are initialised in this order and cairo_create
    // needs the surface.
    cairo_surface_t* surface;
    cairo_t* cr;
    Canvas(int w, int h) : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr(cairo_create(surface)) {
        // Opaque black, so drawn pixels differ from the transparent surface in their alpha.
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
    }
    ~Canvas() {
        // The context holds its own reference to the surface, so both have to be released.
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    // The bounds {x0, y0, x1, y1} of the pixels with ink; x0 > x1 when none has.
    std::array<int, 4> ink() {
        // Cairo requires a flush before the pixel memory is read directly.
        cairo_surface_flush(surface);
        int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
        // Rows are stepped by the stride in bytes, which may be more than four times the width.
        int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // Starts inside out, {100, 40, -1, -1} for a 100 by 40 canvas, so the first inked pixel
        // sets all four bounds and an empty canvas keeps x0 > x1.
        std::array<int, 4> b{w, h, -1, -1};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24) {
                    // The bounds include the pixel itself. Alpha is the top byte of an ARGB32
                    // pixel, so a faint antialiased edge counts as ink.
                    b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
                }
        return b;
    }
};

TEST(FontModel, InstalledDejaVuFamiliesAndMetrics) {
    const auto& names = installed_family_names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const char* name : {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // The lookup ignores case and returns the installed spelling.
    EXPECT_EQ(installed_family(u"dejavu SANS").value_or(""), "DejaVu Sans");
    EXPECT_FALSE(installed_family(u"No Such Family"));
    DesignMetrics m = design_metrics(*new_family("DejaVu Sans"), 0);
    // Values are in font design units: 1901 + 483 = 2384, so the line spacing is ascent plus
    // descent with no extra gap.
    EXPECT_EQ((std::array<int32_t, 4>{m.em_height, m.ascent, m.descent, m.line_spacing}),
              (std::array<int32_t, 4>{2048, 1901, 483, 2384}));
    EXPECT_TRUE(style_available(*new_family("DejaVu Sans"), kFontBold));
    EXPECT_THROW(design_metrics(*new_family("No Such Family"), 0), DotNetException);
}

TEST(TextLayout, SizeGrowsWithTheTextAndTheFont) {
    FontObject small = font("DejaVu Sans", 12), big = font("DejaVu Sans", 24);
    TextLayout a = lay(small, u"abc"), b = lay(small, u"abcabc"), c = lay(big, u"abc");
    EXPECT_GT(b.size.width, a.size.width);
    EXPECT_DOUBLE_EQ(a.size.height, line_height(small, kScreenDpi));
    // Exactly double, padding included, because the padding is a share of the em too. Rounding
    // advances to whole pixels would break this.
    EXPECT_NEAR(c.size.width, 2 * a.size.width, 1e-6);
    EXPECT_GT(lay(font("DejaVu Sans", 12, kFontBold), u"abc").size.width, a.size.width);
    EXPECT_EQ(lay(small, u"abc").size.width, a.size.width);
    EXPECT_EQ(lay(small, u"").lines.size(), 0u);
    // DejaVu Sans Mono advances 1233/2048 em; the default format pads 1/6 em each side.
    FontObject mono = font("DejaVu Sans Mono", 10);
    // Four advances of 10 * 1233 / 2048 make about 24.08, and two pads of 10 / 6 add 3.33, so
    // about 27.42 is expected.
    EXPECT_NEAR(lay(mono, u"xxxx").size.width, 4 * 10 * 1233 / 2048.0 + 10 / 3.0, 1e-6);
}

TEST(TextLayout, LinesBreakAtFeedsAndSpaces) {
    FontObject f = font("DejaVu Sans", 12);
    EXPECT_EQ(lay(f, u"one\ntwo\r\nthree").lines.size(), 3u);
    std::u16string text = u"alpha beta gamma delta";
    TextLayout wrapped = lay(f, text, 60);
    ASSERT_GT(wrapped.lines.size(), 1u);
    EXPECT_LE(wrapped.size.width, 60);
    // Spaces at which lines break count as fitted, though they are not part of a line: the first
    // line ends at 5, before the space.
    EXPECT_EQ(wrapped.characters_fitted, int32_t(text.size()));
    // substr takes a length as its second argument, so passing end works because the first line
    // begins at 0.
    EXPECT_EQ(text.substr(wrapped.lines[0].begin, wrapped.lines[0].end), u"alpha");
    StringFormatObject nowrap;
    nowrap.flags = kFormatNoWrap;
    EXPECT_EQ(lay(f, text, 60, 0, nowrap).lines.size(), 1u);
    // A word wider than the line is broken between characters.
    EXPECT_GT(lay(f, u"incomprehensibilities", 30).lines.size(), 1u);
    StringFormatObject limit;
    limit.flags = kFormatLineLimit;
    // Room for two lines and one pixel more, so a third line would be cut and the line limit drops
    // it whole.
    TextLayout two = lay(f, text, 60, 2 * line_height(f, kScreenDpi) + 1, limit);
    EXPECT_EQ(two.lines_filled, 2);
    EXPECT_LT(two.characters_fitted, int32_t(text.size()));
    // Half a line is too little for a whole one, so the limit leaves none; without that flag, on
    // the next line, the partly visible line still counts.
    EXPECT_EQ(lay(f, text, 60, 0.5 * line_height(f, kScreenDpi), limit).lines_filled, 0);
    EXPECT_EQ(lay(f, text, 60, 0.5 * line_height(f, kScreenDpi)).lines_filled, 1);
}

TEST(TextLayout, DrawsInsideTheMeasuredBox) {
    Canvas canvas(100, 40);
    FontObject f = font("DejaVu Sans", 14);
    StringFormatObject format;
    TextLayout layout = lay(f, u"Hg");
    // The zero size sets no box limit, so the text is placed from the point (10, 5) and bounded by
    // its measured size.
    draw_layout(canvas.cr, f, layout, {10, 5, 0, 0}, format, kScreenDpi);
    auto ink = canvas.ink();
    // Makes sure something was drawn; the bounds of an empty canvas would pass some of the checks
    // below.
    ASSERT_LE(ink[0], ink[2]);
    EXPECT_GE(ink[0], 10);
    EXPECT_GE(ink[1], 5);
    EXPECT_LE(ink[2], 10 + layout.size.width);
    EXPECT_LE(ink[3], 5 + layout.size.height);
}

TEST(TextLayout, AlignsAndClipsInTheBox) {
    FontObject f = font("DejaVu Sans", 12);
    StringFormatObject far;
    far.alignment = far.line_alignment = kAlignFar;
    Canvas right(100, 40);
    // The box size is given twice, to the layout and to the drawing, and the two must agree for
    // far alignment to reach the right and bottom edges.
    draw_layout(right.cr, f, lay(f, u"x", 100, 40, far), {0, 0, 100, 40}, far, kScreenDpi);
    auto ink = right.ink();
    EXPECT_GT(ink[0], 80);
    EXPECT_GT(ink[1], 20);
    StringFormatObject nowrap;
    nowrap.flags = kFormatNoWrap;
    Canvas clipped(100, 40);
    // A line at 12 pixels is 12 * 2384 / 2048, about 14 high, so the text is too tall for the box
    // of 10 as well as too wide, and both edges must clip.
    draw_layout(clipped.cr, f, lay(f, u"a long line of text", 30, 10, nowrap), {0, 0, 30, 10}, nowrap, kScreenDpi);
    ink = clipped.ink();
    EXPECT_LT(ink[2], 30);
    EXPECT_LT(ink[3], 10);
}

TEST(TextLayout, CharacterRangeBoxes) {
    FontObject f = font("DejaVu Sans", 12);
    StringFormatObject format;
    // Each range is a start and a length: "a", then "bcd", then one that lies past the end of the
    // four characters.
    format.ranges = {{0, 1}, {1, 3}, {40, 2}};
    TextLayout layout = lay(f, u"abcd", 200, 30, format);
    auto boxes = character_range_boxes(f, layout, {5, 6, 200, 30}, format, kScreenDpi);
    ASSERT_EQ(boxes.size(), 3u);
    ASSERT_EQ(boxes[0].size(), 1u);
    ASSERT_EQ(boxes[1].size(), 1u);
    // Neighbouring ranges must meet without a gap or overlap.
    EXPECT_NEAR(boxes[0][0].x + boxes[0][0].width, boxes[1][0].x, 1e-9);
    EXPECT_DOUBLE_EQ(boxes[0][0].y, 6);
    EXPECT_DOUBLE_EQ(boxes[1][0].height, line_height(f, kScreenDpi));
    // A range outside the text keeps its place in the result with no boxes, so results still line
    // up with the ranges by index.
    EXPECT_TRUE(boxes[2].empty());
}

}  // namespace
