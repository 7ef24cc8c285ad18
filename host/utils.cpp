/*
 * Cuts and extends '/' paths, joins lists into one separated string and formats the error texts of
 * the host. Each function works only on its arguments and returns a new string or value, except
 * path_append, which changes the path it is given.
 */
#include "utils.h"

#include <cstdio>
#include <cstdlib>

#include "pal.h"

namespace pal {

// "/a/b" gives "/a", "/a" gives "/", and a bare "a" gives an empty string.
std::string path_get_directory(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

void path_append(std::string& path, const std::string& part) {
    if (path.empty()) {
        path = part;
        return;
    }
    path += '/';
    path += part;
}

bool path_is_relative(const std::string& path) { return path.empty() || path[0] != '/'; }

std::string join(const std::vector<std::string>& list, char separator, bool unique) {
    std::string result;
    std::vector<const std::string*> written;
    for (const auto& element : list) {
        if (unique) {
            bool seen = false;
            for (const auto* previous : written)
                seen = seen || *previous == element;
            if (seen)
                continue;
            written.push_back(&element);
        }
        // The first element is never a repeat, so a separator before each later one is enough;
        // skipped repeats add none.
        if (&element != &list.front())
            result += separator;
        result += element;
    }
    return result;
}

std::string join_unique(const std::vector<std::string>& list, char separator) { return join(list, separator, true); }

std::string join_to_full_path(const std::string& base, const std::vector<std::string>& list, char separator) {
    std::string result;
    for (const auto& element : list) {
        result += path_is_relative(element) ? build_path(base, element) : element;
        result += separator;
    }
    // The loop ends each element with a separator; all separators at the end are cut here, unless
    // the result holds nothing else.
    const auto last = result.find_last_not_of(separator);
    if (last != std::string::npos)
        result.erase(last + 1);
    return result;
}

int32_t to_int(const std::string& text) {
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

std::string to_error_string_with_status_code(const std::string& prefix, int32_t code, const std::string& suffix) {
    char digits[16];
    // The cast prints a negative code as its 32 bits: -1 becomes 0xffffffff.
    std::snprintf(digits, sizeof digits, "%x", static_cast<uint32_t>(code));
    return prefix + "0x" + digits + suffix;
}

}  // namespace pal

std::string missing_method_error_message(const char* assembly_name, const char* type_full_name,
                                         const char* method_name, int32_t status) {
    // std::string must not be built from null, so a null name becomes empty text.
    auto text = [](const char* value) { return value ? value : ""; };
    return std::string("While initializing the host for the '") + text(type_full_name) + " (Assembly=" +
           text(assembly_name) + ")' type, an error occurred - Method '" + text(method_name) +
           "' not found (error=" + std::to_string(status) + ")";
}
