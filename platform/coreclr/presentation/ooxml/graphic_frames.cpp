// Tables and charts as graphic frames, charts in chart parts of their own.
#include "presentation/ooxml/pptx.h"

namespace velmora::standin::ooxml {

bool write_graphic_frame(XmlWriter&, PartSink&, const gen::GenObject&) { return false; }
bool read_graphic_frame(const XmlNode&, PartSource&, gen::GenObject&) { return false; }

}  // namespace velmora::standin::ooxml
