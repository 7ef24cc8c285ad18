// Zoom frames in a package: written as the slide, section or summary zoom
// graphic frame with a fallback picture, read from the graphic frame.
#pragma once

#include "presentation/ooxml/drawingml_common.h"

namespace velmora::standin::ooxml {

inline constexpr const char* kSlideZoomNs = "http://schemas.microsoft.com/office/powerpoint/2016/slidezoom";
inline constexpr const char* kSectionZoomNs = "http://schemas.microsoft.com/office/powerpoint/2016/sectionzoom";
inline constexpr const char* kSummaryZoomNs = "http://schemas.microsoft.com/office/powerpoint/2016/summaryzoom";

// Writes a slide, section or summary zoom frame; false for any other shape.
bool write_zoom_frame(XmlWriter& xml, PartSink& sink, gen::GenObject& zoom);
// The zoom of a graphic frame's data (of kSlideZoomNs, kSectionZoomNs,
// kSummaryZoomNs), placed in `shapes`.
void read_zoom_frame(const XmlNode& frame, const XmlNode& data, PartSource& source, gen::GenObject& shapes);
void read_section_zoom_frame(const XmlNode& frame, const XmlNode& data, PartSource& source, gen::GenObject& shapes);
void read_summary_zoom_frame(const XmlNode& frame, const XmlNode& data, PartSource& source, gen::GenObject& shapes);

}  // namespace velmora::standin::ooxml
