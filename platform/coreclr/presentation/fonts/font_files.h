// The files of the installed faces, for whoever embeds a font (SVG, HTML,
// packages).
#pragma once

#include <string>

namespace velmora::standin::fonts {

// The file of the installed face that serves `family` (empty: none).
std::string font_file(const std::string& family);

}  // namespace velmora::standin::fonts
