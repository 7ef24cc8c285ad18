// A part's elements seen in one pass over its bytes, without the parser,
// where its markup keeps to a plain form.
#pragma once

#include <functional>

#include "presentation/ooxml/xml.h"

namespace velmora::standin::ooxml {

// Gives `on_start` each element of `data` as check_markup's parse would see
// it and answers true, when the part is in the plain form: an optional XML
// declaration of version 1.0 in UTF-8; one root element between blanks;
// elements and attributes of ASCII names of up to 1,000 bytes, each prefix
// declared (`xml` for attributes), no attribute or namespace given twice, at
// most 64 of each a tag, namespaces of plain URIs; attribute values without
// references, '<' or line breaks; text with only the five predefined entity
// references; no comment, processing instruction, CDATA section or document
// type; characters XML allows in well-formed UTF-8, no C0 or C1 controls but
// tab and line breaks; at most 200 deep and 1 MB. Anything else: false,
// nothing seen (the parser's to read or refuse).
bool scan_plain_markup(const Bytes& data, const std::function<void(const MarkupStart&)>& on_start);

}  // namespace velmora::standin::ooxml
