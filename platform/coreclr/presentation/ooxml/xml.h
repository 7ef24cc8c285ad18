// XML for package parts: a streaming writer, and a reader over libxml2 that
// parses without network, document types or entity expansion and finds
// elements by namespace URI and local name (prefixes are the producer's).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::standin::ooxml {

using Bytes = std::vector<uint8_t>;

// The namespaces the parts use.
// Attributes the parser gives elements of what it read around them (never
// written: kept attributes leave them out).
inline constexpr const char* kReadMark = "urn:velmora:read";

namespace ns {
inline constexpr const char* p = "http://schemas.openxmlformats.org/presentationml/2006/main";
inline constexpr const char* a = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr const char* r = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* c = "http://schemas.openxmlformats.org/drawingml/2006/chart";
inline constexpr const char* pic = "http://schemas.openxmlformats.org/drawingml/2006/picture";
inline constexpr const char* rels = "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr const char* types = "http://schemas.openxmlformats.org/package/2006/content-types";
inline constexpr const char* cp = "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
inline constexpr const char* dc = "http://purl.org/dc/elements/1.1/";
inline constexpr const char* dcterms = "http://purl.org/dc/terms/";
inline constexpr const char* xsi = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* ep = "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";
inline constexpr const char* custom = "http://schemas.openxmlformats.org/officeDocument/2006/custom-properties";
inline constexpr const char* vt = "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";
inline constexpr const char* sml = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline constexpr const char* slide_zoom = "http://schemas.microsoft.com/office/powerpoint/2016/slidezoom";
inline constexpr const char* section_zoom = "http://schemas.microsoft.com/office/powerpoint/2016/sectionzoom";
inline constexpr const char* summary_zoom = "http://schemas.microsoft.com/office/powerpoint/2016/summaryzoom";
inline constexpr const char* mc = "http://schemas.openxmlformats.org/markup-compatibility/2006";
inline constexpr const char* a14 = "http://schemas.microsoft.com/office/drawing/2010/main";
inline constexpr const char* cx = "http://schemas.microsoft.com/office/drawing/2014/chartex";
inline constexpr const char* math = "http://schemas.openxmlformats.org/officeDocument/2006/math";
inline constexpr const char* p14 = "http://schemas.microsoft.com/office/powerpoint/2010/main";
inline constexpr const char* p15 = "http://schemas.microsoft.com/office/powerpoint/2012/main";
inline constexpr const char* p159 = "http://schemas.microsoft.com/office/powerpoint/2015/09/main";
inline constexpr const char* ax = "http://schemas.microsoft.com/office/2006/activeX";
}  // namespace ns

// While alive on a thread, counts the characters the writers there replace
// with U+FFFD: those XML 1.0 cannot hold (controls other than tab, line feed
// and carriage return, lone surrogates, U+FFFE, U+FFFF).
class TextRepairs {
public:
    TextRepairs();
    ~TextRepairs();
    TextRepairs(const TextRepairs&) = delete;
    TextRepairs& operator=(const TextRepairs&) = delete;
    std::size_t count() const { return m_count; }

private:
    std::size_t m_count = 0;
    std::size_t* m_outer;
};

// Writes one part's XML: elements opened and closed in order, attributes
// right after their element's open(), text escaped. An element closed with
// nothing inside is written self-closed.
class XmlWriter {
public:
    XmlWriter();  // starts with the XML declaration (UTF-8, standalone)

