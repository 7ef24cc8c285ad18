// Zoom frames: the slide, section or summary zoom graphic frame in a
// markup-compatibility choice, with a picture linked to the target slide (a
// section's first slide) as its fallback, a group of such pictures for a
// summary zoom; read back from the choice. A summary zoom's sections are
// placed within its frame. A preview's picture is the one read while the zoom
// and the slide it shows are as read, else the slide drawn.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "presentation/render/slide_raster.h"
#include "presentation/media/media_model.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/graphic_frame.h"
#include "presentation/ooxml/graphic_zoom.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/package_types.h"
#include "presentation/ooxml/pptx_parts.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/model/access.h"
#include "runtime/byte_sink.h"
#include "gen_shapes_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml {

namespace {

namespace md = velmora::standin::media;
namespace sh = velmora::standin::shapes;
namespace en = velmora::standin::enums::Velmora::Dudeze;
using frames::Gen;

constexpr const char* kP166 = "http://schemas.microsoft.com/office/powerpoint/2016/6/main";
constexpr const char* kSectionType = "Velmora.Dudeze.SummaryZoomSection";
// The ids of a summary zoom's fallback pictures: past any the page's shapes hold.
constexpr uint32_t kFallbackIds = 0x40000000;

// The target slide drawn as the zoom's preview picture (PNG; empty: none).
Bytes preview_of(const gen::GenObject& slide, const gen::GenObject& zoom) {
    Gen document = model::document_holding(slide);
    if (!document) return {};
    double width = 720, height = 540;
    model::slide_size(*document, width, height);
    double scale = std::clamp(2 * frames::number(zoom, prop::Width, 160) / width, 0.1, 1.0);
    auto columns = static_cast<int32_t>(std::max(1.0, std::round(width * scale)));
    auto rows = static_cast<int32_t>(std::max(1.0, std::round(height * scale)));
    presentation::exporting::Surface surface =
        presentation::exporting::raster_slide(slide, width, height, columns, rows);
    Bytes png;
    ByteSink sink(png);
    const cairo_status_t status = cairo_surface_write_to_png_stream(
        surface.get(), &sink_write<CAIRO_STATUS_SUCCESS, CAIRO_STATUS_WRITE_ERROR>, &sink);
    sink.rethrow(status == CAIRO_STATUS_NO_MEMORY);
    if (status != CAIRO_STATUS_SUCCESS) png.clear();
    return png;
}

void rectangle_properties(XmlWriter& xml, const gen::GenObject& zoom, const char* element) {
    xml.open(element);
    frames::write_xfrm(xml, zoom, "a:xfrm");
    xml.open("a:prstGeom").attr("prst", "rect").leaf("a:avLst").close();
    xml.close();
}

void blip_fill(XmlWriter& xml, const char* element, const std::string& image_id) {
    xml.open(element);
    xml.open("a:blip").attr("r:embed", image_id).close();
    xml.open("a:stretch").leaf("a:fillRect").close();
    xml.close();
}

// The zoom's id: a GUID of its own, made of the shape's id and its place.
std::string zoom_guid(uint32_t id, std::size_t place) {
    char guid[48];
    std::snprintf(guid, sizeof guid, "{6F1C2D3E-%04zX-4000-8000-%012X}", place & 0xFFFF, id);
    return guid;
}

// The zoom's id as read (PowerPoint's GUID), else one of its own.
constexpr const char* kKeptZoomId = "zmPr/id";

std::string zoom_id(const gen::GenObject& zoom, uint32_t id, std::size_t place) {
    std::string read = kept::noted(zoom, kKeptZoomId);
    return read.empty() ? zoom_guid(id, place) : read;
}

// p166:CT_ZoomObjectProperties as `element`, the picture `image_id`, the
// frame `frame` (of its part's coordinates).
void write_properties(XmlWriter& xml, PartSink& sink, const gen::GenObject& zoom, const char* element,
                      const std::string& guid, const std::string& image_id, const sh::Frame& frame) {
    bool cover = frames::integer(zoom, prop::ImageType, en::ZoomImageType::Preview) == en::ZoomImageType::Cover;
    xml.open(element).attr("xmlns:p166", kP166).attr("id", guid);
    xml.attr_bool("returnToParent", frames::flag(zoom, prop::ReturnToParent));
    xml.attr("imageType", cover ? "cover" : "preview");
    double duration = frames::number(zoom, prop::TransitionDuration, 1.0);
    duration = clamped(duration, 0.0, 86400.0, zoom, prop::TransitionDuration, sink);
    xml.attr("transitionDur", static_cast<int64_t>(std::llround(duration * 1000)));
    xml.attr_bool("showBg", frames::flag(zoom, prop::ShowBackground, true));
    blip_fill(xml, "p166:blipFill", image_id);
    xml.open("p166:spPr").open("a:xfrm");
    xml.open("a:off").attr("x", frames::emu(frame.x)).attr("y", frames::emu(frame.y)).close();
    xml.open("a:ext")
        .attr("cx", std::max<int64_t>(0, frames::emu(frame.width)))
        .attr("cy", std::max<int64_t>(0, frames::emu(frame.height)))
        .close();
    xml.close();
    xml.open("a:prstGeom").attr("prst", "rect").leaf("a:avLst").close();
    xml.close();  // spPr
    xml.close();
}

// A preview's picture as read (its p166:blipFill), kept with what the zoom
// writes of its properties but the picture; written back while the zoom and
// the slide it previews are as read (that slide's markup noted once the deck
// is read, kKeptTarget).
constexpr const char* kKeptPreview = "zmPr/preview";
constexpr const char* kKeptTarget = "zmPr/target";
// The relationship ids the picture and the fallback's link to the slide were
// read with: zooms that shared them share them again.
constexpr const char* kReadEmbed = "zmPr/embed";
constexpr const char* kReadLink = "fallback/link";

std::string preview_guard(const gen::GenObject& zoom, const sh::Frame& frame) {
    return kept::guard_markup(
        [&](XmlWriter& xml, PartSink& sink) { write_properties(xml, sink, zoom, "zmPr", {}, {}, frame); });
}

Gen first_slide(const Gen& section) { return section ? model::get(*section, field::StartedFromSlide) : nullptr; }

// The slide a zoom or a summary zoom's section previews (null: none).
Gen previewed_slide(const gen::GenObject& zoom) {
    if (zoom.type_name() == "Velmora.Dudeze.ZoomFrame") return model::get(zoom, field::TargetSlide);
    return first_slide(model::get(zoom, field::TargetSection));
}

// The previewed slide's id and its shapes' markup, as a guard; without the
// empty paragraph properties drawing a slide gives its paragraphs.
std::string previewed_markup(const gen::GenObject& zoom) {
    Gen slide = previewed_slide(zoom);
    if (!slide) return "none";
    Gen shapes = model::get(*slide, field::Shapes);
    std::string markup = shapes ? kept::guard_markup([&](XmlWriter& xml, PartSink& sink) { write_shapes(xml, sink, *shapes); })
                                : std::string();
    constexpr std::string_view kEmpty = "<a:pPr/>";
    for (std::size_t at; (at = markup.find(kEmpty)) != std::string::npos;) markup.erase(at, kEmpty.size());
    return std::to_string(model::slide_id_of(*slide)) + ' ' + kept::fingerprint(Bytes(markup.begin(), markup.end()));
}

// The picture read while the zoom and its slide are as read (empty: none).
Bytes stored_preview(const gen::GenObject& zoom, const sh::Frame& frame) {
    if (!kept::holds_any(zoom, kKeptPreview)) return {};
    std::string noted = kept::noted(zoom, kKeptTarget);
    if (noted.empty() || noted != previewed_markup(zoom)) return {};
    return kept::medium(zoom, kKeptPreview, preview_guard(zoom, frame)).value_or(Bytes{});
}

// The zoom's picture (`frame` its own): its image, else the preview read
// (`as_read` then set), else the slide drawn (empty: none).
Bytes picture_of(const gen::GenObject& zoom, const Gen& slide, const sh::Frame& frame, bool* as_read = nullptr) {
    Gen image = model::get(zoom, field::Image);
    Bytes picture = image ? md::binary_data(*image) : Bytes{};
    if (picture.empty()) {
        picture = stored_preview(zoom, frame);
        if (as_read) *as_read = !picture.empty();
    }
    if (picture.empty() && slide) picture = preview_of(*slide, zoom);
    return picture;
}

// A guard is of the zoom's own markup: no picture is drawn or related for one.
bool guarding(const PartSink& sink) { return dynamic_cast<const kept::GuardSink*>(&sink) != nullptr; }

void read_properties(const XmlNode& properties, PartSource& source, gen::GenObject& zoom, const sh::Frame& frame) {
    kept::note(zoom, kKeptZoomId, properties.attr("id").value_or(""));
    if (std::optional<bool> back = properties.bool_attr("returnToParent")) model::set(zoom, field::ReturnToParent, *back);
    if (std::optional<bool> background = properties.bool_attr("showBg")) model::set(zoom, field::ShowBackground, *background);
    if (std::optional<int64_t> duration = properties.int_attr("transitionDur"); duration && *duration >= 0)
        model::set(zoom, field::TransitionDuration, static_cast<double>(*duration) / 1000.0);
    bool cover = properties.attr("imageType") == std::optional<std::string>("cover");
    model::set(zoom, field::ImageType, cover ? en::ZoomImageType::Cover : en::ZoomImageType::Preview);
    // a cover is the zoom's own picture; a preview is drawn from the slide
    std::optional<std::string> embed = properties.child(kP166, "blipFill").child(ns::a, "blip").attr("embed", ns::r);
    if (cover && embed)
        if (std::optional<Bytes> packed = source.related_packed_medium(*embed))
            if (Gen image = dml::read_packed_image(std::move(*packed), source)) model::set(zoom, field::Image, ObjectPtr(image));
    if (embed) kept::note(zoom, kReadEmbed, *embed);
    if (!cover && embed)
        kept::keep(zoom, kKeptPreview, {properties.child(kP166, "blipFill")}, source, preview_guard(zoom, frame));
}

// The fallback's picture of a zoom, linked to `slide_id` (empty: none).
void write_fallback_picture(XmlWriter& xml, const gen::GenObject& zoom, uint32_t id, const std::string& name,
                            const std::string& slide_id, const std::string& image_id) {
    xml.open("p:pic").open("p:nvPicPr");
    xml.open("p:cNvPr").attr("id", int64_t{id}).attr("name", name);
    if (!slide_id.empty())
        xml.open("a:hlinkClick").attr("r:id", slide_id).attr("action", "ppaction://hlinksldjump").close();
    xml.close();
    xml.open("p:cNvPicPr").open("a:picLocks").attr("noGrp", "1").attr("noRot", "1").attr("noChangeAspect", "1").close();
    xml.close();
    xml.leaf("p:nvPr").close();  // nvPicPr
    blip_fill(xml, "p:blipFill", image_id);
    rectangle_properties(xml, zoom, "p:spPr");
    xml.close();  // pic
}

// The section's GUID as the section list writes it (empty: none).
std::string section_guid(const gen::GenObject& section) {
    gen::Value id = section.get(prop::SectionId);
    auto* bytes = std::get_if<Bytes>(&id);
    return bytes ? parts::guid_text(*bytes) : std::string();
}

// The form of a zoom of one target: its namespace, prefix and elements.
struct Form {
    const char* ns;
    const char* prefix;
    const char* zoom;
    const char* object;
    const char* properties;
    const char* kind;  // in warnings
};
constexpr Form kSlideForm{kSlideZoomNs, "pslz", "pslz:sldZm", "pslz:sldZmObj", "pslz:zmPr", "slide zoom"};
constexpr Form kSectionForm{kSectionZoomNs, "psez", "psez:sectionZm", "psez:sectionZmObj", "psez:zmPr", "section zoom"};

// A zoom of one target in its form, the target named by `target` on its
// object, `slide` previewed and linked from the fallback picture by
// `slide_id` (empty: not linked).
void write_single(XmlWriter& xml, PartSink& sink, gen::GenObject& zoom, const Form& form, const Gen& slide,
                  const std::string& slide_id, const std::function<void(XmlWriter&)>& target) {
    // the picture's frame within the zoom's
    sh::Frame own = sh::frame_of(zoom);
    own.x = own.y = 0;
    const bool guard = guarding(sink);
    bool as_read = false;
    Bytes picture = guard ? Bytes{} : picture_of(zoom, slide, own, &as_read);
    if (picture.empty() && !guard) {
        sink.warn(std::string("a ") + form.kind + " without a picture not written");
        return;
    }
    std::string image_id =
        guard ? std::string()
              : sink.add_media_as(picture, md::image_content_type(picture), rel::image, kept::noted(zoom, kReadEmbed));
    uint32_t id = model::shape_id_of(zoom);
    xml.open("mc:AlternateContent").attr("xmlns:mc", ns::mc);
    xml.open("mc:Choice").attr(std::string("xmlns:") + form.prefix, form.ns).attr("Requires", form.prefix);
    frames::open_frame(xml, zoom, form.ns, &sink);
    xml.open(form.zoom).open(form.object);
    target(xml);
    write_properties(xml, sink, zoom, form.properties, zoom_id(zoom, id, 0), image_id, own);
    xml.close().close();  // object, zoom
    frames::close_frame(xml);
    xml.close();  // Choice
    xml.open("mc:Fallback");
    // the fallback as read (PowerPoint's outline of the picture) while the picture read is written
    std::string read = as_read && kept::holds_any(zoom, frames::kKeptFallback) ? frames::shape_guard(zoom) : std::string();
    if (read.empty() || !kept::write(xml, sink, zoom, frames::kKeptFallback, read))
        write_fallback_picture(xml, zoom, id, frames::text_of(zoom, prop::Name), slide_id, image_id);
    xml.close().close();  // Fallback, AlternateContent
}

bool write_slide_zoom(XmlWriter& xml, PartSink& sink, gen::GenObject& zoom) {
    Gen target = model::get(zoom, field::TargetSlide);
    std::string slide_id = target ? sink.relate_page_as(*target, rel::slide, kept::noted(zoom, kReadLink)) : std::string();
    if (slide_id.empty()) {
        sink.warn("a slide zoom without its target slide in the document not written");
        return true;
    }
    write_single(xml, sink, zoom, kSlideForm, target, slide_id, [&](XmlWriter& out) {
        out.attr("sldId", model::slide_id_of(*target)).attr("cId", int64_t{0});
    });
    return true;
}

bool write_section_zoom(XmlWriter& xml, PartSink& sink, gen::GenObject& zoom) {
    Gen section = model::get(zoom, field::TargetSection);
    std::string guid = section && model::document_holding(*section) ? section_guid(*section) : std::string();
    if (guid.empty()) {
        sink.warn("a section zoom without its target section in the document not written");
        return true;
    }
    Gen slide = first_slide(section);
    std::string slide_id = slide ? sink.relate_page_as(*slide, rel::slide, kept::noted(zoom, kReadLink)) : std::string();
    write_single(xml, sink, zoom, kSectionForm, slide, slide_id, [&](XmlWriter& out) { out.attr("sectionId", guid); });
    return true;
}

// A summary section's frame within its summary zoom's.
sh::Frame local_frame(const sh::Frame& outer, const gen::GenObject& section) {
    sh::Frame frame = sh::frame_of(section);
    frame.x -= outer.x;
    frame.y -= outer.y;
    return frame;
}

bool write_summary_zoom(XmlWriter& xml, PartSink& sink, gen::GenObject& zoom) {
    Gen collection = model::get(zoom, field::SummaryZoomCollection);
    std::vector<Gen> sections = collection ? model::objects(*collection) : std::vector<Gen>{};
    struct Tile {
        Gen section;
        std::string guid, slide_id, image_id;
    };
    std::vector<Tile> tiles;
    sh::Frame outer = sh::frame_of(zoom);
    bool as_read = !guarding(sink);  // every section's picture the one read
    for (const Gen& item : sections) {
        Gen section = model::get(*item, field::TargetSection);
        std::string guid = section && model::document_holding(*section) ? section_guid(*section) : std::string();
        Gen slide = first_slide(section);
        const bool guard = guarding(sink);
        bool read = false;
        Bytes picture = guid.empty() || guard ? Bytes{} : picture_of(*item, slide, local_frame(outer, *item), &read);
        as_read = as_read && read;
        if (guard && !guid.empty()) {
            tiles.push_back({item, guid, slide ? sink.relate_page(*slide, rel::slide) : std::string(), {}});
            continue;
        }
        if (picture.empty()) {
            sink.warn("a summary zoom's section without its section in the document or a picture not written");
            continue;
        }
        tiles.push_back({item, guid, slide ? sink.relate_page(*slide, rel::slide) : std::string(),
                         sink.add_media_as(picture, md::image_content_type(picture), rel::image,
                                           kept::noted(*item, kReadEmbed))});
    }
    if (tiles.empty()) {
        sink.warn("a summary zoom without sections in the document not written");
        return true;
    }
    uint32_t id = model::shape_id_of(zoom);
    xml.open("mc:AlternateContent").attr("xmlns:mc", ns::mc);
    xml.open("mc:Choice").attr("xmlns:psuz", kSummaryZoomNs).attr("Requires", "psuz");
    frames::open_frame(xml, zoom, kSummaryZoomNs, &sink);
    xml.open("psuz:summaryZm");
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const gen::GenObject& item = *tiles[i].section;
        xml.open("psuz:summaryZmObj").attr("sectionId", tiles[i].guid);
        gen::Value title = item.get(prop::Title);
        if (auto* text = std::get_if<std::u16string>(&title)) xml.attr("title", utf16_to_utf8(*text));
        if (std::string description = frames::text_of(item, prop::Description); !description.empty())
            xml.attr("descr", description);
        write_properties(xml, sink, item, "psuz:zmPr", zoom_id(item, id, i + 1), tiles[i].image_id, local_frame(outer, item));
        xml.close();
    }
    bool fixed = frames::integer(zoom, prop::Layout, en::ZoomLayout::GridLayout) == en::ZoomLayout::FixedLayout;
    xml.leaf(fixed ? "psuz:fixedLayout" : "psuz:gridLayout");
    xml.close();  // summaryZm
    frames::close_frame(xml);
    xml.close();  // Choice

