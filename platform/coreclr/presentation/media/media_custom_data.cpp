// Custom data: custom XML parts keep the bytes they were given (their text
// is those bytes as UTF-8) under an item id of their own; tags keep their
// names as the collection's items, in the order added, and their values
// beside them, one per name (a name added again takes the new value).
#include <algorithm>
#include <functional>
#include <mutex>
#include <random>

#include "presentation/media/media_shims.h"
#include "drawing/images/image_files.h"
#include "presentation/model/model.h"
#include "runtime/generic.h"
#include "presentation/model/access.h"
#include "gen_media_embedded_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::media {

namespace {

namespace d = velmora::standin::drawing;
// Keeps two kinds of custom data: XML parts, which hold raw bytes, and tags, which hold names and
// values in two lists matched by position. Text, byte array and stream input for a part all become
// bytes and pass one check before they are stored. The tag helpers first settle a position and
// then change both lists there. Parts can also be gathered across a presentation and its pages.
// The entry points at the end only forward to these helpers.
constexpr const char* kPartType = "Velmora.Dudeze.CustomXmlPart";
constexpr const char* kStringArrayTag = "CBE911FC";

// ---------------------------------------------------------------- XML parts

// What is taken for XML: a document that begins with markup (after a
// byte-order mark and white space); other data is refused as an argument.
void check_xml(const Bytes& data) {
    // Scanning starts after a UTF-8 byte-order mark if there is one. For EF BB BF 0A 3C it starts
    // at 3, steps over the line feed to 4 and finds '<', so the data is accepted.
    std::size_t at = data.size() >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF ? 3 : 0;
    while (at < data.size() && (data[at] == ' ' || data[at] == '\t' || data[at] == '\r' || data[at] == '\n')) ++at;
    // Empty or all-blank data ends with at equal to the size and is refused too; testing that
    // first keeps data[at] in range. Nothing after the first '<' is looked at.
    if (at >= data.size() || data[at] != '<')
        throw DotNetException{"System.ArgumentException", "Data at the root level is invalid. Line 1, position 1."};
}

// Null raises an argument error under the caller's parameter name. An empty string gives no bytes,
// which check_xml then refuses as invalid XML.
Bytes utf8_of(const gs::StringArg* text, const char* parameter) {
    if (!text || text->length < 0) null_argument(parameter);
    std::string utf8 = utf16_to_utf8(gs::text_of(text));
    return Bytes(utf8.begin(), utf8.end());
}

// A random (version 4) GUID in .NET's byte order.
Bytes new_item_id() {
    // One generator, seeded once, serves every call. Each draw changes its state, so the lock is
    // needed when several threads add parts at once.
    static std::mutex mutex;
    static std::mt19937_64 random{std::random_device{}()};
    std::lock_guard lock(mutex);
    Bytes id(16);
    for (std::size_t i = 0; i < 16; i += 8) {
        uint64_t bits = random();
        // Two 64-bit draws fill bytes 0 to 7 and 8 to 15, lowest byte first: with i = 8 and j = 1,
        // bits 8 to 15 of the second draw go to id[9].
        for (std::size_t j = 0; j < 8; ++j) id[i + j] = static_cast<uint8_t>(bits >> (8 * j));
    }
    // .NET stores the GUID's third group low byte first, so the version digit lies in byte 7, not
    // 6. The low half stays random: A7 becomes 47.
    id[7] = static_cast<uint8_t>((id[7] & 0x0F) | 0x40);
    // The top two bits become 10, the standard variant, and the other six stay random: E5 becomes
    // A5.
    id[8] = static_cast<uint8_t>((id[8] & 0x3F) | 0x80);
    return id;
}

// The one way in for a part's bytes, used when adding and by both setters. The check precedes the
// store, so refused data leaves the old bytes in place.
void set_xml(gen::GenObject& part, Bytes data) {
    check_xml(data);
    model::set(part, field::XmlData, std::move(data));
}

Bytes xml_of(const gen::GenObject& part) {
    return model::get(part, field::XmlData);
}

// ---------------------------------------------------------------- tags

// The values of a tag collection, one item per name.
Gen values_of(gen::GenObject& tags) { return model::collection(tags, prop::Values, "Velmora.Dudeze.TagValueList"); }

std::vector<std::u16string> texts(const gen::GenObject& list) {
    std::vector<std::u16string> out;
    // An item that is not text becomes an empty string instead of being skipped, so the result has
    // one entry per item and its positions still fit the collection.
    for (const gen::Value& item : list.items())
        out.push_back(std::holds_alternative<std::u16string>(item) ? std::get<std::u16string>(item) : u"");
    return out;
}

// An empty name passes here: add_tag refuses it by itself, while the lookups treat it like any
// other name.
std::u16string name_of(const gs::StringArg* name) {
    if (!name || name->length < 0) null_argument("name");
    return gs::text_of(name);
}

// The match is exact and case-sensitive; -1 means the name is absent.
std::ptrdiff_t index_of(const gen::GenObject& tags, const std::u16string& name) {
    std::vector<std::u16string> names = texts(tags);
    auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : found - names.begin();
}

// Valid positions run from 0 to count - 1: with three tags 2 passes and 3 throws, and an empty
// collection has no valid position.
void check_position(int32_t index, std::size_t count) {
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        throw DotNetException{"System.ArgumentOutOfRangeException",
                              "Index was out of range. Must be non-negative and less than the size of the collection. "
                              "(Parameter 'index')"};
}

}  // namespace

