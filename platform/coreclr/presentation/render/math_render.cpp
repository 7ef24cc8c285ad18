// Drawing a math paragraph: the element dispatch, texts and rows, stacked
// and skewed fractions, scripts and radicals; the other layouts are in math_grid.cpp,
// math_operators.cpp and math_marks.cpp.
#include "presentation/render/math_render.h"

#include <algorithm>
#include <string>
#include <vector>

#include "presentation/render/math_layout.h"
#include "presentation/model/values.h"
#include "presentation/model/access.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::render {

namespace math {

namespace {

namespace mt = mathtext;

// Counts one level of nesting for the lifetime of a run.
class Nested {
public:
    // Holding a reference to the layout's counter lets the destructor undo the count on each way
    // out of run. A copy would count down twice for one count up, so copying is deleted.
    explicit Nested(int& depth) : depth_(depth) { ++depth_; }
    ~Nested() { --depth_; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;

private:
    int& depth_;
};

}  // namespace

std::string kind_of(const gen::GenObject& element) {
    const std::string& name = element.type_name();
    std::string ns = mt::kNs;
    // A type name without the namespace prefix is returned whole, so it matches none of the kinds
    // tested in run.
    return name.compare(0, ns.size(), ns) == 0 ? name.substr(ns.size()) : name;
}

// Only a value held as a bool counts; a missing value or one of another type gives the fallback.
bool flag_of(const gen::GenObject& element, const char* name, bool fallback) {
    gen::Value value = element.get(name);
    if (auto* v = std::get_if<bool>(&value)) return *v;
    return fallback;
}

// A zero passes through unchanged and ink answers false for it, which is how a delimiter goes
// without one of its fences.
char16_t char_of(const gen::GenObject& element, const char* name, char16_t fallback) {
    return static_cast<char16_t>(int_of(element, name, fallback));
}

// The layouts call back into this for their parts, first with draw false to measure and then with
// draw true at the final place. Both passes need the same size, or the parts would not fit the
// positions computed from the first.
MathExtent Layout::run(const Gen& element, double size, double x, double y, bool draw) {
    // A null element has zero extent, so layouts can run an absent part without a test. The depth
    // limit keeps very deep nesting from exhausting the stack; whatever lies below it takes no
    // room and is not drawn.
    if (!element || depth_ >= kMaxDepth) return {};
    Nested nested(depth_);
    const gen::GenObject& e = *element;
    std::string kind = kind_of(e);
    if (kind == "MathematicalText") return text(mt::linear_form(e), size, x, y, draw);
    if (kind == "MathBlock") return row(mt::children_of(e), size, x, y, draw);
    if (kind == "MathFraction") {
        int64_t type = model::get(e, field::FractionType);
        if (type == kSkewed) return skewed(e, size, x, y, draw);
        // A linear fraction matches no later kind and falls through to the last line, where it is
        // set as linear text. A fraction without a bar does go to fraction, which leaves out the
        // line.
        if (type != kLinear) return fraction(e, size, x, y, draw);
    }
    if (kind == "MathSubscriptElement" || kind == "MathSuperscriptElement" ||
        kind == "MathRightSubSuperscriptElement")
        return scripts(e, size, x, y, draw, false);
    if (kind == "MathLeftSubSuperscriptElement") return scripts(e, size, x, y, draw, true);
    if (kind == "MathRadical") return radical(e, size, x, y, draw);
    if (kind == "MathDelimiter") return delimiter(e, size, x, y, draw);
    if (kind == "MathNaryOperator") return nary(e, size, x, y, draw);
    if (kind == "MathMatrix") return matrix(e, size, x, y, draw);
    if (kind == "MathArray") return array(e, size, x, y, draw);
    if (kind == "MathLimit") return limit(e, size, x, y, draw);
    if (kind == "MathFunction") return function(e, size, x, y, draw);
    if (kind == "MathAccent") return accent(e, size, x, y, draw);
    if (kind == "MathBar") return bar(e, size, x, y, draw);
    if (kind == "MathGroupingCharacter") return grouping(e, size, x, y, draw);
    if (kind == "MathBorderBox") return border_box(e, size, x, y, draw);
    if (kind == "MathBox") return run(model::get(e, field::Base), size, x, y, draw);
    // An element of an unknown kind still shows its content, as one line of linear text.
    return text(mt::linear_form(e), size, x, y, draw);
}

// The height is a fixed share of the size, not the ink's, so x and f at one size give equal
// extents and their neighbours line up alike. The width is the advance, which counts spaces too.
// The font size stays set on the context afterwards.
MathExtent Layout::text(const std::u16string& value, double size, double x, double y, bool draw) {
    cairo_set_font_size(cr_, size);
    std::string bytes = utf16_to_utf8(value);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, bytes.c_str(), &extents);
    if (draw) {
        cairo_move_to(cr_, x, y);
        cairo_show_text(cr_, bytes.c_str());
    }
    return {extents.x_advance, size * 0.75, size * 0.25};
}

// All items share the baseline y, and each starts where the widths so far end. An empty row has
// zero extent.
MathExtent Layout::row(const std::vector<Gen>& items, double size, double x, double y, bool draw) {
    MathExtent total;
    for (const Gen& item : items) {
        MathExtent part = run(item, size, x + total.width, y, draw);
        total.width += part.width;
        total.ascent = std::max(total.ascent, part.ascent);
        total.descent = std::max(total.descent, part.descent);
    }
    return total;
}

// Callers may use extents only after a true result. The font size is left set to size, which
// stretched and the delimiter's plain fences rely on when they show the character.
bool Layout::ink(char16_t ch, double size, cairo_text_extents_t& extents) {
    if (!ch) return false;
    cairo_set_font_size(cr_, size);
    std::string bytes = utf16_to_utf8(std::u16string(1, ch));
    // A character the font has no glyph for draws as its missing-glyph box: no ink of its own.
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    // The scaled font must be fetched after the size is set, since it carries the size. Passing a
    // null glyph pointer makes cairo allocate the array, which is freed below on both outcomes.
    cairo_status_t status = cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr_), 0, 0, bytes.c_str(),
                                                             static_cast<int>(bytes.size()), &glyphs, &count, nullptr,
                                                             nullptr, nullptr);
    // The order matters: the first glyph is read only once the count is known to be one. Index 0
    // is the font's missing glyph.
    bool known = status == CAIRO_STATUS_SUCCESS && count == 1 && glyphs[0].index != 0;
    cairo_glyph_free(glyphs);
    if (!known) return false;
    cairo_text_extents(cr_, bytes.c_str(), &extents);
    // A space has a glyph but no ink and fails here, which also keeps stretched from dividing by
    // zero.
    return extents.width > 0 && extents.height > 0;
}

