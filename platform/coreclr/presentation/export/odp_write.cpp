// OpenDocument presentations written from the model: the package of
// content, styles, meta and settings with its pictures (ODP, OTP), or the
// same held in one flat XML document (FODP).
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "gen_formatting_enums_delegates.h"
#include "gen_ns_dudezehow_members.h"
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
#include "presentation/export/odp_list_levels.h"
#include "presentation/export/odp_show.h"
#include "presentation/export/odp_embedded.h"
#include "presentation/export/odp_fields.h"
#include "presentation/export/odp_keep.h"
#include "presentation/export/odp_keep_styles.h"
#include "presentation/export/odp_layers.h"
#include "presentation/export/odp_media_params.h"
#include "presentation/export/odp_motion.h"
#include "presentation/export/odp_connector_route.h"
#include "presentation/export/odp_text_fill.h"
#include "presentation/export/odp_notes_styles.h"
#include "presentation/animation/animation_model.h"
#include "presentation/export/odp_shape_extras.h"
#include "presentation/export/odp_text_runs.h"
#include "presentation/export/odp_text_style.h"
#include "presentation/export/odp_fill_images.h"
#include "presentation/export/odp_keep_geometry.h"
#include "presentation/export/odp_keep_graphic.h"
#include "presentation/export/odp_write_kinds.h"
#include "presentation/export/odp_read_geometry.h"
#include "presentation/export/markup_text.h"
#include "presentation/render/slide_raster.h"
#include "runtime/byte_sink.h"
#include "presentation/fill/fill_model.h"
#include "presentation/fill/colour_model.h"
#include "presentation/fonts/presentation_fonts.h"
#include "presentation/theme/theme_model.h"
#include "presentation/lines/line_model.h"
#include "presentation/media/media_model.h"
#include "presentation/model/model.h"
#include "presentation/model/resolver.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/package.h"
#include "presentation/render/slide_renderer.h"
#include "presentation/render/table_style.h"
#include "presentation/shapes/frames.h"
#include "presentation/shapes/geometry_paths.h"
#include "presentation/shapes/shape_geometry.h"
#include "presentation/shapes/shape_locks.h"
#include "presentation/shapes/shape_placement.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/model/access.h"
#include "presentation/tables/table_grid.h"
#include "presentation/text/text_effective.h"
#include "presentation/text/text_model.h"
#include "presentation/text_parts/text_parts.h"
#include "presentation/warnings/warnings.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;
namespace model = velmora::standin::model;

namespace velmora::standin::presentation::odf {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace sh = velmora::standin::shapes;
namespace gp = velmora::standin::geometry_paths;
namespace tx = velmora::standin::text;
namespace tb = velmora::standin::tables;
namespace ox = velmora::standin::ooxml;
namespace drawing = velmora::standin::drawing;
using ox::XmlWriter;
using ox::dml::Gen;
using ox::dml::text_value;

constexpr const char* kAutoShape = "Velmora.Dudeze.AutoShape";
constexpr const char* kPictureFrame = "Velmora.Dudeze.PictureFrame";
constexpr const char* kChart = "Velmora.Dudeze.Charts.Chart";

std::string number(double value) { return decimal(value, 4); }
std::string pt(double value) { return number(value) + "pt"; }
// A length as it reads back once written: what lengths derived from it are
// computed from, so that a deck read back writes them alike.
double written(double value) { return std::isfinite(value) ? std::strtod(number(value).c_str(), nullptr) : value; }

// fo:letter-spacing of a run's spacing in points as in effect, when it spaces the
// characters or its own format sets it ("normal": set to none).
std::string letter_spacing(const gen::GenObject* own, const gen::GenObject& effective) {
    std::optional<double> spacing = ox::dml::number_value(effective, prop::Spacing);
    if (spacing && std::isfinite(*spacing) && *spacing != 0) return " fo:letter-spacing=\"" + pt(*spacing) + "\"";
    std::optional<double> set = own ? ox::dml::number_value(*own, prop::Spacing) : std::nullopt;
    return set && std::isfinite(*set) ? " fo:letter-spacing=\"normal\"" : "";
}

std::string hex_colour(const fill::Argb& c) {
    char out[8];
    std::snprintf(out, sizeof out, "#%02x%02x%02x", c.r, c.g, c.b);
    return out;
}

using exporting::base64;

std::vector<Gen> items(const gen::GenObject& list) {
    std::vector<Gen> out;
    for (const gen::Value& item : list.items())
        if (Gen object = model::object_of(item)) out.push_back(object);
    return out;
}

bool is_a(const gen::GenObject& shape, const char* type) { return gen::is_assignable(shape.type_name(), type); }

// An automatic style: its family, its properties' markup; styles of the
// same markup share one name.
class Styles {
public:
    // `prefix` begins each name: the styles of styles.xml and content.xml share no name
    explicit Styles(std::string prefix = {}) : m_prefix(std::move(prefix)) {}
    // names no style made may take (the kept named styles')
    void avoid(const std::set<std::string>* taken) { m_taken = taken; }
    // (`parent`: the style it stands on, empty: none; `wanted`: the name it takes where no other style took it)
    std::string name(const std::string& family, const char* prefix, const std::string& body,
                     const std::string& parent = {}, const std::string& wanted = {}) {
        std::string key = family + (parent.empty() ? "" : '\t' + parent) + '\n' + body;
        auto found = m_names.find(key);
        if (found != m_names.end()) return found->second;
        auto free = [&](const std::string& name) { return !(m_taken && m_taken->count(name)) && !m_made.count(name); };
        std::string made = wanted;
        if (made.empty() || !free(made))
            for (made.clear(); made.empty() || !free(made);) made = m_prefix + prefix + std::to_string(++m_counts[prefix]);
        m_made.insert(made);
        m_names.emplace(key, made);
        m_order.push_back({made, family, body, parent});
        return made;
    }
    void write(std::string& out) const {
        for (const Entry& e : m_order)
            out += "<style:style style:name=\"" + e.name + "\" style:family=\"" + e.family + "\"" +
                   (e.parent.empty() ? "" : " style:parent-style-name=\"" + exporting::escaped(e.parent) + "\"") + ">" +
                   e.body + "</style:style>";
        out += m_data_styles;
    }
    // The data style a kept field names.
    std::string data_style(const KeptField& field) {
        auto [found, made] = m_data_names.emplace(field.style_element + '\n' + field.style_body,
                                                  m_prefix + "N" + std::to_string(m_data_names.size() + 1));
        if (made) m_data_styles += data_style_markup(field, found->second);
        return found->second;
    }
    // A list style: its levels' markup.
    std::string list(const std::string& body) {
        auto found = m_lists.find(body);
        if (found != m_lists.end()) return found->second;
        std::string made = m_prefix + "L" + std::to_string(m_lists.size() + 1);
        m_lists.emplace(body, made);
        m_list_order.push_back({made, "", body});
        return made;
    }
    void write_lists(std::string& out) const {
        for (const Entry& e : m_list_order)
            out += "<text:list-style style:name=\"" + e.name + "\">" + e.body + "</text:list-style>";
    }

private:
    struct Entry {
        std::string name, family, body, parent;
    };
    std::string m_prefix;
    const std::set<std::string>* m_taken = nullptr;
    std::map<std::string, std::string> m_names, m_lists, m_data_names;
    std::set<std::string> m_made;  // the names given
    std::string m_data_styles;
    std::map<std::string, int> m_counts;
    std::vector<Entry> m_order, m_list_order;
};

class Writer {
public:
    Writer(const gen::GenObject& presentation, Form form)
        : m_presentation(presentation), m_form(form), m_kept(presentation), m_kept_styles(presentation) {
        // the kept definitions' names are no new definition's
        m_named_taken = m_kept_styles.definition_names();
        m_page_styles.avoid(&m_kept_styles.style_names());
        m_master_styles.avoid(&m_kept_styles.style_names());
        for (const std::string& name : kept_fill_image_names(presentation)) m_named_taken.insert(name);
    }

    Bytes run(const std::vector<int32_t>& numbers);

private:
    // a master page for each layout the pages use, named after it, in the order first used
    struct MasterPage {
        const gen::GenObject* layout;  // null: the one empty master of pages on none
        std::string name, shown;
    };
    void warn(const std::string& what) {
        if (m_warned.insert(what).second) warnings::warn(warnings::current(), warnings::Type::data_loss, what);
    }

    void page(XmlWriter& xml, gen::GenObject& slide, int index);
    void shapes(XmlWriter& xml, const gen::GenObject& list);
    void shape(XmlWriter& xml, gen::GenObject& shape);
    void layer_attributes(XmlWriter& xml, const gen::GenObject& shape);
    void text_style_attribute(XmlWriter& xml, const gen::GenObject& shape);
    void frame_attributes(XmlWriter& xml, const gen::GenObject& shape, const sh::Frame& f);
    // the shape's style (its line `own_line` where given; `grows_wide`: a text box growing to its words' width)
    std::string graphic_style(const gen::GenObject& shape, bool text_box, const std::string& extra = {},
                              const fill::Fill* glyphs = nullptr, const lines::Line* own_line = nullptr,
                              bool grows_wide = false);
    std::string fill_properties(const fill::Fill& paint, const sh::Frame& f);
    std::string gradient(const fill::Fill& paint, const sh::Frame& f);
    std::string picture_fill(const fill::Fill& paint);
    std::string pattern_fill(const fill::Fill& paint);
    std::string fill_image(const Bytes& data, const std::string& base);
    std::string stroke(const lines::Line& line);
    std::string marker(const char* side, int64_t style, int64_t width, int64_t length, double line_width);
    std::string named(const std::string& element, const std::string& base, const std::string& attributes,
                      const std::string& inner = {}, const std::string& display = {});
    // the definition the style read named by `attribute` where the shape written holds what it gave, else named()'s
    std::string taken(const char* attribute, const std::string& element, const std::string& base,
                      const std::string& attributes, const std::string& inner = {}, const std::string& display = {});
    // whether the definition of `local` ("gradient") named `name` read is written: a taken one (written once
    // asked for), or one kept whatever takes it
    bool definition_written(const std::string& local, const std::string& name);
    std::size_t picture_index(const Bytes& data);
    void auto_shape(XmlWriter& xml, gen::GenObject& shape);
    bool caption(XmlWriter& xml, gen::GenObject& shape);
    bool kind(XmlWriter& xml, gen::GenObject& shape);
    bool kept_enhanced_geometry(XmlWriter& xml, gen::GenObject& shape, const sh::Frame& f);
    void frame_names(XmlWriter& xml, const gen::GenObject& shape);
    void connector(XmlWriter& xml, gen::GenObject& shape);
    void glue_targets(const gen::GenObject& list, int depth);
    void kept_ids(const gen::GenObject& list, int depth);
    std::string taken_id(const std::string& wanted, const char* base);
    std::string written_id(const gen::GenObject& shape) const;
    std::string glue_points(const gen::GenObject& shape, const sh::Frame& f, double across, double down) const;
    void picture(XmlWriter& xml, gen::GenObject& shape);
    void table(XmlWriter& xml, gen::GenObject& shape);
    std::string cell_style_name(const gen::GenObject& cell, const std::string& own);
    void group(XmlWriter& xml, gen::GenObject& shape);
    bool measure(XmlWriter& xml, gen::GenObject& shape);
    void as_picture(XmlWriter& xml, gen::GenObject& shape, const std::string& why);
    void chart(XmlWriter& xml, gen::GenObject& shape);
    void media_frame(XmlWriter& xml, gen::GenObject& shape);
    void ole_object(XmlWriter& xml, gen::GenObject& shape);
    void linked_object(XmlWriter& xml, gen::GenObject& shape, const std::string& link);
    void plain_frame(XmlWriter& xml, const gen::GenObject& shape, const sh::Frame& f);
    void image(XmlWriter& xml, const Bytes& data);
    void text_body(XmlWriter& xml, gen::GenObject& frame);
    // `placed`: a listed paragraph's own margin and first line's indent (its list level holds the rest)
    void paragraph(XmlWriter& xml, gen::GenObject& paragraph, const std::pair<double, double>* placed = nullptr);
    std::string enhanced_path(const gen::GenObject& shape, const sh::Frame& f, std::string& view_box,
                              std::string& text_area);
    void notes(XmlWriter& xml, gen::GenObject& slide, int index);
    void notes_frame_styles(XmlWriter& xml, const gen::GenObject& slide, const gen::GenObject& notes);
    void fields_shown(const gen::GenObject& slide, std::set<std::string>& shown,
                      std::map<std::string, std::string>& declared);
    void master_notes(XmlWriter& xml, const gen::GenObject& master, const std::string& name);
    std::string master_notes_style(const gen::GenObject& master, const std::string& name);
    bool master_notes_styled(const gen::GenObject& master);
    Gen notes_master_written(const gen::GenObject& master);
    sh::Frame page_frame() const;
    std::string master_name(const gen::GenObject* layout);
    std::string page_layout_name(const gen::GenObject* layout);
    void master_page(XmlWriter& xml, const MasterPage& page);
    struct FieldStyles {
        std::string frame, paragraph;
    };
    FieldStyles field_styles(const gen::GenObject& placeholder);
    keep::StylesWritten::StyleNamer kept_style_namer();
    void presentation_styles(const std::string& name, const gen::GenObject* master);

    std::string styles_head() const;
    Bytes content();
    Bytes styles();
    Bytes meta();
    Bytes settings();
    Bytes thumbnail() const;
    std::string root_open(const char* element) const;

