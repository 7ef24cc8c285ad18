// The paragraph style of a shape's draw:text-style-name, of its text style.
#include "presentation/export/odp_text_style.h"

#include <cmath>
#include <cstdio>

#include "gen_text_enums_delegates.h"
#include "presentation/export/markup_text.h"
#include "presentation/export/odp_common.h"
#include "presentation/export/odp_text_runs.h"
#include "presentation/fill/fill_model.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/text/text_effective.h"
#include "presentation/text/text_model.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace ox = velmora::standin::ooxml;

namespace velmora::standin::presentation::odf {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace tx = velmora::standin::text;
using ox::dml::Gen;

// Builds the text properties of table cell styles and the paragraph style that a shape names, from
// the first level of the text style in the model. Details the model does not supply are noted on
// the cell or shape at read and added again at save: note_cell_colour pairs with
// cell_text_properties, text_style_note with text_style_markup. Each pair shares one note, so its
// field order must match on both sides. A cell's note also holds the colour it belongs to, and is
// passed over once that colour differs.
std::string points(double value) { return decimal(value, 2) + "pt"; }

// The attributes of what a text style's level sets of its words: their size, weight and slant, and their
// colour where `coloured`.
std::string level_words(const gen::GenObject& level, bool coloured) {
    // Collects attributes without an element around them, each with a leading space. Whatever the
    // level leaves unset is left out, so an empty result means it sets none of them.
    std::string text;
    Gen words = model::get(level, field::DefaultPortionFormat);
    if (!words) return text;
    if (coloured)
        if (Gen fills = model::get(*words, field::FillFormat))
            if (fill::Fill paint = fill::effective_fill(*fills); paint.kind == fill::FillKind::solid) {
                // Seven characters and the terminator. The alpha is not part of fo:color.
                char hex[8];
                std::snprintf(hex, sizeof hex, "#%02x%02x%02x", paint.colour.r, paint.colour.g, paint.colour.b);
                text += std::string(" fo:color=\"") + hex + "\"";
            }
    // An unset size becomes NAN, which the finite test below drops together with zero and negative
    // sizes.
    const double size = ox::dml::number_value(*words, prop::FontHeight).value_or(NAN);
    if (std::isfinite(size) && size > 0) text += " fo:font-size=\"" + points(size) + "\"";
    // Unset and false differ: false writes "normal", which overrides an inherited bold, while
    // unset writes nothing.
    if (std::optional<bool> bold = ox::dml::nullable(*words, prop::FontBold))
        text += std::string(" fo:font-weight=\"") + (*bold ? "bold" : "normal") + "\"";
    if (std::optional<bool> italic = ox::dml::nullable(*words, prop::FontItalic))
        text += std::string(" fo:font-style=\"") + (*italic ? "italic" : "normal") + "\"";
    return text;
}

// The note's key; its record is the colour from cell_colour, then the loext attributes as ready
// markup.
constexpr const char* kNotedCellColour = "odf/cell-colour";

// The first level of the text style of the text frame `frame` (null: none).
Gen first_level(const Gen& frame) {
    // Each step passes a null on, so a missing frame, format or style gives a null level.
    Gen format = frame ? model::get(*frame, field::TextFrameFormat) : nullptr;
    Gen style = format ? model::get(*format, field::TextStyle) : nullptr;
    return style ? tx::style_level(*style, 0) : nullptr;
}

// The colour (with its alpha) `level`, the first of a cell's text style, gives its words; empty: none.
std::string cell_colour(const Gen& level) {
    Gen words = level ? model::get(*level, field::DefaultPortionFormat) : nullptr;
    Gen fills = words ? model::get(*words, field::FillFormat) : nullptr;
    const fill::Fill paint = fills ? fill::effective_fill(*fills) : fill::Fill{};
    if (paint.kind != fill::FillKind::solid) return {};
    char hex[16];
    // Alpha comes first: opaque red is #ffff0000. A change of opacity alone therefore also stops
    // the noted attributes from being used.
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x%02x", paint.colour.a, paint.colour.r, paint.colour.g, paint.colour.b);
    return hex;
}

}  // namespace

