// Comments and their authors as the package's commentAuthors part and each
// slide's comments part; a reply names its parent through the threading
// extension. Positions are in the comment list's units, 8 a point.
//
// Modern comments as the authors part and each slide's modern comments part:
// a thread is a comment with its replies, anchored to its slide, to a shape
// of it or to a range of the shape's text, positioned in EMUs, with its
// status.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

#include "presentation/model/model.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/pptx_parts.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/model/access.h"
#include "standin.h"
#include "gen_slides_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml::parts {

namespace {

using Gen = std::shared_ptr<gen::GenObject>;
using model::property;

namespace en = velmora::standin::enums::Velmora::Dudeze;

constexpr const char* kComment = "Velmora.Dudeze.Comment";
constexpr const char* kModernComment = "Velmora.Dudeze.ModernComment";
constexpr const char* kSlideCommandNs = "http://schemas.microsoft.com/office/powerpoint/2013/main/command";
constexpr const char* kDrawingCommandNs = "http://schemas.microsoft.com/office/drawing/2013/main/command";
constexpr const char* kThreadingUri = "{C676402C-5697-4E1C-873F-D02D1690AC5C}";
constexpr double kUnitsPerPoint = 8.0;
// 2^40 EMU, at 12700 EMU a point, is about 86.6 million points. That is below the 1e9 points the
// writer clamps to, so a position read within this bound isn't altered by that clamp when written.
constexpr int64_t kMaxCommentEmu = int64_t{1} << 40;  // far beyond any slide

// An author's place in this vector is the index used throughout: key_of returns it, and the id
// vectors and made GUIDs are built from it. It isn't the id found in the package. A presentation
// without a list gives no authors.
std::vector<Gen> authors_of(const gen::GenObject& presentation) {
    Gen list = model::get(presentation, field::CommentAuthors);
    return list ? model::objects(*list) : std::vector<Gen>{};
}

std::vector<Gen> comments_of(const Gen& author) {
    Gen list = property(*author, prop::Comments);
    return list ? model::objects(*list) : std::vector<Gen>{};
}

// Accepts either integer alternative. Anything else, an unset value included, reads as 0, which
// the writers treat as "not given" for a created time or a text selection.
int64_t number_of(const gen::GenObject& object, const char* name) {
    gen::Value value = object.get(name);
    if (auto* v = std::get_if<int64_t>(&value)) return *v;
    if (auto* v = std::get_if<uint64_t>(&value)) return static_cast<int64_t>(*v);
    return 0;
}

std::string text_of(const gen::GenObject& object, const char* name) {
    gen::Value value = object.get(name);
    auto* text = std::get_if<std::u16string>(&value);
    return text ? utf16_to_utf8(*text) : std::string();
}

// A position is held as the raw bytes of two doubles, x then y, the form the readers below store.
// A value of another type or size gives the origin. NaN and infinity become 0 because clamping
// leaves NaN as it is and rounding it to an integer has no defined result.
void position_of(const gen::GenObject& comment, double& x, double& y) {
    x = y = 0;
    gen::Value value = comment.get(prop::Position);
    if (auto* bytes = std::get_if<Bytes>(&value); bytes && bytes->size() == 2 * sizeof(double)) {
        std::memcpy(&x, bytes->data(), sizeof x);
        std::memcpy(&y, bytes->data() + sizeof x, sizeof y);
    }
    if (!std::isfinite(x)) x = 0;
    if (!std::isfinite(y)) y = 0;
}

// The author's position in the list and the comment's number, of a comment.
std::optional<std::pair<int64_t, int64_t>> key_of(const std::vector<Gen>& authors, const gen::GenObject* comment) {
    // Finds the comment by object identity, not by its number, so a parent that is in no author's
    // list gives nothing. The first half of the key is a place in `authors`; it must go through
    // the id vector before it is written as an authorId.
    for (std::size_t a = 0; comment && a < authors.size(); ++a)
        for (const Gen& c : comments_of(authors[a]))
            if (c.get() == comment) return std::make_pair(static_cast<int64_t>(a), number_of(*c, prop::Idx));
    return std::nullopt;
}

// The authors' ids: each as read where it holds one apart from the others',
// the others the first ids free.
std::vector<int64_t> author_ids(const std::vector<Gen>& authors) {
    // Two passes: every usable id read is reserved before a free one is handed out, so a new
    // author can't take an id that a later author brought along. Notes "3", none, "3", "0" give 3,
    // 1, 2, 0. -1 marks an author still waiting for an id.
    std::vector<int64_t> ids(authors.size(), -1);
    std::set<int64_t> taken;
    for (std::size_t a = 0; a < authors.size(); ++a) {
        std::string noted = kept::noted(*authors[a], "id");
        char* end = nullptr;
        long long id = std::strtoll(noted.c_str(), &end, 10);
        // The empty test is needed because strtoll turns an empty string into 0 with nothing left
        // over. The insert stands last so that an id is reserved only once it has passed the other
        // tests; a second author with the same id fails there and gets a free one.
        if (!noted.empty() && !*end && id >= 0 && id <= UINT32_MAX && taken.insert(id).second) ids[a] = id;
    }
    int64_t next = 0;
    for (int64_t& id : ids) {
        if (id >= 0) continue;
        while (taken.count(next)) ++next;
        taken.insert(id = next);
    }
    return ids;
}

// The whole note must be a number, otherwise the fallback is returned. Negative values pass
// through, so a caller that can't take them has to bound the result itself, as the lastIdx code
// does.
int64_t noted_number(const gen::GenObject& object, std::string_view place, int64_t otherwise) {
    std::string noted = kept::noted(object, place);
    char* end = nullptr;
    long long value = std::strtoll(noted.c_str(), &end, 10);
    return noted.empty() || *end ? otherwise : value;
}

// A comment's extension list is kept as read while it answers the comment it
// answered (its author's id and the comment's number; none: empty).
std::string threading_guard(std::optional<std::pair<int64_t, int64_t>> parent) {
    // The key must hold the author's id as it stands in the package, not the author's place in the
    // list, because the reader builds its guard from the authorId attribute. A parent numbered 3
    // by author id 4 gives "4 3"; reader and writer must agree on this text for the kept list to
    // be found.
    return parent ? std::to_string(parent->first) + " " + std::to_string(parent->second) : std::string();
}

// The presentation's note that its package held the authors of modern comments.
constexpr const char* kModernForm = "comments/modern";

bool is_modern(const gen::GenObject& comment) { return comment.type_name() == kModernComment; }

void write_kept_extensions(XmlWriter& xml, const gen::GenObject& owner, std::string_view guard = {}) {
    // Tested before the element is opened, so that an owner with nothing kept under this guard
    // doesn't get an empty extension list.
    if (!kept::holds(owner, "extLst", guard)) return;
    xml.open("p:extLst");
    kept::write(xml, owner, "extLst", guard);
    xml.close();
}

}  // namespace

