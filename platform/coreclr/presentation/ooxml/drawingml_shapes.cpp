// Shapes as DrawingML: auto shapes, groups, connectors and pictures.
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "gen_shapes_enums_delegates.h"
#include "gen_slides_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "presentation/fill/fill_model.h"
#include "presentation/media/media_model.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/graphic_frame.h"
#include "presentation/ooxml/graphic_zoom.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/package_types.h"
#include "presentation/ooxml/pptx_custom_data.h"
#include "presentation/shapes/geometry_paths.h"
#include "presentation/shapes/shape_geometry.h"
#include "presentation/shapes/shape_locks.h"
#include "presentation/shapes/shape_placement.h"
#include "presentation/shapes/shapes_adjustments.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/model/access.h"
#include "presentation/text/text_model.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace sh = velmora::standin::shapes;
namespace gp = velmora::standin::geometry_paths;
namespace text = velmora::standin::text;
using namespace dml;

namespace {

// Full type names as type_name() returns them. The readers below make their objects from these
// names and write_own_shape compares against them, so a change to one affects both directions.
constexpr const char* kAutoShape = "Velmora.Dudeze.AutoShape";
constexpr const char* kGroupShape = "Velmora.Dudeze.GroupShape";
constexpr const char* kConnector = "Velmora.Dudeze.Connector";
constexpr const char* kPictureFrame = "Velmora.Dudeze.PictureFrame";
constexpr const char* kInk = "Velmora.Dudeze.Ink.Ink";
// The part of an ink shape that holds no ink of its own.
constexpr char kEmptyInk[] = "<inkml:ink xmlns:inkml=\"http://www.w3.org/2003/InkML\"/>";
constexpr const char* kShapeCollection = "Velmora.Dudeze.ShapeCollection";

// Also holds for types derived from `type` or implementing it, unlike the plain name comparisons
// in write_own_shape, which match one class exactly.
bool is_a(const gen::GenObject& shape, const char* type) { return gen::is_assignable(shape.type_name(), type); }

// The items of any model collection that are objects, in order; an item that is null or no object
// is skipped. The result is a copy of the list, so a caller may add to the collection while it
// walks the result. It serves adjustments, pictures and paragraphs as well as shapes.
std::vector<Gen> shapes_in(const gen::GenObject& list) {
    std::vector<Gen> out;
    for (const gen::Value& item : list.items())
        if (Gen shape = model::object_of(item)) out.push_back(shape);
    return out;
}

// ---------------------------------------------------------------- locks

// A lock attribute and the lock property it stands for (the lock classes
// name some differently).
struct LockFlag {
    // Local name of the attribute in the DrawingML locks element, the same for each kind of shape.
    const char* attribute;
    const char* property;
    const char* other;          // the same flag's name in other lock classes (null: none)
    const char* other_classes;  // the lock classes that use `other`
};
constexpr LockFlag kLockFlags[] = {
    {"noGrp", prop::GroupingLocked, nullptr, ""},
    {"noUngrp", prop::UngroupingLocked, nullptr, ""},
    {"noSelect", prop::SelectLocked, nullptr, ""},
    {"noRot", prop::RotateLocked, prop::RotationLocked, "Velmora.Dudeze.PictureFrameLock Velmora.Dudeze.GroupShapeLock"},
    {"noChangeAspect", prop::AspectRatioLocked, nullptr, ""},
    {"noMove", prop::PositionLocked, prop::PositionMove, "Velmora.Dudeze.ConnectorLock"},
    {"noResize", prop::SizeLocked, nullptr, ""},
    {"noEditPoints", prop::EditPointsLocked, nullptr, ""},
    {"noAdjustHandles", prop::AdjustHandlesLocked, nullptr, ""},
    {"noChangeArrowheads", prop::ArrowheadsLocked, nullptr, ""},
    {"noChangeShapeType", prop::ShapeTypeLocked, nullptr, ""},
    {"noTextEdit", prop::TextLocked, nullptr, ""},
    {"noCrop", prop::CropLocked, nullptr, ""}};

// Looks for `lock_type` as a whole word in the space-separated list, so a class name that merely
// starts like a listed one doesn't match. For noRot, a GroupShapeLock is found at the second word
// and gives the other name, while a lock class outside the list gets `property`.
const char* lock_name(const LockFlag& flag, std::string_view lock_type) {
    if (!flag.other) return flag.property;
    std::string_view classes = flag.other_classes;
    for (std::size_t at = 0; at < classes.size();) {
        // The last word has no space after it: find returns npos, which min cuts to the end of the
        // list. The next start is then one past the end and the loop stops.
        std::size_t end = std::min(classes.find(' ', at), classes.size());
        if (classes.substr(at, end - at) == lock_type) return flag.other;
        at = end + 1;
    }
    return flag.property;
}

}  // namespace

// Writes into the element the caller has just opened. The locks element is opened at the first
// flag that has a value, so a shape with a lock object but no flag set gets no empty element.
void write_locks(XmlWriter& xml, const gen::GenObject& shape, const char* element) {
    Gen lock = model::get(shape, field::ShapeLock);
    if (!lock) return;
    bool open = false;
    for (const LockFlag& flag : kLockFlags) {
        // a lock set, or one cleared as read or set
        std::optional<bool> set = bool_value(*lock, lock_name(flag, lock->type_name()));
        // Unset and false are different here: an unset flag writes nothing, a flag set to false
        // writes "0". That keeps an explicit "0" that was read from disappearing on the way back.
        if (!set) continue;
        if (!open) xml.open(element);
        open = true;
        xml.attr(flag.attribute, *set ? "1" : "0");
    }
    if (open) xml.close();
}

// The counterpart of write_locks, using the same table and naming rule. The shape's lock is asked
// for only when the element is there, and an attribute that is missing leaves its property
// untouched rather than setting it to false.
void read_locks(const XmlNode& holder, gen::GenObject& shape, const char* element) {
    XmlNode node = holder.child(ns::a, element);
    if (!node) return;
    Gen lock = sh::lock_of(shape);
    for (const LockFlag& flag : kLockFlags) {
        std::optional<bool> value = node.bool_attr(flag.attribute);
        if (!value) continue;
        const char* name = lock_name(flag, lock->type_name());
        lock->set(name, *value);
    }
}