// The character's ink, not its advance box, is made to fill the given rectangle. Ink of 5 by 20
// put into 5 by 50 is scaled by 1 and 2.5.
void Layout::stretched(char16_t ch, double size, double x, double top, double width, double height) {
    cairo_text_extents_t extents;
    if (!ink(ch, size, extents) || width <= 0 || height <= 0) return;
    std::string bytes = utf16_to_utf8(std::u16string(1, ch));
    cairo_save(cr_);
    // Moving before scaling keeps x and top in the caller's units. The bearings are applied after
    // the scale because they were measured on the unscaled glyph.
    cairo_translate(cr_, x, top);
    cairo_scale(cr_, width / extents.width, height / extents.height);
    cairo_move_to(cr_, -extents.x_bearing, -extents.y_bearing);
    cairo_show_text(cr_, bytes.c_str());
    cairo_restore(cr_);
}

void Layout::line(double x0, double y0, double x1, double y1, double size) {
    // The line never gets thinner than one unit: size 20 or less gives 1, size 40 gives 2.
    cairo_set_line_width(cr_, std::max(1.0, size * 0.05));
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    cairo_stroke(cr_);
}

// The bar lies on the math axis, and both parts are placed from it. At size 20 with the axis at 5,
// plain text parts measure 13.5 over 4.5, so the baselines fall 12.5 above and 11.5 below y, and
// the extent is 26 over 16.
MathExtent Layout::fraction(const gen::GenObject& element, double size, double x, double y, bool draw) {
    Gen top = model::get(element, field::Numerator), bottom = model::get(element, field::Denominator);
    double inner = size * 0.9, gap = size * 0.15, axis = size * kAxis;
    MathExtent n = run(top, inner, 0, 0, false), d = run(bottom, inner, 0, 0, false);
    // The extra fifth of the size makes the bar stick out by a tenth on each side of the wider
    // part.
    double width = std::max(n.width, d.width) + size * 0.2;
    if (draw) {
        run(top, inner, x + (width - n.width) / 2, y - axis - gap - n.descent, true);
        run(bottom, inner, x + (width - d.width) / 2, y - axis + gap + d.ascent, true);
        // Without the bar the gaps stay, so the extent is the same either way.
        if (model::get(element, field::FractionType) != kNoBar) {
            cairo_set_line_width(cr_, std::max(1.0, size * 0.06));
            cairo_move_to(cr_, x, y - axis);
            cairo_line_to(cr_, x + width, y - axis);
            cairo_stroke(cr_);
        }
    }
    return {width, axis + gap + n.descent + n.ascent, gap + d.ascent + d.descent - axis};
}

