// Writing a presentation as a PresentationML package: the presentation part,
// masters, layouts, slides, notes, themes, media and document properties;
// the shapes of every page through the DrawingML writers.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <set>

#include "drawing/images/media_types.h"
#include "presentation/document/presentation_model.h"
#include "presentation/fill/colour_model.h"
#include "presentation/fill/fill_model.h"
#include "presentation/fonts/presentation_fonts.h"
#include "presentation/fonts/text_fonts.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/graphic_frame.h"
#include "presentation/ooxml/kept_parts.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/package_types.h"
#include "presentation/ooxml/pptx_custom_data.h"
#include "presentation/ooxml/pptx_dispatch.h"
#include "presentation/ooxml/pptx_parts.h"
#include "presentation/ooxml/pptx_notes.h"
#include "presentation/text/text_model.h"
#include "presentation/model/access.h"
#include "presentation/theme/default_styles.h"
#include "presentation/theme/theme_model.h"
#include "presentation/model/values.h"
#include "gen_presentation_enums_delegates.h"
#include "gen_slides_enums_delegates.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
using Gen = std::shared_ptr<gen::GenObject>;
using model::integer_of;
using model::property;

// ---------------------------------------------------------------- model values

std::u16string text_of(const gen::GenObject& object, const char* name) {
    // The variant is held in a local because get_if() returns a pointer into it. A value of
    // another type, or no value, reads as an empty string, so callers cannot tell empty text from
    // unset text.
    gen::Value value = object.get(name);
    auto* text = std::get_if<std::u16string>(&value);
    return text ? *text : std::u16string();
}

std::string utf8_of(const gen::GenObject& object, const char* name) { return utf16_to_utf8(text_of(object, name)); }

// Nullopt tells an unset property from one set to false. The root attribute writers rely on this
// to leave an attribute out instead of writing a default for it.
std::optional<bool> bool_of(const gen::GenObject& object, const char* name) {
    gen::Value value = object.get(name);
    if (auto* v = std::get_if<bool>(&value)) return *v;
    return std::nullopt;
}

// A SizeF record {double, double} as the size objects keep it.
bool size_of(const gen::GenObject* holder, double& width, double& height) {
    // Width and height stay untouched when there is no holder or the record is not two doubles, so
    // write_size() can pass its defaults in and ignore the result.
    if (!holder) return false;
    gen::Value record = holder->get(prop::Size);
    auto* bytes = std::get_if<Bytes>(&record);
    if (!bytes || bytes->size() != 2 * sizeof(double)) return false;
    // The doubles are copied out because a byte buffer promises no alignment for double. Width
    // lies at byte 0 and height right after it, at sizeof(double).
    std::memcpy(&width, bytes->data(), sizeof(double));
    std::memcpy(&height, bytes->data() + sizeof(double), sizeof(double));
    return std::isfinite(width) && std::isfinite(height);
}

// A null collection gives an empty list, so the loops over model collections below need no null
// test of their own.
std::vector<Gen> items_of(const Gen& collection) { return collection ? model::objects(*collection) : std::vector<Gen>{}; }

// ---------------------------------------------------------------- the package being built

// Parts by their bytes, given as they are or packed (find_packed_part()): a
// packed part is inflated only to be told from one of its size and CRC.
class ByContent {
public:
    // Bytes held as they are are looked up first, which needs no checksum. Packed parts are then
    // narrowed by their unpacked size and by key, and one that matches both is still inflated and
    // compared byte for byte, so two different parts with an equal CRC are not taken for one.
    const std::string* find(const Bytes& data) const {
        if (auto found = m_bytes.find(data); found != m_bytes.end()) return &found->second;
        auto [first, last] = m_packed_by_size.equal_range(data.size());
        if (first == last) return nullptr;
        // The key takes a pass over the whole data, so it is worked out after the size index has
        // shown that a packed part of this size exists.
        const std::string key = crc_key(data);
        for (; first != last; ++first) {
            const Packed& packed = m_packed[first->second];
            if (packed.key == key && unpack_part(packed.packed) == data) return &packed.name;
        }
        return nullptr;
    }
    // The tests run from cheap to costly: equal packed bytes, then same_stream(), then an equal
    // key followed by a comparison of the inflated contents. Two packings of the same data can
    // differ in their bytes, which is why unequal packed bytes do not settle the matter.
    const std::string* find_packed(const Bytes& packed) const {
        const uint64_t size = packed_size(packed);
        const std::string key = packed_key(packed);
        std::optional<Bytes> data;
        // Inflates `packed` at most once, when the first candidate with an equal key asks for it,
        // and both loops below share the result. If no key matches, nothing is inflated here.
        auto bytes = [&]() -> const Bytes& { return data ? *data : *(data = unpack_part(packed)); };
        for (auto [first, last] = m_packed_by_size.equal_range(size); first != last; ++first) {
            const Packed& other = m_packed[first->second];
            if (other.packed == packed || same_stream(other.packed, packed) ||
                (other.key == key && unpack_part(other.packed) == bytes()))
                return &other.name;
        }
        for (auto [first, last] = m_bytes_by_size.equal_range(size); first != last; ++first) {
            // The empty string next to the iterator is a slot for the key, filled the first time a
            // packed part of this size is looked for. This const method therefore changes the
            // mutable index, so concurrent lookups on one object would need a lock outside.
            auto& [held, print] = first->second;
            if (print.empty()) print = crc_key(held->first);
            if (print == key && held->first == bytes()) return &held->second;
        }
        return nullptr;
    }
    // Either of the above, as `data` is held (`packed` or not).
    const std::string* find(const Bytes& data, bool packed) const { return packed ? find_packed(data) : find(data); }
    // Each of these bytes' first part is kept.
    void add(const Bytes& data, bool packed, std::string name) {
        // A second part of the same bytes is dropped together with its name, so later lookups keep
        // answering with the first one.
        if (!find(data, packed)) add_new(data, packed, std::move(name));
    }
    // The same for bytes find() found in none of its parts.
    void add_new(const Bytes& data, bool packed, std::string name) {
        // The caller must have had null from find() for these bytes. Nothing is checked again
        // here: a packed duplicate would be stored twice, and an unpacked one would get a second
        // entry in the size index.
        if (packed) {
            // The index stored is the place that the push_back() after it fills, so these two
            // statements must keep their order.
            m_packed_by_size.emplace(packed_size(data), m_packed.size());
            m_packed.push_back({data, packed_key(data), std::move(name)});
            return;
        }
        // A std::map iterator stays valid while other entries are added, so the size index can
        // hold iterators instead of a second copy of the bytes.
        auto held = m_bytes.emplace(data, std::move(name)).first;
        m_bytes_by_size.emplace(data.size(), std::make_pair(held, std::string()));
    }

private:
    struct Packed {
        Bytes packed;
        std::string key;  // packed_key()
        std::string name;
    };
    // The iterators in the size index point into this map, so a copied ByContent would have an
    // index that refers to the map it was copied from. Create one in place and pass it by
    // reference.
    std::map<Bytes, std::string> m_bytes;
    // with their crc_key(), taken when a packed part of their size is looked for
    mutable std::multimap<uint64_t, std::pair<std::map<Bytes, std::string>::const_iterator, std::string>> m_bytes_by_size;
    // The size index refers to these by position, which survives growth of the vector. A name
    // pointer from find() does not: it can dangle after the next packed part is added, so callers
    // copy the name at once.
    std::vector<Packed> m_packed;
    std::multimap<uint64_t, std::size_t> m_packed_by_size;
};

// The state that the Sinks of one write_package() call share: names taken, parts stored and pages
// placed. It is filled in stages, with the names read first, then the page parts, then the parts
// kept as read, and after that the pages' own contents. Sinks hold it by reference and must not
// outlive it.
struct Build {
    PackageWriter package;
    // To be set before the first part or relationship goes in, because names are translated on the
    // way in and not at the end.
    bool strict = false;
    parts::Warnings warn;
    // Keyed by object address, so two pages with equal contents still have a part each. The page
    // lists in write_package() hold the pages while these pointers are in use.
    std::map<const gen::GenObject*, std::string> page_parts;
    std::map<std::string, std::string> page_names;  // each page's part, by the name kept markup gives it
    ByContent media;  // content -> its part
    // a medium's fingerprint -> the parts it was read from, in the order read
    std::map<std::string, std::vector<std::string>> read_media;
    // the sizes of the media read, by the kind of fingerprint read of them
    // (a medium of no size read has no fingerprint worth taking)
    std::set<std::string> read_sizes, read_packed_sizes;
    // those parts and others' names read (in lower case), left to what was read from them
    std::set<std::string> read_names;
    // next_name() raises the count, and Sink::add_content() sets it back when the number it took
    // is not used after all.
    std::map<std::string, int> counts;   // part name prefix -> parts named so far
    // The first table met for a style stays, and the map's order lists the tables by style number
    // whatever order the pages come in.
    std::map<int64_t, const gen::GenObject*> table_styles;  // a table of each built-in style used
    // Null until write_kept() sets it. It then stays for the rest of the write, because markup
    // kept as read can ask for its related parts while a page is being written.
    std::unique_ptr<parts::KeptWriter> kept;  // the parts kept as read, each written once
    // Parts relating nothing, by content type and bytes, that a part kept as
    // read and one the model writes share (an embedding a legacy drawing
    // relates too): those kept, and those the writer made.
    std::map<std::string, ByContent> kept_by_content, made_by_content;

    explicit Build(const Warn& w) : warn(w) {}

    void add(const std::string& name, const char* content_type, Bytes xml) {
        package.add_part(name, content_type, strict ? parts::translate_names(xml, true) : std::move(xml));
    }
    // A part of bytes held `packed` (find_packed_part()) or as they are.
    void add_held(const std::string& name, std::string_view content_type, Bytes data, bool packed) {
        // The bytes go in as given, with no translation of names, so a caller that holds XML for a
        // strict package has to translate it first, as write_kept() does.
        if (packed)
            package.add_packed_part(name, content_type, std::move(data));
        else
            package.add_part(name, content_type, std::move(data));
    }
    std::string relate(std::string_view source, std::string_view target, std::string_view type,
                       std::string_view wanted = {}) {
        // `wanted` is the id asked for, not a promise. Markup must use the id returned, which
        // differs when the wanted one is taken.
        return package.relate(source, target, strict ? parts::translate_name(type, true) : std::string(type), wanted);
    }
    // The counter also moves past refused names, which is what ends the loop. With two media
    // counted and media3.png already in the package, a new PNG is named media4.png and the count
    // becomes 4. Extensions share the counter of their prefix, so media1.png is followed by
    // media2.jpeg.
    std::string next_name(std::string_view prefix, std::string_view extension) {
        std::string key(prefix);
        for (;;) {
            std::string name = key + std::to_string(++counts[key]) + std::string(extension);
            // Names read are compared in lower case, since part names in an Open Packaging package
            // are equal without regard to ASCII case.
            if (!package.has_part(name) && !read_names.count(ascii_lower(name))) return name;
        }
    }
    void reserve(std::string_view name) { read_names.insert(ascii_lower(name)); }
    // The first part a medium of this fingerprint was read from that is
    // free still (empty: none).
    std::string read_medium(const std::string& print) const {
        auto found = read_media.find(print);
        if (found != read_media.end())
            for (const std::string& name : found->second)
                if (!package.has_part(name)) return name;
        return {};
    }
    // The first free part a medium of these bytes was read from, by either
    // fingerprint (empty: none).
    std::string read_medium(const Bytes& data) const {
        // A fingerprint costs a pass over the data, so it is taken for a size that was met when
        // reading. If media of 1200 and 5000 bytes were read, a new picture of 3000 bytes gets an
        // empty name with no hashing.
        const std::string size = std::to_string(data.size());
        std::string name = read_sizes.count(size) ? read_medium(kept::fingerprint(data)) : std::string();
        if (name.empty() && read_packed_sizes.count(size)) name = read_medium(crc_key(data));  // read packed
        return name;
    }
    // The same for the bytes `packed` holds, inflated only where they were read unpacked.
    std::string read_packed_medium(const Bytes& packed) const {
        const std::string size = std::to_string(packed_size(packed));
        // Once inflated, the bytes go to the overload above, which tries both kinds of
        // fingerprint. Otherwise the key of the packed bytes answers without inflating them.
        if (read_sizes.count(size)) return read_medium(unpack_part(packed));
        return read_packed_sizes.count(size) ? read_medium(packed_key(packed)) : std::string();
    }
    void note_read_medium(std::string print, std::string name) {
        // "size:hash", or crc_key()'s "crc:size:crc"
        const bool packed = print.rfind("crc:", 0) == 0;
        // The size is the text up to the first colon after the optional "crc:". So "1200:ab" adds
        // "1200" to read_sizes, and "crc:1200:9f" adds "1200" to read_packed_sizes.
        const std::string_view rest = std::string_view(print).substr(packed ? 4 : 0);
        (packed ? read_packed_sizes : read_sizes).emplace(rest.substr(0, rest.find(':')));
        // `rest` is a view into `print`, so the size set must take its copy before `print` is
        // moved from here.
        read_media[std::move(print)].push_back(std::move(name));
    }
};

// Stands for one part while the markup writers fill it: the media, parts, links and pages they ask
// for become relationships whose source is m_name. These are made before the part's own bytes
// reach the package, because the markup has to contain their ids.
class Sink : public PartSink {
public:
    Sink(Build& build, std::string name) : m_build(build), m_name(std::move(name)) {}

