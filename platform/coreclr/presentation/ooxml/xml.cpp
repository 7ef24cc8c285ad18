// XML for package parts: the writer and the libxml2 reader.
#include "presentation/ooxml/xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <new>

#include "presentation/document/presentation_model.h"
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

XmlWriter::XmlWriter() { m_out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"; }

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

// ---------------------------------------------------------------- reading

namespace {

const xmlNode* as_node(const void* p) { return static_cast<const xmlNode*>(p); }

bool named(const xmlNode* node, const char* ns_uri, const char* local) {
    if (!node || node->type != XML_ELEMENT_NODE) return false;
    // the first letters turn most names away before a call
    if (local && (node->name[0] != static_cast<unsigned char>(local[0]) ||
                  std::strcmp(reinterpret_cast<const char*>(node->name), local) != 0))
        return false;
    if (!ns_uri) return true;
    return node->ns && node->ns->href && std::strcmp(reinterpret_cast<const char*>(node->ns->href), ns_uri) == 0;
}

// The depth of the deepest element, walked without recursion; stops once past `limit`.
int depth_of(const xmlNode* root, int limit) {
    int depth = 1, deepest = 1;
    const xmlNode* node = root;
    while (node) {
        if (node->children && node->type == XML_ELEMENT_NODE) {
            node = node->children;
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return deepest;
            continue;
        }
        while (node && !node->next && node != root) {
            node = node->parent;
            --depth;
        }
        if (!node || node == root) break;
        node = node->next;
    }
    return deepest;
}

// ---------------------------------------------------------------- markup compatibility

constexpr const char* kMarkupCompatibility = ns::mc;

// The namespaces whose elements the readers take in.
bool understood(const xmlChar* href) {
    static const char* const known[] = {
        ns::p, ns::a, ns::r, ns::c, ns::pic, ns::rels, ns::types, ns::cp, ns::dc, ns::dcterms, ns::xsi, ns::ep,
        ns::sml, ns::vt, ns::custom, kMarkupCompatibility, ns::slide_zoom, ns::section_zoom, ns::summary_zoom, ns::cx,
        "http://schemas.microsoft.com/office/drawing/2015/9/8/chartex",
        "http://schemas.microsoft.com/office/drawing/2015/10/21/chartex"};
    if (!href) return false;
    for (const char* uri : known)
        if (std::strcmp(reinterpret_cast<const char*>(href), uri) == 0) return true;
    return false;
}

thread_local uint64_t g_alternates_dropped = 0;

bool is_mc(const xmlNode* node, const char* local) { return named(node, kMarkupCompatibility, local); }

// The prefixes an attribute lists: mc:Ignorable (of the markup-compatibility
// namespace) on any element, Requires (of none) on mc:Choice.
std::vector<std::string> prefixes_of(const xmlNode* node, const char* attribute) {
    std::vector<std::string> out;
    xmlChar* value = is_mc(node, "Choice") ? xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(attribute))
                                           : xmlGetNsProp(node, reinterpret_cast<const xmlChar*>(attribute),
                                                          reinterpret_cast<const xmlChar*>(kMarkupCompatibility));
    if (!value) return out;
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t begin = text.find_first_not_of(" \t\r\n", at);
        if (begin == std::string::npos) break;
        std::size_t end = std::min(text.find_first_of(" \t\r\n", begin), text.size());
        out.push_back(text.substr(begin, end - begin));
        at = end;
    }
    return out;
}

// Whether a branch holds elements, each one that `is` takes.
template <class Is>
bool holds_only(const xmlNode* branch, Is is) {
    bool any = false;
    for (const xmlNode* c = branch->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        if (!is(c)) return false;
        any = true;
    }
    return any;
}

// Whether a branch holds elements, each a PresentationML `local`.
bool holds_only(const xmlNode* branch, const char* local) {
    return holds_only(branch, [&](const xmlNode* c) { return named(c, ns::p, local); });
}

