// Reading a PresentationML package into a presentation: every page object
// first (masters, layouts, slides, notes), then their contents through the
// DrawingML readers, then the theme and the document properties.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include "presentation/document/presentation_model.h"
#include "presentation/fill/colour_model.h"
#include "presentation/fonts/presentation_fonts.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/graphic_frame.h"
#include "presentation/ooxml/graphic_zoom.h"
#include "presentation/ooxml/kept_parts.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/theme/default_styles.h"
#include "presentation/ooxml/package_types.h"
#include "presentation/ooxml/pptx_custom_data.h"
#include "presentation/ooxml/pptx_dispatch.h"
#include "presentation/ooxml/pptx_parts.h"
#include "presentation/ooxml/pptx_notes.h"
#include "presentation/model/access.h"
#include "presentation/theme/theme_model.h"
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
using model::property;

// These three bounds split the page ids into two half-open ranges, [256, 2^31) for slides and
// [2^31, 2^32) for masters and layouts. So 2147483647 is the last id a slide may hold and
// 2147483648 the first a master may. new_page and listed_id both pick their range from these, and
// must agree on it.
constexpr uint64_t kMasterFirst = uint64_t{1} << 31;
constexpr uint64_t kIdEnd = uint64_t{1} << 32;
constexpr uint64_t kSlideFirst = 256;

// The state of one read, shared by reference with each Source made during it. It maps part names
// to pages, holds the parsed trees, and records what has been followed, so that whatever was not
// followed can be kept at the end. It must outlive the Sources and the nodes taken from its
// documents.
struct Load {
    const PackageReader& package;
    parts::Warnings warn;
    bool strict = false;
    std::map<std::string, Gen> pages;  // part name -> page
    // Owns the trees that root_of and look_into parse. Nodes handed out refer into them, so an
    // entry is erased only after the node held on it has been reset. An entry may also be null: a
    // lookup that found no part leaves one behind, and the next lookup tries the part again.
    std::map<std::string, std::unique_ptr<XmlDocument>> documents;
    // keep_unfollowed hands these sets to the keeper as the relationships already dealt with. A
    // reader that takes in a relationship must therefore go through related or first_of, or the
    // part is also kept as unread.
    std::map<std::string, std::set<std::string>> followed;  // relationship ids read, by source part
    std::set<std::string> modelled;  // the parts the model reads: the presentation and its pages
    // each medium read, in the order read: its bytes' fingerprint and its part (parts of the same bytes each)
    std::vector<std::pair<std::string, std::string>> media_names;
    std::set<std::pair<std::string, std::string>> media_seen;
    // The pair of fingerprint and part is what counts as a duplicate. One part read twice under
    // the same fingerprint gives one entry, while two parts of equal bytes give two. The set is
    // given a copy of `print` first, because the string is moved into the list afterwards.
    void read_medium(std::string print, const std::string& part) {
        if (media_seen.emplace(print, part).second) media_names.emplace_back(std::move(print), part);
    }
    std::unique_ptr<parts::PartKeeper> kept;

    Load(const PackageReader& reader, const Warn& w) : package(reader), warn(w) {}

    // What keeps parts as read, one for the load: a part many relate is kept once.
    parts::PartKeeper& keeper() {
        // Made on first use, which falls after read_package has settled `strict` and registered
        // the pages. Making it earlier would hand it a `strict` that may still change. Page names
        // are looked up through the callback when they are asked for, not when the keeper is made.
        if (!kept)
            kept = std::make_unique<parts::PartKeeper>(
                package, modelled, strict, [this](const std::string& part) { return page_name(part); },
                [this](std::string_view what) { warn(what); });
        return *kept;
    }

    // The page read from `part`, one of the parts the model reads.
    void add_page(const std::string& part, Gen page) {
        // The two containers are filled together. `pages` finds the page by its part, and
        // `modelled` is what the keeper is given to tell the model's own parts from those it has
        // to keep.
        pages[part] = std::move(page);
        modelled.insert(part);
    }

    // The page of part `part` as kept relationships name it (empty: none).
    std::string page_name(const std::string& part) {
        auto found = pages.find(part);
        if (found == pages.end()) return {};
        const Gen& page = found->second;
        if (page->type_name() != "Velmora.Dudeze.NotesSlide") return parts::page_name(*page);
        // A notes page is named through the slide that owns it, and holds no link used here to
        // find that slide, so the slides are searched for the one whose notes manager holds this
        // page. Notes that no slide holds get the empty name.
        for (const auto& [name, slide] : pages) {
            Gen manager = slide->type_name() == "Velmora.Dudeze.Slide" ? model::get(*slide, field::NotesSlideManager) : nullptr;
            if (manager && model::get(*manager, field::NotesSlide) == page) return parts::page_name(*page, slide.get());
        }
        return {};
    }

    // A part parsed once; its root must be `root` of the presentation namespace.
    XmlNode root_of(const std::string& part, const char* root, const char* what) {
        // The reference stays valid while the map grows, so the slot can be filled after the
        // lookup. The lines after each corrupt_package call rely on it not returning. The root is
        // checked on cached documents too, as the same part may be asked for under another root
        // name.
        auto& held = documents[part];
        if (!held) {
            auto data = package.find_part(part);
            if (!data) corrupt_package(std::string("the ") + what + " " + part + " is missing");
            held = std::make_unique<XmlDocument>(strict ? parts::translate_names(*data, false) : *data, part);
        }
        XmlNode node = held->root();
        if (!node.is(ns::p, root)) corrupt_package("the part " + part + " is no " + what);
        return node;
    }

    // Null: none, or one that left the package.
    const Relationship* related(const std::string& source, std::string_view id) {
        // The id is recorded before the lookup, so one that resolves to nothing still counts as
        // followed. External relationships are returned as well, which is why callers that want a
        // part test `external` before they use the target.
        followed[source].insert(std::string(id));
        const Relationship* r = package.find_relationship(source, id);
        if (r && !r->external && r->target.empty()) return nullptr;
        return r;
    }
    // Takes the first internal relationship of the type in the package's order and marks only that
    // one as followed. A second one of the same type stays unfollowed and goes to keep_unfollowed.
    // External ones and ones without a target are passed over, so callers can look the target up
    // directly.
    std::optional<Relationship> first_of(const std::string& source, const char* type) {
        for (const Relationship& r : package.relationships(source))
            if (!r.external && !r.target.empty() && parts::same_type_name(r.type, type)) {
                followed[source].insert(r.id);
                return r;
            }
        return std::nullopt;
    }
};

// The package as seen from one part: relationship ids are resolved against m_name, so the same id
// may name different parts in two Sources. It holds nothing but that name and the Load, which
// makes it cheap to create for a single call, and what one Source follows or reads is seen by the
// others.
class Source : public PartSource {
public:
    Source(Load& load, std::string name) : m_load(load), m_name(std::move(name)) {}

    std::string_view part_name() const override { return m_name; }

    // Gives the part's bytes unpacked, or nullopt for an unknown id, an external target or a part
    // the package does not hold. The two out parameters may be null and are written only once the
    // part has been found.
    std::optional<Bytes> related_part(std::string_view id, std::string* content_type, std::string* part_name) override {
        auto r = m_load.related(m_name, id);
        if (!r || r->external) return std::nullopt;
        auto data = m_load.package.find_part(r->target);
        if (!data) return std::nullopt;
        if (content_type) *content_type = m_load.package.content_type(r->target);
        if (part_name) *part_name = r->target;
        // rfind with position 0 can match only at the start, so this is a prefix test that does
        // not search the whole name. The fingerprint is taken of the bytes as the package holds
        // them, before any translation of names.
        if (r->target.rfind(parts::kMediaFolder, 0) == 0 || r->target.rfind(parts::kEmbeddingsFolder, 0) == 0)
            m_load.read_medium(kept::fingerprint(*data), r->target);
        // The length test comes first because size() - 4 would wrap round for a shorter name. For
        // "/a.xml", six characters, the comparison starts at 2 and finds ".xml". Parts of other
        // extensions are returned untranslated even in a strict package.
        if (m_load.strict && r->target.size() > 4 && r->target.compare(r->target.size() - 4, 4, ".xml") == 0)
            return parts::translate_names(*data, false);
        return data;
    }

    // Gives the bytes still packed, which is possible only where they need no translation. Strict
    // packages, media, unknown ids and external targets therefore go to the base class. An
    // embedding is recorded under its packed key, since its unpacked bytes are not at hand here.
    std::optional<Bytes> related_packed_part(std::string_view id) override {
        auto r = m_load.related(m_name, id);
        if (!r || r->external || m_load.strict || r->target.rfind(parts::kMediaFolder, 0) == 0)
            return PartSource::related_packed_part(id);
        std::optional<Bytes> data = m_load.package.find_packed_part(r->target);
        if (data && r->target.rfind(parts::kEmbeddingsFolder, 0) == 0) m_load.read_medium(packed_key(*data), r->target);
        return data;
    }

    // Unlike related_packed_part, this one serves media as well as embeddings and reports the
    // part's name and content type. In a strict package, or without an internal target, the base
    // class answers. The out parameters are left alone when the part is missing.
    std::optional<Bytes> related_packed_medium(std::string_view id, std::string* part_name,
                                              std::string* content_type) override {
        auto r = m_load.related(m_name, id);
        if (!r || r->external || m_load.strict) return PartSource::related_packed_medium(id, part_name, content_type);
        std::optional<Bytes> data = m_load.package.find_packed_part(r->target);
        if (!data) return std::nullopt;
        if (part_name) *part_name = r->target;
        if (content_type) *content_type = m_load.package.content_type(r->target);
        if (r->target.rfind(parts::kMediaFolder, 0) == 0 || r->target.rfind(parts::kEmbeddingsFolder, 0) == 0)
            m_load.read_medium(packed_key(*data), r->target);
        return data;
    }