    std::string_view part_name() const override { return m_name; }

    std::string add_media(const Bytes& data, std::string_view content_type, std::string_view type) override {
        // Counted even if the medium is already in the package, since the count is of
        // relationships and not of parts added. add_part_as() reads it to learn whether a part
        // relates anything.
        ++m_related;
        return m_build.relate(m_name, medium(data, content_type), type);
    }

    std::string add_media_as(const Bytes& data, std::string_view content_type, std::string_view type,
                             std::string_view read_id) override {
        return related_as(read_id, medium(data, content_type), type);
    }

    std::string add_part(std::string_view prefix, std::string_view extension, std::string_view content_type,
                         std::string_view type, const std::function<Bytes(PartSink&)>& fill) override {
        return add_part_as({}, prefix, extension, content_type, type, fill);
    }

    // The part is named first, then filled through a Sink of its own, then added and related. The
    // name must be settled before `fill` runs, because relationships made in there take it as
    // their source. An empty `read_name` fails the test in numbered(), which is how add_part()
    // gets a new name.
    std::string add_part_as(std::string_view read_name, std::string_view prefix, std::string_view extension,
                            std::string_view content_type, std::string_view type,
                            const std::function<Bytes(PartSink&)>& fill) override {
        // The count before a number is taken, so that add_content() can give the number back. With
        // two parts counted, next_name() takes 3, and the count returns to 2 if the bytes end up
        // under a name they were read from.
        const int counted = m_build.counts[std::string(prefix)];
        std::string name = numbered(read_name, prefix, extension) && !m_build.package.has_part(read_name)
                               ? std::string(read_name)
                               : m_build.next_name(prefix, extension);
        Sink inner(m_build, name);
        Bytes data = fill(inner);
        const bool xml = extension == ".xml";
        // A binary part that relates nothing is fully described by its bytes, so an equal kept
        // part can serve in its place. Once a part has relationships this no longer holds: equal
        // bytes may use the same ids for different targets.
        if (!xml && inner.m_related == 0)
            return add_content(prefix, counted, std::move(name), content_type, type, std::move(data), false);
        ++m_related;
        // Translated after `fill` has run, since the names are in the bytes it returns.
        // Relationship types are translated apart, in Build::relate().
        if (xml && m_build.strict) data = parts::translate_names(data, true);
        m_build.package.add_part(name, content_type, std::move(data));
        return m_build.relate(m_name, name, type);
    }

    std::string add_packed_media_as(const Bytes& packed, std::string_view content_type, std::string_view type,
                                    std::string_view read_id) override {
        return related_as(read_id, medium(packed, content_type, true), type);
    }

    std::string add_packed_part(std::string_view prefix, std::string_view extension, std::string_view content_type,
                                std::string_view type, const Bytes& packed) override {
        // Packed XML takes the base class's way, because add_content() would store it through
        // add_held(), where its names are not translated for a strict package.
        if (extension == ".xml") return PartSink::add_packed_part(prefix, extension, content_type, type, packed);
        // Read in a statement of its own: next_name() in the call below raises the same counter,
        // and C++ does not fix the order in which arguments are evaluated.
        const int counted = m_build.counts[std::string(prefix)];
        return add_content(prefix, counted, m_build.next_name(prefix, extension), content_type, type, packed, true);
    }

    std::string add_external(std::string_view type, std::string_view target) override {
        ++m_related;
        // The package is called directly for external targets, so the type has to be translated
        // here instead of in Build::relate().
        return m_build.package.relate_external(m_name, target,
                                               m_build.strict ? parts::translate_name(type, true) : std::string(type));
    }

    // An empty id tells the caller that the page has no part in this package, so it has nothing to
    // link to. This works for pages written later as well, because write_package() names the pages
    // before it writes their contents.
    std::string relate_page(const gen::GenObject& page, std::string_view type) override {
        auto found = m_build.page_parts.find(&page);
        if (found == m_build.page_parts.end()) return {};
        ++m_related;
        return m_build.relate(m_name, found->second, type);
    }

    std::string relate_page_as(const gen::GenObject& page, std::string_view type, std::string_view read_id) override {
        auto found = m_build.page_parts.find(&page);
        return found == m_build.page_parts.end() ? std::string() : related_as(read_id, found->second, type);
    }

    // The page is given by the name that kept markup uses, not by object. A relationship the part
    // already has to that page is used again, so repeated mentions do not pile up relationships.
    std::string relate_named_page(std::string_view page, std::string_view type) override {
        auto found = m_build.page_names.find(std::string(page));
        if (found == m_build.page_names.end()) return {};
        ++m_related;
        // Looked up by the translated type in a strict package, since relationships are stored
        // under that type. The untranslated one would find nothing.
        std::string held = m_build.package.related_id(  // the part's own relationship to it
            m_name, found->second, m_build.strict ? parts::translate_name(type, true) : std::string(type));
        return held.empty() ? m_build.relate(m_name, found->second, type) : held;
    }

    std::string add_kept(const gen::GenObject& relation) override {
        // Before write_kept() has run there is no writer for kept parts, and the empty id says
        // that nothing was related.
        if (!m_build.kept) return {};
        ++m_related;
        return m_build.kept->relate_one(relation, m_name);
    }

    void warn(std::string_view what) override { m_build.warn(what); }

    void use_table_style(const gen::GenObject& table) override {
        // A table with no style preset leaves no trace here. The list is read after the pages have
        // been written, to build the table styles part.
        if (auto preset = model::find(table, field::StylePreset)) m_build.table_styles.emplace(*preset, &table);
    }

private:
    // Whether `name` is `prefix` + a number + `extension`.
    static bool numbered(std::string_view name, std::string_view prefix, std::string_view extension) {
        // The size test refuses a name with nothing between prefix and extension. For
        // "/ppt/charts/chart" and ".xml", chart12.xml passes while chart.xml and chartA.xml do
        // not.
        if (name.size() <= prefix.size() + extension.size() || name.substr(0, prefix.size()) != prefix ||
            name.substr(name.size() - extension.size()) != extension)
            return false;
        std::string_view number = name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
        return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    }

    // A part relating nothing of these bytes (held `packed`: those it
    // holds), `name` numbered after `prefix` with `counted` parts so far:
    // the relationship to a kept part of them, else to the part under a
    // name an embedding of them was read from, else under `name`.
    std::string add_content(std::string_view prefix, int counted, std::string name, std::string_view content_type,
                            std::string_view type, Bytes data, bool packed) {
        ++m_related;
        // Parts kept as read are mostly in the package before the pages are written, so an equal
        // one is related instead of storing the bytes twice. The content type is part of the key:
        // equal bytes of another type stay a separate part. Indexing creates an empty entry for a
        // type not met before.
        if (const std::string* kept = m_build.kept_by_content[std::string(content_type)].find(data, packed))
            return m_build.relate(m_name, *kept, type);
        // written as read: under a name it was read from (of each part read of these bytes, one)
        std::string read = packed ? m_build.read_packed_medium(data) : m_build.read_medium(data);
        // The fingerprints cover names from the media folder as well, so a name is taken only if
        // it begins with the embeddings folder. Otherwise the part keeps its numbered name.
        if (!read.empty() && read.rfind(parts::kEmbeddingsFolder, 0) == 0) {
            name = read;
            // Setting the count back undoes exactly one number: a part that relates nothing cannot
            // have had other parts numbered while it was filled.
            m_build.counts[std::string(prefix)] = counted;  // the number taken for it is free again
        }
        // Recorded for the sink in write_kept(), which relates a later kept part of these bytes to
        // this one. Two parts made here are not joined with each other. The bytes are copied into
        // the record before the next line moves them away.
        m_build.made_by_content[std::string(content_type)].add(data, packed, name);
        m_build.add_held(name, content_type, std::move(data), packed);
        return m_build.relate(m_name, name, type);
    }

    // The part holding a medium of these bytes (held `packed`: those it holds), added once per package.
    std::string medium(const Bytes& data, std::string_view content_type, bool packed = false) {
        // A picture used on ten slides becomes one part with a relationship from each slide. The
        // lookup goes by bytes alone, so the content type given at the first use stands for later
        // ones.
        if (const std::string* found = m_build.media.find(data, packed)) return *found;
        std::string name = packed ? m_build.read_packed_medium(data) : m_build.read_medium(data);
        if (name.empty())
            name = m_build.next_name("/ppt/media/media", std::string(".") + drawing::extension_for(content_type));
        m_build.add_held(name, content_type.empty() ? "application/octet-stream" : content_type, data, packed);
        // add_new() skips the search for duplicates, which is allowed because the lookup at the
        // top of this method found none and nothing was added since.
        m_build.media.add_new(data, packed, name);
        return name;
    }

    // A relationship to `target` as the part read related it by `read_id`:
    // the one written for that id while it reaches `target` with `type`,
    // else a new one (of that id where free).
    std::string related_as(std::string_view read_id, const std::string& target, std::string_view type) {
        // Two uses of one read id in a part share a relationship while they still reach the same
        // target. If a picture behind rId5 is replaced at its second use, the test below fails, a
        // new relationship is made, and that one is remembered for rId5 from then on.
        ++m_related;
        if (read_id.empty()) return m_build.relate(m_name, target, type);
        Related& held = m_read[std::string(read_id)];
        if (held.id.empty() || held.target != target || held.type != type)
            held = {m_build.relate(m_name, target, type, read_id), target, std::string(type)};
        return held.id;
    }

    struct Related {
        std::string id, target, type;
    };
    Build& m_build;
    std::string m_name;
    int m_related = 0;  // relationships made from this part
    std::map<std::string, Related> m_read;  // by the id the part read gave it
};

// ---------------------------------------------------------------- page parts

void open_root(XmlWriter& xml, const char* element) {
    // The element is left open so that the caller can add its attributes. These must come before
    // the first child, and the caller closes the element at the end.
    xml.open(element).attr("xmlns:a", ns::a).attr("xmlns:r", ns::r).attr("xmlns:p", ns::p);
}

// A fill of a defined kind (what p:bgPr and the style lists must hold).
bool fill_defined(const Gen& fill_format) {
    if (!fill_format) return false;
    // A fill format object can exist with no kind set, so a non-null pointer alone does not mean
    // there is a fill to write.
    auto type = model::find(*fill_format, field::FillType);
    return type && fill::fill_kind(*type) != fill::FillKind::not_defined;
}

// Writes the page's own fill as p:bgPr, a reference to the theme as p:bgRef, or nothing. With
// nothing written, the page shows the background of its layout or master.
void write_background(XmlWriter& xml, Sink& sink, const gen::GenObject& page) {
    Gen background = model::get(page, field::Background);
    if (!background) return;
    Gen fill_format = model::get(*background, field::FillFormat);
    // a style index is held by a themed background's reference alone
    std::optional<int64_t> index = integer_of(*background, prop::StyleIndex);
    // Checked against a range of 0 to 0, because neither p:bgPr nor a page without p:bg has a
    // place for the index.
    if (index && (fill_defined(fill_format) || integer_of(*background, prop::Type) != en::BackgroundType::Themed))
        within(*index, int64_t{0}, int64_t{0}, *background, prop::StyleIndex, sink);
    if (fill_defined(fill_format)) {
        xml.open("p:bg").open("p:bgPr");
        write_fill(xml, sink, *fill_format);
        xml.leaf("a:effectLst");
        xml.close().close();
        return;
    }
    // What goes on from here is a themed background with no fill of its own. A missing, zero or
    // negative index is written as 1001, while 1003 goes out unchanged as the third background
    // fill.
    if (integer_of(*background, prop::Type) != en::BackgroundType::Themed) return;
    // themed: the theme's background fill style (1001 the first) in the style colour
    xml.open("p:bg").open("p:bgRef").attr("idx", index.value_or(0) > 0 ? *index : int64_t{1001});
    // With no style colour in the model the reference carries bg1, which the page's colour map
    // resolves to a colour of its theme.
    Gen colour = model::get(*background, field::StyleColor);
    if (colour && dml::has_colour(*colour))
        dml::write_colour(xml, *colour);
    else
        xml.open("a:schemeClr").attr("val", "bg1").close();
    xml.close().close();
}

// The tree of a page's shapes, or of what `instead` writes (a notes page's body).
void write_tree(XmlWriter& xml, Sink& sink, const gen::GenObject& page, const std::function<void()>& instead = {}) {
    // The children of p:cSld have a fixed order in the schema: background, shape tree, customer
    // data, controls. The calls below follow it, and moving one makes the part invalid.
    xml.open("p:cSld");
    std::string name = utf8_of(page, prop::Name);
    if (!name.empty()) xml.attr("name", name);
    write_background(xml, sink, page);
    xml.open("p:spTree");
    // The tree is itself a group and must start with its non-visual properties. Where none were
    // kept as read, they are written with id 1 and an empty name.
    if (!kept::write(xml, sink, page, "spTree/nvGrpSpPr")) {
        xml.open("p:nvGrpSpPr");
        xml.open("p:cNvPr").attr("id", int64_t{1}).attr("name", "").close();
        xml.leaf("p:cNvGrpSpPr").leaf("p:nvPr");
        xml.close();
    }
    // Offsets and extents of zero leave the root group without any move or scaling, so the shapes
    // inside keep the page's own coordinates.
    xml.open("p:grpSpPr").open("a:xfrm");
    xml.open("a:off").attr("x", int64_t{0}).attr("y", int64_t{0}).close();
    xml.open("a:ext").attr("cx", int64_t{0}).attr("cy", int64_t{0}).close();
    xml.open("a:chOff").attr("x", int64_t{0}).attr("y", int64_t{0}).close();
    xml.open("a:chExt").attr("cx", int64_t{0}).attr("cy", int64_t{0}).close();
    xml.close().close();
    // A function given in `instead` replaces the shape list completely, so it has to write the
    // page's shapes itself, as both notes writers do.
    if (instead) {
        instead();
    } else if (Gen shapes = model::get(page, field::Shapes)) {
        write_shapes(xml, sink, *shapes);
    }
    // Called while p:spTree is still open, so what it writes lands among the slide's shapes.
    // Layouts and masters pass through here as well and are left out by the type name.
    if (page.type_name() == "Velmora.Dudeze.Slide") parts::write_slide_header_footer(xml, page);
    xml.close();
    write_customer_data(xml, sink, page);
    parts::write_controls(xml, sink, page);
    xml.close();
}

