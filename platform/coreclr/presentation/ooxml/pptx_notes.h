// Notes pages and the notes master in a package: the placeholders a notes
// page was read with are kept (out of its shapes) and written back, its body
// holding the notes text; a new notes page takes the slide image and body
// of its notes master, and a notes master holding no placeholder is written
// with the standard six.
#pragma once

#include <memory>
#include <vector>

#include "presentation/ooxml/pptx.h"

namespace velmora::standin::ooxml::parts {

// What a notes page is laid out on, in points.
struct NotesSizes {
    double notes_width = 540, notes_height = 720;
    double slide_width = 720, slide_height = 540;
};

// Keeps `placeholders` (read from the notes page, in their order) with the
// page; the first body among them holding text is the one whose text the
// notes text frame holds.
void keep_notes_placeholders(gen::GenObject& notes, const std::vector<std::shared_ptr<gen::GenObject>>& placeholders);

// The notes page's placeholders, before its own shapes: those kept, else
// the notes master's slide image and body with their frames (the standard
// ones where the master has none); the body holds the notes text.
void write_notes_placeholders(XmlWriter& xml, PartSink& sink, const gen::GenObject& notes,
                              const gen::GenObject* notes_master, const NotesSizes& sizes);

// A notes master's placeholders when it holds none of its own (a new one):
// header, date, slide image, body, footer and slide number.
void write_notes_master_placeholders(XmlWriter& xml, const gen::GenObject* notes_master, const NotesSizes& sizes);

// p:notesStyle of a notes master holding a notes style, and back.
void write_notes_style(XmlWriter& xml, PartSink& sink, const gen::GenObject& notes_master);
void read_notes_style(const XmlNode& root, PartSource& source, gen::GenObject& notes_master);

}  // namespace velmora::standin::ooxml::parts