Bytes comment_authors_xml(const gen::GenObject& presentation) {
    std::vector<Gen> authors = authors_of(presentation);
    // A deck of modern comments lists in this part only the authors it listed
    // here or who wrote a legacy comment; any other deck, every author.
    const bool modern = has_modern_comments(presentation) || !kept::noted(presentation, kModernForm).empty();
    // In a deck without modern comments everyone starts out listed and the loop below doesn't run.
    // In a modern deck everyone starts unlisted and needs either a legacy id noted by
    // read_comment_authors or a legacy comment.
    std::vector<bool> listed(authors.size(), !modern);
    for (std::size_t a = 0; modern && a < authors.size(); ++a) {
        listed[a] = !kept::noted(*authors[a], "id").empty();
        for (const Gen& comment : comments_of(authors[a])) listed[a] = listed[a] || comment->type_name() == kComment;
    }
    if (std::find(listed.begin(), listed.end(), true) == listed.end()) return {};
    XmlWriter xml;
    xml.open("p:cmAuthorLst").attr("xmlns:a", ns::a).attr("xmlns:r", ns::r).attr("xmlns:p", ns::p);
    // Taken over all authors, unlisted ones too, since slide_comments_xml does the same. Computing
    // ids from the listed authors alone could give different numbers, and a comment's authorId
    // would then point at the wrong author.
    std::vector<int64_t> ids = author_ids(authors);
    for (std::size_t a = 0; a < authors.size(); ++a) {
        if (!listed[a]) continue;
        // the last number given, which a comment deleted since may have held
        int64_t last = std::max(int64_t{0}, noted_number(*authors[a], "lastIdx", 0));
        for (const Gen& comment : comments_of(authors[a])) last = std::max(last, number_of(*comment, prop::Idx));
        // Without a noted colour index the author's place modulo 8 is used, so the author at place
        // 9 gets 1.
        xml.open("p:cmAuthor")
            .attr("id", ids[a])
            .attr("name", text_of(*authors[a], prop::Name))
            .attr("initials", text_of(*authors[a], prop::Initials))
            .attr("lastIdx", last)
            .attr("clrIdx", noted_number(*authors[a], "clrIdx", static_cast<int64_t>(a % 8)));
        write_kept_extensions(xml, *authors[a]);
        xml.close();
    }
    xml.close();
    return xml.finish();
}