    XmlWriter& open(std::string_view name);
    XmlWriter& attr(std::string_view name, std::string_view value);
    XmlWriter& attr(std::string_view name, const char* value) { return attr(name, std::string_view(value)); }
    XmlWriter& attr(std::string_view name, const std::string& value) { return attr(name, std::string_view(value)); }
    XmlWriter& attr(std::string_view name, int64_t value);
    XmlWriter& attr(std::string_view name, int32_t value) { return attr(name, int64_t{value}); }
    XmlWriter& attr(std::string_view name, uint32_t value) { return attr(name, int64_t{value}); }
    XmlWriter& attr(std::string_view name, uint64_t value);
    XmlWriter& attr_bool(std::string_view name, bool value) { return attr(name, value ? "1" : "0"); }
    XmlWriter& text(std::string_view utf8);
    XmlWriter& close();
    // open(name) + close(): an element with attributes only is open(...).attr(...).close().
    XmlWriter& leaf(std::string_view name) { return open(name).close(); }
    // Markup written as it is, well-formed and with the namespace
    // declarations it needs (XmlNode::markup), where an element's content goes.
    XmlWriter& raw(std::string_view markup);
    // Whether the element just opened has the attribute `name` already.
    bool has_attr(std::string_view name) const;
    // The name of the innermost open element (empty: none).
    std::string_view open_element() const;
    // Whether `prefix` ("" the default namespace) stands for `uri` where the writer is.
    bool declares(std::string_view prefix, std::string_view uri) const;

    // The part's bytes; every element must be closed.
    Bytes finish();
    // The markup written, without its XML declaration (for a larger document); every element must be closed.
    std::string fragment();

private:
    void end_start_tag();
    std::string m_out;
    std::vector<std::pair<std::size_t, std::size_t>> m_open;  // the open elements' names in m_out: at, length
    std::size_t m_tag_start = 0;  // where the last start tag begins
    struct Declaration {
        std::string prefix, uri;
        std::size_t depth;  // of the element declaring it
    };
    std::vector<Declaration> m_declared;
    bool m_in_start_tag = false;
};

// One element of a parsed part (null when absent). Valid while its document lives.
class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(const void* node) : m_node(node) {}
    explicit operator bool() const { return m_node != nullptr; }

    // Whether this is the element `local` of namespace `ns_uri` (any namespace for null).
    bool is(const char* ns_uri, const char* local) const;
    std::string_view local_name() const;
    std::string_view namespace_uri() const;  // empty: none

    // The first child element named so (any name for null `local`), or null.
    XmlNode child(const char* ns_uri, const char* local) const;
    // Whether the element holds no attribute and no child element.
    bool bare() const;
    // Child elements, all or those named so.
    std::vector<XmlNode> children(const char* ns_uri = nullptr, const char* local = nullptr) const;
    // An attribute by local name: with no namespace, or of `ns_uri`.
    std::optional<std::string> attr(const char* local, const char* ns_uri = nullptr) const;
    // attr() read as an integer / a xsd:boolean; nullopt when absent or not one.
    std::optional<int64_t> int_attr(const char* local, const char* ns_uri = nullptr) const;
    std::optional<bool> bool_attr(const char* local, const char* ns_uri = nullptr) const;
    // The text content of the element and its descendants.
    std::string text() const;
    // The element's own children in document order, text included: each
    // child element (with empty text), or a run of text (with a null node).
    std::vector<std::pair<XmlNode, std::string>> content() const;
    // The element and what it holds as markup that stands on its own: the
    // namespaces it uses from its ancestors declared on it. `value` maps
    // each attribute's value (given its namespace URI, local name and value).
    using AttributeMap = std::string (*)(void* context, std::string_view ns_uri, std::string_view local,
                                          std::string_view value);
    std::string markup(AttributeMap value = nullptr, void* context = nullptr) const;
    // The same, each declaration it takes from its ancestors between two
    // kDeclarationMark bytes (a writer leaves out those it has in scope).
    static constexpr char kDeclarationMark = '\x1d';
    std::string marked_markup(AttributeMap value, void* context) const;
    // The attributes: namespace URI (empty: none), prefix, local name, value.
    struct Attribute {
        std::string ns_uri, prefix, local, value;
    };
    std::vector<Attribute> attributes() const;
    // The namespaces the element declares: prefix (empty: the default one) and URI.
    std::vector<std::pair<std::string, std::string>> declarations() const;

private:
    const void* m_node = nullptr;
};

// A parsed part. Malformed XML, a document type declaration or a tree deeper
// than kMaxXmlDepth raise the corrupt-file exception naming the part.
constexpr int kMaxXmlDepth = 256;
// Whether a part's markup names the markup-compatibility namespace (else it
// has no compatibility rules to apply).
bool names_markup_compatibility(const Bytes& data);

