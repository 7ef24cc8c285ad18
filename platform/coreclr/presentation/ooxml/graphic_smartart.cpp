// SmartArt diagrams as p:graphicFrame holding dgm:relIds: the data model
// (nodes, their connections and texts), the layout, quick style and colours
// parts, and the drawing of the diagram's shapes its producer stores.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gen_ns_smartart_members.h"
#include "gen_shapes_enums_delegates.h"
#include "presentation/fill/fill_model.h"
#include "presentation/model/model.h"
#include "presentation/model/values.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/graphic_frame.h"
#include "presentation/ooxml/package.h"
#include "presentation/ooxml/package_types.h"
#include "presentation/shapes/shape_geometry.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/model/access.h"
#include "presentation/smartart/smartart_tree.h"
#include "presentation/text/text_model.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml::frames {

namespace {

namespace sa = velmora::standin::smartart;
namespace sh = velmora::standin::shapes;
namespace ens = enums::Velmora::Dudeze::SmartArt;
namespace en = enums::Velmora::Dudeze;

// This one address serves below as the namespace of the dgm elements, as the graphic's uri handed
// to open_frame, and as the minVer value of the drawing extension.
constexpr const char* kDgm = kDiagramUri;
constexpr const char* kDsp = "http://schemas.microsoft.com/office/drawing/2008/diagram";
// Holds the same text as kDsp but marks the extension entry itself, while kDsp is the namespace of
// the dsp elements in and behind it.
constexpr const char* kDrawingExtUri = "http://schemas.microsoft.com/office/drawing/2008/diagram";
constexpr const char* kIdPrefix = "urn:microsoft.com/office/officeart/2005/8/";

// The diagram's parts: relationship type, content type, part name prefix,
// the dgm:relIds attribute naming it, the properties keeping its bytes and
// the name it was read from (written under that name where it is free).
struct DiagramPart {
    const char* rel_type;
    const char* content_type;
    const char* prefix;
    const char* attribute;
    const char* kept;
    const char* read_name;
};
constexpr DiagramPart kData = {rel::diagram_data, ct::diagram_data,
                               "/ppt/diagrams/data", "dm", "StoredDataPart", "StoredDataName"};
constexpr DiagramPart kLayout = {rel::diagram_layout, ct::diagram_layout,
                                 "/ppt/diagrams/layout", "lo", "StoredLayoutPart", "StoredLayoutName"};
constexpr DiagramPart kStyle = {rel::diagram_quick_style, ct::diagram_style,
                                "/ppt/diagrams/quickStyle", "qs", "StoredStylePart", "StoredStyleName"};
constexpr DiagramPart kColors = {rel::diagram_colors, ct::diagram_colors,
                                 "/ppt/diagrams/colors", "cs", "StoredColorsPart", "StoredColorsName"};
// The attribute is null because dgm:relIds has no entry for the drawing: its relationship id
// stands in the data model's extension. It therefore has to go through the part_bytes overload
// taking an id, not the one that looks up part.attribute.
constexpr DiagramPart kDrawing = {rel::diagram_drawing, ct::diagram_drawing,
                                  "/ppt/diagrams/drawing", nullptr, "StoredDrawingPart", "StoredDrawingName"};
// The drawing's relationship id as the stored data part names it.
constexpr const char* kStoredDrawingId = "StoredDrawingId";

// The text after the last slash, so "a/b/c" gives "c"; an id without a slash comes back whole, and
// one ending in a slash gives an empty string.
std::string last_segment(const std::string& id) {
    std::size_t slash = id.rfind('/');
    return slash == std::string::npos ? id : id.substr(slash + 1);
}

// A layout with no built-in id is written under an id of our own naming its value.
constexpr std::string_view kOwnLayoutId = "urn:velmora/smartart/layout/";

// Inverse of layout_id. An id under kOwnLayoutId carries the enum value in decimal, any other id
// is looked up by its last segment, and whatever neither way resolves becomes Custom, so a layout
// always has a value.
int64_t layout_of(const std::string& id) {
    if (id.compare(0, kOwnLayoutId.size(), kOwnLayoutId) == 0) {
        const std::string digits = id.substr(kOwnLayoutId.size());
        // The checks run in this order so that std::stoll sees one to nine digits and nothing
        // else: it can then neither throw nor overflow. A number that is no member of the enum
        // falls through to Custom.
        if (!digits.empty() && digits.size() < 10 && digits.find_first_not_of("0123456789") == std::string::npos &&
            gen::is_member(ens::SmartArtLayoutType, std::stoll(digits)))
            return std::stoll(digits);
        return ens::SmartArtLayoutType::Custom;
    }
    return ens::SmartArtLayoutType::from_xml(last_segment(id)).value_or(ens::SmartArtLayoutType::Custom);
}

// A layout with a token gets the standard urn. One without gets our own urn ending in its number,
// for example "urn:velmora/smartart/layout/" followed by the value, which layout_of turns back
// into the same member.
std::string layout_id(int64_t layout) {
    if (const char* segment = ens::SmartArtLayoutType::to_xml(layout))
        return std::string(kIdPrefix) + "layout/" + segment;
    // A value outside the enum is written as Custom, since layout_of would refuse its number
    // anyway.
    if (!gen::is_member(ens::SmartArtLayoutType, layout)) layout = ens::SmartArtLayoutType::Custom;
    return std::string(kOwnLayoutId) + std::to_string(layout);
}

// Quick styles and colours by the last segment of their unique id.
std::optional<int64_t> style_of(const std::string& id) {
    return ens::SmartArtQuickStyleType::from_xml(last_segment(id));
}

// Unlike layouts, a style without a token is not written under its number: it falls back to
// SimpleFill, so such a value does not survive a write and a read. colors_id does the same with
// ColoredFillAccent1.
std::string style_id(int64_t style) {
    const char* name = ens::SmartArtQuickStyleType::to_xml(style);
    if (!name) name = ens::SmartArtQuickStyleType::to_xml(ens::SmartArtQuickStyleType::SimpleFill);
    return std::string(kIdPrefix) + "quickstyle/" + name;
}

std::optional<int64_t> colors_of(const std::string& id) { return ens::SmartArtColorType::from_xml(last_segment(id)); }

std::string colors_id(int64_t colors) {
    const char* name = ens::SmartArtColorType::to_xml(colors);
    if (!name) name = ens::SmartArtColorType::to_xml(ens::SmartArtColorType::ColoredFillAccent1);
    return std::string(kIdPrefix) + "colors/" + name;
}

// The unique id of a stored layout, style or colours part ("" when none).
std::string unique_id(const gen::GenObject& diagram, const DiagramPart& part) {
    // Parses the kept bytes anew on each call; the part's name prefix stands in as the document's
    // name. write_smart_art compares the result with the diagram's present value to decide whether
    // the kept part still fits.
    gen::Value v = diagram.get(part.kept);
    auto* bytes = std::get_if<std::vector<uint8_t>>(&v);
    if (!bytes || bytes->empty()) return {};
    XmlDocument doc(*bytes, part.prefix);
    return doc.root().attr("uniqueId").value_or("");
}

// Returns a copy, empty both when the property is absent and when it holds something other than
// bytes. Callers take an empty result as "write this part from the model".
Bytes stored_bytes(const gen::GenObject& diagram, const char* name) {
    gen::Value v = diagram.get(name);
    auto* bytes = std::get_if<std::vector<uint8_t>>(&v);
    return bytes ? *bytes : Bytes{};
}

// Works on the raw text, not on parsed XML. The search resumes after each hit in the source, so
// text put in by `to` is not searched again. `from` must not be empty: an empty match would not
// move `at` forward.
Bytes replace_all(Bytes data, std::string_view from, std::string_view to) {
    std::string text(data.begin(), data.end()), out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t hit; (hit = text.find(from, at)) != std::string::npos; at = hit + from.size())
        out.append(text, at, hit - at).append(to);
    out.append(text, at, std::string::npos);
    return Bytes(out.begin(), out.end());
}

