// ActiveX controls of a page as p:controls in its p:cSld: each p:control
// relates its ax:ocx part (class id, persistence, the properties as a
// property bag, the binary a part of its own) and holds the control's frame
// and substitute picture as its p:pic. A control's data is kept as bytes and
// never run.
#include <algorithm>
#include <set>

#include "presentation/model/access.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/graphic_frame.h"
#include "presentation/ooxml/package_types.h"
#include "presentation/ooxml/pptx_parts.h"
#include "presentation/shapes/shapes_model.h"
#include "gen_tables_media_enums_delegates.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml::parts {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace sh = velmora::standin::shapes;
using Gen = std::shared_ptr<gen::GenObject>;

// Type names handed to the object factory and to model::collection when a control and its two
// property lists are built.
constexpr const char* kControl = "Velmora.Dudeze.Control";
constexpr const char* kProperties = "Velmora.Dudeze.ControlPropertiesCollection";
constexpr const char* kValues = "Velmora.Dudeze.ControlPropertyValueList";

struct Persistence {
    int64_t value;
    const char* token;
};
// Used in both directions: persistence_token turns the model value into a token, and read_ocx
// turns a token back into the value. The property bag must stay first, because persistence_token
// takes entry 0 by position when there is no binary.
const Persistence kPersistence[] = {
    {en::PersistenceType::PersistPropertyBag, "persistPropertyBag"},
    {en::PersistenceType::PersistStream, "persistStream"},
    {en::PersistenceType::PersistStreamInit, "persistStreamInit"},
    {en::PersistenceType::PersistStorage, "persistStorage"},
};

// Yields empty bytes when the value is unset or of another type, so callers cannot tell a missing
// value from an empty one.
Bytes bytes_of(const gen::GenObject& object, const char* name) {
    gen::Value value = object.get(name);
    auto* bytes = std::get_if<std::vector<uint8_t>>(&value);
    return bytes ? *bytes : Bytes();
}

// The binary goes with a stream or storage kind: the control's own, else a stream.
const char* persistence_token(const gen::GenObject& control, bool has_binary) {
    // Without a binary, the control's stored kind is ignored and the property bag is written.
    if (!has_binary) return kPersistence[0].token;
    gen::Value value = control.get(prop::Persistence);
    auto* kind = std::get_if<int64_t>(&value);
    // With a binary, PersistStorage gives "persistStorage". A property bag kind, an unknown number
    // or an unset value finds no match and falls through to the stream default below.
    for (const Persistence& p : kPersistence)
        if (kind && *kind == p.value && p.value != en::PersistenceType::PersistPropertyBag) return p.token;
    return "persistStreamInit";
}

// Runs as the content callback of the control part added in write_controls. The binary is added
// through that part's own sink, so the returned id belongs to the control part's relations and not
// to the page's.
Bytes ocx_xml(PartSink& part, const gen::GenObject& control) {
    Bytes binary = bytes_of(control, prop::ActiveXControlBinary);
    Bytes class_id = bytes_of(control, prop::ClassId);
    // The GUID text is made from exactly 16 bytes: a missing or short id is padded with zeros, a
    // longer one is cut.
    class_id.resize(16);
    std::string binary_id;
    if (!binary.empty())
        binary_id = part.add_part("/ppt/activeX/activeX", ".bin", ct::active_x_binary, rel::active_x_binary,
                                  [&](PartSink&) { return binary; });
    XmlWriter xml;
    xml.open("ax:ocx").attr("xmlns:ax", ns::ax).attr("xmlns:r", ns::r);
    xml.attr("ax:classid", guid_text(class_id));
    xml.attr("ax:persistence", persistence_token(control, !binary.empty()));
    if (!binary_id.empty()) xml.attr("r:id", binary_id);
    // Names and values are parallel lists: the collection's items are the names, and item i of its
    // Values list is the value of name i.
    if (Gen properties = model::get(control, field::Properties)) {
        std::vector<gen::Value> names = properties->items();
        Gen values = model::get(*properties, field::Values);
        std::vector<gen::Value> texts = values ? values->items() : std::vector<gen::Value>{};
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto* name = std::get_if<std::u16string>(&names[i]);
            // Skipping an entry leaves i in step, so later names still meet their own values.
            if (!name) continue;
            xml.open("ax:ocxPr").attr("ax:name", utf16_to_utf8(*name));
            // A value that is absent or not a string leaves out ax:value but keeps the property.
            // Names A and B with the single value "1" give A with ax:value "1" and B with none.
            if (i < texts.size())
                if (auto* text = std::get_if<std::u16string>(&texts[i])) xml.attr("ax:value", utf16_to_utf8(*text));
            xml.close();
        }
    }
    xml.close();
    return xml.finish();
}

