// A shape's text laid out in its box: paragraphs of portions in their
// effective fonts, sizes, styles and colours, bullets, alignment, indents and
// spacing, wrapped within the frame's insets, anchored, and shrunk when the
// frame's autofit asks it of text that overflows.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "drawing/text/font_model.h"
#include "presentation/mathtext/math_tree.h"
#include "presentation/render/layers.h"
#include "presentation/render/math_render.h"
#include "presentation/render/output_hooks.h"
#include "presentation/text/text_effective.h"
#include "presentation/text/text_model.h"
#include "presentation/warnings/warnings.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_text_enums_delegates.h"

namespace velmora::standin::render {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace tx = velmora::standin::text;
using tx::Gen;

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// How a run of text is drawn.
struct Style {
    std::shared_ptr<cairo_font_face_t> face;
    double size = 18;  // points, before any shrinking
    bool underline = false;
    Rgba colour;
    // what a writer taking the text as text is told
    std::string family;
    bool bold = false, italic = false;
    const gen::GenObject* portion = nullptr;
};

// A piece of a line: text in one style, or a math portion's paragraph
// drawn as one unbreakable piece.
struct Piece {
    const Style* style;
    std::string text;  // UTF-8
    double width = 0;
    const gen::GenObject* math = nullptr;
    double ascent = 0, descent = 0;  // of the math
};

struct Line {
    std::vector<Piece> pieces;
    double width = 0, ascent = 0, descent = 0;
    double x = 0;  // where the line starts, from the box's left
    std::string bullet;
    const Style* bullet_style = nullptr;
    double bullet_x = 0;
};

struct Paragraph {
    std::vector<Line> lines;
    int64_t alignment = 0;
    double before = 0, after = 0, within = 1;  // within: a line-height factor, or points when negative
};

int64_t int_of(const gen::Value& value, int64_t fallback) {
    auto* integer = std::get_if<int64_t>(&value);
    return integer ? *integer : fallback;
}
double float_of(const gen::Value& value, double fallback) {
    if (auto* number = std::get_if<double>(&value)) return *number;
    if (auto* integer = std::get_if<int64_t>(&value)) return static_cast<double>(*integer);
    return fallback;
}
bool bool_of(const gen::Value& value, bool fallback) {
    auto* flag = std::get_if<bool>(&value);
    return flag ? *flag : fallback;
}

// The installed family a font name draws with; a name not installed is
// substituted by the generic sans-serif family, and the operation's warning
// callback is told.
std::string family_for(const std::u16string& name) {
    std::optional<std::string> installed = drawing::installed_family(name);
    std::string family = installed.value_or(drawing::generic_family_name(drawing::kGenericSansSerif));
    if (!installed)
        warnings::warn(warnings::current(), warnings::Type::minor_formatting_loss,
                       u"Font '" + name + u"' is not installed; it was substituted by '" + utf8_to_utf16(family) + u"'.");
    return family;
}

std::shared_ptr<cairo_font_face_t> face_for(const std::u16string& name, bool bold, bool italic) {
    std::string family = family_for(name);
    auto object = drawing::new_family(family);
    int32_t style = (bold ? drawing::kFontBold : 0) | (italic ? drawing::kFontItalic : 0);
    return std::shared_ptr<cairo_font_face_t>(drawing::font_face(*object, style), cairo_font_face_destroy);
}

// A solid fill's colour along the chain (the portion's, then the styles'); black when none.
Rgba colour_of(const std::vector<Gen>& chain) {
    for (const Gen& format : chain) {
        Gen fill = tx::held(*format, "FillFormat");
        if (!fill || int_of(fill->get("FillType"), en::FillType[0]) != en::FillType[2]) continue;
        Gen solid = tx::held(*fill, "SolidFillColor");
        gen::Value value = solid ? solid->get("Color") : gen::Value{};
        auto* bytes = std::get_if<std::vector<uint8_t>>(&value);
        if (!bytes || bytes->size() != 8) continue;
        return {(*bytes)[1] / 255.0, (*bytes)[2] / 255.0, (*bytes)[3] / 255.0, (*bytes)[0] / 255.0};
    }
    return {};
}

Style style_of(gen::GenObject& portion) {
    Gen effective = tx::effective_portion(*tx::sub_object(portion, "PortionFormat", tx::kPortionFormat));
    Style style;
    style.size = float_of(effective->get("FontHeight"), 18);
    int64_t underline = int_of(effective->get("FontUnderline"), en::TextUnderlineType[1]);
    style.underline = underline != en::TextUnderlineType[0] && underline != en::TextUnderlineType[1];
    style.bold = bool_of(effective->get("FontBold"), false);
    style.italic = bool_of(effective->get("FontItalic"), false);
    style.family = family_for(tx::effective_latin_font(portion));
    style.face = face_for(tx::effective_latin_font(portion), style.bold, style.italic);
    style.portion = &portion;
    style.colour = colour_of(tx::portion_chain(portion));
    return style;
}

double advance(cairo_t* cr, const Style& style, double scale, const std::string& text) {
    cairo_set_font_face(cr, style.face.get());
    cairo_set_font_size(cr, style.size * scale);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

// A line's width and extents; an empty line takes the height of `fallback`.
void measure_line(cairo_t* cr, Line& line, double scale, const Style* fallback) {
    line.width = 0;
    line.ascent = line.descent = 0;
    for (Piece& piece : line.pieces) line.width += piece.width;
    std::vector<const Style*> styles;
    for (const Piece& piece : line.pieces) styles.push_back(piece.style);
    if (line.bullet_style) styles.push_back(line.bullet_style);
    if (styles.empty()) styles.push_back(fallback);
    for (const Style* style : styles) {
        cairo_set_font_face(cr, style->face.get());
        cairo_set_font_size(cr, style->size * scale);
        cairo_font_extents_t extents;
        cairo_font_extents(cr, &extents);
        line.ascent = std::max(line.ascent, extents.ascent);
        line.descent = std::max(line.descent, extents.descent);
    }
    for (const Piece& piece : line.pieces)
        if (piece.math) {
            line.ascent = std::max(line.ascent, piece.ascent);
            line.descent = std::max(line.descent, piece.descent);
        }
}

// The UTF-8 of one code point of `text` at `at` (surrogate pairs whole), moving `at` past it.
std::string next_char(const std::u16string& text, std::size_t& at) {
    std::size_t length = (text[at] >= 0xD800 && text[at] < 0xDC00 && at + 1 < text.size()) ? 2 : 1;
    std::string out = utf16_to_utf8(std::u16string_view(text).substr(at, length));
    at += length;
    return out;
}

// The words of a run, each with the spaces after it.
std::vector<std::u16string> words_of(const std::u16string& text) {
    std::vector<std::u16string> words;
    std::u16string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        current += text[i];
        if (text[i] == u' ' && (i + 1 == text.size() || text[i + 1] != u' ')) {
            words.push_back(current);
            current.clear();
        }
    }
    if (!current.empty()) words.push_back(current);
    return words;
}

// The bullet a paragraph shows: the first bullet of its chain whose kind is defined.
Gen bullet_format_of(gen::GenObject& paragraph) {
    for (const Gen& format : tx::paragraph_chain(paragraph))
        if (Gen bullet = tx::held(*format, "Bullet"))
            if (int_of(bullet->get("Type"), en::BulletType[0]) != en::BulletType[0]) return bullet;
    return nullptr;
}

std::u16string bullet_of(gen::GenObject& paragraph, int number) {
    Gen bullet_format = bullet_format_of(paragraph);
    if (!bullet_format) return {};
    int64_t type = int_of(bullet_format->get("Type"), en::BulletType[0]);
    if (type == en::BulletType[2]) {
        gen::Value ch = bullet_format->get("Char");
        if (auto* text = std::get_if<std::u16string>(&ch); text && !text->empty()) return *text + u" ";
        if (auto* code = std::get_if<int64_t>(&ch); code && *code > 0) return std::u16string(1, static_cast<char16_t>(*code)) + u" ";
        if (auto* code = std::get_if<uint64_t>(&ch); code && *code > 0) return std::u16string(1, static_cast<char16_t>(*code)) + u" ";
        return u"\u2022 ";
    }
    if (type == en::BulletType[3]) {
        int64_t start = int_of(bullet_format->get("NumberedBulletStartWith"), 1);
        return utf8_to_utf16(std::to_string(start + number) + ". ");
    }
    return {};
}

bool is_numbered(gen::GenObject& paragraph) {
    Gen bullet = bullet_format_of(paragraph);
    return bullet && int_of(bullet->get("Type"), en::BulletType[0]) == en::BulletType[3];
}

// Lays the paragraphs out in `width` at a font scale; styles live in `styles`.
std::vector<Paragraph> lay_out(cairo_t* cr, gen::GenObject& frame, double width, bool wrap, double scale,
                               std::vector<std::unique_ptr<Style>>& styles) {
    std::vector<Paragraph> out;
    int number = 0;
    for (const Gen& paragraph : tx::items_of(*tx::paragraphs_of(frame))) {
        Gen format = tx::sub_object(*paragraph, "ParagraphFormat", tx::kParagraphFormat);
        Gen effective = tx::effective_paragraph(*format);
        Paragraph laid;
        laid.alignment = int_of(effective->get("Alignment"), en::TextAlignment[1]);
        if (laid.alignment == en::TextAlignment[4] || laid.alignment == en::TextAlignment[5] ||
            laid.alignment == en::TextAlignment[6])
            warnings::warn(warnings::current(), warnings::Type::minor_formatting_loss,
                           std::string_view("Justified and distributed text is drawn aligned left."),
                           warnings::Record::not_implemented);
        double within = float_of(effective->get("SpaceWithin"), 100);
        laid.within = within >= 0 ? within / 100.0 : within;
        double margin = float_of(effective->get("MarginLeft"), 0);
        double indent = float_of(effective->get("Indent"), 0);
        double right = float_of(effective->get("MarginRight"), 0);

        std::vector<Gen> portions = tx::items_of(*tx::portions_of(*paragraph));
        std::vector<const Style*> run_styles;
        for (const Gen& portion : portions) {
            styles.push_back(std::make_unique<Style>(style_of(*portion)));
            run_styles.push_back(styles.back().get());
        }
        const Style* first_style = run_styles.empty() ? nullptr : run_styles.front();
        if (!first_style) {  // an empty paragraph still takes a line, in its end format's size
            styles.push_back(std::make_unique<Style>());
            Gen end = tx::held(*paragraph, "EndParagraphPortionFormat");
            if (end) styles.back()->size = float_of(tx::effective_portion(*end)->get("FontHeight"), 18);
            styles.back()->face = face_for(u"", false, false);
            styles.back()->family = family_for(u"");
            first_style = styles.back().get();
        }
        auto spacing = [&](const char* name) {
            double value = float_of(effective->get(name), 0);
            return value >= 0 ? value / 100.0 * first_style->size * scale : -value;
        };
        laid.before = spacing("SpaceBefore");
        laid.after = spacing("SpaceAfter");

        const bool numbered = is_numbered(*paragraph);
        number = numbered ? number : 0;
        std::u16string bullet = bullet_of(*paragraph, number);
        if (numbered) ++number;

        laid.lines.emplace_back();
        Line* line = &laid.lines.back();
        line->x = margin + indent;
        if (!bullet.empty()) {
            line->bullet = utf16_to_utf8(bullet);
            line->bullet_style = first_style;
            line->bullet_x = margin + indent;
            double bullet_width = advance(cr, *first_style, scale, line->bullet);
            line->x = std::max(margin, margin + indent + bullet_width);
        }
        const double available_for = std::max(1.0, width - right);
        double used = line->x;
        auto new_line = [&] {
            laid.lines.emplace_back();
            line = &laid.lines.back();
            line->x = margin;
            used = margin;
        };
        auto place = [&](const Style* style, const std::string& text, double piece_width) {
            if (!line->pieces.empty() && line->pieces.back().style == style && !line->pieces.back().math) {
                line->pieces.back().text += text;
                line->pieces.back().width += piece_width;
            } else {
                line->pieces.push_back({style, text, piece_width});
            }
            used += piece_width;
        };
        for (std::size_t r = 0; r < portions.size(); ++r) {
            const Style* style = run_styles[r];
            if (mathtext::is_math_portion(*portions[r])) {
                Gen math = mathtext::paragraph_of(*portions[r]);
                MathExtent extent = measure_math_paragraph(cr, *math, style->size * scale);
                if (wrap && used + extent.width > available_for && used > line->x) new_line();
                line->pieces.push_back({style, std::string(), extent.width, math.get(), extent.ascent, extent.descent});
                used += extent.width;
                continue;
            }
            std::u16string text = tx::portion_text(*portions[r]);
            std::size_t start = 0;
            for (std::size_t i = 0; i <= text.size(); ++i) {
                if (i < text.size() && text[i] != u'\v') continue;
                for (const std::u16string& word : words_of(text.substr(start, i - start))) {
                    std::string utf8 = utf16_to_utf8(word);
                    double w = advance(cr, *style, scale, utf8);
                    std::u16string bare = word;
                    while (!bare.empty() && bare.back() == u' ') bare.pop_back();
                    double bare_width = bare.size() == word.size() ? w : advance(cr, *style, scale, utf16_to_utf8(bare));
                    if (wrap && used + bare_width > available_for && used > line->x) new_line();
                    if (wrap && used + bare_width > available_for) {  // a word wider than the line: by characters
                        for (std::size_t at = 0; at < word.size();) {
                            std::string ch = next_char(word, at);
                            double cw = advance(cr, *style, scale, ch);
                            if (used + cw > available_for && used > line->x && ch != " ") new_line();
                            place(style, ch, cw);
                        }
                    } else {
                        place(style, utf8, w);
                    }
                }
                if (i < text.size()) new_line();  // a vertical tab breaks the line
                start = i + 1;
            }
        }
        for (Line& each : laid.lines) measure_line(cr, each, scale, first_style);
        out.push_back(std::move(laid));
    }
    return out;
}

double line_height(const Line& line, const Paragraph& paragraph) {
    double natural = line.ascent + line.descent;
    return paragraph.within >= 0 ? natural * paragraph.within : -paragraph.within;
}

double height_of(const std::vector<Paragraph>& paragraphs) {
    double total = 0;
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        const Paragraph& paragraph = paragraphs[p];
        if (p > 0) total += paragraph.before;
        for (const Line& line : paragraph.lines) total += line_height(line, paragraph);
        if (p + 1 < paragraphs.size()) total += paragraph.after;
    }
    return total;
}

