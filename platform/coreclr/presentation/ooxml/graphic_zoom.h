// Zoom frames in a package: written as the slide, section or summary zoom
// graphic frame with a fallback picture, read from the graphic frame.
#pragma once

#include "presentation/ooxml/drawingml_common.h"

namespace velmora::standin::ooxml {

inline constexpr const char* kSlideZoomNs = ns::slide_zoom;
inline constexpr const char* kSectionZoomNs = ns::section_zoom;
inline constexpr const char* kSummaryZoomNs = ns::summary_zoom;

// Writes a slide, section or summary zoom frame; false for any other shape.
bool write_zoom_frame(XmlWriter& xml, PartSink& sink, gen::GenObject& zoom);
// The zoom of a graphic frame's data (of kSlideZoomNs, kSectionZoomNs,
// kSummaryZoomNs), placed in `shapes`.
void read_zoom_frame(const XmlNode& frame, const XmlNode& data, PartSource& source, gen::GenObject& shapes);
void read_section_zoom_frame(const XmlNode& frame, const XmlNode& data, PartSource& source, gen::GenObject& shapes);
void read_summary_zoom_frame(const XmlNode& frame, const XmlNode& data, PartSource& source, gen::GenObject& shapes);
// Notes, for each zoom of `shapes` (and of their groups) that keeps the
// preview picture read, the slide it previews as read: the picture is written
// back while that slide is as noted. Called once the whole deck is read.
void note_preview_targets(const gen::GenObject& shapes);

}  // namespace velmora::standin::ooxml
