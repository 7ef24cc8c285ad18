/*
 * Matches start-up steps against a list of faults parsed from the environment on the first call. A
 * match is removed from the list as it raises, so an entry listed twice fails its step twice.
 */
#include "py_import_faults.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace module_init {

namespace {

std::vector<std::string> read_faults() {
    std::vector<std::string> faults;
    const char* text = std::getenv("VELMORA_INJECT_IMPORT_FAULTS");
    std::string_view rest = text ? text : "";
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        // A comma at position 0 means an empty entry, which is dropped: "1@a,,2@b" gives two
        // entries.
        if (comma != 0) faults.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return faults;
}

}  // namespace

bool injected_fault(int code, const char* name) {
    // Start-up runs with the GIL held: no lock is needed.
    static std::vector<std::string> faults = read_faults();
    if (faults.empty()) return false;
    const std::string entry = std::to_string(code) + "@" + (name ? name : "");
    for (auto it = faults.begin(); it != faults.end(); ++it) {
        if (*it == entry) {
            // The erase invalidates the iterator, so the loop has to be left right after it.
            faults.erase(it);
            PyErr_Format(PyExc_RuntimeError, "injected import fault (%d) <%s>", code, name ? name : "");
            return true;
        }
    }
    return false;
}

}  // namespace module_init