namespace {

// ---------------------------------------------------------------- shape style

// The style references of a geometry shape that has a style: the theme's
// line, fill and effect styles by index and the font collection, each with
// its colour; what was never set is the default a new shape has. A shape
// read without one keeps none.
struct StyleRef {
    // Written with its prefix; read_style skips the two characters of "a:" to get the local name.
    const char* element;
    const char* index;
    const char* colour;
};
// The order is the one the schema demands inside p:style, and write_style follows the table, so
// entries must not be reordered.
constexpr StyleRef kStyleRefs[] = {{"a:lnRef", prop::LineStyleIndex, prop::LineColor},
                                   {"a:fillRef", prop::FillStyleIndex, prop::FillColor},
                                   {"a:effectRef", prop::EffectStyleIndex, prop::EffectColor},
                                   {"a:fontRef", prop::FontCollectionIndex, prop::FontColor}};

// Writes the four references in one go, because the schema requires all of them once p:style is
// present. Whatever the style object lacks, or all of it when there is no style object, is filled
// with the default of a new shape.
void write_style(XmlWriter& xml, PartSink& sink, const gen::GenObject& shape) {
    if (!fill::has_style(shape)) return;
    bool connector = model::node(&shape)->kind() == model::Kind::connector;
    Gen style = model::get(shape, field::ShapeStyle);
    xml.open("p:style");
    for (const StyleRef& ref : kStyleRefs) {
        xml.open(ref.element);
        std::optional<int64_t> index = style ? int_value(*style, ref.index) : std::nullopt;
        if (std::string_view(ref.index) == prop::FontCollectionIndex) {
            // The font reference has an enumeration token as its index, not a number, so it takes
            // its own path; with no token to write it falls back to "minor".
            const char* token = en::FontCollectionIndex::to_xml(index);
            xml.attr("idx", token ? token : "minor");
        } else {
            int64_t fallback = ref.index[0] == 'L' ? (connector ? 1 : 2) : ref.index[0] == 'F' ? (connector ? 0 : 1) : 0;
            // written as set; read back within 0 to 65535
            if (index) within(*index, int64_t{0}, int64_t{0xFFFF}, *style, ref.index, sink);
            xml.attr("idx", index.value_or(fallback));
        }
        Gen colour = style ? model::property(*style, ref.colour) : nullptr;
        // Three outcomes: a colour that is set is written; without one the default colour of the
        // reference is written; but where read_style noted that the reference came without a
        // colour, nothing is written inside it.
        if (colour && has_colour(*colour)) {
            write_colour(xml, *colour);
        } else if (!style || kept::noted(*style, std::string(ref.element) + "/colourless").empty()) {
            // the style's own colour (a reference read without one stays so)
            gen::GenObject fallback("Velmora.Dudeze.ColorFormat");
            fill::set_style_reference(fallback, ref.colour);
            write_colour(xml, fallback);
        }
        xml.close();
    }
    xml.close();
}

// A missing p:style is recorded with Unstyled, so that the shape is told apart from a new one
// whose style was merely never touched. Within a style, a missing reference or an index outside 0
// to 65535 leaves the property unset, and write_style then gives its default.
void read_style(const XmlNode& node, PartSource& source, gen::GenObject& shape) {
    if (!node) return model::set(shape, field::Unstyled, true);
    Gen style = sub(shape, prop::ShapeStyle, "Velmora.Dudeze.ShapeStyle");
    for (const StyleRef& ref : kStyleRefs) {
        XmlNode r = node.child(ns::a, ref.element + 2);
        if (!r) continue;
        if (std::string_view(ref.index) == prop::FontCollectionIndex) {
            // an enumeration of bytes: held as its unsigned member value
            if (std::optional<std::string> token = r.attr("idx")) {
                if (std::optional<int64_t> member = en::FontCollectionIndex::from_xml(*token))
                    model::set(*style, of::ShapeStyle::FontCollectionIndex, static_cast<uint64_t>(*member));
                else
                    source.warn("unknown value of idx dropped");
            }
        } else if (std::optional<int64_t> index = r.int_attr("idx"); index && *index >= 0 && *index <= 0xFFFF) {
            // Only the fill index is held as a signed number; the line and effect indexes are held
            // unsigned. The value's variant type has to match the property's, and the font index,
            // which also starts with F, can't reach this line.
            if (ref.index[0] == 'F')
                style->set(ref.index, *index);
            else
                style->set(ref.index, static_cast<uint64_t>(*index));
        }
        // The colour goes into a fresh object that is attached only if the reference really had
        // one. Otherwise the note is left under the reference's own element name, the same key
        // write_style looks up.
        auto colour = gen::make_object("Velmora.Dudeze.ColorFormat");
        if (read_colour(r, *colour, source))
            style->set(ref.colour, ObjectPtr(colour));
        else
            kept::note(*style, std::string(ref.element) + "/colourless", "read");
    }
}

// ---------------------------------------------------------------- writing

void write_placeholder(XmlWriter& xml, const gen::GenObject& shape) {
    // A shape without a placeholder object writes nothing, which is what makes it an ordinary
    // shape to a reader. The attributes the model has no property for come back from the kept ones
    // at the end, before the element closes.
    Gen ph = model::get(shape, field::Placeholder);
    if (!ph) return;
    xml.open("p:ph");
    // Left out at their defaults: obj, horz and full.
    std::optional<int64_t> type = int_value(*ph, prop::Type);
    if (type != en::PlaceholderType::Object)
        if (const char* token = en::PlaceholderType::to_xml(type)) xml.attr("type", token);
    std::optional<int64_t> orient = int_value(*ph, prop::Orientation);
    if (orient != en::Orientation::Horizontal)
        if (const char* token = en::Orientation::to_xml(orient)) xml.attr("orient", token);
    std::optional<int64_t> size = int_value(*ph, prop::Size);
    if (size != en::PlaceholderSize::Full)
        if (const char* token = en::PlaceholderSize::to_xml(size)) xml.attr("sz", token);
    // Index 0 is the default and is left out, as read_c_nv_pr starts from 0 when the attribute is
    // missing.
    if (std::optional<int64_t> index = int_value(*ph, prop::Index); index && *index > 0) xml.attr("idx", *index);
    kept::write_attributes(xml, *ph, "ph");
    xml.close();
}

// p:cNvPr: the shape's id among its page's, name, description, hidden flag and title, and its hyperlinks.
void write_c_nv_pr(XmlWriter& xml, PartSink& sink, gen::GenObject& shape, const char* element = "p:cNvPr") {
    // The id and name attributes are required by the schema, so both are written even when the
    // name was never set. The element name is a parameter because an ink shape writes the same
    // content as p14:cNvPr.
    xml.open(element).attr("id", model::shape_id_of(shape)).attr("name", text_value(shape, prop::Name).value_or(""));
    if (std::optional<std::string> alt = text_value(shape, prop::AlternativeText); alt)  // empty too where read so
        xml.attr("descr", *alt);
    if (model::find(shape, field::Hidden).value_or(false)) xml.attr("hidden", "1");
    if (std::optional<std::string> title = text_value(shape, prop::AlternativeTextTitle); title && !title->empty())
        xml.attr("title", *title);
    // The order click, hover, extension list is fixed by the schema.
    write_hyperlink(xml, sink, shape, prop::HyperlinkClick, "a:hlinkClick");
    write_hyperlink(xml, sink, shape, prop::HyperlinkMouseOver, "a:hlinkHover");
    kept::write_extensions(xml, sink, shape, "cNvPr/extLst", "a:extLst");
    xml.close();
}

// The non-visual part shared by shapes, groups, connectors and pictures: `outer` holds p:cNvPr,
// then `inner` with the locks, then p:nvPr. `inner_content` is called after the locks and inside
// `inner`, which is where a connector's ends belong in the schema.
void write_nv(XmlWriter& xml, PartSink& sink, gen::GenObject& shape, const char* outer, const char* inner,
              const char* locks, const std::function<void()>& inner_content = {}) {
    xml.open(outer);
    write_c_nv_pr(xml, sink, shape);
    xml.open(inner);
    // Attributes have to be written before any child element, so the text box flag comes before
    // the locks. It exists on p:cNvSpPr alone, hence the test of the element name.
    if (std::string_view(inner) == "p:cNvSpPr" && model::find(shape, field::IsTextBox).value_or(false))
        xml.attr("txBox", "1");
    write_locks(xml, shape, locks);
    if (inner_content) inner_content();
    xml.close();
    xml.open("p:nvPr");
    kept::write_attributes(xml, shape, "nvPr");
    write_placeholder(xml, shape);
    // Placeholder, sound or movie, customer data and extensions follow in the order the schema
    // gives for p:nvPr; each one writes nothing when the shape has none.
    kept::write(xml, sink, shape, "nvPr/played");
    write_customer_data(xml, sink, shape);
    kept::write_extensions(xml, sink, shape, "nvPr/extLst", "p:extLst");
    xml.close();
    xml.close();
}

// Writes the frame as it is stored, and for a group also the box its children's coordinates refer
// to. Rotation and flips are left out when they have no effect, since read_xfrm reads a missing
// one as zero or false.
void write_xfrm(XmlWriter& xml, const gen::GenObject& shape, const char* element, bool group) {
    // a placeholder that takes its frame from the one it fills keeps doing so
    if (!shape.has(prop::X) && model::get(shape, field::Placeholder)) return;
    sh::Frame f = sh::stored_frame(shape);
    xml.open(element);
    if (int64_t rot = angle(f.rotation)) xml.attr("rot", rot);
    if (sh::flipped(f.flip_h)) xml.attr("flipH", "1");
    if (sh::flipped(f.flip_v)) xml.attr("flipV", "1");
    xml.open("a:off").attr("x", emu(f.x)).attr("y", emu(f.y)).close();
    xml.open("a:ext").attr("cx", emu(f.width)).attr("cy", emu(f.height)).close();
    if (group) {
        // a:chOff and a:chExt give the coordinate space of the children. With the group's own
        // offset and extent they define the scaling that fit_children applies when the group is
        // read.
        sh::ChildSpace space = sh::stored_child_space(shape);
        xml.open("a:chOff").attr("x", emu(space.x)).attr("y", emu(space.y)).close();
        xml.open("a:chExt").attr("cx", emu(space.width)).attr("cy", emu(space.height)).close();
    }
    xml.close();
}

// Writes the model's paths with empty guide, handle and connection site lists and a text rectangle
// that covers the whole shape. What a geometry read from a file had in those lists is not in the
// model; it survives only through the kept markup that write_geometry prefers.
void write_custom_geometry(XmlWriter& xml, const gen::GenObject& shape, const sh::Frame& frame) {
    std::vector<ObjectPtr> paths = gp::custom_paths(shape);
    // the paths in the box they were read or set in, which a reader scales to the frame
    const gp::PathBox box = gp::path_box(shape, frame.width, frame.height);
    xml.open("a:custGeom").leaf("a:avLst").leaf("a:gdLst").leaf("a:ahLst").leaf("a:cxnLst");
    xml.open("a:rect").attr("l", "l").attr("t", "t").attr("r", "r").attr("b", "b").close();
    xml.open("a:pathLst");
    for (const ObjectPtr& item : paths) {
        auto path = std::dynamic_pointer_cast<gen::GenObject>(item);
        if (!path) continue;
        // All paths get the same box, because read_custom has already scaled each path from its
        // own box to the shape's.
        xml.open("a:path").attr("w", emu(box.width)).attr("h", emu(box.height));
        gen::Value mode = path->get(prop::FillMode);
        // The normal mode writes no attribute, as it is the default; none and the four shading
        // modes each have a token.
        if (auto* m = std::get_if<uint64_t>(&mode); m && *m == sh::fill_mode::none) xml.attr("fill", "none");
        if (auto* m = std::get_if<uint64_t>(&mode); m && *m != sh::fill_mode::none && *m != sh::fill_mode::normal) {
            const std::pair<uint8_t, const char*> modes[] = {{sh::fill_mode::lighten, "lighten"},
                                                            {sh::fill_mode::lighten_less, "lightenLess"},
                                                            {sh::fill_mode::darken, "darken"},
                                                            {sh::fill_mode::darken_less, "darkenLess"}};
            for (const auto& [v, token] : modes)
                if (*m == v) xml.attr("fill", token);
        }
        if (model::find(*path, field::Stroke) == std::optional<bool>(false)) xml.attr("stroke", "0");
        auto point = [&](float x, float y) { xml.open("a:pt").attr("x", emu(x)).attr("y", emu(y)).close(); };
        // A segment with fewer numbers than its command needs is passed over, so the file never
        // gets a command with missing points. Numbers beyond those needed are ignored.
        for (const gp::Segment& s : gp::segments_of(*path)) {
            const std::vector<float>& d = s.data;
            switch (s.command) {
                case gp::command::close:
                    xml.leaf("a:close");
                    break;
                case gp::command::move_to:
                case gp::command::line_to:
                    if (d.size() < 2) break;
                    xml.open(s.command == gp::command::move_to ? "a:moveTo" : "a:lnTo");
                    point(d[0], d[1]);
                    xml.close();
                    break;
                case gp::command::quad_bezier_to:
                case gp::command::cubic_bezier_to: {
                    // Numbers, not points: a quadratic curve has one control point and an end
                    // point, so 4 numbers, and a cubic one has two control points and an end
                    // point, so 6.
                    std::size_t n = s.command == gp::command::quad_bezier_to ? 4 : 6;
                    if (d.size() < n) break;
                    xml.open(n == 4 ? "a:quadBezTo" : "a:cubicBezTo");
                    for (std::size_t i = 0; i < n; i += 2) point(d[i], d[i + 1]);
                    xml.close();
                    break;
                }
                case gp::command::arc_to:
                    if (d.size() < 4) break;
                    // The model holds an arc's full width and height, the file its radii, so both
                    // are halved here; read_custom doubles them. An arc 80 wide and 40 high is
                    // written with radii of 40 and 20.
                    xml.open("a:arcTo")
                        .attr("wR", emu(d[0] / 2))
                        .attr("hR", emu(d[1] / 2))
                        .attr("stAng", angle(d[2]))
                        .attr("swAng", angle(d[3]))
                        .close();
                    break;
                default:
                    break;
            }
        }
        xml.close();
    }
    xml.close();
    xml.close();
}

// What the writer gives of a custom geometry: while it gives what it gave as
// the geometry was read, the geometry is written as read (its guides, text
// rectangle and paths in their own coordinates).
constexpr const char* kKeptCustom = "custGeom";
// Runs the real writer into a throwaway document, so the guard changes exactly when the output for
// the geometry would. Any change to write_custom_geometry changes guards made at reading and at
// writing alike, which keeps them comparable within one run.
std::string custom_guard(const gen::GenObject& shape, const sh::Frame& frame) {
    XmlWriter xml;
    write_custom_geometry(xml, shape, frame);
    Bytes bytes = xml.finish();
    return std::string(bytes.begin(), bytes.end());
}

// Three cases: no geometry at all, so a placeholder goes on inheriting; custom paths, as read if
// unchanged and otherwise rebuilt; or a preset with its adjustments. Paths take precedence over
// the shape type.
void write_geometry(XmlWriter& xml, const gen::GenObject& shape, const sh::Frame& frame) {
    gen::Value paths = shape.get(prop::GeometryPaths);
    // a shape that never had a shape type (a placeholder) follows the one it fills
    if (!shape.has(prop::ShapeType) && !std::holds_alternative<ObjectPtr>(paths)) return;
    int64_t type = sh::shape_type_of(shape);
    if (std::holds_alternative<ObjectPtr>(paths) || type == en::ShapeType::Custom) {
        // The guard means writing the whole geometry once, so it is only computed for a shape that
        // has kept markup at all. The assignment inside the call lets the write below use the same
        // guard.
        if (std::string guard; shape.has(prop::KeptXml) &&
                               kept::holds(shape, kKeptCustom, guard = custom_guard(shape, frame)))
            kept::write(xml, shape, kKeptCustom, guard);
        else
            write_custom_geometry(xml, shape, frame);
        return;
    }
    const char* token = en::ShapeType::to_xml(type);
    // A type that has no preset token becomes a rectangle, as the attribute is required.
    xml.open("a:prstGeom").attr("prst", token ? token : "rect");
    xml.open("a:avLst");
    if (Gen list = model::get(shape, field::Adjustments)) {
        for (const Gen& value : shapes_in(*list)) {
            std::optional<std::string> name = text_value(*value, prop::Name);
            if (!name) continue;
            // Each adjustment becomes a constant guide: a raw value of 25000 is written as "val
            // 25000", the one form of formula that guide_value reads back. An adjustment without a
            // name can't be referred to and is skipped.
            xml.open("a:gd").attr("name", *name).attr("fmla", "val " + std::to_string(model::find(*value, field::RawValue).value_or(0)));
            xml.close();
        }
    }
    xml.close();
    xml.close();
}

// p:spPr: the frame, geometry, fill and line.

void write_sp_pr(XmlWriter& xml, PartSink& sink, const gen::GenObject& shape, const char* element, bool group) {
    // The children follow the order the schema fixes: frame, geometry, fill, line, effects,
    // three-dimensional properties, extensions. A group has neither geometry nor line of its own,
    // so `group` leaves out both and asks write_xfrm for the child space instead.
    xml.open(element);
    enum_attr(xml, "bwMode", shape, prop::BlackWhiteMode, en::BlackWhiteMode::xml);
    write_xfrm(xml, shape, "a:xfrm", group);
    if (!group) write_geometry(xml, shape, sh::frame_of(shape));
    if (Gen fill = model::get(shape, field::FillFormat)) write_fill(xml, sink, *fill);
    if (!group)
        if (Gen line = model::get(shape, field::LineFormat)) write_line(xml, sink, *line);
    // The schema allows an effect list or an effect graph, not both. Effects set in the model win,
    // and the graph kept from reading is written only while there are none.
    Gen effects = model::get(shape, field::EffectFormat);
    if (effects && has_effects(*effects))
        write_effects(xml, sink, *effects);
    else
        kept::write(xml, sink, shape, "spPr/effectDag");
    if (Gen three_d = model::get(shape, field::ThreeDFormat)) write_three_d(xml, *three_d);
    kept::write_extensions(xml, sink, shape, "spPr/extLst", "a:extLst");
    xml.close();
}

// Declared ahead because groups contain shapes: write_group goes through write_shapes back to
// write_shape.
void write_shape(XmlWriter& xml, PartSink& sink, gen::GenObject& shape);

// `text`: the text frame written as its body (null: its own).
void write_auto_shape(XmlWriter& xml, PartSink& sink, gen::GenObject& shape, const gen::GenObject* text = nullptr) {
    // A body handed in by the caller replaces the shape's own text in the output without changing
    // the shape.
    xml.open("p:sp");
    write_nv(xml, sink, shape, "p:nvSpPr", "p:cNvSpPr", "a:spLocks");
    write_sp_pr(xml, sink, shape, "p:spPr", false);
    write_style(xml, sink, shape);
    // `own` keeps the shape's text frame alive for as long as the plain pointer below is used.
    Gen own = text ? nullptr : model::get(shape, field::TextFrame);
    if (const gen::GenObject* frame = text ? text : own.get()) write_text_body(xml, sink, *frame, "p:txBody");
    xml.close();
}

// The children come after the group's properties and are written through write_shapes, so nested
// groups and kept alternates inside them are handled as they are at the top level.
void write_group(XmlWriter& xml, PartSink& sink, gen::GenObject& group) {
    xml.open("p:grpSp");
    write_nv(xml, sink, group, "p:nvGrpSpPr", "p:cNvGrpSpPr", "a:grpSpLocks");
    write_sp_pr(xml, sink, group, "p:grpSpPr", true);
    if (Gen list = model::get(group, field::Shapes)) write_shapes(xml, sink, *list);
    xml.close();
}

// Whether `shape` has connection site `site`; a shape of custom geometry is
// taken to have it.
bool has_site(const gen::GenObject& shape, int64_t site) {
    // The site must fit an unsigned 32-bit number before it can be looked up, so a negative index
    // never counts as a site, not even on custom geometry.
    if (site < 0 || site > UINT32_MAX) return false;
    if (shape.has(prop::GeometryPaths)) return true;
    sh::Point at;
    return sh::site_on_slide(shape, static_cast<uint32_t>(site), at);
}

// Whether a shape of the page `shape` is on (through its groups) has id `id`.
bool page_holds_id(const gen::GenObject& shape, uint32_t id) {
    // Searches the whole page level by level, not just the group the shape is in. A shape that is
    // on no page finds nothing.
    Gen page = sh::slide_of(shape);
    std::vector<Gen> pending;
    if (Gen list = page ? model::get(*page, field::Shapes) : nullptr) pending = shapes_in(*list);
    // Walks by index because the list grows inside the loop: push_back may move the elements,
    // which would break an iterator or a reference.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (model::shape_id_of(*pending[i]) == id) return true;
        if (Gen inner = sh::is_group(*pending[i]) ? model::get(*pending[i], field::Shapes) : nullptr)
            for (Gen& child : shapes_in(*inner)) pending.push_back(std::move(child));
    }
    return false;
}