// The root's attributes the model reads (as held) and those kept as read.
void root_attributes(XmlWriter& xml, const gen::GenObject& page) {
    // An unset value leaves the attribute out, and a reader then applies the schema's default.
    if (auto show = bool_of(page, prop::ShowMasterShapes)) xml.attr_bool("showMasterSp", *show);
    kept::write_attributes(xml, page, "root");
}

// `layouts` holds the id each layout is listed under and the id of the master's relationship to
// it, so the layouts must be related before this runs. The calls follow the schema's order of
// children: tree, colour map, layout list, transition, timing, header and footer, text styles,
// extensions.
Bytes master_xml(Build& build, Sink& sink, const gen::GenObject& master, const std::vector<std::pair<uint64_t, std::string>>& layouts) {
    XmlWriter xml;
    open_root(xml, "p:sldMaster");
    if (auto preserve = bool_of(master, prop::Preserve)) xml.attr_bool("preserve", *preserve);
    kept::write_attributes(xml, master, "root");
    write_tree(xml, sink, master);
    parts::write_colour_map(xml, &master);
    if (!layouts.empty()) {
        xml.open("p:sldLayoutIdLst");
        for (const auto& [id, rid] : layouts) {
            xml.open("p:sldLayoutId");
            // Zero stands for no id. The attribute is optional in the schema, so it is left out
            // and the relationship id alone names the layout.
            if (id) xml.attr("id", id);
            xml.attr("r:id", rid).close();
        }
        xml.close();
    }
    parts::write_transition(xml, sink, master, build.warn);
    parts::write_timing(xml, sink, master, build.warn);
    parts::write_header_footer(xml, master);
    write_text_styles(xml, sink, master);
    kept::write_extensions(xml, sink, master, "extLst", "p:extLst");
    xml.close();
    return xml.finish();
}

// A layout or slide: its root's attributes, its tree, the master's colours.
Bytes page_xml(Sink& sink, parts::Warnings& warn, const gen::GenObject& page, const char* element,
               const std::function<void(XmlWriter&)>& attributes, const std::string& comments_id = {}) {
    XmlWriter xml;
    open_root(xml, element);
    // Both attribute calls have to come right after the root is opened, since no attribute can be
    // added once write_tree() has begun the first child.
    attributes(xml);
    root_attributes(xml, page);
    write_tree(xml, sink, page);
    parts::write_colour_override(xml, page);
    parts::write_transition(xml, sink, page, warn);
    parts::write_timing(xml, sink, page, warn);
    // The schema has p:hf in a layout but not in a slide. The element names are compared as text,
    // not as pointers.
    if (std::string_view(element) == "p:sldLayout") parts::write_header_footer(xml, page);
    // The link to the modern comments part joins the extensions kept as read, because the schema
    // allows one p:extLst here. The flag asks for the list even if nothing was kept, and the
    // function adds the p:ext to it.
    kept::write_extensions(xml, sink, page, "extLst", "p:extLst", !comments_id.empty(), [&] {
        xml.open("p:ext").attr("uri", parts::kCommentRelUri);
        xml.open("p188:commentRel").attr("xmlns:p188", parts::kP188Ns).attr("r:id", comments_id).close();
        xml.close();
    });
    xml.close();
    return xml.finish();
}

Bytes layout_xml(Sink& sink, parts::Warnings& warn, const gen::GenObject& layout) {
    return page_xml(sink, warn, layout, "p:sldLayout", [&](XmlWriter& xml) {
        // to_xml() may give null for a layout type, and the attribute is then left out.
        if (const char* type = en::SlideLayoutType::to_xml(model::find(layout, field::LayoutType)))
            xml.attr("type", type);
        auto preserve = bool_of(layout, prop::Preserve);
        // An unset value is written as true here, and only an explicit false turns it off. A
        // master differs: its attribute is left out when unset.
        xml.attr_bool("preserve", !preserve || *preserve);
    });
}

// A slide; `comments_id` relates its modern comments part (empty: none).
Bytes slide_xml(Sink& sink, parts::Warnings& warn, const gen::GenObject& slide, const std::string& comments_id) {
    return page_xml(
        sink, warn, slide, "p:sld",
        [&](XmlWriter& xml) {
            // The markup says the opposite of the model: Hidden true becomes show false. A slide
            // with the property unset gets no attribute, which means shown.
            if (auto hidden = bool_of(slide, prop::Hidden)) xml.attr_bool("show", !*hidden);
        },
        comments_id);
}

// The notes page: its placeholders (the body holding its notes text), then
// the page's own shapes.
Bytes notes_xml(Sink& sink, const gen::GenObject& notes, const gen::GenObject* master, const parts::NotesSizes& sizes) {
    // p:notes has no transition or timing in the schema, so page_xml() does not fit it. `master`
    // may be null when the model holds notes pages but no notes master.
    XmlWriter xml;
    open_root(xml, "p:notes");
    kept::write_attributes(xml, notes, "root");
    write_tree(xml, sink, notes, [&] {
        parts::write_notes_placeholders(xml, sink, notes, master, sizes);
        if (Gen shapes = model::get(notes, field::Shapes)) write_shapes(xml, sink, *shapes);
    });
    parts::write_colour_override(xml, notes);
    kept::write_extensions(xml, sink, notes, "extLst", "p:extLst");
    xml.close();
    return xml.finish();
}

// A notes or handout master; a notes master the document does not model is
// written as a new one.
Bytes notes_master_xml(Sink& sink, const gen::GenObject* master, const char* element, const parts::NotesSizes& sizes) {
    const bool notes = std::string_view(element) == "p:notesMaster";
    // Held in a local for the length of the call, because `page` on the next line may refer to the
    // object it owns.
    Gen blank = master ? nullptr : gen::make_object("Velmora.Dudeze.MasterNotesSlide");
    const gen::GenObject& page = master ? *master : *blank;
    XmlWriter xml;
    open_root(xml, element);
    kept::write_attributes(xml, page, "root");
    write_tree(xml, sink, page, [&] {
        if (Gen shapes = model::get(page, field::Shapes)) write_shapes(xml, sink, *shapes);
        // Given `master` and not `page`, so that null tells the placeholder writer that this notes
        // master is a new one. A handout master gets no notes placeholders.
        if (notes) parts::write_notes_master_placeholders(xml, master, sizes);
    });
    parts::write_colour_map(xml, master);
    // A new notes master has no header, footer or notes style to write. The style belongs to
    // p:notesMaster alone, which is why a handout master is left out on the next line.
    if (master) parts::write_header_footer(xml, *master);
    if (master && notes) parts::write_notes_style(xml, sink, *master);
    kept::write_extensions(xml, sink, page, "extLst", "p:extLst");
    xml.close();
    return xml.finish();
}

// ---------------------------------------------------------------- themes

constexpr std::pair<const char*, const char*> kSchemeSlots[] = {
    {"a:dk1", prop::Dark1},       {"a:lt1", prop::Light1},      {"a:dk2", prop::Dark2},       {"a:lt2", prop::Light2},
    {"a:accent1", prop::Accent1}, {"a:accent2", prop::Accent2}, {"a:accent3", prop::Accent3}, {"a:accent4", prop::Accent4},
    {"a:accent5", prop::Accent5}, {"a:accent6", prop::Accent6}, {"a:hlink", prop::Hyperlink}, {"a:folHlink", prop::FollowedHyperlink},
};

void write_fonts(XmlWriter& xml, const char* element, const gen::GenObject* anchor, bool major,
                 const Gen& fonts, const char16_t* fallback) {
    // The East Asian and complex script fonts come straight from the scheme, and a missing one is
    // written as an empty typeface. The Latin font below is resolved through the theme instead,
    // with a fallback name.
    auto name_of = [&](const char* slot) -> std::string {
        Gen data = fonts ? property(*fonts, slot) : nullptr;
        auto name = data ? fonts::font_name_of(data.get()) : std::nullopt;
        return name ? utf16_to_utf8(*name) : std::string();
    };
    auto font = [&](const char* name, const std::string& typeface) {
        xml.open(std::string("a:") + name).attr("typeface", typeface);
        if (fonts) kept::write_attributes(xml, *fonts, std::string("font/") + name, typeface);
        xml.close();
    };
    xml.open(element);
    font("latin", utf16_to_utf8(theme::theme_font(anchor, major, fallback)));
    font("ea", name_of(prop::EastAsianFont));
    font("cs", name_of(prop::ComplexScriptFont));
    if (fonts) kept::write(xml, *fonts, "font/script");
    xml.close();
}

// A list's styles, the default ones where the format scheme holds fewer than three.
// How many styles of a format scheme's list are written: at least three,
// or as many as a list read short holds while it holds as many (none: the
// list is left out, as read).
std::optional<std::size_t> styles_written(const Gen& format, const char* element, std::size_t held) {
    // `element` must begin with "a:", whose two characters are skipped, so the note for
    // "a:fillStyleLst" is looked up as "fmtScheme/fillStyleLst".
    std::string read = format ? kept::noted(*format, std::string("fmtScheme/") + (element + 2)) : std::string();
    if (read == "absent" && held == 0) return std::nullopt;
    // With a note of "2" and two styles still held, two are written. Once two more are added the
    // note no longer fits and four are written; if one is taken away instead, the list is filled
    // up to three.
    if (!read.empty() && read == std::to_string(held)) return held;
    return std::max(theme::kDefaultStyles, held);
}

void write_style_list(XmlWriter& xml, Sink& sink, const char* element, const char* list, const Gen& format) {
    std::vector<Gen> own = items_of(format ? model::property(*format, list) : nullptr);
    // The property's name decides how a style is written, as a line or as a fill. It is compared
    // as text because the pointer itself may differ.
    bool lines = std::strcmp(list, prop::LineStyles) == 0;
    std::optional<std::size_t> count = styles_written(format, element, own.size());
    if (!count) return;
    xml.open(element);
    for (std::size_t i = 0; i < *count; ++i) {
        // A style that is null, or a fill of no defined kind, is replaced by the default at the
        // same position instead of being skipped. Shapes refer to these styles by position, so
        // dropping the second would turn the third into the second.
        Gen style = i < own.size() && own[i] && (lines || fill_defined(own[i])) ? own[i] : theme::default_style(list, i);
        if (lines)
            write_line(xml, sink, *style);
        else
            write_fill(xml, sink, *style);
    }
    xml.close();
}

// A theme's colour scheme, as the theme resolves its twelve colours.
void write_colour_scheme(XmlWriter& xml, const Gen& theme) {
    Gen colours = theme ? property(*theme, theme::kColorScheme) : nullptr;
    std::string colour_name = colours ? utf8_of(*colours, prop::Name) : std::string();
    xml.open("a:clrScheme").attr("name", colour_name.empty() ? std::string("Office") : colour_name);
    fill::Context context{theme.get(), nullptr};
    for (const auto& [element, slot] : kSchemeSlots) {
        xml.open(element);
        // The colour is resolved before the kept markup is tried, because its hex text is what
        // that markup is matched against. If the slot has changed since reading, kept::write()
        // gives false and the plain RGB value is written.
        fill::Argb colour = fill::theme_colour(slot, context);
        if (!colours || !kept::write(xml, *colours, std::string("clrScheme/") + slot, fill::rgb_hex(colour)))
            parts::write_rgb(xml, colour);
        xml.close();
    }
    xml.close();
}

// Runs with a null theme as well. The scheme is then named Office, and theme_font() is left with
// the fallback names given here.
void write_font_scheme(XmlWriter& xml, const Gen& theme) {
    Gen fonts = theme ? property(*theme, theme::kFontScheme) : nullptr;
    std::string font_name = fonts ? utf8_of(*fonts, prop::Name) : std::string();
    xml.open("a:fontScheme").attr("name", font_name.empty() ? std::string("Office") : font_name);
    write_fonts(xml, "a:majorFont", theme.get(), true, fonts ? model::get(*fonts, field::Major) : nullptr, u"Calibri Light");
    write_fonts(xml, "a:minorFont", theme.get(), false, fonts ? model::get(*fonts, field::Minor) : nullptr, u"Calibri");
    xml.close();
}

