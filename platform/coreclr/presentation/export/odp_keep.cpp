// The package and document markup the model does not read, kept for an ODP save (odp_keep.h).
#include "presentation/export/odp_keep.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "presentation/export/odp_common.h"
#include "presentation/export/markup_text.h"
#include "presentation/export/odp_layers.h"
#include "presentation/media/media_model.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/tables/table_grid.h"
#include "presentation/text/text_model.h"
#include "standin.h"

namespace velmora::standin::presentation::odf::keep {

namespace {

namespace ox = velmora::standin::ooxml;
namespace tb = velmora::standin::tables;
namespace tx = velmora::standin::text;
using ox::XmlNode;
using ox::XmlWriter;
using Gen = std::shared_ptr<gen::GenObject>;

// Notes on the presentation: records split by kRecord, their fields by kField (control characters XML never holds).
constexpr const char* kNotedScripts = "odf/scripts";
constexpr const char* kNotedContentFaces = "odf/faces/content";
constexpr const char* kNotedStylesFaces = "odf/faces/styles";
constexpr const char* kNotedMasters = "odf/masters-set";      // draw:layer-set and style:handout-master
constexpr const char* kNotedHandoutStyles = "odf/handout-styles";  // its page layout and page style
constexpr const char* kNotedHandoutLayout = "odf/handout-layout";  // its presentation page layout
constexpr const char* kNotedLayers = "odf/layers";  // the layer set's names, each with "-" where it hides its shapes
constexpr const char* kNotedLayer = "odf/layer";    // on a shape: the layer it was read on
constexpr const char* kNotedPictures = "odf/pictures";  // name, "+" and its media type where listed, hex digest
constexpr const char* kNotedFiles = "odf/package-files";  // path, "+" and its media type where listed, "=" and base64
// On a table: what it shows of the table read, then its picture (base64).
constexpr const char* kNotedTablePreview = "odf/table-preview";
// On a notes slide: its page thumbnail's attributes (qualified name, value).
constexpr const char* kNotedNotesThumbnail = "odf/notes-thumbnail";
using ox::kept::kField;
using ox::kept::kRecord;
// The folders of a package kept as their files: LibreOffice's user interface configuration.
constexpr std::string_view kKeptFolders[] = {"Configurations2/"};
// The names the handout master's page layout and page style are written under (no name the writer gives).
constexpr const char* kHandoutLayout = "PMH1";
constexpr const char* kHandoutPageStyle = "Mhdp1";
constexpr const char* kHandoutPageLayout = "AH1";

// A content digest in hexadecimal digits: its bytes may be the notes' separators.
std::string hex_digest(const std::string& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(digest.size() * 2);
    for (unsigned char c : digest) out += kDigits[c >> 4], out += kDigits[c & 15];
    return out;
}

// Whether `path` names a file inside the package folder `folder` (no step out of it, no backslash).
bool inside(std::string_view path, std::string_view folder) {
    if (path.size() <= folder.size() || path.substr(0, folder.size()) != folder) return false;
    if (path.find('\\') != std::string_view::npos || path.find("//") != std::string_view::npos) return false;
    for (std::size_t at = 0; at <= path.size();) {
        std::size_t next = std::min(path.find('/', at), path.size());
        std::string_view step = path.substr(at, next - at);
        if (step == "." || step == "..") return false;
        at = next + 1;
    }
    return true;
}

using exporting::base64;

// The bytes of base64 noted by base64() (none where it is damaged).
Bytes unbase64(const std::string& text) { return exporting::from_base64(text).value_or(Bytes{}); }

// A style reference's value of `names` (the style's name as read -> as written), else as read.
std::string style_renamed(void* names, std::string_view, std::string_view local, std::string_view value) {
    const auto& map = *static_cast<const std::map<std::string, std::string>*>(names);
    auto found = local == "style-name" || local == "text-style-name" ? map.find(std::string(value)) : map.end();
    return found != map.end() ? found->second : std::string(value);
}

// `node` (an element of the style namespace, `element` its qualified name) again with each attribute of
// `renamed` (local name of the style or draw namespace -> value) given its new value; its children as read,
// but the styles of `styles` they name renamed.
std::string renamed(const XmlNode& node, const char* element, const std::map<std::string, std::string>& renamed,
                    const std::map<std::string, std::string>& styles = {}) {
    XmlWriter xml;
    xml.open(element);
    for (const XmlNode::Attribute& a : node.attributes()) {
        const char* prefix = prefix_of(a.ns_uri);
        if (!prefix) continue;
        std::string name = std::string(prefix) + ":" + a.local;
        auto found = renamed.find(name);
        xml.attr(name, found != renamed.end() ? found->second : a.value);
    }
    for (const XmlNode& child : node.children())
        xml.raw(styles.empty() ? child.markup() : child.markup(style_renamed, const_cast<std::map<std::string, std::string>*>(&styles)));
    xml.close();
    return xml.fragment();
}

// The automatic styles of `root` the elements below `node` name, each renamed "Mhs<n>" (no name the writer
// gives) into `names`, their markup so renamed added to `styles`.
void handout_styles(const XmlNode& node, const XmlNode& root, std::map<std::string, std::string>& names, std::string& styles) {
    for (const XmlNode& child : node.children()) {
        for (const XmlNode::Attribute& a : child.attributes()) {
            if ((a.local != "style-name" && a.local != "text-style-name") || names.count(a.value)) continue;
            XmlNode style;
            for (const char* family : {"graphic", "paragraph", "text"})
                if (!style) style = automatic_style(root, family, a.value);
            if (!style) continue;
            const std::string name = "Mhs" + std::to_string(names.size() + 1);
            names.emplace(a.value, name);
            styles += renamed(style, "style:style", {{"style:name", name}});
        }
        handout_styles(child, root, names, styles);
    }
}

// A root's font faces as records of name and markup.
std::string faces_of(const XmlNode& root) {
    std::string out;
    XmlNode decls = root.child(ns::office, "font-face-decls");
    for (const XmlNode& face : decls ? decls.children(ns::style, "font-face") : std::vector<XmlNode>{})
        ox::kept::add_record(out, ox::kept::record({face.attr("name", ns::style).value_or(""), face.markup()}));
    return out;
}

// The handout master as written (its page layout and page style renamed), and those styles.
void keep_handout(const XmlNode& masters, const XmlNode& styles_root, gen::GenObject& presentation, std::string& kept) {
    XmlNode handout = masters.child(ns::style, "handout-master");
    if (!handout) return;
    std::map<std::string, std::string> names;
    std::string styles;
    if (std::optional<std::string> layout = handout.attr("page-layout-name", ns::style))
        if (XmlNode found = automatic_style(styles_root, nullptr, *layout)) {
            names["style:page-layout-name"] = kHandoutLayout;
            styles += renamed(found, "style:page-layout", {{"style:name", kHandoutLayout}});
        }
    if (std::optional<std::string> page = handout.attr("style-name", ns::draw))
        if (XmlNode found = automatic_style(styles_root, "drawing-page", *page)) {
            names["draw:style-name"] = kHandoutPageStyle;
            styles += renamed(found, "style:style", {{"style:name", kHandoutPageStyle}});
        }
    if (std::optional<std::string> laid = handout.attr("presentation-page-layout-name", ns::presentation)) {
        XmlNode list = styles_root.child(ns::office, "styles");
        for (const XmlNode& s : list ? list.children(ns::style, "presentation-page-layout") : std::vector<XmlNode>{})
            if (s.attr("name", ns::style).value_or("") == *laid) {
                names["presentation:presentation-page-layout-name"] = kHandoutPageLayout;
                ox::kept::note(presentation, kNotedHandoutLayout,
                               renamed(s, "style:presentation-page-layout", {{"style:name", kHandoutPageLayout}}));
                break;
            }
    }
    std::map<std::string, std::string> frame_styles;
    handout_styles(handout, styles_root, frame_styles, styles);
    kept += renamed(handout, "style:handout-master", names, frame_styles);
    ox::kept::note(presentation, kNotedHandoutStyles, styles);
}

// The files of the kept folders with their manifest entries (those of folders too).
std::string package_files(const ox::PackageReader& package) {
    std::map<std::string, std::string> types = manifest_types(package);
    auto kept = [](std::string_view path) {
        for (std::string_view folder : kKeptFolders)
            if (path == folder || inside(path, folder)) return true;
        return false;
    };
    std::string out;
    auto add = [&](const std::string& path, const std::string& type, const std::string& data) {
        ox::kept::add_record(out, ox::kept::record({path, type, data}));
    };
    std::set<std::string> listed;
    for (const std::string& name : package.part_names()) {
        std::string path = name.substr(name[0] == '/' ? 1 : 0);
        if (!kept(path) || path.back() == '/') continue;
        auto type = types.find(path);
        add(path, type != types.end() ? "+" + type->second : "", "=" + base64(package.part(name)));
        listed.insert(path);
    }
    for (const auto& [path, type] : types)
        if (kept(path) && !listed.count(path)) add(path, "+" + type, "");
    return out;
}

std::string table_guard(gen::GenObject& table) {
    std::vector<Gen> rows = tb::rows(table), columns = tb::columns(table);
    std::string out = std::to_string(rows.size()) + "x" + std::to_string(columns.size());
    char number[32];
    for (const Gen& column : columns) std::snprintf(number, sizeof number, " %.2f", tb::column_width(*column)), out += number;
    for (const Gen& row : rows) std::snprintf(number, sizeof number, " %.2f", tb::row_height(*row)), out += number;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < columns.size(); ++c) {
            Gen cell = tb::cell_at(table, r, c);
            Gen frame = cell ? tx::frame_of(*cell) : nullptr;
            out += kField;
            if (frame) out += utf16_to_utf8(tx::frame_text(*frame));
        }
    return out;
}

}  // namespace

