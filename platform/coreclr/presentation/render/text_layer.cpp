// A shape's text laid out in its box: paragraphs of portions in their
// effective fonts, sizes, styles and colours, bullets, tab stops, alignment
// (justified and distributed lines spread to the line's width), indents and
// spacing, wrapped within the frame's insets, flowed from column to column,
// anchored, turned for vertical text, and shrunk when the frame's autofit
// asks it of text that overflows.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "presentation/fill/colour_model.h"
#include "presentation/fonts/presentation_fonts.h"
#include "presentation/fonts/symbol_fonts.h"
#include "presentation/media/media_model.h"
#include "presentation/mathtext/math_tree.h"
#include "presentation/render/layers.h"
#include "presentation/render/math_render.h"
#include "presentation/render/output_hooks.h"
#include "presentation/shapes/shape_placement.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/render/text_runs.h"
#include "presentation/render/text_stacked.h"
#include "presentation/render/text_warp.h"
#include "presentation/tables/table_grid.h"
#include "presentation/text/text_effective.h"
#include "presentation/text/field_text.h"
#include "presentation/text/text_model.h"
#include "presentation/text_parts/tabs.h"
#include "presentation/text_parts/text_parts.h"
#include "presentation/warnings/warnings.h"
#include "gen_presentation_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

namespace velmora::standin::render {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace tx = velmora::standin::text;
namespace tp = velmora::standin::text_parts;
namespace model = velmora::standin::model;
namespace tb = velmora::standin::tables;
using tx::Gen;
using namespace text_runs;

constexpr double kEpsilon = 1e-6;

// A piece of a line: text in one style, a tab's room, or a math portion's
// paragraph drawn as one unbreakable piece.
struct Piece {
    const Style* style;
    std::string text;  // UTF-8
    double width = 0;
    const gen::GenObject* math = nullptr;
    double ascent = 0, descent = 0;  // of the math
    bool tab = false;
    double room = 0;  // the width the line left the math (0: unknown)
};

struct Line {
    std::vector<Piece> pieces;
    double width = 0, ascent = 0, descent = 0;  // of its fonts
    // What the line is spaced by: its fonts' extents, or its sizes' (`Spacing`).
    double spaced_ascent = 0, spaced_descent = 0;
    double x = 0;  // where the line starts, from the box's left
    std::string bullet;
    const Style* bullet_style = nullptr;
    double bullet_x = 0;
    bool symbol = false;  // a symbol bullet, centred on the text, not on its baseline
    // A picture bullet, in place of `bullet`: its picture, width and height,
    // and how far its middle stands above the baseline.
    std::shared_ptr<const drawing::BitmapModel> bullet_picture;
    double picture_width = 0, picture_height = 0, picture_rise = 0;
    bool last = false;  // the paragraph's last line, or one a line break ends
    bool tabbed = false;
};

struct Paragraph {
    std::vector<Line> lines;
    int64_t alignment = 0;
    double before = 0, after = 0, within = 1;  // within: a line-height factor, or points when negative
    double right = 0;                          // the right margin
    std::vector<tp::TabStop> tabs;
    double default_tab = 72;
};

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

// What lines are spaced by, as LibreOffice spaces them: a presentation's
// text by its sizes (each run `kSizeAbove` of its size above the baseline,
// `kSizeBelow` below, whatever the font: PowerPoint's single spacing), a
// table's and an OpenDocument presentation's by their fonts' ascents and
// descents.
enum class Spacing { by_size, by_font };
constexpr double kSizeAbove = 1.0, kSizeBelow = 0.2;

// A line's width and extents (its text's: a bullet larger than the text does
// not move it); an empty line takes the height of `fallback`.
void measure_line(cairo_t* cr, Line& line, double scale, const Style* fallback, Spacing spacing) {
    line.width = 0;
    line.ascent = line.descent = line.spaced_ascent = line.spaced_descent = 0;
    for (Piece& piece : line.pieces) line.width += piece.width;
    std::vector<const Style*> styles;
    for (const Piece& piece : line.pieces) styles.push_back(piece.style);
    if (styles.empty()) styles.push_back(fallback);
    for (const Style* style : styles) {
        double ascent = 0, descent = 0;
        font_extents(cr, *style, scale, ascent, descent);
        line.ascent = std::max(line.ascent, ascent);
        line.descent = std::max(line.descent, descent);
        const double size = style->size * scale;
        line.spaced_ascent = std::max(line.spaced_ascent, spacing == Spacing::by_size ? kSizeAbove * size : ascent);
        line.spaced_descent = std::max(line.spaced_descent, spacing == Spacing::by_size ? kSizeBelow * size : descent);
    }
    for (const Piece& piece : line.pieces)
        if (piece.math) {
            line.ascent = std::max(line.ascent, piece.ascent);
            line.descent = std::max(line.descent, piece.descent);
            line.spaced_ascent = std::max(line.spaced_ascent, piece.ascent);
            line.spaced_descent = std::max(line.spaced_descent, piece.descent);
        }
}

// A bullet's size in points: its percentage of its first run's (`text`), or its own points.
double bullet_size(const tp::DrawnBullet& drawn, const Style& text) {
    return drawn.height >= 0 ? text.size * drawn.height / 100.0 : -drawn.height;
}

// The bullet a paragraph shows after `number` numbered paragraphs (empty:
// none) and the style it is drawn in: its own font, colour and size where
// its levels set them, else those of its first run (`text`).
std::u16string bullet_of(const tp::DrawnBullet& drawn, int number, const Style& text, Style& style) {
    std::u16string shown;
    if (drawn.type == en::BulletType::Symbol) shown.assign(1, drawn.symbol);
    else if (drawn.type == en::BulletType::Numbered) shown = tp::numbered_text(drawn.style, drawn.start + number);
    if (shown.empty()) return {};
    const double size = bullet_size(drawn, text);
    Rgba colour = text.colour;
    if (drawn.colour) {
        const fill::Argb own = fill::effective_colour(*drawn.colour);
        colour = {own.r / 255.0, own.g / 255.0, own.b / 255.0, own.a / 255.0};
    }
    style = bullet_style(text, drawn.font, size, colour, drawn.type == en::BulletType::Symbol, shown);
    return shown;
}

// A picture bullet stands as LibreOffice draws one: 0.708 of its size high
// (the text's times its percentage), its width kept in proportion, its
// middle 0.406 of the text's size above the baseline.
constexpr double kPictureHeight = 0.708, kPictureRise = 0.406;

// Sets `line`'s picture bullet where the paragraph shows one; whether it does.
bool picture_bullet(const tp::DrawnBullet& drawn, const Style& text, double scale, Line& line) {
    if (drawn.type != en::BulletType::Picture || !drawn.image) return false;
    std::shared_ptr<const drawing::BitmapModel> picture = media::decoded_picture(*drawn.image);
    if (!picture || picture->width() <= 0 || picture->height() <= 0) return false;
    const double size = bullet_size(drawn, text);
    line.bullet_picture = std::move(picture);
    line.picture_height = kPictureHeight * size * scale;
    line.picture_width = line.picture_height * line.bullet_picture->width() / line.bullet_picture->height();
    line.picture_rise = kPictureRise * text.size * scale;
    return true;
}

// The picture bullet stretched over its box, its middle `rise` above the
// baseline; on a picture of pixels, unturned, over whole pixels, as
// LibreOffice and a document's reader put a picture.
void draw_picture_bullet(cairo_t* cr, const Line& line, double x, double baseline) {
    const drawing::BitmapModel& picture = *line.bullet_picture;
    if (!(line.picture_width > 0) || !(line.picture_height > 0)) return;
    double x0 = x, y0 = baseline - line.picture_rise - line.picture_height / 2;
    double x1 = x0 + line.picture_width, y1 = y0 + line.picture_height;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE && m.xy == 0 && m.yx == 0) {
        cairo_user_to_device(cr, &x0, &y0);
        cairo_user_to_device(cr, &x1, &y1);
        x0 = std::round(x0), y0 = std::round(y0), x1 = std::round(x1), y1 = std::round(y1);
        cairo_device_to_user(cr, &x0, &y0);
        cairo_device_to_user(cr, &x1, &y1);
        if (x1 < x0) std::swap(x0, x1);
        if (y1 < y0) std::swap(y0, y1);
        if (!(x1 > x0) || !(y1 > y0)) return;
    }
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rectangle(cr, 0, 0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    cairo_scale(cr, (x1 - x0) / picture.width(), (y1 - y0) / picture.height());
    cairo_set_source_surface(cr, picture.surface, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), picture_filter(cr));
    cairo_paint(cr);
    cairo_restore(cr);
}

