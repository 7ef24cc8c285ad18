// Legacy drawings: the frames whose drawing lives in their page's VML
// drawing (a legacy diagram, an old organisation chart), kept by their shape
// ids, and the preview pictures such a drawing holds for its shapes (OLE
// objects whose preview is there alone among them). The VML part itself is
// kept as read with its page.
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/graphic_frame.h"
#include "presentation/ooxml/package_types.h"
#include "presentation/model/access.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml::frames {

namespace {

constexpr const char* kVml = "urn:schemas-microsoft-com:vml";
constexpr const char* kOffice = "urn:schemas-microsoft-com:office:office";

// The VML shape of `spid` (its id, or its o:spid) among `node` and what it holds.
XmlNode vml_shape(const XmlNode& node, std::string_view spid, int depth = 0) {
    if (depth > kMaxXmlDepth) return {};
    for (const XmlNode& child : node.children()) {
        if (child.namespace_uri() == kVml && (child.attr("id") == std::optional<std::string>(std::string(spid)) ||
                                              child.attr("spid", kOffice) == std::optional<std::string>(std::string(spid))))
            return child;
        if (XmlNode found = vml_shape(child, spid, depth + 1)) return found;
    }
    return {};
}

}  // namespace

void read_legacy_preview(PartSource& source, std::string_view spid, gen::GenObject& shape) {
    if (spid.empty()) return;
    Bytes data;
    std::unique_ptr<PartSource> drawing = source.look_into(rel::vml_drawing, data);
    if (!drawing) return;
    std::optional<Bytes> image;
    try {
        XmlDocument doc(data, drawing->part_name());
        XmlNode found = vml_shape(doc.root(), spid);
        XmlNode picture = found ? found.child(kVml, "imagedata") : XmlNode{};
        std::optional<std::string> id = picture ? picture.attr("relid", kOffice) : std::nullopt;
        if (!id && picture) id = picture.attr("id", ns::r);
        if (id) image = drawing->related_part(*id);
    } catch (const DotNetException&) {
        source.warn("a legacy drawing that is no XML is not read");  // kept as read all the same
        return;
    }
    if (!image) return;
    Gen format = model::collection(shape, prop::SubstitutePictureFormat, "Velmora.Dudeze.PictureFillFormat");
    Gen held = dml::sub(*format, prop::Picture, "Velmora.Dudeze.Picture");
    model::set(*held, field::Image, ObjectPtr(dml::read_image(*image, source)));
}

void read_legacy_frame(const XmlNode& frame, const XmlNode& drawing, PartSource& source, gen::GenObject& shapes) {
    Gen diagram = gen::make_object("Velmora.Dudeze.LegacyDiagram");
    std::string spid = drawing.attr("spid").value_or("");
    model::set(*diagram, field::LegacyShapeId, utf8_to_utf16(spid));
    read_legacy_preview(source, spid, *diagram);
    place_shape(shapes, diagram, frame, source);
}

void write_legacy_frame(XmlWriter& xml, PartSink& sink, const gen::GenObject& diagram) {
    open_frame(xml, diagram, kCompatibilityUri, &sink);
    xml.open("com:legacyDrawing").attr("xmlns:com", kCompatibilityUri);
    xml.attr("spid", utf16_to_utf8(model::get(diagram, field::LegacyShapeId)));
    xml.close();
    close_frame(xml);
}

}  // namespace velmora::standin::ooxml::frames