    const gen::GenObject& m_presentation;
    Form m_form;
    keep::Written m_kept;  // what the presentation keeps of the document it was read of
    keep::StylesWritten m_kept_styles;
    std::set<const gen::GenObject*> m_declared;  // the page's footer, date and number its master shows instead
    std::string m_page_master;  // the master page written of the page's master while its styles are as read
    // the pages' automatic styles and the master pages'; the shapes written take the current
    Styles m_page_styles, m_master_styles{"M"};
    Styles* m_styles = &m_page_styles;
    std::vector<MasterPage> m_master_pages;  // in the order first used
    std::string m_presentation_styles;  // the master pages' presentation styles, for office:styles
    // a style:presentation-page-layout for each kind of layout the pages use, for office:styles
    std::map<int64_t, std::string> m_page_layout_names;
    std::string m_page_layouts;
    std::string m_notes_layout;  // the notes pages' page layout, where they are written from the notes master
    // declarations of the footers and dates pages show through their header and footer settings
    std::map<std::string, std::string> m_own_declared;  // kind and text -> name
    std::string m_own_declarations;
    std::string m_master_body;          // office:master-styles' content
    Gen m_first_page;                   // the first page written, the package's thumbnail
    std::set<std::string> m_warned;
    struct Picture {
        std::string name;
        Bytes data;
        std::string type;
    };
    std::vector<Picture> m_pictures;
    std::string m_fill_images;  // the kept fill images of the package's pictures
    std::vector<Picture> m_media;  // media files, in Media/
    std::map<std::string, std::size_t> m_picture_by_digest;
    // a chart object: its content, its definitions (for its styles.xml) and the pictures they name, in its folder
    struct ChartObject {
        Bytes content;
        std::string definitions;
        std::vector<Picture> pictures;
        std::map<std::string, std::string> named;
        std::set<std::string> taken;
        std::map<std::string, std::size_t> by_digest;
        // an embedded document instead: its files ("Object N/...", one file "Object N" of an OLE object), its
        // media type, and its picture as "ObjectReplacements/Object N"
        std::optional<Folder> embedded;
        bool ole = false;
        Bytes replacement;
    };
    std::vector<ChartObject> m_objects;  // "Object N/"
    // gradients, dashes, markers and fill images, for office:styles: one name per markup
    std::map<std::string, std::string> m_named;
    std::set<std::string> m_named_taken;
    // the definitions read the shape being written takes (attribute naming each -> name), those written
    std::map<std::string, std::string> m_taking;
    std::set<std::string> m_taken_written;
    std::string m_common;
    // the shapes a page's connectors are glued to, by the draw:id each is written with
    std::map<const gen::GenObject*, std::string> m_glue_ids;
    uint64_t m_glue_count = 0;  // the ids given (each once in the document)
    // the page's shapes' ids as read and those its effects' targets are given, by shape
    std::map<const gen::GenObject*, std::string> m_kept_ids;
    std::set<std::string> m_ids_taken;  // every id written in the document
    std::set<std::string> m_table_styles;  // the kept table templates' styles written
    std::string m_body;
    double m_width = 720, m_height = 540;
};

std::string Writer::root_open(const char* element) const {
    std::string out = std::string("<") + element;
    for (const Namespace& n : kNamespaces) out += std::string(" xmlns:") + n.prefix + "=\"" + n.uri + "\"";
    out += " office:version=\"1.3\"";
    if (m_form == Form::flat) out += std::string(" office:mimetype=\"") + ox::ct::odp + "\"";
    return out + ">";
}

// ---------------------------------------------------------------- shapes

// Where the shape shows (hidden: not on screen, in print where it was read so) and its layer (the one it was
// read on, else LibreOffice's of the page or master it is on).
void Writer::layer_attributes(XmlWriter& xml, const gen::GenObject& shape) {
    const bool hidden = model::find(shape, field::Hidden).value_or(false);
    if (std::string display = display_of(shape, hidden); !display.empty()) xml.attr("draw:display", display);
    xml.attr("draw:layer", m_kept.layer_of(shape, !hidden, m_styles == &m_master_styles ? "backgroundobjects" : "layout"));
}

// The paragraph style of a shape read with a draw:text-style-name (a master's field frame names its own).
void Writer::text_style_attribute(XmlWriter& xml, const gen::GenObject& shape) {
    if (std::string style = text_style_markup(shape, xml.open_element() == "draw:frame");
        !style.empty() && !xml.has_attr("draw:text-style-name"))
        xml.attr("draw:text-style-name", m_styles->name("paragraph", "P", keep::kept_text_style_fill(shape) + style));
}

void Writer::frame_names(XmlWriter& xml, const gen::GenObject& shape) {
    if (std::optional<std::string> name = text_value(shape, prop::Name); name && !name->empty())
        xml.attr("draw:name", *name);
    if (std::string id = written_id(shape); !id.empty()) xml.attr("xml:id", id).attr("draw:id", id);
    text_style_attribute(xml, shape);
    layer_attributes(xml, shape);
}

void Writer::frame_attributes(XmlWriter& xml, const gen::GenObject& shape, const sh::Frame& f) {
    frame_names(xml, shape);
    xml.attr("svg:width", pt(f.width)).attr("svg:height", pt(f.height));
    double rotation = std::fmod(f.rotation, 360.0);
    const std::string skew = noted_skew(shape);
    const bool turned = !(std::fabs(rotation) < 1e-9);
    if (!turned && skew.empty()) {
        xml.attr("svg:x", pt(f.x)).attr("svg:y", pt(f.y));
        return;
    }
    // turned clockwise about its centre: OpenDocument turns counter-clockwise about the box's origin
    double a = turned ? rotation * M_PI / 180 : 0, c = std::cos(a), s = std::sin(a);
    double cx = f.x + f.width / 2, cy = f.y + f.height / 2;
    double tx = cx - (f.width / 2 * c - f.height / 2 * s), ty = cy - (f.width / 2 * s + f.height / 2 * c);
    std::string angle = turned ? kept_turn(shape, -a) : std::string();
    if (turned && angle.empty()) angle = number(-a);
    xml.attr("draw:transform", skew + (turned ? "rotate (" + angle + ") " : "") + "translate (" + pt(tx) + " " +
                                   pt(ty) + ")");
}

// A definition of `element` named `base` (else `base`_2, ... the first no other takes), shown as `display`
// where given (with the name's suffix); the one already written where one is alike.
std::string Writer::named(const std::string& element, const std::string& base, const std::string& attributes,
                          const std::string& inner, const std::string& display) {
    std::string key = element + '\n' + base + '\n' + display + '\n' + attributes + '\n' + inner;
    auto found = m_named.find(key);
    if (found != m_named.end()) return found->second;
    std::string name = base, suffix;
    for (int n = 2; !m_named_taken.insert(name).second; ++n) suffix = "_" + std::to_string(n), name = base + suffix;
    m_named.emplace(key, name);
    m_common += "<" + element + " draw:name=\"" + exporting::escaped(name) + "\"";
    if (!display.empty()) m_common += " draw:display-name=\"" + exporting::escaped(display + suffix) + "\"";
    m_common += attributes;
    m_common += inner.empty() ? "/>" : ">" + inner + "</" + element + ">";
    return name;
}

std::string Writer::taken(const char* attribute, const std::string& element, const std::string& base,
                          const std::string& attributes, const std::string& inner, const std::string& display) {
    if (auto found = m_taking.find(attribute);
        found != m_taking.end() && definition_written(element.substr(element.find(':') + 1), found->second))
        return found->second;
    return named(element, base, attributes, inner, display);
}

bool Writer::definition_written(const std::string& local, const std::string& name) {
    if (std::string markup = m_kept_styles.taken(local, name); !markup.empty()) {
        if (m_taken_written.insert(local + '\n' + name).second) m_common += markup;
        return true;
    }
    // (one kept whatever takes it)
    return m_kept_styles.definition_kept(local, name);
}

// A gradient as ODF holds one: two colours, linear at an angle on the page
// (counter-clockwise, 0 running down: the shape's flips and rotation turn
// it) or about a centre from its end colour out to its start colour; the
// start colour held over a share of its extent (three stops, the outer two
// alike) as its border. Colours' opacity as a transparency gradient of the
// same form (a constant one as the fill's opacity); a gradient of one colour
// as that colour's solid fill.
std::string Writer::gradient(const fill::Fill& paint, const sh::Frame& f) {
    if (paint.stops.empty()) return " draw:fill=\"solid\" draw:fill-color=\"" + hex_colour(paint.colour) + "\"";
    std::vector<fill::Stop> stops = paint.stops;
    std::stable_sort(stops.begin(), stops.end(),
                     [](const fill::Stop& a, const fill::Stop& b) { return a.position < b.position; });
    auto same = [](const fill::Argb& a, const fill::Argb& b) { return a.a == b.a && a.r == b.r && a.g == b.g && a.b == b.b; };
    double border = 0;
    if (stops.size() == 3 && stops[0].position == 0 && stops[2].position == 1) {
        if (paint.linear && same(stops[0].colour, stops[1].colour)) border = stops[1].position;
        if (!paint.linear && same(stops[1].colour, stops[2].colour)) border = 1 - stops[1].position;
        if (border > 0) stops.erase(stops.begin() + 1);
    }
    if (stops.size() > 2) warn("a gradient of more than two colours written as its first and last");
    const fill::Argb &first = stops.front().colour, &last = stops.back().colour;
    // the form, and the colours at its start and end
    std::string attributes;
    fill::Argb start = first, end = last;
    if (paint.linear) {
        double on_page = paint.angle;
        if (sh::flipped(f.flip_h)) on_page = 180 - on_page;
        if (sh::flipped(f.flip_v)) on_page = -on_page;
        double angle = std::fmod(90 - on_page - f.rotation, 360.0);
        if (angle < 0) angle += 360;
        attributes = " draw:style=\"linear\" draw:angle=\"" + number(angle) + "deg\"";
    } else {
        if (paint.gradient_shape == en::GradientShape::Path) warn("a path gradient written as a rectangular one");
        bool radial = paint.gradient_shape == en::GradientShape::Radial;
        const char* style = radial ? paint.ellipse ? "ellipsoid" : "radial" : "rectangular";
        double cx = 0.5, cy = 0.5;
        if (paint.direction == en::GradientDirection::FromCorner1) cx = 0, cy = 0;
        if (paint.direction == en::GradientDirection::FromCorner2) cx = 1, cy = 0;
        if (paint.direction == en::GradientDirection::FromCorner3) cx = 0, cy = 1;
        if (paint.direction == en::GradientDirection::FromCorner4) cx = 1, cy = 1;
        if (paint.focus) {
            const auto& [l, t, r, b] = *paint.focus;
            cx = std::clamp((l + 1 - r) / 2, 0.0, 1.0), cy = std::clamp((t + 1 - b) / 2, 0.0, 1.0);
        }
        // a circle about a corner reaches the far corner, LibreOffice's half the diagonal
        bool corner = !paint.focus && (cx == 0 || cx == 1) && (cy == 0 || cy == 1);
        if (radial && corner && !paint.ellipse) border = std::max(0.0, 1 - 2 * (1 - border));
        attributes = std::string(" draw:style=\"") + style + "\" draw:cx=\"" + number(cx * 100) + "%\" draw:cy=\"" +
                     number(cy * 100) + "%\" draw:angle=\"" + number(paint.ellipse ? paint.ellipse->angle : 0) + "deg\"";
        start = last, end = first;
    }
    attributes += " draw:border=\"" + number(border * 100) + "%\"";
    std::string out;
    if (start.r == end.r && start.g == end.g && start.b == end.b && !m_taking.count("fill-gradient-name"))
        out = " draw:fill=\"solid\" draw:fill-color=\"" + hex_colour(start) + "\"";
    else
        out = " draw:fill=\"gradient\" draw:fill-gradient-name=\"" +
              taken("fill-gradient-name", "draw:gradient", "Gradient",
                    attributes + " draw:start-color=\"" + hex_colour(start) + "\" draw:end-color=\"" + hex_colour(end) +
                        "\" draw:start-intensity=\"100%\" draw:end-intensity=\"100%\"") +
              "\"";
    auto opacity = [](uint8_t alpha) { return number(alpha * 100.0 / 255) + "%"; };
    if (start.a != end.a)
        out += " draw:opacity-name=\"" +
               taken("opacity-name", "draw:opacity", "Transparency",
                     attributes + " draw:start=\"" + opacity(start.a) + "\" draw:end=\"" + opacity(end.a) + "\"") +
               "\"";
    else if (start.a < 255)
        out += " draw:opacity=\"" + opacity(start.a) + "\"";
    return out;
}

// A picture fill read neither tiled nor stretched, while it keeps the stretch offsets it was read as: its
// attributes (empty: none such).
std::string untiled_fill(const fill::Fill& paint) {
    std::istringstream noted(paint.picture ? ox::kept::noted(*paint.picture, kNotedUntiled) : std::string());
    std::string point, width, height;
    long long offsets[4] = {0, 0, 0, 0};
    noted >> point >> offsets[0] >> offsets[1] >> offsets[2] >> offsets[3] >> width >> height;
    if (noted.fail() || height.empty()) return {};
    const double now[4] = {paint.stretch_left, paint.stretch_top, paint.stretch_right, paint.stretch_bottom};
    for (int i = 0; i < 4; ++i)
        if (std::llround(now[i] * 1000) != offsets[i]) return {};
    if (paint.crop_left != 0 || paint.crop_top != 0 || paint.crop_right != 0 || paint.crop_bottom != 0) return {};
    return " style:repeat=\"no-repeat\" draw:fill-image-width=\"" + width + "pt\" draw:fill-image-height=\"" + height +
           "pt\" draw:fill-image-ref-point=\"" + exporting::escaped(point) + "\"";
}

// A picture fill as a fill image, stretched or tiled.
std::string Writer::picture_fill(const fill::Fill& paint) {
    Gen image = paint.picture ? model::get(*paint.picture, field::Image) : nullptr;
    Bytes data = image ? media::binary_data(*image) : Bytes{};
    if (data.empty()) {
        warn("a picture fill without a picture is not written");
        return " draw:fill=\"none\"";
    }
    if (std::string untiled = paint.tile ? std::string() : untiled_fill(paint); !untiled.empty())
        return " draw:fill=\"bitmap\" draw:fill-image-name=\"" + fill_image(data, "Fill_Image") + "\"" + untiled;
    for (double crop : {paint.crop_left, paint.crop_top, paint.crop_right, paint.crop_bottom, paint.stretch_left,
                        paint.stretch_top, paint.stretch_right, paint.stretch_bottom})
        if (crop != 0) warn("a picture fill's cropping and offsets are not written");
    std::string out = " draw:fill=\"bitmap\" draw:fill-image-name=\"" + fill_image(data, "Fill_Image") +
                      "\" style:repeat=\"" + (paint.tile ? "repeat" : "stretch") + "\"";
    if (!paint.tile) return out;
    // a tile's size, its reference point and its offset from it, as the renderer places it
    if (std::optional<std::pair<double, double>> own = picture_points(data)) {
        const double width = own->first * paint.tile_sx, height = own->second * paint.tile_sy;
        out += " draw:fill-image-width=\"" + pt(width) + "\" draw:fill-image-height=\"" + pt(height) + "\"";
        // shares of a tile to a thousandth of a percent (the offsets are kept in whole EMUs)
        auto share = [](double part, double whole) { return number(std::round(part / whole * 100000) / 1000) + "%"; };
        if (paint.tile_tx != 0 && width > 0) out += " draw:fill-image-ref-point-x=\"" + share(paint.tile_tx, width) + "\"";
        if (paint.tile_ty != 0 && height > 0) out += " draw:fill-image-ref-point-y=\"" + share(paint.tile_ty, height) + "\"";
    }
    if (paint.tile_offset > 0)
        out += " draw:tile-repeat-offset=\"" + number(paint.tile_offset * 100) + "% " +
               (paint.tile_offset_columns ? "vertical" : "horizontal") + "\"";
    return out + " draw:fill-image-ref-point=\"" +
           kTileReferencePoints[std::clamp(paint.tile_row, 0, 2)][std::clamp(paint.tile_column, 0, 2)] + "\"";
}

std::string Writer::fill_image(const Bytes& data, const std::string& base) {
    const Picture& held = m_pictures[picture_index(data)];
    std::string attributes, inner;
    if (m_form == Form::flat)
        inner = "<office:binary-data>" + base64(held.data) + "</office:binary-data>";
    else
        attributes = " xlink:href=\"" + held.name + "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"";
    return named("draw:fill-image", base, attributes, inner);
}

// A pattern as a draw:hatch on its background (where it has one): the hatch it was read with, else
// the one LibreOffice draws its preset as, named after the preset (which a reader takes it for again).
std::string Writer::pattern_fill(const fill::Fill& paint) {
    const fill::Hatch& h = paint.hatch ? *paint.hatch : fill::pattern_hatch(paint.pattern);
    // the first family's angle, the others a right angle and (a triple's) half of one on
    auto turned = [](double a) {
        a = std::fmod(a, 180.0);
        return a < 0 ? a + 180 : a;
    };
    double rotation = h.angles[0];
    for (int first = 0; first < h.count && h.count > 1; ++first) {
        bool all = true;
        for (int k = 1; k < h.count; ++k) {
            const double wanted = turned(h.angles[first] + (k == 1 ? 90 : 45));
            bool found = false;
            for (int other = 0; other < h.count; ++other) found = found || std::fabs(turned(h.angles[other]) - wanted) < 1e-6;
            all = all && found;
        }
        if (all) {
            rotation = h.angles[first];
            break;
        }
    }
    double tenths = std::fmod(std::round(rotation * 10), 3600.0);
    if (tenths < 0) tenths += 3600;
    const char* token = paint.hatch ? nullptr : en::PatternStyle::to_xml(paint.pattern.value_or(en::PatternStyle::NotDefined));
    // a hatch read under a name of its own keeps it
    const std::string base = token ? std::string(kPatternHatch) + token : paint.hatch_name.empty() ? "Hatch" : paint.hatch_name;
    const std::string name =
        taken("fill-hatch-name", "draw:hatch", base,
              std::string(" draw:style=\"") + (h.count >= 3 ? "triple" : h.count == 2 ? "double" : "single") +
                  "\" draw:color=\"" + hex_colour(paint.fore) + "\" draw:distance=\"" + pt(h.distance) +
                  "\" draw:rotation=\"" + number(tenths) + "\"",
              {}, paint.hatch ? paint.hatch_display_name : std::string());
    std::string out = " draw:fill=\"hatch\" draw:fill-hatch-name=\"" + exporting::escaped(name) + "\"";
    out += paint.back.a == 0 ? " draw:fill-hatch-solid=\"false\""
                             : " draw:fill-hatch-solid=\"true\" draw:fill-color=\"" + hex_colour(paint.back) + "\"";
    if (paint.back.a != 0 && paint.back.a < 255) warn("a pattern's background opacity is not written");
    return out;
}

// An arrowhead at one end of a line: its marker, shaped for its length
// against its width, and its width.
std::string Writer::marker(const char* side, int64_t style, int64_t width, int64_t length, double line_width) {
    const char* token = en::LineArrowheadStyle::to_xml(style);
    const MarkerForm* form = nullptr;
    for (const MarkerForm& m : kMarkers)
        if (token && std::strcmp(m.token, token) == 0) form = &m;
    if (!form) return {};
    auto factor = [](const char* size) {
        for (const ArrowSize& a : kArrowSizes)
            if (size && std::strcmp(a.token, size) == 0) return a.factor;
        return 3.0;
    };
    double across = factor(en::LineArrowheadWidth::to_xml(width)), along = factor(en::LineArrowheadLength::to_xml(length));
    // the path's y values stretched to the length
    std::string path;
    double scale = along / across;
    bool y = false;
    for (const char* at = form->path; *at;) {
        char* end = nullptr;
        // (strtod passes over the spaces between the numbers, which the path keeps)
        double value = std::isspace(static_cast<unsigned char>(*at)) ? 0 : std::strtod(at, &end);
        if (end == at || !end) {
            path += *at++;
            continue;
        }
        path += number(y ? std::round(value * scale) : value);
        y = !y;
        at = end;
    }
    std::string name = taken(side[0] == 's' ? "marker-start" : "marker-end", "draw:marker", form->name,
                             " svg:viewBox=\"0 0 100 " + number(std::round(100 * scale)) + "\" svg:d=\"" + path + "\"");
    return std::string(" draw:marker-") + side + "=\"" + name + "\" draw:marker-" + side + "-width=\"" +
           pt(across * std::max(written(line_width), 0.75)) + "\" draw:marker-" + side + "-center=\"false\"";
}

// A line's colour, width, dash, caps, joins and arrowheads.
std::string Writer::stroke(const lines::Line& line) {
    std::string out;
    const char* token = en::LineDashStyle::to_xml(line.dash_style);
    DashForm dash{nullptr, 0, 0, 0, 0, 0};
    for (const PresetDash& p : kPresetDashes)
        if (token && std::strcmp(p.token, token) == 0) dash = dash_form(lines::preset_dashes(line.dash_style), p.name);
    auto sound = [](const std::vector<double>& d) {
        return std::all_of(d.begin(), d.end(), [](double v) { return std::isfinite(v) && v >= 0 && v < 1e4; });
    };
    if (line.dash_style == en::LineDashStyle::Custom && line.custom_dash && line.custom_dash->size() >= 2 &&
        sound(*line.custom_dash)) {
        bool whole = false;
        dash = dash_form(*line.custom_dash, "Custom_Dash", &whole);
        if (!whole) warn("a custom dash written as the dashes ODF holds of it");
    }
    if (dash.name) {
        auto percent = [](double v) { return number(v * 100) + "%"; };
        std::string attributes = " draw:style=\"rect\" draw:dots1=\"" + std::to_string(dash.dots1) +
                                 "\" draw:dots1-length=\"" + percent(dash.dots1_length) + "\"";
        if (dash.dots2 > 0)
            attributes += " draw:dots2=\"" + std::to_string(dash.dots2) + "\" draw:dots2-length=\"" +
                          percent(dash.dots2_length) + "\"";
        attributes += " draw:distance=\"" + percent(dash.distance) + "\"";
        out += " draw:stroke=\"dash\" draw:stroke-dash=\"" + taken("stroke-dash", "draw:stroke-dash", dash.name, attributes) + "\"";
    } else {
        out += " draw:stroke=\"solid\"";
    }
    out += " svg:stroke-color=\"" + hex_colour(line.colour) + "\" svg:stroke-width=\"" + pt(line.width) + "\"";
    if (line.colour.a < 255) out += " svg:stroke-opacity=\"" + number(line.colour.a * 100.0 / 255) + "%\"";
    if (line.cap_style == en::LineCapStyle::Round) out += " svg:stroke-linecap=\"round\"";
    if (line.cap_style == en::LineCapStyle::Square) out += " svg:stroke-linecap=\"square\"";
    if (line.cap_style == en::LineCapStyle::Flat) out += " svg:stroke-linecap=\"butt\"";
    if (line.join_style == en::LineJoinStyle::Round) out += " draw:stroke-linejoin=\"round\"";
    if (line.join_style == en::LineJoinStyle::Bevel) out += " draw:stroke-linejoin=\"bevel\"";
    if (line.join_style == en::LineJoinStyle::Miter) out += " draw:stroke-linejoin=\"miter\"";
    out += marker("start", line.begin_style, line.begin_width, line.begin_length, line.width);
    out += marker("end", line.end_style, line.end_width, line.end_length, line.width);
    return out;
}

// A fill as graphic or drawing-page properties (`f`: the frame a gradient turns with).
std::string Writer::fill_properties(const fill::Fill& paint, const sh::Frame& f) {
    switch (paint.kind) {
        case fill::FillKind::solid: {
            std::string out = " draw:fill=\"solid\" draw:fill-color=\"" + hex_colour(paint.colour) + "\"";
            if (paint.colour.a < 255) out += " draw:opacity=\"" + number(paint.colour.a * 100.0 / 255) + "%\"";
            return out;
        }
        case fill::FillKind::gradient: return gradient(paint, f);
        case fill::FillKind::pattern: return pattern_fill(paint);
        case fill::FillKind::picture: return picture_fill(paint);
        default: return " draw:fill=\"none\"";
    }
}

// An alpha as a percentage: a whole one where that reads back as the same alpha.
std::string opacity_percent(uint8_t alpha) {
    const double whole = std::round(alpha * 100.0 / 255);
    return number(std::lround(whole * 255 / 100) == alpha ? whole : alpha * 100.0 / 255);
}

// A shape's outer shadow as draw:shadow: its offset, colour, opacity and blur (none: nothing).
std::string shadow_properties(const gen::GenObject& shape) {
    Gen effects = model::get(shape, field::EffectFormat);
    Gen shadow = effects ? model::get(*effects, field::OuterShadowEffect) : nullptr;
    if (!shadow) return {};
    const double distance = ox::dml::number_value(*shadow, prop::Distance).value_or(0);
    const double direction = ox::dml::number_value(*shadow, prop::Direction).value_or(0) * M_PI / 180;
    const double blur = ox::dml::number_value(*shadow, prop::BlurRadius).value_or(0);
    if (!std::isfinite(distance) || !std::isfinite(direction)) return {};
    Gen colour = model::property(*shadow, prop::ShadowColor);
    const fill::Argb c = colour ? fill::effective_colour(*colour) : fill::Argb{255, 0, 0, 0};
    std::string out = " draw:shadow=\"visible\" draw:shadow-offset-x=\"" + pt(distance * std::cos(direction)) +
                      "\" draw:shadow-offset-y=\"" + pt(distance * std::sin(direction)) + "\" draw:shadow-color=\"" +
                      hex_colour(c) + "\" draw:shadow-opacity=\"" + opacity_percent(c.a) + "%\"";
    if (std::isfinite(blur) && blur > 0) out += " loext:shadow-blur=\"" + pt(blur) + "\"";
    return out;
}

// The shape's glow and soft edges as LibreOffice's (their radii, the glow's colour and transparency).
std::string glow_properties(const gen::GenObject& shape) {
    Gen effects = model::get(shape, field::EffectFormat);
    if (!effects) return {};
    std::string out;
    if (Gen glow = model::get(*effects, field::GlowEffect)) {
        const double radius = ox::dml::number_value(*glow, prop::Radius).value_or(0);
        Gen colour = model::property(*glow, prop::Color);
        const fill::Argb c = colour ? fill::effective_colour(*colour) : fill::Argb{255, 0, 0, 0};
        if (std::isfinite(radius) && radius > 0)
            out += " loext:glow-radius=\"" + pt(radius) + "\" loext:glow-color=\"" + hex_colour(c) +
                   "\" loext:glow-transparency=\"" + number(std::round(100 - c.a * 100.0 / 255)) + "%\"";
    }
    if (Gen soft = model::get(*effects, field::SoftEdgeEffect)) {
        const double radius = ox::dml::number_value(*soft, prop::Radius).value_or(0);
        if (std::isfinite(radius) && radius > 0) out += " loext:softedge-radius=\"" + pt(radius) + "\"";
    }
    return out;
}

// Whether the shape has effects other than an outer shadow (which draw:shadow holds), a glow and soft edges.
bool effects_unwritten(const gen::GenObject& shape) {
    Gen effects = model::get(shape, field::EffectFormat);
    if (!effects || !ox::dml::has_effects(*effects)) return false;
    Gen rest = model::copy_of(*effects);
    for (const char* written : {prop::OuterShadowEffect, prop::GlowEffect, prop::SoftEdgeEffect}) rest->remove(written);
    return ox::dml::has_effects(*rest);
}

namespace {

// A text's first paragraph's alignment as a text area's horizontal alignment (left where it is justified;
// none where fontwork read without one still sets its text to the left).
const char* fontwork_alignment(gen::GenObject& frame) {
    const char* area = "left";
    for (const Gen& paragraph : tx::items_of(*tx::paragraphs_of(frame))) {
        Gen effective = tx::effective_of(*paragraph, prop::ParagraphFormat, tx::kParagraphFormat, tx::effective_paragraph);
        const int64_t align = ox::dml::int_value(*effective, prop::Alignment)
                                  .value_or(of::IParagraphFormatEffectiveData::Alignment.effective);
        area = align == en::TextAlignment::Center ? "center" : align == en::TextAlignment::Right ? "right" : "left";
        break;
    }
    Gen format = model::get(frame, field::TextFrameFormat);
    const char* warp = format ? en::TextShapeType::to_xml(ox::dml::int_value(*format, prop::Transform)
                                                              .value_or(en::TextShapeType::NotDefined))
                              : nullptr;
    const std::optional<sh::FontworkPath> path = warp ? sh::fontwork_path(*format, warp) : std::nullopt;
    return path && !path->area_aligned && std::string_view(area) == "left" ? nullptr : area;
}

}  // namespace

// `extra`: more graphic properties, as attributes; `glyphs`: the fill instead of the shape's (fontwork's,
// whose text area then aligns as its text).
std::string Writer::graphic_style(const gen::GenObject& shape, bool text_box, const std::string& extra,
                                  const fill::Fill* glyphs, const lines::Line* own_line, bool grows_wide) {
    // the definitions read, of the fill and line the shape holds as read
    m_taking = kept_definitions(shape);
    if (glyphs) m_taking.erase("fill-gradient-name"), m_taking.erase("opacity-name"), m_taking.erase("fill-hatch-name");
    if (own_line) m_taking.erase("stroke-dash"), m_taking.erase("marker-start"), m_taking.erase("marker-end");
    std::string props = fill_properties(glyphs ? *glyphs : fill::shape_fill(shape), sh::frame_of(shape));
    const lines::Line line = own_line ? *own_line : lines::shape_line(shape);
    if (line.paint.kind == fill::FillKind::none || line.paint.kind == fill::FillKind::not_defined || !line.defined) {
        props += " draw:stroke=\"none\"";
    } else {
        props += stroke(line);
    }
    m_taking.clear();
    if (Gen frame = tx::frame_of(shape)) {
        Gen effective = tx::effective_of(*frame, prop::TextFrameFormat, tx::kTextFrameFormat, tx::effective_frame);
        const std::array<double, 4> insets = kept_text_insets(shape);  // left, top, right, bottom
        auto margin = [&](const char* name, double inset) {
            return pt(std::max(0.0, ox::dml::number_value(*effective, name).value_or(0) - inset));
        };
        props += " fo:padding-left=\"" + margin(prop::MarginLeft, insets[0]) + "\" fo:padding-right=\"" +
                 margin(prop::MarginRight, insets[2]) + "\" fo:padding-top=\"" + margin(prop::MarginTop, insets[1]) +
                 "\" fo:padding-bottom=\"" + margin(prop::MarginBottom, insets[3]) + "\"";
        int64_t anchor = ox::dml::int_value(*effective, prop::AnchoringType).value_or(en::TextAnchorType::Top);
        props += std::string(" draw:textarea-vertical-align=\"") +
                 (anchor == en::TextAnchorType::Center   ? "middle"
                  : anchor == en::TextAnchorType::Bottom ? "bottom"
                                                         : "top") +
                 "\"";
        if (!ox::dml::bool_value(*effective, prop::WrapText).value_or(true)) props += " fo:wrap-option=\"no-wrap\"";
        // fontwork sets its text on its paths as the text area aligns, the first paragraph's way here
        if (const char* area = glyphs ? fontwork_alignment(*frame) : "justify")
            props += std::string(" draw:textarea-horizontal-align=\"") + area + "\"";
        props += std::string(" draw:auto-grow-height=\"false\" draw:auto-grow-width=\"") + (grows_wide ? "true" : "false") + "\"";
    } else if (text_box) {
        props += " draw:auto-grow-height=\"false\"";
    }
    props += effect_properties(shape);
    // a shape locked in place or at its size
    if (Gen lock = model::get(shape, field::ShapeLock)) {
        const sh::PlaceFlags flags = sh::place_flags(*lock);
        auto set = [&](const char* flag) { return flag && ox::dml::bool_value(*lock, flag).value_or(false); };
        if (const bool position = set(flags.position), size = set(flags.size); position || size)
            props += std::string(" style:protect=\"") + (position ? "position" : "") + (position && size ? " " : "") +
                     (size ? "size" : "") + "\"";
    }
    // what a read style set of the text and its text did not take, kept as read
    std::string body = kept_graphic_properties(shape, props + extra) + ox::kept::noted(shape, kNotedUnappliedText);
    // the named style it stood on, where it stands as read and its properties set what its own set over it
    std::string parent = kept_graphic_parent(shape, body, [this](const std::string& element, const std::string& name) {
        return definition_written(element, name);
    });
    if (!m_kept_styles.style_names().count(parent)) parent.clear();
    return m_styles->name("graphic", "gr", body, parent);
}

// The shape's outline in hundredths of a point, as draw:enhanced-path commands.
std::string Writer::enhanced_path(const gen::GenObject& shape, const sh::Frame& f, std::string& view_box,
                                  std::string& text_area) {
    constexpr double kScale = 100;
    const double width = written(f.width), height = written(f.height);
    const double across = std::round(width * kScale), down = std::round(height * kScale);
    sh::Geometry geometry = sh::geometry_of(shape, width, height);
    // points in the whole units of the view box, its far sides the box's: what reads back as drawn
    const double sx = width > 0 ? across / width : kScale, sy = height > 0 ? down / height : kScale;
    const sh::Rect& t = geometry.text;
    text_area = number(std::round(t.x * sx)) + " " + number(std::round(t.y * sy)) + " " +
                number(std::round((t.x + t.width) * sx)) + " " + number(std::round((t.y + t.height) * sy));
    std::string out;
    auto at = [&](double x, double y) { return number(std::round(x * sx)) + " " + number(std::round(y * sy)); };
    for (const sh::Outline& outline : geometry.outlines) {
        std::vector<gp::Segment> flat = gp::from_drawing_path(gp::to_drawing_path(outline.segments));
        for (const gp::Segment& s : flat) {
            const std::vector<float>& d = s.data;
            if (s.command == gp::command::move_to && d.size() >= 2)
                out += "M " + at(d[0], d[1]) + " ";
            else if (s.command == gp::command::line_to && d.size() >= 2)
                out += "L " + at(d[0], d[1]) + " ";
            else if (s.command == gp::command::cubic_bezier_to && d.size() >= 6)
                out += "C " + at(d[0], d[1]) + " " + at(d[2], d[3]) + " " + at(d[4], d[5]) + " ";
            else if (s.command == gp::command::close)
                out += "Z ";
        }
        if (outline.fill == sh::fill_mode::none) out += "F ";
        if (!outline.stroked) out += "S ";
        out += "N ";
    }
    view_box = "0 0 " + number(across) + " " + number(down);
    if (!out.empty()) out.pop_back();
    return out;
}

// The presentation object class of a placeholder that has one.
const char* placeholder_class(const gen::GenObject& shape) {
    Gen ph = model::get(shape, field::Placeholder);
    if (!ph) return nullptr;
    int64_t type = ox::dml::int_value(*ph, prop::Type).value_or(en::PlaceholderType::Object);
    if (type == en::PlaceholderType::Title || type == en::PlaceholderType::CenteredTitle) return "title";
    if (type == en::PlaceholderType::Subtitle) return "subtitle";
    if (type == en::PlaceholderType::Body || type == en::PlaceholderType::Object) return "outline";
    return nullptr;
}

namespace {

// The fontwork kind a shape's text warp writes as, its adjustments as the kind's modifiers (none
// when it was given none) and how it sets its text on its paths (as read, LibreOffice's for the kind
// else).
const FontworkKind* fontwork_of(gen::GenObject& frame, std::string& modifiers, sh::FontworkPath& path) {
    Gen format = tx::sub_object(frame, prop::TextFrameFormat, "Velmora.Dudeze.TextFrameFormat");
    const char* name =
        en::TextShapeType::to_xml(ox::dml::int_value(*format, prop::Transform).value_or(en::TextShapeType::NotDefined));
    if (!name) return nullptr;
    for (const FontworkKind& kind : kFontworkKinds) {
        if (std::string_view(kind.warp) != name) continue;
        path.mode = "path";
        path.scale = kind.along ? "shape" : "path";
        if (std::optional<sh::FontworkPath> kept = sh::fontwork_path(*format, name)) path = *kept;
        const std::vector<sh::AdjustmentValue> given = sh::warp_adjustments(*format, name);
        const auto raw = [&](const char* adjustment) -> std::optional<double> {
            for (const sh::AdjustmentValue& value : given)
                if (adjustment && value.name == adjustment) return static_cast<double>(value.raw);
            return std::nullopt;
        };
        const std::optional<double> first = raw(kind.adjustment), second = raw(kind.second);
        double value = first.value_or(0);
        if (kind.angle) {
            value = std::fmod(value / 60000, 360.0);
            if (value > 180) value -= 360;
            if (value <= -180) value += 360;
        } else {
            value = value * 21600 / 100000;
        }
        if (first && std::isfinite(value)) modifiers = number(std::round(value));
        // the second modifier after the first (LibreOffice's where the shape gives none)
        if (second && std::isfinite(*second * 10800 / 100000))
            modifiers = (modifiers.empty() ? number(kind.modifier) : modifiers) + " " +
                        number(std::round(*second * 10800 / 100000));
        return &kind;
    }
    return nullptr;
}

// The fill of a text's first portion that has one (black where none does).
fill::Fill glyph_fill(gen::GenObject& frame) {
    for (const Gen& paragraph : tx::items_of(*tx::paragraphs_of(frame)))
        for (const Gen& portion : tx::items_of(*tx::portions_of(*paragraph))) {
            Gen format = model::get(*portion, field::PortionFormat);
            Gen filled = format ? model::get(*format, field::FillFormat) : nullptr;
            if (!filled) continue;
            fill::Fill paint = fill::effective_fill(*filled);
            if (paint.kind != fill::FillKind::not_defined) return paint;
        }
    fill::Fill black;
    black.kind = fill::FillKind::solid;
    return black;
}

// On the open draw:enhanced-geometry: the shape's flips as its mirroring, and its extrusion as read.
void mirrors_and_extrusion(XmlWriter& xml, const gen::GenObject& shape, const sh::Frame& f) {
    if (sh::flipped(f.flip_h)) xml.attr("draw:mirror-horizontal", "true");
    else if (kept_unmirrored(shape, true)) xml.attr("draw:mirror-horizontal", "false");
    if (sh::flipped(f.flip_v)) xml.attr("draw:mirror-vertical", "true");
    else if (kept_unmirrored(shape, false)) xml.attr("draw:mirror-vertical", "false");
    write_extrusion(xml, shape);
}

}  // namespace

// A shape read of a draw:caption as that caption again while it is drawn as read: its point, corner
// radius and caption properties as read.
bool Writer::caption(XmlWriter& xml, gen::GenObject& shape) {
    const std::string noted = ox::kept::noted(shape, kNotedCaption);
    const std::size_t first = noted.find('\n'), second = first == std::string::npos ? first : noted.find('\n', first + 1);
    if (second == std::string::npos || noted.substr(0, first) != caption_guard(shape)) return false;
    xml.open("draw:caption").attr("draw:style-name", graphic_style(shape, false, noted.substr(second + 1)));
    frame_attributes(xml, shape, sh::frame_of(shape));
    std::istringstream attributes(noted.substr(first + 1, second - first - 1));
    for (std::string name, value; attributes >> name >> value;) xml.attr("draw:" + name, value);
    if (Gen frame = tx::frame_of(shape)) text_body(xml, *frame);
    xml.close();
    return true;
}

// A shape read of a line, polyline, polygon, path, rectangle, ellipse, circle or text box as that element
// again while its geometry is one the element holds.
bool Writer::kind(XmlWriter& xml, gen::GenObject& shape) {
    const KeptKind kept = kept_kind(shape);
    if (kept.element.empty()) return false;
    Gen frame = tx::frame_of(shape);
    // a text box's words wrap unless it grows to their width: one unwrapped is written growing so
    Gen effective = kept.text_box && frame ? tx::effective_of(*frame, prop::TextFrameFormat, tx::kTextFrameFormat,
                                                                tx::effective_frame)
                                           : nullptr;
    const bool grows_wide = effective && !ox::dml::bool_value(*effective, prop::WrapText).value_or(true);
    xml.open(kept.element).attr("draw:style-name", graphic_style(shape, kept.text_box, {}, nullptr, nullptr, grows_wide));
    if (kept.line) {
        frame_names(xml, shape);
        for (const auto& [name, at] : line_ends(shape)) xml.attr(name, pt(at));
    } else {
        frame_attributes(xml, shape, sh::frame_of(shape));
    }
    for (const auto& [name, value] : kept.attributes) xml.attr(name, value);
    if (kept.text_box) {
        xml.open("draw:text-box");
        for (const auto& [name, value] : kept.box_attributes) xml.attr(name, value);
        if (frame) text_body(xml, *frame);
        xml.close();
    } else if (frame) {
        text_body(xml, *frame);
    }
    xml.close();
    return true;
}

void Writer::auto_shape(XmlWriter& xml, gen::GenObject& shape) {
    sh::Frame f = sh::frame_of(shape);
    Gen frame = tx::frame_of(shape);
    if (const char* cls = placeholder_class(shape)) {
        // its presentation style as read while it holds what it held, on its master page's as read
        const KeptPresentationStyle kept = m_page_master.empty() ? KeptPresentationStyle{} : kept_presentation_style(shape);
        xml.open("draw:frame");
        if (!kept.body.empty())
            xml.attr("presentation:style-name", m_styles->name("presentation", "pr", kept.body, m_page_master + "-" + kept.suffix));
        else
            xml.attr("draw:style-name", graphic_style(shape, true));
        xml.attr("presentation:class", cls).attr("presentation:user-transformed", "true");
        frame_attributes(xml, shape, f);
        xml.open("draw:text-box");
        if (frame) text_body(xml, *frame);
        xml.close().close();
        return;
    }
    if (caption(xml, shape)) return;
    if (kind(xml, shape)) return;
    std::string modifiers;
    sh::FontworkPath text_path;
    // ODF mirrors a custom shape after turning it: mirrored once, it turns the other way
    sh::Frame turned = f;
    if (sh::flipped(f.flip_h) != sh::flipped(f.flip_v)) turned.rotation = -f.rotation;
    if (const FontworkKind* kind = frame ? fontwork_of(*frame, modifiers, text_path) : nullptr) {
        // fontwork fills its glyphs with the shape's fill: the text's where the shape fills nothing itself
        // (its words keep their own colour beside a fill of its own), its line the shape's
        const fill::Fill own = fill::shape_fill(shape);
        const fill::Fill glyphs =
            own.kind == fill::FillKind::none || own.kind == fill::FillKind::not_defined ? glyph_fill(*frame) : own;
        xml.open("draw:custom-shape").attr("draw:style-name", graphic_style(shape, false, {}, &glyphs));
        frame_attributes(xml, shape, turned);
        text_body(xml, *frame);
        xml.open("draw:enhanced-geometry").attr("svg:viewBox", "0 0 21600 21600");
        xml.attr("draw:text-areas", "0 0 21600 21600").attr("draw:type", kind->type).attr("draw:text-path", "true");
        if (std::string glued = glue_points(shape, f, 21600, 21600); !glued.empty()) xml.attr("draw:glue-points", glued);
        xml.attr("draw:text-path-mode", text_path.mode).attr("draw:text-path-scale", text_path.scale);
        xml.attr("draw:text-path-same-letter-heights", text_path.same_heights ? "true" : "false");
        if (!modifiers.empty()) xml.attr("draw:modifiers", modifiers);
        mirrors_and_extrusion(xml, shape, f);
        xml.close().close();
        return;
    }
    xml.open("draw:custom-shape").attr("draw:style-name", graphic_style(shape, false));
    frame_attributes(xml, shape, turned);
    if (const std::string points = kept_glue_points(shape); !points.empty()) xml.raw(points);
    if (frame) text_body(xml, *frame);
    if (kept_enhanced_geometry(xml, shape, f)) return;
    std::string view_box, text_area, path = enhanced_path(shape, f, view_box, text_area);
    xml.open("draw:enhanced-geometry").attr("svg:viewBox", view_box).attr("draw:text-areas", text_area);
    if (std::string glued = glue_points(shape, f, std::round(written(f.width) * 100), std::round(written(f.height) * 100)); !glued.empty())
        xml.attr("draw:glue-points", glued);
    int32_t type = sh::shape_type_of(shape);
    const char* preset = en::ShapeType::to_xml(type);
    if (preset && !shape.has(prop::GeometryPaths)) {
        std::string modifiers;
        if (Gen list = model::get(shape, field::Adjustments))
            for (const Gen& value : items(*list))
                modifiers +=
                    (modifiers.empty() ? "" : " ") + std::to_string(ox::dml::int_value(*value, prop::RawValue).value_or(0));
        // the adjustments are the preset's own values: ODF's shapes of the same kind take others
        xml.attr("draw:type", modifiers.empty() ? draw_type_of(preset) : kOoxmlPrefix + std::string(preset));
        if (!modifiers.empty()) xml.attr("draw:modifiers", modifiers);
    } else {
        xml.attr("draw:type", "non-primitive");
    }
    mirrors_and_extrusion(xml, shape, f);
    xml.attr("draw:enhanced-path", path);
    xml.close();
    xml.close();
}

// The enhanced geometry a custom shape was read with, written again while it draws what it drew then (its
// glue points the writer's where connectors glue to its own sites).
bool Writer::kept_enhanced_geometry(XmlWriter& xml, gen::GenObject& shape, const sh::Frame& f) {
    const std::optional<KeptGeometry> kept = kept_geometry(shape);
    if (!kept) return false;
    double box[4] = {0, 0, 21600, 21600};
    for (const auto& [name, value] : kept->attributes)
        if (name == "svg:viewBox") std::sscanf(value.c_str(), "%lf %lf %lf %lf", &box[0], &box[1], &box[2], &box[3]);
    // glue points are written from the view box's origin
    const std::string glued = box[0] == 0 && box[1] == 0 ? glue_points(shape, f, box[2], box[3]) : std::string();
    xml.open("draw:enhanced-geometry");
    for (const auto& [name, value] : kept->attributes)
        if (name != "draw:glue-points" || glued.empty()) xml.attr(name, value);
    if (!glued.empty()) xml.attr("draw:glue-points", glued);
    mirrors_and_extrusion(xml, shape, f);
    if (!kept->children.empty()) xml.raw(kept->children);
    xml.close().close();
    return true;
}

namespace {

// The side of a box whose middle a point of it is (0 top, 1 right, 2 bottom, 3 left: a frame's own glue
// points), else -1.
int side_middle(const sh::Point& at, const sh::Frame& f) {
    const double near = std::max(0.01, 1e-6 * std::max(f.width, f.height));
    const sh::Point middles[] = {{f.width / 2, 0}, {f.width, f.height / 2}, {f.width / 2, f.height}, {0, f.height / 2}};
    for (int side = 0; side < 4; ++side)
        if (std::fabs(at.x - middles[side].x) < near && std::fabs(at.y - middles[side].y) < near) return side;
    return -1;
}

// The frame's own glue point nearest a point of its box.
int nearest_side(const sh::Point& at, const sh::Frame& f) {
    const sh::Point middles[] = {{f.width / 2, 0}, {f.width, f.height / 2}, {f.width / 2, f.height}, {0, f.height / 2}};
    int best = 0;
    for (int side = 1; side < 4; ++side)
        if (std::hypot(at.x - middles[side].x, at.y - middles[side].y) <
            std::hypot(at.x - middles[best].x, at.y - middles[best].y))
            best = side;
    return best;
}

// Whether a shape is written as a draw:custom-shape (which may list glue points of its own).
bool custom_shape_written(const gen::GenObject& shape) {
    return shape.type_name() == std::string_view(kAutoShape) && !placeholder_class(shape);
}

// Whether a custom shape's connection sites are its frame's four side middles (which a frame glues to
// without a list of its own).
bool sites_are_sides(const std::vector<sh::Point>& sites, const sh::Frame& f) {
    return std::all_of(sites.begin(), sites.end(), [&](const sh::Point& at) { return side_middle(at, f) >= 0; });
}

// The glue point a connector's end names of its shape's connection site `site`, as LibreOffice numbers
// them: a side's middle as the frame's own point of that side; another site of a custom shape as its
// own glue point (from 4, in the order of the sites the shape lists); any other as the nearest side.
int64_t glue_point_of(const gen::GenObject& target, uint64_t site) {
    const sh::Frame f = sh::frame_of(target);
    const std::vector<sh::Point> sites = sh::geometry_of(target, f.width, f.height).sites;
    if (site >= sites.size()) return nearest_side({f.width / 2, f.height / 2}, f);
    if (int side = side_middle(sites[site], f); side >= 0) return side;
    if (custom_shape_written(target) && !sites_are_sides(sites, f)) return 4 + static_cast<int64_t>(site);
    return nearest_side(sites[site], f);
}

// ODF's kind of connector a connector shape is: a bent one LibreOffice's standard, a curved one its
// curve, any other a straight line.
const char* connector_kind(const gen::GenObject& shape) {
    switch (sh::shape_type_of(shape)) {
        case en::ShapeType::BentConnector2:
        case en::ShapeType::BentConnector3:
        case en::ShapeType::BentConnector4:
        case en::ShapeType::BentConnector5: return "standard";
        case en::ShapeType::CurvedConnector2:
        case en::ShapeType::CurvedConnector3:
        case en::ShapeType::CurvedConnector4:
        case en::ShapeType::CurvedConnector5: return "curve";
        default: return "line";
    }
}

}  // namespace

// Gives each shape a connector of `list` (and of its groups) is glued to its draw:id.
void Writer::glue_targets(const gen::GenObject& list, int depth) {
    for (const Gen& shape : items(list)) {
        if (sh::is_group(*shape)) {
            if (Gen inner = model::get(*shape, field::Shapes); inner && depth < 64) glue_targets(*inner, depth + 1);
            continue;
        }
        if (!is_a(*shape, "Velmora.Dudeze.IConnector")) continue;
        for (Gen target : {model::get(*shape, field::StartShapeConnectedTo), model::get(*shape, field::EndShapeConnectedTo)})
            if (target && !m_glue_ids.count(target.get())) {
                auto kept = m_kept_ids.find(target.get());
                m_glue_ids.emplace(target.get(), kept != m_kept_ids.end() ? kept->second : taken_id({}, "glue"));
            }
    }
}

// An id no other shape or page of the document takes: `wanted` where it is free, else `base` and a number.
std::string Writer::taken_id(const std::string& wanted, const char* base) {
    if (!wanted.empty() && m_ids_taken.insert(wanted).second) return wanted;
    std::string id;
    do id = base + std::to_string(++m_glue_count);
    while (!m_ids_taken.insert(id).second);
    return id;
}

// Gives each shape of `list` (and of its groups) the id it was read with, where no other took it.
void Writer::kept_ids(const gen::GenObject& list, int depth) {
    for (const Gen& shape : items(list)) {
        if (std::string id = ox::kept::noted(*shape, motion::kNotedId); !id.empty() && !m_ids_taken.count(id))
            m_kept_ids.emplace(shape.get(), taken_id(id, "id"));
        if (sh::is_group(*shape))
            if (Gen inner = model::get(*shape, field::Shapes); inner && depth < 64) kept_ids(*inner, depth + 1);
    }
}

std::string Writer::written_id(const gen::GenObject& shape) const {
    if (auto id = m_glue_ids.find(&shape); id != m_glue_ids.end()) return id->second;
    if (auto id = m_kept_ids.find(&shape); id != m_kept_ids.end()) return id->second;
    return {};
}

// draw:glue-points of a custom shape glued to at sites other than its sides' middles: its sites in
// the enhanced geometry's view box (`across` x `down` units for its frame); empty where it needs none.
std::string Writer::glue_points(const gen::GenObject& shape, const sh::Frame& f, double across, double down) const {
    if (!m_glue_ids.count(&shape) || !(f.width > 0) || !(f.height > 0)) return {};
    const std::vector<sh::Point> sites = sh::geometry_of(shape, f.width, f.height).sites;
    if (sites_are_sides(sites, f)) return {};
    std::string out;
    for (const sh::Point& at : sites)
        out += (out.empty() ? "" : " ") + number(std::round(at.x / f.width * across)) + " " +
               number(std::round(at.y / f.height * down));
    return out;
}

// A connector between its ends, each glued end naming its shape and glue point (LibreOffice lays it anew
// between them), at the site it is glued to.
void Writer::connector(XmlWriter& xml, gen::GenObject& shape) {
    sh::Frame f = sh::frame_of(shape);
    if (std::fabs(f.rotation) > 1e-9) warn("a connector's rotation written as the line between its ends");
    double x1 = f.x, y1 = f.y, x2 = f.x + f.width, y2 = f.y + f.height;
    if (sh::flipped(f.flip_h)) std::swap(x1, x2);
    if (sh::flipped(f.flip_v)) std::swap(y1, y2);
    struct End {
        Gen target;
        uint64_t site = 0;
        sh::Point at;
    };
    End ends[2];
    for (auto [end, target, index, at] :
         {std::tuple{&ends[0], model::get(shape, field::StartShapeConnectedTo), prop::StartShapeConnectionSiteIndex, sh::Point{x1, y1}},
          std::tuple{&ends[1], model::get(shape, field::EndShapeConnectedTo), prop::EndShapeConnectionSiteIndex, sh::Point{x2, y2}}}) {
        end->at = at;
        end->target = target;
        if (!end->target || !m_glue_ids.count(end->target.get())) {
            end->target = nullptr;
            continue;
        }
        const gen::Value value = shape.get(index);
        if (const uint64_t* site = std::get_if<uint64_t>(&value)) end->site = *site;
        // the site of the target's frame as it is written: where a read back connector's end is again
        sh::Frame target_frame = sh::frame_of(*end->target);
        for (double* length : {&target_frame.x, &target_frame.y, &target_frame.width, &target_frame.height})
            *length = written(*length);
        if (!sh::site_on_slide(*end->target, target_frame, static_cast<uint32_t>(end->site), end->at)) {
            const sh::Bounds b = sh::bounds_on_slide(*end->target);
            end->at = {b.x + b.width / 2, b.y + b.height / 2};
        }
    }
    xml.open("draw:connector").attr("draw:style-name", graphic_style(shape, false)).attr("draw:type", connector_kind(shape));
    if (std::optional<std::string> name = text_value(shape, prop::Name); name && !name->empty())
        xml.attr("draw:name", *name);
    text_style_attribute(xml, shape);
    layer_attributes(xml, shape);
    // its route as read while it and its ends' shapes stand where they stood
    const std::vector<std::pair<std::string, std::string>> route = keep::kept_route(shape);
    if (route.empty())
        xml.attr("svg:x1", pt(ends[0].at.x)).attr("svg:y1", pt(ends[0].at.y)).attr("svg:x2", pt(ends[1].at.x)).attr("svg:y2", pt(ends[1].at.y));
    for (const auto& [name, value] : route) xml.attr(name, value);
    for (const auto& [end, side] : {std::pair{&ends[0], "start"}, std::pair{&ends[1], "end"}})
        if (end->target)
            xml.attr((std::string("draw:") + side + "-shape").c_str(), m_glue_ids.at(end->target.get()))
                .attr((std::string("draw:") + side + "-glue-point").c_str(),
                      kept_glue_point(shape, side == std::string_view("start"), *end->target, end->site)
                          .value_or(glue_point_of(*end->target, end->site)));
    if (Gen frame = tx::frame_of(shape)) text_body(xml, *frame);
    xml.close();
}

std::size_t Writer::picture_index(const Bytes& data) {
    std::string digest = media::content_digest(data);
    auto found = m_picture_by_digest.find(digest);
    std::size_t index;
    if (found != m_picture_by_digest.end()) {
        index = found->second;
    } else {
        std::string type = media::image_content_type(data);
        std::string ext = std::string(".") + drawing::extension_for(type);
        index = m_pictures.size();
        if (type.empty()) type = "application/octet-stream";
        std::string name = m_kept.picture_name(digest, index + 1, ext, type);
        m_pictures.push_back({std::move(name), data, std::move(type)});
        m_picture_by_digest.emplace(digest, index);
    }
    return index;
}

void Writer::image(XmlWriter& xml, const Bytes& data) {
    std::size_t index = picture_index(data);
    xml.open("draw:image");
    // its media type, as LibreOffice names a picture's (none of a file no decoder reads)
    if (m_pictures[index].type != "application/octet-stream") xml.attr("draw:mime-type", m_pictures[index].type);
    if (m_form == Form::flat) {
        xml.open("office:binary-data").text(base64(m_pictures[index].data)).close();
    } else {
        xml.attr("xlink:href", m_pictures[index].name).attr("xlink:type", "simple").attr("xlink:show", "embed");
        xml.attr("xlink:actuate", "onLoad");
    }
    xml.close();
}

void Writer::picture(XmlWriter& xml, gen::GenObject& shape) {
    Gen format = model::get(shape, field::PictureFormat);
    Gen picture = format ? model::get(*format, field::Picture) : nullptr;
    Gen stored = picture ? model::get(*picture, field::Image) : nullptr;
    if (!stored) stored = model::get(shape, field::Image);
    Bytes data = stored ? media::binary_data(*stored) : Bytes{};
    if (data.empty()) {
        as_picture(xml, shape, "a picture frame without a picture written as its drawing");
        return;
    }
    sh::Frame f = sh::frame_of(shape);
    // flips as the picture's mirror, in its frame before it is turned
    std::string extra;
    if (sh::flipped(f.flip_h) || sh::flipped(f.flip_v))
        extra = std::string(" style:mirror=\"") + (sh::flipped(f.flip_v) ? "vertical" : "") +
                (sh::flipped(f.flip_h) && sh::flipped(f.flip_v) ? " " : "") + (sh::flipped(f.flip_h) ? "horizontal" : "") +
                "\"";
    // crops (per cent of the picture) as fo:clip's lengths on the picture at its resolution
    auto crop = [&](const char* side) { return format ? ox::dml::number_value(*format, side).value_or(0) : 0.0; };
    const double top = crop(prop::CropTop), right = crop(prop::CropRight), bottom = crop(prop::CropBottom),
                 left = crop(prop::CropLeft);
    if (top != 0 || right != 0 || bottom != 0 || left != 0) {
        if (const std::optional<std::pair<double, double>> size = picture_points(data))
            extra += " fo:clip=\"rect(" + pt(top / 100 * size->second) + ", " + pt(right / 100 * size->first) + ", " +
                     pt(bottom / 100 * size->second) + ", " + pt(left / 100 * size->first) + ")\"";
        else
            warn("a picture's cropping is not written");
    }
    xml.open("draw:frame").attr("draw:style-name", graphic_style(shape, false, extra));
    frame_attributes(xml, shape, f);
    image(xml, data);
    xml.close();
}

// A draw:frame of no fill and no line, opened: what it holds follows.
void Writer::plain_frame(XmlWriter& xml, const gen::GenObject& shape, const sh::Frame& f) {
    xml.open("draw:frame")
        .attr("draw:style-name",
              m_styles->name("graphic", "gr", "<style:graphic-properties draw:fill=\"none\" draw:stroke=\"none\"/>"));
    frame_attributes(xml, shape, f);
}

void Writer::as_picture(XmlWriter& xml, gen::GenObject& shape, const std::string& why) {
    warn(why);
    sh::Frame f = sh::frame_of(shape);
    Bytes png = exporting::shape_png(shape);
    plain_frame(xml, shape, f);
    image(xml, png);
    xml.close();
}

// A video or audio frame as a draw:plugin of its medium (a file of the package, else its link), its
// poster (else its drawing) as the frame's picture; a flat document holds no medium but its link.
void Writer::media_frame(XmlWriter& xml, gen::GenObject& shape) {
    bool video = shape.type_name() == std::string_view("Velmora.Dudeze.VideoFrame");
    Gen medium = video ? model::get(shape, field::EmbeddedVideo) : sh::embedded_audio_of(shape);
    Bytes data = medium ? media::binary_data(*medium) : Bytes{};
    std::string href = text_value(shape, prop::LinkPathLong).value_or("");
    std::string type = medium ? text_value(*medium, prop::ContentType).value_or("") : "";
    if (!data.empty() && m_form == Form::flat) {
        as_picture(xml, shape, "a medium written as its picture in a flat document");
        return;
    }
    if (data.empty() && href.empty()) {
        as_picture(xml, shape, "a media frame without its medium written as its picture");
        return;
    }
    if (!data.empty()) {
        if (type.empty()) type = video ? "video/unknown" : "audio/unknown";
        href = "Media/" + std::to_string(m_media.size() + 1) + "." + drawing::extension_for(type);
        m_media.push_back({href, std::move(data), type});
    }
    sh::Frame f = sh::frame_of(shape);
    plain_frame(xml, shape, f);
    xml.open("draw:plugin").attr("xlink:href", href).attr("xlink:type", "simple").attr("xlink:show", "embed");
    xml.attr("xlink:actuate", "onLoad").attr("draw:mime-type", media_mime_type(shape));
    bool loop = shape.has(prop::PlayLoopMode) && model::find(shape, field::PlayLoopMode).value_or(false);
    MediaParams params{{prop::Loop, loop ? "true" : "false"}};
    // its volume where set: muted, else its decibels (as read while it is the volume read, else the mode's share)
    if (std::optional<int64_t> volume = ox::dml::int_value(shape, prop::Volume); volume && *volume != en::AudioVolumeMode::Mixed) {
        const bool mute = *volume == en::AudioVolumeMode::Mute;
        params.emplace_back("Mute", mute ? "true" : "false");
        const std::string kept = ox::kept::noted(shape, kNotedVolume);
        const std::size_t cut = kept.find(' ');
        std::string decibels = cut != std::string::npos && kept.substr(0, cut) == std::to_string(*volume) ? kept.substr(cut + 1) : "";
        if (decibels.empty() && !mute)
            decibels = *volume == en::AudioVolumeMode::Low ? "-12" : *volume == en::AudioVolumeMode::Medium ? "-6" : "0";
        if (!decibels.empty()) params.emplace_back("VolumeDB", decibels);
    }
    if (!type.empty()) params.emplace_back("MediaMimeType", type);
    for (const auto& [name, value] : media_params(shape, params))
        xml.open("draw:param").attr("draw:name", name).attr("draw:value", value).close();
    xml.close();
    Gen format = model::get(shape, field::PictureFormat);
    Gen picture = format ? model::get(*format, field::Picture) : nullptr;
    Gen poster = picture ? model::get(*picture, field::Image) : nullptr;
    if (!poster) poster = model::get(shape, field::Image);
    Bytes shown = poster ? media::binary_data(*poster) : Bytes{};
    image(xml, shown.empty() ? exporting::shape_png(shape) : shown);
    xml.close();
}

// An OLE object frame's embedded data as LibreOffice holds it: an ODF package as an embedded document (a folder
// "Object N" of its files, an office:document in a flat document), other data as a draw:object-ole of the bytes
// (in a flat document their office:binary-data); its preview (else its drawing) as the replacement picture. A
// linked object as one of its link (the element it was read from, else a document's for an ODF file's link).
void Writer::ole_object(XmlWriter& xml, gen::GenObject& shape) {
    Gen data = model::get(shape, field::EmbeddedData);
    gen::Value value = data ? data->get(prop::EmbeddedFileData) : gen::Value{};
    const Bytes* bytes = std::get_if<std::vector<uint8_t>>(&value);
    const std::string link = text_value(shape, prop::LinkPathLong).value_or("");
    if ((!bytes || bytes->empty()) && !link.empty()) {
        linked_object(xml, shape, link);
        return;
    }
    if (!bytes || bytes->empty()) {
        as_picture(xml, shape, "an OLE object without embedded data written as its picture");
        return;
    }
    std::optional<Folder> folder = folder_of_package(*bytes);
    std::optional<std::string> flat = folder && m_form == Form::flat ? flat_of_package(*bytes) : std::nullopt;
    // a document a flat one does not hold inline (pictures of its own) goes as an OLE object of its package
    if (m_form == Form::flat && !flat) folder.reset();
    Gen substitute = model::get(shape, field::SubstitutePictureFormat);
    Gen picture = substitute ? model::get(*substitute, field::Picture) : nullptr;
    Gen stored = picture ? model::get(*picture, field::Image) : nullptr;
    Bytes preview = stored ? media::binary_data(*stored) : Bytes{};
    if (preview.empty()) preview = exporting::shape_png(shape);
    sh::Frame f = sh::frame_of(shape);
    plain_frame(xml, shape, f);
    xml.open(folder ? "draw:object" : "draw:object-ole");
    // the attribute read of the element written
    const std::string kept_name = folder ? "notify-on-update-of-ranges" : "class-id";
    if (std::string kept = ox::kept::noted(shape, "odf:" + kept_name); !kept.empty()) xml.attr("draw:" + kept_name, kept);
    if (m_form == Form::flat) {
        if (flat)
            xml.raw(*flat);
        else
            xml.open("office:binary-data").text(base64(*bytes)).close();
        xml.close();
        image(xml, preview);
        xml.close();
        return;
    }
    ChartObject object;
    object.ole = !folder;
    object.embedded = folder ? std::move(*folder) : Folder{ox::ct::odf_ole, {{"", *bytes, ox::ct::odf_ole}}};
    object.replacement = std::move(preview);
    m_objects.push_back(std::move(object));
    std::string name = "Object " + std::to_string(m_objects.size());
    xml.attr("xlink:href", "./" + name).attr("xlink:type", "simple").attr("xlink:show", "embed").attr("xlink:actuate", "onLoad");
    xml.close();
    xml.open("draw:image").attr("xlink:href", "./ObjectReplacements/" + name).attr("xlink:type", "simple");
    xml.attr("xlink:show", "embed").attr("xlink:actuate", "onLoad").close();
    xml.close();
}

void Writer::linked_object(XmlWriter& xml, gen::GenObject& shape, const std::string& link) {
    std::string element = ox::kept::noted(shape, kNotedLinkedElement);
    if (element != "object" && element != "object-ole") {
        const std::size_t dot = link.rfind('.'), slash = link.find_last_of("/\\");
        const bool document = dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
                              kind_of_extension(link.substr(dot + 1));
        element = document ? "object" : "object-ole";
    }
    Gen substitute = model::get(shape, field::SubstitutePictureFormat);
    Gen picture = substitute ? model::get(*substitute, field::Picture) : nullptr;
    Gen stored = picture ? model::get(*picture, field::Image) : nullptr;
    Bytes preview = stored ? media::binary_data(*stored) : Bytes{};
    if (preview.empty()) preview = exporting::shape_png(shape);
    plain_frame(xml, shape, sh::frame_of(shape));
    xml.open("draw:" + element);
    const std::string kept_name = element == "object" ? "notify-on-update-of-ranges" : "class-id";
    if (std::string kept = ox::kept::noted(shape, "odf:" + kept_name); !kept.empty()) xml.attr("draw:" + kept_name, kept);
    xml.attr("xlink:href", link).attr("xlink:type", "simple").attr("xlink:show", "embed").attr("xlink:actuate", "onLoad");
    xml.close();
    image(xml, preview);
    xml.close();
}

// A chart as an embedded chart object with its picture as the replacement.
void Writer::chart(XmlWriter& xml, gen::GenObject& shape) {
    if (!chart_holdable(shape)) {
        as_picture(xml, shape, "a chart of a type OpenDocument charts do not hold written as its picture");
        return;
    }
    auto warn_of = [this](const std::string& what) { warn(what); };
    sh::Frame f = sh::frame_of(shape);
    plain_frame(xml, shape, f);
    xml.open("draw:object");
    // the object's gradients, hatches and fill images are its own, its pictures in its folder
    // (exchanged with the presentation's while the object is written, and back)
    ChartObject object;
    auto exchange = [&] {
        std::swap(m_named, object.named);
        std::swap(m_named_taken, object.taken);
        std::swap(m_common, object.definitions);
        std::swap(m_pictures, object.pictures);
        std::swap(m_picture_by_digest, object.by_digest);
    };
    exchange();
    ChartFills fills{[this](const gen::GenObject& fill_format) { return fill_properties(fill::effective_fill(fill_format), sh::Frame{}); },
                     [this] { return m_common; }};
    try {
        if (m_form == Form::flat) {
            write_chart_document(xml, shape, "office:document", fills, warn_of);
        } else {
            XmlWriter content;
            write_chart_document(content, shape, "office:document-content", fills, warn_of);
            object.content = content.finish();
        }
    } catch (...) {
        exchange();
        throw;
    }
    exchange();
    if (m_form != Form::flat) {
        m_objects.push_back(std::move(object));
        xml.attr("xlink:href", "./Object " + std::to_string(m_objects.size())).attr("xlink:type", "simple");
        xml.attr("xlink:show", "embed").attr("xlink:actuate", "onLoad");
    }
    xml.close();  // object
    image(xml, exporting::shape_png(shape));
    xml.close();  // frame
}

}  // namespace