// The presentation's own parts come first, then those of each page in the order pages_of gives.
// The result holds the parts themselves, not copies.
std::vector<ObjectPtr> all_custom_xml_parts(const gen::GenObject& presentation) {
    std::vector<ObjectPtr> parts;
    auto gather = [&](const gen::GenObject& holder) {
        // A holder without custom data, or whose data has no part list, adds nothing.
        if (Gen data = model::get(holder, field::CustomData))
            if (Gen list = model::get(*data, field::CustomXmlParts))
                for (const Gen& part : model::objects(*list)) parts.push_back(part);
    };
    gather(presentation);
    for (const Gen& page : model::pages_of(presentation)) gather(*page);
    return parts;
}

struct CustomDataShims {
    static void add(Call& call, void* handle, Out* out, const std::function<Bytes()>& data) {
        guarded(call, [&] {
            auto parts = gs::self(handle);
            auto part = gen::make_object(kPartType);
            // Fetching and checking the bytes both happen before add_item, so input that is
            // refused leaves the collection unchanged.
            set_xml(*part, data());
            // The id does not depend on the content: adding the same bytes twice makes two parts,
            // each with an id drawn for it.
            part->set(prop::ItemId, new_item_id());
            parts->add_item(ObjectPtr(part));
            set_result(out, part);
        });
    }
    static void add_text(Call& call, void* handle, const gs::StringArg* text, Out* out) {
        add(call, handle, out, [&] { return utf8_of(text, "xmlString"); });
    }
    static void add_bytes(Call& call, void* handle, const gs::BytesArg* data, Out* out) {
        add(call, handle, out, [&] { return bytes_of(data, "xmlData"); });
    }
    static void add_stream(Call& call, void* handle, const gs::VariantArg* stream, Out* out) {
        add(call, handle, out, [&] { return d::read_stream(call, stream, "inputStream"); });
    }
    static uint8_t remove(Call& call, void* handle, const gs::VariantArg* part) {
        return guarded<uint8_t>(call, 0, [&]() -> uint8_t {
            Gen item = argument(part);
            // A null part gives 0 without reaching drop; otherwise the result is what drop
            // reports, as 0 or 1.
            return item && model::drop(*gs::self(handle), item.get());
        });
    }
    // Serves both the XML parts and the tags.
    static void clear(Call& call, void* handle) {
        guarded(call, [&] {
            auto list = gs::self(handle);
            list->set_items({});
            // Tags keep a second list that must be emptied with the names, or old values would
            // line up with names added later. A collection without that list skips this.
            if (list->has(prop::Values)) values_of(*list)->set_items({});
        });
    }
    // A part takes itself out of the collection that holds it.
    static void remove_self(Call& call, void* handle) {
        guarded(call, [&] {
            auto part = gs::self(handle);
            // A part that no collection owns is left alone, without an error.
            if (gen::GenObject* parts = part->owner()) model::drop(*parts, part.get());
        });
    }
    static void set_data(Call& call, void* handle, const gs::BytesArg* data) {
        // The setters report a bad argument as "value", the name .NET gives a property setter's
        // parameter, where the add methods use their own parameter names.
        guarded(call, [&] { set_xml(*gs::self(handle), bytes_of(data, "value")); });
    }
    static void set_text(Call& call, void* handle, const gs::StringArg* text) {
        guarded(call, [&] { set_xml(*gs::self(handle), utf8_of(text, "value")); });
    }
    static PyObject* text(Call& call, void* handle) {
        return guarded<PyObject*>(call, nullptr, [&] {
            Bytes data = xml_of(*gs::self(handle));
            // The mark is left out of the returned text only; the stored bytes keep it. EF BB BF
            // 3C 61 2F 3E reads as <a/>.
            std::size_t bom = data.size() >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF ? 3 : 0;
            return gs::make_str(call, utf8_to_utf16(std::string(data.begin() + bom, data.end())));
        });
    }