// The format scheme's four style lists, each of at least three styles.
void write_format_scheme(XmlWriter& xml, Sink& sink, const Gen& theme) {
    // The schema sets the order of the lists: fills, lines, effects, background fills. A null
    // theme or format scheme gives lists made of defaults.
    Gen format = theme ? property(*theme, theme::kFormatScheme) : nullptr;
    std::string format_name = format ? utf8_of(*format, prop::Name) : std::string();
    xml.open("a:fmtScheme").attr("name", format_name.empty() ? std::string("Office") : format_name);
    write_style_list(xml, sink, "a:fillStyleLst", prop::FillStyles, format);
    write_style_list(xml, sink, "a:lnStyleLst", prop::LineStyles, format);
    std::vector<Gen> effects = items_of(format ? model::get(*format, field::EffectStyles) : nullptr);
    std::optional<std::size_t> count = styles_written(format, "a:effectStyleLst", effects.size());
    // No count means the list is left out, while a count of 0 writes it empty. The loop and the
    // closing call use the same value, so the element is closed exactly when it was opened.
    if (count) xml.open("a:effectStyleLst");
    for (std::size_t i = 0; i < count.value_or(0); ++i) {
        xml.open("a:effectStyle");
        Gen style = i < effects.size() ? effects[i] : theme::default_style(prop::EffectStyles, i);
        Gen effect = style ? model::get(*style, field::EffectFormat) : nullptr;
        // The schema requires effect properties in each a:effectStyle, so an empty a:effectLst is
        // written where the style has none.
        if (effect && dml::has_effects(*effect))
            dml::write_effects(xml, sink, *effect);
        else
            xml.leaf("a:effectLst");
        // Three-dimensional properties come after the effects in the schema, so this stays below
        // the block above.
        if (Gen three_d = style ? model::get(*style, field::ThreeDFormat) : nullptr) dml::write_three_d(xml, *three_d);
        xml.close();
    }
    if (count) xml.close();
    write_style_list(xml, sink, "a:bgFillStyleLst", prop::BackgroundFillStyles, format);
    xml.close();
}

// Gives a complete theme even for null, with default names, colours, fonts and styles. The
// children follow the schema's order: theme elements, object defaults, extra colour schemes,
// custom colours, extensions.
Bytes theme_xml(Sink& sink, const Gen& theme) {
    XmlWriter xml;
    xml.open("a:theme").attr("xmlns:a", ns::a).attr("xmlns:r", ns::r);
    std::string name = theme ? utf8_of(*theme, prop::Name) : std::string();
    xml.attr("name", name.empty() ? std::string("Office Theme") : name);
    xml.open("a:themeElements");
    write_colour_scheme(xml, theme);
    write_font_scheme(xml, theme);
    write_format_scheme(xml, sink, theme);
    xml.close();  // themeElements
    // the optional lists a theme was read without left out while empty
    auto absent = [&](const char* list) { return theme && !kept::noted(*theme, std::string(list) + "/absent").empty(); };
    // Three outcomes are possible: the defaults kept as read, nothing if the theme was read
    // without the element, or an empty element for a new theme.
    if ((!theme || !kept::write(xml, sink, *theme, "objectDefaults")) && !absent("objectDefaults"))
        xml.leaf("a:objectDefaults");
    const std::vector<Gen> extras = items_of(theme ? model::get(*theme, field::ExtraColorSchemes) : nullptr);
    // The test must stay the same as the one after the loop, or the element would be closed
    // without having been opened, or left open.
    if (!extras.empty() || !absent("extraClrSchemeLst")) xml.open("a:extraClrSchemeLst");
    for (const Gen& extra : extras) {
        Gen scheme = model::get(*extra, field::ColorScheme);
        if (!scheme) continue;
        std::string extra_name = utf8_of(*extra, prop::Name);
        xml.open("a:extraClrScheme").open("a:clrScheme").attr("name", extra_name.empty() ? utf8_of(*scheme, prop::Name) : extra_name);
        fill::Context context{theme.get(), nullptr};
        for (const auto& [element, slot] : kSchemeSlots) {
            xml.open(element);
            Gen colour = property(*scheme, slot);
            // A slot the extra scheme does not hold takes the theme's own colour for it, since a
            // colour scheme must list its twelve slots in full.
            parts::write_rgb(xml, colour ? fill::effective_colour(*colour) : fill::theme_colour(slot, context));
            xml.close();
        }
        xml.close().close();
    }
    if (!extras.empty() || !absent("extraClrSchemeLst")) xml.close();
    if (theme) {
        kept::write(xml, sink, *theme, "custClrLst");
        kept::write_extensions(xml, sink, *theme, "extLst", "a:extLst");
    }
    xml.close();
    return xml.finish();
}

// A page's override theme holding a scheme (null: none).
Gen override_theme(const gen::GenObject& page) {
    // A page can hold an override theme object with no scheme in it. That counts as none, and
    // add_override() then writes no part for the page.
    Gen manager = model::get(page, field::ThemeManager);
    Gen theme = manager ? model::get(*manager, field::OverrideTheme) : nullptr;
    return theme && !theme::is_empty_override(*theme) ? theme : nullptr;
}

// The schemes a page's override theme holds (empty: it holds none).
Bytes theme_override_xml(Sink& sink, const gen::GenObject& page) {
    Gen theme = override_theme(page);
    if (!theme) return {};
    XmlWriter xml;
    xml.open("a:themeOverride").attr("xmlns:a", ns::a).attr("xmlns:r", ns::r);
    // A scheme the override does not hold is left out, so the page keeps its master's. Writing
    // defaults here, as theme_xml() does, would change the page's colours, fonts or styles.
    if (property(*theme, theme::kColorScheme)) write_colour_scheme(xml, theme);
    if (property(*theme, theme::kFontScheme)) write_font_scheme(xml, theme);
    if (property(*theme, theme::kFormatScheme)) write_format_scheme(xml, sink, theme);
    xml.close();
    return xml.finish();
}

// ---------------------------------------------------------------- document properties

void text_element(XmlWriter& xml, const char* element, const std::string& text) {
    if (!text.empty()) xml.open(element).text(text).close();
}

// The same, written empty where it was read empty (`empty` the local names
// of those, each followed by a space).
void text_element(XmlWriter& xml, const char* element, const std::string& text, const std::string& empty) {
    // The names in `empty` carry no prefix, so "dc:title" is looked up as "title ". The space is
    // part of the search: without it, a name would also match a longer one that begins with it.
    const char* local = std::strchr(element, ':');
    local = local ? local + 1 : element;
    if (text.empty() && empty.find(std::string(local) + " ") != std::string::npos) xml.leaf(element);
    else text_element(xml, element, text);
}

void date_element(XmlWriter& xml, const char* element, const gen::GenObject& properties, const char* name) {
    auto value = integer_of(properties, name);
    // The low 62 bits are tested alone, so a value with nothing but its top two bits set counts as
    // no date and is left out.
    if (!value || (*value & ((int64_t{1} << 62) - 1)) == 0) return;
    xml.open(element);
    // The dcterms dates in the core properties must declare their type with xsi:type, while
    // cp:lastPrinted takes none. The 8 is the length of "dcterms:".
    if (std::strncmp(element, "dcterms:", 8) == 0) xml.attr("xsi:type", "dcterms:W3CDTF");
    xml.text(parts::date_text(*value)).close();
}

Bytes core_xml(const gen::GenObject& p) {
    XmlWriter xml;
    xml.open("cp:coreProperties")
        .attr("xmlns:cp", ns::cp)
        .attr("xmlns:dc", ns::dc)
        .attr("xmlns:dcterms", ns::dcterms)
        .attr("xmlns:dcmitype", parts::kDcmiTypeNs)
        .attr("xmlns:xsi", ns::xsi);
    const std::string empty = kept::noted(p, "core/empty");
    text_element(xml, "dc:title", utf8_of(p, prop::Title), empty);
    text_element(xml, "dc:subject", utf8_of(p, prop::Subject), empty);
    text_element(xml, "dc:creator", utf8_of(p, prop::Author), empty);
    text_element(xml, "cp:keywords", utf8_of(p, prop::Keywords), empty);
    text_element(xml, "dc:description", utf8_of(p, prop::Comments), empty);
    text_element(xml, "cp:category", utf8_of(p, prop::Category), empty);
    text_element(xml, "cp:lastModifiedBy", utf8_of(p, prop::LastSavedBy), empty);
    if (auto revision = model::find(p, field::RevisionNumber)) xml.open("cp:revision").text(std::to_string(*revision)).close();
    date_element(xml, "cp:lastPrinted", p, prop::LastPrinted);
    date_element(xml, "dcterms:created", p, prop::CreatedTime);
    date_element(xml, "dcterms:modified", p, prop::LastSavedTime);
    text_element(xml, "cp:contentStatus", utf8_of(p, prop::ContentStatus), empty);
    text_element(xml, "cp:contentType", utf8_of(p, prop::ContentType), empty);
    // Elements the model has no property for are written back last, after those it has written
    // itself.
    kept::write(xml, p, "core");
    xml.close();
    return xml.finish();
}

// The elements of the extended properties that are neither statistics nor title lists. They are
// kept while the properties in the model have the fingerprint they had at reading.
constexpr const char* kKeptApp = "app";
// The statistics new, removed or retitled slides make stale (Words,
// Paragraphs, MMClips), kept while the deck counts as it was read.
constexpr const char* kKeptAppCounts = "app/counts";
// HeadingPairs and TitlesOfParts as read, kept while the deck has the
// fonts, themes and slide titles it was read with; the reader's note of
// their groups, from which the groups of what changed are written anew; and
// the fonts and themes the deck was read with.
constexpr const char* kKeptAppTitles = "app/titles";
constexpr const char* kAppGroups = "app/groups";
constexpr const char* kAppFonts = "app/fonts";
constexpr const char* kAppThemes = "app/themes";
// The text of deck_guard() at reading, noted by itself so that app_xml() can tell changed slides
// from changed themes or fonts.
constexpr const char* kAppDeck = "app/deck";
// font_stamp() once the fonts read were noted: while it has not moved, the
// deck uses them still.
constexpr const char* kAppFontStamp = "app/fonts/stamp";
using kept::kField;
using kept::kRecord;
// What PowerPoint names its groups and a slide without a title.
constexpr const char* kFontsUsed = "Fonts Used";
constexpr const char* kThemeGroup = "Theme";
constexpr const char* kSlideTitles = "Slide Titles";
constexpr const char* kUntitled = "PowerPoint Presentation";
constexpr const char* kUnnamedTheme = "Office Theme";

// A slide's title placeholder's text on one line (empty: none).
std::string slide_title(const gen::GenObject& slide) {
    // The first title or centred title placeholder settles the matter: if its text is blank, the
    // slide counts as untitled and later shapes are not tried.
    for (const Gen& shape : items_of(model::get(slide, field::Shapes))) {
        Gen placeholder = model::get(*shape, field::Placeholder);
        if (!placeholder || (placeholder->get(prop::Type) != gen::Value(int64_t{en::PlaceholderType::Title}) &&
                             placeholder->get(prop::Type) != gen::Value(int64_t{en::PlaceholderType::CenteredTitle})))
            continue;
        Gen frame = text::frame_of(*shape);
        std::string title = frame ? utf16_to_utf8(text::frame_text(*frame)) : std::string();
        // Breaks and tabs become spaces before the ends are trimmed, since an entry in the
        // properties is one line. A text of "\vQ1\nresults " gives "Q1 results".
        for (char& c : title)
            if (c == '\r' || c == '\n' || c == '\v' || c == '\t') c = ' ';
        std::size_t first = title.find_first_not_of(' '), last = title.find_last_not_of(' ');
        return first == std::string::npos ? std::string() : title.substr(first, last - first + 1);
    }
    return {};
}

// What the deck's statistics count: its slides, notes, hidden slides and titles.
struct DeckCounts {
    int64_t hidden = 0, notes = 0;
    // An untitled slide has an empty string here, so the size is the number of slides in the deck.
    std::vector<std::string> titles;  // one a slide
};

DeckCounts counts_of(const gen::GenObject& presentation) {
    DeckCounts counts;
    for (const Gen& slide : items_of(model::get(presentation, field::Dudeze))) {
        // A slide whose Hidden property is unset counts as shown.
        if (auto h = bool_of(*slide, prop::Hidden); h && *h) ++counts.hidden;
        Gen manager = model::get(*slide, field::NotesSlideManager);
        if (manager && model::get(*manager, field::NotesSlide)) ++counts.notes;
        counts.titles.push_back(slide_title(*slide));
    }
    return counts;
}

