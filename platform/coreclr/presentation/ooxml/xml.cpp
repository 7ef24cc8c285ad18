// XML for package parts: the writer and the reader over libxml2's events.
#include "presentation/ooxml/xml.h"

#include <libxml/parser.h>
#include <openssl/evp.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <new>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "presentation/document/presentation_model.h"
#include "presentation/ooxml/markup_scan.h"
#include "gen/object_counts.h"
#include "runtime/xml_parse.h"
#include "standin.h"

namespace velmora::standin::ooxml {

void corrupt_package(std::string_view why) {
    throw DotNetException{presentation::kCorruptFile,
                          "The presentation file is damaged and cannot be read: " + std::string(why) + "."};
}

namespace {

struct Budget {
    bool active = false;
    uint64_t bytes = 0, elements = 0;
    uint64_t objects = 0, objects_before = 0;  // the limit, and the thread's count when it began
};
thread_local Budget g_budget;

}  // namespace

ReadBudget::ReadBudget(uint64_t bytes, uint64_t elements, uint64_t objects) {
    if (g_budget.active) return;
    g_budget = {true, bytes, elements, objects, objects_made_on_this_thread()};
    m_active = true;
    keep_xml_context(true);  // the parts of one load share a parser and its names
}

ReadBudget::~ReadBudget() {
    if (!m_active) return;
    g_budget = {};
    keep_xml_context(false);
}

void ReadBudget::charge_bytes(uint64_t bytes) {
    if (!g_budget.active) return;
    if (bytes > g_budget.bytes) corrupt_package("its parts are too large");
    g_budget.bytes -= bytes;
}

bool ReadBudget::admits(uint64_t bytes) { return !g_budget.active || bytes <= g_budget.bytes; }

void ReadBudget::charge_elements(uint64_t elements) {
    if (!g_budget.active) return;
    if (elements > g_budget.elements) corrupt_package("its parts hold too many elements");
    g_budget.elements -= elements;
    charge_objects();
}

void ReadBudget::charge_objects(uint64_t ahead) {
    if (!g_budget.active) return;
    uint64_t made = objects_made_on_this_thread() - g_budget.objects_before;
    if (made > g_budget.objects || ahead > g_budget.objects - made) corrupt_package("its parts make too many objects");
}

// ---------------------------------------------------------------- writing

namespace {

thread_local std::size_t* replaced_characters = nullptr;

// U+FFFD, in place of a character XML 1.0 cannot hold.
void replace_into(std::string& out) {
    out += "\xEF\xBF\xBD";
    if (replaced_characters) ++*replaced_characters;
}

// The length of the well-formed UTF-8 sequence of a character XML 1.0 holds
// at the start of `text` (0: none; surrogates, U+FFFE and U+FFFF are not).
std::size_t xml_character(std::string_view text) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    auto follows = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    unsigned char lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!follows(1) || !follows(2)) return 0;
        uint32_t c = (uint32_t(lead & 0x0F) << 12) | (uint32_t(byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        return c < 0x800 || (c >= 0xD800 && c < 0xE000) || c == 0xFFFE || c == 0xFFFF ? 0 : 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!follows(1) || !follows(2) || !follows(3)) return 0;
        uint32_t c = (uint32_t(lead & 0x07) << 18) | (uint32_t(byte(1) & 0x3F) << 12) | (uint32_t(byte(2) & 0x3F) << 6) |
                     (byte(3) & 0x3F);
        return c < 0x10000 || c > 0x10FFFF ? 0 : 4;
    }
    return 0;
}

// A character written as it is, in text and in attribute values.
bool plain(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u < 0x80 && c != '&' && c != '<' && c != '>' && c != '"';
}

void escape_into(std::string& out, std::string_view text, bool attribute) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t run = i;
        while (run < text.size() && plain(text[run])) ++run;
        if (run > i) {
            out.append(text.data() + i, run - i);
            i = run;
            continue;
        }
        char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            // A character XML 1.0 cannot hold (a lone surrogate, U+FFFE,
            // U+FFFF, a damaged sequence) is replaced, never written unreadable.
            if (std::size_t n = xml_character(text.substr(i))) {
                out.append(text.data() + i, n);
                i += n;
            } else {
                replace_into(out);
                ++i;
                while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
            }
            continue;
        }
        ++i;
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"':
                if (attribute) { out += "&quot;"; break; }
                out += c;
                break;
            case '\t': case '\n': case '\r':
                if (attribute) {  // kept through attribute-value normalisation
                    out += c == '\t' ? "&#9;" : c == '\n' ? "&#10;" : "&#13;";
                    break;
                }
                out += c;
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) replace_into(out);
                else out += c;
        }
    }
}

}  // namespace

TextRepairs::TextRepairs() : m_outer(replaced_characters) { replaced_characters = &m_count; }
TextRepairs::~TextRepairs() { replaced_characters = m_outer; }

namespace {
constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
}  // namespace

XmlWriter::XmlWriter() { m_out = kDeclaration; }

void XmlWriter::end_start_tag() {
    if (m_in_start_tag) {
        m_out += '>';
        m_in_start_tag = false;
    }
}

XmlWriter& XmlWriter::open(std::string_view name) {
    end_start_tag();
    m_tag_start = m_out.size();
    m_out += '<';
    m_out += name;
    m_open.emplace_back(m_tag_start + 1, name.size());
    m_in_start_tag = true;
    return *this;
}

XmlWriter& XmlWriter::attr(std::string_view name, std::string_view value) {
    if (name.substr(0, 5) == "xmlns" && (name.size() == 5 || name[5] == ':'))
        m_declared.push_back({std::string(name.substr(name.size() == 5 ? 5 : 6)), std::string(value), m_open.size()});
    m_out += ' ';
    m_out += name;
    m_out += "=\"";
    escape_into(m_out, value, true);
    m_out += '"';
    return *this;
}

XmlWriter& XmlWriter::attr(std::string_view name, int64_t value) {
    return attr(name, std::string_view(std::to_string(value)));
}

XmlWriter& XmlWriter::attr(std::string_view name, uint64_t value) {
    return attr(name, std::string_view(std::to_string(value)));
}

XmlWriter& XmlWriter::text(std::string_view utf8) {
    end_start_tag();
    escape_into(m_out, utf8, false);
    return *this;
}

XmlWriter& XmlWriter::close() {
    if (m_open.empty()) throw DotNetException{"System.InvalidOperationException", "No XML element is open."};
    if (m_in_start_tag) {
        m_out += "/>";
        m_in_start_tag = false;
    } else {
        m_out += "</";
        m_out.append(m_out, m_open.back().first, m_open.back().second);  // the name its start tag holds
        m_out += '>';
    }
    while (!m_declared.empty() && m_declared.back().depth >= m_open.size()) m_declared.pop_back();
    m_open.pop_back();
    return *this;
}

XmlWriter& XmlWriter::raw(std::string_view markup) {
    end_start_tag();
    m_out += markup;
    return *this;
}

bool XmlWriter::declares(std::string_view prefix, std::string_view uri) const {
    for (auto d = m_declared.rbegin(); d != m_declared.rend(); ++d)
        if (d->prefix == prefix) return d->uri == uri;
    return false;
}

std::string_view XmlWriter::open_element() const {
    if (m_open.empty()) return {};
    return std::string_view(m_out).substr(m_open.back().first, m_open.back().second);
}

bool XmlWriter::has_attr(std::string_view name) const {
    if (!m_in_start_tag) return false;
    std::string_view tag = std::string_view(m_out).substr(m_tag_start);
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1))
        if (tag[at - 1] == ' ' && tag.compare(at + name.size(), 2, "=\"") == 0) return true;
    return false;
}