// Of the 2010 drawing namespace the text reader takes in Office Math (a14:m
// holding m:oMath or m:oMathPara): a choice requiring it is read when such
// math is all it holds.
bool math_only(const xmlNode* branch) {
    return holds_only(branch, [](const xmlNode* c) {
        if (!named(c, ns::a14, "m")) return false;
        for (const xmlNode* o = c->children; o; o = o->next)
            if (named(o, ns::math, "oMath") || named(o, ns::math, "oMathPara")) return true;
        return false;
    });
}

// Of the PowerPoint 2010, 2012 and 2015 namespaces the transition reader
// takes in the newer transition types: a choice requiring them is read when
// a slide's transition is all it holds.
bool transition_only(const xmlNode* branch, const xmlChar* href) {
    static const char* const newer[] = {ns::p14, ns::p15, ns::p159};
    if (std::none_of(std::begin(newer), std::end(newer), [&](const char* uri) { return xmlStrEqual(href, BAD_CAST uri); }))
        return false;
    return holds_only(branch, "transition");
}

// Of the PowerPoint 2010 namespace the shape reader takes in ink
// (p:contentPart with its p14 names and frame): a choice requiring it is
// read when ink is all it holds.
bool ink_only(const xmlNode* branch, const xmlChar* href) {
    return xmlStrEqual(href, BAD_CAST ns::p14) && holds_only(branch, "contentPart");
}

// Of the Office 2010 chart namespace the chart reader takes in a chart's
// style (c14:style): a choice requiring it is read when the style is all it holds.
bool chart_style_only(const xmlNode* branch, const xmlChar* href) {
    constexpr const char* kC14 = "http://schemas.microsoft.com/office/drawing/2007/8/2/chart";
    return xmlStrEqual(href, BAD_CAST kC14) &&
           holds_only(branch, [&](const xmlNode* c) { return named(c, kC14, "style"); });
}

constexpr const char* kVml = "urn:schemas-microsoft-com:vml";

// The p:oleObj of a p:graphicFrame (null: none).
xmlNode* ole_object_of(const xmlNode* frame) {
    if (!named(frame, ns::p, "graphicFrame")) return nullptr;
    for (xmlNode* graphic = frame->children; graphic; graphic = graphic->next)
        if (named(graphic, ns::a, "graphic"))
            for (xmlNode* data = graphic->children; data; data = data->next)
                if (named(data, ns::a, "graphicData"))
                    for (xmlNode* ole = data->children; ole; ole = ole->next)
                        if (named(ole, ns::p, "oleObj")) return ole;
    return nullptr;
}

// Of VML the OLE reader takes in the shape ids of the objects' shapes in
// the page's legacy drawing: a choice requiring it is read when OLE object
// frames are all it holds.
bool ole_only(const xmlNode* branch, const xmlChar* href) {
    return xmlStrEqual(href, BAD_CAST kVml) &&
           holds_only(branch, [](const xmlNode* c) { return ole_object_of(c) != nullptr; });
}

// The frames of an OLE choice read: each object given the picture the
// fallback's object of the same place shows (where it has none) and the
// mark of the choice.
void mark_ole_choice(xmlNode* alternate, xmlNode* choice) {
    xmlNode* fallback = nullptr;
    for (xmlNode* c = alternate->children; c && !fallback; c = c->next)
        if (is_mc(c, "Fallback")) fallback = c;
    xmlNode* other = fallback ? fallback->children : nullptr;
    for (xmlNode* frame = choice->children; frame; frame = frame->next) {
        xmlNode* ole = ole_object_of(frame);
        if (!ole) continue;
        while (other && other->type != XML_ELEMENT_NODE) other = other->next;
        xmlNode* held = other ? ole_object_of(other) : nullptr;
        if (other) other = other->next;
        bool has_picture = false;
        for (xmlNode* c = ole->children; c; c = c->next) has_picture = has_picture || named(c, ns::p, "pic");
        for (xmlNode* c = held ? held->children : nullptr; c && !has_picture; c = c->next)
            if (named(c, ns::p, "pic")) {
                xmlUnlinkNode(c);
                xmlAddChild(ole, c);
                xmlDOMWrapReconcileNamespaces(nullptr, c, 0);
                has_picture = true;
            }
        xmlNs* mark = xmlNewNs(ole, BAD_CAST kReadMark, BAD_CAST "velmora-read");
        xmlNewNsProp(ole, mark, BAD_CAST "choice", BAD_CAST "v");
    }
}

