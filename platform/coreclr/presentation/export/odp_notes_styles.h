// The styles of a page's notes frame kept for an ODP save: its automatic presentation style (its
// properties, and whether it stands on its master page's notes style) and its text style. The writer
// writes them back while the frame is written where it was read. And what the document's notes master
// showed when read: the master pages' kept notes pages are written while it shows that.
#pragma once

#include <functional>
#include <string>

#include "gen/shim_support.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf::keep {

// Reading: the notes frame `frame`'s styles on `notes`; `automatic` finds an automatic style by name (null:
// none of the name).
using AutomaticStyle = std::function<ooxml::XmlNode(const std::string& name)>;
void notes_frame_styles(const ooxml::XmlNode& frame, const AutomaticStyle& automatic, gen::GenObject& notes);

// Writing: the styles kept on `notes`. `on_master`: the presentation style was its master page's notes style
// (`presentation` empty) or stood on it. Empty bodies: none kept.
struct NotesFrameStyles {
    std::string presentation, text;
    bool on_master = false;
};
NotesFrameStyles notes_frame_styles_of(const gen::GenObject& notes);

// What the document's notes master shows (its shapes' kinds, places and text, its notes style's first
// level, the notes pages' size), noted once it is read; whether it shows that still (true where nothing
// was noted: nothing is kept then).
void notes_master_read(gen::GenObject& presentation);
bool notes_master_as_read(const gen::GenObject& presentation);
// The notes pages' size in points (false: none held).
bool notes_size(const gen::GenObject& presentation, double& width, double& height);

}  // namespace velmora::standin::presentation::odf::keep
