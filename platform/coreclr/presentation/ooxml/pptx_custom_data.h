// The custom data of the presentation, a page or a shape as p:custDataLst:
// its custom XML parts as customXml parts (with their item properties) and
// its tags as a tags part. The shape writers and readers call these too.
#pragma once

#include "presentation/ooxml/pptx.h"

namespace velmora::standin::ooxml {

// Nothing when the holder's custom data holds neither tags nor parts.
void write_customer_data(XmlWriter& xml, PartSink& sink, const gen::GenObject& holder);
// `list` is the p:custDataLst element.
void read_customer_data(const XmlNode& list, PartSource& source, gen::GenObject& holder);

}  // namespace velmora::standin::ooxml