std::string cell_style_properties(gen::GenObject& shape, std::size_t r, std::size_t c, std::size_t rows,
                                  std::size_t columns) {
    Gen cell = tb::cell_at(shape, r, c);
    if (!cell) return {};
    // the cell's own fill, else the one its table's style gives; the style's grid
    std::string props;
    Gen format = model::get(*cell, field::CellFormat);
    Gen fill_format = format ? model::get(*format, field::FillFormat) : nullptr;
    fill::Fill paint = fill_format ? fill::effective_fill(*fill_format) : fill::Fill{};
    const std::size_t row_end = r + static_cast<std::size_t>(std::max(1, tb::row_span(*cell)));
    const std::size_t column_end = c + static_cast<std::size_t>(std::max(1, tb::col_span(*cell)));
    render::StyledCell styled = render::styled_cell(shape, r, c, row_end, column_end, rows, columns);
    if (paint.kind == fill::FillKind::solid)
        props = " draw:fill=\"solid\" draw:fill-color=\"" + hex_colour(paint.colour) + "\"";
    else if (paint.kind == fill::FillKind::not_defined && styled.filled)
        props = " draw:fill=\"solid\" draw:fill-color=\"" + hex_colour(styled.colour) + "\"";
    else
        props = " draw:fill=\"none\"";
    const int64_t anchor = cell->has(prop::TextAnchorType) ? model::get(*cell, field::TextAnchorType) : tb::kCellAnchor;
    if (anchor == en::TextAnchorType::Top || anchor == en::TextAnchorType::Center || anchor == en::TextAnchorType::Bottom)
        props += std::string(" draw:textarea-vertical-align=\"") +
                 (anchor == en::TextAnchorType::Top ? "top" : anchor == en::TextAnchorType::Center ? "middle" : "bottom") + "\"";
    // each border the cell's own where it sets one, else its table style's
    std::string borders, first;
    bool alike = true;  // the four edges' alike: one fo:border, as LibreOffice writes them
    for (const auto& [edge, side, own] :
         {std::tuple{render::kTop, "top", prop::BorderTop}, std::tuple{render::kBottom, "bottom", prop::BorderBottom},
          std::tuple{render::kLeft, "left", prop::BorderLeft}, std::tuple{render::kRight, "right", prop::BorderRight}}) {
        const render::GridLine& styled_line = styled.edges[edge];
        bool drawn = styled_line.drawn;
        double width = styled_line.width;
        fill::Argb colour = styled_line.colour;
        if (Gen line = format ? model::property(*format, own) : nullptr) {
            const lines::Line set = lines::effective_line(*line);
            const std::optional<double> given = ox::dml::number_value(*line, prop::Width);
            if (given && std::isfinite(*given)) width = *given;
            if (set.defined) {
                drawn = set.paint.kind != fill::FillKind::none;
                colour = set.colour;
            }
        }
        const std::string value = drawn && width > 0 ? pt(width) + " solid " + hex_colour(colour) : std::string("none");
        borders += std::string(" fo:border-") + side + "=\"" + value + "\"";
        if (first.empty()) first = value;
        alike = alike && value == first;
    }
    if (alike) borders = " fo:border=\"" + first + "\"";
    // (the fill in loext:graphic-properties, as LibreOffice writes a cell's)
    return "<loext:graphic-properties" + props + "/><style:paragraph-properties" + borders + "/>" + cell_text_properties(*cell);
}