// A writer that takes text as text is handed the run instead.
bool hand_over(cairo_t* cr, const Style& style, double scale, double x, double y, const std::string& text,
               double width, const gen::GenObject* frame, bool bullet) {
    const OutputHooks* hooks = output_hooks();
    if (!hooks || !hooks->text) return false;
    TextRun run;
    run.text = text;
    run.family = style.family;
    run.size = style.size * scale;
    run.bold = style.bold, run.italic = style.italic, run.underline = style.underline;
    run.r = style.colour.r, run.g = style.colour.g, run.b = style.colour.b, run.a = style.colour.a;
    run.x = x, run.y = y, run.width = width;
    cairo_get_matrix(cr, &run.matrix);
    run.portion = bullet ? nullptr : style.portion;
    run.frame = frame;
    hooks->text(run);
    return true;
}

void show(cairo_t* cr, const Style& style, double scale, double x, double y, const std::string& text, double width,
          const gen::GenObject* frame = nullptr, bool bullet = false) {
    if (hand_over(cr, style, scale, x, y, text, width, frame, bullet)) return;
    cairo_set_font_face(cr, style.face.get());
    cairo_set_font_size(cr, style.size * scale);
    cairo_set_source_rgba(cr, style.colour.r, style.colour.g, style.colour.b, style.colour.a);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    if (style.underline) {
        double thickness = std::max(0.5, style.size * scale / 18.0);
        cairo_rectangle(cr, x, y + thickness * 1.5, width, thickness);
        cairo_fill(cr);
    }
}

}  // namespace

