// List style levels kept as read: each level element written again as it
// stood, with the prefixes an ODP save declares.
#include "presentation/export/odp_list_levels.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include "presentation/export/markup_text.h"
#include "presentation/export/odp_common.h"
#include "presentation/export/odp_keep.h"
#include "presentation/ooxml/kept_xml.h"

namespace velmora::standin::presentation::odf {

namespace {

using ooxml::XmlNode;

// An element's markup, its attributes and children of the namespaces a save declares (others left out).
std::string markup_of(const XmlNode& node) { return keep::declared_markup(node, prefix_of); }

}  // namespace

std::string kept_levels(const XmlNode& list_style) {
    std::string out;
    for (const XmlNode& level : list_style ? list_style.children() : std::vector<XmlNode>{}) {
        if (level.namespace_uri() != ns::text || std::string(level.local_name()).rfind("list-level-style-", 0) != 0) continue;
        const int64_t number = level.int_attr("level", ns::text).value_or(0);
        if (number < 1 || number > 10) continue;
        std::string markup = markup_of(level);
        // a line each: a level's markup holds no line break of its own
        for (char& c : markup)
            if (c == '\n' || c == '\r') c = ' ';
        out += std::to_string(number) + '\t' + markup + '\n';
    }
    return out;
}

namespace {

// The markup of the kept levels of numbers `from` to `to`, in order.
std::string levels_between(const std::string& kept, int64_t from, int64_t to) {
    std::string out;
    for (std::size_t start = 0, end; start < kept.size(); start = end + 1) {
        end = kept.find('\n', start);
        if (end == std::string::npos) end = kept.size();
        const std::size_t tab = kept.find('\t', start);
        if (tab == std::string::npos || tab > end) continue;
        const int64_t number = std::strtoll(kept.substr(start, tab - start).c_str(), nullptr, 10);
        if (number >= from && number <= to) out += kept.substr(tab + 1, end - tab - 1);
    }
    return out;
}

}  // namespace

namespace {

// Markup's text unescaped (of the entities exporting::escaped writes).
std::string unescaped(const std::string& text) {
    static const std::pair<const char*, char> kEntities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool replaced = false;
        if (text[i] == '&')
            for (const auto& [entity, c] : kEntities)
                if (text.compare(i, std::strlen(entity), entity) == 0) {
                    out += c, i += std::strlen(entity) - 1, replaced = true;
                    break;
                }
        if (!replaced) out += text[i];
    }
    return out;
}

// The unescaped value of attribute `name` in the first element of `markup` named `element` (none: nullopt).
std::optional<std::string> attribute_in(const std::string& markup, const std::string& element, const std::string& name) {
    const std::size_t open = markup.find("<" + element + " ");
    if (open == std::string::npos) return std::nullopt;
    const std::size_t close = markup.find('>', open);
    const std::string tag = markup.substr(open, close == std::string::npos ? std::string::npos : close - open);
    const std::size_t at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) return std::nullopt;
    const std::size_t start = at + name.size() + 3, end = tag.find('"', start);
    if (end == std::string::npos) return std::nullopt;
    return unescaped(tag.substr(start, end - start));
}

}  // namespace

KeptBulletText kept_bullet_text(const std::string& level, char16_t symbol) {
    KeptBulletText out;
    const std::optional<std::string> read = attribute_in(level, "text:list-level-style-bullet", "text:bullet-char");
    if (!read || utf8_to_utf16(*read) != std::u16string(1, symbol)) return out;
    if (std::optional<std::string> family = attribute_in(level, "style:text-properties", "fo:font-family")) {
        out.font = " fo:font-family=\"" + exporting::escaped(*family) + "\"";
        if (std::optional<std::string> charset = attribute_in(level, "style:text-properties", "style:font-charset"))
            out.font += " style:font-charset=\"" + exporting::escaped(*charset) + "\"";
    }
    out.window_colour = attribute_in(level, "style:text-properties", "style:use-window-font-color") == "true";
    return out;
}

namespace {

// The unused automatic list styles as read: a line each, the part's letter, a tab, the style's attributes
// but its name (markup), a tab, its levels' markup.
constexpr const char* kNotedUnusedLists = "odf/unused-lists";

std::string one_line(std::string markup) {
    for (char& c : markup)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return markup;
}

}  // namespace

void note_unused_lists(const std::vector<std::pair<char, XmlNode>>& lists, const std::set<std::string>& used,
                       gen::GenObject& presentation) {
    std::string note;
    for (const auto& [part, list] : lists) {
        const std::optional<std::string> name = list.attr("name", ns::style);
        if (!name || used.count(*name)) continue;
        const std::string attributes = keep::declared_attributes(list, prefix_of, "name");
        std::string levels;
        for (const XmlNode& level : list.children()) levels += markup_of(level);
        note += std::string(1, part) + '\t' + one_line(attributes) + '\t' + one_line(levels) + '\n';
    }
    ooxml::kept::note(presentation, kNotedUnusedLists, note);
}

std::string unused_lists(const gen::GenObject& presentation, char part, const std::string& prefix) {
    const std::string kept = ooxml::kept::noted(presentation, kNotedUnusedLists);
    std::string out;
    int number = 0;
    for (std::size_t start = 0, end; start < kept.size(); start = end + 1) {
        end = kept.find('\n', start);
        if (end == std::string::npos) end = kept.size();
        const std::size_t first = kept.find('\t', start), second = first == std::string::npos ? first : kept.find('\t', first + 1);
        if (second == std::string::npos || second > end || kept[start] != part || first != start + 1) continue;
        out += "<text:list-style style:name=\"" + prefix + std::to_string(++number) + "\"" +
               kept.substr(first + 1, second - first - 1) + ">" + kept.substr(second + 1, end - second - 1) + "</text:list-style>";
    }
    return out;
}

std::string levels_above(const std::string& kept, int64_t written) { return levels_between(kept, written + 1, 10); }

std::string kept_level(const std::string& kept, int64_t level) { return levels_between(kept, level, level); }

}  // namespace velmora::standin::presentation::odf