// The first tab stop after `at`: the paragraph's stops, then default stops
// every default tab size past the last of them.
tp::TabStop next_stop(const Paragraph& paragraph, double at) {
    for (const tp::TabStop& stop : paragraph.tabs)
        if (stop.position > at + kEpsilon) return stop;
    const double size = paragraph.default_tab > kEpsilon ? paragraph.default_tab : 72;
    const double from = std::max(at, paragraph.tabs.empty() ? 0.0 : paragraph.tabs.back().position);
    return {(std::floor(from / size + kEpsilon) + 1) * size, en::TabAlignment::Left};
}

// How the text after a tab lines up with its stop: the width of that text
// before the stop (all of it for a right stop, half for a centred one, up
// to its decimal point for a decimal one).
double before_stop(cairo_t* cr, const Line& line, std::size_t tab, int64_t alignment, double scale) {
    double after = 0, before_point = -1;
    for (std::size_t k = tab + 1; k < line.pieces.size(); ++k) {
        const Piece& piece = line.pieces[k];
        if (before_point < 0 && !piece.math)
            if (std::size_t dot = piece.text.find('.'); dot != std::string::npos)
                before_point = after + advance(cr, *piece.style, scale, piece.text.substr(0, dot));
        after += piece.width;
    }
    if (alignment == en::TabAlignment::Center) return after / 2;
    if (alignment == en::TabAlignment::Right) return after;
    if (alignment == en::TabAlignment::Decimal) return before_point >= 0 ? before_point : after;
    return 0;
}

