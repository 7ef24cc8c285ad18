// The export formats a presentation saves in besides its own document: the
// writer of each format the stand-in renders (registered with
// document/export_writers.h at load), and what the writers share.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "presentation/document/export_writers.h"
#include "presentation/document/presentation_model.h"
#include "gen_model_keys.h"

namespace velmora::standin::presentation::exporting {

// The slides of `numbers` an export draws, in order: hidden ones only when
// the options' flag `show_hidden` is set.
std::vector<std::shared_ptr<gen::GenObject>> exported_slides(const gen::GenObject& presentation,
                                                             const std::vector<int32_t>& numbers,
                                                             const gen::GenObject* options,
                                                             const char* show_hidden = prop::ShowHiddenDudeze);
// exported_slides() for a document that needs a page at least (GIF, TIFF,
// XPS): System.InvalidOperationException when none is left.
std::vector<std::shared_ptr<gen::GenObject>> page_slides(const gen::GenObject& presentation,
                                                         const std::vector<int32_t>& numbers,
                                                         const gen::GenObject* options,
                                                         const char* show_hidden = prop::ShowHiddenDudeze);

// The HTML page's writer, registered by presentation/web/html_writer.h
// (the web documents stand on the exports).
using HtmlWriter = Bytes (*)(const gen::GenObject& presentation, const gen::GenObject* options);
void register_html_writer(HtmlWriter write);

// A PDF document, one page per slide at the slide size.
Bytes write_pdf(const gen::GenObject& presentation, const std::vector<int32_t>& slides, const gen::GenObject* options);

// A TIFF document, one page per slide at one pixel a point.
Bytes write_tiff(const gen::GenObject& presentation, const std::vector<int32_t>& slides, const gen::GenObject* options);

// An XPS package, one fixed page per slide.
Bytes write_xps(const gen::GenObject& presentation, const std::vector<int32_t>& slides, const gen::GenObject* options);

// An animated GIF, one frame per slide with its timing.
Bytes write_gif(const gen::GenObject& presentation, const std::vector<int32_t>& slides, const gen::GenObject* options);

}  // namespace velmora::standin::presentation::exporting
