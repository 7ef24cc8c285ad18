// OpenDocument presentations read into the model: pages, their shapes with
// frames, fills, lines and text, pictures, tables, groups and notes.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "gen_formatting_enums_delegates.h"
#include "gen_presentation_enums_delegates.h"
#include "gen_shapes_enums_delegates.h"
#include "gen_slides_enums_delegates.h"
#include "gen_tables_media_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "drawing/images/bitmap_model.h"
#include "drawing/images/image_codecs.h"
#include "drawing/images/media_types.h"
#include "presentation/export/odp.h"
#include "presentation/export/odp_chart.h"
#include "presentation/export/odp_common.h"
#include "presentation/export/odp_embedded.h"
#include "presentation/export/markup_text.h"
#include "presentation/export/odp_fields.h"
#include "presentation/export/odp_text_runs.h"
#include "presentation/export/odp_text_style.h"
#include "presentation/export/odp_keep.h"
#include "presentation/export/odp_keep_styles.h"
#include "presentation/export/odp_layers.h"
#include "presentation/export/odp_media_params.h"
#include "presentation/export/odp_motion.h"
#include "presentation/export/odp_connector_route.h"
#include "presentation/export/odp_text_fill.h"
#include "presentation/export/odp_notes_styles.h"
#include "presentation/export/odp_shape_extras.h"
#include "presentation/export/odp_fill_images.h"
#include "presentation/export/odp_keep_geometry.h"
#include "presentation/export/odp_keep_graphic.h"
#include "presentation/export/odp_write_kinds.h"
#include "presentation/export/odp_read_geometry.h"
#include "presentation/export/odp_list_levels.h"
#include "presentation/export/odp_read_masters.h"
#include "presentation/export/odp_show.h"
#include "presentation/fill/fill_model.h"
#include "presentation/lines/line_model.h"
#include "presentation/media/media_model.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/package.h"
#include "presentation/ooxml/pptx_dispatch.h"
#include "presentation/ooxml/pptx_notes.h"
#include "presentation/render/layers.h"
#include "presentation/shapes/frames.h"
#include "presentation/shapes/shape_geometry.h"
#include "presentation/shapes/shape_locks.h"
#include "presentation/shapes/shape_placement.h"
#include "presentation/shapes/shapes_adjustments.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/model/access.h"
#include "presentation/tables/table_grid.h"
#include "presentation/text/field_text.h"
#include "presentation/text/text_effective.h"
#include "presentation/text/text_model.h"
#include "presentation/text_parts/text_parts.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::presentation::odf {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace sh = velmora::standin::shapes;
namespace tx = velmora::standin::text;
namespace tb = velmora::standin::tables;
namespace ox = velmora::standin::ooxml;
namespace drawing = velmora::standin::drawing;
using ox::XmlDocument;
using ox::XmlNode;
using ox::dml::Gen;
using ox::dml::set_text;
using ox::dml::rgb_colour;
using ox::dml::sub;

// A table's grid at most (as the package reader allows).
constexpr std::size_t kMaxGrid = 1000, kMaxCells = 100000;

constexpr const char* kDr3dNs = "urn:oasis:names:tc:opendocument:xmlns:dr3d:1.0";
constexpr int kMaxNesting = 64;
// The colour LibreOffice draws a link in when its text has no colour of its own.
constexpr fill::Argb kLinkColour{255, 0, 0, 0x80};

// A style's style:protect ("position", "size"; "content" the model holds no flag for) as the shape's lock's flags,
// where its lock's class has them.
void read_protect(const XmlNode& props, gen::GenObject& shape) {
    bool position = false, size = false;
    for (const std::string& token : split(props ? props.attr("protect", ns::style).value_or("") : std::string(), ' ')) {
        position = position || token == "position";
        size = size || token == "size";
    }
    if (!position && !size) return;
    Gen lock = sh::lock_of(shape);
    const sh::PlaceFlags flags = sh::place_flags(*lock);
    if (position && flags.position) lock->set(flags.position, true);
    if (size && flags.size) lock->set(flags.size, true);
}

std::optional<double> length_attr(const XmlNode& node, const char* name, const char* ns_uri) {
    std::optional<std::string> text = node.attr(name, ns_uri);
    return text ? odf_length(*text) : std::nullopt;
}

