// Marks set around a math base: an accent above it, a bar over or under it,
// a grouping character stretched along it, a border box with its hidden
// sides and strikes.
#include <algorithm>
#include <cmath>
#include <string>

#include "presentation/render/math_layout.h"
#include "presentation/model/access.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::render::math {

namespace {


// Accents that widen over a wide base: hat, tilde, bars, caron and arrows.
bool widens(char16_t accent) {
    // Both ends of the ranges count. Grave U+0300 and acute U+0301 lie just below the first range
    // and breve U+0306 just above it, so these keep their own width over any base.
    return (accent >= u'\u0302' && accent <= u'\u0305') || accent == u'\u030C' ||
           (accent >= u'\u20D0' && accent <= u'\u20D7') || accent == u'\u20E1' || accent == u'^' || accent == u'~';
}

}  // namespace

// The outline starts at near, the edge facing the base, and runs reach units away from it; a
// positive reach goes down the page and a negative one up, so one path serves marks above and
// below.
void Layout::brace(char16_t mark, double x, double near, double width, double reach, double size) {
    double far = near + reach, middle = near + reach / 2, centre = x + width / 2;
    // The quarter-width limit keeps the two bends of each half from overlapping on a narrow base:
    // with reach 6 and width 8 the bend is 2, not 3, and the straight piece between them shrinks
    // to nothing.
    double bend = std::min(std::abs(reach) / 2, width / 4);
    cairo_set_line_width(cr_, std::max(1.0, size * 0.05));
    if (mark == u'⏞' || mark == u'⏟') {
        // Curly: bent in at both ends, pointed in the middle, away from the base.
        cairo_move_to(cr_, x, near);
        cairo_curve_to(cr_, x, middle, x, middle, x + bend, middle);
        cairo_line_to(cr_, centre - bend, middle);
        cairo_curve_to(cr_, centre, middle, centre, middle, centre, far);
        cairo_curve_to(cr_, centre, middle, centre, middle, centre + bend, middle);
        cairo_line_to(cr_, x + width - bend, middle);
        cairo_curve_to(cr_, x + width, middle, x + width, middle, x + width, near);
    } else if (mark == u'⏜' || mark == u'⏝') {
        cairo_move_to(cr_, x, near);
        cairo_curve_to(cr_, x + bend, far, x + width - bend, far, x + width, near);
    } else {
        // Square, also for a character the font lacks: ticks toward the base.
        cairo_move_to(cr_, x, near);
        cairo_line_to(cr_, x, middle);
        cairo_line_to(cr_, x + width, middle);
        cairo_line_to(cr_, x + width, near);
    }
    cairo_stroke(cr_);
}

// The base never moves, so a single run both measures and draws it, and the accent is then placed
// from the extent that run returned.
MathExtent Layout::accent(const gen::GenObject& element, double size, double x, double y, bool draw) {
    Gen base = model::get(element, field::Base);
    char16_t mark = char_of(element, prop::Character, u'\u0302');
    MathExtent b = run(base, size, x, y, draw);
    cairo_text_extents_t glyph;
    // With no ink to place, the base's extent goes back unchanged, so no gap is reserved above it.
    if (!ink(mark, size, glyph)) return b;
    double gap = size * 0.06;
    // Stretching starts only when the base is over one and a half times the glyph's width. For a
    // glyph 10 wide, a base of 40 gives an accent of 36, while a base of 12 leaves it at 10.
    double width = widens(mark) && b.width > glyph.width * 1.5 ? b.width * 0.9 : glyph.width;
    if (draw) stretched(mark, size, x + (b.width - width) / 2, y - b.ascent - gap - glyph.height, width, glyph.height);
    return {std::max(b.width, width), b.ascent + gap + glyph.height, b.descent};
}

