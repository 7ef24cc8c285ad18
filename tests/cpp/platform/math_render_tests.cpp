// The math paragraph drawing: where the parts of a formula land on a white
// page (a fraction's numerator above its bar and denominator, scripts raised
// and lowered beside their base, an n-ary operator's limits above and below
// it, matrix cells in rows and columns, limits, accents, bars, grouping
// characters and boxes around their base), and a hostile deep nesting.
#include <gtest/gtest.h>

#include <cairo.h>
#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "gen/shim_support.h"
#include "presentation/mathtext/math_tree.h"
#include "presentation/render/math_render.h"
#include "gen_ns_mathtext_delegates.h"

namespace {

using namespace velmora::standin;
namespace mt = mathtext;
namespace en = enums::Velmora::Dudeze::MathText;
using Gen = std::shared_ptr<gen::GenObject>;

// Builds formula trees by hand, draws them in black on a white page and compares the bounding
// boxes of the dark pixels. Page::draw puts each formula at the same place, x = 20 with the
// baseline at y = 100 and size 40, so boxes from different pages can be compared directly. Most
// checks set a construct against its plain base drawn alone by ink_of, or cut one page into
// windows to see which part lies where. The builder helpers assemble the trees, and empty_row and
// empty_column find the gaps that separate rows and columns. The last test is about recursion
// depth instead and draws on a thread with a small stack.
constexpr int kWidth = 300, kHeight = 200;

Gen element(const char* kind, std::initializer_list<std::pair<const char*, Gen>> parts) {
    Gen made = mt::make_element(kind);
    // Parts that are not listed stay unset, which is how the tests get an operator without limits.
    for (const auto& [name, part] : parts) made->set(name, ObjectPtr(part));
    return made;
}

// A block inside a paragraph is one line of it, so this makes a paragraph of a single line.
Gen paragraph_of(const Gen& content) {
    Gen block = mt::make_element("MathBlock");
    block->add_item(ObjectPtr(content));
    Gen paragraph = mt::make_element("MathParagraph");
    paragraph->add_item(ObjectPtr(block));
    return paragraph;
}

// The rows and columns where ink lies, on a white page drawn with black.
struct Ink {
    // The box starts inside out, so the first dark pixel sets all four edges. If none is found,
    // bottom stays -1 and any() is false; width() would then be -300, so tests check any() where a
    // window might be empty.
    int top = kHeight, bottom = -1, left = kWidth, right = -1;
    bool any() const { return bottom >= 0; }
    // Both edges belong to the ink, hence the 1: columns 20 to 24 are 5 wide.
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    // The division keeps halves, as an even number of columns has its middle between two pixels.
    double middle_x() const { return (left + right) / 2.0; }
};

struct Page {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);