// A percentage ("50%"); nullopt when it is none.
std::optional<double> percent(std::string_view text) {
    if (text.size() < 2 || text.back() != '%') return std::nullopt;
    std::string digits(text.substr(0, text.size() - 1));
    char* end = nullptr;
    double value = std::strtod(digits.c_str(), &end);
    if (end == digits.c_str() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<fill::Argb> colour(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned value = 0;
    for (char c : text.substr(1)) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return fill::Argb{255, uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
}

void set_solid(gen::GenObject& fill_format, const fill::Argb& c) {
    model::set(fill_format, field::FillType, en::FillType::Solid);
    rgb_colour(fill_format, prop::SolidFillColor, c);
}

Bytes decode_base64(const std::string& text) {
    std::optional<Bytes> out = exporting::from_base64(text);
    if (!out) ox::corrupt_package("an embedded picture is damaged");
    return std::move(*out);
}

// Whether a document writes bare angles in tenths of a degree, as
// LibreOffice takes them: before ODF 1.2, and in ODF 1.2 from OpenOffice.org,
// Apache OpenOffice or LibreOffice before 7, as its meta:generator
// (`generator`) names them with their build.
bool bare_angles_in_tenths(const std::string& version, const std::string& generator) {
    if (version < "1.2") return true;
    if (version != "1.2") return false;
    if (generator.find(" OpenOffice.org_project/") != std::string::npos) return true;
    if (generator.rfind("LibreOffice", 0) != 0 || generator.find(" LibreOffice_project/") == std::string::npos)
        return false;
    std::size_t slash = generator.find('/');
    return std::atoi(generator.c_str() + slash + 1) < 7;
}

// An outer shadow moved by (dx, dy), blurred by `blur` (points), in `c`, as the effects of `holder` (a
// shape or a portion format).
void set_outer_shadow(gen::GenObject& holder, double dx, double dy, double blur, const fill::Argb& c) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return;
    auto made = gen::make_object("Velmora.Dudeze.Effects.OuterShadow");
    model::set(*made, field::Distance, std::hypot(dx, dy));
    double direction = std::atan2(dy, dx) * 180 / M_PI;
    made->set(prop::Direction, direction < 0 ? direction + 360 : direction);
    if (blur > 0 && std::isfinite(blur)) model::set(*made, field::BlurRadius, blur);
    rgb_colour(*made, prop::ShadowColor, c);
    model::set(*sub(holder, prop::EffectFormat, "Velmora.Dudeze.EffectFormat"), field::OuterShadowEffect, ObjectPtr(made));
}

// A cell's border as fo:border holds it ("0.03pt solid #333333", "none") onto `line`: its width
// and colour, drawn solid; none, or no width, as no line.
void read_border(const std::string& value, gen::GenObject& line) {
    std::istringstream words(value);
    std::string word;
    std::optional<double> width;
    std::optional<fill::Argb> c;
    bool none = false;
    while (words >> word) {
        if (word == "none" || word == "hidden") none = true;
        else if (auto given = odf_length(word)) width = *given;
        else if (auto named = colour(word)) c = *named;
    }
    Gen line_fill = sub(line, prop::FillFormat, "Velmora.Dudeze.LineFillFormat");
    if (none || !width || !(*width > 0) || !std::isfinite(*width)) {
        model::set(*line_fill, field::FillType, en::FillType::NoFill);
        return;
    }
    line.set(prop::Width, *width);
    set_solid(*line_fill, c.value_or(fill::Argb{255, 0, 0, 0}));
}

class Reader {
public:
    Reader(const ox::PackageReader* package, const Warn& warn)
        : m_package(package), m_warn(warn), m_chains(m_styles),
          m_masters(m_chains, {[this](const XmlNode& parent, gen::GenObject& list) { own_shapes(parent, list); },
                               [this](const XmlNode& node, gen::GenObject& list) { shape(node, list, 0); },
                               [this](const XmlNode& props, gen::GenObject& format, const sh::Frame& f) {
                                   fill(props, format, f);
                               },
                               [this](const std::string& what) { this->warn(what); }}) {}

    void styles_of(const XmlNode& root);
    void definitions(const XmlNode& list, std::initializer_list<const char*> elements);
    // The document's office:version and meta:generator.
    void producer(const std::string& version, const std::string& generator) {
        m_bare_tenths = bare_angles_in_tenths(version, generator);
    }
    std::shared_ptr<gen::GenObject> presentation(const XmlNode& content);
    // An automatic style by name (null: none of the name).
    keep::AutomaticStyle automatic_style() {
        return [this](const std::string& name) {
            auto found = m_styles.find(name);
            return found != m_styles.end() && m_chains.automatic(name) ? found->second : XmlNode();
        };
    }
    // What the document holds beside its pages, for a save.
    keep::Collected& kept() { return m_kept; }
    // Once the document is read: what each paragraph read with its styles as read holds.
    void paragraphs_read() {
        for (const Gen& paragraph : m_styled_paragraphs) paragraph_styles_read(*paragraph);
        m_styled_paragraphs.clear();
    }
    // The definitions read into the model, by element and name.
    const std::set<std::string>& drawn_used() const { return m_drawn_used; }

private:
    void warn(const std::string& what) {
        if (m_warned.insert(what).second && m_warn) m_warn(what);
    }
    // The properties element `element` of the automatic or common style named so.
    XmlNode properties(const XmlNode& node, const char* ns_uri, const char* style_attr, const char* element) const;

    void page(const XmlNode& node, gen::GenObject& document, gen::GenObject& slides, const Gen& layout);
    void notes(const XmlNode& node, gen::GenObject& slide);
    void shapes(const XmlNode& parent, gen::GenObject& list, int depth);
    // A master's or notes page's shapes, its connectors glued to them.
    void own_shapes(const XmlNode& parent, gen::GenObject& list) {
        m_glues.clear(), m_by_id.clear();
        shapes(parent, list, 0);
        join_glued();
    }
    void shape(const XmlNode& node, gen::GenObject& list, int depth);
    Gen place(gen::GenObject& list, const char* type);
    // a skewX of a shape the caller shears (`skew` given) is set there, not warned about
    sh::Frame frame(const XmlNode& node, double* skew = nullptr);
    // (with the turn `node` gives kept)
    void set_frame(gen::GenObject& shape, const sh::Frame& f, const XmlNode& node = XmlNode());
    void graphic(const XmlNode& node, gen::GenObject& shape, bool lines);
    void fill(const XmlNode& props, gen::GenObject& fill_format, const sh::Frame& f, bool shape = false);
    void text(const XmlNode& holder, gen::GenObject& frame, bool outline);
    void paragraphs(const XmlNode& parent, std::vector<gen::Value>& out, int depth, bool listed, bool outline);
    Gen paragraph(const XmlNode& p, int depth, bool listed, bool outline);
    void place_in_list(gen::GenObject& format, int depth, bool listed);
    struct Link {
        std::string url, tip, frame;
    };
    void portions(const XmlNode& parent, gen::GenObject& paragraph, std::vector<gen::Value>& out,
                  const XmlNode& inherited, const Link* link = nullptr);
    void gradient(const XmlNode& props, gen::GenObject& fill_format, const sh::Frame& f);
    void gradient_of(const XmlNode& g, const fill::Argb& start, const fill::Argb& end, gen::GenObject& fill_format,
                     const sh::Frame& f, int steps = 0);
    void fill_image(const XmlNode& props, gen::GenObject& fill_format, const sh::Frame& f);
    void dash(const XmlNode& props, gen::GenObject& line, double width);
    void markers(const XmlNode& props, gen::GenObject& line, double width);
    void hatch(const XmlNode& props, gen::GenObject& fill_format);
    void opacity(const XmlNode& props, gen::GenObject& fill_format, const sh::Frame& f);
    void shadow(const XmlNode& props, gen::GenObject& shape);
    void glow_and_soft_edges(const XmlNode& props, gen::GenObject& shape);
    void crop(const XmlNode& frame_node, const Bytes& data, gen::GenObject& format);
    void text_frame(const XmlNode& node, gen::GenObject& shape);
    void fontwork(const XmlNode& node, const std::string& warp, const std::string& text_path, gen::GenObject& shape);
    void text_area(const XmlNode& node, const sh::Rect& area, const sh::Frame& f, gen::GenObject& shape);
    Gen image(const XmlNode& node);
    Bytes image_bytes(const XmlNode& node);
    Bytes decoded_picture(const XmlNode& frame_node);
    Gen stored_image(const Bytes& data);
    void table(const XmlNode& frame_node, const XmlNode& node, gen::GenObject& list);
    XmlNode cell_properties(const std::string& style, const char* element) const;
    void cell_anchor(const XmlNode& graphic, const XmlNode& cell, gen::GenObject& target);
    // What a table's template gives its parts: their cell styles' names (empty: none).
    struct TableTemplate {
        std::string first_row, last_row, first_column, last_column, odd_rows, even_rows, odd_columns, even_columns, body;
        std::string style_at(std::size_t r, std::size_t c, std::size_t rows, std::size_t columns) const;
    };
    TableTemplate table_template(const XmlNode& node) const;
    void three_d(const XmlNode& node, const XmlNode& geometry, gen::GenObject& shape);
    void keep_template(const XmlNode& node, const std::vector<XmlNode>& rows, const std::vector<std::string>& column_styles,
                       gen::GenObject& shape);
    void keep_cell_names(const std::vector<XmlNode>& rows, gen::GenObject& shape);
    bool chart(const XmlNode& frame_node, const XmlNode& object, gen::GenObject& list);
    bool media_frame(const XmlNode& frame_node, const XmlNode& plugin, gen::GenObject& list);
    bool embedded(const XmlNode& frame_node, const XmlNode& object, gen::GenObject& list);
    static bool outside_package(const std::string& href);
    bool linked_object(const XmlNode& frame_node, const XmlNode& object, const std::string& link, gen::GenObject& list);
    void object_frame(const XmlNode& frame_node, const XmlNode& object, gen::GenObject& shape);
    std::optional<std::map<std::string, std::string>> m_manifest;  // read when an embedded document asks
    void measure(const XmlNode& node, gen::GenObject& list);
    struct Arrowhead {
        double length = 0, width = 0;
    };
    Arrowhead arrowhead(const XmlNode& props, const char* side) const;
    void keep_caption(const XmlNode& node, gen::GenObject& shape);

    // The paragraph style's and each run's span style's markup as read (kept_styles_of)
    std::string read_style(const std::optional<std::string>& name) const;
    std::vector<std::string>* m_runs_read = nullptr;  // of the paragraph being read
    int m_span_level = 0;
    std::vector<Gen> m_styled_paragraphs;

    const ox::PackageReader* m_package;
    keep::Collected m_kept;
    Warn m_warn;
    std::set<std::string> m_warned;
    std::map<std::string, XmlNode> m_styles;       // by name
    mutable StyleChains m_chains;                  // their properties through their parents
    Masters m_masters;
    XmlNode m_master_styles;
    std::map<std::string, XmlNode> m_drawn;        // gradients, dashes, markers, fill images: by element and name
    mutable std::set<std::string> m_drawn_used;    // those read into the model
    std::map<std::string, XmlNode>::const_iterator drawn_find(const std::string& key) const {
        auto found = m_drawn.find(key);
        if (found != m_drawn.end()) m_drawn_used.insert(key);
        return found;
    }
    std::map<std::string, XmlNode> m_templates;    // table:table-template, by name
    std::map<std::string, XmlNode> m_data_styles;  // number:date-style and time-style, by name
    std::map<std::string, std::string> m_layer_displays;  // the layers' draw:display, by name
    std::string m_part = "/content.xml";           // the part whose pictures' references are read
    std::map<std::string, std::vector<ListLevel>> m_lists;  // list styles' levels, by name
    std::map<std::string, std::string> m_kept_levels;       // list styles' levels as kept, by name
    std::vector<std::pair<char, XmlNode>> m_automatic_lists;  // automatic list styles, of styles.xml 's'
    std::set<std::string> m_used_lists;                       // the list styles texts and styles name
    // each style:presentation-page-layout's placeholders (their presentation:object), by name
    std::map<std::string, std::vector<std::string>> m_page_layouts;
    std::optional<int64_t> m_layout_type;  // the LayoutType of the page being read
    uint64_t m_contents = 0;               // the outlines read on it
    Gen m_document;
    std::string m_list;  // the list style of the list being read
    // presentation:footer-decl and date-time-decl texts, by kind and name
    struct Declared {
        std::u16string text;
        bool fixed = true;  // a date of presentation:source "fixed"
    };
    std::map<std::string, Declared> m_declared;
    std::u16string m_footer, m_date;  // what the master's footer and date frames read on the page being read
    bool m_current_date = false;      // its date frame shows the current date
    bool m_bare_tenths = false;  // bare angles in tenths of a degree
    // The page's shapes by their draw:id or xml:id, and its connectors' glued ends,
    // joined once the page is read.
    std::map<std::string, Gen> m_by_id;
    motion::Paragraphs m_paragraphs;  // the page's paragraphs read with ids
    struct Glue {
        Gen connector;
        const char* shape_name;
        const char* site_name;
        std::string id;
        std::optional<int64_t> point;  // the glue point
        sh::Point end;                 // where the connector's end lies
    };
    std::vector<Glue> m_glues;
    void join_glued();
};

// The named definitions of `elements` (draw:gradient, draw:hatch, ...) a styles list holds, by element and name.
void Reader::definitions(const XmlNode& list, std::initializer_list<const char*> elements) {
    for (const char* element : elements)
        for (const XmlNode& s : list.children(ns::draw, element))
            if (std::optional<std::string> name = s.attr("name", ns::draw)) m_drawn[std::string(element) + '\n' + *name] = s;
}

void Reader::styles_of(const XmlNode& root) {
    if (XmlNode masters = root.child(ns::office, "master-styles")) {
        m_master_styles = masters;
        m_layer_displays = layer_displays(masters.child(ns::draw, "layer-set"));
    }
    if (XmlNode faces = root.child(ns::office, "font-face-decls"))
        for (const XmlNode& face : faces.children(ns::style, "font-face"))
            if (std::optional<std::string> name = face.attr("name", ns::style))
                m_chains.declare_face(*name, face.attr("font-family", ns::svg).value_or(""));
    for (const char* holder : {"styles", "automatic-styles"}) {
        XmlNode list = root.child(ns::office, holder);
        for (const XmlNode& s : list ? list.children(ns::style, "style") : std::vector<XmlNode>{})
            if (std::optional<std::string> name = s.attr("name", ns::style)) {
                m_styles[*name] = s;
                m_chains.declare_automatic(*name, holder == std::string_view("automatic-styles"));
            }
        if (list) definitions(list, {"gradient", "stroke-dash", "marker", "fill-image", "hatch", "opacity"});
        if (list) collect_data_styles(list, m_data_styles);
        for (const XmlNode& s : list ? list.children(ns::table, "table-template") : std::vector<XmlNode>{})
            if (std::optional<std::string> name = s.attr("name", ns::table)) m_templates[*name] = s;
        for (const XmlNode& s : list ? list.children(ns::style, "presentation-page-layout") : std::vector<XmlNode>{})
            if (std::optional<std::string> name = s.attr("name", ns::style)) {
                std::vector<std::string>& objects = m_page_layouts[*name];
                objects.clear();
                for (const XmlNode& placeholder : s.children(ns::presentation, "placeholder"))
                    objects.push_back(placeholder.attr("object", ns::presentation).value_or(""));
            }
        for (const XmlNode& s : list ? list.children(ns::style, "style") : std::vector<XmlNode>{})
            if (std::optional<std::string> named = s.attr("list-style-name", ns::style)) m_used_lists.insert(*named);
        for (const XmlNode& s : list ? list.children(ns::text, "list-style") : std::vector<XmlNode>{})
            if (std::optional<std::string> name = s.attr("name", ns::style)) {
                if (holder == std::string_view("automatic-styles"))
                    m_automatic_lists.emplace_back(root.is(ns::office, "document-styles") ? 's' : 'c', s);
                m_lists[*name] = list_levels(s);
                m_kept_levels[*name] = kept_levels(s);
            }
    }
}

XmlNode Reader::properties(const XmlNode& node, const char* ns_uri, const char* style_attr,
                           const char* element) const {
    // the style's own properties with what the styles it derives from add
    std::optional<std::string> name = node.attr(style_attr, ns_uri);
    return name ? m_chains.properties(*name, element) : XmlNode();
}

Gen Reader::place(gen::GenObject& list, const char* type) {
    Gen shape = gen::make_object(type);
    list.add_item(ObjectPtr(shape));
    model::renew_shape_id(*shape);
    sh::unique_id(*shape);
    return shape;
}

sh::Frame Reader::frame(const XmlNode& node, double* skew) {
    sh::Frame f;  // unmirrored as a new shape is
    f.width = std::max(0.0, length_attr(node, "width", ns::svg).value_or(0));
    f.height = std::max(0.0, length_attr(node, "height", ns::svg).value_or(0));
    f.x = length_attr(node, "x", ns::svg).value_or(0);
    f.y = length_attr(node, "y", ns::svg).value_or(0);
    std::optional<std::string> transform = node.attr("transform", ns::draw);
    if (!transform) return f;
    // rotate(r) turns counter-clockwise about the box's origin, translate(x y) then places it
    // the operations' arguments, by name ("rotate (0.5)" and "rotate(0.5)" alike)
    double r = 0, tx = 0, ty = 0;
    auto arguments = [&](const char* operation) {
        std::vector<std::string> out;
        std::size_t at = transform->find(operation);
        if (at == std::string::npos) return out;
        std::size_t open = transform->find('(', at), close = transform->find(')', at);
        if (open == std::string::npos || close == std::string::npos || close < open) return out;
        std::string inside = transform->substr(open + 1, close - open - 1);
        std::replace(inside.begin(), inside.end(), ',', ' ');
        for (std::size_t i = 0; i < inside.size();) {
            std::size_t start = inside.find_first_not_of(' ', i);
            if (start == std::string::npos) break;
            std::size_t end = inside.find(' ', start);
            out.push_back(inside.substr(start, end == std::string::npos ? std::string::npos : end - start));
            i = end == std::string::npos ? inside.size() : end;
        }
        return out;
    };
    if (std::vector<std::string> a = arguments("rotate"); !a.empty()) r = std::strtod(a[0].c_str(), nullptr);
    // a skew of less than a degree (LibreOffice leaves them of turned shapes) is not seen
    bool skewed = false;
    for (const char* operation : {"skewX", "skewY"})
        if (std::vector<std::string> a = arguments(operation); !a.empty()) {
            const double angle = std::strtod(a[0].c_str(), nullptr);
            if (std::fabs(angle) < M_PI / 180) continue;
            // a shape's skewX is read where asked for (LibreOffice shears no frame)
            if (skew && operation == std::string_view("skewX")) *skew = angle;
            else skewed = true;
        }
    if (skewed || transform->find("matrix") != std::string::npos || transform->find("scale") != std::string::npos)
        warn("a shape's skew, scale or matrix transform is not read");
    if (std::vector<std::string> a = arguments("translate"); !a.empty()) {
        tx = odf_length(a[0]).value_or(0);
        ty = a.size() > 1 ? odf_length(a[1]).value_or(0) : 0;
    }
    if (!std::isfinite(r)) r = 0;
    double a = -r, c = std::cos(a), s = std::sin(a);
    double cx = tx + (f.width / 2 * c - f.height / 2 * s), cy = ty + (f.width / 2 * s + f.height / 2 * c);
    f.x = cx - f.width / 2;
    f.y = cy - f.height / 2;
    double degrees = std::fmod(a * 180 / M_PI, 360.0);
    if (degrees < 0) degrees += 360;
    if (std::fabs(degrees - 360) < 1e-6) degrees = 0;
    f.rotation = degrees;
    return f;
}

void Reader::set_frame(gen::GenObject& shape, const sh::Frame& f, const XmlNode& node) {
    note_turn(node, shape);
    try {
        sh::set_frame(shape, f);
    } catch (const DotNetException&) {
        warn("a shape frame out of range dropped");
    }
}

// A draw:fill and what it names, of a shape or a page; a shape's colour
// without a kind of fill is a solid one (as LibreOffice fills by default).
void Reader::fill(const XmlNode& props, gen::GenObject& fill_format, const sh::Frame& f, bool shape) {
    std::string fill = props.attr("fill", ns::draw).value_or(shape && props.attr("fill-color", ns::draw) ? "solid" : "");
    if (fill == "solid") {
        if (auto c = colour(props.attr("fill-color", ns::draw).value_or(""))) set_solid(fill_format, *c);
    } else if (fill == "none") {
        model::set(fill_format, field::FillType, en::FillType::NoFill);
    } else if (fill == "gradient") {
        gradient(props, fill_format, f);
    } else if (fill == "bitmap") {
        fill_image(props, fill_format, f);
    } else if (fill == "hatch") {
        hatch(props, fill_format);
    }
}

void Reader::graphic(const XmlNode& node, gen::GenObject& shape, bool lines) {
    XmlNode props = properties(node, ns::draw, "style-name", "graphic-properties");
    if (!props) props = properties(node, ns::presentation, "style-name", "graphic-properties");
    if (!props) return;
    Gen fill_format = sub(shape, prop::FillFormat, "Velmora.Dudeze.FillFormat");
    fill(props, *fill_format, sh::frame_of(shape), true);
    opacity(props, *fill_format, sh::frame_of(shape));
    shadow(props, shape);
    glow_and_soft_edges(props, shape);
    if (!lines) return;
    std::string stroke = props.attr("stroke", ns::draw).value_or("");
    Gen line = sub(shape, prop::LineFormat, "Velmora.Dudeze.LineFormat");
    Gen line_fill = sub(*line, prop::FillFormat, "Velmora.Dudeze.LineFillFormat");
    if (stroke == "none") {
        model::set(*line_fill, field::FillType, en::FillType::NoFill);
    } else if (stroke == "solid" || stroke == "dash") {
        if (auto c = colour(props.attr("stroke-color", ns::svg).value_or(""))) {
            if (auto share = percent(props.attr("stroke-opacity", ns::svg).value_or("")))
                c->a = static_cast<uint8_t>(std::lround(std::clamp(*share, 0.0, 100.0) * 255 / 100));
            set_solid(*line_fill, *c);
        }
        double width = std::max(0.0, length_attr(props, "stroke-width", ns::svg).value_or(0));
        if (props.attr("stroke-width", ns::svg)) line->set(prop::Width, width);
        if (stroke == "dash") dash(props, *line, width);
        std::string cap = props.attr("stroke-linecap", ns::svg).value_or("");
        if (cap == "round") model::set(*line, field::CapStyle, en::LineCapStyle::Round);
        if (cap == "square") model::set(*line, field::CapStyle, en::LineCapStyle::Square);
        if (cap == "butt") model::set(*line, field::CapStyle, en::LineCapStyle::Flat);
        std::string join = props.attr("stroke-linejoin", ns::draw).value_or("");
        if (join == "round") model::set(*line, field::JoinStyle, en::LineJoinStyle::Round);
        if (join == "bevel") model::set(*line, field::JoinStyle, en::LineJoinStyle::Bevel);
        if (join == "miter") model::set(*line, field::JoinStyle, en::LineJoinStyle::Miter);
        markers(props, *line, width);
    }
}

// An angle in degrees ("30deg", "0.5rad", "100grad"; a bare number in
// degrees, or in tenths where the document's producer wrote them so).
std::optional<double> angle_of(std::string_view text, bool bare_tenths) {
    std::string s(text);
    char* end = nullptr;
    double value = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || !std::isfinite(value)) return std::nullopt;
    std::string unit(end);
    if (unit == "deg") return value;
    if (unit == "rad") return value * 180 / M_PI;
    if (unit == "grad") return value * 0.9;
    if (unit.empty()) return bare_tenths ? value / 10 : value;
    return std::nullopt;
}

void add_stop(std::vector<gen::Value>& stops, double position, const fill::Argb& c) {
    auto stop = gen::make_object("Velmora.Dudeze.GradientStop");
    stop->set(prop::Position, position);
    auto format = gen::make_object("Velmora.Dudeze.ColorFormat");
    lines::set_colour_record(*format, prop::Color, c);
    model::set(*format, field::ColorType, en::ColorType::RGB);
    stop->set(prop::Color, ObjectPtr(format));
    stops.emplace_back(std::in_place_type<ObjectPtr>, std::move(stop));
}

// An opacity (a percentage) as an alpha.
uint8_t alpha_of(double share) { return static_cast<uint8_t>(std::lround(std::clamp(share, 0.0, 100.0) * 255 / 100)); }

// A draw:gradient as a gradient fill (gradient_of): its colours at their
// intensities, in the style's draw:gradient-step-count bands, see-through as
// its opacity or transparency gradient says.
void Reader::gradient(const XmlNode& props, gen::GenObject& fill_format, const sh::Frame& f) {
    auto found = drawn_find("gradient\n" + props.attr("fill-gradient-name", ns::draw).value_or(""));
    if (found == m_drawn.end()) {
        warn("a gradient fill without its gradient is not read");
        return;
    }
    const XmlNode& g = found->second;
    // a colour at its intensity: darkened toward black, to whole levels below
    auto at_intensity = [&](const char* colour_name, const char* intensity_name, fill::Argb fallback) {
        fill::Argb c = colour(g.attr(colour_name, ns::draw).value_or("")).value_or(fallback);
        const double k = std::clamp(percent(g.attr(intensity_name, ns::draw).value_or("")).value_or(100), 0.0, 100.0) / 100;
        for (uint8_t* v : {&c.r, &c.g, &c.b}) *v = static_cast<uint8_t>(std::floor(*v * k + 1e-9));
        return c;
    };
    fill::Argb start = at_intensity("start-color", "start-intensity", fill::Argb{255, 0, 0, 0});
    fill::Argb end = at_intensity("end-color", "end-intensity", fill::Argb{255, 255, 255, 255});
    // its opacity: a transparency gradient of its own form at its ends, another at its mean, else the fill's
    std::optional<double> share = percent(props.attr("opacity", ns::draw).value_or(""));
    if (auto name = props.attr("opacity-name", ns::draw)) {
        auto faded = drawn_find("opacity\n" + *name);
        if (faded != m_drawn.end()) {
            const XmlNode& o = faded->second;
            const double from = percent(o.attr("start", ns::draw).value_or("")).value_or(100);
            const double to = percent(o.attr("end", ns::draw).value_or("")).value_or(100);
            bool alike = true;
            for (const char* form : {"style", "angle", "border", "cx", "cy"})
                alike = alike && o.attr(form, ns::draw) == g.attr(form, ns::draw);
            if (!alike) warn("a transparency gradient read as its mean opacity");
            start.a = alpha_of(alike ? from : (from + to) / 2), end.a = alpha_of(alike ? to : (from + to) / 2);
            share = std::nullopt;
        }
    }
    if (share) start.a = end.a = alpha_of(share.value_or(100));
    const double steps = std::strtod(props.attr("gradient-step-count", ns::draw).value_or("0").c_str(), nullptr);
    gradient_of(g, start, end, fill_format, f, std::isfinite(steps) && steps >= 1 ? int(std::min(steps, 256.0)) : 0);
}

// `a` mixed with `b` by `k` (0: `a`), opacity too.
fill::Argb mixed(const fill::Argb& a, const fill::Argb& b, double k) {
    auto mix = [&](uint8_t u, uint8_t v) { return static_cast<uint8_t>(std::lround(u + (v - u) * k)); };
    return {mix(a.a, b.a), mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

// `n` bands of one colour each over [from, to], band k of `colour_of(k)`: hard stops at their edges.
template <typename ColourOf>
void add_bands(std::vector<gen::Value>& stops, double from, double to, int n, ColourOf colour_of) {
    for (int k = 0; k < n; ++k) {
        const fill::Argb c = colour_of(k);
        add_stop(stops, from + (to - from) * k / n, c);
        add_stop(stops, from + (to - from) * (k + 1) / n, c);
    }
}

// The form of a draw:gradient (or a draw:opacity) from `start` to `end`, in
// `steps` bands of one colour each where given, as
// LibreOffice draws it: a linear one along the box's extent at its angle,
// its draw:border (a share of that extent) the start colour before it
// starts; an axial one from the end colour at both sides to the start
// colour in the middle, its border the end colour; a radial one about its
// centre (draw:cx, draw:cy of the box) out to half the box's diagonal less
// its border, the start colour beyond; an ellipsoid one as an ellipse of the
// box's proportions (fill::Fill::ellipse) out to its border; square and
// rectangular ones as rectangles of the box turned (fill::Fill::rectangles),
// their nearest corner or centre the model's direction. Bands run from the
// start colour to the end colour: linear and axial ones three at least, the
// last the end colour; the others two at least, band k of n k / n of the way
// to the end colour but for the last, the end colour.
void Reader::gradient_of(const XmlNode& g, const fill::Argb& start, const fill::Argb& end, gen::GenObject& fill_format,
                         const sh::Frame& f, int steps) {
    std::string style = g.attr("style", ns::draw).value_or("linear");
    double border = std::clamp(percent(g.attr("border", ns::draw).value_or("")).value_or(0), 0.0, 100.0) / 100;
    const double turn = angle_of(g.attr("angle", ns::draw).value_or("0"), m_bare_tenths).value_or(0);
    model::set(fill_format, field::FillType, en::FillType::Gradient);
    Gen format = sub(fill_format, prop::GradientFormat, "Velmora.Dudeze.GradientFormat");
    std::vector<gen::Value> stops;
    const int n = std::min(steps, 256);
    if (style == "linear" || style == "axial") {
        // on the page, then in the shape before its rotation and flips
        double angle = 90 - turn - f.rotation;
        if (sh::flipped(f.flip_v)) angle = -angle;
        if (sh::flipped(f.flip_h)) angle = 180 - angle;
        angle = std::fmod(angle, 360.0);
        if (angle < 0) angle += 360;
        model::set(*format, field::GradientShape, en::GradientShape::Linear);
        model::set(*format, field::LinearGradientAngle, angle);
        const bool axial = style == "axial";
        const double before = axial ? border / 2 : border, middle = axial ? 0.5 : 1;
        const fill::Argb& outer = axial ? end : start;
        const fill::Argb& inner = axial ? start : end;
        if (before > 0 || n < 1) add_stop(stops, 0, outer);
        if (before > 0) add_stop(stops, before, outer);
        if (n >= 1) {
            // three bands at least
            const int bands = std::max(n, 3);
            add_bands(stops, before, middle, bands, [&](int k) { return mixed(outer, inner, double(k) / (bands - 1)); });
            if (axial)
                add_bands(stops, middle, 1 - before, bands,
                          [&](int k) { return mixed(inner, outer, double(k) / (bands - 1)); });
        } else {
            add_stop(stops, middle, inner);
            if (axial && before > 0) add_stop(stops, 1 - before, outer);
        }
        if (axial) add_stop(stops, 1, outer);
        sub(*format, prop::GradientStops, "Velmora.Dudeze.GradientStopCollection")->set_items(std::move(stops));
        return;
    }
    // LibreOffice's centre when none is given: the box's top left corner
    auto at = [&](const char* name) {
        return std::clamp(percent(g.attr(name, ns::draw).value_or("")).value_or(0), 0.0, 100.0);
    };
    double cx = at("cx"), cy = at("cy");
    double reach = 1;  // how far the start colour begins, of the radius the renderer gives the direction
    if (style == "rectangular" || style == "square") {
        model::set(*format, field::GradientShape, en::GradientShape::Rectangle);
        int64_t direction = en::GradientDirection::FromCenter;
        if (cx <= 25 && cy <= 25) direction = en::GradientDirection::FromCorner1;
        if (cx >= 75 && cy <= 25) direction = en::GradientDirection::FromCorner2;
        if (cx <= 25 && cy >= 75) direction = en::GradientDirection::FromCorner3;
        if (cx >= 75 && cy >= 75) direction = en::GradientDirection::FromCorner4;
        model::set(*format, field::GradientDirection, direction);
        ox::dml::set_gradient_rectangles(*format, style == "square", cx / 100, cy / 100, turn, border);
    } else {
        model::set(*format, field::GradientShape, en::GradientShape::Radial);
        auto share = [](double v) { return static_cast<int64_t>(std::lround(v * 1000)); };
        ox::dml::set_gradient_focus(*format, {share(cx), share(cy), share(100 - cx), share(100 - cy)});
        // a corner's circle reaches the far corner, any other half the diagonal
        bool corner = (cx == 0 || cx == 100) && (cy == 0 || cy == 100);
        reach = (1 - border) * (corner && style != "ellipsoid" ? 0.5 : 1);
        if (style == "ellipsoid") ox::dml::set_gradient_ellipse(*format, reach, turn);
    }
    if (n >= 2) {
        // from the outermost band in: band k (of the start colour's side) k / n of the way to the end colour
        add_bands(stops, 0, reach, n, [&](int k) { return k == 0 ? end : mixed(start, end, double(n - 1 - k) / n); });
    } else {
        add_stop(stops, 0, end);
        if (reach < 1) add_stop(stops, reach, start);
    }
    if (reach < 1 || n < 2) add_stop(stops, 1, start);
    sub(*format, prop::GradientStops, "Velmora.Dudeze.GradientStopCollection")->set_items(std::move(stops));
}

// The pattern an 8 x 8 tile of two colours draws: the one it is named after,
// else the first whose tile it is.
bool pattern_of(const Bytes& data, const std::string& name, gen::GenObject& fill_format) {
    std::shared_ptr<drawing::BitmapModel> bitmap;
    try {
        if (data.size() > 4096) return false;
        bitmap = drawing::decode_image(data);
    } catch (const DotNetException&) {
        return false;
    }
    if (!bitmap || bitmap->width() != 8 || bitmap->height() != 8) return false;
    std::string token = name.rfind("Pattern_", 0) == 0 ? name.substr(8) : "";
    if (std::size_t cut = token.find('_'); cut != std::string::npos) token.erase(cut);
    auto matches = [&](int64_t style, uint32_t& fore, uint32_t& back) {
        const uint8_t* tile = fill::pattern_tile(style);
        bool has_fore = false, has_back = false;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                bool set = (tile[y] >> (7 - x)) & 1;
                uint32_t pixel = bitmap->get_pixel(x, y);
                uint32_t& held = set ? fore : back;
                bool& has = set ? has_fore : has_back;
                if (!has) held = pixel, has = true;
                if (held != pixel) return false;
            }
        if (!has_fore) fore = back;
        if (!has_back) back = fore;
        return true;
    };
    std::optional<int64_t> found;
    uint32_t fore = 0, back = 0;
    if (std::optional<int64_t> named = en::PatternStyle::from_xml(token); named && matches(*named, fore, back))
        found = named;
    for (int64_t style : en::PatternStyle)
        if (!found && style != en::PatternStyle::NotDefined && style != en::PatternStyle::Unknown &&
            matches(style, fore, back))
            found = style;
    if (!found) return false;
    model::set(fill_format, field::FillType, en::FillType::Pattern);
    Gen pattern = sub(fill_format, prop::PatternFormat, "Velmora.Dudeze.PatternFormat");
    model::set(*pattern, field::PatternStyle, *found);
    for (const auto& [holder, argb] : {std::pair{prop::ForeColor, fore}, std::pair{prop::BackColor, back}}) {
        rgb_colour(*pattern, holder, fill::Argb{uint8_t(argb >> 24), uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb)});
    }
    return true;
}

// A tiled fill image's size (draw:fill-image-width and -height: lengths, else shares of the picture's own
// size, `own`) and its reference point's column and row (LibreOffice's default the centre); none for a
// picture that does not decode.
struct ImagePlace {
    std::pair<double, double> own;
    double width, height;
    int column = 1, row = 1;
};
std::optional<ImagePlace> image_place(const XmlNode& props, const Bytes& data) {
    std::optional<std::pair<double, double>> own = picture_points(data);
    if (!own) return std::nullopt;
    auto size = [&](const char* name, double natural) {
        std::string text = props.attr(name, ns::draw).value_or("");
        if (text.find('%') != std::string::npos) return natural * percent(text).value_or(100) / 100;
        return odf_length(text).value_or(natural);
    };
    ImagePlace place{*own, size("fill-image-width", own->first), size("fill-image-height", own->second)};
    if (!(place.width > 0 && place.height > 0) || !std::isfinite(place.width) || !std::isfinite(place.height))
        return std::nullopt;
    const std::string point = props.attr("fill-image-ref-point", ns::draw).value_or("center");
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (point == kTileReferencePoints[r][c]) place.column = c, place.row = r;
    return place;
}

// A tiled fill image's placement, its tiles moved by draw:fill-image-ref-point-x and -y (shares of a tile),
// noted as the renderer places a tile.
void note_tile_placement(const XmlNode& props, const Bytes& data, gen::GenObject& format) {
    std::optional<ImagePlace> place = image_place(props, data);
    if (!place) return;
    const double tx = place->width * percent(props.attr("fill-image-ref-point-x", ns::draw).value_or("")).value_or(0) / 100;
    const double ty = place->height * percent(props.attr("fill-image-ref-point-y", ns::draw).value_or("")).value_or(0) / 100;
    // every other row (or column) moved along by a share of a tile: "50% horizontal"
    std::istringstream offset(props.attr("tile-repeat-offset", ns::draw).value_or(""));
    std::string share, direction;
    offset >> share >> direction;
    const double moved = std::clamp(percent(share).value_or(0), 0.0, 100.0);
    char noted[200];
    std::snprintf(noted, sizeof noted, "%lld %lld %lld %lld %d %d %lld %d", std::llround(place->width / place->own.first * 100000),
                  std::llround(place->height / place->own.second * 100000), std::llround(tx * 12700),
                  std::llround(ty * 12700), place->column, place->row, std::llround(moved * 1000),
                  direction == "vertical" ? 1 : 0);
    ox::kept::note(format, kNotedTilePlacement, noted);
}

// A fill image neither tiled nor stretched (style:repeat "no-repeat"): the picture once at its size, its
// reference point on the box's, as stretch offsets of the `f` box; noted on the picture for an ODP save.
void place_untiled(const XmlNode& props, const Bytes& data, gen::GenObject& format, gen::GenObject& picture,
                   const sh::Frame& f) {
    std::optional<ImagePlace> place = image_place(props, data);
    if (!place || !(f.width > 0 && f.height > 0)) return;
    const double left = (f.width - place->width) * place->column / 2 / f.width * 100,
                 top = (f.height - place->height) * place->row / 2 / f.height * 100;
    const double offsets[4] = {left, top, 100 - left - place->width / f.width * 100,
                               100 - top - place->height / f.height * 100};
    for (double offset : offsets)
        if (!std::isfinite(offset) || std::fabs(offset) > 1e6) return;
    const char* names[4] = {prop::StretchOffsetLeft, prop::StretchOffsetTop, prop::StretchOffsetRight,
                            prop::StretchOffsetBottom};
    std::string noted = kTileReferencePoints[place->row][place->column];
    for (int i = 0; i < 4; ++i) {
        format.set(names[i], offsets[i]);
        noted += " " + std::to_string(std::llround(offsets[i] * 1000));
    }
    char size[64];
    std::snprintf(size, sizeof size, " %.4f %.4f", place->width, place->height);
    ox::kept::note(picture, kNotedUntiled, noted + size);
}

void Reader::fill_image(const XmlNode& props, gen::GenObject& fill_format, const sh::Frame& f) {
    std::string name = props.attr("fill-image-name", ns::draw).value_or("");
    auto found = drawn_find("fill-image\n" + name);
    Bytes data = found == m_drawn.end() ? Bytes{} : image_bytes(found->second);
    if (!data.empty() && props.attr("repeat", ns::style).value_or("") == "repeat" && pattern_of(data, name, fill_format))
        return;
    Gen stored = data.empty() ? nullptr : stored_image(data);
    if (!stored) {
        warn("a picture fill without its picture is not read");
        return;
    }
    model::set(fill_format, field::FillType, en::FillType::Picture);
    Gen format = sub(fill_format, prop::PictureFillFormat, "Velmora.Dudeze.PictureFillFormat");
    model::set(*sub(*format, prop::Picture, "Velmora.Dudeze.Picture"), field::Image, ObjectPtr(stored));
    const bool tiled = props.attr("repeat", ns::style).value_or("") == "repeat";
    model::set(*format, field::PictureFillMode, tiled ? en::PictureFillMode::Tile : en::PictureFillMode::Stretch);
    if (tiled) note_tile_placement(props, data, *format);
    if (props.attr("repeat", ns::style).value_or("") == "no-repeat")
        place_untiled(props, data, *format, *sub(*format, prop::Picture, "Velmora.Dudeze.Picture"), f);
}

// A draw:hatch as the pattern of lines nearest it, keeping its own lines: its colour on the fill
// colour where the hatch is drawn on it, else on nothing.
void Reader::hatch(const XmlNode& props, gen::GenObject& fill_format) {
    auto found = drawn_find("hatch\n" + props.attr("fill-hatch-name", ns::draw).value_or(""));
    if (found == m_drawn.end()) {
        warn("a hatch fill without its hatch is not read");
        return;
    }
    model::set(fill_format, field::FillType, en::FillType::Pattern);
    Gen pattern = sub(fill_format, prop::PatternFormat, "Velmora.Dudeze.PatternFormat");
    // a hatch named after a pattern that draws as it is that pattern; any other its nearest; each keeping its
    // lines and names
    const std::string& name = found->first.substr(found->first.find('\n') + 1);
    std::optional<int64_t> named = name.rfind(kPatternHatch, 0) == 0
                                       ? en::PatternStyle::from_xml(name.substr(std::strlen(kPatternHatch)))
                                       : std::nullopt;
    if (named && !same_hatch(found->second, fill::pattern_hatch(*named))) named.reset();
    model::set(*pattern, field::PatternStyle, named.value_or(hatch_pattern(found->second)));
    keep_hatch(found->second, *pattern);
    fill::Argb fore = colour(found->second.attr("color", ns::draw).value_or("")).value_or(fill::Argb{255, 0, 0, 0});
    fill::Argb back{0, 255, 255, 255};
    if (props.bool_attr("fill-hatch-solid", ns::draw).value_or(false))
        back = colour(props.attr("fill-color", ns::draw).value_or("")).value_or(fill::Argb{255, 255, 255, 255});
    for (const auto& [holder, argb] : {std::pair{prop::ForeColor, fore}, std::pair{prop::BackColor, back}}) {
        rgb_colour(*pattern, holder, argb);
    }
}

// draw:opacity on a solid fill as its colour's alpha; a transparency
// gradient (draw:opacity-name) on one as a gradient of its colour from the
// one opacity to the other, on another fill as its mean opacity.
void Reader::opacity(const XmlNode& props, gen::GenObject& fill_format, const sh::Frame& f) {
    bool solid = model::find(fill_format, field::FillType) == std::optional<int64_t>(en::FillType::Solid);
    // a gradient's own (Reader::gradient)
    if (model::find(fill_format, field::FillType) == std::optional<int64_t>(en::FillType::Gradient)) return;
    std::optional<fill::Argb> c = colour(props.attr("fill-color", ns::draw).value_or(""));
    std::optional<double> share = percent(props.attr("opacity", ns::draw).value_or(""));
    if (auto name = props.attr("opacity-name", ns::draw)) {
        auto found = drawn_find("opacity\n" + *name);
        if (found != m_drawn.end()) {
            double start = percent(found->second.attr("start", ns::draw).value_or("")).value_or(100);
            double end = percent(found->second.attr("end", ns::draw).value_or("")).value_or(100);
            if (solid && c) {
                fill::Argb from = *c, to = *c;
                from.a = alpha_of(start), to.a = alpha_of(end);
                gradient_of(found->second, from, to, fill_format, f);
                return;
            }
            warn("a transparency gradient read as its mean opacity");
            share = (start + end) / 2;
        }
    }
    if (!share || !solid || !c) return;
    c->a = alpha_of(*share);
    set_solid(fill_format, *c);
}

// A visible draw:shadow as an outer shadow: its offset, colour, opacity and
// blur. A shape that draws neither fill nor line casts it from its text.
void Reader::shadow(const XmlNode& props, gen::GenObject& shape) {
    if (props.attr("shadow", ns::draw).value_or("") != "visible") return;
    double dx = length_attr(props, "shadow-offset-x", ns::draw).value_or(0);
    double dy = length_attr(props, "shadow-offset-y", ns::draw).value_or(0);
    fill::Argb c = colour(props.attr("shadow-color", ns::draw).value_or("")).value_or(fill::Argb{255, 128, 128, 128});
    if (auto share = percent(props.attr("shadow-opacity", ns::draw).value_or("")))
        c.a = static_cast<uint8_t>(std::lround(std::clamp(*share, 0.0, 100.0) * 255 / 100));
    set_outer_shadow(shape, dx, dy, length_attr(props, "shadow-blur", ns::loext).value_or(0), c);
}

// LibreOffice's glow (its radius, colour and transparency) and soft edges (their radius) as the shape's
// glow and soft edge effects.
void Reader::glow_and_soft_edges(const XmlNode& props, gen::GenObject& shape) {
    const double glow = length_attr(props, "glow-radius", ns::loext).value_or(0);
    if (glow > 0 && std::isfinite(glow)) {
        fill::Argb c = colour(props.attr("glow-color", ns::loext).value_or("")).value_or(fill::Argb{255, 0, 0, 0});
        if (auto share = percent(props.attr("glow-transparency", ns::loext).value_or("")))
            c.a = static_cast<uint8_t>(std::lround((100 - std::clamp(*share, 0.0, 100.0)) * 255 / 100));
        auto made = gen::make_object("Velmora.Dudeze.Effects.Glow");
        model::set(*made, field::Radius, glow);
        rgb_colour(*made, prop::Color, c);
        model::set(*sub(shape, prop::EffectFormat, "Velmora.Dudeze.EffectFormat"), field::GlowEffect, ObjectPtr(made));
    }
    const double soft = length_attr(props, "softedge-radius", ns::loext).value_or(0);
    if (soft > 0 && std::isfinite(soft)) {
        auto made = gen::make_object("Velmora.Dudeze.Effects.SoftEdge");
        model::set(*made, field::Radius, soft);
        model::set(*sub(shape, prop::EffectFormat, "Velmora.Dudeze.EffectFormat"), field::SoftEdgeEffect, ObjectPtr(made));
    }
}

// A draw:stroke-dash as the preset dash of its name or form, else a custom dash.
void Reader::dash(const XmlNode& props, gen::GenObject& line, double width) {
    std::string name = props.attr("stroke-dash", ns::draw).value_or("");
    auto found = drawn_find("stroke-dash\n" + name);
    if (found == m_drawn.end()) {
        warn("a dashed line without its dash read as a solid line");
        return;
    }
    const XmlNode& d = found->second;
    // lengths in line widths: a percentage of it, else a length
    auto widths = [&](const char* attribute) {
        std::string text = d.attr(attribute, ns::draw).value_or("");
        std::optional<double> points = odf_length(text);
        double value = !text.empty() && text.back() == '%' ? std::strtod(text.c_str(), nullptr) / 100
                       : points                             ? *points / std::max(width, 0.75)
                                                            : 1.0;
        return std::isfinite(value) && value >= 0 && value < 1e4 ? value : 1.0;
    };
    DashForm form{nullptr, static_cast<int>(std::clamp<int64_t>(d.int_attr("dots1", ns::draw).value_or(1), 0, 64)),
                  widths("dots1-length"), static_cast<int>(std::clamp<int64_t>(d.int_attr("dots2", ns::draw).value_or(0), 0, 64)),
                  widths("dots2-length"), widths("distance")};
    if (form.dots2 == 0) form.dots2_length = 0;
    auto near = [](double a, double b) { return std::fabs(a - b) < 0.01; };
    const char* token = nullptr;
    for (const PresetDash& p : kPresetDashes)
        if (name == p.name) token = p.token;
    for (const PresetDash& p : kPresetDashes) {
        if (token) break;
        DashForm preset = dash_form(lines::preset_dashes(*en::LineDashStyle::from_xml(p.token)), p.name);
        if (preset.dots1 == form.dots1 && preset.dots2 == form.dots2 && near(preset.dots1_length, form.dots1_length) &&
            near(preset.dots2_length, form.dots2_length) && near(preset.distance, form.distance))
            token = p.token;
    }
    if (token) {
        model::set(line, field::DashStyle, *en::LineDashStyle::from_xml(token));
        return;
    }
    std::vector<double> pattern;
    for (int i = 0; i < form.dots1; ++i) pattern.insert(pattern.end(), {form.dots1_length, form.distance});
    for (int i = 0; i < form.dots2; ++i) pattern.insert(pattern.end(), {form.dots2_length, form.distance});
    if (pattern.empty()) return;
    model::set(line, field::DashStyle, en::LineDashStyle::Custom);
    lines::set_numbers(line, prop::CustomDashPattern, pattern);
}

// Arrowheads: the form of the marker's name (a triangle when another), the
// width against the line's and the length from the marker's proportions.
void Reader::markers(const XmlNode& props, gen::GenObject& line, double width) {
    struct Side {
        const char* side;
        const char* style;
        const char* width;
        const char* length;
    };
    const Side sides[] = {{"start", prop::BeginArrowheadStyle, prop::BeginArrowheadWidth, prop::BeginArrowheadLength},
                          {"end", prop::EndArrowheadStyle, prop::EndArrowheadWidth, prop::EndArrowheadLength}};
    for (const Side& side : sides) {
        std::string name = props.attr((std::string("marker-") + side.side).c_str(), ns::draw).value_or("");
        auto found = drawn_find("marker\n" + name);
        if (name.empty() || found == m_drawn.end()) continue;
        std::string base = name;
        if (std::size_t cut = base.find_last_of('_'); cut != std::string::npos &&
                                                      base.find_first_not_of("0123456789", cut + 1) == std::string::npos)
            base.erase(cut);
        const char* token = nullptr;
        for (const MarkerForm& m : kMarkers)
            if (base == m.name) token = m.token;
        if (!token)
            token = marker_token(found->second.attr("d", ns::svg).value_or(""),
                                 found->second.attr("viewBox", ns::svg).value_or(""));
        if (!token) {
            warn("an arrowhead of another form read as a triangle");
            token = "triangle";
        }
        line.set(side.style, *en::LineArrowheadStyle::from_xml(token));
        auto nearest = [](double factor) {
            const ArrowSize* best = &kArrowSizes[0];
            for (const ArrowSize& a : kArrowSizes)
                if (std::fabs(a.factor - factor) < std::fabs(best->factor - factor)) best = &a;
            return best->token;
        };
        double across = length_attr(props, (std::string("marker-") + side.side + "-width").c_str(), ns::draw)
                            .value_or(3 * std::max(width, 0.75)) /
                        std::max(width, 0.75);
        line.set(side.width, *en::LineArrowheadWidth::from_xml(nearest(across)));
        std::vector<double> box;
        std::string view = found->second.attr("viewBox", ns::svg).value_or("");
        for (const char* at = view.c_str(); *at;) {
            char* end = nullptr;
            double v = std::strtod(at, &end);
            if (end == at) break;
            box.push_back(v);
            at = end;
        }
        double along = box.size() == 4 && box[2] > 0 ? across * box[3] / box[2] : across;
        line.set(side.length, *en::LineArrowheadLength::from_xml(nearest(along)));
    }
}

// ---------------------------------------------------------------- text

void Reader::portions(const XmlNode& parent, gen::GenObject& paragraph, std::vector<gen::Value>& out,
                      const XmlNode& inherited, const Link* link) {
    (void)paragraph;
    // a span's text properties over its paragraph's
    XmlNode props = m_chains.layered(inherited, properties(parent, ns::text, "style-name", "text-properties"));
    auto add = [&](const std::u16string& content) -> Gen {
        if (content.empty()) return nullptr;
        Gen portion = gen::make_object(tx::kPortion);
        model::set(*portion, field::Text, content);
        Gen format = sub(*portion, prop::PortionFormat, tx::kPortionFormat);
        if (link) {
            Gen made = velmora::standin::text_parts::new_hyperlink(en::HyperlinkActionType::Hyperlink,
                                                                   utf8_to_utf16(link->url));
            if (!link->tip.empty()) set_text(*made, prop::Tooltip, link->tip);
            if (!link->frame.empty()) set_text(*made, prop::TargetFrame, link->frame);
            // drawn as its text is, in LibreOffice's colour of links where the text has no colour of its own
            model::set(*made, field::ColorSource, en::HyperlinkColorSource::PortionFormat);
            model::set(*format, field::HyperlinkClick, ObjectPtr(made));
        }
        if (props) read_text_properties(props, *format, &m_chains);
        if (link && (!props || !props.attr("color", ns::fo) || props.bool_attr("use-window-font-color", ns::style) == true))
            set_solid(*sub(*format, prop::FillFormat, "Velmora.Dudeze.FillFormat"), kLinkColour);
        out.push_back(ObjectPtr(portion));
        // its span's style as read: bare in the paragraph, a span of the paragraph's own, else none kept
        if (m_runs_read)
            m_runs_read->push_back(m_span_level == 0 && parent.is(ns::text, "p") ? std::string()
                                   : m_span_level == 1 && parent.is(ns::text, "span")
                                       ? read_style(parent.attr("style-name", ns::text))
                                       : std::string(1, kUnkept));
        return portion;
    };
    // the element's text, its breaks and spaces, is one portion; each span one of its own
    std::u16string pending;
    auto flush = [&] {
        add(pending);
        pending.clear();
    };
    for (const auto& [child, run] : parent.content()) {
        if (!child) {
            // white space in ODF text collapses to single spaces
            for (char16_t c : utf8_to_utf16(run)) {
                bool space = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
                if (space && !pending.empty() && pending.back() == u' ') continue;
                pending += space ? u' ' : c;
            }
            continue;
        }
        std::string_view name = child.local_name();
        if (child.is(ns::presentation, "date-time") && m_current_date) {
            // the date of the day it is shown, as LibreOffice writes it: a short date
            flush();
            std::time_t now = std::time(nullptr);
            std::tm moment{};
            std::u16string shown;
            if (!localtime_r(&now, &moment) || !tx::date_time_text(u"datetime1", moment, shown)) shown.assign(1, u'#');
            if (Gen portion = add(shown)) set_field(*portion, "datetime1");
            continue;
        }
        if (child.is(ns::presentation, "footer") || child.is(ns::presentation, "date-time")) {
            pending += name == "footer" ? m_footer : m_date;
            continue;
        }
        if (child.namespace_uri() != ns::text) continue;
        if (name == "span" || name == "a") {
            flush();
            ++m_span_level;
            struct Leave {
                int& level;
                ~Leave() { --level; }
            } leave{m_span_level};
            if (name == "a") {
                // an address as the runs' link; a place in the document as their text
                Link own{child.attr("href", ns::xlink).value_or(""), child.attr("title", ns::office).value_or(""),
                         child.attr("target-frame-name", ns::office).value_or("")};
                bool address = !own.url.empty() && own.url[0] != '#';
                if (!address) warn("a hyperlink in text to a place in the document read as its text");
                portions(child, paragraph, out, props, address ? &own : link);
            } else {
                portions(child, paragraph, out, props, link);
            }
        } else if (name == "page-number") {
            flush();
            std::u16string shown = utf8_to_utf16(child.text());
            if (Gen portion = add(shown.empty() ? u"#" : shown)) set_field(*portion, "slidenum");
        } else if (name == "line-break") {
            pending += u'\v';
        } else if (name == "tab") {
            pending += u'\t';
        } else if (name == "s") {
            int64_t count = std::clamp<int64_t>(child.int_attr("c", ns::text).value_or(1), 1, 1024);
            pending.append(static_cast<std::size_t>(count), u' ');
        } else if (kept_field_element(child) && !child.text().empty()) {
            // a field of its own run, kept as read
            flush();
            const std::u16string shown = utf8_to_utf16(child.text());
            if (Gen portion = add(shown)) note_field(*portion, child, shown, m_data_styles);
        } else {
            pending += utf8_to_utf16(child.text());
        }
    }
    flush();
}

// An automatic style's markup (after kSpanStyle: its content), the style of no name's empty, kUnkept where the style
// is a named one or sets more than its content (a parent).
std::string Reader::read_style(const std::optional<std::string>& name) const {
    if (!name) return std::string(1, kSpanStyle);
    auto found = m_styles.find(*name);
    if (found == m_styles.end() || !m_chains.automatic(*name)) return std::string(1, kUnkept);
    for (const XmlNode::Attribute& a : found->second.attributes())
        if (a.ns_uri != ns::style || (a.local != "name" && a.local != "family")) return std::string(1, kUnkept);
    return kSpanStyle + keep::declared_content(found->second, prefix_of);
}

Gen Reader::paragraph(const XmlNode& p, int depth, bool listed, bool outline) {
    Gen paragraph = gen::make_object(tx::kParagraph);
    Gen format = sub(*paragraph, prop::ParagraphFormat, tx::kParagraphFormat);
    if (XmlNode props = properties(p, ns::text, "style-name", "paragraph-properties")) {
        read_paragraph_properties(props, *format);
        note_writing_mode(props, *format);
    }
    if (depth > 0) format->set(prop::Depth, int64_t{std::min(depth, 8)});
    if (listed || outline) {
        Gen bullet = sub(*format, prop::Bullet, "Velmora.Dudeze.BulletFormat");
        bullet->set(prop::Type, listed ? en::BulletType::Symbol : en::BulletType::None);
    }
    std::vector<gen::Value> items;
    std::vector<std::string> runs;
    m_runs_read = &runs;
    m_span_level = 0;
    portions(p, *paragraph, items, XmlNode());
    m_runs_read = nullptr;
    if (note_paragraph_styles(*paragraph, read_style(p.attr("style-name", ns::text)), runs))
        m_styled_paragraphs.push_back(paragraph);
    // the text properties of a paragraph of no text (a master's footer frame's) as its end's
    if (items.empty())
        if (XmlNode props = properties(p, ns::text, "style-name", "text-properties"))
            read_text_properties(props, *sub(*paragraph, prop::EndParagraphPortionFormat, tx::kPortionFormat), &m_chains);
    tx::portions_of(*paragraph)->set_items(std::move(items));
    return paragraph;
}

// A paragraph of an outline or a list placed as LibreOffice places it: a listed one at its list style's level
// (LibreOffice's own where the style defines none: 0.6 cm a level; none in label-alignment mode), its label
// where the list level's space before starts and its text a label's width on (or right past the bullet where
// that is wider), both moved by the paragraph's own margin and its first line's by its indent; the label's
// width noted for the first line's text; an unlisted one in an outline at its own margin, no bullet's. The
// list level's bullet is the paragraph's.
// The label width noted on a listed paragraph's format while it holds.
std::optional<double> noted_label(gen::GenObject& paragraph) {
    Gen own = model::get(paragraph, field::ParagraphFormat);
    if (!own) return std::nullopt;
    const std::string note = ox::kept::noted(*own, kNotedListLabel);
    if (note.empty()) return std::nullopt;
    auto value = [&](const char* name) {
        const double v = ox::dml::number_value(*own, name).value_or(0);
        return std::isfinite(v) ? v : 0.0;
    };
    std::optional<ListLabel> label = list_label_of(note, value(prop::MarginLeft), value(prop::Indent));
    return label ? std::optional<double>(label->label) : std::nullopt;
}

void Reader::place_in_list(gen::GenObject& format, int depth, bool listed) {
    static const bool installed = (render::install_listed_label(&noted_label), true);
    (void)installed;
    // (NaN: not set)
    auto own = [&](const char* name) {
        const double value = ox::dml::number_value(format, name).value_or(0);
        return std::isfinite(value) ? value : 0.0;
    };
    const double margin = own(prop::MarginLeft), indent = own(prop::Indent);
    if (!listed) {
        model::set(format, field::MarginLeft, margin);
        model::set(format, field::Indent, indent);
        return;
    }
    auto named = m_lists.find(m_list);
    const std::size_t at = static_cast<std::size_t>(std::clamp(depth, 0, 8));
    const ListLevel* level = named != m_lists.end() ? &named->second[at] : nullptr;
    constexpr double kStep = 0.6 / 2.54 * 72;
    const bool placed = level && level->placed;
    const double before = placed ? std::max(0.0, level->space_before.value_or(0)) : kStep * static_cast<double>(at);
    const double label = placed ? std::max(0.0, level->label_width.value_or(0)) : kStep;
    model::set(format, field::MarginLeft, margin + before + label);
    model::set(format, field::Indent, indent - label);
    ListLabel noted;
    noted.label = label, noted.margin = margin + before + label, noted.indent = indent - label;
    if (placed && level->aligned) {
        noted.aligned = true, noted.followed = level->followed, noted.tab = level->tab.value_or(-1);
        noted.aligned_indent = level->aligned_indent, noted.aligned_margin = level->aligned_margin;
    }
    ox::kept::note(format, kNotedListLabel, list_label_note(noted));
    if (auto kept = m_kept_levels.find(m_list); kept != m_kept_levels.end()) ox::kept::note(format, kNotedListLevels, kept->second);
    Gen bullet = model::get(format, field::Bullet);
    const bool defined = level && (level->placed || !level->symbol.empty() || level->percent || level->colour);
    const std::u16string wide = utf8_to_utf16(!level ? "\u2022" : !defined ? "\u25cf" : level->symbol.empty() ? "\u2022" : level->symbol);
    if (!wide.empty()) model::set(*bullet, field::Char, static_cast<uint64_t>(wide[0]));
    if (defined && level->colour) {
        rgb_colour(*bullet, prop::Color, *level->colour);
        ox::dml::set_nullable(*bullet, prop::IsBulletHardColor, true);
    }
    if (defined ? level->percent.has_value() : level != nullptr) bullet->set(prop::Height, defined ? *level->percent : 45.0);
}

void Reader::paragraphs(const XmlNode& parent, std::vector<gen::Value>& out, int depth, bool listed, bool outline) {
    if (depth > kMaxNesting) ox::corrupt_package("lists nest too deep");
    for (const XmlNode& child : parent.children()) {
        if (child.is(ns::text, "p") || child.is(ns::text, "h")) {
            Gen p = paragraph(child, depth, listed, outline);
            if (listed || outline) place_in_list(*model::get(*p, field::ParagraphFormat), depth, listed);
            out.push_back(ObjectPtr(p));
        } else if (child.is(ns::text, "list")) {
            std::string saved = m_list;
            if (auto name = child.attr("style-name", ns::text)) m_used_lists.insert(m_list = *name);
            paragraphs(child, out, listed ? depth + 1 : depth, true, outline);
            m_list = saved;
        } else if (child.is(ns::text, "list-item") || child.is(ns::text, "list-header")) {
            paragraphs(child, out, depth, listed, outline);
        }
    }
}

void Reader::text(const XmlNode& holder, gen::GenObject& frame, bool outline) {
    std::vector<gen::Value> items;
    paragraphs(holder, items, 0, false, outline);
    if (items.empty()) return;
    tx::paragraphs_of(frame)->set_items(std::move(items));
}

// ---------------------------------------------------------------- shapes

Gen Reader::image(const XmlNode& node) {
    Bytes data = image_bytes(node);
    return data.empty() ? nullptr : stored_image(data);
}

// The bytes of a frame's first draw:image a decoder reads (empty: none).
Bytes Reader::decoded_picture(const XmlNode& frame_node) {
    for (const XmlNode& each : frame_node.children(ns::draw, "image")) {
        Bytes bytes = image_bytes(each);
        if (bytes.empty()) continue;
        try {
            media::new_picture(bytes);
        } catch (const DotNetException&) {
            continue;
        }
        return bytes;
    }
    return {};
}

Bytes Reader::image_bytes(const XmlNode& node) {
    Bytes data;
    if (XmlNode binary = node.child(ns::office, "binary-data")) {
        data = decode_base64(binary.text());
    } else if (std::optional<std::string> href = node.attr("href", ns::xlink); href && m_package) {
        std::optional<std::string> part = ox::resolve_target(m_part, *href);
        std::optional<Bytes> found = part ? m_package->find_part(*part) : std::nullopt;
        if (!found) {
            warn("a picture outside the document dropped");
            return {};
        }
        m_kept.picture(*part, *found);
        data = std::move(*found);
    }
    return data;
}

// A picture's bytes as the document's image, one per content.
Gen Reader::stored_image(const Bytes& data) {
    Gen stored;
    try {
        stored = media::new_picture(data);
    } catch (const DotNetException&) {
        warn("a picture no decoder reads kept as its file holds it");
        stored = media::kept_picture(data);
    }
    Gen images = model::collection(*m_document, prop::Images, "Velmora.Dudeze.ImageCollection");
    std::string digest = media::content_digest(data);
    for (const Gen& held_image : model::objects(*images))
        if (media::content_digest(media::binary_data(*held_image)) == digest) return held_image;
    images->add_item(ObjectPtr(stored));
    return stored;
}

// What a shape's style sets of its text's frame: its vertical anchor
// (draw:textarea-vertical-align), its padding as the text's margins (none
// where its styles set none, as LibreOffice draws it) and shrinking text
// that overflows (style:shrink-to-fit, as LibreOffice writes it, or
// draw:fit-to-size="shrink-to-fit").
void Reader::text_frame(const XmlNode& node, gen::GenObject& shape) {
    XmlNode props = properties(node, ns::presentation, "style-name", "graphic-properties");
    if (!props) props = properties(node, ns::draw, "style-name", "graphic-properties");
    if (!props) return;
    Gen format = sub(*tx::ensure_frame(shape), prop::TextFrameFormat, tx::kTextFrameFormat);
    std::string anchor = props.attr("textarea-vertical-align", ns::draw).value_or("");
    if (anchor == "top") model::set(*format, field::AnchoringType, en::TextAnchorType::Top);
    if (anchor == "middle") model::set(*format, field::AnchoringType, en::TextAnchorType::Center);
    if (anchor == "bottom") model::set(*format, field::AnchoringType, en::TextAnchorType::Bottom);
    for (const auto& [padding, margin] : {std::pair{"padding-left", prop::MarginLeft}, std::pair{"padding-top", prop::MarginTop},
                                          std::pair{"padding-right", prop::MarginRight},
                                          std::pair{"padding-bottom", prop::MarginBottom}})
        format->set(margin, std::max(0.0, length_attr(props, padding, ns::fo).value_or(0)));
    if (props.attr("fit-to-size", ns::draw).value_or("") == "shrink-to-fit" ||
        props.bool_attr("shrink-to-fit", ns::style).value_or(false))
        model::set(*format, field::AutofitType, en::TextAutofitType::Normal);
    // a text box that grows to its text's width does not wrap it; LibreOffice wraps a text box's text whatever
    // its fo:wrap-option, another shape's as that says
    if (node.is(ns::draw, "frame") ? props.bool_attr("auto-grow-width", ns::draw) == true
                                   : props.attr("wrap-option", ns::fo).value_or("") == "no-wrap")
        format->set(prop::WrapText, en::NullableBool::False);
}

// Fontwork's text as its text warp (its name, then its adjustments' names and values) set on its
// paths as `text_path` says, filling the whole shape unwrapped, its paragraphs aligned as its style
// aligns its text area (to the left where it does not, kept so), as LibreOffice draws it. Its fill fills its glyphs, and the shape then fills
// nothing, unless its words have a solid colour of their own apart from a solid fill (the fill then
// the shape's own, as a filled shape's warped text is written); its line stays the shape's.
void Reader::fontwork(const XmlNode& node, const std::string& warp, const std::string& text_path,
                      gen::GenObject& shape) {
    const std::string name = warp.substr(0, warp.find(' '));
    std::optional<int64_t> transform = en::TextShapeType::from_xml(name);
    Gen frame = tx::ensure_frame(shape);
    Gen glyphs = model::get(shape, field::FillFormat);
    const fill::Fill paint = glyphs ? fill::effective_fill(*glyphs) : fill::Fill{};
    std::optional<fill::Fill> words;
    for (const Gen& paragraph : tx::items_of(*tx::paragraphs_of(*frame)))
        for (const Gen& portion : tx::items_of(*tx::portions_of(*paragraph)))
            if (Gen format = words ? nullptr : model::get(*portion, field::PortionFormat))
                if (Gen own = model::get(*format, field::FillFormat))
                    if (fill::Fill each = fill::effective_fill(*own); each.kind != fill::FillKind::not_defined)
                        words = each;
    const auto same = [](const fill::Argb& a, const fill::Argb& b) {
        return a.a == b.a && a.r == b.r && a.g == b.g && a.b == b.b;
    };
    const bool own = transform && paint.kind == fill::FillKind::solid && words &&
                     words->kind == fill::FillKind::solid && !same(words->colour, paint.colour);
    if (!own) {
        if (paint.kind != fill::FillKind::none && paint.kind != fill::FillKind::not_defined)
            for (const Gen& paragraph : tx::items_of(*tx::paragraphs_of(*frame)))
                for (const Gen& portion : tx::items_of(*tx::portions_of(*paragraph)))
                    model::set(*sub(*portion, prop::PortionFormat, tx::kPortionFormat), field::FillFormat,
                               ObjectPtr(model::deep_copy(*glyphs)));
        model::set(*sub(shape, prop::FillFormat, "Velmora.Dudeze.FillFormat"), field::FillType, en::FillType::NoFill);
    }
    if (!transform) return;
    Gen format = sub(*frame, prop::TextFrameFormat, tx::kTextFrameFormat);
    model::set(*format, field::Transform, *transform);
    model::set(*format, field::WarpAdjustments, std::u16string(warp.begin(), warp.end()));
    model::set(*format, field::FontworkPath, std::u16string(text_path.begin(), text_path.end()));
    const XmlNode props = properties(node, ns::draw, "style-name", "graphic-properties");
    const std::string area = props ? props.attr("textarea-horizontal-align", ns::draw).value_or("") : "";
    for (const Gen& paragraph : tx::items_of(*tx::paragraphs_of(*frame)))
        sub(*paragraph, prop::ParagraphFormat, tx::kParagraphFormat)
            ->set(prop::Alignment, area == "center"  ? en::TextAlignment::Center
                                   : area == "right" ? en::TextAlignment::Right
                                                     : en::TextAlignment::Left);
    if (area != "left" && area != "center" && area != "right" && area != "justify")
        if (std::optional<sh::FontworkPath> path = sh::fontwork_path(*format, name)) {
            path->area_aligned = false;
            const std::string kept = sh::fontwork_path_text(*path);
            model::set(*format, field::FontworkPath, std::u16string(kept.begin(), kept.end()));
        }
    for (const char* margin : {prop::MarginLeft, prop::MarginTop, prop::MarginRight, prop::MarginBottom})
        format->set(margin, 0.0);
    ox::dml::set_nullable(*format, prop::WrapText, false);
}

// Custom geometry sets its text in the whole box: a text area within it
// as the text's margins, its padding (LibreOffice's default else) added.
void Reader::text_area(const XmlNode& node, const sh::Rect& area, const sh::Frame& f, gen::GenObject& shape) {
    const double inset[] = {area.x, area.y, f.width - area.x - area.width, f.height - area.y - area.height};
    if (std::all_of(std::begin(inset), std::end(inset), [](double v) { return std::fabs(v) < 0.01; })) return;
    note_text_insets(shape, inset);
    XmlNode props = properties(node, ns::draw, "style-name", "graphic-properties");
    Gen format = sub(*tx::ensure_frame(shape), prop::TextFrameFormat, tx::kTextFrameFormat);
    struct Side {
        const char* padding;
        double fallback;
        const char* margin;
    };
    const Side sides[] = {{"padding-left", 7.2, prop::MarginLeft},
                          {"padding-top", 3.6, prop::MarginTop},
                          {"padding-right", 7.2, prop::MarginRight},
                          {"padding-bottom", 3.6, prop::MarginBottom}};
    for (std::size_t i = 0; i < 4; ++i) {
        double padding = props ? length_attr(props, sides[i].padding, ns::fo).value_or(sides[i].fallback) : sides[i].fallback;
        format->set(sides[i].margin, std::max(0.0, padding + inset[i]));
    }
}

// A picture's style:mirror ("horizontal", "vertical" or both) as its frame's
// flips, mirrored in the frame before it is turned.
void mirror(const XmlNode& props, sh::Frame& f) {
    std::istringstream words(props ? props.attr("mirror", ns::style).value_or("") : "");
    for (std::string word; words >> word;) {
        if (word == "horizontal") f.flip_h = en::NullableBool::True;
        if (word == "vertical") f.flip_v = en::NullableBool::True;
    }
}

// fo:clip's rect(top, right, bottom, left), lengths on the picture at its
// resolution, as the picture's crops (per cent of its size).
void Reader::crop(const XmlNode& frame_node, const Bytes& data, gen::GenObject& format) {
    XmlNode props = properties(frame_node, ns::draw, "style-name", "graphic-properties");
    std::string clip = props ? props.attr("clip", ns::fo).value_or("") : "";
    std::size_t open = clip.find('('), close = clip.rfind(')');
    if (clip.rfind("rect", 0) != 0 || open == std::string::npos || close == std::string::npos || close < open) return;
    std::string inside = clip.substr(open + 1, close - open - 1);
    std::replace(inside.begin(), inside.end(), ',', ' ');
    std::vector<double> sides;
    for (std::size_t at = 0; at < inside.size() && sides.size() < 4;) {
        std::size_t from = inside.find_first_not_of(' ', at);
        if (from == std::string::npos) break;
        std::size_t to = std::min(inside.find(' ', from), inside.size());
        std::string word = inside.substr(from, to - from);
        sides.push_back(word == "auto" ? 0 : odf_length(word).value_or(0));
        at = to;
    }
    if (sides.size() != 4 || std::all_of(sides.begin(), sides.end(), [](double v) { return v == 0; })) return;
    const std::optional<std::pair<double, double>> size = picture_points(data);
    if (!size) return;
    const auto [width, height] = *size;
    auto share = [](double v, double of) { return std::clamp(v / of * 100, 0.0, 100.0); };
    model::set(format, field::CropTop, share(sides[0], height));
    model::set(format, field::CropRight, share(sides[1], width));
    model::set(format, field::CropBottom, share(sides[2], height));
    model::set(format, field::CropLeft, share(sides[3], width));
}

// The MIME type a draw:plugin's medium is of: its MediaMimeType parameter's, else its file's by its
// extension (empty: no medium of a kind it names).
std::string media_type_of(const XmlNode& plugin, const std::string& href) {
    for (const XmlNode& param : plugin.children(ns::draw, "param"))
        if (param.attr("name", ns::draw).value_or("") == "MediaMimeType") return param.attr("value", ns::draw).value_or("");
    std::size_t dot = href.rfind('.');
    const char* type = dot == std::string::npos ? nullptr : drawing::media_type_for_extension(std::string_view(href).substr(dot + 1));
    return type ? type : "";
}

// A draw:plugin of a medium read as a video or audio frame: its file's bytes when the package holds
// it, else its file as its link; the frame's draw:image as its picture. False: no medium.
bool Reader::media_frame(const XmlNode& frame_node, const XmlNode& plugin, gen::GenObject& list) {
    std::string href = plugin.attr("href", ns::xlink).value_or("");
    std::string type = media_type_of(plugin, href);
    bool video = type.rfind("video/", 0) == 0;
    if (href.empty() || (!video && type.rfind("audio/", 0) != 0)) return false;
    std::optional<std::string> part = m_package ? ox::resolve_target(m_part, href) : std::nullopt;
    std::optional<Bytes> data = part ? m_package->find_part(*part) : std::nullopt;
    Gen shape = place(list, video ? "Velmora.Dudeze.VideoFrame" : "Velmora.Dudeze.AudioFrame");
    if (!data)
        model::set(*shape, field::LinkPathLong, utf8_to_utf16(href));
    else if (video)
        sh::set_embedded_video(*shape, std::move(*data), type);
    else {
        model::set(*shape, field::EmbeddedAudioData, std::move(*data));
        if (Gen audio = sh::embedded_audio_of(*shape)) model::set(*audio, field::ContentType, utf8_to_utf16(type));
    }
    if (XmlNode picture = frame_node.child(ns::draw, "image"))
        if (Bytes bytes = image_bytes(picture); !bytes.empty()) model::set(*shape, field::Image, ObjectPtr(stored_image(bytes)));
    std::optional<double> decibels;
    bool mute = false;
    for (const XmlNode& param : plugin.children(ns::draw, "param")) {
        const std::string name = param.attr("name", ns::draw).value_or(""), value = param.attr("value", ns::draw).value_or("");
        if (name == prop::Loop && value == "true") model::set(*shape, field::PlayLoopMode, true);
        if (name == "Mute") mute = value == "true";
        if (name == "VolumeDB") {
            char* end = nullptr;
            const double db = std::strtod(value.c_str(), &end);
            if (end != value.c_str() && *end == '\0' && std::isfinite(db)) decibels = std::clamp(db, -40.0, 0.0);
        }
    }
    // a volume as the nearest mode of the share of full loudness its decibels are, kept as read
    if (mute || decibels) {
        const double share = decibels ? std::pow(10.0, *decibels / 20) : 1;
        const int64_t mode = mute ? en::AudioVolumeMode::Mute
                             : share < 0.375 ? en::AudioVolumeMode::Low
                             : share < 0.75  ? en::AudioVolumeMode::Medium
                                             : en::AudioVolumeMode::Loud;
        model::set(*shape, field::Volume, mode);
        if (decibels) ox::kept::note(*shape, kNotedVolume, std::to_string(mode) + " " + std::to_string(std::lround(*decibels)));
    }
    set_frame(*shape, frame(frame_node), frame_node);
    if (std::optional<std::string> n = frame_node.attr("name", ns::draw)) set_text(*shape, prop::Name, *n);
    note_media_params(plugin, *shape);
    return true;
}

// An embedded chart object (inline in a flat document, a folder of the
// package otherwise) read as a chart; false when it holds none.
// Its gradients, hatches and fill images are its own document's (its
// pictures in its folder): read over the presentation's while it is read.
bool Reader::chart(const XmlNode& frame_node, const XmlNode& object, gen::GenObject& list) {
    auto warn_of = [this](const std::string& what) { warn(what); };
    std::map<std::string, XmlNode> drawn = m_drawn;
    std::string base = m_part;
    auto own = [&](const XmlNode& root) {
        for (const char* holder : {"styles", "automatic-styles"})
            if (XmlNode list = root.child(ns::office, holder)) definitions(list, {"gradient", "fill-image", "hatch", "opacity"});
    };
    struct Restore {
        Reader& reader;
        std::map<std::string, XmlNode>& drawn;
        std::string& base;
        ~Restore() {
            reader.m_drawn.swap(drawn);
            reader.m_part.swap(base);
        }
    } restore{*this, drawn, base};
    ChartFillReader fills = [this](const XmlNode& props, gen::GenObject& fill_format) {
        this->fill(props, fill_format, sh::Frame{});
        return model::find(fill_format, field::FillType).has_value();
    };
    Gen made;
    std::optional<XmlDocument> styles, content;
    if (XmlNode inline_document = object.child(ns::office, "document")) {
        own(inline_document);
        made = read_chart_document(inline_document, fills, warn_of);
    } else if (std::optional<std::string> href = object.attr("href", ns::xlink); href && m_package) {
        std::string folder = *href;
        if (folder.rfind("./", 0) == 0) folder = folder.substr(2);
        std::optional<std::string> part = ox::resolve_target("/content.xml", folder + "/content.xml");
        std::optional<Bytes> found = part ? m_package->find_part(*part) : std::nullopt;
        if (!found) return false;
        std::optional<std::string> styles_part = ox::resolve_target("/content.xml", folder + "/styles.xml");
        if (std::optional<Bytes> held = styles_part ? m_package->find_part(*styles_part) : std::nullopt) {
            styles.emplace(*held, "object styles");
            own(styles->root());
        }
        content.emplace(*found, "object content");
        own(content->root());
        m_part = *part;
        made = read_chart_document(content->root(), fills, warn_of);
    }
    if (!made) return false;
    list.add_item(ObjectPtr(made));
    model::renew_shape_id(*made);
    sh::unique_id(*made);
    set_frame(*made, frame(frame_node), frame_node);
    if (std::optional<std::string> n = frame_node.attr("name", ns::draw)) set_text(*made, prop::Name, *n);
    return true;
}

// An embedded document (a draw:object other than a chart: a folder of the package, an office:document in a
// flat document) or an OLE object's binary file (draw:object-ole) read as an OLE object frame holding it as one
// file (a folder as an ODF package of its files), the frame's picture as its preview. False: no data found.
bool Reader::embedded(const XmlNode& frame_node, const XmlNode& object, gen::GenObject& list) {
    const bool ole = object.local_name() == "object-ole";
    Bytes data;
    std::string media_type;
    if (XmlNode document = object.child(ns::office, "document"); document && !ole) {
        media_type = document.attr("mimetype", ns::office).value_or("");
        if (media_type.empty()) return false;
        data = package_of_flat(document);
    } else if (XmlNode binary = object.child(ns::office, "binary-data"); binary && ole) {
        data = decode_base64(binary.text());
    } else if (std::string link = object.attr("href", ns::xlink).value_or(""); outside_package(link)) {
        return linked_object(frame_node, object, link, list);
    } else {
        std::string href = link;
        if (href.rfind("./", 0) == 0) href.erase(0, 2);
        while (!href.empty() && href.back() == '/') href.pop_back();
        if (href.empty() || !m_package) return false;
        if (!m_manifest) m_manifest = manifest_types(*m_package);
        if (ole) {
            std::optional<std::string> part = ox::resolve_target("/content.xml", href);
            std::optional<Bytes> found = part ? m_package->find_part(*part) : std::nullopt;
            if (!found) return false;
            data = std::move(*found);
        } else {
            auto listed = m_manifest->find(href + "/");
            if (listed != m_manifest->end()) media_type = listed->second;
            if (std::optional<Bytes> own = m_package->find_part("/" + href + "/mimetype"); own && media_type.empty())
                media_type.assign(own->begin(), own->end());
            std::optional<Bytes> made = media_type.empty() ? std::nullopt
                                                           : package_of_folder(*m_package, href, media_type, *m_manifest);
            if (!made) return false;
            data = std::move(*made);
        }
    }
    if (data.empty()) return false;
    const DocumentKind* kind = ole ? package_kind(data) : kind_of_type(media_type);
    Gen shape = place(list, "Velmora.Dudeze.OleObjectFrame");
    Gen info = gen::make_object("Velmora.Dudeze.DOM.Ole.OleEmbeddedDataInfo");
    model::set(*info, field::EmbeddedFileData, std::move(data));
    model::set(*info, field::EmbeddedFileExtension, utf8_to_utf16(kind ? kind->extension : ole ? "bin" : "zip"));
    model::set(*shape, field::EmbeddedData, ObjectPtr(info));
    if (kind) model::set(*shape, field::ObjectProgId, utf8_to_utf16(kind->prog_id));
    object_frame(frame_node, object, *shape);
    return true;
}

// A link (an address, a path up from the package's folder or from the root, or a path of backslashes: a
// DOS or UNC path, never a package's) to a file outside the package.
bool Reader::outside_package(const std::string& href) {
    if (href.rfind("../", 0) == 0 || href.rfind("/", 0) == 0 || href.find('\\') != std::string::npos) return true;
    const std::size_t colon = href.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(href[0]))) return false;
    for (std::size_t i = 1; i < colon; ++i)
        if (!std::isalnum(static_cast<unsigned char>(href[i])) && !std::strchr("+-.", href[i])) return false;
    return true;
}