// Where an end connected at no site (an index below 0, as LibreOffice writes
// a shape glued as a whole) is kept as read, its shape's id noted beside it.
std::string siteless_place(std::string_view local) { return "cNvCxnSpPr/" + std::string(local); }

// Writes one end of a connector. The id comes from the target as it is now, not from the file, so
// a connection stays right when shape ids have been given anew. An end without a target normally
// writes nothing.
void write_connection(XmlWriter& xml, PartSink& sink, const gen::GenObject& connector, const char* element,
                      const char* shape_name, const char* site_name) {
    Gen target = model::property(connector, shape_name);
    int64_t site = int_value(connector, site_name).value_or(0);
    // a connection site is held by a connected end alone, at a site its shape
    // has (the reader leaves an end at another unconnected): else the first
    if (!target) {
        within(site, int64_t{0}, int64_t{0}, connector, site_name, sink);
        // an end read at no site, while its shape is on the page
        const std::string place = siteless_place(element + 2), id = kept::noted(connector, place + "#id");
        // The note is made by read_connector only for ids from 0 to the largest 32-bit value, so
        // the conversion can neither fail nor lose digits. If the shape with that id has left the
        // page, the end is dropped rather than pointing at nothing.
        if (!id.empty() && page_holds_id(connector, static_cast<uint32_t>(std::stoul(id))))
            kept::write(xml, connector, place, id);
        return;
    }
    // A site can vanish after it was set, for instance when the target gets another shape type.
    // The connection itself is kept and moved to site 0, with a warning.
    if (!has_site(*target, site)) {
        sink.warn(clamped_warning(connector, site_name));
        site = 0;
    }
    xml.open(element).attr("id", model::shape_id_of(*target)).attr("idx", site).close();
}

