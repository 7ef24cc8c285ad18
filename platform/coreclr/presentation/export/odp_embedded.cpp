// Embedded documents of OpenDocument presentations as single files and back:
// a package's folder as an ODF package of its own, a flat document's inline
// office:document split into a package's parts, and the reverse of both.
#include "presentation/export/odp_embedded.h"

#include <memory>
#include <set>
#include <string_view>

#include "presentation/export/odp_common.h"
#include "presentation/ooxml/package_types.h"

namespace velmora::standin::presentation::odf {

namespace {

namespace ox = velmora::standin::ooxml;
using ox::XmlDocument;
using ox::XmlNode;
using ox::XmlWriter;

// Lookups hand out pointers into this table, which stay valid for the whole run.
constexpr DocumentKind kKinds[] = {
    {ox::ct::ods, "ods", "opendocument.CalcDocument.1"},
    {ox::ct::odt, "odt", "opendocument.WriterDocument.1"},
    {ox::ct::odg, "odg", "opendocument.DrawDocument.1"},
    {ox::ct::odp, "odp", "opendocument.ImpressDocument.1"},
    {ox::ct::odf_formula, "odf", "opendocument.MathDocument.1"},
    {ox::ct::odc, "odc", "opendocument.ChartDocument.1"},
};

// Namespaces attribute values may name without an element or attribute of them (formulas, data styles):
// declared on the roots of the parts made, beside the presentation's own.
constexpr Namespace kValueNamespaces[] = {
    {"number", "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"},
    {"chart", "urn:oasis:names:tc:opendocument:xmlns:chart:1.0"},
    {"dr3d", "urn:oasis:names:tc:opendocument:xmlns:dr3d:1.0"},
    {"math", "http://www.w3.org/1998/Math/MathML"},
    {"form", "urn:oasis:names:tc:opendocument:xmlns:form:1.0"},
    {"script", "urn:oasis:names:tc:opendocument:xmlns:script:1.0"},
    {"of", "urn:oasis:names:tc:opendocument:xmlns:of:1.2"},
    {"ooo", "http://openoffice.org/2004/office"},
    {"ooow", "http://openoffice.org/2004/writer"},
    {"oooc", "http://openoffice.org/2004/calc"},
    {"calcext", "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0"},
    {"xhtml", "http://www.w3.org/1999/xhtml"},
};

// Has no leading slash, as in zip entries and in names with their folder prefix cut off, while the
// names PackageReader takes and lists start with one.
const char* kManifest = "META-INF/manifest.xml";

// Looking back from position 0 tests the start of the string only.
bool is_image(const std::string& type) { return type.rfind("image/", 0) == 0; }

// A root element's start: its name, the namespaces of both lists and `declared`, then `attributes` markup.
std::string root_start(const char* element, const std::vector<std::pair<std::string, std::string>>& declared,
                       const std::string& attributes) {
    // Prefixes declared so far: a second declaration of one on the same element would make the XML
    // ill-formed.
    std::set<std::string> prefixes;
    std::string out = std::string("<") + element;
    auto declare = [&](const std::string& prefix, const std::string& uri) {
        // A default namespace has no prefix and is passed over here; a prefix already taken keeps
        // its first URI.
        if (prefix.empty() || !prefixes.insert(prefix).second) return;
        out += " xmlns:" + prefix + "=\"" + uri + "\"";
    };
    // The document's own declarations go first, so where it binds a prefix to another URI than the
    // lists do, its binding wins.
    for (const auto& [prefix, uri] : declared) declare(prefix, uri);
    for (const Namespace& n : kNamespaces) declare(n.prefix, n.uri);
    for (const Namespace& n : kValueNamespaces) declare(n.prefix, n.uri);
    // The attributes are appended as they are, so they must come escaped and with a leading space,
    // as attribute() makes them.
    return out + attributes + ">";
}

// An absent value gives no markup at all, while a present but empty one gives name="". The value
// stands in double quotes, so apostrophes and > can stay as they are.
std::string attribute(const char* name, const std::optional<std::string>& value) {
    if (!value) return {};
    std::string out = std::string(" ") + name + "=\"";
    for (char c : *value) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

// The manifest of a package of `files`, those of a media type listed.
Bytes manifest(const std::string& media_type, const std::vector<FolderFile>& files, const std::string& version) {
    // The constructor already writes the entry for the package itself, so only the files are added
    // here. Just their names and types are read, so their data may be left empty.
    Manifest out(media_type, version);
    for (const FolderFile& f : files)
        if (!f.media_type.empty()) out.add(f.name, f.media_type);
    return out.finish();
}

// The children of `root` named in `names`, in the order they stand.
std::string children_markup(const XmlNode& root, std::initializer_list<const char*> names) {
    // The outer loop runs over the document, so the order of `names` has no effect on the output.
    std::string out;
    for (const XmlNode& child : root.children())
        for (const char* name : names)
            if (child.is(ns::office, name)) out += child.markup();
    return out;
}

}  // namespace

// The whole string has to match, case included; anything else gives null.
const DocumentKind* kind_of_type(const std::string& media_type) {
    for (const DocumentKind& k : kKinds)
        if (media_type == k.media_type) return &k;
    return nullptr;
}

// The extension is given without its dot, as in "ods".
const DocumentKind* kind_of_extension(const std::string& extension) {
    for (const DocumentKind& k : kKinds)
        if (extension == k.extension) return &k;
    return nullptr;
}

// Tells what document the bytes hold from the package's contents alone. The mimetype part is asked
// first; if it is missing or names no kind in kKinds, the main part of an Office package decides,
// so a zip with /word/document.xml and no mimetype is "docx". Null means other data.
const DocumentKind* package_kind(const Bytes& data) {
    struct Main {
        const char* part;
        DocumentKind kind;
    };
    // Static because the function returns pointers into it. These kinds carry an empty media type,
    // so kind_of_type never finds them.
    static constexpr Main kMains[] = {
        {"/xl/workbook.xml", {"", "xlsx", "Excel.Sheet.12"}},
        {"/word/document.xml", {"", "docx", "Word.Document.12"}},
        {"/ppt/presentation.xml", {"", "pptx", "PowerPoint.Show.12"}},
    };
    if (!ox::is_zip(data)) return nullptr;
    try {
        ox::PackageReader package(data, {}, ox::Packaging::plain);
        if (std::optional<Bytes> mime = package.find_part("/mimetype"))
            if (const DocumentKind* kind = kind_of_type(std::string(mime->begin(), mime->end()))) return kind;
        for (const Main& main : kMains)
            if (package.has_part(main.part)) return &main.kind;
    } catch (const DotNetException&) {
        // damaged: other data
    }
    return nullptr;
}

// Leaves the root element open for the entries that add() writes; finish() closes it.
Manifest::Manifest(const std::string& media_type, const std::string& version) : m_version(version) {
    m_xml.open("manifest:manifest").attr("xmlns:manifest", ns::manifest);
    if (!version.empty()) m_xml.attr("manifest:version", version);
    add("/", media_type, true);
}

Manifest& Manifest::add(const std::string& path, const std::string& media_type, bool versioned) {
    m_xml.open("manifest:file-entry").attr("manifest:full-path", path);
    // The version is written only when it is asked for and the manifest has one.
    if (versioned && !m_version.empty()) m_xml.attr("manifest:version", m_version);
    m_xml.attr("manifest:media-type", media_type).close();
    return *this;
}

// Closes the root element, so this has to be the last call, with no add() after it.
Bytes Manifest::finish() { return m_xml.close().finish(); }

std::map<std::string, std::string> manifest_types(const ox::PackageReader& package) {
    std::map<std::string, std::string> out;
    std::optional<Bytes> data = package.find_part("/META-INF/manifest.xml");
    if (!data) return out;
    try {
        XmlDocument doc(*data, "manifest");
        // Keys are the paths as the manifest writes them, "/" standing for the package itself. An
        // entry without a path is skipped, one without a type is kept with an empty one, and of
        // two entries for a path the later counts.
        for (const XmlNode& entry : doc.root().children(ns::manifest, "file-entry"))
            if (auto path = entry.attr("full-path", ns::manifest))
                out[*path] = entry.attr("media-type", ns::manifest).value_or("");
    } catch (const DotNetException&) {
        // a damaged manifest lists nothing
    }
    return out;
}

std::optional<Bytes> package_of_folder(const ox::PackageReader& package, const std::string& folder,
                                       const std::string& media_type, const std::map<std::string, std::string>& types) {
    // The closing slash keeps a folder apart from others whose names begin alike: "/Object 1/"
    // does not match "/Object 10/content.xml".
    const std::string prefix = "/" + folder + "/";
    std::vector<FolderFile> files;
    bool own_mimetype = false, own_manifest = false;
    for (const std::string& name : package.part_names()) {
        // The size test also drops an entry for the folder itself, which would leave an empty
        // name.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        FolderFile file{name.substr(prefix.size()), package.part(name), {}};
        // The outer manifest lists paths from the outer root, so content.xml of "Object 1" is
        // looked up as "Object 1/content.xml". An unlisted file keeps an empty type: it goes into
        // the package but not into a manifest made here.
        if (auto listed = types.find(folder + "/" + file.name); listed != types.end()) file.media_type = listed->second;
        own_mimetype = own_mimetype || file.name == "mimetype";
        own_manifest = own_manifest || file.name == kManifest;
        files.push_back(std::move(file));
    }
    if (files.empty()) return std::nullopt;
    std::vector<ox::ZipEntry> entries;
    // ODF wants the mimetype as the package's first entry, uncompressed, so it is pushed before
    // the files.
    if (!own_mimetype) entries.push_back({"mimetype", Bytes(media_type.begin(), media_type.end()), true});
    for (const FolderFile& f : files) entries.push_back({f.name, f.data, f.name == "mimetype" || is_image(f.media_type)});
    // The folder's own entry in the outer manifest, such as "Object 1/", matters only by being
    // there: with it the new manifest gets a version, without it none.
    auto version = types.find(folder + "/");
    // A manifest the folder brought along is kept as it is, already among the files.
    if (!own_manifest) entries.push_back({kManifest, manifest(media_type, files, version != types.end() ? "1.3" : ""), false});
    return ox::write_zip(entries);
}

Bytes package_of_flat(const XmlNode& document) {
    // The prefixes declared on the flat root are repeated on each part's root, since the children
    // copied there may rely on them.
    std::vector<std::pair<std::string, std::string>> declared = document.declarations();
    std::string version = attribute("office:version", document.attr("version", ns::office));
    std::string media_type = document.attr("mimetype", ns::office).value_or("");
    auto part = [&](const char* root, std::initializer_list<const char*> children) {
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + root_start(root, declared, version) +
                          children_markup(document, children) + "</" + root + ">";
        return Bytes(out.begin(), out.end());
    };
    std::vector<ox::ZipEntry> entries{{"mimetype", Bytes(media_type.begin(), media_type.end()), true}};
    std::vector<FolderFile> listed;
    // The bytes go to the zip entries only; the list for the manifest needs just name and type.
    auto add = [&](const char* name, Bytes data) {
        entries.push_back({name, data, false});
        listed.push_back({name, {}, ox::ct::odf_xml});
    };
    // Written even when the document has none of these children. The automatic styles and font
    // declarations go into both content.xml and styles.xml, as a flat document has one set of them
    // that either part may refer to; flat_of_package joins them again.
    add("content.xml", part("office:document-content", {"scripts", "font-face-decls", "automatic-styles", "body"}));
    if (document.child(ns::office, "styles") || document.child(ns::office, "master-styles"))
        add("styles.xml", part("office:document-styles", {"font-face-decls", "styles", "automatic-styles", "master-styles"}));
    if (document.child(ns::office, "meta")) add("meta.xml", part("office:document-meta", {"meta"}));
    if (document.child(ns::office, "settings")) add("settings.xml", part("office:document-settings", {"settings"}));
    entries.push_back({kManifest, manifest(media_type, listed, "1.3"), false});
    return ox::write_zip(entries);
}

// Gives nothing for data that is no zip, is damaged or names no media type in either place.
std::optional<Folder> folder_of_package(const Bytes& data) {
    if (!ox::is_zip(data)) return std::nullopt;
    try {
        ox::PackageReader package(data, {}, ox::Packaging::plain);
        std::map<std::string, std::string> types = manifest_types(package);
        Folder out;
        if (std::optional<Bytes> mime = package.find_part("/mimetype")) out.media_type.assign(mime->begin(), mime->end());
        // The manifest's root entry is only a fallback for a missing or empty mimetype. Counting
        // first keeps the lookup from adding an empty entry.
        if (out.media_type.empty() && types.count("/")) out.media_type = types["/"];
        if (out.media_type.empty()) return std::nullopt;
        for (const std::string& name : package.part_names()) {
            // Drops the leading slash of the part name, which the manifest's paths do not have.
            std::string inner = name.substr(1);
            // Both describe the package rather than the document; the media type is already in
            // `out`, and each file takes its type along.
            if (inner == "mimetype" || inner == kManifest) continue;
            auto listed = types.find(inner);
            out.files.push_back({inner, package.part(name), listed != types.end() ? listed->second : ""});
        }
        return out;
    } catch (const DotNetException&) {
        return std::nullopt;  // damaged: no package
    }
}

std::optional<std::string> flat_of_package(const Bytes& data) {
    std::optional<Folder> folder = folder_of_package(data);
    if (!folder) return std::nullopt;
    // Points into folder->files, which must stay unchanged while this is in use.
    std::map<std::string, const FolderFile*> parts;
    for (const FolderFile& f : folder->files) {
        if (f.name != "content.xml" && f.name != "styles.xml" && f.name != "meta.xml" && f.name != "settings.xml")
            return std::nullopt;  // pictures and other files a flat document does not hold
        parts[f.name] = &f;
    }
    if (!parts.count("content.xml")) return std::nullopt;
    // Owns the parsed documents to the end of the function, as the nodes taken from them are used
    // until the last line.
    std::map<std::string, std::unique_ptr<XmlDocument>> read;
    try {
        for (const auto& [name, file] : parts) read[name] = std::make_unique<XmlDocument>(file->data, name);
    } catch (const DotNetException&) {
        return std::nullopt;  // a damaged part: kept as a file, not inline
    }
    // A part the package lacks gives an empty node, which the tests below treat as false.
    auto root = [&](const char* name) { return read.count(name) ? read[name]->root() : XmlNode(); };
    XmlNode content = root("content.xml"), styles = root("styles.xml");
    std::string out = root_start("office:document", content.declarations(),
                                 attribute("office:version", content.attr("version", ns::office)) +
                                     attribute("office:mimetype", folder->media_type));
    // From here on the pieces are appended in the order ODF sets for the children of
    // office:document: meta, settings, scripts, fonts, the styles, then body.
    if (XmlNode meta = root("meta.xml")) out += children_markup(meta, {"meta"});
    if (XmlNode settings = root("settings.xml")) out += children_markup(settings, {"settings"});
    out += children_markup(content, {"scripts"});
    // the font declarations and automatic styles of both parts, each name once
    for (const char* holder : {"font-face-decls", "styles", "automatic-styles", "master-styles"}) {
        // Begun anew for each holder, so a name used in one does not hide the same name in
        // another.
        std::set<std::string> names;
        std::string inner;
        // Only these two may stand in both parts; the common and master styles are taken from
        // styles.xml alone.
        const bool shared = std::string_view(holder) == "font-face-decls" || std::string_view(holder) == "automatic-styles";
        // styles.xml comes first, so its item is the one kept when both parts have the same name.
        for (const XmlNode& part : {styles, shared ? content : XmlNode()}) {
            if (!part) continue;
            for (const XmlNode& item : part.child(ns::office, holder).children()) {
                std::string name = item.attr("name", ns::style).value_or("");
                // The key joins element and style name, as in "style:P1", so different elements
                // may share a name. Items without a name cannot be compared and are all kept.
                if (name.empty() || names.insert(std::string(item.local_name()) + ":" + name).second) inner += item.markup();
            }
        }
        // A holder with nothing in it is left out altogether.
        if (!inner.empty()) out += std::string("<office:") + holder + ">" + inner + "</office:" + holder + ">";
    }
    out += children_markup(content, {"body"});
    return out + "</office:document>";
}

}  // namespace velmora::standin::presentation::odf