// How far `text` runs as LibreOffice lays an OpenDocument's lines out: on
// a 600 dpi device, its font at a whole number of pixels per em (its size
// in whole hundredths of a millimetre), each character's advance a whole
// number of pixels.
double pixel_advance(cairo_t* cr, const Style& style, double scale, const std::string& text) {
    constexpr double kDpi = 600, kUnitsPerPoint = 2540 / 72.0;
    const double size = style.size * scale, spacing = style.spacing * scale;
    const double ppem = std::round(std::round(size * kUnitsPerPoint) / kUnitsPerPoint * kDpi / 72);
    if (!(size > 0) || !(ppem > 0)) return advance(cr, style, scale, text);
    double pixels = 0, spaced = 0;
    for (double each : code_point_advances(cr, style, scale, text)) {
        pixels += std::round((each - spacing) / size * ppem);
        spaced += spacing;
    }
    return pixels * 72 / kDpi + spaced;
}

// Lays the paragraphs out in `width` at a font scale, line spacing reduced
// by `reduction` (a fraction); styles live in `styles`.
std::vector<Paragraph> lay_out(cairo_t* cr, gen::GenObject& frame, double width, bool wrap, double scale,
                               double reduction, std::vector<std::unique_ptr<Style>>& styles, Spacing spaced,
                               bool upright = false) {
    std::vector<Paragraph> out;
    int number = 0;
    tp::NumberingPass numbering;
    const auto* owner = dynamic_cast<const model::Shape*>(frame.owner());
    const bool as_libreoffice = owner && from_odp_document(*owner);
    auto word_advance = [&](const Style& style, const std::string& text) {
        return as_libreoffice && !style.upright ? pixel_advance(cr, style, scale, text)
                                                : advance(cr, style, scale, text);
    };
    for (const Gen& paragraph : tx::items_of(*tx::paragraphs_of(frame))) {
        Gen effective = tx::effective_of(*paragraph, prop::ParagraphFormat, tx::kParagraphFormat, tx::effective_paragraph);
        Paragraph laid;
        laid.alignment = int_of(effective->get(prop::Alignment), of::IParagraphFormatEffectiveData::Alignment.effective);
        double within = float_of(effective->get(prop::SpaceWithin), of::IParagraphFormatEffectiveData::SpaceWithin.effective);
        laid.within = within >= 0 ? within / 100.0 * (1 - reduction) : within * scale;
        // LibreOffice shrinks an OpenDocument's indents with its fonts
        const double indents = as_libreoffice ? scale : 1;
        double margin = float_of(effective->get(prop::MarginLeft), 0) * indents;
        double indent = float_of(effective->get(prop::Indent), 0) * indents;
        laid.right = std::max(0.0, float_of(effective->get(prop::MarginRight), 0)) * indents;
        laid.tabs = tp::merged_tabs(tx::paragraph_chain(*paragraph));
        laid.default_tab = float_of(effective->get(prop::DefaultTabSize), 72);

        std::vector<Gen> portions = tx::items_of(*tx::portions_of(*paragraph));
        std::vector<const Style*> run_styles;
        for (const Gen& portion : portions) {
            styles.push_back(std::make_unique<Style>(style_of(*portion)));
            styles.back()->upright = upright;
            run_styles.push_back(styles.back().get());
        }
        const Style* first_style = run_styles.empty() ? nullptr : run_styles.front();
        if (!first_style) {  // an empty paragraph still takes a line, in its end format's size
            Gen end = model::get(*paragraph, field::EndParagraphPortionFormat);
            double size = end ? float_of(tx::effective_portion(*end)->get(prop::FontHeight), 18) : 18;
            styles.push_back(std::make_unique<Style>(plain_style(size)));
            styles.back()->upright = upright;
            first_style = styles.back().get();
        }
        auto spacing = [&](const char* name) {
            double value = float_of(effective->get(name), 0);
            return (value >= 0 ? value / 100.0 * first_style->size : -value) * scale;
        };
        laid.before = spacing(prop::SpaceBefore);
        laid.after = spacing(prop::SpaceAfter);

        // An empty paragraph shows no bullet and takes no number.
        const bool empty = std::all_of(portions.begin(), portions.end(), [](const Gen& portion) {
            return !mathtext::is_math_portion(*portion) && tx::shown_text(*portion).empty();
        });
        const tp::DrawnBullet drawn = tp::drawn_bullet(*paragraph);
        const bool numbered = drawn.type == en::BulletType::Numbered;
        number = numbered ? number : 0;
        auto drawn_style = std::make_unique<Style>();
        std::u16string bullet = empty ? std::u16string() : bullet_of(drawn, number, *first_style, *drawn_style);
        if (numbered && !empty) ++number;

        laid.lines.emplace_back();
        Line* line = &laid.lines.back();
        line->x = margin + indent;
        if (!bullet.empty()) {
            styles.push_back(std::move(drawn_style));
            line->bullet = utf16_to_utf8(bullet);
            line->bullet_style = styles.back().get();
            line->bullet_x = margin + indent;
            line->symbol = drawn.type == en::BulletType::Symbol;
            // The text starts at the margin when the bullet fits in the
            // hanging indent, else a space past the bullet; a paragraph of an
            // OpenDocument list as LibreOffice starts it: its label's width
            // past the bullet, or right past a wider bullet.
            const double bullet_end = margin + indent + advance(cr, *line->bullet_style, scale, line->bullet);
            const std::optional<double> label = as_libreoffice ? listed_label_of(*paragraph) : std::nullopt;
            line->x = label ? std::max(margin + indent + *label * indents, bullet_end)
                      : bullet_end <= margin ? margin : bullet_end + advance(cr, *first_style, scale, " ");
        } else if (!empty && picture_bullet(drawn, *first_style, scale, *line)) {
            // the text starts at the margin, or right after a picture wider than the indent
            line->bullet_x = margin + indent;
            line->x = std::max(margin, margin + indent + line->picture_width);
        }
        const double available_for = std::max(1.0, width - laid.right);
        double used = line->x;
        // A tab whose stop lines up the text after it, until that text ends.
        std::size_t pending_tab = 0;
        int64_t pending_alignment = en::TabAlignment::Left;
        double pending_at = 0, pending_stop = 0;
        bool pending = false;
        auto settle_tab = [&] {
            if (!pending) return;
            pending = false;
            double after = 0;
            for (std::size_t k = pending_tab + 1; k < line->pieces.size(); ++k) after += line->pieces[k].width;
            double room = std::max(0.0, pending_stop - pending_at -
                                            before_stop(cr, *line, pending_tab, pending_alignment, scale));
            line->pieces[pending_tab].width = room;
            used = pending_at + room + after;
        };
        auto new_line = [&] {
            settle_tab();
            laid.lines.emplace_back();
            line = &laid.lines.back();
            line->x = margin;
            used = margin;
        };
        auto place = [&](const Style* style, const std::string& text, double piece_width) {
            const bool joins = !line->pieces.empty() && line->pieces.back().style == style &&
                               !line->pieces.back().math && !line->pieces.back().tab;
            if (joins) {
                line->pieces.back().text += text;
                line->pieces.back().width += piece_width;
            } else {
                line->pieces.push_back({style, text, piece_width});
            }
            used += piece_width;
        };
        auto tab_to_stop = [&](const Style* style) {
            settle_tab();
            tp::TabStop stop = next_stop(laid, used);
            if (wrap && stop.position > available_for && used > line->x) {
                new_line();
                stop = next_stop(laid, used);
            }
            line->tabbed = true;
            line->pieces.push_back({style, std::string(), 0});
            line->pieces.back().tab = true;
            pending = true;
            pending_tab = line->pieces.size() - 1;
            pending_alignment = stop.alignment;
            pending_at = used;
            pending_stop = stop.position;
            if (stop.alignment == en::TabAlignment::Left) settle_tab();
        };
        for (std::size_t r = 0; r < portions.size(); ++r) {
            const Style* style = run_styles[r];
            if (mathtext::is_math_portion(*portions[r])) {
                Gen math = mathtext::paragraph_of(*portions[r]);
                MathExtent extent = measure_math_paragraph(cr, *math, style->size * scale, scale);
                if (wrap && used + extent.width > available_for && used > line->x) new_line();
                // An equation array distributed over its width takes the line's room.
                const double room = wrap ? std::max(0.0, available_for - used) : 0;
                if (room > extent.width) extent = measure_math_paragraph(cr, *math, style->size * scale, scale, room);
                line->pieces.push_back({style, std::string(), extent.width, math.get(), extent.ascent, extent.descent});
                line->pieces.back().room = room;
                used += extent.width;
                continue;
            }
            std::u16string text = shown_in(*style, tx::shown_text(*portions[r]));
            std::size_t start = 0;
            for (std::size_t i = 0; i <= text.size(); ++i) {
                if (i < text.size() && text[i] != u'\v' && text[i] != u'\t') continue;
                for (const std::u16string& word : words_of(text.substr(start, i - start))) {
                    std::string utf8 = utf16_to_utf8(word);
                    double w = word_advance(*style, utf8);
                    std::u16string bare = word;
                    while (!bare.empty() && bare.back() == u' ') bare.pop_back();
                    double bare_width = bare.size() == word.size() ? w : word_advance(*style, utf16_to_utf8(bare));
                    if (wrap && used + bare_width > available_for && used > line->x) new_line();
                    if (wrap && used + bare_width > available_for) {  // a word wider than the line: by characters
                        const std::vector<double> widths = code_point_advances(cr, *style, scale, utf8);
                        for (std::size_t at = 0, k = 0; at < word.size(); ++k) {
                            std::string ch = next_char(word, at);
                            double cw = k < widths.size() ? widths[k] : advance(cr, *style, scale, ch);
                            if (used + cw > available_for && used > line->x && ch != " ") new_line();
                            place(style, ch, cw);
                        }
                    } else {
                        place(style, utf8, w);
                    }
                }
                if (i < text.size() && text[i] == u'\t') {
                    tab_to_stop(style);
                } else if (i < text.size()) {  // a vertical tab breaks the line
                    line->last = true;
                    new_line();
                }
                start = i + 1;
            }
        }
        settle_tab();
        laid.lines.back().last = true;
        for (Line& each : laid.lines) measure_line(cr, each, scale, first_style, spaced);
        out.push_back(std::move(laid));
    }
    return out;
}

