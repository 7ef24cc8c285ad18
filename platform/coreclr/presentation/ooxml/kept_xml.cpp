// Kept markup: fragments held under one private key of their owner, as
// length-prefixed records (place, guard, markup, relationships).
#include "presentation/ooxml/kept_xml.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "gen_model_keys.h"
#include "presentation/model/access.h"
#include "presentation/model/fields.h"
#include "presentation/ooxml/kept_parts.h"

namespace velmora::standin::ooxml::kept {
namespace {

using Gen = std::shared_ptr<gen::GenObject>;

// A relationship of a kept fragment: to an outside target, to a page (its
// name, parts::page_name()), to a part carried with it (its content type and
// bytes, held packed when `packed`, `target` the relationship's id read), or
// to a part kept as read with what it relates (`kept`: the index of its
// relationship among the owner's).
struct Relationship {
    // Relationship type URI, filled for every kind of relationship; map_relationship() gives up
    // the fragment's node when it is empty.
    std::string type;
    // At most one of `external`, `page` and `kept` is set as these are gathered; with none of them
    // the relationship carries its part's bytes in `data`.
    bool external = false, page = false;
    std::string target, content_type;
    // Deflated as the package stored them when `packed`, else the plain bytes; empty for an
    // outside target, a page or a kept part.
    Bytes data;
    std::optional<std::size_t> kept;
    bool packed = false;
    Bytes bytes() const { return packed ? unpack_part(data) : data; }
};

// What an owner keeps at one place. `guard` is compared as a whole string when the fragment is
// written back, and a different one means it is not written. `markup` holds XML, or the pairs of
// keep_attributes_of(), or the plain text of note(); the record does not say which, so a place
// must be read by the counterpart of what wrote it.
struct Fragment {
    std::string place, guard, markup;
    std::vector<Relationship> relationships;
};

// In kept markup, a relationship id is this mark and the relationship's index.
constexpr std::string_view kRelationshipMark = "{{kept-relationship:";
// Kept attributes: name, separator, value, terminator (XML cannot hold either byte).
constexpr char kValue = '\x1f', kEnd = '\x1e';

// The length goes first as four bytes, lowest first, whatever the machine's byte order: a text of
// 300 bytes is preceded by 2C 01 00 00. Reader::view() and the lambda in holds_place() decode the
// same layout and must change with it.
void put(Bytes& out, std::string_view text) {
    auto n = static_cast<uint32_t>(text.size());
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(n >> (8 * i)));
    out.insert(out.end(), text.begin(), text.end());
}

// Walks length-prefixed texts. `at` never passes the end, so `in.size() - at` cannot wrap. `ok`
// goes false at the first text cut short and stays so; a failed read gives an empty view, so
// callers must test `ok` to tell it from a text that is empty.
struct Reader {
    const Bytes& in;
    std::size_t at = 0;
    bool ok = true;
    // The view points into `in` and is good only while those bytes live unchanged; text() copies.
    std::string_view view() {
        if (in.size() - at < 4) {
            ok = false;
            return {};
        }
        uint32_t n = 0;
        for (int i = 0; i < 4; ++i) n |= uint32_t{in[at++]} << (8 * i);
        // Compared with what is left, not as `at + n`, so a huge damaged length cannot overflow
        // the sum.
        if (in.size() - at < n) {
            ok = false;
            return {};
        }
        std::string_view out(reinterpret_cast<const char*>(in.data()) + at, n);
        at += n;
        return out;
    }
    std::string text() { return std::string(view()); }
};

// The record at the reader; `r.ok` false when it is damaged.
Fragment read_fragment(Reader& r) {
    // Braces evaluate their initialisers left to right, so the three reads come in the order
    // append() writes them; parentheses would not promise that.
    Fragment f{r.text(), r.text(), r.text(), {}};
    // One letter per relationship, so the length of this text is their number: "EKD" is an outside
    // target, a kept part and a packed medium. Any letter but E, P, K and D reads as plain bytes.
    std::string_view count = r.view();
    for (std::size_t i = 0; r.ok && i < count.size(); ++i) {
        // Again read in brace order: type, target, content type. The fourth text of the
        // relationship follows on the next line.
        Relationship rel{r.text(), count[i] == 'E', count[i] == 'P', r.text(), r.text(), {}, std::nullopt};
        std::string bytes = r.text();
        // For a kept part the fourth text is the index in decimal digits, for the others the
        // carried bytes (empty for outside targets and pages).
        if (count[i] == 'K')
            rel.kept = static_cast<std::size_t>(std::strtoull(bytes.c_str(), nullptr, 10));
        else
            rel.data.assign(bytes.begin(), bytes.end());
        rel.packed = count[i] == 'D';
        f.relationships.push_back(std::move(rel));
    }
    return f;
}

// The owner's records, up to the first damaged one. (An owner holds no
// class default for the key: an empty value when it holds none.)
std::vector<Fragment> fragments_of(const gen::GenObject& owner) {
    std::vector<Fragment> out;
    // A named copy, because the reader refers to it for the whole loop.
    Bytes data = model::get(owner, field::KeptXml);
    Reader r{data};
    while (r.ok && r.at < data.size()) {
        Fragment f = read_fragment(r);
        // A record cut short is left out whole, and `r.ok` then ends the loop, since nothing tells
        // where the next record would begin.
        if (r.ok) out.push_back(std::move(f));
    }
    return out;
}

void append(Bytes& out, const Fragment& f) {
    put(out, f.place);
    put(out, f.guard);
    put(out, f.markup);
    std::string kinds;
    // The letters read_fragment() decodes. All of them come before the first relationship, so a
    // reader knows how many texts to expect or to skip.
    for (const Relationship& rel : f.relationships) kinds += rel.external ? 'E' : rel.page ? 'P' : rel.kept ? 'K' : rel.packed ? 'D' : 'I';
    put(out, kinds);
    // Four texts for each relationship, also where some are empty: holds_place() and fragment_at()
    // skip by that count.
    for (const Relationship& rel : f.relationships) {
        put(out, rel.type);
        put(out, rel.target);
        put(out, rel.content_type);
        if (rel.kept)
            put(out, std::to_string(*rel.kept));
        else
            put(out, std::string_view(reinterpret_cast<const char*>(rel.data.data()), rel.data.size()));
    }
}

void store(gen::GenObject& owner, const std::vector<Fragment>& fragments) {
    // The key goes away with the last fragment, so that has(KeptXml) can serve as a quick test
    // that something is kept.
    if (fragments.empty()) {
        owner.remove(prop::KeptXml);
        return;
    }
    Bytes out;
    for (const Fragment& f : fragments) append(out, f);
    model::set(owner, field::KeptXml, std::move(out));
}

// Whether the records hold a fragment at `place`, or are damaged (true: what
// fragments_of makes of them is to be read whole). Reads the records in place.
bool holds_place(const Bytes& data, std::string_view place) {
    // A pass without copies, so put_fragment() can add a place without decoding media the owner
    // already holds.
    std::size_t at = 0;
    auto next = [&](std::string_view& text) {
        if (data.size() - at < 4) return false;
        uint32_t n = 0;
        for (int i = 0; i < 4; ++i) n |= uint32_t{data[at++]} << (8 * i);
        if (data.size() - at < n) return false;
        text = std::string_view(reinterpret_cast<const char*>(data.data() + at), n);
        at += n;
        return true;
    };
    std::string_view held, skipped, kinds;
    while (at < data.size()) {
        // Place, guard, markup and kinds, in the order of append(); running out in the middle
        // counts as damaged.
        if (!next(held) || !next(skipped) || !next(skipped) || !next(kinds)) return true;
        if (held == place) return true;
        // Passes over the relationships: kinds "EK" means 8 texts to skip before the next record.
        for (std::size_t i = 0; i < kinds.size() * 4; ++i)
            if (!next(skipped)) return true;
    }
    return false;
}

// Sets the fragment of a place, replacing one already there. Empty markup means none: the place is
// removed. This keeps places unique within an owner, which fragment_at() relies on when it returns
// the first match.
void put_fragment(gen::GenObject& owner, Fragment fragment) {
    const bool held = owner.has(prop::KeptXml);
    if (fragment.markup.empty() && !held) return;
    // A place the owner holds no fragment at: the new one follows the others.
    Bytes data = held ? model::get(owner, field::KeptXml) : Bytes{};
    // A key held with an empty value skips this shortcut and is settled by the full rewrite below,
    // which removes the key if nothing is to be kept.
    if (!held || !data.empty())
        if (!holds_place(data, fragment.place)) {
            // Nothing is held at this place, so there is nothing to remove.
            if (fragment.markup.empty()) return;
            append(data, fragment);
            model::set(owner, field::KeptXml, std::move(data));
            return;
        }
    // The place is taken or the records are damaged. Decoding keeps the records before the damage,
    // and storing them again leaves whole records only.
    std::vector<Fragment> all = fragments_of(owner);
    // Erased before `fragment` is moved from, as the comparison reads its place. The replacement
    // goes last: with places a, b, c, setting b gives a, c, b.
    all.erase(std::remove_if(all.begin(), all.end(), [&](const Fragment& f) { return f.place == fragment.place; }),
              all.end());
    if (!fragment.markup.empty()) all.push_back(std::move(fragment));
    store(owner, all);
}

// The first record at `place` of those fragments_of reads, the others passed over in place.
std::optional<Fragment> fragment_at(const gen::GenObject& owner, std::string_view place) {
    Bytes data = model::get(owner, field::KeptXml);
    Reader r{data};
    while (r.ok && r.at < data.size()) {
        const std::size_t start = r.at;
        // The test of `r.ok` matters when `place` is empty: a failed read also gives an empty view
        // and would match.
        if (r.view() == place && r.ok) {
            // Back to the start of the record, because read_fragment() reads the place itself.
            r.at = start;
            Fragment f = read_fragment(r);
            return r.ok ? std::optional<Fragment>(std::move(f)) : std::nullopt;
        }
        // Guard and markup, skipped to reach the kinds, whose length says how many texts remain in
        // the record.
        r.view();
        r.view();
        std::string_view kinds = r.view();
        for (std::size_t i = 0; r.ok && i < kinds.size() * 4; ++i) r.view();
    }
    return std::nullopt;
}

// A medium a kept relationship carries as its bytes (written as the medium
// of those bytes the package holds); any other part, or one that relates
// others, is kept as read with what it relates.
bool carried_as_medium(std::string_view content_type) {
    // A prefix test that is case sensitive: "image/png" is carried as bytes, "Image/png" is not.
    auto starts = [&](std::string_view s) { return content_type.substr(0, s.size()) == s; };
    return starts("image/") || starts("audio/") || starts("video/");
}

// The owner's relationships to parts kept as read.
Gen kept_relations(gen::GenObject& owner) {
    // Made on first need and then added to. Fragments refer to its items by index, so removing or
    // reordering items would make their markup reach other parts; dropping a fragment therefore
    // leaves its items here.
    Gen relations = model::get(owner, field::KeptXmlParts);
    if (!relations) {
        relations = gen::make_object("Velmora.Standin.KeptRelationships");
        model::set(owner, field::KeptXmlParts, ObjectPtr(relations));
    }
    return relations;
}

// While a fragment is serialised: its relationship ids become marks, the
// relationships gathered; those to kept parts wait in `kept` until the
// fragment is kept (`first_kept`: how many the owner holds before them).
struct Gathering {
    PartSource* source;  // null: no relationship may be kept
    std::vector<Relationship>& relationships;
    // Not given to the owner until the whole node has succeeded, so that a node given up leaves
    // nothing behind.
    std::vector<Gen>& kept;
    std::size_t first_kept = 0;
    bool failed = false;
};

// Called back by marked_markup() with a Gathering as context. Values outside the relationships
// namespace, and empty ones, come back unchanged. A failure is recorded in `failed` rather than
// returned, and keep_from() then throws the node's markup away.
std::string map_relationship(void* context, std::string_view ns_uri, std::string_view local, std::string_view value) {
    (void)local;
    auto& g = *static_cast<Gathering*>(context);
    if (ns_uri != ns::r || value.empty()) return std::string(value);
    if (!g.source) {
        g.failed = true;
        return std::string(value);
    }
    Relationship rel;
    rel.type = g.source->relationship_type(value);
    // The order decides the kind: an outside target first, then a page, and only then a part whose
    // bytes are fetched.
    if (std::optional<std::string> target = g.source->external_target(value)) {
        rel.external = true;
        rel.target = *target;
    } else if (Gen page = g.source->related_page(value)) {
        rel.page = true;
        rel.target = parts::page_name(*page);
        // Without a name the page could not be found again when writing.
        if (rel.target.empty()) {
            g.failed = true;  // a notes page
            return std::string(value);
        }
    } else if (std::optional<Bytes> data = g.source->related_packed_medium(value, nullptr, &rel.content_type); !data) {
        g.failed = true;
        return std::string(value);
    } else if (carried_as_medium(rel.content_type) && !g.source->relates_further(value)) {
        ReadBudget::charge_bytes(packed_size(*data));  // each copy carried counts against the load's bounds
        // held as the package stores it, inflated where it is used
        rel.packed = packed_deflated(*data);
        rel.data = rel.packed ? std::move(*data) : unpack_part(*data);
        rel.target = std::string(value);
    } else if (Gen kept = g.source->kept_relationship(value)) {
        // The index the part will have once added. If the owner holds 2 kept parts and this node
        // has gathered 1, those take 0 to 2 and this one gets 3.
        rel.kept = g.first_kept + g.kept.size();
        g.kept.push_back(std::move(kept));
    } else {
        g.failed = true;
        return std::string(value);
    }
    if (rel.type.empty()) g.failed = true;
    g.relationships.push_back(std::move(rel));
    // The index counts from the start of the fragment, not of the node: a second node whose
    // predecessor had two relationships starts at {{kept-relationship:2}}.
    return std::string(kRelationshipMark) + std::to_string(g.relationships.size() - 1) + "}}";
}

}  // namespace

