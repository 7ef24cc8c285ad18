// Custom data as p:custDataLst, customXml and tags parts.
#include "presentation/ooxml/package_types.h"
#include "presentation/ooxml/pptx_custom_data.h"

#include <algorithm>

#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/pptx_parts.h"
#include "presentation/model/access.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml {

namespace {

using Gen = std::shared_ptr<gen::GenObject>;
using model::property;

// The itemID attribute is qualified with this namespace, so item_props declares it as ds and
// read_customer_data looks the attribute up with the same constant.
constexpr const char* kDataStoreNs = "http://schemas.openxmlformats.org/officeDocument/2006/customXml";
// The notes of the names of the parts read: a custom XML part's and its
// properties' (on the part), the tags' (on the custom data); each written
// under its name where free.
constexpr const char* kItemRead = "part/item";
constexpr const char* kItemPropsRead = "part/itemProps";
constexpr const char* kTagsRead = "part/tags";

// An item that is no string becomes an empty text instead of being dropped, so index i here is
// still index i in the list. Tag names and tag values are paired by that index alone. A null list
// gives no texts.
std::vector<std::u16string> texts_of(const Gen& list) {
    std::vector<std::u16string> out;
    if (!list) return out;
    for (const gen::Value& item : list->items())
        out.push_back(std::holds_alternative<std::u16string>(item) ? std::get<std::u16string>(item) : u"");
    return out;
}

// A custom XML part's properties: as read (its schemas) while it keeps the id read.
Bytes item_props(const gen::GenObject& part, const Bytes& id) {
    XmlWriter xml;
    std::string guid = parts::guid_text(id);
    // The guard is the text of the id the part holds now, and the reader kept the element under
    // the text of the id it read. A changed ItemId therefore no longer matches, and the properties
    // are built anew below with an empty schema list.
    if (kept::write(xml, part, "itemProps", guid)) return xml.finish();
    xml.open("ds:datastoreItem").attr("xmlns:ds", kDataStoreNs);
    if (!guid.empty()) xml.attr("ds:itemID", guid);
    xml.leaf("ds:schemaRefs");
    xml.close();
    return xml.finish();
}

}  // namespace

void write_customer_data(XmlWriter& xml, PartSink& sink, const gen::GenObject& holder) {
    Gen data = model::get(holder, field::CustomData);
    if (!data) return;
    Gen part_list = model::get(*data, field::CustomXmlParts);
    std::vector<Gen> xml_parts = part_list ? model::objects(*part_list) : std::vector<Gen>{};
    Gen tags = model::get(*data, field::Tags);
    std::vector<std::u16string> names = texts_of(tags);
    // Decided before anything is opened, so custom data without tags and parts leaves no empty
    // p:custDataLst behind. Values without names count as nothing too.
    if (xml_parts.empty() && names.empty()) return;
    xml.open("p:custDataLst");
    for (const Gen& part : xml_parts) {
        gen::Value content = part->get(prop::XmlData);
        gen::Value id = part->get(prop::ItemId);
        Bytes bytes = std::holds_alternative<Bytes>(content) ? std::get<Bytes>(content) : Bytes{};
        Bytes item_id = std::holds_alternative<Bytes>(id) ? std::get<Bytes>(id) : Bytes{};
        // The properties part is added through `item`, not `sink`, so that it is related to the
        // custom XML part itself, which is where the reader looks for it. Both callbacks capture
        // locals of this turn of the loop by reference, so they must have run before the turn
        // ends.
        std::string rid = sink.add_part_as(kept::noted(*part, kItemRead), "/customXml/item", ".xml", ct::xml,
                                           rel::custom_xml, [&](PartSink& item) {
            item.add_part_as(kept::noted(*part, kItemPropsRead), "/customXml/itemProps", ".xml",
                             ct::custom_xml_properties, rel::custom_xml_props,
                             [&](PartSink&) { return item_props(*part, item_id); });
            return bytes;
        });
        xml.open("p:custData").attr("r:id", rid).close();
    }
    // One tags part holds all the tags of the holder, and its p:tags element has to follow the
    // p:custData entries, as the schema orders them.
    if (!names.empty()) {
        std::vector<std::u16string> values = texts_of(model::get(*tags, field::Values));
        std::string rid = sink.add_part_as(kept::noted(*data, kTagsRead), "/ppt/tags/tag", ".xml", ct::tags, rel::tags,
                                           [&](PartSink&) {
            XmlWriter list;
            list.open("p:tagLst").attr("xmlns:a", ns::a).attr("xmlns:r", ns::r).attr("xmlns:p", ns::p);
            // Names lead and values follow by index. With names A, B and the single value 1, A is
            // written with val "1" and B with an empty val.
            for (std::size_t i = 0; i < names.size(); ++i)
                list.open("p:tag")
                    .attr("name", utf16_to_utf8(names[i]))
                    .attr("val", utf16_to_utf8(i < values.size() ? values[i] : std::u16string()))
                    .close();
            list.close();
            return list.finish();
        });
        xml.open("p:tags").attr("r:id", rid).close();
    }
    xml.close();
}