Bytes XmlWriter::finish() {
    if (!m_open.empty()) throw DotNetException{"System.InvalidOperationException", "An XML element is left open."};
    const auto* bytes = reinterpret_cast<const uint8_t*>(m_out.data());
    return Bytes(bytes, bytes + m_out.size());
}

std::string XmlWriter::fragment() {
    if (!m_open.empty()) throw DotNetException{"System.InvalidOperationException", "An XML element is left open."};
    return m_out.substr(kDeclaration.size());
}

// ---------------------------------------------------------------- reading

// A parsed part is held as a compact tree of its own: elements, attributes,
// namespace declarations and text in a few large blocks let go at once.
// Names are the parser's (its dictionary kept while the tree lives) or
// copies; each element's namespace is the declaration in scope that binds
// it, as in libxml2's trees.
namespace {

struct ReadNs {
    const char* prefix;  // null: the default namespace
    const char* href;
    ReadNs* next;
    // The last URI found to be href, by its address (readers name them by constants).
    mutable std::atomic<const char*> matched{nullptr};
};

// Whether `ns` is the namespace `uri`.
bool is_uri(const ReadNs* ns, const char* uri) {
    if (!ns || !ns->href) return false;
    if (ns->matched.load(std::memory_order_relaxed) == uri) return true;
    if (std::strcmp(ns->href, uri) != 0) return false;
    ns->matched.store(uri, std::memory_order_relaxed);
    return true;
}

struct ReadAttr {
    const char* name;
    const ReadNs* ns;
    const char* value;
    ReadAttr* next;
};

struct ReadNode {
    const char* name;  // null: a run of text
    const ReadNs* ns;
    ReadNs* ns_def;
    ReadAttr* attrs;
    ReadNode* parent;
    ReadNode* children;
    ReadNode* next;
    const char* text;  // a run's characters
};

const ReadNs kXmlNs{"xml", "http://www.w3.org/XML/1998/namespace", nullptr};

class Arena {
public:
    explicit Arena(std::size_t first) : m_next(std::clamp<std::size_t>(first, 4096, std::size_t{1} << 20)) {}
    template <class T>
    T* make() {
        return new (take(sizeof(T))) T{};
    }
    const char* copy(const char* text, std::size_t size) {
        char* at = static_cast<char*>(take(size + 1));
        std::memcpy(at, text, size);
        at[size] = '\0';
        return at;
    }
    void* take(std::size_t size) {
        size = (size + 7) & ~std::size_t{7};
        if (size > m_left) grow(size);
        void* at = m_at;
        m_at += size;
        m_left -= size;
        return at;
    }

private:
    void grow(std::size_t size) {
        std::size_t block = std::max(size, m_next);
        m_next = std::min(m_next * 2, std::size_t{4} << 20);
        m_blocks.emplace_back(new char[block]);
        m_at = m_blocks.back().get();
        m_left = block;
    }
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_at = nullptr;
    std::size_t m_left = 0;
    std::size_t m_next;
};

struct ReadTree {
    explicit ReadTree(std::size_t size) : arena(size + size / 2) {}
    ~ReadTree() {
        if (dict) xmlDictFree(dict);
    }
    Arena arena;
    xmlDictPtr dict = nullptr;
    ReadNode* root = nullptr;
};

// The declaration binding `prefix` (null: the default namespace) where
// `node` stands: of the declarations of the element and its ancestors, and
// with `names` of its ancestors' names' namespaces too (as libxml2 looks).
const ReadNs* search_ns(const ReadNode* node, const char* prefix, bool names = false) {
    if (prefix && std::strcmp(prefix, "xml") == 0) return &kXmlNs;
    auto binds = [&](const ReadNs* d) {
        return d && d->href && (d->prefix == prefix || (d->prefix && prefix && std::strcmp(d->prefix, prefix) == 0));
    };
    for (const ReadNode* at = node; at; at = at->parent) {
        for (const ReadNs* d = at->ns_def; d; d = d->next)
            if (binds(d)) return d;
        if (names && at != node && binds(at->ns)) return at->ns;
    }
    return nullptr;
}

void append_child(ReadNode* parent, ReadNode*& last, ReadNode* node) {
    node->parent = parent;
    if (last) last->next = node;
    else parent->children = node;
    last = node;
}

const ReadNode* as_read(const void* p) { return static_cast<const ReadNode*>(p); }

bool named(const ReadNode* node, const char* ns_uri, const char* local) {
    if (!node || !node->name) return false;
    // the first letters turn most names away before a call
    if (local && (node->name[0] != local[0] || std::strcmp(node->name, local) != 0)) return false;
    return !ns_uri || is_uri(node->ns, ns_uri);
}

// The attribute `local` of `node`: with no namespace, or of `ns_uri` (null: none).
const ReadAttr* find_attr(const void* node, const char* local, const char* ns_uri) {
    if (!node) return nullptr;
    for (const ReadAttr* a = as_read(node)->attrs; a; a = a->next) {
        if (a->name[0] != local[0] || std::strcmp(a->name, local) != 0) continue;
        if (ns_uri ? !is_uri(a->ns, ns_uri) : a->ns && a->ns->href) continue;
        return a;
    }
    return nullptr;
}

bool same(const char* a, const char* b) { return a == b || (a && b && std::strcmp(a, b) == 0); }

// ---------------------------------------------------------------- markup compatibility

// Markup compatibility is applied to the tree as the parser's events build
// it: an mc:AlternateContent, or an element of a namespace declared
// ignorable, is built as it stands and settled once it ends, its place in
// its parent taken by what it reads as. Content a block leaves keeps the
// namespaces it used there: each one not in scope where the content goes is
// declared again on the first element naming it (one of the same URI in
// scope serves instead).

constexpr const char* kMarkupCompatibility = ns::mc;
constexpr const char* kVml = "urn:schemas-microsoft-com:vml";
constexpr const char* kC14 = "http://schemas.microsoft.com/office/drawing/2007/8/2/chart";

// The namespaces whose elements the readers take in.
bool understood(const char* href) {
    static const char* const known[] = {
        ns::p, ns::a, ns::r, ns::c, ns::pic, ns::rels, ns::types, ns::cp, ns::dc, ns::dcterms, ns::xsi, ns::ep,
        ns::sml, ns::vt, ns::custom, kMarkupCompatibility, ns::slide_zoom, ns::section_zoom, ns::summary_zoom, ns::cx,
        "http://schemas.microsoft.com/office/drawing/2015/9/8/chartex",
        "http://schemas.microsoft.com/office/drawing/2015/10/21/chartex"};
    if (!href) return false;
    for (const char* uri : known)
        if (std::strcmp(href, uri) == 0) return true;
    return false;
}

thread_local uint64_t g_alternates_dropped = 0;

bool is_mc(const ReadNode* node, const char* local) { return named(node, kMarkupCompatibility, local); }


// The words of a list attribute: Requires (of no namespace) on mc:Choice,
// else the markup-compatibility attribute `attribute`.
std::vector<std::string> prefixes_of(const ReadNode* node, const char* attribute) {
    std::vector<std::string> out;
    const ReadAttr* a = find_attr(node, attribute, is_mc(node, "Choice") ? nullptr : kMarkupCompatibility);
    if (!a) return out;
    std::string_view text(a->value);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t begin = text.find_first_not_of(" \t\r\n", at);
        if (begin == std::string_view::npos) break;
        std::size_t end = std::min(text.find_first_of(" \t\r\n", begin), text.size());
        out.emplace_back(text.substr(begin, end - begin));
        at = end;
    }
    return out;
}

// Whether a branch holds elements, each one that `is` takes.
template <class Is>
bool holds_only(const ReadNode* branch, Is is) {
    bool any = false;
    for (const ReadNode* c = branch->children; c; c = c->next) {
        if (!c->name) continue;
        if (!is(c)) return false;
        any = true;
    }
    return any;
}

