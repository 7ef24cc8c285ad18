// OLE object frames as p:graphicFrame holding p:oleObj: the object's class
// and name, its embedded data as a part of its own or its link.
#include <cctype>
#include <string>

#include "presentation/media/media_model.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/graphic_frame.h"
#include "presentation/ooxml/kept_parts.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/package.h"
#include "presentation/ooxml/package_types.h"
#include "presentation/model/access.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace media = velmora::standin::media;

namespace velmora::standin::ooxml::frames {

namespace {


constexpr const char* kOle = "Velmora.Dudeze.OleObjectFrame";
constexpr const char* kOleData = "Velmora.Dudeze.DOM.Ole.OleEmbeddedDataInfo";

// Embedded packages by extension: their content type (other data is an OLE object).
struct Embedded {
    const char* extension;
    const char* content_type;
};
constexpr Embedded kPackages[] = {
    {"xlsx", ct::xlsx},
    {"docx", ct::docx},
    {"pptx", ct::pptx},
};

// The extension as a part name may end with it: letters and digits only.
std::string clean_extension(std::string extension) {
    if (!extension.empty() && extension[0] == '.') extension.erase(0, 1);
    std::string out;
    for (char c : extension)
        if (std::isalnum(static_cast<unsigned char>(c)) && out.size() < 16) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out.empty() ? "bin" : out;
}

// The extension a part name ends with, as it stands (empty: none).
std::string name_extension(const std::string& name) {
    std::size_t dot = name.rfind('.'), slash = name.rfind('/');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) ? name.substr(dot + 1) : "";
}

// What the writer gives of the object itself (its data, class, link and
// icon): what the object's markup keeps of its own (the preview's extent)
// stands while it does.
std::string ole_guard(const gen::GenObject& frame) {
    std::string guard = text_of(frame, prop::ObjectProgId) + "\n" + text_of(frame, prop::LinkPathLong) + "\n" +
                        (model::get(frame, field::IsObjectIcon) ? "icon" : "") + "\n";
    if (Gen data = model::get(frame, field::EmbeddedData)) {
        guard += dml::stored_key(*data, prop::EmbeddedFileData);
        guard += "\n" + text_of(*data, prop::EmbeddedFileExtension);
    }
    return guard;
}

// The embedding as read, kept with the parts it relates, while the object
// holds the same data under the same extension: null otherwise.
Gen kept_embedding(const gen::GenObject& data, const Bytes& content, const std::string& extension) {
    Gen relations = model::get(data, field::KeptParts);
    Gen relation = relations && relations->item_count() == 1 ? model::objects(*relations).front() : nullptr;
    Gen part = relation ? model::get(*relation, field::KeptPart) : nullptr;
    if (!part || !parts::kept_holds(*part, content)) return nullptr;
    std::string read = name_extension(utf16_to_utf8(model::get(*part, field::KeptName)));
    return clean_extension(read) == extension ? relation : nullptr;
}

// p:oleObj: `spid` the shape of the object in the legacy drawing, when
// given; `picture` the preview, when given.
void write_object(XmlWriter& xml, PartSink& sink, const gen::GenObject& frame, const std::string& id, bool linked,
                  bool spid, const gen::GenObject* picture) {
    std::string guard = ole_guard(frame);
    xml.open("p:oleObj");
    // the shape of the page's kept legacy drawing that shows the object
    if (std::u16string shape = model::get(frame, field::LegacyShapeId); spid && !shape.empty())
        xml.attr("spid", utf16_to_utf8(shape));
    if (std::string name = text_of(frame, prop::ObjectName); !name.empty()) xml.attr("name", name);
    if (!id.empty()) xml.attr("r:id", id);
    if (std::string prog = text_of(frame, prop::ObjectProgId); !prog.empty()) xml.attr("progId", prog);
    if (model::get(frame, field::IsObjectIcon)) xml.attr_bool("showAsIcon", true);
    kept::write_attributes(xml, frame, "oleObj", guard);  // imgW, imgH as read
    if (linked) {
        xml.open("p:link").attr_bool("updateAutomatic", model::get(frame, field::UpdateAutomatic));
        kept::write_attributes(xml, frame, "oleObj/link", guard);
        xml.close();
    } else {
        xml.open("p:embed");
        kept::write_attributes(xml, frame, "oleObj/embed", guard);  // followColorScheme
        xml.close();
    }
    // the picture shown in place of the object, over the frame
    if (picture) {
        xml.open("p:pic").open("p:nvPicPr");
        xml.open("p:cNvPr").attr("id", int64_t{0}).attr("name", "").close().leaf("p:cNvPicPr").leaf("p:nvPr");
        xml.close();
        dml::write_picture_fill(xml, sink, *picture, "p:blipFill", nullptr);
        xml.open("p:spPr");
        write_xfrm(xml, frame, "a:xfrm");
        xml.open("a:prstGeom").attr("prst", "rect").leaf("a:avLst").close();
        xml.close().close();
    }
    xml.close();
}

}  // namespace

