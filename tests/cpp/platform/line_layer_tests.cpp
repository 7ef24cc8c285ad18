// The slide picture's line layer over the effective line of a shape: what a
// line draws on a white page (dashes with gaps, arrow heads at the end they
// are set on, compound lines, inset outlines), what "no line" and an
// undefined line leave, and how the line resolves through the shape's style.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "gen/shim_support.h"
#include "gen_formatting_enums_delegates.h"
#include "presentation/lines/line_model.h"
#include "presentation/model/model.h"
#include "presentation/render/layers.h"

namespace {

using namespace velmora::standin;
namespace en = enums::Velmora::Dudeze;
namespace ln = lines;
using Gen = std::shared_ptr<gen::GenObject>;

// Paints lines with render::paint_line on a small cairo image and reads the pixels back, or asks
// shape_line and effective_line for the resolved values without drawing. Page ties the two sides
// together: it owns the image and a shape whose line format and fill the tests go on editing. A
// drawing test sets its properties first, then traces a path and paints, and samples pixels last.
// The EffectiveLine tests show where a value comes from: the shape's own line format, then the
// style it refers to, which the document's theme may supply.
constexpr int kWidth = 200, kHeight = 100;

Gen red_colour() {
    auto colour = std::make_shared<gen::GenObject>("Velmora.Dudeze.ColorFormat");
    // The record's bytes run alpha, red, green, blue, so this is opaque red.
    ln::set_colour_record(*colour, "Color", {255, 255, 0, 0});
    colour->set("ColorType", en::ColorType::RGB);
    return colour;
}

// A page of white pixels and a shape whose line format holds what a test sets.
struct Page {
    // Members are initialised in the order they are declared, so the surface must stay above the
    // context that is created on it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    // make_object yields the typed shape that paint() casts to, with the style reference a new
    // shape starts with; the line and fill below are bare objects that hold only what is set on
    // them.
    Gen shape = gen::make_object("Velmora.Dudeze.AutoShape");
    Gen line = std::make_shared<gen::GenObject>("Velmora.Dudeze.LineFormat");
    Gen fill = std::make_shared<gen::GenObject>("Velmora.Dudeze.LineFillFormat");

    // A new ARGB32 surface is transparent black, which is_white would reject, so the page is
    // painted white first. The line and fill are attached here and stay shared, so later changes
    // through `line` and `fill` reach the shape.
    Page() {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        shape->set("LineFormat", ObjectPtr(line));
        line->set("FillFormat", ObjectPtr(fill));
    }
    // cairo_create took a reference of its own on the surface, so both references must be dropped
    // before the pixels are freed.
    ~Page() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }

    // A solid red line of `width` points.
    void red(double width) {
        fill->set("FillType", en::FillType::Solid);
        fill->set("SolidFillColor", ObjectPtr(red_colour()));
        line->set("Width", width);
    }
    bool stroke_across() {
        // Painting leaves the path in place, so a second call on the same page has to clear it
        // first.
        cairo_new_path(cr);
        cairo_move_to(cr, 20, 50);
        cairo_line_to(cr, 180, 50);
        return paint();
    }
    // The result is the answer of paint_line: true when the shape's line is defined, even if it is
    // defined as no line, and false when nothing defines it. The shape must be a model::Shape, as
    // the cast is dereferenced directly.
    bool paint() {
        auto* typed = dynamic_cast<model::Shape*>(shape.get());
        return render::paint_line(cr, render::look_of(*typed), render::Box{0, 0, kWidth, kHeight});
    }
    // True when the pixel is (mostly) red, false when white; fails otherwise.
    bool is_red(int x, int y) {
        // Cairo may hold back drawing, so the surface is flushed before its memory is read. Rows
        // are found by the stride, which can be larger than 4 bytes times the width.
        cairo_surface_flush(surface);
        const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        uint32_t pixel;
        std::memcpy(&pixel, row + 4 * x, 4);
        // ARGB32 pixels are 32-bit words in native byte order with alpha on top, so after the copy
        // into an integer the shifts hold on any byte order.
        unsigned r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff;
        // Red over white lowers green as coverage rises: at 80 percent green is about 51 and the
        // pixel counts as red, at half it is about 128 and the pixel is neither red nor white.
        return r > 200 && g < 100;
    }
    bool is_white(int x, int y) {
        cairo_surface_flush(surface);
        const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        uint32_t pixel;
        std::memcpy(&pixel, row + 4 * x, 4);
        // Alpha is masked off and the rest must be exactly white, so even a faint smoothed edge
        // fails.
        return (pixel & 0xffffff) == 0xffffff;
    }
    // The ranges are half open, x0 to x1 - 1 and y0 to y1 - 1, and by default cover the whole
    // page.
    int red_count(int x0 = 0, int x1 = kWidth, int y0 = 0, int y1 = kHeight) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += is_red(x, y);
        return n;
    }
    // Red pixels beside a 2-point line across y = 50, near x = `around`.
    int red_beside(int around) { return red_count(around - 12, around + 12, 40, 48) + red_count(around - 12, around + 12, 53, 61); }
};

