// Escaped markup text and base64.
#include "presentation/export/markup_text.h"

#include <openssl/evp.h>

#include <cctype>

#include "runtime/hex.h"

namespace velmora::standin::presentation::exporting {

std::string css_string(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
            c == '_') {
            out += static_cast<char>(c);
            continue;
        }
        if (c >= 0x80) {  // a UTF-8 byte: written as is, it cannot end anything
            out += static_cast<char>(c);
            continue;
        }
        out += '\\';
        append_hex(out, c);
        out += ' ';
    }
    return out;
}

std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;
        }
    }
    return out;
}

std::string base64(const uint8_t* data, std::size_t length) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((length + 2) / 3 * 4);
    for (std::size_t i = 0; i < length; i += 3) {
        uint32_t n = uint32_t{data[i]} << 16;
        if (i + 1 < length) n |= uint32_t{data[i + 1]} << 8;
        if (i + 2 < length) n |= data[i + 2];
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += i + 1 < length ? kDigits[(n >> 6) & 63] : '=';
        out += i + 2 < length ? kDigits[n & 63] : '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> from_base64(std::string_view text) {
    std::string clean;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) clean += c;
    if (clean.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out(clean.size() / 4 * 3 + 1);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (n < 0) return std::nullopt;
    std::size_t padding = clean.size() - (clean.find_last_not_of('=') + 1);
    if (padding > 2) return std::nullopt;
    std::size_t size = static_cast<std::size_t>(n) - padding;
    out.resize(size);
    return out;
}

}  // namespace velmora::standin::presentation::exporting
