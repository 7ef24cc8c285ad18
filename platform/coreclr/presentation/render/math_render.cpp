// Drawing a math paragraph: each element is measured as a box (width,
// ascent, descent) and drawn at a baseline; kinds without a layout of their
// own are drawn in their linear form.
#include "presentation/render/math_render.h"

#include <algorithm>
#include <string>
#include <vector>

#include "presentation/mathtext/math_tree.h"

namespace velmora::standin::render {

namespace {

namespace mt = mathtext;
using Gen = mt::Gen;

constexpr double kScript = 0.65;  // size of scripts and limits against their base
constexpr int64_t kUnderOver = 8020;
constexpr int64_t kNoBar = 23858;

std::string utf8(const std::u16string& text) { return utf16_to_utf8(text); }

std::string kind_of(const gen::GenObject& element) {
    const std::string& name = element.type_name();
    std::string ns = mt::kNs;
    return name.compare(0, ns.size(), ns) == 0 ? name.substr(ns.size()) : name;
}

int64_t int_of(const gen::GenObject& element, const char* name, int64_t fallback) {
    gen::Value value = element.get(name);
    if (auto* v = std::get_if<int64_t>(&value)) return *v;
    if (auto* v = std::get_if<uint64_t>(&value)) return static_cast<int64_t>(*v);
    return fallback;
}

// Measures (draw false) or draws an element whose baseline starts at (x, y).
class Layout {
public:
    explicit Layout(cairo_t* cr) : cr_(cr) {}

    MathExtent run(const Gen& element, double size, double x, double y, bool draw) {
        if (!element) return {};
        std::string kind = kind_of(*element);
        if (kind == "MathematicalText") return text(mt::linear_form(*element), size, x, y, draw);
        if (kind == "MathBlock") return row(mt::children_of(*element), size, x, y, draw);
        if (kind == "MathFraction" && int_of(*element, "FractionType", 101) != 8020 &&
            int_of(*element, "FractionType", 101) != 15939)
            return fraction(*element, size, x, y, draw);
        if (kind == "MathSubscriptElement" || kind == "MathSuperscriptElement" ||
            kind == "MathRightSubSuperscriptElement")
            return scripts(*element, size, x, y, draw, false);
        if (kind == "MathLeftSubSuperscriptElement") return scripts(*element, size, x, y, draw, true);
        if (kind == "MathRadical") return radical(*element, size, x, y, draw);
        if (kind == "MathDelimiter") return delimiter(*element, size, x, y, draw);
        if (kind == "MathNaryOperator") return nary(*element, size, x, y, draw);
        return text(mt::linear_form(*element), size, x, y, draw);
    }

private:
    MathExtent text(const std::u16string& value, double size, double x, double y, bool draw) {
        cairo_set_font_size(cr_, size);
        std::string bytes = utf8(value);
        cairo_text_extents_t extents;
        cairo_text_extents(cr_, bytes.c_str(), &extents);
        if (draw) {
            cairo_move_to(cr_, x, y);
            cairo_show_text(cr_, bytes.c_str());
        }
        return {extents.x_advance, size * 0.75, size * 0.25};
    }

    MathExtent row(const std::vector<Gen>& items, double size, double x, double y, bool draw) {
        MathExtent total;
        for (const Gen& item : items) {
            MathExtent part = run(item, size, x + total.width, y, draw);
            total.width += part.width;
            total.ascent = std::max(total.ascent, part.ascent);
            total.descent = std::max(total.descent, part.descent);
        }
        return total;
    }

    MathExtent fraction(const gen::GenObject& element, double size, double x, double y, bool draw) {
        Gen top = slides::property(element, "Numerator"), bottom = slides::property(element, "Denominator");
        double inner = size * 0.9, gap = size * 0.15, axis = size * 0.3;
        MathExtent n = run(top, inner, 0, 0, false), d = run(bottom, inner, 0, 0, false);
        double width = std::max(n.width, d.width) + size * 0.2;
        if (draw) {
            run(top, inner, x + (width - n.width) / 2, y - axis - gap - n.descent, true);
            run(bottom, inner, x + (width - d.width) / 2, y - axis + gap + d.ascent, true);
            if (int_of(element, "FractionType", 101) != kNoBar) {
                cairo_set_line_width(cr_, std::max(1.0, size * 0.06));
                cairo_move_to(cr_, x, y - axis);
                cairo_line_to(cr_, x + width, y - axis);
                cairo_stroke(cr_);
            }
        }
        return {width, axis + gap + n.descent + n.ascent, gap + d.ascent + d.descent - axis};
    }

    MathExtent scripts(const gen::GenObject& element, double size, double x, double y, bool draw, bool left) {
        Gen base = slides::property(element, "Base"), sub = slides::property(element, "Subscript"),
            sup = slides::property(element, "Superscript");
        double small = size * kScript, raise = size * 0.45, lower = size * 0.2;
        MathExtent b = run(base, size, 0, 0, false);
        MathExtent lo = run(sub, small, 0, 0, false), hi = run(sup, small, 0, 0, false);
        double scripts_width = std::max(sub ? lo.width : 0, sup ? hi.width : 0);
        double base_x = left ? x + scripts_width : x, script_x = left ? x : x + b.width;
        if (draw) {
            run(base, size, base_x, y, true);
            if (sup) run(sup, small, script_x, y - raise, true);
            if (sub) run(sub, small, script_x, y + lower, true);
        }
        return {b.width + scripts_width, std::max(b.ascent, sup ? raise + hi.ascent : 0),
                std::max(b.descent, sub ? lower + lo.descent : 0)};
    }