// Any position other than kBottom puts the bar on top.
MathExtent Layout::bar(const gen::GenObject& element, double size, double x, double y, bool draw) {
    Gen base = model::get(element, field::Base);
    bool under = int_of(element, prop::Position, kTop) == kBottom;
    MathExtent b = run(base, size, x, y, draw);
    double gap = size * 0.08, weight = std::max(1.0, size * 0.05);
    // This must be worked out before the extent is enlarged below, or the bar would land a gap and
    // a weight too far out. At size 20 with an ascent of 15 it sits 16.6 above the baseline and
    // the returned ascent is 17.6.
    double at = under ? y + b.descent + gap : y - b.ascent - gap;
    if (draw) line(x, at, x + b.width, at, size);
    if (under) b.descent += gap + weight;
    else b.ascent += gap + weight;
    return b;
}

MathExtent Layout::grouping(const gen::GenObject& element, double size, double x, double y, bool draw) {
    Gen base = model::get(element, field::Base);
    char16_t mark = char_of(element, prop::Character, u'⏟');
    int64_t position = int_of(element, prop::Position, kBottom);
    bool below = position != kTop;
    int64_t justification = model::get_or(element, field::VerticalJustification, below ? kTop : kBottom);
    // Only measured here, because the base may have to be drawn on a shifted baseline.
    MathExtent b = run(base, size, 0, 0, false);
    double gap = size * 0.06, height = size * 0.3, reach = gap + height;
    // By default the base keeps the baseline; justified the other way, the
    // group is moved so that its far edge lines up with the base's.
    double shift = 0;
    // At size 20 the reach is 1.2 + 6 = 7.2. A base of 15 over 5 with its group below then rises
    // by 7.2, giving ascent 22.2 and descent 5; unshifted it would be 15 and 12.2.
    if (below && justification == kBottom) shift = -reach;
    if (!below && justification == kTop) shift = reach;
    if (draw) {
        double by = y + shift;
        run(base, size, x, by, true);
        double top = below ? by + b.descent + gap : by - b.ascent - gap - height;
        cairo_text_extents_t glyph;
        // The four curved marks are tested first, so they are drawn as paths even when the font
        // has glyphs for them.
        if (mark == u'⏞' || mark == u'⏟' || mark == u'⏜' || mark == u'⏝' || !ink(mark, size, glyph))
            brace(mark, x, below ? top : top + height, b.width, below ? height : -height, size);
        else
            stretched(mark, size, x, top, b.width, height);
    }
    double ascent = b.ascent - shift + (below ? 0 : reach), descent = b.descent + shift + (below ? reach : 0);
    return {b.width, std::max(0.0, ascent), std::max(0.0, descent)};
}

// Padding is reserved on all four sides whatever is hidden, so hiding a side changes the drawing
// but not the layout. At size 20 a base 30 wide gives a box 34 wide.
MathExtent Layout::border_box(const gen::GenObject& element, double size, double x, double y, bool draw) {
    Gen base = model::get(element, field::Base);
    double pad = size * 0.1;
    MathExtent b = run(base, size, x + pad, y, draw);
    double left = x, right = x + b.width + 2 * pad, top = y - b.ascent - pad, bottom = y + b.descent + pad;
    if (draw) {
        if (!flag_of(element, prop::HideTop)) line(left, top, right, top, size);
        if (!flag_of(element, prop::HideBottom)) line(left, bottom, right, bottom, size);
        if (!flag_of(element, prop::HideLeft)) line(left, top, left, bottom, size);
        if (!flag_of(element, prop::HideRight)) line(right, top, right, bottom, size);
        double mid_x = (left + right) / 2, mid_y = (top + bottom) / 2;
        if (flag_of(element, prop::StrikethroughHorizontal)) line(left, mid_y, right, mid_y, size);
        if (flag_of(element, prop::StrikethroughVertical)) line(mid_x, top, mid_x, bottom, size);
        if (flag_of(element, prop::StrikethroughBottomLeftToTopRight)) line(left, bottom, right, top, size);
        if (flag_of(element, prop::StrikethroughTopLeftToBottomRight)) line(left, top, right, bottom, size);
    }
    return {b.width + 2 * pad, b.ascent + pad, b.descent + pad};
}

}  // namespace velmora::standin::render::math