// Whether a part's XML names relationships of its own (pictures, links): an
// attribute of a prefix it binds to the relationships namespace. Such a
// part's bytes are not kept, its relationships being another part's.
bool names_relationships(const Bytes& data) {
    const std::string text(data.begin(), data.end());
    const std::string bound = std::string("=\"") + ns::r + "\"";
    // Each hit of the namespace address in quotes is traced back to the attribute that binds it.
    // For xmlns:r the last colon before the hit and the hit itself enclose the prefix "r".
    for (std::size_t at = text.find(bound); at != std::string::npos; at = text.find(bound, at + 1)) {
        std::size_t colon = text.rfind(':', at), start = text.rfind(' ', at);
        // A colon before the last space belongs to an earlier attribute, so this binding has no
        // prefix. A default namespace does not apply to attributes and can be passed over.
        if (colon == std::string::npos || start == std::string::npos || colon < start) continue;
        // With the prefix "r" this looks for " r:" and then requires an equals sign to end the
        // name, as in r:embed. The leading space keeps out element names, and a prefix that is
        // bound but unused does not count.
        const std::string use = " " + text.substr(colon + 1, at - colon - 1) + ":";
        for (std::size_t hit = text.find(use); hit != std::string::npos; hit = text.find(use, hit + 1)) {
            std::size_t end = text.find_first_of("=> /", hit + use.size());
            if (end != std::string::npos && text[end] == '=') return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- reading

struct Point {
    // The point's type attribute, "node" where the file gives none; is_node_point and the search
    // for the document point rely on that default.
    std::string type;
    // The element itself, kept so that build can read its text and read_smart_art the document
    // point's prSet later on.
    XmlNode node;
};

struct DataModel {
    // Keyed by model id, hence iterated in the ids' string order; `order` exists because that is
    // not the order of the file.
    std::map<std::string, Point> points;
    std::vector<std::string> order;  // the points' ids as the model lists them
    // parent's model id -> (order, child's model id)
    std::map<std::string, std::vector<std::pair<int64_t, std::string>>> children;
};

// Gathers points and parent links without judging the tree: links may still loop, repeat a child
// or name a point that does not exist. build sorts that out as it walks.
DataModel parse_model(const XmlNode& root) {
    DataModel m;
    for (const XmlNode& pt : root.child(kDgm, "ptLst").children(kDgm, "pt")) {
        std::string id = pt.attr("modelId").value_or("");
        // emplace refuses an id already present, so the first point with an id wins and `order`
        // lists each id once. Points without an id are dropped, which leaves the empty key free
        // for read_smart_art's loose nodes.
        if (!id.empty() && m.points.emplace(id, Point{pt.attr("type").value_or("node"), pt}).second) m.order.push_back(id);
    }
    for (const XmlNode& cxn : root.child(kDgm, "cxnLst").children(kDgm, "cxn")) {
        std::string type = cxn.attr("type").value_or("parOf");
        // Connections of other types do not express parent and child, so they must not reach the
        // tree. A missing type means parOf, which is also why data_xml writes no type.
        if (type != "parOf") continue;
        std::string from = cxn.attr("srcId").value_or(""), to = cxn.attr("destId").value_or("");
        if (from.empty() || to.empty() || from == to) continue;
        m.children[from].emplace_back(cxn.int_attr("srcOrd").value_or(0), to);
    }
    // Sorting on srcOrd alone and stably keeps the file's order between equal values, and a
    // missing srcOrd counts as 0. The orders 1, 0, 0 therefore give the second, the third, then
    // the first child.
    for (auto& [parent, list] : m.children)
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return m;
}

bool is_node_point(const Point& p) { return p.type == "node" || p.type == "asst"; }

// The nodes under `parent` in their order, each point once: a model whose
// connections loop reads each node where it is first reached. Depth first
// with a stack of its own; nodes nested past kMaxSmartArtDepth levels, or
// more than kMaxSmartArtNodes, are a damaged package.
void build(const DataModel& m, const std::string& parent, gen::GenObject& into, PartSource& source,
           std::set<std::string>& seen) {
    using Children = std::vector<std::pair<int64_t, std::string>>;
    // One level of the walk: a parent's child list, the next child to take and the collection that
    // receives the nodes. The lists belong to the data model, which does not change during the
    // walk, so the pointers stay valid.
    struct Open {
        const Children* children;
        std::size_t next;
        gen::GenObject* into;
    };
    auto children_of = [&](const std::string& id) -> const Children* {
        auto found = m.children.find(id);
        return found == m.children.end() ? nullptr : &found->second;
    };
    std::vector<Open> stack;
    if (const Children* roots = children_of(parent)) stack.push_back({roots, 0, &into});
    while (!stack.empty()) {
        // This reference is valid until the push at the loop's end, which may move the stack's
        // storage. Nothing after that push may use it; `id` refers into the data model and is not
        // affected.
        Open& open = stack.back();
        if (open.next == open.children->size()) {
            stack.pop_back();
            continue;
        }
        const std::string& id = (*open.children)[open.next++].second;
        auto point = m.points.find(id);
        // The order matters: an id enters `seen` only once it is known to be a node point. A
        // repeated or unknown id is skipped along with whatever hangs below it, and that is what
        // ends a loop of connections.
        if (point == m.points.end() || !is_node_point(point->second) || !seen.insert(id).second) continue;
        // `seen` is shared by both calls read_smart_art makes, so the limit applies to the diagram
        // as a whole and not to one call.
        if (seen.size() > sa::kMaxSmartArtNodes)
            corrupt_package("a SmartArt diagram holds more than " + std::to_string(sa::kMaxSmartArtNodes) + " nodes");
        Gen node = sa::new_node();
        open.into->add_item(ObjectPtr(node));
        if (point->second.type == "asst") model::set(*node, field::IsAssistant, true);
        // The text is read through `source`, which must be the data part's own, since relationship
        // ids inside the text are resolved there.
        if (XmlNode t = point->second.node.child(kDgm, "t")) read_text_body(t, source, *text::ensure_frame(*node));
        if (const Children* below = children_of(id)) {
            // The stack's size equals the level of the node at hand: 1 for a root, 2 for its
            // child. A node on level kMaxSmartArtDepth that has a child list is thus refused
            // before a deeper level is opened.
            if (stack.size() >= static_cast<std::size_t>(sa::kMaxSmartArtDepth))
                corrupt_package("a SmartArt diagram's nodes nest more than " + std::to_string(sa::kMaxSmartArtDepth) +
                                " deep");
            stack.push_back({below, 0, sa::children_of(*node).get()});
        }
    }
}

// A part's bytes, its name read noted on `diagram`.
std::optional<Bytes> part_bytes(PartSource& source, const std::string& id, const DiagramPart& part,
                                gen::GenObject& diagram) {
    // The name is noted only when the part was found. write_smart_art later hands it to
    // add_part_as through the same DiagramPart entry.
    std::string name;
    std::optional<Bytes> data = source.related_part(id, nullptr, &name);
    if (data && !name.empty()) diagram.set(part.read_name, utf8_to_utf16(name));
    return data;
}

std::optional<Bytes> part_bytes(PartSource& source, const XmlNode& rel_ids, const DiagramPart& part,
                                gen::GenObject& diagram) {
    // The id is an attribute in the relationships namespace, such as r:lo. Without it the result
    // is nullopt, just as for a part that cannot be found.
    std::optional<std::string> id = rel_ids.attr(part.attribute, ns::r);
    return id ? part_bytes(source, *id, part, diagram) : std::nullopt;
}

// The stored drawing's shapes (its dsp shapes read as the slide's own).
Gen read_drawing(const Bytes& bytes, PartSource& drawing_source) {
    // Swapping the namespace address in the text before parsing makes each dsp element a p element
    // whatever its prefix, so read_shapes can take the tree as if it were a slide's.
    Bytes as_slide = replace_all(bytes, kDsp, ns::p);
    XmlDocument doc(as_slide, drawing_source.part_name());
    XmlNode tree = doc.root().child(ns::p, "spTree");
    // A drawing without a shape tree gives null, and read_smart_art then goes on to the next
    // extension.
    if (!tree) return nullptr;
    Gen shapes = gen::make_object("Velmora.Dudeze.ShapeCollection");
    read_shapes(tree, drawing_source, *shapes);
    return shapes;
}

// ---------------------------------------------------------------- writing

void open_root(XmlWriter& xml, const char* element) {
    // Leaves the element open so that the caller can add attributes and children; the caller
    // closes it.
    xml.open(element).attr("xmlns:dgm", kDgm).attr("xmlns:a", ns::a).attr("xmlns:r", ns::r);
}

// The smallest definition that still names itself: the root with its uniqueId and one named child.
// It carries no layout rules or formatting, and it is used where no kept part matches the
// diagram's value.
Bytes definition_xml(const char* element, const std::string& id, const char* inner, const char* inner_name) {
    XmlWriter xml;
    open_root(xml, element);
    xml.attr("uniqueId", id);
    xml.open(inner).attr("name", inner_name).close();
    xml.close();
    return xml.finish();
}

void write_point_text(XmlWriter& xml, PartSink& sink, gen::GenObject& node, const char* element) {
    if (Gen frame = text::frame_of(node)) {
        write_text_body(xml, sink, *frame, element);
        return;
    }
    // A node without a text frame still gets a body with one empty paragraph, under whichever
    // element name the caller passes.
    xml.open(element).leaf("a:bodyPr").leaf("a:lstStyle").open("a:p").leaf("a:endParaRPr").close().close();
}

// Model ids: the document point 0, node i (in all_nodes order) i + 1, its
// connection and transition points after every node.
Bytes data_xml(PartSink& sink, gen::GenObject& diagram, const std::string& drawing_id) {
    // With three nodes the ids run 1 to 3 for nodes, 4 to 6 for parent transitions, 7 to 9 for
    // sibling transitions and 10 to 12 for connections. The formulas in the loops below must
    // agree, as points and connections refer to each other by these numbers.
    sa::check_savable(diagram);
    std::vector<sa::PlacedNode> placed = sa::placed_nodes(diagram);
    std::vector<Gen> nodes;
    nodes.reserve(placed.size());
    for (const sa::PlacedNode& each : placed) nodes.push_back(each.node);
    std::unordered_map<const gen::GenObject*, int64_t> id;
    for (std::size_t i = 0; i < nodes.size(); ++i) id[nodes[i].get()] = static_cast<int64_t>(i) + 1;
    const int64_t n = static_cast<int64_t>(nodes.size());
    // Returns 0, the document point, for a root node and equally for a parent that is not among
    // the placed nodes, so each connection has a source that exists.
    auto parent_id = [&](std::size_t i) {
        auto found = placed[i].parent ? id.find(placed[i].parent) : id.end();
        return found == id.end() ? int64_t{0} : found->second;
    };
    XmlWriter xml;
    open_root(xml, "dgm:dataModel");
    xml.open("dgm:ptLst");
    xml.open("dgm:pt").attr("modelId", int64_t{0}).attr("type", "doc");
    // The three type ids repeat what the definition parts say of themselves. read_smart_art falls
    // back on them when a definition is missing or has no uniqueId.
    xml.open("dgm:prSet")
        .attr("loTypeId", layout_id(model::int_of(diagram, prop::Layout)))
        .attr("qsTypeId", style_id(model::get(diagram, field::QuickStyle)))
        .attr("csTypeId", colors_id(model::get_or(diagram, field::ColorStyle, ens::SmartArtColorType::ColoredFillAccent1)));
    if (frames::flag(diagram, prop::IsReversed)) xml.open("dgm:presLayoutVars").open("dgm:dir").attr("val", "rev").close().close();
    xml.close();
    xml.leaf("dgm:spPr");
    xml.open("dgm:t").leaf("a:bodyPr").leaf("a:lstStyle").open("a:p").leaf("a:endParaRPr").close().close();
    xml.close();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        xml.open("dgm:pt").attr("modelId", id[nodes[i].get()]);
        if (frames::flag(*nodes[i], prop::IsAssistant)) xml.attr("type", "asst");
        xml.leaf("dgm:prSet").leaf("dgm:spPr");
        write_point_text(xml, sink, *nodes[i], "dgm:t");
        xml.close();
    }
    for (int64_t i = 0; i < n; ++i)
        for (const char* type : {"parTrans", "sibTrans"}) {
            // For node i = 1 of 3 this gives parTrans 5 and sibTrans 8, both pointing at
            // connection 11. The connection written below names the same two ids.
            const int64_t own = type[0] == 'p' ? n + 1 + i : 2 * n + 1 + i;
            xml.open("dgm:pt").attr("modelId", own).attr("type", type).attr("cxnId", 3 * n + 1 + i);
            xml.leaf("dgm:prSet").leaf("dgm:spPr");
            xml.open("dgm:t").leaf("a:bodyPr").leaf("a:lstStyle").open("a:p").leaf("a:endParaRPr").close().close();
            xml.close();
        }
    xml.close();  // ptLst
    xml.open("dgm:cxnLst");
    for (int64_t i = 0; i < n; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        // destId i + 1 is the id given to node i above. srcOrd is its place among its siblings,
        // the value parse_model sorts by when the file is read again.
        xml.open("dgm:cxn").attr("modelId", 3 * n + 1 + i).attr("srcId", parent_id(at)).attr("destId", i + 1);
        xml.attr("srcOrd", static_cast<int64_t>(placed[at].position));
        xml.attr("destOrd", int64_t{0}).attr("parTransId", n + 1 + i).attr("sibTransId", 2 * n + 1 + i).close();
    }
    xml.close();
    xml.leaf("dgm:bg").leaf("dgm:whole");
    // The extension is what leads a reader from the data model to the drawing, so the drawing's
    // relationship id has to be known before this part is written.
    if (!drawing_id.empty()) {
        xml.open("dgm:extLst").open("a:ext").attr("uri", kDrawingExtUri);
        xml.open("dsp:dataModelExt").attr("xmlns:dsp", kDsp).attr("relId", drawing_id).attr("minVer", kDgm).close();
        xml.close().close();
    }
    xml.close();
    return xml.finish();
}

const char* preset_of(const gen::GenObject& shape) {
    const char* name = en::ShapeType::to_xml(sh::shape_type_of(shape));
    return name ? name : "roundRect";
}

bool has_own_fill(const gen::GenObject& shape, const char* name) {
    Gen format = model::property(shape, name);
    if (!format) return false;
    // A line's fill sits one level deeper, in the line format's own FillFormat. The string_view
    // makes this a comparison of text, not of pointers.
    if (std::string_view(name) == prop::LineFormat) format = model::get(*format, field::FillFormat);
    return format && model::get_or(*format, field::FillType, fill::fill_type(fill::FillKind::not_defined)) !=
                         fill::fill_type(fill::FillKind::not_defined);
}

// The diagram's node shapes as dsp shapes; a shape given no fill or line
// of its own is drawn in the colours' first accent with a light outline.
Bytes drawing_xml(PartSink& sink, gen::GenObject& diagram) {
    // Shapes and nodes are paired by index. Shape i carries the modelId i + 1, the id data_xml
    // gives node i, so the two lists and the placed nodes must keep one order.
    std::vector<Gen> nodes = sa::all_nodes(diagram);
    std::vector<Gen> shapes = sa::node_shapes(diagram);
    XmlWriter xml;
    xml.open("dsp:drawing").attr("xmlns:dgm", kDgm).attr("xmlns:dsp", kDsp).attr("xmlns:a", ns::a).attr("xmlns:r", ns::r);
    xml.open("dsp:spTree").open("dsp:nvGrpSpPr");
    xml.open("dsp:cNvPr").attr("id", int64_t{0}).attr("name", "").close().leaf("dsp:cNvGrpSpPr").close();
    xml.leaf("dsp:grpSpPr");
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        gen::GenObject& shape = *shapes[i];
        xml.open("dsp:sp").attr("modelId", static_cast<int64_t>(i) + 1);
        xml.open("dsp:nvSpPr").open("dsp:cNvPr").attr("id", int64_t{0}).attr("name", "").close().leaf("dsp:cNvSpPr").close();
        xml.open("dsp:spPr");
        write_xfrm(xml, shape, "a:xfrm");
        xml.open("a:prstGeom").attr("prst", preset_of(shape)).leaf("a:avLst").close();
        if (has_own_fill(shape, prop::FillFormat)) write_fill(xml, sink, *model::get(shape, field::FillFormat));
        else xml.open("a:solidFill").open("a:schemeClr").attr("val", "accent1").close().close();
        if (has_own_fill(shape, prop::LineFormat)) write_line(xml, sink, *model::get(shape, field::LineFormat));
        else xml.open("a:ln").attr("w", int64_t{12700}).open("a:solidFill").open("a:schemeClr").attr("val", "lt1").close().close().close();
        xml.close();  // spPr
        // There may be more shapes than nodes; those past the nodes are written without text.
        if (i < nodes.size()) write_point_text(xml, sink, *nodes[i], "dsp:txBody");
        xml.close();
    }
    xml.close().close();
    return xml.finish();
}

}  // namespace