// A line's height and its baseline's depth below its top, as LibreOffice's
// text engine spaces it: more than single spacing, or exact points, add
// (or take) the difference above the text; less than single spacing shrinks
// the line and puts its baseline at most 80% of the shrunk height down.
struct Pitch {
    double height, baseline;
};
constexpr double kShrunkBaseline = 0.8;

Pitch pitch(const Line& line, const Paragraph& paragraph) {
    const double natural = line.spaced_ascent + line.spaced_descent;
    const double height = paragraph.within >= 0 ? natural * paragraph.within : -paragraph.within;
    if (paragraph.within >= 0 && paragraph.within < 1)
        return {height, std::min(line.spaced_ascent, height * kShrunkBaseline)};
    return {height, line.spaced_ascent + height - natural};
}

// A line placed in a column, its top `y` from the column's top.
struct Placed {
    const Paragraph* paragraph;
    const Line* line;
    std::size_t column;
    double y;
};

struct Flow {
    std::vector<Placed> lines;
    std::vector<double> heights;  // each column's text height
    bool fits = true;
};

// The lines flowed down the columns: a line that would pass the bottom goes
// to the top of the next column; the last column takes what is left.
Flow flow(const std::vector<Paragraph>& paragraphs, double height, std::size_t columns) {
    Flow out;
    out.heights.assign(std::max<std::size_t>(1, columns), 0);
    std::size_t column = 0;
    double y = 0, gap = 0;
    bool empty = true;
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        const Paragraph& paragraph = paragraphs[p];
        if (p > 0) gap += paragraph.before;
        for (const Line& line : paragraph.lines) {
            const double step = pitch(line, paragraph).height;
            if (!empty && y + gap + step > height + kEpsilon && column + 1 < out.heights.size()) {
                out.heights[column] = y;
                ++column;
                y = gap = 0;
                empty = true;
            }
            if (!empty) y += gap;
            gap = 0;
            out.lines.push_back({&paragraph, &line, column, y});
            y += step;
            empty = false;
        }
        gap += paragraph.after;
    }
    out.heights[column] = y;
    out.fits = y <= height + kEpsilon;
    return out;
}

