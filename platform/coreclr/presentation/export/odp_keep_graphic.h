// What a shape's automatic graphic style gives in LibreOffice's form that
// the ODP writer writes otherwise or not at all: its text's least and most
// sizes, growing and fitting and horizontal alignment, its arrowheads'
// widths and centring, its fill's opacity, tile offset and reference
// points, a picture's mirroring; the names of the gradients, hatches,
// dashes and markers it takes. The reader notes them with what the shape holds of
// each (its text frame, line, fill, flips); an ODP save writes each as
// read while the shape holds what it held.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "gen/shim_support.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf {

// Notes what the style's own style:graphic-properties `props` give, once the shape is read.
void note_graphic_properties(const ooxml::XmlNode& props, gen::GenObject& shape);
// The definitions the style named ("fill-gradient-name", "marker-start", ... -> the name read) while the shape
// holds what each gave it (its fill and turn, its line).
std::map<std::string, std::string> kept_definitions(const gen::GenObject& shape);
// The same of a page's or master's background: its properties' definitions, noted on it (`noted`), while the
// background of `page` (it, or a layout of the master) is as read; a hatch read on no colour of its own (which
// shows the paper's white) written so again in `props` (the writer's properties of the background).
void note_page_definitions(const ooxml::XmlNode& props, gen::GenObject& page);
std::map<std::string, std::string> kept_page_definitions(const gen::GenObject& noted, const gen::GenObject& page);
std::string kept_page_fill(const gen::GenObject& noted, const gen::GenObject& page, std::string props);
// A shape's automatic style `style` standing on a named graphic style (`named`: a named style by its name, null
// where none): its parent and own graphic properties, noted with what the shape holds; kept_graphic_parent
// gives the parent (empty: none) while the shape holds what it held, `body` (the writer's style markup) then
// taking each own property it lacks as read (a definition's name only where `written(element, name)`: the
// definition, "gradient", "stroke-dash" and the like, is written), and setting each the style set over its parent.
using NamedStyle = std::function<ooxml::XmlNode(const std::string& name)>;
using DefinitionWritten = std::function<bool(const std::string& element, const std::string& name)>;
void note_graphic_parent(const ooxml::XmlNode& style, const NamedStyle& named, gen::GenObject& shape);
std::string kept_graphic_parent(const gen::GenObject& shape, std::string& body, const DefinitionWritten& written);
// The style:graphic-properties of the writer's `attributes` (each
// ` name="value"`) with those kept set as read.
std::string kept_graphic_properties(const gen::GenObject& shape, const std::string& attributes);

// A page's title, subtitle or outline frame's automatic presentation style `style`, standing on its master
// page's of a suffix ("title", "subtitle", "outline1"), noted on the shape once it is read.
void note_presentation_style(const ooxml::XmlNode& style, gen::GenObject& shape);
// That style while the shape holds what it held when read: its parent's suffix and its properties (empty:
// none).
struct KeptPresentationStyle {
    std::string suffix, body;
};
KeptPresentationStyle kept_presentation_style(const gen::GenObject& shape);
// The writer's shadow, glow and soft-edge graphic properties of a shape, as attributes (odp_write.cpp).
std::string effect_properties(const gen::GenObject& shape);

}  // namespace velmora::standin::presentation::odf