// Comments hang under their authors, so the part is gathered by walking every author and picking
// those that refer to this slide. They come out grouped by author, in each author's list order,
// not by time. A slide without legacy comments gives empty bytes.
Bytes slide_comments_xml(const gen::GenObject& presentation, const gen::GenObject& slide, Warnings& warn) {
    std::vector<Gen> authors = authors_of(presentation);
    bool any = false;
    XmlWriter xml;
    xml.open("p:cmLst").attr("xmlns:a", ns::a).attr("xmlns:r", ns::r).attr("xmlns:p", ns::p);
    std::vector<int64_t> ids = author_ids(authors);
    for (std::size_t a = 0; a < authors.size(); ++a)
        for (const Gen& comment : comments_of(authors[a])) {
            if (model::get(*comment, field::Slide).get() != &slide) continue;
            if (comment->type_name() != kComment) continue;  // a modern comment: its own part
            any = true;
            xml.open("p:cm").attr("authorId", ids[a]);
            int64_t created = number_of(*comment, prop::CreatedTime);
            // the time as read (its fraction of a second) while the comment was created then
            kept::write_attributes(xml, *comment, "cm", created != 0 ? date_text(created) : std::string());
            // The kept attributes may already have brought a dt; writing another would put the
            // same attribute twice on one element, which isn't well-formed XML.
            if (created != 0 && !xml.has_attr("dt")) xml.attr("dt", date_text(created));
            xml.attr("idx", number_of(*comment, prop::Idx));
            double x, y;
            position_of(*comment, x, y);
            // Clamped before rounding, because llround has no defined result outside the range of
            // its type; 1e12 points times 8 still fits easily. An x of 10.5 points is written as
            // 84.
            xml.open("p:pos")
                .attr("x", static_cast<int64_t>(std::llround(std::clamp(x, -1e12, 1e12) * kUnitsPerPoint)))
                .attr("y", static_cast<int64_t>(std::llround(std::clamp(y, -1e12, 1e12) * kUnitsPerPoint)))
                .close();
            xml.open("p:text").text(text_of(*comment, prop::Text)).close();
            // Empty when the parent is in no author's list; the comment is then written as a plain
            // one. A key found here also means the parent object exists, which the dereference in
            // the next test relies on.
            auto parent = key_of(authors, model::get(*comment, field::ParentComment).get());
            if (parent && model::get(*comment, field::ParentComment)->type_name() != kComment) {
                warn("a comment's parent that is a modern comment (not written)");
                parent.reset();
            }
            // The same key with the author's place turned into the id written. For a parent
            // numbered 3 by the author at place 1 whose id is 4, `parent` is (1, 3) and this is
            // (4, 3). `parent` itself keeps the place until the fallback branch converts it.
            std::optional<std::pair<int64_t, int64_t>> written_parent;
            if (parent) written_parent = std::make_pair(ids[static_cast<std::size_t>(parent->first)], parent->second);
            // Either the kept list or a fresh one, not both: a list kept for this parent already
            // carries its threading entry. When the parent changed, or its author now has another
            // id, the guard differs, and a list holding just the new threading entry is written.
            if (kept::holds(*comment, "extLst", threading_guard(written_parent))) {
                write_kept_extensions(xml, *comment, threading_guard(written_parent));
            } else if (parent) {
                parent->first = ids[static_cast<std::size_t>(parent->first)];
                xml.open("p:extLst").open("p:ext").attr("uri", kThreadingUri);
                xml.open("p14:threadingInfo").attr("xmlns:p14", ns::p14).attr("timeZoneBias", int64_t{0});
                xml.open("p14:parentCm").attr("authorId", parent->first).attr("idx", parent->second).close();
                xml.close().close().close();
            }
            xml.close();
        }
    xml.close();
    return any ? xml.finish() : Bytes{};
}

// Fills `by_id`, which read_slide_comments and link_replies look authors up in, so it has to run
// before them. It also has to run before read_authors, which merges its authors with the ones
// already in the presentation's list.
void read_comment_authors(const XmlNode& root, gen::GenObject& presentation, std::map<int64_t, Gen>& by_id) {
    if (!root.is(ns::p, "cmAuthorLst")) corrupt_package("the comment authors are damaged");
    Gen list = model::collection(presentation, prop::CommentAuthors, "Velmora.Dudeze.CommentAuthorCollection");
    for (XmlNode node : root.children(ns::p, "cmAuthor")) {
        auto id = node.int_attr("id");
        // The code after this dereferences the id without another test, so it depends on
        // corrupt_package not returning.
        if (!id || by_id.count(*id)) corrupt_package("a comment author's id is missing or held twice");
        Gen author = gen::make_object("Velmora.Dudeze.CommentAuthor");
        author->set(prop::Name, utf8_to_utf16(node.attr("name").value_or("")));
        model::set(*author, field::Initials, utf8_to_utf16(node.attr("initials").value_or("")));
        kept::note(*author, "id", std::to_string(*id));
        // Numbers outside 0 to UINT32_MAX aren't noted, so the writer falls back to its own: the
        // highest comment number for lastIdx, the author's place modulo 8 for clrIdx.
        for (const char* number : {"lastIdx", "clrIdx"})
            if (auto value = node.int_attr(number); value && *value >= 0 && *value <= UINT32_MAX)
                kept::note(*author, number, std::to_string(*value));
        kept::keep(*author, "extLst", node.child(ns::p, "extLst").children(ns::p, "ext"));  // its presence
        // Every new author gets a collection at once, because read_slide_comments adds to it
        // without testing for null.
        author->set(prop::Comments, ObjectPtr(gen::make_object("Velmora.Dudeze.CommentCollection")));
        list->add_item(ObjectPtr(author));
        by_id[*id] = author;
    }
}

