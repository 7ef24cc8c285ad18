// The package writer's and reader's shared conversions and tables.
#include "presentation/ooxml/package_types.h"
#include "presentation/ooxml/pptx_parts.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>

#include "drawing/values/drawing_values.h"
#include "presentation/model/datetime.h"
#include "presentation/model/model.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

namespace velmora::standin::ooxml::parts {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace {

using datetime::kTicksMask;
using datetime::kTicksPerSecond;
using datetime::kUtcKind;
constexpr int64_t kMaxTicks = 3155378975999999999LL;  // DateTime.MaxValue

// Days from 0001-01-01 of a proleptic Gregorian date, and back.
int64_t days_from_civil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 719162;  // 719162: 0001-01-01 to 1970-01-01
}

void civil_from_days(int64_t days, int64_t& y, int64_t& m, int64_t& d) {
    int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    y += m <= 2;
}

bool digits(std::string_view text, std::size_t at, std::size_t count, int64_t& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// What every strict name holds, and every transitional one: a text without
// it has none of the names to replace.
constexpr std::string_view kStrictMark = "http://purl.oclc.org/ooxml/";
constexpr std::string_view kTransitionalMark = "http://schemas.openxmlformats.org/";

constexpr bool marked_names() {
    for (const StrictName& n : kStrictNames)
        if (std::string_view(n.strict).find(kStrictMark) == std::string_view::npos ||
            std::string_view(n.transitional).find(kTransitionalMark) == std::string_view::npos)
            return false;
    return true;
}
static_assert(marked_names(), "a strict or transitional name without its mark");

// `quoted`: only where a quote opens the name (an attribute value).
std::string replaced(std::string text, bool to_strict, bool quoted) {
    if (text.find(to_strict ? kTransitionalMark : kStrictMark) == std::string::npos) return text;
    for (const StrictName& n : kStrictNames) {
        std::string_view from = to_strict ? n.transitional : n.strict;
        std::string_view to = to_strict ? n.strict : n.transitional;
        for (std::size_t at = text.find(from); at != std::string::npos;) {
            if (quoted && (at == 0 || (text[at - 1] != '"' && text[at - 1] != '\''))) {
                at = text.find(from, at + 1);
                continue;
            }
            text.replace(at, from.size(), to);
            at = text.find(from, at + to.size());
        }
    }
    return text;
}

}  // namespace

Bytes translate_names(const Bytes& xml, bool to_strict) {
    std::string out = replaced(std::string(xml.begin(), xml.end()), to_strict, true);
    return Bytes(out.begin(), out.end());
}

std::string translate_name(std::string_view name, bool to_strict) { return replaced(std::string(name), to_strict, false); }

bool same_type_name(std::string_view name, std::string_view transitional) {
    // a name without the strict mark translates to itself
    if (name.find(kStrictMark) == std::string_view::npos) return name == transitional;
    return translate_name(name, false) == transitional;
}

std::optional<std::string> main_part(const PackageReader& reader) {
    for (const Relationship& r : reader.relationships("/"))
        if (!r.external && !r.target.empty() && same_type_name(r.type, rel::office_document)) return r.target;
    return std::nullopt;
}


std::string date_text(int64_t value) {
    int64_t ticks = value & kTicksMask;
    if (ticks > kMaxTicks) ticks = kMaxTicks;
    int64_t seconds = ticks / kTicksPerSecond;
    int64_t days = seconds / 86400, rest = seconds % 86400;
    int64_t y, m, d;
    civil_from_days(days, y, m, d);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lldZ", static_cast<long long>(y),
                  static_cast<long long>(m), static_cast<long long>(d), static_cast<long long>(rest / 3600),
                  static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
    return text;
}

std::optional<int64_t> date_value(std::string_view text) {
    // YYYY[-MM[-DD[Thh:mm[:ss[.s+]]TZD]]]
    int64_t y = 0, m = 1, d = 1, hh = 0, mm = 0, ss = 0;
    if (!digits(text, 0, 4, y) || y < 1) return std::nullopt;
    std::size_t at = 4;
    if (at < text.size() && text[at] == '-') {
        if (!digits(text, at + 1, 2, m) || m < 1 || m > 12) return std::nullopt;
        at += 3;
        if (at < text.size() && text[at] == '-') {
            if (!digits(text, at + 1, 2, d) || d < 1 || d > 31) return std::nullopt;
            at += 3;
        }
    }
    int64_t offset = 0;
    if (at < text.size() && text[at] == 'T') {
        if (!digits(text, at + 1, 2, hh) || text.size() <= at + 3 || text[at + 3] != ':' ||
            !digits(text, at + 4, 2, mm) || hh > 23 || mm > 59)
            return std::nullopt;
        at += 6;
        if (at < text.size() && text[at] == ':') {
            if (!digits(text, at + 1, 2, ss) || ss > 60) return std::nullopt;
            at += 3;
            if (at < text.size() && text[at] == '.') {
                ++at;
                while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
            }
        }
        if (at < text.size() && text[at] == 'Z') {
            ++at;
        } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            int64_t oh, om;
            if (!digits(text, at + 1, 2, oh) || text.size() <= at + 3 || text[at + 3] != ':' ||
                !digits(text, at + 4, 2, om) || oh > 14 || om > 59)
                return std::nullopt;
            offset = (oh * 60 + om) * 60 * (text[at] == '+' ? 1 : -1);
            at += 6;
        }
    }
    if (at != text.size()) return std::nullopt;
    int64_t seconds = days_from_civil(y, m, d) * 86400 + hh * 3600 + mm * 60 + std::min<int64_t>(ss, 59) - offset;
    if (seconds < 0 || seconds > kMaxTicks / kTicksPerSecond) return std::nullopt;
    return seconds * kTicksPerSecond | kUtcKind;
}