    xml.open("mc:Fallback");
    // the fallback as read (PowerPoint's group of the sections' pictures) while the zoom and its pictures are
    std::string read = as_read && kept::holds_any(zoom, frames::kKeptFallback) ? frames::shape_guard(zoom) : std::string();
    if (!read.empty() && kept::write(xml, sink, zoom, frames::kKeptFallback, read)) {
        xml.close().close();  // Fallback, AlternateContent
        return true;
    }
    xml.open("p:grpSp").open("p:nvGrpSpPr");
    xml.open("p:cNvPr").attr("id", int64_t{id}).attr("name", frames::text_of(zoom, prop::Name)).close();
    xml.open("p:cNvGrpSpPr").open("a:grpSpLocks").attr("noGrp", "1").attr("noUngrp", "1").close().close();
    xml.leaf("p:nvPr").close();  // nvGrpSpPr
    xml.open("p:grpSpPr").open("a:xfrm");
    xml.open("a:off").attr("x", frames::emu(outer.x)).attr("y", frames::emu(outer.y)).close();
    int64_t cx = std::max<int64_t>(0, frames::emu(outer.width)), cy = std::max<int64_t>(0, frames::emu(outer.height));
    xml.open("a:ext").attr("cx", cx).attr("cy", cy).close();
    xml.open("a:chOff").attr("x", frames::emu(outer.x)).attr("y", frames::emu(outer.y)).close();
    xml.open("a:chExt").attr("cx", cx).attr("cy", cy).close();
    xml.close().close();  // xfrm, grpSpPr
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        uint32_t picture_id = kFallbackIds + ((id * 64 + static_cast<uint32_t>(i)) & 0x3FFFFFFF);
        write_fallback_picture(xml, *tiles[i].section, picture_id, "Section Zoom " + std::to_string(i + 1),
                               tiles[i].slide_id, tiles[i].image_id);
    }
    xml.close().close().close();  // grpSp, Fallback, AlternateContent
    return true;
}

}  // namespace