// One unit a spread line is drawn in: a word with its spaces, or a
// character; `gap` when the line's extra room goes after it.
struct Unit {
    const Piece* piece;
    std::string text;
    double width;
    bool content;
    bool gap = false;
};

bool all_spaces(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

std::vector<Unit> units_of(cairo_t* cr, const Line& line, double scale, bool by_character) {
    std::vector<Unit> units;
    for (const Piece& piece : line.pieces) {
        if (piece.math || piece.tab) {
            units.push_back({&piece, std::string(), piece.width, true});
            continue;
        }
        std::u16string text = utf8_to_utf16(piece.text);
        std::vector<std::string> parts;
        if (by_character)
            for (std::size_t at = 0; at < text.size();) parts.push_back(next_char(text, at));
        else
            for (const std::u16string& word : words_of(text)) parts.push_back(utf16_to_utf8(word));
        for (std::string& part : parts) {
            double w = advance(cr, *piece.style, scale, part);
            bool content = !all_spaces(part);
            units.push_back({&piece, std::move(part), w, content});
        }
    }
    // the room goes between units: after each one some content follows
    bool content_after = false;
    for (std::size_t i = units.size(); i-- > 0;) {
        const bool ends_in_space = !units[i].text.empty() && units[i].text.back() == ' ';
        units[i].gap = content_after && (by_character || ends_in_space);
        content_after = content_after || units[i].content;
    }
    return units;
}

// The width of the units without the spaces after the last content.
double content_width(cairo_t* cr, const std::vector<Unit>& units, double scale) {
    double total = 0;
    std::size_t last = units.size();
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i].content) last = i;
    for (std::size_t i = 0; i < last && last < units.size(); ++i) total += units[i].width;
    if (last == units.size()) return 0;
    const Unit& unit = units[last];
    std::string bare = unit.text;
    while (!bare.empty() && bare.back() == ' ') bare.pop_back();
    return total + (unit.piece->math || unit.piece->tab || bare.size() == unit.text.size()
                        ? unit.width
                        : advance(cr, *unit.piece->style, scale, bare));
}

void draw_piece(cairo_t* cr, const Piece& piece, const std::string& text, double width, double x, double baseline,
                double scale, const gen::GenObject* frame) {
    if (piece.tab || (piece.math && !drawing_shown())) return;
    if (piece.math) {
        const Rgba& c = piece.style->colour;
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
        draw_math_paragraph(cr, *piece.math, x, baseline, piece.style->size * scale, scale, piece.room);
    } else {
        show(cr, *piece.style, scale, x, baseline, text, width, frame);
    }
}

// A justified or distributed line: the room left spread over its gaps
// between words, or between characters when a distributed line has one word.
// False when the line is drawn as aligned left.
bool draw_spread(cairo_t* cr, const Line& line, const Paragraph& paragraph, double x, double baseline, double room,
                 double scale, const gen::GenObject* frame) {
    const bool distributed = paragraph.alignment == en::TextAlignment::Distributed;
    const bool justified = paragraph.alignment == en::TextAlignment::Justify || paragraph.alignment == en::TextAlignment::JustifyLow;
    if ((!distributed && !justified) || line.tabbed || (justified && line.last)) return false;
    std::vector<Unit> units = units_of(cr, line, scale, false);
    auto gaps = [&] { return std::count_if(units.begin(), units.end(), [](const Unit& u) { return u.gap; }); };
    if (gaps() == 0 && distributed) units = units_of(cr, line, scale, true);
    const auto count = gaps();
    if (count == 0) return false;
    const double extra = std::max(0.0, room - content_width(cr, units, scale)) / static_cast<double>(count);
    for (const Unit& unit : units) {
        const double step = unit.width + (unit.gap ? extra : 0);
        draw_piece(cr, *unit.piece, unit.text, step, x, baseline, scale, frame);
        x += step;
    }
    return true;
}

