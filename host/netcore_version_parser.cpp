#include "netcore_version_parser.h"

#include <cstring>
#include <limits>

#include "str_utils.h"

namespace {
const char k_prefix[] = "netcore";
}

bool split(const std::string& text, std::pair<std::string, std::string>& parts) {
    const auto dot = text.find('.');
    if (dot == std::string::npos || text.find('.', dot + 1) != std::string::npos)
        return false;
    parts.first = cxxaw_substr(text, 0, static_cast<std::ptrdiff_t>(dot));
    parts.second = cxxaw_substr(text, dot + 1);
    return true;
}

bool try_parse_int(const std::string& text, int32_t& value) {
    if (!cxxaw_isdigitstr(text))
        return false;
    int64_t result = 0;
    for (char c : text) {
        result = result * 10 + (c - '0');
        if (result > std::numeric_limits<int32_t>::max())
            return false;
    }
    value = static_cast<int32_t>(result);
    return true;
}

bool try_parse(const std::string& folder_name, NetcoreVersion& version) {
    const std::size_t prefix_length = std::strlen(k_prefix);
    if (folder_name.compare(0, prefix_length, k_prefix) != 0)
        return false;
    std::pair<std::string, std::string> parts;
    NetcoreVersion parsed;
    if (!split(folder_name.substr(prefix_length), parts) || !try_parse_int(parts.first, parsed.major) ||
        !try_parse_int(parts.second, parsed.minor))
        return false;
    version = parsed;
    return true;
}