std::string cell_text_properties(const gen::GenObject& cell) {
    const Gen level = first_level(tx::frame_of(cell));
    std::string words = level ? level_words(*level, true) : std::string();
    // LibreOffice's opacity and luminance of the colour, while the colour is as read
    const std::vector<std::string> noted = split(ox::kept::noted(cell, kNotedCellColour), ox::kept::kField);
    // If the note was made at #ffff0000 and the words are now #ff00ff00, the noted opacity and
    // luminance are dropped, as they described the red.
    if (noted.size() == 2 && !words.empty() && noted[0] == cell_colour(level)) words += noted[1];
    return words.empty() ? words : "<style:text-properties" + words + "/>";
}

void note_cell_colour(const ox::XmlNode& text, gen::GenObject& cell) {
    std::string attributes;
    for (const char* name : {"opacity", "color-lum-mod", "color-lum-off"})
        if (std::optional<std::string> value = text.attr(name, ns::loext))
            attributes += std::string(" loext:") + name + "=\"" + exporting::escaped(*value) + "\"";
    // The colour is taken from the model, so the cell's text style must already hold it when this
    // is called; with no solid colour there nothing is noted.
    const std::string colour = cell_colour(first_level(tx::frame_of(cell)));
    if (!attributes.empty() && !colour.empty()) ox::kept::note(cell, kNotedCellColour, ox::kept::record({colour, attributes}));
}

std::string text_style_markup(const gen::GenObject& shape, bool frame_element) {
    // The note itself marks a shape that was read with a named text style. Past this point the
    // result is never empty, since a paragraph-properties element is written even without
    // attributes.
    if (ox::kept::noted(shape, kNotedTextStyle).empty()) return {};
    // A frame gets a null level, so its alignment and words are not taken from the model; its text
    // properties come from the note.
    const Gen level = first_level(frame_element ? nullptr : tx::frame_of(shape));
    std::string paragraph, text;
    if (level) {
        const std::optional<int64_t> align = ox::dml::int_value(*level, prop::Alignment);
        // Left and Right become "start" and "end". An unset or other alignment gives no token and
        // no attribute.
        const char* token = align == en::TextAlignment::Center    ? "center"
                            : align == en::TextAlignment::Right   ? "end"
                            : align == en::TextAlignment::Justify ? "justify"
                            : align == en::TextAlignment::Left    ? "start"
                                                                  : nullptr;
        if (token) paragraph = std::string(" fo:text-align=\"") + token + "\"";
        text = level_words(*level, false);
    }
    // (the note: "1", the writing mode's markup and a frame's text properties as read)
    const std::vector<std::string> noted = split(ox::kept::noted(shape, kNotedTextStyle), ox::kept::kField);
    // A note that does not split into exactly three fields adds neither a writing mode nor, below,
    // a frame's text properties.
    paragraph += noted.size() == 3 ? noted[1] : "";
    if (frame_element) return "<style:paragraph-properties" + paragraph + "/>" + (noted.size() == 3 ? noted[2] : "");
    return "<style:paragraph-properties" + paragraph + "/>" + (text.empty() ? "" : "<style:text-properties" + text + "/>");
}

std::string text_style_note(const ox::XmlNode& node, const ox::XmlNode& paragraph, const ox::XmlNode& text) {
    std::string attributes;
    // Attributes are gathered for a draw:frame alone; those of a namespace without a known prefix
    // are skipped, as they could not be written under a name.
    if (node.is(ns::draw, "frame") && text)
        for (const ox::XmlNode::Attribute& a : text.attributes())
            if (const char* prefix = prefix_of(a.ns_uri))
                attributes += std::string(" ") + prefix + ":" + a.local + "=\"" + exporting::escaped(a.value) + "\"";
    // The leading "1" keeps the note from being empty when there is neither a writing mode nor
    // text properties, which text_style_markup would take for no style read.
    return ox::kept::record({"1", writing_mode_of(paragraph), attributes.empty() ? "" : "<style:text-properties" + attributes + "/>"});
}

}  // namespace velmora::standin::presentation::odf