// An object linked to a file outside the package as a linked OLE object frame: its link as read (the file is
// never opened), the class its file's extension names, the frame's picture as its preview.
bool Reader::linked_object(const XmlNode& frame_node, const XmlNode& object, const std::string& link, gen::GenObject& list) {
    Gen shape = place(list, "Velmora.Dudeze.OleObjectFrame");
    model::set(*shape, field::LinkPathLong, utf8_to_utf16(link));
    const std::size_t dot = link.rfind('.'), slash = link.find_last_of("/\\");
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        if (const DocumentKind* kind = kind_of_extension(link.substr(dot + 1)))
            model::set(*shape, field::ObjectProgId, utf8_to_utf16(kind->prog_id));
    ox::kept::note(*shape, kNotedLinkedElement, object.local_name());
    object_frame(frame_node, object, *shape);
    return true;
}

// What an object frame shows and keeps beyond its object: its preview, its element's attributes, frame and name.
void Reader::object_frame(const XmlNode& frame_node, const XmlNode& object, gen::GenObject& shape) {
    // the first picture a decoder reads as its preview, else the first
    Bytes preview = decoded_picture(frame_node);
    if (XmlNode first = frame_node.child(ns::draw, "image"); first && preview.empty()) preview = image_bytes(first);
    if (!preview.empty()) {
        Gen format = sub(shape, prop::SubstitutePictureFormat, "Velmora.Dudeze.PictureFillFormat");
        model::set(*sub(*format, prop::Picture, "Velmora.Dudeze.Picture"), field::Image, ObjectPtr(stored_image(preview)));
    }
    // what the object's element tells beyond its data, for an OpenDocument save
    for (const char* name : {"notify-on-update-of-ranges", "class-id"})
        if (std::optional<std::string> value = object.attr(name, ns::draw)) ox::kept::note(shape, std::string("odf:") + name, *value);
    set_frame(shape, frame(frame_node), frame_node);
    if (std::optional<std::string> n = frame_node.attr("name", ns::draw)) set_text(shape, prop::Name, *n);
}