void write_connector(XmlWriter& xml, PartSink& sink, gen::GenObject& connector) {
    xml.open("p:cxnSp");
    // The ends are passed as a callback so that they land inside p:cNvCxnSpPr after the locks,
    // start before end.
    write_nv(xml, sink, connector, "p:nvCxnSpPr", "p:cNvCxnSpPr", "a:cxnSpLocks", [&] {
        write_connection(xml, sink, connector, "a:stCxn", prop::StartShapeConnectedTo, prop::StartShapeConnectionSiteIndex);
        write_connection(xml, sink, connector, "a:endCxn", prop::EndShapeConnectedTo, prop::EndShapeConnectionSiteIndex);
    });
    write_sp_pr(xml, sink, connector, "p:spPr", false);
    write_style(xml, sink, connector);
    xml.close();
}

// The picture fill stands between the non-visual part and the shape properties, as the schema
// orders them. A frame without a format object still gets a p:blipFill, written from an empty
// format, because the element is required.
void write_picture(XmlWriter& xml, PartSink& sink, gen::GenObject& frame) {
    xml.open("p:pic");
    write_nv(xml, sink, frame, "p:nvPicPr", "p:cNvPicPr", "a:picLocks");
    Gen format = model::get(frame, field::PictureFormat);
    Gen image = model::get(frame, field::Image);
    auto empty = gen::make_object("Velmora.Dudeze.PictureFillFormat");
    write_picture_fill(xml, sink, format ? *format : *empty, "p:blipFill", image.get());
    write_sp_pr(xml, sink, frame, "p:spPr", false);
    write_style(xml, sink, frame);
    xml.close();
}

// The note on an ink shape read of its InkML part's name, written under it where free.
constexpr const char* kInkPartRead = "ink/part";

// An ink shape as PowerPoint 2010 writes it: p:contentPart relating its
// InkML part, with its names and frame in p14 elements, in a choice that
// requires p14 (older readers leave it out).
void write_ink(XmlWriter& xml, PartSink& sink, gen::GenObject& ink) {
    Bytes part = model::get(ink, field::InkData);
    // An ink shape with no data still needs a part for its relationship to point to, so it gets an
    // empty ink document. The last character of the array is the string's terminating zero and is
    // left out.
    if (part.empty()) part.assign(std::begin(kEmptyInk), std::end(kEmptyInk) - 1);
    // The part is added first because its relationship id is needed for the r:id attribute below.
    std::string id = sink.add_part_as(kept::noted(ink, kInkPartRead), "/ppt/ink/ink", ".xml", ct::ink, rel::custom_xml,
                                      [&](PartSink&) { return part; });
    xml.open("mc:AlternateContent").attr("xmlns:mc", ns::mc);
    xml.open("mc:Choice").attr("xmlns:p14", ns::p14).attr("Requires", "p14");
    xml.open("p:contentPart");
    enum_attr(xml, "p14:bwMode", ink, prop::BlackWhiteMode, en::BlackWhiteMode::xml);
    xml.attr("r:id", id);
    xml.open("p14:nvContentPartPr");
    write_c_nv_pr(xml, sink, ink, "p14:cNvPr");
    xml.leaf("p14:cNvContentPartPr").leaf("p14:nvPr");
    xml.close();
    write_xfrm(xml, ink, "p14:xfrm", false);
    xml.close().close();  // contentPart, Choice
    // The fallback has to follow the closed choice inside the same mc:AlternateContent.
    frames::write_picture_fallback(xml, sink, ink);  // older readers show what velmora draws
    xml.close();  // AlternateContent
}

// The mc:AlternateContent a shape was read from as its fallback (the choices
// no reader takes in), written back while the writer gives the shape as read.
constexpr const char* kKeptAlternate = "alternate";

void write_own_shape(XmlWriter& xml, PartSink& sink, gen::GenObject& shape);

// A shape that was read from a fallback is written as its whole original block while its own
// markup is still what it was after reading; a change to the shape drops the block and writes the
// shape itself. The markup is only produced for the comparison when a block is kept.
void write_shape(XmlWriter& xml, PartSink& sink, gen::GenObject& shape) {
    if (shape.has(prop::KeptXml) && kept::holds_any(shape, kKeptAlternate))
        if (std::string guard = frames::shape_guard(shape); kept::holds(shape, kKeptAlternate, guard)) {
            kept::write(xml, sink, shape, kKeptAlternate, guard);
            return;
        }
    write_own_shape(xml, sink, shape);
}

// Chooses the writer by type. Groups and connectors are matched by interface, the others by exact
// class, so a class derived from a picture frame goes on to the graphic frame writers. The zoom
// writer is asked before the general one, and a shape that neither takes is reported and left out.
void write_own_shape(XmlWriter& xml, PartSink& sink, gen::GenObject& shape) {
    if (shape.type_name() == kInk)
        write_ink(xml, sink, shape);
    else if (is_a(shape, "Velmora.Dudeze.IGroupShape"))
        write_group(xml, sink, shape);
    else if (is_a(shape, "Velmora.Dudeze.IConnector"))
        write_connector(xml, sink, shape);
    else if (shape.type_name() == kPictureFrame)
        write_picture(xml, sink, shape);
    else if (shape.type_name() == kAutoShape)
        write_auto_shape(xml, sink, shape);
    else if (write_zoom_frame(xml, sink, shape))
        return;
    else if (!write_graphic_frame(xml, sink, shape))
        sink.warn("a shape of kind " + std::string(shape.type_name()) + " not written");
}

// ---------------------------------------------------------------- reading

// What a part's shapes refer to by id (connector ends), resolved once every shape is read.
struct Reading {
    // Where two shapes have the same id the later one wins here, while `ids` holds both, so that
    // keep_read_ids can see the clash.
    std::map<int64_t, Gen> by_id;
    std::vector<std::pair<int64_t, Gen>> ids;  // each shape with the id its part gives it, in order
    std::vector<std::pair<Gen, XmlNode>> alternates;  // each shape read from a fallback, with its block
    std::vector<std::pair<Gen, XmlNode>> fallbacks;   // each shape read from a choice, with the fallback's content
    struct End {
        // Both names are the connector's properties to set once `id` is resolved; `id` and `site`
        // are as the file gave them and unchecked until then.
        Gen connector;
        const char* shape_name;
        const char* site_name;
        int64_t id, site;
    };
    std::vector<End> ends;
};

// Declared ahead because read_group reads its children with it.
void read_into(const XmlNode& tree, PartSource& source, gen::GenObject& shapes, Reading& reading);

// Puts a new shape at the end of the list, with its ids, as a new shape of the API does.
void place(gen::GenObject& list, const Gen& shape) {
    // The id drawn here is provisional. Once the whole part is read, keep_read_ids puts the file's
    // id in its place where that is usable.
    list.add_item(ObjectPtr(shape));
    model::renew_shape_id(*shape);
    sh::unique_id(*shape);
}

