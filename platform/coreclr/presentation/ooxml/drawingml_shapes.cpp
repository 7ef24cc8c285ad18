// Shapes as DrawingML: auto shapes, groups, connectors and pictures.
#include "presentation/ooxml/pptx.h"

namespace velmora::standin::ooxml {

void write_shapes(XmlWriter&, PartSink&, const gen::GenObject&) {}

void read_shapes(const XmlNode&, PartSource&, gen::GenObject&) {}

}  // namespace velmora::standin::ooxml