// The control part's class id, persistence, binary and properties onto the control.
void read_ocx(const XmlNode& ocx, PartSource& source, gen::GenObject& control) {
    // An absent or unparsable class id leaves the 16 zero bytes that read_controls has already
    // set. An unknown persistence token likewise leaves the property bag default.
    if (auto guid = ocx.attr("classid", ns::ax); guid)
        if (auto bytes = guid_bytes(*guid)) control.set(prop::ClassId, *bytes);
    if (auto token = ocx.attr("persistence", ns::ax)) {
        auto found = std::find_if(std::begin(kPersistence), std::end(kPersistence),
                                  [&](const Persistence& p) { return *token == p.token; });
        if (found != std::end(kPersistence)) model::set(control, field::Persistence, found->value);
    }
    // The id is looked up through the source passed in, which is the control part's own when
    // read_controls could get one. If the binary cannot be found, the control stays, with its
    // empty bytes.
    if (auto id = ocx.attr("id", ns::r)) {
        if (auto binary = source.related_part(*id)) model::set(control, field::ActiveXControlBinary, *binary);
        else source.warn("ActiveX control without its binary data");
    }
    Gen properties = model::collection(control, prop::Properties, kProperties);
    Gen values = model::collection(*properties, prop::Values, kValues);
    std::set<std::u16string> seen;
    for (XmlNode property : ocx.children(ns::ax, "ocxPr")) {
        auto name = property.attr("name", ns::ax);
        if (!name) continue;
        std::u16string key = utf8_to_utf16(*name);
        // Duplicates have to be dropped before either list grows, or the two would lose their
        // pairing. Properties A, B, A give two names and two values, with A keeping its first
        // value.
        if (!seen.insert(key).second) continue;  // the first one holds
        if (property.child(nullptr, nullptr)) source.warn("fonts and pictures of ActiveX control properties are not read");
        auto value = property.attr("value", ns::ax);
        // A property without a value adds an empty entry, so that both lists keep the same length
        // and index. ocx_xml then writes it back without ax:value.
        values->add_item(value ? gen::Value(utf8_to_utf16(*value)) : gen::Value());
        properties->add_item(key);
    }
}

}  // namespace

void write_controls(XmlWriter& xml, PartSink& sink, const gen::GenObject& page) {
    Gen controls = model::get(page, field::Controls);
    // A page without controls gets no p:controls element at all.
    if (!controls || controls->item_count() == 0) return;
    xml.open("p:controls");
    for (const Gen& control : model::objects(*controls)) {
        // The part is added before p:control is opened, since its relation id is needed for the
        // r:id attribute.
        std::string id = sink.add_part("/ppt/activeX/activeX", ".xml", ct::active_x, rel::control,
                                       [&](PartSink& part) { return ocx_xml(part, *control); });
        Gen frame = model::get(*control, field::Frame);
        // Stands in for a missing frame, so that the size attributes and the transform below have
        // an object to read.
        auto empty = gen::make_object("Velmora.Dudeze.ShapeFrame");
        const gen::GenObject& place = frame ? *frame : *empty;
        sh::Frame f = sh::frame_of(place);
        xml.open("p:control");
        if (std::u16string spid = model::get(*control, field::LegacyShapeId); !spid.empty())
            xml.attr("spid", utf16_to_utf8(spid));
        if (std::string name = dml::text_value(*control, prop::Name).value_or(""); !name.empty()) xml.attr("name", name);
        xml.attr("r:id", id);
        xml.attr("imgW", std::max<int64_t>(0, emu(f.width))).attr("imgH", std::max<int64_t>(0, emu(f.height)));
        // the picture shown in place of the control, over its frame
        xml.open("p:pic").open("p:nvPicPr");
        xml.open("p:cNvPr").attr("id", int64_t{0}).attr("name", "").close().leaf("p:cNvPicPr").leaf("p:nvPr");
        xml.close();
        Gen substitute = model::get(*control, field::SubstitutePictureFormat);
        Gen picture = substitute ? model::get(*substitute, field::Picture) : nullptr;
        // A substitute format without an actual image is written as an empty p:blipFill.
        // read_controls finds no a:blip in it and turns to the legacy preview instead.
        if (picture && model::get(*picture, field::Image))
            dml::write_picture_fill(xml, sink, *substitute, "p:blipFill", nullptr);
        else
            xml.leaf("p:blipFill");
        xml.open("p:spPr");
        frames::write_xfrm(xml, place, "a:xfrm");
        xml.open("a:prstGeom").attr("prst", "rect").leaf("a:avLst").close();
        // Closes p:spPr and p:pic; the next close ends p:control.
        xml.close().close();
        xml.close();
    }
    xml.close();
}

