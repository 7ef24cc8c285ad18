// Math limits, functions, n-ary operators and delimiters: a limit centred
// under or over its base, a function's name before its argument, an n-ary
// operator with its limits, fences grown to what they enclose.
#include <algorithm>
#include <string>
#include <vector>

#include "presentation/render/math_layout.h"
#include "presentation/model/access.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::render::math {

namespace {

namespace mt = mathtext;

// Integral signs take their limits as scripts unless told otherwise.
bool is_integral(char16_t sign) { return (sign >= u'∫' && sign <= u'∳') || sign == u'⨌'; }

}  // namespace

// Base and limit are both measured before either is drawn, since each is centred in the width of
// the wider one.
MathExtent Layout::limit(const gen::GenObject& element, double size, double x, double y, bool draw) {
    Gen base = model::get(element, field::Base), bound = model::get(element, field::Limit);
    bool upper = flag_of(element, prop::UpperLimit);
    double small = size * kScript, gap = size * 0.08;
    MathExtent b = run(base, size, 0, 0, false), l = run(bound, small, 0, 0, false);
    double width = std::max(b.width, l.width);
    // The limit's near edge is kept one gap from the base. At size 20, with a base ascent of 15
    // and an upper limit of 9 over 3, its baseline is 15 + 1.6 + 3 = 19.6 above y and the whole
    // ascent is 28.6.
    double at = upper ? y - b.ascent - gap - l.descent : y + b.descent + gap + l.ascent;
    if (draw) {
        run(base, size, x + (width - b.width) / 2, y, true);
        run(bound, small, x + (width - l.width) / 2, at, true);
    }
    // A missing limit measures zero, but the sums below would still add the gap.
    if (!bound) return {width, b.ascent, b.descent};
    return {width, upper ? b.ascent + gap + l.ascent + l.descent : b.ascent,
            upper ? b.descent : b.descent + gap + l.ascent + l.descent};
}

MathExtent Layout::function(const gen::GenObject& element, double size, double x, double y, bool draw) {
    Gen name = model::property(element, prop::Name), base = model::get(element, field::Base);
    MathExtent n = run(name, size, x, y, draw);
    // The space, 3.4 at size 20, appears only between two present parts; a missing one has zero
    // width and leaves the other alone.
    double space = name && base ? size * 0.17 : 0;
    MathExtent b = run(base, size, x + n.width + space, y, draw);
    return {n.width + space + b.width, std::max(n.ascent, b.ascent), std::max(n.descent, b.descent)};
}

// The operand is measured first because the sign's size may depend on it, and the sign's extent
// then fixes where the limits go. The operand itself is drawn last, once the column width is
// known.
MathExtent Layout::nary(const gen::GenObject& element, double size, double x, double y, bool draw) {
    Gen base = model::get(element, field::Base), lower = model::get(element, field::Subscript),
        upper = model::get(element, field::Superscript);
    // A hidden limit is treated exactly like an absent one from here on, so the widths and heights
    // below leave no room for it.
    if (flag_of(element, prop::HideSubscript)) lower = nullptr;
    if (flag_of(element, prop::HideSuperscript)) upper = nullptr;
    char16_t symbol = char_of(element, prop::Operator, u'∑');
    std::u16string sign(1, symbol);
    double small = size * kScript;
    MathExtent b = run(base, size, 0, 0, false);
    // The sign grows with a tall operand when asked to.
    double big = size * 1.4;
    // At size 20 the sign is 28 unless the operand is taller: one of 30 over 20 raises it to 55.
    if (flag_of(element, prop::GrowToMatchOperandHeight)) big = std::max(big, (b.ascent + b.descent) * 1.1);
    MathExtent op = text(sign, big, 0, 0, false);
    // Only the width from text is kept. These two still add up to big but sit 0.15 of the size
    // lower: 18 and 10 for a sign of 28 at size 20. The drawing below moves the sign's baseline
    // down by the same amount.
    op.ascent = big * 0.75 - size * 0.15;
    op.descent = big * 0.25 + size * 0.15;
    MathExtent lo = run(lower, small, 0, 0, false), hi = run(upper, small, 0, 0, false);
    int64_t location = model::get_or(element, field::LimitLocation, 0);
    // kUnderOver and kSubSup decide by themselves; with any other location the symbol decides, and
    // integral signs get side limits.
    bool under_over = location == kUnderOver || (location != kSubSup && !is_integral(symbol));
    double column = under_over ? std::max({op.width, lower ? lo.width : 0, upper ? hi.width : 0})
                               : op.width + std::max(lower ? lo.width : 0, upper ? hi.width : 0);
    double op_x = under_over ? x + (column - op.width) / 2 : x;
    double top = op.ascent, bottom = op.descent;
    if (draw) text(sign, big, op_x, y + op.descent - big * 0.25, true);
    if (under_over) {
        if (upper && draw) run(upper, small, x + (column - hi.width) / 2, y - op.ascent - hi.descent, true);
        if (lower && draw) run(lower, small, x + (column - lo.width) / 2, y + op.descent + lo.ascent, true);
        // Grown outside the draw test, so that measuring and drawing return the same extent.
        if (upper) top += hi.ascent + hi.descent;
        if (lower) bottom += lo.ascent + lo.descent;
    } else {
        // The upper limit's top is level with the sign's top, so it adds nothing to the ascent.
        // The lower limit has its baseline on the sign's bottom edge, so only its descent can
        // stick out.
        if (upper && draw) run(upper, small, x + op.width, y - op.ascent + hi.ascent, true);
        if (lower && draw) run(lower, small, x + op.width, y + op.descent, true);
        if (lower) bottom = std::max(bottom, op.descent + lo.descent);
    }
    if (draw) run(base, size, x + column + size * 0.1, y, true);
    return {column + size * 0.1 + b.width, std::max(top, b.ascent), std::max(bottom, b.descent)};
}