namespace {

// A table cell's style of the writer's properties `own`: under the name it was read with while it is as read (a
// common style's as it stands), else one of the writer's.
std::string Writer::cell_style_name(const gen::GenObject& cell, const std::string& own) {
    const std::optional<CellName> read = kept_cell_name(cell, own);
    if (read && read->common) return read->name;
    return m_styles->name("table-cell", "ce", own, {}, read ? read->name : std::string());
}

void Writer::table(XmlWriter& xml, gen::GenObject& shape) {
    sh::Frame f = sh::frame_of(shape);
    plain_frame(xml, shape, f);
    xml.open("table:table");
    // the template it was read with, and the cell styles it names
    for (const auto& [name, value] : noted_table_template(shape)) xml.attr(name, value);
    if (std::string styles = noted_table_styles(shape); !styles.empty() && m_table_styles.insert(styles).second)
        m_common += styles;
    std::vector<Gen> columns = tb::columns(shape);
    for (const Gen& column : columns) {
        std::string style = m_styles->name(
            "table-column", "co",
            "<style:table-column-properties style:column-width=\"" + pt(tb::column_width(*column)) + "\"" +
                noted_optimal_size(*column, tb::column_width(*column)) + "/>");
        xml.open("table:table-column").attr("table:style-name", style);
        if (std::string kept = noted_default_cell_style(*column); !kept.empty())
            xml.attr("table:default-cell-style-name", kept);
        xml.close();
    }
    std::vector<Gen> rows = tb::rows(shape);
    // a row's cells' most named style as its default, as LibreOffice writes one, in a table of no defaults read
    bool free_of_defaults = noted_table_template(shape).empty();
    for (const Gen& column : columns) free_of_defaults = free_of_defaults && noted_default_cell_style(*column).empty();
    for (const Gen& row : rows) free_of_defaults = free_of_defaults && noted_default_cell_style(*row).empty();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::string style =
            m_styles->name("table-row", "ro",
                          "<style:table-row-properties style:row-height=\"" + pt(tb::row_height(*rows[r])) + "\"" +
                               noted_optimal_size(*rows[r], tb::row_height(*rows[r])) + "/>");
        xml.open("table:table-row").attr("table:style-name", style);
        // each cell's style's name (empty: none; a covered cell's marked '\n' before it)
        std::vector<std::string> named(columns.size());
        for (std::size_t c = 0; c < columns.size(); ++c) {
            Gen cell = tb::cell_at(shape, r, c);
            Gen anchor = cell ? tb::anchor_of(shape, cell, r, c) : nullptr;
            if (!cell || anchor.get() != cell.get()) {
                // a covered cell's style only where one was read
                const std::string own = cell && covered_style_noted(*cell)
                                            ? cell_style_properties(shape, r, c, rows.size(), columns.size()) : "";
                if (!own.empty()) named[c] = "\n" + cell_style_name(*cell, own);
                continue;
            }
            const std::string own = cell_style_properties(shape, r, c, rows.size(), columns.size());
            const std::string kept = kept_cell_style(*cell, own);
            named[c] = kept.empty() ? cell_style_name(*cell, own) : kept == kKeptNoStyle ? "" : kept;
        }
        std::string shared;
        const std::optional<CellName> read_default = noted_row_default(*rows[r]);
        if (std::string kept = noted_default_cell_style(*rows[r]); !kept.empty())
            xml.attr("table:default-cell-style-name", kept);
        // the one read (a common style, or an automatic one a cell is written with), else its cells' most named
        else if (read_default && !read_default->name.empty() &&
                 (read_default->common || std::count(named.begin(), named.end(), read_default->name) > 0))
            shared = read_default->name;
        else if (free_of_defaults)
            shared = row_default_cell_style(named);
        if (!shared.empty()) xml.attr("table:default-cell-style-name", shared);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            Gen cell = tb::cell_at(shape, r, c);
            Gen anchor = cell ? tb::anchor_of(shape, cell, r, c) : nullptr;
            if (!cell || anchor.get() != cell.get()) {
                xml.open("table:covered-table-cell");
                if (!named[c].empty()) xml.attr("table:style-name", named[c].substr(1));
                xml.close();
                continue;
            }
            xml.open("table:table-cell");
            if (!named[c].empty() && named[c] != shared) xml.attr("table:style-name", named[c]);
            if (int32_t span = tb::col_span(*cell); span > 1) xml.attr("table:number-columns-spanned", span);
            if (int32_t span = tb::row_span(*cell); span > 1) xml.attr("table:number-rows-spanned", span);
            if (Gen frame = tx::frame_of(*cell)) text_body(xml, *frame);
            xml.close();
        }
        xml.close();
    }
    xml.close();
    if (Bytes preview = keep::table_preview_of(shape); !preview.empty()) image(xml, preview);
    xml.close();
}