// Whether a branch holds elements, each a PresentationML `local`.
bool holds_only(const ReadNode* branch, const char* local) {
    return holds_only(branch, [&](const ReadNode* c) { return named(c, ns::p, local); });
}

// Of the 2010 drawing namespace the text reader takes in Office Math (a14:m
// holding m:oMath or m:oMathPara): a choice requiring it is read when such
// math is all it holds.
bool math_only(const ReadNode* branch) {
    return holds_only(branch, [](const ReadNode* c) {
        if (!named(c, ns::a14, "m")) return false;
        for (const ReadNode* o = c->children; o; o = o->next)
            if (named(o, ns::math, "oMath") || named(o, ns::math, "oMathPara")) return true;
        return false;
    });
}

// Of the PowerPoint 2010, 2012 and 2015 namespaces the transition reader
// takes in the newer transition types: a choice requiring them is read when
// a slide's transition is all it holds.
bool transition_only(const ReadNode* branch, const char* href) {
    static const char* const newer[] = {ns::p14, ns::p15, ns::p159};
    if (std::none_of(std::begin(newer), std::end(newer), [&](const char* uri) { return same(href, uri); })) return false;
    return holds_only(branch, "transition");
}

// Of the PowerPoint 2010 namespace the shape reader takes in ink
// (p:contentPart with its p14 names and frame): a choice requiring it is
// read when ink is all it holds.
bool ink_only(const ReadNode* branch, const char* href) { return same(href, ns::p14) && holds_only(branch, "contentPart"); }

// Of the Office 2010 chart namespace the chart reader takes in a chart's
// style (c14:style): a choice requiring it is read when the style is all it holds.
bool chart_style_only(const ReadNode* branch, const char* href) {
    return same(href, kC14) && holds_only(branch, [&](const ReadNode* c) { return named(c, kC14, "style"); });
}

// The element of a p:graphicFrame's graphic data named so (null: none).
ReadNode* graphic_of(const ReadNode* frame, const char* uri, const char* local) {
    if (!named(frame, ns::p, "graphicFrame")) return nullptr;
    for (ReadNode* graphic = frame->children; graphic; graphic = graphic->next)
        if (named(graphic, ns::a, "graphic"))
            for (ReadNode* data = graphic->children; data; data = data->next)
                if (named(data, ns::a, "graphicData"))
                    for (ReadNode* held = data->children; held; held = held->next)
                        if (named(held, uri, local)) return held;
    return nullptr;
}

// The p:oleObj of a p:graphicFrame (null: none).
ReadNode* ole_object_of(const ReadNode* frame) { return graphic_of(frame, ns::p, "oleObj"); }

// Of VML the OLE reader takes in the shape ids of the objects' shapes in
// the page's legacy drawing: a choice requiring it is read when OLE object
// frames are all it holds.
bool ole_only(const ReadNode* branch, const char* href) {
    return same(href, kVml) && holds_only(branch, [](const ReadNode* c) { return ole_object_of(c) != nullptr; });
}

// ---- changing the tree

ReadNs* new_ns(Arena& arena, const char* prefix, const char* href) {
    ReadNs* d = arena.make<ReadNs>();
    d->prefix = prefix;
    d->href = href;
    return d;
}

// Declares `prefix` for `href` on `node`, after its own declarations; null
// where the node declares the prefix already.
ReadNs* declare(Arena& arena, ReadNode* node, const char* prefix, const char* href) {
    ReadNs** tail = &node->ns_def;
    for (; *tail; tail = &(*tail)->next)
        if (same((*tail)->prefix, prefix)) return nullptr;
    return *tail = new_ns(arena, prefix, href);
}

void append(ReadNode* parent, ReadNode* node) {
    node->parent = parent;
    node->next = nullptr;
    ReadNode** at = &parent->children;
    while (*at) at = &(*at)->next;
    *at = node;
}

void unlink(ReadNode* node) {
    for (ReadNode** at = &node->parent->children; *at; at = &(*at)->next)
        if (*at == node) {
            *at = node->next;
            break;
        }
    node->parent = node->next = nullptr;
}

ReadNode* first_of(const ReadNode* node, const char* local) {
    for (ReadNode* c = node->children; c; c = c->next)
        if (is_mc(c, local)) return c;
    return nullptr;
}

// A new element `local` of kReadMark, declaring the namespace itself.
ReadNode* read_mark(Arena& arena, const char* local) {
    ReadNode* mark = arena.make<ReadNode>();
    mark->name = local;
    mark->ns = mark->ns_def = new_ns(arena, "velmora-read", kReadMark);
    return mark;
}

// The namespaces of the subtree of `elem`, newly placed under its parent,
// made to hold there: a name bound by a declaration no longer in scope is
// bound again by one of the same URI in scope (a prefixed one for an
// attribute), else by the same prefix declared anew on its element.
class Rebinding {
public:
    Rebinding(Arena& arena, ReadNode* elem) : m_arena(arena), m_elem(elem) { element(elem, 0); }

private:
    struct Mapping {
        const ReadNs* from;  // null: in scope where the subtree is placed, not yet named
        const ReadNs* to;
        int depth;  // -1: of the ancestors
        int shadowed = -1;  // the depth of a declaration of its prefix shadowing it
    };

    void gather() {
        if (m_gathered) return;
        m_gathered = true;
        // innermost first, each put ahead of those found before it
        for (const ReadNode* at = m_elem->parent; at; at = at->parent)
            for (const ReadNs* d = at->ns_def; d; d = d->next) {
                bool hidden = std::any_of(m_map.begin(), m_map.end(), [&](const Mapping& m) { return same(d->prefix, m.to->prefix); });
                m_map.insert(m_map.begin(), Mapping{nullptr, d, -1, hidden ? 0 : -1});
            }
    }

    const ReadNs* bound(const ReadNs* ns, ReadNode* element, int depth, bool attribute) {
        gather();
        for (const Mapping& m : m_map)
            if (m.shadowed == -1 && ns == m.from) return m.to;
        if (ns->prefix && std::strcmp(ns->prefix, "xml") == 0) return &kXmlNs;
        for (Mapping& m : m_map)
            if (m.shadowed == -1 && m.to->href && m.to->href[0] && (!attribute || m.to->prefix) && same(m.to->href, ns->href)) {
                m.from = ns;
                return m.to;
            }
        // declared on the element, under a prefix it does not declare yet
        const char* prefix = ns->prefix;
        ReadNs* made = nullptr;
        for (int counter = 1; !(made = declare(m_arena, element, prefix, ns->href)) && counter <= 1000; ++counter) {
            std::string other = ns->prefix ? std::string(ns->prefix).substr(0, 30) + "_" + std::to_string(counter)
                                           : "ns_" + std::to_string(counter);
            prefix = m_arena.copy(other.data(), other.size());
        }
        if (!made) return ns;
        for (Mapping& m : m_map)
            if (m.depth < depth && m.shadowed == -1 && same(ns->prefix, m.to->prefix)) {
                m.shadowed = depth;
                break;
            }
        m_map.push_back(Mapping{ns, made, depth});
        return made;
    }

    void element(ReadNode* node, int depth) {
        bool own_name = false;
        for (const ReadNs* d = node->ns_def; d; d = d->next) {
            gather();
            own_name = own_name || node->ns == d;
            for (Mapping& m : m_map)
                if (m.shadowed == -1 && same(d->prefix, m.to->prefix)) m.shadowed = depth;
            m_map.push_back(Mapping{d, d, depth});
        }
        if (node->ns && !own_name) node->ns = bound(node->ns, node, depth, false);
        for (ReadAttr* a = node->attrs; a; a = a->next)
            if (a->ns) a->ns = bound(a->ns, node, depth, true);
        for (ReadNode* c = node->children; c; c = c->next) {
            if (!c->name) continue;
            element(c, depth + 1);
            while (!m_map.empty() && m_map.back().depth >= depth + 1) m_map.pop_back();
            for (Mapping& m : m_map)
                if (m.shadowed >= depth + 1) m.shadowed = -1;
        }
    }

