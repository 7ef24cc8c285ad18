// Slide zoom frames: the slide zoom graphic frame in a markup-compatibility
// choice, and a picture linked to the target slide as its fallback; read
// back from the choice.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "presentation/document/presentation_output.h"
#include "presentation/export/slide_raster.h"
#include "presentation/media/media_model.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/graphic_frame.h"
#include "presentation/ooxml/graphic_zoom.h"
#include "presentation/model/access.h"
#include "gen_shapes_enums_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml {

namespace {

namespace md = velmora::standin::media;
namespace en = velmora::standin::enums::Velmora::Dudeze;
using frames::Gen;

constexpr const char* kP166 = "http://schemas.microsoft.com/office/powerpoint/2016/6/main";
constexpr const char* kImageRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
constexpr const char* kSlideRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide";

// The target slide drawn as the zoom's preview picture (PNG; empty: none).
Bytes preview_of(const gen::GenObject& slide, const gen::GenObject& zoom) {
    Gen document = model::document_holding(slide);
    if (!document) return {};
    double width = 720, height = 540;
    presentation::slide_size(*document, width, height);
    double scale = std::clamp(2 * frames::number(zoom, prop::Width, 160) / width, 0.1, 1.0);
    auto columns = static_cast<int32_t>(std::max(1.0, std::round(width * scale)));
    auto rows = static_cast<int32_t>(std::max(1.0, std::round(height * scale)));
    presentation::exporting::Surface surface =
        presentation::exporting::raster_slide(slide, width, height, columns, rows);
    Bytes png;
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* out = static_cast<Bytes*>(closure);
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.get(), append, &png) != CAIRO_STATUS_SUCCESS) png.clear();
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

}  // namespace

bool write_zoom_frame(XmlWriter& xml, PartSink& sink, gen::GenObject& zoom) {
    if (zoom.type_name() != "Velmora.Dudeze.ZoomFrame") return false;
    Gen target = model::property(zoom, prop::TargetSlide);
    std::string slide_id = target ? sink.relate_page(*target, kSlideRel) : std::string();
    if (slide_id.empty()) {
        sink.warn("a slide zoom without its target slide in the document not written");
        return true;
    }
    Gen image = model::property(zoom, prop::Image);
    Bytes picture = image ? md::binary_data(*image) : Bytes{};
    if (picture.empty()) picture = preview_of(*target, zoom);
    if (picture.empty()) {
        sink.warn("a slide zoom without a picture not written");
        return true;
    }
    std::string image_id = sink.add_media(picture, md::image_content_type(picture), kImageRel);
    uint32_t id = model::shape_id_of(zoom);
    std::string name = frames::text_of(zoom, prop::Name);
    bool cover = frames::integer(zoom, prop::ImageType, en::ZoomImageType::Preview) == en::ZoomImageType::Cover;
    // the zoom's id: a GUID of its own, made of the shape's id
    char guid[40];
    std::snprintf(guid, sizeof guid, "{6F1C2D3E-0000-4000-8000-%012X}", id);

    xml.open("mc:AlternateContent").attr("xmlns:mc", ns::mc);
    xml.open("mc:Choice").attr("xmlns:pslz", kSlideZoomNs).attr("Requires", "pslz");
    frames::open_frame(xml, zoom, kSlideZoomNs);
    xml.open("pslz:sldZm").open("pslz:sldZmObj").attr("sldId", model::slide_id_of(*target)).attr("cId", int64_t{0});
    xml.open("pslz:zmPr").attr("xmlns:p166", kP166).attr("id", guid);
    xml.attr_bool("returnToParent", frames::flag(zoom, prop::ReturnToParent));
    xml.attr("imageType", cover ? "cover" : "preview");
    double duration = frames::number(zoom, prop::TransitionDuration, 1.0);
    xml.attr("transitionDur", static_cast<int64_t>(std::llround(std::clamp(duration, 0.0, 86400.0) * 1000)));
    xml.attr_bool("showBg", frames::flag(zoom, prop::ShowBackground, true));
    blip_fill(xml, "p166:blipFill", image_id);
    rectangle_properties(xml, zoom, "p166:spPr");
    xml.close().close().close();  // zmPr, sldZmObj, sldZm
    frames::close_frame(xml);
    xml.close();  // Choice

    xml.open("mc:Fallback").open("p:pic").open("p:nvPicPr");
    xml.open("p:cNvPr").attr("id", int64_t{id}).attr("name", name);
    xml.open("a:hlinkClick").attr("r:id", slide_id).attr("action", "ppaction://hlinksldjump").close();
    xml.close();
    xml.open("p:cNvPicPr").open("a:picLocks").attr("noGrp", "1").attr("noRot", "1").attr("noChangeAspect", "1").close();
    xml.close();
    xml.leaf("p:nvPr").close();  // nvPicPr
    blip_fill(xml, "p:blipFill", image_id);
    rectangle_properties(xml, zoom, "p:spPr");
    xml.close().close().close();  // pic, Fallback, AlternateContent
    return true;
}

void read_zoom_frame(const XmlNode& frame, const XmlNode& data, PartSource& source, gen::GenObject& shapes) {
    XmlNode object = data.child(kSlideZoomNs, "sldZm").child(kSlideZoomNs, "sldZmObj");
    std::optional<int64_t> slide_id = object.int_attr("sldId");
    Gen target = slide_id ? source.slide_with_id(*slide_id) : nullptr;
    if (!target) {
        source.warn("a slide zoom whose target slide is not in the package dropped");
        return;
    }
    Gen zoom = gen::make_object("Velmora.Dudeze.ZoomFrame");
    zoom->set(prop::TargetSlide, ObjectPtr(target));
    frames::place_shape(shapes, zoom, frame, source);
    XmlNode properties = object.child(kSlideZoomNs, "zmPr");
    if (std::optional<bool> back = properties.bool_attr("returnToParent")) zoom->set(prop::ReturnToParent, *back);
    if (std::optional<bool> background = properties.bool_attr("showBg")) zoom->set(prop::ShowBackground, *background);
    if (std::optional<int64_t> duration = properties.int_attr("transitionDur"); duration && *duration >= 0)
        zoom->set(prop::TransitionDuration, static_cast<double>(*duration) / 1000.0);
    bool cover = properties.attr("imageType") == std::optional<std::string>("cover");
    zoom->set(prop::ImageType, cover ? en::ZoomImageType::Cover : en::ZoomImageType::Preview);
    // a cover is the zoom's own picture; a preview is drawn from the slide
    std::optional<std::string> embed = properties.child(kP166, "blipFill").child(ns::a, "blip").attr("embed", ns::r);
    if (cover && embed)
        if (std::optional<Bytes> bytes = source.related_part(*embed))
            if (Gen image = dml::read_image(*bytes, source)) zoom->set(prop::Image, ObjectPtr(image));
}

}  // namespace velmora::standin::ooxml
