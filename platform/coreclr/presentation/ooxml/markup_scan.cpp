// A part's elements in one pass over its bytes: the plain form only, anything
// else left to the parser.
#include "presentation/ooxml/markup_scan.h"

#include <array>
#include <cstring>
#include <string>

#include "presentation/ooxml/relationships_scan.h"

namespace velmora::standin::ooxml {

namespace {

// The size is checked before anything is copied or reserved, so a larger part costs nothing here.
constexpr std::size_t kMostBytes = std::size_t{1} << 20;
constexpr std::size_t kMostDepth = 200;
constexpr std::size_t kMostAttributes = 64;  // and as many namespaces a tag
constexpr std::size_t kLongestName = 1000;   // far below the parser's limit
// Marks a missing prefix or URI. No real offset can equal it, as the copy holds little more than
// kMostBytes.
constexpr std::size_t kNone = ~std::size_t{0};
constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kXmlnsNamespace = "http://www.w3.org/2000/xmlns/";

// What each byte may be here: of a name (its first byte or any), of a
// namespace's URI, a blank, or text or an attribute's value as it stands (no
// '<', '&', control or byte past ASCII; text: no ']', but tab and line breaks).
enum : uint8_t { kNameStart = 1, kName = 2, kUri = 4, kBlank = 8, kText = 16, kValue = 32 };
// Bytes past ASCII, control characters and DEL get no class, so the loops that test kText or
// kValue hand them to character(). ']' is kValue alone, which makes text() stop at it and look for
// "]]>". Tab and line breaks are kText and kBlank but not kValue, which ends a plain attribute
// value.
constexpr std::array<uint8_t, 256> kBytes = [] {
    std::array<uint8_t, 256> out{};
    for (int c = 0x20; c < 0x7F; ++c) out[c] = c == '<' || c == '&' ? 0 : c == ']' ? kValue : kText | kValue;
    for (int c : {'\t', '\r', '\n'}) out[c] = kText | kBlank;
    out[' '] |= kBlank;
    for (int c = 0; c < 256; ++c) {
        const bool start = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool name = start || (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (start) out[c] |= kNameStart;
        if (name) out[c] |= kName;
        if (name || c == ':' || c == '/' || c == '#') out[c] |= kUri;
    }
    return out;
}();
// The cast matters where char is signed: a byte such as 0xC3 would otherwise index before the
// table.
bool is(char c, uint8_t kind) { return (kBytes[static_cast<unsigned char>(c)] & kind) != 0; }

// Views into the part's bytes. An end tag is matched by `whole`, prefix included, while namespaces
// are looked up by `prefix`.
struct QName {
    std::string_view prefix, local, whole;
};

// Reading and reporting are separate passes: scan() only records what it sees, and give() replays
// it, so nothing is reported of a part refused halfway. Reading goes over the caller's bytes while
// terminators are written into a copy of the same length, so an offset means the same place in
// both.
class PlainMarkup {
public:
    explicit PlainMarkup(const Bytes& data)
        : m_data(data), m_at(reinterpret_cast<const char*>(data.data())), m_end(m_at + data.size()) {}

    bool scan() {
        if (static_cast<std::size_t>(m_end - m_at) > kMostBytes) return false;
        m_text.reserve(m_data.size() + kXmlNamespace.size() + 2);
        m_text.assign(reinterpret_cast<const char*>(m_data.data()), m_data.size());
        // Keeps the part's last bytes apart from the namespace appended next, which std::string's
        // own terminator ends.
        m_text.push_back('\0');
        m_xml = m_text.size();
        m_text.append(kXmlNamespace);
        // room for what a part of short elements holds
        m_elements.reserve(m_data.size() / 16 + 1);
        m_attributes.reserve(m_data.size() / 32 + 1);
        m_bindings.reserve(16);
        m_open.reserve(32);
        m_pending.reserve(8);
        // The count of bytes the XML declaration takes, which are skipped; no value means a
        // declaration left to the parser.
        std::optional<std::size_t> declaration = plain_declaration(m_data);
        if (!declaration) return false;
        m_at += *declaration;
        blanks();
        if (!take('<') || !start_tag()) return false;
        // A root closed by "/>" never enters m_open, so the loop is skipped and only blanks may
        // follow.
        while (!m_open.empty()) {
            if (!text()) return false;
            // text() answers true only when it stands on '<', so this step stays within the data.
            ++m_at;  // '<'
            if (take('/')) {
                if (!end_tag()) return false;
            } else if (!start_tag()) {
                return false;
            }
        }
        blanks();
        // Whatever follows the root other than blanks, such as a second element or a comment,
        // refuses the part.
        return m_at == m_end;
    }

    // The elements seen, in order.
    void give(const std::function<void(const MarkupStart&)>& on_start) const {
        // Five pointers an attribute: local name, prefix, URI, and the start and end of its value.
        // An element with two attributes gives ten pointers and a count of 2. The vector is reused
        // for the next element, so on_start must not hold on to the array.
        std::vector<const unsigned char*> attributes;
        for (const Element& e : m_elements) {
            attributes.clear();
            for (std::size_t i = e.first; i < e.first + e.count; ++i) {
                const Attribute& a = m_attributes[i];
                attributes.push_back(text_at(a.local));
                attributes.push_back(a.prefix == kNone ? nullptr : text_at(a.prefix));
                attributes.push_back(a.uri == kNone ? nullptr : text_at(a.uri));
                // Values point into the part itself and are not NUL-terminated, hence the end
                // pointer after the start.
                attributes.push_back(reinterpret_cast<const unsigned char*>(a.value.data()));
                attributes.push_back(reinterpret_cast<const unsigned char*>(a.value.data() + a.value.size()));
            }
            on_start(MarkupStart{e.uri == kNone ? nullptr : reinterpret_cast<const char*>(text_at(e.uri)),
                                 reinterpret_cast<const char*>(text_at(e.local)), static_cast<int>(e.depth),
                                 attributes.data(), static_cast<int>(e.count)});
        }
    }

private:
    // Offsets into m_text of NUL-terminated names and URIs (kNone: none).
    struct Element {
        std::size_t uri, local, depth, first, count;
    };
    // `value` is a view of the caller's bytes, unlike the names, which are offsets into the copy.
    struct Attribute {
        std::size_t local, prefix, uri;
        std::string_view value;
    };
    struct Binding {
        std::string_view prefix;
        std::size_t uri;  // kNone: the default namespace undeclared
    };
    // Restoring m_bindings to this size at the end tag drops just the namespaces the element
    // declared.
    struct Open {
        std::string_view name;
        std::size_t bindings;  // how many were bound outside it
    };
    // An attribute waits here until its tag ends, because a declaration later in the same tag may
    // bind its prefix.
    struct Pending {
        QName name;
        std::string_view value;
    };

    const unsigned char* text_at(std::size_t offset) const {
        return reinterpret_cast<const unsigned char*>(m_text.data() + offset);
    }
    // The name or URI `text` of the part, NUL-terminated in the copy (each
    // is followed by a byte of markup no other one holds).
    std::size_t copy(std::string_view text) {
        // `text` must be a view into m_data, since the offset is the distance from its start; a
        // missing prefix must be given as kNone instead.
        const auto at = static_cast<std::size_t>(text.data() - reinterpret_cast<const char*>(m_data.data()));
        // In <a:b c="d"> the name b is at offset 3, and the blank at offset 4 becomes its
        // terminator. Only the copy changes, so the scan still reads the blank.
        m_text[at + text.size()] = '\0';
        return at;
    }
    // One copy for each URI (as the parser's dictionary has it).
    std::size_t uri(std::string_view text) {
        // Two prefixes declared with one URI get the same offset, and so the same pointer in what
        // is reported.
        for (const auto& [known, at] : m_uris)
            if (known == text) return at;
        std::size_t at = copy(text);
        m_uris.emplace_back(text, at);
        return at;
    }

    // Moves on only when the byte matches, so a caller can try another one after a false answer.
    bool take(char c) {
        if (m_at == m_end || *m_at != c) return false;
        ++m_at;
        return true;
    }
    bool blanks() {
        const char* from = m_at;
        while (m_at != m_end && is(*m_at, kBlank)) ++m_at;
        return m_at != from;
    }
    bool ncname(std::string_view& out) {
        const char* from = m_at;
        if (m_at == m_end || !is(*m_at, kNameStart)) return false;
        while (++m_at != m_end && is(*m_at, kName)) {
        }
        out = std::string_view(from, static_cast<std::size_t>(m_at - from));
        // The limit holds for the prefix and the local name separately.
        return out.size() <= kLongestName;
    }
    bool qname(QName& out) {
        const char* from = m_at;
        std::string_view first;
        if (!ncname(first)) return false;
        out.prefix = {};
        out.local = first;
        if (take(':')) {
            out.prefix = first;
            if (!ncname(out.local)) return false;
        }
        out.whole = std::string_view(from, static_cast<std::size_t>(m_at - from));
        // A name must be followed by some byte, which copy() can overwrite, and that byte may not
        // be a second colon: a:b:c is refused.
        return m_at != m_end && *m_at != ':';
    }
    // A character of well-formed UTF-8 past ASCII that XML allows (no C1
    // control, surrogate, U+FFFE or U+FFFF).
    bool wide_character() {
        const auto* p = reinterpret_cast<const unsigned char*>(m_at);
        const auto left = static_cast<std::size_t>(m_end - m_at);
        // Tests the index against what is left first, so a sequence cut off by the end of the data
        // fails without being read past.
        auto follows = [&](std::size_t i, unsigned char low, unsigned char high) { return i < left && p[i] >= low && p[i] <= high; };
        // The second byte's range depends on the first: after E0 and F0 it rules out overlong
        // forms, after ED surrogates, after F4 anything past U+10FFFF. For example C2 85 is a C1
        // control and leaves the length 0, while C2 A0 gives 2.
        std::size_t length = 0;
        if (p[0] >= 0xC2 && p[0] <= 0xDF) length = follows(1, p[0] == 0xC2 ? 0xA0 : 0x80, 0xBF) ? 2 : 0;
        else if (p[0] == 0xE0) length = follows(1, 0xA0, 0xBF) && follows(2, 0x80, 0xBF) ? 3 : 0;
        else if (p[0] == 0xED) length = follows(1, 0x80, 0x9F) && follows(2, 0x80, 0xBF) ? 3 : 0;
        else if (p[0] >= 0xE1 && p[0] <= 0xEF) {
            length = follows(1, 0x80, 0xBF) && follows(2, 0x80, 0xBF) ? 3 : 0;
            if (length && p[0] == 0xEF && p[1] == 0xBF && p[2] >= 0xBE) length = 0;
        } else if (p[0] == 0xF0) length = follows(1, 0x90, 0xBF) && follows(2, 0x80, 0xBF) && follows(3, 0x80, 0xBF) ? 4 : 0;
        else if (p[0] >= 0xF1 && p[0] <= 0xF3) length = follows(1, 0x80, 0xBF) && follows(2, 0x80, 0xBF) && follows(3, 0x80, 0xBF) ? 4 : 0;
        else if (p[0] == 0xF4) length = follows(1, 0x80, 0x8F) && follows(2, 0x80, 0xBF) && follows(3, 0x80, 0xBF) ? 4 : 0;
        // On failure the length is 0 and the position stays put.
        m_at += length;
        return length != 0;
    }
    // A character of text or of an attribute's value other than '<', '&' and
    // the line breaks (`breaks`: tab and line breaks too).
    bool character(bool breaks) {
        // Reads a byte without a check, so callers make sure that m_at is not at the end.
        const auto c = static_cast<unsigned char>(*m_at);
        if (c >= 0x80) return wide_character();
        if (c == '<' || c == '&' || c == 0x7F || (c < 0x20 && !(breaks && (c == '\t' || c == '\r' || c == '\n'))))
            return false;
        ++m_at;
        return true;
    }
    // The value is reported as its raw bytes, so what a parser would change in it is refused:
    // references, which it decodes, and tab and line breaks, which it turns into spaces.
    bool value(std::string_view& out) {
        blanks();
        if (!take('=')) return false;
        blanks();
        if (m_at == m_end || (*m_at != '"' && *m_at != '\'')) return false;
        const char quote = *m_at++;
        const char* from = m_at;
        // Only the quote that opened the value ends it; the other kind is ordinary content, as in
        // "it's".
        while (m_at != m_end && *m_at != quote)
            if (is(*m_at, kValue)) ++m_at;
            else if (!character(false)) return false;
        if (m_at == m_end) return false;
        // The view ends before the closing quote, and the increment steps past it.
        out = std::string_view(from, static_cast<std::size_t>(m_at++ - from));
        return true;
    }
    // Text up to the next tag: predefined references only, no "]]>".
    bool text() {
        static constexpr std::string_view kReferences[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
        while (m_at != m_end && *m_at != '<') {
            if (is(*m_at, kText)) {
                ++m_at;
            } else if (*m_at == '&') {
                const std::string_view rest(m_at, static_cast<std::size_t>(m_end - m_at));
                std::size_t taken = 0;
                // Text is checked but not reported, so a reference is skipped rather than decoded.
                // "&amp;" moves on by five bytes; "&#65;" matches none and refuses the part.
                for (std::string_view r : kReferences)
                    if (rest.substr(0, r.size()) == r) taken = r.size();
                if (!taken) return false;
                m_at += taken;
            } else if (*m_at == ']') {
                // One ']' is taken at a time so that no overlap is missed: in "]]]>" the first
                // passes, and the next then finds "]]>".
                if (m_end - m_at >= 3 && m_at[1] == ']' && m_at[2] == '>') return false;
                ++m_at;
            } else if (!character(true)) {
                return false;
            }
        }
        return m_at != m_end;
    }
    // An empty URI passes here, and declare() decides whether it may stand. A character outside
    // kUri, such as '?' or '%', leaves the part to the parser.
    bool plain_uri(std::string_view text) const {
        if (text == kXmlNamespace || text == kXmlnsNamespace) return false;
        for (char c : text)
            if (!is(c, kUri)) return false;
        return true;
    }
    // The namespace of `prefix` (kNone: none; nullopt: not declared).
    std::optional<std::size_t> bound(std::string_view prefix) const {
        // Searched from the innermost binding outwards, so a prefix declared again hides the outer
        // one, and xmlns="" hides an outer default namespace with kNone.
        for (auto b = m_bindings.rbegin(); b != m_bindings.rend(); ++b)
            if (b->prefix == prefix) return b->uri;
        if (prefix.empty()) return kNone;
        return std::nullopt;
    }
    // `outer` is the number of bindings before this tag, so those from it on are the tag's own:
    // they are counted against the limit and searched for a repeat, while hiding an ancestor's
    // prefix is allowed.
    bool declare(std::string_view prefix, std::string_view value, std::size_t outer) {
        if (m_bindings.size() - outer >= kMostAttributes) return false;
        for (std::size_t i = outer; i < m_bindings.size(); ++i)
            if (m_bindings[i].prefix == prefix) return false;  // twice in one tag
        if (!plain_uri(value) || (!prefix.empty() && value.empty())) return false;
        m_bindings.push_back({prefix, value.empty() ? kNone : uri(value)});
        return true;
    }
    // After '<': the tag's name and attributes through its '>' or "/>".
    bool start_tag() {
        QName name;
        // m_open holds the ancestors, so with 200 of them open a further element is refused, even
        // one closed by "/>".
        if (!qname(name) || m_open.size() >= kMostDepth) return false;
        const std::size_t outer = m_bindings.size();
        m_pending.clear();
        bool empty = false;
        for (;;) {
            // An attribute needs a blank before it: a="1"b="2" is refused, while a blank before
            // '>' or "/>" is optional.
            const bool spaced = blanks();
            if (take('>')) break;
            if (take('/')) {
                if (!take('>')) return false;
                empty = true;
                break;
            }
            Pending a;
            if (!spaced || !qname(a.name) || !value(a.value)) return false;
            if (a.name.prefix.empty() && a.name.local == "xmlns") {
                if (!declare({}, a.value, outer)) return false;
            } else if (a.name.prefix == "xmlns") {
                if (a.name.local == "xml" || a.name.local == "xmlns" || !declare(a.name.local, a.value, outer)) return false;
            } else {
                // Compared by local name alone, before prefixes are resolved, so two prefixes
                // bound to one URI cannot hide a repeat. It also means that a:x beside b:x refuses
                // the part whatever their namespaces.
                for (const Pending& p : m_pending)
                    if (p.name.local == a.name.local) return false;
                if (m_pending.size() >= kMostAttributes) return false;
                m_pending.push_back(a);
            }
        }
        if (name.prefix == "xml") return false;
        // Looked up only after the whole tag is read, as the element's own declarations apply to
        // its name too.
        std::optional<std::size_t> element_uri = bound(name.prefix);
        if (!element_uri) return false;
        // Built before the loop below adds the attributes, so `first` is the index the first of
        // them will get. The root has depth 1.
        Element e{*element_uri, copy(name.local), m_open.size() + 1, m_attributes.size(), m_pending.size()};
        for (const Pending& p : m_pending) {
            // An attribute without a prefix has no namespace, even where a default one is in
            // scope.
            std::optional<std::size_t> attribute_uri =
                p.name.prefix.empty() ? std::optional<std::size_t>(kNone) : p.name.prefix == "xml" ? m_xml : bound(p.name.prefix);
            if (!attribute_uri || (!p.name.prefix.empty() && *attribute_uri == kNone)) return false;
            m_attributes.push_back({copy(p.name.local), p.name.prefix.empty() ? kNone : copy(p.name.prefix), *attribute_uri, p.value});
        }
        m_elements.push_back(e);
        // An element closed by "/>" has no end tag to undo its declarations, so they go here.
        if (empty) m_bindings.resize(outer);
        else m_open.push_back({name.whole, outer});
        return true;
    }
    // After "</": the name of the element open, blanks, '>'.
    bool end_tag() {
        QName name;
        // The name must be spelt as in the start tag: another prefix for the same URI does not
        // match. m_open is not empty, since scan() gets here only while an element is open.
        if (!qname(name) || name.whole != m_open.back().name) return false;
        blanks();
        if (!take('>')) return false;
        // Must come before the pop, which discards the count it reads.
        m_bindings.resize(m_open.back().bindings);
        m_open.pop_back();
        return true;
    }

    // Held by reference, and the recorded names and values are views into it, so the bytes must
    // stay unchanged for as long as this object is used.
    const Bytes& m_data;
    const char* m_at;
    const char* m_end;
    std::string m_text;  // a copy of the part, and the XML namespace at m_xml
    std::size_t m_xml = 0;
    std::vector<std::pair<std::string_view, std::size_t>> m_uris;
    std::vector<Binding> m_bindings;
    std::vector<Open> m_open;
    std::vector<Pending> m_pending;
    std::vector<Element> m_elements;
    std::vector<Attribute> m_attributes;
};

}  // namespace

bool scan_plain_markup(const Bytes& data, const std::function<void(const MarkupStart&)>& on_start) {
    PlainMarkup markup(data);
    if (!markup.scan()) return false;
    // The names and URIs handed out lie in `markup` and end with this call, so on_start must copy
    // what it wants to keep.
    markup.give(on_start);
    return true;
}

}  // namespace velmora::standin::ooxml