namespace {

void keep_from(gen::GenObject& owner, std::string_view place, const std::vector<XmlNode>& nodes, PartSource* source,
               std::string guard) {
    // no element to keep and none kept before: nothing changes
    if (std::none_of(nodes.begin(), nodes.end(), [](const XmlNode& node) { return bool(node); }) && !owner.has(prop::KeptXml))
        return;
    Fragment fragment{std::string(place), std::move(guard), {}, {}};
    for (const XmlNode& node : nodes) {
        if (!node) continue;  // an element the file left out
        // A copy to work on, so that a node given up half way leaves no relationships in the
        // fragment and the marks of later nodes still count right.
        std::vector<Relationship> relationships = fragment.relationships;
        std::vector<Gen> kept;
        Gathering g{source, relationships, kept};
        // Asked again for each node, since the node before may have added kept parts and moved the
        // first free index.
        if (Gen held = model::get(owner, field::KeptXmlParts)) g.first_kept = held->item_count();
        std::string markup = node.marked_markup(&map_relationship, &g);
        if (g.failed) {
            // a page the model writes, or no part at all
            if (source) source->warn("an extension or element not read, whose relationship reaches a page or no part, dropped");
            continue;
        }
        // Added in the order gathered, which is the order the indexes were handed out in
        // map_relationship().
        if (!kept.empty()) {
            Gen relations = kept_relations(owner);
            for (Gen& relation : kept) relations->add_item(ObjectPtr(std::move(relation)));
        }
        fragment.markup += markup;
        fragment.relationships = std::move(relationships);
    }
    // If every node was given up the markup is empty, and whatever the place held before is
    // removed.
    put_fragment(owner, std::move(fragment));
}

}  // namespace