    Page() {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        // Black is left as the current source because the drawing call below passes no colour.
        cairo_set_source_rgb(cr, 0, 0, 0);
    }
    ~Page() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    void draw(const Gen& paragraph) {
        // The arguments are the left edge, the baseline and the font size. With size 40 the math
        // axis lies 12 pixels above the baseline, at y = 88, a row many of the checks rely on.
        // Drawing adds to what is on the page, so each formula gets a fresh one.
        render::draw_math_paragraph(cr, *paragraph, 20, 100, 40);
        cairo_surface_flush(surface);
    }
    // Ink within the columns [x0, x1) and rows [y0, y1).
    Ink ink(int x0 = 0, int x1 = kWidth, int y0 = 0, int y1 = kHeight) {
        // Edges are recorded in page coordinates, not relative to the window, so results from
        // different windows can be compared as they are.
        Ink found;
        unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                uint32_t pixel = *reinterpret_cast<uint32_t*>(data + y * stride + x * 4);
                // Black on white gives greys whose channels are all equal, so the lowest byte is
                // enough; below 128 means more than half covered, which drops faint smoothed
                // edges.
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
    // These are rows 87 and 88, on either side of the axis. The upper window ends at row 84 and
    // the lower starts at 91, so the bar's smoothed edges fall into neither.
    Ink bar = page.ink(0, kWidth, 100 - 12 - 1, 100 - 12 + 1);
    Ink below = page.ink(0, kWidth, 100 - 12 + 3, kHeight);
    ASSERT_TRUE(above.any());
    ASSERT_TRUE(bar.any());
    ASSERT_TRUE(below.any());
    // Together the two comparisons say that the column ranges of numerator and denominator
    // overlap, whatever their widths.
    EXPECT_LT(above.left, below.right);
    EXPECT_LT(below.left, above.right);
    // The bar must reach at least as far as the wider of the two on both sides.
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
    // The base starts at the same place in all three drawings, so a larger right edge means that
    // the script stands after it.
    EXPECT_GT(raised.right, plain.right);
    EXPECT_GT(lowered.right, plain.right);
}

TEST(MathRender, NaryLimitsStandAboveAndBelow) {
    // No operator character is set, so this also covers the sign drawn by default.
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
    // A delimiter takes its content as a block under "Arguments", not as a single "Base".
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
    // The second block becomes a second line of the paragraph.
    paragraph->add_item(ObjectPtr([] {
        Gen block = mt::make_element("MathBlock");
        block->add_item(ObjectPtr(mt::make_text(u"c")));
        return block;
    }()));
    render::MathExtent extent = render::measure_math_paragraph(page.cr, *paragraph, 40);
    EXPECT_GT(extent.width, 0);
    // At size 40 a line has 30 above its baseline and 10 below. The extent is taken from the first
    // baseline, so the second line adds its full height of 40 to the descent only.
    EXPECT_DOUBLE_EQ(extent.ascent, 30);
    EXPECT_DOUBLE_EQ(extent.descent, 10 + 40);
}


// ---------------------------------------------------------------- helpers of the layouts below

Gen text(const char16_t* value) { return mt::make_text(value); }

// The element is changed in place and the same one is returned, so a call can be nested in an
// expression, but an element that is passed in twice keeps the values of both calls. Numbers need
// an explicit type, since a gen::Value holds them by type.
Gen with(Gen made, std::initializer_list<std::pair<const char*, gen::Value>> values) {
    for (const auto& [name, value] : values) made->set(name, value);
    return made;
}

Gen block_of(std::initializer_list<Gen> items) {
    Gen block = mt::make_element("MathBlock");
    for (const Gen& item : items) block->add_item(ObjectPtr(item));
    return block;
}

// A matrix of `columns` columns whose cells hold `cells`, row by row.
Gen matrix_of(int64_t columns, std::initializer_list<const char16_t*> cells) {
    Gen matrix = mt::make_element("MathMatrix");
    // Cells go in as one flat list, each in a block of its own; only the counts set below divide
    // them into rows.
    for (const char16_t* cell : cells) matrix->add_item(ObjectPtr(block_of({text(cell)})));
    matrix->set("ColumnCount", columns);
    // `columns` must be above zero and divide the number of cells: four cells in 2 columns make 2
    // rows.
    matrix->set("RowCount", static_cast<int64_t>(cells.size()) / columns);
    return matrix;
}

// The first ink-free row strictly inside `ink` (-1 for none).
int empty_row(Page& page, const Ink& ink) {
    // The outer rows hold ink by definition, so the scan runs between them: ink in rows 10 to 17
    // and 22 to 30 gives 18. Tests then cut the page at that row. The cells contain only the
    // letter x, because a letter with a gap of its own, such as i, would be split instead.
    for (int y = ink.top + 1; y < ink.bottom; ++y)
        if (!page.ink(ink.left, ink.right + 1, y, y + 1).any()) return y;
    return -1;
}
int empty_column(Page& page, const Ink& ink) {
    // The same scan across columns. It suits cells of one letter, as the space between two letters
    // would be found too.
    for (int x = ink.left + 1; x < ink.right; ++x)
        if (!page.ink(x, x + 1, ink.top, ink.bottom + 1).any()) return x;
    return -1;
}

TEST(MathRender, SkewedFractionRaisesItsNumeratorBeforeTheSlash) {
    // The type is the only difference between the two fractions, so the changes in width and
    // height come from the layout.
    auto fraction = [](int64_t type) {
        return with(element("MathFraction", {{"Numerator", mt::make_text(u"x")}, {"Denominator", mt::make_text(u"y")}}),
                    {{"FractionType", type}});
    };
    Ink stacked = ink_of(paragraph_of(fraction(en::MathFractionTypes[0])));
    Page page;
    page.draw(paragraph_of(fraction(en::MathFractionTypes[1])));
    Ink skewed = page.ink();
    EXPECT_GT(skewed.width(), stacked.width());
    EXPECT_LT(skewed.height(), stacked.height());
    // The numerator's ink is in the upper left, the denominator's in the lower right.
    int third = skewed.width() / 3;
    // Only the outer thirds are looked at, to keep most of the slash in the middle out of the
    // comparison.
    Ink left = page.ink(skewed.left, skewed.left + third), right = page.ink(skewed.right - third, skewed.right + 1);
    // The numerator must rise more than 5 pixels above an x standing on the text line, so it is
    // truly raised and not merely placed to the left.
    EXPECT_LT(left.top, ink_of(paragraph_of(mt::make_text(u"x"))).top - 5);
    EXPECT_LT(left.bottom, right.bottom);
}

// ---------------------------------------------------------------- matrices and arrays

TEST(MathRender, MatrixCellsStandInRowsAndColumns) {
    Page page;
    page.draw(paragraph_of(matrix_of(2, {u"x", u"x", u"x", u"x"})));
    Ink all = page.ink();
    ASSERT_TRUE(all.any());
    int row = empty_row(page, all), column = empty_column(page, all);
    ASSERT_GT(row, 0);
    ASSERT_GT(column, 0);
    // The gaps cut the page into four quarters, and each must hold a cell.
    for (auto [x0, x1] : {std::pair{0, column}, std::pair{column, kWidth}})
        for (auto [y0, y1] : {std::pair{0, row}, std::pair{row, kHeight}})
            EXPECT_TRUE(page.ink(x0, x1, y0, y1).any()) << x0 << "," << y0;
    // Centred on the math axis (12 px above the baseline).
    EXPECT_NEAR((all.top + all.bottom) / 2.0, 100 - 12, 6);
}

TEST(MathRender, MatrixColumnsAlignTheirCells) {
    struct Case {
        int64_t alignment;
        // A pointer to a member of Ink lets one loop compare either edge; null selects the
        // middles.
        int Ink::*edge;  // the edge the two rows share (nullptr: their middles)
    };
    // In the order of the cases, the constants align to the left, to the right and to the centre.
    for (const Case& c : {Case{en::MathHorizontalAlignment[1], &Ink::left}, Case{en::MathHorizontalAlignment[3], &Ink::right},
                          Case{en::MathHorizontalAlignment[2], nullptr}}) {
        // The setting belongs to one column and its name ends in the column's index, here 0 for
        // the only column.
        Gen matrix = with(matrix_of(1, {u"x", u"xxxx"}), {{"ColumnAlignment.0", c.alignment}});
        Page page;
        page.draw(paragraph_of(matrix));
        Ink all = page.ink();
        int split = empty_row(page, all);
        ASSERT_GT(split, 0);
        Ink top = page.ink(0, kWidth, 0, split), bottom = page.ink(0, kWidth, split, kHeight);
        if (c.edge)
            EXPECT_NEAR(top.*c.edge, bottom.*c.edge, 2) << c.alignment;
        else
            EXPECT_NEAR(top.middle_x(), bottom.middle_x(), 2) << c.alignment;
        // The second row has to be clearly wider, or all three alignments would look the same and
        // the checks above would prove nothing.
        EXPECT_GT(bottom.width(), 2 * top.width());
    }
}

TEST(MathRender, MatrixJustificationPlacesItOnTheBaseline) {
    // Top: the first row's baseline is the line's; bottom: the last row's.
    for (auto [justification, first_row] : {std::pair{en::MathVerticalAlignment[1], true},
                                            std::pair{en::MathVerticalAlignment[3], false}}) {
        Page page;
        page.draw(paragraph_of(with(matrix_of(1, {u"x", u"x"}), {{"BaseJustification", justification}})));
        Ink all = page.ink();
        int split = empty_row(page, all);
        ASSERT_GT(split, 0);
        Ink row = first_row ? page.ink(0, kWidth, 0, split) : page.ink(0, kWidth, split, kHeight);
        // An x has no descender, so its lowest ink marks the baseline of its row, which must be
        // the line's at y = 100.
        EXPECT_NEAR(row.bottom, 100, 2) << justification;
    }
}

TEST(MathRender, MatrixGapsAndWidthsFollowTheirRules) {
    auto width_of = [](std::initializer_list<std::pair<const char*, gen::Value>> values) {
        return ink_of(paragraph_of(with(matrix_of(2, {u"x", u"x"}), values))).width();
    };
    auto height_of = [](std::initializer_list<std::pair<const char*, gen::Value>> values) {
        return ink_of(paragraph_of(with(matrix_of(1, {u"x", u"x"}), values))).height();
    };
    // With nothing set, the gap between columns is one em, which is 40 at this size; the sums
    // below start from that.
    int single = width_of({});
    EXPECT_NEAR(width_of({{"ColumnGapRule", en::MathSpacingRules[2]}}), single + 40, 2);  // double: one em more
    // The exact rule replaces the default gap instead of adding to it, so the 40 is taken off
    // before the 100 is added.
    EXPECT_NEAR(width_of({{"ColumnGapRule", en::MathSpacingRules[3]}, {"ColumnGap", int64_t{100}}}), single - 40 + 100, 2);
    // Both columns are widened to 100, so with the gap of 40 the two cells start 140 apart, and
    // the letter's own width comes on top.
    EXPECT_GE(width_of({{"MinColumnWidth", int64_t{100}}}), 100 + 40);
    int rows = height_of({});
    EXPECT_NEAR(height_of({{"RowGapRule", en::MathSpacingRules[1]}}), rows + 24, 2);  // half a line more
    // The default gap between rows is 8, and the exact 50 takes its place.
    EXPECT_NEAR(height_of({{"RowGapRule", en::MathSpacingRules[3]}, {"RowGap", int64_t{50}}}), rows - 8 + 50, 2);
}

TEST(MathRender, MatrixWithCountsBeyondItsCellsIsDrawn) {
    // These values override the valid counts from matrix_of. The layout has to go by the two cells
    // that exist: reserving room for or walking through 2^40 columns would not finish, and a
    // negative row count must not hide the cells.
    Gen matrix = with(matrix_of(1, {u"x", u"x"}), {{"ColumnCount", int64_t{1} << 40}, {"RowCount", int64_t{-5}}});
    Ink ink = ink_of(paragraph_of(matrix));
    EXPECT_TRUE(ink.any());
}

TEST(MathRender, ArrayStacksItsRowsApartByTheirSpacing) {
    auto array = [](std::initializer_list<std::pair<const char*, gen::Value>> values) {
        Gen made = with(mt::make_element("MathArray"), values);
        // Each item of the arguments block becomes a row. Rows of different width let the check
        // below see that they are centred.
        made->set("Arguments", ObjectPtr(block_of({text(u"x"), text(u"xxx")})));
        return paragraph_of(made);
    };
    Page single, exact;
    single.draw(array({}));
    exact.draw(array({{"RowSpacingRule", en::MathRowSpacingRule[3]}, {"RowSpacing", int64_t{40}}}));
    Ink a = single.ink(), b = exact.ink();
    int split_a = empty_row(single, a), split_b = empty_row(exact, b);
    ASSERT_GT(split_a, 0);
    ASSERT_GT(split_b, 0);
    Ink top = single.ink(0, kWidth, 0, split_a), bottom = single.ink(0, kWidth, split_a, kHeight);
    EXPECT_NEAR(top.middle_x(), bottom.middle_x(), 2);  // rows centred on each other
    EXPECT_GT(b.height(), a.height() + 20);             // 40 pt between the rows instead of a small gap
}

// ---------------------------------------------------------------- limits, functions, n-ary operators

TEST(MathRender, LimitStandsCentredBelowOrAboveItsBase) {
    Ink plain = ink_of(paragraph_of(text(u"lim")));
    for (bool upper : {false, true}) {
        Gen limit = with(element("MathLimit", {{"Base", text(u"lim")}, {"Limit", text(u"n")}}), {{"UpperLimit", upper}});
        Page page;
        page.draw(paragraph_of(limit));
        Ink all = page.ink();
        // The windows begin a little outside the base's own ink, so its smoothed edge is not taken
        // for the limit.
        Ink part = upper ? page.ink(0, kWidth, 0, plain.top - 1) : page.ink(0, kWidth, plain.bottom + 2, kHeight);
        ASSERT_TRUE(part.any()) << upper;
        // The limit is narrower than the base and does not shift it, so the middle of the base
        // drawn alone is the right reference.
        EXPECT_NEAR(part.middle_x(), plain.middle_x(), 3) << upper;
        EXPECT_LT(part.width(), plain.width());
        // On the side away from the limit the ink must end exactly where the plain base ends: the
        // base keeps its size and its baseline.
        EXPECT_EQ(upper ? all.bottom : all.top, upper ? plain.bottom : plain.top);
    }
}

TEST(MathRender, FunctionNameStandsBeforeItsArgument) {
    Ink joined = ink_of(paragraph_of(text(u"sinx")));
    Ink function = ink_of(paragraph_of(element("MathFunction", {{"Name", text(u"sin")}, {"Base", text(u"x")}})));
    // The letters are the same in both drawings, so equal top and bottom edges mean that name and
    // argument keep the normal size and baseline.
    EXPECT_EQ(function.top, joined.top);
    EXPECT_EQ(function.bottom, joined.bottom);
    EXPECT_GT(function.width(), joined.width() + 3);  // a thin space between them
}

TEST(MathRender, NaryLimitsFollowTheirLocation) {
    auto nary = [](char16_t sign, std::initializer_list<std::pair<const char*, gen::Value>> values, bool limits) {
        Gen made = element("MathNaryOperator", {{"Base", text(u"x")}});
        // The flag sets both limits or neither, and `values` are applied after them, so a case can
        // still hide one or move them.
        if (limits) {
            made->set("Subscript", ObjectPtr(text(u"i")));
            made->set("Superscript", ObjectPtr(text(u"n")));
        }
        made->set("Operator", uint64_t{sign});
        return ink_of(paragraph_of(with(made, values)));
    };
    // A sum's short limits sit over and under it; an integral's beside it.
    Ink sum = nary(u'∑', {}, false), integral = nary(u'∫', {}, false);
    // Limits above and below that are narrower than the sign add no width, whereas limits beside
    // it push the operand to the right. Width alone therefore tells the two layouts apart.
    EXPECT_NEAR(nary(u'∑', {}, true).width(), sum.width(), 1);
    EXPECT_GT(nary(u'∫', {}, true).width(), integral.width() + 5);
    // An explicit location wins over the sign's habit, in both directions.
    EXPECT_NEAR(nary(u'∫', {{"LimitLocation", en::MathLimitLocations[1]}}, true).width(), integral.width(), 1);
    EXPECT_GT(nary(u'∑', {{"LimitLocation", en::MathLimitLocations[2]}}, true).width(), sum.width() + 5);
    // A sign grown with a tall operand.
    Gen tall = element("MathFraction", {{"Numerator", element("MathFraction", {{"Numerator", text(u"a")}, {"Denominator", text(u"b")}})},
                                        {"Denominator", text(u"c")}});
    Gen grown = with(element("MathNaryOperator", {{"Base", tall}}), {{"Operator", uint64_t{u'∑'}}});
    Ink plain_sign = ink_of(paragraph_of(with(element("MathNaryOperator", {{"Base", tall}}), {{"Operator", uint64_t{u'∑'}}})));
    // `grown` itself is changed here. Its twin above leaves the property unset and shows that the
    // sign does not grow by default.
    Ink grown_sign = ink_of(paragraph_of(with(grown, {{"GrowToMatchOperandHeight", true}})));
    // The operand is the same in both, so extra width can only come from the larger sign.
    EXPECT_GT(grown_sign.right - grown_sign.left, plain_sign.right - plain_sign.left);
    // Hidden limits are not drawn.
    Ink hidden = nary(u'∑', {{"HideSubscript", true}}, true);
    // Without its subscript the sum reaches no lower than the bare one, while the superscript
    // still raises the top.
    EXPECT_EQ(hidden.bottom, sum.bottom);
    EXPECT_LT(hidden.top, sum.top);
}

// ---------------------------------------------------------------- delimiters

TEST(MathRender, DelimitersGrowWithWhatTheyEnclose) {
    Gen fraction = element("MathFraction", {{"Numerator", text(u"x")}, {"Denominator", text(u"y")}});
    // With a fraction as superscript the content reaches much further above the axis than below
    // it, which is what separates the two delimiter shapes tested below.
    Gen raised = element("MathSuperscriptElement", {{"Base", text(u"x")}, {"Superscript", fraction}});
    // The ink of `content` fenced, and of its opening fence (the columns left of the content).
    auto fenced = [](const Gen& content, std::initializer_list<std::pair<const char*, gen::Value>> values) {
        Ink inner = ink_of(paragraph_of(content));
        Page page;
        page.draw(paragraph_of(with(mt::delimiter({content}, u'(', u')', u'|'), values)));
        Ink all = page.ink();
        // Both fences are taken to be equally wide: ink 70 wide around content of 40 leaves 15 for
        // each. The window then takes 13 columns, 2 fewer, to stay clear of the content, and at
        // least one column if there are no fences.
        int fence = (all.width() - inner.width()) / 2;
        return std::pair{all, page.ink(all.left, all.left + std::max(1, fence - 2), 0, kHeight)};
    };
    Ink inner = ink_of(paragraph_of(fraction));
    // The first figure allows a small shortfall, the second makes sure that a fence which may not
    // grow is visibly shorter than the fraction.
    EXPECT_GE(fenced(fraction, {}).second.height(), inner.height() * 0.95);
    EXPECT_LT(fenced(fraction, {{"GrowToMatchOperandHeight", false}}).second.height(), inner.height() * 0.8);
    // Centred fences reach as far below the axis as above it; matching ones
    // end with the content.
    Ink centred = fenced(raised, {}).second;
    Ink matched = fenced(raised, {{"DelimiterShape", en::MathDelimiterShape[1]}}).second;
    // Both shapes reach the top of the content. They differ below, where the centred fence repeats
    // its upper reach under the axis and the matching one stops with the content.
    EXPECT_NEAR(centred.top, matched.top, 2);
    EXPECT_GT(centred.bottom, matched.bottom + 4);
    EXPECT_NEAR((centred.top + centred.bottom) / 2.0, 100 - 12, 3);
    // No characters, no fences.
    Ink bare = fenced(fraction, {{"BeginningCharacter", uint64_t{0}}, {"EndingCharacter", uint64_t{0}}}).first;
    // A character of 0 removes the fence together with its space, so the width falls back to that
    // of the content.
    EXPECT_NEAR(bare.width(), inner.width(), 1);
}

// ---------------------------------------------------------------- accents, bars, grouping characters, boxes

TEST(MathRender, AccentSitsCentredAboveItsBase) {
    Ink plain = ink_of(paragraph_of(text(u"x")));
    // Two combining marks and one ordinary character are tried, as both kinds may be given and
    // must end up in the same place.
    for (char16_t mark : {u'\u0303', u'\u0307', u'^'}) {
        Gen accent = with(element("MathAccent", {{"Base", text(u"x")}}), {{"Character", uint64_t{mark}}});
        Page page;
        page.draw(paragraph_of(accent));
        Ink all = page.ink(), above = page.ink(0, kWidth, 0, plain.top - 1);
        ASSERT_TRUE(above.any()) << int(mark);
        EXPECT_LT(all.top, plain.top - 3) << int(mark);
        // The base must not be pushed down to make room for the accent.
        EXPECT_EQ(all.bottom, plain.bottom) << int(mark);
        EXPECT_NEAR(above.middle_x(), plain.middle_x(), 3) << int(mark);
    }
}

TEST(MathRender, BarRunsOverOrUnderItsBase) {
    Ink plain = ink_of(paragraph_of(text(u"xx")));
    for (auto [position, over] : {std::pair{en::MathTopBotPositions[1], true}, std::pair{en::MathTopBotPositions[2], false}}) {
        Gen bar = with(element("MathBar", {{"Base", text(u"xx")}}), {{"Position", position}});
        Page page;
        page.draw(paragraph_of(bar));
        Ink line = over ? page.ink(0, kWidth, 0, plain.top - 1) : page.ink(0, kWidth, plain.bottom + 2, kHeight);
        ASSERT_TRUE(line.any()) << over;
        // The bar has to span the base to within 2 pixels, and its height of at most 4 shows that
        // it is a rule and not a stretched character.
        EXPECT_GE(line.width(), plain.width() - 2) << over;
        EXPECT_LE(line.height(), 4) << over;
    }
}

TEST(MathRender, GroupingCharacterStretchesAlongItsBase) {
    Ink plain = ink_of(paragraph_of(text(u"xxxx")));
    for (auto [position, below] : {std::pair{en::MathTopBotPositions[2], true}, std::pair{en::MathTopBotPositions[1], false}}) {
        Gen group = with(element("MathGroupingCharacter", {{"Base", text(u"xxxx")}}),
                         {{"Position", position}, {"Character", uint64_t{below ? u'⏟' : u'⏞'}}});
        Page page;
        page.draw(paragraph_of(group));
        Ink mark = below ? page.ink(0, kWidth, plain.bottom + 2, kHeight) : page.ink(0, kWidth, 0, plain.top - 1);
        ASSERT_TRUE(mark.any()) << below;
        // The brace has to stretch over four letters, far more than its normal width, and a height
        // above 5 shows that it is still a brace and not a flat bar.
        EXPECT_GE(mark.width(), plain.width() * 0.9) << below;
        EXPECT_GT(mark.height(), 5) << below;
    }
}

TEST(MathRender, GroupingJustifiedAwayFromTheBaseMovesTheGroup) {
    // Below its base and justified to the bottom, the group is raised: the
    // character's foot where the base's foot was (10 px under the baseline).
    Ink plain = ink_of(paragraph_of(text(u"xxxx")));
    auto group = [](int64_t justification) {
        return ink_of(paragraph_of(with(element("MathGroupingCharacter", {{"Base", text(u"xxxx")}}),
                                        {{"Position", en::MathTopBotPositions[2]},
                                         {"VerticalJustification", justification}})));
    };
    Ink hanging = group(en::MathTopBotPositions[1]), raised = group(en::MathTopBotPositions[2]);
    // Justified to the top, the base stays on the text line and the brace hangs below it.
    EXPECT_EQ(hanging.top, plain.top);
    EXPECT_LT(raised.top, plain.top - 5);
    // The foot of a line is 10 below its baseline at size 40, so y = 110, with one more pixel for
    // a smoothed edge.
    EXPECT_LE(raised.bottom, 100 + 10 + 1);
    EXPECT_GT(hanging.bottom, raised.bottom + 10);
}

TEST(MathRender, BorderBoxFramesItsBase) {
    Ink plain = ink_of(paragraph_of(text(u"x")));
    Ink framed = ink_of(paragraph_of(element("MathBorderBox", {{"Base", text(u"x")}})));
    EXPECT_LT(framed.left, plain.left - 2);
    EXPECT_GT(framed.right, plain.right + 2);
    EXPECT_LT(framed.top, plain.top - 2);
    EXPECT_GT(framed.bottom, plain.bottom + 2);
    // Sides hidden and a horizontal strike: only the strike widens the base.
    Gen struck = with(element("MathBorderBox", {{"Base", text(u"x")}}),
                      {{"HideTop", true}, {"HideBottom", true}, {"HideLeft", true}, {"HideRight", true},
                       {"StrikethroughHorizontal", true}});
    Ink strike = ink_of(paragraph_of(struck));
    // The strike runs through the middle, so the height stays that of the letter; its extra width
    // comes from the space the box keeps around its base.
    EXPECT_EQ(strike.top, plain.top);
    EXPECT_EQ(strike.bottom, plain.bottom);
    EXPECT_GT(strike.width(), plain.width() + 6);
    // A box draws its base alone.
    Ink boxed = ink_of(paragraph_of(element("MathBox", {{"Base", text(u"x")}})));
    // Nothing is added and nothing moves, so the edges must match to the pixel.
    EXPECT_EQ(boxed.left, plain.left);
    EXPECT_EQ(boxed.top, plain.top);
    EXPECT_EQ(boxed.right, plain.right);
}

TEST(MathRender, PreScriptsStandBeforeTheirBase) {
    for (auto [kind, before] : {std::pair{"MathLeftSubSuperscriptElement", true},
                                std::pair{"MathRightSubSuperscriptElement", false}}) {
        Gen scripted = element(kind, {{"Base", text(u"x")}, {"Subscript", text(u"1")}, {"Superscript", text(u"2")}});
        Page page;
        page.draw(paragraph_of(scripted));
        // This window ends 24 above the baseline, higher than an x reaches, so only the
        // superscript can show in it.
        Ink all = page.ink(), raised = page.ink(0, kWidth, 0, 100 - 24);
        ASSERT_TRUE(raised.any()) << kind;
        if (before)
            EXPECT_LT(raised.right, all.right - 10) << kind;
        else
            EXPECT_GT(raised.left, all.left + 10) << kind;
    }
}

// ---------------------------------------------------------------- hostile input

// Runs `work` on a thread with a small stack (512 KiB): drawing a deep tree
// there shows whether its depth is bounded.
void on_small_stack(const std::function<void()>& work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // The size has to be set before the thread is created, as it cannot be changed afterwards.
    pthread_attr_setstacksize(&attributes, 512 * 1024);
    pthread_t thread;
    // A lambda without captures converts to the plain function pointer that pthread_create wants;
    // the work itself travels through the void pointer.
    auto body = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    // The cast only fits the parameter type, and the body turns the pointer back into a const one.
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_EQ(pthread_create(&thread, &attributes, body, const_cast<std::function<void()>*>(&work)), 0);
    // The thread uses the caller's function object by address, so it must end before this returns.
    // Joining also makes what it wrote visible to the caller.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

TEST(MathRender, DeepNestingIsDrawnToABoundedDepth) {
    // Each of these kinds takes its content as "Base", so a single line in the loop can nest them
    // all.
    const char* kinds[] = {"MathBar", "MathBox", "MathAccent", "MathBorderBox", "MathGroupingCharacter", "MathRadical",
                           "MathLimit", "MathFunction"};
    Gen current = text(u"x");
    for (int i = 0; i < 3000; ++i) {
        const char* kind = kinds[i % std::size(kinds)];
        // The order of the tests matters where both match: at i = 98 the delimiter is chosen over
        // the fraction. Mixing the kinds means that a kind which failed to pass the depth on would
        // let the recursion run deep.
        if (i % 9 == 8)
            current = mt::delimiter({current, text(u"y")}, u'[', u']', u',');
        else if (i % 11 == 10)
            current = element("MathFraction", {{"Numerator", current}, {"Denominator", text(u"z")}});
        else
            current = element(kind, {{"Base", current}});
    }
    Gen paragraph = paragraph_of(current);
    Page page;
    render::MathExtent extent;
    // Measuring and drawing are both run on the small stack, so the depth has to be bounded in
    // each. The extent is written through the captured reference and read after the join.
    on_small_stack([&] {
        extent = render::measure_math_paragraph(page.cr, *paragraph, 40);
        page.draw(paragraph);
    });
    EXPECT_TRUE(std::isfinite(extent.width) && std::isfinite(extent.ascent) && std::isfinite(extent.descent));
    // Cutting the tree off at some depth must still leave the outer levels visible.
    EXPECT_TRUE(page.ink().any());
}

}  // namespace