// Builds the slide's legacy comments and adds each to its author's collection. Parents aren't
// resolved here, since a reply can come before the comment it answers; the pairs go into `replies`
// for link_replies.
void read_slide_comments(const XmlNode& root, const Gen& slide, const std::map<int64_t, Gen>& authors, Replies& replies,
                         Warnings& warn) {
    if (!root.is(ns::p, "cmLst")) corrupt_package("a slide's comments are damaged");
    for (XmlNode node : root.children(ns::p, "cm")) {
        auto author_id = node.int_attr("authorId");
        auto found = author_id ? authors.find(*author_id) : authors.end();
        // Covers both a missing authorId and an unknown one. The comment is skipped with a warning
        // and the rest of the slide is still read.
        if (found == authors.end()) {
            warn("comments of authors the package does not list are not read");
            continue;
        }
        Gen comment = gen::make_object(kComment);
        model::set(*comment, field::Text, utf8_to_utf16(node.child(ns::p, "text").text()));
        model::set(*comment, field::Slide, ObjectPtr(slide));
        XmlNode pos = node.child(ns::p, "pos");
        // The inverse of the writer's scaling: an x of 84 becomes 10.5 points. A missing pos or
        // coordinate counts as 0.
        const double point[2] = {pos.int_attr("x").value_or(0) / kUnitsPerPoint, pos.int_attr("y").value_or(0) / kUnitsPerPoint};
        const auto* bytes = reinterpret_cast<const uint8_t*>(point);
        comment->set(prop::Position, Bytes(bytes, bytes + sizeof point));
        std::string created;
        if (auto dt = node.attr("dt"))
            if (auto value = date_value(*dt)) {
                model::set(*comment, field::CreatedTime, *value);
                // The text made again from the parsed value, not the attribute as it stood. The
                // writer makes the same text from the comment's time, so the two match for as long
                // as that time is unchanged. Without a readable dt it stays empty, like the
                // writer's guard for a time of 0.
                created = date_text(*value);
            }
        kept::keep_attributes(*comment, "cm", node, {"authorId", "idx"}, created);
        model::set(*comment, field::Idx, node.int_attr("idx").value_or(0));
        property(*found->second, prop::Comments)->add_item(ObjectPtr(comment));
        std::optional<std::pair<int64_t, int64_t>> answered;
        std::vector<XmlNode> extensions = node.child(ns::p, "extLst").children(ns::p, "ext");
        // Each extension is tried under both namespaces. If more than one parent is named, all are
        // queued and `answered` keeps the last; link_replies works through the queue in order, so
        // the last one it can resolve also wins there.
        for (XmlNode ext : extensions)
            for (const char* threading_ns : {ns::p15, ns::p14})  // PowerPoint's, and the one written before
                if (XmlNode parent = ext.child(threading_ns, "threadingInfo").child(threading_ns, "parentCm")) {
                    answered = std::make_pair(parent.int_attr("authorId").value_or(-1), parent.int_attr("idx").value_or(-1));
                    replies.push_back({comment, *answered});
                }
        kept::keep(*comment, "extLst", extensions, threading_guard(answered));
    }
}

// Runs once the comments have been read, since it searches the authors' filled collections. Among
// comments of that author with the same number the first match wins, and a comment can't become
// its own parent. A reply whose author or number isn't found simply keeps no parent.
void link_replies(const std::map<int64_t, Gen>& authors, const Replies& replies) {
    for (const auto& [comment, key] : replies) {
        auto author = authors.find(key.first);
        if (author == authors.end()) continue;
        for (const Gen& parent : comments_of(author->second))
            if (parent != comment && number_of(*parent, prop::Idx) == key.second) {
                model::set(*comment, field::ParentComment, ObjectPtr(parent));
                break;
            }
    }
}

// ---------------------------------------------------------------- modern comments

