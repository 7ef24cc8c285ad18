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
    // as long as this).
    ooxml::XmlNode properties(const std::string& name, const char* element, const std::set<std::string>* stop = nullptr);

private:
    const std::map<std::string, ooxml::XmlNode>& m_styles;
    std::map<std::string, std::unique_ptr<ooxml::XmlDocument>> m_merged;
    std::map<std::string, ooxml::XmlNode> m_found;
};

// An ODF colour ("#rrggbb"); nullopt when none.
std::optional<fill::Argb> colour_of(std::string_view text);
// A percentage ("50%"); nullopt when none.
std::optional<double> percent_of(std::string_view text);
// A fill format made a solid fill of `c`.
void set_solid_fill(gen::GenObject& fill_format, const fill::Argb& c);

// Text and paragraph properties (style:text-properties,
// style:paragraph-properties) onto a portion or paragraph format.
void read_text_properties(const ooxml::XmlNode& props, gen::GenObject& portion_format);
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
    // master is named so).
    Gen layout_of(const std::string& name) const;
    // A page's own background, whether its master's background and
    // shapes show, and its master's page number, footer and date where it
    // shows them (`footer`, `date`: whether the page has the text of its
    // own), from its drawing-page properties.
    void page(const ooxml::XmlNode& props, gen::GenObject& slide, bool footer, bool date);
    // A shape's text taking its presentation style (what the master's
    // styles of its kind do not already give), else its graphic style.
    void frame_style(const ooxml::XmlNode& node, const std::string& cls, gen::GenObject& shape);

private:
    void background(const ooxml::XmlNode& props, gen::GenObject& page);
    void text_styles(const std::string& name, gen::GenObject& master);

    StyleChains& m_styles;
    Lent m_lent;
    std::map<std::string, Gen> m_layouts;  // by master page name
    // each layout's master's page number, footer and date frames, by presentation:class
    std::map<std::pair<const gen::GenObject*, std::string>, ooxml::XmlNode> m_fields;
    Gen m_first;
    std::set<std::string> m_titles, m_outlines;  // the masters' title and outline styles
};

}  // namespace velmora::standin::presentation::odf
