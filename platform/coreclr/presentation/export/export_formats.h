// The export formats a presentation saves in besides its own document: the
// writer of each format the stand-in renders, and the refusal of the others.
#pragma once

#include <cstdint>
#include <vector>

#include "presentation/document/presentation_model.h"

namespace velmora::standin::presentation::exporting {

// Writes `slides` (numbers from 1, in order) of `presentation` with the save
// options `options` (null: the defaults).
using Writer = Bytes (*)(const gen::GenObject& presentation, const std::vector<int32_t>& slides,
                         const gen::GenObject* options);

// The writer of SaveFormat `format` (null: not an export the stand-in renders).
Writer writer_for(int32_t format);

// A PDF document, one page per slide at the slide size.
Bytes write_pdf(const gen::GenObject& presentation, const std::vector<int32_t>& slides, const gen::GenObject* options);

}  // namespace velmora::standin::presentation::exporting