XmlNode automatic_style(const XmlNode& root, const char* family, const std::string& name) {
    XmlNode list = root.child(ns::office, "automatic-styles");
    for (const XmlNode& s : list ? list.children(ns::style, family ? "style" : "page-layout") : std::vector<XmlNode>{})
        if (s.attr("name", ns::style).value_or("") == name &&
            (!family || s.attr("family", ns::style).value_or("") == family))
            return s;
    return XmlNode();
}

void Collected::picture(const std::string& part, const Bytes& data) {
    // a name of the pictures' folder only: no other part's
    std::string name = part.substr(!part.empty() && part[0] == '/' ? 1 : 0);
    if (inside(name, "Pictures/")) m_pictures.emplace(name, hex_digest(media::content_digest(data)));
}

void Collected::finish(const XmlNode& content, const XmlNode* styles, const ox::PackageReader* package,
                       gen::GenObject& presentation) const {
    const XmlNode& styles_root = styles ? *styles : content;
    if (XmlNode scripts = content.child(ns::office, "scripts")) ox::kept::note(presentation, kNotedScripts, scripts.markup());
    ox::kept::note(presentation, kNotedContentFaces, faces_of(content));
    if (styles) ox::kept::note(presentation, kNotedStylesFaces, faces_of(*styles));
    if (XmlNode masters = styles_root.child(ns::office, "master-styles")) {
        std::string kept;
        if (XmlNode layers = masters.child(ns::draw, "layer-set")) {
            kept += layers.markup();
            std::string names;
            for (const XmlNode& layer : layers.children(ns::draw, "layer"))
                names += layer.attr("name", ns::draw).value_or("") + kField +
                         (hides_shapes(layer.attr("display", ns::draw).value_or("")) ? "-" : "") + kRecord;
            ox::kept::note(presentation, kNotedLayers, names);
        }
        keep_handout(masters, styles_root, presentation, kept);
        ox::kept::note(presentation, kNotedMasters, kept);
    }
    if (!package) return;
    std::map<std::string, std::string> types = manifest_types(*package);
    std::string pictures;
    for (const auto& [name, digest] : m_pictures) {
        auto type = types.find(name);
        ox::kept::add_record(pictures, ox::kept::record({name, type != types.end() ? "+" + type->second : "", digest}));
    }
    ox::kept::note(presentation, kNotedPictures, pictures);
    ox::kept::note(presentation, kNotedFiles, package_files(*package));
}