bool write_zoom_frame(XmlWriter& xml, PartSink& sink, gen::GenObject& zoom) {
    const std::string& type = zoom.type_name();
    if (type == "Velmora.Dudeze.ZoomFrame") return write_slide_zoom(xml, sink, zoom);
    if (type == "Velmora.Dudeze.SectionZoomFrame") return write_section_zoom(xml, sink, zoom);
    if (type == "Velmora.Dudeze.SummaryZoomFrame") return write_summary_zoom(xml, sink, zoom);
    return false;
}

namespace {

// A zoom of one target of its form, read from its object (`target` null:
// dropped, warned).
void read_single(const XmlNode& frame, const XmlNode& object, PartSource& source, gen::GenObject& shapes,
                 const Form& form, const char* type, const char* property, const Gen& target) {
    if (!target) {
        source.warn(std::string("a ") + form.kind + " whose target " + (property == prop::TargetSlide ? "slide" : "section") +
                    " is not in the package dropped");
        return;
    }
    Gen zoom = gen::make_object(type);
    zoom->set(property, ObjectPtr(target));
    frames::place_shape(shapes, zoom, frame, source);
    sh::Frame own = sh::frame_of(*zoom);
    own.x = own.y = 0;
    read_properties(object.child(form.ns, form.properties + std::strlen(form.prefix) + 1), source, *zoom, own);
    XmlNode link = frame.child(kReadMark, "fallback").child(ns::p, "pic").child(ns::p, "nvPicPr").child(ns::p, "cNvPr");
    if (std::optional<std::string> id = link.child(ns::a, "hlinkClick").attr("id", ns::r)) kept::note(*zoom, kReadLink, *id);
}

}  // namespace

