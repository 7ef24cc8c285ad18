// DrawingML of shapes, fills, lines and text: a page's shapes written as a
// shape tree, checked element by element, read back into a new page and
// written again to the same XML.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gen_formatting_enums_delegates.h"
#include "gen_ns_charts_enums_delegates.h"
#include "gen_ns_dudezehow_delegates.h"
#include "gen_shapes_enums_delegates.h"
#include "gen_slides_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "presentation/document/presentation_model.h"
#include "presentation/fill/colour_model.h"
#include "presentation/lines/line_model.h"
#include "presentation/media/media_model.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/package.h"
#include "presentation/ooxml/pptx.h"
#include "presentation/shapes/geometry_paths.h"
#include "presentation/shapes/shape_locks.h"
#include "presentation/shapes/shapes_adjustments.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/model/access.h"
#include "presentation/text/text_model.h"
#include "presentation/text_parts/text_parts.h"
#include "runtime/generic.h"
#include "standin.h"

namespace {

using namespace velmora::standin;
namespace ox = velmora::standin::ooxml;
namespace model = velmora::standin::model;
namespace en = velmora::standin::enums::Velmora::Dudeze;
using Gen = std::shared_ptr<gen::GenObject>;

// The type is chosen by a name given as text, so the compiler cannot catch a misspelt one. The
// result is a shared pointer, and the tests hand it on by wrapping it in ObjectPtr when it becomes
// a property value.
Gen make(const char* type) { return gen::make_object(type); }
Gen obj(const gen::Value& v) { return model::object_of(v); }
// Positions count from zero here, unlike the indexes in the paths that value_at reads, which count
// from one: at(*shapes, 1) is the shape found at p:sp[2] in the sample.
Gen at(const gen::GenObject& list, std::size_t i) {
    gen::Value v;
    list.item(i, v);
    return obj(v);
}

// Relationships and parts of one part, kept in memory.
struct Part : ox::PartSink, ox::PartSource {
    // Keyed by relationship id, as are the two maps after it. The XML holds nothing but the id, so
    // a test that wants to check the bytes, address or page behind it looks here.
    std::map<std::string, ox::Bytes> media;
    std::map<std::string, std::string> external;
    std::map<std::string, Gen> pages;
    std::vector<std::string> warnings;
    // One counter serves media, parts, external targets and pages, so an id cannot stand for two
    // things. It is raised before use, which makes the first id rId1, and ids then follow the
    // order in which the writer asks for them. Expected values such as rId2 for the picture depend
    // on that order.
    int next = 0;
    std::string id() { return "rId" + std::to_string(++next); }

    std::string_view part_name() const override { return "/ppt/slides/slide1.xml"; }
    // The two text arguments are ignored and equal bytes are not merged: storing one picture twice
    // gives two ids with a copy each.
    std::string add_media(const ox::Bytes& data, std::string_view, std::string_view) override {
        std::string r = id();
        media[r] = data;
        return r;
    }
    // The callback that would produce the part's bytes is not called, so nothing inside such a
    // part is written or checked here. An id is used up all the same, which moves the numbers of
    // later relationships.
    std::string add_part(std::string_view, std::string_view, std::string_view, std::string_view,
                         const std::function<ox::Bytes(ox::PartSink&)>&) override {
        return id();
    }
    std::string add_external(std::string_view, std::string_view target) override {
        std::string r = id();
        external[r] = std::string(target);
        return r;
    }
    // The page arrives as const, while the map holds pointers to non-const objects, hence the
    // cast. shared_from_this shares ownership with the existing pointers, so the page must already
    // be held by a shared_ptr; one that is not would throw here.
    std::string relate_page(const gen::GenObject& page, std::string_view) override {
        std::string r = id();
        pages[r] = const_cast<gen::GenObject&>(page).shared_from_this();
        return r;
    }
    // Warnings are gathered rather than failing at once, so a test can demand that there are none,
    // or that damaged input caused at least one.
    void warn(std::string_view what) override { warnings.emplace_back(what); }
    // Looks among the media alone, so the id of a hyperlink or a page gives nullopt, just as an
    // unknown id does. The two output strings are left as the caller set them.
    std::optional<ox::Bytes> related_part(std::string_view id, std::string*, std::string*) override {
        auto found = media.find(std::string(id));
        if (found == media.end()) return std::nullopt;
        return found->second;
    }
    std::unique_ptr<ox::PartSource> source_of(std::string_view) override { return nullptr; }
    std::optional<std::string> external_target(std::string_view id) override {
        auto found = external.find(std::string(id));
        if (found == external.end()) return std::nullopt;
        return found->second;
    }
    // Returns the very object passed to relate_page, not a copy. A slide link read back through
    // the same Part therefore points at the slide of the deck that was written.
    std::shared_ptr<gen::GenObject> related_page(std::string_view id) override {
        auto found = pages.find(std::string(id));
        return found == pages.end() ? nullptr : found->second;
    }
};

// The three namespaces are declared on the root so that the result can be parsed on its own, as
// check_rows and round_trip both do. The relationship ids in the text mean something only together
// with the Part passed in, which must be kept for reading.
std::string write_tree(const gen::GenObject& shapes, Part& part) {
    ox::XmlWriter xml;
    xml.open("p:spTree").attr("xmlns:a", ox::ns::a).attr("xmlns:p", ox::ns::p).attr("xmlns:r", ox::ns::r);
    ox::write_shapes(xml, part, shapes);
    xml.close();
    ox::Bytes bytes = xml.finish();
    return std::string(bytes.begin(), bytes.end());
}

// A value found by a path of prefixed names ("p:sp[2]/p:spPr/a:xfrm/@rot");
// "#text" for the element's text; "<none>" when absent.
std::string value_at(const ox::XmlNode& root, const std::string& path) {
    ox::XmlNode node = root;
    std::stringstream steps(path);
    std::string step;
    while (std::getline(steps, step, '/')) {
        if (!node) return "<none>";
        if (step == "#text") return node.text();
        if (step[0] == '@') {
            std::string name = step.substr(1);
            // The rfind with position 0 is a test for a leading "r:". "r:embed" is looked up as
            // embed in the relationships namespace, while "rot" does not match and is looked up
            // without a namespace.
            std::optional<std::string> v = name.rfind("r:", 0) == 0 ? node.attr(name.c_str() + 2, ox::ns::r)
                                                                     : node.attr(name.c_str());
            return v.value_or("<none>");
        }
        std::size_t index = 1;
        // The index counts children with the same name, not all children. In the sample the linked
        // shape is p:sp[4] though it is the seventh shape, because the group, connector and
        // picture before it have other element names. Without brackets the first match is taken.
        if (std::size_t bracket = step.find('['); bracket != std::string::npos) {
            // stoul stops at the closing bracket, so "2]" gives 2. The number must be read before
            // the next line cuts the step down to its bare name.
            index = std::stoul(step.substr(bracket + 1));
            step = step.substr(0, bracket);
        }
        // The first letter alone picks the namespace: p for the presentation one, anything else
        // for the drawing one. The prefix must be one letter, since the lookup below skips exactly
        // two characters to reach the local name.
        const char* ns = step[0] == 'p' ? ox::ns::p : ox::ns::a;
        std::vector<ox::XmlNode> found = node.children(ns, step.c_str() + 2);
        node = index <= found.size() ? found[index - 1] : ox::XmlNode();
    }
    return node ? "<present>" : "<none>";
}

// Draws a red image of 4 by 3 pixels and encodes it in memory, so the tests need no image file.
ox::Bytes png_bytes() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 3);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    // The context goes before the surface is encoded; the surface has its own reference and lives
    // until it is destroyed below.
    cairo_destroy(cr);
    ox::Bytes out;
    cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto* bytes = static_cast<ox::Bytes*>(closure);
            // Cairo hands over the PNG in several pieces, so each is appended to what is already
            // there. The lambda captures nothing, as it must to convert to the C function pointer
            // cairo expects; the buffer comes in through the closure argument instead.
            bytes->insert(bytes->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &out);
    cairo_surface_destroy(surface);
    return out;
}

// The first slide of a new presentation, its shapes cleared.
struct Deck {
    // The members are initialised in this order and each needs the one before: the slide is taken
    // from the presentation and the shape collection from the slide.
    Gen presentation = presentation::new_presentation();
    Gen slide = at(*model::property(*presentation, "Dudeze"), 0);
    Gen shapes = model::collection(*slide, "Shapes", "Velmora.Dudeze.ShapeCollection");
    // With the slide emptied, the positions and shape counts the tests rely on start from nothing
    // but what they add or read themselves.
    Deck() { shapes->set_items({}); }