namespace {

// An author's id in the authors part, and a comment's, made of their places.
constexpr const char* kCommentGuid = "{5C0E7A31-%04zX-4000-8000-%012llX}";

// The place fills the last group as twelve hex digits, so the author at place 2 gets a GUID ending
// in 000000000002. The id therefore shifts when authors before this one are removed.
std::string author_guid(std::size_t author) {
    char text[64];
    std::snprintf(text, sizeof text, "{6D2A0C51-0000-4000-8000-%012zX}", author);
    return text;
}

// The masks keep the place to four hex digits and the number to twelve, so the text keeps the
// shape of a GUID. Author place 1 and number 26 give {5C0E7A31-0001-4000-8000-00000000001A};
// read_one scans this same pattern to get the 26 back, so both must change together.
std::string comment_guid(std::size_t author, int64_t number) {
    char text[64];
    std::snprintf(text, sizeof text, kCommentGuid, author & 0xFFFF,
                  static_cast<unsigned long long>(number) & 0xFFFFFFFFFFFFULL);
    return text;
}

// What a modern comment or author keeps as read: its id (a GUID of
// PowerPoint's), an author's user and provider, a comment's time as written
// (while it stands for the time the comment holds), its slide's creation id
// and its text body (while it holds the text the comment holds).
constexpr const char* kModernId = "modern/id";
constexpr const char* kModernUser = "modern/userId";
constexpr const char* kModernProvider = "modern/providerId";
constexpr const char* kModernCreated = "modern/created";
constexpr const char* kModernSlideCreation = "modern/cId";
constexpr const char* kModernBody = "modern/txBody";

// The ids of the authors: each as read where no other holds it, else one made of its place.
std::vector<std::string> modern_author_ids(const std::vector<Gen>& authors) {
    // authors_xml and slide_modern_comments_xml each call this and must get equal results, or
    // comments would name authors the authors part doesn't hold. It depends on nothing but the
    // list's order and the notes, so the list mustn't change between the two. Where two authors
    // note the same id, the earlier one keeps it.
    std::vector<std::string> ids(authors.size());
    std::set<std::string> taken;
    for (std::size_t a = 0; a < authors.size(); ++a)
        if (std::string id = kept::noted(*authors[a], kModernId); !id.empty() && taken.insert(id).second) ids[a] = id;
    for (std::size_t a = 0; a < authors.size(); ++a)
        if (ids[a].empty()) ids[a] = author_guid(a);
    return ids;
}

// A comment's id: as read while no comment written before holds it.
std::string modern_comment_id(const gen::GenObject& comment, std::size_t author, std::set<std::string>& taken) {
    // Call this once for each comment written and with one `taken` for the whole part: a second
    // call for the same comment would find its own id taken and make another.
    std::string id = kept::noted(comment, kModernId);
    if (id.empty() || !taken.insert(id).second) taken.insert(id = comment_guid(author, number_of(comment, prop::Idx)));
    return id;
}

// Whether `comment` is one of an author's (an object the model made for an
// unset parent or shape is none).
bool listed(const std::vector<Gen>& authors, const gen::GenObject* comment) { return key_of(authors, comment).has_value(); }

// The comment a modern comment answers, when it is a listed modern comment
// of its slide (null: it starts a thread).
Gen modern_parent(const std::vector<Gen>& authors, const gen::GenObject& comment) {
    // Decides who is a reply. A parent that is a legacy comment, the comment itself, in no
    // author's list or on another slide doesn't count, and the comment then starts a thread of its
    // own on its slide.
    Gen parent = model::get(comment, field::ParentComment);
    if (!parent || !is_modern(*parent) || parent.get() == &comment || !listed(authors, parent.get())) return nullptr;
    if (model::get(*parent, field::Slide) != model::get(comment, field::Slide)) return nullptr;
    return parent;
}

// The comment that starts the thread of `comment`.
Gen thread_of(const std::vector<Gen>& authors, const Gen& comment) {
    // Climbs from parent to parent until a comment has none. Parent links can form a ring: coming
    // back to `comment` ends the walk, and the step limit ends one caught in a ring that doesn't
    // include it, such as A to B to C to B.
    Gen at = comment;
    for (int depth = 0; depth < 1000; ++depth) {
        Gen parent = modern_parent(authors, *at);
        if (!parent || parent == comment) return at;
        at = parent;
    }
    return at;
}

// The shape a modern comment is on (null: its slide; an object the model
// made for an unset shape is on no slide).
Gen shape_of(const gen::GenObject& comment) {
    Gen shape = model::get(comment, field::Shape);
    return shape && shapes::slide_of(*shape) ? shape : nullptr;
}

void write_text_body(XmlWriter& xml, const gen::GenObject& comment, const std::string& text) {
    // The body as read, with its formatting, is used while its plain text still equals the
    // comment's. After an edit the code below writes unformatted paragraphs instead.
    if (kept::write(xml, comment, kModernBody, text)) return;
    xml.open("p188:txBody").leaf("a:bodyPr").leaf("a:lstStyle");
    std::size_t at = 0;
    // The end is tested after a paragraph is written, so an empty text still gives one empty
    // paragraph. "a\r\n\nb" gives three: "a", an empty one and "b". This mirrors body_text, except
    // that line breaks inside a paragraph, which it also reads as '\n', come back as separate
    // paragraphs.
    for (;;) {
        std::size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        xml.open("a:p");
        if (!line.empty()) xml.open("a:r").open("a:t").text(line).close().close();
        xml.close();
        if (end == std::string::npos) break;
        at = end + 1;
    }
    xml.close();
}

// The comment's author, status and time as attributes.
void write_common(XmlWriter& xml, const gen::GenObject& comment, const std::string& author) {
    xml.attr("authorId", author);
    // A status value without an XML name leaves the attribute out.
    if (const char* status = en::ModernCommentStatus::to_xml(number_of(comment, prop::Status))) xml.attr("status", status);
    if (int64_t created = number_of(comment, prop::CreatedTime); created != 0) {
        std::string written = kept::noted(comment, kModernCreated);
        // The time as read is preferred because the one made from the model's value may be spelled
        // differently. It must still parse to the time held; a kept text that doesn't parse
        // compares unequal, and the time is written afresh.
        xml.attr("created", !written.empty() && date_value(written) == created ? written : date_text(created));
    }
}

// The origin counts as no position. read_one gives every comment the origin first, so replies read
// from a package don't set off the warning about a reply's own position.
bool has_position(const gen::GenObject& comment) {
    double x, y;
    position_of(comment, x, y);
    return x != 0 || y != 0;
}

}  // namespace

bool has_modern_comments(const gen::GenObject& presentation) {
    for (const Gen& author : authors_of(presentation))
        for (const Gen& comment : comments_of(author))
            if (is_modern(*comment)) return true;
    return false;
}

// Lists every author once the deck holds a modern comment, including those with legacy comments
// alone. Without modern comments it gives empty bytes.
Bytes authors_xml(const gen::GenObject& presentation) {
    if (!has_modern_comments(presentation)) return {};
    std::vector<Gen> authors = authors_of(presentation);
    std::vector<std::string> ids = modern_author_ids(authors);
    XmlWriter xml;
    xml.open("p188:authorLst").attr("xmlns:a", ns::a).attr("xmlns:r", ns::r).attr("xmlns:p188", kP188Ns);
    for (std::size_t a = 0; a < authors.size(); ++a) {
        std::string name = text_of(*authors[a], prop::Name);
        // the user and provider as read while the author has the id read
        bool as_read = ids[a] == kept::noted(*authors[a], kModernId);
        std::string user = as_read ? kept::noted(*authors[a], kModernUser) : std::string();
        std::string provider = as_read ? kept::noted(*authors[a], kModernProvider) : std::string();
        xml.open("p188:author")
            .attr("id", ids[a])
            .attr("name", name)
            .attr("initials", text_of(*authors[a], prop::Initials))
            .attr("userId", user.empty() ? name : user)
            .attr("providerId", provider.empty() ? "None" : provider)
            .close();
    }
    xml.close();
    return xml.finish();
}

