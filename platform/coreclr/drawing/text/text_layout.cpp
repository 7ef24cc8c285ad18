/*
 * Turns a string into positioned lines and then draws or measures them. `layout_text` strips the
 * hotkey marks, splits the text at line feeds, has `Breaker` wrap each paragraph against widths
 * measured by `ScaledFont`, and drops lines that exceed the height. The resulting `TextLayout` is
 * the shared state: `draw_layout` and `character_range_boxes` read its offsets and metrics and
 * place each line through `line_origin`, so drawn glyphs and reported boxes agree. Both must get
 * the font, format and dpi that the layout was made with, since they build their own `ScaledFont`
 * and do not measure the lines again.
 */
#include "drawing/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::standin::drawing {

namespace {

constexpr int32_t kHotkeyNone = 0;

bool is_space(char16_t c) { return c == u' ' || c == u'\t' || c == 0x3000 || c == 0xA0; }

// A font's real face at its em size in pixels, with unhinted metrics so that
// widths are the same on every machine.
class ScaledFont {
public:
    ScaledFont(const FontObject& font, double dpi) {
        cairo_font_face_t* face = font_face(*font.family, font.style);
        cairo_matrix_t size, ctm;
        double em = em_pixels(font, dpi);
        cairo_matrix_init_scale(&size, em, em);
        cairo_matrix_init_identity(&ctm);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        font_ = cairo_scaled_font_create(face, &size, &ctm, options);
        cairo_font_options_destroy(options);
        // The scaled font holds its own reference to the face, so the local one can be dropped
        // here, before the status check, on both paths.
        cairo_font_face_destroy(face);
        if (cairo_scaled_font_status(font_) != CAIRO_STATUS_SUCCESS) {
            // A constructor that throws never gets its destructor run, so the font object has to
            // be released by hand first.
            cairo_scaled_font_destroy(font_);
            throw DotNetException{"System.ArgumentException", "The font's face cannot be used."};
        }
    }
    ScaledFont(const ScaledFont&) = delete;
    ScaledFont& operator=(const ScaledFont&) = delete;
    ~ScaledFont() { cairo_scaled_font_destroy(font_); }

    cairo_scaled_font_t* get() const { return font_; }