// The fonts the deck uses (`found`: its themes' and its text's, each once)
// as PowerPoint lists them, in the order of their names.
std::vector<std::string> fonts_used(const std::vector<std::u16string>& found) {
    std::vector<std::string> names;
    for (const std::u16string& name : found)
        if (!name.empty() && name[0] != u'+') names.push_back(utf16_to_utf8(name));  // not a theme's font named by its slot
    // Names are ordered without regard to case, and by their bytes where that leaves a tie. The
    // result is then the same for any order of the input, which app_xml() needs when it compares
    // two lists. Arial, calibri, Cambria stay in this order, where plain byte order would put
    // calibri last.
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        std::string la = ascii_lower(a), lb = ascii_lower(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

// Each master's theme's name, in the masters' order.
std::vector<std::string> themes_used(const gen::GenObject& presentation) {
    // One entry for each master, with repeats kept: two masters whose themes share a name list it
    // twice.
    std::vector<std::string> names;
    for (const Gen& master : items_of(model::get(presentation, field::Masters))) {
        Gen theme = theme::master_theme_of(*master);
        std::string name = theme ? utf8_of(*theme, prop::Name) : std::string();
        names.push_back(name.empty() ? kUnnamedTheme : name);
    }
    return names;
}

// A separator follows each name, the last one too, so an empty list gives empty text and the
// split() in app_xml() gets the same names back.
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += name + kRecord;
    return text;
}

// The counts of slides, notes and hidden slides come first, so three slides with one hidden and no
// notes begin with "3 0 1". The titles follow in slide order, so swapping two slides with
// different titles changes the text too.
std::string deck_guard(const DeckCounts& counts) {
    std::string guard = std::to_string(counts.titles.size()) + ' ' + std::to_string(counts.notes) + ' ' +
                        std::to_string(counts.hidden);
    for (const std::string& title : counts.titles) guard += kField + title;
    return guard;
}

// What the model holds of the extended properties (the counts of slides
// only when `counted`), then `more`.
Bytes own_app_xml(const gen::GenObject& presentation, const gen::GenObject& p, bool counted,
                  const std::function<void(XmlWriter&)>& more = {}) {
    // With `counted` false the slide statistics stay out and the bytes serve as a fingerprint of
    // the properties alone, which a change of slides does not disturb. keep_app() and app_xml()
    // both take that fingerprint, so they have to call this the same way.
    DeckCounts counts = counted ? counts_of(presentation) : DeckCounts{};
    XmlWriter xml;
    xml.open(prop::Properties).attr("xmlns", ns::ep).attr("xmlns:vt", ns::vt);
    text_element(xml, "Template", utf8_of(p, prop::ApplicationTemplate), kept::noted(p, "app/empty"));
    if (auto ticks = model::find(p, field::TotalEditingTime)) xml.open("TotalTime").text(std::to_string(parts::minutes_of(*ticks))).close();
    text_element(xml, "Application", utf8_of(p, prop::NameOfApplication));
    text_element(xml, prop::PresentationFormat, utf8_of(p, prop::PresentationFormat));
    if (counted) {
        xml.open("Slides").text(std::to_string(counts.titles.size())).close();
        xml.open("Notes").text(std::to_string(counts.notes)).close();
        xml.open("HiddenSlides").text(std::to_string(counts.hidden)).close();
    }
    text_element(xml, prop::Manager, utf8_of(p, prop::Manager));
    text_element(xml, prop::Company, utf8_of(p, prop::Company));
    if (auto shared = bool_of(p, prop::SharedDoc)) xml.open(prop::SharedDoc).text(*shared ? "true" : "false").close();
    text_element(xml, prop::HyperlinkBase, utf8_of(p, prop::HyperlinkBase));
    text_element(xml, prop::AppVersion, utf8_of(p, prop::AppVersion));
    // Kept elements and title groups are added at the end. Their place does not matter, since the
    // schema lets the children of the extended properties come in any order.
    if (more) more(xml);
    xml.close();
    return xml.finish();
}

// The text of a vt:lpstr or vt:lpwstr (nullopt: neither).
std::optional<std::string> string_of(const XmlNode& node) {
    if (node && (node.is(ns::vt, "lpstr") || node.is(ns::vt, "lpwstr"))) return node.text();
    return std::nullopt;
}

// The reader's note of HeadingPairs and TitlesOfParts in PowerPoint's form:
// each group ('G' name, count), each title ('T' text), the slide titles'
// group ('S' its index: the one PowerPoint names so, else the last where it
// lists the slides' titles) and what an untitled slide is listed as ('U').
// Empty where they are in no such form.
std::string note_groups(const std::vector<XmlNode>& nodes, const DeckCounts& counts) {
    XmlNode pairs, titles;
    for (const XmlNode& node : nodes) {
        if (node.is(ns::ep, "HeadingPairs")) pairs = node.child(ns::vt, "vector");
        if (node.is(ns::ep, "TitlesOfParts")) titles = node.child(ns::vt, "vector");
    }
    // Both lists are needed: the pairs say how many entries a group has, and the titles hold the
    // entries without naming their group.
    if (!pairs || !titles) return {};
    std::vector<std::pair<std::string, int64_t>> groups;
    std::vector<XmlNode> variants = pairs.children(ns::vt, "variant");
    // A name and its count are two variants in a row, so an odd number cannot be paired up.
    if (variants.size() % 2) return {};
    std::size_t total = 0;
    for (std::size_t i = 0; i < variants.size(); i += 2) {
        std::optional<std::string> name = string_of(variants[i].child(nullptr, nullptr));
        XmlNode count = variants[i + 1].child(ns::vt, "i4");
        char* end = nullptr;
        std::string digits = count ? count.text() : std::string();
        long long n = std::strtoll(digits.c_str(), &end, 10);
        // A count has to be a plain number from 0 to 1 << 20. "12" is accepted, while "12a", "-1"
        // or a missing count gives up on the whole note, as the entries could no longer be dealt
        // out to their groups.
        if (!name || digits.empty() || *end || n < 0 || n > 1 << 20) return {};
        groups.emplace_back(*name, n);
        total += static_cast<std::size_t>(n);
    }
    std::vector<std::string> entries;
    for (const XmlNode& entry : titles.children()) {
        std::optional<std::string> text = string_of(entry);
        if (!text) return {};
        entries.push_back(*text);
    }
    // The counts must add up to exactly the number of entries. If they do not, it is unknown which
    // entry belongs to which group.
    if (groups.empty() || total != entries.size()) return {};
    // groups.size() stands for "not found" until the end of the search. `first` is the index of
    // the group's first entry: with groups of 2 fonts, 1 theme and 3 slide titles, slide_group
    // becomes 2 and `first` becomes 3.
    std::size_t slide_group = groups.size(), first = entries.size();
    for (std::size_t g = 0, at = 0; g < groups.size(); at += static_cast<std::size_t>(groups[g++].second))
        if (groups[g].first == kSlideTitles) slide_group = g, first = at;
    // The group may go by another name, for instance in another language. The last group is
    // accepted instead if it has one entry for each slide and each title that is not empty equals
    // its entry. An untitled slide matches whatever text stands there.
    if (slide_group == groups.size() && static_cast<std::size_t>(groups.back().second) == counts.titles.size()) {
        std::size_t at = entries.size() - counts.titles.size();
        bool listed = true;
        for (std::size_t i = 0; i < counts.titles.size(); ++i)
            listed = listed && (counts.titles[i].empty() || counts.titles[i] == entries[at + i]);
        if (listed) slide_group = groups.size() - 1, first = at;
    }
    if (slide_group == groups.size()) return {};
    std::string untitled = kUntitled;
    // Runs from the last slide to the first, so the entry of the first untitled slide is the one
    // that stays. If no slide is untitled, the default text remains.
    for (std::size_t i = counts.titles.size(); i-- > 0;)
        if (counts.titles[i].empty() && i < static_cast<std::size_t>(groups[slide_group].second)) untitled = entries[first + i];
    std::string note = 'S' + std::to_string(slide_group) + kRecord + 'U' + untitled + kRecord;
    for (const auto& [name, n] : groups) note += 'G' + name + kField + std::to_string(n) + kRecord;
    for (const std::string& entry : entries) note += 'T' + entry + kRecord;
    return note;
}

// What the groups of HeadingPairs and TitlesOfParts list now, and whether
// each differs from what the deck was read with.
struct Listed {
    DeckCounts counts;
    std::vector<std::string> fonts, themes;
    // The first flag compares deck_guard() texts, so a change in notes or hidden slides sets it
    // too. The slide titles are then listed anew with the same result.
    bool titles_changed, fonts_changed, themes_changed;
};

// HeadingPairs and TitlesOfParts from the note: the groups of what changed
// (the slide titles', PowerPoint's "Fonts Used" and "Theme", else the groups
// that listed the fonts and themes read) list it anew, a group for fonts or
// themes added where the note holds none, one left empty left out; the
// others as read.
void write_groups(XmlWriter& xml, const std::string& note, const Listed& now, const std::vector<std::string>& fonts_read,
                  const std::vector<std::string>& themes_read) {
    // Both lists are built in full before anything is written. An empty note or one that does not
    // parse returns early, and the properties then have neither element.
    const DeckCounts& counts = now.counts;
    std::size_t slide_group = 0;
    std::string untitled;
    std::vector<std::pair<std::string, std::size_t>> groups;
    std::vector<std::string> entries;
    for (std::size_t at = 0, end; (end = note.find(kRecord, at)) != std::string::npos; at = end + 1) {
        std::string record = note.substr(at + 1, end - at - 1);
        switch (note[at]) {
            case 'S': slide_group = std::strtoull(record.c_str(), nullptr, 10); break;
            case 'U': untitled = record; break;
            case 'G': {
                // Split at the last separator, so that a group name which contains that character
                // is still read whole.
                std::size_t field = record.rfind(kField);
                if (field == std::string::npos) return;
                groups.emplace_back(record.substr(0, field), std::strtoull(record.c_str() + field + 1, nullptr, 10));
                break;
            }
            case 'T': entries.push_back(record); break;
            default: return;
        }
    }
    // An empty note ends here as well: it leaves no groups and slide_group at 0.
    if (slide_group >= groups.size()) return;
    // each group's entries as read
    std::vector<std::vector<std::string>> listed_read;
    for (std::size_t g = 0, at = 0; g < groups.size(); at += groups[g++].second) {
        // A count that reaches past the entries would make the iterators below run off the end of
        // the vector.
        if (at + groups[g].second > entries.size()) return;
        listed_read.emplace_back(entries.begin() + static_cast<std::ptrdiff_t>(at),
                                 entries.begin() + static_cast<std::ptrdiff_t>(at + groups[g].second));
    }
    // Takes both lists by value, because it lowers and sorts them for the comparison. The callers'
    // lists keep their order and their case.
    auto same_fonts = [](std::vector<std::string> a, std::vector<std::string> b) {
        for (auto* list : {&a, &b}) {
            for (std::string& name : *list) name = ascii_lower(name);
            std::sort(list->begin(), list->end());
        }
        return a == b;
    };
    // Looks through all groups for the name first and only then for matching contents, so a
    // properly named group wins over an earlier one that happens to list the same entries. The
    // slide titles' group is passed over both times, and groups.size() means none was found.
    auto group_of = [&](const char* name, const std::function<bool(const std::vector<std::string>&)>& lists) {
        for (std::size_t g = 0; g < groups.size(); ++g)
            if (g != slide_group && groups[g].first == name) return g;
        for (std::size_t g = 0; g < groups.size(); ++g)
            if (g != slide_group && lists(listed_read[g])) return g;
        return groups.size();
    };
    std::size_t font_group = group_of(kFontsUsed, [&](const auto& list) { return same_fonts(list, fonts_read); });
    std::size_t theme_group = group_of(kThemeGroup, [&](const auto& list) { return list == themes_read; });
    // One group cannot serve as both. If the two searches meet, the fonts keep it, and a changed
    // theme list gets a group of its own.
    if (theme_group == font_group) theme_group = groups.size();
    std::vector<std::pair<std::string, std::vector<std::string>>> built;
    // An added fonts group goes to the front and an added theme group right before the slide
    // titles, which gives the order fonts, themes, slide titles.
    if (font_group == groups.size() && now.fonts_changed) built.emplace_back(kFontsUsed, now.fonts);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (g == slide_group && theme_group == groups.size() && now.themes_changed)
            built.emplace_back(kThemeGroup, now.themes);
        if (g == slide_group && now.titles_changed) {
            std::vector<std::string> titles;
            // An untitled slide is listed under the text that the note holds for it, so new
            // entries match those the deck was read with.
            for (const std::string& title : counts.titles) titles.push_back(title.empty() ? untitled : title);
            built.emplace_back(groups[g].first, std::move(titles));
        } else if (g == font_group && now.fonts_changed) {
            built.emplace_back(groups[g].first, now.fonts);
        } else if (g == theme_group && now.themes_changed) {
            built.emplace_back(groups[g].first, now.themes);
        } else {
            built.emplace_back(groups[g].first, listed_read[g]);
        }
    }
    std::vector<std::pair<std::string, std::size_t>> written;
    std::vector<std::string> listed;
    for (const auto& [name, list] : built) {
        // Empty groups are dropped here, in one place, so the sizes written below count just the
        // groups and entries that are really listed.
        if (list.empty()) continue;
        written.emplace_back(name, list.size());
        listed.insert(listed.end(), list.begin(), list.end());
    }
    if (written.empty()) return;
    // A group takes two variants, its name and its count, so three groups give a vector of size 6.
    xml.open("HeadingPairs").open("vt:vector").attr("size", static_cast<uint64_t>(2 * written.size())).attr("baseType", "variant");
    for (const auto& [name, n] : written) {
        xml.open("vt:variant").open("vt:lpstr").text(name).close().close();
        xml.open("vt:variant").open("vt:i4").text(std::to_string(n)).close().close();
    }
    xml.close().close();
    xml.open("TitlesOfParts").open("vt:vector").attr("size", static_cast<uint64_t>(listed.size())).attr("baseType", "lpstr");
    for (const std::string& entry : listed) xml.open("vt:lpstr").text(entry).close();
    xml.close().close();
}

}  // namespace

