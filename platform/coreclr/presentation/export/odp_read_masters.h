// What an OpenDocument presentation's pages stand on: styles through their
// parent chains, master pages with their shapes and backgrounds, each
// page's background, and the presentation styles of the placeholders.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <optional>
#include <string_view>

#include "presentation/fill/colour_model.h"
#include "presentation/ooxml/xml.h"
#include "presentation/shapes/shapes_model.h"

namespace velmora::standin::presentation::odf {

using Gen = std::shared_ptr<gen::GenObject>;

// A style's properties as ODF inherits them: each attribute the style does
// not set is its parent's, and so on up the chain.
class StyleChains {
public:
    explicit StyleChains(const std::map<std::string, ooxml::XmlNode>& styles) : m_styles(styles) {}
    // The properties element `element` (of the style namespace) of style
    // `name` with what its ancestors add; null when no style of the chain has
    // one. The walk ends before a style named in `stop` (a set that lives
    // as long as this). `ns_uri`: the element's namespace (null: the style one).
    ooxml::XmlNode properties(const std::string& name, const char* element, const std::set<std::string>* stop = nullptr,
                              const char* ns_uri = nullptr);
    // A style of office:automatic-styles (`automatic`) or of office:styles, by name.
    void declare_automatic(const std::string& name, bool automatic) {
        if (automatic) m_automatic.insert(name); else m_automatic.erase(name);
    }
    bool automatic(const std::string& name) const { return m_automatic.count(name) > 0; }
    // Style `name`'s own properties element `element` (of the style namespace; null: none).
    ooxml::XmlNode own(const std::string& name, const char* element) const;
    // The first style of `name`'s chain that is not automatic (empty: none).
    std::string named(const std::string& name) const;
    // A style:font-face declared: its name and the family it names.
    void declare_face(const std::string& name, std::string family) { m_faces[name] = std::move(family); }
    // The family text properties name: their fo:font-family (unquoted),
    // else their style:font-name's declared family (the name itself where
    // none is declared); empty when neither.
    std::string family_of(const ooxml::XmlNode& text_properties) const { return family_of(text_properties, &m_faces); }
    // The same with the faces `faces` declares (null: none).
    static std::string family_of(const ooxml::XmlNode& text_properties, const std::map<std::string, std::string>* faces);
    // Properties `over` set on those of `under` (the text of a span on its
    // paragraph's): each attribute `over` does not set is `under`'s.
    ooxml::XmlNode layered(const ooxml::XmlNode& under, const ooxml::XmlNode& over);

private:
    ooxml::XmlNode merged(const std::string& key, const std::vector<ooxml::XmlNode>& chain, const char* element);
    const std::map<std::string, ooxml::XmlNode>& m_styles;
    std::map<std::string, std::string> m_faces;
    std::set<std::string> m_automatic;
    std::map<std::string, std::unique_ptr<ooxml::XmlDocument>> m_merged;
    std::map<std::string, ooxml::XmlNode> m_found;
};

// One level of a list style: its bullet (no symbol: a number or picture) and where it puts the label and
// text (`placed`: the level has list-level-properties); `aligned`: in label-alignment mode, its
// style:list-level-label-alignment's label-followed-by, tab stop (nullopt: none), indent and margin.
struct ListLevel {
    std::string symbol;
    std::optional<fill::Argb> colour;
    std::optional<double> percent, space_before, label_width;
    bool placed = false;
    bool aligned = false;
    std::string followed;
    std::optional<double> tab;
    double aligned_indent = 0, aligned_margin = 0;
};
// The nine levels of a text:list-style (each default where it defines none).
std::vector<ListLevel> list_levels(const ooxml::XmlNode& list_style);

// An ODF colour ("#rrggbb"); nullopt when none.
std::optional<fill::Argb> colour_of(std::string_view text);
// A percentage ("50%"); nullopt when none.
std::optional<double> percent_of(std::string_view text);
// A fill format made a solid fill of `c`.
void set_solid_fill(gen::GenObject& fill_format, const fill::Argb& c);

// Text and paragraph properties (style:text-properties,
// style:paragraph-properties) onto a portion or paragraph format.
// Fonts named by a face take the family `styles` declares it of (null: none).
void read_text_properties(const ooxml::XmlNode& props, gen::GenObject& portion_format,
                          const StyleChains* styles = nullptr);
void read_paragraph_properties(const ooxml::XmlNode& props, gen::GenObject& paragraph_format);

// A presentation frame's placeholder by its presentation:class (null: none).
Gen placeholder_of_class(const std::string& cls);
// A portion made a field of the kind named so ("slidenum").
void set_field(gen::GenObject& portion, const char* kind);

// The master pages (office:master-styles) as the document's masters.
class Masters {
public:
    // What the page reader lends: reading a page's shapes, or one shape,
    // into a shape list, a fill's properties into a fill format, and warnings.
    struct Lent {
        std::function<void(const ooxml::XmlNode& parent, gen::GenObject& list)> shapes;
        std::function<void(const ooxml::XmlNode& node, gen::GenObject& list)> shape;
        std::function<void(const ooxml::XmlNode& props, gen::GenObject& fill_format, const shapes::Frame& frame)> fill;
        std::function<void(const std::string& what)> warn;
    };
    Masters(StyleChains& styles, Lent lent) : m_styles(styles), m_lent(std::move(lent)) {}

