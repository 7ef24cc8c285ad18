// Text for XML and HTML documents the exports write: escaped character data
// and attribute values, and base64 (for data URIs and documents' binary data).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::standin::presentation::exporting {

// `text` (UTF-8) with &, <, >, " and ' escaped and the control characters
// XML does not allow left out.
std::string escaped(const std::string& text);

// `text` (UTF-8) as the inside of a CSS string: every byte but letters,
// digits, space, '-' and '_' as a hexadecimal escape, so that no quote,
// backslash, '<', '>' or ']' of a name can end the string, its style element
// or a CDATA section.
std::string css_string(const std::string& text);

std::string base64(const uint8_t* data, std::size_t length);

template <typename Bytes>
std::string base64(const Bytes& data) {
    return base64(reinterpret_cast<const uint8_t*>(data.data()), data.size());
}

// The bytes base64 text holds (white space between its characters left out); nullopt where it is no base64.
std::optional<std::vector<uint8_t>> from_base64(std::string_view text);

}  // namespace velmora::standin::presentation::exporting