    Arena& m_arena;
    ReadNode* m_elem;
    std::vector<Mapping> m_map;
    bool m_gathered = false;
};

// A copy of the subtree of `from` under `parent` (null: the copy's top): a
// name's namespace is the declaration the copy holds for its prefix, else
// one declared on the copy's top as the original has it in scope.
ReadNode* copy_of(Arena& arena, const ReadNode* from, ReadNode* parent, ReadNode*& top) {
    ReadNode* node = arena.make<ReadNode>();
    node->name = from->name;
    node->text = from->text;
    node->parent = parent;
    if (!top) top = node;
    if (!from->name) return node;
    ReadNs** tail = &node->ns_def;
    for (const ReadNs* d = from->ns_def; d; d = d->next) {
        *tail = new_ns(arena, d->prefix, d->href);
        tail = &(*tail)->next;
    }
    auto rebound = [&](const ReadNs* ns, bool attribute) -> const ReadNs* {
        if (const ReadNs* held = search_ns(node, ns->prefix, true)) return !attribute || same(held->href, ns->href) ? held : ns;
        const ReadNs* original = search_ns(from, ns->prefix, true);
        if (!original) return ns;
        return declare(arena, top, original->prefix, original->href);
    };
    if (from->ns) node->ns = rebound(from->ns, false);
    ReadAttr** next = &node->attrs;
    for (const ReadAttr* a = from->attrs; a; a = a->next) {
        ReadAttr* attr = arena.make<ReadAttr>();
        attr->name = a->name;
        attr->value = a->value;
        if (a->ns) attr->ns = rebound(a->ns, true);
        *next = attr;
        next = &attr->next;
    }
    ReadNode** child = &node->children;
    for (const ReadNode* c = from->children; c; c = c->next) {
        *child = copy_of(arena, c, node, top);
        child = &(*child)->next;
    }
    return node;
}

// What the children of an element stand under: the namespaces declared
// ignorable and not understood, the ignorable elements whose content is
// read in their place, and whether they are in an extension list (whose
// content is chosen by its URI: nothing there is left out).
struct Context {
    std::vector<const char*> ignorable;
    std::vector<std::pair<const char*, std::string>> processed;  // namespace, local name ("*": any)
    bool in_extension = false;
};

// Whether an element changes the context its children stand under.
bool shapes_context(const ReadNode* node) {
    if (std::strcmp(node->name, "extLst") == 0 || is_mc(node, "Choice")) return true;
    for (const ReadAttr* a = node->attrs; a; a = a->next)
        if (a->ns && is_uri(a->ns, kMarkupCompatibility)) return true;
    return false;
}

Context context_within(const Context& outer, const ReadNode* node, bool root) {
    Context inner = outer;
    for (const std::string& prefix : prefixes_of(node, "Ignorable"))
        if (const ReadNs* found = search_ns(node, prefix.c_str(), true); found && found->href && !understood(found->href))
            inner.ignorable.push_back(found->href);
    for (const std::string& name : prefixes_of(node, "ProcessContent")) {
        std::size_t colon = name.find(':');
        if (colon == std::string::npos) continue;
        if (const ReadNs* found = search_ns(node, name.substr(0, colon).c_str(), true); found && found->href)
            inner.processed.emplace_back(found->href, name.substr(colon + 1));
    }
    inner.in_extension = !root && (outer.in_extension || std::strcmp(node->name, "extLst") == 0);
    return inner;
}

// Whether `node`, a child of an element whose children stand under `context`, is left out.
bool ignored(const Context& context, const ReadNode* node) {
    return !context.in_extension && node->ns && node->ns->href &&
           std::any_of(context.ignorable.begin(), context.ignorable.end(), [&](const char* href) { return same(href, node->ns->href); });
}

class Settling {
public:
    explicit Settling(Arena& arena) : m_arena(arena) {}

    // What `node`, a child of `parent` whose children stand under
    // `context`, reads as in its place, appended to `out`.
    void settle(ReadNode* node, ReadNode* parent, const Context& context, std::vector<ReadNode*>& out) {
        if (!node->name) {
            out.push_back(node);
            return;
        }
        if (is_mc(node, "AlternateContent")) return alternate(node, parent, context, out);
        if (ignored(context, node)) {
            // the content of an element the context names is read in its place
            if (std::any_of(context.processed.begin(), context.processed.end(), [&](const auto& p) {
                    return same(p.first, node->ns->href) && (p.second == "*" || p.second == node->name);
                }))
                lift(node, parent, context, out);
            return;
        }
        if (shapes_context(node)) settle_children(node, context_within(context, node, false));
        else settle_children(node, context);
        out.push_back(node);
    }

    // `node`'s children settled under `context`, adjacent runs of text joined.
    void settle_children(ReadNode* node, const Context& context) {
        std::vector<ReadNode*> kids;
        bool any = false;
        for (ReadNode* c = node->children; c; c = c->next) {
            kids.push_back(c);
            any = any || c->name;
        }
        if (!any) return;
        std::vector<ReadNode*> out;
        out.reserve(kids.size());
        for (ReadNode* c : kids) settle(c, node, context, out);
        node->children = nullptr;
        ReadNode* last = nullptr;
        for (ReadNode* c : out) place(node, last, c);
    }

    // Puts `node` after `last` in `parent`, joined to it when both are text.
    void place(ReadNode* parent, ReadNode*& last, ReadNode* node) {
        if (last && !last->name && !node->name) {
            std::string joined = std::string(last->text) + node->text;
            last->text = m_arena.copy(joined.data(), joined.size());
            return;
        }
        node->next = nullptr;
        append_child(parent, last, node);
    }

private:
    // The content of `from` moved to `parent`, its namespaces made to hold
    // there, and settled under `context`.
    void lift(ReadNode* from, ReadNode* parent, const Context& context, std::vector<ReadNode*>& out) {
        std::vector<ReadNode*> moved;
        for (ReadNode* c = from->children; c; c = c->next) moved.push_back(c);
        for (ReadNode* c : moved) {
            c->parent = parent;
            c->next = nullptr;
        }
        for (ReadNode* c : moved)
            if (c->name) Rebinding(m_arena, c);
        for (ReadNode* c : moved) settle(c, parent, context, out);
    }

    // The branch of an mc:AlternateContent to read: the first mc:Choice whose
    // required namespaces are all understood, else the mc:Fallback (null: none).
    static ReadNode* chosen_branch(const ReadNode* alternate) {
        for (ReadNode* branch = alternate->children; branch; branch = branch->next) {
            if (!is_mc(branch, "Choice")) continue;
            std::vector<std::string> required = prefixes_of(branch, "Requires");
            bool all = !required.empty();
            for (const std::string& prefix : required) {
                const ReadNs* found = search_ns(branch, prefix.c_str(), true);
                if (!found || !(understood(found->href) || (same(found->href, ns::a14) && math_only(branch)) ||
                                transition_only(branch, found->href) || ink_only(branch, found->href) ||
                                chart_style_only(branch, found->href) || ole_only(branch, found->href)))
                    all = false;
            }
            if (all) return branch;
        }
        return first_of(alternate, "Fallback");
    }

