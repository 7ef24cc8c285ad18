// Chart number formats between ODF data styles and format codes.
#include "presentation/export/odp_number_format.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "presentation/export/markup_text.h"
#include "presentation/export/odp_common.h"
#include "presentation/export/odp_fields.h"

namespace velmora::standin::presentation::odf {

namespace {

using ooxml::XmlNode;

// The Windows locale ids of a currency's language and country, as a code names them ("[$$-409]").
struct Locale {
    // The id is hexadecimal text without a prefix, matched as exact text and never converted to a
    // number.
    const char* language;
    const char* country;
    const char* id;
};
// Both directions search this table. A locale that is not in it loses only its locale: the
// currency symbol is still carried over, without an id or without language and country.
constexpr Locale kLocales[] = {{"en", "US", "409"}, {"en", "GB", "809"}, {"de", "DE", "407"}, {"fr", "FR", "40C"},
                               {"es", "ES", "C0A"}, {"it", "IT", "410"}, {"ja", "JP", "411"}, {"zh", "CN", "804"},
                               {"en", "CA", "1009"}, {"en", "AU", "C09"}, {"de", "CH", "807"}, {"nl", "NL", "413"}};

// The limits also bound the strings of digits built from these counts: -3 becomes 0 and 500
// becomes 30.
int64_t count_of(const XmlNode& node, const char* name, int64_t fallback) {
    return std::clamp<int64_t>(node.int_attr(name, kNumberNamespace).value_or(fallback), 0, 30);
}

// A literal text of a code: quoted unless it is one of the characters a code shows bare.
std::string literal(const std::string& text, bool percent) {
    if (text.empty()) return {};
    // A percent sign stays bare only in a percentage style. Elsewhere it is escaped as "\%", which
    // data_style_of reads back as plain text without making the style a percentage.
    if (percent && text == "%") return "%";
    if (text.size() == 1 && std::string_view(" /:.").find(text[0]) != std::string_view::npos) return text;
    // A single character takes a backslash instead of quotes, so the hyphens of a date come out as
    // "yyyy\-mm\-dd".
    if (text.size() == 1) return "\\" + text;
    std::string out = "\"";
    // Double quotes inside the text are dropped, since one would end the quoted part early.
    for (char c : text)
        if (c != '"') out += c;
    return out + "\"";
}

// number:number as its code: the integer digits (grouped), the decimals shown and those shown where set.
std::string digits_of(const XmlNode& number) {
    int64_t integers = std::max<int64_t>(count_of(number, "min-integer-digits", 1), 0);
    int64_t places = count_of(number, "decimal-places", 0);
    // The minimum is held to the number of places, so the count of "#" below cannot go negative.
    // Three places with a minimum of one give "0.0##"; with no minimum set, all the places are
    // zeros.
    int64_t least = std::min(count_of(number, "min-decimal-places", places), places);
    std::string whole = std::string(static_cast<std::size_t>(integers), '0');
    if (number.attr("grouping", kNumberNamespace).value_or("") == "true") {
        // Padding to four digits makes room for the separator: one integer digit becomes "###0"
        // and then "#,##0", while five become "00,000".
        whole = std::string(static_cast<std::size_t>(std::max<int64_t>(0, 4 - integers)), '#') + whole;
        whole.insert(whole.size() >= 4 ? whole.size() - 3 : 1, ",");
    }
    // With no integer digits and no grouping one "#" still stands for the whole part.
    if (whole.empty()) whole = "#";
    if (places == 0) return whole;
    return whole + "." + std::string(static_cast<std::size_t>(least), '0') + std::string(static_cast<std::size_t>(places - least), '#');
}

// A part without number:style counts as short.
bool long_style(const XmlNode& node) { return node.attr("style", kNumberNamespace).value_or("short") == "long"; }

}  // namespace

std::string format_code_of(const XmlNode& style) {
    if (!style || style.namespace_uri() != kNumberNamespace) return {};
    const std::string_view kind = style.local_name();
    const bool percent = kind == "percentage-style";
    const bool timed = kind == "date-style" || kind == "time-style";
    if (!timed && kind != "number-style" && !percent && kind != "currency-style") return {};
    std::string code;
    // The parts are appended in document order, so a number of two places followed by the text "%"
    // gives "0.00%" in a percentage style. An element of a name not handled below adds nothing.
    for (const XmlNode& part : style.children(kNumberNamespace, nullptr)) {
        const std::string_view name = part.local_name();
        if (name == "text") code += literal(part.text(), percent);
        else if (name == "number") code += digits_of(part);
        else if (name == "scientific-number")
            code += digits_of(part) + "E+" + std::string(static_cast<std::size_t>(std::max<int64_t>(1, count_of(part, "min-exponent-digits", 2))), '0');
        else if (name == "currency-symbol") {
            std::string symbol = part.text();
            // Brackets and quotes are taken out of the symbol because a "]" within it would close
            // the bracketed part too soon when the code is read back.
            symbol.erase(std::remove_if(symbol.begin(), symbol.end(), [](char c) { return c == '"' || c == ']' || c == '['; }), symbol.end());
            const std::string language = part.attr("language", kNumberNamespace).value_or("");
            const std::string country = part.attr("country", kNumberNamespace).value_or("");
            std::string id;
            // Language and country must both match: a euro sign with "de" and "DE" gives
            // "[$€-407]", with "de" alone "[$€]".
            for (const Locale& l : kLocales)
                if (language == l.language && country == l.country) id = std::string("-") + l.id;
            code += "[$" + symbol + id + "]";
        } else if (name == "year") code += long_style(part) ? "yyyy" : "yy";
        else if (name == "month")
            code += part.attr("textual", kNumberNamespace).value_or("") == "true" ? (long_style(part) ? "mmmm" : "mmm")
                                                                                  : (long_style(part) ? "mm" : "m");
        else if (name == "day") code += long_style(part) ? "dd" : "d";
        else if (name == "day-of-week") code += long_style(part) ? "dddd" : "ddd";
        else if (name == "hours") code += long_style(part) ? "hh" : "h";
        else if (name == "minutes") code += long_style(part) ? "mm" : "m";
        else if (name == "seconds") code += long_style(part) ? "ss" : "s";
        else if (name == "am-pm") code += "AM/PM";
    }
    return code;
}

std::string data_style_of(const std::string& code, const std::string& name) {
    std::string first = code.substr(0, code.find(';'));
    if (first.empty() || first == "General" || first == "@") return {};
    // what the code shows: digits, a date's or a time's parts, texts between
    struct Part {
        std::string element, attributes, text;
    };
    std::vector<Part> parts;
    // Neighbouring literals are joined into one text part, so escaped and quoted pieces side by
    // side make a single element. Empty text adds no part.
    auto text = [&](const std::string& t) {
        if (t.empty()) return;
        if (!parts.empty() && parts.back().element == "text") parts.back().text += t;
        else parts.push_back({"text", "", t});
    };
    bool percent = false, dated = false, timed = false, currency = false;
    // Set by an hours part and cleared by the next run of "m", which it marks as minutes rather
    // than a month.
    bool after_hours = false;
    for (std::size_t at = 0; at < first.size();) {
        const char c = first[at];
        // Counts the same letter in either case from the current place; subtracting 32 turns the
        // lower-case ASCII letter passed in into its capital.
        auto run = [&](char of) {
            std::size_t end = at;
            while (end < first.size() && (first[end] == of || first[end] == static_cast<char>(of - 32))) ++end;
            return end - at;
        };
        if (c == '"') {
            // A quote that is never closed takes the rest of the section as its text.
            std::size_t end = first.find('"', at + 1);
            std::string t = first.substr(at + 1, (end == std::string::npos ? first.size() : end) - at - 1);
            text(t);
            at = end == std::string::npos ? first.size() : end + 1;
        } else if (c == '\\' && at + 1 < first.size()) {
            text(first.substr(at + 1, 1));
            at += 2;
        } else if (c == '[') {
            // [$symbol-locale]: a currency's symbol; other bracketed parts (colours, conditions) are left out
            std::size_t end = first.find(']', at);
            // An unclosed bracket ends the reading, and the parts found so far are still written.
            if (end == std::string::npos) break;
            std::string inside = first.substr(at + 1, end - at - 1);
            if (!inside.empty() && inside[0] == '$') {
                // For "[$€-407]" the symbol is "€" and the id "407". Without a hyphen everything
                // after the dollar sign is the symbol.
                const std::size_t dash = inside.find('-', 1);
                const std::string symbol = inside.substr(1, dash == std::string::npos ? std::string::npos : dash - 1);
                const std::string id = dash == std::string::npos ? "" : inside.substr(dash + 1);
                std::string attributes;
                for (const Locale& l : kLocales)
                    if (id == l.id) attributes = std::string(" number:language=\"") + l.language + "\" number:country=\"" + l.country + "\"";
                // a locale alone ("[$-409]") shows no symbol
                if (!symbol.empty()) parts.push_back({"currency-symbol", attributes, symbol});
                currency = currency || !symbol.empty();
            }
            at = end + 1;
        } else if (c == '0' || c == '#' || c == '?' || (c == ',' && at + 1 < first.size() && (first[at + 1] == '#' || first[at + 1] == '0'))) {
            std::size_t end = at;
            while (end < first.size() && std::string_view("0#?,.").find(first[end]) != std::string_view::npos) ++end;
            // The run is split at its first dot. "#,##0.00" gives two decimal places, both
            // required, one required integer digit and grouping. Only zeros count as required, so
            // "0.0##" gives three places with a minimum of one, the reverse of digits_of.
            const std::string digits = first.substr(at, end - at);
            const std::size_t dot = digits.find('.');
            const std::string whole = digits.substr(0, dot);
            const std::string places = dot == std::string::npos ? "" : digits.substr(dot + 1);
            std::string attributes = " number:decimal-places=\"" + std::to_string(places.size()) + "\"";
            attributes += " number:min-decimal-places=\"" + std::to_string(std::count(places.begin(), places.end(), '0')) + "\"";
            attributes += " number:min-integer-digits=\"" + std::to_string(std::count(whole.begin(), whole.end(), '0')) + "\"";
            if (whole.find(',') != std::string::npos) attributes += " number:grouping=\"true\"";
            // An exponent right after the digits makes the number scientific: "0.00E+00" gives two
            // exponent digits. The sign may be missing and is not carried over.
            if (end < first.size() && (first[end] == 'E' || first[end] == 'e')) {
                std::size_t exponent = end + 1;
                if (exponent < first.size() && (first[exponent] == '+' || first[exponent] == '-')) ++exponent;
                std::size_t last = exponent;
                while (last < first.size() && first[last] == '0') ++last;
                parts.push_back({"scientific-number", attributes + " number:min-exponent-digits=\"" + std::to_string(last - exponent) + "\"", ""});
                end = last;
            } else {
                parts.push_back({"number", attributes, ""});
            }
            at = end;
        } else if (c == '%') {
            // The sign sets the kind of style and is also kept as text, which format_code_of turns
            // back into a bare "%".
            percent = true;
            text("%");
            ++at;
        } else if (c == 'y' || c == 'Y') {
            std::size_t n = run('y');
            parts.push_back({"year", n >= 4 ? " number:style=\"long\"" : "", ""});
            dated = true;
            at += n;
        } else if (c == 'd' || c == 'D') {
            std::size_t n = run('d');
            // One or two letters are the day of the month, three or more the weekday; "dd" and
            // "dddd" are the long forms.
            parts.push_back({n >= 3 ? "day-of-week" : "day", n == 2 || n >= 4 ? " number:style=\"long\"" : "", ""});
            dated = true;
            at += n;
        } else if (c == 'h' || c == 'H') {
            std::size_t n = run('h');
            parts.push_back({"hours", n >= 2 ? " number:style=\"long\"" : "", ""});
            timed = after_hours = true;
            at += n;
        } else if (c == 's' || c == 'S') {
            std::size_t n = run('s');
            parts.push_back({"seconds", n >= 2 ? " number:style=\"long\"" : "", ""});
            timed = true;
            at += n;
        } else if (c == 'm' || c == 'M') {
            // minutes after hours (or before seconds), else a month
            std::size_t n = run('m');
            // Separators are skipped to see what follows: in "mm:ss" that is an "s", so the run is
            // minutes, while in "yyyy-mm-dd" it is a hyphen, so the run is a month.
            std::size_t next = first.find_first_not_of(":. ", at + n);
            bool minutes = after_hours || (next != std::string::npos && (first[next] == 's' || first[next] == 'S'));
            // A month's length picks its form: "m" short, "mm" long, "mmm" textual, "mmmm" textual
            // and long.
            if (minutes) parts.push_back({"minutes", n >= 2 ? " number:style=\"long\"" : "", ""});
            else parts.push_back({"month", std::string(n == 2 || n >= 4 ? " number:style=\"long\"" : "") + (n >= 3 ? " number:textual=\"true\"" : ""), ""});
            (minutes ? timed : dated) = true;
            // Cleared after one use, so in "h:mm d/m" the first run is minutes and the last a
            // month.
            after_hours = false;
            at += n;
        } else if (first.compare(at, 5, "AM/PM") == 0 || first.compare(at, 5, "am/pm") == 0) {
            // Taken as one token of five characters, so that its "M" is never read as a month.
            parts.push_back({"am-pm", "", ""});
            at += 5;
        } else {
            // An underscore or asterisk is skipped together with the character after it, as that
            // character only sets padding or fill. At the end of the section the step may pass the
            // last character, which the loop's test allows for.
            if (c != '_' && c != '*') text(std::string(1, c));
            at += c == '_' || c == '*' ? 2 : 1;
        }
    }
    if (parts.empty()) return {};
    // The order settles mixed codes: "yyyy-mm-dd hh:mm" has both date and time parts and becomes a
    // date style, and a percent sign outranks a currency symbol.
    const char* element = dated ? "date-style" : timed ? "time-style" : percent ? "percentage-style" : currency ? "currency-style" : "number-style";
    std::string out = std::string("<number:") + element + " style:name=\"" + exporting::escaped(name) + "\">";
    for (const Part& p : parts) {
        // Only text and currency symbols carry content; the other parts say everything in their
        // attributes and are written as empty elements.
        if (p.text.empty()) out += "<number:" + p.element + p.attributes + "/>";
        else out += "<number:" + p.element + p.attributes + ">" + exporting::escaped(p.text) + "</number:" + p.element + ">";
    }
    return out + "</number:" + element + ">";
}

}  // namespace velmora::standin::presentation::odf
