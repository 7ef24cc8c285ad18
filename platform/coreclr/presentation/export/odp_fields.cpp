// Text fields kept as read.
#include "presentation/export/odp_fields.h"

#include <string_view>
#include <vector>

#include "presentation/export/markup_text.h"
#include "presentation/export/odp_common.h"
#include "presentation/export/odp_keep.h"
#include "presentation/ooxml/kept_xml.h"
#include "standin.h"

namespace velmora::standin::presentation::odf {

namespace {

using ooxml::XmlNode;
namespace kept = ooxml::kept;

constexpr const char* kNotedField = "odf/field";
constexpr std::string_view kFields[] = {"date", "time", "page-count", "file-name", "author-name", "author-initials",
                                        "title", "subject", "description"};

// A name's prefix of the namespaces an ODP save declares or a data style's (null: none).
const char* prefix_for(std::string_view uri) { return uri == kNumberNamespace ? "number" : prefix_of(uri); }

}  // namespace

bool kept_field_element(const XmlNode& node) {
    if (node.namespace_uri() != ns::text) return false;
    for (std::string_view each : kFields)
        if (node.local_name() == each) return true;
    return false;
}

void collect_data_styles(const XmlNode& list, std::map<std::string, XmlNode>& styles) {
    for (const char* element : {"date-style", "time-style"})
        for (const XmlNode& s : list.children(kNumberNamespace, element))
            if (std::optional<std::string> name = s.attr("name", ns::style)) styles[*name] = s;
}

void note_field(gen::GenObject& portion, const XmlNode& field, const std::u16string& text,
                const std::map<std::string, XmlNode>& styles) {
    std::string style_element, style_body;
    if (std::optional<std::string> named = field.attr("data-style-name", ns::style)) {
        auto found = styles.find(*named);
        if (found == styles.end()) return;  // a style this save does not write: the field as its text
        style_element = std::string(found->second.local_name());
        style_body = keep::declared_attributes(found->second, prefix_for, "name");
        const std::string inner = keep::declared_content(found->second, prefix_for);
        style_body += inner.empty() ? "/" : ">" + inner;
    }
    std::string attributes;  // name and value, each ended by a record separator
    for (const XmlNode::Attribute& a : field.attributes())
        if (const char* p = prefix_of(a.ns_uri); p && !(a.local == "data-style-name" && a.ns_uri == ns::style))
            attributes += std::string(p) + ":" + a.local + kept::kRecord + a.value + kept::kRecord;
    kept::note(portion, kNotedField,
               kept::record({std::string(field.local_name()), attributes, style_element, style_body, utf16_to_utf8(text)}));
}

bool kept_field(const gen::GenObject& portion, const std::u16string& text, KeptField& out) {
    const std::vector<std::string> parts = split(kept::noted(portion, kNotedField), kept::kField);
    if (parts.size() != 5 || parts[4] != utf16_to_utf8(text)) return false;
    out = KeptField{"text:" + parts[0], {}, parts[2], parts[3]};
    const std::vector<std::string> attributes = split(parts[1], kept::kRecord);
    for (std::size_t i = 0; i + 1 < attributes.size(); i += 2) out.attributes.emplace_back(attributes[i], attributes[i + 1]);
    return true;
}

std::string data_style_markup(const KeptField& field, const std::string& name) {
    if (field.style_element.empty()) return {};
    const std::string element = "number:" + field.style_element;
    const bool empty = !field.style_body.empty() && field.style_body.back() == '/' &&
                       field.style_body.find('>') == std::string::npos;
    return "<" + element + " xmlns:number=\"" + kNumberNamespace + "\" style:name=\"" + name + "\"" +
           (empty ? field.style_body.substr(0, field.style_body.size() - 1) + "/>"
                  : field.style_body + "</" + element + ">");
}

}  // namespace velmora::standin::presentation::odf