void read_zoom_frame(const XmlNode& frame, const XmlNode& data, PartSource& source, gen::GenObject& shapes) {
    XmlNode object = data.child(kSlideZoomNs, "sldZm").child(kSlideZoomNs, "sldZmObj");
    std::optional<int64_t> slide_id = object.int_attr("sldId");
    read_single(frame, object, source, shapes, kSlideForm, "Velmora.Dudeze.ZoomFrame", prop::TargetSlide,
                slide_id ? source.slide_with_id(*slide_id) : nullptr);
}

void read_section_zoom_frame(const XmlNode& frame, const XmlNode& data, PartSource& source, gen::GenObject& shapes) {
    XmlNode object = data.child(kSectionZoomNs, "sectionZm").child(kSectionZoomNs, "sectionZmObj");
    read_single(frame, object, source, shapes, kSectionForm, "Velmora.Dudeze.SectionZoomFrame", prop::TargetSection,
                source.section_with_id(object.attr("sectionId").value_or("")));
}

void read_summary_zoom_frame(const XmlNode& frame, const XmlNode& data, PartSource& source, gen::GenObject& shapes) {
    XmlNode summary = data.child(kSummaryZoomNs, "summaryZm");
    Gen zoom = gen::make_object("Velmora.Dudeze.SummaryZoomFrame");
    frames::place_shape(shapes, zoom, frame, source);
    if (summary.child(kSummaryZoomNs, "fixedLayout")) zoom->set(prop::Layout, en::ZoomLayout::FixedLayout);
    sh::Frame outer = sh::frame_of(*zoom);
    std::vector<Gen> items;
    for (const XmlNode& object : summary.children(kSummaryZoomNs, "summaryZmObj")) {
        Gen section = source.section_with_id(object.attr("sectionId").value_or(""));
        if (!section) {
            source.warn("a summary zoom's section that is not in the package dropped");
            continue;
        }
        Gen item = gen::make_object(kSectionType);
        model::set(*item, field::TargetSection, ObjectPtr(section));
        if (std::optional<std::string> title = object.attr("title")) item->set(prop::Title, utf8_to_utf16(*title));
        if (std::optional<std::string> description = object.attr("descr"))
            model::set(*item, field::Description, utf8_to_utf16(*description));
        XmlNode properties = object.child(kSummaryZoomNs, "zmPr");
        XmlNode xfrm = properties.child(kP166, "spPr").child(ns::a, "xfrm");
        XmlNode off = xfrm.child(ns::a, "off"), ext = xfrm.child(ns::a, "ext");
        auto at = [](const XmlNode& node, const char* name) {
            return frames::points(std::clamp<int64_t>(node.int_attr(name).value_or(0), -(int64_t{1} << 40), int64_t{1} << 40));
        };
        sh::Frame cell;
        cell.x = outer.x + at(off, "x");
        cell.y = outer.y + at(off, "y");
        cell.width = std::max(0.0, at(ext, "cx"));
        cell.height = std::max(0.0, at(ext, "cy"));
        sh::set_frame(*item, cell);
        read_properties(properties, source, *item, local_frame(outer, *item));
        items.push_back(item);
    }
    model::set_objects(*model::collection(*zoom, prop::SummaryZoomCollection, "Velmora.Dudeze.SummaryZoomSectionCollection"), items);
}

void note_preview_targets(const gen::GenObject& shapes) {
    for (const Gen& shape : model::objects(shapes)) {
        const std::string& type = shape->type_name();
        if (type == "Velmora.Dudeze.SummaryZoomFrame") {
            if (Gen collection = model::get(*shape, field::SummaryZoomCollection)) note_preview_targets(*collection);
        } else if (kept::holds_any(*shape, kKeptPreview)) {
            kept::note(*shape, kKeptTarget, previewed_markup(*shape));
        } else if (Gen inner = model::get(*shape, field::Shapes)) {
            note_preview_targets(*inner);
        }
    }
}

}  // namespace velmora::standin::ooxml
