// A chart's workbook as an embedded spreadsheet package (SpreadsheetML):
// its worksheets with every cell's value and formula.
#pragma once

#include "presentation/ooxml/pptx.h"

namespace velmora::standin::ooxml::charts {

// The package of the chart data's workbook.
Bytes workbook_package(gen::GenObject& chart_data);
// The package a save writes of the chart data's workbook, packed
// (unpack_part()): the one read as it was read, while its cells are not
// asked for or hold what they held once read; else workbook_package().
Bytes workbook_to_write(gen::GenObject& chart_data);
// The workbook of a package read into the chart data's (its first worksheet
// and the cells it holds replaced); false, with a warning, for a package
// that cannot be read.
bool read_workbook_package(const Bytes& package, gen::GenObject& chart_data, const Warn& warn);
// A chart data's workbook kept packed as read (KeptWorkbook, unpack_part), read into its cells
// when they are first asked for (charts::workbook_of): each cell the package
// holds takes its value, formula and number format; a chart value whose
// cells then hold other values than the chart's caches gave keeps the
// cached values as literals, and a data label whose cell then holds another
// text than its cache gave shows no cell. A package that cannot be read
// leaves the cells as the caches made them. Warnings go to the operation
// running, if any.
void read_kept_workbook(gen::GenObject& chart_data, const Bytes& packed);

}  // namespace velmora::standin::ooxml::charts
