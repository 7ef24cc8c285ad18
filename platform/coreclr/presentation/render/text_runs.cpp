// Runs of text as the text layers draw them: a portion's effective style
// and one run shown in it, or handed to a writer that takes text as text.
#include "presentation/render/text_runs.h"

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

#include "drawing/text/font_model.h"
#include "presentation/render/output_hooks.h"
#include "presentation/text/text_effective.h"
#include "presentation/text/text_model.h"
#include "presentation/warnings/warnings.h"
#include "presentation/model/values.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::render::text_runs {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace tx = velmora::standin::text;
using tx::Gen;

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

std::shared_ptr<cairo_font_face_t> face_for(const std::string& family, bool bold, bool italic) {
    auto object = drawing::new_family(family);
    int32_t style = (bold ? drawing::kFontBold : 0) | (italic ? drawing::kFontItalic : 0);
    return std::shared_ptr<cairo_font_face_t>(drawing::font_face(*object, style), cairo_font_face_destroy);
}

// The colour of the text's effective fill when it is solid; black otherwise.
Rgba colour_of(gen::GenObject& portion) {
    fill::Fill shown = tx::effective_text_fill(portion);
    if (shown.kind != fill::FillKind::solid) return {};
    return {shown.colour.r / 255.0, shown.colour.g / 255.0, shown.colour.b / 255.0, shown.colour.a / 255.0};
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
    font_extents(cr, style, scale, run.ascent, run.descent);
    cairo_get_matrix(cr, &run.matrix);
    run.portion = bullet ? nullptr : style.portion;
    run.frame = frame;
    hooks->text(run);
    return true;
}

}  // namespace

bool bool_of(const gen::Value& value, bool fallback) {
    auto* flag = std::get_if<bool>(&value);
    return flag ? *flag : fallback;
}

Style style_of(gen::GenObject& portion) {
    Gen effective = tx::effective_portion(*tx::sub_object(portion, prop::PortionFormat, tx::kPortionFormat));
    Style style;
    style.size = float_of(effective->get(prop::FontHeight), 18);
    int64_t underline = int_of(effective->get(prop::FontUnderline), en::TextUnderlineType::None);
    style.underline = underline != en::TextUnderlineType::NotDefined && underline != en::TextUnderlineType::None;
    style.bold = bool_of(effective->get(prop::FontBold), false);
    style.italic = bool_of(effective->get(prop::FontItalic), false);
    style.family = family_for(tx::effective_latin_font(portion));
    style.face = face_for(style.family, style.bold, style.italic);
    style.portion = &portion;
    style.colour = colour_of(portion);
    return style;
}

Style plain_style(double size) {
    Style style;
    style.size = size;
    style.family = family_for(u"");
    style.face = face_for(style.family, false, false);
    return style;
}

double advance(cairo_t* cr, const Style& style, double scale, const std::string& text) {
    cairo_set_font_face(cr, style.face.get());
    cairo_set_font_size(cr, style.size * scale);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

void font_extents(cairo_t* cr, const Style& style, double scale, double& ascent, double& descent) {
    cairo_set_font_face(cr, style.face.get());
    cairo_set_font_size(cr, style.size * scale);
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    ascent = extents.ascent, descent = extents.descent;
}

void show(cairo_t* cr, const Style& style, double scale, double x, double y, const std::string& text, double width,
          const gen::GenObject* frame, bool bullet) {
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

std::string next_char(const std::u16string& text, std::size_t& at) {
    std::size_t length = (text[at] >= 0xD800 && text[at] < 0xDC00 && at + 1 < text.size()) ? 2 : 1;
    std::string out = utf16_to_utf8(std::u16string_view(text).substr(at, length));
    at += length;
    return out;
}

}  // namespace velmora::standin::render::text_runs