// Every item is measured before the opening fence is drawn, because the fence's height depends on
// the tallest of them.
MathExtent Layout::delimiter(const gen::GenObject& element, double size, double x, double y, bool draw) {
    std::vector<Gen> items = mt::children_of(element);
    char16_t open = char_of(element, prop::BeginningCharacter, u'(');
    char16_t close = char_of(element, prop::EndingCharacter, u')');
    char16_t separator = char_of(element, prop::SeparatorCharacter, u'|');
    // Starting from one line of text gives the fences a height even when there are no items or
    // only empty ones.
    MathExtent inner{0, size * 0.75, size * 0.25};
    std::vector<MathExtent> parts;
    for (const Gen& item : items) {
        parts.push_back(run(item, size, 0, 0, false));
        inner.ascent = std::max(inner.ascent, parts.back().ascent);
        inner.descent = std::max(inner.descent, parts.back().descent);
    }
    // The fences span what they enclose: exactly (match) or evenly about the
    // math axis (centred); without growing they keep the text's size.
    bool grow = flag_of(element, prop::GrowToMatchOperandHeight, true);
    double axis = size * kAxis, fence_top, fence_height;
    if (model::get_or(element, field::DelimiterShape, 0) == kMatch) {
        fence_top = y - inner.ascent;
        fence_height = inner.ascent + inner.descent;
    } else {
        // The larger distance from the axis is used on both sides. With the axis at 5 and contents
        // of 30 over 10, half is max(25, 15) = 25, so the fence runs from 30 above the baseline to
        // 20 below it.
        double half = std::max(inner.ascent - axis, inner.descent + axis);
        fence_top = y - axis - half;
        fence_height = 2 * half;
    }
    double pad = size * 0.06, at = x;
    // The fence advances the shared position whether or not it draws, so at - x is the full width
    // in both passes. A character without ink, such as zero, takes no room at all.
    auto fence = [&](char16_t ch) {
        cairo_text_extents_t glyph;
        if (!ink(ch, size, glyph)) return;
        if (draw && grow) stretched(ch, size, at + pad, fence_top, glyph.width, fence_height);
        if (draw && !grow) {
            // The font size is the one ink has just set. Taking off the bearing makes the ink
            // itself start after the pad.
            cairo_move_to(cr(), at + pad - glyph.x_bearing, y);
            std::string bytes = utf16_to_utf8(std::u16string(1, ch));
            cairo_show_text(cr(), bytes.c_str());
        }
        at += glyph.width + 2 * pad;
    };
    fence(open);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) fence(separator);
        if (draw) run(items[i], size, at, y, true);
        at += parts[i].width;
    }
    fence(close);
    if (!grow) return {at - x, inner.ascent, inner.descent};
    // A centred fence can reach past its contents, as in the case of 30 over 10 above, where the
    // descent becomes 20.
    return {at - x, std::max(inner.ascent, y - fence_top), std::max(inner.descent, fence_top + fence_height - y)};
}

}  // namespace velmora::standin::render::math