// The fallback's content of an mc:AlternateContent moved into an element
// `fallback` of kReadMark at the end of `into` (none without a fallback).
void move_fallback(xmlNode* alternate, xmlNode* into) {
    xmlNode* fallback = nullptr;
    for (xmlNode* c = alternate->children; c && !fallback; c = c->next)
        if (is_mc(c, "Fallback")) fallback = c;
    if (!fallback) return;
    xmlNode* mark = xmlNewChild(into, nullptr, BAD_CAST "fallback", nullptr);
    xmlSetNs(mark, xmlNewNs(mark, BAD_CAST kReadMark, BAD_CAST "velmora-read"));
    for (xmlNode* c = fallback->children; c;) {
        xmlNode* after = c->next;
        if (c->type == XML_ELEMENT_NODE) {
            xmlUnlinkNode(c);
            xmlAddChild(mark, c);
        }
        c = after;
    }
}

// A choice of a newer transition read: its transition given the fallback's
// content as read.
void mark_transition_choice(xmlNode* alternate, xmlNode* choice) {
    for (xmlNode* c = choice->children; c; c = c->next)
        if (named(c, ns::p, "transition")) return move_fallback(alternate, c);
}

// Whether `node` is an element a shape tree reads as a shape.
bool is_tree_shape(const xmlNode* node) {
    static const char* const shapes[] = {"sp", "pic", "grpSp", "graphicFrame", "cxnSp", "contentPart"};
    return std::any_of(std::begin(shapes), std::end(shapes), [&](const char* local) { return named(node, ns::p, local); });
}

// A fallback read in a shape tree (a shape the choices before it give in a
// namespace no reader takes in: a 3-D model, a newer chart): the block as
// read, in an element `alternate` of kReadMark put before the fallback's
// shape, so that the shape reader keeps it with the shape. Null when the
// fallback is not one shape of a tree or no choice holds anything.
xmlNode* mark_tree_fallback(xmlNode* alternate, xmlNode* fallback) {
    const xmlNode* parent = alternate->parent;
    if (!named(parent, ns::p, "spTree") && !named(parent, ns::p, "grpSp")) return nullptr;
    int shapes = 0;
    for (const xmlNode* c = fallback->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && (++shapes > 1 || !is_tree_shape(c))) return nullptr;
    bool chosen = false;
    for (const xmlNode* c = alternate->children; c && !chosen; c = c->next)
        if (is_mc(c, "Choice"))
            for (const xmlNode* inner = c->children; inner && !chosen; inner = inner->next) chosen = inner->type == XML_ELEMENT_NODE;
    if (shapes != 1 || !chosen) return nullptr;
    xmlNode* mark = xmlNewDocNode(alternate->doc, nullptr, BAD_CAST "alternate", nullptr);
    xmlSetNs(mark, xmlNewNs(mark, BAD_CAST kReadMark, BAD_CAST "velmora-read"));
    xmlAddChild(mark, xmlDocCopyNode(alternate, alternate->doc, 1));
    return mark;
}

// Whether a p:graphicFrame shows a chart of the chartex part.
// Whether a graphic frame's data is an element `local` of `uri`.
bool holds_graphic(const xmlNode* frame, const char* uri, const char* local) {
    if (!named(frame, ns::p, "graphicFrame")) return false;
    for (const xmlNode* graphic = frame->children; graphic; graphic = graphic->next)
        if (named(graphic, ns::a, "graphic"))
            for (const xmlNode* data = graphic->children; data; data = data->next)
                if (named(data, ns::a, "graphicData"))
                    for (const xmlNode* held = data->children; held; held = held->next)
                        if (named(held, uri, local)) return true;
    return false;
}

bool holds_chartex(const xmlNode* frame) { return holds_graphic(frame, ns::cx, "chart"); }