void draw_text(cairo_t* cr, const model::Shape& shape, const Box& box) {
    Gen frame = tx::frame_of(shape);
    if (!frame || !frame->has("Paragraphs")) return;
    Gen effective = tx::effective_frame(*tx::sub_object(*frame, "TextFrameFormat", tx::kTextFrameFormat));
    const double left = float_of(effective->get("MarginLeft"), 7.2), right = float_of(effective->get("MarginRight"), 7.2);
    const double top = float_of(effective->get("MarginTop"), 3.6), bottom = float_of(effective->get("MarginBottom"), 3.6);
    const bool wrap = bool_of(effective->get("WrapText"), true);
    const int64_t anchor = int_of(effective->get("AnchoringType"), en::TextAnchorType[1]);
    const bool shrink = int_of(effective->get("AutofitType"), en::TextAutofitType[1]) == en::TextAutofitType[2];
    const int64_t vertical = int_of(effective->get("TextVerticalType"), en::TextVerticalType[1]);
    if (vertical != en::TextVerticalType[0] && vertical != en::TextVerticalType[1])
        warnings::warn(warnings::current(), warnings::Type::minor_formatting_loss,
                       std::string_view("Vertical text is drawn horizontally."), warnings::Record::not_implemented);
    if (int_of(effective->get("ColumnCount"), 1) > 1)
        warnings::warn(warnings::current(), warnings::Type::minor_formatting_loss,
                       std::string_view("Text columns are drawn as one column."), warnings::Record::not_implemented);
    const double width = std::max(0.0, box.width - left - right), height = std::max(0.0, box.height - top - bottom);
    if (width <= 0) return;

    cairo_save(cr);
    std::vector<std::unique_ptr<Style>> styles;
    double scale = 1;
    std::vector<Paragraph> paragraphs = lay_out(cr, *frame, width, wrap, scale, styles);
    for (int tries = 0; shrink && height_of(paragraphs) > height && tries < 20; ++tries) {
        scale *= 0.9;
        styles.clear();
        paragraphs = lay_out(cr, *frame, width, wrap, scale, styles);
    }
    const double total = height_of(paragraphs);
    double y = box.y + top;
    if (anchor == en::TextAnchorType[2])
        y += (height - total) / 2;
    else if (anchor == en::TextAnchorType[3])
        y += height - total;

    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        const Paragraph& paragraph = paragraphs[p];
        if (p > 0) y += paragraph.before;
        for (const Line& line : paragraph.lines) {
            const double step = line_height(line, paragraph);
            const double baseline = y + (step - (line.ascent + line.descent)) / 2 + line.ascent;
            double x = box.x + left + line.x;
            const double room = width - line.x;
            if (paragraph.alignment == en::TextAlignment[2])
                x += (room - line.width) / 2;
            else if (paragraph.alignment == en::TextAlignment[3])
                x += room - line.width;
            if (!line.bullet.empty())
                show(cr, *line.bullet_style, scale, box.x + left + line.bullet_x, baseline, line.bullet, 0, frame.get(),
                     true);
            for (const Piece& piece : line.pieces) {
                if (piece.math) {
                    const Rgba& c = piece.style->colour;
                    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
                    draw_math_paragraph(cr, *piece.math, x, baseline, piece.style->size * scale);
                } else {
                    show(cr, *piece.style, scale, x, baseline, piece.text, piece.width, frame.get());
                }
                x += piece.width;
            }
            y += step;
        }
        y += paragraph.after;
    }
    cairo_restore(cr);
}

}  // namespace velmora::standin::render
