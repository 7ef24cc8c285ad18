// Parts kept as read: the relationships of a part the reader does not
// follow, with what they target, written back from that part.
#include "presentation/ooxml/kept_parts.h"

#include <algorithm>
#include <atomic>

#include "presentation/model/access.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/package.h"
#include "presentation/ooxml/package_types.h"
#include "presentation/ooxml/pptx_parts.h"
#include "standin.h"
#include "gen_model_keys.h"

namespace field = velmora::standin::field;

namespace velmora::standin::ooxml::parts {

namespace {

using Gen = std::shared_ptr<gen::GenObject>;

constexpr const char* kRelations = "Velmora.Standin.KeptRelationships";
constexpr const char* kRelation = "Velmora.Standin.KeptRelationship";
constexpr const char* kPart = "Velmora.Standin.KeptPart";
// The number copies from a presentation name it by, on that presentation;
// the copy name a page brought from another presentation takes, on the page.
constexpr const char* kCopyKey = "copy/key";
constexpr const char* kCopyOf = "copy/of";

// What the writer writes on its own: kept again, a part would hold two.
// A VBA project is the stand-in's own (and no macro belongs in a package of
// another content type); a signature signs the package read, not the one written.
constexpr const char* kWrittenTypes[] = {
    rel::office_document, rel::core_properties, rel::extended_properties, rel::custom_properties, rel::slide,
    rel::slide_layout,    rel::slide_master,    rel::notes_slide,         rel::notes_master,      rel::handout_master,
    rel::theme,           rel::theme_override,  rel::pres_props,          rel::view_props,        rel::table_styles,
    rel::comments,        rel::comment_authors, rel::modern_comments,     rel::authors,           rel::vba_project,
    rel::signature_origin,
};

// How far down from a page a part is kept (real packages go two or three
// parts down; the writer walks down as deep).
constexpr int kMaxDepth = 16;

bool written_type(std::string_view type) {
    return std::any_of(std::begin(kWrittenTypes), std::end(kWrittenTypes),
                       [&](const char* t) { return type == t; });
}

// The same for a relationship from a part below the pages (a chart's): the
// writer writes theme overrides for pages alone.
bool written_below_pages(std::string_view type) { return type != rel::theme_override && written_type(type); }

// The folders and parts the writer names on its own.
constexpr const char* kWriterFolders[] = {"/ppt/slides/",        "/ppt/slideLayouts/",   "/ppt/slideMasters/",
                                          "/ppt/notesSlides/",   "/ppt/notesMasters/",   "/ppt/handoutMasters/",
                                          "/ppt/theme/",         "/ppt/presentation.xml", "/ppt/presProps.xml",
                                          "/ppt/viewProps.xml",  "/ppt/tableStyles.xml", "/ppt/commentAuthors.xml",
                                          "/ppt/authors.xml",    "/docProps/core.xml",   "/docProps/app.xml",
                                          "/docProps/custom.xml"};

std::u16string u16(std::string_view text) { return utf8_to_utf16(std::string(text)); }
std::string u8(const std::u16string& text) { return utf16_to_utf8(text); }

}  // namespace

bool is_xml_type(std::string_view content_type) {
    return content_type.size() >= 3 && content_type.compare(content_type.size() - 3, 3, "xml") == 0;
}

std::string kept_name(std::string_view wanted, const std::function<bool(std::string_view)>& taken,
                      const std::function<std::string(std::string_view, std::string_view)>& next) {
    std::string low = ascii_lower(wanted);
    bool reserved = low.find("/_rels/") != std::string::npos || low == "/[content_types].xml";
    for (const char* folder : kWriterFolders) reserved = reserved || low.rfind(ascii_lower(folder), 0) == 0;
    // a theme override below the pages (a chart's) under its name: the
    // writer names the pages' overrides past the names read
    constexpr std::string_view overrides = "/ppt/theme/themeoverride";
    if (low.rfind(overrides, 0) == 0 && low.find('/', overrides.size()) == std::string::npos) reserved = false;
    if (!reserved && !taken(wanted)) return std::string(wanted);
    std::size_t slash = wanted.rfind('/'), dot = wanted.rfind('.');
    if (dot == std::string_view::npos || dot < slash) dot = wanted.size();
    std::size_t stem = dot;
    while (stem > slash + 1 && wanted[stem - 1] >= '0' && wanted[stem - 1] <= '9') --stem;
    std::string base(wanted.substr(slash + 1, stem - slash - 1));
    std::string prefix = reserved ? "/ppt/kept/" + (base.empty() ? std::string("part") : base)
                                  : std::string(wanted.substr(0, stem));
    return next(prefix, wanted.substr(dot));
}

std::string page_name(const gen::GenObject& page, const gen::GenObject* slide) {
    std::string_view type = page.type_name();
    if (type == "Velmora.Dudeze.MasterNotesSlide") return "notes master";
    if (type == "Velmora.Dudeze.MasterHandoutSlide") return "handout master";
    if (type == "Velmora.Dudeze.NotesSlide") {
        uint64_t id = slide ? model::slide_id_of(*slide) : 0;
        return id ? "notes " + std::to_string(id) : std::string();
    }
    if (type != "Velmora.Dudeze.Slide" && type != "Velmora.Dudeze.LayoutSlide" && type != "Velmora.Dudeze.MasterSlide")
        return {};
    uint64_t id = model::slide_id_of(page);
    return id ? "page " + std::to_string(id) : std::string();
}

void rename_pages(gen::GenObject& root, const std::function<std::string(const std::string&)>& rename) {
    auto renamed = [&](const std::string& page) {
        std::string name = rename(page);
        return name.empty() ? std::string("none") : name;  // no page's name
    };
    std::set<const gen::GenObject*> seen;
    std::vector<Gen> pending{root.shared_from_this()};
    while (!pending.empty()) {
        Gen object = std::move(pending.back());
        pending.pop_back();
        if (!object || !seen.insert(object.get()).second) continue;
        if (object->has(prop::KeptXml)) kept::rename_pages(*object, renamed);
        if (object->type_name() == kRelation) {
            if (std::u16string page = model::get(*object, field::KeptPage); !page.empty())
                model::set(*object, field::KeptPage, u16(renamed(u8(page))));
            pending.push_back(model::get(*object, field::KeptPart));
        }
        if (object->type_name() == kPart) pending.push_back(model::get(*object, field::KeptParts));
        for (Gen& owned : object->owned_objects()) pending.push_back(std::move(owned));
    }
}

std::string copied_page_name(const gen::GenObject& page) { return kept::noted(page, kCopyOf); }

namespace {

// The notes page of a slide (null: none).
Gen notes_of(const gen::GenObject& slide) {
    Gen manager = model::get(slide, field::NotesSlideManager);
    return manager ? model::get(*manager, field::NotesSlide) : nullptr;
}

// The name a slide (or notes page) of `from` takes in what copies brought
// from there keep: the same for every copy, whichever of them comes first.
std::string copy_name(const gen::GenObject& from, const std::string& page) {
    auto& source = const_cast<gen::GenObject&>(from);
    std::string key = kept::noted(source, kCopyKey);
    if (key.empty()) {
        static std::atomic<uint64_t> copied{0};
        kept::note(source, kCopyKey, key = std::to_string(++copied));
    }
    return "copy " + key + " " + page;
}

// A copy's kept names of its source's layouts and masters become their
// counterparts' (none where there is none); those of its slides and their
// notes pages a copy name, which the copy of that page here notes it takes
// (copied_page_name()), so that a copy relates the copy of another slide
// whether that one came before it or comes after.
void rename_copied_pages(gen::GenObject& copy, const gen::GenObject& from, const model::Counterpart& counterpart) {
    std::map<std::string, std::string> names;  // a page's of `from` -> its name here ("": none)
    for (const Gen& page : model::pages_of(from)) {
        std::string name = page_name(*page);
        if (name.empty()) continue;  // a notes page: named by its slide
        Gen there = counterpart(*page);
        if (page->type_name() != "Velmora.Dudeze.Slide") {
            names[name] = there ? page_name(*there) : std::string();
            continue;
        }
        names[name] = copy_name(from, name);
        if (there) kept::note(*there, kCopyOf, names[name]);
        if (Gen notes = notes_of(*page)) {
            std::string notes_name = page_name(*notes, page.get());
            names[notes_name] = copy_name(from, notes_name);
            if (Gen own = there ? notes_of(*there) : nullptr) kept::note(*own, kCopyOf, names[notes_name]);
        }
    }
    rename_pages(copy, [&](const std::string& page) {
        auto found = names.find(page);
        return found == names.end() ? std::string() : found->second;
    });
}

const bool renamer_registered = (model::register_kept_page_renamer(&rename_copied_pages), true);

}  // namespace

void PartKeeper::keep(const std::string& source, const std::set<std::string>& followed, gen::GenObject& holder,
                      ObjectField key) {
    Gen relations = relations_of(source, &followed, 0);
    if (relations && relations->item_count()) model::set(holder, key, ObjectPtr(relations));
}

Gen PartKeeper::relations_of(const std::string& source, const std::set<std::string>* followed, int depth) {
    Gen relations;
    for (const Relationship& r : m_package.relationships(source)) {
        if (followed && followed->count(r.id)) continue;
        Gen relation = this->relation(r, depth);
        if (!relation) continue;
        if (!relations) relations = gen::make_object(kRelations);
        relations->add_item(ObjectPtr(relation));
    }
    return relations;
}

Gen PartKeeper::relation(const Relationship& r, int depth) {
    std::string type = translate_name(r.type, false);
    if (depth > 0 && !r.external && m_modelled.count(r.target)) {
        // a kept part's, to a page: kept naming the page, written to it
        // where it stands in the package written
        std::string page = m_page_of ? m_page_of(r.target) : std::string();
        if (page.empty()) {
            if (m_warn) m_warn("a kept part's relationship to the presentation or a page it cannot name, dropped");
            return nullptr;
        }
        ReadBudget::charge_objects(1);
        Gen relation = gen::make_object(kRelation);
        model::set(*relation, field::KeptRelId, u16(r.id));
        model::set(*relation, field::KeptRelType, u16(type));
        model::set(*relation, field::KeptPage, u16(page));
        return relation;
    }
    if (depth > 0 ? written_below_pages(type) : written_type(type)) {
        if (depth > 0 && m_warn) m_warn("a kept part's relationship to a part the writer writes, dropped");
        return nullptr;
    }
    Gen target;
    if (!r.external) {
        // a part the model reads stands where the model writes it; a
        // target missing from the package, or climbing out of it, is none
        if (r.target.empty() || m_modelled.count(r.target) || !m_package.has_part(r.target)) return nullptr;
        target = part(r.target, depth + 1);
        if (!target && !m_parts.count(r.target)) return nullptr;  // too far down
    }
    ReadBudget::charge_objects(1);
    Gen relation = gen::make_object(kRelation);
    model::set(*relation, field::KeptRelId, u16(r.id));
    model::set(*relation, field::KeptRelType, u16(type));
    if (!r.external && !target) {
        // back to a part on its own way down (a cycle): by its name, which
        // the writer gives the part written for it
        model::set(*relation, field::KeptTarget, u16(r.target));
    } else if (r.external) {
        model::set(*relation, field::KeptExternal, true);
        model::set(*relation, field::KeptTarget, u16(r.target));
    } else {
        model::set(*relation, field::KeptPart, ObjectPtr(target));
    }
    return relation;
}

bool PartKeeper::keeps_whole(const std::string& name) const {
    std::set<std::string> seen{name};
    std::vector<std::pair<std::string, int>> pending{{name, 0}};
    while (!pending.empty()) {
        auto [source, depth] = std::move(pending.back());
        pending.pop_back();
        for (const Relationship& r : m_package.relationships(source)) {
            if (written_below_pages(translate_name(r.type, false))) return false;
            if (r.external || r.target.empty()) continue;
            if (m_modelled.count(r.target) || depth + 1 >= kMaxDepth) return false;
            if (seen.insert(r.target).second) pending.emplace_back(r.target, depth + 1);
        }
    }
    return true;
}

Gen PartKeeper::part(const std::string& name, int depth) {
    if (auto found = m_parts.find(name); found != m_parts.end()) return found->second;
    if (depth > kMaxDepth) return nullptr;
    m_parts[name] = nullptr;  // on the way down
    ReadBudget::charge_objects(1);
    Gen kept = gen::make_object(kPart);
    std::string content_type = m_package.content_type(name);
    // what no reader parses (pictures, binaries, embeddings) stays as the package holds it
    const std::string low = ascii_lower(name);
    const bool binary = !is_xml_type(content_type) && (low.size() < 4 || low.compare(low.size() - 4, 4, ".xml") != 0);
    std::optional<Bytes> packed =
        !m_strict && (binary || (m_pack_embeddings && name.rfind(kEmbeddingsFolder, 0) == 0))
            ? m_package.find_packed_part(name)
            : std::nullopt;
    Bytes data = packed ? std::move(*packed) : m_package.part(name);
    if (packed) model::set(*kept, field::KeptPacked, true);
    if (m_strict && is_xml_type(content_type)) data = translate_names(data, false);
    model::set(*kept, field::KeptName, u16(name));
    model::set(*kept, field::KeptContentType, u16(content_type.empty() ? "application/octet-stream" : content_type));
    model::set(*kept, field::KeptData, std::move(data));
    if (Gen relations = relations_of(name, nullptr, depth)) model::set(*kept, field::KeptParts, ObjectPtr(relations));
    m_parts[name] = kept;
    return kept;
}

Bytes kept_bytes(const gen::GenObject& part) {
    Bytes data = model::get(part, field::KeptData);
    return model::get(part, field::KeptPacked) ? unpack_part(data) : data;
}

std::string kept_key(const gen::GenObject& part) {
    const Bytes& data = model::get(part, field::KeptData);
    return model::get(part, field::KeptPacked) ? packed_key(data) : crc_key(data);
}

bool kept_holds(const gen::GenObject& part, const Bytes& data) {
    if (!model::get(part, field::KeptPacked)) return model::get(part, field::KeptData) == data;
    return packed_key(model::get(part, field::KeptData)) == crc_key(data) && kept_bytes(part) == data;
}

void KeptWriter::write(const gen::GenObject& holder, ObjectField key, std::string_view source) {
    if (Gen relations = model::get(holder, key)) relate(*relations, source);
}

void KeptWriter::relate(const gen::GenObject& relations, std::string_view source) {
    for (const Gen& relation : model::objects(relations)) relate_one(*relation, source);
}

std::string KeptWriter::relate_one(const gen::GenObject& relation, std::string_view source) {
    std::string id = u8(model::get(relation, field::KeptRelId));
    std::string type = u8(model::get(relation, field::KeptRelType));
    if (model::get(relation, field::KeptExternal))
        return m_sink.relate_external(source, u8(model::get(relation, field::KeptTarget)), type, id);
    if (std::u16string page = model::get(relation, field::KeptPage); !page.empty()) {
        std::string name = m_sink.page ? m_sink.page(u8(page)) : std::string();
        if (name.empty()) {
            if (m_sink.warn) m_sink.warn("a kept part's relationship to a page no longer in the presentation, dropped");
            return {};
        }
        return m_sink.relate(source, name, type, id);
    }
    Gen part = model::get(relation, field::KeptPart);
    if (!part) {
        std::string target = u8(model::get(relation, field::KeptTarget));
        if (auto back = m_by_name.find(target); back != m_by_name.end())
            return m_sink.relate(source, back->second, type, id);
        if (!target.empty()) m_pending.push_back({std::string(source), target, type, id});
        return {};
    }
    auto found = m_written.find(part.get());
    if (found == m_written.end()) {
        // a copy of a part written already is that part
        std::vector<const gen::GenObject*>& alike = m_alike[identity(*part)];
        for (const gen::GenObject* other : alike)
            if (model::get(*other, field::KeptData) == model::get(*part, field::KeptData) ||
                kept_holds(*other, kept_bytes(*part))) {
                found = m_written.emplace(part.get(), m_written.at(other)).first;
                break;
            }
    }
    if (found == m_written.end()) {
        m_alike[identity(*part)].push_back(part.get());
        Gen own = model::get(*part, field::KeptParts);
        std::string name = m_sink.add(u8(model::get(*part, field::KeptName)), u8(model::get(*part, field::KeptContentType)),
                                      model::get(*part, field::KeptData), model::get(*part, field::KeptPacked),
                                      own && own->item_count());
        // named before its own relationships are written: a cycle comes back to it
        found = m_written.emplace(part.get(), name).first;
        m_by_name.emplace(u8(model::get(*part, field::KeptName)), name);
        if (own) relate(*own, name);
    }
    return m_sink.relate(source, found->second, type, id);
}

const std::string& KeptWriter::identity(const gen::GenObject& part) {
    if (auto found = m_identities.find(&part); found != m_identities.end()) return found->second;
    std::string id = u8(model::get(part, field::KeptName)) + '\n' + u8(model::get(part, field::KeptContentType)) + '\n' +
                     kept_key(part);
    if (Gen own = model::get(part, field::KeptParts)) {
        std::string targets;
        for (const Gen& relation : model::objects(*own)) {
            targets += u8(model::get(*relation, field::KeptRelId)) + ' ' + u8(model::get(*relation, field::KeptRelType)) + ' ';
            if (Gen target = model::get(*relation, field::KeptPart))
                targets += "part " + identity(*target);
            else if (std::u16string page = model::get(*relation, field::KeptPage); !page.empty())
                targets += "page " + u8(page);
            else
                targets += (model::get(*relation, field::KeptExternal) ? "external " : "back ") +
                           u8(model::get(*relation, field::KeptTarget));
            targets += '\n';
        }
        id += '\n' + kept::fingerprint(Bytes(targets.begin(), targets.end()));
    }
    return m_identities.emplace(&part, std::move(id)).first->second;
}

void KeptWriter::finish() {
    for (const Pending& back : m_pending)
        if (auto found = m_by_name.find(back.target); found != m_by_name.end())
            m_sink.relate(back.source, found->second, back.type, back.id);
    m_pending.clear();
}

}  // namespace velmora::standin::ooxml::parts