// An element's start as a check of a part without a tree sees it.
struct MarkupStart {
    const char* uri;    // null: no namespace
    const char* local;
    int depth;          // 1: the root
    // The value of the element's attribute `local` of no namespace.
    std::optional<std::string_view> attr(const char* local) const;
    const void* attributes;  // the parser's: local name, prefix, URI, value, its end
    int attribute_count;
};
// Refuses `data` as XmlDocument refuses a part (too large, too many
// elements, a document type, not well-formed, empty or nested too deeply:
// the same errors), its elements charged to the read's budget, without
// building a tree; `on_start` sees each element as it opens.
void check_markup(const Bytes& data, std::string_view part_name, const std::function<void(const MarkupStart&)>& on_start);
// What XmlDocument asks of a part before it parses it: refuses one too large
// or of too many elements, and charges its elements to the read's budget.
void charge_part(const Bytes& data, std::string_view part_name);

class XmlDocument {
public:
    XmlDocument(const Bytes& data, std::string_view part_name);
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    XmlNode root() const;

    // Markup compatibility is applied as a part is parsed: each
    // mc:AlternateContent reads as its first mc:Choice whose namespaces the
    // readers understand, else its mc:Fallback; elements of namespaces the
    // part declares ignorable are left out (those mc:ProcessContent names
    // read as their content); mc:MustUnderstand is not enforced (an
    // element naming a namespace no reader takes in reads as it stands, as
    // the other readers of these files read it). A choice of OLE object frames
    // requiring VML (their shapes in the page's legacy drawing) reads as its
    // frames, each object given the fallback's picture of it and the
    // attribute `choice` of kReadMark naming what the choice required. A
    // choice of a newer transition reads as its p:transition holding the
    // fallback's content in an element `fallback` of kReadMark, which
    // markup() leaves out, and so does ink, a chartex frame or a slide or
    // section zoom a shape tree's choice holds alone. A fallback of one shape read in a tree is
    // preceded by an element `alternate` of kReadMark holding the block as
    // read.
    // How many blocks this thread parsed with content but neither.
    static uint64_t alternates_dropped();

private:
    void* m_doc = nullptr;
};

// The corrupt-file exception a package that cannot be read raises.
[[noreturn]] void corrupt_package(std::string_view why);

// What one load may read in all, across its parts and the packages embedded
// in them: while a budget lives on a thread, every package part read, every
// XML element parsed and every object the model makes there is charged to
// it, and going past it raises the corrupt-file exception. Budgets do not
// nest: an inner one is ignored.
class ReadBudget {
public:
    ReadBudget(uint64_t bytes, uint64_t elements, uint64_t objects);
    ~ReadBudget();
    ReadBudget(const ReadBudget&) = delete;
    ReadBudget& operator=(const ReadBudget&) = delete;

    static void charge_bytes(uint64_t bytes);
    // Whether charge_bytes(bytes) would pass now.
    static bool admits(uint64_t bytes);
    static void charge_elements(uint64_t elements);
    // The objects made on this thread since the budget began and the
    // `ahead` a reader is about to make, against it (readers call it as they
    // make objects).
    static void charge_objects(uint64_t ahead = 0);

private:
    bool m_active = false;
};

// The budget of one load of a file of `size` bytes (a package, an
// OpenDocument file): its bytes and elements, and the objects the model
// makes of it, at most so many per byte of the file beyond a floor.
class LoadBudget : public ReadBudget {
public:
    explicit LoadBudget(std::size_t size);
};
// A part holds at most this many elements whatever the budget.
constexpr uint64_t kMaxPartElements = uint64_t{4} << 20;

// Base64 of bytes, for binary data in markup.
std::string base64(const uint8_t* data, std::size_t length);

template <typename Data>
std::string base64(const Data& data) {
    return base64(reinterpret_cast<const uint8_t*>(data.data()), data.size());
}

// The bytes base64 text holds (white space between its characters left out); nullopt where it is no base64.
std::optional<Bytes> from_base64(std::string_view text);

}  // namespace velmora::standin::ooxml