void Reader::table(const XmlNode& frame_node, const XmlNode& node, gen::GenObject& list) {
    std::vector<double> widths, heights;
    std::vector<XmlNode> column_props, row_props;  // each column's and row's properties element
    for (const XmlNode& column : node.children(ns::table, "table-column")) {
        XmlNode props = properties(column, ns::table, "style-name", "table-column-properties");
        int64_t repeat =
            std::clamp<int64_t>(column.int_attr("number-columns-repeated", ns::table).value_or(1), 1, kMaxGrid);
        double width = props ? length_attr(props, "column-width", ns::style).value_or(72) : 72;
        for (int64_t i = 0; i < repeat && widths.size() <= kMaxGrid; ++i) {
            widths.push_back(std::max(0.0, width));
            column_props.push_back(props);
        }
    }
    std::vector<XmlNode> rows = node.children(ns::table, "table-row");
    for (const XmlNode& row : rows) {
        XmlNode props = properties(row, ns::table, "style-name", "table-row-properties");
        heights.push_back(std::max(0.0, props ? length_attr(props, "row-height", ns::style).value_or(20) : 20));
        row_props.push_back(props);
    }
    if (widths.size() > kMaxGrid || heights.size() > kMaxGrid || widths.size() * heights.size() > kMaxCells)
        ox::corrupt_package("a table's grid is too large");
    if (widths.empty() || heights.empty()) {
        warn("table without rows or columns");
        return;
    }
    Gen shape = place(list, tb::kTable);
    tb::build_grid(*shape, widths, heights);
    for (const auto& [made, props] : {std::pair{tb::columns(*shape), &column_props}, std::pair{tb::rows(*shape), &row_props}})
        for (std::size_t i = 0; i < made.size() && i < props->size(); ++i)
            note_optimal_size(*made[i], (*props)[i], props == &column_props ? tb::column_width(*made[i]) : tb::row_height(*made[i]));
    sh::Frame f = frame(frame_node);
    set_frame(*shape, f, frame_node);
    if (std::optional<std::string> name = frame_node.attr("name", ns::draw)) set_text(*shape, prop::Name, *name);
    std::vector<tb::SpanAt> spans;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::size_t c = 0;
        for (const XmlNode& cell : rows[r].children(ns::table)) {
            if (c >= widths.size()) break;
            if (cell.is(ns::table, "table-cell")) {
                int64_t rs = std::clamp<int64_t>(cell.int_attr("number-rows-spanned", ns::table).value_or(1), 1,
                                                 int64_t(heights.size() - r));
                int64_t cs = std::clamp<int64_t>(cell.int_attr("number-columns-spanned", ns::table).value_or(1), 1,
                                                 int64_t(widths.size() - c));
                if (rs > 1 || cs > 1) spans.push_back({r, c, rs, cs});
            }
            ++c;
        }
    }
    tb::set_merges(*shape, spans);
    std::vector<std::string> column_styles;  // each column's default cell style
    for (const XmlNode& column : node.children(ns::table, "table-column")) {
        int64_t repeat =
            std::clamp<int64_t>(column.int_attr("number-columns-repeated", ns::table).value_or(1), 1, kMaxGrid);
        for (int64_t i = 0; i < repeat && column_styles.size() < widths.size(); ++i)
            column_styles.push_back(column.attr("default-cell-style-name", ns::table).value_or(""));
    }
    const TableTemplate laid = table_template(node);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::size_t c = 0;
        const std::string row_style = rows[r].attr("default-cell-style-name", ns::table).value_or("");
        for (const XmlNode& cell : rows[r].children(ns::table)) {
            if (c >= widths.size()) break;
            const std::size_t column = c;
            Gen target = tb::cell_at(*shape, r, c++);
            if (target && cell.is(ns::table, "covered-table-cell") && cell.attr("style-name", ns::table))
                note_covered_style(*target);
            if (!target || !cell.is(ns::table, "table-cell")) continue;
            text(cell, *tx::ensure_frame(*target), false);
            // the cell's style (its row's or column's default where it names none) over its template's
            std::string own = cell.attr("style-name", ns::table).value_or(row_style);
            if (own.empty() && column < column_styles.size()) own = column_styles[column];
            const std::string under = laid.style_at(r, column, rows.size(), widths.size());
            auto props = [&](const char* element) {
                XmlNode below = under.empty() ? XmlNode() : cell_properties(under, element);
                return m_chains.layered(below, own.empty() ? XmlNode() : cell_properties(own, element));
            };
            Gen format = sub(*target, prop::CellFormat, "Velmora.Dudeze.CellFormat");
            cell_anchor(props("graphic-properties"), props("table-cell-properties"), *target);
            if (XmlNode graphic = props("graphic-properties")) {
                const std::string filled = graphic.attr("fill", ns::draw).value_or("");
                if (filled == "solid") {
                    if (auto colour_value = colour(graphic.attr("fill-color", ns::draw).value_or("")))
                        set_solid(*sub(*format, prop::FillFormat, "Velmora.Dudeze.FillFormat"), *colour_value);
                } else if (filled == "none") {
                    model::set(*sub(*format, prop::FillFormat, "Velmora.Dudeze.FillFormat"), field::FillType,
                               en::FillType::NoFill);
                }
            }
            if (XmlNode paragraph = props("paragraph-properties"))
                for (const auto& [side, border] : {std::pair{"border-left", prop::BorderLeft},
                                                   std::pair{"border-top", prop::BorderTop},
                                                   std::pair{"border-right", prop::BorderRight},
                                                   std::pair{"border-bottom", prop::BorderBottom}})
                    if (auto value = paragraph.attr(side, ns::fo) ? paragraph.attr(side, ns::fo) : paragraph.attr("border", ns::fo))
                        read_border(*value, *sub(*format, border, "Velmora.Dudeze.LineFormat"));
            // the style's text properties, under the text's own
            if (XmlNode words = props("text-properties")) {
                Gen frame = tx::ensure_frame(*target);
                Gen style = sub(*sub(*frame, prop::TextFrameFormat, tx::kTextFrameFormat), prop::TextStyle, tx::kTextStyle);
                for (int depth = 0; depth < 9; ++depth)
                    read_text_properties(words, *sub(*tx::style_level(*style, depth), prop::DefaultPortionFormat,
                                                     tx::kPortionFormat), &m_chains);
                note_cell_colour(words, *target);
            }
        }
    }
    // the picture LibreOffice shows the table as where tables are not read
    if (XmlNode preview = frame_node.child(ns::draw, "image")) keep::table_preview(*shape, image_bytes(preview));
    keep_template(node, rows, column_styles, *shape);
}