// A group read of a draw:measure as that measure again while its lines are those it was read as (and its
// label, where it showed its length, is still the only other shape).
bool Writer::measure(XmlWriter& xml, gen::GenObject& shape) {
    const std::string note = ox::kept::noted(shape, kNotedMeasure);
    const std::size_t newline = note.find('\n');
    const std::string noted = note.substr(0, newline), kept = newline == std::string::npos ? "" : note.substr(newline + 1);
    double x1, y1, x2, y2, distance, overhang, gap, start_guide, end_guide, broken, stub1, stub2;
    int below = 0, decimals = 2, shown = 0, read = 0;
    char unit_name[16] = "";
    if (noted.empty() || std::sscanf(noted.c_str(), "%lf %lf %lf %lf %lf %lf %lf %d %lf %lf %lf %lf %lf%n", &x1, &y1, &x2, &y2,
                                     &distance, &overhang, &gap, &below, &start_guide, &end_guide, &broken, &stub1, &stub2,
                                     &read) != 13)
        return false;
    const bool labelled = std::sscanf(noted.c_str() + read, " %15s %d %d", unit_name, &decimals, &shown) == 3;
    Gen list = model::get(shape, field::Shapes);
    const std::vector<Gen> lines = list ? items(*list) : std::vector<Gen>{};
    const std::vector<MeasureLine> drawn =
        measure_lines(x1, y1, x2, y2, distance, overhang, gap, below != 0, start_guide, end_guide, broken, stub1, stub2);
    if (lines.size() != drawn.size() + (labelled ? 1 : 0) || drawn.empty()) return false;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const sh::Frame f = sh::frame_of(*lines[i]);
        const double ax = sh::flipped(f.flip_h) ? f.x + f.width : f.x, ay = sh::flipped(f.flip_v) ? f.y + f.height : f.y;
        const double bx = sh::flipped(f.flip_h) ? f.x : f.x + f.width, by = sh::flipped(f.flip_v) ? f.y : f.y + f.height;
        const double near = 0.01;
        if (lines[i]->type_name() != std::string_view(kAutoShape) || std::fabs(f.rotation) > 1e-9 ||
            std::fabs(ax - drawn[i].x1) > near || std::fabs(ay - drawn[i].y1) > near || std::fabs(bx - drawn[i].x2) > near ||
            std::fabs(by - drawn[i].y2) > near)
            return false;
    }
    const MeasureUnit* unit = nullptr;
    for (const MeasureUnit& each : kMeasureUnits)
        if (labelled && std::string_view(unit_name) == each.name) unit = &each;
    if (labelled && !unit) return false;
    if (unit) {
        Gen label = tx::frame_of(*lines.back());
        if (!label || utf16_to_utf8(tx::frame_text(*label)) != measured_text(std::hypot(x2 - x1, y2 - y1), *unit, decimals, shown != 0))
            return false;
    }
    std::string extra = " draw:line-distance=\"" + pt(distance) + "\" draw:guide-overhang=\"" + pt(overhang) +
                        "\" draw:guide-distance=\"" + pt(gap) + "\"";
    if (start_guide != 0) extra += " draw:start-guide=\"" + pt(start_guide) + "\"";
    if (end_guide != 0) extra += " draw:end-guide=\"" + pt(end_guide) + "\"";
    if (below) extra += " draw:placing=\"below\"";
    if (unit)
        extra += std::string(" draw:unit=\"") + unit->name + "\" draw:show-unit=\"" + (shown ? "true" : "false") +
                 "\" draw:decimal-places=\"" + std::to_string(decimals) + "\"";
    extra += kept;
    // a broken dimension line's style is its first part's with its second part's end; arrowheads outside the
    // guides are the stubs' (the end's drawn inwards)
    lines::Line line = lines::shape_line(*lines[0]);
    const std::size_t parts = drawn.size() == 4 || drawn.size() == 6 ? 2 : 1;
    if (drawn.size() > parts + 2) {
        const lines::Line from = lines::shape_line(*lines[parts + 2]);
        line.begin_style = from.begin_style, line.begin_width = from.begin_width, line.begin_length = from.begin_length;
    }
    if (parts == 2 || drawn.size() > parts + 2) {
        const lines::Line second = lines::shape_line(*lines[drawn.size() > parts + 2 ? parts + 3 : 1]);
        line.end_style = second.end_style, line.end_width = second.end_width, line.end_length = second.end_length;
    }
    xml.open("draw:measure").attr("draw:style-name", graphic_style(*lines[0], false, extra, nullptr, &line));
    if (std::optional<std::string> name = text_value(shape, prop::Name); name && !name->empty()) xml.attr("draw:name", *name);
    text_style_attribute(xml, shape);
    layer_attributes(xml, shape);
    xml.attr("svg:x1", pt(x1)).attr("svg:y1", pt(y1)).attr("svg:x2", pt(x2)).attr("svg:y2", pt(y2));
    xml.open("text:p");
    if (unit) {
        // LibreOffice's fields, which it fills anew: the value, then the unit where it is shown
        xml.open("text:measure").attr("text:kind", "value").text(measured_text(std::hypot(x2 - x1, y2 - y1), *unit, decimals, false)).close();
        xml.open("text:measure").attr("text:kind", "unit");
        if (shown) xml.text(unit->shown);
        xml.close();
    }
    xml.close();
    xml.close();
    return true;
}

void Writer::group(XmlWriter& xml, gen::GenObject& shape) {
    if (measure(xml, shape)) return;
    sh::Frame f = sh::frame_of(shape);
    if (std::fabs(f.rotation) > 1e-9 || sh::flipped(f.flip_h) || sh::flipped(f.flip_v))
        warn("a group's rotation and flips are not written");
    xml.open("draw:g");
    if (std::optional<std::string> name = text_value(shape, prop::Name); name && !name->empty())
        xml.attr("draw:name", *name);
    if (Gen list = model::get(shape, field::Shapes)) shapes(xml, *list);
    xml.close();
}

void Writer::shape(XmlWriter& xml, gen::GenObject& shape) {
    if (effects_unwritten(shape)) warn("a shape's effects other than its shadow, glow and soft edges are not written");
    if (model::get(shape, field::HyperlinkClick) || model::get(shape, field::HyperlinkMouseOver)) warn("a shape's hyperlink is not written");
    if (sh::is_group(shape))
        group(xml, shape);
    else if (is_a(shape, "Velmora.Dudeze.IConnector"))
        connector(xml, shape);
    else if (shape.type_name() == kPictureFrame)
        picture(xml, shape);
    else if (shape.type_name() == kAutoShape)
        auto_shape(xml, shape);
    else if (shape.type_name() == tb::kTable)
        table(xml, shape);
    else if (shape.type_name() == kChart)
        chart(xml, shape);
    else if (shape.type_name() == std::string_view("Velmora.Dudeze.VideoFrame") ||
             shape.type_name() == std::string_view("Velmora.Dudeze.AudioFrame"))
        media_frame(xml, shape);
    else if (shape.type_name() == std::string_view("Velmora.Dudeze.OleObjectFrame"))
        ole_object(xml, shape);
    else
        as_picture(xml, shape, "a shape of kind " + std::string(shape.type_name()) + " written as its picture");
}

void Writer::shapes(XmlWriter& xml, const gen::GenObject& list) {
    // a page's tree (a group's is its page's): the shapes its connectors are glued to named first
    const gen::GenObject* owner = list.owner();
    const bool page_tree = !owner || !sh::is_group(*owner);
    if (page_tree) {
        m_glue_ids.clear(), m_kept_ids.clear();
        kept_ids(list, 0);
        // the shapes and paragraphs the page's effects animate or begin have ids too (a paragraph its own as read)
        if (owner && owner->type_name() == std::string("Velmora.Dudeze.Slide"))
            for (const Gen& target : motion::animated(const_cast<gen::GenObject&>(*owner)))
                if (!m_kept_ids.count(target.get()))
                    m_kept_ids.emplace(target.get(), taken_id(ox::kept::noted(*target, motion::kNotedId), "anim"));
        glue_targets(list, 0);
    }
    for (const Gen& item : items(list))
        if (!m_declared.count(item.get())) shape(xml, *item);
}

// ---------------------------------------------------------------- text

// Text as ODF keeps it: white space collapses there, so a space at the
// start or after another is text:s, and a tab text:tab.
void text_run(XmlWriter& xml, const std::u16string& text, bool& after_space) {
    std::u16string plain;
    std::size_t spaces = 0;
    auto flush = [&] {
        if (!plain.empty()) xml.text(utf16_to_utf8(plain));
        plain.clear();
        if (spaces) xml.open("text:s").attr("text:c", static_cast<uint64_t>(spaces)).close();
        spaces = 0;
    };
    for (char16_t c : text) {
        if (c == u' ' && after_space) {
            if (!plain.empty()) flush();
            ++spaces;
            continue;
        }
        if (spaces) flush();
        if (c == u'\t' || c == u'\n' || c == u'\r') {
            flush();
            xml.leaf(c == u'\t' ? "text:tab" : "text:line-break");
            after_space = true;
            continue;
        }
        plain += c;
        after_space = c == u' ';
    }
    flush();
}

// The paragraph properties the writer writes of `paragraph` (markup), its margin and indent `placed` where given
// (a listed paragraph's, as its list level places it).
std::string paragraph_properties(gen::GenObject& paragraph, const std::pair<double, double>* placed) {
    Gen effective = tx::effective_of(paragraph, prop::ParagraphFormat, tx::kParagraphFormat, tx::effective_paragraph);
    int64_t align = ox::dml::int_value(*effective, prop::Alignment).value_or(of::IParagraphFormatEffectiveData::Alignment.effective);
    const char* token = align == en::TextAlignment::Center    ? "center"
                        : align == en::TextAlignment::Right   ? "end"
                        : align == en::TextAlignment::Justify ? "justify"
                                                              : "start";
    std::string p_props = std::string("<style:paragraph-properties fo:text-align=\"") + token + "\"";
    double margin = placed ? placed->first : ox::dml::number_value(*effective, prop::MarginLeft).value_or(0);
    double indent = placed ? placed->second : ox::dml::number_value(*effective, prop::Indent).value_or(0);
    p_props += " fo:margin-left=\"" + pt(margin) + "\" fo:text-indent=\"" + pt(indent) + "\"";
    // line spacing: a percentage of the line, or points when negative
    constexpr auto kWithin = of::IParagraphFormatEffectiveData::SpaceWithin;
    double within = ox::dml::number_value(*effective, prop::SpaceWithin).value_or(kWithin.effective);
    if (std::isfinite(within) && within != kWithin.effective)
        p_props += " fo:line-height=\"" + (within >= 0 ? number(within) + "%" : pt(-within)) + "\"";
    p_props += noted_writing_mode(model::get(paragraph, field::ParagraphFormat).get()) + "/>";
    return p_props;
}