// Reads what write_nv writes, apart from the locks and the kind-specific element, which the
// callers handle. `nv_ns` is the namespace of the direct children of `nv`; their own content stays
// in the usual namespaces. Without a cNvPr nothing is read, the placeholder included.
void read_c_nv_pr(const XmlNode& nv, PartSource& source, gen::GenObject& shape, Reading& reading,
                  const char* nv_ns = ns::p) {
    XmlNode c = nv.child(nv_ns, "cNvPr");
    // The attributes that follow are set only when present, so a missing one stays unset and is
    // not written back as empty, apart from the required name.
    if (!c) return;
    if (std::optional<std::string> name = c.attr("name")) set_text(shape, prop::Name, *name);
    if (std::optional<std::string> alt = c.attr("descr")) set_text(shape, prop::AlternativeText, *alt);
    if (std::optional<std::string> title = c.attr("title")) set_text(shape, prop::AlternativeTextTitle, *title);
    if (std::optional<bool> hidden = c.bool_attr("hidden")) model::set(shape, field::Hidden, *hidden);
    if (std::optional<int64_t> id = c.int_attr("id")) {
        // Both records are needed: the map resolves connections by id, and the list remembers each
        // holder of an id, in order, for the check for duplicates.
        reading.by_id[*id] = shape.shared_from_this();
        reading.ids.emplace_back(*id, shape.shared_from_this());
    }
    read_hyperlink(c.child(ns::a, "hlinkClick"), source, shape, prop::HyperlinkClick);
    read_hyperlink(c.child(ns::a, "hlinkHover"), source, shape, prop::HyperlinkMouseOver);
    kept::keep_extensions(shape, "cNvPr/extLst", c.child(ns::a, "extLst"), source);
    read_customer_data(nv.child(nv_ns, "nvPr").child(ns::p, "custDataLst"), source, shape);
    // The empty list says that no attribute of p:nvPr is read into the model, so all are kept; for
    // the placeholder below, the four that are read are named and excluded.
    kept::keep_attributes(shape, "nvPr", nv.child(nv_ns, "nvPr"), {});
    // a picture's sound or movie of the forms no media frame reads
    std::vector<XmlNode> played;
    for (const char* element : {"wavAudioFile", "quickTimeFile"})
        if (XmlNode node = nv.child(nv_ns, "nvPr").child(ns::a, element)) played.push_back(node);
    kept::keep(shape, "nvPr/played", played, source);
    kept::keep_extensions(shape, "nvPr/extLst", nv.child(nv_ns, "nvPr").child(ns::p, "extLst"), source);
    XmlNode ph = nv.child(nv_ns, "nvPr").child(ns::p, "ph");
    if (!ph) return;
    auto placeholder = gen::make_object("Velmora.Dudeze.Placeholder");
    // The defaults of the standard are set first and the attributes read over them, so a bare p:ph
    // becomes an object placeholder of full size, horizontal, with index 0. write_placeholder
    // leaves out these same values.
    placeholder->set(prop::Type, en::PlaceholderType::Object);
    placeholder->set(prop::Size, en::PlaceholderSize::Full);
    placeholder->set(prop::Orientation, en::Orientation::Horizontal);
    placeholder->set(prop::Index, uint64_t{0});
    read_enum(ph, "type", *placeholder, prop::Type, en::PlaceholderType::xml, source);
    read_enum(ph, "sz", *placeholder, prop::Size, en::PlaceholderSize::xml, source);
    read_enum(ph, "orient", *placeholder, prop::Orientation, en::Orientation::xml, source);
    // An index that is negative or beyond 32 bits is ignored and the placeholder keeps index 0.
    if (std::optional<int64_t> idx = ph.int_attr("idx"); idx && *idx >= 0 && *idx <= UINT32_MAX)
        placeholder->set(prop::Index, static_cast<uint64_t>(*idx));
    kept::keep_attributes(*placeholder, "ph", ph, {"type", "sz", "orient", "idx"});
    model::set(shape, field::Placeholder, ObjectPtr(placeholder));
}

// An a:xfrm as read: the shape's frame and, for a group, the box its children's coordinates refer
// to. The child box means something only when `has_child` is set.
struct Xfrm {
    sh::Frame frame;
    double ch_x = 0, ch_y = 0, ch_w = 0, ch_h = 0;
    bool has_child = false;
};

Xfrm read_xfrm(const XmlNode& xfrm) {
    Xfrm out;
    // A missing element gives a frame of zeros. The callers decide with inherits_frame, or by
    // looking for offset and extent, whether such a frame is used.
    if (!xfrm) return out;
    sh::Frame& f = out.frame;
    f.rotation = degrees(xfrm.int_attr("rot").value_or(0));
    f.flip_h = sh::flip_of(xfrm.bool_attr("flipH").value_or(false));
    f.flip_v = sh::flip_of(xfrm.bool_attr("flipV").value_or(false));
    XmlNode off = xfrm.child(ns::a, "off"), ext = xfrm.child(ns::a, "ext");
    f.x = emu_attr(off, "x").value_or(0);
    f.y = emu_attr(off, "y").value_or(0);
    // A negative extent is read as 0.
    f.width = std::max(0.0, emu_attr(ext, "cx").value_or(0));
    f.height = std::max(0.0, emu_attr(ext, "cy").value_or(0));
    XmlNode ch_off = xfrm.child(ns::a, "chOff"), ch_ext = xfrm.child(ns::a, "chExt");
    // The child box counts only when both of its parts are there; with one alone it would have no
    // usable scale or origin.
    if (ch_off && ch_ext) {
        out.has_child = true;
        out.ch_x = emu_attr(ch_off, "x").value_or(0);
        out.ch_y = emu_attr(ch_off, "y").value_or(0);
        out.ch_w = emu_attr(ch_ext, "cx").value_or(0);
        out.ch_h = emu_attr(ch_ext, "cy").value_or(0);
    }
    return out;
}

// Whether a shape read takes its frame from the placeholder it fills: a
// placeholder whose properties give no offset and no extent.
bool inherits_frame(const XmlNode& nv, const XmlNode& sp_pr) {
    // When this holds, the caller doesn't set a frame, so the position stays unset, and that is
    // what write_xfrm checks to leave the element out again. An element with an offset or an
    // extent alone does set the frame.
    if (!nv.child(ns::p, "nvPr").child(ns::p, "ph")) return false;
    XmlNode xfrm = sp_pr.child(ns::a, "xfrm");
    return !xfrm.child(ns::a, "off") && !xfrm.child(ns::a, "ext");
}

// The model refuses some frames by throwing. Catching that here costs the shape its frame but lets
// the rest of the page be read.
void set_frame_checked(gen::GenObject& shape, const sh::Frame& frame, PartSource& source) {
    try {
        sh::set_frame(shape, frame);
    } catch (const DotNetException&) {
        source.warn("a shape frame out of range dropped");
    }
}

std::optional<int64_t> guide_value(std::string_view formula) {
    if (formula.rfind("val ", 0) != 0) return std::nullopt;
    std::string number(formula.substr(4));
    try {
        std::size_t used = 0;
        int64_t value = std::stoll(number, &used);
        // stoll stops at the first character that is no digit, so "val 12x" would pass as 12;
        // comparing the characters used, 2, with the length, 3, rejects it.
        if (used != number.size()) return std::nullopt;
        return value;
    } catch (const std::logic_error&) {  // not a number, or out of range
        return std::nullopt;
    }
}

// The type has to be set before the adjustments are fetched, since the guides in the file are
// matched by name against those the shape then has. A guide whose name isn't among them, or whose
// formula is computed, is passed over and the adjustment keeps its value.
void read_preset(const XmlNode& geometry, PartSource& source, gen::GenObject& shape) {
    std::optional<int64_t> type = en::ShapeType::from_xml(geometry.attr("prst").value_or(""));
    if (!type) {
        source.warn("an unknown preset geometry read as a rectangle");
        type = sh::shape_type::rectangle;
    }
    sh::set_shape_type(shape, static_cast<int32_t>(*type));
    XmlNode av = geometry.child(ns::a, "avLst");
    Gen list = model::get(shape, field::Adjustments);
    if (!av || !list) return;
    for (const XmlNode& gd : av.children(ns::a, "gd")) {
        std::string name = gd.attr("name").value_or("");
        std::optional<int64_t> value = guide_value(gd.attr("fmla").value_or(""));
        if (!value) continue;
        for (const Gen& adjust : shapes_in(*list))
            if (text_value(*adjust, prop::Name) == name) model::set(*adjust, field::RawValue, *value);
    }
}