void keep(gen::GenObject& owner, std::string_view place, const std::vector<XmlNode>& nodes, PartSource& source,
          std::string guard) {
    keep_from(owner, place, nodes, &source, std::move(guard));
}

// For nodes that should have no relationships: one that has any is dropped, and without a source
// there is no warning.
void keep(gen::GenObject& owner, std::string_view place, const std::vector<XmlNode>& nodes, std::string guard) {
    keep_from(owner, place, nodes, nullptr, std::move(guard));
}

// False also when the place is held under another guard; holds_any() asks about the place alone.
bool holds(const gen::GenObject& owner, std::string_view place, std::string_view guard) {
    std::optional<Fragment> f = fragment_at(owner, place);
    return f && f->guard == guard;
}

bool holds_any(const gen::GenObject& owner, std::string_view place) { return fragment_at(owner, place).has_value(); }

std::optional<Bytes> medium(const gen::GenObject& owner, std::string_view place, std::string_view guard) {
    std::optional<Fragment> f = fragment_at(owner, place);
    if (!f || f->guard != guard) return std::nullopt;
    // Gives the first relationship that carries bytes, inflated if need be; outside targets, pages
    // and kept parts are passed over.
    for (Relationship& rel : f->relationships)
        if (!rel.external && !rel.page && !rel.kept) return rel.bytes();
    return std::nullopt;
}