    void alternate(ReadNode* node, ReadNode* parent, const Context& context, std::vector<ReadNode*>& out) {
        ReadNode* branch = chosen_branch(node);
        bool choice = branch && is_mc(branch, "Choice");
        if (choice && prefixes_of(branch, "Requires") == std::vector<std::string>{"v"})
            if (const ReadNs* v = search_ns(branch, "v", true); v && ole_only(branch, v->href)) mark_ole_choice(node, branch);
        if (choice && holds_only(branch, "transition"))
            for (ReadNode* c = branch->children; c; c = c->next)
                if (named(c, ns::p, "transition")) {
                    move_fallback(node, c);
                    break;
                }
        if (branch && !choice)
            if (ReadNode* mark = mark_tree_fallback(node, branch)) {
                mark->parent = parent;
                out.push_back(mark);
            }
        if (choice) mark_tree_choice(node, branch);
        if (!branch)
            for (const ReadNode* c = node->children; c; c = c->next)
                if (c->name && c->children) {
                    ++g_alternates_dropped;
                    break;
                }
        if (branch) lift(branch, parent, context, out);
    }

    // The frames of an OLE choice read: each object given the picture the
    // fallback's object of the same place shows (where it has none) and the
    // mark of the choice.
    void mark_ole_choice(ReadNode* alternate, ReadNode* choice) {
        ReadNode* fallback = first_of(alternate, "Fallback");
        ReadNode* other = fallback ? fallback->children : nullptr;
        for (ReadNode* frame = choice->children; frame; frame = frame->next) {
            ReadNode* ole = ole_object_of(frame);
            if (!ole) continue;
            while (other && !other->name) other = other->next;
            ReadNode* held = other ? ole_object_of(other) : nullptr;
            if (other) other = other->next;
            bool has_picture = false;
            for (ReadNode* c = ole->children; c; c = c->next) has_picture = has_picture || named(c, ns::p, "pic");
            for (ReadNode* c = held ? held->children : nullptr; c && !has_picture; c = c->next)
                if (named(c, ns::p, "pic")) {
                    unlink(c);
                    append(ole, c);
                    Rebinding(m_arena, c);
                    has_picture = true;
                }
            ReadNs* mark = declare(m_arena, ole, "velmora-read", kReadMark);
            ReadAttr* attr = m_arena.make<ReadAttr>();
            attr->name = "choice";
            attr->ns = mark;
            attr->value = "v";
            ReadAttr** next = &ole->attrs;
            while (*next) next = &(*next)->next;
            *next = attr;
        }
    }

    // The fallback's content of an mc:AlternateContent moved into an element
    // `fallback` of kReadMark at the end of `into` (none without a fallback).
    void move_fallback(ReadNode* alternate, ReadNode* into) {
        ReadNode* fallback = first_of(alternate, "Fallback");
        if (!fallback) return;
        ReadNode* mark = read_mark(m_arena, "fallback");
        append(into, mark);
        std::vector<ReadNode*> moved;
        for (ReadNode* c = fallback->children; c; c = c->next)
            if (c->name) moved.push_back(c);
        for (ReadNode* c : moved) {
            unlink(c);
            append(mark, c);
        }
    }

    // A fallback read in a shape tree (a shape the choices before it give in a
    // namespace no reader takes in: a 3-D model, a newer chart): the block as
    // read, in an element `alternate` of kReadMark put before the fallback's
    // shape, so that the shape reader keeps it with the shape. Null when the
    // fallback is not one shape of a tree or no choice holds anything.
    ReadNode* mark_tree_fallback(ReadNode* alternate, const ReadNode* fallback) {
        const ReadNode* parent = alternate->parent;
        if (!named(parent, ns::p, "spTree") && !named(parent, ns::p, "grpSp")) return nullptr;
        static const char* const shapes[] = {"sp", "pic", "grpSp", "graphicFrame", "cxnSp", "contentPart"};
        int count = 0;
        for (const ReadNode* c = fallback->children; c; c = c->next)
            if (c->name && (++count > 1 || std::none_of(std::begin(shapes), std::end(shapes),
                                                       [&](const char* local) { return named(c, ns::p, local); })))
                return nullptr;
        bool chosen = false;
        for (const ReadNode* c = alternate->children; c && !chosen; c = c->next)
            if (is_mc(c, "Choice"))
                for (const ReadNode* inner = c->children; inner && !chosen; inner = inner->next) chosen = inner->name;
        if (count != 1 || !chosen) return nullptr;
        ReadNode* mark = read_mark(m_arena, "alternate");
        ReadNode* top = nullptr;
        mark->children = copy_of(m_arena, alternate, nullptr, top);
        top->parent = mark;
        return mark;
    }

    // A choice read in a shape tree that holds one shape of its own (ink, a
    // chart of the chartex part, a slide, section or summary zoom): the shape given the
    // fallback's content as read, which markup() leaves out, so that the shape
    // reader keeps the fallback.
    void mark_tree_choice(ReadNode* alternate, ReadNode* choice) {
        const ReadNode* parent = alternate->parent;
        if (!named(parent, ns::p, "spTree") && !named(parent, ns::p, "grpSp")) return;
        ReadNode* shape = nullptr;
        for (ReadNode* c = choice->children; c; c = c->next) {
            if (!c->name) continue;
            if (shape || (!named(c, ns::p, "contentPart") && !graphic_of(c, ns::cx, "chart") &&
                          !graphic_of(c, ns::slide_zoom, "sldZm") && !graphic_of(c, ns::section_zoom, "sectionZm") &&
                          !graphic_of(c, ns::summary_zoom, "summaryZm")))
                return;
            shape = c;
        }
        if (shape) move_fallback(alternate, shape);
    }

    Arena& m_arena;
};

// Builds a tree from the parser's events as libxml2's tree builder would
// (text runs merged, comments and processing instructions left out), and
// measures its depth as the check of the parsed tree counts it: an element
// at depth d, and what it holds at d + 1. With markup compatibility to
// apply, each element's children stand under a context, and a block to
// settle is built whole first.
struct Builder {
    ReadTree* tree;
    std::string_view part_name;
    bool compatibility = false;
    void* parser = nullptr;  // the parser's context while it runs
    struct Open {
        ReadNode* node;
        ReadNode* last;
        std::size_t scope;  // the declarations in scope outside it
        const Context* within = nullptr;  // what its children stand under
        ReadNode* before = nullptr;  // of a block: its parent's child before it
    };
    std::vector<Open> open;
    // The declarations in scope, innermost last. The parser's prefixes are
    // names of its dictionary: the same prefix is the same pointer.
    std::vector<const ReadNs*> scope;
    std::string text;
    std::size_t deepest = 0;
    std::size_t in_block = 0;  // the open elements of the block being built
    std::deque<Context> contexts;
    bool doctype = false;
    std::exception_ptr error;

    void flush() {
        if (text.empty()) return;
        ReadNode*& last = open.back().last;
        if (last && !last->name) {  // text after a settled block
            text.insert(0, last->text);
            last->text = tree->arena.copy(text.data(), text.size());
        } else {
            ReadNode* run = tree->arena.make<ReadNode>();
            run->text = tree->arena.copy(text.data(), text.size());
            append_child(open.back().node, last, run);
        }
        text.clear();
    }
    void held() { deepest = std::max(deepest, open.size() + 1); }
    // search_ns() where the innermost open element stands.
    const ReadNs* in_scope(const char* prefix) const {
        if (prefix && prefix[0] == 'x' && std::strcmp(prefix, "xml") == 0) return &kXmlNs;
        for (auto d = scope.rbegin(); d != scope.rend(); ++d)
            if ((*d)->prefix == prefix && (*d)->href) return *d;
        return nullptr;
    }
    xmlParserCtxtPtr context() const { return static_cast<xmlParserCtxtPtr>(parser); }
    void fail() {
        if (!error) error = std::current_exception();
        xmlStopParser(context());
    }
    // Where markup compatibility applies, what `node`, just opened, does:
    // begins a block to settle, or gives its children their context.
    void opened(ReadNode* node);
    // The block just closed settled in its parent.
    void settle_block(ReadNode* block, ReadNode* before);
    // The builder a parser's event is given.
    static Builder& of(void* user) { return *static_cast<Builder*>(user); }
};