    // Adds a shape to the slide's own list or to a group's, and returns it for further settings. A
    // shape_type of 0 means that no type is set, as for the custom outline, the group and the
    // picture. The shape joins its list before its ids are given and its frame is set. In the
    // sample this gives the rect id 2 and the arrow id 3, which the connector's rows expect.
    Gen add(const char* type, gen::GenObject& list, shapes::Frame frame, int64_t shape_type = 0) {
        Gen shape = make(type);
        if (shape_type) shapes::set_shape_type(*shape, static_cast<int32_t>(shape_type));
        list.add_item(ObjectPtr(shape));
        model::renew_shape_id(*shape);
        shapes::unique_id(*shape);
        shapes::set_frame(*shape, frame);
        return shape;
    }
};

// Alpha comes first and runs from 0 to 255. The writer turns it into thousandths of a percent: 128
// / 255 is 0.50196, so the XML shows an a:alpha of 50196.
Gen colour_rgb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
    Gen c = make("Velmora.Dudeze.ColorFormat");
    lines::set_colour_record(*c, "Color", fill::Argb{a, r, g, b});
    c->set("ColorType", en::ColorType[1]);
    return c;
}

// The operations adjust the scheme colour and are written as its child elements, fractions
// becoming thousandths of a percent: 0.75 is written as 75000.
Gen colour_scheme(int64_t slot, std::vector<fill::Operation> ops = {}) {
    Gen c = make("Velmora.Dudeze.ColorFormat");
    fill::set_scheme(*c, slot, std::move(ops));
    return c;
}

// What it returns is the owner's own sub-object, not a copy: settings made on it afterwards show
// up when the owner is written, and the tests depend on that throughout.
Gen sub(gen::GenObject& owner, const char* name, const char* type) { return text::sub_object(owner, name, type); }

// A slide with every kind of shape, geometry, fill and line the writer knows.
struct Sample : Deck {
    // On the slide the shapes stand in this order at positions 0 to 6: rect, arrow, custom, group,
    // connector, picture, linked. inner1 and inner2 sit inside the group. The tests address shapes
    // by these positions and by p:sp numbers, so a new shape is best added at the end.
    Gen rect, arrow, custom, group, inner1, inner2, connector, picture, linked;
    ox::Bytes png = png_bytes();

