// Text for XML and HTML documents the exports write: escaped character data
// and attribute values (and base64, from the package XML, for data URIs and
// documents' binary data).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::exporting {

// `text` (UTF-8) with &, <, >, " and ' escaped and the control characters
// XML does not allow left out.
std::string escaped(const std::string& text);

// `text` (UTF-8) as the inside of a CSS string: every byte but letters,
// digits, space, '-' and '_' as a hexadecimal escape, so that no quote,
// backslash, '<', '>' or ']' of a name can end the string, its style element
// or a CDATA section.
std::string css_string(const std::string& text);

using ooxml::base64;
using ooxml::from_base64;

}  // namespace velmora::standin::presentation::exporting