void shape_layer(gen::GenObject& shape, const std::optional<std::string>& layer) {
    if (layer && !layer->empty()) ox::kept::note(shape, kNotedLayer, *layer);
}

void table_preview(gen::GenObject& table, const Bytes& data) {
    if (!data.empty()) ox::kept::note(table, kNotedTablePreview, table_guard(table) + kRecord + base64(data));
}

Bytes table_preview_of(gen::GenObject& table) {
    std::string noted = ox::kept::noted(table, kNotedTablePreview);
    std::size_t at = noted.rfind(kRecord);
    if (at == std::string::npos || noted.compare(0, at, table_guard(table)) != 0) return {};
    return unbase64(noted.substr(at + 1));
}

std::string bare(const XmlNode& node) {
    return ox::kept::without_declared(node.marked_markup(nullptr, nullptr), [](std::string_view prefix, std::string_view uri) {
        const char* declared = prefix_of(uri);
        return declared && prefix == declared;
    });
}

std::string declared_attributes(const XmlNode& node, Prefixes prefix, std::string_view but) {
    std::string out;
    for (const XmlNode::Attribute& a : node.attributes())
        if (const char* p = prefix(a.ns_uri); p && !(a.local == but && a.ns_uri == ns::style))
            out += std::string(" ") + p + ":" + a.local + "=\"" + exporting::escaped(a.value) + "\"";
    return out;
}