// The text properties the writer writes of each run of `paragraph` (markup).
std::vector<std::string> run_properties(gen::GenObject& paragraph) {
    Gen portions = model::get(paragraph, field::Portions);
    const std::vector<Gen> runs = portions ? items(*portions) : std::vector<Gen>{};
    std::vector<std::string> run_styles;
    for (const Gen& portion : runs) {
        Gen e = tx::effective_of(*portion, prop::PortionFormat, tx::kPortionFormat, tx::effective_portion);
        Gen pf = model::get(*portion, field::PortionFormat);  // its own format, if it has one
        std::string t = "<style:text-properties";
        t += " fo:font-size=\"" + pt(ox::dml::number_value(*e, prop::FontHeight).value_or(18)) + "\"";
        t += std::string(" fo:font-weight=\"") +
             (ox::dml::bool_value(*e, prop::FontBold).value_or(false) ? "bold" : "normal") + "\"";
        t += std::string(" fo:font-style=\"") +
             (ox::dml::bool_value(*e, prop::FontItalic).value_or(false) ? "italic" : "normal") + "\"";
        std::string font = utf16_to_utf8(tx::effective_latin_font(*portion));
        if (!font.empty()) t += " fo:font-family=\"" + exporting::escaped(font) + "\"";
        fill::Fill paint = tx::effective_text_fill(*portion);
        if (paint.kind == fill::FillKind::solid) {
            t += " fo:color=\"" + hex_colour(paint.colour) + "\"";
            if (paint.colour.a < 255) t += " loext:opacity=\"" + number(paint.colour.a * 100.0 / 255) + "%\"";
        }
        int64_t underline = ox::dml::int_value(*e, prop::FontUnderline).value_or(en::TextUnderlineType::None);
        if (underline != en::TextUnderlineType::None && underline != en::TextUnderlineType::NotDefined)
            t += " style:text-underline-style=\"solid\" style:text-underline-width=\"auto\" "
                 "style:text-underline-color=\"font-color\"";
        int64_t strike = ox::dml::int_value(*e, prop::StrikethroughType).value_or(en::TextStrikethroughType::None);
        if (strike != en::TextStrikethroughType::None && strike != en::TextStrikethroughType::NotDefined)
            t += " style:text-line-through-style=\"solid\"";
        t += letter_spacing(pf.get(), *e);
        // the highlight as the text's background: its colour record a, r, g, b, then its state (1: empty)
        const gen::Value highlight = e->get(prop::HighlightColor);
        if (auto* record = std::get_if<std::vector<uint8_t>>(&highlight);
            record && record->size() == 8 && record->at(0) > 0 &&
            !(record->at(4) == 1 && !record->at(5) && !record->at(6) && !record->at(7)))
            t += " fo:background-color=\"" + hex_colour(fill::Argb{255, record->at(1), record->at(2), record->at(3)}) + "\"";
        // a shadow of the text as fo:text-shadow (LibreOffice draws its own of any offset)
        for (const Gen& held : tx::portion_chain(*portion)) {
            Gen effects = held ? model::get(*held, field::EffectFormat) : nullptr;
            Gen shadow = effects ? model::get(*effects, field::OuterShadowEffect) : nullptr;
            if (!shadow) continue;
            const double distance = ox::dml::number_value(*shadow, prop::Distance).value_or(0);
            const double direction = ox::dml::number_value(*shadow, prop::Direction).value_or(0) * M_PI / 180;
            if (std::isfinite(distance) && std::isfinite(direction))
                t += " fo:text-shadow=\"" + pt(distance * std::cos(direction)) + " " + pt(distance * std::sin(direction)) + "\"";
            break;
        }
        t += "/>";
        run_styles.push_back(std::move(t));
    }
    return run_styles;
}

void Writer::paragraph(XmlWriter& xml, gen::GenObject& paragraph, const std::pair<double, double>* placed) {
    const std::string p_props = paragraph_properties(paragraph, placed);
    Gen portions = model::get(paragraph, field::Portions);
    const std::vector<Gen> runs = portions ? items(*portions) : std::vector<Gen>{};
    const std::vector<std::string> run_styles = run_properties(paragraph);
    // runs of the paragraph's text properties bare, as LibreOffice writes them; its styles as read while it holds
    // what it held
    const std::string shared = paragraph_text_properties(run_styles);
    std::string kept_style;
    std::vector<std::string> kept_runs(runs.size());
    const bool kept = kept_paragraph_styles(paragraph, paragraph_state(paragraph), kept_style, kept_runs);
    xml.attr("text:style-name", m_styles->name("paragraph", "P", p_props + (kept ? with_kept_text(shared, kept_style) : shared)));
    bool after_space = true;  // white space collapses after a space and at the paragraph's start
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Gen& portion = runs[i];
        Gen pf = model::get(*portion, field::PortionFormat);
        // a link to a page outside the document as text:a; other actions as the text alone
        Gen link = pf ? model::get(*pf, field::HyperlinkClick) : nullptr;
        std::string url = link && ox::dml::int_value(*link, prop::ActionType) == en::HyperlinkActionType::Hyperlink
                              ? text_value(*link, prop::ExternalUrl).value_or("")
                              : "";
        if ((link && url.empty()) || (pf && model::get(*pf, field::HyperlinkMouseOver)))
            warn("a text hyperlink other than to an address written as its text");
        const bool bare = !shared.empty() && run_styles[i] == shared;
        if (!bare)
            xml.open("text:span").attr("text:style-name",
                                       m_styles->name("text", "T", kept ? with_kept_text(run_styles[i], kept_runs[i]) : run_styles[i]));
        // the link inside the span: LibreOffice takes a link's text alone
        if (!url.empty()) {
            xml.open("text:a").attr("xlink:type", "simple").attr("xlink:href", url);
            if (std::optional<std::string> tip = text_value(*link, prop::Tooltip); tip && !tip->empty())
                xml.attr("office:title", *tip);
            if (std::optional<std::string> frame = text_value(*link, prop::TargetFrame); frame && !frame->empty())
                xml.attr("office:target-frame-name", *frame);
        }
        std::u16string all = tx::portion_text(*portion);
        // a slide number field as the page number LibreOffice shows in its place
        Gen field = model::get(*portion, field::Field);
        Gen kind = field ? model::property(*field, prop::Type) : nullptr;
        const bool numbered = kind && text_value(*kind, prop::InternalString).value_or("") == "slidenum";
        if (numbered) xml.open("text:page-number");
        KeptField kept;
        if (!numbered && kept_field(*portion, all, kept)) {
            // a field kept as read, its text as read
            xml.open(kept.element);
            if (!kept.style_element.empty()) xml.attr("style:data-style-name", m_styles->data_style(kept));
            for (const auto& [name, value] : kept.attributes) xml.attr(name, value);
            xml.text(utf16_to_utf8(all)).close();
            after_space = true;  // a space after a field as text:s, as LibreOffice writes it
            all.clear();
        }
        std::size_t start = 0;
        while (!all.empty()) {
            std::size_t end = all.find(u'\v', start);
            std::u16string piece = all.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
            text_run(xml, piece, after_space);
            if (end == std::u16string::npos) break;
            xml.leaf("text:line-break");
            after_space = true;
            start = end + 1;
        }
        if (numbered) xml.close(), after_space = true;
        if (!url.empty()) xml.close();
        if (!bare) xml.close();
    }
}

// A list level of bullets: its character, the label placed where the first
// line starts and the text at the margin, and what `shown` says of the label.
std::string bullet_level(int64_t level, uint64_t symbol, double margin, double indent, const std::string& shown) {
    return "<text:list-level-style-bullet text:level=\"" + std::to_string(level) + "\" text:bullet-char=\"" +
           utf16_to_utf8(std::u16string(1, static_cast<char16_t>(symbol))) +
           "\"><style:list-level-properties text:space-before=\"" + pt(std::max(0.0, written(margin) + written(indent))) +
           "\" text:min-label-width=\"" + pt(std::max(0.0, -written(indent))) + "\"/>" + shown + "</text:list-level-style-bullet>";
}

// A list level of bullets in label-alignment mode as read (`read`), which LibreOffice places at the
// paragraph's own indents.
std::string aligned_level(int64_t level, uint64_t symbol, const ListLabel& read, const std::string& shown) {
    std::string out = "<text:list-level-style-bullet text:level=\"" + std::to_string(level) + "\" text:bullet-char=\"" +
                      utf16_to_utf8(std::u16string(1, static_cast<char16_t>(symbol))) +
                      "\"><style:list-level-properties text:list-level-position-and-space-mode=\"label-alignment\">"
                      "<style:list-level-label-alignment text:label-followed-by=\"" + read.followed + "\"";
    if (read.tab >= 0) out += " text:list-tab-stop-position=\"" + pt(read.tab) + "\"";
    return out + " fo:text-indent=\"" + pt(read.aligned_indent) + "\" fo:margin-left=\"" + pt(read.aligned_margin) +
           "\"/></style:list-level-properties>" + shown + "</text:list-level-style-bullet>";
}

// A bullet's text properties: its own colour, else its first run's (LibreOffice
// draws a bullet of no colour in the window's text colour), and its size as a
// percentage of that run's (a size in points too: LibreOffice reads no other form). Its font and its window
// colour as its list level was read (`as_read`) while its character is as read.
std::string bullet_text_properties(gen::GenObject& paragraph, const std::string& as_read) {
    const velmora::standin::text_parts::DrawnBullet drawn = velmora::standin::text_parts::drawn_bullet(paragraph);
    std::vector<Gen> runs = items(*tx::portions_of(paragraph));
    const KeptBulletText kept = kept_bullet_text(as_read, drawn.symbol);
    std::optional<fill::Argb> colour;
    if (drawn.colour) {
        colour = fill::effective_colour(*drawn.colour);
    } else if (!runs.empty()) {
        // (the window's colour of a bullet read so while its text is black, the colour the reader gives
        // automatic text)
        fill::Fill paint = tx::effective_text_fill(*runs.front());
        const bool black = paint.colour.a == 255 && !paint.colour.r && !paint.colour.g && !paint.colour.b;
        if (paint.kind == fill::FillKind::solid && !(kept.window_colour && black)) colour = paint.colour;
    }
    std::string out = "<style:text-properties" + (kept.font.empty() ? std::string(" fo:font-family=\"Arial\"") : kept.font);
    out += colour ? " fo:color=\"" + hex_colour(*colour) + "\"" : std::string(" style:use-window-font-color=\"true\"");
    double percent = drawn.height;
    if (percent < 0) {
        Gen end = runs.empty() ? model::get(paragraph, field::EndParagraphPortionFormat) : nullptr;
        Gen first = end ? tx::effective_portion(*end)
                    : runs.empty()
                        ? nullptr
                        : tx::effective_of(*runs.front(), prop::PortionFormat, tx::kPortionFormat, tx::effective_portion);
        const double text = first ? ox::dml::number_value(*first, prop::FontHeight).value_or(18) : 18;
        percent = text > 0 ? -drawn.height / text * 100 : 100;
    }
    if (!std::isfinite(percent) || percent <= 0) percent = 100;
    return out + " fo:font-size=\"" + number(percent) + "%\"/>";
}

void Writer::text_body(XmlWriter& xml, gen::GenObject& frame) {
    Gen list = model::get(frame, field::Paragraphs);
    velmora::standin::text_parts::NumberingPass numbering;
    for (const Gen& p : list ? items(*list) : std::vector<Gen>{}) {
        Gen effective = tx::effective_of(*p, prop::ParagraphFormat, tx::kParagraphFormat, tx::effective_paragraph);
        Gen bullet = model::get(*effective, field::Bullet);
        int64_t kind =
            bullet ? ox::dml::int_value(*bullet, prop::Type).value_or(en::BulletType::None) : en::BulletType::None;
        int64_t depth = std::clamp<int64_t>(ox::dml::int_value(*effective, prop::Depth).value_or(0), 0, 8);
        if (kind == en::BulletType::Picture) warn("a picture bullet is not written");
        const std::string id = written_id(*p);
        if (kind != en::BulletType::Symbol && kind != en::BulletType::Numbered) {
            xml.open("text:p");
            if (!id.empty()) xml.attr("xml:id", id).attr("text:id", id);
            paragraph(xml, *p);
            xml.close();
            continue;
        }
        if (kind == en::BulletType::Numbered) warn("a numbered bullet written as a symbol bullet");
        uint64_t symbol = bullet ? static_cast<uint64_t>(ox::dml::int_value(*bullet, prop::Char).value_or(0x2022)) : 0x2022;
        if (symbol == 0 || symbol > 0xFFFF) symbol = 0x2022;
        // each level places its bullet where the paragraph's first line starts and its text at the margin;
        // LibreOffice adds the paragraph's own margin and indent to the level's, which they make up where
        // the level's cannot (a bullet left of the text's start, a first line indented)
        double margin = ox::dml::number_value(*effective, prop::MarginLeft).value_or(0);
        double indent = ox::dml::number_value(*effective, prop::Indent).value_or(0);
        if (!std::isfinite(margin)) margin = 0;
        if (!std::isfinite(indent)) indent = 0;
        // (an OpenDocument's paragraph as read: its list level's label width, a level in label-alignment mode
        // as it was)
        Gen own_format = model::get(*p, field::ParagraphFormat);
        const std::optional<ListLabel> read =
            own_format ? list_label_of(ox::kept::noted(*own_format, kNotedListLabel),
                                       ox::dml::number_value(*own_format, prop::MarginLeft).value_or(0),
                                       ox::dml::number_value(*own_format, prop::Indent).value_or(0))
                       : std::nullopt;
        const bool aligned = read && read->aligned;
        const double label = read ? read->label : std::max(0.0, -indent);
        const double before = aligned ? 0.0 : std::max(0.0, margin - label);
        const std::pair<double, double> own{margin - label - before, indent + label};
        // the list style's other levels as read, where they were
        const std::string kept = own_format ? ox::kept::noted(*own_format, kNotedListLevels) : std::string();
        const std::string shown = bullet_text_properties(*p, kept_level(kept, depth + 1));
        std::string levels;
        for (int64_t level = 1; level <= depth + 1; ++level) {
            const std::string as_read = level <= depth ? kept_level(kept, level) : std::string();
            levels += !as_read.empty()                 ? as_read
                      : aligned && level == depth + 1 ? aligned_level(level, symbol, *read, shown)
                                                       : bullet_level(level, symbol, before + label, -label, shown);
        }
        levels += levels_above(kept, depth + 1);
        xml.open("text:list").attr("text:style-name", m_styles->list(levels));
        for (int64_t level = 0; level < depth; ++level) xml.open("text:list-item").open("text:list");
        xml.open("text:list-item").open("text:p");
        if (!id.empty()) xml.attr("xml:id", id).attr("text:id", id);
        paragraph(xml, *p, &own);
        xml.close().close();
        for (int64_t level = 0; level < depth; ++level) xml.close().close();
        xml.close();
    }
}

// ---------------------------------------------------------------- pages

void Writer::notes(XmlWriter& xml, gen::GenObject& slide, int index) {
    Gen manager = model::get(slide, field::NotesSlideManager);
    Gen notes = manager ? model::get(*manager, field::NotesSlide) : nullptr;
    Gen frame = notes ? model::get(*notes, field::NotesTextFrame) : nullptr;
    // an empty notes page only where its thumbnail was read
    const bool empty = !frame || tx::frame_text(*frame).empty();
    if (!frame || (empty && !keep::has_notes_thumbnail(*notes))) return;
    keep::open_notes(xml, *notes, index, [this](const char* family, const std::string& body) {
        return m_styles->name(family, std::string_view(family) == "graphic" ? "gr" : "dp", body);
    });
    xml.open("draw:frame").attr("presentation:class", "notes").attr("draw:layer", "layout");
    if (empty) xml.attr("presentation:placeholder", "true");
    // where it was read while its text and the slides' size are as read, else placed from the page's size as
    // it reads back
    if (std::vector<std::string> at = keep::notes_frame_place(*notes, utf16_to_utf8(tx::frame_text(*frame)), m_width,
                                                               m_height);
        !at.empty()) {
        xml.attr("svg:x", at[0]).attr("svg:y", at[1]).attr("svg:width", at[2]).attr("svg:height", at[3]);
        notes_frame_styles(xml, slide, *notes);
    } else {
        const double width = written(m_width), height = written(m_height);
        xml.attr("svg:x", pt(width * 0.1)).attr("svg:y", pt(height * 0.55));
        xml.attr("svg:width", pt(width * 0.8)).attr("svg:height", pt(height * 0.4));
    }
    xml.open("draw:text-box");
    text_body(xml, *frame);
    xml.close().close().close();
}

Gen placeholder_on(const gen::GenObject* layout, const gen::GenObject* master, const std::vector<int64_t>& types);

// The footer, date and number page `slide` shows through its header and footer settings alone (no shape of
// its own), as PPTX writes them: its master page's frames shown, with declarations of the footer's and date's
// text.
void Writer::fields_shown(const gen::GenObject& slide, std::set<std::string>& shown,
                          std::map<std::string, std::string>& declared) {
    Gen manager = model::get(slide, field::HeaderFooterManager);
    if (!manager) return;
    Gen layout = model::get(slide, field::LayoutSlide);
    Gen master = layout ? model::master_of(m_presentation, *layout) : nullptr;
    Gen own = model::get(slide, field::Shapes);
    struct Kind {
        const char* kind;
        const char* flag;
        const char* text;  // null: the number
        int64_t type;
    };
    const Kind kinds[] = {{"footer", prop::IsFooterVisible, "FooterText", en::PlaceholderType::Footer},
                          {"date-time", prop::IsDateTimeVisible, "DateTimeText", en::PlaceholderType::DateAndTime},
                          {"page-number", prop::IsSlideNumberVisible, nullptr, en::PlaceholderType::SlideNumber}};
    // the kinds of placeholder the page's own shapes hold, once one is asked for
    std::optional<std::set<int64_t>> held;
    for (const Kind& each : kinds) {
        const gen::Value flag = manager->get(each.flag);
        const bool* on = std::get_if<bool>(&flag);
        if (!on || !*on || shown.count(each.kind) || declared.count(each.kind)) continue;
        if (!held) {
            held.emplace();
            for (const Gen& shape : own ? items(*own) : std::vector<Gen>{})
                if (Gen placeholder = model::get(*shape, field::Placeholder))
                    if (std::optional<int64_t> type = ox::dml::int_value(*placeholder, prop::Type)) held->insert(*type);
        }
        if (held->count(each.type) || !placeholder_on(layout.get(), master.get(), {each.type})) continue;
        shown.insert(each.kind);
        const gen::Value given = each.text ? manager->get(each.text) : gen::Value{};
        const std::u16string* words = std::get_if<std::u16string>(&given);
        if (!words || words->empty()) continue;
        const std::string text = utf16_to_utf8(*words);
        auto [found, fresh] = m_own_declared.emplace(std::string(each.kind) + '\n' + text, std::string());
        if (fresh) {
            const bool footer = std::string_view(each.kind) == "footer";
            found->second = (footer ? "vftr" : "vdtd") + std::to_string(m_own_declared.size());
            m_own_declarations += "<presentation:" + std::string(each.kind) + "-decl presentation:name=\"" + found->second +
                                  "\"" + (footer ? "" : " presentation:source=\"fixed\"") + ">" +
                                  exporting::escaped(text) + "</presentation:" + each.kind + "-decl>";
        }
        declared[each.kind] = found->second;
    }
}

// A notes frame's styles as read: its presentation style the notes style of the master page its page is
// written on (where one is written), or on it, its text style.
void Writer::notes_frame_styles(XmlWriter& xml, const gen::GenObject& slide, const gen::GenObject& notes) {
    const keep::NotesFrameStyles kept = keep::notes_frame_styles_of(notes);
    std::string parent;
    if (kept.on_master) {
        Gen layout = model::get(slide, field::LayoutSlide);
        Gen master = layout ? model::master_of(m_presentation, *layout) : nullptr;
        if (const std::string page = master_name(layout.get()); master && master_notes_styled(*master))
            parent = page + "-notes";
    }
    if (!kept.presentation.empty())
        xml.attr("presentation:style-name", m_styles->name("presentation", "pr", kept.presentation, parent));
    else if (!parent.empty())
        xml.attr("presentation:style-name", parent);
    if (!kept.text.empty()) xml.attr("draw:text-style-name", m_styles->name("paragraph", "P", kept.text));
}