// A choice read in a shape tree that holds one shape of its own (ink, a
// chart of the chartex part, a slide or section zoom): the shape given the
// fallback's content as read, which markup() leaves out, so that the shape
// reader keeps the fallback.
void mark_tree_choice(xmlNode* alternate, xmlNode* choice) {
    const xmlNode* parent = alternate->parent;
    if (!named(parent, ns::p, "spTree") && !named(parent, ns::p, "grpSp")) return;
    xmlNode* shape = nullptr;
    for (xmlNode* c = choice->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        if (shape || (!named(c, ns::p, "contentPart") && !holds_chartex(c) && !holds_graphic(c, ns::slide_zoom, "sldZm") &&
                      !holds_graphic(c, ns::section_zoom, "sectionZm")))
            return;
        shape = c;
    }
    if (shape) move_fallback(alternate, shape);
}

// The branch of an mc:AlternateContent to read: the first mc:Choice whose
// required namespaces are all understood, else the mc:Fallback (null: none).
xmlNode* chosen_branch(xmlDoc* doc, xmlNode* alternate) {
    for (xmlNode* branch = alternate->children; branch; branch = branch->next) {
        if (!is_mc(branch, "Choice")) continue;
        std::vector<std::string> required = prefixes_of(branch, "Requires");
        bool all = !required.empty();
        for (const std::string& prefix : required) {
            xmlNs* found = xmlSearchNs(doc, branch, reinterpret_cast<const xmlChar*>(prefix.c_str()));
            if (!found || !(understood(found->href) || (xmlStrEqual(found->href, BAD_CAST ns::a14) && math_only(branch)) ||
                            transition_only(branch, found->href) || ink_only(branch, found->href) ||
                            chart_style_only(branch, found->href) || ole_only(branch, found->href)))
                all = false;
        }
        if (all) return branch;
    }
    for (xmlNode* branch = alternate->children; branch; branch = branch->next)
        if (is_mc(branch, "Fallback")) return branch;
    return nullptr;
}

// Markup compatibility applied to the children of `parent`: each
// mc:AlternateContent replaced by the content of the branch read, elements
// of namespaces declared ignorable and not understood left out (extension
// lists keep theirs: their content is chosen by its URI). `ignorable` holds
// the namespaces ignorable where `parent` stands.
void apply_compatibility(xmlDoc* doc, xmlNode* parent, const std::vector<const xmlChar*>& ignorable, bool in_extension) {
    for (xmlNode* child = parent->children; child;) {
        xmlNode* next = child->next;
        if (child->type != XML_ELEMENT_NODE) {
            child = next;
            continue;
        }
        if (is_mc(child, "AlternateContent")) {
            xmlNode* branch = chosen_branch(doc, child);
            if (branch && is_mc(branch, "Choice") && prefixes_of(branch, "Requires") == std::vector<std::string>{"v"})
                if (xmlNs* v = xmlSearchNs(doc, branch, BAD_CAST "v"); v && ole_only(branch, v->href)) mark_ole_choice(child, branch);
            if (branch && is_mc(branch, "Choice") && holds_only(branch, "transition")) mark_transition_choice(child, branch);
            if (branch && is_mc(branch, "Fallback"))
                if (xmlNode* mark = mark_tree_fallback(child, branch)) xmlAddPrevSibling(child, mark);
            if (branch && is_mc(branch, "Choice")) mark_tree_choice(child, branch);
            if (!branch)
                for (xmlNode* c = child->children; c; c = c->next)
                    if (c->type == XML_ELEMENT_NODE && c->children) {
                        ++g_alternates_dropped;
                        break;
                    }
            std::vector<xmlNode*> moved;
            for (xmlNode* c = branch ? branch->children : nullptr; c;) {
                xmlNode* after = c->next;
                xmlUnlinkNode(c);
                xmlAddPrevSibling(child, c);
                moved.push_back(c);
                c = after;
            }
            xmlUnlinkNode(child);
            // the moved content may use declarations of the block it leaves
            for (xmlNode* c : moved)
                if (c->type == XML_ELEMENT_NODE) xmlDOMWrapReconcileNamespaces(nullptr, c, 0);
            xmlFreeNode(child);
            child = moved.empty() ? next : moved.front();
            continue;
        }
        if (!in_extension && child->ns &&
            std::any_of(ignorable.begin(), ignorable.end(), [&](const xmlChar* href) {
                return xmlStrEqual(href, child->ns->href);
            })) {
            xmlUnlinkNode(child);
            xmlFreeNode(child);
            child = next;
            continue;
        }
        std::vector<const xmlChar*> inner = ignorable;
        for (const std::string& prefix : prefixes_of(child, "Ignorable"))
            if (xmlNs* found = xmlSearchNs(doc, child, reinterpret_cast<const xmlChar*>(prefix.c_str()));
                found && found->href && !understood(found->href))
                inner.push_back(found->href);
        apply_compatibility(doc, child, inner,
                            in_extension || std::strcmp(reinterpret_cast<const char*>(child->name), "extLst") == 0);
        child = next;
    }
}

}  // namespace

