// Tables, charts, OLE objects and SmartArt as graphic frames: the frame around them
// (ids, name, locks, transform) and the dispatch by the kind of shape or
// graphic data.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "presentation/model/model.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/graphic_frame.h"
#include "presentation/ooxml/graphic_zoom.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/package_types.h"
#include "presentation/ooxml/pptx_custom_data.h"
#include "presentation/render/slide_raster.h"
#include "presentation/shapes/shape_locks.h"
#include "presentation/shapes/shape_placement.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/model/access.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml {

namespace frames {

namespace {

namespace sh = velmora::standin::shapes;

// 2 to the power 40 is about 1.1e12 EMU, or some 86.6 million points at 12700 EMU a point.
constexpr int64_t kMaxEmu = int64_t{1} << 40;  // far beyond any slide

// The frame locks: the lock's property and the attribute of a:graphicFrameLocks.
constexpr std::pair<const char*, const char*> kLocks[] = {
    {prop::GroupingLocked, "noGrp"},         {prop::DrilldownLocked, "noDrilldown"}, {prop::SelectLocked, "noSelect"},
    {prop::AspectRatioLocked, "noChangeAspect"}, {prop::PositionLocked, "noMove"},   {prop::SizeLocked, "noResize"},
};

// A null node or a missing attribute counts as 0, so callers can pass the result of a failed
// lookup. Values outside the limit, in either direction, are reported as a corrupt package instead
// of being clamped.
int64_t coordinate(const XmlNode& node, const char* name) {
    std::optional<int64_t> v = node ? node.int_attr(name) : std::nullopt;
    if (!v) return 0;
    if (*v > kMaxEmu || *v < -kMaxEmu) corrupt_package("a frame's position or size is out of range");
    return *v;
}

}  // namespace


// Accepts a double or either integer kind. Anything else, a bool included, gives the fallback,
// whereas integer() turns a bool into 1 or 0.
double number(const gen::GenObject& object, const char* name, double fallback) {
    gen::Value v = object.get(name);
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (auto* u = std::get_if<uint64_t>(&v)) return static_cast<double>(*u);
    return fallback;
}

int64_t integer(const gen::GenObject& object, const char* name, int64_t fallback) {
    gen::Value v = object.get(name);
    if (auto* i = std::get_if<int64_t>(&v)) return *i;
    if (auto* u = std::get_if<uint64_t>(&v)) return static_cast<int64_t>(*u);
    // Truncates toward zero, so 2.9 gives 2 and -2.9 gives -2. The checks come first because
    // converting NaN, infinity or a value beyond the int64_t range, about 9.22e18, is undefined
    // behaviour in C++.
    if (auto* d = std::get_if<double>(&v)) return std::isfinite(*d) && std::fabs(*d) < 9e18 ? static_cast<int64_t>(*d) : fallback;
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    return fallback;
}

// Unset, non-text and empty all come back as an empty string; a caller that must tell them apart
// has to ask has() as well.
std::string text_of(const gen::GenObject& object, const char* name) {
    gen::Value v = object.get(name);
    if (auto* s = std::get_if<std::u16string>(&v)) return utf16_to_utf8(*s);
    return {};
}

// Rotation and flips are written only when they differ from the default, while offset and extent
// are always written. The caller picks the element name because a frame uses p:xfrm and a picture
// a:xfrm.
void write_xfrm(XmlWriter& xml, const gen::GenObject& shape, const char* element) {
    sh::Frame f = sh::stored_frame(shape);
    xml.open(element);
    if (f.rotation != 0) xml.attr("rot", units::angle(f.rotation));
    if (sh::flipped(f.flip_h)) xml.attr_bool("flipH", true);
    if (sh::flipped(f.flip_v)) xml.attr_bool("flipV", true);
    xml.open("a:off").attr("x", emu(f.x)).attr("y", emu(f.y)).close();
    // DrawingML extents may not be negative, so they are clamped to 0; offsets may be, for a shape
    // that starts left of or above the slide.
    xml.open("a:ext").attr("cx", std::max<int64_t>(0, emu(f.width))).attr("cy", std::max<int64_t>(0, emu(f.height))).close();
    xml.close();
}

void write_picture_fallback(XmlWriter& xml, PartSink& sink, gen::GenObject& shape) {
    // Returning here also means that making a guard neither renders a picture nor asks for another
    // guard.
    if (dynamic_cast<kept::GuardSink*>(&sink)) return;  // a guard is of the shape's own markup
    // The two cheap checks run first, since shape_guard() has to produce the shape's markup. The
    // kept fallback is used only if that guard matches the one it was stored with, that is, while
    // the shape is unchanged.
    if (shape.has(prop::KeptXml) && kept::holds_any(shape, kKeptFallback))
        if (std::string guard = shape_guard(shape); kept::holds(shape, kKeptFallback, guard)) {
            xml.open("mc:Fallback");
            kept::write(xml, sink, shape, kKeptFallback, guard);
            xml.close();
            return;
        }
    // Reached only when no kept fallback applies, so an unchanged shape costs no rendering. The
    // returned relationship id is what r:embed refers to below.
    std::string image = sink.add_media(presentation::exporting::shape_png(shape), "image/png", rel::image);
    xml.open("mc:Fallback").open("p:pic").open("p:nvPicPr");
    // The picture carries the same id and name as the shape, as both stand for one object and a
    // reader takes only one branch of the choice.
    xml.open("p:cNvPr").attr("id", model::shape_id_of(shape)).attr("name", text_of(shape, prop::Name)).close();
    xml.open("p:cNvPicPr").open("a:picLocks").attr_bool("noGrp", true).attr_bool("noChangeAspect", true).close().close();
    xml.leaf("p:nvPr").close();  // nvPicPr
    xml.open("p:blipFill").open("a:blip").attr("r:embed", image).close().open("a:stretch").leaf("a:fillRect").close().close();
    xml.open("p:spPr");
    write_xfrm(xml, shape, "a:xfrm");
    xml.open("a:prstGeom").attr("prst", "rect").leaf("a:avLst").close();
    xml.close();  // spPr
    xml.close().close();  // pic, Fallback
}

// The name a frame read without one is given, written back as none while it keeps it.
constexpr const char* kKeptGivenName = "cNvPr/given name";

// Accepts a bool or a signed integer, where any nonzero value is true; other kinds give the
// fallback.
bool flag(const gen::GenObject& object, const char* name, bool fallback) {
    gen::Value v = object.get(name);
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int64_t>(&v)) return *i != 0;
    return fallback;
}