MathExtent Layout::skewed(const gen::GenObject& element, double size, double x, double y, bool draw) {
    // The numerator raised before a slash, the denominator lowered after it.
    Gen top = model::get(element, field::Numerator), bottom = model::get(element, field::Denominator);
    double inner = size * 0.75, raise = size * 0.3, lower = size * 0.2, slash = size * 0.4;
    MathExtent n = run(top, inner, 0, 0, false), d = run(bottom, inner, 0, 0, false);
    // The denominator starts before the slash ends and tucks in under its top: at size 20 the
    // slash is 8 wide and the denominator begins 6 after the numerator.
    double after = x + n.width + slash * 0.75;
    if (draw) {
        run(top, inner, x, y - raise, true);
        line(x + n.width, y + size * 0.25, x + n.width + slash, y - size * 0.75, size);
        run(bottom, inner, after, y + lower, true);
    }
    // The slash covers 0.75 of the size above the baseline and 0.25 below, so the extent is at
    // least that even with small or empty parts.
    return {after - x + d.width, std::max(size * 0.75, raise + n.ascent), std::max(size * 0.25, lower + d.descent)};
}

// One layout serves a subscript, a superscript or both, on either side. Both scripts share one
// column as wide as the wider of them, and with left set the base moves right by that width.
MathExtent Layout::scripts(const gen::GenObject& element, double size, double x, double y, bool draw, bool left) {
    Gen base = model::get(element, field::Base), sub = model::get(element, field::Subscript),
        sup = model::get(element, field::Superscript);
    double small = size * kScript, raise = size * 0.45, lower = size * 0.2;
    MathExtent b = run(base, size, 0, 0, false);
    MathExtent lo = run(sub, small, 0, 0, false), hi = run(sup, small, 0, 0, false);
    double scripts_width = std::max(sub ? lo.width : 0, sup ? hi.width : 0);
    double base_x = left ? x + scripts_width : x, script_x = left ? x : x + b.width;
    if (draw) {
        run(base, size, base_x, y, true);
        // Scripts before their base are aligned to its side.
        if (sup) run(sup, small, left ? script_x + scripts_width - hi.width : script_x, y - raise, true);
        if (sub) run(sub, small, left ? script_x + scripts_width - lo.width : script_x, y + lower, true);
    }
    // Without these tests an absent script would still count its raise or drop as height.
    return {b.width + scripts_width, std::max(b.ascent, sup ? raise + hi.ascent : 0),
            std::max(b.descent, sub ? lower + lo.descent : 0)};
}