void Builder::opened(ReadNode* node) {
    Open& here = open.back();
    if (in_block) {
        ++in_block;
        return;
    }
    if (open.size() == 1) {  // the root is read as it stands
        here.within = &contexts.emplace_back(context_within(Context{}, node, true));
        return;
    }
    const Context& outer = *open[open.size() - 2].within;
    if (is_mc(node, "AlternateContent") || ignored(outer, node)) {
        in_block = 1;
        return;
    }
    here.within = shapes_context(node) ? &contexts.emplace_back(context_within(outer, node, false)) : &outer;
}

void Builder::settle_block(ReadNode* block, ReadNode* before) {
    Open& parent = open.back();
    // the block is the parent's last child: what it reads as takes its place
    parent.last = before;
    if (before) before->next = nullptr;
    else parent.node->children = nullptr;
    std::vector<ReadNode*> out;
    Settling settling(tree->arena);
    settling.settle(block, parent.node, *parent.within, out);
    for (ReadNode* node : out) settling.place(parent.node, parent.last, node);
}

// An attribute's value as the parser gives it: the ampersands it read
// stand as "&#38;" (every other reference is replaced).
const char* attribute_copy(Arena& arena, const xmlChar* value, const xmlChar* end) {
    const char* begin = reinterpret_cast<const char*>(value);
    std::size_t size = static_cast<std::size_t>(end - value);
    if (!std::memchr(begin, '&', size)) return arena.copy(begin, size);
    std::string plain;
    plain.reserve(size);
    for (std::size_t at = 0; at < size;) {
        if (begin[at] == '&' && size - at >= 5 && std::memcmp(begin + at, "&#38;", 5) == 0) {
            plain += '&';
            at += 5;
        } else {
            plain += begin[at++];
        }
    }
    return arena.copy(plain.data(), plain.size());
}

void start_element(void* parser, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri, int nb_namespaces,
                   const xmlChar** namespaces, int nb_attributes, int, const xmlChar** attributes) {
    Builder& b = Builder::of(parser);
    if (b.error) return;
    try {
        if (!b.open.empty()) b.flush();
        Arena& arena = b.tree->arena;
        ReadNode* node = arena.make<ReadNode>();
        const char* pre = reinterpret_cast<const char*>(prefix);
        // an undeclared prefix stays in the name, as libxml2 keeps it
        if (prefix && !uri) {
            const xmlChar* full = xmlDictQLookup(b.context()->dict, prefix, localname);
            node->name = reinterpret_cast<const char*>(full ? full : localname);
        } else {
            node->name = reinterpret_cast<const char*>(localname);
        }
        const std::size_t outer = b.scope.size();
        ReadNs** tail = &node->ns_def;
        for (int i = 0; i < nb_namespaces; ++i) {
            const char* p = reinterpret_cast<const char*>(namespaces[2 * i]);
            const char* href = reinterpret_cast<const char*>(namespaces[2 * i + 1]);
            if (p && std::strcmp(p, "xml") == 0 && href && std::strcmp(href, kXmlNs.href) == 0) continue;
            ReadNs* d = arena.make<ReadNs>();
            d->prefix = p;
            d->href = href;
            *tail = d;
            tail = &d->next;
            b.scope.push_back(d);
            if (uri && p == pre) node->ns = d;
        }
        ReadNode* before = b.open.empty() ? nullptr : b.open.back().last;
        if (b.open.empty()) {
            b.tree->root = node;
        } else {
            append_child(b.open.back().node, b.open.back().last, node);
        }
        b.open.push_back({node, nullptr, outer, nullptr, before});
        b.deepest = std::max(b.deepest, b.open.size());
        if (uri && !node->ns) {
            // as libxml2 looks: among the parent's declarations in scope, then the xml prefix
            for (std::size_t i = outer; i-- > 0;)
                if (b.scope[i]->prefix == pre && b.scope[i]->href) {
                    node->ns = b.scope[i];
                    break;
                }
            if (!node->ns && pre && std::strcmp(pre, "xml") == 0) node->ns = &kXmlNs;
            if (!node->ns) {
                ReadNs* d = arena.make<ReadNs>();
                d->prefix = pre;
                *tail = d;
                node->ns = d;
            }
        }
        ReadAttr** next = &node->attrs;
        for (int i = 0; i < nb_attributes; ++i) {
            const xmlChar* const* a = attributes + 5 * i;
            ReadAttr* attr = arena.make<ReadAttr>();
            if (a[1] && !a[2]) {
                const xmlChar* full = xmlDictQLookup(b.context()->dict, a[1], a[0]);
                attr->name = reinterpret_cast<const char*>(full ? full : a[0]);
            } else {
                attr->name = reinterpret_cast<const char*>(a[0]);
                if (a[1]) attr->ns = b.in_scope(reinterpret_cast<const char*>(a[1]));
            }
            attr->value = attribute_copy(arena, a[3], a[4]);
            *next = attr;
            next = &attr->next;
        }
        if (b.compatibility) b.opened(node);
    } catch (...) {
        b.fail();
    }
}

void end_element(void* parser, const xmlChar*, const xmlChar*, const xmlChar*) {
    Builder& b = Builder::of(parser);
    if (b.error || b.open.empty()) return;
    try {
        b.flush();
        b.scope.resize(b.open.back().scope);
        Builder::Open closed = b.open.back();
        b.open.pop_back();
        if (b.in_block && --b.in_block == 0) b.settle_block(closed.node, closed.before);
    } catch (...) {
        b.fail();
    }
}

void characters(void* parser, const xmlChar* text, int size) {
    Builder& b = Builder::of(parser);
    if (b.error || b.open.empty()) return;
    b.held();
    try {
        b.text.append(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
    } catch (...) {
        b.fail();
    }
}

void comment(void* user, const xmlChar*) {
    Builder& b = Builder::of(user);
    if (!b.open.empty()) b.held();
}

void instruction(void* user, const xmlChar*, const xmlChar*) {
    Builder& b = Builder::of(user);
    if (!b.open.empty()) b.held();
}

// A document type ends the parse: no declaration of it is read.
void document_type(void* parser, const xmlChar*, const xmlChar*, const xmlChar*) {
    Builder& b = Builder::of(parser);
    b.doctype = true;
    xmlStopParser(b.context());
}

const xmlSAXHandler& events() {
    static const xmlSAXHandler handler = [] {
        xmlSAXHandler h{};
        h.initialized = XML_SAX2_MAGIC;
        h.startElementNs = start_element;
        h.endElementNs = end_element;
        h.characters = characters;
        h.ignorableWhitespace = characters;
        h.cdataBlock = characters;
        h.comment = comment;
        h.processingInstruction = instruction;
        h.internalSubset = document_type;
        h.externalSubset = document_type;
        return h;
    }();
    return handler;
}

}  // namespace

uint64_t XmlDocument::alternates_dropped() { return g_alternates_dropped; }

bool XmlNode::is(const char* ns_uri, const char* local) const { return named(as_read(m_node), ns_uri, local); }

std::string_view XmlNode::local_name() const { return m_node ? std::string_view(as_read(m_node)->name) : std::string_view(); }

std::string_view XmlNode::namespace_uri() const {
    const ReadNode* node = as_read(m_node);
    if (!node || !node->ns || !node->ns->href) return {};
    return node->ns->href;
}