// The marks stand in pairs around each declaration, and are left out of the result whether the
// declaration stays or goes. `declared` tells whether a prefix already means that URI where the
// markup is going.
std::string without_declared(std::string_view markup,
                            const std::function<bool(std::string_view prefix, std::string_view uri)>& declared) {
    std::string out;
    for (std::size_t at; (at = markup.find(XmlNode::kDeclarationMark)) != std::string_view::npos;) {
        out += markup.substr(0, at);
        markup.remove_prefix(at + 1);
        std::size_t end = markup.find(XmlNode::kDeclarationMark);
        std::string_view declaration = markup.substr(0, end);  // ` xmlns:p="uri"`
        // Without a closing mark the rest of the markup is taken as the declaration, and the loop
        // ends.
        markup.remove_prefix(end == std::string_view::npos ? markup.size() : end + 1);
        std::size_t equals = declaration.find('=');
        // Too short for two quotes after the '=': copied as it is, since the length taken for the
        // URI below would wrap.
        if (equals == std::string_view::npos || declaration.size() < equals + 3) {
            out += declaration;
            continue;
        }
        std::string_view name = declaration.substr(1, equals - 1);
        // For ` xmlns:p="u"` the '=' is at 8 and the size is 12: the name is the 7 characters from
        // 1, the URI the 1 character from 10.
        std::string_view uri = declaration.substr(equals + 2, declaration.size() - equals - 3);
        // The 6 characters of "xmlns:" are cut off; a plain "xmlns" is shorter and gives the empty
        // prefix, the default namespace.
        std::string_view prefix = name.size() > 6 ? name.substr(6) : std::string_view();
        // A URI with '&' holds an XML escape and may not be spelt like the one in scope, so its
        // declaration stays without asking.
        if (uri.find('&') != std::string_view::npos || !declared(prefix, uri)) out += declaration;
    }
    out += markup;
    return out;
}