    // Returns the pen advance rather than the ink width, so spaces count even at the end of the
    // text.
    double advance(std::u16string_view text) const {
        if (text.empty()) return 0;
        cairo_text_extents_t extents;
        cairo_scaled_font_text_extents(font_, utf16_to_utf8(text).c_str(), &extents);
        return extents.x_advance;
    }

private:
    cairo_scaled_font_t* font_;
};

// Hotkey prefixes: "&x" is x, "&&" a single "&" (unless they are shown as is).
std::u16string without_hotkeys(std::u16string_view text, int32_t hotkey_prefix) {
    if (hotkey_prefix == kHotkeyNone) return std::u16string(text);
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skipping the mark and copying the next character unseen handles both cases: "&Save &&
        // E&xit" becomes "Save & Exit". An "&" at the very end has nothing to mark and stays.
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// Holds a reference to the font and a view of the text, so both must outlive it and the text must
// not change meanwhile. All offsets are positions in that view.
struct Breaker {
    const ScaledFont& font;
    std::u16string_view text;
    double available;
    bool trailing_spaces;

    double width(std::size_t begin, std::size_t end) const { return font.advance(text.substr(begin, end - begin)); }

    TextLine line(std::size_t begin, std::size_t end, std::size_t next) const {
        std::size_t visible = end;
        while (visible > begin && is_space(text[visible - 1])) --visible;
        // The stored end leaves out trailing spaces in either case; the flag affects only the
        // width, which then covers them for alignment, underlines and the measured size.
        return {begin, visible, next, width(begin, trailing_spaces ? end : visible)};
    }

    // The lines of one paragraph [begin, end): whole words while they fit,
    // a word wider than the line broken between characters.
    void wrap(std::size_t begin, std::size_t end, std::size_t next, std::vector<TextLine>& out) const {
        std::size_t start = begin;
        while (true) {
            // `cut` is the last place where the line may end, `pos` the start of the word being
            // tried. With room for four equal-width characters, "aa bbb" gives cut 3 after the
            // first word; "aa bbb" is too wide, so the line is [0, 2) with next 3, and "bbb"
            // follows.
            std::size_t cut = start, pos = start;
            while (pos < end) {
                std::size_t word_end = pos;
                while (word_end < end && !is_space(text[word_end])) ++word_end;
                std::size_t spaces_end = word_end;
                while (spaces_end < end && is_space(text[spaces_end])) ++spaces_end;
                // Spaces after the word are not measured, so they may hang over the edge without
                // pushing the word to the next line.
                if (width(start, word_end) > available) {
                    // Nothing has been accepted on this line yet, so the word alone is too wide
                    // and must be split.
                    if (cut == start) cut = fit_characters(start, word_end);
                    break;
                }
                cut = pos = spaces_end;
            }
            // Also true at once for an empty paragraph, which therefore still yields one empty
            // line. The last line takes the caller's `next`, which lies beyond the line break.
            if (cut >= end) {
                out.push_back(line(start, end, next));
                return;
            }
            out.push_back(line(start, cut, cut));
            start = cut;
        }
    }

    std::size_t fit_characters(std::size_t begin, std::size_t end) const {
        // Starts one past `begin` without measuring, so at least one character is taken even if
        // none fits; otherwise `wrap` would never advance.
        std::size_t cut = begin + 1;
        while (cut < end && width(begin, cut + 1) <= available) ++cut;
        return cut;
    }
};

// Where a line starts (left edge and top) in the box.
PointFRec line_origin(const TextLayout& layout, std::size_t index, const RectangleFRec& box,
                      const StringFormatObject& format) {
    int32_t align = format.alignment;
    // Right-to-left swaps the near and far edges; centring is the same in both directions.
    if ((format.flags & kFormatRightToLeft) && align != kAlignCenter) align = align == kAlignNear ? kAlignFar : kAlignNear;
    double w = layout.lines[index].width, x;
    if (box.width > 0) {
        x = align == kAlignCenter ? box.x + (box.width - w) / 2
            : align == kAlignFar  ? box.x + box.width - layout.padding - w
                                  : box.x + layout.padding;
    } else {
        x = align == kAlignCenter ? box.x - w / 2 : align == kAlignFar ? box.x - layout.padding - w : box.x + layout.padding;
    }
    // Counts only the lines kept in the layout. If they are taller than the box, centre and far
    // alignment give a top above box.y.
    double total = layout.line_height * layout.lines.size(), top;
    int32_t line_align = format.line_alignment;
    if (box.height > 0) {
        top = line_align == kAlignCenter ? box.y + (box.height - total) / 2
              : line_align == kAlignFar  ? box.y + box.height - total
                                         : box.y;
    } else {
        top = line_align == kAlignCenter ? box.y - total / 2 : line_align == kAlignFar ? box.y - total : box.y;
    }
    return {x, top + layout.line_height * index};
}

}  // namespace

TextLayout layout_text(const FontObject& font, std::u16string_view text, double width, double height,
                       const StringFormatObject& format, double dpi) {
    TextLayout layout;
    // Must come first: every offset in the layout, including `characters_fitted`, counts in the
    // stripped text.
    layout.text = without_hotkeys(text, format.hotkey_prefix);
    layout.em = em_pixels(font, dpi);
    layout.line_height = line_height(font, dpi);
    layout.ascent = ascent_pixels(font, dpi);
    layout.padding = format.typographic ? 0 : layout.em / 6;
    if (layout.text.empty()) return layout;

    ScaledFont scaled(font, dpi);
    bool wrap = width > 0 && !(format.flags & kFormatNoWrap);
    // Clamped at 0 because the padding can exceed a narrow width. An empty word, as before leading
    // spaces, has width 0 and must still count as fitting.
    double available = wrap ? std::max(0.0, width - 2 * layout.padding) : std::numeric_limits<double>::infinity();
    Breaker breaker{scaled, layout.text, available, (format.flags & kFormatMeasureTrailingSpaces) != 0};
    const std::u16string& t = layout.text;
    // For "a\r\nb" the first pass has feed 2, next 3 and visible 1, giving the line [0, 1); the
    // second gives [3, 4). A text ending in a line feed gets a last empty line.
    for (std::size_t begin = 0;;) {
        std::size_t feed = t.find(u'\n', begin);
        std::size_t end = feed == std::u16string::npos ? t.size() : feed;
        std::size_t next = feed == std::u16string::npos ? t.size() : feed + 1;
        std::size_t visible = end > begin && t[end - 1] == u'\r' ? end - 1 : end;
        if (wrap)
            breaker.wrap(begin, visible, next, layout.lines);
        else
            layout.lines.push_back(breaker.line(begin, visible, next));
        if (feed == std::u16string::npos) break;
        begin = next;
    }

    if (height > 0) {
        // Height 50 with lines of 20 gives 2.5: a line limit keeps 2 whole lines, otherwise 3 are
        // kept, the last one partly outside. The 1e-9 stops rounding noise from losing or adding a
        // line when the height is an exact multiple. Only the line limit can leave no line at all.
        double fit = height / layout.line_height;
        auto keep = static_cast<std::size_t>(format.flags & kFormatLineLimit ? std::floor(fit + 1e-9)
                                                                             : std::max(1.0, std::ceil(fit - 1e-9)));
        if (layout.lines.size() > keep) layout.lines.resize(keep);
    }
    double widest = 0;
    for (const TextLine& line : layout.lines) widest = std::max(widest, line.width);
    layout.size.width = layout.lines.empty() ? 0 : widest + 2 * layout.padding;
    layout.size.height = layout.line_height * layout.lines.size();
    if (width > 0) layout.size.width = std::min(layout.size.width, width);
    if (height > 0) layout.size.height = std::min(layout.size.height, height);
    layout.lines_filled = static_cast<int32_t>(layout.lines.size());
    // Uses `next`, not `end`, so the spaces and line break consumed after the last kept line count
    // as fitted.
    layout.characters_fitted = layout.lines.empty() ? 0 : static_cast<int32_t>(layout.lines.back().next);
    return layout;
}

void draw_layout(cairo_t* cr, const FontObject& font, const TextLayout& layout, const RectangleFRec& box,
                 const StringFormatObject& format, double dpi) {
    if (layout.lines.empty()) return;
    ScaledFont scaled(font, dpi);
    cairo_save(cr);
    // Clipping needs both dimensions, as a zero one means unbounded. The save and restore around
    // the loop keep the clip and the font from leaking into the caller's context.
    if (box.width > 0 && box.height > 0 && !(format.flags & kFormatNoClip)) {
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        cairo_clip(cr);
    }
    cairo_set_scaled_font(cr, scaled.get());
    // Grows with the em size but never below one unit: em 28 gives 2, em 12 gives 1.
    double stroke = std::max(1.0, layout.em / 14);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        PointFRec origin = line_origin(layout, i, box, format);
        // cairo places text by its baseline, while `line_origin` returns the top of the line.
        double baseline = origin.y + layout.ascent;
        std::u16string_view visible(layout.text.data() + line.begin, line.end - line.begin);
        cairo_move_to(cr, origin.x, baseline);
        cairo_show_text(cr, utf16_to_utf8(visible).c_str());
        if (font.style & kFontUnderline) cairo_rectangle(cr, origin.x, baseline + layout.em / 10, line.width, stroke);
        if (font.style & kFontStrikeout) cairo_rectangle(cr, origin.x, baseline - layout.ascent * 0.3, line.width, stroke);
        // Fills both decoration rectangles at once and clears the path, so nothing carries over
        // into the next line.
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

std::vector<std::vector<RectangleFRec>> character_range_boxes(const FontObject& font, const TextLayout& layout,
                                                              const RectangleFRec& box,
                                                              const StringFormatObject& format, double dpi) {
    std::vector<std::vector<RectangleFRec>> out;
    // One empty list per range keeps the result aligned with `format.ranges` by index.
    if (layout.lines.empty()) return std::vector<std::vector<RectangleFRec>>(format.ranges.size());
    ScaledFont scaled(font, dpi);
    std::u16string_view text(layout.text);
    for (auto [first, length] : format.ranges) {
        std::vector<RectangleFRec> boxes;
        // A negative length runs backwards: first 5 with length -2 covers [3, 5). The sum is made
        // in 64 bits so that it cannot overflow.
        int64_t from = std::min<int64_t>(first, first + int64_t(length));
        int64_t to = std::max<int64_t>(first, first + int64_t(length));
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            const TextLine& line = layout.lines[i];
            // Cuts the range to the visible part of the line. With lines [0, 5) and [6, 10), the
            // range [3, 8) gives boxes for [3, 5) and [6, 8); a range over only trailing spaces or
            // a line break gives none.
            int64_t s = std::max<int64_t>(from, line.begin), e = std::min<int64_t>(to, line.end);
            if (s >= e) continue;
            PointFRec origin = line_origin(layout, i, box, format);
            // Both edges are measured from the start of the line, so the boxes of adjoining ranges
            // meet exactly.
            double x0 = origin.x + scaled.advance(text.substr(line.begin, s - line.begin));
            double x1 = origin.x + scaled.advance(text.substr(line.begin, e - line.begin));
            boxes.push_back({x0, origin.y, x1 - x0, layout.line_height});
        }
        out.push_back(std::move(boxes));
    }
    return out;
}

}  // namespace velmora::standin::drawing