// What a red line of a width and settings draws across the page (or
// around a rectangle): pixels that must be red, pixels that must stay white.
struct Stroke {
    const char* what;
    double width;
    // Property names with enum values, set on the line format after red() has given it its colour
    // and width.
    std::vector<std::pair<const char*, int64_t>> settings;
    std::vector<double> pattern;  // a custom dash pattern (empty: none)
    bool rectangle;               // around (40, 20, 120, 60), else from (20, 50) to (180, 50)
    // A pixel is named by its upper left corner, so (36, 50) is the one just below the middle of a
    // line drawn across y = 50.
    std::vector<std::pair<int, int>> red, white;
};

TEST(LineLayer, StrokesAsTheirSettingsSay) {
    // Dash lengths count in line widths from the start at x = 20. The 8-point dash runs over 20 to
    // 52, leaves 52 to 76 and runs again to 108, so 36 and 92 are red and 64 is white. The custom
    // pattern {1, 9} at width 4 gives 4 on and 36 off, with dashes at 20 to 24 and 60 to 64. Round
    // caps add 4 points to each end of a dash at width 8, so dots of 8 on and 8 off would run
    // together unless the dash is shortened.
    const Stroke cases[] = {
        // dashes of 4 widths, gaps of 3: 32 on, 24 off
        {"thick dashed line has gaps", 8, {{"DashStyle", en::LineDashStyle::Dash}}, {}, false,
         {{36, 50}, {36, 53}, {92, 50}}, {{64, 50}, {100, 60}}},
        {"custom dashes follow the pattern", 4, {{"DashStyle", en::LineDashStyle::Custom}}, {1, 9},
         false, {{21, 50}, {61, 50}}, {{40, 50}}},
        {"round dots keep their gaps", 8,
         {{"DashStyle", en::LineDashStyle::Dot}, {"CapStyle", en::LineCapStyle::Round}},
         {}, false, {{20, 50}, {36, 50}}, {{28, 50}, {44, 50}}},
        {"solid line covers its width, flat caps end at the ends", 6, {}, {}, false,
         {{25, 48}, {100, 52}, {175, 48}}, {{100, 55}, {10, 50}, {190, 50}}},
        {"square caps reach past the ends", 6, {{"CapStyle", en::LineCapStyle::Square}}, {}, false,
         {{18, 50}, {182, 50}}, {{10, 50}}},
        {"closed outlines get no arrow heads", 2,
         {{"EndArrowheadStyle", en::LineArrowheadStyle::Triangle}}, {}, true, {{100, 20}},
         {{43, 23}}},
        {"compound line leaves its gap", 12, {{"Style", en::LineStyle::ThinThin}}, {}, false,
         {{100, 45}, {100, 55}}, {{100, 50}}},
        {"inset line stays inside the outline", 6,
         {{"Alignment", en::LineAlignment::Inset}}, {}, true, {{100, 24}}, {{100, 18}}},
    };
    for (const Stroke& c : cases) {
        Page page;
        page.red(c.width);
        for (const auto& [name, value] : c.settings) page.line->set(name, value);
        // An empty pattern is not set at all, so those cases leave the property absent.
        if (!c.pattern.empty()) ln::set_numbers(*page.line, "CustomDashPattern", c.pattern);
        if (c.rectangle) {
            // The inset case tells the two placements apart here: a centred 6-point line on the
            // top edge y = 20 would cover rows 17 to 22, an inset one covers 20 to 25, so row 24
            // must be red and row 18 white. The arrow case samples (43, 23), just inside the
            // corner where the path starts and closes.
            cairo_rectangle(page.cr, 40, 20, 120, 60);
            ASSERT_TRUE(page.paint()) << c.what;
        } else {
            // At width 6 a flat end stops at x = 20, while a square cap adds 3 points and reaches
            // 17, which makes pixel 18 red. The 12-point compound line covers 44 to 56 and must
            // leave its middle at 50 white.
            ASSERT_TRUE(page.stroke_across()) << c.what;
        }
        for (auto [x, y] : c.red) EXPECT_TRUE(page.is_red(x, y)) << c.what << " at " << x << "," << y;
        for (auto [x, y] : c.white) EXPECT_TRUE(page.is_white(x, y)) << c.what << " at " << x << "," << y;
    }
}