int64_t minutes_of(int64_t ticks) { return ticks / (60 * kTicksPerSecond); }

int64_t ticks_of_minutes(int64_t minutes) {
    constexpr int64_t kLimit = INT64_MAX / (60 * kTicksPerSecond);
    if (minutes > kLimit || minutes < -kLimit) return 0;
    return minutes * 60 * kTicksPerSecond;
}

void write_rgb(XmlWriter& xml, const fill::Argb& c) {
    xml.open("a:srgbClr").attr("val", fill::rgb_hex(c));
    if (c.a != 255) xml.open("a:alpha").attr("val", int64_t{c.a} * 100000 / 255).close();
    xml.close();
}

namespace {

std::optional<fill::Argb> hex_colour(const std::optional<std::string>& text) {
    if (!text || text->size() != 6) return std::nullopt;
    uint32_t value = 0;
    for (char c : *text) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                           : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return fill::Argb{255, static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
                      static_cast<uint8_t>(value)};
}

}  // namespace

std::optional<fill::Argb> read_rgb(const XmlNode& holder) {
    if (XmlNode rgb = holder.child(ns::a, "srgbClr")) {
        auto colour = hex_colour(rgb.attr("val"));
        if (auto alpha = rgb.child(ns::a, "alpha").int_attr("val"); colour && alpha && *alpha >= 0 && *alpha <= 100000)
            colour->a = static_cast<uint8_t>(std::lround(*alpha * 255.0 / 100000));
        return colour;
    }
    if (XmlNode system = holder.child(ns::a, "sysClr")) return hex_colour(system.attr("lastClr"));
    return std::nullopt;
}

void store_rgb(gen::GenObject& format, const fill::Argb& c) {
    drawing::ColorRec record{c.a, c.r, c.g, c.b, 0};
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    format.set(prop::Color, Bytes(bytes, bytes + sizeof record));
    model::set(format, field::ColorType, en::ColorType::RGB);
}

std::string guid_text(const Bytes& g) {
    if (g.size() != 16) return {};
    char text[40];
    std::snprintf(text, sizeof text, "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g[3], g[2],
                  g[1], g[0], g[5], g[4], g[7], g[6], g[8], g[9], g[10], g[11], g[12], g[13], g[14], g[15]);
    return text;
}

std::optional<Bytes> guid_bytes(std::string_view text) {
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') return std::nullopt;
    Bytes plain;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        if (text[i] == '-') ++i;
        int64_t high, low;
        auto hex = [](char c, int64_t& out) {
            out = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            return out >= 0;
        };
        if (i + 1 >= text.size() || !hex(text[i], high) || !hex(text[i + 1], low)) return std::nullopt;
        plain.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    if (plain.size() != 16) return std::nullopt;
    // .NET's layout: the first three groups little-endian.
    return Bytes{plain[3], plain[2], plain[1], plain[0], plain[5], plain[4], plain[7], plain[6],
                 plain[8], plain[9], plain[10], plain[11], plain[12], plain[13], plain[14], plain[15]};
}

Bytes new_guid() {
    static std::mutex mutex;
    static std::mt19937_64 random{std::random_device{}()};
    std::lock_guard lock(mutex);
    Bytes id(16);
    for (auto& byte : id) byte = static_cast<uint8_t>(random());
    id[7] = static_cast<uint8_t>((id[7] & 0x0F) | 0x40);
    id[8] = static_cast<uint8_t>((id[8] & 0x3F) | 0x80);
    return id;
}

void Warnings::operator()(std::string_view what) {
    if (!m_warn || !m_seen.emplace(what).second) return;
    m_warn(what);
}

namespace {
constexpr const char* kListedWithoutId = "ListedWithoutId";
}  // namespace

void mark_listed_without_id(gen::GenObject& page) { page.set(kListedWithoutId, true); }

uint64_t listed_id_of(const gen::GenObject& page) { return page.has(kListedWithoutId) ? 0 : model::slide_id_of(page); }

}  // namespace velmora::standin::ooxml::parts