// The width a line ends in that shows nothing: the spaces a wrapped line's
// last word keeps, and the character spacing after its last character.
double trailing_spaces(cairo_t* cr, const Line& line, double scale) {
    if (line.pieces.empty() || line.pieces.back().math || line.pieces.back().tab) return 0;
    const Piece& last = line.pieces.back();
    const std::size_t kept = last.text.find_last_not_of(' ');
    const std::size_t count = last.text.size() - (kept == std::string::npos ? 0 : kept + 1);
    return (count ? advance(cr, *last.style, scale, std::string(count, ' ')) : 0) +
           (count < last.text.size() ? last.style->spacing * scale : 0);
}

// How far below the baseline a line's bullet stands, as LibreOffice draws
// one: a symbol's font box centred on the text's box (the height the line
// is spaced by, at the foot of the line), a symbol font's character drawn in
// another family with its middle an eighth of its size above the middle of
// the text's box (where LibreOffice's symbol font has it); a number stays on
// the baseline.
constexpr double kRecodedRise = 0.125;

double bullet_drop(cairo_t* cr, const Line& line, const Paragraph& paragraph, double scale) {
    if (!line.symbol) return 0;
    const Style& style = *line.bullet_style;
    const Pitch step = pitch(line, paragraph);
    const double text_middle = step.height - (line.spaced_ascent + line.spaced_descent) / 2 - step.baseline;
    if (style.recoded)
        return text_middle - kRecodedRise * style.size * scale - ink_middle(cr, style, scale, line.bullet);
    double ascent = 0, descent = 0;
    font_extents(cr, style, scale, ascent, descent);
    return text_middle - (descent - ascent) / 2;
}

void draw_line(cairo_t* cr, const Line& line, const Paragraph& paragraph, double left, double baseline, double width,
               double scale, const gen::GenObject* frame) {
    double x = left + line.x;
    const double room = std::max(0.0, width - line.x - paragraph.right);
    if (!line.bullet.empty())
        show(cr, *line.bullet_style, scale, left + line.bullet_x, baseline + bullet_drop(cr, line, paragraph, scale), line.bullet, 0,
             frame, true);
    else if (line.bullet_picture && drawing_shown())
        draw_picture_bullet(cr, line, left + line.bullet_x, baseline);
    if (draw_spread(cr, line, paragraph, x, baseline, room, scale, frame)) return;
    const bool centred = paragraph.alignment == en::TextAlignment::Center;
    if (centred || paragraph.alignment == en::TextAlignment::Right) {
        const double shown = line.width - trailing_spaces(cr, line, scale);
        x += centred ? (room - shown) / 2 : room - shown;
    }
    for (const Piece& piece : line.pieces) {
        draw_piece(cr, piece, piece.text, piece.width, x, baseline, scale, frame);
        x += piece.width;
    }
}

// Set while text_shrink measures: the shrink found instead of lines drawn.
thread_local Shrink* g_measuring = nullptr;

// The least a shrunk text is drawn at.
constexpr double kLeastScale = 0.1;

// The most a shrunk text is drawn at: the scale its package gave it while
// its frame is the size it was read at (1: none).
double read_scale(const gen::GenObject& frame) {
    Gen format = model::get(frame, field::TextFrameFormat);
    const double scale = format ? model::find(*format, field::ReadFontScale).value_or(1) : 1;
    return scale > kLeastScale && scale < 1 && shrink_frame_as_read(frame) ? scale : 1;
}

// The scale LibreOffice shrinks an OpenDocument's text to in a box `room`
// high, `height_at` the text's height at a scale: from 100% it steps by the
// square root of the room over the height, truncated to a whole percentage,
// ten times at most or until a percentage comes again, and keeps the largest
// tried that fitted (the last tried when none did).
double percent_shrink(double room, const std::function<double(double)>& height_at) {
    int percent = 100, best = 0;
    std::vector<int> tried;
    while (tried.size() < 10) {
        const double height = height_at(percent / 100.0);
        const double factor = height > 0 ? std::sqrt(room / height) : 1;
        if (factor >= 1) best = std::max(best, percent);
        if (std::find(tried.begin(), tried.end(), percent) != tried.end()) break;
        tried.push_back(percent);
        if (factor < 1 || percent != 100)
            percent = std::clamp(static_cast<int>(percent * factor), static_cast<int>(kLeastScale * 100), 100);
    }
    return (best > 0 ? best : tried.back()) / 100.0;
}