// Turns each a:path into a path of the model with its points scaled to the shape's frame, then
// keeps the original markup beside it. The frame is a parameter because the shape has none yet
// while its properties are read.
void read_custom(const XmlNode& geometry, PartSource& source, gen::GenObject& shape, const sh::Frame& frame) {
    std::vector<ObjectPtr> paths;
    XmlNode list = geometry.child(ns::a, "pathLst");
    for (const XmlNode& path : list ? list.children(ns::a, "path") : std::vector<XmlNode>{}) {
        // path coordinates scale from the path's own box to the shape's
        double w = static_cast<double>(path.int_attr("w").value_or(0)), h = static_cast<double>(path.int_attr("h").value_or(0));
        // A path in a box half as wide as the frame gets an x scale of 2, so a point in the middle
        // of the box lands in the middle of the frame. The two directions scale independently. A
        // missing or zero size gives a scale of 1, so the coordinates are taken as they are and
        // nothing is divided by zero.
        double sx = w > 0 ? frame.width / points(static_cast<int64_t>(w)) : 1, sy = h > 0 ? frame.height / points(static_cast<int64_t>(h)) : 1;
        auto pt = [&](const XmlNode& p, std::vector<float>& out) {
            out.push_back(static_cast<float>(emu_attr(p, "x").value_or(0) * sx));
            out.push_back(static_cast<float>(emu_attr(p, "y").value_or(0) * sy));
        };
        std::vector<gp::Segment> segments;
        for (const XmlNode& c : path.children(ns::a)) {
            std::string_view name = c.local_name();
            gp::Segment s{gp::command::close, {}};
            if (name == "close") {
                s.command = gp::command::close;
            } else if (name == "moveTo" || name == "lnTo" || name == "quadBezTo" || name == "cubicBezTo") {
                s.command = name == "moveTo" ? gp::command::move_to : name == "lnTo" ? gp::command::line_to
                          : name == "quadBezTo" ? gp::command::quad_bezier_to : gp::command::cubic_bezier_to;
                for (const XmlNode& p : c.children(ns::a, "pt")) pt(p, s.data);
                std::size_t want = name == "quadBezTo" ? 4 : name == "cubicBezTo" ? 6 : 2;
                // A command with too few or too many points is dropped on its own; the path goes
                // on with the commands after it.
                if (s.data.size() != want) {
                    source.warn("a path command with missing points dropped");
                    continue;
                }
            } else if (name == "arcTo") {
                s.command = gp::command::arc_to;
                // The radii become the full width and height the model holds, scaled with the
                // frame like the points; the angles are not scaled.
                s.data = {static_cast<float>(emu_attr(c, "wR").value_or(0) * 2 * sx),
                          static_cast<float>(emu_attr(c, "hR").value_or(0) * 2 * sy),
                          static_cast<float>(degrees(c.int_attr("stAng").value_or(0))),
                          static_cast<float>(degrees(c.int_attr("swAng").value_or(0)))};
            } else {
                continue;
            }
            segments.push_back(std::move(s));
        }
        Gen made = gp::new_geometry_path(segments);
        std::string fill = path.attr("fill").value_or("norm");
        const std::pair<const char*, uint8_t> modes[] = {{"none", sh::fill_mode::none},
                                                        {"lighten", sh::fill_mode::lighten},
                                                        {"lightenLess", sh::fill_mode::lighten_less},
                                                        {"darken", sh::fill_mode::darken},
                                                        {"darkenLess", sh::fill_mode::darken_less}};
        // The default "norm" and unknown tokens match no entry, and the fill mode is then left as
        // the new path has it.
        for (const auto& [token, v] : modes)
            if (fill == token) model::set(*made, field::FillMode, uint64_t{v});
        if (path.bool_attr("stroke") == std::optional<bool>(false)) model::set(*made, field::Stroke, false);
        paths.push_back(ObjectPtr(made));
    }
    ObjectPtr array = gp::path_array(std::move(paths));
    if (!array) {
        source.warn("a custom geometry not kept");
        return;
    }
    // These steps must stay in this order. The guard in the last line is the writer's output for
    // the shape, so the type, the paths and the box they are measured in have to be in place
    // first; a guard taken earlier would not match at writing and the original markup would be
    // lost.
    model::set(shape, field::ShapeType, en::ShapeType::Custom);
    model::set(shape, field::GeometryPaths, array);
    gp::note_path_box(shape, frame.width, frame.height);
    kept::keep(shape, kKeptCustom, {geometry}, custom_guard(shape, frame));
}

// p:spPr: frame (returned, set by the caller once the shape is placed), geometry, fill and line.
Xfrm read_sp_pr(const XmlNode& sp_pr, PartSource& source, gen::GenObject& shape, bool geometry) {
    // The frame is read first because custom geometry scales its points to it.
    Xfrm x = read_xfrm(sp_pr.child(ns::a, "xfrm"));
    // Without a p:spPr there is nothing more to read, and the caller gets an empty frame.
    if (!sp_pr) return x;
    read_enum(sp_pr, "bwMode", shape, prop::BlackWhiteMode, en::BlackWhiteMode::xml, source);
    warn_unknown(source, sp_pr, {"xfrm", "prstGeom", "custGeom", "noFill", "solidFill", "gradFill", "pattFill", "blipFill", "grpFill", "ln", "effectLst", "effectDag", "scene3d", "sp3d"});
    if (geometry) {
        if (XmlNode prst = sp_pr.child(ns::a, "prstGeom"))
            read_preset(prst, source, shape);
        else if (XmlNode cust = sp_pr.child(ns::a, "custGeom"))
            read_custom(cust, source, shape, x.frame);
    }
    // The fill, line and effect objects are fetched only when the element is there, so reading
    // alone does not touch the formats of a shape that leaves them to its style or placeholder.
    if (holds_fill(sp_pr)) read_fill(sp_pr, source, *sub(shape, prop::FillFormat, "Velmora.Dudeze.FillFormat"));
    if (XmlNode ln = sp_pr.child(ns::a, "ln")) read_line(ln, source, *sub(shape, prop::LineFormat, "Velmora.Dudeze.LineFormat"));
    if (XmlNode effects = sp_pr.child(ns::a, "effectLst"))
        read_effects(effects, source, *sub(shape, prop::EffectFormat, "Velmora.Dudeze.EffectFormat"));
    // an effect graph (the model reads lists of effects) stays while the shape is given no effects
    kept::keep(shape, "spPr/effectDag", {sp_pr.child(ns::a, "effectDag")}, source);
    read_three_d(sp_pr, source, shape);
    kept::keep_extensions(shape, "spPr/extLst", sp_pr.child(ns::a, "extLst"), source);
    return x;
}

// The properties are read before the shape joins the list, the frame is set after. read_connector
// and read_picture follow the same pattern.
void read_auto_shape(const XmlNode& node, PartSource& source, gen::GenObject& list, Reading& reading) {
    Gen shape = gen::make_object(kAutoShape);
    Xfrm x = read_sp_pr(node.child(ns::p, "spPr"), source, *shape, true);
    place(list, shape);
    if (!inherits_frame(node.child(ns::p, "nvSpPr"), node.child(ns::p, "spPr"))) set_frame_checked(*shape, x.frame, source);
    read_c_nv_pr(node.child(ns::p, "nvSpPr"), source, *shape, reading);
    XmlNode c = node.child(ns::p, "nvSpPr").child(ns::p, "cNvSpPr");
    read_locks(c, *shape, "spLocks");
    if (c.bool_attr("txBox").value_or(false)) model::set(*shape, field::IsTextBox, true);
    // Called even when p:style is missing, as that is what marks the shape as having no style.
    read_style(node.child(ns::p, "style"), source, *shape);
    if (XmlNode body = node.child(ns::p, "txBody"))
        read_text_body(body, source, *text::ensure_frame(*shape));
}

// Like read_auto_shape, but the frame is always set, and the two ends are only recorded: the shape
// an end names may come later in the file, so read_shapes connects them once all shapes are there.
void read_connector(const XmlNode& node, PartSource& source, gen::GenObject& list, Reading& reading) {
    Gen shape = gen::make_object(kConnector);
    Xfrm x = read_sp_pr(node.child(ns::p, "spPr"), source, *shape, true);
    place(list, shape);
    set_frame_checked(*shape, x.frame, source);
    XmlNode nv = node.child(ns::p, "nvCxnSpPr");
    read_c_nv_pr(nv, source, *shape, reading);
    XmlNode c = nv.child(ns::p, "cNvCxnSpPr");
    read_locks(c, *shape, "cxnSpLocks");
    read_style(node.child(ns::p, "style"), source, *shape);
    const std::tuple<const char*, const char*, const char*> ends[] = {
        {"stCxn", prop::StartShapeConnectedTo, prop::StartShapeConnectionSiteIndex},
        {"endCxn", prop::EndShapeConnectedTo, prop::EndShapeConnectionSiteIndex}};
    for (const auto& [element, shape_name, site_name] : ends) {
        XmlNode end = c.child(ns::a, element);
        std::optional<int64_t> id = end.int_attr("id"), idx = end.int_attr("idx");
        // An end counts only with both an id and a site index. A negative index is recorded too;
        // read_shapes finds no such site and leaves the end unconnected.
        if (id && idx) reading.ends.push_back({shape, shape_name, site_name, *id, *idx});
        // For an end with id 7 and index -1, the element is kept under "cNvCxnSpPr/stCxn" with "7"
        // as its guard, and "7" is also noted under the same name with "#id" added.
        // write_connection finds the id by that note and passes it back as the guard.
        if (id && idx && *idx < 0 && *id >= 0 && *id <= UINT32_MAX) {
            const std::string place = siteless_place(element);
            kept::note(*shape, place + "#id", std::to_string(*id));
            kept::keep(*shape, place, {end}, std::to_string(*id));
        }
    }
}