    Sample() {
        // The frame is x, y, width, height in points, then rotation in degrees and the two flips.
        // A point is 12700 units in the XML and a degree is 60000, so x 10 becomes 127000 and
        // rotation 30 becomes 1800000. The number in the brackets after an enumeration is a
        // position in its list of members, so a reordered list would change what the sample
        // contains.
        rect = add("Velmora.Dudeze.AutoShape", *shapes, {10, 20, 100, 50, 30, 0, 0}, en::ShapeType[36]);  // ellipse
        // The ampersand and angle brackets must be escaped in the XML. The row for this name
        // compares the parsed value, so it fails if the writer leaves them bare or escapes them
        // twice.
        rect->set("Name", std::u16string(u"Oval & <one>"));
        rect->set("AlternativeText", std::u16string(u"An oval"));
        rect->set("AlternativeTextTitle", std::u16string(u"Title of it"));
        rect->set("Hidden", true);
        // Position 2 of NullableBool is the true member and position 1 the false one: the flip set
        // here is expected as flipH 1, and the italic set from position 1 in the text test as i 0.
        rect->set("FlipH", en::NullableBool[2]);
        Gen fill = sub(*rect, "FillFormat", "Velmora.Dudeze.FillFormat");
        fill->set("FillType", en::FillType[2]);
        fill->set("SolidFillColor", ObjectPtr(colour_rgb(128, 0x12, 0x34, 0x56)));
        Gen line = sub(*rect, "LineFormat", "Velmora.Dudeze.LineFormat");
        // In points, so 2.5 gives 2.5 * 12700 = 31750. The miter limit below is a plain ratio,
        // written in thousandths of a percent: 8.0 becomes 800000.
        line->set("Width", 2.5);
        line->set("DashStyle", en::LineDashStyle[5]);
        line->set("CapStyle", en::LineCapStyle[1]);
        line->set("JoinStyle", en::LineJoinStyle[3]);
        line->set("MiterLimit", 8.0);
        line->set("Style", en::LineStyle[3]);
        line->set("Alignment", en::LineAlignment[2]);
        // The begin arrowhead is written as a:headEnd and the end one as a:tailEnd, which is easy
        // to get the wrong way round. The two ends have different styles here, so swapping them
        // would fail the rows.
        line->set("BeginArrowheadStyle", en::LineArrowheadStyle[2]);
        line->set("EndArrowheadStyle", en::LineArrowheadStyle[5]);
        line->set("EndArrowheadWidth", en::LineArrowheadWidth[3]);
        line->set("EndArrowheadLength", en::LineArrowheadLength[1]);
        Gen line_fill = sub(*line, "FillFormat", "Velmora.Dudeze.LineFillFormat");
        line_fill->set("FillType", en::FillType[2]);
        // Two operations on one colour show that they are kept as separate elements, a:lumMod
        // 75000 and a:lumOff 25000, rather than worked out into a fixed colour.
        line_fill->set("SolidFillColor", ObjectPtr(colour_scheme(en::SchemeColor::Accent2, {{en::ColorTransformOperation::MultiplyLuminance, 0.75},
                                                                              {en::ColorTransformOperation::AddLuminance, 0.25}})));
        // The first relationship the writer asks for, hence rId1 in the checks. The address has an
        // ampersand, which must reach the Part as it stands, because escaping belongs to the XML
        // alone.
        Gen link = text_parts::new_hyperlink(en::HyperlinkActionType::Hyperlink, std::u16string(u"https://example.com/?a=1&b=2"));
        link->set("Tooltip", std::u16string(u"Go"));
        rect->set("HyperlinkClick", ObjectPtr(link));
        Gen placeholder = make("Velmora.Dudeze.Placeholder");
        placeholder->set("Type", en::PlaceholderType[1]);
        placeholder->set("Index", uint64_t{3});
        placeholder->set("Size", en::PlaceholderSize[1]);
        placeholder->set("Orientation", en::Orientation[1]);
        rect->set("Placeholder", ObjectPtr(placeholder));

        arrow = add("Velmora.Dudeze.AutoShape", *shapes, {200, 40, 80, 40, 0, 0, 0}, en::ShapeType[45]);  // right arrow
        // An adjustment is written as a formula and its raw value is not rescaled: 40000 becomes
        // "val 40000" under the name adj1.
        at(*model::property(*arrow, "Adjustments"), 0)->set("RawValue", int64_t{40000});
        Gen grad = sub(*arrow, "FillFormat", "Velmora.Dudeze.FillFormat");
        grad->set("FillType", en::FillType[3]);
        Gen gradient = sub(*grad, "GradientFormat", "Velmora.Dudeze.GradientFormat");
        gradient->set("GradientShape", en::GradientShape[1]);
        gradient->set("LinearGradientAngle", 45.0);
        Gen stops = sub(*gradient, "GradientStops", "Velmora.Dudeze.GradientStopCollection");
        // Positions run from 0 to 1 and are written from 0 to 100000. One stop has a fixed colour
        // and the other a scheme colour, so both kinds pass through the gradient code.
        for (auto [pos, c] : {std::pair{0.0, colour_rgb(255, 255, 0, 0)}, std::pair{1.0, colour_scheme(en::SchemeColor::Accent1)}}) {
            Gen stop = make("Velmora.Dudeze.GradientStop");
            stop->set("Position", pos);
            stop->set("Color", ObjectPtr(c));
            stops->add_item(ObjectPtr(stop));
        }
        Gen arrow_line = sub(*arrow, "LineFormat", "Velmora.Dudeze.LineFormat");
        arrow_line->set("DashStyle", en::LineDashStyle[12]);
        // The numbers are pairs of dash and gap, in multiples of the line width. 3, 1, 1, 1 gives
        // two a:ds elements: the first with d 300000, the second with sp 100000.
        lines::set_numbers(*arrow_line, "CustomDashPattern", std::vector<double>{3, 1, 1, 1});
        // The line has no fill and yet has a dash pattern. Both must be written, as the rows for
        // a:noFill and a:custDash check, or the pattern would be lost on reading back.
        sub(*arrow_line, "FillFormat", "Velmora.Dudeze.LineFillFormat")->set("FillType", en::FillType[1]);

        custom = add("Velmora.Dudeze.AutoShape", *shapes, {300, 300, 100, 100, 0, 0, 0});
        namespace gp = geometry_paths;
        // Points are in the shape's own space, in points from its top left corner, so 100 is
        // written as 1270000. For the arc the first number is a full width, which the file halves
        // into a radius: 20 gives a wR of 10 * 12700 = 127000. The last is the sweep in degrees,
        // 180 becoming 10800000.
        Gen path = gp::new_geometry_path({{gp::command::move_to, {0, 0}},
                                          {gp::command::line_to, {100, 0}},
                                          {gp::command::cubic_bezier_to, {100, 50, 50, 100, 0, 100}},
                                          {gp::command::quad_bezier_to, {0, 50, 25, 25}},
                                          {gp::command::arc_to, {20, 10, 90, 180}},
                                          {gp::command::close, {}}});
        ObjectPtr array = generic::new_array("CCD332E7", 0, "WrpInterop.Velmora.Dudeze");
        // The array is made empty and then given its single path. The cast result is used at once,
        // so new_array has to return something derived from ArrayBase.
        std::dynamic_pointer_cast<generic::ArrayBase>(array)->assign_objects({ObjectPtr(path)});
        custom->set("GeometryPaths", array);
        Gen pattern_fill = sub(*custom, "FillFormat", "Velmora.Dudeze.FillFormat");
        pattern_fill->set("FillType", en::FillType[4]);
        Gen pattern = sub(*pattern_fill, "PatternFormat", "Velmora.Dudeze.PatternFormat");
        pattern->set("PatternStyle", en::PatternStyle[19]);  // trellis
        pattern->set("ForeColor", ObjectPtr(colour_rgb(255, 0, 0, 255)));
        pattern->set("BackColor", ObjectPtr(colour_scheme(en::SchemeColor::Background1)));

        // The frame is left at zero because the group's extent comes from its children. They span
        // x 400 to 500 and y 10 to 90, so the XML has an offset of 400 * 12700 = 5080000, a width
        // of 1270000 and a child height of 80 * 12700 = 1016000.
        group = add("Velmora.Dudeze.GroupShape", *shapes, {0, 0, 0, 0, 0, 0, 0});
        Gen inner = model::collection(*group, "Shapes", "Velmora.Dudeze.ShapeCollection");
        inner1 = add("Velmora.Dudeze.AutoShape", *inner, {400, 10, 50, 50, 0, 0, 0}, en::ShapeType[6]);
        // Children keep slide coordinates inside the group: x 470 is written as 5969000 and read
        // back as 470, not as 70 from the group's left edge.
        inner2 = add("Velmora.Dudeze.AutoShape", *inner, {470, 70, 30, 20, 0, 0, 0}, en::ShapeType[6]);
        group->set("Name", std::u16string(u"Group"));
        group->set("Rotation", 15.0);

        connector = add("Velmora.Dudeze.Connector", *shapes, {110, 45, 90, 15, 0, 0, 0}, en::ShapeType[97]);
        // The model links the shape objects themselves, while the file names them by shape id, 2
        // for rect and 3 for arrow. The reader has to turn the ids back into the new slide's
        // shapes.
        connector->set("StartShapeConnectedTo", ObjectPtr(rect));
        connector->set("StartShapeConnectionSiteIndex", uint64_t{2});
        connector->set("EndShapeConnectedTo", ObjectPtr(arrow));
        connector->set("EndShapeConnectionSiteIndex", uint64_t{1});

        picture = add("Velmora.Dudeze.PictureFrame", *shapes, {500, 300, 40, 30, 0, 0, en::NullableBool[2]});
        Gen picture_format = sub(*picture, "PictureFormat", "Velmora.Dudeze.PictureFillFormat");
        Gen stored = sub(*picture_format, "Picture", "Velmora.Dudeze.Picture");
        stored->set("Image", ObjectPtr(media::new_picture(png)));
        // Crops are percentages of the picture, written in thousandths: 10.0 becomes 10000 and 5.5
        // becomes 5500. The fraction shows that the value is not cut to a whole percent first.
        picture_format->set("CropLeft", 10.0);
        picture_format->set("CropBottom", 5.5);
        // Position 1 is the stretching mode and position 0, used for the linked shape's fill
        // below, the tiling one. Between them they cover a:stretch and a:tile.
        picture_format->set("PictureFillMode", en::PictureFillMode[1]);

        // Each kind of shape has its own lock element: a:spLocks, a:cxnSpLocks, a:picLocks and
        // a:grpSpLocks. The property names differ too: PositionLocked on a shape and PositionMove
        // on a connector both become noMove. The custom shape gets no lock, and its row checks
        // that the element is then left out.
        Gen shape_lock = shapes::lock_of(*arrow);
        shape_lock->set("PositionLocked", true);
        shape_lock->set("TextLocked", true);
        shapes::lock_of(*connector)->set("PositionMove", true);
        Gen picture_lock = shapes::lock_of(*picture);
        picture_lock->set("CropLocked", true);
        picture_lock->set("RotationLocked", true);
        shapes::lock_of(*group)->set("UngroupingLocked", true);
        // Three settings are made and the rest stay at their defaults, which the rows check as
        // well: a line index of 2 in accent1 with a shade of 50000, an effect index of 0 and a
        // font colour of lt1.
        Gen style = sub(*arrow, "ShapeStyle", "Velmora.Dudeze.ShapeStyle");
        style->set("FillStyleIndex", int64_t{3});
        style->set("FillColor", ObjectPtr(colour_scheme(en::SchemeColor::Accent4)));
        style->set("FontCollectionIndex", en::FontCollectionIndex[2]);

        linked = add("Velmora.Dudeze.AutoShape", *shapes, {600, 400, 50, 50, 0, 0, 0}, en::ShapeType[6]);
        Gen jump = text_parts::new_hyperlink(en::HyperlinkActionType::JumpSpecificSlide);
        // The slide links to itself, which is enough to send the writer through relate_page. The
        // mouse-over link needs no target, since its action text says where to go.
        jump->set("TargetSlide", ObjectPtr(slide));
        linked->set("HyperlinkClick", ObjectPtr(jump));
        linked->set("HyperlinkMouseOver", ObjectPtr(text_parts::new_hyperlink(en::HyperlinkActionType::JumpNextSlide)));
        Gen picture_fill = sub(*linked, "FillFormat", "Velmora.Dudeze.FillFormat");
        picture_fill->set("FillType", en::FillType[5]);
        Gen picture_fill_format = sub(*picture_fill, "PictureFillFormat", "Velmora.Dudeze.PictureFillFormat");
        sub(*picture_fill_format, "Picture", "Velmora.Dudeze.Picture")->set("Image", ObjectPtr(media::new_picture(png)));
        picture_fill_format->set("PictureFillMode", en::PictureFillMode[0]);
    }
};

struct Row {
    const char* path;
    const char* expected;
};

// The text is parsed again before it is compared, so expected values are written unescaped and
// attribute order does not matter. A failed row does not stop the others, and each failure prints
// its path.
void check_rows(const std::string& xml, const std::vector<Row>& rows) {
    ox::XmlDocument doc(ox::Bytes(xml.begin(), xml.end()), "/test.xml");
    for (const Row& row : rows) EXPECT_EQ(value_at(doc.root(), row.path), row.expected) << row.path;
}

// Written, read into a new slide, written again: the same XML.
std::string round_trip(const std::string& xml, Part& part, Deck& into) {
    ox::XmlDocument doc(ox::Bytes(xml.begin(), xml.end()), "/test.xml");
    ox::read_shapes(doc.root(), part, *into.shapes);
    Part again;
    return write_tree(*into.shapes, again);
}

}  // namespace