// The frame's text in a box of `width` x `height` at (x0, y0), lines
// running along x, following one another down (up when `reversed`); East
// Asian characters stand `upright` in lines turned down the page. A `warp`
// takes the lines' outlines as laid out; where the output keeps text, the
// words stand unwarped under them, drawn clear.
void draw_lines(cairo_t* cr, gen::GenObject& frame, const gen::GenObject& effective, Spacing spaced, double x0,
                double y0, double width, double height, bool reversed = false, bool upright = false,
                const text_warp::Warp* warp = nullptr) {
    const bool wrap = bool_of(effective.get(prop::WrapText), true);
    const int64_t anchor = int_of(effective.get(prop::AnchoringType), en::TextAnchorType::Top);
    const bool shrink = int_of(effective.get(prop::AutofitType), en::TextAutofitType::None) == en::TextAutofitType::Normal;
    const std::size_t columns =
        static_cast<std::size_t>(std::clamp<int64_t>(int_of(effective.get(prop::ColumnCount), 1), 1, 16));
    const double spacing = columns > 1 ? std::max(0.0, float_of(effective.get(prop::ColumnSpacing), 0)) : 0;
    const double column_width = (width - spacing * static_cast<double>(columns - 1)) / static_cast<double>(columns);
    if (column_width <= 0) return;

    std::vector<std::unique_ptr<Style>> styles;
    double scale = 1, reduction = 0;
    std::vector<Paragraph> paragraphs = lay_out(cr, frame, column_width, wrap, scale, reduction, styles, spaced, upright);
    Flow placed = flow(paragraphs, height, columns);
    // Shrinking as LibreOffice shrinks: text that overflows is drawn with its
    // fonts and spacing scaled by one factor, at most the scale its package
    // gave it; the line spacing is not reduced. An OpenDocument's text in one
    // column takes the whole percentage LibreOffice's search settles on,
    // any other the largest factor that fits.
    if (shrink && !placed.fits) {
        auto fits_at = [&](double at) {
            std::vector<std::unique_ptr<Style>> trial;
            return flow(lay_out(cr, frame, column_width, wrap, at, 0, trial, spaced, upright), height, columns).fits;
        };
        auto height_at = [&](double at) {
            std::vector<std::unique_ptr<Style>> trial;
            return flow(lay_out(cr, frame, column_width, wrap, at, 0, trial, spaced, upright), INFINITY, 1).heights[0];
        };
        double low = kLeastScale, high = read_scale(frame);
        if (spaced == Spacing::by_font && columns == 1) {
            low = std::min(high, percent_shrink(height, height_at));
        } else if (fits_at(high)) {
            low = high;
        } else {
            for (int step = 0; step < 12 && high - low > 1e-3; ++step) {
                const double middle = (low + high) / 2;
                (fits_at(middle) ? low : high) = middle;
            }
        }
        scale = low;
        styles.clear();
        paragraphs = lay_out(cr, frame, column_width, wrap, scale, reduction, styles, spaced, upright);
        placed = flow(paragraphs, height, columns);
    }
    if (g_measuring) {
        *g_measuring = Shrink{scale, reduction};
        return;
    }
    std::vector<text_warp::Line> warped;
    const bool keeps_text = cairo_surface_get_type(cairo_get_target(cr)) != CAIRO_SURFACE_TYPE_IMAGE;
    for (const Placed& each : placed.lines) {
        const double used = placed.heights[each.column];
        double y = each.y;
        if (anchor == en::TextAnchorType::Center)
            y += (height - used) / 2;
        else if (anchor == en::TextAnchorType::Bottom)
            y += height - used;
        const Line& line = *each.line;
        const Pitch step = pitch(line, *each.paragraph);
        if (reversed) y = height - y - step.height;
        const double baseline = y0 + y + step.baseline;
        const double left = x0 + static_cast<double>(each.column) * (column_width + spacing);
        if (warp) {
            double size = 0;
            for (const Piece& piece : line.pieces)
                if (piece.style) size = std::max(size, piece.style->size * scale);
            warped.push_back({{}, baseline, baseline - (line.spaced_ascent - line.spaced_descent) / 2,
                              each.paragraph->alignment, size, line.width});
            std::vector<Outline>* before = collect_outlines(&warped.back().outlines);
            draw_line(cr, line, *each.paragraph, left, baseline, column_width, scale, &frame);
            collect_outlines(before);
            if (!keeps_text) continue;
            const bool shown = hide_text(true);
            draw_line(cr, line, *each.paragraph, left, baseline, column_width, scale, &frame);
            hide_text(shown);
        } else {
            draw_line(cr, line, *each.paragraph, left, baseline, column_width, scale, &frame);
        }
    }
    if (warp) text_warp::draw(cr, *warp, warped, x0, y0);
}

Spacing spacing_of(const model::Shape& shape) {
    return shape.type_name() == tb::kCell || from_odp_document(shape) ? Spacing::by_font : Spacing::by_size;
}

}  // namespace

namespace {
ListedLabel& listed_label_reader() {
    static ListedLabel reader = nullptr;
    return reader;
}
}  // namespace

void install_listed_label(ListedLabel reader) { listed_label_reader() = reader; }

std::optional<double> listed_label_of(gen::GenObject& paragraph) {
    ListedLabel reader = listed_label_reader();
    return reader ? reader(paragraph) : std::nullopt;
}

bool from_odp_document(const model::Shape& shape) {
    const model::Presentation* document = model::document_of(shape);
    return document && model::find(*document, field::SourceFormat).value_or(en::SourceFormat::Pptx) ==
                           en::SourceFormat::Odp;
}