void Writer::page(XmlWriter& xml, gen::GenObject& slide, int index) {
    std::string props;
    // the page's own background; else its master page's shows
    Gen own = model::get(slide, field::Background);
    Gen own_format = own ? model::get(*own, field::FillFormat) : nullptr;
    fill::Fill background = own_format ? fill::effective_fill(*own_format) : fill::Fill{};
    if (background.kind != fill::FillKind::not_defined && background.kind != fill::FillKind::group) {
        m_taking = kept_page_definitions(slide, slide);
        props += kept_page_fill(slide, slide, fill_properties(fill::page_background(slide), page_frame()));
        m_taking.clear();
    }
    // the master's background as read: shown, or not (while the page's own is still the paper's white it then took)
    const std::string background_shown = ox::kept::noted(slide, kNotedBackgroundVisible);
    if (background_shown == "true" ||
        (background_shown == "false" && background.kind == fill::FillKind::solid &&
         background.colour == fill::Argb{255, 255, 255, 255}))
        props += " presentation:background-visible=\"" + background_shown + "\"";
    const bool master_shapes = model::get_or(slide, field::ShowMasterShapes, true);
    if (!master_shapes || !ox::kept::noted(slide, kNotedMasterShapesVisible).empty())
        props += std::string(" presentation:background-objects-visible=\"") + (master_shapes ? "true" : "false") + "\"";
    // a page's footer and date are its declarations' where they show what they showed when read, its
    // number its master's where it is the one its master lent it; else each is a shape of its own
    std::map<std::string, std::string> declared;  // kind -> the declaration named
    std::set<std::string> shown;
    m_declared.clear();
    if (Gen list = model::get(slide, field::Shapes))
        for (const Gen& shape : items(*list))
            if (Gen placeholder = model::get(*shape, field::Placeholder)) {
                const int64_t type = ox::dml::int_value(*placeholder, prop::Type).value_or(-1);
                const char* kind = type == en::PlaceholderType::Footer        ? "footer"
                                   : type == en::PlaceholderType::DateAndTime ? "date-time"
                                                                               : nullptr;
                if (type == en::PlaceholderType::SlideNumber && !shown.count("page-number") &&
                    keep::StylesWritten::master_number(slide, *shape)) {
                    shown.insert("page-number");
                    m_declared.insert(shape.get());
                }
                if (!kind || declared.count(kind)) continue;
                if (std::string name = m_kept_styles.declared(slide, shape.get(), kind); !name.empty()) {
                    declared[kind] = name;
                    shown.insert(kind);
                    m_declared.insert(shape.get());
                }
            }
    for (const char* kind : {"header", "footer", "date-time"})
        if (!declared.count(kind))
            if (std::string name = m_kept_styles.declared(slide, nullptr, kind); !name.empty()) declared[kind] = name;
    fields_shown(slide, shown, declared);
    for (const char* kind : {"header", "footer", "page-number", "date-time"})
        props += std::string(" presentation:display-") + kind + "=\"" + (shown.count(kind) ? "true" : "false") + "\"";
    if (ox::dml::bool_value(slide, prop::Hidden).value_or(false)) props += " presentation:visibility=\"hidden\"";
    props += motion::transition_attributes(slide, [this](const std::string& what) { warn(what); });
    std::string style = m_styles->name("drawing-page", "dp", "<style:drawing-page-properties" + props + "/>");
    xml.open("draw:page").attr("draw:name", "page" + std::to_string(index)).attr("draw:style-name", style);
    // a page with a transition or effects is named by its timing; one read with an id keeps it
    const std::string read_id = ox::kept::noted(slide, motion::kNotedId);
    std::string page_id = !read_id.empty() || motion::has_timing(slide) ? taken_id(read_id, "page") : std::string();
    Gen layout = model::get(slide, field::LayoutSlide);
    xml.attr("draw:master-page-name", master_name(layout.get()));
    std::string described = m_kept_styles.page_layout_of(
        slide, layout ? ox::dml::int_value(*layout, prop::LayoutType) : std::nullopt);
    if (described.empty()) described = page_layout_name(layout.get());
    if (!described.empty()) xml.attr("presentation:presentation-page-layout-name", described);
    for (const auto& [kind, name] : declared) xml.attr("presentation:use-" + kind + "-name", name);
    if (!page_id.empty()) xml.attr("xml:id", page_id).attr("draw:id", page_id);
    Gen master = layout ? model::master_of(m_presentation, *layout) : nullptr;
    m_page_master = master && keep::StylesWritten::master_styles_as_read(*master) ? master_name(layout.get()) : std::string();
    if (Gen list = model::get(slide, field::Shapes)) shapes(xml, *list);
    m_page_master.clear();
    m_declared.clear();
    if (!page_id.empty())
        motion::write_timing(xml, slide, page_id, [this](const gen::GenObject& shape) { return written_id(shape); },
                             [this](const std::string& what) { warn(what); });
    notes(xml, slide, index);
    xml.close();
}

// ---------------------------------------------------------------- master pages

sh::Frame Writer::page_frame() const {
    sh::Frame whole;
    whole.width = m_width, whole.height = m_height;
    return whole;
}

// A name as a style name holds it: what an XML name may not hold as "_hh_"
// ("Title Slide": "Title_20_Slide").
std::string style_name_of(const std::string& name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
        if (letter || (i > 0 && ((c >= '0' && c <= '9') || c == '-' || c == '.'))) {
            out += static_cast<char>(c);
            continue;
        }
        char code[8];
        std::snprintf(code, sizeof code, "_%x_", c);
        out += code;
    }
    return out;
}

std::string Writer::master_name(const gen::GenObject* layout) {
    for (const MasterPage& each : m_master_pages)
        if (each.layout == layout) return each.name;
    std::string base = layout ? text_value(*layout, prop::Name).value_or("") : "";
    if (base.empty()) base = "Default";
    // layouts of two masters may share a name: LibreOffice tells master pages apart by their display names
    std::string shown = base;
    auto taken = [&](const std::string& n) {
        return std::any_of(m_master_pages.begin(), m_master_pages.end(),
                           [&](const MasterPage& each) { return each.shown == n; });
    };
    for (int n = 2; taken(shown); ++n) shown = base + " " + std::to_string(n);
    m_master_pages.push_back({layout, style_name_of(shown), shown});
    return m_master_pages.back().name;
}

