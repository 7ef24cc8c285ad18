// Runs of a paragraph written bare.
#include "presentation/export/odp_text_runs.h"

#include <set>

#include "presentation/export/markup_text.h"
#include "presentation/export/odp_common.h"
#include "presentation/ooxml/kept_xml.h"

namespace velmora::standin::presentation::odf {

namespace {

constexpr const char* kNotedWritingMode = "odf/writing-mode";

// The attribute names of one element's markup (values are escaped: no quote inside one).
std::set<std::string> attribute_names(const std::string& markup) {
    std::set<std::string> out;
    bool quoted = false;
    std::size_t start = std::string::npos;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        const char c = markup[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == ' ') {
            start = i + 1;
        } else if (!quoted && c == '=' && start != std::string::npos) {
            out.insert(markup.substr(start, i - start));
            start = std::string::npos;
        }
    }
    return out;
}

}  // namespace

std::string paragraph_text_properties(const std::vector<std::string>& runs) {
    if (runs.empty()) return {};
    const std::set<std::string> shared = attribute_names(runs.front());
    for (std::size_t i = 1; i < runs.size(); ++i) {
        if (runs[i] == runs.front()) continue;
        const std::set<std::string> own = attribute_names(runs[i]);
        for (const std::string& name : shared)
            if (!own.count(name)) return {};
    }
    return runs.front();
}

std::string writing_mode_of(const ooxml::XmlNode& props) {
    const std::optional<std::string> mode = props ? props.attr("writing-mode", ns::style) : std::nullopt;
    return mode && !mode->empty() ? " style:writing-mode=\"" + exporting::escaped(*mode) + "\"" : std::string();
}

void note_writing_mode(const ooxml::XmlNode& props, gen::GenObject& format) {
    if (const std::string mode = writing_mode_of(props); !mode.empty()) ooxml::kept::note(format, kNotedWritingMode, mode);
}

std::string noted_writing_mode(const gen::GenObject* format) {
    return format ? ooxml::kept::noted(*format, kNotedWritingMode) : std::string();
}

}  // namespace velmora::standin::presentation::odf