    MathExtent radical(const gen::GenObject& element, double size, double x, double y, bool draw) {
        Gen base = slides::property(element, "Base"), degree = slides::property(element, "Degree");
        MathExtent b = run(base, size, 0, 0, false);
        MathExtent d = run(degree, size * 0.5, 0, 0, false);
        double sign = size * 0.6, top = b.ascent + size * 0.12, lead = degree ? std::max(0.0, d.width - sign * 0.4) : 0;
        if (draw) {
            double sx = x + lead;
            cairo_set_line_width(cr_, std::max(1.0, size * 0.05));
            cairo_move_to(cr_, sx, y - size * 0.25);
            cairo_line_to(cr_, sx + sign * 0.3, y - size * 0.35);
            cairo_line_to(cr_, sx + sign * 0.55, y + b.descent);
            cairo_line_to(cr_, sx + sign, y - top);
            cairo_line_to(cr_, sx + sign + b.width + size * 0.1, y - top);
            cairo_stroke(cr_);
            if (degree) run(degree, size * 0.5, x, y - size * 0.45, true);
            run(base, size, sx + sign + size * 0.05, y, true);
        }
        return {lead + sign + b.width + size * 0.15, top + size * 0.05, b.descent};
    }

    MathExtent delimiter(const gen::GenObject& element, double size, double x, double y, bool draw) {
        std::vector<Gen> items = mt::children_of(element);
        char16_t open = static_cast<char16_t>(int_of(element, "BeginningCharacter", u'('));
        char16_t close = static_cast<char16_t>(int_of(element, "EndingCharacter", u')'));
        char16_t separator = static_cast<char16_t>(int_of(element, "SeparatorCharacter", u'|'));
        MathExtent inner;
        std::vector<MathExtent> parts;
        for (const Gen& item : items) {
            parts.push_back(run(item, size, 0, 0, false));
            inner.ascent = std::max(inner.ascent, parts.back().ascent);
            inner.descent = std::max(inner.descent, parts.back().descent);
        }
        inner.ascent = std::max(inner.ascent, size * 0.75);
        inner.descent = std::max(inner.descent, size * 0.25);
        // The delimiters grow with what they enclose.
        double scale = (inner.ascent + inner.descent) / size;
        MathExtent o = text(std::u16string(1, open), size, 0, 0, false);
        MathExtent s = text(std::u16string(1, separator), size, 0, 0, false);
        MathExtent c = text(std::u16string(1, close), size, 0, 0, false);
        double at = x;
        auto fence = [&](char16_t ch, const MathExtent& e) {
            if (draw) {
                cairo_save(cr_);
                cairo_translate(cr_, at, y + inner.descent - size * 0.25 * scale);
                cairo_scale(cr_, 1, scale);
                text(std::u16string(1, ch), size, 0, 0, true);
                cairo_restore(cr_);
            }
            at += e.width;
        };
        fence(open, o);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i) fence(separator, s);
            if (draw) run(items[i], size, at, y, true);
            at += parts[i].width;
        }
        fence(close, c);
        return {at - x, inner.ascent, inner.descent};
    }

    MathExtent nary(const gen::GenObject& element, double size, double x, double y, bool draw) {
        Gen base = slides::property(element, "Base"), lower = slides::property(element, "Subscript"),
            upper = slides::property(element, "Superscript");
        std::u16string sign(1, static_cast<char16_t>(int_of(element, "Operator", u'∑')));
        double big = size * 1.4, small = size * kScript;
        MathExtent op = text(sign, big, 0, 0, false);
        MathExtent lo = run(lower, small, 0, 0, false), hi = run(upper, small, 0, 0, false);
        MathExtent b = run(base, size, 0, 0, false);
        bool under_over = int_of(element, "LimitLocation", kUnderOver) == kUnderOver;
        double column = under_over ? std::max({op.width, lower ? lo.width : 0, upper ? hi.width : 0})
                                   : op.width + std::max(lower ? lo.width : 0, upper ? hi.width : 0);
        double op_x = under_over ? x + (column - op.width) / 2 : x;
        double top = op.ascent, bottom = op.descent;
        if (draw) text(sign, big, op_x, y + size * 0.15, true);
        if (under_over) {
            if (upper && draw) run(upper, small, x + (column - hi.width) / 2, y - op.ascent - hi.descent, true);
            if (lower && draw) run(lower, small, x + (column - lo.width) / 2, y + op.descent + size * 0.15 + lo.ascent, true);
            if (upper) top += hi.ascent + hi.descent;
            if (lower) bottom += lo.ascent + lo.descent + size * 0.15;
        } else {
            if (upper && draw) run(upper, small, x + op.width, y - op.ascent + hi.ascent, true);
            if (lower && draw) run(lower, small, x + op.width, y + op.descent, true);
        }
        if (draw) run(base, size, x + column + size * 0.1, y, true);
        return {column + size * 0.1 + b.width, std::max(top, b.ascent), std::max(bottom, b.descent)};
    }

    cairo_t* cr_;
};

std::vector<Gen> blocks_of(const gen::GenObject& paragraph) { return slides::objects(paragraph); }

}  // namespace

MathExtent measure_math_paragraph(cairo_t* cr, const gen::GenObject& paragraph, double font_size) {
    Layout layout(cr);
    MathExtent total;
    bool first = true;
    for (const Gen& block : blocks_of(paragraph)) {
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

void draw_math_paragraph(cairo_t* cr, const gen::GenObject& paragraph, double x, double baseline, double font_size) {
    Layout layout(cr);
    double y = baseline;
    bool first = true;
    for (const Gen& block : blocks_of(paragraph)) {
        MathExtent line = layout.run(block, font_size, 0, 0, false);
        if (!first) y += line.ascent;
        layout.run(block, font_size, x, y, true);
        y += line.descent;
        first = false;
    }
}

}  // namespace velmora::standin::render