// The picture fill is read before the frame joins the list, and the frame is inherited from a
// placeholder just as for an auto shape.
void read_picture(const XmlNode& node, PartSource& source, gen::GenObject& list, Reading& reading) {
    Gen frame = gen::make_object(kPictureFrame);
    Xfrm x = read_sp_pr(node.child(ns::p, "spPr"), source, *frame, true);
    if (XmlNode blip = node.child(ns::p, "blipFill"))
        read_picture_fill(blip, source, *sub(*frame, prop::PictureFormat, "Velmora.Dudeze.PictureFillFormat"));
    place(list, frame);
    if (!inherits_frame(node.child(ns::p, "nvPicPr"), node.child(ns::p, "spPr"))) set_frame_checked(*frame, x.frame, source);
    read_c_nv_pr(node.child(ns::p, "nvPicPr"), source, *frame, reading);
    read_locks(node.child(ns::p, "nvPicPr").child(ns::p, "cNvPicPr"), *frame, "picLocks");
    if (XmlNode style = node.child(ns::p, "style")) read_style(style, source, *frame);  // none: a picture has none
}

// p:contentPart: an ink shape keeping its InkML part's bytes, its names and
// frame from the p14 elements PowerPoint writes (none in the bare form).
void read_ink(const XmlNode& node, PartSource& source, gen::GenObject& list, Reading& reading) {
    // A missing part is reported but the shape is still made, so its name, frame and id survive;
    // write_ink then gives it an empty ink document.
    Gen ink = gen::make_object(kInk);
    std::optional<std::string> id = node.attr("id", ns::r);
    std::string name;
    if (std::optional<Bytes> data = id ? source.related_part(*id, nullptr, &name) : std::nullopt) {
        model::set(*ink, field::InkData, std::move(*data));
        // The part's name is noted so that write_ink can ask for the same name again.
        kept::note(*ink, kInkPartRead, name);
    } else
        source.warn("an ink shape without its ink part");
    place(list, ink);
    set_frame_checked(*ink, read_xfrm(node.child(ns::p14, "xfrm")).frame, source);
    read_c_nv_pr(node.child(ns::p14, "nvContentPartPr"), source, *ink, reading, ns::p14);
    if (std::optional<std::string> token = node.attr("bwMode", ns::p14)) {
        if (std::optional<int64_t> member = en::BlackWhiteMode::xml.from_xml(*token))
            model::set(*ink, field::BlackWhiteMode, *member);
        else
            source.warn("unknown value of bwMode dropped");
    }
}

// Child coordinates to the group's: each child's frame scaled from the
// group's child box into its box.
void fit_children(gen::GenObject& group, const Xfrm& x, PartSource& source) {
    // The children arrive with coordinates in the group's child space and leave in the space of
    // the group itself. Only direct children are handled here; a nested group has already fitted
    // its own by the time it returns from read_group.
    Gen list = model::get(group, field::Shapes);
    if (!list) return;
    double sx = x.has_child ? sh::child_scale(x.frame.width, x.ch_w) : 1;
    double sy = x.has_child ? sh::child_scale(x.frame.height, x.ch_h) : 1;
    // Without a child box the origin is the group's own corner and the scale 1, so the formula
    // below gives each child its position back unchanged.
    double cx = x.has_child ? x.ch_x : x.frame.x, cy = x.has_child ? x.ch_y : x.frame.y;
    for (const Gen& child : shapes_in(*list)) {
        sh::Frame f = sh::frame_of(*child);
        // With the group at 100, a child space starting at 0 and a scale of 0.5, a child at 40
        // with a width of 80 ends at 100 + 40 * 0.5 = 120 with a width of 40.
        f.x = x.frame.x + (f.x - cx) * sx;
        f.y = x.frame.y + (f.y - cy) * sy;
        f.width *= sx;
        f.height *= sy;
        set_frame_checked(*child, f, source);
    }
}

void read_group(const XmlNode& node, PartSource& source, gen::GenObject& list, Reading& reading) {
    // The group is placed before its shapes are read, so each child is added to a group that is
    // already on the page.
    Gen group = gen::make_object(kGroupShape);
    place(list, group);
    Xfrm x = read_sp_pr(node.child(ns::p, "grpSpPr"), source, *group, false);
    // A group that gives its frame keeps it, and the space its shapes are stored in.
    XmlNode xfrm = node.child(ns::p, "grpSpPr").child(ns::a, "xfrm");
    // Both parts must be there. If the file gives no child box, the child space is the group's own
    // frame, which means its children are not scaled.
    if (xfrm.child(ns::a, "off") && xfrm.child(ns::a, "ext")) {
        set_frame_checked(*group, x.frame, source);
        sh::set_child_space(*group, x.has_child ? sh::ChildSpace{x.ch_x, x.ch_y, x.ch_w, x.ch_h}
                                                : sh::ChildSpace{x.frame.x, x.frame.y, x.frame.width, x.frame.height});
    }
    read_c_nv_pr(node.child(ns::p, "nvGrpSpPr"), source, *group, reading);
    read_locks(node.child(ns::p, "nvGrpSpPr").child(ns::p, "cNvGrpSpPr"), *group, "grpSpLocks");
    Gen shapes = sub(*group, prop::Shapes, kShapeCollection);
    // The group's node holds its shapes as direct children, next to its own property elements,
    // which read_into knows and skips.
    read_into(node, source, *shapes, reading);
    fit_children(*group, x, source);
    // These are set apart from the frame, so that a group that gives a rotation or flip without an
    // offset and extent has it too.
    model::set(*group, field::Rotation, x.frame.rotation);
    model::set(*group, field::FlipH, x.frame.flip_h);
    model::set(*group, field::FlipV, x.frame.flip_v);
}

// A frame another reader placed at the end of `shapes` keeps its id in the
// part, for the connections and animations that name it.
void note_frame_id(const XmlNode& nv, gen::GenObject& shapes, std::size_t before, Reading& reading) {
    gen::Value last;
    // `before` is the length of the list ahead of the other reader's call. If the list did not
    // grow, its last item is an older shape that must not be given this id.
    if (shapes.item_count() <= before || !shapes.item(shapes.item_count() - 1, last)) return;
    if (std::optional<int64_t> id = nv.child(ns::p, "cNvPr").int_attr("id"))
        if (Gen shape = model::object_of(last)) {
            reading.by_id[*id] = shape;
            reading.ids.emplace_back(*id, shape);
        }
}

// Sends each child element to the reader for its kind, adding the shapes to the list in the order
// of the file. What no reader takes is dropped with a warning, except the property elements and
// extension list that belong to the tree itself.
void read_into(const XmlNode& tree, PartSource& source, gen::GenObject& shapes, Reading& reading) {
    // Each shape makes an object at least: a list that would make more than
    // the budget holds is refused before any is made.
    std::vector<XmlNode> nodes = tree.children(ns::p);
    ReadBudget::charge_objects(nodes.size());
    XmlNode alternate;  // the block the next shape was read from as its fallback
    for (const XmlNode& node : tree.children()) {
        // The marker stands in front of the shape it concerns and is remembered until that shape
        // has been read. It is cleared at the end of the loop, so it never carries over to a
        // second shape.
        if (node.is(kReadMark, "alternate")) {
            alternate = node.child(nullptr, nullptr);
            continue;
        }
        if (node.namespace_uri() != ns::p) continue;
        ReadBudget::charge_objects();
        std::string_view name = node.local_name();
        std::size_t count = shapes.item_count();
        if (name == "sp")
            read_auto_shape(node, source, shapes, reading);
        else if (name == "grpSp")
            read_group(node, source, shapes, reading);
        else if (name == "cxnSp")
            read_connector(node, source, shapes, reading);
        else if (name == "pic") {
            std::size_t before = shapes.item_count();
            // A p:pic can also be a sound or video frame, so the media reader is asked first and
            // the element is read as a plain picture only when it declines.
            if (read_media_frame(node, source, shapes))
                note_frame_id(node.child(ns::p, "nvPicPr"), shapes, before, reading);
            else
                read_picture(node, source, shapes, reading);
        } else if (name == "contentPart") {
            read_ink(node, source, shapes, reading);
        } else if (name == "graphicFrame") {
            std::size_t before = shapes.item_count();
            if (read_graphic_frame(node, source, shapes))
                note_frame_id(node.child(ns::p, "nvGraphicFramePr"), shapes, before, reading);
            else
                source.warn("a graphic frame of unsupported content dropped");
        } else if (name != "nvGrpSpPr" && name != "grpSpPr" && name != "extLst")
            source.warn("unsupported shape element " + std::string(name) + " dropped");
        gen::Value last;
        XmlNode fallback = node.child(kReadMark, "fallback");
        // The block is tied to a shape only if this element added exactly one. If it was dropped,
        // there is no shape whose unchanged state could stand for the block.
        if ((alternate || fallback) && shapes.item_count() == count + 1 && shapes.item(count, last))
            if (Gen shape = model::object_of(last)) {
                if (alternate) reading.alternates.emplace_back(shape, alternate);
                if (fallback) reading.fallbacks.emplace_back(shape, fallback);
            }
        alternate = XmlNode();
    }
}

}  // namespace