namespace {

// Kept markup with the declarations it took from its ancestors, but those
// the writer has in scope where it goes.
std::string without_declared(const XmlWriter& xml, std::string_view markup) {
    // The qualified name reaches the public overload; unqualified, this function would hide it.
    return kept::without_declared(markup, [&](std::string_view prefix, std::string_view uri) { return xml.declares(prefix, uri); });
}

// Stands for the id of a relationship to a page gone (XML cannot hold the byte).
constexpr char kGonePage = '\x1c';

// `markup` (as kept_xml writes it: no comments, '<' and '>' escaped in text
// and values) without each element whose start tag holds kGonePage; empty
// when it is not such markup.
std::optional<std::string> without_gone(std::string_view markup) {
    std::string out;
    std::size_t at = 0;
    for (std::size_t mark; (mark = markup.find(kGonePage, at)) != std::string_view::npos;) {
        std::size_t start = markup.rfind('<', mark), end = markup.find('>', mark);
        // No '<' after the stretch already removed, or no '>' at all: the mark is not inside a
        // start tag that can be cut out.
        if (start == std::string_view::npos || start < at || end == std::string_view::npos) return std::nullopt;
        // Finds the matching end by counting tags. In `<a><b id="?"/><c/></a>` with the mark at
        // the '?', b closes itself, so depth starts at 0 and `<a><c/></a>` remains. An element
        // with content starts at 1; inner start tags add 1, end tags take 1, and self-closing ones
        // change nothing.
        for (int depth = markup[end - 1] == '/' ? 0 : 1; depth > 0;) {
            std::size_t lt = markup.find('<', end), gt = lt == std::string_view::npos ? lt : markup.find('>', lt);
            if (gt == std::string_view::npos) return std::nullopt;
            depth += markup[lt + 1] == '/' ? -1 : markup[gt - 1] == '/' ? 0 : 1;
            end = gt;
        }
        out += markup.substr(at, start - at);
        // Further marks inside the removed element are passed over with it.
        at = end + 1;
    }
    out += markup.substr(at);
    return out;
}

// Whenever this returns false nothing has gone into `xml`, whose one write is at the end; the sink
// may already have been asked for some relationships by then.
bool write_to(XmlWriter& xml, PartSink* sink, const gen::GenObject& owner, std::string_view place, std::string_view guard,
              bool prune = false) {
    std::optional<Fragment> f = fragment_at(owner, place);
    // Without a sink there is no way to get ids, so only fragments without relationships can be
    // written.
    if (!f || f->guard != guard || (!sink && !f->relationships.empty())) return false;
    Gen kept = f->relationships.empty() ? nullptr : model::get(owner, field::KeptXmlParts);
    std::vector<Gen> kept_items = kept ? model::objects(*kept) : std::vector<Gen>{};
    // Runs parallel to the fragment's relationships, as the marks index it: each turn of the loop
    // must add exactly one id or return.
    std::vector<std::string> ids;
    for (const Relationship& rel : f->relationships) {
        if (rel.kept) {
            // The owner's list is shorter than the fragment expects, so the part cannot be found.
            if (*rel.kept >= kept_items.size()) return false;
            ids.push_back(sink->add_kept(*kept_items[*rel.kept]));
            if (ids.back().empty()) return false;  // a sink that keeps no parts
        } else if (rel.page) {
            ids.push_back(sink->relate_named_page(rel.target, rel.type));
            if (ids.back().empty() && !prune) return false;  // the page is gone
            // The byte stands in for the id, so that without_gone() finds the element to cut out
            // once the marks are replaced.
            if (ids.back().empty()) ids.back() = std::string(1, kGonePage);
        } else {
            ids.push_back(rel.external ? sink->add_external(rel.type, rel.target)
                                       : sink->add_media_as(rel.bytes(), rel.content_type, rel.type, rel.target));
        }
    }
    std::string markup;
    std::string_view rest = f->markup;
    for (std::size_t at; (at = rest.find(kRelationshipMark)) != std::string_view::npos;) {
        markup += rest.substr(0, at);
        rest.remove_prefix(at + kRelationshipMark.size());
        std::size_t end = rest.find("}}"), index = 0;
        if (end == std::string_view::npos) return false;  // not markup this file kept
        // A character that is no digit, or a number already too large, sets the index to
        // ids.size(), where it stays; the mark then becomes an empty id. With 3 ids, "2" gives the
        // last one and "7" gives nothing.
        for (char c : rest.substr(0, end))
            index = c >= '0' && c <= '9' && index < ids.size() ? index * 10 + static_cast<std::size_t>(c - '0') : ids.size();
        markup += index < ids.size() ? ids[index] : std::string();
        rest.remove_prefix(end + 2);
    }
    markup += rest;
    // Has to follow the replacement of the marks, which is what puts the gone-page bytes into the
    // markup.
    if (prune) {
        std::optional<std::string> kept = without_gone(markup);
        if (!kept) return false;
        markup = std::move(*kept);
    }
    // Done last, as the answer depends on the declarations in scope at the point where the writer
    // now stands.
    xml.raw(without_declared(xml, markup));
    return true;
}

}  // namespace

