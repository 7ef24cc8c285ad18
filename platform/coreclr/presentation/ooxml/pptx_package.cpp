// The presentation's PresentationML package: its parts, written and read.
#include "presentation/ooxml/pptx.h"

#include "standin.h"

namespace velmora::standin::ooxml {

Bytes write_pptx(const gen::GenObject&, const Warn&) {
    throw DotNetException{"System.NotSupportedException", "Saving as PPTX is not supported yet."};
}

std::shared_ptr<gen::GenObject> read_pptx(const Bytes&, const Warn&) {
    throw DotNetException{"System.NotSupportedException", "Reading PPTX packages is not supported yet."};
}

}  // namespace velmora::standin::ooxml