    // The new Source resolves ids from the related part's own relationships. That the part exists
    // is not checked here; a missing one shows when something is asked of it.
    std::unique_ptr<PartSource> source_of(std::string_view id) override {
        auto r = m_load.related(m_name, id);
        if (!r || r->external) return nullptr;
        return std::make_unique<Source>(m_load, r->target);
    }

    std::optional<std::string> external_target(std::string_view id) override {
        auto r = m_load.related(m_name, id);
        if (!r || !r->external) return std::nullopt;
        return r->target;
    }

    std::string relationship_type(std::string_view id) override {
        auto r = m_load.related(m_name, id);
        return r ? parts::translate_name(r->type, false) : std::string();
    }

    // Finds only pages registered by then. read_package registers the masters, layouts, slides and
    // notes before it reads any contents, so a link on the first slide can already reach the last
    // one.
    std::shared_ptr<gen::GenObject> related_page(std::string_view id) override {
        auto r = m_load.related(m_name, id);
        if (!r || r->external) return nullptr;
        auto found = m_load.pages.find(r->target);
        return found == m_load.pages.end() ? nullptr : found->second;
    }

    // Compares with the id the model's slide holds, not with the presentation part's list. The two
    // can differ for a page whose id was already taken, which is why read_package settles clashes
    // before it reads contents.
    std::shared_ptr<gen::GenObject> slide_with_id(int64_t id) override {
        for (const auto& [name, page] : m_load.pages)
            if (page->type_name() == "Velmora.Dudeze.Slide" && static_cast<int64_t>(model::slide_id_of(*page)) == id)
                return page;
        return nullptr;
    }

    // The sections belong to the document, so the first slide met is enough to reach them and the
    // loop returns after it either way. The match is on the GUID's bytes, the form in which
    // read_sections stores the id, so how the text was written plays no part in the comparison.
    std::shared_ptr<gen::GenObject> section_with_id(std::string_view guid) override {
        std::optional<Bytes> id = parts::guid_bytes(guid);
        if (!id) return nullptr;
        for (const auto& [name, page] : m_load.pages) {
            if (page->type_name() != "Velmora.Dudeze.Slide") continue;
            Gen document = model::document_holding(*page);
            Gen sections = document ? model::get(*document, field::Sections) : nullptr;
            for (const Gen& section : sections ? model::objects(*sections) : std::vector<Gen>{})
                if (section->get(prop::SectionId) == gen::Value(*id)) return section;
            return nullptr;
        }
        return nullptr;
    }

    // Does not mark the relationship as followed, so a part looked into is still kept as read. The
    // tree is held in the Load's documents, which is what keeps `root` usable after the return.
    // Only the first relationship of the type counts: if its part is missing the answer is null,
    // with no second try.
    std::unique_ptr<PartSource> look_into(std::string_view type, XmlNode& root) override {
        for (const Relationship& r : m_load.package.relationships(m_name)) {
            if (r.external || r.target.empty() || !parts::same_type_name(r.type, type)) continue;
            auto& held = m_load.documents[r.target];
            if (!held) {
                auto data = m_load.package.find_part(r.target);
                if (!data) return nullptr;
                held = std::make_unique<XmlDocument>(*data, r.target);
            }
            root = held->root();
            return std::make_unique<Source>(m_load, r.target);
        }
        return nullptr;
    }

    bool relates_further(std::string_view id) override {
        auto r = m_load.related(m_name, id);
        return r && !r->external && !m_load.package.relationships(r->target).empty();
    }

    std::shared_ptr<gen::GenObject> kept_relationship(std::string_view id) override {
        auto r = m_load.related(m_name, id);
        return r ? m_load.keeper().relation(*r) : nullptr;
    }

    // Goes over the relationships directly instead of through first_of, so nothing is marked as
    // followed. The first internal one of the type is handed to the keeper.
    std::shared_ptr<gen::GenObject> kept_of_type(std::string_view type) override {
        for (const Relationship& r : m_load.package.relationships(m_name))
            if (!r.external && parts::same_type_name(r.type, type)) return m_load.keeper().relation(r, 1);  // below the pages
        return nullptr;
    }

    // Keeps a part with what it relates instead of reading it now. Null comes back when that
    // cannot be done: an unknown id or external target, a strict package, or a part the keeper
    // does not keep whole. pack_embeddings has to come before relation, which is the call that
    // takes the parts in.
    std::shared_ptr<gen::GenObject> kept_for_later(std::string_view id) override {
        auto r = m_load.related(m_name, id);
        if (!r || r->external || m_load.strict || !m_load.keeper().keeps_whole(r->target)) return nullptr;
        m_load.keeper().pack_embeddings();  // a workbook is read when its cells are
        Gen kept = m_load.keeper().relation(*r);
        // the embeddings and media it relates keep their names when written again
        std::vector<Gen> pending{kept ? model::get(*kept, field::KeptPart) : nullptr};
        // Walks the kept parts with a stack of its own rather than by recursion. The first entry
        // may be null, when nothing was kept, and then has no relations to visit. Only related
        // parts have their names tested; the part that was asked for does not.
        while (!pending.empty()) {
            Gen part = std::move(pending.back());
            pending.pop_back();
            Gen relations = part ? model::get(*part, field::KeptParts) : nullptr;
            for (const Gen& relation : relations ? model::objects(*relations) : std::vector<Gen>{})
                if (Gen target = model::get(*relation, field::KeptPart)) {
                    std::string name = utf16_to_utf8(model::get(*target, field::KeptName));
                    if (name.rfind(parts::kEmbeddingsFolder, 0) == 0 || name.rfind(parts::kMediaFolder, 0) == 0) {
                        const Bytes& data = model::get(*target, field::KeptData);
                        // The key has to match the form in which the bytes are held: packed data
                        // goes through packed_key and plain data through fingerprint, as in the
                        // methods that read media directly.
                        m_load.read_medium(model::get(*target, field::KeptPacked) ? packed_key(data) : kept::fingerprint(data), name);
                    }
                    pending.push_back(target);
                }
        }
        return kept;
    }

    void warn(std::string_view what) override { m_load.warn(what); }

private:
    Load& m_load;
    std::string m_name;
};

// A page made of its .NET class, with the id the package gives it when that
// id is of the page's range and not held yet.
Gen new_page(model::Presentation& document, std::set<uint64_t>& ids, const char* type, std::optional<int64_t> id,
             bool master) {
    Gen page = gen::make_object(type);
    uint64_t first = master ? kMasterFirst : kSlideFirst, end = master ? kIdEnd : kMasterFirst;
    // The lower bound is tested on the signed value first, so a negative id is rejected before the
    // cast could turn it into a huge one. The insert comes last and decides duplicates: of two
    // slides listed as 256 the first gets the id, and the second keeps what it was made with until
    // read_package settles clashes.
    if (id && *id >= static_cast<int64_t>(first) && static_cast<uint64_t>(*id) < end &&
        ids.insert(static_cast<uint64_t>(*id)).second) {
        if (auto* typed = dynamic_cast<model::Page*>(page.get())) typed->set_slide_id(static_cast<uint64_t>(*id));
        // Tells the document that the id is in use, so that ids it gives out later can stay clear
        // of it.
        document.saw_slide_id(static_cast<uint64_t>(*id));
    }
    return page;
}

// The id an id list gives a page, of the page's range: required of a slide;
// a master or layout listed without one is given a fresh one.
std::optional<int64_t> listed_id(const XmlNode& entry, bool master) {
    // A missing id is allowed only here, for masters and layouts. A slide without one falls
    // through to the test below and is reported as damage. So are a slide with id 255 and a layout
    // with id 300, since layouts share the masters' range.
    if (master && !entry.attr("id")) return std::nullopt;
    auto id = entry.int_attr("id");
    uint64_t first = master ? kMasterFirst : kSlideFirst, end = master ? kIdEnd : kMasterFirst;
    if (!id || *id < static_cast<int64_t>(first) || static_cast<uint64_t>(*id) >= end)
        corrupt_package("a page's id is missing or outside its range");
    return id;
}

// One warning per kind of child element of `root` the reader does not take in.
void warn_unread(Load& load, const XmlNode& root, std::initializer_list<const char*> read) {
    for (XmlNode child : root.children()) {
        std::string_view name = child.local_name();
        // The namespace has to match as well as the name, so an extension element that shares a
        // name with a known one is still reported. Callers pass every element that is read
        // anywhere in the import, not just the ones taken by the code next to the call.
        bool known = child.namespace_uri() == ns::p &&
                     std::any_of(read.begin(), read.end(), [&](const char* r) { return name == r; });
        if (!known) load.warn("<" + std::string(name) + "> of <" + std::string(root.local_name()) + "> parts is not read");
    }
}

// A page without a name attribute keeps the name it was made with. For a slide this runs only when
// its contents are read, because its tree does not exist before that.
void name_page(gen::GenObject& page, const XmlNode& root) {
    XmlNode common = root.child(ns::p, "cSld");
    if (auto name = common.attr("name")) page.set(prop::Name, utf8_to_utf16(*name));
}

// Packs the two doubles, width first, into the 16 bytes in which the model holds a size. For 960
// by 540 points, bytes 0 to 7 hold 960.0 and bytes 8 to 15 hold 540.0, in the machine's own byte
// order.
gen::Value size_record(double width, double height) {
    const double record[2] = {width, height};
    const auto* bytes = reinterpret_cast<const uint8_t*>(record);
    return Bytes(bytes, bytes + sizeof record);
}