// A table of a template of the document's: the template and the common cell styles the table names kept on
// it, each row's and column's default style and each cell's own while the cell is as read (a cell whose style
// is an automatic one, or takes an automatic default, is written with the writer's own).
void Reader::keep_template(const XmlNode& node, const std::vector<XmlNode>& rows,
                           const std::vector<std::string>& column_styles, gen::GenObject& shape) {
    auto found = m_templates.find(node.attr("template-name", ns::table).value_or(""));
    if (found == m_templates.end()) {
        keep_cell_names(rows, shape);
        return;
    }
    std::vector<std::pair<std::string, std::string>> attributes;
    for (const XmlNode::Attribute& a : node.attributes())
        if (a.ns_uri == ns::table && (a.local == "template-name" || a.local.rfind("use-", 0) == 0))
            attributes.emplace_back("table:" + a.local, a.value);
    std::vector<std::string> named;  // the common styles kept, in their order
    auto common = [&](const std::string& name) {
        if (name.empty()) return true;
        auto style = m_styles.find(name);
        if (style == m_styles.end() || m_chains.automatic(name)) return false;
        if (std::find(named.begin(), named.end(), name) == named.end()) named.push_back(name);
        return true;
    };
    for (const XmlNode& part : found->second.children()) common(part.attr("style-name", ns::table).value_or(""));
    std::vector<Gen> row_objects = tb::rows(shape), column_objects = tb::columns(shape);
    std::vector<bool> column_kept;
    for (std::size_t c = 0; c < column_styles.size(); ++c) {
        column_kept.push_back(common(column_styles[c]));
        if (column_kept.back() && c < column_objects.size()) note_default_cell_style(*column_objects[c], column_styles[c]);
    }
    for (std::size_t r = 0; r < rows.size() && r < row_objects.size(); ++r) {
        const std::string row_style = rows[r].attr("default-cell-style-name", ns::table).value_or("");
        const bool row_kept = common(row_style);
        if (row_kept) note_default_cell_style(*row_objects[r], row_style);
        std::size_t c = 0;
        for (const XmlNode& cell : rows[r].children(ns::table)) {
            if (c >= column_objects.size()) break;
            const std::size_t column = c++;
            Gen target = tb::cell_at(shape, r, column);
            if (!target || !cell.is(ns::table, "table-cell")) continue;
            const std::string own = cell.attr("style-name", ns::table).value_or("");
            // the style the cell takes: its own, else its row's, else its column's
            const bool kept = own.empty() ? (row_style.empty() ? column >= column_kept.size() || column_kept[column]
                                                               : row_kept)
                                          : common(own);
            if (kept) note_cell_style(*target, own, cell_style_properties(shape, r, column, row_objects.size(),
                                                                           column_objects.size()));
        }
    }
    std::string styles;
    for (const std::string& name : named) styles += m_styles[name].markup();
    note_table_template(shape, attributes, found->second.markup() + styles);
}