namespace {

// The presentation objects of a kind of layout, in LibreOffice's order (a reader takes the layout's
// kind from them), and LibreOffice's number of the kind; none for a kind they do not tell apart.
struct LayoutObjects {
    int64_t type;
    int number;
    std::vector<const char*> objects;
};
const LayoutObjects* layout_objects(int64_t type) {
    static const LayoutObjects kKinds[] = {
        {en::SlideLayoutType::Title, 0, {"title", "subtitle"}},
        {en::SlideLayoutType::Object, 1, {"title", "outline"}},
        {en::SlideLayoutType::Text, 1, {"title", "outline"}},
        {en::SlideLayoutType::TwoObjects, 3, {"title", "outline", "outline"}},
        {en::SlideLayoutType::TwoColumnText, 3, {"title", "outline", "outline"}},
        {en::SlideLayoutType::TitleOnly, 19, {"title"}},
        {en::SlideLayoutType::Blank, 20, {}},
        {en::SlideLayoutType::VerticalTitleAndText, 28, {"vertical_title", "vertical_outline"}},
        {en::SlideLayoutType::VerticalText, 29, {"title", "vertical_outline"}},
    };
    for (const LayoutObjects& kind : kKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

}  // namespace

// The style:presentation-page-layout of the layout's kind (written once a kind), which tells a reader the
// layout a page is on; empty for a kind it has no form for. Each placeholder is where the layout's (else
// its master's) placeholder of its class is, the page where there is none.
std::string Writer::page_layout_name(const gen::GenObject* layout) {
    if (!layout) return {};
    const int64_t type = ox::dml::int_value(*layout, prop::LayoutType).value_or(-1);
    const LayoutObjects* kind = layout_objects(type);
    if (!kind) return {};
    if (auto known = m_page_layout_names.find(type); known != m_page_layout_names.end()) return known->second;
    std::string name;
    for (std::size_t n = m_page_layout_names.size() + 1; name.empty() || m_kept_styles.layout_held(name); ++n)
        name = "AL" + std::to_string(n) + "T" + std::to_string(kind->number);
    m_page_layout_names.emplace(type, name);
    Gen master = model::master_of(m_presentation, *layout);
    std::vector<Gen> placed;
    for (const gen::GenObject* holder : {layout, static_cast<const gen::GenObject*>(master.get())})
        if (Gen list = holder ? model::get(*holder, field::Shapes) : nullptr)
            for (const Gen& shape : items(*list))
                if (placeholder_class(*shape)) placed.push_back(shape);
    std::string out;
    std::set<const gen::GenObject*> used;
    for (const char* object : kind->objects) {
        // vertical objects are at their horizontal counterparts' places
        const std::string cls = std::string(object).substr(std::string(object).rfind('_') + 1);
        sh::Frame f = page_frame();
        for (const Gen& shape : placed)
            if (!used.count(shape.get()) && cls == placeholder_class(*shape)) {
                used.insert(shape.get());
                f = sh::frame_of(*shape);
                break;
            }
        out += std::string("<presentation:placeholder presentation:object=\"") + object + "\" svg:x=\"" + pt(f.x) +
               "\" svg:y=\"" + pt(f.y) + "\" svg:width=\"" + pt(f.width) + "\" svg:height=\"" + pt(f.height) + "\"/>";
    }
    // (an empty one as a kept one reads back)
    const std::string head = "<style:presentation-page-layout style:name=\"" + name + "\"";
    m_page_layouts += out.empty() ? head + "/>" : head + ">" + out + "</style:presentation-page-layout>";
    return name;
}

// The placeholder of one of `types` on the layout, else on its master.
Gen placeholder_on(const gen::GenObject* layout, const gen::GenObject* master, const std::vector<int64_t>& types) {
    for (const gen::GenObject* page : {layout, master})
        if (Gen list = page ? model::get(*page, field::Shapes) : nullptr)
            for (const Gen& shape : items(*list))
                if (Gen ph = model::get(*shape, field::Placeholder))
                    if (std::count(types.begin(), types.end(),
                                   ox::dml::int_value(*ph, prop::Type).value_or(en::PlaceholderType::Object)))
                        return shape;
    return nullptr;
}

// One level of a master's text style as presentation style properties: its
// paragraph's and its text's, and the bullet's list level.
struct LevelStyle {
    std::string paragraph, text, bullet;
};

LevelStyle level_style(gen::GenObject& level, int depth) {
    LevelStyle out;
    if (std::optional<int64_t> align = ox::dml::int_value(level, prop::Alignment)) {
        const char* token = *align == en::TextAlignment::Center    ? "center"
                            : *align == en::TextAlignment::Right   ? "end"
                            : *align == en::TextAlignment::Justify ? "justify"
                            : *align == en::TextAlignment::Left    ? "start"
                                                                   : nullptr;
        if (token) out.paragraph += std::string(" fo:text-align=\"") + token + "\"";
    }
    std::optional<double> margin = ox::dml::number_value(level, prop::MarginLeft);
    std::optional<double> indent = ox::dml::number_value(level, prop::Indent);
    if (margin && std::isfinite(*margin)) out.paragraph += " fo:margin-left=\"" + pt(*margin) + "\"";
    if (indent && std::isfinite(*indent)) out.paragraph += " fo:text-indent=\"" + pt(*indent) + "\"";
    // the space above and below in points (held negative; a share of the line has no margin's form)
    for (const auto& [name, attribute] : {std::pair{prop::SpaceBefore, "fo:margin-top"}, std::pair{prop::SpaceAfter, "fo:margin-bottom"}})
        if (std::optional<double> space = ox::dml::number_value(level, name); space && std::isfinite(*space) && *space <= 0)
            out.paragraph += std::string(" ") + attribute + "=\"" + pt(-*space) + "\"";
    if (Gen portion = model::get(level, field::DefaultPortionFormat)) {
        if (std::optional<double> size = ox::dml::number_value(*portion, prop::FontHeight); size && *size > 0)
            out.text += " fo:font-size=\"" + pt(*size) + "\"";
        if (std::optional<bool> bold = ox::dml::nullable(*portion, prop::FontBold))
            out.text += std::string(" fo:font-weight=\"") + (*bold ? "bold" : "normal") + "\"";
        if (std::optional<bool> italic = ox::dml::nullable(*portion, prop::FontItalic))
            out.text += std::string(" fo:font-style=\"") + (*italic ? "italic" : "normal") + "\"";
        out.text += letter_spacing(portion.get(), *portion);
        if (Gen font = model::get(*portion, field::LatinFont))
            if (std::optional<std::u16string> name = fonts::font_name_of(font.get()); name && !name->empty())
                out.text += " fo:font-family=\"" +
                            exporting::escaped(utf16_to_utf8(theme::resolve_font_reference(portion.get(), *name))) + "\"";
        if (Gen format = model::get(*portion, field::FillFormat)) {
            fill::Fill paint = fill::effective_fill(*format);
            if (paint.kind == fill::FillKind::solid) out.text += " fo:color=\"" + hex_colour(paint.colour) + "\"";
        }
    }
    Gen bullet = model::get(level, field::Bullet);
    if (!bullet || ox::dml::int_value(*bullet, prop::Type) != en::BulletType::Symbol) return out;
    uint64_t symbol = model::get(*bullet, field::Char);
    if (symbol == 0 || symbol > 0xFFFF) symbol = 0x2022;
    std::string shown;
    Gen colour = model::property(*bullet, prop::Color);
    if (colour && ox::dml::nullable(*bullet, prop::IsBulletHardColor) == true)
        shown += " fo:color=\"" + hex_colour(fill::effective_colour(*colour)) + "\"";
    if (std::optional<double> height = ox::dml::number_value(*bullet, prop::Height); height && *height > 0)
        shown += " fo:font-size=\"" + number(*height) + "%\"";
    out.bullet = bullet_level(depth + 1, symbol, margin.value_or(0), indent.value_or(0),
                              shown.empty() ? std::string() : "<style:text-properties" + shown + "/>");
    return out;
}

std::string presentation_style(const std::string& name, const std::string& parent, const std::string& inner,
                               const LevelStyle& level) {
    std::string out = "<style:style style:name=\"" + name + "\" style:family=\"presentation\"";
    if (!parent.empty()) out += " style:parent-style-name=\"" + parent + "\"";
    out += "><style:graphic-properties draw:stroke=\"none\" draw:fill=\"none\"" +
           (inner.empty() ? "/>" : ">" + inner + "</style:graphic-properties>");
    if (!level.paragraph.empty()) out += "<style:paragraph-properties" + level.paragraph + "/>";
    if (!level.text.empty()) out += "<style:text-properties" + level.text + "/>";
    return out + "</style:style>";
}

}  // namespace

// A master's title and body styles as the master page's presentation styles,
// named after it as LibreOffice names them: its title and outline levels.
std::string master_presentation_styles(const std::string& name, const gen::GenObject* master) {
    constexpr int kLevels = 9;
    // a style's level as it is (asking the style for one would make it)
    auto level = [&](auto style, int depth) {
        Gen held = master ? model::get(*master, style) : nullptr;
        Gen format = held ? model::property(*held, (prop::Level + std::to_string(depth + 1)).c_str()) : nullptr;
        return format ? level_style(*format, depth) : LevelStyle{};
    };
    std::string out = presentation_style(name + "-title", "", "", level(field::TitleStyle, 0));
    std::vector<LevelStyle> levels;
    std::string bullets;
    for (int depth = 0; depth < kLevels; ++depth) {
        levels.push_back(level(field::BodyStyle, depth));
        bullets += levels.back().bullet;
    }
    // the outline list style's levels beyond the model's, as read
    if (Gen body = master ? model::get(*master, field::BodyStyle) : nullptr)
        bullets += levels_above(ox::kept::noted(*body, kNotedOutlineLevels), kLevels);
    if (!bullets.empty()) bullets = "<text:list-style style:name=\"" + name + "-outline1\">" + bullets + "</text:list-style>";
    for (int depth = 0; depth < kLevels; ++depth)
        out += presentation_style(name + "-outline" + std::to_string(depth + 1),
                                  depth ? name + "-outline" + std::to_string(depth) : "", depth ? "" : bullets,
                                  levels[static_cast<std::size_t>(depth)]);
    return out;
}

namespace {

// The writer's own styles of a master page's date, footer, number or header frame: its presentation
// style's properties (the frame's look) and its paragraphs' (empty: none), of what its first paragraph and
// that paragraph's first text (else its end) set of their own.
struct FieldBodies {
    std::string frame, paragraph;
};

FieldBodies field_bodies(const gen::GenObject& placeholder) {
    FieldBodies out;
    Gen frame = tx::frame_of(placeholder);
    int64_t anchor = en::TextAnchorType::Top;
    if (frame) {
        Gen effective = tx::effective_of(*frame, prop::TextFrameFormat, tx::kTextFrameFormat, tx::effective_frame);
        anchor = ox::dml::int_value(*effective, prop::AnchoringType).value_or(en::TextAnchorType::Top);
    }
    out.frame = std::string("<style:graphic-properties draw:stroke=\"none\" draw:fill=\"none\" draw:textarea-vertical-align=\"") +
                (anchor == en::TextAnchorType::Center ? "middle" : anchor == en::TextAnchorType::Bottom ? "bottom" : "top") + "\"/>";
    Gen paragraphs = frame ? model::get(*frame, field::Paragraphs) : nullptr;
    std::vector<Gen> all = paragraphs ? items(*paragraphs) : std::vector<Gen>{};
    if (all.empty()) return out;
    std::string paragraph, text;
    if (Gen own = model::get(*all.front(), field::ParagraphFormat)) {
        // (start, OpenDocument's default, as none)
        if (std::optional<int64_t> align = ox::dml::int_value(*own, prop::Alignment);
            align == en::TextAlignment::Center || align == en::TextAlignment::Right)
            paragraph += std::string(" fo:text-align=\"") + (*align == en::TextAlignment::Center ? "center" : "end") + "\"";
        for (const auto& [name, attribute] : {std::pair{prop::MarginLeft, "fo:margin-left"}, std::pair{prop::Indent, "fo:text-indent"}})
            if (std::optional<double> length = ox::dml::number_value(*own, name); length && std::isfinite(*length))
                paragraph += std::string(" ") + attribute + "=\"" + pt(*length) + "\"";
    }
    Gen portions = model::get(*all.front(), field::Portions);
    std::vector<Gen> runs = portions ? items(*portions) : std::vector<Gen>{};
    if (Gen own = runs.empty() ? model::get(*all.front(), field::EndParagraphPortionFormat)
                               : model::get(*runs.front(), field::PortionFormat)) {
        if (std::optional<double> size = ox::dml::number_value(*own, prop::FontHeight); size && *size > 0)
            text += " fo:font-size=\"" + pt(*size) + "\"";
        if (Gen font = model::get(*own, field::LatinFont))
            if (std::optional<std::u16string> name = fonts::font_name_of(font.get()); name && !name->empty())
                text += " fo:font-family=\"" + exporting::escaped(utf16_to_utf8(*name)) + "\"";
        if (Gen fills = model::get(*own, field::FillFormat))
            if (fill::Fill paint = fill::effective_fill(*fills); paint.kind == fill::FillKind::solid)
                text += " fo:color=\"" + hex_colour(paint.colour) + "\"";
    }
    if (paragraph.empty() && text.empty()) return out;
    out.paragraph = (paragraph.empty() ? "" : "<style:paragraph-properties" + paragraph + "/>") +
                    (text.empty() ? "" : "<style:text-properties" + text + "/>");
    return out;
}

}  // namespace

std::string effect_properties(const gen::GenObject& shape) { return shadow_properties(shape) + glow_properties(shape); }

std::string master_field_form(const gen::GenObject& placeholder) {
    const FieldBodies bodies = field_bodies(placeholder);
    return bodies.frame + '\n' + bodies.paragraph;
}

namespace {

// The master's presentation styles: as read while the master's styles are.
void Writer::presentation_styles(const std::string& name, const gen::GenObject* master) {
    m_presentation_styles += master ? keep::StylesWritten::master_styles(*master, name) : master_presentation_styles(name, master);
}

// The names of kept automatic styles, among the current styles.
keep::StylesWritten::StyleNamer Writer::kept_style_namer() {
    return [this](const char* family, const std::string& body, const std::string& parent) {
        const std::string_view kind = family;
        const char* prefix = kind == "graphic"        ? "gr"
                             : kind == "presentation" ? "pr"
                             : kind == "paragraph"    ? "P"
                             : kind == "text"         ? "T"
                                                      : "dp";
        return m_styles->name(family, prefix, body, parent);
    };
}

// The styles of a master page's date, footer, number or header frame, named.
Writer::FieldStyles Writer::field_styles(const gen::GenObject& placeholder) {
    const FieldBodies bodies = field_bodies(placeholder);
    FieldStyles out;
    out.frame = m_styles->name("presentation", "pr", bodies.frame);
    if (!bodies.paragraph.empty()) out.paragraph = m_styles->name("paragraph", "P", bodies.paragraph);
    return out;
}

// A master page as LibreOffice makes one of a layout: the master's shapes
// (when the layout shows them) and the layout's under its background, then
// the placeholders whose places and text styles pages take.
void Writer::master_page(XmlWriter& xml, const MasterPage& page) {
    Gen master = page.layout ? model::master_of(m_presentation, *page.layout) : nullptr;
    m_styles = &m_master_styles;
    fill::Fill background = page.layout ? fill::page_background(*page.layout) : fill::Fill{};
    const bool filled = background.kind != fill::FillKind::not_defined && background.kind != fill::FillKind::group;
    // (the definitions the master's background took, while its layout's is the one read)
    if (filled && master) m_taking = kept_page_definitions(*master, *page.layout);
    const std::string props = filled ? fill_properties(background, page_frame()) : " draw:fill=\"none\"";
    m_taking.clear();
    std::string style = m_styles->name(
        "drawing-page", "dp",
        "<style:drawing-page-properties" + keep::StylesWritten::background_size(master.get()) +
            (filled && master ? kept_page_fill(*master, *page.layout, props) : props) + "/>");
    xml.open("style:master-page").attr("style:name", page.name).attr("style:display-name", page.shown);
    xml.attr("style:page-layout-name", "PM1").attr("draw:style-name", style);
    std::vector<const gen::GenObject*> layers;
    if (master && page.layout && model::get_or(*page.layout, field::ShowMasterShapes, true)) layers.push_back(master.get());
    if (page.layout) layers.push_back(page.layout);
    // the shapes of ids as read and those the connectors are glued to named first, as a page's
    m_glue_ids.clear(), m_kept_ids.clear();
    for (const gen::GenObject* layer : layers)
        if (Gen list = model::get(*layer, field::Shapes)) kept_ids(*list, 0);
    for (const gen::GenObject* layer : layers)
        if (Gen list = model::get(*layer, field::Shapes)) glue_targets(*list, 0);
    for (const gen::GenObject* layer : layers)
        if (Gen list = model::get(*layer, field::Shapes))
            for (const Gen& each : items(*list))
                if (!model::get(*each, field::Placeholder)) shape(xml, *each);
    struct Class {
        const char* cls;
        std::vector<int64_t> types;
    };
    const Class classes[] = {{"title", {en::PlaceholderType::Title, en::PlaceholderType::CenteredTitle}},
                             {"outline", {en::PlaceholderType::Body, en::PlaceholderType::Object}},
                             {"header", {en::PlaceholderType::Header}},
                             {"date-time", {en::PlaceholderType::DateAndTime}},
                             {"footer", {en::PlaceholderType::Footer}},
                             {"page-number", {en::PlaceholderType::SlideNumber}}};
    for (const Class& each : classes) {
        const std::string cls = each.cls;
        const bool field = cls != "title" && cls != "outline";
        // the title and outline where the master's stood while they are as read, else where the layout places them
        Gen placeholder = !field && master ? keep::StylesWritten::master_frame(*master, cls) : nullptr;
        if (!placeholder) placeholder = placeholder_on(page.layout, master.get(), each.types);
        if (!placeholder) continue;
        // a date, footer or number frame as read while it shows what it showed
        if (const std::string kept = field && master ? m_kept_styles.master_field(*master, cls, *placeholder, page.name,
                                                                                   kept_style_namer())
                                                     : std::string();
            !kept.empty()) {
            xml.raw(kept);
            continue;
        }
        // a date, footer, number or header frame's text as its own text style's first level sets it
        const FieldStyles styled = field ? field_styles(*placeholder) : FieldStyles{};
        xml.open("draw:frame");
        if (!field) xml.attr("presentation:style-name", page.name + (cls == "title" ? "-title" : "-outline1"));
        else xml.attr("presentation:style-name", styled.frame);
        if (!styled.paragraph.empty()) xml.attr("draw:text-style-name", styled.paragraph);
        xml.attr("presentation:class", cls).attr("presentation:placeholder", "true");
        frame_attributes(xml, *placeholder, sh::frame_of(*placeholder));
        if (!xml.has_attr("draw:layer")) xml.attr("draw:layer", "backgroundobjects");
        xml.open("draw:text-box");
        if (field) {
            xml.open("text:p");
            if (!styled.paragraph.empty()) xml.attr("text:style-name", styled.paragraph);
        }
        if (cls == "header") xml.leaf("presentation:header");
        if (cls == "date-time") xml.leaf("presentation:date-time");
        if (cls == "footer") xml.leaf("presentation:footer");
        if (cls == "page-number") xml.open("text:page-number").text("<number>").close();
        if (field) xml.close();
        xml.close().close();
    }
    if (master) master_notes(xml, *master, page.name);
    xml.close();
    m_styles = &m_page_styles;
    presentation_styles(page.name, master.get());
    if (master) m_presentation_styles += master_notes_style(*master, page.name);
}

std::string page_layout(double width, double height, const char* name);

// A master page's notes page: the one kept of the master it was read of while the notes master shows what
// it showed when read, else the notes master's (where one was kept).
void Writer::master_notes(XmlWriter& xml, const gen::GenObject& master, const std::string& name) {
    if (keep::notes_master_as_read(m_presentation)) {
        xml.raw(m_kept_styles.master_notes(master, name, kept_style_namer()));
        return;
    }
    Gen notes = notes_master_written(master);
    if (!notes) return;
    double width = 0, height = 0;
    if (m_notes_layout.empty() && keep::notes_size(m_presentation, width, height))
        m_notes_layout = page_layout(width, height, "PMNM1");
    xml.open("presentation:notes");
    if (!m_notes_layout.empty()) xml.attr("style:page-layout-name", "PMNM1");
    Gen list = model::get(*notes, field::Shapes);
    for (const Gen& shape : list ? items(*list) : std::vector<Gen>{}) {
        Gen placeholder = model::get(*shape, field::Placeholder);
        const int64_t type = placeholder ? ox::dml::int_value(*placeholder, prop::Type).value_or(-1) : -1;
        const char* cls = type == en::PlaceholderType::SlideImage    ? "page"
                          : type == en::PlaceholderType::Body        ? "notes"
                          : type == en::PlaceholderType::Header      ? "header"
                          : type == en::PlaceholderType::Footer      ? "footer"
                          : type == en::PlaceholderType::DateAndTime ? "date-time"
                          : type == en::PlaceholderType::SlideNumber ? "page-number"
                                                                     : nullptr;
        if (!cls) continue;
        const sh::Frame f = sh::frame_of(*shape);
        const bool page = std::string_view(cls) == "page";
        xml.open(page ? "draw:page-thumbnail" : "draw:frame");
        if (page) xml.attr("presentation:style-name", name + "-title");
        if (std::string_view(cls) == "notes") xml.attr("presentation:style-name", name + "-notes");
        xml.attr("draw:layer", "backgroundobjects").attr("svg:width", pt(f.width)).attr("svg:height", pt(f.height));
        xml.attr("svg:x", pt(f.x)).attr("svg:y", pt(f.y)).attr("presentation:class", cls);
        if (std::string_view(cls) == "notes") xml.attr("presentation:placeholder", "true");
        if (!page) {
            xml.open("draw:text-box");
            if (std::string_view(cls) != "notes") {
                xml.open("text:p");
                if (std::string_view(cls) == "page-number") xml.open("text:page-number").text("<number>").close();
                else xml.leaf("presentation:" + std::string(cls));
                xml.close();
            }
            xml.close();
        }
        xml.close();
    }
    xml.close();
}

// The notes master whose notes page is written for `master` while it no longer shows what it showed when
// read (null: none, or none kept of the master).
Gen Writer::notes_master_written(const gen::GenObject& master) {
    Gen manager = model::get(m_presentation, field::MasterNotesSlideManager);
    Gen notes = manager ? model::get(*manager, field::MasterNotesSlide) : nullptr;
    return notes && keep::StylesWritten::notes_kept(master) ? notes : nullptr;
}

// The presentation style of master page `name`'s notes: the kept one while the notes master shows what it
// showed when read, else its notes style's first level (where a notes page was kept).
std::string Writer::master_notes_style(const gen::GenObject& master, const std::string& name) {
    if (keep::notes_master_as_read(m_presentation)) return keep::StylesWritten::notes_style(master, name);
    Gen notes = notes_master_written(master);
    if (!notes) return {};
    Gen style = model::get(*notes, field::NotesStyle);
    Gen level = style ? model::property(*style, (std::string(prop::Level) + "1").c_str()) : nullptr;
    return presentation_style(name + "-notes", "", "", level ? level_style(*level, 0) : LevelStyle{});
}

// Whether master_notes_style gives master page notes a style, without making its markup.
bool Writer::master_notes_styled(const gen::GenObject& master) {
    return keep::notes_master_as_read(m_presentation) ? keep::StylesWritten::notes_styled(master)
                                                      : notes_master_written(master) != nullptr;
}

Bytes Writer::content() {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + root_open("office:document-content");
    out += m_kept.scripts() + m_kept.content_faces() + "<office:automatic-styles>";
    m_page_styles.write(out);
    m_page_styles.write_lists(out);
    out += unused_lists(m_presentation, 'c', "Lu");
    out += "</office:automatic-styles>" + m_body + "</office:document-content>";
    return Bytes(out.begin(), out.end());
}

std::string page_layout(double width, double height, const char* name) {
    return std::string("<style:page-layout style:name=\"") + name + "\"><style:page-layout-properties fo:margin-top=\"0pt\" "
           "fo:margin-bottom=\"0pt\" fo:margin-left=\"0pt\" fo:margin-right=\"0pt\" fo:page-width=\"" +
           pt(width) + "\" fo:page-height=\"" + pt(height) + "\" style:print-orientation=\"" +
           (width >= height ? "landscape" : "portrait") + "\"/></style:page-layout>";
}

namespace {

// `styles` with each presentation style of master page `name` (its name "<name>-...") that has no display
// name given the one the page shows ("<shown>-..."): LibreOffice finds a parent style by its display name.
std::string display_named(std::string styles, const std::string& name, const std::string& shown) {
    const std::string start = "<style:style style:name=\"" + name + "-";
    for (std::size_t at = styles.find(start); at != std::string::npos; at = styles.find(start, at + start.size())) {
        const std::size_t suffix = at + start.size(), end = styles.find('"', suffix), close = styles.find('>', suffix);
        // (a suffix of a '-': another master page's, whose name this one's begins)
        if (end == std::string::npos || close == std::string::npos || styles.find('-', suffix) < end ||
            styles.substr(at, close - at).find(" style:display-name=") != std::string::npos)
            continue;
        styles.insert(end + 1, " style:display-name=\"" + exporting::escaped(shown) + "-" +
                                   styles.substr(suffix, end - suffix) + "\"");
    }
    return styles;
}

}  // namespace

// office:styles, then the head of office:automatic-styles: the page layout and the kept handout's styles.
std::string Writer::styles_head() const {
    std::vector<keep::StylesWritten::MasterNames> masters;
    for (const MasterPage& each : m_master_pages) {
        Gen master = each.layout ? model::master_of(m_presentation, *each.layout) : nullptr;
        masters.emplace_back(keep::StylesWritten::read_name(master.get()), each.name);
    }
    std::string presentation = m_kept_styles.named_styles(m_common + m_presentation_styles, masters) + m_presentation_styles;
    for (const MasterPage& each : m_master_pages)
        if (each.name != each.shown) presentation = display_named(std::move(presentation), each.name, each.shown);
    return "<office:styles>" + m_common + m_kept_styles.definitions() + m_fill_images + presentation +
           m_page_layouts + m_kept_styles.page_layouts() + m_kept.handout_layout() +
           "</office:styles><office:automatic-styles>" + page_layout(m_width, m_height, "PM1") +
           m_kept_styles.notes_layouts() + m_notes_layout + m_kept.handout_styles();
}

Bytes Writer::styles() {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + root_open("office:document-styles");
    out += m_kept.styles_faces() + styles_head();
    m_master_styles.write(out);
    m_master_styles.write_lists(out);
    out += unused_lists(m_presentation, 's', "MLu");
    out += "</office:automatic-styles>" + m_master_body + "</office:document-styles>";
    return Bytes(out.begin(), out.end());
}

std::string meta_body(const gen::GenObject& presentation) {
    std::string out = "<office:meta><meta:generator>velmora</meta:generator>";
    if (Gen properties = model::get(presentation, field::DocumentProperties)) {
        const std::pair<const char*, const char*> fields[] = {{prop::Title, "dc:title"},
                                                              {prop::Subject, "dc:subject"},
                                                              {prop::Author, "meta:initial-creator"},
                                                              {prop::Comments, "dc:description"}};
        for (const auto& [name, element] : fields)
            if (std::optional<std::string> value = text_value(*properties, name); value && !value->empty())
                out += std::string("<") + element + ">" + exporting::escaped(*value) + "</" + element + ">";
    }
    return out + "</office:meta>";
}

Bytes Writer::meta() {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + root_open("office:document-meta") +
                      meta_body(m_presentation) + "</office:document-meta>";
    return Bytes(out.begin(), out.end());
}

// An empty view's settings, declaring the namespaces it uses as the reader keeps settings read (so read back
// and saved again, they are written alike).
const std::string kSettingsBody = std::string("<office:settings xmlns:office=\"") + ns::office + "\" xmlns:config=\"" +
                                  ns::config + "\"><config:config-item-set config:name=\"ooo:view-settings\"/></office:settings>";

// The settings a document was read with, else an empty view's.
std::string settings_body(const gen::GenObject& presentation) {
    std::string kept = ox::kept::noted(presentation, kNotedSettings);
    return kept.empty() ? kSettingsBody : kept;
}

// The package's thumbnail as LibreOffice keeps one: the first page drawn at most 256 pixels wide or tall, as
// PNG, unwarned; none when there is no page or it cannot be drawn.
Bytes Writer::thumbnail() const {
    if (!m_first_page || !(m_width > 0 && m_height > 0)) return {};
    const double scale = 256 / std::max(m_width, m_height);
    const int32_t columns = std::max(1, static_cast<int32_t>(std::lround(m_width * scale)));
    const int32_t rows = std::max(1, static_cast<int32_t>(std::lround(m_height * scale)));
    try {
        // what drawing the picture warns of is no part of the save
        warnings::Context quiet;
        warnings::Scope scope(quiet);
        exporting::Surface drawn = exporting::raster_slide(*m_first_page, m_width, m_height, columns, rows);
        Bytes png;
        ByteSink sink(png);
        const cairo_status_t status = cairo_surface_write_to_png_stream(
            drawn.get(), &sink_write<CAIRO_STATUS_SUCCESS, CAIRO_STATUS_WRITE_ERROR>, &sink);
        sink.rethrow(status == CAIRO_STATUS_NO_MEMORY);
        return status == CAIRO_STATUS_SUCCESS ? png : Bytes{};
    } catch (const DotNetException&) {
        return {};
    }
}

Bytes Writer::settings() {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + root_open("office:document-settings") +
                      settings_body(m_presentation) + "</office:document-settings>";
    return Bytes(out.begin(), out.end());
}

Bytes Writer::run(const std::vector<int32_t>& numbers) {
    model::slide_size(m_presentation, m_width, m_height);
    Gen list = model::get(m_presentation, field::Dudeze);
    std::vector<Gen> all = list ? items(*list) : std::vector<Gen>{};
    XmlWriter pages;
    int index = 0;
    std::map<const gen::GenObject*, int> written;
    for (int32_t number : numbers)
        if (number >= 1 && static_cast<std::size_t>(number) <= all.size()) {
            if (!m_first_page) m_first_page = all[number - 1];
            written.emplace(all[number - 1].get(), index + 1);
            page(pages, *all[number - 1], ++index);
        }
    XmlWriter body;
    body.open("office:body").open("office:presentation");
    body.raw(m_kept_styles.declarations() + m_own_declarations);
    if (index > 0) body.raw(pages.fragment());
    const std::string shows = show_settings_markup(m_presentation, [&](const gen::GenObject& slide) {
        auto found = written.find(&slide);
        return found == written.end() ? std::string() : "page" + std::to_string(found->second);
    });
    if (!shows.empty()) body.raw(shows);
    body.close().close();
    m_body = body.fragment();
    XmlWriter masters;
    masters.open("office:master-styles");
    if (std::string kept = m_kept.masters(); !kept.empty()) masters.raw(kept);
    if (m_master_pages.empty()) master_name(nullptr);
    for (const MasterPage& each : m_master_pages) master_page(masters, each);
    masters.close();
    m_master_body = masters.fragment();
    m_fill_images = kept_fill_images(m_presentation, [&](const Bytes& data) {
        return m_form == Form::flat ? std::string() : m_pictures[picture_index(data)].name;
    });

    if (m_form == Form::flat) {
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + root_open("office:document");
        out += meta_body(m_presentation) + settings_body(m_presentation) + m_kept.scripts() + m_kept.flat_faces();
        out += styles_head();
        for (const Styles* styles : {&m_master_styles, &m_page_styles}) {
            styles->write(out);
            styles->write_lists(out);
        }
        out += unused_lists(m_presentation, 's', "MLu") + unused_lists(m_presentation, 'c', "Lu");
        out += "</office:automatic-styles>" + m_master_body + m_body + "</office:document>";
        return Bytes(out.begin(), out.end());
    }
    const char* mime = m_form == Form::template_package ? ox::ct::otp : ox::ct::odp;
    std::vector<ox::ZipEntry> entries;
    entries.push_back({"mimetype", Bytes(mime, mime + std::strlen(mime)), true});
    entries.push_back({"content.xml", content(), false});
    entries.push_back({"styles.xml", styles(), false});
    entries.push_back({"meta.xml", meta(), false});
    entries.push_back({"settings.xml", settings(), false});
    Manifest manifest(mime, "1.3");
    for (const char* part : {"content.xml", "styles.xml", "meta.xml", "settings.xml"}) manifest.add(part, ox::ct::odf_xml);
    if (Bytes picture = thumbnail(); !picture.empty()) {
        entries.push_back({"Thumbnails/thumbnail.png", std::move(picture), true});
        manifest.add("Thumbnails/thumbnail.png", "image/png");
    }
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        std::string folder = "Object " + std::to_string(i + 1) + "/";
        if (const std::optional<Folder>& embedded = m_objects[i].embedded) {
            // the replacement picture, then the object's files under its name (an OLE object's one file its name)
            std::string name = "Object " + std::to_string(i + 1), shown = "ObjectReplacements/" + name;
            const Bytes& replacement = m_objects[i].replacement;
            std::string type = media::image_content_type(replacement);
            if (type.empty() || type == "application/octet-stream")
                type = replacement.size() >= 6 && std::memcmp(replacement.data(), "VCLMTF", 6) == 0
                           ? ox::ct::gdi_metafile
                           : "application/octet-stream";
            manifest.add(shown, type);
            if (!m_objects[i].ole) manifest.add(folder, embedded->media_type, true);
            for (const FolderFile& file : embedded->files)
                if (!file.media_type.empty()) manifest.add(m_objects[i].ole ? name : folder + file.name, file.media_type);
            entries.push_back({shown, replacement, type.rfind("image/", 0) == 0});
            for (const FolderFile& file : embedded->files)
                entries.push_back({m_objects[i].ole ? name : folder + file.name, file.data, file.media_type.rfind("image/", 0) == 0});
            continue;
        }
        manifest.add(folder, ox::ct::odc, true).add(folder + "content.xml", ox::ct::odf_xml);
        const ChartObject& object = m_objects[i];
        entries.push_back({folder + "content.xml", object.content, false});
        if (!object.definitions.empty()) {
            manifest.add(folder + "styles.xml", ox::ct::odf_xml);
            std::string styles = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + root_open("office:document-styles") +
                                 "<office:styles>" + object.definitions + "</office:styles></office:document-styles>";
            entries.push_back({folder + "styles.xml", Bytes(styles.begin(), styles.end()), false});
        }
        for (const Picture& p : object.pictures) {
            manifest.add(folder + p.name, p.type);
            entries.push_back({folder + p.name, p.data, true});
        }
    }
    for (const std::vector<Picture>* files : {&m_pictures, &m_media})
        for (const Picture& p : *files) {
            manifest.add(p.name, p.type);
            entries.push_back({p.name, p.data, true});
        }
    m_kept.files(entries, manifest);
    entries.push_back({"META-INF/manifest.xml", manifest.finish(), false});
    return ox::write_zip(entries);
}

}  // namespace

std::string paragraph_state(gen::GenObject& paragraph) {
    Gen effective = tx::effective_of(paragraph, prop::ParagraphFormat, tx::kParagraphFormat, tx::effective_paragraph);
    Gen bullet = model::get(*effective, field::Bullet);
    std::string out = std::to_string(ox::dml::int_value(*effective, prop::Depth).value_or(0)) + " " +
                      std::to_string(bullet ? ox::dml::int_value(*bullet, prop::Type).value_or(-1) : -1) +
                      paragraph_properties(paragraph, nullptr);
    for (const std::string& run : run_properties(paragraph)) out += run;
    return out;
}

Bytes write(const gen::GenObject& presentation, const std::vector<int32_t>& slides, Form form) {
    // a package would hold an encrypted presentation in the clear
    if (!encryption_password(presentation).empty())
        throw DotNetException{"System.NotSupportedException",
                              "An encrypted presentation cannot be saved as an OpenDocument presentation."};
    Writer writer(presentation, form);
    return writer.run(slides);
}

}  // namespace velmora::standin::presentation::odf
