// Fills and lines as DrawingML.
#include "presentation/ooxml/pptx.h"

namespace velmora::standin::ooxml {

void write_fill(XmlWriter&, PartSink&, const gen::GenObject&) {}
void read_fill(const XmlNode&, PartSource&, gen::GenObject&) {}
void write_line(XmlWriter&, PartSink&, const gen::GenObject&, std::string_view) {}
void read_line(const XmlNode&, PartSource&, gen::GenObject&) {}

}  // namespace velmora::standin::ooxml