// A table of no template: each row's default cell style's name and each cell's style's (its own, else its row's
// default; a covered cell's own) as read, with what the writer gives the cell as read.
void Reader::keep_cell_names(const std::vector<XmlNode>& rows, gen::GenObject& shape) {
    std::vector<Gen> row_objects = tb::rows(shape), column_objects = tb::columns(shape);
    auto named = [&](const std::string& name) { return CellName{name, !name.empty() && !m_chains.automatic(name)}; };
    for (std::size_t r = 0; r < rows.size() && r < row_objects.size(); ++r) {
        const std::string row_style = rows[r].attr("default-cell-style-name", ns::table).value_or("");
        note_row_default(*row_objects[r], named(row_style));
        std::size_t c = 0;
        for (const XmlNode& cell : rows[r].children(ns::table)) {
            if (c >= column_objects.size()) break;
            const std::size_t column = c++;
            const bool covered = cell.is(ns::table, "covered-table-cell");
            Gen target = tb::cell_at(shape, r, column);
            if (!target || (!covered && !cell.is(ns::table, "table-cell"))) continue;
            const std::string own = cell.attr("style-name", ns::table).value_or(covered ? "" : row_style);
            if (!own.empty())
                note_cell_name(*target, named(own),
                               cell_style_properties(shape, r, column, row_objects.size(), column_objects.size()));
        }
    }
}

// A cell's text's vertical anchor: its style's text area's (draw:textarea-vertical-align), else its
// style:vertical-align.
void Reader::cell_anchor(const XmlNode& graphic, const XmlNode& cell, gen::GenObject& target) {
    std::string anchor = graphic ? graphic.attr("textarea-vertical-align", ns::draw).value_or("") : "";
    if (anchor.empty() && cell) anchor = cell.attr("vertical-align", ns::style).value_or("");
    if (anchor == "top") model::set(target, field::TextAnchorType, en::TextAnchorType::Top);
    if (anchor == "middle") model::set(target, field::TextAnchorType, en::TextAnchorType::Center);
    if (anchor == "bottom") model::set(target, field::TextAnchorType, en::TextAnchorType::Bottom);
}

// A cell style's properties `element`, LibreOffice's graphic properties (loext) where the style's own are none.
XmlNode Reader::cell_properties(const std::string& style, const char* element) const {
    XmlNode props = m_chains.properties(style, element);
    if (!props && std::string_view(element) == "graphic-properties") props = m_chains.properties(style, element, nullptr, ns::loext);
    return props;
}

// A custom shape's extrusion as the 3-D format PPTX holds: its depth, its own colour, a metal material, a
// camera of its projection turned against its rotation angles (about x, then y, in degrees) and three lights.
void Reader::three_d(const XmlNode& node, const XmlNode& geometry, gen::GenObject& shape) {
    if (geometry.bool_attr("extrusion", ns::draw) != true) return;
    Gen format = sub(shape, prop::ThreeDFormat, "Velmora.Dudeze.ThreeDFormat");
    std::istringstream depth(geometry.attr("extrusion-depth", ns::draw).value_or(""));
    std::string length;
    depth >> length;
    const double extruded = odf_length(length).value_or(36);
    if (extruded > 0 && extruded < 1e5) model::set(*format, field::ExtrusionHeight, extruded);
    Gen camera = sub(*format, prop::Camera, "Velmora.Dudeze.Camera");
    const bool parallel = geometry.attr("projection", kDr3dNs).value_or("parallel") == "parallel";
    if (std::optional<int64_t> type = en::CameraPresetType::from_xml(parallel ? "orthographicFront" : "perspectiveFront"))
        model::set(*camera, field::CameraType, *type);
    std::istringstream turned(geometry.attr("extrusion-rotation-angle", ns::draw).value_or(""));
    std::string x, y;
    turned >> x >> y;
    // the camera turned against the shape's turn
    auto degrees = [](const std::string& text) {
        const double value = -std::strtod(text.c_str(), nullptr);
        return std::isfinite(value) ? std::fmod(std::fmod(value, 360.0) + 360.0, 360.0) : 0.0;
    };
    if (!x.empty() || !y.empty()) lines::set_numbers(*camera, prop::Rotation, std::vector<double>{degrees(x), degrees(y), 0});
    Gen rig = sub(*format, prop::LightRig, "Velmora.Dudeze.LightRig");
    if (std::optional<int64_t> type = en::LightRigPresetType::from_xml("threePt")) model::set(*rig, field::LightType, *type);
    if (geometry.bool_attr("extrusion-metal", ns::draw) == true)
        if (std::optional<int64_t> metal = en::MaterialPresetType::from_xml("metal")) model::set(*format, field::Material, *metal);
    XmlNode props = properties(node, ns::draw, "style-name", "graphic-properties");
    if (geometry.bool_attr("extrusion-color", ns::draw) == true && props)
        if (auto own = colour(props.attr("extrusion-color", ns::draw).value_or(""))) {
            rgb_colour(*format, prop::ExtrusionColor, *own);
        }
}

// A table's table:table-template: the cell styles it gives each part of the table its flags use.
Reader::TableTemplate Reader::table_template(const XmlNode& node) const {
    TableTemplate out;
    auto found = m_templates.find(node.attr("template-name", ns::table).value_or(""));
    if (found == m_templates.end()) return out;
    auto style = [&](const char* part, const char* flag) {
        XmlNode held = found->second.child(ns::table, part);
        if (!held || (flag && node.bool_attr(flag, ns::table) != true)) return std::string();
        return held.attr("style-name", ns::table).value_or("");
    };
    out.first_row = style("first-row", "use-first-row-styles");
    out.last_row = style("last-row", "use-last-row-styles");
    out.first_column = style("first-column", "use-first-column-styles");
    out.last_column = style("last-column", "use-last-column-styles");
    out.odd_rows = style("odd-rows", "use-banding-rows-styles");
    out.even_rows = style("even-rows", "use-banding-rows-styles");
    out.odd_columns = style("odd-columns", "use-banding-columns-styles");
    out.even_columns = style("even-columns", "use-banding-columns-styles");
    out.body = style("body", nullptr);
    return out;
}

// The style of the cell at row `r`, column `c`: the first and last rows', then the first and last columns',
// then the bands' (counted from the first), then the body's; empty where the template gives none.
std::string Reader::TableTemplate::style_at(std::size_t r, std::size_t c, std::size_t rows, std::size_t columns) const {
    auto given = [](const std::string& name) { return !name.empty(); };
    if (r == 0 && given(first_row)) return first_row;
    if (r + 1 == rows && r > 0 && given(last_row)) return last_row;
    if (c == 0 && given(first_column)) return first_column;
    if (c + 1 == columns && c > 0 && given(last_column)) return last_column;
    const std::string& row_band = r % 2 == 0 ? odd_rows : even_rows;
    if (given(row_band)) return row_band;
    const std::string& column_band = c % 2 == 0 ? odd_columns : even_columns;
    if (given(column_band)) return column_band;
    return body;
}

// The ShapeType of a preset name (a rectangle when unknown).
int32_t shape_type_named(const std::string& preset, bool& known) {
    std::optional<int64_t> type = en::ShapeType::from_xml(preset);
    known = type.has_value();
    return type ? static_cast<int32_t>(*type) : sh::shape_type::rectangle;
}

void Reader::shape(const XmlNode& node, gen::GenObject& list, int depth) {
    std::string_view name = node.local_name();
    bool draw = node.namespace_uri() == ns::draw;
    auto named = [&](gen::GenObject& shape) {
        if (std::optional<std::string> n = node.attr("name", ns::draw)) set_text(shape, prop::Name, *n);
    };
    if (draw && name == "g") {
        if (depth >= kMaxNesting) ox::corrupt_package("groups nest too deep");
        Gen group = place(list, "Velmora.Dudeze.GroupShape");
        named(*group);
        shapes(node, *sub(*group, prop::Shapes, "Velmora.Dudeze.ShapeCollection"), depth + 1);
        return;
    }
    if (draw && (name == "custom-shape" || name == "rect" || name == "ellipse" || name == "circle" ||
                 name == "path" || name == "polygon" || name == "polyline" || name == "regular-polygon" ||
                 name == "caption")) {
        Gen shape = place(list, "Velmora.Dudeze.AutoShape");
        double skew = 0;
        sh::Frame f = frame(node, &skew);
        note_shear(*shape, skew);
        const GeometryWarn warned = [this](const std::string& w) { warn(w); };
        const CaptionStyle caption =
            name == "caption" ? caption_style(properties(node, ns::draw, "style-name", "graphic-properties")) : CaptionStyle{};
        ShapeGeometry drawn = shape_geometry(node, f.width, f.height, warned, caption);
        if (!drawn.preset.empty() || drawn.outlines.empty() || !set_custom_geometry(*shape, drawn.outlines, f.width, f.height)) {
            bool known = false;
            int32_t type = shape_type_named(drawn.preset, known);
            if (!known) warn("a shape of a geometry without a preset read as a rectangle");
            sh::set_shape_type(*shape, type);
            if (Gen adjustments = known ? model::get(*shape, field::Adjustments) : nullptr) {
                std::vector<Gen> items = model::objects(*adjustments);
                for (std::size_t i = 0; i < items.size() && i < drawn.adjustments.size(); ++i)
                    model::set(*items[i], field::RawValue, drawn.adjustments[i]);
            }
        }
        if (XmlNode geometry = node.child(ns::draw, "enhanced-geometry")) {
            three_d(node, geometry, *shape);
            note_extrusion(geometry, *shape);
            note_unmirrored(geometry, *shape);
            if (geometry.bool_attr("mirror-horizontal", ns::draw).value_or(false)) f.flip_h = en::NullableBool::True;
            if (geometry.bool_attr("mirror-vertical", ns::draw).value_or(false)) f.flip_v = en::NullableBool::True;
            // mirrored once after turning: turned the other way before
            if (sh::flipped(f.flip_h) != sh::flipped(f.flip_v) && f.rotation != 0) f.rotation = 360 - f.rotation;
        }
        set_frame(*shape, f, node);
        named(*shape);
        graphic(node, *shape, true);
        if (name == "caption") keep_caption(node, *shape);
        note_kind(node, *shape);
        if (name == "custom-shape") note_geometry(node, *shape);
        if (drawn.fontwork && drawn.warp.empty()) warn("a fontwork shape read as its text");
        const bool worded = node.child(ns::text, "p") || node.child(ns::text, "list");
        if (drawn.fontwork && !worded) {
            // fontwork without words draws nothing
            model::set(*sub(*shape, prop::FillFormat, "Velmora.Dudeze.FillFormat"), field::FillType, en::FillType::NoFill);
            Gen line = sub(*shape, prop::LineFormat, "Velmora.Dudeze.LineFormat");
            model::set(*sub(*line, prop::FillFormat, "Velmora.Dudeze.LineFillFormat"), field::FillType,
                       en::FillType::NoFill);
        }
        if (worded) {
            m_masters.frame_style(node, "", *shape);
            text_frame(node, *shape);
            text(node, *tx::ensure_frame(*shape), false);
            if (drawn.text && shape->has(prop::GeometryPaths)) text_area(node, *drawn.text, f, *shape);
            // a kind without a warp of its own as plain text, as LibreOffice writes it
            if (drawn.fontwork)
                fontwork(node, drawn.warp.empty() ? "textPlain" : drawn.warp, drawn.text_path, *shape);
        }
        return;
    }
    if (draw && name == "page-thumbnail") {
        // a notes page's picture of its slide
        Gen shape = place(list, "Velmora.Dudeze.AutoShape");
        sh::set_shape_type(*shape, sh::shape_type::rectangle);
        Gen placeholder = gen::make_object("Velmora.Dudeze.Placeholder");
        placeholder->set(prop::Type, en::PlaceholderType::SlideImage);
        placeholder->set(prop::Size, en::PlaceholderSize::Full);
        placeholder->set(prop::Orientation, en::Orientation::Horizontal);
        placeholder->set(prop::Index, uint64_t{0});
        model::set(*shape, field::Placeholder, ObjectPtr(placeholder));
        set_frame(*shape, frame(node));
        named(*shape);
        return;
    }
    if (draw && name == "measure") {
        measure(node, list);
        return;
    }
    if (draw && (name == "connector" || name == "line")) {
        Gen shape = place(list, name == "connector" ? "Velmora.Dudeze.Connector" : "Velmora.Dudeze.AutoShape");
        sh::set_shape_type(*shape, name == "connector" ? sh::shape_type::straight_connector : sh::shape_type::line);
        double x1 = length_attr(node, "x1", ns::svg).value_or(0), y1 = length_attr(node, "y1", ns::svg).value_or(0);
        double x2 = length_attr(node, "x2", ns::svg).value_or(0), y2 = length_attr(node, "y2", ns::svg).value_or(0);
        sh::Frame f;
        f.x = std::min(x1, x2), f.y = std::min(y1, y2), f.width = std::fabs(x2 - x1), f.height = std::fabs(y2 - y1);
        if (x2 < x1) f.flip_h = en::NullableBool::True;
        if (y2 < y1) f.flip_v = en::NullableBool::True;
        set_frame(*shape, f);
        named(*shape);
        graphic(node, *shape, true);
        if (name == "line") note_kind(node, *shape);
        // a line's words, and a connector's (which only an ODP save writes again)
        if (node.child(ns::text, "p") || node.child(ns::text, "list")) {
            m_masters.frame_style(node, "", *shape);
            text_frame(node, *shape);
            text(node, *tx::ensure_frame(*shape), false);
        }
        if (name == "connector") {
            // a standard connector bent, a curve curved, lines straight
            std::string kind = node.attr("type", ns::draw).value_or("standard");
            if (kind == "standard") sh::set_shape_type(*shape, static_cast<int32_t>(en::ShapeType::BentConnector3));
            if (kind == "curve") sh::set_shape_type(*shape, static_cast<int32_t>(en::ShapeType::CurvedConnector3));
            for (auto [side, shape_name, site_name, end] :
                 {std::tuple{"start", prop::StartShapeConnectedTo, prop::StartShapeConnectionSiteIndex, sh::Point{x1, y1}},
                  std::tuple{"end", prop::EndShapeConnectedTo, prop::EndShapeConnectionSiteIndex, sh::Point{x2, y2}}}) {
                std::optional<std::string> id = node.attr((std::string(side) + "-shape").c_str(), ns::draw);
                if (!id) continue;
                std::optional<std::string> point = node.attr((std::string(side) + "-glue-point").c_str(), ns::draw);
                std::optional<int64_t> index;
                if (point) index = std::strtoll(point->c_str(), nullptr, 10);
                m_glues.push_back({shape, shape_name, site_name, *id, index, end});
            }
            keep::note_route(node, *shape);
        }
        return;
    }
    if (draw && name == "frame") {
        if (XmlNode box = node.child(ns::draw, "text-box")) {
            Gen shape = place(list, "Velmora.Dudeze.AutoShape");
            sh::set_shape_type(*shape, sh::shape_type::rectangle);
            std::string cls = node.attr("class", ns::presentation).value_or("");
            if (Gen placeholder = placeholder_of_class(cls)) {
                // a title slide's title is centred; a page's outlines fill its layout's contents in turn
                if (cls == "title" && m_layout_type == en::SlideLayoutType::Title)
                    placeholder->set(prop::Type, en::PlaceholderType::CenteredTitle);
                if (cls == "outline" && m_layout_type) placeholder->set(prop::Index, ++m_contents);
                model::set(*shape, field::Placeholder, ObjectPtr(placeholder));
            }
            set_frame(*shape, frame(node), node);
            named(*shape);
            graphic(node, *shape, true);
            m_masters.frame_style(node, cls, *shape);
            text_frame(node, *shape);
            text(box, *tx::ensure_frame(*shape), cls == "outline");
            if (cls.empty()) note_kind(node, *shape);
            return;
        }
        if (XmlNode grid = node.child(ns::table, "table")) {
            table(node, grid, list);
            return;
        }
        if (XmlNode object = node.child(ns::draw, "object");
            object && (chart(node, object, list) || embedded(node, object, list)))
            return;
        if (XmlNode object = node.child(ns::draw, "object-ole"); object && embedded(node, object, list)) return;
        if (XmlNode plugin = node.child(ns::draw, "plugin"); plugin && media_frame(node, plugin, list)) return;
        if (XmlNode picture = node.child(ns::draw, "image")) {
            // the first picture a decoder reads (an SVG's replacement follows it), else the first
            Bytes data = decoded_picture(node);
            Gen stored = data.empty() ? image(picture) : stored_image(data);
            if (!stored) return;
            Gen shape = place(list, "Velmora.Dudeze.PictureFrame");
            Gen format = sub(*shape, prop::PictureFormat, "Velmora.Dudeze.PictureFillFormat");
            model::set(*sub(*format, prop::Picture, "Velmora.Dudeze.Picture"), field::Image, ObjectPtr(stored));
            if (!data.empty()) crop(node, data, *format);
            sh::Frame f = frame(node);
            const XmlNode props = properties(node, ns::draw, "style-name", "graphic-properties");
            mirror(props, f);
            set_frame(*shape, f, node);
            named(*shape);
            if (props) shadow(props, *shape);
            return;
        }
        warn("a frame of unsupported content dropped");
        return;
    }
    warn("unsupported shape element " + std::string(name) + " dropped");
}

// A caption read as a callout keeps what makes it one for an ODP save: its point and corner radius, its
// style's caption properties, and (the guard) the geometry it was read as.
void Reader::keep_caption(const XmlNode& node, gen::GenObject& shape) {
    std::string attributes;
    for (const char* attribute : {"caption-point-x", "caption-point-y", "corner-radius"})
        if (std::optional<std::string> v = node.attr(attribute, ns::draw); v && odf_length(*v))
            if (v->find_first_of(" \n") == std::string::npos) attributes += std::string(attributes.empty() ? "" : " ") + attribute + " " + *v;
    std::string style;
    if (XmlNode props = properties(node, ns::draw, "style-name", "graphic-properties"))
        for (const char* attribute : {"caption-type", "caption-angle-type", "caption-angle", "caption-gap", "caption-escape-direction",
                                      "caption-escape", "caption-line-length", "caption-fit-line-length"})
            if (std::optional<std::string> v = props.attr(attribute, ns::draw);
                v && !v->empty() && v->find_first_of("\"<>&") == std::string::npos)
                style += std::string(" draw:") + attribute + "=\"" + *v + "\"";
    ox::kept::note(shape, kNotedCaption, caption_guard(shape) + "\n" + attributes + "\n" + style);
}

// A line style's arrowhead at its `side` ("start", "end"): its length and width as LibreOffice draws its marker
// (none where it has no marker).
Reader::Arrowhead Reader::arrowhead(const XmlNode& props, const char* side) const {
    const std::string name = props ? props.attr((std::string("marker-") + side).c_str(), ns::draw).value_or("") : "";
    auto found = drawn_find("marker\n" + name);
    if (name.empty() || found == m_drawn.end()) return {};
    const double line = std::max(length_attr(props, "stroke-width", ns::svg).value_or(0), 0.75);
    double width = length_attr(props, (std::string("marker-") + side + "-width").c_str(), ns::draw).value_or(3 * line);
    if (!std::isfinite(width) || width < 0 || width > 1e4) width = 3 * line;
    std::istringstream view(found->second.attr("viewBox", ns::svg).value_or(""));
    double box[4] = {0, 0, 0, 0};
    for (double& v : box) view >> v;
    const double along = box[2] > 0 && box[3] > 0 && std::isfinite(box[3] / box[2]) ? width * box[3] / box[2] : width;
    return {std::min(along, 1e4), width};
}