// Gathers the slide's modern comments once, then writes each thread start with its replies nested
// inside. Whether a comment starts a thread or is a reply is decided by modern_parent, and which
// thread a reply joins by thread_of.
Bytes slide_modern_comments_xml(const gen::GenObject& presentation, const gen::GenObject& slide, Warnings& warn) {
    std::vector<Gen> authors = authors_of(presentation);
    // Every modern comment of the slide with its author's place, threads first.
    std::vector<std::pair<Gen, std::size_t>> all;
    for (std::size_t a = 0; a < authors.size(); ++a)
        for (const Gen& comment : comments_of(authors[a]))
            if (is_modern(*comment) && model::get(*comment, field::Slide).get() == &slide) all.emplace_back(comment, a);
    if (all.empty()) return {};
    uint64_t slide_id = model::slide_id_of(const_cast<gen::GenObject&>(slide));
    std::vector<std::string> author_ids = modern_author_ids(authors);
    std::set<std::string> taken;
    XmlWriter xml;
    xml.open("p188:cmLst").attr("xmlns:a", ns::a).attr("xmlns:r", ns::r).attr("xmlns:p188", kP188Ns);
    for (const auto& [comment, author] : all) {
        // Replies are left to the inner loop of the thread they belong to. Whatever passes has no
        // parent that can be written, so a listed one it still names is reported before the
        // comment is written as a thread start.
        if (modern_parent(authors, *comment)) continue;
        if (Gen parent = model::get(*comment, field::ParentComment); parent && parent != comment && listed(authors, parent.get()))
            warn("a modern comment's parent that is no modern comment of its slide (not written)");
        xml.open("p188:cm").attr("id", modern_comment_id(*comment, author, taken));
        write_common(xml, *comment, author_ids[author]);
        Gen shape = shape_of(*comment);
        // Has to come before the text selection is checked: dropping the shape here also makes the
        // check below drop a selection in that shape's text.
        if (shape && shapes::slide_of(*shape).get() != &slide) {
            warn("a modern comment on a shape of another slide is written on its slide");
            shape = nullptr;
        }
        // the anchor: the slide, a shape of it, or a range of the shape's text
        int64_t start = number_of(*comment, prop::TextSelectionStart), length = number_of(*comment, prop::TextSelectionLength);
        // A start of 4 with length 0 still counts as a selection, while 0 and 0 means there is
        // none.
        bool range = start != 0 || length != 0;
        if (range && (!shape || start < 0 || length < 0 || start > UINT32_MAX || length > UINT32_MAX)) {
            warn("a modern comment's text selection without a shape or in range (not written)");
            range = false;
        }
        if (shape) {
            xml.open(range ? "ac:txMkLst" : "ac:deMkLst").attr("xmlns:ac", kDrawingCommandNs).attr("xmlns:pc", kSlideCommandNs);
        } else {
            xml.open("pc:sldMkLst").attr("xmlns:pc", kSlideCommandNs);
        }
        // The entries narrow step by step: document, slide, shape, range of text. A range never
        // appears without its shape, since the check above cleared it in that case.
        xml.leaf("pc:docMk");
        std::string creation = kept::noted(*comment, kModernSlideCreation);
        xml.open("pc:sldMk").attr("cId", creation.empty() ? std::string("0") : creation).attr("sldId", slide_id).close();
        if (shape) xml.open("ac:spMk").attr("id", model::shape_id_of(*shape)).close();
        if (range) xml.open("ac:txMk").attr("cp", start).attr("len", length).close();
        xml.close();
        double x, y;
        position_of(*comment, x, y);
        xml.open("p188:pos").attr("x", emu(std::clamp(x, -1e9, 1e9))).attr("y", emu(std::clamp(y, -1e9, 1e9))).close();
        bool replies = false;
        for (const auto& [reply, reply_author] : all) {
            // Takes the comments whose climb ends at this one, however deep they are. With C
            // answering B and B answering A, both land in A's list, and C gets the warning below
            // because its direct parent isn't A.
            if (reply == comment || !modern_parent(authors, *reply) || thread_of(authors, reply) != comment) continue;
            if (modern_parent(authors, *reply) != comment)
                warn("a reply to a reply in a modern comment thread is written as a reply to the thread");
            if (has_position(*reply) || shape_of(*reply))
                warn("a modern comment reply's own position and shape (not written)");
            // Opened at the first reply, so a thread without replies has no reply list. The flag
            // also tells the code after the loop to close it before the thread's own text is
            // written.
            if (!replies) xml.open("p188:replyLst");
            replies = true;
            xml.open("p188:reply").attr("id", modern_comment_id(*reply, reply_author, taken));
            write_common(xml, *reply, author_ids[reply_author]);
            write_text_body(xml, *reply, text_of(*reply, prop::Text));
            xml.close();
        }
        if (replies) xml.close();
        write_text_body(xml, *comment, text_of(*comment, prop::Text));
        xml.close();
    }
    xml.close();
    return xml.finish();
}

