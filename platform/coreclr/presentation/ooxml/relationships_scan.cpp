// A relationships part read in one pass over its bytes: the plain form only,
// anything else left to the tree reader.
#include "presentation/ooxml/relationships_scan.h"

#include <cstring>

#include "gen_model_keys.h"

namespace velmora::standin::ooxml {

namespace {

class Scanner {
public:
    explicit Scanner(const Bytes& data) : m_at(reinterpret_cast<const char*>(data.data())), m_end(m_at + data.size()) {}

    bool done() const { return m_at == m_end; }
    const char* at() const { return m_at; }
    // Skips blanks; whether there were any.
    bool blanks() {
        const char* from = m_at;
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\r' || *m_at == '\n')) ++m_at;
        return m_at != from;
    }
    // Takes `text` when it comes next.
    bool take(std::string_view text) {
        if (static_cast<std::size_t>(m_end - m_at) < text.size() || std::memcmp(m_at, text.data(), text.size()) != 0)
            return false;
        m_at += text.size();
        return true;
    }
    // Takes the name `name` when it comes next, whole (a blank, '=', '/', '>' or '?' follows).
    bool take_name(std::string_view name) {
        const char* from = m_at;
        if (!take(name)) return false;
        if (m_at != m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\r' || *m_at == '\n' || *m_at == '=' ||
                              *m_at == '/' || *m_at == '>' || *m_at == '?'))
            return true;
        m_at = from;
        return false;
    }
    // `= "value"` with blanks around '=' as XML allows; the value printable
    // ASCII without '<' or a reference (which the parser would alter or refuse).
    std::optional<std::string_view> value() {
        blanks();
        if (!take("=")) return std::nullopt;
        blanks();
        if (m_at == m_end || (*m_at != '"' && *m_at != '\'')) return std::nullopt;
        const char quote = *m_at++;
        const char* begin = m_at;
        for (; m_at != m_end && *m_at != quote; ++m_at)
            if (*m_at < 0x20 || *m_at > 0x7E || *m_at == '<' || *m_at == '&') return std::nullopt;
        if (m_at == m_end) return std::nullopt;
        return std::string_view(begin, static_cast<std::size_t>(m_at++ - begin));
    }
    // The pseudo-attribute `name` with one of `accepted` (ASCII case ignored
    // when `any_case`) when it comes next after blanks; false when it does
    // not come (nothing taken), nullopt when it comes with another value.
    std::optional<bool> pseudo(std::string_view name, std::initializer_list<std::string_view> accepted, bool any_case) {
        const char* from = m_at;
        if (!blanks() || !take_name(name)) {
            m_at = from;
            return false;
        }
        std::optional<std::string_view> v = value();
        if (!v) return std::nullopt;
        for (std::string_view a : accepted)
            if (a.size() == v->size() && (any_case ? same_ignoring_case(a, *v) : a == *v)) return true;
        return std::nullopt;
    }
    // The XML declaration, when the part begins with one: version 1.0, UTF-8.
    bool declaration() {
        if (!take("<?xml")) return true;
        if (pseudo("version", {"1.0"}, false) != std::optional<bool>(true)) return false;
        if (!pseudo("encoding", {"UTF-8"}, true)) return false;
        if (!pseudo("standalone", {"yes", "no"}, false)) return false;
        blanks();
        return take("?>");
    }

private:
    static bool same_ignoring_case(std::string_view a, std::string_view b) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        for (std::size_t i = 0; i < a.size(); ++i)
            if (lower(a[i]) != lower(b[i])) return false;
        return true;
    }
    const char* m_at;
    const char* m_end;
};

// One Relationship element's attributes, after its name, through its "/>".
bool relationship(Scanner& s, ScannedRelationship& out) {
    struct Named {
        std::string_view name;
        std::optional<std::string_view> ScannedRelationship::*field;
    };
    // the longer of two names that begin alike first
    static const Named kNames[] = {{"TargetMode", &ScannedRelationship::target_mode},
                                   {"Target", &ScannedRelationship::target},
                                   {prop::Type, &ScannedRelationship::type},
                                   {prop::Id, &ScannedRelationship::id}};
    for (;;) {
        const bool spaced = s.blanks();
        if (s.take("/>")) return true;
        if (!spaced) return false;  // attributes stand apart
        const Named* named = nullptr;
        for (const Named& n : kNames)
            if (s.take_name(n.name)) {
                named = &n;
                break;
            }
        if (!named || out.*named->field) return false;  // another attribute, or one given twice
        out.*named->field = s.value();
        if (!(out.*named->field)) return false;
    }
}

}  // namespace

std::optional<std::size_t> plain_declaration(const Bytes& data) {
    Scanner s(data);
    if (!s.declaration()) return std::nullopt;
    return static_cast<std::size_t>(s.at() - reinterpret_cast<const char*>(data.data()));
}

std::optional<std::vector<ScannedRelationship>> scan_relationships(const Bytes& data) {
    Scanner s(data);
    if (!s.declaration()) return std::nullopt;
    s.blanks();
    if (!s.take("<") || !s.take_name("Relationships")) return std::nullopt;
    if (!s.blanks() || !s.take_name("xmlns") || s.value() != std::optional<std::string_view>(ns::rels))
        return std::nullopt;
    s.blanks();
    std::vector<ScannedRelationship> out;
    if (!s.take("/>")) {
        if (!s.take(">")) return std::nullopt;
        for (;;) {
            s.blanks();
            if (s.take("</")) break;
            if (!s.take("<") || !s.take_name("Relationship")) return std::nullopt;
            if (!relationship(s, out.emplace_back())) return std::nullopt;
        }
        if (!s.take_name("Relationships")) return std::nullopt;
        s.blanks();
        if (!s.take(">")) return std::nullopt;
    }
    s.blanks();
    if (!s.done()) return std::nullopt;
    return out;
}

}  // namespace velmora::standin::ooxml
