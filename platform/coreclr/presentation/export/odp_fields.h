// Text fields the model holds as their text alone (a fixed date or time,
// the page count, the file's or author's name), kept as read for an ODP
// save: each read as a run of its own, noted with its element, its
// attributes and the data style it names, and written as that field again
// while the run's text is the one read.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gen/shim_support.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf {

inline constexpr const char* kNumberNamespace = "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0";

// Whether `node` is a field of text kept so.
bool kept_field_element(const ooxml::XmlNode& node);
// The data styles (number:date-style, number:time-style) of a styles list, by name, into `styles`.
void collect_data_styles(const ooxml::XmlNode& list, std::map<std::string, ooxml::XmlNode>& styles);
// Notes `field` on `portion`, whose text is the field's as read, with the data style of `styles` it names.
void note_field(gen::GenObject& portion, const ooxml::XmlNode& field, const std::u16string& text,
                const std::map<std::string, ooxml::XmlNode>& styles);

// A portion's kept field while its text is `text`: the element, its attributes (its data style's name left
// for the writer to add), and its data style: its element's local name and its markup of attributes and
// content (empty: none).
struct KeptField {
    std::string element;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string style_element, style_body;
};
bool kept_field(const gen::GenObject& portion, const std::u16string& text, KeptField& out);
// The markup of a kept data style named `name`.
std::string data_style_markup(const KeptField& field, const std::string& name);

}  // namespace velmora::standin::presentation::odf
