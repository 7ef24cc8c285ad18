// Runs of text shaped with HarfBuzz, as LibreOffice shapes slide text: the
// font's pair kerning and standard ligatures, glyphs placed by their shaped
// advances. A run is shaped once a font at a size of one, then placed at any.
#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora::standin::render::text_shaping {

// A face's font as HarfBuzz reads it from its file.
struct Font;

// The font of a cairo face, read once from the file `file` gives (its path
// and the face's index in it); null when HarfBuzz reads no font there.
const Font* font_of(cairo_font_face_t* face, const std::function<std::pair<std::string, int>()>& file);

// A run shaped at a size of one: its glyphs from the run's start (y down),
// its clusters over the run's UTF-8, in order, and its advance.
struct Shaped {
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    double advance = 0;
};

// `text` (UTF-8) shaped in `font`, with pair kerning when `kerning`.
std::shared_ptr<const Shaped> shaped(const Font& font, const std::string& text, bool kerning);

// The advance of each code point of `text` in its shaped run: a cluster's
// (a ligature's) on its first code point, none on the others.
std::vector<double> code_point_advances(const Shaped& shaped, const std::string& text);

// The glyphs of `shaped` at `size`, the run starting at (x, y).
std::vector<cairo_glyph_t> placed(const Shaped& shaped, double size, double x, double y);

}  // namespace velmora::standin::render::text_shaping
