// Office Math in a text run: a math portion's paragraph written as OMML
// (m:oMathPara of m:oMath blocks) and read back into math elements.
#pragma once

#include <functional>
#include <string>

#include "presentation/ooxml/drawingml_common.h"

namespace velmora::standin::ooxml {

// Writes a run's a:rPr for a format (null: the portion's own).
using WriteRunProperties = std::function<void(const gen::GenObject* format)>;
// Reads an a:rPr into a format.
using ReadRunProperties = std::function<void(const XmlNode& r_pr, gen::GenObject& format)>;

// The m:oMathPara of a math portion's paragraph; `warn` is told what has no
// OMML form.
void write_math_paragraph(XmlWriter& xml, const gen::GenObject& portion, const WriteRunProperties& r_pr,
                          const std::function<void(const std::string&)>& warn);

// A math portion from an a14:m element (its m:oMathPara or m:oMath); its
// format is its first run's.
dml::Gen read_math_portion(const XmlNode& math, const ReadRunProperties& r_pr);

}  // namespace velmora::standin::ooxml
