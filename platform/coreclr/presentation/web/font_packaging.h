// Font files repackaged for web pages: WOFF (the TrueType tables stored
// whole) and EOT (the TrueType file under its header).
#pragma once

#include <cstdint>
#include <vector>

namespace velmora::standin::web {

using FontBytes = std::vector<uint8_t>;

// Empty when `sfnt` is no TrueType or OpenType file.
FontBytes woff_of(const FontBytes& sfnt);
FontBytes eot_of(const FontBytes& sfnt);

}  // namespace velmora::standin::web