namespace parts {

// Elements kept as read are written back only while what they describe is unchanged, so guards for
// the properties, the slides, the fonts and the themes are worked out again and compared with
// those noted by keep_app(). Properties with no kept markup need none of this.
Bytes app_xml(const gen::GenObject& presentation, const gen::GenObject& p) {
    if (!p.has(prop::KeptXml)) return own_app_xml(presentation, p, true);
    std::string properties = kept::fingerprint(own_app_xml(presentation, p, false));
    DeckCounts counts = counts_of(presentation);
    std::string deck = deck_guard(counts);
    // The font and theme lists matter only for the title lists, so the work of gathering them is
    // skipped when no title lists were kept.
    const bool listed = kept::holds_any(p, kKeptAppTitles);
    auto split = [](const std::string& text) {
        std::vector<std::string> names;
        for (std::size_t at = 0, end; (end = text.find(kRecord, at)) != std::string::npos; at = end + 1)
            names.push_back(text.substr(at, end - at));
        return names;
    };
    std::vector<std::string> fonts_read = listed ? split(kept::noted(p, kAppFonts)) : std::vector<std::string>{};
    std::vector<std::string> fonts;
    if (listed && kept::noted(p, kAppFontStamp) == std::to_string(font_stamp())) {
        fonts = fonts_read;  // nothing since the read could have changed them
    } else if (listed) {
        fonts = fonts_used(fonts::kept_text_font_names(presentation));  // the pages changed since the last save walked
        fonts_walked(true);
    }
    std::vector<std::string> themes = listed ? themes_used(presentation) : std::vector<std::string>{};
    // Must be put together exactly as in keep_app(), or the kept lists would look stale on each
    // save. Fonts are not part of it, because they are compared on their own below.
    std::string parts = deck + kRecord + joined(themes);
    return own_app_xml(presentation, p, true, [&](XmlWriter& xml) {
        kept::write(xml, p, kKeptApp, properties);
        kept::write(xml, p, kKeptAppCounts, deck);
        // With unchanged fonts, the lists as read are tried first and end the work if they are
        // written. If the fonts differ, or the guard does not match and kept::write() gives false,
        // the groups are built from the note.
        if (!listed || (fonts == fonts_read && kept::write(xml, p, kKeptAppTitles, parts))) return;
        std::vector<std::string> themes_read = split(kept::noted(p, kAppThemes));
        Listed now{counts, fonts, themes, kept::noted(p, kAppDeck) != deck, fonts != fonts_read, themes != themes_read};
        write_groups(xml, kept::noted(p, kAppGroups), now, fonts_read, themes_read);
    });
}

// Sorts the elements the reader did not use into three sets with a guard each, so that editing a
// slide drops the word counts but leaves the rest. The model must already hold the properties and
// slides read, since the guards are computed from them.
void keep_app(gen::GenObject& p, const gen::GenObject& presentation, const std::vector<XmlNode>& unread) {
    std::vector<XmlNode> rest, stale, titles;
    for (const XmlNode& node : unread) {
        // Elements in other namespaces go to the general set even if they bear one of these names.
        bool ep = node.namespace_uri() == ns::ep;
        std::string_view name = node.local_name();
        if (ep && (name == "Words" || name == prop::Paragraphs || name == "MMClips")) stale.push_back(node);
        else if (ep && (name == "HeadingPairs" || name == "TitlesOfParts")) titles.push_back(node);
        else rest.push_back(node);
    }
    DeckCounts counts = counts_of(presentation);
    std::string deck = deck_guard(counts);
    kept::keep(p, kKeptApp, rest, kept::fingerprint(own_app_xml(presentation, p, false)));
    kept::keep(p, kKeptAppCounts, stale, deck);
    std::vector<std::string> fonts;
    // Gathering fonts can mean a walk over the text of the deck, so it is done only if there are
    // title lists to guard.
    if (!titles.empty()) {
        std::optional<std::vector<std::u16string>> read = fonts_read(presentation);  // those the read set, without a walk
        fonts = fonts_used(read ? *read : fonts::text_font_names(presentation));
    }
    std::vector<std::string> themes = titles.empty() ? std::vector<std::string>{} : themes_used(presentation);
    // kept while the deck has the fonts (compared apart), themes and slide titles read
    kept::keep(p, kKeptAppTitles, titles, deck + kRecord + joined(themes));
    kept::note(p, kAppGroups, note_groups(titles, counts));
    kept::note(p, kAppDeck, deck);
    kept::note(p, kAppFonts, joined(fonts));
    kept::note(p, kAppThemes, joined(themes));
}

void stamp_fonts_read(gen::GenObject& p) {
    // Without kept title lists app_xml() does not ask for the stamp, so none is noted.
    if (kept::holds_any(p, kKeptAppTitles)) kept::note(p, kAppFontStamp, std::to_string(font_stamp()));
}

}  // namespace parts

namespace {

// Custom properties in their order; empty when there are none.
Bytes custom_xml(const gen::GenObject& p) {
    std::vector<Gen> list = items_of(model::get(p, field::CustomProperties));
    if (list.empty()) return {};
    XmlWriter xml;
    xml.open(prop::Properties).attr("xmlns", ns::custom).attr("xmlns:vt", ns::vt);
    // Property ids start at 2, since 0 and 1 are reserved in the property sets this format goes
    // back to, and then count up without gaps.
    int64_t pid = 2;
    for (const Gen& property : list) {
        xml.open("property").attr("fmtid", parts::kCustomFmtId).attr("pid", pid++).attr("name", utf8_of(*property, prop::Name));
        gen::Value value = property->get(prop::Value);
        // A property with no kind is written as text, like other kinds not listed. Each case must
        // leave exactly one value element open, because the two closes after the switch end that
        // element and the property.
        switch (integer_of(*property, prop::Kind).value_or(3)) {
            case 0: xml.open("vt:bool").text(std::get_if<bool>(&value) && std::get<bool>(value) ? "true" : "false"); break;
            case 1: xml.open("vt:i4").text(std::to_string(integer_of(*property, prop::Value).value_or(0))); break;
            case 2: xml.open("vt:filetime").text(parts::date_text(integer_of(*property, prop::Value).value_or(0))); break;
            case 4:
            case 5: {  // a single as a double too, which every reader takes for a real
                auto* number = std::get_if<double>(&value);
                char text[40];
                // Seventeen significant digits bring a double back to the same value, so 0.1 is
                // written as 0.10000000000000001. The longest such text has 24 characters and fits
                // the buffer. A value that is not a double is written as 0.
                std::snprintf(text, sizeof text, "%.17g", number ? *number : 0.0);
                xml.open("vt:r8").text(text);
                break;
            }
            default: xml.open("vt:lpwstr").text(utf8_of(*property, prop::Value));
        }
        xml.close().close();
    }
    xml.close();
    return xml.finish();
}

// ---------------------------------------------------------------- the presentation

struct PageNames {
    // In the order of the model's lists. The pairs own their pages, which keeps the raw pointers
    // in Build::page_parts valid while the package is written.
    std::vector<std::pair<Gen, std::string>> masters, layouts, slides, notes;
    std::string notes_master, handout_master;
};

// The folders of parts written under the names they were read from: a new
// part of theirs takes none of those names.
constexpr const char* kNamedAsRead[] = {parts::kChartsFolder, "/ppt/diagrams/", "/ppt/tags/", "/ppt/ink/", "/customXml/",
                                        "/ppt/theme/themeOverride", "/ppt/comments/"};

// A note of lines of a name, a tab and a part name, as a map.
std::map<std::string, std::string> read_lines(const std::string& note) {
    std::map<std::string, std::string> lines;
    for (std::size_t at = 0, end; (end = note.find('\n', at)) != std::string::npos; at = end + 1) {
        std::size_t tab = note.find('\t', at);
        // The comparison with `end` refuses a line without a tab, whether the next tab is in a
        // later line or there is none. If a name occurs twice, its first line stands. Text after
        // the last line break is not read.
        if (tab < end) lines.emplace(note.substr(at, tab - at), note.substr(tab + 1, end - tab - 1));
    }
    return lines;
}

// Whether `name` is a part's directly in the folder of `prefix` ("/ppt/slides/slide"), of `extension`.
bool in_folder(std::string_view name, std::string_view prefix, std::string_view extension) {
    // The folder is cut from the prefix, so what follows it is free: for "/ppt/slides/slide", both
    // "/ppt/slides/slide1.xml" and "/ppt/slides/intro.xml" pass, while
    // "/ppt/slides/old/slide1.xml" lies deeper and does not.
    std::string_view folder = prefix.substr(0, prefix.rfind('/') + 1);
    return name.size() > folder.size() + extension.size() && name.substr(0, folder.size()) == folder &&
           name.find('/', folder.size()) == std::string_view::npos &&
           name.substr(name.size() - extension.size()) == extension;
}

void write_size(XmlWriter& xml, const char* element, const gen::GenObject* holder, double width, double height,
                bool typed) {
    // The width and height passed in are defaults that stand when there is no holder or no usable
    // record, so the element is written with a size in either case.
    size_of(holder, width, height);
    xml.open(element).attr("cx", parts::emu(width)).attr("cy", parts::emu(height));
    if (typed && holder) {
        // the widescreen size is a custom one in a package
        std::optional<int64_t> type = integer_of(*holder, prop::Type);
        if (type == en::DudezEizeType::Widescreen) type = en::DudezEizeType::Custom;
        if (const char* token = en::DudezEizeType::to_xml(type)) xml.attr("type", token);
    }
    xml.close();
}

// The sections as the extension list's section list: each holds the slides
// from the one it starts from up to the next section's first.
void write_sections(XmlWriter& xml, const gen::GenObject& presentation,
                    const std::vector<std::pair<Gen, std::string>>& slides) {
    std::vector<Gen> sections = items_of(model::get(presentation, field::Sections));
    // Finds the section's first slide by object identity among the slides written. The result is
    // -1 if the section has no such slide or the slide is not in the deck.
    auto position = [&](const Gen& section) -> std::ptrdiff_t {
        Gen first = model::get(*section, field::StartedFromSlide);
        for (std::size_t i = 0; first && i < slides.size(); ++i)
            if (slides[i].first == first) return static_cast<std::ptrdiff_t>(i);
        return -1;
    };
    xml.open("p:ext").attr("uri", parts::kSectionListUri);
    xml.open("p14:sectionLst").attr("xmlns:p14", ns::p14);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        xml.open("p14:section").attr("name", utf8_of(*sections[i], prop::Name));
        gen::Value id = sections[i]->get(prop::SectionId);
        auto* bytes = std::get_if<Bytes>(&id);
        std::string guid = bytes ? parts::guid_text(*bytes) : std::string();
        xml.attr("id", guid.empty() ? std::string("{00000000-0000-0000-0000-000000000000}") : guid);
        xml.open("p14:sldIdLst");
        std::ptrdiff_t start = position(sections[i]);
        // The end is the start of the next section that has a place, and sections without one are
        // passed over. With five slides and sections starting at index 0, nowhere, and 3, the
        // first holds slides 0 to 2, the second is empty, and the third holds 3 and 4.
        std::ptrdiff_t end = static_cast<std::ptrdiff_t>(slides.size());
        for (std::size_t k = i + 1; k < sections.size(); ++k)
            if (std::ptrdiff_t next = position(sections[k]); next >= 0) {
                end = next;
                break;
            }
        // The test of `start` keeps a section without a place empty, and keeps -1 from being used
        // as an index.
        for (std::ptrdiff_t k = start; start >= 0 && k < end; ++k)
            xml.open("p14:sldId").attr("id", model::slide_id_of(*slides[static_cast<std::size_t>(k)].first)).close();
        xml.close().close();
    }
    xml.close().close();
}

// The parts kept as read, related from the package, the presentation part
// and the pages' parts as they were; a kept picture is the medium of the
// same bytes the pages use.
void write_kept(Build& build, const gen::GenObject& presentation, const std::string& main,
                const std::vector<std::pair<const gen::GenObject*, std::string>>& pages,
                const std::map<std::string, std::string>& page_names) {
    parts::KeptSink sink;
    // The functions of this sink run long after write_kept() has returned, through Build::kept.
    // The map is held by reference, so the caller must keep it alive until finish() has been
    // called on the writer.
    sink.page = [&page_names](std::string_view page) {
        auto found = page_names.find(std::string(page));
        return found == page_names.end() ? std::string() : found->second;
    };
    sink.warn = [&build](std::string_view what) { build.warn(what); };
    sink.relate = [&](std::string_view source, std::string_view target, std::string_view type, std::string_view id) {
        return build.relate(source, target, type, id);
    };
    sink.relate_external = [&](std::string_view source, std::string_view uri, std::string_view type,
                               std::string_view id) {
        return build.package.relate_external(source, uri, build.strict ? parts::translate_name(type, true)
                                                                        : std::string(type), id);
    };
    // Settles where a kept part ends up: on an equal medium already in the package, on an equal
    // part the model's writers made, or in a part of its own under the wanted name where that is
    // free. The name returned is the one to relate.
    sink.add = [&](std::string_view wanted, std::string_view content_type, const Bytes& data, bool packed,
                   bool relates) {
        const bool medium = wanted.rfind("/ppt/media/", 0) == 0 && !relates;
        if (medium)
            if (const std::string* found = build.media.find(data, packed)) return *found;
        const bool xml = parts::is_xml_type(content_type);
        // The same rule as in Sink::add_part_as(): only binary parts that relate nothing can be
        // shared by content. This finds one when kept markup asks for its part after a page has
        // already written an equal part.
        if (!xml && !relates)
            if (const std::string* made = build.made_by_content[std::string(content_type)].find(data, packed))
                return *made;
        std::string name = parts::kept_name(
            wanted, [&](std::string_view candidate) { return build.package.has_part(candidate); },
            [&](std::string_view prefix, std::string_view extension) { return build.next_name(prefix, extension); });
        build.add_held(name, content_type, !packed && build.strict && xml ? parts::translate_names(data, true) : data,
                       packed);
        if (medium) build.media.add_new(data, packed, name);
        // Recorded for Sink::add_content(), so that an embedding the model writes later is related
        // to this part.
        if (!xml && !relates) build.kept_by_content[std::string(content_type)].add(data, packed, name);
        return name;
    };
    // kept on: markup kept as read relates parts through it as its pages are written
    build.kept = std::make_unique<parts::KeptWriter>(std::move(sink));
    // The package and the presentation part come before the pages. "/" is the source of the
    // relationships that belong to the package itself.
    build.kept->write(presentation, field::KeptPackageParts, "/");
    build.kept->write(presentation, field::KeptParts, main);
    for (const auto& [page, name] : pages) build.kept->write(*page, field::KeptParts, name);
}

}  // namespace