    // Returns the tag's position, whether it was added or already there. All arguments are checked
    // before either list changes.
    static int32_t add_tag(Call& call, void* handle, const gs::StringArg* name, const gs::StringArg* value) {
        return guarded<int32_t>(call, -1, [&] {
            auto tags = gs::self(handle);
            std::u16string key = name_of(name);
            if (key.empty()) throw DotNetException{"System.ArgumentException", "The tag name cannot be empty. (Parameter 'name')"};
            if (!value || value->length < 0) null_argument("value");
            Gen values = values_of(*tags);
            std::ptrdiff_t at = index_of(*tags, key);
            if (at < 0) {
                tags->add_item(key);
                // Name and value are appended as a pair: with two tags present, both land at
                // position 2, which is returned.
                values->add_item(gs::text_of(value));
                return static_cast<int32_t>(tags->item_count() - 1);
            }
            // Erasing and inserting at the same position replaces the value and leaves the name
            // where it is. With values a, b, c and at = 1, the list becomes a, c and then a, x, c,
            // and 1 is returned.
            values->erase_item(static_cast<std::size_t>(at));
            values->insert_item(static_cast<std::size_t>(at), gs::text_of(value));
            return static_cast<int32_t>(at);
        });
    }
    static void remove_tag(Call& call, void* handle, const gs::StringArg* name) {
        guarded(call, [&] {
            auto tags = gs::self(handle);
            std::ptrdiff_t at = index_of(*tags, name_of(name));
            // Removing a name that is not there does nothing; a null name is an argument error.
            if (at < 0) return;
            tags->erase_item(static_cast<std::size_t>(at));
            // The position was found before the name was erased, and both lists must lose the same
            // one, or each later name would read its neighbour's value.
            values_of(*tags)->erase_item(static_cast<std::size_t>(at));
        });
    }
    static void remove_tag_at(Call& call, void* handle, int32_t index) {
        guarded(call, [&] {
            auto tags = gs::self(handle);
            // The range is checked against the names before either list is changed.
            check_position(index, tags->item_count());
            tags->erase_item(static_cast<std::size_t>(index));
            values_of(*tags)->erase_item(static_cast<std::size_t>(index));
        });
    }
    static int32_t index_of_name(Call& call, void* handle, const gs::StringArg* name) {
        // An absent name is a normal result, -1, not an exception.
        return guarded<int32_t>(call, -1, [&] { return static_cast<int32_t>(index_of(*gs::self(handle), name_of(name))); });
    }
    static PyObject* tag_at(Call& call, void* handle, int32_t index, bool value) {
        return guarded<PyObject*>(call, nullptr, [&] {
            auto tags = gs::self(handle);
            check_position(index, tags->item_count());
            std::vector<std::u16string> all = texts(value ? *values_of(*tags) : *tags);
            // The position was checked against the names only. If the values list is shorter, the
            // missing value reads as empty text.
            return gs::make_str(call, static_cast<std::size_t>(index) < all.size() ? all[index] : u"");
        });
    }
    static void* names(Call& call, void* handle) {
        return guarded<void*>(call, nullptr, [&] {
            std::vector<generic::Text> names;
            // texts returns strings of its own, which live until the loop ends, so moving them out
            // leaves the tags untouched.
            for (std::u16string& name : texts(*gs::self(handle))) names.emplace_back(std::move(name));
            return string_array(call, std::move(names));
        });
    }
    // The part names no schema: XML parts are kept as bytes, not validated.
    static void* schemas(Call& call, void* handle) {
        return guarded<void*>(call, nullptr, [&] {
            gs::self(handle);
            // Gives an array of length 0, not null, so a caller can loop over it without a test.
            return string_array(call, {});
        });
    }
    // Makes an empty array of the type found for the calling assembly, then lets assign_texts give
    // it its contents, so an empty list takes the same path as a filled one.
    static void* string_array(Call& call, std::vector<generic::Text> texts) {
        auto array = std::dynamic_pointer_cast<generic::ArrayBase>(
            generic::element_type_for(call.assembly, kStringArrayTag).new_array(0));
        array->assign_texts(std::move(texts));
        return make_handle(array);
    }
};

}  // namespace velmora::standin::media

