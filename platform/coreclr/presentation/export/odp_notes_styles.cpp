// A notes frame's styles and what the notes master showed, kept for an ODP save (odp_notes_styles.h).
#include "presentation/export/odp_notes_styles.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "presentation/export/odp_common.h"
#include "presentation/export/odp_keep.h"
#include "presentation/fill/fill_model.h"
#include "presentation/model/access.h"
#include "presentation/model/fields.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/text/text_model.h"
#include "gen_model_keys.h"
#include "standin.h"

namespace velmora::standin::presentation::odf::keep {

namespace {

namespace ox = velmora::standin::ooxml;
using ox::XmlNode;

// On a notes slide: "+" where the presentation style stood on its master's notes style, its properties, the
// text style's.
constexpr const char* kNotedNotesFrameStyles = "odf/notes-frame-styles";
// On the presentation: what its notes master showed when read.
constexpr const char* kNotedNotesMaster = "odf/notes-master-shown";

using Gen = std::shared_ptr<gen::GenObject>;
namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace sh = velmora::standin::shapes;
namespace tx = velmora::standin::text;

// Each number gets a leading space and two decimals, so 720 and 540 become " 720.00 540.00". The
// result is only compared for equality, so values that round to the same hundredth count as
// unchanged.
std::string numbers(std::initializer_list<double> values) {
    std::string out;
    char number[32];
    for (double value : values) std::snprintf(number, sizeof number, " %.2f", value), out += number;
    return out;
}

// An unset value gives " -", which keeps it apart from a zero that is set (" 0.00").
std::string optional_number(const std::optional<double>& value) { return value ? numbers({*value}) : " -"; }

// notes_master_read notes this text and notes_master_as_read builds it again to compare, so both
// must go through this function. Whatever is left out here can change in the model without the
// master counting as changed.
std::string notes_master_shown(const gen::GenObject& presentation) {
    double width = 0, height = 0;
    std::string out = notes_size(presentation, width, height) ? numbers({width, height}) : " -";
    Gen manager = model::get(presentation, field::MasterNotesSlideManager);
    Gen master = manager ? model::get(*manager, field::MasterNotesSlide) : nullptr;
    if (!master) return out;
    Gen shapes = model::get(*master, field::Shapes);
    for (const Gen& shape : shapes ? model::objects(*shapes) : std::vector<Gen>{}) {
        Gen placeholder = model::get(*shape, field::Placeholder);
        sh::Frame f = sh::frame_of(*shape);
        Gen frame = tx::frame_of(*shape);
        // In place of a type, -2 marks a shape with no placeholder and -1 a placeholder whose type
        // is unset, so a shape that loses its placeholder changes the text.
        out += ox::kept::kRecord +
               std::to_string(placeholder ? ox::dml::int_value(*placeholder, prop::Type).value_or(-1) : -2) +
               numbers({f.x, f.y, f.width, f.height}) + " " + (frame ? utf16_to_utf8(tx::frame_text(*frame)) : "");
    }
    Gen style = model::get(*master, field::NotesStyle);
    // Of the notes style only level 1 is looked at; edits to deeper levels leave the text the
    // same.
    Gen level = style ? model::property(*style, (std::string(prop::Level) + "1").c_str()) : nullptr;
    if (!level) return out;
    out += ox::kept::kRecord + optional_number(ox::dml::number_value(*level, prop::MarginLeft)) +
           optional_number(ox::dml::number_value(*level, prop::Indent)) + " " +
           std::to_string(ox::dml::int_value(*level, prop::Alignment).value_or(-1));
    if (Gen portion = model::get(*level, field::DefaultPortionFormat)) {
        out += optional_number(ox::dml::number_value(*portion, prop::FontHeight));
        for (const char* name : {prop::FontBold, prop::FontItalic})
            if (std::optional<bool> set = ox::dml::nullable(*portion, name)) out += *set ? " +" : " -";
        // Only a solid fill adds its colour, as alpha, red, green and blue: opaque black gives "
        // 255,0,0,0".
        if (Gen format = model::get(*portion, field::FillFormat))
            if (fill::Fill paint = fill::effective_fill(*format); paint.kind == fill::FillKind::solid)
                out += " " + std::to_string(paint.colour.a) + "," + std::to_string(paint.colour.r) + "," +
                       std::to_string(paint.colour.g) + "," + std::to_string(paint.colour.b);
    }
    return out;
}

// Gives a null node when no name is given, when no automatic style has it, or when the style is of
// another family, so callers need only test the node.
XmlNode found(const AutomaticStyle& automatic, const std::optional<std::string>& name, const char* family) {
    XmlNode style = name ? automatic(*name) : XmlNode();
    return style && style.attr("family", ns::style).value_or("") == family ? style : XmlNode();
}

}  // namespace

void notes_frame_styles(const XmlNode& frame, const AutomaticStyle& automatic, gen::GenObject& notes) {
    // The name is held apart from the style because a frame may name its master's style directly:
    // where no automatic style is found, the name itself is tested as the parent below.
    const std::optional<std::string> named = frame.attr("style-name", ns::presentation);
    XmlNode presentation = found(automatic, named, "presentation");
    XmlNode text = found(automatic, frame.attr("text-style-name", ns::draw), "paragraph");
    // its master page's notes style (LibreOffice names it after the master page: "Default-notes"), else an
    // automatic style on it
    const std::string parent = presentation ? presentation.attr("parent-style-name", ns::style).value_or("")
                                            : named.value_or("");
    // The suffix is six characters and must follow at least one other, so "Default-notes" matches
    // and a bare "-notes" does not. The length test also keeps the subtraction from wrapping on
    // short names.
    const bool on_master = parent.size() > 6 && parent.compare(parent.size() - 6, 6, "-notes") == 0;
    if (!presentation && !text && !on_master) return;
    // notes_frame_styles_of reads these three fields back by position, so their order and number
    // must change in both places together.
    ox::kept::note(notes, kNotedNotesFrameStyles,
                   ox::kept::record({on_master ? "+" : "", children_markup(presentation), children_markup(text)}));
}

NotesFrameStyles notes_frame_styles_of(const gen::GenObject& notes) {
    std::vector<std::string> fields = split(ox::kept::noted(notes, kNotedNotesFrameStyles), ox::kept::kField);
    if (fields.size() != 3) return {};
    return {fields[1], fields[2], fields[0] == "+"};
}

// Call this once the notes size and the master's shapes are final, since both are part of the
// text. A size set afterwards would make an untouched master look changed.
void notes_master_read(gen::GenObject& presentation) {
    ox::kept::note(presentation, kNotedNotesMaster, notes_master_shown(presentation));
}

// The comparison is with the model as it stands now, so an edit that is later undone counts as
// read again.
bool notes_master_as_read(const gen::GenObject& presentation) {
    const std::string noted = ox::kept::noted(presentation, kNotedNotesMaster);
    return noted.empty() || noted == notes_master_shown(presentation);
}

// The size is held as two raw doubles, width first, the layout set_sizes writes when a document is
// read. The outputs may already be overwritten when the result is false, so use them only on true.
bool notes_size(const gen::GenObject& presentation, double& width, double& height) {
    Gen holder = model::get(presentation, field::NotesSize);
    gen::Value record = holder ? holder->get(prop::Size) : gen::Value();
    auto* bytes = std::get_if<Bytes>(&record);
    if (!bytes || bytes->size() != 2 * sizeof(double)) return false;
    std::memcpy(&width, bytes->data(), sizeof(double));
    std::memcpy(&height, bytes->data() + sizeof(double), sizeof(double));
    // NaN, infinite, zero and negative sizes are refused here, after the copy.
    return std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0;
}

}  // namespace velmora::standin::presentation::odf::keep