bool XmlNode::bare() const {
    const ReadNode* node = as_read(m_node);
    if (!node || node->attrs) return false;
    for (const ReadNode* c = node->children; c; c = c->next)
        if (c->name) return false;
    return true;
}

XmlNode XmlNode::child(const char* ns_uri, const char* local) const {
    if (!m_node) return {};
    for (const ReadNode* c = as_read(m_node)->children; c; c = c->next)
        if (named(c, ns_uri, local)) return XmlNode(c);
    return {};
}

std::vector<XmlNode> XmlNode::children(const char* ns_uri, const char* local) const {
    std::vector<XmlNode> out;
    if (!m_node) return out;
    std::size_t count = 0;  // counted first: one allocation
    for (const ReadNode* c = as_read(m_node)->children; c; c = c->next) count += named(c, ns_uri, local);
    out.reserve(count);
    for (const ReadNode* c = as_read(m_node)->children; c; c = c->next)
        if (named(c, ns_uri, local)) out.emplace_back(c);
    return out;
}


std::optional<std::string> XmlNode::attr(const char* local, const char* ns_uri) const {
    const ReadAttr* a = find_attr(m_node, local, ns_uri);
    if (!a) return std::nullopt;
    return std::string(a->value);
}

std::optional<int64_t> XmlNode::int_attr(const char* local, const char* ns_uri) const {
    const ReadAttr* a = find_attr(m_node, local, ns_uri);
    if (!a) return std::nullopt;
    std::string_view text(a->value);
    if (text.empty()) return std::nullopt;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (*begin == '+') ++begin;
    int64_t value = 0;
    auto [at, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

std::optional<bool> XmlNode::bool_attr(const char* local, const char* ns_uri) const {
    const ReadAttr* a = find_attr(m_node, local, ns_uri);
    if (!a) return std::nullopt;
    std::string_view text(a->value);
    if (text == "1" || text == "true") return true;
    if (text == "0" || text == "false") return false;
    return std::nullopt;
}

std::string XmlNode::text() const {
    std::string out;
    const ReadNode* root = as_read(m_node);
    if (!root) return out;
    // Depth-first over the descendants, without recursion.
    const ReadNode* node = root->children;
    while (node) {
        if (!node->name) out += node->text;
        if (node->name && node->children) {
            node = node->children;
            continue;
        }
        while (node && !node->next) {
            node = node->parent;
            if (node == root) return out;
        }
        if (node) node = node->next;
    }
    return out;
}

std::vector<std::pair<XmlNode, std::string>> XmlNode::content() const {
    std::vector<std::pair<XmlNode, std::string>> out;
    if (!m_node) return out;
    for (const ReadNode* c = as_read(m_node)->children; c; c = c->next) {
        if (c->name) out.emplace_back(XmlNode(c), std::string());
        else out.emplace_back(XmlNode(), c->text);
    }
    return out;
}

namespace {

std::string_view text_of(const char* s) { return s ? s : ""; }

void name_into(std::string& out, const ReadNs* ns, const char* name) {
    if (ns && ns->prefix) {
        out += ns->prefix;
        out += ':';
    }
    out += text_of(name);
}

void declare_into(std::string& out, const ReadNs* ns, bool marked = false) {
    if (marked) out += XmlNode::kDeclarationMark;
    out += ns->prefix ? " xmlns:" : " xmlns";
    out += text_of(ns->prefix);
    out += "=\"";
    escape_into(out, text_of(ns->href), true);
    out += '"';
    if (marked) out += XmlNode::kDeclarationMark;
}

// An element the parser added of what it read around (never markup of the part's own).
bool is_read_mark(const ReadNode* node) { return node->ns && node->ns->href && std::strcmp(node->ns->href, kReadMark) == 0; }

// The namespaces the subtree of `root` uses that its own elements do not
// declare: those of its names, and the prefixes its markup-compatibility
// attributes name.
std::vector<const ReadNs*> outer_namespaces(const ReadNode* root) {
    std::vector<const ReadNs*> declared, used;
    auto use = [&](const ReadNs* ns) {
        if (ns && std::find(used.begin(), used.end(), ns) == used.end()) used.push_back(ns);
    };
    std::vector<const ReadNode*> pending{root};
    while (!pending.empty()) {
        const ReadNode* node = pending.back();
        pending.pop_back();
        if (is_read_mark(node)) continue;
        for (const ReadNs* d = node->ns_def; d; d = d->next) declared.push_back(d);
        use(node->ns);
        for (const ReadAttr* a = node->attrs; a; a = a->next) {
            use(a->ns);
            if (a->ns && same(a->ns->href, kMarkupCompatibility)) {
                std::string_view value(a->value);
                std::size_t at = 0;
                while (at < value.size()) {
                    std::size_t end = value.find(' ', at);
                    if (end == std::string::npos) end = value.size();
                    std::string prefix(value.substr(at, end - at));
                    std::size_t colon = prefix.find(':');  // ProcessContent names prefix:element
                    if (colon != std::string::npos) prefix.resize(colon);
                    if (!prefix.empty()) use(search_ns(node, prefix.c_str()));
                    at = end + 1;
                }
            }
        }
        for (const ReadNode* c = node->children; c; c = c->next)
            if (c->name) pending.push_back(c);
    }
    std::vector<const ReadNs*> out;
    for (const ReadNs* ns : used) {
        if (std::find(declared.begin(), declared.end(), ns) != declared.end()) continue;
        if (!same(ns->prefix, "xml") && std::none_of(out.begin(), out.end(), [&](const ReadNs* o) { return same(o->prefix, ns->prefix); }))
            out.push_back(ns);
    }
    return out;
}

void markup_into(std::string& out, const ReadNode* node, const std::vector<const ReadNs*>& outer,
                 XmlNode::AttributeMap map, void* context, bool marked) {
    out += '<';
    name_into(out, node->ns, node->name);
    for (const ReadNs* ns : outer) declare_into(out, ns, marked);
    for (const ReadNs* d = node->ns_def; d; d = d->next) declare_into(out, d);
    for (const ReadAttr* a = node->attrs; a; a = a->next) {
        out += ' ';
        name_into(out, a->ns, a->name);
        out += "=\"";
        if (map) {
            std::string value = map(context, a->ns ? text_of(a->ns->href) : "", text_of(a->name), a->value);
            escape_into(out, value, true);
        } else {
            escape_into(out, a->value, true);
        }
        out += '"';
    }
    bool empty = true;
    for (const ReadNode* c = node->children; c; c = c->next) {
        if (c->name && is_read_mark(c)) continue;
        if (empty) out += '>';
        empty = false;
        if (c->name) markup_into(out, c, {}, map, context, false);
        else escape_into(out, c->text, false);
    }
    if (empty) {
        out += "/>";
        return;
    }
    out += "</";
    name_into(out, node->ns, node->name);
    out += '>';
}

}  // namespace

std::string XmlNode::markup(AttributeMap value, void* context) const {
    std::string out;
    if (const ReadNode* node = as_read(m_node)) markup_into(out, node, outer_namespaces(node), value, context, false);
    return out;
}

std::string XmlNode::marked_markup(AttributeMap value, void* context) const {
    std::string out;
    if (const ReadNode* node = as_read(m_node)) markup_into(out, node, outer_namespaces(node), value, context, true);
    return out;
}

std::vector<XmlNode::Attribute> XmlNode::attributes() const {
    std::vector<Attribute> out;
    const ReadNode* node = as_read(m_node);
    if (!node) return out;
    for (const ReadAttr* a = node->attrs; a; a = a->next)
        out.push_back({a->ns ? std::string(text_of(a->ns->href)) : std::string(),
                       a->ns ? std::string(text_of(a->ns->prefix)) : std::string(), std::string(text_of(a->name)),
                       std::string(a->value)});
    return out;
}

std::vector<std::pair<std::string, std::string>> XmlNode::declarations() const {
    std::vector<std::pair<std::string, std::string>> out;
    const ReadNode* node = as_read(m_node);
    for (const ReadNs* d = node ? node->ns_def : nullptr; d; d = d->next)
        out.emplace_back(std::string(text_of(d->prefix)), std::string(text_of(d->href)));
    return out;
}

namespace {

// No network, no external or internal entity substitution, no DTD loading.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA | XML_PARSE_COMPACT;

// How many bytes of `data` are `wanted`: sixteen compared at once (a search
// for each one costs a call a tag).
uint64_t count_of(const Bytes& data, uint8_t wanted) {
    const uint8_t* at = data.data();
    const uint8_t* end = at + data.size();
    uint64_t count = 0;
#ifdef __SSE2__
    // each lane counts up to 255 matches, then the lanes are summed
    const __m128i pattern = _mm_set1_epi8(static_cast<char>(wanted));
    __m128i total = _mm_setzero_si128();
    while (end - at >= 16) {
        __m128i lanes = _mm_setzero_si128();
        for (int i = 0; i < 255 && end - at >= 16; ++i, at += 16)
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), pattern));
        total = _mm_add_epi64(total, _mm_sad_epu8(lanes, _mm_setzero_si128()));
    }
    count = static_cast<uint64_t>(_mm_cvtsi128_si64(total)) + static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(total, total)));
