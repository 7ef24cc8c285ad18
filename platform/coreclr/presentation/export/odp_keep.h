// What an OpenDocument presentation's package and document hold beside its
// pages that the model does not read: the handout master, the layer set,
// the font faces, office:scripts, LibreOffice's Configurations2 folder,
// the pictures' names in the package, tables' preview pictures and notes
// pages' thumbnails. The reader keeps them on the presentation (or on the
// shape or notes page they belong to) and the writer writes them back where
// they stood; a table's preview only while the table reads as it was read.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/export/odp_embedded.h"
#include "presentation/ooxml/package.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf::keep {

// Reading: the pictures a document's markup takes from its package, by
// part name, then the document's own markup and files.
class Collected {
public:
    // A picture read from the package part `part` ("/Pictures/a.png").
    void picture(const std::string& part, const std::vector<uint8_t>& data);
    // What the roots hold (`styles` null for a flat document, whose one root
    // is `content`), the package's files (null: a flat document) and the
    // pictures' names, kept on `presentation`.
    void finish(const ooxml::XmlNode& content, const ooxml::XmlNode* styles, const ooxml::PackageReader* package,
                gen::GenObject& presentation) const;

private:
    std::map<std::string, std::string> m_pictures;  // part name (no leading slash) -> digest
};

// The style of `family` (the page layout for null) named `name` among a root's automatic styles (null: none).
ooxml::XmlNode automatic_style(const ooxml::XmlNode& root, const char* family, const std::string& name);

// An element's markup without the declarations of the namespaces the written documents declare, and its
// children's so.
std::string bare(const ooxml::XmlNode& node);
std::string children_markup(const ooxml::XmlNode& node);
// Whether a style's markup names a gradient, hatch, fill image, opacity gradient, dash or marker (which the
// writer writes only for the shapes it writes the styles of).
bool names_definition(std::string_view markup);
// An element's markup of the namespaces `prefix` names (a null prefix: left out): its attributes (each after a
// space; but style:`but`), its content (children and escaped text), and the whole element (empty where its
// own namespace is not one).
using Prefixes = const char* (*)(std::string_view uri);
std::string declared_attributes(const ooxml::XmlNode& node, Prefixes prefix, std::string_view but = {});
std::string declared_content(const ooxml::XmlNode& node, Prefixes prefix);
std::string declared_markup(const ooxml::XmlNode& node, Prefixes prefix);

// The draw:layer a shape was read on, kept on it.
void shape_layer(gen::GenObject& shape, const std::optional<std::string>& layer);

// A table's preview picture (the draw:image beside its table:table), kept on
// the table read as `table` (its cells filled) with what it shows of it.
void table_preview(gen::GenObject& table, const std::vector<uint8_t>& data);
// The preview kept while the table reads as it was read (empty: none).
std::vector<uint8_t> table_preview_of(gen::GenObject& table);

// A notes page's draw:page-thumbnail kept on the notes slide `notes`: its
// attributes (but the page number, which is the page's own), its style's and
// the notes page's style's properties (`style`, `page_style`: null where none).
void notes_thumbnail(const ooxml::XmlNode& thumbnail, const ooxml::XmlNode& page_style, const ooxml::XmlNode& style,
                     gen::GenObject& notes);
bool has_notes_thumbnail(const gen::GenObject& notes);
// The name of an automatic style of a family ("graphic", "drawing-page") and properties markup.
using StyleNamer = std::function<std::string(const char* family, const std::string& body)>;
// Opens presentation:notes for the notes of page `number`, with its thumbnail where one was kept.
void open_notes(ooxml::XmlWriter& xml, const gen::GenObject& notes, int number, const StyleNamer& style);

// Writing: what the presentation keeps, and the pictures' names.
class Written {
public:
    explicit Written(const gen::GenObject& presentation);
    // office:scripts, before content.xml's (a flat document's) font faces.
    const std::string& scripts() const { return m_scripts; }
    // office:font-face-decls of content.xml, of styles.xml, and of a flat document (both's faces once).
    std::string content_faces() const;
    std::string styles_faces() const;
    std::string flat_faces() const;
    // draw:layer-set and style:handout-master, the first children of office:master-styles.
    std::string masters() const;
    // The page layout and drawing-page style the handout master names, for styles.xml's automatic styles.
    const std::string& handout_styles() const { return m_handout_styles; }
    // The presentation page layout the handout master names, for office:styles.
    const std::string& handout_layout() const { return m_handout_layout; }
    // The package name of a picture of `digest` whose own name would be
    // "Pictures/<n><extension>": the name it was read as while no other picture
    // took it, else the first of n, n+1, ... no read picture held; `type`
    // becomes the media type it was listed with.
    std::string picture_name(const std::string& digest, std::size_t n, const std::string& extension, std::string& type);
    // The layer a shape is written on: the one it was read on while the layer
    // set kept holds it (and does not hide a shape shown), else `standard`.
    std::string layer_of(const gen::GenObject& shape, bool shown, const char* standard) const;
    // The kept files and their manifest entries.
    void files(std::vector<ooxml::ZipEntry>& entries, Manifest& manifest) const;

private:
    struct Named {
        std::string name, type;
    };
    std::string m_scripts, m_content_faces, m_styles_faces, m_masters, m_handout_styles, m_handout_layout;
    std::map<std::string, Named> m_read;  // hex digest -> as read
    std::set<std::string> m_held, m_taken;  // the read names; those given
    std::map<std::string, bool> m_layers;   // the kept layer set's: name -> whether it hides its shapes
    std::string m_files;
};

}  // namespace velmora::standin::presentation::odf::keep
