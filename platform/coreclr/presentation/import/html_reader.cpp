// The stand-in's small HTML reader (see html_reader.h).
#include "presentation/import/html_reader.h"

#include <array>
#include <cstdint>

#include "standin.h"

namespace velmora::standin::html {

namespace {

constexpr std::size_t kMaxName = 16;  // longer tag names are no element the reader knows

char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }
bool is_alpha(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool is_name(char16_t c) { return is_alpha(c) || (c >= u'0' && c <= u'9'); }
bool is_space(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

bool one_of(std::u16string_view name, std::initializer_list<std::u16string_view> names) {
    for (auto n : names)
        if (name == n) return true;
    return false;
}

bool is_void(std::u16string_view n) {
    return one_of(n, {u"br", u"img", u"hr", u"meta", u"link", u"input", u"area", u"base", u"col", u"embed",
                      u"param", u"source", u"track", u"wbr"});
}
// Elements whose content is no text of the document.
bool is_raw(std::u16string_view n) { return one_of(n, {u"script", u"style", u"title", u"template", u"noscript", u"textarea"}); }
bool is_block(std::u16string_view n) {
    return one_of(n, {u"p", u"div", u"li", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u"ul", u"ol", u"blockquote",
                      u"pre", u"tr", u"table", u"section", u"article", u"header", u"footer", u"dt", u"dd", u"dl",
                      u"body", u"hr", u"address", u"figure", u"figcaption", u"main", u"nav", u"aside"});
}
int heading_level(std::u16string_view n) {
    return n.size() == 2 && n[0] == u'h' && n[1] >= u'1' && n[1] <= u'6' ? n[1] - u'0' : 0;
}

struct Entity {
    std::u16string_view name;
    char16_t code;
};
constexpr std::array<Entity, 14> kEntities{{{u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'},
                                            {u"apos", u'\''}, {u"nbsp", u'\u00A0'}, {u"copy", u'\u00A9'},
                                            {u"reg", u'\u00AE'}, {u"hellip", u'\u2026'}, {u"mdash", u'\u2014'},
                                            {u"ndash", u'\u2013'}, {u"laquo", u'\u00AB'}, {u"raquo", u'\u00BB'},
                                            {u"bull", u'\u2022'}}};

void append_code_point(std::u16string& out, uint32_t cp) {
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
        out += static_cast<char16_t>(cp);
    }
}

// The character reference at `at` (just after '&'): its text and its length
// (0: none, the '&' is text).
std::size_t entity_at(std::u16string_view s, std::size_t at, std::u16string& text) {
    constexpr std::size_t kLongest = 10;  // a reference's body at most: the search stays this short
    std::size_t end = s.substr(at, kLongest + 1).find(u';');
    if (end == std::u16string_view::npos || end == 0) return 0;
    end += at;
    std::u16string_view body = s.substr(at, end - at);
    if (body[0] == u'#') {
        bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
        std::size_t i = hex ? 2 : 1;
        if (i >= body.size()) return 0;
        uint32_t cp = 0;
        for (; i < body.size(); ++i) {
            char16_t c = body[i];
            uint32_t digit;
            if (c >= u'0' && c <= u'9') digit = c - u'0';
            else if (hex && c >= u'a' && c <= u'f') digit = c - u'a' + 10;
            else if (hex && c >= u'A' && c <= u'F') digit = c - u'A' + 10;
            else return 0;
            cp = cp * (hex ? 16 : 10) + digit;
            if (cp > 0x10FFFF) cp = 0x110000;  // stays out of range, never overflows
        }
        append_code_point(text, cp);
        return end - at + 1;
    }
    for (const Entity& e : kEntities)
        if (body == e.name) {
            text += e.code;
            return end - at + 1;
        }
    return 0;
}

class Reader {
public:
    std::vector<Block> blocks;

    // Text as it renders: a run of white space is one space, none at a
    // block's start or end or beside a line break.
    void text(char16_t c) {
        if (is_space(c)) {
            if (has_text() && !m_space) put(u' ');
            m_space = true;
            return;
        }
        m_space = false;
        put(c);
    }
    void line_break() { separate(u'\v'); }
    void cell() { separate(u'\t'); }  // a table cell after another in a row

    void open(std::u16string_view name) {
        if (is_block(name)) flush();
        if (is_void(name)) {
            if (name == u"br") line_break();
            return;
        }
        if ((name == u"td" || name == u"th")) cell();
        if (m_open.size() >= kMaxOpen) return;
        m_open.emplace_back(name);
        count(name, +1);
    }
    void close(std::u16string_view name) {
        if (is_block(name)) flush();
        // the innermost open element of that name closes, with those inside it
        for (std::size_t i = m_open.size(); i-- > 0;) {
            if (m_open[i] != name) continue;
            while (m_open.size() > i) {
                count(m_open.back(), -1);
                m_open.pop_back();
            }
            break;
        }
    }
    void flush() {
        trim();
        if (has_text()) {
            m_runs += m_block.runs.size();
            blocks.push_back(std::move(m_block));
        }
        m_block = Block{};
        m_space = false;
    }

private:
    std::vector<std::u16string> m_open;
    int m_bold = 0, m_italic = 0, m_underline = 0;
    Block m_block;
    bool m_space = false;
    std::size_t m_runs = 0;  // of the blocks kept

    bool has_text() const { return !m_block.runs.empty(); }

    // Drops white space, line breaks and cell gaps at the block's end.
    void trim() {
        auto& runs = m_block.runs;
        while (!runs.empty()) {
            auto& t = runs.back().text;
            while (!t.empty() && (t.back() == u' ' || t.back() == u'\v' || t.back() == u'\t')) t.pop_back();
            if (!t.empty()) break;
            runs.pop_back();
        }
    }
    void separate(char16_t c) {
        if (!has_text()) return;
        auto& runs = m_block.runs;
        while (!runs.empty() && !runs.back().text.empty() && runs.back().text.back() == u' ') {
            runs.back().text.pop_back();
            if (runs.back().text.empty()) runs.pop_back();
        }
        if (!has_text()) return;
        put(c);
        m_space = true;
    }

    void count(std::u16string_view name, int by) {
        if (one_of(name, {u"b", u"strong"})) m_bold += by;
        else if (one_of(name, {u"i", u"em", u"cite", u"var"})) m_italic += by;
        else if (one_of(name, {u"u", u"ins"})) m_underline += by;
    }

    // The kind of the block the first text starts, from the open elements.
    void start_block() {
        for (std::size_t i = m_open.size(); i-- > 0;) {
            if (int level = heading_level(m_open[i])) {
                m_block.kind = Block::Kind::heading;
                m_block.level = level;
                return;
            }
            if (m_open[i] == u"li") {
                m_block.kind = Block::Kind::item;
                int depth = 0;
                bool numbered = false, nearest = true;
                for (std::size_t j = i; j-- > 0;)
                    if (m_open[j] == u"ul" || m_open[j] == u"ol") {
                        if (nearest) numbered = m_open[j] == u"ol";
                        nearest = false;
                        ++depth;
                    }
                m_block.level = depth > 0 ? depth : 1;
                m_block.numbered = numbered;
                return;
            }
        }
    }

    // Text past kMaxBlocks blocks or kMaxRuns runs is left out.
    void put(char16_t c) {
        if (!has_text()) {
            if (blocks.size() >= kMaxBlocks) return;
            start_block();
        }
        bool bold = m_bold > 0 || m_block.kind == Block::Kind::heading, italic = m_italic > 0, underline = m_underline > 0;
        auto& runs = m_block.runs;
        if (runs.empty() || runs.back().bold != bold || runs.back().italic != italic || runs.back().underline != underline) {
            if (m_runs + runs.size() >= kMaxRuns) return;
            runs.push_back(Run{{}, bold, italic, underline});
        }
        runs.back().text += c;
    }
};

// The end of a tag starting at `at` ('<'): the position after its '>', a
// quoted value skipped whole (npos: the input ends first).
std::size_t tag_end(std::u16string_view s, std::size_t at) {
    char16_t quote = 0;
    for (std::size_t i = at + 1; i < s.size(); ++i) {
        char16_t c = s[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i + 1;
        }
    }
    return std::u16string_view::npos;
}

// The value of attribute `wanted` between `from` and `to` (the tag's
// attributes), empty when it has none or one longer than kMaxSource.
std::u16string attribute(std::u16string_view s, std::size_t from, std::size_t to, std::u16string_view wanted) {
    std::size_t i = from;
    while (i < to) {
        while (i < to && (is_space(s[i]) || s[i] == u'/')) ++i;
        std::size_t name_at = i;
        while (i < to && !is_space(s[i]) && s[i] != u'=' && s[i] != u'>' && s[i] != u'/') ++i;
        std::u16string_view name = s.substr(name_at, i - name_at);
        while (i < to && is_space(s[i])) ++i;
        std::size_t value_at = i, value_end = i;
        if (i < to && s[i] == u'=') {
            ++i;
            while (i < to && is_space(s[i])) ++i;
            if (i < to && (s[i] == u'"' || s[i] == u'\'')) {
                char16_t quote = s[i++];
                value_at = i;
                while (i < to && s[i] != quote) ++i;
                value_end = i;
                if (i < to) ++i;
            } else {
                value_at = i;
                while (i < to && !is_space(s[i]) && s[i] != u'>') ++i;
                value_end = i;
            }
        } else if (name.empty()) {
            ++i;  // a stray character
            continue;
        }
        bool same = name.size() == wanted.size();
        for (std::size_t k = 0; same && k < name.size(); ++k) same = lower(name[k]) == wanted[k];
        if (same) {
            if (value_end - value_at > kMaxSource) return {};
            return std::u16string(s.substr(value_at, value_end - value_at));
        }
    }
    return {};
}

// The end of a raw element's content: where "</name" starts (npos: none).
std::size_t raw_end(std::u16string_view s, std::size_t from, std::u16string_view name) {
    for (std::size_t i = s.find(u"</", from); i != std::u16string_view::npos; i = s.find(u"</", i + 2)) {
        std::size_t j = 0;
        while (j < name.size() && i + 2 + j < s.size() && lower(s[i + 2 + j]) == name[j]) ++j;
        if (j == name.size() && (i + 2 + j >= s.size() || !is_name(s[i + 2 + j]))) return i;
    }
    return std::u16string_view::npos;
}

}  // namespace

Document read(std::u16string_view s) {
    Reader reader;
    std::vector<std::u16string> images;
    std::size_t i = 0;
    while (i < s.size()) {
        char16_t c = s[i];
        if (c == u'&') {
            std::u16string decoded;
            if (std::size_t n = entity_at(s, i + 1, decoded)) {
                for (char16_t d : decoded) reader.text(d);
                i += 1 + n;
                continue;
            }
            reader.text(c);
            ++i;
            continue;
        }
        if (c != u'<' || i + 1 >= s.size()) {
            reader.text(c);
            ++i;
            continue;
        }
        char16_t next = s[i + 1];
        if (s.compare(i, 4, u"<!--") == 0) {
            std::size_t end = s.find(u"-->", i + 4);
            if (end == std::u16string_view::npos) break;
            i = end + 3;
            continue;
        }
        if (next == u'!' || next == u'?') {
            std::size_t end = s.find(u'>', i);
            if (end == std::u16string_view::npos) break;
            i = end + 1;
            continue;
        }
        bool closing = next == u'/';
        std::size_t at = i + (closing ? 2 : 1);
        if (at >= s.size() || !is_alpha(s[at])) {
            reader.text(c);
            ++i;
            continue;
        }
        std::u16string name;
        std::size_t j = at;
        for (; j < s.size() && is_name(s[j]); ++j)
            if (name.size() <= kMaxName) name += lower(s[j]);
        if (name.size() > kMaxName) name.clear();  // no element the reader knows
        std::size_t end = tag_end(s, j - 1);
        if (end == std::u16string_view::npos) break;  // an unterminated tag ends the document
        bool self_closing = end >= 2 && s[end - 2] == u'/';
        i = end;
        if (name.empty()) continue;
        if (closing) {
            reader.close(name);
            continue;
        }
        if (is_raw(name)) {
            std::size_t stop = raw_end(s, i, name);
            if (stop == std::u16string_view::npos) break;
            std::size_t close = tag_end(s, stop);
            if (close == std::u16string_view::npos) break;
            i = close;
            continue;
        }
        if (name == u"img" && images.size() < kMaxImages) {
            std::u16string source = attribute(s, j, end - 1, u"src");
            if (!source.empty()) images.push_back(std::move(source));
        }
        reader.open(name);
        if (self_closing && !is_void(name)) reader.close(name);
    }
    reader.flush();
    return {std::move(reader.blocks), std::move(images)};
}

std::u16string decode_utf8(const std::vector<uint8_t>& b) {
    std::size_t skip = b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF ? 3 : 0;
    return utf8_to_utf16(std::string_view(reinterpret_cast<const char*>(b.data()) + skip, b.size() - skip));
}

}  // namespace velmora::standin::html