bool write_without_gone_pages(XmlWriter& xml, PartSink& sink, const gen::GenObject& owner, std::string_view place,
                              std::string_view guard) {
    return write_to(xml, &sink, owner, place, guard, true);
}

// A relationship to a page that is gone keeps the whole fragment from being written;
// write_without_gone_pages() cuts out the element instead.
bool write(XmlWriter& xml, PartSink& sink, const gen::GenObject& owner, std::string_view place, std::string_view guard) {
    return write_to(xml, &sink, owner, place, guard);
}

bool write(XmlWriter& xml, const gen::GenObject& owner, std::string_view place, std::string_view guard) {
    return write_to(xml, nullptr, owner, place, guard);
}

// For telling content apart by comparison, not a cryptographic digest. Empty data gives size 0 and
// the unchanged starting value of the hash.
std::string fingerprint(const Bytes& data) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (uint8_t byte : data) hash = (hash ^ byte) * 1099511628211ull;
    return std::to_string(data.size()) + ":" + std::to_string(hash);
}

// Runs a writer against a sink whose ids describe the content related. The resulting text
// therefore changes when a related medium or part changes, even if the XML around it does not, and
// equal content gives equal text.
std::string guard_markup(const std::function<void(XmlWriter&, PartSink&)>& write) {
    XmlWriter xml;
    GuardSink sink;
    write(xml, sink);
    Bytes bytes = xml.finish();
    return std::string(bytes.begin(), bytes.end());
}

