// A chart's number formats between ODF data styles (number:number-style,
// number:percentage-style, number:currency-style, number:date-style and
// number:time-style) and the format codes the model holds ("0.00%",
// "#,##0.0", "yyyy\-mm\-dd").
#pragma once

#include <string>

#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf {

// The format code of a data style (empty: a style of no kind read here).
std::string format_code_of(const ooxml::XmlNode& style);
// A data style named `name` showing `code` (its first section), as markup with the number prefix (empty: a code
// of nothing to show, "General" among them).
std::string data_style_of(const std::string& code, const std::string& name);

}  // namespace velmora::standin::presentation::odf