MathExtent Layout::radical(const gen::GenObject& element, double size, double x, double y, bool draw) {
    Gen base = model::get(element, field::Base), degree = model::get(element, field::Degree);
    if (flag_of(element, prop::HideDegree)) degree = nullptr;
    MathExtent b = run(base, size, 0, 0, false);
    MathExtent d = run(degree, size * 0.5, 0, 0, false);
    // The degree may overlap the first 0.4 of the sign, and only the rest pushes the sign right.
    // At size 20 the sign is 12 wide, so a degree 10 wide gives a lead of 5.2 and one 4 wide gives
    // none.
    double sign = size * 0.6, top = b.ascent + size * 0.12, lead = degree ? std::max(0.0, d.width - sign * 0.4) : 0;
    if (draw) {
        double sx = x + lead;
        cairo_set_line_width(cr_, std::max(1.0, size * 0.05));
        cairo_move_to(cr_, sx, y - size * 0.25);
        cairo_line_to(cr_, sx + sign * 0.3, y - size * 0.35);
        // The lowest point follows the base's descent and the top its ascent, so the sign grows
        // with a tall base. The bar continues the same path and ends 0.05 of the size past the
        // base.
        cairo_line_to(cr_, sx + sign * 0.55, y + b.descent);
        cairo_line_to(cr_, sx + sign, y - top);
        cairo_line_to(cr_, sx + sign + b.width + size * 0.1, y - top);
        cairo_stroke(cr_);
        if (degree) run(degree, size * 0.5, x, y - size * 0.45, true);
        run(base, size, sx + sign + size * 0.05, y, true);
    }
    return {lead + sign + b.width + size * 0.15, top + size * 0.05, b.descent};
}

}  // namespace math

namespace {

std::vector<math::Gen> blocks_of(const gen::GenObject& paragraph) { return model::objects(paragraph); }

// The element of a block that takes the line's room: the block itself or its only element.
const gen::GenObject* sole_element(const math::Gen& block) {
    if (!block) return nullptr;
    if (math::kind_of(*block) != "MathBlock") return block.get();
    std::vector<math::Gen> items = mathtext::children_of(*block);
    // A block with several elements, or none, gives null, as no single element can claim the whole
    // line.
    return items.size() == 1 ? items[0].get() : nullptr;
}

}  // namespace

// The extent is taken about the first line's baseline, so later lines add their whole height to
// the descent. Two lines of 15 over 5 give 15 over 25.
MathExtent measure_math_paragraph(cairo_t* cr, const gen::GenObject& paragraph, double font_size,
                                  double px_per_point, double width) {
    math::Layout layout(cr, px_per_point);
    MathExtent total;
    bool first = true;
    for (const math::Gen& block : blocks_of(paragraph)) {
        // One layout serves all blocks, so the room is set again for each before it is run, with
        // null where no element qualifies. The drawing function must do the same, or its lines
        // could differ from those measured here.
        layout.give_room(sole_element(block), width);
        MathExtent line = layout.run(block, font_size, 0, 0, false);
        total.width = std::max(total.width, line.width);
        if (first) {
            total.ascent = line.ascent;
            total.descent = line.descent;
        } else {
            total.descent += line.ascent + line.descent;
        }
        first = false;
    }
    return total;
}

void draw_math_paragraph(cairo_t* cr, const gen::GenObject& paragraph, double x, double baseline, double font_size,
                         double px_per_point, double width) {
    math::Layout layout(cr, px_per_point);
    double y = baseline;
    bool first = true;
    for (const math::Gen& block : blocks_of(paragraph)) {
        layout.give_room(sole_element(block), width);
        // The block is measured before it is drawn because its ascent decides how far the baseline
        // moves down. The first line skips that step, since baseline is already its own.
        MathExtent line = layout.run(block, font_size, 0, 0, false);
        if (!first) y += line.ascent;
        layout.run(block, font_size, x, y, true);
        // Two lines of 15 over 5 put the second baseline 20 below the first, in step with the
        // measured extent.
        y += line.descent;
        first = false;
    }
}

}  // namespace velmora::standin::render