namespace {

// Paragraphs are joined with '\n', with none after the last, and a break inside a paragraph adds
// another. "Hi" followed by a paragraph of "a", a break and "b" gives "Hi\na\nb". The result is
// also the guard under which read_one keeps the body, so changing this changes when a kept body is
// reused.
std::string body_text(const XmlNode& body) {
    std::string text;
    bool first = true;
    for (const XmlNode& paragraph : body.children(ns::a, "p")) {
        if (!first) text += '\n';
        first = false;
        for (const auto& [node, run] : paragraph.content()) {
            if (!node) continue;
            if (node.is(ns::a, "br")) text += '\n';
            else if (node.is(ns::a, "r") || node.is(ns::a, "fld")) text += node.child(ns::a, "t").text();
        }
    }
    return text;
}

// Shared by thread starts and replies: it fills what both have and adds the comment to its author,
// leaving anchor and parent to the caller. Null means the author is unknown and nothing was added.
Gen read_one(const XmlNode& node, const Gen& slide, const std::map<std::string, Gen>& authors, Warnings& warn) {
    auto found = authors.find(node.attr("authorId").value_or(""));
    if (found == authors.end()) {
        warn("modern comments of authors the package does not list are not read");
        return nullptr;
    }
    Gen comment = gen::make_object(kModernComment);
    std::string text = body_text(node.child(kP188Ns, "txBody"));
    model::set(*comment, field::Text, utf8_to_utf16(text));
    if (XmlNode body = node.child(kP188Ns, "txBody")) kept::keep(*comment, kModernBody, {body}, text);
    kept::note(*comment, kModernId, node.attr("id").value_or(""));
    kept::note(*comment, kModernCreated, node.attr("created").value_or(""));
    model::set(*comment, field::Slide, ObjectPtr(slide));
    // Every comment starts at the origin; the caller overwrites it for a thread start that has a
    // pos.
    const double origin[2] = {0, 0};
    const auto* bytes = reinterpret_cast<const uint8_t*>(origin);
    comment->set(prop::Position, Bytes(bytes, bytes + sizeof origin));
    if (auto dt = node.attr("created"))
        if (auto value = date_value(*dt)) model::set(*comment, field::CreatedTime, *value);
    if (auto status = node.attr("status")) {
        if (std::optional<int64_t> value = en::ModernCommentStatus::from_xml(*status))
            model::set(*comment, field::Status, *value);
        else
            warn("unknown value of status dropped");
    }
    // Its number as the id this writer gives it holds it, unless the author
    // has a comment of that number; else after the author's other comments.
    Gen comments = property(*found->second, prop::Comments);
    std::vector<Gen> others = model::objects(*comments);
    std::size_t place = 0;
    unsigned long long number = 0;
    char end = 0;
    std::string id = node.attr("id").value_or("");
    // All three conversions and the closing brace must match, so a GUID of another form counts as
    // carrying no number. An id ending in 00000000001A gives 26. The place is scanned just to get
    // past it: the author comes from authorId.
    bool numbered = std::sscanf(id.c_str(), "{5C0E7A31-%4zX-4000-8000-%12llX%c", &place, &number, &end) == 3 && end == '}' &&
                    number > 0 && std::none_of(others.begin(), others.end(), [&](const Gen& other) {
                        return number_of(*other, prop::Idx) == static_cast<int64_t>(number);
                    });
    // An author whose comments are numbered 2 and 5 gives the next unnumbered one 6. Legacy
    // comments of the same author count too, as they share the collection.
    int64_t last = 0;
    for (const Gen& other : others) last = std::max(last, number_of(*other, prop::Idx));
    model::set(*comment, field::Idx, numbered ? static_cast<int64_t>(number) : last + 1);
    comments->add_item(ObjectPtr(comment));
    return comment;
}

}  // namespace

void read_authors(const XmlNode& root, gen::GenObject& presentation, std::map<std::string, Gen>& by_id) {
    if (!root.is(kP188Ns, "authorLst")) corrupt_package("the authors of modern comments are damaged");
    // The note outlives the comments: once all modern comments are deleted, comment_authors_xml
    // still treats the deck as modern and won't list authors who had no legacy entry or comment.
    kept::note(presentation, kModernForm, "read");
    Gen list = model::collection(presentation, prop::CommentAuthors, "Velmora.Dudeze.CommentAuthorCollection");
    // An author the legacy list holds too (same name and initials) is one author.
    std::vector<Gen> legacy = model::objects(*list);
    // Each legacy author can be matched once, so two modern authors with the same name and
    // initials stay two. `legacy` was copied before the loop, so authors added by the loop aren't
    // candidates either.
    std::vector<bool> taken(legacy.size(), false);
    for (XmlNode node : root.children(kP188Ns, "author")) {
        std::string id = node.attr("id").value_or("");
        if (id.empty() || by_id.count(id)) corrupt_package("a modern comment author's id is missing or held twice");
        std::string name = node.attr("name").value_or(""), initials = node.attr("initials").value_or("");
        Gen author;
        for (std::size_t i = 0; !author && i < legacy.size(); ++i)
            if (!taken[i] && text_of(*legacy[i], prop::Name) == name && text_of(*legacy[i], prop::Initials) == initials) {
                taken[i] = true;
                author = legacy[i];
            }
        if (!author) {
            author = gen::make_object("Velmora.Dudeze.CommentAuthor");
            author->set(prop::Name, utf8_to_utf16(name));
            model::set(*author, field::Initials, utf8_to_utf16(initials));
            author->set(prop::Comments, ObjectPtr(gen::make_object("Velmora.Dudeze.CommentCollection")));
            list->add_item(ObjectPtr(author));
        }
        by_id[id] = author;
        kept::note(*author, kModernId, id);
        kept::note(*author, kModernUser, node.attr("userId").value_or(""));
        kept::note(*author, kModernProvider, node.attr("providerId").value_or(""));
    }
}

