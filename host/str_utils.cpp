#include "str_utils.h"

std::string cxxaw_substr(const std::string& text, std::size_t position, std::ptrdiff_t count) {
    std::string result;
    for (std::size_t i = position; i < text.size() && text[i] != '\0'; ++i) {
        if (count >= 0 && result.size() >= static_cast<std::size_t>(count))
            break;
        result += text[i];
    }
    return result;
}

bool cxxaw_isdigitstr(const std::string& text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}