    // Each style:master-page made a master of `document` (whose one master
    // is the pattern), with its shapes, background and text styles.
    void read(const ooxml::XmlNode& master_styles, gen::GenObject& document);
    // The layout a page on master `name` goes on (the first master's when no
    // master is named so): the one of the kind its presentation page layout's
    // placeholders (`objects`, their presentation:object; null: none named)
    // describe, else the blank one.
    Gen layout_of(const std::string& name, const std::vector<std::string>* objects) const;
    // The document's notes master from the first master page's
    // presentation:notes: its slide image and notes placeholders, its other
    // shapes and the notes frame's presentation style as its notes style.
    void notes_master(const ooxml::XmlNode& master_styles, gen::GenObject& document);
    // A page's own background, whether its master's background and
    // shapes show, and its master's page number, footer and date where it
    // shows them (`footer`, `date`: whether the page has the text of its
    // own), from its drawing-page properties.
    void page(const ooxml::XmlNode& props, gen::GenObject& slide, bool footer, bool date);
    // A shape's text taking its presentation style (what the master's
    // styles of its kind do not already give), else its graphic style. Text
    // read into the shape (`imported`: all but a measure's, which shows its
    // length) takes no automatic style's own text and paragraph properties,
    // as LibreOffice draws it: those are noted for an ODP save.
    void frame_style(const ooxml::XmlNode& node, const std::string& cls, gen::GenObject& shape, bool imported = true);

private:
    void background(const ooxml::XmlNode& props, gen::GenObject& page);
    void place_fields(const gen::GenObject& shapes, const gen::GenObject* layouts);
    void note_unapplied(const std::string& name, gen::GenObject& shape);
    void text_styles(const std::string& name, gen::GenObject& master);

    StyleChains& m_styles;
    Lent m_lent;
    struct Held {
        std::map<int64_t, Gen> layouts;  // by SlideLayoutType
        Gen blank;
    };
    Gen layout_in(const Held& held, const std::vector<std::string>* objects) const;
    std::map<std::string, Held> m_layouts;  // by master page name
    std::map<const gen::GenObject*, std::string> m_master_of;  // each layout's master page name
    // each master's page number, footer and date frames, by master page name and presentation:class
    std::map<std::pair<std::string, std::string>, ooxml::XmlNode> m_fields;
    const Held* m_first = nullptr;
    std::set<std::string> m_titles, m_outlines;  // the masters' title and outline styles
};

}  // namespace velmora::standin::presentation::odf
