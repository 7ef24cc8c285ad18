// Runs of text as the text layers draw them: a portion's effective style
// (font face, size, underline, colour, highlight) and one run shown in it, or handed to
// a writer that takes text as text.
#pragma once

#include "presentation/fill/fill_model.h"

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "gen/shim_support.h"
#include "presentation/model/values.h"

namespace velmora::standin::render::text_shaping {
struct Font;
}

namespace velmora::standin::render::text_runs {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// How a run of text is drawn.
struct Style {
    std::shared_ptr<cairo_font_face_t> face;
    // The face's font as it is shaped (null: drawn unshaped, as cairo maps characters).
    const text_shaping::Font* shaping = nullptr;
    double size = 18;  // points, before any shrinking
    // Pairs of characters kerned (the run's size at least the kerning's least size).
    bool kerning = true;
    bool underline = false;
    // How the underline is drawn, as LibreOffice draws each kind: its lines' weight (1: a single line's, 2:
    // heavy), two lines, dashes (on and off lengths in the line's widths, repeated from the run's start; none:
    // solid) or a wave of hairlines.
    struct Underline {
        double weight = 1;
        bool twice = false;
        std::vector<double> dashes;
        bool wave = false;
    } underline_form;
    Rgba underline_colour{0, 0, 0, 0};  // its own colour (clear: the text's)
    int strikes = 0;  // lines through the run: its strikethrough's one or two (0: none)
    // Points the run stands above its line's baseline (below: negative), before any shrinking: a superscript's or
    // subscript's offset, the run then at two thirds of its size.
    double rise = 0;
    // The glyphs' fill where it is of no one colour (a gradient, a pattern, a picture) over the run's box, `colour`
    // then black (null: the colour).
    std::shared_ptr<const fill::Fill> paint;
    // The glyphs' outline (clear: none) and its width in points, before any shrinking.
    Rgba outline{0, 0, 0, 0};
    double outline_width = 0;
    Rgba colour;
    Rgba highlight{0, 0, 0, 0};  // behind the run, from ascent to descent (clear: none)
    // what a writer taking the text as text is told
    std::string family;
    bool bold = false, italic = false;
    const gen::GenObject* portion = nullptr;
    // Lines run down the page, turned a quarter clockwise, and East Asian
    // characters stand upright in them, each taking one em along the line.
    bool upright = false;
    // Small letters shown as capitals (the text's caps setting "all" or "small").
    bool all_caps = false;
    // The symbol font whose codes the run's text is written in, drawn in
    // another family (empty: none): all of it, or (the run's symbol font)
    // its private-use codes only.
    std::u16string symbols;
    bool private_codes_only = false;
    // A bullet whose symbol font's character is drawn as what that font shows, in another family.
    bool recoded = false;
    // Points added after each character (the run's character spacing), before any shrinking.
    double spacing = 0;
    // The run's shadow under its glyphs (its colour clear: none): moved by dx, dy and blurred by blur, in
    // points before any shrinking.
    struct Shadow {
        Rgba colour{0, 0, 0, 0};
        double dx = 0, dy = 0, blur = 0;
    } shadow;
};

// The characters a run of `text` shows in `style`: a symbol font's codes as
// what that font shows, small letters as capitals under "all" caps, a lone
// surrogate as U+FFFD.
std::u16string shown_in(const Style& style, const std::u16string& text);
// A letter's capital (itself when it has none that one UTF-16 unit holds).
char16_t capital_of(char16_t c);

// Whether a character stands upright in East Asian vertical text: ideographs,
// kana, Hangul, Yi, Bopomofo, fullwidth and vertical forms, enclosed CJK
// letters; punctuation that turns with the line (brackets, the long vowel
// mark, dashes) does not.
bool stands_upright(char32_t c);

using model::float_of;
using model::int_of;
bool bool_of(const gen::Value& value, bool fallback);

// A portion's effective style.
Style style_of(gen::GenObject& portion);
// The style of an empty paragraph's line: the default font at `size`.
Style plain_style(double size);

// The style a bullet is drawn in: the first run's (`text`), in `font` when
// it names one (its bold and italic kept), at `size` points in `colour`,
// neither underlined nor in capitals. A symbol's `shown` becomes what a
// symbol font's codes show where that font is drawn in another family.
Style bullet_style(const Style& text, const std::u16string& font, double size, const Rgba& colour, bool symbol,
                   std::u16string& shown);

// Lays text out and draws it on `cr` with unhinted metrics and outlines, so
// that advances and extents scale with the drawing: lines break at the same
// words and stand at the same places at every scale.
void unhinted(cairo_t* cr);

// How far `text` advances in `style` at a font scale, shaped.
double advance(cairo_t* cr, const Style& style, double scale, const std::string& text);
// How far each code point of `text` advances in its shaped run: a
// ligature's whole advance on its first code point.
std::vector<double> code_point_advances(cairo_t* cr, const Style& style, double scale, const std::string& text);
// The font's ascent and descent in `style` at a font scale.
void font_extents(cairo_t* cr, const Style& style, double scale, double& ascent, double& descent);
// How far below the baseline the middle of `text`'s ink stands in `style` (negative: above).
double ink_middle(cairo_t* cr, const Style& style, double scale, const std::string& text);

// What show() draws, kept as outlines while a collector is set: each glyph's
// outline and each run's underline, flattened, in user space, in its colour
// (a glyph's in its run's paint too); a glyph's with its font size and pen
// origin (an underline's size is 0).
struct Outline {
    std::vector<cairo_path_data_t> data;
    Rgba colour;
    double size = 0;
    double x = 0, y = 0;
    // a glyph's fill where it is of no one colour (null: the colour)
    std::shared_ptr<const fill::Fill> paint;
};
// Sets the collector show() keeps outlines in instead of drawing (null:
// it draws), giving the one set before.
std::vector<Outline>* collect_outlines(std::vector<Outline>* into);
// While set, show() draws its runs as text that shows nothing (a reader of
// the document still finds it): no highlight, no underline, all but clear.
bool hide_text(bool hidden);
// Whether show() draws as it is (neither collecting outlines nor hiding text).
bool drawing_shown();

// Shows `text` with its baseline at (x, y); `width` is the run's width for
// its underline. A bullet run is handed over without its portion.
void show(cairo_t* cr, const Style& style, double scale, double x, double y, const std::string& text, double width,
          const gen::GenObject* frame = nullptr, bool bullet = false);

// The UTF-8 of one code point of `text` at `at` (surrogate pairs whole), moving `at` past it.
std::string next_char(const std::u16string& text, std::size_t& at);

}  // namespace velmora::standin::render::text_runs
