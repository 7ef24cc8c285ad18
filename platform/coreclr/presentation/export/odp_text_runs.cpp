// Runs of a paragraph written bare.
#include "presentation/export/odp_text_runs.h"

#include <set>

#include "presentation/export/markup_text.h"
#include "presentation/export/odp_common.h"
#include "presentation/ooxml/kept_xml.h"

namespace velmora::standin::presentation::odf {

namespace {

// Keeps a paragraph's style markup from the reading of a document to its saving, and picks the run
// text properties its paragraph style takes. On reading, note_paragraph_styles stores the styles
// on the paragraph, and paragraph_styles_read later puts the paragraph's state in front of them.
// On saving, kept_paragraph_styles hands them back if that state still matches, and with_kept_text
// merges chosen attributes into the writer's markup. Markup is scanned as plain text, which relies
// on double-quoted, escaped values.
constexpr const char* kNotedWritingMode = "odf/writing-mode";
// The paragraph's state at read (empty until the document is read), its style's content, then its runs'.
constexpr const char* kNotedParagraphStyles = "odf/paragraph-styles";

// The attribute names of one element's markup (values are escaped: no quote inside one).
std::set<std::string> attribute_names(const std::string& markup) {
    std::set<std::string> out;
    bool quoted = false;
    // Where the current name began, npos between names: the element's own name follows '<' and not
    // a space, so it is never taken for an attribute.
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

// The attributes of `markup`'s first element `element`: each name and its markup (after a space).
std::vector<std::pair<std::string, std::string>> attributes_of(const std::string& markup, std::string_view element) {
    std::vector<std::pair<std::string, std::string>> out;
    const std::size_t at = markup.find("<" + std::string(element));
    if (at == std::string::npos) return out;
    const std::size_t end = markup.find('>', at);
    const std::string tag = markup.substr(at, end == std::string::npos ? std::string::npos : end - at);
    for (const std::string& name : attribute_names(tag)) {
        // The leading space stops a name from matching the tail of a longer one. The value starts
        // name.size() + 3 past `from` (space, name, equals sign, quote): 11 for fo:color.
        const std::size_t from = tag.find(" " + name + "=\"");
        const std::size_t close = from == std::string::npos ? from : tag.find('"', from + name.size() + 3);
        if (close != std::string::npos) out.emplace_back(name, tag.substr(from, close + 1 - from));
    }
    return out;
}

bool kept_text_attribute(const std::string& name) {
    auto ends = [&](std::string_view tail) {
        // The name must be longer than the tail: style:font-size-asian passes, a bare "-asian"
        // does not.
        return name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    return ends("-asian") || ends("-complex") || name == "fo:language" || name == "fo:country" || name == "loext:opacity";
}

}  // namespace

std::string with_kept_text(const std::string& written, const std::string& read) {
    constexpr std::string_view kText = "style:text-properties";
    const std::set<std::string> own = attribute_names(written);
    std::string extra;
    // The writer's own value wins: an attribute already in `written` is not taken from `read`,
    // which would set it twice in one element.
    for (const auto& [name, markup] : attributes_of(read, kText))
        if (kept_text_attribute(name) && !own.count(name)) extra += markup;
    if (extra.empty()) return written;
    if (written.find(std::string("<") + std::string(kText)) == std::string::npos)
        return written + "<" + std::string(kText) + extra + "/>";
    // Puts the attributes before the element's closing, so `written` must hold it self-closed, as
    // run_properties makes it.
    const std::size_t close = written.find("/>", written.find(std::string(kText)));
    return written.substr(0, close) + extra + written.substr(close);
}

std::string paragraph_text_properties(const std::vector<std::string>& runs) {
    if (runs.empty()) return {};
    const std::set<std::string> shared = attribute_names(runs.front());
    // The test runs one way. If the first run sets size and weight, a second that also sets a
    // colour passes and goes in a span; one that sets size alone gives an empty result, as the
    // paragraph's weight would show through it.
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
    // An empty attribute counts as none. The leading space lets callers append the result straight
    // inside an open tag.
    return mode && !mode->empty() ? " style:writing-mode=\"" + exporting::escaped(*mode) + "\"" : std::string();
}

void note_writing_mode(const ooxml::XmlNode& props, gen::GenObject& format) {
    if (const std::string mode = writing_mode_of(props); !mode.empty()) ooxml::kept::note(format, kNotedWritingMode, mode);
}

std::string noted_writing_mode(const gen::GenObject* format) {
    return format ? ooxml::kept::noted(*format, kNotedWritingMode) : std::string();
}

bool note_paragraph_styles(gen::GenObject& paragraph, const std::string& style, const std::vector<std::string>& runs) {
    if (style.empty() || style[0] != kSpanStyle) return false;
    // The note starts with a separator, leaving the state's field empty for paragraph_styles_read.
    // The paragraph's marker is dropped here, while a run keeps its own.
    std::string note = std::string(1, ooxml::kept::kField) + style.substr(1);
    for (const std::string& run : runs) {
        // Returns before anything is stored, so one unkept run gives up the whole paragraph.
        if (!run.empty() && run[0] == kUnkept) return false;
        note += ooxml::kept::kField + run;
    }
    ooxml::kept::note(paragraph, kNotedParagraphStyles, note);
    return true;
}

void paragraph_styles_read(gen::GenObject& paragraph) {
    const std::string note = ooxml::kept::noted(paragraph, kNotedParagraphStyles);
    // A leading separator means the state is still missing. The state begins with the depth's
    // number, so a second call finds the field filled and leaves the note alone.
    if (!note.empty() && note[0] == ooxml::kept::kField)
        ooxml::kept::note(paragraph, kNotedParagraphStyles, paragraph_state(paragraph) + note);
}

bool kept_paragraph_styles(const gen::GenObject& paragraph, const std::string& state, std::string& style,
                           std::vector<std::string>& runs) {
    std::vector<std::string> noted = split(ooxml::kept::noted(paragraph, kNotedParagraphStyles), ooxml::kept::kField);
    // Fields are state, style, then one a run: two runs need four. The size is tested first
    // because the unsigned subtraction would wrap below two. On false, `style` and `runs` stay as
    // they were.
    if (noted.size() < 2 || noted[0].empty() || noted[0] != state || noted.size() - 2 != runs.size()) return false;
    style = noted[1];
    for (std::size_t i = 0; i < runs.size(); ++i) runs[i] = noted[i + 2];
    return true;
}

}  // namespace velmora::standin::presentation::odf