TEST(LineLayer, ArrowHeadShowsAtTheEndItIsSetOn) {
    struct Case {
        const char* property;
        int64_t style;
        bool at_end;
    };
    const Case cases[] = {{"EndArrowheadStyle", en::LineArrowheadStyle::Triangle, true},
                          {"BeginArrowheadStyle", en::LineArrowheadStyle::Triangle, false},
                          {"EndArrowheadStyle", en::LineArrowheadStyle::Oval, true},
                          {"BeginArrowheadStyle", en::LineArrowheadStyle::Diamond, false},
                          {"EndArrowheadStyle", en::LineArrowheadStyle::Stealth, true},
                          {"BeginArrowheadStyle", en::LineArrowheadStyle::Open, false}};
    for (const Case& c : cases) {
        Page page;
        page.red(2);
        page.line->set(c.property, c.style);
        // The largest head size is chosen because a head grows with the line, and at 2 points a
        // small one might hardly leave the rows the line covers.
        page.line->set(c.at_end ? "EndArrowheadWidth" : "BeginArrowheadWidth",
                       en::LineArrowheadWidth::Wide);
        page.line->set(c.at_end ? "EndArrowheadLength" : "BeginArrowheadLength",
                       en::LineArrowheadLength::Long);
        ASSERT_TRUE(page.stroke_across());
        // The path runs from x = 20 to x = 180, so its beginning is on the left. red_beside(180)
        // looks at columns 168 to 191 in rows 40 to 47 and 53 to 60; the line itself covers only
        // rows 49 and 50, so whatever is red there belongs to a head.
        int head = c.at_end ? 180 : 20, tail = c.at_end ? 20 : 180;
        EXPECT_GT(page.red_beside(head), 6) << c.property << " " << c.style;
        EXPECT_EQ(page.red_beside(tail), 0) << c.property << " " << c.style;
        // Halfway along there must be nothing beside the line, whichever end has the head.
        EXPECT_EQ(page.red_beside(100), 0);
    }
}

TEST(LineLayer, NoLineAnswersAndDrawsNothing) {
    Page page;
    page.red(6);
    // The colour and width set by red() stay in place, so the fill type alone has to suppress the
    // drawing.
    page.fill->set("FillType", en::FillType::NoFill);
    // True although nothing is drawn: "no line" is a definite answer, unlike the undefined line of
    // the next test.
    EXPECT_TRUE(page.stroke_across());
    EXPECT_EQ(page.red_count(), 0);
    EXPECT_TRUE(page.is_white(100, 50));
}

TEST(LineLayer, UndefinedLineLeavesTheDefault) {
    Page page;
    auto style = std::make_shared<gen::GenObject>("Velmora.Dudeze.ShapeStyle");
    // A new AutoShape already refers to a line style, which would define the line, so that
    // reference has to be replaced before the undefined case can arise.
    style->set("LineStyleIndex", uint64_t{0});  // refers to no line style
    page.shape->set("ShapeStyle", ObjectPtr(style));
    EXPECT_FALSE(page.stroke_across());
    // With the line format gone as well, neither the shape nor its style says anything about a
    // line.
    page.shape->remove("LineFormat");
    EXPECT_FALSE(page.stroke_across());
    EXPECT_EQ(page.red_count(), 0);
    EXPECT_TRUE(page.is_white(100, 50));
}

TEST(EffectiveLine, NewAutoShapesReferToTheSecondLineStyle) {
    Page page;
    // The page's line format is attached but empty, so the width and colour found here can only
    // come from the style reference the shape was made with.
    ln::Line line = ln::shape_line(*page.shape);
    EXPECT_TRUE(line.defined);
    EXPECT_EQ(line.width, 1.0);
    EXPECT_EQ(line.colour, fill::style_colour(*page.shape, "LineColor"));
    Gen connector = gen::make_object("Velmora.Dudeze.Connector");
    EXPECT_EQ(ln::shape_line(*connector).width, 0.5);
    Gen picture = gen::make_object("Velmora.Dudeze.PictureFrame");
    // A picture frame starts without a line, so the kind of shape decides whether there is a
    // default.
    EXPECT_FALSE(ln::shape_line(*picture).defined);
}