std::string declared_content(const XmlNode& node, Prefixes prefix) {
    std::string out;
    for (const auto& [child, text] : node.content()) out += child ? declared_markup(child, prefix) : exporting::escaped(text);
    return out;
}

std::string declared_markup(const XmlNode& node, Prefixes prefix) {
    const char* own = prefix(node.namespace_uri());
    if (!own) return {};
    const std::string name = std::string(own) + ":" + std::string(node.local_name());
    const std::string inner = declared_content(node, prefix);
    return "<" + name + declared_attributes(node, prefix) + (inner.empty() ? "/>" : ">" + inner + "</" + name + ">");
}

std::string children_markup(const XmlNode& node) {
    std::string out;
    for (const XmlNode& child : node ? node.children() : std::vector<XmlNode>{}) out += bare(child);
    return out;
}

bool names_definition(std::string_view markup) {
    for (const char* attribute : {" draw:fill-gradient-name=", " draw:fill-hatch-name=", " draw:fill-image-name=",
                                  " draw:opacity-name=", " draw:stroke-dash=", " draw:marker-start=", " draw:marker-end="})
        if (markup.find(attribute) != std::string_view::npos) return true;
    return false;
}

void notes_thumbnail(const XmlNode& thumbnail, const XmlNode& page_style, const XmlNode& style,
                     gen::GenObject& notes) {
    // the notes page's style, the thumbnail's, then its attributes
    std::string out = children_markup(page_style) + kRecord + children_markup(style);
    for (const XmlNode::Attribute& a : thumbnail.attributes()) {
        const char* prefix = prefix_of(a.ns_uri);
        if (!prefix || (a.ns_uri == ns::draw && (a.local == "page-number" || a.local == "style-name"))) continue;
        out += kRecord + std::string(prefix) + ":" + a.local + kField + a.value;
    }
    ox::kept::note(notes, kNotedNotesThumbnail, out);
}

bool has_notes_thumbnail(const gen::GenObject& notes) { return !ox::kept::noted(notes, kNotedNotesThumbnail).empty(); }