// Goes to write_own_shape directly. write_shape asks for this guard itself, so calling it here
// would never end.
std::string frames::shape_guard(gen::GenObject& shape) {
    return kept::guard_markup([&](XmlWriter& xml, PartSink& sink) { write_own_shape(xml, sink, shape); });
}

// The document's stored pictures by content, as far as indexed: the pages
// of one load share it (SharedPictures), so each picture is hashed once.
struct SharedPictures::Index {
    const gen::GenObject* images = nullptr;  // the collection indexed
    uint64_t version = 0;                    // its items' version when last indexed
    // Keyed by the picture's content. A match is still confirmed with same_picture before two
    // pictures are treated as one.
    std::unordered_map<std::string, Gen> by_content;
    // The collection's own image objects, so that a picture that already uses one is recognised
    // without computing its key.
    std::unordered_set<const gen::GenObject*> stored;

    // emplace leaves an existing entry alone, so the first of several images with equal content
    // remains the one that is shared.
    void keep(const Gen& image) {
        by_content.emplace(stored_key(*image, prop::BinaryData), image);
        stored.insert(image.get());
    }
    // Indexes `list` anew unless it is the collection indexed, unchanged since.
    void follow(const gen::GenObject& list) {
        if (images == &list && version == list.items_version()) return;
        *this = {};
        images = &list;
        for (const Gen& image : shapes_in(list)) keep(image);
        version = list.items_version();
    }
};

namespace {

// The index of the outermost SharedPictures alive on this thread, null when there is none. Being
// per thread, loads on different threads don't see each other's pictures.
thread_local SharedPictures::Index* g_pictures = nullptr;

// The pictures of the shapes read (frames', picture fills' and picture
// bullets', through groups) as the document's stored pictures: one for each
// content.
void share_pictures(gen::GenObject& list) {
    // Shapes that are not yet part of a document have no stored pictures to share and are left as
    // they are.
    Gen document = model::document_holding(list);
    if (!document) return;
    Gen images = model::collection(*document, prop::Images, "Velmora.Dudeze.ImageCollection");
    SharedPictures::Index alone;
    // Inside a SharedPictures scope the index lives on from page to page; without one it is built
    // for this call and discarded.
    SharedPictures::Index& index = g_pictures ? *g_pictures : alone;
    index.follow(*images);
    std::vector<Gen> pending = shapes_in(list);
    while (!pending.empty()) {
        Gen shape = pending.back();
        pending.pop_back();
        if (Gen inner = model::get(*shape, field::Shapes))
            for (const Gen& child : shapes_in(*inner)) pending.push_back(child);
        Gen fill = model::get(*shape, field::FillFormat);
        std::vector<Gen> pictures;
        // Either format may be missing and so may its picture; the loop over `pictures` passes
        // over the empty ones.
        for (const Gen& format : {model::get(*shape, field::PictureFormat), fill ? model::get(*fill, field::PictureFillFormat) : nullptr})
            if (format) pictures.push_back(model::get(*format, field::Picture));
        Gen frame = model::get(*shape, field::TextFrame);
        Gen paragraphs = frame ? model::get(*frame, field::Paragraphs) : nullptr;
        for (const Gen& paragraph : paragraphs ? shapes_in(*paragraphs) : std::vector<Gen>{}) {
            Gen format = model::get(*paragraph, field::ParagraphFormat);
            Gen bullet = format ? model::get(*format, field::Bullet) : nullptr;
            if (bullet) pictures.push_back(model::get(*bullet, field::Picture));
        }
        for (const Gen& picture : pictures) {
            Gen image = picture ? model::get(*picture, field::Image) : nullptr;
            if (!image || index.stored.count(image.get())) continue;
            auto same = index.by_content.find(stored_key(*image, prop::BinaryData));
            // On a match the shape's picture is pointed at the stored image and its own copy is
            // let go. Otherwise the image joins the collection and the index, so the next shape
            // with the same content finds it.
            if (same != index.by_content.end() && same_picture(*same->second, *image)) {
                model::set(*picture, field::Image, ObjectPtr(same->second));
            } else {
                images->add_item(ObjectPtr(image));
                index.keep(image);
                // Adding the image raised the version. Taking over the new one tells follow() that
                // the index already knows of the change, which saves indexing everything again for
                // the next page.
                index.version = images->items_version();
            }
        }
    }
}

}  // namespace

// Only the outermost object makes an index; one created while another is alive shares it and owns
// nothing.
SharedPictures::SharedPictures() {
    if (g_pictures) return;
    m_index = new Index;
    g_pictures = m_index;
}

SharedPictures::~SharedPictures() {
    // An object that made no index must not clear the pointer, since the outer scope is still
    // using it.
    if (!m_index) return;
    g_pictures = nullptr;
    delete m_index;
}

// The order of the list is the stacking order of the page, the first shape lowest, so it must be
// kept.
void write_shapes(XmlWriter& xml, PartSink& sink, const gen::GenObject& shapes) {
    for (const Gen& shape : shapes_in(shapes)) write_shape(xml, sink, *shape);
}

void write_shape_with_text(XmlWriter& xml, PartSink& sink, gen::GenObject& shape, const gen::GenObject* text) {
    // Only an auto shape can take the other text. It goes straight to its writer, past the check
    // for a kept alternate block, whose content would show the shape's own text.
    if (text && shape.type_name() == kAutoShape)
        write_auto_shape(xml, sink, shape, text);
    else
        write_shape(xml, sink, shape);
}

// For callers with no use for the shapes by id.
void read_shapes(const XmlNode& tree, PartSource& source, gen::GenObject& shapes) {
    std::map<int64_t, Gen> by_id;
    read_shapes(tree, source, shapes, by_id);
}

namespace {

// The shapes read keep the ids their part gives them, but an id another of
// them holds too or no shape may hold (0, 1: the tree's); the others take
// free ones.
void keep_read_ids(gen::GenObject& shapes, const Reading& reading) {
    // Works in two passes: first the ids that can be kept are set and made known to the page, then
    // the remaining shapes get new ones. Doing it in one pass could give a shape a new id that a
    // later one is to keep.
    std::map<int64_t, int> holders;
    for (const auto& [id, shape] : reading.ids) ++holders[id];
    std::unordered_set<const gen::GenObject*> kept;
    for (const auto& [id, shape] : reading.ids) {
        auto* typed = dynamic_cast<model::Shape*>(shape.get());
        // With ids 5, 5 and 7 in the file, only the shape with 7 keeps its id; neither of the
        // other two can claim 5 and both are given free ones.
        if (!typed || id < 2 || id > UINT32_MAX || holders[id] != 1) continue;
        typed->set_shape_id(static_cast<uint32_t>(id));
        if (model::Page* page = model::page_of(*typed)) page->saw_shape_id(static_cast<uint32_t>(id));
        kept.insert(typed);
    }
    std::vector<Gen> order = shapes_in(shapes);  // in the part's order, a group before its shapes
    for (std::size_t i = 0; i < order.size(); ++i) {
        // A copy of the pointer, as adding the children below may move the elements of `order`.
        Gen shape = order[i];
        if (!kept.count(shape.get())) model::renew_shape_id(*shape);
        if (Gen inner = model::get(*shape, field::Shapes))
            for (Gen& child : shapes_in(*inner)) order.push_back(std::move(child));
    }
}

}  // namespace

// Reads a tree in steps that depend on each other: all shapes, then their ids, then the shared
// pictures, then the connections, and last the guards. The guards are the shapes' written form,
// which contains ids and connections, so anything settled after them would make an untouched shape
// look changed.
void read_shapes(const XmlNode& tree, PartSource& source, gen::GenObject& shapes, std::map<int64_t, Gen>& by_id) {
    Reading reading;
    read_into(tree, source, shapes, reading);
    keep_read_ids(shapes, reading);
    share_pictures(shapes);
    for (const Reading::End& end : reading.ends) {
        // Looks the end up by the id in the file, not by the shape's present id, which may have
        // been given anew.
        auto found = reading.by_id.find(end.id);
        if (found == reading.by_id.end()) {
            source.warn("a connection to a shape not on the page dropped");
            continue;
        }
        // Checked here rather than in read_connector because the site depends on the target's
        // geometry, which is known only once that shape has been read. Custom geometry is taken to
        // have any site from 0 up.
        if (!has_site(*found->second, end.site)) {
            source.warn("a connector's end at a connection site its shape does not have left unconnected");
            continue;
        }
        end.connector->set(end.shape_name, ObjectPtr(found->second));
        end.connector->set(end.site_name, static_cast<uint64_t>(end.site));
    }
    // written back while the writer gives the shape as read, its ids and connections resolved
    for (auto& [shape, block] : reading.alternates) kept::keep(*shape, kKeptAlternate, {block}, source, frames::shape_guard(*shape));
    // Here the shape came from the choice and what is kept is the content of the fallback beside
    // it, under a name of its own.
    for (auto& [shape, fallback] : reading.fallbacks)
        kept::keep(*shape, frames::kKeptFallback, fallback.children(), source, frames::shape_guard(*shape));
    // Moved out last, since the connections above are still resolved through it.
    by_id = std::move(reading.by_id);
}

}  // namespace velmora::standin::ooxml