TEST(LineLayer, PathStaysTheCurrentPath) {
    Page page;
    page.red(2);
    page.line->set("EndArrowheadStyle", en::LineArrowheadStyle::Triangle);
    ASSERT_TRUE(page.stroke_across());
    double x, y;
    // Drawing an arrow head may need a shortened or separate path, yet the caller must get its own
    // path back: the current point is the full end (180, 50), not a point pulled back behind the
    // head.
    cairo_get_current_point(page.cr, &x, &y);
    EXPECT_EQ(x, 180);
    EXPECT_EQ(y, 50);
}

TEST(EffectiveLine, StyleReferenceGivesWidthAndColour) {
    Page page;
    auto style = std::make_shared<gen::GenObject>("Velmora.Dudeze.ShapeStyle");
    style->set("LineColor", ObjectPtr(red_colour()));
    // No width is set on the line itself, so 1.5 below comes from the third line style.
    style->set("LineStyleIndex", uint64_t{3});
    page.shape->set("ShapeStyle", ObjectPtr(style));
    // Only the line format is passed in, yet the shape's style takes effect, so the line has to be
    // attached to its shape, as Page does, before it is resolved.
    ln::Line line = ln::effective_line(*page.line);
    EXPECT_TRUE(line.defined);
    EXPECT_EQ(line.width, 1.5);
    EXPECT_EQ(line.colour, (ln::Argb{255, 255, 0, 0}));
    EXPECT_EQ(line.fill_type, en::FillType::Solid);
    // the style's line is drawn in the style's colour
    ASSERT_TRUE(page.stroke_across());
    EXPECT_TRUE(page.is_red(100, 50));
    // the shape's own width wins
    page.line->set("Width", 5.0);
    // The same line gives a new answer after the change, so the values are worked out from the
    // present state at each call.
    EXPECT_EQ(ln::effective_line(*page.line).width, 5.0);
}

TEST(EffectiveLine, ThemeLineStylesWhereTheThemeHasThem) {
    Gen document = gen::make_object("Velmora.Dudeze.Presentation");
    Gen slides = gen::make_object("Velmora.Dudeze.SlideCollection");
    Gen slide = gen::make_object("Velmora.Dudeze.Slide");
    Gen shapes = gen::make_object("Velmora.Dudeze.ShapeCollection");
    // The chain from document to slides, slide, shapes and shape is built by hand because the
    // theme hangs on the document and the shape can reach it only through its owners.
    document->set("Slides", ObjectPtr(slides));
    slides->add_item(ObjectPtr(slide));
    slide->set("Shapes", ObjectPtr(shapes));
    Gen shape = gen::make_object("Velmora.Dudeze.AutoShape");
    shapes->add_item(ObjectPtr(shape));
    auto theme = std::make_shared<gen::GenObject>("Velmora.Dudeze.Theme.MasterTheme");
    auto scheme = std::make_shared<gen::GenObject>("Velmora.Dudeze.Theme.FormatScheme");
    auto styles = std::make_shared<gen::GenObject>("Velmora.Dudeze.Theme.LineFormatCollection");
    document->set("MasterTheme", ObjectPtr(theme));
    theme->set("FormatScheme", ObjectPtr(scheme));
    scheme->set("LineStyles", ObjectPtr(styles));
    // The widths 3 and 7 differ from the 0.5, 1.0 and 1.5 seen without a theme, so the result
    // tells which list was used. The dash style shows that the themed line's other settings come
    // along with its width.
    for (double width : {3.0, 7.0}) {
        auto themed = std::make_shared<gen::GenObject>("Velmora.Dudeze.LineFormat");
        themed->set("Width", width);
        themed->set("DashStyle", en::LineDashStyle::Dot);
        styles->add_item(ObjectPtr(themed));
    }
    auto style = std::make_shared<gen::GenObject>("Velmora.Dudeze.ShapeStyle");
    style->set("LineStyleIndex", uint64_t{2});
    shape->set("ShapeStyle", ObjectPtr(style));
    // Style indexes count from 1, with 0 meaning none: index 2 picks the second themed line, 7
    // points wide.
    ln::Line line = ln::shape_line(*shape);
    EXPECT_EQ(line.width, 7.0);
    EXPECT_EQ(line.dash_style, en::LineDashStyle::Dot);
    style->set("LineStyleIndex", uint64_t{3});  // the theme has two: the stand-in's third
    EXPECT_EQ(ln::shape_line(*shape).width, 1.5);
}

}  // namespace