std::string GuardSink::add_media(const Bytes& data, std::string_view content_type, std::string_view type) {
    return std::string(type) + " " + std::string(content_type) + " " + fingerprint(data);
}

std::string GuardSink::add_part(std::string_view prefix, std::string_view extension, std::string_view content_type,
                                std::string_view type, const std::function<Bytes(PartSink&)>& fill) {
    (void)prefix;
    (void)extension;
    // The nested part gets a sink of its own, so its bytes hold descriptions in place of ids as
    // well, and a change deep inside reaches the outer fingerprint.
    GuardSink inner;
    return std::string(type) + " " + std::string(content_type) + " " + fingerprint(fill(inner));
}

std::string GuardSink::add_kept(const gen::GenObject& relation) {
    Gen part = model::get(relation, field::KeptPart);
    // A relation with a part is told by the size and CRC of its bytes, the same whether packed or
    // not; one without a part by its target.
    return utf16_to_utf8(model::get(relation, field::KeptRelType)) + " " +
           (part ? parts::kept_key(*part) : utf16_to_utf8(model::get(relation, field::KeptTarget)));
}

std::string GuardSink::add_external(std::string_view type, std::string_view target) {
    return std::string(type) + " " + std::string(target);
}

std::string GuardSink::relate_named_page(std::string_view page, std::string_view type) {
    return std::string(type) + " " + std::string(page);
}

std::string GuardSink::relate_page(const gen::GenObject& page, std::string_view type) {
    // The page's address is its identity here, so such a text can be compared only within one run
    // and while the page lives.
    return std::string(type) + " " + std::to_string(reinterpret_cast<uintptr_t>(&page));
}

void drop(gen::GenObject& owner, std::string_view place) {
    // An empty fragment is how put_fragment() is told to remove a place.
    if (owner.has(prop::KeptXml)) put_fragment(owner, Fragment{std::string(place), {}, {}, {}});
}

void rename_pages(gen::GenObject& owner, const std::function<std::string(const std::string&)>& rename) {
    std::vector<Fragment> all = fragments_of(owner);
    bool changed = false;
    for (Fragment& f : all)
        for (Relationship& rel : f.relationships)
            if (rel.page) {
                // An empty name from `rename` is stored too; the relationship stays in the list
                // because marks in the markup count on its position.
                rel.target = rename(rel.target);
                changed = true;
            }
    if (changed) store(owner, all);
}

// Plain text in the same records: it replaces whatever is kept at that place, and empty text
// removes it.
void note(gen::GenObject& owner, std::string_view place, std::string_view text) {
    put_fragment(owner, Fragment{std::string(place), {}, std::string(text), {}});
}

std::string noted(const gen::GenObject& owner, std::string_view place) {
    std::optional<Fragment> f = fragment_at(owner, place);
    // The guard is not looked at; an empty result means nothing was noted.
    return f ? f->markup : std::string();
}

void keep_extensions(gen::GenObject& owner, std::string_view place, const XmlNode& list, PartSource& source,
                     std::initializer_list<std::string_view> understood, std::string guard) {
    std::vector<XmlNode> unread;
    for (const XmlNode& ext : list.children(nullptr, "ext")) {
        // An extension without a URI counts as "" and so is kept unless "" is among those
        // understood.
        std::string uri = ext.attr("uri").value_or("");
        if (std::find(understood.begin(), understood.end(), uri) == understood.end()) unread.push_back(ext);
    }
    // Called also with nothing unread, which clears what an earlier read left at this place.
    keep(owner, place, unread, source, std::move(guard));
}

