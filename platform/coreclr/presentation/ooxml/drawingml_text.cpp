// Text bodies and text styles as DrawingML.
#include "presentation/ooxml/pptx.h"

namespace velmora::standin::ooxml {

void write_text_body(XmlWriter&, PartSink&, const gen::GenObject&, std::string_view) {}
void read_text_body(const XmlNode&, PartSource&, gen::GenObject&) {}
void write_text_styles(XmlWriter&, PartSink&, const gen::GenObject&) {}
void read_text_styles(const XmlNode&, PartSource&, gen::GenObject&) {}

}  // namespace velmora::standin::ooxml
