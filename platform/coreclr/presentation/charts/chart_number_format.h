// Numbers shown through a spreadsheet number format code ("0.00", "#,##0",
// "0%", "0.0E+00", "yyyy-mm-dd", sections split by ';').
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::standin::charts {

// `value` as `code` shows it; "General" (or an empty code) shows up to ten
// significant digits.
std::u16string format_number(double value, std::u16string_view code);

// A serial day number's calendar date (days from 1899-12-30), and the serial
// of a date (a month past 12 or a day past the month's end runs on).
struct Date {
    int64_t year;
    int month, day;
};
Date date_of(double serial);
double serial_of(int64_t year, int month, int day);

}  // namespace velmora::standin::charts