// To be called after the slides' comments are read. Comments arrive slide by slide, so the numbers
// recovered from their ids may come as 3, 1, 2; this puts the list back to 1, 2, 3. Equal numbers
// keep their order, and authors without a modern comment are left alone.
void order_modern_comments(const std::map<std::string, Gen>& authors) {
    for (const auto& [id, author] : authors) {
        Gen list = property(*author, prop::Comments);
        std::vector<Gen> comments = list ? model::objects(*list) : std::vector<Gen>{};
        if (std::none_of(comments.begin(), comments.end(), [](const Gen& c) { return is_modern(*c); })) continue;
        std::stable_sort(comments.begin(), comments.end(), [](const Gen& a, const Gen& b) {
            return number_of(*a, prop::Idx) < number_of(*b, prop::Idx);
        });
        model::set_objects(*list, comments);
    }
}

void read_slide_modern_comments(const XmlNode& root, const Gen& slide, const std::map<std::string, Gen>& authors,
                                const std::map<int64_t, Gen>& shapes, Warnings& warn) {
    if (!root.is(kP188Ns, "cmLst")) corrupt_package("a slide's modern comments are damaged");
    for (XmlNode node : root.children(kP188Ns, "cm")) {
        Gen comment = read_one(node, slide, authors, warn);
        // The replies of a thread whose author is unknown are skipped along with it.
        if (!comment) continue;
        if (XmlNode pos = node.child(kP188Ns, "pos")) {
            const double point[2] = {points(std::clamp<int64_t>(pos.int_attr("x").value_or(0), -kMaxCommentEmu, kMaxCommentEmu)),
                                     points(std::clamp<int64_t>(pos.int_attr("y").value_or(0), -kMaxCommentEmu, kMaxCommentEmu))};
            const auto* bytes = reinterpret_cast<const uint8_t*>(point);
            comment->set(prop::Position, Bytes(bytes, bytes + sizeof point));
        }
        XmlNode moniker = node.child(kDrawingCommandNs, "deMkLst");
        if (!moniker) moniker = node.child(kDrawingCommandNs, "txMkLst");
        // `moniker` stays empty for a comment on the slide itself, and the shape lookup below then
        // finds no id. The slide's creation id is looked for in whichever of the three lists is
        // there.
        XmlNode slide_moniker = moniker ? moniker : node.child(kSlideCommandNs, "sldMkLst");
        // An id that is missing or outside 0 to UINT32_MAX isn't noted, and the writer then puts
        // "0" in its place.
        if (std::optional<int64_t> creation = slide_moniker.child(kSlideCommandNs, "sldMk").int_attr("cId");
            creation && *creation >= 0 && *creation <= UINT32_MAX)
            kept::note(*comment, kModernSlideCreation, std::to_string(*creation));
        if (std::optional<int64_t> id = moniker.child(kDrawingCommandNs, "spMk").int_attr("id")) {
            // `shapes` is looked up by the shape id in the package. When it has no such shape the
            // comment stays on its slide, and its text range is dropped as well, since it would
            // have no text to refer to.
            auto shape = shapes.find(*id);
            if (shape != shapes.end())
                model::set(*comment, field::Shape, ObjectPtr(shape->second));
            else
                warn("a modern comment on a shape not on its slide is read as on its slide");
            XmlNode range = moniker.child(kDrawingCommandNs, "txMk");
            std::optional<int64_t> start = range.int_attr("cp"), length = range.int_attr("len");
            // Both ends of the range must be there and fit in 32 signed bits, which is within what
            // the writer accepts. An anchor on a shape without a text range fails here and leaves
            // the selection unset.
            if (shape != shapes.end() && start && length && *start >= 0 && *length >= 0 && *start <= INT32_MAX &&
                *length <= INT32_MAX) {
                model::set(*comment, field::TextSelectionStart, *start);
                model::set(*comment, field::TextSelectionLength, *length);
            }
        }
        // Replies are linked straight to the thread start, so no link_replies step is needed.
        // read_one put them on the same slide, which modern_parent requires when they are written
        // again.
        for (XmlNode item : node.child(kP188Ns, "replyLst").children(kP188Ns, "reply"))
            if (Gen reply = read_one(item, slide, authors, warn)) model::set(*reply, field::ParentComment, ObjectPtr(comment));
    }
}

}  // namespace velmora::standin::ooxml::parts