namespace m = velmora::standin::media;
namespace gsn = velmora::standin::gen;
using velmora::standin::Call;
using MOut = gsn::ObjectOutArg;
using MShims = m::CustomDataShims;

namespace velmora::standin::delegates::Velmora::Dudeze::CustomXmlPartCollection {
void call_000_Add(Call& c, void* h, const gsn::StringArg* t, MOut* r) { MShims::add_text(c, h, t, r); }
void call_001_Add(Call& c, void* h, const gsn::BytesArg* b, MOut* r) { MShims::add_bytes(c, h, b, r); }
void call_002_Add(Call& c, void* h, const gsn::VariantArg* s, MOut* r) { MShims::add_stream(c, h, s, r); }
// Parts are a single list, so the general remove_at will do; tags need remove_tag_at to keep their
// values in step.
void call_000_RemoveAt(Call& c, void* h, int32_t i) { m::remove_at(c, h, i); }
uint8_t call_000_Remove(Call& c, void* h, const gsn::VariantArg* p) { return MShims::remove(c, h, p); }
void call_000_Clear(Call& c, void* h) { MShims::clear(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::CustomXmlPartCollection

namespace velmora::standin::delegates::Velmora::Dudeze::ICustomXmlPartCollection {
// The overload numbers are the reverse of the class's above: here 000 takes bytes and 001 takes
// text.
void call_000_Add(Call& c, void* h, const gsn::BytesArg* b, MOut* r) { MShims::add_bytes(c, h, b, r); }
void call_001_Add(Call& c, void* h, const gsn::StringArg* t, MOut* r) { MShims::add_text(c, h, t, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ICustomXmlPartCollection

namespace velmora::standin::delegates::Velmora::Dudeze::CustomXmlPart {
void call_000_Remove(Call& c, void* h) { MShims::remove_self(c, h); }
// Both setters write the same stored bytes, so what is set here is also what get_XmlAsString
// reads.
void set_XmlData(Call& c, void* h, const gsn::BytesArg* b) { MShims::set_data(c, h, b); }
PyObject* get_XmlAsString(Call& c, void* h) { return MShims::text(c, h); }
void set_XmlAsString(Call& c, void* h, const gsn::StringArg* t) { MShims::set_text(c, h, t); }
void* get_NamespaceSchemas(Call& c, void* h) { return MShims::schemas(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::CustomXmlPart

namespace velmora::standin::delegates::Velmora::Dudeze::TagCollection {
int32_t call_000_Add(Call& c, void* h, const gsn::StringArg* n, const gsn::StringArg* v) { return MShims::add_tag(c, h, n, v); }
void call_000_Remove(Call& c, void* h, const gsn::StringArg* n) { MShims::remove_tag(c, h, n); }
int32_t call_000_IndexOfName(Call& c, void* h, const gsn::StringArg* n) { return MShims::index_of_name(c, h, n); }
void call_000_RemoveAt(Call& c, void* h, int32_t i) { MShims::remove_tag_at(c, h, i); }
void call_000_Clear(Call& c, void* h) { MShims::clear(c, h); }
// The last argument picks the list: true reads the values, false the names.
PyObject* call_000_GetValueByIndex(Call& c, void* h, int32_t i) { return MShims::tag_at(c, h, i, true); }
PyObject* call_000_GetNameByIndex(Call& c, void* h, int32_t i) { return MShims::tag_at(c, h, i, false); }
void* call_000_GetNamesOfTags(Call& c, void* h) { return MShims::names(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::TagCollection