#endif
    for (; at < end; ++at) count += *at == wanted;
    return count;
}

}  // namespace

void charge_part(const Bytes& data, std::string_view part_name) {
    if (data.size() > static_cast<std::size_t>(INT32_MAX))
        corrupt_package("the part " + std::string(part_name) + " is too large");
    const uint64_t elements = count_of(data, '<');
    if (elements > kMaxPartElements) corrupt_package("the part " + std::string(part_name) + " holds too many elements");
    ReadBudget::charge_elements(elements);
}

namespace {

// Refuses a part whose parse met a document type, was not well-formed or
// reached no element (`deepest` 0) or past the depth limit.
void refuse_unread(std::string_view part_name, bool doctype, bool well_formed, std::size_t deepest) {
    if (doctype) corrupt_package("the part " + std::string(part_name) + " declares a document type");
    if (!well_formed) corrupt_package("the part " + std::string(part_name) + " is not well-formed XML");
    if (deepest == 0 || deepest > static_cast<std::size_t>(kMaxXmlDepth))
        corrupt_package("the part " + std::string(part_name) + " is empty or nested too deeply");
}

// The part read from the parser's events into the tree, markup
// compatibility applied where `compatibility` says it may be used.
void read_events(ReadTree& tree, const Bytes& data, std::string_view part_name, bool compatibility) {
    Builder builder{&tree, part_name, compatibility};
    void* dict = nullptr;
    bool well_formed = parse_xml_events(data.data(), data.size(), kParseOptions, &events(), &dict, &builder, &builder.parser);
    tree.dict = static_cast<xmlDictPtr>(dict);
    if (builder.error) std::rethrow_exception(builder.error);
    refuse_unread(part_name, builder.doctype, well_formed, tree.root ? builder.deepest : 0);
}

// A check's pass over a part's events: the depth it reaches, a document type.
struct MarkupCheck {
    const std::function<void(const MarkupStart&)>* on_start;
    int depth = 0;
    std::size_t deepest = 0;
    bool doctype = false;
    std::exception_ptr error;
    void* parser = nullptr;  // the parser's context while it runs
};

void check_start(void* user, const xmlChar* local, const xmlChar*, const xmlChar* uri, int, const xmlChar**,
                 int attribute_count, int, const xmlChar** attributes) {
    MarkupCheck& c = *static_cast<MarkupCheck*>(user);
    c.deepest = std::max(c.deepest, static_cast<std::size_t>(++c.depth));
    try {
        (*c.on_start)(MarkupStart{reinterpret_cast<const char*>(uri), reinterpret_cast<const char*>(local), c.depth,
                                  attributes, attribute_count});
    } catch (...) {
        c.error = std::current_exception();
        xmlStopParser(static_cast<xmlParserCtxtPtr>(c.parser));
    }
}
void check_end(void* user, const xmlChar*, const xmlChar*, const xmlChar*) { --static_cast<MarkupCheck*>(user)->depth; }
void check_doctype(void* user, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto& c = *static_cast<MarkupCheck*>(user);
    c.doctype = true;
    xmlStopParser(static_cast<xmlParserCtxtPtr>(c.parser));
}

}  // namespace

std::optional<std::string_view> MarkupStart::attr(const char* name) const {
    const xmlChar* const* a = static_cast<const xmlChar* const*>(attributes);
    for (int i = 0; i < attribute_count; ++i, a += 5)
        if (!a[2] && std::strcmp(reinterpret_cast<const char*>(a[0]), name) == 0)
            return std::string_view(reinterpret_cast<const char*>(a[3]), static_cast<std::size_t>(a[4] - a[3]));
    return std::nullopt;
}

void check_markup(const Bytes& data, std::string_view part_name, const std::function<void(const MarkupStart&)>& on_start) {
    charge_part(data, part_name);
    if (scan_plain_markup(data, on_start)) return;  // what the parse would see, and accept
    static const xmlSAXHandler handler = [] {
        xmlSAXHandler h{};
        h.initialized = XML_SAX2_MAGIC;
        h.startElementNs = check_start;
        h.endElementNs = check_end;
        h.internalSubset = check_doctype;
        h.externalSubset = check_doctype;
        return h;
    }();
    MarkupCheck check{&on_start};
    void* dict = nullptr;
    bool well_formed = parse_xml_events(data.data(), data.size(), kParseOptions, &handler, &dict, &check, &check.parser);
    if (dict) xmlDictFree(static_cast<xmlDictPtr>(dict));
    if (check.error) std::rethrow_exception(check.error);
    refuse_unread(part_name, check.doctype, well_formed, check.deepest);
}

bool names_markup_compatibility(const Bytes& data) {
    std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    return text.find(kMarkupCompatibility) != std::string_view::npos;
}

XmlDocument::XmlDocument(const Bytes& data, std::string_view part_name) {
    charge_part(data, part_name);
    auto tree = std::make_unique<ReadTree>(data.size());
    read_events(*tree, data, part_name, names_markup_compatibility(data));
    m_doc = tree.release();
}

XmlDocument::~XmlDocument() { delete static_cast<ReadTree*>(m_doc); }

XmlNode XmlDocument::root() const { return XmlNode(m_doc ? static_cast<ReadTree*>(m_doc)->root : nullptr); }

std::string base64(const uint8_t* data, std::size_t length) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((length + 2) / 3 * 4);
    for (std::size_t i = 0; i < length; i += 3) {
        uint32_t n = uint32_t{data[i]} << 16;
        if (i + 1 < length) n |= uint32_t{data[i + 1]} << 8;
        if (i + 2 < length) n |= data[i + 2];
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += i + 1 < length ? kDigits[(n >> 6) & 63] : '=';
        out += i + 2 < length ? kDigits[n & 63] : '=';
    }
    return out;
}

std::optional<Bytes> from_base64(std::string_view text) {
    std::string clean;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) clean += c;
    if (clean.size() % 4 != 0) return std::nullopt;
    Bytes out(clean.size() / 4 * 3 + 1);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (n < 0) return std::nullopt;
    std::size_t padding = clean.size() - (clean.find_last_not_of('=') + 1);
    if (padding > 2) return std::nullopt;
    std::size_t size = static_cast<std::size_t>(n) - padding;
    out.resize(size);
    return out;
}

}  // namespace velmora::standin::ooxml