bool is_smart_art(const gen::GenObject& shape) { return sa::is_diagram(shape); }

void write_smart_art(XmlWriter& xml, PartSink& sink, const gen::GenObject& shape) {
    auto& diagram = const_cast<gen::GenObject&>(shape);
    // the stored parts while the diagram is as read; else the parts of the model
    gen::Value state = diagram.get(sa::kStoredState);
    auto* read_state = std::get_if<std::u16string>(&state);
    // read_smart_art stores drawn_state as its last step. If the state computed now differs, the
    // diagram was changed since, and the kept drawing and data no longer describe it. A diagram
    // that was not read has no state and is written from the model.
    const bool as_read = read_state && *read_state == sa::drawn_state(diagram);
    Bytes drawing = as_read ? stored_bytes(diagram, kDrawing.kept) : Bytes{};
    Bytes data = as_read ? stored_bytes(diagram, kData.kept) : Bytes{};
    // Each part is filled through the sink passed to its callback, so relationships made while
    // filling belong to that part and not to the slide.
    auto add = [&](const DiagramPart& part, std::function<Bytes(PartSink&)> fill) {
        return sink.add_part_as(text_of(diagram, part.read_name), part.prefix, ".xml", part.content_type, part.rel_type,
                                fill);
    };
    // The drawing goes first because the data part has to name its relationship id.
    std::string drawing_id =
        add(kDrawing, [&](PartSink& own) { return drawing.empty() ? drawing_xml(own, diagram) : drawing; });
    std::string dm = add(kData, [&](PartSink& own) {
        if (data.empty()) return data_xml(own, diagram, drawing_id);
        std::string old = frames::text_of(diagram, kStoredDrawingId);
        // The kept data still names the drawing by the id it was read with, and the drawing has
        // just been given another. Matching the whole attribute with its quotes turns "rId6" into
        // the new id without touching "rId60".
        return old.empty() ? data : replace_all(data, "relId=\"" + old + "\"", "relId=\"" + drawing_id + "\"");
    });
    // a definition part kept while the diagram's value is the one it names
    auto definition = [&](const DiagramPart& part, bool same, const char* element, const std::string& id,
                          const char* inner, const char* inner_name) {
        Bytes kept = stored_bytes(diagram, part.kept);
        // `same` is captured by value, while `kept`, `id` and the others are held by reference.
        // The callback must therefore run before this lambda returns.
        return add(part, [&, same](PartSink&) {
            return same && !kept.empty() ? kept : definition_xml(element, id, inner, inner_name);
        });
    };
    const int64_t layout = model::int_of(diagram, prop::Layout);
    const int64_t style = model::get(diagram, field::QuickStyle);
    const int64_t colors = model::get_or(diagram, field::ColorStyle, ens::SmartArtColorType::ColoredFillAccent1);
    // An id layout_of does not know reads as Custom, so a foreign layout part is kept for as long
    // as the diagram's layout stays Custom.
    std::string lo = definition(kLayout, layout_of(unique_id(diagram, kLayout)) == layout, "dgm:layoutDef",
                                layout_id(layout), "dgm:layoutNode", "diagram");
    // Here an unknown id gives nullopt, which equals no value, so the part is written anew. The
    // colours below follow the same rule.
    std::string qs = definition(kStyle, style_of(unique_id(diagram, kStyle)) == style, "dgm:styleDef",
                                style_id(style), "dgm:styleLbl", "node0");
    std::string cs = definition(kColors, colors_of(unique_id(diagram, kColors)) == colors, "dgm:colorsDef",
                                colors_id(colors), "dgm:styleLbl", "node0");
    // The frame is opened after the parts are added, as relIds needs their four relationship ids.
    open_frame(xml, shape, kDgm, &sink);
    xml.open("dgm:relIds").attr("xmlns:dgm", kDgm).attr("r:dm", dm).attr("r:lo", lo).attr("r:qs", qs).attr("r:cs", cs);
    xml.close();
    close_frame(xml);
}