void write_c_nv_pr(XmlWriter& xml, const gen::GenObject& shape, PartSink* sink) {
    // The non-const reference is used only for the shape_id_of() call below.
    auto& object = const_cast<gen::GenObject&>(shape);
    std::string name = text_of(shape, prop::Name);
    // place_shape() notes the name it makes up for an unnamed frame. While the name still equals
    // that note an empty name is written; after a rename the new one is. The attribute itself
    // stays, because p:cNvPr requires it.
    if (!name.empty() && kept::noted(shape, kKeptGivenName) == name) name.clear();  // unnamed as read
    xml.open("p:cNvPr").attr("id", model::shape_id_of(object)).attr("name", name);
    // A description that is set but empty is still written, which keeps an explicit empty descr
    // apart from a missing one. The title makes no such distinction.
    if (std::string d = text_of(shape, prop::AlternativeText); !d.empty() || shape.has(prop::AlternativeText))
        xml.attr("descr", d);
    if (model::get(shape, field::Hidden)) xml.attr_bool("hidden", true);
    if (std::string t = text_of(shape, prop::AlternativeTextTitle); !t.empty()) xml.attr("title", t);
    // Without a sink, the hyperlinks and kept extensions are skipped. Their order, click, hover,
    // extensions, is the one the schema demands.
    if (sink) {
        dml::write_hyperlink(xml, *sink, shape, prop::HyperlinkClick, "a:hlinkClick");
        dml::write_hyperlink(xml, *sink, shape, prop::HyperlinkMouseOver, "a:hlinkHover");
        kept::write_extensions(xml, *sink, shape, "cNvPr/extLst", "a:extLst");
    }
    xml.close();
}