// A size element's extent in points; nullopt when absent, corrupt when damaged.
std::optional<std::pair<double, double>> extent_of(const XmlNode& size, const char* what) {
    if (!size) return std::nullopt;
    auto cx = size.int_attr("cx"), cy = size.int_attr("cy");
    // Positive, and within four times the schema's largest page (56 inches):
    // other producers write sizes past the schema's bounds.
    constexpr int64_t kLargest = 4 * 51206400;
    // The bound is 204825600 EMU, or 224 inches at 914400 to the inch. Both extents have to be
    // present and above zero, so what is returned is a usable size, and an absent element is the
    // only way to get nullopt.
    if (!cx || !cy || *cx <= 0 || *cy <= 0 || *cx > kLargest || *cy > kLargest)
        corrupt_package(std::string("the ") + what + " is damaged");
    return std::make_pair(parts::points(*cx), parts::points(*cy));
}

// ---------------------------------------------------------------- contents

void read_background(const XmlNode& common, Source& source, gen::GenObject& page) {
    XmlNode bg = common.child(ns::p, "bg");
    if (!bg) return;
    XmlNode properties = bg.child(ns::p, "bgPr");
    Gen background = model::collection(page, prop::Background, "Velmora.Dudeze.Background");
    // When both elements are present, bgPr wins and the reference is ignored. With neither, the
    // background keeps the type it was made with, as the code below returns before it sets one.
    if (XmlNode reference = bg.child(ns::p, "bgRef"); reference && !properties) {
        background->set(prop::Type, en::BackgroundType::Themed);
        std::optional<int64_t> index = reference.int_attr("idx");
        // An index outside 0 to 65535 leaves StyleIndex unset, but the background stays themed and
        // its colour is still read.
        if (index && *index >= 0 && *index <= UINT16_MAX) model::set(*background, field::StyleIndex, static_cast<uint64_t>(*index));
        dml::read_colour(reference, *model::collection(*background, prop::StyleColor, "Velmora.Dudeze.ColorFormat"), source);
        return;
    }
    if (!properties) return;
    background->set(prop::Type, en::BackgroundType::OwnBackground);  // its own
    Gen fill_format = model::collection(*background, prop::FillFormat, "Velmora.Dudeze.FillFormat");
    read_fill(properties, source, *fill_format);
}

// The shape tree's own non-visual properties, written back as read while
// they hold the id the writer gives the tree.
void keep_tree_properties(const XmlNode& tree, Source& source, gen::GenObject& page) {
    XmlNode nv = tree.child(ns::p, "nvGrpSpPr");
    // An absent id gives nullopt, which does not equal 1, so tree properties without an id are not
    // kept either.
    if (nv.child(ns::p, "cNvPr").int_attr("id") == std::optional<int64_t>(1)) kept::keep(page, "spTree/nvGrpSpPr", {nv}, source);
}

// Returns the page's shapes by the ids they have in the part. Timelines and modern comments refer
// to shapes by those ids, so read_package passes the map on to their readers. A part without a
// page or a shape tree is damage, not an empty page.
std::map<int64_t, Gen> read_tree(const XmlNode& root, Source& source, gen::GenObject& page) {
    XmlNode common = root.child(ns::p, "cSld");
    if (!common) corrupt_package("the part " + std::string(source.part_name()) + " has no page");
    read_background(common, source, page);
    XmlNode tree = common.child(ns::p, "spTree");
    if (!tree) corrupt_package("the part " + std::string(source.part_name()) + " has no shape tree");
    keep_tree_properties(tree, source, page);
    Gen shapes = model::collection(page, prop::Shapes, "Velmora.Dudeze.ShapeCollection");
    std::map<int64_t, Gen> by_id;
    {
        // The inner block bounds the lifetime of `charts`, which ends after the last shape is read
        // and before the customer data and controls are. Moving the declaration out of the block
        // would change when the charts are read.
        frames::ChartsReadLater charts;  // read once the page's shapes are
        read_shapes(tree, source, *shapes, by_id);
    }
    read_customer_data(common.child(ns::p, "custDataLst"), source, page);
    parts::read_controls(common, source, page);
    return by_id;
}

// The notes text (the body placeholder's text frame) and the page's own
// shapes (the slide image and the header and footer placeholders are the
// page's layout).
void read_notes(const XmlNode& root, Source& source, gen::GenObject& notes) {
    XmlNode common = root.child(ns::p, "cSld");
    read_background(common, source, notes);
    XmlNode tree = common.child(ns::p, "spTree");
    keep_tree_properties(tree, source, notes);
    // Looks for the first body placeholder that has a text body and stops there. A placeholder
    // without a type counts as "obj", the schema's default, and so is not taken for the notes
    // text.
    for (XmlNode shape : tree.children(ns::p, "sp")) {
        XmlNode ph = shape.child(ns::p, "nvSpPr").child(ns::p, "nvPr").child(ns::p, "ph");
        if (ph && ph.attr("type").value_or("obj") == "body")
            if (XmlNode body = shape.child(ns::p, "txBody")) {
                Gen frame = model::collection(notes, prop::NotesTextFrame, "Velmora.Dudeze.TextFrame");
                read_text_body(body, source, *frame);
                break;
            }
    }
    Gen shapes = model::collection(notes, prop::Shapes, "Velmora.Dudeze.ShapeCollection");
    std::map<int64_t, Gen> by_id;
    read_shapes(tree, source, *shapes, by_id);
    std::vector<Gen> own, placeholders;
    // read_shapes above took in every shape of the tree, the body placeholder among them, so the
    // placeholders are sorted out here. Both lists keep the order of the tree. Only the page's own
    // shapes go back into the collection; the placeholders are handed over separately.
    for (const Gen& shape : model::objects(*shapes))
        (model::get(*shape, field::Placeholder) ? placeholders : own).push_back(shape);
    model::set_objects(*shapes, own);
    parts::keep_notes_placeholders(notes, placeholders);
    read_customer_data(common.child(ns::p, "custDataLst"), source, notes);
}

// ---------------------------------------------------------------- the theme

constexpr std::pair<const char*, const char*> kSchemeSlots[] = {
    {"dk1", prop::Dark1},         {"lt1", prop::Light1},        {"dk2", prop::Dark2},         {"lt2", prop::Light2},
    {"accent1", prop::Accent1},   {"accent2", prop::Accent2},   {"accent3", prop::Accent3},   {"accent4", prop::Accent4},
    {"accent5", prop::Accent5},   {"accent6", prop::Accent6},   {"hlink", prop::Hyperlink},   {"folHlink", prop::FollowedHyperlink},
};

// `name` is the slot in the font scheme, Major or Minor. Without the element nothing is created or
// changed, which lets an override theme leave out either one.
void read_fonts(const XmlNode& fonts, gen::GenObject& scheme, const char* name) {
    if (!fonts) return;
    Gen held = model::collection(scheme, name, "Velmora.Dudeze.Fonts");
    constexpr std::pair<const char*, const char*> kSlots[] = {
        {"latin", prop::LatinFont}, {"ea", prop::EastAsianFont}, {"cs", prop::ComplexScriptFont}};
    for (const auto& [element, slot] : kSlots) {
        XmlNode node = fonts.child(ns::a, element);
        auto typeface = node.attr("typeface");
        // An empty typeface leaves the slot unset. The element's other attributes are kept all the
        // same, tied to the empty name in that case.
        if (typeface && !typeface->empty()) held->set(slot, ObjectPtr(fonts::new_font_data(utf8_to_utf16(*typeface))));
        // its panose, pitch family and character set, while it names the typeface read
        if (node) kept::keep_attributes(*held, std::string("font/") + element, node, {"typeface"}, typeface.value_or(""));
    }
    kept::keep(*held, "font/script", fonts.children(ns::a, "font"));  // the typefaces of other scripts
}

// A colour scheme element: its name and its twelve colours.
void read_colour_scheme(PartSource& source, const XmlNode& colours, gen::GenObject& scheme) {
    if (auto name = colours.attr("name")) scheme.set(prop::Name, utf8_to_utf16(*name));
    for (const auto& [element, slot] : kSchemeSlots) {
        XmlNode holder = colours.child(ns::a, element);
        // Three outcomes follow. A colour that can be read is stored, a slot whose element is
        // there but holds another kind of colour gives a warning, and a slot without an element is
        // passed over silently. In the last two cases the scheme keeps the colour it had.
        std::optional<fill::Argb> colour = parts::read_rgb(holder);
        if (!colour) {
            if (holder) source.warn("theme colours other than RGB and system colours are not read");
            continue;
        }
        Gen format = model::collection(scheme, slot, "Velmora.Dudeze.ColorFormat");
        parts::store_rgb(*format, *colour);
        // a system colour stays one while the scheme gives the colour it last had
        if (XmlNode system = holder.child(ns::a, "sysClr"))
            kept::keep(scheme, std::string("clrScheme/") + slot, {system}, fill::rgb_hex(*colour));
    }
}

