// Text extraction: what each slide, its layout, its master and its notes
// hold, in z-order or arranged by position.
#pragma once

#include <cstdint>
#include <string>

#include "presentation/text/text_model.h"

namespace velmora::standin::text {

// The text of a page's shapes (groups included), each frame's text on its
// own line; arranged: top to bottom, then left to right; else in z-order.
std::u16string page_text(const gen::GenObject& page, bool arranged);

// A PresentationText whose "DudezeText" is an ISlideText[] of the calling
// module, one per slide of `document`; `mode` a TextExtractionArrangingMode.
Gen presentation_text(const Call& call, const gen::GenObject& document, int32_t mode);

}  // namespace velmora::standin::text