void open_frame(XmlWriter& xml, const gen::GenObject& shape, const char* uri, PartSink* sink) {
    xml.open("p:graphicFrame").open("p:nvGraphicFramePr");
    write_c_nv_pr(xml, shape, sink);
    xml.open("p:cNvGraphicFramePr").open("a:graphicFrameLocks");
    // A lock has three states: true, false and not set. Testing has() first lets an explicit false
    // be written as such and leaves unset locks out.
    if (Gen lock = model::get(shape, field::ShapeLock))
        for (const auto& [property, attribute] : kLocks)
            if (lock->has(property)) xml.attr_bool(attribute, flag(*lock, property));  // as set or read
    // Each extension list must be written before its own parent closes: this one belongs to
    // a:graphicFrameLocks, the next to p:cNvGraphicFramePr.
    if (sink) kept::write_extensions(xml, *sink, shape, "graphicFrameLocks/extLst", "a:extLst");
    xml.close();
    if (sink) kept::write_extensions(xml, *sink, shape, "cNvGraphicFramePr/extLst", "a:extLst");
    xml.close();
    xml.open("p:nvPr");
    // Attributes have to go out before any child of p:nvPr. The children then follow in schema
    // order: placeholder or media, customer data, extensions.
    kept::write_attributes(xml, shape, "nvPr");
    if (sink) {
        kept::write(xml, *sink, shape, "nvPr/content");  // its placeholder, media
        write_customer_data(xml, *sink, shape);
        kept::write_extensions(xml, *sink, shape, "nvPr/extLst", "p:extLst");
    }
    xml.close().close();  // nvGraphicFramePr

    write_xfrm(xml, shape, "p:xfrm");
    xml.open("a:graphic").open("a:graphicData").attr("uri", uri);
}

// Ends a:graphicData, a:graphic and p:graphicFrame, in that order, so everything the caller opened
// inside must already be closed.
void close_frame(XmlWriter& xml) { xml.close().close().close(); }

// uri may be null, and is assigned only when graphicData exists. A missing uri attribute becomes
// an empty string, which read_graphic_frame() matches to no kind.
XmlNode graphic_data(const XmlNode& frame, std::string* uri) {
    XmlNode graphic = frame.child(ns::a, "graphic");
    XmlNode data = graphic ? graphic.child(ns::a, "graphicData") : XmlNode{};
    if (data && uri) *uri = data.attr("uri").value_or("");
    return data;
}