TEST(DrawingML, ShapesFillsAndLinesAsXml) {
    Sample deck;
    Part part;
    std::string xml = write_tree(*deck.shapes, part);
    check_rows(xml, {
        {"p:sp[1]/p:nvSpPr/p:cNvPr/@id", "2"},
        {"p:sp[1]/p:nvSpPr/p:cNvPr/@name", "Oval & <one>"},
        {"p:sp[1]/p:nvSpPr/p:cNvPr/@descr", "An oval"},
        {"p:sp[1]/p:nvSpPr/p:cNvPr/@title", "Title of it"},
        {"p:sp[1]/p:nvSpPr/p:cNvPr/@hidden", "1"},
        {"p:sp[1]/p:nvSpPr/p:cNvPr/a:hlinkClick/@tooltip", "Go"},
        {"p:sp[1]/p:nvSpPr/p:nvPr/p:ph/@type", "body"},
        {"p:sp[1]/p:nvSpPr/p:nvPr/p:ph/@idx", "3"},
        {"p:sp[1]/p:nvSpPr/p:nvPr/p:ph/@sz", "half"},
        {"p:sp[1]/p:nvSpPr/p:nvPr/p:ph/@orient", "vert"},
        {"p:sp[1]/p:spPr/a:xfrm/@rot", "1800000"},
        {"p:sp[1]/p:spPr/a:xfrm/@flipH", "1"},
        {"p:sp[1]/p:spPr/a:xfrm/a:off/@x", "127000"},
        {"p:sp[1]/p:spPr/a:xfrm/a:off/@y", "254000"},
        {"p:sp[1]/p:spPr/a:xfrm/a:ext/@cx", "1270000"},
        {"p:sp[1]/p:spPr/a:prstGeom/@prst", "ellipse"},
        {"p:sp[1]/p:spPr/a:solidFill/a:srgbClr/@val", "123456"},
        {"p:sp[1]/p:spPr/a:solidFill/a:srgbClr/a:alpha/@val", "50196"},
        {"p:sp[1]/p:spPr/a:ln/@w", "31750"},
        {"p:sp[1]/p:spPr/a:ln/@cap", "rnd"},
        {"p:sp[1]/p:spPr/a:ln/@cmpd", "thickThin"},
        {"p:sp[1]/p:spPr/a:ln/@algn", "in"},
        {"p:sp[1]/p:spPr/a:ln/a:solidFill/a:schemeClr/@val", "accent2"},
        {"p:sp[1]/p:spPr/a:ln/a:solidFill/a:schemeClr/a:lumMod/@val", "75000"},
        {"p:sp[1]/p:spPr/a:ln/a:solidFill/a:schemeClr/a:lumOff/@val", "25000"},
        {"p:sp[1]/p:spPr/a:ln/a:prstDash/@val", "dashDot"},
        {"p:sp[1]/p:spPr/a:ln/a:miter/@lim", "800000"},
        {"p:sp[1]/p:spPr/a:ln/a:headEnd/@type", "triangle"},
        {"p:sp[1]/p:spPr/a:ln/a:tailEnd/@type", "oval"},
        {"p:sp[1]/p:spPr/a:ln/a:tailEnd/@w", "lg"},
        {"p:sp[1]/p:spPr/a:ln/a:tailEnd/@len", "sm"},
        {"p:sp[2]/p:spPr/a:prstGeom/@prst", "rightArrow"},
        {"p:sp[2]/p:spPr/a:prstGeom/a:avLst/a:gd[1]/@name", "adj1"},
        {"p:sp[2]/p:spPr/a:prstGeom/a:avLst/a:gd[1]/@fmla", "val 40000"},
        {"p:sp[2]/p:spPr/a:gradFill/a:gsLst/a:gs[2]/@pos", "100000"},
        {"p:sp[2]/p:spPr/a:gradFill/a:gsLst/a:gs[1]/a:srgbClr/@val", "FF0000"},
        {"p:sp[2]/p:spPr/a:gradFill/a:gsLst/a:gs[2]/a:schemeClr/@val", "accent1"},
        {"p:sp[2]/p:spPr/a:gradFill/a:lin/@ang", "2700000"},
        {"p:sp[2]/p:spPr/a:ln/a:noFill", "<present>"},
        {"p:sp[2]/p:spPr/a:ln/a:custDash/a:ds[1]/@d", "300000"},
        {"p:sp[2]/p:spPr/a:ln/a:custDash/a:ds[2]/@sp", "100000"},
        {"p:sp[3]/p:spPr/a:custGeom/a:pathLst/a:path/@w", "1270000"},
        {"p:sp[3]/p:spPr/a:custGeom/a:pathLst/a:path/a:lnTo/a:pt/@x", "1270000"},
        {"p:sp[3]/p:spPr/a:custGeom/a:pathLst/a:path/a:cubicBezTo/a:pt[3]/@y", "1270000"},
        {"p:sp[3]/p:spPr/a:custGeom/a:pathLst/a:path/a:quadBezTo/a:pt[2]/@x", "317500"},
        {"p:sp[3]/p:spPr/a:custGeom/a:pathLst/a:path/a:arcTo/@wR", "127000"},
        {"p:sp[3]/p:spPr/a:custGeom/a:pathLst/a:path/a:arcTo/@swAng", "10800000"},
        {"p:sp[3]/p:spPr/a:custGeom/a:pathLst/a:path/a:close", "<present>"},
        {"p:sp[3]/p:spPr/a:pattFill/@prst", "trellis"},
        {"p:sp[3]/p:spPr/a:pattFill/a:fgClr/a:srgbClr/@val", "0000FF"},
        {"p:sp[3]/p:spPr/a:pattFill/a:bgClr/a:schemeClr/@val", "bg1"},
        {"p:grpSp/p:nvGrpSpPr/p:cNvPr/@name", "Group"},
        {"p:grpSp/p:grpSpPr/a:xfrm/@rot", "900000"},
        {"p:grpSp/p:grpSpPr/a:xfrm/a:off/@x", "5080000"},
        {"p:grpSp/p:grpSpPr/a:xfrm/a:ext/@cx", "1270000"},
        {"p:grpSp/p:grpSpPr/a:xfrm/a:chExt/@cy", "1016000"},
        {"p:grpSp/p:sp[2]/p:spPr/a:xfrm/a:off/@x", "5969000"},
        {"p:cxnSp/p:nvCxnSpPr/p:cNvCxnSpPr/a:stCxn/@id", "2"},
        {"p:cxnSp/p:nvCxnSpPr/p:cNvCxnSpPr/a:stCxn/@idx", "2"},
        {"p:cxnSp/p:nvCxnSpPr/p:cNvCxnSpPr/a:endCxn/@id", "3"},
        {"p:cxnSp/p:spPr/a:prstGeom/@prst", "straightConnector1"},
        {"p:pic/p:blipFill/a:blip/@r:embed", "rId2"},
        {"p:pic/p:blipFill/a:srcRect/@l", "10000"},
        {"p:pic/p:blipFill/a:srcRect/@b", "5500"},
        {"p:pic/p:blipFill/a:stretch/a:fillRect", "<present>"},
        {"p:pic/p:spPr/a:xfrm/@flipV", "1"},
        {"p:sp[4]/p:nvSpPr/p:cNvPr/a:hlinkClick/@action", "ppaction://hlinksldjump"},
        {"p:sp[4]/p:nvSpPr/p:cNvPr/a:hlinkHover/@action", "ppaction://hlinkshowjump?jump=nextslide"},
        {"p:sp[4]/p:spPr/a:blipFill/a:tile", "<present>"},
        {"p:sp[1]/p:style", "<none>"},
        {"p:sp[2]/p:style/a:lnRef/@idx", "2"},
        {"p:sp[2]/p:style/a:lnRef/a:schemeClr/@val", "accent1"},
        {"p:sp[2]/p:style/a:lnRef/a:schemeClr/a:shade/@val", "50000"},
        {"p:sp[2]/p:style/a:fillRef/@idx", "3"},
        {"p:sp[2]/p:style/a:fillRef/a:schemeClr/@val", "accent4"},
        {"p:sp[2]/p:style/a:effectRef/@idx", "0"},
        {"p:sp[2]/p:style/a:fontRef/@idx", "major"},
        {"p:sp[2]/p:style/a:fontRef/a:schemeClr/@val", "lt1"},
        {"p:cxnSp/p:style/a:lnRef/@idx", "1"},
        {"p:cxnSp/p:style/a:fillRef/@idx", "0"},
        {"p:sp[2]/p:nvSpPr/p:cNvSpPr/a:spLocks/@noMove", "1"},
        {"p:sp[2]/p:nvSpPr/p:cNvSpPr/a:spLocks/@noTextEdit", "1"},
        {"p:sp[3]/p:nvSpPr/p:cNvSpPr/a:spLocks", "<none>"},
        {"p:cxnSp/p:nvCxnSpPr/p:cNvCxnSpPr/a:cxnSpLocks/@noMove", "1"},
        {"p:pic/p:nvPicPr/p:cNvPicPr/a:picLocks/@noCrop", "1"},
        {"p:pic/p:nvPicPr/p:cNvPicPr/a:picLocks/@noRot", "1"},
        {"p:grpSp/p:nvGrpSpPr/p:cNvGrpSpPr/a:grpSpLocks/@noUngrp", "1"},
    });
    // The square brackets add an empty entry when the id is missing, so a relationship that was
    // not made shows up as a failed comparison and not as an exception.
    EXPECT_EQ(part.external["rId1"], "https://example.com/?a=1&b=2");
    EXPECT_EQ(part.media["rId2"], deck.png);
    EXPECT_TRUE(part.warnings.empty());
}