// The format scheme's style lists: fills, lines, effects (with their 3-D
// scenes), background fills, each in the file's order and in place of a new
// theme's.
void read_style_lists(const XmlNode& format, PartSource& source, gen::GenObject& scheme) {
    // Empties a list before it is filled, even when the file has no such list. Without this, a new
    // theme's own styles would stay in front of the ones read, and style indexes would point at
    // the wrong entries.
    auto emptied = [&](const char* name, const char* type) {
        Gen styles = model::collection(scheme, name, type);
        styles->set_items({});
        return styles;
    };
    auto fills = [&](const char* list, const char* name) {
        Gen styles = emptied(name, "Velmora.Dudeze.Theme.FillFormatCollection");
        for (const XmlNode& node : format.child(ns::a, list).children(ns::a)) {
            Gen fill = gen::make_object("Velmora.Dudeze.FillFormat");
            // An element that read_fill_element does not take as a fill adds nothing, so a list
            // can end up shorter than the file's. The count taken at the end of this function
            // notices that.
            if (read_fill_element(node, source, *fill)) styles->add_item(ObjectPtr(fill));
        }
    };
    fills("fillStyleLst", prop::FillStyles);
    Gen lines = emptied(prop::LineStyles, "Velmora.Dudeze.Theme.LineFormatCollection");
    for (const XmlNode& node : format.child(ns::a, "lnStyleLst").children(ns::a, "ln")) {
        Gen line = gen::make_object("Velmora.Dudeze.LineFormat");
        read_line(node, source, *line);
        lines->add_item(ObjectPtr(line));
    }
    Gen effects = emptied(prop::EffectStyles, "Velmora.Dudeze.Theme.EffectStyleCollection");
    for (const XmlNode& node : format.child(ns::a, "effectStyleLst").children(ns::a, "effectStyle")) {
        Gen style = gen::make_object("Velmora.Dudeze.Theme.EffectStyle");
        Gen effect = model::collection(*style, prop::EffectFormat, "Velmora.Dudeze.EffectFormat");
        if (XmlNode list = node.child(ns::a, "effectLst")) dml::read_effects(list, source, *effect);
        dml::read_three_d(node, source, *style);
        effects->add_item(ObjectPtr(style));
    }
    fills("bgFillStyleLst", prop::BackgroundFillStyles);
    // a list read short of the three styles a new theme holds (or none) is written as read
    for (auto [list, name] : {std::pair{"fillStyleLst", prop::FillStyles}, std::pair{"lnStyleLst", prop::LineStyles},
                              std::pair{"effectStyleLst", prop::EffectStyles},
                              std::pair{"bgFillStyleLst", prop::BackgroundFillStyles}}) {
        Gen styles = model::property(scheme, name);
        std::size_t held = styles ? styles->item_count() : 0;
        // The note records how many styles were read, or that the list was missing. With two fills
        // read, "fmtScheme/fillStyleLst" is noted as "2"; with no such element it is noted as
        // "absent". Lists of three or more get no note.
        if (held < theme::kDefaultStyles)
            kept::note(scheme, std::string("fmtScheme/") + list, format.child(ns::a, list) ? std::to_string(held) : "absent");
    }
}

}  // namespace

// Used for a whole theme's themeElements and for an override's root alike, since both hold the
// same three schemes. Each scheme is taken on its own, and one that is absent is not created, so
// an override may carry just one of them.
void read_theme_schemes(const XmlNode& elements, PartSource& source, gen::GenObject& theme) {
    if (XmlNode colours = elements.child(ns::a, "clrScheme"))
        read_colour_scheme(source, colours, *model::collection(theme, theme::kColorScheme, "Velmora.Dudeze.Theme.ColorScheme"));
    if (XmlNode fonts = elements.child(ns::a, "fontScheme")) {
        Gen scheme = model::collection(theme, theme::kFontScheme, "Velmora.Dudeze.Theme.FontScheme");
        if (auto name = fonts.attr("name")) scheme->set(prop::Name, utf8_to_utf16(*name));
        read_fonts(fonts.child(ns::a, "majorFont"), *scheme, prop::Major);
        read_fonts(fonts.child(ns::a, "minorFont"), *scheme, prop::Minor);
    }
    if (XmlNode format = elements.child(ns::a, "fmtScheme")) {
        Gen scheme = model::collection(theme, theme::kFormatScheme, "Velmora.Dudeze.Theme.FormatScheme");
        if (auto name = format.attr("name")) scheme->set(prop::Name, utf8_to_utf16(*name));
        read_style_lists(format, source, *scheme);
    }
}