// Whether a paragraph's text holds a measure's field of `kind` ("value", "unit").
bool holds_measure_field(const XmlNode& parent, const char* kind, int depth = 0) {
    for (const XmlNode& child : parent.children()) {
        if (child.is(ns::text, "measure") && child.attr("kind", ns::text).value_or("") == kind) return true;
        if (depth < 8 && holds_measure_field(child, kind, depth + 1)) return true;
    }
    return false;
}

// A draw:measure as the group of what LibreOffice draws of it (measure_lines): its dimension line with the
// style's arrowheads, its guides without, and where its text shows the measured value, that length in its
// unit (inches where it names none) centred along the dimension line, turned to read from left to right or
// upwards, on the side its text reads up from (draw:measure-vertical-align "above", the other side for
// "below", each the other way round when placed below; automatic: above) or on the line, broken around it
// ("center"); its arrowheads turned round outside the guides where they do not fit between them, placed
// automatically also where the text leaves them no room. The group notes the measure for an ODP save.
void Reader::measure(const XmlNode& node, gen::GenObject& list) {
    const double x1 = length_attr(node, "x1", ns::svg).value_or(0), y1 = length_attr(node, "y1", ns::svg).value_or(0);
    const double x2 = length_attr(node, "x2", ns::svg).value_or(0), y2 = length_attr(node, "y2", ns::svg).value_or(0);
    const XmlNode props = properties(node, ns::draw, "style-name", "graphic-properties");
    constexpr double kMm = 72 / 25.4;
    auto length = [&](const char* name, double fallback) {
        const double v = props ? length_attr(props, name, ns::draw).value_or(fallback) : fallback;
        return std::isfinite(v) && std::fabs(v) < 1e5 ? v : fallback;
    };
    const double distance = length("line-distance", 8 * kMm), overhang = length("guide-overhang", 2 * kMm),
                 gap = length("guide-distance", 1 * kMm), start_guide = length("start-guide", 0),
                 end_guide = length("end-guide", 0);
    const bool below = props && props.attr("placing", ns::draw).value_or("") == "below";
    const std::string vertical = props ? props.attr("measure-vertical-align", ns::draw).value_or("") : "";
    // the attributes of its text kept as read
    std::string kept;
    if (props)
        for (const char* attribute : {"measure-align", "measure-vertical-align", "parallel"})
            if (std::optional<std::string> v = props.attr(attribute, ns::draw); v && !v->empty() && v->find_first_of("\"<>&\n") == std::string::npos)
                kept += std::string(" draw:") + attribute + "=\"" + *v + "\"";
    // its length as shown
    const MeasureUnit* unit = nullptr;
    int64_t decimals = 2;
    bool shown = false;
    std::string words;
    double size = 18;
    const XmlNode p = node.child(ns::text, "p");
    if (p && holds_measure_field(p, "value") && std::hypot(x2 - x1, y2 - y1) > 0) {
        const std::string unit_name = props ? props.attr("unit", ns::draw).value_or("inch") : "inch";
        unit = &kMeasureUnits[6];
        for (const MeasureUnit& each : kMeasureUnits)
            if (unit_name == each.name) unit = &each;
        decimals = std::clamp<int64_t>(props ? props.int_attr("decimal-places", ns::draw).value_or(2) : 2, 0, 10);
        shown = props && props.bool_attr("show-unit", ns::draw).value_or(false);
        words = measured_text(std::hypot(x2 - x1, y2 - y1), *unit, static_cast<int>(decimals), shown);
        const XmlNode text_props = properties(node, ns::draw, "style-name", "text-properties");
        size = std::max(1.0, std::min(text_props ? length_attr(text_props, "font-size", ns::fo).value_or(18) : 18, 1000.0));
    } else if (p && !p.children().empty()) {
        warn("a measure's text other than its value is not read");
    }
    // on the line, the line broken around it with a little room either side
    const bool centred = unit && vertical == "center";
    const double advance = unit ? text_advance(words, "DejaVu Sans", size) : 0;
    // the text outside the start's guide (left-outside) or the end's (right-outside): the arrowheads turned
    // round outside the guides, on stubs as long as the two arrowheads with their widths, the one on the text's
    // side run on under the text unless it is on the line; the dimension line whole
    const std::string align = props ? props.attr("measure-align", ns::draw).value_or("") : "";
    int outside = align == "left-outside" ? -1 : align == "right-outside" ? 1 : 0;
    const Arrowhead first = arrowhead(props, "start"), last = arrowhead(props, "end");
    // the arrowheads outside where they do not fit between the guides; placed automatically (LibreOffice's
    // way), also where they do not with the text's ink between them (beside a quarter of their widths, or
    // whole on the line), and the text outside the start's guide where it does not fit itself
    bool arrows_out = outside != 0;
    if (!outside) {
        const double length = std::hypot(x2 - x1, y2 - y1), need = first.length + last.length + (first.width + last.width) / 2;
        arrows_out = length < need;
        if (unit && align != "inside") {
            const auto [ink_width, ink_height] = text_ink(words, "DejaVu Sans", size);
            const double text = props && props.bool_attr("parallel", ns::draw) == false ? ink_height : ink_width;
            if (text > length) outside = -1, arrows_out = true;
            if (text + (centred ? need : first.length + last.length + (first.width + last.width) / 8) > length) arrows_out = true;
        }
    }
    const Arrowhead& beside = outside < 0 ? first : last;
    double stub1 = 0, stub2 = 0;
    if (arrows_out) {
        stub1 = stub2 = (first.length + first.width + last.length + last.width) / 2;
        if (outside && unit && !centred) (outside < 0 ? stub1 : stub2) = 1.25 * beside.length + advance - beside.width / 2;
    }
    // (between guides its arrowheads are outside, none of a line broken around its text)
    const double broken = centred && !outside ? (arrows_out ? std::hypot(x2 - x1, y2 - y1) : advance + 0.4 * kMm) : 0;
    const std::vector<MeasureLine> drawn =
        measure_lines(x1, y1, x2, y2, distance, overhang, gap, below, start_guide, end_guide, broken, stub1, stub2);
    const std::size_t parts = drawn.size() == 4 || drawn.size() == 6 ? 2 : 1;
    const std::size_t stubs = drawn.size() - parts - 2;
    Gen group = place(list, "Velmora.Dudeze.GroupShape");
    if (std::optional<std::string> n = node.attr("name", ns::draw)) set_text(*group, prop::Name, *n);
    Gen children = sub(*group, prop::Shapes, "Velmora.Dudeze.ShapeCollection");
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const MeasureLine& l = drawn[i];
        Gen shape = place(*children, "Velmora.Dudeze.AutoShape");
        sh::set_shape_type(*shape, sh::shape_type::line);
        sh::Frame f;
        f.x = std::min(l.x1, l.x2), f.y = std::min(l.y1, l.y2), f.width = std::fabs(l.x2 - l.x1), f.height = std::fabs(l.y2 - l.y1);
        if (l.x2 < l.x1) f.flip_h = en::NullableBool::True;
        if (l.y2 < l.y1) f.flip_v = en::NullableBool::True;
        set_frame(*shape, f);
        graphic(node, *shape, true);
        // the dimension line's arrowheads at its ends (a broken one's first part's at its start, the second's at
        // its end), or the stubs' at the dimension line's ends
        const bool stub = i >= parts + 2, begins = stubs ? stub && i == parts + 2 : i == 0;
        const bool ends = stubs ? stub && i == parts + 3 : i == parts - 1;
        if (Gen line = model::get(*shape, field::LineFormat)) {
            if (!begins) model::set(*line, field::BeginArrowheadStyle, en::LineArrowheadStyle::None);
            if (!ends) model::set(*line, field::EndArrowheadStyle, en::LineArrowheadStyle::None);
        }
    }
    char noted[512];  // twelve %.17g of up to 24 characters each, and their spaces
    std::snprintf(noted, sizeof noted, "%.17g %.17g %.17g %.17g %.17g %.17g %.17g %d %.17g %.17g %.17g %.17g %.17g", x1, y1, x2,
                  y2, distance, overhang, gap, below ? 1 : 0, start_guide, end_guide, parts == 2 ? broken : 0.0,
                  stubs ? stub1 : 0.0, stubs ? stub2 : 0.0);
    std::string note = noted;
    if (unit && !drawn.empty()) {
        note += std::string(" ") + unit->name + " " + std::to_string(decimals) + " " + (shown ? "1" : "0");
        // turned to read from left to right or upwards, the text's up its side of the line
        double angle = std::atan2(-(y2 - y1), x2 - x1) * 180 / M_PI;
        if (angle < -1e-9 || angle >= 180 - 1e-9) angle += angle < 0 ? 180 : -180;
        const double height = 2 * size, width = std::hypot(x2 - x1, y2 - y1) + 4 * height;
        const double a = angle * M_PI / 180, up_x = -std::sin(a), up_y = -std::cos(a);
        // (automatic: above, or where its arrowheads stand outside the guides, away from the measured points)
        const double side = centred ? 0 : vertical == "above" ? (below ? -1 : 1) : vertical == "below" ? (below ? 1 : -1)
                                    : arrows_out && below ? -1 : 1;
        const MeasureLine& line = drawn[0];
        const double mid_x = parts == 2 ? (line.x1 + drawn[1].x2) / 2 : (line.x1 + line.x2) / 2;
        const double mid_y = parts == 2 ? (line.y1 + drawn[1].y2) / 2 : (line.y1 + line.y2) / 2;
        double cx = mid_x + up_x * height / 2 * side, cy = mid_y + up_y * height / 2 * side;
        if (outside) {
            // past its arrowhead's end by a quarter of the arrowhead (and its width when on the line)
            const double ux = (x2 - x1) / std::hypot(x2 - x1, y2 - y1), uy = (y2 - y1) / std::hypot(x2 - x1, y2 - y1);
            const double reach = 1.25 * beside.length + (centred ? beside.width : 0) + advance / 2;
            const double at_x = outside < 0 ? line.x1 - ux * reach : line.x2 + ux * reach;
            const double at_y = outside < 0 ? line.y1 - uy * reach : line.y2 + uy * reach;
            cx += at_x - mid_x, cy += at_y - mid_y;
        }
        Gen label = place(*children, "Velmora.Dudeze.AutoShape");
        sh::set_shape_type(*label, sh::shape_type::rectangle);
        sh::Frame f;
        f.x = cx - width / 2, f.y = cy - height / 2, f.width = width, f.height = height;
        f.rotation = std::fmod(360 - angle, 360.0);
        set_frame(*label, f);
        model::set(*sub(*label, prop::FillFormat, "Velmora.Dudeze.FillFormat"), field::FillType, en::FillType::NoFill);
        Gen outline = sub(*label, prop::LineFormat, "Velmora.Dudeze.LineFormat");
        model::set(*sub(*outline, prop::FillFormat, "Velmora.Dudeze.LineFillFormat"), field::FillType, en::FillType::NoFill);
        m_masters.frame_style(node, "", *label, false);
        Gen frame = tx::ensure_frame(*label);
        Gen format = sub(*frame, prop::TextFrameFormat, tx::kTextFrameFormat);
        for (const char* margin : {prop::MarginLeft, prop::MarginTop, prop::MarginRight, prop::MarginBottom}) format->set(margin, 0.0);
        model::set(*format, field::AnchoringType, side == 0 ? en::TextAnchorType::Center : side < 0 ? en::TextAnchorType::Top : en::TextAnchorType::Bottom);
        format->set(prop::WrapText, en::NullableBool::False);
        tx::set_frame_text(*frame, utf8_to_utf16(words));
        for (const Gen& paragraph : tx::items_of(*tx::paragraphs_of(*frame)))
            sub(*paragraph, prop::ParagraphFormat, tx::kParagraphFormat)->set(prop::Alignment, en::TextAlignment::Center);
    }
    ox::kept::note(*group, kNotedMeasure, note + "\n" + kept);
}

void Reader::shapes(const XmlNode& parent, gen::GenObject& list, int depth) {
    for (const XmlNode& child : parent.children()) {
        if (child.is(ns::presentation, "notes") || child.is(ns::office, "forms") || child.is(ns::anim, "par") ||
            child.is(ns::svg, "title") || child.is(ns::svg, "desc"))
            continue;
        std::size_t before = list.item_count();
        shape(child, list, depth);
        // a shape not shown on screen (its own draw:display, or its layer's, "none" or "printer") is kept hidden
        if (list.item_count() > before && note_display(child, m_layer_displays, *model::objects(list).back()))
            model::set(*model::objects(list).back(), field::Hidden, true);
        if (list.item_count() > before) {
            keep::shape_layer(*model::objects(list).back(), child.attr("layer", ns::draw));
            XmlNode graphic = properties(child, ns::draw, "style-name", "graphic-properties");
            read_protect(graphic ? graphic : properties(child, ns::presentation, "style-name", "graphic-properties"),
                         *model::objects(list).back());
            if (std::optional<std::string> style = child.attr("style-name", ns::draw); style && m_chains.automatic(*style))
            {
                note_graphic_properties(m_chains.own(*style, "graphic-properties"), *model::objects(list).back());
                note_graphic_parent(m_styles[*style], [this](const std::string& name) {
                    auto found = m_styles.find(name);
                    return found != m_styles.end() && !m_chains.automatic(name) ? found->second : XmlNode();
                }, *model::objects(list).back());
            }
            // a title's, subtitle's or outline's presentation style of its own
            const std::string cls = child.attr("class", ns::presentation).value_or("");
            if (std::optional<std::string> style = child.attr("style-name", ns::presentation);
                style && (cls == "title" || cls == "subtitle" || cls == "outline"))
                if (XmlNode found = automatic_style()(*style); found && found.attr("family", ns::style).value_or("") == "presentation")
                    note_presentation_style(found, *model::objects(list).back());
            if (std::optional<std::string> style = child.attr("text-style-name", ns::draw)) {
                ox::kept::note(*model::objects(list).back(), kNotedTextStyle,
                               text_style_note(child, properties(child, ns::draw, "text-style-name", "paragraph-properties"),
                                               properties(child, ns::draw, "text-style-name", "text-properties")));
                keep::note_text_style_fill(automatic_style()(*style), *model::objects(list).back());
            }
            motion::note_paragraphs(child, model::objects(list).back(), m_paragraphs);
        }
        std::optional<std::string> id = child.attr("id", ns::draw);
        if (!id) id = child.attr("id", "http://www.w3.org/XML/1998/namespace");
        if (id && list.item_count() > before) {
            m_by_id[*id] = model::objects(list).back();
            ox::kept::note(*m_by_id[*id], motion::kNotedId, *id);
        }
    }
}

// Glues each connector end to its shape at the connection site nearest
// where the glue point lies (a side's middle for the points 0 to 3: top,
// right, bottom, left; the end's own place for the others).
void Reader::join_glued() {
    for (const Glue& glue : m_glues) {
        auto found = m_by_id.find(glue.id);
        if (found == m_by_id.end()) continue;
        const gen::GenObject& shape = *found->second;
        std::vector<sh::Point> sites = sh::sites_on_slide(shape);
        if (sites.empty()) continue;
        sh::Point at = glue.end;
        if (glue.point && *glue.point >= 0 && *glue.point < 4) {
            sh::Frame f = sh::frame_of(shape);
            const sh::Point sides[] = {{f.width / 2, 0}, {f.width, f.height / 2}, {f.width / 2, f.height}, {0, f.height / 2}};
            at = sides[*glue.point];
            cairo_matrix_t m = sh::box_to_slide(shape);
            cairo_matrix_transform_point(&m, &at.x, &at.y);
        }
        std::size_t best = 0;
        for (std::size_t i = 1; i < sites.size(); ++i)
            if (std::hypot(sites[i].x - at.x, sites[i].y - at.y) < std::hypot(sites[best].x - at.x, sites[best].y - at.y))
                best = i;
        glue.connector->set(glue.shape_name, ObjectPtr(found->second));
        glue.connector->set(glue.site_name, static_cast<uint64_t>(best));
        if (glue.point && *glue.point >= 4)
            note_glue_point(*glue.connector, std::string_view(glue.shape_name) == prop::StartShapeConnectedTo, *glue.point, best);
    }
    for (const Glue& glue : m_glues) keep::note_route_glued(*glue.connector);
    m_glues.clear();
    m_by_id.clear();
}

void Reader::page(const XmlNode& node, gen::GenObject& document, gen::GenObject& slides, const Gen& layout) {
    Gen slide = gen::make_object("Velmora.Dudeze.Slide");
    model::set(*slide, field::LayoutSlide, ObjectPtr(layout));
    m_layout_type = layout ? ox::dml::int_value(*layout, prop::LayoutType) : std::nullopt;
    m_contents = 0;
    slides.add_item(ObjectPtr(slide));
    model::set(*slide, field::SlideNumber, static_cast<int64_t>(slides.item_count()));
    (void)document;
    if (XmlNode props = properties(node, ns::draw, "style-name", "drawing-page-properties")) {
        if (props.attr("visibility", ns::presentation).value_or("") == "hidden") model::set(*slide, field::Hidden, true);
        motion::read_transition(props, *slide);
        // the footer and date it shows of its master's: the texts of the declarations it names
        auto declared = [&](const char* kind, const char* used) -> const Declared* {
            std::optional<std::string> name = node.attr(used, ns::presentation);
            auto found = name ? m_declared.find(std::string(kind) + '\n' + *name) : m_declared.end();
            return found != m_declared.end() ? &found->second : nullptr;
        };
        const Declared* footer = declared("footer", "use-footer-name");
        const Declared* date = declared("date-time", "use-date-time-name");
        m_footer = footer ? footer->text : u"";
        m_date = date ? date->text : u"";
        m_current_date = date && !date->fixed;
        Gen list = model::collection(*slide, prop::Shapes, "Velmora.Dudeze.ShapeCollection");
        const std::size_t before = list->item_count();
        m_masters.page(props, *slide, footer != nullptr, date != nullptr);
        note_page_definitions(props, *slide);
        // the shapes lent for the declarations the page names, and for its number
        Gen lent[3];
        std::vector<Gen> read = model::objects(*list);
        for (std::size_t i = before; i < read.size(); ++i)
            if (Gen placeholder = model::get(*read[i], field::Placeholder)) {
                std::optional<int64_t> type = ox::dml::int_value(*placeholder, prop::Type);
                if (type == en::PlaceholderType::Footer && footer) lent[0] = read[i];
                if (type == en::PlaceholderType::DateAndTime && date) lent[1] = read[i];
                if (type == en::PlaceholderType::SlideNumber) lent[2] = read[i];
            }
        keep::page_declarations(node, *slide, lent[0].get(), lent[1].get(), lent[2].get());
        m_footer.clear(), m_date.clear();
        m_current_date = false;
    }
    Gen list = model::collection(*slide, prop::Shapes, "Velmora.Dudeze.ShapeCollection");
    m_glues.clear();
    m_by_id.clear();
    m_paragraphs.clear();
    shapes(node, *list, 0);
    motion::read_timing(node, *slide, m_by_id, m_paragraphs, [this](const std::string& what) { warn(what); });
    m_paragraphs.clear();
    join_glued();
    m_layout_type.reset();
    if (XmlNode notes = node.child(ns::presentation, "notes")) this->notes(notes, *slide);
}

