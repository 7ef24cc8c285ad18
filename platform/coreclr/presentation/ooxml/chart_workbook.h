// A chart's workbook as an embedded spreadsheet package (SpreadsheetML):
// its worksheets with every cell's value and formula.
#pragma once

#include "presentation/ooxml/pptx.h"

namespace velmora::standin::ooxml::charts {

// The package of the chart data's workbook.
Bytes workbook_package(gen::GenObject& chart_data);
// The workbook of a package read into the chart data's (its first worksheet
// and the cells it holds replaced); false, with a warning, for a package
// that cannot be read.
bool read_workbook_package(const Bytes& package, gen::GenObject& chart_data, PartSource& source);

}  // namespace velmora::standin::ooxml::charts
