// Bytes as lowercase hexadecimal digits, two a byte.
#pragma once

#include <cstddef>
#include <string>

namespace velmora::standin {

inline void append_hex(std::string& out, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
}

inline void append_hex(std::string& out, const unsigned char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) append_hex(out, bytes[i]);
}

}  // namespace velmora::standin
