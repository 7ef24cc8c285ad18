// Comments and their authors as the package's commentAuthors part and each
// slide's comments part; a reply names its parent through the threading
// extension. Positions are in the comment list's units, 8 a point.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "presentation/ooxml/pptx_parts.h"
#include "presentation/model/access.h"
#include "standin.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml::parts {

namespace {

using Gen = std::shared_ptr<gen::GenObject>;
using model::property;

constexpr const char* kComment = "Velmora.Dudeze.Comment";
constexpr const char* kThreadingUri = "{C676402C-5697-4E1C-873F-D02D1690AC5C}";
constexpr double kUnitsPerPoint = 8.0;

std::vector<Gen> authors_of(const gen::GenObject& presentation) {
    Gen list = property(presentation, prop::CommentAuthors);
    return list ? model::objects(*list) : std::vector<Gen>{};
}

std::vector<Gen> comments_of(const Gen& author) {
    Gen list = property(*author, prop::Comments);
    return list ? model::objects(*list) : std::vector<Gen>{};
}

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
    for (std::size_t a = 0; comment && a < authors.size(); ++a)
        for (const Gen& c : comments_of(authors[a]))
            if (c.get() == comment) return std::make_pair(static_cast<int64_t>(a), number_of(*c, prop::Idx));
    return std::nullopt;
}

}  // namespace

Bytes comment_authors_xml(const gen::GenObject& presentation) {
    std::vector<Gen> authors = authors_of(presentation);
    if (authors.empty()) return {};
    XmlWriter xml;
    xml.open("p:cmAuthorLst").attr("xmlns:a", ns::a).attr("xmlns:r", ns::r).attr("xmlns:p", ns::p);
    for (std::size_t a = 0; a < authors.size(); ++a) {
        int64_t last = 0;
        for (const Gen& comment : comments_of(authors[a])) last = std::max(last, number_of(*comment, prop::Idx));
        xml.open("p:cmAuthor")
            .attr("id", static_cast<int64_t>(a))
            .attr("name", text_of(*authors[a], prop::Name))
            .attr("initials", text_of(*authors[a], prop::Initials))
            .attr("lastIdx", last)
            .attr("clrIdx", static_cast<int64_t>(a % 8))
            .close();
    }
    xml.close();
    return xml.finish();
}

Bytes slide_comments_xml(const gen::GenObject& presentation, const gen::GenObject& slide, Warnings& warn) {
    std::vector<Gen> authors = authors_of(presentation);
    bool any = false;
    XmlWriter xml;
    xml.open("p:cmLst").attr("xmlns:a", ns::a).attr("xmlns:r", ns::r).attr("xmlns:p", ns::p);
    for (std::size_t a = 0; a < authors.size(); ++a)
        for (const Gen& comment : comments_of(authors[a])) {
            if (property(*comment, prop::Slide).get() != &slide) continue;
            if (comment->type_name() != kComment) {
                warn("modern comments are not written");
                continue;
            }
            any = true;
            xml.open("p:cm").attr("authorId", static_cast<int64_t>(a));
            if (int64_t created = number_of(*comment, prop::CreatedTime); created != 0) xml.attr("dt", date_text(created));
            xml.attr("idx", number_of(*comment, prop::Idx));
            double x, y;
            position_of(*comment, x, y);
            xml.open("p:pos")
                .attr("x", static_cast<int64_t>(std::llround(std::clamp(x, -1e12, 1e12) * kUnitsPerPoint)))
                .attr("y", static_cast<int64_t>(std::llround(std::clamp(y, -1e12, 1e12) * kUnitsPerPoint)))
                .close();
            xml.open("p:text").text(text_of(*comment, prop::Text)).close();
            if (auto parent = key_of(authors, property(*comment, prop::ParentComment).get())) {
                xml.open("p:extLst").open("p:ext").attr("uri", kThreadingUri);
                xml.open("p14:threadingInfo").attr("xmlns:p14", kP14Ns).attr("timeZoneBias", int64_t{0});
                xml.open("p14:parentCm").attr("authorId", parent->first).attr("idx", parent->second).close();
                xml.close().close().close();
            }
            xml.close();
        }
    xml.close();
    return any ? xml.finish() : Bytes{};
}

void read_comment_authors(const XmlNode& root, gen::GenObject& presentation, std::map<int64_t, Gen>& by_id) {
    if (!root.is(ns::p, "cmAuthorLst")) corrupt_package("the comment authors are damaged");
    Gen list = model::collection(presentation, prop::CommentAuthors, "Velmora.Dudeze.CommentAuthorCollection");
    for (XmlNode node : root.children(ns::p, "cmAuthor")) {
        auto id = node.int_attr("id");
        if (!id || by_id.count(*id)) corrupt_package("a comment author's id is missing or held twice");
        Gen author = gen::make_object("Velmora.Dudeze.CommentAuthor");
        author->set(prop::Name, utf8_to_utf16(node.attr("name").value_or("")));
        author->set(prop::Initials, utf8_to_utf16(node.attr("initials").value_or("")));
        author->set(prop::Comments, ObjectPtr(gen::make_object("Velmora.Dudeze.CommentCollection")));
        list->add_item(ObjectPtr(author));
        by_id[*id] = author;
    }
}

void read_slide_comments(const XmlNode& root, const Gen& slide, const std::map<int64_t, Gen>& authors, Replies& replies,
                         Warnings& warn) {
    if (!root.is(ns::p, "cmLst")) corrupt_package("a slide's comments are damaged");
    for (XmlNode node : root.children(ns::p, "cm")) {
        auto author_id = node.int_attr("authorId");
        auto found = author_id ? authors.find(*author_id) : authors.end();
        if (found == authors.end()) {
            warn("comments of authors the package does not list are not read");
            continue;
        }
        Gen comment = gen::make_object(kComment);
        comment->set(prop::Text, utf8_to_utf16(node.child(ns::p, "text").text()));
        comment->set(prop::Slide, ObjectPtr(slide));
        XmlNode pos = node.child(ns::p, "pos");
        const double point[2] = {pos.int_attr("x").value_or(0) / kUnitsPerPoint, pos.int_attr("y").value_or(0) / kUnitsPerPoint};
        const auto* bytes = reinterpret_cast<const uint8_t*>(point);
        comment->set(prop::Position, Bytes(bytes, bytes + sizeof point));
        if (auto dt = node.attr("dt"))
            if (auto value = date_value(*dt)) comment->set(prop::CreatedTime, *value);
        comment->set(prop::Idx, node.int_attr("idx").value_or(0));
        property(*found->second, prop::Comments)->add_item(ObjectPtr(comment));
        for (XmlNode ext : node.child(ns::p, "extLst").children(ns::p, "ext"))
            if (XmlNode parent = ext.child(kP14Ns, "threadingInfo").child(kP14Ns, "parentCm"))
                replies.push_back({comment, {parent.int_attr("authorId").value_or(-1), parent.int_attr("idx").value_or(-1)}});
    }
}

void link_replies(const std::map<int64_t, Gen>& authors, const Replies& replies) {
    for (const auto& [comment, key] : replies) {
        auto author = authors.find(key.first);
        if (author == authors.end()) continue;
        for (const Gen& parent : comments_of(author->second))
            if (parent != comment && number_of(*parent, prop::Idx) == key.second) {
                comment->set(prop::ParentComment, ObjectPtr(parent));
                break;
            }
    }
}

}  // namespace velmora::standin::ooxml::parts