void open_notes(XmlWriter& xml, const gen::GenObject& notes, int number, const StyleNamer& style) {
    std::vector<std::string> records = split(ox::kept::noted(notes, kNotedNotesThumbnail), kRecord);
    xml.open("presentation:notes");
    if (records.size() < 2) return;
    if (!records[0].empty()) xml.attr("draw:style-name", style("drawing-page", records[0]));
    xml.open("draw:page-thumbnail");
    if (!records[1].empty()) xml.attr("draw:style-name", style("graphic", records[1]));
    for (std::size_t i = 2; i < records.size(); ++i)
        if (std::size_t at = records[i].find(kField); at != std::string::npos)
            xml.attr(records[i].substr(0, at), records[i].substr(at + 1));
    xml.attr("draw:page-number", int64_t{number}).close();
}

Written::Written(const gen::GenObject& presentation) {
    m_scripts = ox::kept::noted(presentation, kNotedScripts);
    m_content_faces = ox::kept::noted(presentation, kNotedContentFaces);
    m_styles_faces = ox::kept::noted(presentation, kNotedStylesFaces);
    m_masters = ox::kept::noted(presentation, kNotedMasters);
    m_handout_styles = ox::kept::noted(presentation, kNotedHandoutStyles);
    m_handout_layout = ox::kept::noted(presentation, kNotedHandoutLayout);
    m_files = ox::kept::noted(presentation, kNotedFiles);
    for (const std::string& record : split(ox::kept::noted(presentation, kNotedLayers), kRecord))
        if (std::size_t at = record.find(kField); at != std::string::npos)
            m_layers[record.substr(0, at)] = record.substr(at + 1) == "-";
    for (const std::string& record : split(ox::kept::noted(presentation, kNotedPictures), kRecord)) {
        std::vector<std::string> fields = split(record, kField);
        if (fields.size() != 3 || fields[0].empty()) continue;
        m_held.insert(fields[0]);
        m_read.emplace(fields[2], Named{fields[0], fields[1]});
    }
}

namespace {

std::string faces_markup(const std::vector<std::string>& lists) {
    std::set<std::string> names;
    std::string out;
    for (const std::string& list : lists)
        for (const std::string& record : split(list, kRecord))
            if (std::size_t at = record.find(kField); at != std::string::npos && names.insert(record.substr(0, at)).second)
                out += record.substr(at + 1);
    return out.empty() ? out : "<office:font-face-decls>" + out + "</office:font-face-decls>";
}

}  // namespace

std::string Written::content_faces() const { return faces_markup({m_content_faces}); }
std::string Written::styles_faces() const { return faces_markup({m_styles_faces}); }
std::string Written::flat_faces() const { return faces_markup({m_styles_faces, m_content_faces}); }
std::string Written::masters() const { return m_masters; }

std::string Written::picture_name(const std::string& digest, std::size_t n, const std::string& extension,
                                  std::string& type) {
    auto read = m_read.find(hex_digest(digest));
    if (read != m_read.end() && m_taken.insert(read->second.name).second) {
        if (!read->second.type.empty()) type = read->second.type.substr(1);
        return read->second.name;
    }
    for (;; ++n) {
        std::string name = "Pictures/" + std::to_string(n) + extension;
        if (!m_held.count(name) && m_taken.insert(name).second) return name;
    }
}

std::string Written::layer_of(const gen::GenObject& shape, bool shown, const char* standard) const {
    auto layer = m_layers.find(ox::kept::noted(shape, kNotedLayer));
    return layer != m_layers.end() && !(shown && layer->second) ? layer->first : standard;
}

void Written::files(std::vector<ox::ZipEntry>& entries, Manifest& manifest) const {
    for (const std::string& record : split(m_files, kRecord)) {
        std::vector<std::string> fields = split(record, kField);
        if (fields.size() != 3 || fields[0].empty()) continue;
        if (!fields[1].empty()) manifest.add(fields[0], fields[1].substr(1));
        if (!fields[2].empty() && fields[2][0] == '=') entries.push_back({fields[0], unbase64(fields[2].substr(1)), false});
    }
}

}  // namespace velmora::standin::presentation::odf::keep