TEST(DrawingML, ShapesReadBackAsWritten) {
    Sample deck;
    Part part;
    std::string xml = write_tree(*deck.shapes, part);
    Deck copy;
    // Comparing whole texts also covers what check_rows has no row for, but a setting the writer
    // leaves out would be lost from both sides unnoticed. The checks on the model below and the
    // rows of the test above guard against that.
    EXPECT_EQ(round_trip(xml, part, copy), xml);
    // The message is built only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(part.warnings.empty()) << part.warnings.front();

    // An ASSERT, as the positions used below would be meaningless with another count. The group
    // counts once; its two children are in its own collection.
    ASSERT_EQ(copy.shapes->item_count(), 7u);
    Gen rect = at(*copy.shapes, 0);
    EXPECT_EQ(rect->type_name(), "Velmora.Dudeze.AutoShape");
    shapes::Frame f = shapes::frame_of(*rect);
    EXPECT_DOUBLE_EQ(f.x, 10);
    EXPECT_DOUBLE_EQ(f.rotation, 30);
    EXPECT_EQ(fill::effective_colour(*obj(model::property(*rect, "FillFormat")->get("SolidFillColor"))),
              (fill::Argb{128, 0x12, 0x34, 0x56}));
    Gen group = at(*copy.shapes, 3);
    EXPECT_EQ(group->type_name(), "Velmora.Dudeze.GroupShape");
    EXPECT_EQ(model::property(*group, "Shapes")->item_count(), 2u);
    EXPECT_DOUBLE_EQ(shapes::frame_of(*at(*model::property(*group, "Shapes"), 1)).x, 470);
    Gen connector = at(*copy.shapes, 4);
    // Compares pointers: the connector must hold the very shape that stands in the copied slide,
    // not an equal one and not the original deck's.
    EXPECT_EQ(model::property(*connector, "StartShapeConnectedTo"), rect);
    EXPECT_EQ(model::property(*connector, "EndShapeConnectedTo"), at(*copy.shapes, 1));
    Gen jump = model::property(*at(*copy.shapes, 6), "HyperlinkClick");
    // The target is the slide of the deck that was written, since the Part gives back the page
    // object it was handed.
    EXPECT_EQ(model::property(*jump, "TargetSlide"), deck.slide);
}