void write_ole(XmlWriter& xml, PartSink& sink, const gen::GenObject& frame) {
    Gen data = model::get(frame, field::EmbeddedData);
    std::string link = text_of(frame, prop::LinkPathLong);
    std::string id;
    bool linked = false;
    if (data) {
        // held packed as read and relating nothing: written with its stream
        Bytes packed = model::get(*data, field::KeptParts) ? Bytes{} : media::packed_data(*data, prop::EmbeddedFileData);
        Bytes content = packed.empty() ? media::stored_bytes(*data, prop::EmbeddedFileData) : Bytes{};
        std::string extension = clean_extension(text_of(*data, prop::EmbeddedFileExtension));
        const char* content_type = ct::ole_object;
        const char* type = rel::ole_object;
        for (const Embedded& e : kPackages)
            if (extension == e.extension) content_type = e.content_type, type = rel::package;
        std::string prefix = type == rel::package ? "/ppt/embeddings/package" : "/ppt/embeddings/oleObject";
        // an embedding relating parts of its own goes as read with them
        Gen kept = packed.empty() ? kept_embedding(*data, content, extension) : nullptr;
        if (kept) id = sink.add_kept(*kept);
        if (id.empty())
            id = packed.empty() ? sink.add_part(prefix, "." + extension, content_type, type, [&](PartSink&) { return content; })
                                : sink.add_packed_part(prefix, "." + extension, content_type, type, packed);
    } else if (!link.empty()) {
        id = sink.add_external(rel::ole_object, link);
        linked = true;
    }
    Gen substitute = model::get(frame, field::SubstitutePictureFormat);
    Gen picture = substitute ? model::get(*substitute, field::Picture) : nullptr;
    const gen::GenObject* preview = picture && model::get(*picture, field::Image) ? substitute.get() : nullptr;
    if (preview && !model::get(frame, field::LegacyShapeId).empty() && kept::noted(frame, "oleObj/choice") == "v") {
        // as PowerPoint writes an object its legacy drawing shows: for
        // readers of VML the object's shape, for others its picture
        xml.open("mc:AlternateContent").attr("xmlns:mc", ns::mc);
        xml.open("mc:Choice").attr("xmlns:v", "urn:schemas-microsoft-com:vml").attr("Requires", "v");
        open_frame(xml, frame, kOleUri, &sink);
        write_object(xml, sink, frame, id, linked, true, nullptr);
        close_frame(xml);
        xml.close().open("mc:Fallback");
        open_frame(xml, frame, kOleUri, &sink);
        write_object(xml, sink, frame, id, linked, false, preview);
        close_frame(xml);
        xml.close().close();  // Fallback, AlternateContent
        return;
    }
    open_frame(xml, frame, kOleUri, &sink);
    write_object(xml, sink, frame, id, linked, true, preview);
    close_frame(xml);
}

void read_ole(const XmlNode& frame, const XmlNode& ole, PartSource& source, gen::GenObject& shapes) {
    Gen shape = gen::make_object(kOle);
    if (auto v = ole.attr("progId")) model::set(*shape, field::ObjectProgId, utf8_to_utf16(*v));
    if (auto v = ole.attr("name")) model::set(*shape, field::ObjectName, utf8_to_utf16(*v));
    if (ole.bool_attr("showAsIcon").value_or(false)) model::set(*shape, field::IsObjectIcon, true);
    std::optional<std::string> id = ole.attr("id", ns::r);
    if (XmlNode link = ole.child(ns::p, "link")) {
        if (link.bool_attr("updateAutomatic").value_or(false)) model::set(*shape, field::UpdateAutomatic, true);
        if (auto target = id ? source.external_target(*id) : std::nullopt) model::set(*shape, field::LinkPathLong, utf8_to_utf16(*target));
        else source.warn("OLE object link without its target");
    } else if (id) {
        std::string name;
        if (auto packed = source.related_packed_medium(*id, &name)) {
            Gen data = dml::held_packed(kOleData, prop::EmbeddedFileData, std::move(*packed));
            model::set(*data, field::EmbeddedFileExtension, utf8_to_utf16(name_extension(name)));
            model::set(*shape, field::EmbeddedData, ObjectPtr(data));
            // its own relationships kept with it
            if (source.relates_further(*id))
                if (Gen kept = source.kept_relationship(*id)) {
                    Gen relations = gen::make_object("Velmora.Standin.KeptRelationships");
                    relations->add_item(ObjectPtr(kept));
                    model::set(*data, field::KeptParts, ObjectPtr(relations));
                }
        } else {
            source.warn("OLE object without its embedded data");
        }
    }
    std::string spid = ole.attr("spid").value_or("");
    if (!spid.empty()) model::set(*shape, field::LegacyShapeId, utf8_to_utf16(spid));
    if (ole.attr("choice", kReadMark) == std::optional<std::string>("v")) kept::note(*shape, "oleObj/choice", "v");
    if (XmlNode fill = ole.child(ns::p, "pic").child(ns::p, "blipFill"))
        dml::read_picture_fill(fill, source, *model::collection(*shape, prop::SubstitutePictureFormat, "Velmora.Dudeze.PictureFillFormat"));
    else
        read_legacy_preview(source, spid, *shape);  // its preview in the legacy drawing alone
    // what the model does not read of the object (the preview's extent)
    std::string guard = ole_guard(*shape);
    kept::keep_attributes(*shape, "oleObj", ole, {"spid", "name", "progId", "showAsIcon"}, guard);
    if (XmlNode embed = ole.child(ns::p, "embed")) kept::keep_attributes(*shape, "oleObj/embed", embed, {}, guard);
    if (XmlNode link = ole.child(ns::p, "link"))
        kept::keep_attributes(*shape, "oleObj/link", link, {"updateAutomatic"}, guard);
    place_shape(shapes, shape, frame, source);
}

}  // namespace velmora::standin::ooxml::frames