void read_controls(const XmlNode& common, PartSource& source, gen::GenObject& page) {
    XmlNode list = common.child(ns::p, "controls");
    if (!list) return;
    Gen controls = model::collection(page, prop::Controls, "Velmora.Dudeze.ControlCollection");
    for (XmlNode node : list.children(ns::p, "control")) {
        // Charged for each control before its objects are made, so the budget is counted ahead of
        // the work.
        ReadBudget::charge_objects(4);
        Gen control = gen::make_object(kControl);
        // Defaults come first because read_ocx overwrites only what it can read. A control whose
        // part is missing, or has another root element, still ends up with a class id, a
        // persistence kind and a binary.
        control->set(prop::Name, utf8_to_utf16(node.attr("name").value_or("")));
        control->set(prop::ClassId, Bytes(16, 0));
        model::set(*control, field::Persistence, en::PersistenceType::PersistPropertyBag);
        model::set(*control, field::ActiveXControlBinary, Bytes());
        std::optional<std::string> id = node.attr("id", ns::r);
        std::optional<Bytes> part = id ? source.related_part(*id) : std::nullopt;
        if (part) {
            // Relation ids inside the control part are resolved against that part's source; the
            // page's source serves only when none is returned.
            std::unique_ptr<PartSource> inner = source.source_of(*id);
            PartSource& from = inner ? *inner : source;
            XmlDocument doc(*part, from.part_name());
            if (doc.root().is(ns::ax, "ocx")) read_ocx(doc.root(), from, *control);
            else source.warn("ActiveX control part that is not ax:ocx");
        } else {
            // Only a warning: the control is still added, with its name, frame and picture read
            // from the page.
            source.warn("ActiveX control without its control part");
        }
        // The result is ignored, as the call matters for controls that never reached read_ocx. It
        // relies on an existing collection being kept, since read_ocx may have filled it already.
        model::collection(*control, prop::Properties, kProperties);
        // the frame: the picture's transform, else the image's size
        XmlNode pic = node.child(ns::p, "pic");
        XmlNode xfrm = pic.child(ns::p, "spPr").child(ns::a, "xfrm");
        sh::Frame f;
        // The transform wins as a whole: if it is there but lacks a:ext, the size becomes 0 and
        // imgW and imgH are not consulted.
        if (xfrm) {
            XmlNode off = xfrm.child(ns::a, "off"), ext = xfrm.child(ns::a, "ext");
            f.x = dml::emu_attr(off, "x").value_or(0);
            f.y = dml::emu_attr(off, "y").value_or(0);
            f.width = dml::emu_attr(ext, "cx").value_or(0);
            f.height = dml::emu_attr(ext, "cy").value_or(0);
        } else {
            // These attributes give a size only, so the position keeps the default of a new Frame.
            f.width = dml::emu_attr(node, "imgW").value_or(0);
            f.height = dml::emu_attr(node, "imgH").value_or(0);
        }
        // Negative sizes become 0, as write_controls also does for imgW and imgH.
        f.width = std::max(0.0, f.width), f.height = std::max(0.0, f.height);
        auto frame = gen::make_object("Velmora.Dudeze.ShapeFrame");
        sh::set_frame(*frame, f);
        model::set(*control, field::Frame, ObjectPtr(frame));
        // Kept in a local because the legacy preview lookup below needs it too, even when it is
        // empty and not stored on the control.
        std::string spid = node.attr("spid").value_or("");
        if (!spid.empty()) model::set(*control, field::LegacyShapeId, utf8_to_utf16(spid));
        // A p:blipFill alone is not enough; it must hold an a:blip to count as the substitute
        // picture.
        if (XmlNode fill = pic.child(ns::p, "blipFill"); fill && fill.child(ns::a, "blip"))
            dml::read_picture_fill(fill, source,
                                   *model::collection(*control, prop::SubstitutePictureFormat,
                                                      "Velmora.Dudeze.PictureFillFormat"));
        else
            frames::read_legacy_preview(source, spid, *control);  // PowerPoint 2007's: in the legacy drawing alone
        controls->add_item(ObjectPtr(control));
    }
}

}  // namespace velmora::standin::ooxml::parts