void write_extensions(XmlWriter& xml, PartSink& sink, const gen::GenObject& owner, std::string_view place,
                      const char* element, bool has_own, const std::function<void()>& own, std::string_view guard) {
    bool kept = holds(owner, place, guard);
    // Avoids an empty list element when there is neither an extension of the model's own nor a
    // kept one under this guard.
    if (!has_own && !kept) return;
    xml.open(element);
    if (has_own && own) own();
    write(xml, sink, owner, place, guard);
    xml.close();
}

namespace {

void keep_attributes_of(gen::GenObject& owner, std::string_view place, const XmlNode& node,
                        std::initializer_list<std::string_view> understood, bool declarations,
                        std::string guard = {}) {
    std::string pairs;
    auto add = [&](std::string_view name, std::string_view value) {
        pairs.append(name).append(1, kValue).append(value).append(1, kEnd);
    };
    // The default namespace is left out, as is "xml", a prefix XML itself binds.
    if (declarations)
        for (const auto& [prefix, uri] : node.declarations())
            if (!prefix.empty() && prefix != "xml") add("xmlns:" + prefix, uri);
    for (const XmlNode::Attribute& a : node.attributes()) {
        // Names in `understood` match attributes without a namespace; one of the same local name
        // in a namespace is still kept.
        if (a.ns_uri.empty() && std::find(understood.begin(), understood.end(), a.local) != understood.end()) continue;
        // Relationship ids would mean nothing without their relationships, and a fragment of
        // attributes carries none.
        if (a.ns_uri == ns::r || a.ns_uri == kReadMark) continue;
        if (a.ns_uri.empty()) {
            add(a.local, a.value);
        } else if (!a.prefix.empty() && a.prefix != "xml") {
            // The declaration goes ahead of the attribute that needs it. For a:b="1" in namespace
            // u the pairs are xmlns:a with u, then a:b with 1, each closed by the terminator byte.
            add("xmlns:" + a.prefix, a.ns_uri);
            add(a.prefix + ":" + a.local, a.value);
        } else if (a.prefix == "xml") {
            add("xml:" + a.local, a.value);
        }
    }
    Fragment fragment{std::string(place), std::move(guard), std::move(pairs), {}};
    put_fragment(owner, std::move(fragment));
}

}  // namespace

void keep_attributes(gen::GenObject& owner, std::string_view place, const XmlNode& node,
                     std::initializer_list<std::string_view> understood, std::string guard) {
    keep_attributes_of(owner, place, node, understood, false, std::move(guard));
}

void keep_root_attributes(gen::GenObject& owner, std::string_view place, const XmlNode& root,
                          std::initializer_list<std::string_view> understood) {
    keep_attributes_of(owner, place, root, understood, true);
}

// To be called while the element's start tag is still open, after the model's own attributes:
// those already there win over kept ones.
void write_attributes(XmlWriter& xml, const gen::GenObject& owner, std::string_view place, std::string_view guard) {
    std::optional<Fragment> f = fragment_at(owner, place);
    if (!f || f->guard != guard) return;
    std::string_view rest = f->markup;
    while (!rest.empty()) {
        std::size_t value = rest.find(kValue), end = rest.find(kEnd);
        // Stops at the first incomplete pair; the pairs before it have been written.
        if (value == std::string_view::npos || end == std::string_view::npos || end < value) return;
        std::string_view name = rest.substr(0, value), text = rest.substr(value + 1, end - value - 1);
        bool declared = name.substr(0, 6) == "xmlns:" && xml.declares(name.substr(6), text);
        // Two attributes of one namespace each bring its declaration, and an element may not carry
        // the same attribute twice; the second is left out here.
        if (!declared && !xml.has_attr(name)) xml.attr(name, text);
        rest.remove_prefix(end + 1);
    }
}

}  // namespace velmora::standin::ooxml::kept