TEST(DrawingML, TextBodiesAsXmlAndBack) {
    Deck deck;
    Gen shape = deck.add("Velmora.Dudeze.AutoShape", *deck.shapes, {0, 0, 300, 100, 0, 0, 0}, en::ShapeType[6]);
    Gen frame = text::ensure_frame(*shape);
    // A vertical tab breaks the line within a paragraph and a carriage return ends the paragraph.
    // This text thus gives two paragraphs, the first written as a run, an a:br and another run
    // although the model keeps it in one portion.
    text::set_frame_text(*frame, u"Hello \u00e9t\u00e9\vnext line\rSecond");
    Gen body = sub(*frame, "TextFrameFormat", text::kTextFrameFormat);
    body->set("MarginLeft", 9.0);
    body->set("AnchoringType", en::TextAnchorType[2]);
    body->set("WrapText", en::NullableBool[1]);
    body->set("AutofitType", en::TextAutofitType[3]);
    body->set("TextVerticalType", en::TextVerticalType[3]);
    body->set("ColumnCount", int64_t{2});
    std::vector<Gen> paragraphs = text::items_of(*text::paragraphs_of(*frame));
    // The code below indexes both paragraphs, so any other count has to end the test here.
    ASSERT_EQ(paragraphs.size(), 2u);
    Gen pf = sub(*paragraphs[1], "ParagraphFormat", text::kParagraphFormat);
    pf->set("Alignment", en::TextAlignment[3]);
    // Depth is written unchanged as lvl and both count from zero, whereas the names of list styles
    // count from one: Level2 becomes a:lvl2pPr.
    pf->set("Depth", int64_t{2});
    pf->set("MarginLeft", 36.0);
    pf->set("Indent", -18.0);
    // The sign chooses the unit of a spacing. A positive number is a percentage of the line, so
    // 150 is written as a:spcPct 150000; a negative one is a distance in points, so the -6 below
    // is written as a:spcPts 600.
    pf->set("SpaceWithin", 150.0);
    pf->set("SpaceBefore", -6.0);
    Gen portion = text::items_of(*text::portions_of(*paragraphs[0]))[0];
    Gen rf = sub(*portion, "PortionFormat", text::kPortionFormat);
    // In points and written in hundredths, 24 becoming 2400. The a:br between the two runs must
    // carry the size too, or the line break would lose the portion's format. Spacing uses the same
    // unit, 1.5 becoming 150, but the escapement is a percentage, 30 becoming 30000.
    rf->set("FontHeight", 24.0);
    rf->set("FontBold", en::NullableBool[2]);
    rf->set("FontItalic", en::NullableBool[1]);
    rf->set("FontUnderline", en::TextUnderlineType[3]);
    rf->set("StrikethroughType", en::TextStrikethroughType[2]);
    rf->set("Escapement", 30.0);
    rf->set("TextCapType", en::TextCapType[3]);
    rf->set("Spacing", 1.5);
    rf->set("LanguageId", std::u16string(u"fr-FR"));
    Gen latin = make("Velmora.Dudeze.FontData");
    latin->set("FontName", std::u16string(u"DejaVu Serif"));
    rf->set("LatinFont", ObjectPtr(latin));
    Gen text_fill = sub(*rf, "FillFormat", "Velmora.Dudeze.FillFormat");
    text_fill->set("FillType", en::FillType[2]);
    text_fill->set("SolidFillColor", ObjectPtr(colour_scheme(en::SchemeColor::Text2)));
    rf->set("HyperlinkClick", ObjectPtr(text_parts::new_hyperlink(en::HyperlinkActionType::Hyperlink, std::u16string(u"https://x.test/"))));

    Gen numbered = sub(*pf, "Bullet", "Velmora.Dudeze.BulletFormat");
    numbered->set("Type", en::BulletType[3]);
    numbered->set("NumberedBulletStyle", en::NumberedBulletStyle[8]);
    numbered->set("NumberedBulletStartWith", int64_t{4});
    Gen tab = make("Velmora.Dudeze.Tab");
    // In points like the margins, 72 * 12700 = 914400.
    tab->set("Position", 72.0);
    tab->set("Alignment", en::TabAlignment[3]);
    sub(*pf, "Tabs", "Velmora.Dudeze.TabCollection")->add_item(ObjectPtr(tab));
    Gen first = sub(*paragraphs[0], "ParagraphFormat", text::kParagraphFormat);
    Gen symbol = sub(*first, "Bullet", "Velmora.Dudeze.BulletFormat");
    symbol->set("Type", en::BulletType[2]);
    // A code point, not a byte: U+25A0 must come out as the three UTF-8 bytes e2 96 a0, which the
    // row spells out. The bullet height below is a percentage of the text size, 80 becoming 80000.
    symbol->set("Char", uint64_t{0x25A0});
    symbol->set("Height", 80.0);
    symbol->set("Color", ObjectPtr(colour_rgb(255, 0, 128, 0)));
    symbol->set("IsBulletHardColor", en::NullableBool[2]);
    Gen wingdings = make("Velmora.Dudeze.FontData");
    wingdings->set("FontName", std::u16string(u"Wingdings"));
    symbol->set("Font", ObjectPtr(wingdings));
    symbol->set("IsBulletHardFont", en::NullableBool[2]);
    Gen list_style = sub(*body, "TextStyle", text::kTextStyle);
    // A level in the shape's own list style, apart from the format of any paragraph. Its margin of
    // 20 points is written as 254000 and its font height of 14 as 1400.
    Gen level2 = sub(*list_style, "Level2", text::kParagraphFormat);
    level2->set("MarginLeft", 20.0);
    sub(*level2, "DefaultPortionFormat", text::kPortionFormat)->set("FontHeight", 14.0);
    Gen last = text::items_of(*text::portions_of(*paragraphs[1]))[0];
    Gen field = make("Velmora.Dudeze.Field");
    Gen field_type = make(text_parts::kFieldTypeType);
    field_type->set("InternalString", std::u16string(u"slidenum"));
    field->set("Type", ObjectPtr(field_type));
    // With a field set, the portion is written as a:fld in place of a:r. Its text, "Second", stays
    // as the text of the field.
    last->set("Field", ObjectPtr(field));

    Part part;
    std::string xml = write_tree(*deck.shapes, part);
    check_rows(xml, {
        {"p:sp/p:txBody/a:lstStyle/a:lvl2pPr/@marL", "254000"},
        {"p:sp/p:txBody/a:lstStyle/a:lvl2pPr/a:defRPr/@sz", "1400"},
        {"p:sp/p:txBody/a:p[1]/a:pPr/a:buClr/a:srgbClr/@val", "008000"},
        {"p:sp/p:txBody/a:p[1]/a:pPr/a:buSzPct/@val", "80000"},
        {"p:sp/p:txBody/a:p[1]/a:pPr/a:buFont/@typeface", "Wingdings"},
        {"p:sp/p:txBody/a:p[1]/a:pPr/a:buChar/@char", "\xe2\x96\xa0"},
        {"p:sp/p:txBody/a:p[2]/a:pPr/a:buAutoNum/@type", "romanUcPeriod"},
        {"p:sp/p:txBody/a:p[2]/a:pPr/a:buAutoNum/@startAt", "4"},
        {"p:sp/p:txBody/a:p[2]/a:pPr/a:tabLst/a:tab/@pos", "914400"},
        {"p:sp/p:txBody/a:p[2]/a:pPr/a:tabLst/a:tab/@algn", "dec"},
        {"p:sp/p:txBody/a:p[2]/a:fld/@type", "slidenum"},
        {"p:sp/p:txBody/a:p[2]/a:fld/a:t/#text", "Second"},
        {"p:sp/p:txBody/a:bodyPr/@lIns", "114300"},
        {"p:sp/p:txBody/a:bodyPr/@anchor", "ctr"},
        {"p:sp/p:txBody/a:bodyPr/@wrap", "none"},
        {"p:sp/p:txBody/a:bodyPr/@vert", "vert270"},
        {"p:sp/p:txBody/a:bodyPr/@numCol", "2"},
        {"p:sp/p:txBody/a:bodyPr/a:spAutoFit", "<present>"},
        {"p:sp/p:txBody/a:lstStyle", "<present>"},
        {"p:sp/p:txBody/a:p[1]/a:r[1]/a:t/#text", "Hello \xc3\xa9t\xc3\xa9"},
        {"p:sp/p:txBody/a:p[1]/a:br/a:rPr/@sz", "2400"},
        {"p:sp/p:txBody/a:p[1]/a:r[2]/a:t/#text", "next line"},
        {"p:sp/p:txBody/a:p[1]/a:r[1]/a:rPr/@lang", "fr-FR"},
        {"p:sp/p:txBody/a:p[1]/a:r[1]/a:rPr/@b", "1"},
        {"p:sp/p:txBody/a:p[1]/a:r[1]/a:rPr/@i", "0"},
        {"p:sp/p:txBody/a:p[1]/a:r[1]/a:rPr/@u", "sng"},
        {"p:sp/p:txBody/a:p[1]/a:r[1]/a:rPr/@strike", "sngStrike"},
        {"p:sp/p:txBody/a:p[1]/a:r[1]/a:rPr/@baseline", "30000"},
        {"p:sp/p:txBody/a:p[1]/a:r[1]/a:rPr/@cap", "all"},
        {"p:sp/p:txBody/a:p[1]/a:r[1]/a:rPr/@spc", "150"},
        {"p:sp/p:txBody/a:p[1]/a:r[1]/a:rPr/a:solidFill/a:schemeClr/@val", "tx2"},
        {"p:sp/p:txBody/a:p[1]/a:r[1]/a:rPr/a:latin/@typeface", "DejaVu Serif"},
        {"p:sp/p:txBody/a:p[1]/a:r[1]/a:rPr/a:hlinkClick/@r:id", "rId1"},
        {"p:sp/p:txBody/a:p[2]/a:pPr/@algn", "r"},
        {"p:sp/p:txBody/a:p[2]/a:pPr/@lvl", "2"},
        {"p:sp/p:txBody/a:p[2]/a:pPr/@marL", "457200"},
        {"p:sp/p:txBody/a:p[2]/a:pPr/@indent", "-228600"},
        {"p:sp/p:txBody/a:p[2]/a:pPr/a:lnSpc/a:spcPct/@val", "150000"},
        {"p:sp/p:txBody/a:p[2]/a:pPr/a:spcBef/a:spcPts/@val", "600"},
    });
    Deck copy;
    EXPECT_EQ(round_trip(xml, part, copy), xml);
    EXPECT_TRUE(part.warnings.empty());
    Gen read = text::frame_of(*at(*copy.shapes, 0));
    // Stops the test before a null frame would be dereferenced in the next line.
    ASSERT_TRUE(read);
    // The run, break and run of the first paragraph must join into the same text again, with the
    // vertical tab and the carriage return back in their places.
    EXPECT_EQ(text::frame_text(*read), u"Hello \u00e9t\u00e9\vnext line\rSecond");
}

TEST(DrawingML, DamagedShapesAreDroppedWithAWarning) {
    // Each case is a fragment of a shape tree with the number of shapes that should survive and
    // whether a warning is due. Damage inside a shape costs the damaged property but not the
    // shape, so the count is 1; an element that is no shape at all gives 0. The negative size is
    // the one case expected to pass without a warning.
    struct Case {
        const char* name;
        const char* xml;
        std::size_t shapes;
        bool warns = true;
    } cases[] = {
        {"unknown element", "<p:foo/>", 0},
        {"unknown shape property", "<p:sp><p:spPr><a:fancyFill/><a:extLst/></p:spPr></p:sp>", 1},
        {"unknown run property",
         "<p:sp><p:txBody><a:bodyPr/><a:p><a:r><a:rPr><a:glitter/></a:rPr><a:t>x</a:t></a:r></a:p></p:txBody></p:sp>", 1},
        {"unknown preset", "<p:sp><p:spPr><a:prstGeom prst=\"nonsense\"/></p:spPr></p:sp>", 1},
        {"bad colour", "<p:sp><p:spPr><a:solidFill><a:srgbClr val=\"XYZ\"/></a:solidFill></p:spPr></p:sp>", 1},
        {"negative size", "<p:sp><p:spPr><a:xfrm><a:off x=\"1\" y=\"2\"/><a:ext cx=\"-5\" cy=\"x\"/></a:xfrm></p:spPr></p:sp>", 1, false},
        {"connection to nothing",
         "<p:cxnSp><p:nvCxnSpPr><p:cNvPr id=\"4\" name=\"c\"/><p:cNvCxnSpPr><a:stCxn id=\"99\" idx=\"0\"/>"
         "</p:cNvCxnSpPr><p:nvPr/></p:nvCxnSpPr><p:spPr/></p:cxnSp>",
         1},
        {"picture without its part", "<p:pic><p:blipFill><a:blip r:embed=\"rId9\"/></p:blipFill><p:spPr/></p:pic>", 1},
        {"hyperlink without target",
         "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"x\"><a:hlinkClick r:id=\"rId7\"/></p:cNvPr></p:nvSpPr></p:sp>", 1},
    };
    for (const Case& c : cases) {
        // The fragments use the prefixes a, p and r without declaring them, so they have to be
        // wrapped in a root that does.
        std::string xml = std::string("<p:spTree xmlns:a=\"") + ox::ns::a + "\" xmlns:p=\"" + ox::ns::p +
                          "\" xmlns:r=\"" + ox::ns::r + "\">" + c.xml + "</p:spTree>";
        ox::XmlDocument doc(ox::Bytes(xml.begin(), xml.end()), "/test.xml");
        Deck deck;
        // The Part is new and empty for each case. That is what makes rId9 and rId7 lead nowhere,
        // and it keeps one case's warnings from counting for the next.
        Part part;
        ox::read_shapes(doc.root(), part, *deck.shapes);
        EXPECT_EQ(deck.shapes->item_count(), c.shapes) << c.name;
        EXPECT_EQ(!part.warnings.empty(), c.warns) << c.name;
    }
}

