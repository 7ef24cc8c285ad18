// Numbers shown through a spreadsheet number format code ("0.00", "#,##0",
// "0%", "0.0E+00", "yyyy-mm-dd", sections split by ';').
#pragma once

#include <string>
#include <string_view>

namespace velmora::standin::charts {

// `value` as `code` shows it; "General" (or an empty code) shows up to ten
// significant digits.
std::u16string format_number(double value, std::u16string_view code);

}  // namespace velmora::standin::charts