namespace {

void read_schemes(Load& load, const std::string& part, const XmlNode& elements, gen::GenObject& theme) {
    Source source(load, part);
    read_theme_schemes(elements, source, theme);
}

void read_theme(Load& load, const std::string& part, gen::GenObject& theme) {
    auto data = load.package.find_part(part);
    // A missing theme part is not treated as damage: `theme` keeps what it was made with and the
    // read goes on. A part that is there but holds something else is damage, by the root test
    // below.
    if (!data) {
        load.warn("a theme part is missing");
        return;
    }
    XmlDocument doc(load.strict ? parts::translate_names(*data, false) : *data, part);
    XmlNode root = doc.root();
    if (!root.is(ns::a, "theme")) corrupt_package("the part " + part + " is no theme");
    if (auto name = root.attr("name")) theme.set(prop::Name, utf8_to_utf16(*name));
    // The schemes are read through a Source on the theme part itself, so ids in its fills, such as
    // pictures, resolve against the theme's relationships and not against those of the master that
    // relates it.
    read_schemes(load, part, root.child(ns::a, "themeElements"), theme);
    {
        Source source(load, part);
        kept::keep(theme, "objectDefaults", {root.child(ns::a, "objectDefaults")}, source);
        // the optional lists a theme was read without stay left out while empty
        for (const char* list : {"objectDefaults", "extraClrSchemeLst"})
            if (!root.child(ns::a, list)) kept::note(theme, std::string(list) + "/absent", "read");
        kept::keep(theme, "custClrLst", {root.child(ns::a, "custClrLst")}, source);
        kept::keep_extensions(theme, "extLst", root.child(ns::a, "extLst"), source);
    }
    if (XmlNode list = root.child(ns::a, "extraClrSchemeLst")) {
        Gen extras = model::collection(theme, prop::ExtraColorSchemes, "Velmora.Dudeze.Theme.ExtraColorSchemeCollection");
        for (const XmlNode& extra : list.children(ns::a, "extraClrScheme")) {
            XmlNode colours = extra.child(ns::a, "clrScheme");
            if (!colours) continue;
            Gen scheme = gen::make_object("Velmora.Dudeze.Theme.ExtraColorScheme");
            Gen held = model::collection(*scheme, prop::ColorScheme, "Velmora.Dudeze.Theme.ColorScheme");
            Source source(load, part);
            read_colour_scheme(source, colours, *held);
            gen::Value name = held->get(prop::Name);
            // The extra scheme shows the name of the colour scheme it holds. The type test skips
            // the copy when the scheme had no name and the property is no string.
            if (std::holds_alternative<std::u16string>(name)) scheme->set(prop::Name, name);
            extras->add_item(ObjectPtr(scheme));
        }
    }
}

// A page's theme override part, when it relates one: the schemes it holds
// become the page's override theme.
void read_theme_override(Load& load, const std::string& page_part, gen::GenObject& page) {
    auto r = load.first_of(page_part, rel::theme_override);
    auto data = r ? load.package.find_part(r->target) : std::nullopt;
    if (!data) return;
    // Noted before the root is checked and before the override is found to be empty, so the part's
    // name is remembered even on a page that ends up without an override theme.
    kept::note(page, parts::kThemeOverrideName, r->target);
    XmlDocument doc(load.strict ? parts::translate_names(*data, false) : *data, r->target);
    XmlNode root = doc.root();
    if (!root.is(ns::a, "themeOverride")) {
        load.warn("a theme override part holds no theme override");
        return;
    }
    Gen theme = gen::make_object("Velmora.Dudeze.Theme.OverrideTheme");
    read_schemes(load, r->target, root, *theme);
    // An override without any scheme of its own is not set on the page, which keeps the page on
    // the theme it inherits.
    if (theme::is_empty_override(*theme)) return;
    model::set(*theme::manager_of(page), field::OverrideTheme, ObjectPtr(theme));
}

// ---------------------------------------------------------------- document properties

std::optional<XmlNode> properties_root(Load& load, std::unique_ptr<XmlDocument>& doc, const char* type) {
    // The caller owns `doc` because the returned root refers into its tree and has to stay
    // readable after this call. These parts are related by the package itself, hence the source
    // "/". Without a relationship or a part the properties stay as they are.
    auto r = load.first_of("/", type);
    if (!r) return std::nullopt;
    auto data = load.package.find_part(r->target);
    if (!data) return std::nullopt;
    doc = std::make_unique<XmlDocument>(load.strict ? parts::translate_names(*data, false) : *data, r->target);
    return doc->root();
}

// A number held as text (the schemas' strings) without the white space around it.
std::string trimmed(const std::string& text) {
    // For " 7\n" both positions are 1 and the result is "7". Text of nothing but white space finds
    // no first position and gives the empty string, which callers have to test for, since strtoll
    // reads it as 0.
    std::size_t first = text.find_first_not_of(" \t\r\n"), last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

void read_core(Load& load, gen::GenObject& p) {
    std::unique_ptr<XmlDocument> doc;
    auto root = properties_root(load, doc, rel::core_properties);
    if (!root) return;
    struct Text {
        const char* ns_uri;
        const char* element;
        const char* property;
    };
    static constexpr Text kTexts[] = {
        {ns::dc, "title", prop::Title},          {ns::dc, "subject", prop::Subject},        {ns::dc, "creator", prop::Author},
        {ns::cp, "keywords", prop::Keywords},    {ns::dc, "description", prop::Comments},   {ns::cp, "category", prop::Category},
        {ns::cp, "lastModifiedBy", prop::LastSavedBy}, {ns::cp, "contentStatus", prop::ContentStatus},
        {ns::cp, "contentType", prop::ContentType},
    };
    // A space-separated list of the local names, such as "title subject ". It is needed because
    // the property alone cannot tell an element that was present but empty from one that was
    // absent.
    std::string empty;  // the elements read empty, which the writer writes empty again
    for (const Text& t : kTexts)
        if (XmlNode node = root->child(t.ns_uri, t.element)) {
            p.set(t.property, utf8_to_utf16(node.text()));
            if (node.text().empty()) empty += std::string(node.local_name()) + " ";
        }
    kept::note(p, "core/empty", empty);
    // what the model does not read (dc:language, dc:identifier, cp:version), kept as read
    std::vector<XmlNode> unread;
    // Revision and the dates count as known even when their text cannot be read below. Such a
    // value gives a warning and is dropped, not carried along as unread markup.
    for (XmlNode node : root->children()) {
        bool known = node.is(ns::cp, "revision") || node.is(ns::dcterms, "created") ||
                     node.is(ns::dcterms, "modified") || node.is(ns::cp, "lastPrinted");
        for (const Text& t : kTexts) known = known || node.is(t.ns_uri, t.element);
        if (!known) unread.push_back(node);
    }
    kept::keep(p, "core", unread);
    if (XmlNode revision = root->child(ns::cp, "revision")) {
        std::string text = trimmed(revision.text());
        char* end = nullptr;
        long long value = std::strtoll(text.c_str(), &end, 10);
        // The whole text has to be a number: "12x" leaves `end` on the x and is refused. Text
        // beyond a long long is refused as well, because strtoll then returns its limit, which
        // lies outside the Int32 range, and so is 2147483648.
        if (!text.empty() && end && *end == '\0' && value >= INT32_MIN && value <= INT32_MAX) model::set(p, field::RevisionNumber, int64_t{value});
        else load.warn("a revision number that is no Int32 is not read");
    }
    struct Date {
        const char* ns_uri;
        const char* element;
        const char* property;
    };
    static constexpr Date kDates[] = {
        {ns::dcterms, "created", prop::CreatedTime}, {ns::dcterms, "modified", prop::LastSavedTime},
        {ns::cp, "lastPrinted", prop::LastPrinted}};
    // A date that cannot be read leaves its property alone. For the creation time that means none
    // at all, as read_package removed the new document's own before this.
    for (const Date& d : kDates)
        if (XmlNode node = root->child(d.ns_uri, d.element)) {
            if (auto value = parts::date_value(node.text())) p.set(d.property, *value);
            else load.warn("dates of the document properties that are no W3CDTF dates are not read");
        }
}

void read_app(Load& load, gen::GenObject& p, const gen::GenObject& presentation) {
    std::unique_ptr<XmlDocument> doc;
    auto root = properties_root(load, doc, rel::extended_properties);
    if (!root) return;
    static constexpr std::pair<const char*, const char*> kTexts[] = {
        {"Template", prop::ApplicationTemplate}, {"Application", prop::NameOfApplication},
        {prop::PresentationFormat, prop::PresentationFormat}, {prop::Manager, prop::Manager}, {prop::Company, prop::Company},
        {prop::HyperlinkBase, prop::HyperlinkBase}, {prop::AppVersion, prop::AppVersion}};
    std::string empty;
    for (const auto& [element, property] : kTexts)
        if (XmlNode node = root->child(ns::ep, element)) {
            p.set(property, utf8_to_utf16(node.text()));
            if (node.text().empty()) empty += std::string(element) + " ";
        }
    kept::note(p, "app/empty", empty);
    // Both spellings of an XML boolean that mean true are accepted; any other text is stored as
    // false. Without the element the field is not touched.
    if (XmlNode shared = root->child(ns::ep, prop::SharedDoc)) model::set(p, field::SharedDoc, shared.text() == "true" || shared.text() == "1");
    if (XmlNode total = root->child(ns::ep, "TotalTime")) {
        std::string text = trimmed(total.text());
        char* end = nullptr;
        long long minutes = std::strtoll(text.c_str(), &end, 10);
        // Only a whole, non-negative number of minutes is taken, and it is stored as ticks. Other
        // text leaves the editing time as it was, without a warning, unlike the revision number in
        // read_core.
        if (!text.empty() && end && *end == '\0' && minutes >= 0) model::set(p, field::TotalEditingTime, parts::ticks_of_minutes(minutes));
    }
    std::vector<XmlNode> unread;  // of the writer's own, the counts of slides are counted anew
    for (XmlNode node : root->children()) {
        std::string_view name = node.local_name();
        // An element counts as the reader's own only when both its name and its namespace match. A
        // "Company" element of a foreign namespace is therefore kept as unread, and so are
        // elements such as TitlesOfParts that are in neither list.
        bool own = std::any_of(std::begin(kTexts), std::end(kTexts), [&](const auto& t) { return name == t.first; });
        for (const char* counted : {prop::SharedDoc, "TotalTime", "Slides", "Notes", "HiddenSlides"}) own = own || name == counted;
        if (!own || node.namespace_uri() != ns::ep) unread.push_back(node);
    }
    parts::keep_app(p, presentation, unread);
}

void read_custom(Load& load, gen::GenObject& p) {
    std::unique_ptr<XmlDocument> doc;
    auto root = properties_root(load, doc, rel::custom_properties);
    if (!root) return;
    // The list is set on the properties even when every entry in it is skipped, but not when the
    // package has no custom properties part. Each `continue` below leaves its half-built item out
    // of the list.
    Gen list = gen::make_object("Velmora.Dudeze.CustomDocumentProperties");
    for (XmlNode property : root->children(ns::custom, "property")) {
        auto name = property.attr("name");
        // Takes the first child of the variant types' namespace whatever its name. That name is
        // what tells the value's type below.
        XmlNode value = property.child(ns::vt, nullptr);
        if (!name || !value) continue;
        std::string text = value.text();
        std::string_view kind = value.local_name();
        Gen item = gen::make_object("Velmora.Dudeze.CustomDocumentProperty");
        item->set(prop::Name, utf8_to_utf16(*name));
        char* end = nullptr;
        if (kind == "bool") {
            item->set(prop::Kind, int64_t{0});
            item->set(prop::Value, text == "true" || text == "1");
        } else if (kind == "i4" || kind == "int" || kind == "i2" || kind == "i1" || kind == "ui1" || kind == "ui2") {
            long long number = std::strtoll(text.c_str(), &end, 10);
            // The empty text needs a test of its own: strtoll then leaves `end` at the start,
            // where the terminator sits, and *end alone would let it pass as 0. The range test
            // keeps the value within an Int32, so a "ui2" of 65535 fits.
            if (text.empty() || *end || number < INT32_MIN || number > INT32_MAX) continue;
            item->set(prop::Kind, int64_t{1});
            item->set(prop::Value, int64_t{number});
        } else if (kind == "filetime" || kind == "date") {
            auto date = parts::date_value(text);
            if (!date) continue;
            item->set(prop::Kind, int64_t{2});
            item->set(prop::Value, *date);
        } else if (kind == "r4" || kind == "r8" || kind == "decimal") {
            double number = std::strtod(text.c_str(), &end);
            if (text.empty() || *end) continue;
            // Single precision is stored as kind 4, double and decimal as kind 5. An "r8" of "3.5"
            // becomes kind 5 with the value 3.5. A decimal is held as a double, so digits beyond a
            // double's precision are lost.
            item->set(prop::Kind, int64_t{kind == "r4" ? 4 : 5});
            item->set(prop::Value, number);
        } else if (kind == "lpwstr" || kind == "lpstr" || kind == "bstr") {
            item->set(prop::Kind, int64_t{3});
            item->set(prop::Value, utf8_to_utf16(text));
        } else {
            load.warn("custom properties of other value types are not read");
            continue;
        }
        list->add_item(ObjectPtr(item));
    }
    model::set(p, field::CustomProperties, ObjectPtr(list));
}

// The sections of the extension list, each starting from the first of its
// slides the package holds.
void read_sections(const XmlNode& root, gen::GenObject& presentation, const std::vector<Gen>& slide_list, Load& load) {
    XmlNode list;
    // The loop does not stop at the first match, so if several extensions hold a section list the
    // last one is read.
    for (XmlNode ext : root.child(ns::p, "extLst").children(ns::p, "ext"))
        if (XmlNode found = ext.child(ns::p14, "sectionLst")) list = found;
    if (!list) return;
    Gen sections = gen::make_object("Velmora.Dudeze.SectionCollection");
    for (XmlNode node : list.children(ns::p14, "section")) {
        Gen section = gen::make_object("Velmora.Dudeze.Section");
        section->set(prop::Name, utf8_to_utf16(node.attr("name").value_or("")));
        auto id = parts::guid_bytes(node.attr("id").value_or(""));
        if (!id) {
            load.warn("sections without a valid id are given new ones");
            id = parts::new_guid();
        }
        section->set(prop::SectionId, *id);
        for (XmlNode slide_id : node.child(ns::p14, "sldIdLst").children(ns::p14, "sldId")) {
            auto wanted = slide_id.int_attr("id");
            Gen found;
            // This runs before clashing ids are settled, while the slides still hold the ids the
            // package lists. For a section listing 300 and 301 where only 301 is in the package,
            // 300 finds nothing and the section starts from 301. With no slide found, the section
            // is still added, without a start.
            for (const Gen& slide : slide_list)
                if (wanted && model::slide_id_of(*slide) == static_cast<uint64_t>(*wanted)) found = slide;
            if (found) {
                model::set(*section, field::StartedFromSlide, ObjectPtr(found));
                break;
            }
        }
        sections->add_item(ObjectPtr(section));
    }
    model::set(presentation, field::Sections, ObjectPtr(sections));
}

// What the package, the presentation part and each page's part relate that
// the reader did not follow, kept on the presentation and the pages.
void keep_unfollowed(Load& load, const std::string& main, gen::GenObject& presentation) {
    // Has to run after the readers have followed what they take in, since a relationship followed
    // later would already have been kept here as unread. Indexing `followed` with a part nothing
    // was followed from makes an empty set, so all its relationships go to the keeper.
    parts::PartKeeper& keeper = load.keeper();
    keeper.keep("/", load.followed["/"], presentation, field::KeptPackageParts);
    keeper.keep(main, load.followed[main], presentation, field::KeptParts);
    for (const auto& [part, page] : load.pages) keeper.keep(part, load.followed[part], *page, field::KeptParts);
}

// Carries a page from the first pass, which creates it, to the second, which reads its contents.
// The root refers into the Load's documents and is set back to null before its document is erased.
struct PageRead {
    Gen page;
    std::string part;
    XmlNode root;  // null: a slide, parsed when its contents are read
};

// The page an id list's entry names, from the part `source` relates it to:
// its part there, held by no other page, with the root element of its kind.
PageRead listed_page(Load& load, model::Presentation& document, std::set<uint64_t>& ids, const std::string& source,
                     const XmlNode& entry, const char* root_name, const char* what, const char* type, bool master) {
    // An entry without a relationship id asks for the empty id, which like any unknown one ends as
    // a missing page. `source` matters: masters and slides resolve from the presentation part,
    // layouts from their master's part.
    auto r = load.related(source, entry.attr("id", ns::r).value_or(""));
    if (!r || r->external) corrupt_package(std::string("a ") + what + " is missing");
    if (load.pages.count(r->target)) corrupt_package(std::string("a ") + what + " is listed twice");
    // a slide's tree is made when its contents are read: a deck's slides are never all parsed at once
    const bool later = std::strcmp(root_name, "sld") == 0;
    // Since a slide is not parsed here, its presence is checked instead. A missing slide is thus
    // found before a page is made for it, at the same point as a missing master or layout.
    if (later && !load.package.has_part(r->target))
        corrupt_package(std::string("the ") + what + " " + r->target + " is missing");
    XmlNode root = later ? XmlNode{} : load.root_of(r->target, root_name, what);
    Gen page = new_page(document, ids, type, listed_id(entry, master), master);
    // Only a master or layout gets this far without an id, because listed_id has already refused a
    // slide without one.
    if (!entry.attr("id")) parts::mark_listed_without_id(*page);
    if (root) name_page(*page, root);
    load.add_page(r->target, page);
    return {page, r->target, root};
}

}  // namespace

// Works in two passes. The first makes and links every page, settles sizes and ids, and only then
// does the second read contents, so that any page can refer to any other. Comments, themes and
// document properties follow, and at the end what was not followed is kept and what was read is
// noted on the presentation.
std::shared_ptr<gen::GenObject> parts::read_package(const PackageReader& package, const Warn& warn) {
    parts::FontsRead fonts;  // keep_app takes the fonts the read sets
    Load load(package, warn);
    // The counter is static and goes on from one document to the next, so only its growth says
    // something about this one. It has to be read before the first part is parsed; the comparison
    // stands near the end.
    const uint64_t alternates_dropped = XmlDocument::alternates_dropped();
    auto main = parts::main_part(load.package);
    if (!main) corrupt_package("it has no presentation part");
    load.modelled.insert(*main);
    // Strictness is settled before root_of is first called. root_of translates names while it
    // parses and then keeps the tree, so a part parsed too early would keep its strict names for
    // the whole read.
    for (const Relationship& r : load.package.relationships("/"))
        if (r.type.rfind(kStrictPrefix, 0) == 0) load.strict = true;
    XmlNode presentation_root = load.root_of(*main, "presentation", "presentation");

    // a new document without pages: the package's are its pages
    auto presentation = presentation::new_presentation(false);
    auto& document = dynamic_cast<model::Presentation&>(*presentation);
    // the package's creation time, or none: not the time it was read
    if (Gen properties = model::get(*presentation, field::DocumentProperties)) properties->remove(prop::CreatedTime);
    Gen masters = model::get(*presentation, field::Masters);
    Gen global_layouts = model::get(*presentation, field::LayoutDudeze);
    Gen slide_list = model::get(*presentation, field::Dudeze);
    // Shared by masters, layouts and slides, so that new_page gives an id to the first page that
    // claims it, whichever list the page stands in.
    std::set<uint64_t> ids;
    std::vector<PageRead> read;
    // The slides' ids are known before any page enters the document: the ids
    // pages without one are given (notes) stay clear of them.
    for (XmlNode entry : presentation_root.child(ns::p, "sldIdLst").children(ns::p, "sldId"))
        if (auto id = entry.int_attr("id"); id && *id >= static_cast<int64_t>(kSlideFirst) && *id < static_cast<int64_t>(kMasterFirst))
            document.saw_slide_id(static_cast<uint64_t>(*id));

    // Masters and their layouts.
    std::set<std::string> layout_parts;
    // Each master goes into `read` ahead of its layouts, and the masters ahead of the notes and
    // handout masters. Later steps lean on that order: the first master found in `read` provides
    // the document's theme, and the first holder of a shared theme part is looked for in the same
    // order.
    for (XmlNode entry : presentation_root.child(ns::p, "sldMasterIdLst").children(ns::p, "sldMasterId")) {
        PageRead m = listed_page(load, document, ids, *main, entry, "sldMaster", "slide master",
                                 "Velmora.Dudeze.MasterSlide", true);
        Gen master = m.page;
        if (auto preserve = m.root.bool_attr("preserve")) model::set(*master, field::Preserve, *preserve);
        read.push_back(m);
        Gen layouts = model::collection(*master, prop::LayoutDudeze, "Velmora.Dudeze.MasterLayoutSlideCollection");
        // A layout belongs to one master: listed again, the package is damaged.
        for (XmlNode layout_entry : m.root.child(ns::p, "sldLayoutIdLst").children(ns::p, "sldLayoutId")) {
            PageRead l = listed_page(load, document, ids, m.part, layout_entry, "sldLayout", "slide layout",
                                     "Velmora.Dudeze.LayoutSlide", true);
            layout_parts.insert(l.part);
            auto type = en::SlideLayoutType::from_xml(l.root.attr("type").value_or(""));
            // A missing or unknown type becomes Object rather than an error, so a layout of a kind
            // the reader does not know can still be used.
            model::set(*l.page, field::LayoutType, type.value_or(en::SlideLayoutType::Object));
            if (auto preserve = l.root.bool_attr("preserve")) model::set(*l.page, field::Preserve, *preserve);
            if (auto show = l.root.bool_attr("showMasterSp")) model::set(*l.page, field::ShowMasterShapes, *show);
            read.push_back(l);
            layouts->add_item(ObjectPtr(l.page));
        }
        masters->add_item(ObjectPtr(master));
        for (const Gen& layout : model::objects(*layouts)) global_layouts->add_item(ObjectPtr(layout));
    }
    if (masters->item_count() == 0) corrupt_package("it has no slide master");
    // Null when no master lists a layout. Slides without a usable layout are put on this one, and
    // when it is null they are left without any.
    Gen first_layout = model::objects(*global_layouts).empty() ? nullptr : model::objects(*global_layouts).front();

    // The notes and handout masters.
    auto read_master_page = [&](const char* list, const char* entry_name, const char* root_name, const char* what,
                                const char* manager_name, const char* property_name, const char* type) {
        // Reads the first entry of the list and ignores any others. The page is made without an id
        // from the package, so the document's own numbering applies. The manager's class name is
        // put together from the property's name, which ties the two together: a manager name
        // passed here must also be a class name.
        XmlNode entry = presentation_root.child(ns::p, list).child(ns::p, entry_name);
        if (!entry) return;
        auto r = load.related(*main, entry.attr("id", ns::r).value_or(""));
        if (!r || r->external || load.pages.count(r->target)) corrupt_package(std::string("a ") + what + " is missing");
        XmlNode root = load.root_of(r->target, root_name, what);
        Gen page = new_page(document, ids, type, std::nullopt, false);
        load.add_page(r->target, page);
        read.push_back({page, r->target, root});
        Gen manager = model::collection(*presentation, manager_name, (std::string("Velmora.Dudeze.") + manager_name).c_str());
        manager->set(property_name, ObjectPtr(page));
    };
    read_master_page("notesMasterIdLst", "notesMasterId", "notesMaster", "notes master", prop::MasterNotesSlideManager,
                     prop::MasterNotesSlide, "Velmora.Dudeze.MasterNotesSlide");
    read_master_page("handoutMasterIdLst", "handoutMasterId", "handoutMaster", "handout master",
                     prop::MasterHandoutSlideManager, prop::MasterHandoutSlide, "Velmora.Dudeze.MasterHandoutSlide");

    // Slides with their layouts and notes.
    std::vector<PageRead> notes_read;
    for (XmlNode entry : presentation_root.child(ns::p, "sldIdLst").children(ns::p, "sldId")) {
        PageRead s = listed_page(load, document, ids, *main, entry, "sld", "slide", "Velmora.Dudeze.Slide", false);
        Gen slide = s.page;
        read.push_back(s);
        Gen layout;
        if (auto lr = load.first_of(s.part, rel::slide_layout)) {
            auto found = load.pages.find(lr->target);
            // Being a known page is not enough, it has to have been listed as a layout. A slide
            // whose layout relationship leads to a master's part, for instance, falls back to the
            // first layout below.
            if (found != load.pages.end() && layout_parts.count(lr->target)) layout = found->second;
        }
        if (!layout) {
            load.warn("a slide on no layout of the package is put on the first layout");
            layout = first_layout;
        }
        if (layout) model::set(*slide, field::LayoutSlide, ObjectPtr(layout));
        if (auto nr = load.first_of(s.part, rel::notes_slide)) {
            // Each notes part may belong to one slide only. Any part already registered as a page
            // is refused here, so a notes relationship that leads to a slide or a layout is damage
            // too.
            if (load.pages.count(nr->target)) corrupt_package("a notes page is shared");
            XmlNode notes_root = load.root_of(nr->target, "notes", "notes page");
            Gen notes = new_page(document, ids, "Velmora.Dudeze.NotesSlide", std::nullopt, false);
            Gen manager = model::collection(*slide, prop::NotesSlideManager, "Velmora.Dudeze.NotesSlideManager");
            model::set(*manager, field::NotesSlide, ObjectPtr(notes));
            load.add_page(nr->target, notes);
            // Notes go into a list of their own because read_notes handles their contents, not the
            // loop over `read`. Steps below that go through `read` reach them by way of their
            // slide.
            notes_read.push_back({notes, nr->target, notes_root});
        }
        // Set before the slide is added, when item_count() is still the number of slides before
        // it: the first slide sees 0 and gets 1. Moving this below add_item would put each number
        // one too high.
        model::set(*slide, field::SlideNumber, static_cast<int64_t>(slide_list->item_count() + 1));  // as the list numbers its slides
        slide_list->add_item(ObjectPtr(slide));
    }
    read_sections(presentation_root, *presentation, model::objects(*slide_list), load);
    if (auto first = presentation_root.int_attr("firstSlideNum"); first && *first >= INT32_MIN && *first <= INT32_MAX)
        model::set(*presentation, field::FirstSlideNumber, *first);

    // Sizes.
    if (auto size = extent_of(presentation_root.child(ns::p, "sldSz"), "slide size")) {
        Gen holder = model::collection(*presentation, prop::DudezEize, "Velmora.Dudeze.DudezEize");
        holder->set(prop::Size, size_record(size->first, size->second));
        auto type = en::DudezEizeType::from_xml(presentation_root.child(ns::p, "sldSz").attr("type").value_or(""));
        // Custom also stands in for a type that is missing or unknown, and only then is the size
        // looked at. 12192000 by 6858000 EMU is 960 by 540 points and becomes Widescreen. Rounding
        // to whole points lets 13.333 inches, or 959.976 points, count as well. A type the file
        // does give is not overruled.
        int64_t member = type.value_or(en::DudezEizeType::Custom);
        // A custom size of 13.333 by 7.5 inches is the widescreen one.
        if (member == en::DudezEizeType::Custom && std::lround(size->first) == 960 && std::lround(size->second) == 540)
            member = en::DudezEizeType::Widescreen;
        holder->set(prop::Type, member);
        // The package says no orientation: a page taller than wide is upright.
        holder->set(prop::Orientation, size->second > size->first ? en::SlideOrientation::Portrait : en::SlideOrientation::Landscape);
    }
    if (auto size = extent_of(presentation_root.child(ns::p, "notesSz"), "notes size")) {
        Gen holder = model::collection(*presentation, prop::NotesSize, "Velmora.Dudeze.NotesSize");
        holder->set(prop::Size, size_record(size->first, size->second));
    }

    {
        Source source(load, *main);
        kept::keep_extensions(*presentation, "extLst", presentation_root.child(ns::p, "extLst"), source,
                              {parts::kSectionListUri});
        parts::read_embedded_fonts(presentation_root, source, *presentation);
        read_customer_data(presentation_root.child(ns::p, "custDataLst"), source, *presentation);
        kept::keep_root_attributes(*presentation, "root", presentation_root,
                                   {"conformance", "firstSlideNum", "embedTrueTypeFonts", "saveSubsetFonts"});
        for (const char* kept_element : {"smartTags", "photoAlbum", "kinsoku"})
            kept::keep(*presentation, kept_element, {presentation_root.child(ns::p, kept_element)}, source);
    }
    if (XmlNode style = presentation_root.child(ns::p, "defaultTextStyle")) {
        Source source(load, *main);
        read_text_style(style, source, *model::collection(*presentation, prop::DefaultTextStyle, "Velmora.Dudeze.TextStyle"));
    }
    auto table_styles = load.first_of(*main, rel::table_styles);
    // One test covers both a presentation without a table styles relationship and one whose part
    // is missing, so the else branch notes either as absent.
    if (auto data = table_styles ? load.package.find_part(table_styles->target) : std::nullopt) {
        XmlDocument doc(load.strict ? parts::translate_names(*data, false) : *data, table_styles->target);
        Source source(load, table_styles->target);
        frames::read_table_styles(doc.root(), source, *presentation);
    } else {
        kept::note(*presentation, "tableStyles/absent", "read");
    }
    // False means that a verifier was found but could not be taken in and was kept as markup
    // instead. A presentation without any verifier returns true and gives no warning.
    if (!parts::read_modify_verifier(presentation_root, *presentation))
        load.warn("write protection without a SHA-512 verifier is not read");
    warn_unread(load, presentation_root, {"sldMasterIdLst", "notesMasterIdLst", "handoutMasterIdLst", "sldIdLst", "sldSz",
                                          "notesSz", "smartTags", "embeddedFontLst", "custShowLst", "photoAlbum", "custDataLst", "kinsoku",
                                          "defaultTextStyle", "modifyVerifier", "extLst"});

    // A page holding an id another page took first gets its own.
    std::set<uint64_t> held;
    // Settles clashes in the order of pages_of: the first page with an id keeps it, and a later
    // one gets a fresh id from the range counts_as_master selects. The fresh id is inserted too,
    // so the pages after it are checked against it. This precedes the contents, whose links find
    // slides by id.
    for (const Gen& page : model::pages_of(*presentation))
        if (auto* typed = dynamic_cast<model::Page*>(page.get()); typed && !held.insert(typed->slide_id()).second) {
            typed->set_slide_id(document.new_slide_id(typed->counts_as_master()));
            held.insert(typed->slide_id());
        }
    {
        // custom shows name their slides: kept once every slide holds its own id
        Source source(load, *main);
        kept::keep(*presentation, "custShowLst", {presentation_root.child(ns::p, "custShowLst")}, source);
    }

    // Contents, every page being there.
    std::map<const gen::GenObject*, std::map<int64_t, Gen>> shapes_by_id;  // of each slide, by their ids in its part
    // Taken by reference, since a slide's root is filled in here and cleared again at the end of
    // its turn. That keeps one slide's tree in `documents` at a time, while those of the masters
    // and layouts stay until the Load goes.
    for (PageRead& page : read) {
        if (!page.root) {
            page.root = load.root_of(page.part, "sld", "slide");
            name_page(*page.page, page.root);
            // The file says whether a slide is shown and the model whether it is hidden, so the
            // value is turned round: show="0" sets Hidden to true. Without the attribute the field
            // keeps the value the slide was made with.
            if (auto show = page.root.bool_attr("show")) model::set(*page.page, field::Hidden, !*show);
            if (auto show = page.root.bool_attr("showMasterSp")) model::set(*page.page, field::ShowMasterShapes, *show);
        }
        // A slide's timeline is read; another page's is reported ("" names no element).
        const bool slide = page.root.is(ns::p, "sld");
        warn_unread(load, page.root,
                    {"cSld", "clrMap", "clrMapOvr", "sldLayoutIdLst", "transition", "timing", "hf", "txStyles",
                     "notesStyle", "extLst"});
        Source source(load, page.part);
        kept::keep_root_attributes(*page.page, "root", page.root, {"show", "showMasterSp", "type", "preserve"});
        kept::keep_extensions(*page.page, "extLst", page.root.child(ns::p, "extLst"), source, {parts::kCommentRelUri});
        parts::read_transition(page.root.child(ns::p, "transition"), source, *page.page, load.warn);
        parts::read_header_footer(page.root.child(ns::p, "hf"), *page.page);
        parts::read_colour_map(page.root, *page.page);
        std::map<int64_t, Gen> by_id = read_tree(page.root, source, *page.page);
        // Has to follow read_tree, because animations name their target shapes by the ids in
        // `by_id`.
        parts::read_timing(page.root.child(ns::p, "timing"), source, *page.page, by_id, load.warn);
        if (slide) shapes_by_id[page.page.get()] = by_id;
        if (slide) parts::read_slide_header_footer(*page.page);
        if (page.root.is(ns::p, "sldMaster"))
            if (XmlNode styles = page.root.child(ns::p, "txStyles")) read_text_styles(styles, source, *page.page);
        if (page.root.is(ns::p, "notesMaster")) parts::read_notes_style(page.root, source, *page.page);
        // A slide's markup is read: its tree goes (a deck's slides are never all parsed at once).
        if (slide) {
            // The node is cleared before its document is erased, so that no handle is left on a
            // tree that is gone. Code after this loop must not use a slide's root; a null one is
            // what marks it as unparsed.
            page.root = XmlNode{};
            load.documents.erase(page.part);
        }
    }
    // Does for the notes what the loop above does for the other pages, and also reads their theme
    // override at once, since the loop over `read` below does not reach them.
    for (PageRead& page : notes_read) {
        Source source(load, page.part);
        kept::keep_root_attributes(*page.page, "root", page.root, {});
        kept::keep_extensions(*page.page, "extLst", page.root.child(ns::p, "extLst"), source);
        read_notes(page.root, source, *page.page);
        parts::read_colour_map(page.root, *page.page);
        read_theme_override(load, page.part, *page.page);
        page.root = XmlNode{};
        load.documents.erase(page.part);
    }
    auto is_master = [](const PageRead& page) { return page.page->type_name() == "Velmora.Dudeze.MasterSlide"; };
    // Slide masters are left out because they relate a whole theme, which is read further down.
    for (const PageRead& page : read)
        if (!is_master(page)) read_theme_override(load, page.part, *page.page);

    // Comments, their authors first.
    std::map<int64_t, Gen> authors;
    parts::Replies replies;
    // The authors have to be known first, as the comment readers below look them up in `authors`.
    // Without the part the map stays empty and the comments are still read.
    if (auto r = load.first_of(*main, rel::comment_authors))
        if (auto data = load.package.find_part(r->target)) {
            XmlDocument doc(load.strict ? parts::translate_names(*data, false) : *data, r->target);
            parts::read_comment_authors(doc.root(), *presentation, authors);
        }
    std::map<const gen::GenObject*, std::string> part_of;
    for (const PageRead& page : read) part_of[page.page.get()] = page.part;
    for (const Gen& slide : model::objects(*slide_list)) {
        auto found = part_of.find(slide.get());
        // Comments are found through the slide's part name, which the model does not hold, hence
        // the `part_of` map from page to part. A slide that has no comments part is skipped.
        auto r = found == part_of.end() ? std::nullopt : load.first_of(found->second, rel::comments);
        auto data = r ? load.package.find_part(r->target) : std::nullopt;
        if (!data) continue;
        XmlDocument doc(load.strict ? parts::translate_names(*data, false) : *data, r->target);
        kept::note(*slide, parts::kCommentsName, r->target);
        parts::read_slide_comments(doc.root(), slide, authors, replies, load.warn);
    }
    // Replies are collected over all the slides and linked in one step, when every comment they
    // could belong to has been read.
    parts::link_replies(authors, replies);
    std::map<std::string, Gen> modern_authors;
    if (auto r = load.first_of(*main, rel::authors))
        if (auto data = load.package.find_part(r->target)) {
            XmlDocument doc(load.strict ? parts::translate_names(*data, false) : *data, r->target);
            parts::read_authors(doc.root(), *presentation, modern_authors);
        }
    for (const Gen& slide : model::objects(*slide_list)) {
        auto found = part_of.find(slide.get());
        auto r = found == part_of.end() ? std::nullopt : load.first_of(found->second, rel::modern_comments);
        auto data = r ? load.package.find_part(r->target) : std::nullopt;
        if (!data) continue;
        XmlDocument doc(load.strict ? parts::translate_names(*data, false) : *data, r->target);
        kept::note(*slide, parts::kModernCommentsName, r->target);
        // Modern comments may be anchored to shapes, so they get the slide's map by shape id,
        // filled while contents were read. A slide without an entry gets an empty map through the
        // indexing.
        parts::read_slide_modern_comments(doc.root(), slide, modern_authors, shapes_by_id[slide.get()], load.warn);
    }
    parts::order_modern_comments(modern_authors);

    // The first master's theme is the document's; each later master's is its
    // own, as its theme manager holds one set on it.
    bool first = true;
    // `first` is cleared after the first master whether or not it relates a theme. If it relates
    // none, the document's theme stays as it was made, and the second master's theme is still set
    // on that master alone.
    for (const PageRead& page : read) {
        if (!is_master(page)) continue;
        auto tr = load.first_of(page.part, rel::theme);
        if (tr && first) {
            read_theme(load, tr->target, *model::collection(*presentation, prop::MasterTheme, "Velmora.Dudeze.Theme.MasterTheme"));
        } else if (tr) {
            Gen theme = gen::make_object("Velmora.Dudeze.Theme.MasterTheme");
            read_theme(load, tr->target, *theme);
            Gen manager = theme::manager_of(*page.page);
            model::set(*manager, field::OverrideTheme, ObjectPtr(theme));
            // Both fields are set together here and for the notes masters below: one holds the
            // theme, the other says that it is in force.
            model::set(*manager, field::IsOverrideThemeEnabled, true);
        }
        first = false;
    }
    // A notes or handout master relating a master's theme part shares it;
    // one relating a part of its own holds that theme as its own.
    std::map<std::string, std::string> theme_holders;  // theme part -> the page name of the first master relating it
    std::string themes_read;
    for (const PageRead& page : read) {
        const std::string& type = page.page->type_name();
        const bool notes = type == "Velmora.Dudeze.MasterNotesSlide" || type == "Velmora.Dudeze.MasterHandoutSlide";
        if (!notes && !is_master(page)) continue;
        auto tr = load.first_of(page.part, rel::theme);
        if (!tr) continue;
        const std::string name = parts::page_name(*page.page);
        themes_read += name + "\t" + tr->target + "\n";
        // The emplace both looks up and claims. If a slide master and the notes master relate the
        // same part, the master claims it first and the notes master only gets a note with the
        // holder's page name. If the notes master relates another part, it claims that one and
        // reads it as its own. A handout master can likewise share the notes master's theme.
        auto [holder, first_held] = theme_holders.emplace(tr->target, name);
        if (!notes) continue;
        if (!first_held) {
            kept::note(*page.page, parts::kSharedTheme, holder->second);
            continue;
        }
        Gen theme = gen::make_object("Velmora.Dudeze.Theme.MasterTheme");
        read_theme(load, tr->target, *theme);
        Gen manager = theme::manager_of(*page.page);
        model::set(*manager, field::OverrideTheme, ObjectPtr(theme));
        model::set(*manager, field::IsOverrideThemeEnabled, true);
    }
    kept::note(*presentation, parts::kReadThemeParts, themes_read);
    // each page's part by its page name
    std::map<const gen::GenObject*, std::string> parts_read;
    // Turns the map round to find a part by its page, notes pages included, which `read` and so
    // `part_of` do not hold.
    for (const auto& [part, page] : load.pages) parts_read.emplace(page.get(), part);
    std::string pages_read;
    auto note_page = [&](const Gen& page, const gen::GenObject* slide) {
        auto found = parts_read.find(page.get());
        // An empty name stands for a page without a part as well as for one without a name.
        // Testing the name below is therefore enough to know that `found` may be dereferenced.
        std::string name = found == parts_read.end() ? std::string() : parts::page_name(*page, slide);
        if (!name.empty()) pages_read += name + "\t" + found->second + "\n";
    };
    for (const PageRead& page : read) {
        note_page(page.page, nullptr);
        Gen manager = page.page->type_name() == "Velmora.Dudeze.Slide" ? model::get(*page.page, field::NotesSlideManager)
                                                                         : nullptr;
        if (Gen notes = manager ? model::get(*manager, field::NotesSlide) : nullptr) note_page(notes, page.page.get());
    }
    kept::note(*presentation, parts::kReadPageParts, pages_read);

    // Read after contents and themes because keep_app, called from read_app, takes the fonts that
    // the read has gathered up to then.
    Gen properties = model::collection(*presentation, prop::DocumentProperties, "Velmora.Dudeze.DocumentProperties");
    read_core(load, *properties);
    read_app(load, *properties, *presentation);
    read_custom(load, *properties);
    std::unique_ptr<XmlDocument> settings;
    auto views = load.first_of(*main, rel::view_props);
    if (auto data = views ? load.package.find_part(views->target) : std::nullopt) {
        settings = std::make_unique<XmlDocument>(load.strict ? parts::translate_names(*data, false) : *data, views->target);
        Source source(load, views->target);
        parts::read_view_props(settings->root(), source, *presentation);
    } else {
        parts::read_no_view_props(*presentation);
    }
    if (auto r = load.first_of(*main, rel::pres_props))
        if (auto data = load.package.find_part(r->target)) {
            // The same pointer is used again, which frees the view properties' tree. Nothing may
            // hold on to nodes of the first document beyond this line.
            settings = std::make_unique<XmlDocument>(load.strict ? parts::translate_names(*data, false) : *data, r->target);
            parts::read_pres_props(settings->root(), *presentation);
        }
    // Stands after the readers have followed what they need. The signature and macro relationships
    // are asked for only below this line, so they are not yet marked as followed, and their parts
    // go to the keeper like any other the reader did not take.
    keep_unfollowed(load, *main, *presentation);
    if (load.first_of("/", rel::signature_origin)) kept::note(*presentation, "signatures", "read");
    std::string media;
    // One line for each medium in the order read, first the key and then the part name. It is put
    // together this late so that media met in contents, themes and comments are all in it.
    for (const auto& [print, name] : load.media_names) media += print + " " + name + "\n";
    kept::note(*presentation, parts::kReadMediaNames, media);
    std::string related;
    for (const std::string& name : load.package.part_names()) {
        const std::string folder = "/_rels/", suffix = ".rels";
        std::size_t at = name.rfind(folder);
        // The length test counts the folder and the suffix together, so the subtraction in the
        // line below cannot wrap. "/_rels/.rels" has exactly 0 + 7 + 5 = 12 characters and passes;
        // a shorter name is skipped.
        if (at == std::string::npos || name.size() < at + folder.size() + suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix))
            continue;
        // Works out which part a relationships part belongs to. For
        // "/ppt/slides/_rels/slide1.xml.rels", 33 characters long, the folder stands at 11, so the
        // name is 33 - 11 - 7 - 5 = 10 characters from 18 on, "slide1.xml", and the source is
        // "/ppt/slides/slide1.xml". The package's own relationships have the source "/".
        std::string source = at == 0 && name == "/_rels/.rels"
                                 ? "/"
                                 : name.substr(0, at) + "/" + name.substr(at + folder.size(), name.size() - at - folder.size() - suffix.size());
        for (const Relationship& r : load.package.relationships(source)) {
            std::string line = source + "\t" + r.type + "\t" + r.target + "\t" + (r.external ? "E" : "I") + "\t" + r.id;
            // A line is kept only if it has exactly the four tabs put in above and no line break.
            // A type, target or id that holds either character would shift the fields when the
            // note is split again, so such a relationship is left out.
            if (std::count(line.begin(), line.end(), '\t') == 4 && line.find('\n') == std::string::npos) related += line + "\n";
        }
    }
    kept::note(*presentation, parts::kReadRelationships, related);
    if (auto vba = load.first_of(*main, rel::vba_project); vba && !vba->external)
        if (auto data = load.package.find_part(vba->target)) presentation->set(parts::kReadVbaProject, *data);
    for (const Gen& slide : model::objects(*slide_list))
        if (Gen shapes = model::get(*slide, field::Shapes)) note_preview_targets(*shapes);
    // Compares with the count taken before the first parse, so that one warning covers every part
    // read in between, however many alternatives were dropped.
    if (XmlDocument::alternates_dropped() != alternates_dropped)
        load.warn("markup-compatibility content with no choice the reader understands and no fallback is not read");
    model::set(*presentation, field::SourceFormat, en::SourceFormat::Pptx);
    parts::stamp_fonts_read(*properties);  // what was read after the document properties names no font
    return presentation;
}

}  // namespace velmora::standin::ooxml