TEST(DrawingML, MasterTextStylesAsXmlAndBack) {
    Deck deck;
    Gen master = at(*model::property(*deck.presentation, "Masters"), 0);
    Gen title = sub(*master, "TitleStyle", text::kTextStyle);
    Gen level1 = sub(*title, "Level1", text::kParagraphFormat);
    level1->set("Alignment", en::TextAlignment[2]);
    Gen run = sub(*level1, "DefaultPortionFormat", text::kPortionFormat);
    run->set("FontHeight", 44.0);
    // The fill is made solid without being given a colour. The writer is expected to put out
    // black, 000000, rather than an a:solidFill with nothing in it.
    sub(*run, "FillFormat", "Velmora.Dudeze.FillFormat")->set("FillType", en::FillType[2]);
    Gen body = sub(*master, "BodyStyle", text::kTextStyle);
    // The last of the nine levels, set while the ones between are not, to show that a level keeps
    // its number: -9 points appear as -114300 on a:lvl9pPr. The default paragraph format goes to
    // a:defPPr instead.
    sub(*body, "Level9", text::kParagraphFormat)->set("Indent", -9.0);
    sub(*body, "DefaultParagraphFormat", text::kParagraphFormat)->set("RightToLeft", en::NullableBool[1]);

    Part part;
    // Used for the original and for the copy, so both texts get the same root and can be compared
    // whole. p:otherStyle is expected in the result though no style is set for it.
    auto write = [&](const gen::GenObject& m) {
        ox::XmlWriter xml;
        xml.open("p:sldMaster").attr("xmlns:a", ox::ns::a).attr("xmlns:p", ox::ns::p).attr("xmlns:r", ox::ns::r);
        ox::write_text_styles(xml, part, m);
        xml.close();
        ox::Bytes bytes = xml.finish();
        return std::string(bytes.begin(), bytes.end());
    };
    std::string xml = write(*master);
    check_rows(xml, {
        {"p:txStyles/p:titleStyle/a:lvl1pPr/@algn", "ctr"},
        {"p:txStyles/p:titleStyle/a:lvl1pPr/a:defRPr/@sz", "4400"},
        {"p:txStyles/p:titleStyle/a:lvl1pPr/a:defRPr/a:solidFill/a:srgbClr/@val", "000000"},
        {"p:txStyles/p:bodyStyle/a:defPPr/@rtl", "0"},
        {"p:txStyles/p:bodyStyle/a:lvl9pPr/@indent", "-114300"},
        {"p:txStyles/p:otherStyle", "<present>"},
    });
    ox::XmlDocument doc(ox::Bytes(xml.begin(), xml.end()), "/test.xml");
    // A bare master belonging to no presentation, so what the second writing produces can come
    // from the reading alone.
    Gen copy = make("Velmora.Dudeze.MasterSlide");
    ox::read_text_styles(doc.root().child(ox::ns::p, "txStyles"), part, *copy);
    EXPECT_EQ(write(*copy), xml);
    EXPECT_TRUE(part.warnings.empty());
}

// Every enumeration with file tokens: each row's member is one of the
// enumeration's, its token names it both ways, no token names two members,
// and a member without a row (or no member) writes nothing.
struct TokenTable {
    const char* name;
    gen::EnumTokens tokens;
    std::vector<int64_t> members;
    // The array's length is deduced from the argument, so a member added to an enumeration is
    // covered without a change here. The members are copied into the vector.
    template <std::size_t N>
    TokenTable(const char* name, gen::EnumTokens tokens, const int64_t (&members)[N])
        : name(name), tokens(tokens), members(members, members + N) {}
};

TEST(EnumTokens, EveryTokenNamesItsMemberBothWays) {
    namespace ch = velmora::standin::enums::Velmora::Dudeze::Charts;
    namespace show = velmora::standin::enums::Velmora::Dudeze::DudezEhow;
    // Each enumeration's name serves twice: before :: it is a scope that holds the token table
    // xml, and on its own it is the array of members. A row that pairs the table of one
    // enumeration with the members of another would still compile, so the three names must be kept
    // in step by hand.
    const TokenTable tables[] = {
    {"ColorTransformOperation", en::ColorTransformOperation::xml, en::ColorTransformOperation},
    {"MarkerStyleType", ch::MarkerStyleType::xml, ch::MarkerStyleType},
    {"TransitionSpeed", show::TransitionSpeed::xml, show::TransitionSpeed},
    {"TransitionEightDirectionType", show::TransitionEightDirectionType::xml, show::TransitionEightDirectionType},
    {"TransitionSideDirectionType", show::TransitionSideDirectionType::xml, show::TransitionSideDirectionType},
    {"TransitionCornerDirectionType", show::TransitionCornerDirectionType::xml, show::TransitionCornerDirectionType},
    {"TransitionInOutDirectionType", show::TransitionInOutDirectionType::xml, show::TransitionInOutDirectionType},
    {"TickMarkType", ch::TickMarkType::xml, ch::TickMarkType},
    {"DisplayBlanksAsType", ch::DisplayBlanksAsType::xml, ch::DisplayBlanksAsType},
    {"LegendPositionType", ch::LegendPositionType::xml, ch::LegendPositionType},
    {"LegendDataLabelPosition", ch::LegendDataLabelPosition::xml, ch::LegendDataLabelPosition},
    {"ChartShapeType", ch::ChartShapeType::xml, ch::ChartShapeType},
    {"PieSplitType", ch::PieSplitType::xml, ch::PieSplitType},
    {"TickLabelPositionType", ch::TickLabelPositionType::xml, ch::TickLabelPositionType},
    {"DisplayUnitType", ch::DisplayUnitType::xml, ch::DisplayUnitType},
    {"SchemeColor", en::SchemeColor::xml, en::SchemeColor},
    {"SystemColor", en::SystemColor::xml, en::SystemColor},
    {"RectangleAlignment", en::RectangleAlignment::xml, en::RectangleAlignment},
    {"PatternStyle", en::PatternStyle::xml, en::PatternStyle},
    {"GradientShape", en::GradientShape::xml, en::GradientShape},
    {"TileFlip", en::TileFlip::xml, en::TileFlip},
    {"LineCapStyle", en::LineCapStyle::xml, en::LineCapStyle},
    {"LineStyle", en::LineStyle::xml, en::LineStyle},
    {"LineAlignment", en::LineAlignment::xml, en::LineAlignment},
    {"LineDashStyle", en::LineDashStyle::xml, en::LineDashStyle},
    {"LineArrowheadStyle", en::LineArrowheadStyle::xml, en::LineArrowheadStyle},
    {"LineArrowheadWidth", en::LineArrowheadWidth::xml, en::LineArrowheadWidth},
    {"LineArrowheadLength", en::LineArrowheadLength::xml, en::LineArrowheadLength},
    {"PlaceholderType", en::PlaceholderType::xml, en::PlaceholderType},
    {"PlaceholderSize", en::PlaceholderSize::xml, en::PlaceholderSize},
    {"Orientation", en::Orientation::xml, en::Orientation},
    {"FontCollectionIndex", en::FontCollectionIndex::xml, en::FontCollectionIndex},
    {"BlackWhiteMode", en::BlackWhiteMode::xml, en::BlackWhiteMode},
    {"TextAnchorType", en::TextAnchorType::xml, en::TextAnchorType},
    {"TextVerticalType", en::TextVerticalType::xml, en::TextVerticalType},
    {"TextAutofitType", en::TextAutofitType::xml, en::TextAutofitType},
    {"TextAlignment", en::TextAlignment::xml, en::TextAlignment},
    {"TextUnderlineType", en::TextUnderlineType::xml, en::TextUnderlineType},
    {"TextStrikethroughType", en::TextStrikethroughType::xml, en::TextStrikethroughType},
    {"FontAlignment", en::FontAlignment::xml, en::FontAlignment},
    {"TextCapType", en::TextCapType::xml, en::TextCapType},
    {"TextShapeType", en::TextShapeType::xml, en::TextShapeType},
    {"NumberedBulletStyle", en::NumberedBulletStyle::xml, en::NumberedBulletStyle},
    {"TabAlignment", en::TabAlignment::xml, en::TabAlignment},
    {"MaterialPresetType", en::MaterialPresetType::xml, en::MaterialPresetType},
    {"LightRigPresetType", en::LightRigPresetType::xml, en::LightRigPresetType},
    {"CameraPresetType", en::CameraPresetType::xml, en::CameraPresetType},
    {"BevelPresetType", en::BevelPresetType::xml, en::BevelPresetType},
    {"LightingDirection", en::LightingDirection::xml, en::LightingDirection},
    };
    for (const TokenTable& table : tables) {
        // Adds the enumeration's name to each failure message, as the checks in the loop print a
        // token at most.
        SCOPED_TRACE(table.name);
        // The last check of the loop reads the first row, so an empty table must not get that far.
        // Failing here ends the whole test, leaving the later tables untried.
        ASSERT_GT(table.tokens.count, 0u);
        std::set<std::string> seen;
        for (std::size_t i = 0; i < table.tokens.count; ++i) {
            const gen::EnumToken& row = table.tokens.rows[i];
            EXPECT_NE(std::find(table.members.begin(), table.members.end(), row.value), table.members.end()) << row.token;
            EXPECT_TRUE(seen.insert(row.token).second) << row.token;
            EXPECT_EQ(table.tokens.from_xml(row.token), row.value) << row.token;
            // Compares the characters, not the pointers, and a null result fails without being
            // read. It also catches a member with two rows, since to_xml can give back just one of
            // their tokens.
            EXPECT_STREQ(table.tokens.to_xml(row.value), row.token);
        }
        for (int64_t member : table.members) {
            const char* token = table.tokens.to_xml(member);
            // A member may lack a token, which is no failure, but a token that is given must lead
            // back to the same member.
            if (token) {
                EXPECT_EQ(table.tokens.from_xml(token), member);
            }
        }
        EXPECT_EQ(table.tokens.to_xml(std::nullopt), nullptr);
        EXPECT_EQ(table.tokens.from_xml(""), std::nullopt);
        // A token with one more letter must not be found, which would catch a lookup that compares
        // only the beginning.
        EXPECT_EQ(table.tokens.from_xml(std::string(table.tokens.rows[0].token) + "x"), std::nullopt);
    }
}