void read_customer_data(const XmlNode& list, PartSource& source, gen::GenObject& holder) {
    if (!list) return;
    Gen data = model::collection(holder, prop::CustomData, "Velmora.Dudeze.CustomData");
    for (XmlNode entry : list.children(ns::p, "custData")) {
        std::string rid = entry.attr("id", ns::r).value_or("");
        std::string name;
        auto bytes = source.related_part(rid, nullptr, &name);
        // A relationship that leads to no part costs just this entry and a warning, while a part
        // that is there but does not parse is refused below.
        if (!bytes) {
            source.warn("custom XML parts missing from the package are not read");
            continue;
        }
        XmlDocument check(*bytes, "a custom XML part");  // refused as any damaged part
        Gen part = gen::make_object("Velmora.Dudeze.CustomXmlPart");
        // The bytes are stored as they came, not written again from the parsed document, so a save
        // gives back the same content.
        model::set(*part, field::XmlData, *bytes);
        kept::note(*part, kItemRead, name);
        std::optional<Bytes> id;
        if (auto item = source.source_of(rid)) {
            std::string type, props_name;
            // The properties are looked for under the item's relationship rId1 and taken only with
            // the content type of custom XML properties. Anything else there leaves `id` empty.
            if (auto props = item->related_part("rId1", &type, &props_name); props && type == ct::custom_xml_properties) {
                kept::note(*part, kItemPropsRead, props_name);
                XmlDocument doc(*props, "a custom XML part's properties");
                id = parts::guid_bytes(doc.root().attr("itemID", kDataStoreNs).value_or(""));
                if (id) kept::keep(*part, "itemProps", {doc.root()}, parts::guid_text(*id));
            }
        }
        // Without a readable itemID the part gets a new id. Nothing was kept for it then, so a
        // later save builds its properties from this id.
        part->set(prop::ItemId, id ? *id : parts::new_guid());
        model::collection(*data, prop::CustomXmlParts, "Velmora.Dudeze.CustomXmlPartCollection")->add_item(ObjectPtr(part));
    }
    if (XmlNode entry = list.child(ns::p, "tags")) {
        std::string name;
        auto bytes = source.related_part(entry.attr("id", ns::r).value_or(""), nullptr, &name);
        if (!bytes) {
            source.warn("tags missing from the package are not read");
            // Returning is enough here because the tags are the last thing read; the custom XML
            // parts are already on the holder.
            return;
        }
        XmlDocument doc(*bytes, "a tags part");
        if (!doc.root().is(ns::p, "tagLst")) corrupt_package("a tags part is damaged");
        kept::note(*data, kTagsRead, name);
        Gen tags = model::collection(*data, prop::Tags, "Velmora.Dudeze.TagCollection");
        // The values hang on the tag collection, not on the custom data, and write_customer_data
        // fetches them from there.
        Gen values = model::collection(*tags, prop::Values, "Velmora.Dudeze.TagValueList");
        for (XmlNode tag : doc.root().children(ns::p, "tag")) {
            auto name = tag.attr("name");
            if (!name) corrupt_package("a tag has no name");
            std::u16string key = utf8_to_utf16(*name);
            std::u16string value = utf8_to_utf16(tag.attr("val").value_or(""));
            // A name held twice keeps its last value, as adding it again does.
            std::vector<std::u16string> held = texts_of(tags);
            // For the tags A=1, B=2, A=3 the third finds A at index 0 and turns the values 1, 2
            // into 3, 2. The names stay A, B, so neither list grows. `held` is taken afresh for
            // each tag because the loop itself adds names.
            auto found = std::find(held.begin(), held.end(), key);
            if (found != held.end()) {
                std::vector<gen::Value> items = values->items();
                items[static_cast<std::size_t>(found - held.begin())] = value;
                values->set_items(std::move(items));
                continue;
            }
            // Both lists grow together; adding to one alone would shift the value of each later
            // tag.
            tags->add_item(key);
            values->add_item(value);
        }
    }
}

}  // namespace velmora::standin::ooxml
