// Escaped markup text.
#include "presentation/export/markup_text.h"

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
        // The space ends the escape and belongs to it: a quote before an a becomes \22 a, while
        // \22a would be read as one other character.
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
            // The cast keeps UTF-8 bytes, which a signed char would make negative and drop. A
            // carriage return is dropped too, so a CR LF pair comes out as a line feed.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;
        }
    }
    return out;
}

}  // namespace velmora::standin::presentation::exporting
