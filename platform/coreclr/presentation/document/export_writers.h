// The export writers a presentation saves through: export/ registers the
// writer of each format it renders at load (export/export_formats.h); the
// settings of save options they and the package layer read.
#pragma once

#include <cstdint>
#include <vector>

#include "presentation/document/presentation_model.h"

namespace velmora::standin::presentation::exporting {

// Writes `slides` (numbers from 1, in order) of `presentation` with the save
// options `options` (null: the defaults).
using Writer = Bytes (*)(const gen::GenObject& presentation, const std::vector<int32_t>& slides,
                         const gen::GenObject* options);
// The writer of a SaveFormat value (null: none).
using WriterLookup = Writer (*)(int32_t format);
void register_writers(WriterLookup lookup);

// The numbers of every slide of `presentation` (1 to the count), in order.
std::vector<int32_t> all_slide_numbers(const gen::GenObject& presentation);

// A bool setting of the options (false when unset or no options).
bool option_flag(const gen::GenObject* options, const char* name);
// An integer setting of the options, signed or not (`fallback` when unset or no options).
int64_t option_integer(const gen::GenObject* options, const char* name, int64_t fallback);

// The writer of SaveFormat `format` (null: not an export the stand-in renders).
Writer writer_for(int32_t format);
// Whether SaveFormat `format` is an export (PDF, XPS, TIFF, HTML, SWF, GIF,
// HTML5), not a presentation document.
bool is_export_format(int32_t format);

}  // namespace velmora::standin::presentation::exporting