// The stages depend on each other. Names read are reserved before new ones are given out; pages
// are named before contents are written, so links can reach pages not yet written; kept parts come
// before the pages' own relationships; and the presentation part comes late, as it lists ids
// gathered on the way. Document properties and warnings follow, then the package is closed.
Bytes write_package(const gen::GenObject& presentation, const std::string& main_content_type, bool strict,
                    const Warn& warn) {
    // Set up before the first text is written, as its count is asked for at the very end.
    TextRepairs repairs;
    Build build(warn);
    build.strict = strict;
    // media under the names they were read from
    std::string read_media = kept::noted(presentation, parts::kReadMediaNames);
    // A line holds a fingerprint, a space and a part name, such as "1200:ab
    // /ppt/media/image1.png". A last line without a line break is not read.
    for (std::size_t at = 0, end; (end = read_media.find('\n', at)) != std::string::npos; at = end + 1) {
        std::string line = read_media.substr(at, end - at);
        std::size_t space = line.find(' ');
        // compare() gives 0 on a match, so the line is skipped when its name begins with neither
        // of the two folders.
        if (space == std::string::npos ||
            (line.compare(space + 1, std::strlen(parts::kMediaFolder), parts::kMediaFolder) &&
             line.compare(space + 1, std::strlen(parts::kEmbeddingsFolder), parts::kEmbeddingsFolder)))
            continue;
        build.note_read_medium(line.substr(0, space), line.substr(space + 1));
        // Reserving keeps next_name() from handing the name to other contents. A medium with the
        // matching fingerprint still gets it, through read_medium().
        build.reserve(line.substr(space + 1));
    }
    // relationships under the ids they were read with
    std::map<std::string, std::vector<Relationship>> read_relationships;
    std::string related = kept::noted(presentation, parts::kReadRelationships);
    for (std::size_t at = 0, end; (end = related.find('\n', at)) != std::string::npos; at = end + 1) {
        std::string fields[5];
        std::size_t from = at;
        for (int n = 0; n < 5; ++n) {
            // The first four fields end at a tab and the fifth at the end of the line. A line with
            // too few tabs breaks off, since the next tab lies beyond its end, and its fifth field
            // stays empty, so it is skipped below.
            std::size_t tab = n < 4 ? related.find('\t', from) : end;
            if (tab == std::string::npos || tab > end) break;
            fields[n] = related.substr(from, tab - from);
            from = tab + 1;
        }
        if (fields[4].empty()) continue;
        read_relationships[fields[0]].push_back({fields[4], fields[1], fields[2], fields[3] == "E"});
        // Only targets inside the package, marked "I", are part names that a new part could
        // collide with.
        if (fields[3] == "I" && std::any_of(std::begin(kNamedAsRead), std::end(kNamedAsRead), [&](const char* folder) {
                return fields[2].rfind(folder, 0) == 0;
            }))
            build.reserve(fields[2]);
    }
    // Handed over before the first relationship is made, since an id that has been given out may
    // already be in written markup.
    build.package.keep_ids(std::move(read_relationships));
    const std::string main = "/ppt/presentation.xml";
    Sink main_sink(build, main);

    // Every page's part is named first, so links to pages find them: each
    // under the name it was read from where that is free and of its folder,
    // a new one under a name no page read held.
    const std::map<std::string, std::string> pages_read = read_lines(kept::noted(presentation, parts::kReadPageParts));
    const std::map<std::string, std::string> themes_read = read_lines(kept::noted(presentation, parts::kReadThemeParts));
    // Both sets are reserved before the first call of next_name(), so a new page cannot take the
    // name of a page that comes after it in the lists.
    for (const auto* read : {&pages_read, &themes_read})
        for (const auto& [page, part] : *read) build.reserve(part);
    std::set<std::string> claimed;
    // A page read keeps its name, and a new one gets a number that no page read had. With slide1
    // and slide7 read, two new slides become slide2 and slide3. `claimed` lets a read name go to
    // one page: a second page that asks for it is numbered. It is asked last, so a name in the
    // wrong folder is not claimed.
    auto page_part = [&](const std::string& page, const char* prefix) {
        auto found = page.empty() ? pages_read.end() : pages_read.find(page);
        if (found != pages_read.end() && in_folder(found->second, prefix, ".xml") &&
            claimed.insert(ascii_lower(found->second)).second)
            return found->second;
        return build.next_name(prefix, ".xml");
    };
    PageNames names;
    for (const Gen& master : items_of(model::get(presentation, field::Masters))) {
        names.masters.emplace_back(master, page_part(parts::page_name(*master), "/ppt/slideMasters/slideMaster"));
        for (const Gen& layout : items_of(model::get(*master, field::LayoutDudeze)))
            names.layouts.emplace_back(layout, page_part(parts::page_name(*layout), "/ppt/slideLayouts/slideLayout"));
    }
    for (const Gen& slide : items_of(model::get(presentation, field::Dudeze))) {
        names.slides.emplace_back(slide, page_part(parts::page_name(*slide), "/ppt/slides/slide"));
        Gen manager = model::get(*slide, field::NotesSlideManager);
        if (Gen notes = manager ? model::get(*manager, field::NotesSlide) : nullptr)
            names.notes.emplace_back(notes, page_part(parts::page_name(*notes, slide.get()), "/ppt/notesSlides/notesSlide"));
    }
    Gen notes_manager = model::get(presentation, field::MasterNotesSlideManager);
    Gen notes_master = notes_manager ? model::get(*notes_manager, field::MasterNotesSlide) : nullptr;
    Gen handout_manager = model::get(presentation, field::MasterHandoutSlideManager);
    Gen handout_master = handout_manager ? model::get(*handout_manager, field::MasterHandoutSlide) : nullptr;
    // Notes pages must relate to a notes master, so one is named even if the model holds none.
    // notes_master_xml() then writes a new one.
    if (notes_master || !names.notes.empty())
        names.notes_master = page_part(notes_master ? parts::page_name(*notes_master) : std::string(),
                                       "/ppt/notesMasters/notesMaster");
    if (handout_master) names.handout_master = page_part(parts::page_name(*handout_master), "/ppt/handoutMasters/handoutMaster");
    // Filled before any Sink writes a page, because relate_page() and the layout lookup below
    // answer from this map.
    for (auto* list : {&names.masters, &names.layouts, &names.slides, &names.notes})
        for (const auto& [page, name] : *list) build.page_parts[page.get()] = name;
    if (notes_master) build.page_parts[notes_master.get()] = names.notes_master;
    if (handout_master) build.page_parts[handout_master.get()] = names.handout_master;
    // What the pages keep as read, before their own relationships take ids.
    std::vector<std::pair<const gen::GenObject*, std::string>> pages;
    for (auto* list : {&names.masters, &names.layouts, &names.slides, &names.notes})
        for (const auto& [page, name] : *list) pages.emplace_back(page.get(), name);
    if (notes_master) pages.emplace_back(notes_master.get(), names.notes_master);
    if (handout_master) pages.emplace_back(handout_master.get(), names.handout_master);
    // The pages as kept relationships name them.
    std::map<std::string, std::string> page_names;
    // emplace() keeps the first entry for a name, so the order of these passes decides: a page
    // that bears the name itself comes before a copy of that page, and a link in kept markup goes
    // to the former.
    for (const auto& [page, name] : pages)
        if (std::string kept = parts::page_name(*page); !kept.empty()) page_names.emplace(kept, name);
    for (const auto& [page, name] : pages)
        if (std::string copied = parts::copied_page_name(*page); !copied.empty()) page_names.emplace(copied, name);
    // The name of a notes page also depends on its slide, which the general list does not hold, so
    // notes are gone through once more by way of their slides.
    for (const auto& [slide, name] : names.slides) {
        Gen manager = model::get(*slide, field::NotesSlideManager);
        Gen notes = manager ? model::get(*manager, field::NotesSlide) : nullptr;
        auto written = notes ? build.page_parts.find(notes.get()) : build.page_parts.end();
        if (written != build.page_parts.end())
            if (std::string kept = parts::page_name(*notes, slide.get()); !kept.empty())
                page_names.emplace(kept, written->second);
    }
    // The Sinks get a copy of their own, while the functions of the kept parts refer to the local
    // map.
    build.page_names = page_names;
    write_kept(build, presentation, main, pages, page_names);

    // The presentation part's relationships, in the order its lists give.
    std::vector<std::pair<uint64_t, std::string>> master_ids, slide_ids;
    // Relationships are made here though the parts are added further down, because the
    // presentation part needs the ids, and this order is the one its lists have.
    for (const auto& [master, name] : names.masters)
        master_ids.emplace_back(parts::listed_id_of(*master), build.relate(main, name, rel::slide_master));
    std::string notes_master_rid, handout_rid;
    if (!names.notes_master.empty()) notes_master_rid = build.relate(main, names.notes_master, rel::notes_master);
    if (!names.handout_master.empty()) handout_rid = build.relate(main, names.handout_master, rel::handout_master);
    for (const auto& [slide, name] : names.slides)
        slide_ids.emplace_back(model::slide_id_of(*slide), build.relate(main, name, rel::slide));

    // Masters with their themes (each under the name it was read from
    // where that is free) and layouts.
    std::map<std::string, std::string> themes_written;  // by the page names of the masters they were written for
    // The override themes lie in the same folder as the themes, so in_folder() accepts their names
    // and they are ruled out by prefix. The name written is remembered by page, for a notes or
    // handout master that shares the theme.
    auto add_theme = [&](const std::string& source, const Gen& theme, const std::string& page) {
        auto read = page.empty() ? themes_read.end() : themes_read.find(page);
        std::string name = read != themes_read.end() && in_folder(read->second, "/ppt/theme/theme", ".xml") &&
                                   read->second.rfind("/ppt/theme/themeOverride", 0) != 0 &&
                                   !build.package.has_part(read->second)
                               ? read->second
                               : build.next_name("/ppt/theme/theme", ".xml");
        Sink sink(build, name);
        build.add(name, ct::theme, theme_xml(sink, theme));
        build.relate(source, name, rel::theme);
        if (!page.empty()) themes_written.emplace(page, name);
        return name;
    };
    // Theme overrides and comments under the names they were read from where
    // those are free and of their folders (a copy of a page read, of another
    // page name, takes a new one).
    auto read_or_next = [&](const gen::GenObject& page, const gen::GenObject* slide, const char* note,
                            const char* prefix) {
        // A reserved name is closed to next_name() only, so the page it was read from can still
        // take it here while no part has it. The check of the whole prefix is stricter than
        // in_folder(), which looks at the folder alone.
        std::string read = kept::noted(page, note);
        return pages_read.count(parts::page_name(page, slide)) && in_folder(read, prefix, ".xml") &&
                       read.rfind(prefix, 0) == 0 && !build.package.has_part(read)
                   ? read
                   : build.next_name(prefix, ".xml");
    };
    auto add_override = [&](const std::string& source, const gen::GenObject& page, const gen::GenObject* slide) {
        if (!override_theme(page)) return;
        std::string name = read_or_next(page, slide, parts::kThemeOverrideName, "/ppt/theme/themeOverride");
        Sink sink(build, name);
        build.add(name, ct::theme_override, theme_override_xml(sink, page));
        build.relate(source, name, rel::theme_override);
    };
    std::string first_theme;
    for (const auto& [master, name] : names.masters) {
        std::vector<std::pair<uint64_t, std::string>> layout_ids;
        // Master and layout relate to each other. The ids from the master's side go into its
        // layout list, so the master's own markup is written after this loop.
        for (const Gen& layout : items_of(model::get(*master, field::LayoutDudeze))) {
            const std::string& layout_name = build.page_parts[layout.get()];
            layout_ids.emplace_back(parts::listed_id_of(*layout), build.relate(name, layout_name, rel::slide_layout));
            Sink sink(build, layout_name);
            build.relate(layout_name, name, rel::slide_master);
            build.add(layout_name, ct::layout, layout_xml(sink, build.warn, *layout));
            add_override(layout_name, *layout, nullptr);
        }
        std::string theme_name = add_theme(name, theme::master_theme_of(*master), parts::page_name(*master));
        if (first_theme.empty()) first_theme = theme_name;
        Sink sink(build, name);
        build.add(name, ct::master, master_xml(build, sink, *master, layout_ids));
    }

    // Slides and their notes (modern comments' names read left to them).
    for (const auto& [slide, name] : names.slides)
        if (std::string modern = kept::noted(*slide, parts::kModernCommentsName); !modern.empty()) build.reserve(modern);
    parts::NotesSizes notes_sizes;
    size_of(model::get(presentation, field::NotesSize).get(), notes_sizes.notes_width, notes_sizes.notes_height);
    model::slide_size(presentation, notes_sizes.slide_width, notes_sizes.slide_height);
    // The first layout of the first master that has one. It stays empty in a deck without layouts,
    // and a slide then gets no layout relationship.
    const std::string fallback_layout = names.layouts.empty() ? std::string() : names.layouts.front().second;
    int64_t place = 0;
    for (const auto& [slide, name] : names.slides) {
        Sink sink(build, name);
        // a slide's number is its place in the package
        ++place;
        // The slide's place is both limits of the range, so the one number that fits is the place
        // itself, 1 for the first slide.
        if (std::optional<int64_t> number = model::find(*slide, field::SlideNumber))
            within(*number, place, place, *slide, prop::SlideNumber, build.warn);
        Gen layout = model::get(*slide, field::LayoutSlide);
        // find() is used rather than indexing, which would add an empty entry for a layout that
        // has no part and make it look as if it had one.
        auto found = layout ? build.page_parts.find(layout.get()) : build.page_parts.end();
        if (found != build.page_parts.end()) {
            build.relate(name, found->second, rel::slide_layout);
        } else if (!fallback_layout.empty()) {
            build.warn("a slide on a layout of no master is written on the first layout");
            build.relate(name, fallback_layout, rel::slide_layout);
        }
        Gen manager = model::get(*slide, field::NotesSlideManager);
        if (Gen notes = manager ? model::get(*manager, field::NotesSlide) : nullptr) {
            const std::string& notes_name = build.page_parts[notes.get()];
            // A slide and its notes page relate to each other, and the notes page also to the
            // notes master, whose name was settled above for any deck that has notes pages.
            build.relate(name, notes_name, rel::notes_slide);
            Sink notes_sink(build, notes_name);
            build.relate(notes_name, names.notes_master, rel::notes_master);
            build.relate(notes_name, name, rel::slide);
            build.add(notes_name, ct::notes_slide, notes_xml(notes_sink, *notes, notes_master.get(), notes_sizes));
            add_override(notes_name, *notes, slide.get());
        }
        if (Bytes comments = parts::slide_comments_xml(presentation, *slide, build.warn); !comments.empty()) {
            std::string comments_name = read_or_next(*slide, nullptr, parts::kCommentsName, "/ppt/comments/comment");
            build.add(comments_name, ct::comments, std::move(comments));
            build.relate(name, comments_name, rel::comments);
        }
        std::string modern_id;
        if (Bytes modern = parts::slide_modern_comments_xml(presentation, *slide, build.warn); !modern.empty()) {
            std::string modern_name = kept::noted(*slide, parts::kModernCommentsName);
            // A copied slide can carry the same note as the slide it came from. The first one
            // written takes the name, and the other gets a number.
            if (modern_name.empty() || build.package.has_part(modern_name))
                modern_name = build.next_name("/ppt/comments/modernComment_", ".xml");
            build.add(modern_name, ct::modern_comments, std::move(modern));
            // The slide's markup contains this id in its extension list, so the comments part has
            // to be related before slide_xml() runs.
            modern_id = build.relate(name, modern_name, rel::modern_comments);
        }
        build.add(name, ct::slide, slide_xml(sink, build.warn, *slide, modern_id));
        add_override(name, *slide, nullptr);
    }
    Gen document_theme = model::get(presentation, field::MasterTheme);
    // a notes or handout master read sharing another master's theme part
    // shares the one written for it while it holds no theme of its own
    auto add_master_theme = [&](const std::string& source, const gen::GenObject* page) {
        // A notes master that the model does not hold is written with the document's theme.
        Gen theme = page ? theme::master_theme_of(*page) : document_theme;
        // Shared when the master's theme is the document's own and the noted name belongs to a
        // master whose theme was written above. Otherwise the search ends at end() and a theme
        // part is added.
        auto shared = page && theme == document_theme ? themes_written.find(kept::noted(*page, parts::kSharedTheme))
                                                      : themes_written.end();
        if (shared != themes_written.end())
            build.relate(source, shared->second, rel::theme);
        else
            add_theme(source, theme, page ? parts::page_name(*page) : std::string());
    };
    if (!names.notes_master.empty()) {
        Sink sink(build, names.notes_master);
        add_master_theme(names.notes_master, notes_master.get());
        build.add(names.notes_master, ct::notes_master,
                  notes_master_xml(sink, notes_master.get(), "p:notesMaster", notes_sizes));
    }
    if (!names.handout_master.empty()) {
        Sink sink(build, names.handout_master);
        add_master_theme(names.handout_master, handout_master.get());
        build.add(names.handout_master, ct::handout_master,
                  notes_master_xml(sink, handout_master.get(), "p:handoutMaster", notes_sizes));
    }
    // The presentation part relates the first master's theme. A deck without masters has none, so
    // the document's theme gets a part here.
    if (first_theme.empty()) first_theme = add_theme(main, document_theme, std::string());
    else build.relate(main, first_theme, rel::theme);
    if (Bytes authors = parts::comment_authors_xml(presentation); !authors.empty()) {
        build.add("/ppt/commentAuthors.xml", ct::comment_authors, std::move(authors));
        build.relate(main, "/ppt/commentAuthors.xml", rel::comment_authors);
    }
    if (Bytes authors = parts::authors_xml(presentation); !authors.empty()) {
        build.add("/ppt/authors.xml", ct::authors, std::move(authors));
        build.relate(main, "/ppt/authors.xml", rel::authors);
    }
    // The Sinks gather the styles while they write tables, so this has to come after the pages.
    std::vector<const gen::GenObject*> styled_tables;
    for (const auto& [preset, table] : build.table_styles) styled_tables.push_back(table);
    // none for a package read without one while no table is set to a style
    if (!styled_tables.empty() || model::get(presentation, field::TableStyles) ||
        kept::noted(presentation, "tableStyles/absent").empty()) {
        build.add("/ppt/tableStyles.xml", ct::table_styles, frames::table_styles_xml(styled_tables, presentation));
        build.relate(main, "/ppt/tableStyles.xml", rel::table_styles);
    }
    build.add("/ppt/presProps.xml", ct::pres_props, parts::pres_props_xml(presentation));
    build.relate(main, "/ppt/presProps.xml", rel::pres_props);
    // Made even if there turns out to be nothing to write, because the view writer may need it for
    // relationships while it builds the markup.
    Sink views_sink(build, "/ppt/viewProps.xml");
    if (Bytes views = parts::view_props_xml(presentation, views_sink, build.warn); !views.empty()) {
        build.add("/ppt/viewProps.xml", ct::view_props, std::move(views));
        build.relate(main, "/ppt/viewProps.xml", rel::view_props);
    }

    // The presentation part.
    XmlWriter xml;
    open_root(xml, "p:presentation");
    if (strict) xml.attr("conformance", "strict");
    // The schema's default is 1, so a deck that starts at 1 is written without the attribute.
    if (auto first = model::find(presentation, field::FirstSlideNumber); first && *first != 1) xml.attr("firstSlideNum", *first);
    if (parts::embeds_fonts(presentation)) xml.attr("embedTrueTypeFonts", "1");
    if (parts::subset_fonts(presentation)) xml.attr("saveSubsetFonts", "1");
    kept::write_attributes(xml, presentation, "root");
    // From here to the extensions the children follow the schema's fixed order: masters, notes
    // master, handout master, slides, sizes, smart tags, fonts, shows, photo album, customer data,
    // kinsoku, text style, verifier. A new element has to go in at its place.
    xml.open("p:sldMasterIdLst");
    for (const auto& [id, rid] : master_ids) {
        xml.open("p:sldMasterId");
        // As in a master's layout list, 0 stands for no id and the optional attribute is left out.
        // A slide's id below is required and is written in any case.
        if (id) xml.attr("id", id);
        xml.attr("r:id", rid).close();
    }
    xml.close();
    if (!notes_master_rid.empty())
        xml.open("p:notesMasterIdLst").open("p:notesMasterId").attr("r:id", notes_master_rid).close().close();
    if (!handout_rid.empty())
        xml.open("p:handoutMasterIdLst").open("p:handoutMasterId").attr("r:id", handout_rid).close().close();
    if (!slide_ids.empty()) {
        xml.open("p:sldIdLst");
        for (const auto& [id, rid] : slide_ids) xml.open("p:sldId").attr("id", id).attr("r:id", rid).close();
        xml.close();
    }
    // The numbers are the defaults for a presentation without a size. Only p:sldSz has a type
    // attribute in the schema, which the last argument asks for.
    write_size(xml, "p:sldSz", model::get(presentation, field::DudezEize).get(), 720, 540, true);
    write_size(xml, "p:notesSz", model::get(presentation, field::NotesSize).get(), 540, 720, false);
    kept::write(xml, main_sink, presentation, "smartTags");
    parts::write_embedded_fonts(xml, main_sink, presentation);
    // a show keeps its other slides when one is removed, and stays when it has none left
    kept::write_without_gone_pages(xml, main_sink, presentation, "custShowLst");
    kept::write(xml, main_sink, presentation, "photoAlbum");
    write_customer_data(xml, main_sink, presentation);
    kept::write(xml, main_sink, presentation, "kinsoku");
    if (Gen style = model::get(presentation, field::DefaultTextStyle))
        write_text_style(xml, main_sink, style.get(), "p:defaultTextStyle");
    parts::write_modify_verifier(xml, presentation);
    // Sections are an extension and join those kept as read in one p:extLst. The list is written
    // even if nothing was kept, as long as the deck has a section.
    kept::write_extensions(xml, main_sink, presentation, "extLst", "p:extLst",
                           !items_of(model::get(presentation, field::Sections)).empty(),
                           [&] { write_sections(xml, presentation, names.slides); });
    xml.close();
    build.add(main, main_content_type.c_str(), xml.finish());
    build.relate("/", main, rel::office_document);

    // Document properties.
    Gen properties = model::get(presentation, field::DocumentProperties);
    // An empty object takes the place of missing properties, so both property parts are written in
    // either case and the writers need no null test.
    auto empty = gen::make_object("Velmora.Dudeze.DocumentProperties");
    const gen::GenObject& p = properties ? *properties : *empty;
    build.add("/docProps/core.xml", ct::core, core_xml(p));
    // Goes past Build::relate() and its translation of the type. Core properties belong to the
    // packaging standard, whose names are the same in a strict package.
    build.package.relate("/", "/docProps/core.xml", rel::core_properties);
    build.add("/docProps/app.xml", ct::app, parts::app_xml(presentation, p));
    build.relate("/", "/docProps/app.xml", rel::extended_properties);
    if (Bytes custom = custom_xml(p); !custom.empty()) {
        build.add("/docProps/custom.xml", ct::custom, std::move(custom));
        build.relate("/", "/docProps/custom.xml", rel::custom_properties);
    }
    // What the package does not hold.
    auto has_items = [](const Gen& holder, const char* name) {
        Gen list = holder ? property(*holder, name) : nullptr;
        return list && list->item_count() > 0;
    };
    // has_items() takes a shared pointer to a non-const object, so one is made from the
    // presentation. It is only read from. The presentation must be owned by a shared_ptr, or
    // shared_from_this() throws.
    Gen self = std::const_pointer_cast<gen::GenObject>(presentation.shared_from_this());
    // Held in a local because `vba` below points into it.
    const gen::Value read_vba = presentation.get(parts::kReadVbaProject);
    // A project with modules in the model comes first: it is reported and not written, and the
    // bytes read are not used in its place, as they may no longer match the modules.
    if (has_items(model::get(presentation, field::VbaProject), prop::Modules)) {
        build.warn("VBA projects are not written: their binary form is the stand-in's own");
    } else if (const Bytes* vba = std::get_if<Bytes>(&read_vba)) {
        // the project read goes to a package of macros only, as PowerPoint leaves it out of others
        const bool macros = main_content_type == ct::macro_presentation_main ||
                            main_content_type == ct::macro_slideshow_main ||
                            main_content_type == ct::macro_template_main;
        if (macros) {
            build.package.add_part("/ppt/vbaProject.bin", ct::vba_project, *vba);
            build.relate(main, "/ppt/vbaProject.bin", rel::vba_project);
        } else {
            build.warn("a VBA project is not written to a package without macros");
        }
    }
    if (has_items(self, prop::DigitalSignatures))
        build.warn("digital signatures are not written: they sign the stand-in's own document");
    // a package written anew is not the one they signed
    if (!kept::noted(presentation, "signatures").empty())
        build.warn("digital signatures read are not written: they sign the package as read");
    Gen protection = model::get(presentation, field::ProtectionManager);
    // Protection with a kept verifier is left out of the warning, since the presentation part has
    // a place for that verifier.
    if (protection && protection->has(prop::WriteProtection) && !presentation::kept_verifier(*protection))
        build.warn("write protection is not written: the package holds no password verifier");
    parts::warn_unheld(presentation, build.warn);
    // Asked after the last part has been written, so the count covers the text of the whole
    // package.
    if (repairs.count()) build.warn("characters XML cannot hold are written as U+FFFD");
    // The writer of kept parts is finished before the package is, because its functions add parts
    // and relationships to the package.
    if (build.kept) build.kept->finish();
    return build.package.finish();
}
}  // namespace velmora::standin::ooxml
