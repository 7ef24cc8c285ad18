// A media frame's draw:param list (LibreOffice's Loop, Mute, VolumeDB, MediaMimeType and any other) kept as
// read: written back whole while what the frame holds of them is as read, else with the frame's values in
// place of those it holds and the others as read.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gen/shim_support.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf {

using MediaParams = std::vector<std::pair<std::string, std::string>>;

// Notes the draw:param list and draw:mime-type of `plugin` on `shape` (once the frame is read).
void note_media_params(const ooxml::XmlNode& plugin, gen::GenObject& shape);
// The draw:mime-type to write of the frame's draw:plugin: the one read, else LibreOffice's.
std::string media_mime_type(gen::GenObject& shape);
// The list to write of `shape`, whose own values are `fresh` (in the order they are written anew).
MediaParams media_params(gen::GenObject& shape, const MediaParams& fresh);

}  // namespace velmora::standin::presentation::odf
