// The math paragraph drawing: where the parts of a formula land on a white
// page (a fraction's numerator above its bar and denominator, scripts raised
// and lowered beside their base, an n-ary operator's limits above and below it).
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <string>

#include "gen/shim_support.h"
#include "presentation/mathtext/math_tree.h"
#include "presentation/render/math_render.h"

namespace {

using namespace velmora::standin;
namespace mt = mathtext;
using Gen = std::shared_ptr<gen::GenObject>;

constexpr int kWidth = 300, kHeight = 200;

Gen element(const char* kind, std::initializer_list<std::pair<const char*, Gen>> parts) {
    Gen made = mt::make_element(kind);
    for (const auto& [name, part] : parts) made->set(name, ObjectPtr(part));
    return made;
}

Gen paragraph_of(const Gen& content) {
    Gen block = mt::make_element("MathBlock");
    block->add_item(ObjectPtr(content));
    Gen paragraph = mt::make_element("MathParagraph");
    paragraph->add_item(ObjectPtr(block));
    return paragraph;
}

// The rows and columns where ink lies, on a white page drawn with black.
struct Ink {
    int top = kHeight, bottom = -1, left = kWidth, right = -1;
    bool any() const { return bottom >= 0; }
};

struct Page {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);

    Page() {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
    }
    ~Page() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    void draw(const Gen& paragraph) {
        render::draw_math_paragraph(cr, *paragraph, 20, 100, 40);
        cairo_surface_flush(surface);
    }
    // Ink within the columns [x0, x1) and rows [y0, y1).
    Ink ink(int x0 = 0, int x1 = kWidth, int y0 = 0, int y1 = kHeight) {
        Ink found;
        unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                uint32_t pixel = *reinterpret_cast<uint32_t*>(data + y * stride + x * 4);
                if ((pixel & 0xFF) < 128) {
                    found.top = std::min(found.top, y);
                    found.bottom = std::max(found.bottom, y);
                    found.left = std::min(found.left, x);
                    found.right = std::max(found.right, x);
                }
            }
        return found;
    }
};

// Ink of a formula drawn alone: where one operand's own drawing lands.
Ink ink_of(const Gen& paragraph) {
    Page page;
    page.draw(paragraph);
    return page.ink();
}

TEST(MathRender, FractionStacksNumeratorOverDenominator) {
    Gen fraction = element("MathFraction", {{"Numerator", mt::make_text(u"x")}, {"Denominator", mt::make_text(u"y")}});
    Page page;
    page.draw(paragraph_of(fraction));
    Ink all = page.ink();
    ASSERT_TRUE(all.any());
    // The bar lies on the axis (12 px above the baseline at 40 px): the
    // numerator's ink is all above it, the denominator's all below, in one column.
    Ink above = page.ink(0, kWidth, 0, 100 - 12 - 3);
    Ink bar = page.ink(0, kWidth, 100 - 12 - 1, 100 - 12 + 1);
    Ink below = page.ink(0, kWidth, 100 - 12 + 3, kHeight);
    ASSERT_TRUE(above.any());
    ASSERT_TRUE(bar.any());
    ASSERT_TRUE(below.any());
    EXPECT_LT(above.left, below.right);
    EXPECT_LT(below.left, above.right);
    EXPECT_LE(bar.left, std::min(above.left, below.left));
    EXPECT_GE(bar.right, std::max(above.right, below.right));
    EXPECT_LT(all.top, 100 - 30);  // the numerator stands above the text line
    EXPECT_GT(all.bottom, 100);    // the denominator hangs below the baseline
}

TEST(MathRender, ScriptsRiseAndFallBesideTheirBase) {
    Ink plain = ink_of(paragraph_of(mt::make_text(u"x")));
    Ink raised = ink_of(paragraph_of(element("MathSuperscriptElement",
                                             {{"Base", mt::make_text(u"x")}, {"Superscript", mt::make_text(u"2")}})));
    Ink lowered = ink_of(paragraph_of(element("MathSubscriptElement",
                                              {{"Base", mt::make_text(u"x")}, {"Subscript", mt::make_text(u"2")}})));
    EXPECT_LT(raised.top, plain.top);
    EXPECT_GT(lowered.bottom, plain.bottom);
    EXPECT_GT(raised.right, plain.right);
    EXPECT_GT(lowered.right, plain.right);
}

TEST(MathRender, NaryLimitsStandAboveAndBelow) {
    Gen sum = element("MathNaryOperator", {{"Base", mt::make_text(u"x")}});
    Gen limited = element("MathNaryOperator", {{"Base", mt::make_text(u"x")},
                                               {"Subscript", mt::make_text(u"i")},
                                               {"Superscript", mt::make_text(u"n")}});
    Ink bare = ink_of(paragraph_of(sum));
    Ink with_limits = ink_of(paragraph_of(limited));
    EXPECT_LT(with_limits.top, bare.top);
    EXPECT_GT(with_limits.bottom, bare.bottom);
}

TEST(MathRender, RadicalAndDelimitersWidenTheirContent) {
    Ink plain = ink_of(paragraph_of(mt::make_text(u"x")));
    Ink root = ink_of(paragraph_of(element("MathRadical", {{"Base", mt::make_text(u"x")}})));
    Gen arguments = mt::make_element("MathBlock");
    arguments->add_item(ObjectPtr(mt::make_text(u"x")));
    Ink fenced = ink_of(paragraph_of(element("MathDelimiter", {{"Arguments", arguments}})));
    EXPECT_LT(root.top, plain.top);  // the sign's bar runs over the base
    EXPECT_GT(root.right - root.left, plain.right - plain.left);
    EXPECT_GT(fenced.right - fenced.left, plain.right - plain.left);
}

TEST(MathRender, MeasureMatchesLines) {
    Page page;
    Gen paragraph = paragraph_of(mt::make_text(u"ab"));
    paragraph->add_item(ObjectPtr([] {
        Gen block = mt::make_element("MathBlock");
        block->add_item(ObjectPtr(mt::make_text(u"c")));
        return block;
    }()));
    render::MathExtent extent = render::measure_math_paragraph(page.cr, *paragraph, 40);
    EXPECT_GT(extent.width, 0);
    EXPECT_DOUBLE_EQ(extent.ascent, 30);
    EXPECT_DOUBLE_EQ(extent.descent, 10 + 40);
}

}  // namespace
