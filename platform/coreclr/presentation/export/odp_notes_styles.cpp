// A notes frame's styles kept for an ODP save (odp_notes_styles.h).
#include "presentation/export/odp_notes_styles.h"

#include "presentation/export/odp_common.h"
#include "presentation/export/odp_keep.h"
#include "presentation/ooxml/kept_xml.h"

namespace velmora::standin::presentation::odf::keep {

namespace {

namespace ox = velmora::standin::ooxml;
using ox::XmlNode;

// On a notes slide: "+" where the presentation style stood on its master's notes style, its properties, the
// text style's.
constexpr const char* kNotedNotesFrameStyles = "odf/notes-frame-styles";

XmlNode found(const AutomaticStyle& automatic, const std::optional<std::string>& name, const char* family) {
    XmlNode style = name ? automatic(*name) : XmlNode();
    return style && style.attr("family", ns::style).value_or("") == family ? style : XmlNode();
}

}  // namespace

void notes_frame_styles(const XmlNode& frame, const AutomaticStyle& automatic, gen::GenObject& notes) {
    const std::optional<std::string> named = frame.attr("style-name", ns::presentation);
    XmlNode presentation = found(automatic, named, "presentation");
    XmlNode text = found(automatic, frame.attr("text-style-name", ns::draw), "paragraph");
    // its master page's notes style (LibreOffice names it after the master page: "Default-notes"), else an
    // automatic style on it
    const std::string parent = presentation ? presentation.attr("parent-style-name", ns::style).value_or("")
                                            : named.value_or("");
    const bool on_master = parent.size() > 6 && parent.compare(parent.size() - 6, 6, "-notes") == 0;
    if (!presentation && !text && !on_master) return;
    ox::kept::note(notes, kNotedNotesFrameStyles,
                   ox::kept::record({on_master ? "+" : "", children_markup(presentation), children_markup(text)}));
}

NotesFrameStyles notes_frame_styles_of(const gen::GenObject& notes) {
    std::vector<std::string> fields = split(ox::kept::noted(notes, kNotedNotesFrameStyles), ox::kept::kField);
    if (fields.size() != 3) return {};
    return {fields[1], fields[2], fields[0] == "+"};
}

}  // namespace velmora::standin::presentation::odf::keep