void place_shape(gen::GenObject& shapes, const Gen& shape, const XmlNode& frame, PartSource& source) {
    // A graphic frame's, or a picture's (p:pic) non-visual properties and transform.
    XmlNode nv = frame.child(ns::p, "nvGraphicFramePr");
    if (!nv) nv = frame.child(ns::p, "nvPicPr");
    XmlNode c_nv = nv ? nv.child(ns::p, "cNvPr") : XmlNode{};
    XmlNode xfrm = frame.child(ns::p, "xfrm");
    // A picture has no p:xfrm of its own; its transform sits in p:spPr as a:xfrm.
    if (!xfrm)
        if (XmlNode sp_pr = frame.child(ns::p, "spPr")) xfrm = sp_pr.child(ns::a, "xfrm");
    XmlNode off = xfrm ? xfrm.child(ns::a, "off") : XmlNode{};
    XmlNode ext = xfrm ? xfrm.child(ns::a, "ext") : XmlNode{};
    // Starts from the shape's present frame, so rotation and flips survive when the element has no
    // transform.
    sh::Frame f = sh::frame_of(*shape);
    f.x = points(coordinate(off, "x"));
    f.y = points(coordinate(off, "y"));
    // The transform's size (a table's rows may have grown past their
    // heights); a table given none has its grid's.
    f.width = std::max(0.0, points(coordinate(ext, "cx")));
    f.height = std::max(0.0, points(coordinate(ext, "cy")));
    if (xfrm) {
        f.rotation = units::degrees(xfrm.int_attr("rot").value_or(0));
        // A rot of 5400000 is 90 degrees. A result beyond a million degrees either way is treated
        // as no rotation instead of failing the load.
        if (!std::isfinite(f.rotation) || std::fabs(f.rotation) > 1e6) f.rotation = 0;
        f.flip_h = sh::flip_of(xfrm.bool_attr("flipH").value_or(false));
        f.flip_v = sh::flip_of(xfrm.bool_attr("flipV").value_or(false));
    }
    sh::set_frame(*shape, f);
    kept::keep_extensions(*shape, "cNvPr/extLst", c_nv.child(ns::a, "extLst"), source);
    // The shape joins the list before its ids are settled, and the unique id has to be known
    // before a default name can be built from it.
    shapes.add_item(ObjectPtr(shape));
    model::renew_shape_id(*shape);
    uint32_t unique = sh::unique_id(*shape);
    std::string name = c_nv ? c_nv.attr("name").value_or("") : "";
    if (name.empty()) {
        std::string type = shape->type_name();
        // The name is the last part of the type name plus the unique id: Velmora.Dudeze.Table with
        // id 7 becomes "Table 7". For a type name without a dot, rfind() gives npos, npos + 1
        // wraps to 0 and the whole name is used.
        name = type.substr(type.rfind('.') + 1) + " " + std::to_string(unique);
        kept::note(*shape, kKeptGivenName, name);
    }
    shape->set(prop::Name, utf8_to_utf16(name));
    if (c_nv) {
        // An empty descr is stored too, and that is what lets write_c_nv_pr() write it back as
        // empty.
        if (auto d = c_nv.attr("descr")) model::set(*shape, field::AlternativeText, utf8_to_utf16(*d));
        if (auto t = c_nv.attr("title")) model::set(*shape, field::AlternativeTextTitle, utf8_to_utf16(*t));
        if (c_nv.bool_attr("hidden").value_or(false)) model::set(*shape, field::Hidden, true);
        if (nv.is(ns::p, "nvGraphicFramePr") || nv.is(ns::p, "nvPicPr")) {  // a frame's, a medium's
            dml::read_hyperlink(c_nv.child(ns::a, "hlinkClick"), source, *shape, prop::HyperlinkClick);
            dml::read_hyperlink(c_nv.child(ns::a, "hlinkHover"), source, *shape, prop::HyperlinkMouseOver);
        }
    }
    XmlNode c_frame = nv ? nv.child(ns::p, "cNvGraphicFramePr") : XmlNode{};
    XmlNode locks = c_frame ? c_frame.child(ns::a, "graphicFrameLocks") : XmlNode{};
    if (nv.is(ns::p, "nvGraphicFramePr")) {
        XmlNode nv_pr = nv.child(ns::p, "nvPr");
        read_customer_data(nv_pr.child(ns::p, "custDataLst"), source, *shape);
        kept::keep_attributes(*shape, "nvPr", nv_pr, {});
        std::vector<XmlNode> content;
        // Customer data and extensions are left out of the kept content because they are read
        // separately here and written separately by open_frame(); keeping them here as well would
        // write them twice.
        for (const XmlNode& child : nv_pr ? nv_pr.children() : std::vector<XmlNode>{})
            if (!child.is(ns::p, "custDataLst") && !child.is(ns::p, "extLst")) content.push_back(child);
        kept::keep(*shape, "nvPr/content", content, source);
        kept::keep_extensions(*shape, "nvPr/extLst", nv_pr.child(ns::p, "extLst"), source);
        kept::keep_extensions(*shape, "cNvGraphicFramePr/extLst", c_frame.child(ns::a, "extLst"), source);
        kept::keep_extensions(*shape, "graphicFrameLocks/extLst", locks.child(ns::a, "extLst"), source);
    }
    // Only attributes that are present are set, so locks the file did not mention stay unset and
    // open_frame() does not write them.
    if (locks) {
        Gen lock = sh::lock_of(*shape);
        for (const auto& [property, attribute] : kLocks)
            if (std::optional<bool> value = locks.bool_attr(attribute)) lock->set(property, *value);
    }
}

}  // namespace frames