uint64_t XmlDocument::alternates_dropped() { return g_alternates_dropped; }

bool XmlNode::is(const char* ns_uri, const char* local) const { return named(as_node(m_node), ns_uri, local); }

std::string_view XmlNode::local_name() const {
    return m_node ? std::string_view(reinterpret_cast<const char*>(as_node(m_node)->name)) : std::string_view();
}

std::string_view XmlNode::namespace_uri() const {
    const xmlNode* node = as_node(m_node);
    if (!node || !node->ns || !node->ns->href) return {};
    return reinterpret_cast<const char*>(node->ns->href);
}

bool XmlNode::bare() const {
    const xmlNode* node = as_node(m_node);
    if (!node || node->properties) return false;
    for (const xmlNode* c = node->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) return false;
    return true;
}

XmlNode XmlNode::child(const char* ns_uri, const char* local) const {
    if (!m_node) return {};
    for (const xmlNode* c = as_node(m_node)->children; c; c = c->next)
        if (named(c, ns_uri, local)) return XmlNode(c);
    return {};
}

std::vector<XmlNode> XmlNode::children(const char* ns_uri, const char* local) const {
    std::vector<XmlNode> out;
    if (!m_node) return out;
    for (const xmlNode* c = as_node(m_node)->children; c; c = c->next)
        if (named(c, ns_uri, local)) out.emplace_back(c);
    return out;
}

std::optional<std::string> XmlNode::attr(const char* local, const char* ns_uri) const {
    const xmlNode* node = as_node(m_node);
    if (!node) return std::nullopt;
    for (const xmlAttr* a = node->properties; a; a = a->next) {
        if (a->name[0] != static_cast<unsigned char>(local[0]) ||
            std::strcmp(reinterpret_cast<const char*>(a->name), local) != 0)
            continue;
        bool in_ns = a->ns && a->ns->href;
        if (ns_uri ? !(in_ns && std::strcmp(reinterpret_cast<const char*>(a->ns->href), ns_uri) == 0) : in_ns) continue;
        std::string value;
        for (const xmlNode* t = a->children; t; t = t->next)
            if (t->content) value += reinterpret_cast<const char*>(t->content);
        return value;
    }
    return std::nullopt;
}