// Kept markup stands on its own: the namespaces it takes from its ancestors
// (and those its compatibility attributes name) declared on it, its text
// and attributes as read; kept on an object, it is written where the
// writer puts it.
TEST(KeptXml, MarkupStandsOnItsOwnAndIsWrittenBack) {
    // Each prefix on the root has its purpose: a and p14 are used by elements, a14 is named just
    // in the value of mc:Ignorable, and c is not used below at all. The text and one attribute
    // contain escaped characters, which have to be escaped afresh when the markup is taken out.
    const std::string xml = std::string("<p:sld xmlns:p=\"") + ox::ns::p + "\" xmlns:a=\"" + ox::ns::a +
                            "\" xmlns:mc=\"" + ox::ns::mc + "\" xmlns:a14=\"" + ox::ns::a14 +
                            "\" xmlns:c=\"" + ox::ns::c + "\" xmlns:p14=\"" + ox::ns::p14 +
                            "\"><p:extLst><p:ext uri=\"{X}\" mc:Ignorable=\"a14\">"
                            "<a:t>1 &lt; 2 &amp; &quot;3&quot;</a:t><p14:x val=\"a&amp;b\"/></p:ext></p:extLst></p:sld>";
    ox::XmlDocument doc(ox::Bytes(xml.begin(), xml.end()), "/test.xml");
    ox::XmlNode list = doc.root().child(ox::ns::p, "extLst");
    std::string markup = list.child(ox::ns::p, "ext").markup();
    // Parsing the extract as a document of its own is the real test of the namespaces: a prefix
    // still relying on the old root would be undeclared here.
    ox::XmlDocument alone(ox::Bytes(markup.begin(), markup.end()), "/kept.xml");
    EXPECT_TRUE(alone.root().is(ox::ns::p, "ext"));
    EXPECT_EQ(alone.root().child(ox::ns::a, "t").text(), "1 < 2 & \"3\"");
    EXPECT_EQ(alone.root().child(ox::ns::p14, "x").attr("val"), "a&b");
    EXPECT_NE(markup.find("xmlns:mc="), std::string::npos);
    EXPECT_NE(markup.find("xmlns:a14="), std::string::npos) << "named by mc:Ignorable only";
    EXPECT_EQ(markup.find("xmlns:c="), std::string::npos) << "a namespace it does not use";

    // The kind of object does not matter to this test; it merely carries the kept markup from the
    // reading to the writing. Both calls below must use the same key, extLst.
    Gen owner = gen::make_object("Velmora.Dudeze.Picture");
    Part part;
    ox::kept::keep_extensions(*owner, "extLst", list, part);
    ox::XmlWriter out;
    // The new root declares p and nothing else, so the a:t inside can be found again only if the
    // kept markup brings its own declaration.
    out.open("p:sld").attr("xmlns:p", ox::ns::p);
    ox::kept::write_extensions(out, part, *owner, "extLst", "p:extLst");
    out.close();
    ox::XmlDocument again(out.finish(), "/again.xml");
    EXPECT_EQ(again.root().child(ox::ns::p, "extLst").child(ox::ns::p, "ext").child(ox::ns::a, "t").text(),
              "1 < 2 & \"3\"");
}

// A record's fields split back as joined, empty ones wherever they stand.
TEST(KeptXml, RecordsKeepTheirEmptyFields) {
    using Fields = std::vector<std::string>;
    using ox::kept::record;
    const std::pair<std::string, Fields> cases[] = {
        {record({"", "b", "c"}), {"", "b", "c"}}, {record({"a", "", ""}), {"a", "", ""}},
        {record({"", ""}), {"", ""}}, {record({"a"}), {"a"}}};
    for (const auto& [joined, fields] : cases) {
        // Starts with one empty field and opens another at each separator, so n separators give n
        // + 1 fields. {"a", "", ""} is joined with two separators and splits into three fields; a
        // join that dropped empty fields at the end would give fewer.
        Fields split{""};
        for (char c : joined) {
            if (c == ox::kept::kField) split.emplace_back();
            else split.back().push_back(c);
        }
        EXPECT_EQ(split, fields) << joined;
    }
}

// Kept attributes are written beside the writer's own, never twice.
TEST(KeptXml, KeptAttributesYieldToTheWritersOwn) {
    const std::string xml = std::string("<a:bodyPr xmlns:a=\"") + ox::ns::a + "\" xmlns:a14=\"" + ox::ns::a14 +
                            "\" wrap=\"none\" rtlCol=\"0\" anchor=\"ctr\" a14:x=\"1\"/>";
    ox::XmlDocument doc(ox::Bytes(xml.begin(), xml.end()), "/test.xml");
    Gen owner = gen::make_object("Velmora.Dudeze.TextFrameFormat");
    // The list names attributes that are not to be kept. anchor is in it and so must be missing
    // from the result, whereas wrap is not and is kept with the value none.
    ox::kept::keep_attributes(*owner, "bodyPr", doc.root(), {"anchor"});
    ox::XmlWriter out;
    // The writer's own wrap is set before the kept attributes are added. That order lets
    // write_attributes see it and leave out the kept one; the same name twice on one element would
    // not be well-formed XML.
    out.open("a:bodyPr").attr("xmlns:a", ox::ns::a).attr("wrap", "square");
    ox::kept::write_attributes(out, *owner, "bodyPr");
    out.close();
    ox::XmlDocument again(out.finish(), "/again.xml");
    EXPECT_EQ(again.root().attr("wrap"), "square");
    EXPECT_EQ(again.root().attr("rtlCol"), "0");
    // The new root does not declare the a14 namespace, so finding the attribute by namespace shows
    // that its declaration was written along with it.
    EXPECT_EQ(again.root().attr("x", ox::ns::a14), "1");
    EXPECT_EQ(again.root().attr("anchor"), std::nullopt);
}