// Hands the shape to the first writer that matches. False means that nothing was written and the
// shape is not one of these kinds, so the caller has to deal with it.
bool write_graphic_frame(XmlWriter& xml, PartSink& sink, const gen::GenObject& shape) {
    const std::string& type = shape.type_name();
    if (type == "Velmora.Dudeze.Table") {
        frames::write_table(xml, sink, shape);
        return true;
    }
    if (type == "Velmora.Dudeze.Charts.Chart") {
        frames::write_chart(xml, sink, shape);
        return true;
    }
    // Tested ahead of the OLE type, so a shape that both tests would accept goes to the media
    // writer.
    if (frames::is_media_frame(shape)) {
        frames::write_media(xml, sink, shape);
        return true;
    }
    if (type == "Velmora.Dudeze.OleObjectFrame") {
        frames::write_ole(xml, sink, shape);
        return true;
    }
    if (frames::is_smart_art(shape)) {
        frames::write_smart_art(xml, sink, shape);
        return true;
    }
    if (type == "Velmora.Dudeze.LegacyDiagram") {
        frames::write_legacy_frame(xml, sink, shape);
        return true;
    }
    return false;
}

// Picks the reader by the uri of graphicData, not by its child. The result is false when the data
// or the expected child is missing, when the uri is unknown, or when a chart or diagram reader
// itself reports false.
bool read_graphic_frame(const XmlNode& frame, PartSource& source, gen::GenObject& shapes) {
    std::string uri;
    XmlNode data = frames::graphic_data(frame, &uri);
    if (!data) return false;
    if (uri == frames::kTableUri) {
        XmlNode tbl = data.child(ns::a, "tbl");
        if (!tbl) return false;
        frames::read_table(frame, tbl, source, shapes);
        return true;
    }
    // The three zoom readers receive the whole graphicData and look up their own content, so no
    // child is checked here.
    if (uri == kSlideZoomNs) {
        read_zoom_frame(frame, data, source, shapes);
        return true;
    }
    if (uri == kSectionZoomNs) {
        read_section_zoom_frame(frame, data, source, shapes);
        return true;
    }
    if (uri == kSummaryZoomNs) {
        read_summary_zoom_frame(frame, data, source, shapes);
        return true;
    }
    if (uri == frames::kChartUri) {
        XmlNode ref = data.child(ns::c, "chart");
        if (!ref) return false;
        return frames::read_chart(frame, ref, source, shapes);
    }
    if (uri == ns::cx) {
        XmlNode ref = data.child(ns::cx, "chart");
        // The null check comes first and short-circuits, so the reader is never called without its
        // reference element.
        return ref && frames::read_chartex(frame, ref, source, shapes);
    }
    if (uri == frames::kDiagramUri) {
        XmlNode ids = data.child(frames::kDiagramUri, "relIds");
        return ids && frames::read_smart_art(frame, ids, source, shapes);
    }
    if (uri == frames::kOleUri) {
        XmlNode ole = data.child(ns::p, "oleObj");
        if (!ole) return false;
        frames::read_ole(frame, ole, source, shapes);
        return true;
    }
    if (uri == frames::kCompatibilityUri) {
        // Here, as for diagrams, the uri is also the namespace of the child element.
        XmlNode drawing = data.child(frames::kCompatibilityUri, "legacyDrawing");
        if (!drawing) return false;
        frames::read_legacy_frame(frame, drawing, source, shapes);
        return true;
    }
    return false;
}

}  // namespace velmora::standin::ooxml