void draw_text(cairo_t* cr, const model::Shape& shape, const Box& box) {
    tx::DrawnText drawn;
    Gen frame = tx::frame_of(shape);
    if (!frame || !frame->has(prop::Paragraphs)) return;
    Gen effective = tx::effective_of(*frame, prop::TextFrameFormat, tx::kTextFrameFormat, tx::effective_frame);
    const double left = float_of(effective->get(prop::MarginLeft), 7.2), right = float_of(effective->get(prop::MarginRight), 7.2);
    const double top = float_of(effective->get(prop::MarginTop), 3.6), bottom = float_of(effective->get(prop::MarginBottom), 3.6);
    const double width = std::max(0.0, box.width - left - right), height = std::max(0.0, box.height - top - bottom);
    const int64_t vertical = int_of(effective->get(prop::TextVerticalType), en::TextVerticalType::Horizontal);
    const bool stacked = vertical == en::TextVerticalType::WordArtVertical || vertical == en::TextVerticalType::WordArtVerticalRightToLeft;
    const bool turned = vertical == en::TextVerticalType::Vertical || vertical == en::TextVerticalType::Vertical270 ||
                        vertical == en::TextVerticalType::EastAsianVertical || vertical == en::TextVerticalType::MongolianVertical;
    if (width <= 0 || (turned && height <= 0)) return;

    cairo_save(cr);
    unhinted(cr);
    const Spacing spaced = spacing_of(shape);
    const double x0 = box.x + left, y0 = box.y + top;
    if (stacked) {
        cairo_translate(cr, x0, y0);
        draw_stacked(cr, *frame, *effective, width, height, vertical == en::TextVerticalType::WordArtVerticalRightToLeft);
    } else if (turned && vertical == en::TextVerticalType::Vertical270) {  // read bottom to top, lines left to right
        cairo_translate(cr, x0, y0 + height);
        cairo_rotate(cr, -M_PI / 2);
        draw_lines(cr, *frame, *effective, spaced, 0, 0, height, width);
    } else if (turned) {  // read top to bottom, lines right to left (left to right for Mongolian)
        cairo_translate(cr, x0 + width, y0);
        cairo_rotate(cr, M_PI / 2);
        const bool east_asian =
            vertical == en::TextVerticalType::EastAsianVertical || vertical == en::TextVerticalType::MongolianVertical;
        draw_lines(cr, *frame, *effective, spaced, 0, 0, height, width, vertical == en::TextVerticalType::MongolianVertical,
                   east_asian);
    } else {
        const Gen own = model::get(*frame, field::TextFrameFormat);
        std::optional<text_warp::Warp> warp = text_warp::warp_of(*effective, own.get(), width, height);
        if (warp && shape.type_name() != tb::kCell) {
            // mirrored with the shape's flips about its text box, as LibreOffice mirrors fontwork
            const shapes::Frame f = shapes::frame_of(shape);
            warp->mirror_h = shapes::flipped(f.flip_h), warp->mirror_v = shapes::flipped(f.flip_v);
            warp->centre = {box.x + box.width / 2, box.y + box.height / 2};
        }
        draw_lines(cr, *frame, *effective, spaced, x0, y0, width, height, false, false, warp ? &*warp : nullptr);
    }
    cairo_restore(cr);
}

bool shrink_frame_as_read(const gen::GenObject& frame) {
    Gen format = model::get(frame, field::TextFrameFormat);
    const auto* shape = dynamic_cast<const model::Shape*>(frame.owner());
    if (!format || !shape) return true;
    const std::optional<double> width = model::find(*format, field::ReadShrinkWidth);
    const std::optional<double> height = model::find(*format, field::ReadShrinkHeight);
    if (!width || !height) return true;
    const shapes::Frame now = shapes::frame_of(*shape);
    constexpr double kSameSize = 0.01;  // points
    return std::abs(now.width - *width) < kSameSize && std::abs(now.height - *height) < kSameSize;
}

Shrink text_shrink(const model::Shape& shape, const Box& box) {
    Shrink found;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), &cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), &cairo_destroy);
    Shrink* outer = g_measuring;
    g_measuring = &found;
    warnings::Context quiet;  // measuring shows nothing: nothing to warn of
    warnings::Scope scope(quiet);
    draw_text(cr.get(), shape, box);
    g_measuring = outer;
    return found;
}

double text_height(cairo_t* cr, const model::Shape& shape, double width) {
    tx::DrawnText drawn;
    Gen frame = tx::frame_of(shape);
    if (!frame || !frame->has(prop::Paragraphs)) return 0;
    Gen effective = tx::effective_of(*frame, prop::TextFrameFormat, tx::kTextFrameFormat, tx::effective_frame);
    const int64_t vertical = int_of(effective->get(prop::TextVerticalType), en::TextVerticalType::Horizontal);
    if (vertical != en::TextVerticalType::Horizontal && vertical != en::TextVerticalType::NotDefined) return 0;
    const double left = float_of(effective->get(prop::MarginLeft), 7.2), right = float_of(effective->get(prop::MarginRight), 7.2);
    const double top = float_of(effective->get(prop::MarginTop), 3.6), bottom = float_of(effective->get(prop::MarginBottom), 3.6);
    const double inner = width - left - right;
    if (!(inner > 0)) return 0;
    std::vector<std::unique_ptr<Style>> styles;
    cairo_save(cr);
    unhinted(cr);
    std::vector<Paragraph> paragraphs =
        lay_out(cr, *frame, inner, bool_of(effective->get(prop::WrapText), true), 1, 0, styles, spacing_of(shape));
    cairo_restore(cr);
    return flow(paragraphs, INFINITY, 1).heights[0] + top + bottom;
}

}  // namespace velmora::standin::render