std::optional<int64_t> XmlNode::int_attr(const char* local, const char* ns_uri) const {
    auto text = attr(local, ns_uri);
    if (!text || text->empty()) return std::nullopt;
    const char* begin = text->data();
    const char* end = begin + text->size();
    if (*begin == '+') ++begin;
    int64_t value = 0;
    auto [at, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

std::optional<bool> XmlNode::bool_attr(const char* local, const char* ns_uri) const {
    auto text = attr(local, ns_uri);
    if (!text) return std::nullopt;
    if (*text == "1" || *text == "true") return true;
    if (*text == "0" || *text == "false") return false;
    return std::nullopt;
}

std::string XmlNode::text() const {
    std::string out;
    const xmlNode* root = as_node(m_node);
    if (!root) return out;
    // Depth-first over the descendants, without recursion.
    const xmlNode* node = root->children;
    while (node) {
        if ((node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) && node->content)
            out += reinterpret_cast<const char*>(node->content);
        if (node->type == XML_ELEMENT_NODE && node->children) {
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
    for (const xmlNode* c = as_node(m_node)->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE) {
            out.emplace_back(XmlNode(c), std::string());
        } else if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content) {
            const char* run = reinterpret_cast<const char*>(c->content);
            if (!out.empty() && !out.back().first) out.back().second += run;
            else out.emplace_back(XmlNode(), run);
        }
    }
    return out;
}

namespace {

std::string_view text_of(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

void name_into(std::string& out, const xmlNs* ns, const xmlChar* name) {
    if (ns && ns->prefix) {
        out += text_of(ns->prefix);
        out += ':';
    }
    out += text_of(name);
}

void declare_into(std::string& out, const xmlNs* ns, bool marked = false) {
    if (marked) out += XmlNode::kDeclarationMark;
    out += ns->prefix ? " xmlns:" : " xmlns";
    out += text_of(ns->prefix);
    out += "=\"";
    escape_into(out, text_of(ns->href), true);
    out += '"';
    if (marked) out += XmlNode::kDeclarationMark;
}

std::string attribute_value(const xmlAttr* a) {
    std::string value;
    for (const xmlNode* t = a->children; t; t = t->next)
        if (t->content) value += reinterpret_cast<const char*>(t->content);
    return value;
}

// An element the parser added of what it read around (never markup of the part's own).
bool is_read_mark(const xmlNode* node) {
    return node->ns && node->ns->href && xmlStrEqual(node->ns->href, BAD_CAST kReadMark);
}

// The namespaces the subtree of `root` uses that its own elements do not
// declare: those of its names, and the prefixes its markup-compatibility
// attributes name.
std::vector<const xmlNs*> outer_namespaces(const xmlNode* root) {
    std::vector<const xmlNs*> declared, used;
    auto use = [&](const xmlNs* ns) {
        if (ns && std::find(used.begin(), used.end(), ns) == used.end()) used.push_back(ns);
    };
    std::vector<const xmlNode*> pending{root};
    while (!pending.empty()) {
        const xmlNode* node = pending.back();
        pending.pop_back();
        if (is_read_mark(node)) continue;
        for (const xmlNs* d = node->nsDef; d; d = d->next) declared.push_back(d);
        use(node->ns);
        for (const xmlAttr* a = node->properties; a; a = a->next) {
            use(a->ns);
            if (a->ns && xmlStrEqual(a->ns->href, reinterpret_cast<const xmlChar*>(kMarkupCompatibility))) {
                std::string value = attribute_value(a);
                std::size_t at = 0;
                while (at < value.size()) {
                    std::size_t end = value.find(' ', at);
                    if (end == std::string::npos) end = value.size();
                    std::string prefix = value.substr(at, end - at);
                    std::size_t colon = prefix.find(':');  // ProcessContent names prefix:element
                    if (colon != std::string::npos) prefix.resize(colon);
                    if (!prefix.empty())
                        use(xmlSearchNs(node->doc, const_cast<xmlNode*>(node), reinterpret_cast<const xmlChar*>(prefix.c_str())));
                    at = end + 1;
                }
            }
        }
        for (const xmlNode* c = node->children; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE) pending.push_back(c);
    }
    std::vector<const xmlNs*> out;
    for (const xmlNs* ns : used) {
        if (std::find(declared.begin(), declared.end(), ns) != declared.end()) continue;
        if (!xmlStrEqual(ns->prefix, reinterpret_cast<const xmlChar*>("xml")) &&
            std::none_of(out.begin(), out.end(), [&](const xmlNs* o) { return xmlStrEqual(o->prefix, ns->prefix); }))
            out.push_back(ns);
    }
    return out;
}

void markup_into(std::string& out, const xmlNode* node, const std::vector<const xmlNs*>& outer,
                 XmlNode::AttributeMap map, void* context, bool marked) {
    out += '<';
    name_into(out, node->ns, node->name);
    for (const xmlNs* ns : outer) declare_into(out, ns, marked);
    for (const xmlNs* d = node->nsDef; d; d = d->next) declare_into(out, d);
    for (const xmlAttr* a = node->properties; a; a = a->next) {
        out += ' ';
        name_into(out, a->ns, a->name);
        out += "=\"";
        std::string value = attribute_value(a);
        if (map) value = map(context, a->ns ? text_of(a->ns->href) : "", text_of(a->name), value);
        escape_into(out, value, true);
        out += '"';
    }
    bool empty = true;
    for (const xmlNode* c = node->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE && is_read_mark(c)) continue;
        if (c->type == XML_ELEMENT_NODE) {
            if (empty) out += '>';
            empty = false;
            markup_into(out, c, {}, map, context, false);
        } else if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content) {
            if (empty) out += '>';
            empty = false;
            escape_into(out, text_of(c->content), false);
        }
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
    if (const xmlNode* node = as_node(m_node)) markup_into(out, node, outer_namespaces(node), value, context, false);
    return out;
}

std::string XmlNode::marked_markup(AttributeMap value, void* context) const {
    std::string out;
    if (const xmlNode* node = as_node(m_node)) markup_into(out, node, outer_namespaces(node), value, context, true);
    return out;
}

std::vector<XmlNode::Attribute> XmlNode::attributes() const {
    std::vector<Attribute> out;
    const xmlNode* node = as_node(m_node);
    if (!node) return out;
    for (const xmlAttr* a = node->properties; a; a = a->next)
        out.push_back({a->ns ? std::string(text_of(a->ns->href)) : std::string(),
                       a->ns ? std::string(text_of(a->ns->prefix)) : std::string(), std::string(text_of(a->name)),
                       attribute_value(a)});
    return out;
}

std::vector<std::pair<std::string, std::string>> XmlNode::declarations() const {
    std::vector<std::pair<std::string, std::string>> out;
    const xmlNode* node = as_node(m_node);
    for (const xmlNs* d = node ? node->nsDef : nullptr; d; d = d->next)
        out.emplace_back(std::string(text_of(d->prefix)), std::string(text_of(d->href)));
    return out;
}

XmlDocument::XmlDocument(const Bytes& data, std::string_view part_name) {
    if (data.size() > static_cast<std::size_t>(INT32_MAX))
        corrupt_package("the part " + std::string(part_name) + " is too large");
    // Each element costs its tree node: counted before the tree is built.
    uint64_t elements = 0;
    for (const uint8_t *at = data.data(), *end = data.data() + data.size();
         (at = static_cast<const uint8_t*>(std::memchr(at, '<', static_cast<std::size_t>(end - at)))) != nullptr; ++at)
        ++elements;
    if (elements > kMaxPartElements) corrupt_package("the part " + std::string(part_name) + " holds too many elements");
    ReadBudget::charge_elements(elements);
    // No network, no external or internal entity substitution, no DTD loading.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA | XML_PARSE_COMPACT;
    // A parser that ran out of memory says so: that is no damage of the part.
    auto* doc = static_cast<xmlDocPtr>(parse_xml(data.data(), data.size(), options));
    if (!doc) corrupt_package("the part " + std::string(part_name) + " is not well-formed XML");
    m_doc = doc;
    if (doc->intSubset || doc->extSubset) {
        xmlFreeDoc(doc);
        m_doc = nullptr;
        corrupt_package("the part " + std::string(part_name) + " declares a document type");
    }
    const xmlNode* root = xmlDocGetRootElement(doc);
    if (!root || depth_of(root, kMaxXmlDepth) > kMaxXmlDepth) {
        xmlFreeDoc(doc);
        m_doc = nullptr;
        corrupt_package("the part " + std::string(part_name) + " is empty or nested too deeply");
    }
    // a part that never names the markup-compatibility namespace has nothing to apply
    std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    if (text.find(kMarkupCompatibility) == std::string_view::npos) return;
    xmlNode* top = xmlDocGetRootElement(doc);
    std::vector<const xmlChar*> ignorable;
    for (const std::string& prefix : prefixes_of(top, "Ignorable"))
        if (xmlNs* found = xmlSearchNs(doc, top, reinterpret_cast<const xmlChar*>(prefix.c_str()));
            found && found->href && !understood(found->href))
            ignorable.push_back(found->href);
    apply_compatibility(doc, top, ignorable, false);
}

XmlDocument::~XmlDocument() {
    if (m_doc) xmlFreeDoc(static_cast<xmlDocPtr>(m_doc));
}

XmlNode XmlDocument::root() const { return XmlNode(xmlDocGetRootElement(static_cast<xmlDocPtr>(m_doc))); }

}  // namespace velmora::standin::ooxml