void Reader::notes(const XmlNode& node, gen::GenObject& slide) {
    // its slide image and notes frames as placeholders the notes page keeps, the notes frame's text its notes text
    Gen read = gen::make_object("Velmora.Dudeze.ShapeCollection");
    for (const XmlNode& child : node.children())
        if (child.is(ns::draw, "page-thumbnail") ||
            (child.is(ns::draw, "frame") && child.attr("class", ns::presentation).value_or("") == "notes"))
            shape(child, *read, 0);
    std::vector<Gen> placeholders = model::objects(*read);
    Gen body;
    for (const Gen& shape : placeholders)
        if (Gen placeholder = model::get(*shape, field::Placeholder); !body && placeholder &&
                                                                       ox::dml::int_value(*placeholder, prop::Type) ==
                                                                           en::PlaceholderType::Body)
            body = shape;
    Gen text = body ? model::get(*body, field::TextFrame) : nullptr;
    if (!text) return;
    Gen manager = model::collection(slide, prop::NotesSlideManager, "Velmora.Dudeze.NotesSlideManager");
    Gen notes_slide = gen::make_object("Velmora.Dudeze.NotesSlide");
    model::set(*manager, field::NotesSlide, ObjectPtr(notes_slide));
    model::set(*notes_slide, field::NotesTextFrame, ObjectPtr(model::deep_copy(*text)));
    read->set_items({});
    ox::parts::keep_notes_placeholders(*notes_slide, placeholders);
    for (const XmlNode& child : node.children(ns::draw, "frame"))
        if (child.attr("class", ns::presentation).value_or("") == "notes") {
            keep::notes_frame(child, *notes_slide, utf16_to_utf8(tx::frame_text(*text)));
            keep::notes_frame_styles(child, automatic_style(), *notes_slide);
            break;
        }
    if (XmlNode thumbnail = node.child(ns::draw, "page-thumbnail")) {
        auto style = [&](const XmlNode& of) {
            auto found = m_styles.find(of.attr("style-name", ns::draw).value_or(""));
            return found != m_styles.end() ? found->second : XmlNode();
        };
        keep::notes_thumbnail(thumbnail, style(node), style(thumbnail), *notes_slide);
    }
}

std::shared_ptr<gen::GenObject> Reader::presentation(const XmlNode& content) {
    auto document = new_presentation();
    m_document = document;
    model::set(*document, field::SourceFormat, en::SourceFormat::Odp);
    Gen layouts = model::get(*document, field::LayoutDudeze);
    Gen layout;
    for (const Gen& each : layouts ? model::objects(*layouts) : std::vector<Gen>{})
        if (ox::dml::int_value(*each, prop::LayoutType) == en::SlideLayoutType::Blank) layout = each;
    if (!layout && layouts) layout = model::objects(*layouts).front();
    Gen slides = model::get(*document, field::Dudeze);
    slides->set_items({});
    XmlNode body = content.child(ns::office, "body").child(ns::office, "presentation");
    if (!body) ox::corrupt_package("it holds no presentation");
    m_masters.read(m_master_styles, *document);
    for (const char* kind : {"footer", "date-time"})
        for (const XmlNode& decl : body.children(ns::presentation, (std::string(kind) + "-decl").c_str()))
            m_declared.emplace(std::string(kind) + '\n' + decl.attr("name", ns::presentation).value_or(""),
                               Declared{utf8_to_utf16(decl.text()),
                                        decl.attr("source", ns::presentation).value_or("fixed") == "fixed"});
    keep::declarations_kept(body, *document);
    m_masters.notes_master(m_master_styles, *document);
    for (const XmlNode& page_node : body.children(ns::draw, "page")) {
        const std::string named = page_node.attr("presentation-page-layout-name", ns::presentation).value_or("");
        auto described = m_page_layouts.find(named);
        Gen on = m_masters.layout_of(page_node.attr("master-page-name", ns::draw).value_or(""),
                                     described != m_page_layouts.end() ? &described->second : nullptr);
        page(page_node, *document, *slides, on ? on : layout);
        const Gen& laid = on ? on : layout;
        keep::page_layout_named(*model::objects(*slides).back(), named,
                                laid ? ox::dml::int_value(*laid, prop::LayoutType) : std::nullopt);
    }
    read_show_settings(body.child(ns::presentation, "settings"), body.children(ns::draw, "page"), model::objects(*slides),
                       *document);
    note_unused_lists(m_automatic_lists, m_used_lists, *document);
    return document;
}

// The size of page layout `layout`, in points.
bool layout_size(const XmlNode& root, const std::string& layout, double& width, double& height) {
    for (const char* holder : {"automatic-styles", "styles"})
        if (XmlNode list = root.child(ns::office, holder))
            for (const XmlNode& p : list.children(ns::style, "page-layout"))
                if (p.attr("name", ns::style).value_or("") == layout)
                    if (XmlNode props = p.child(ns::style, "page-layout-properties")) {
                        auto w = length_attr(props, "page-width", ns::fo),
                             h = length_attr(props, "page-height", ns::fo);
                        if (!w || !h || !(*w > 0) || !(*h > 0) || *w > 1e5 || *h > 1e5) return false;
                        width = *w, height = *h;
                        return true;
                    }
    return false;
}

// The sizes of the first master page's layout and of its notes pages' onto
// the document, where its styles (`root`) give them.
void set_sizes(const XmlNode& root, gen::GenObject& document) {
    XmlNode masters = root.child(ns::office, "master-styles");
    XmlNode master = masters ? masters.child(ns::style, "master-page") : XmlNode();
    if (!master) return;
    auto record = [&](const char* name, const char* type, const XmlNode& page) {
        double width = 0, height = 0;
        if (!page || !layout_size(root, page.attr("page-layout-name", ns::style).value_or(""), width, height)) return;
        Gen size = model::collection(document, name, type);
        Bytes bytes(2 * sizeof(double));
        std::memcpy(bytes.data(), &width, sizeof width);
        std::memcpy(bytes.data() + sizeof width, &height, sizeof height);
        size->set(prop::Size, std::move(bytes));
    };
    record(prop::DudezEize, "Velmora.Dudeze.DudezEize", master);
    for (const XmlNode& notes_master : masters.children(ns::style, "master-page"))
        if (XmlNode notes = notes_master.child(ns::presentation, "notes")) {
            record(prop::NotesSize, "Velmora.Dudeze.NotesSize", notes);
            break;
        }
}

std::shared_ptr<gen::GenObject> read_document_of(const Bytes& data, const Warn& warn);
std::shared_ptr<gen::GenObject> read_package_of(const ox::PackageReader& package, const Warn& warn);

// What `read` returns; a value the model refuses, read from a document: the document is damaged.
template <class Read>
std::shared_ptr<gen::GenObject> read_guarded(const Read& read) {
    try {
        return read();
    } catch (const DotNetException& e) {
        for (const char* refused : {"System.Argument", "System.InvalidCast", "System.Format", "System.Overflow",
                                    "System.IndexOutOfRange", "System.ComponentModel.InvalidEnumArgument"})
            if (e.type.rfind(refused, 0) == 0) ox::corrupt_package(e.message);
        throw;
    }
}

}  // namespace

std::optional<std::pair<double, double>> picture_points(const std::vector<uint8_t>& data) {
    std::shared_ptr<drawing::BitmapModel> bitmap;
    try {
        bitmap = drawing::decode_image(data);
    } catch (const DotNetException&) {
        return std::nullopt;
    }
    if (!bitmap || !(bitmap->dpi_x > 0) || !(bitmap->dpi_y > 0)) return std::nullopt;
    const double width = bitmap->width() * 72.0 / bitmap->dpi_x, height = bitmap->height() * 72.0 / bitmap->dpi_y;
    if (!(width > 0) || !(height > 0)) return std::nullopt;
    return std::make_pair(width, height);
}

std::optional<fill::Argb> colour_of(std::string_view text) { return colour(text); }
std::optional<double> percent_of(std::string_view text) { return percent(text); }
void set_solid_fill(gen::GenObject& fill_format, const fill::Argb& c) { set_solid(fill_format, c); }

void read_text_properties(const XmlNode& props, gen::GenObject& format, const StyleChains* styles) {
    if (auto size = length_attr(props, "font-size", ns::fo)) model::set(format, field::FontHeight, *size);
    // character spacing in points; "normal" none
    if (auto spacing = props.attr("letter-spacing", ns::fo)) {
        if (*spacing == "normal")
            model::set(format, field::Spacing, 0.0);
        else if (auto points = odf_length(*spacing))
            model::set(format, field::Spacing, *points);
    }
    if (auto weight = props.attr("font-weight", ns::fo)) {
        // a weight in figures heavier than medium draws bold, as LibreOffice draws it
        char* end = nullptr;
        const long figures = std::strtol(weight->c_str(), &end, 10);
        const bool numeric = !weight->empty() && end && *end == '\0';
        format.set(prop::FontBold, *weight == "bold" || (numeric && figures > 500) ? en::NullableBool::True
                                                                                   : en::NullableBool::False);
    }
    if (auto italic = props.attr("font-style", ns::fo))
        format.set(prop::FontItalic, *italic == "italic" ? en::NullableBool::True : en::NullableBool::False);
    if (std::string name = styles ? styles->family_of(props) : StyleChains::family_of(props, nullptr); !name.empty()) {
        auto data = gen::make_object("Velmora.Dudeze.FontData");
        set_text(*data, prop::FontName, name);
        model::set(format, field::LatinFont, ObjectPtr(data));
    }
    if (auto c = colour(props.attr("color", ns::fo).value_or(""))) {
        // a colour of its own drawn as opaque as it says; the window's colour always opaque
        if (props.bool_attr("use-window-font-color", ns::style) != true)
            if (auto opacity = percent(props.attr("opacity", ns::loext).value_or("")))
                c->a = static_cast<uint8_t>(std::lround(std::clamp(*opacity, 0.0, 100.0) * 2.55));
        set_solid(*sub(format, prop::FillFormat, "Velmora.Dudeze.FillFormat"), *c);
    }
    if (auto u = props.attr("text-underline-style", ns::style); u && *u != "none")
        model::set(format, field::FontUnderline, en::TextUnderlineType::Single);
    if (auto s = props.attr("text-line-through-style", ns::style); s && *s != "none")
        model::set(format, field::StrikethroughType, en::TextStrikethroughType::Single);
    if (auto transform = props.attr("text-transform", ns::fo))
        model::set(format, field::TextCapType, *transform == "uppercase" ? en::TextCapType::All : en::TextCapType::None);
    // a text shadow as LibreOffice draws it, whatever offsets it names: a 24th of the line (about 1.17 of the
    // size) below and right, light grey under black text, black under any other
    if (std::string shadow = props.attr("text-shadow", ns::fo).value_or("none"); shadow != "none") {
        const double size = length_attr(props, "font-size", ns::fo).value_or(18);
        const double offset = std::clamp(size, 0.0, 4000.0) * 1.17 / 24;
        std::optional<fill::Argb> text = colour(props.attr("color", ns::fo).value_or(""));
        if (props.bool_attr("use-window-font-color", ns::style) == true) text.reset();
        const int luminance = text ? (text->b * 29 + text->g * 151 + text->r * 76) >> 8 : 0;
        set_outer_shadow(format, offset, offset, 0, luminance < 8 ? fill::Argb{255, 192, 192, 192} : fill::Argb{255, 0, 0, 0});
    }
    // a character background as the runs' highlight ("transparent": none)
    if (auto c = colour(props.attr("background-color", ns::fo).value_or(""))) {
        rgb_colour(format, prop::HighlightColor, *c);
    }
}

void read_paragraph_properties(const XmlNode& props, gen::GenObject& format) {
    std::string align = props.attr("text-align", ns::fo).value_or("");
    if (align == "center")
        format.set(prop::Alignment, en::TextAlignment::Center);
    else if (align == "end" || align == "right")
        format.set(prop::Alignment, en::TextAlignment::Right);
    else if (align == "justify")
        format.set(prop::Alignment, en::TextAlignment::Justify);
    else if (align == "start" || align == "left")
        format.set(prop::Alignment, en::TextAlignment::Left);
    if (auto margin = length_attr(props, "margin-left", ns::fo)) model::set(format, field::MarginLeft, *margin);
    if (auto indent = length_attr(props, "text-indent", ns::fo)) model::set(format, field::Indent, *indent);
    // space above and below the paragraph in points (held negative)
    if (auto above = length_attr(props, "margin-top", ns::fo)) model::set(format, field::SpaceBefore, -std::max(0.0, *above));
    if (auto below = length_attr(props, "margin-bottom", ns::fo)) model::set(format, field::SpaceAfter, -std::max(0.0, *below));
    // line spacing: a percentage of the line, or points (held negative)
    std::string height = props.attr("line-height", ns::fo).value_or("");
    if (!height.empty() && height.back() == '%') {
        std::string digits = height.substr(0, height.size() - 1);
        char* end = nullptr;
        double percent = std::strtod(digits.c_str(), &end);
        if (end != digits.c_str() && *end == '\0' && std::isfinite(percent) && percent >= 0)
            model::set(format, field::SpaceWithin, percent);
    } else if (auto points = odf_length(height); points && *points > 0) {
        model::set(format, field::SpaceWithin, -*points);
    }
}

bool may_be_flat(const Bytes& data) {
    std::size_t at = data.size() >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF ? 3 : 0;
    while (at < data.size() && std::isspace(data[at])) ++at;
    return at < data.size() && data[at] == '<';
}

std::optional<Form> package_form(const ox::PackageReader& package) {
    if (package.has_part("/[Content_Types].xml")) return std::nullopt;
    std::optional<Bytes> mime = package.find_part("/mimetype");
    if (!mime || mime->size() > 256) return std::nullopt;
    std::string type(mime->begin(), mime->end());
    if (type == ox::ct::odp) return Form::presentation;
    if (type == ox::ct::otp) return Form::template_package;
    return std::nullopt;
}

std::optional<Form> form_of(const Bytes& data) {
    if (ox::is_zip(data)) {
        try {
            return package_form(ox::PackageReader(data, {}, ox::Packaging::plain));
        } catch (const DotNetException&) {
            return std::nullopt;  // a damaged zip: no OpenDocument package
        }
    }
    if (ox::is_zip(data) || !may_be_flat(data)) return std::nullopt;
    try {
        XmlDocument doc(data, "document");
        XmlNode root = doc.root();
        if (root.is(ns::office, "document") && root.attr("mimetype", ns::office).value_or("") == ox::ct::odp)
            return Form::flat;
    } catch (const DotNetException&) {
        // not XML
    }
    return std::nullopt;
}

std::shared_ptr<gen::GenObject> read(const Bytes& data, const Warn& warn) {
    return read_guarded([&] { return read_document_of(data, warn); });
}

std::shared_ptr<gen::GenObject> read(const ox::PackageReader& package, std::size_t size, const Warn& warn) {
    return read_guarded([&] {
        ox::LoadBudget budget(size);
        return read_package_of(package, warn);
    });
}

namespace {

// The office:settings of a document's root (settings.xml's or a flat document's), kept for a save.
void keep_settings(const XmlNode& root, gen::GenObject& presentation) {
    if (XmlNode settings = root.child(ns::office, "settings")) ox::kept::note(presentation, kNotedSettings, settings.markup());
}

std::shared_ptr<gen::GenObject> read_package_of(const ox::PackageReader& package, const Warn& warn) {
    XmlDocument content(package.part("/content.xml"), "content.xml");
    if (!content.root().is(ns::office, "document-content")) ox::corrupt_package("its content is damaged");
    Reader reader(&package, warn);
    std::string generator;
    if (std::optional<Bytes> meta_part = package.find_part("/meta.xml")) {
        try {
            XmlDocument meta(*meta_part, "meta.xml");
            if (XmlNode named = meta.root().child(ns::office, "meta").child(ns::meta, "generator"))
                generator = named.text();
        } catch (const DotNetException&) {
            // damaged metadata names no producer
        }
    }
    reader.producer(content.root().attr("version", ns::office).value_or(""), generator);
    std::optional<Bytes> styles_part = package.find_part("/styles.xml");
    std::unique_ptr<XmlDocument> styles;
    if (styles_part) {
        styles = std::make_unique<XmlDocument>(*styles_part, "styles.xml");
        reader.styles_of(styles->root());
    }
    reader.styles_of(content.root());
    std::shared_ptr<gen::GenObject> out = reader.presentation(content.root());
    if (styles) set_sizes(styles->root(), *out);
    keep::notes_frames_sized(*out);
    keep::notes_master_read(*out);
    keep::styles_kept(styles ? styles->root() : content.root(), reader.drawn_used(), *out);
    reader.paragraphs_read();
    if (styles)
        note_package_fill_images(styles->root(), reader.drawn_used(), package, *out,
                                 [&](const std::string& part, const Bytes& data) { reader.kept().picture(part, data); });
    if (styles) {
        XmlNode styles_root = styles->root();
        reader.kept().finish(content.root(), &styles_root, &package, *out);
    } else {
        reader.kept().finish(content.root(), nullptr, &package, *out);
    }
    if (std::optional<Bytes> settings_part = package.find_part("/settings.xml")) {
        try {
            XmlDocument settings(*settings_part, "settings.xml");
            keep_settings(settings.root(), *out);
        } catch (const DotNetException&) {
            // damaged settings are not kept
        }
    }
    return out;
}

std::shared_ptr<gen::GenObject> read_document_of(const Bytes& data, const Warn& warn) {
    ox::LoadBudget budget(data.size());
    if (ox::is_zip(data)) return read_package_of(ox::PackageReader(data, {}, ox::Packaging::plain), warn);
    XmlDocument doc(data, "document");
    if (!doc.root().is(ns::office, "document")) ox::corrupt_package("it is no OpenDocument presentation");
    Reader reader(nullptr, warn);
    XmlNode named = doc.root().child(ns::office, "meta").child(ns::meta, "generator");
    reader.producer(doc.root().attr("version", ns::office).value_or(""), named ? named.text() : "");
    reader.styles_of(doc.root());
    std::shared_ptr<gen::GenObject> out = reader.presentation(doc.root());
    set_sizes(doc.root(), *out);
    keep::notes_frames_sized(*out);
    keep::notes_master_read(*out);
    keep::styles_kept(doc.root(), reader.drawn_used(), *out);
    reader.paragraphs_read();
    keep_settings(doc.root(), *out);
    reader.kept().finish(doc.root(), nullptr, nullptr, *out);
    return out;
}

}  // namespace

namespace {

namespace load = velmora::standin::enums::Velmora::Dudeze;

int64_t odf_load_format(Form form) {
    switch (form) {
        case Form::presentation: return load::LoadFormat::Odp;
        case Form::template_package: return load::LoadFormat::Otp;
        case Form::flat: return load::LoadFormat::Fodp;
    }
    return load::LoadFormat::Unknown;
}

std::optional<Sniffed> sniffed_form(std::optional<Form> form) {
    if (!form) return std::nullopt;
    Sniffed out;
    out.readable = true;
    out.package = *form != Form::flat;
    out.load_format = odf_load_format(*form);
    return out;
}

std::optional<Sniffed> sniffed(const Bytes& data) { return sniffed_form(form_of(data)); }
std::optional<Sniffed> sniffed_package(const ox::PackageReader& package) {
    try {
        return sniffed_form(package_form(package));
    } catch (const DotNetException&) {
        return std::nullopt;  // a damaged entry: no OpenDocument package
    }
}
std::shared_ptr<gen::GenObject> read_bytes(const Bytes& data, const Warn& warn) { return read(data, warn); }
std::shared_ptr<gen::GenObject> read_open_package(const ox::PackageReader& package, std::size_t size, const Warn& warn) {
    return read(package, size, warn);
}

const bool open_documents_registered = (ooxml::register_open_documents({&sniffed, &sniffed_package, &may_be_flat,
                                                                        &read_bytes, &read_open_package}),
                                        true);

}  // namespace

}  // namespace velmora::standin::presentation::odf
