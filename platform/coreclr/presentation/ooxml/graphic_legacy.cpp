// Legacy drawings: the frames whose drawing lives in their page's VML
// drawing (a legacy diagram, an old organisation chart), kept by their shape
// ids, and the preview pictures such a drawing holds for its shapes (OLE
// objects whose preview is there alone among them). The VML part itself is
// kept as read with its page.
#include <vector>

#include "presentation/document/presentation_model.h"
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

// The VML shape of `spid` (its id, or its o:spid) among `node` and what it
// holds; each element looked at is charged to the load.
XmlNode vml_shape(const XmlNode& node, const std::string& spid, int depth = 0) {
    if (depth > kMaxXmlDepth) return {};
    std::vector<XmlNode> children = node.children();
    ReadBudget::charge_elements(children.size());
    for (const XmlNode& child : children) {
        if (child.namespace_uri() == kVml && (child.attr("id") == spid || child.attr("spid", kOffice) == spid))
            return child;
        if (XmlNode found = vml_shape(child, spid, depth + 1)) return found;
    }
    return {};
}

}  // namespace

void read_legacy_preview(PartSource& source, std::string_view spid, gen::GenObject& shape) {
    if (spid.empty()) return;
    std::optional<Bytes> image;
    try {
        XmlNode root;
        std::unique_ptr<PartSource> drawing = source.look_into(rel::vml_drawing, root);
        if (!drawing) return;
        XmlNode found = vml_shape(root, std::string(spid));
        XmlNode picture = found ? found.child(kVml, "imagedata") : XmlNode{};
        std::optional<std::string> id = picture ? picture.attr("relid", kOffice) : std::nullopt;
        if (!id && picture) id = picture.attr("id", ns::r);
        if (id) image = drawing->related_packed_medium(*id);
    } catch (const DotNetException& e) {
        // a drawing that is no XML is kept as read all the same; a budget
        // spent, a document type or a nesting too deep refuse the package
        if (e.type != presentation::kCorruptFile || e.message.find(" is not well-formed XML") == std::string::npos) throw;
        source.warn("a legacy drawing that is no XML is not read");
        return;
    }
    if (!image) return;
    Gen format = model::collection(shape, prop::SubstitutePictureFormat, "Velmora.Dudeze.PictureFillFormat");
    Gen held = dml::sub(*format, prop::Picture, "Velmora.Dudeze.Picture");
    model::set(*held, field::Image, ObjectPtr(dml::read_packed_image(std::move(*image), source)));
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
