// Spreadsheet number format codes applied to a number: sections for
// positive, negative and zero values, quoted and escaped literals, digit
// placeholders (0 # ?), the decimal point, thousands separators and
// thousands scaling, percent, scientific notation, and dates and times of
// a serial day number (days from 1899-12-30).
#include "presentation/charts/chart_number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace velmora::standin::charts {

namespace {

// Copies byte by byte, one UTF-16 unit for each, which suits the plain ASCII it is given here:
// digits, signs and English month and day names.
std::u16string widen(const std::string& s) { return std::u16string(s.begin(), s.end()); }
char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? c + 32 : c; }
bool placeholder(char16_t c) { return c == u'0' || c == u'#' || c == u'?'; }

// Ten significant digits with trailing zeros dropped, so 1234.50 gives "1234.5". A value nearer to
// zero than 1e-300, negative zero included, is printed as 0.0, which keeps "-0" out of the text.
std::u16string general(double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.10G", std::fabs(v) < 1e-300 ? 0.0 : v);
    return widen(buffer);
}

// The code's sections, split at the semicolons outside quotes and brackets.
std::vector<std::u16string> sections_of(std::u16string_view code) {
    // Starts with one empty section, so an empty code still yields a section that format_number
    // can index.
    std::vector<std::u16string> out(1);
    bool quoted = false, bracket = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        char16_t c = code[i];
        // An escaped character is copied together with its backslash, so an escaped semicolon or
        // quote neither splits the code nor opens a quotation. parse strips the backslash later.
        // Within quotes a backslash is an ordinary character.
        if (!quoted && !bracket && c == u'\\' && i + 1 < code.size()) {
            out.back() += c;
            out.back() += code[++i];
            continue;
        }
        if (c == u'"' && !bracket) quoted = !quoted;
        else if (c == u'[' && !quoted) bracket = true;
        else if (c == u']' && !quoted) bracket = false;
        else if (c == u';' && !quoted && !bracket) {
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

// A section read as literals around one number, or as date and time parts.
struct Part {
    enum Kind { literal, number, date } kind;
    std::u16string text;  // a literal's text, a date part's letters
};

// Filled by parse and read by number_part. The code "#,##0.0#" gives whole "###0", fraction "0#",
// point and grouped set; the comma itself is not kept among the placeholders.
struct NumberPattern {
    std::u16string whole, fraction, exponent;  // their placeholders
    bool point = false, grouped = false, exponent_plus = false, has_exponent = false;
    // Here scale counts the commas that divide by 1000, and percent the % signs that multiply by
    // 100.
    int scale = 0, percent = 0;
};

bool is_date_letter(char16_t c) {
    c = lower(c);
    return c == u'y' || c == u'm' || c == u'd' || c == u'h' || c == u's';
}

// Splits a section; `pattern` receives the number's placeholders.
std::vector<Part> parse(const std::u16string& s, NumberPattern& pattern, bool& is_date, bool& is_general) {
    std::vector<Part> parts;
    // Joins neighbouring literals, so a run of plain characters becomes a single part.
    auto literal = [&](std::u16string text) {
        if (!parts.empty() && parts.back().kind == Part::literal) parts.back().text += text;
        else parts.push_back({Part::literal, std::move(text)});
    };
    is_date = is_general = false;
    bool in_number = false, after_point = false, in_exponent = false, number_done = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char16_t c = s[i];
        if (c == u'"') {
            std::size_t end = s.find(u'"', i + 1);
            if (end == std::u16string::npos) end = s.size();
            literal(s.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == u'\\' && i + 1 < s.size()) {
            literal(std::u16string(1, s[++i]));
        } else if (c == u'[') {
            std::size_t end = s.find(u']', i);
            if (end == std::u16string::npos) end = s.size();
            std::u16string inside = s.substr(i + 1, end - i - 1);
            // For "[$€-407]" the text inside is "$€-407" with its dash at 2, so one character is
            // taken from position 1: "€". Without a dash, find returns npos and the rest of the
            // text is taken.
            if (!inside.empty() && inside[0] == u'$') literal(inside.substr(1, inside.find(u'-') - 1));  // [$€-407]
            i = end;
        } else if (c == u'_' && i + 1 < s.size()) {
            // The underscore asks for a gap as wide as the character after it; one plain space
            // stands for that gap and the character is skipped.
            literal(u" ");
            ++i;
        } else if (c == u'*' && i + 1 < s.size()) {
            // The fill character after a star is skipped along with the star, and no part is made.
            ++i;
        } else if (s.compare(i, 7, u"General") == 0 || s.compare(i, 7, u"general") == 0) {
            is_general = true;
            parts.push_back({Part::number, {}});
            // Six here and one from the loop step over the seven letters of the word.
            i += 6;
        } else if (lower(c) == u'a' && (s.compare(i, 5, u"AM/PM") == 0 || s.compare(i, 5, u"am/pm") == 0)) {
            // Read as one part before the date letters are tried, for otherwise each m in it would
            // become a month or minute part.
            parts.push_back({Part::date, u"ampm"});
            is_date = true;
            i += 4;
        } else if (is_date_letter(c) && !in_exponent) {
            // A run of one letter makes one part, stored in lower case; its length later picks the
            // form, so "mmm" and "MMM" act alike.
            std::size_t end = i;
            while (end < s.size() && lower(s[end]) == lower(c)) ++end;
            parts.push_back({Part::date, std::u16string(end - i, lower(c))});
            is_date = true;
            i = end - 1;
        } else if (!number_done && (placeholder(c) || (c == u'.' && !after_point && !in_exponent) ||
                                    (c == u',' && in_number))) {
            if (!in_number) parts.push_back({Part::number, {}}), in_number = true;
            if (c == u'.') pattern.point = after_point = true;
            else if (c == u',') {
                // A comma before another placeholder in the whole part asks for thousands
                // separators; elsewhere it divides by 1000. "#,##0" is grouped with scale 0, while
                // "0,," has scale 2 and shows 5000000 as 5.
                if (i + 1 < s.size() && placeholder(s[i + 1]) && !after_point) pattern.grouped = true;
                else ++pattern.scale;
            } else if (in_exponent) pattern.exponent += c;
            else (after_point ? pattern.fraction : pattern.whole) += c;
        } else if (in_number && !in_exponent && lower(c) == u'e' && i + 1 < s.size() &&
                   (s[i + 1] == u'+' || s[i + 1] == u'-')) {
            // An E counts as an exponent only after a number has begun and with a sign behind it.
            // From here on placeholders go to pattern.exponent, and the sign is consumed below.
            pattern.has_exponent = in_exponent = true;
            pattern.exponent_plus = s[i + 1] == u'+';
            ++i;
        } else {
            // The percent sign does two things: it is counted for the multiplication and stays in
            // the text as a literal.
            if (c == u'%') ++pattern.percent;
            if (in_number) number_done = true;
            literal(std::u16string(1, c));
        }
    }
    return parts;
}

std::size_t zeros(const std::u16string& placeholders) {
    // A 0 placeholder demands a digit, so this count is the least number of digits to show.
    std::size_t n = 0;
    for (char16_t c : placeholders) n += c == u'0';
    return n;
}

std::u16string number_part(double v, const NumberPattern& p) {
    // Percent and scale are applied before rounding, so 0.256 under "0%" becomes 25.6 and then 26.
    // The caller passes the absolute value; v is not negative here.
    for (int i = 0; i < p.percent; ++i) v *= 100;
    for (int i = 0; i < p.scale; ++i) v /= 1000;
    int exponent = 0;
    int decimals = static_cast<int>(p.fraction.size());
    // Zero has no logarithm, so it keeps exponent 0.
    if (p.has_exponent && v > 0) {
        exponent = static_cast<int>(std::floor(std::log10(v)));
        v /= std::pow(10.0, exponent);
        // Rounding may lift the mantissa to 10, which needs one more shift: 9.96 with one decimal
        // would show 10.0E+00, so it becomes 0.996 with exponent 1 and prints as 1.0E+01.
        if (std::round(v * std::pow(10.0, decimals)) >= 10 * std::pow(10.0, decimals)) v /= 10, ++exponent;
    }
    // Large enough for the longest finite double, 309 whole digits, with a point and the 40
    // decimals allowed below.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::min(decimals, 40), v);
    std::string digits = buffer;
    if (v >= 1e15 && std::isfinite(v)) {
        // Fifteen significant digits, as a spreadsheet keeps them, then zeros.
        std::snprintf(buffer, sizeof buffer, "%.14e", v);
        std::string text = buffer;
        int power = std::atoi(text.c_str() + text.find('e') + 1);
        // Drops the point from the mantissa, leaving 15 digits, and pads with zeros to power + 1
        // places: 1.23456789012346e+17 becomes 123456789012346000. As v is at least 1e15, the
        // resize does not cut digits off.
        digits = text.substr(0, 1) + text.substr(2, 14);
        digits.resize(static_cast<std::size_t>(std::min(power, 400)) + 1, '0');
        if (decimals > 0) digits += "." + std::string(static_cast<std::size_t>(std::min(decimals, 40)), '0');
    }
    std::size_t dot = digits.find('.');
    // The decimals were printed to the full length of the placeholders; the loop below then drops
    // trailing zeros down to the number of 0 placeholders. Under "0.0##" 1.5 goes from "500" to
    // "5", and 2 keeps "0".
    std::string whole = digits.substr(0, dot), fraction = dot == std::string::npos ? "" : digits.substr(dot + 1);
    while (fraction.size() > zeros(p.fraction) && !fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // With no 0 before the point a zero whole part disappears, so "#.00" shows 0.5 as ".50". With
    // zeros there, the loop below pads instead: "000" shows 7 as "007".
    if (whole == "0" && zeros(p.whole) == 0) whole.clear();
    while (whole.size() < zeros(p.whole)) whole.insert(whole.begin(), '0');
    // Works from the right, so the positions still to be visited do not shift: 1234567 gets a
    // comma at 4, then at 1, giving 1,234,567.
    if (p.grouped)
        for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");
    std::string out = whole;
    // The point follows the code and not the digits, so "0.#" shows 2 as "2.".
    if (p.point) out += "." + fraction;
    if (p.has_exponent) {
        std::string e = std::to_string(std::abs(exponent));
        while (e.size() < zeros(p.exponent)) e.insert(e.begin(), '0');
        // A minus is written for a negative exponent under either form; a plus appears only when
        // the code said E+.
        out += "E" + std::string(exponent < 0 ? "-" : p.exponent_plus ? "+" : "") + e;
    }
    return widen(out);
}

// ---------------------------------------------------------------- dates

struct Civil {
    int64_t year;
    int month, day, weekday, hour, minute, second;
};

// Floors, so the time of day is counted forward from midnight for negative serials too. Time is
// rounded to whole seconds.
Civil civil_of(double serial) {
    int64_t days = static_cast<int64_t>(std::floor(serial));
    int64_t seconds = static_cast<int64_t>(std::llround((serial - static_cast<double>(days)) * 86400.0));
    // Rounding can reach the full 86400 seconds; that is midnight of the next day, not hour 24.
    if (seconds >= 86400) ++days, seconds -= 86400;
    Civil c{};
    c.weekday = static_cast<int>(((days % 7) + 7 + 6) % 7);  // serial 1 (1899-12-31) was a Sunday: 0
    // Counting years from March puts the leap day last. Serial 25569 gives z 719468, era 4, day
    // 135080 of the era, year 369 of it and day 306 of that year: mp is 10, so the date is 1
    // January 1970.
    int64_t z = days - 25569 + 719468;  // days from 0000-03-01
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year, so they belong to the next calendar year.
    c.year = yoe + era * 400 + (c.month <= 2);
    c.hour = static_cast<int>(seconds / 3600);
    c.minute = static_cast<int>(seconds / 60 % 60);
    c.second = static_cast<int>(seconds % 60);
    return c;
}

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string two(int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::u16string date_text(double serial, const std::vector<Part>& parts) {
    Civil c = civil_of(serial);
    bool twelve = false;
    // Looked for in advance, since AM/PM may come after the hour that it changes.
    for (const Part& part : parts) twelve |= part.kind == Part::date && part.text == u"ampm";
    std::u16string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        if (part.kind != Part::date) {
            out += part.text;
            continue;
        }
        std::size_t n = part.text.size();
        std::string t;
        switch (part.text[0]) {
            case u'y': t = n <= 2 ? two(c.year % 100) : std::to_string(c.year); break;
            case u'm': {
                // Minutes after hours or before seconds, else the month.
                bool minute = false;
                // Only the nearest date part on each side counts; literals between are passed
                // over. In "m/d/yy h:mm" the first m follows no date part and precedes d, so it is
                // the month, and the second follows h, so it is minutes.
                for (std::size_t k = i; k-- > 0;)
                    if (parts[k].kind == Part::date) { minute = parts[k].text[0] == u'h'; break; }
                for (std::size_t k = i + 1; k < parts.size() && !minute; ++k)
                    if (parts[k].kind == Part::date) { minute = parts[k].text[0] == u's'; break; }
                if (minute) t = n == 1 ? std::to_string(c.minute) : two(c.minute);
                else if (n == 1) t = std::to_string(c.month);
                else if (n == 2) t = two(c.month);
                else if (n == 3) t = std::string(kMonths[c.month - 1]).substr(0, 3);
                else if (n == 4) t = kMonths[c.month - 1];
                else t = std::string(1, kMonths[c.month - 1][0]);
                break;
            }
            case u'd':
                t = n == 1 ? std::to_string(c.day) : n == 2 ? two(c.day)
                  : n == 3 ? std::string(kDays[c.weekday]).substr(0, 3) : kDays[c.weekday];
                break;
            case u'h': {
                // On the twelve-hour clock 0 and 12 both show as 12, and 13 shows as 1.
                int h = twelve ? (c.hour % 12 == 0 ? 12 : c.hour % 12) : c.hour;
                t = n == 1 ? std::to_string(h) : two(h);
                break;
            }
            case u's': t = n == 1 ? std::to_string(c.second) : two(c.second); break;
            // Reached by the "ampm" part, the one date part that does not begin with y, m, d, h or
            // s.
            default: t = c.hour < 12 ? "AM" : "PM";
        }
        out += widen(t);
    }
    return out;
}

}  // namespace

Date date_of(double serial) {
    Civil c = civil_of(serial);
    return Date{c.year, c.month, c.day};
}

double serial_of(int64_t year, int month, int day) {
    // Brings the month into 1 to 12: month 14 becomes month 2 of the next year. Division truncates
    // towards zero, so month 0 stays 0 here and the next line makes it December of the year
    // before.
    year += (month - 1) / 12, month = (month - 1) % 12 + 1;
    if (month < 1) month += 12, --year;
    // days from 1970-01-01 of the civil date, as civil_of counts them back
    int64_t y = year - (month <= 2);
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // The day is simply added, which is why one past the end of its month runs on: 31 April gives
    // the serial of 1 May.
    int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<double>(era * 146097 + doe - 719468 + 25569);
}

std::u16string format_number(double value, std::u16string_view code) {
    if (!std::isfinite(value)) return widen(std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
    std::vector<std::u16string> sections = sections_of(code);
    std::size_t at = 0;
    bool sign = value < 0;
    // A section of its own for negative values states its own sign, so no minus is added. With a
    // single section the minus is put in front of the whole text.
    if (sections.size() >= 2 && value < 0) at = 1, sign = false;
    if (sections.size() >= 3 && value == 0) at = 2;
    NumberPattern pattern;
    bool is_date = false, is_general = false;
    std::vector<Part> parts = parse(sections[at], pattern, is_date, is_general);
    // An empty section among several hides its values: "0;;" shows nothing for negatives and zero.
    // A wholly empty code means General.
    if (parts.empty()) return sections[at].empty() && sections.size() == 1 ? general(value) : std::u16string();
    // Dates from 1900 to 9999, as the workbook format has them; others as a number.
    if (is_date && !is_general) return value >= 0 && value < 2958466 ? date_text(value, parts) : general(value);
    std::u16string out = sign ? u"-" : u"";
    for (const Part& part : parts) {
        if (part.kind == Part::literal) out += part.text;
        else if (part.kind == Part::number) out += is_general ? general(std::fabs(value)) : number_part(std::fabs(value), pattern);
        else out += part.text;
    }
    return out;
}

}  // namespace velmora::standin::charts