bool read_smart_art(const XmlNode& frame, const XmlNode& rel_ids, PartSource& source, gen::GenObject& shapes) {
    // Returns false, with nothing added to `shapes`, when the data model is missing or has another
    // root element. Damage found while building the tree goes through corrupt_package instead.
    std::optional<std::string> dm_id = rel_ids.attr("dm", ns::r);
    std::string data_name;
    std::optional<Bytes> data = dm_id ? source.related_part(*dm_id, nullptr, &data_name) : std::nullopt;
    if (!data) {
        source.warn("a SmartArt diagram without its data model dropped");
        return false;
    }
    // Relationship ids inside the data part are resolved by that part's own source; the slide's
    // serves where there is none.
    std::unique_ptr<PartSource> dm_source = source.source_of(*dm_id);
    PartSource& data_source = dm_source ? *dm_source : source;
    XmlDocument doc(*data, data_source.part_name());
    XmlNode root = doc.root();
    if (!root.is(kDgm, "dataModel")) {
        source.warn("a SmartArt diagram without its data model dropped");
        return false;
    }
    Gen diagram = gen::make_object(sa::kDiagram);
    if (!data_name.empty()) diagram->set(kData.read_name, utf8_to_utf16(data_name));
    DataModel m = parse_model(root);
    std::string doc_id;
    for (const auto& [id, point] : m.points)
        if (point.type == "doc") doc_id = id;
    Gen roots = gen::make_object("Velmora.Dudeze.SmartArt.ISmartArtNodeCollection");
    model::set(*diagram, field::Nodes, ObjectPtr(roots));
    std::set<std::string> seen;
    if (!doc_id.empty()) build(m, doc_id, *roots, data_source, seen);
    // nodes the document's tree does not reach: roots in the model's order (no point's id is empty)
    auto& loose = m.children[""];
    // An unreached node may itself have children. As the walk goes depth first, a child listed
    // after its parent is placed beneath it, and its own entry among the roots is then skipped
    // through `seen`.
    for (const std::string& id : m.order)
        if (is_node_point(m.points[id]) && !seen.count(id)) loose.emplace_back(0, id);
    build(m, "", *roots, data_source, seen);

    // the definitions' unique ids, else the document point's
    XmlNode pr_set = doc_id.empty() ? XmlNode{} : m.points[doc_id].node.child(kDgm, "prSet");
    // Besides returning the id, this keeps the part's bytes on the diagram, which write_smart_art
    // needs; it must run for a part even if the id turns out to be unknown. The part's own
    // uniqueId takes precedence over the document point's attribute.
    auto definition_id = [&](const DiagramPart& part, const char* fallback) {
        std::string id;
        if (std::optional<Bytes> bytes = part_bytes(source, rel_ids, part, *diagram)) {
            diagram->set(part.kept, *bytes);
            XmlDocument def(*bytes, part.prefix);
            id = def.root().attr("uniqueId").value_or("");
        }
        if (id.empty() && pr_set) id = pr_set.attr(fallback).value_or("");
        return id;
    };
    diagram->set(prop::Layout, layout_of(definition_id(kLayout, "loTypeId")));
    // An unknown id leaves the property unset, whereas an unknown layout is set to Custom.
    if (auto v = style_of(definition_id(kStyle, "qsTypeId"))) model::set(*diagram, field::QuickStyle, *v);
    if (auto v = colors_of(definition_id(kColors, "csTypeId"))) model::set(*diagram, field::ColorStyle, *v);
    bool keep_data = !names_relationships(*data);
    if (XmlNode dir = pr_set.child(kDgm, "presLayoutVars").child(kDgm, "dir"))
        if (dir.attr("val").value_or("norm") == "rev") model::set(*diagram, field::IsReversed, true);

    // the stored drawing, named from the data model's extension
    XmlNode ext_list = root.child(kDgm, "extLst");
    for (const XmlNode& ext : ext_list ? ext_list.children(ns::a, "ext") : std::vector<XmlNode>{}) {
        XmlNode data_ext = ext.child(kDsp, "dataModelExt");
        std::optional<std::string> id = data_ext ? data_ext.attr("relId") : std::nullopt;
        if (!id || id->empty()) continue;
        // The drawing's id may belong to the slide's relationships or to the data part's. `holder`
        // remembers which source resolved it, because the drawing's own source must be asked of
        // the same one.
        PartSource* holder = &source;
        std::optional<Bytes> drawing = part_bytes(source, *id, kDrawing, *diagram);
        if (!drawing && dm_source) drawing = part_bytes(*dm_source, *id, kDrawing, *diagram), holder = dm_source.get();
        if (!drawing) continue;
        std::unique_ptr<PartSource> drawing_source = holder->source_of(*id);
        Gen stored = read_drawing(*drawing, drawing_source ? *drawing_source : *holder);
        if (!stored) continue;
        // Data and drawing are kept together or not at all: the data's bytes name the drawing, so
        // if either refers to relationships of its own, both are written from the model. The
        // shapes read are stored in both cases.
        if (keep_data && !names_relationships(*drawing)) {
            diagram->set(kDrawing.kept, *drawing);
            diagram->set(kStoredDrawingId, utf8_to_utf16(*id));
        } else {
            keep_data = false;
        }
        diagram->set(sa::kStoredDrawing, ObjectPtr(stored));
        break;
    }
    // parts naming relationships of their own are written again from the model
    if (keep_data) diagram->set(kData.kept, *data);
    else source.warn("pictures and links inside a SmartArt diagram's parts not kept");
    place_shape(shapes, diagram, frame, source);
    // Taken last, after the nodes, properties, stored drawing and placement are set, so that an
    // untouched diagram gives the same state again when it is written.
    diagram->set(sa::kStoredState, sa::drawn_state(*diagram));
    return true;
}

}  // namespace velmora::standin::ooxml::frames
