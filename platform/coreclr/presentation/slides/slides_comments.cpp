// Comments and their authors as .NET keeps them: the presentation holds its
// authors, each author the comments written under its name; a comment keeps
// its text, slide, position and time, knows its author and removes itself;
// a slide lists the comments made on it.
#include <algorithm>
#include <string>

#include "presentation/calls/call_rows.h"
#include "presentation/model/access.h"
#include "presentation/model/model.h"
#include "presentation/calls/calls.h"
#include "gen_slides_base_delegates.h"
#include "gen_slides_comments_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

using velmora::standin::Call;

namespace {

namespace gs = velmora::standin::gen;
using namespace velmora::standin::slides;
using velmora::standin::model::collection;
using velmora::standin::model::document_holding;
using velmora::standin::model::drop;
using velmora::standin::model::objects;
using velmora::standin::model::position_of;
using velmora::standin::model::property;
using velmora::standin::model::set_objects;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;

// Passed to object_array with every comment array built here, by to_array and by slide_comments.
// Both return the same kind of array, so they share this one tag.
constexpr const char* kCommentArrayTag = "B84FC619";
constexpr const char* kAuthorArrayTag = "35C513C9";
// Class name of an author's comment collection. comments_of hands it to collection() and
// AuthorShims::add creates the object with it; the shared constant keeps the two the same.
constexpr const char* kComments = "Velmora.Dudeze.CommentCollection";

// The callers dereference the result without a test, so this has to yield a collection for
// whatever author it is given. author_of reads the same field with model::get instead and tests
// for null.
Gen comments_of(gs::GenObject& author) { return collection(author, prop::Comments, kComments); }

// Returns a vector of the authors, empty when the document holds no author collection, so callers
// can loop without a null test.
std::vector<Gen> authors_of(const gs::GenObject& document) {
    Gen authors = model::get(document, field::CommentAuthors);
    return authors ? objects(*authors) : std::vector<Gen>{};
}

// The author whose comments hold `comment` (null: none).
Gen author_of(const gs::GenObject& comment) {
    // A comment keeps no link to its author, so the author is found by search: first the document,
    // then each author's comments. The match is by the address of the comment, not by its text or
    // number, so two comments with equal content are still told apart.
    Gen document = document_holding(comment);
    // A comment already taken out of its author's list may have no document any more; the search
    // is then skipped and the answer is null.
    if (document)
        for (const Gen& author : authors_of(*document))
            if (Gen comments = model::get(*author, of::CommentAuthor::Comments); comments && position_of(*comments, &comment) >= 0)
                return author;
    // Null is an ordinary answer: remove_self then does nothing, and the author getter passes the
    // null on to set_result.
    return nullptr;
}


// The arguments of one add or insert call, bundled so that the four entry points can share
// CommentShims::add. The pointers are borrowed from the caller and hold for that call only. The
// macros below fill the struct by position, as in {t, s, x, p, d}, so the order of the fields must
// not change without them.
struct NewComment {
    const gs::StringArg* text;
    const gs::VariantArg* slide;
    const gs::VariantArg* shape;  // modern comments only
    const void* position;         // a PointF record {double x; double y}
    // Stored under CreatedTime as it comes, with no conversion.
    int64_t created;
};

// Builds the comment but does not put it in the list; `comments` is only read, to find the next
// number. The caller must have checked c.position for null, because 16 bytes are read from it
// here.
Gen make_comment(gs::GenObject& comments, const NewComment& c, bool modern) {
    auto comment = std::make_shared<gs::GenObject>(modern ? "Velmora.Dudeze.ModernComment" : "Velmora.Dudeze.Comment");
    model::set(*comment, field::Text, c.text);
    // The slide is kept as a shared object, not as a copy. slide_comments later compares this
    // pointer with the slide it is asked about. An argument that yields no object leaves the field
    // unset.
    if (Gen slide = argument(c.slide)) model::set(*comment, field::Slide, ObjectPtr(slide));
    if (modern)
        if (Gen shape = argument(c.shape)) model::set(*comment, field::Shape, ObjectPtr(shape));
    const auto* bytes = static_cast<const uint8_t*>(c.position);
    // Two doubles of 8 bytes make the 16 bytes of the record.
    comment->set(prop::Position, std::vector<uint8_t>(bytes, bytes + 16));  // copied: the record is lent for the call
    model::set(*comment, field::CreatedTime, c.created);
    int64_t last = 0;  // comments are numbered from 1 in their author's order of writing
    // Takes the highest number in use, not the count of comments. With the numbers 1, 2 and 5 the
    // new comment gets 6, where the count would give 4. An empty list leaves `last` at 0 and gives
    // 1. Comments without a number are passed over. Once the highest comment is removed, its
    // number is given out again.
    for (const Gen& other : objects(comments)) {
        if (auto n = model::find(*other, field::Idx)) last = std::max(last, *n);
    }
    // The number follows the order of adding, not the place in the list: a comment inserted at
    // index 0 still gets the highest number.
    model::set(*comment, field::Idx, last + 1);
    return comment;
}

// The bodies behind the comment and comment collection calls. In the collection methods `handle`
// is the collection; in remove_self, slide and author it is the comment itself. The list methods
// read the items into a vector, change that vector and write it back whole.
struct CommentShims {
    // Serves both adding and inserting. `at` says whether `index` counts: without it the index is
    // ignored and the comment goes to the end. `modern` picks the class and whether the shape is
    // stored.
    static void add(Call& call, void* handle, int32_t index, bool at, const NewComment& c, bool modern, Out* out) {
        guarded(call, [&] {
            auto comments = gs::self(handle);
            std::vector<Gen> all = objects(*comments);
            // The flag is true here and false in remove_at, because inserting may name the place
            // just past the last item: with 3 comments, index 3 appends. The check has to come
            // before all.begin() + index is formed below.
            if (at) check_index(index, all.size(), true);
            // Must run before make_comment, which reads through this pointer without a test of its
            // own.
            if (!c.position) null_argument("position");
            Gen comment = make_comment(*comments, c, modern);
            all.insert(at ? all.begin() + index : all.end(), comment);
            // The collection changes only here, after the checks and the building of the comment.
            // A call that fails earlier leaves the list as it was.
            set_objects(*comments, all);
            set_result(out, comment);
        });
    }
    // With `range` false, start and count are ignored and the whole list is returned; the plain
    // ToArray passes zeros for them.
    static void* to_array(Call& call, void* handle, int32_t start, int32_t count, bool range) {
        return guarded<void*>(call, nullptr, [&] {
            std::vector<Gen> all = objects(*gs::self(handle));
            if (!range) return object_array(call, kCommentArrayTag, all);
            // The signs are tested first, so the cast and the sum work on non-negative values and
            // cannot wrap: two int32 values add up to less than 2^32. With 4 comments, start 2 and
            // count 3 give 5 and throw, while start 4 and count 0 give 4 and return an empty
            // array.
            if (start < 0 || count < 0 || static_cast<std::size_t>(start) + count > all.size())
                throw DotNetException{"System.ArgumentException",
                                      "Offset and length were out of bounds for the array or count is greater than "
                                      "the number of elements from index to the end of the source collection."};
            return object_array(call, kCommentArrayTag, std::vector<Gen>(all.begin() + start, all.begin() + start + count));
        });
    }
    static void remove_at(Call& call, void* handle, int32_t index) {
        guarded(call, [&] {
            auto comments = gs::self(handle);
            std::vector<Gen> all = objects(*comments);
            // False, since erase needs an item that exists: with 3 comments the last valid index
            // is 2.
            check_index(index, all.size(), false);
            all.erase(all.begin() + index);
            set_objects(*comments, all);
        });
    }
    static void remove(Call& call, void* handle, const gs::VariantArg* value) {
        guarded(call, [&] {
            // The name given here is the argument's name, for the case that the value is missing.
            Gen comment = required(value, "comment");
            drop(*gs::self(handle), comment.get());
        });
    }
    static void clear(Call& call, void* handle) {
        guarded(call, [&] { gs::self(handle)->set_items({}); });
    }
    // Searches by the number make_comment assigned, not by place in the list. The loop has no
    // early exit, so if two comments carry the same number the later one in the list is returned.
    // With no match `found` stays null and is returned so. A comment without a number never
    // matches, because an empty optional equals no value.
    static void find(Call& call, void* handle, int32_t idx, Out* out) {
        guarded(call, [&] {
            Gen found;
            for (const Gen& comment : objects(*gs::self(handle)))
                if (model::find(*comment, field::Idx) == int64_t{idx}) found = comment;
            set_result(out, found);
        });
    }
    // A comment removes itself from its author's comments.
    static void remove_self(Call& call, void* handle) {
        // The comment's handle is all there is to go on, so author_of finds the list first. A
        // second call on the same comment finds no author and changes nothing.
        guarded(call, [&] {
            auto comment = gs::self(handle);
            if (Gen author = author_of(*comment)) drop(*comments_of(*author), comment.get());
        });
    }
    static void slide(Call& call, void* handle, Out* out) {
        guarded(call, [&] { set_result(out, model::get(*gs::self(handle), field::Slide)); });
    }
    // Looked up anew at each call, so the answer follows the lists as they are now.
    static void author(Call& call, void* handle, Out* out) {
        guarded(call, [&] { set_result(out, author_of(*gs::self(handle))); });
    }
};

// ---------------------------------------------------------------- authors

struct AuthorShims {
    // Names are not compared with those of the authors already there, so two authors may share a
    // name and initials; the find methods return arrays for that reason.
    static void add(Call& call, void* handle, const gs::StringArg* name, const gs::StringArg* initials, Out* out) {
        guarded(call, [&] {
            auto author = std::make_shared<gs::GenObject>("Velmora.Dudeze.CommentAuthor");
            model::set(*author, of::CommentAuthor::Name, name);
            model::set(*author, field::Initials, initials);
            // The empty collection is stored at once, so the author has its list before the first
            // comment is written and author_of can read it with a plain model::get.
            model::set(*author, of::CommentAuthor::Comments, ObjectPtr(std::make_shared<gs::GenObject>(kComments)));
            gs::self(handle)->add_item(ObjectPtr(author));
            set_result(out, author);
        });
    }
    // One search for three calls: a null pointer switches its filter off. Two nulls give every
    // author, a name alone filters by name, and with both given both must be equal. The result
    // keeps the order of the list and is an empty array when nobody matches.
    static void* find(Call& call, void* handle, const gs::StringArg* name, const gs::StringArg* initials) {
        return guarded<void*>(call, nullptr, [&] {
            std::vector<Gen> found;
            for (const Gen& author : objects(*gs::self(handle)))
                if ((!name || author->get(prop::Name) == gs::text_value(name)) &&
                    (!initials || author->get(prop::Initials) == gs::text_value(initials)))
                    found.push_back(author);
            return object_array(call, kAuthorArrayTag, found);
        });
    }
    static void remove_at(Call& call, void* handle, int32_t index) {
        guarded(call, [&] {
            auto authors = gs::self(handle);
            std::vector<Gen> all = objects(*authors);
            check_index(index, all.size(), false);
            // The author's comments go with it: slide_comments without an author and author_of
            // both reach comments only through the document's authors.
            all.erase(all.begin() + index);
            set_objects(*authors, all);
        });
    }
    static void remove(Call& call, void* handle, const gs::VariantArg* value) {
        guarded(call, [&] { drop(*gs::self(handle), required(value, "author").get()); });
    }
    static void remove_self(Call& call, void* handle) {
        // An author that is in no document, or whose document has no author collection, is left
        // alone without an error.
        guarded(call, [&] {
            auto author = gs::self(handle);
            if (Gen document = document_holding(*author))
                if (Gen authors = model::get(*document, field::CommentAuthors)) drop(*authors, author.get());
        });
    }
    static void comments(Call& call, void* handle, Out* out) {
        guarded(call, [&] { set_result(out, comments_of(*gs::self(handle))); });
    }
};

// The comments made on a slide, of one author or (None) of every author.
void* slide_comments(Call& call, void* handle, const gs::VariantArg* author) {
    // Slides hold no comments of their own, so the answer is gathered from the authors' lists. The
    // array is grouped by author and, within one author, follows that author's list; it is not
    // sorted by time or number.
    return guarded<void*>(call, nullptr, [&] {
        auto slide = gs::self(handle);
        std::vector<Gen> authors;
        // A given author is used as it is, without a look at the document. Only when there is none
        // are the document's authors read; a slide in no document then gives an empty array.
        if (Gen one = argument(author))
            authors.push_back(one);
        else if (Gen document = document_holding(*slide))
            authors = authors_of(*document);
        std::vector<Gen> found;
        // A comment belongs to the slide when its Slide field holds this very object. Comments
        // with no slide stored are left out.
        for (const Gen& writer : authors)
            for (const Gen& comment : objects(*comments_of(*writer)))
                if (model::get(*comment, field::Slide) == slide) found.push_back(comment);
        return object_array(call, kCommentArrayTag, found);
    });
}

}  // namespace

#define VELMORA_COMMENT_SHIMS                                                                                  \
    void call_000_Remove(Call& c, void* h) { CommentShims::remove_self(c, h); }                                \
    void get_Slide(Call& c, void* h, Out* r) { CommentShims::slide(c, h, r); }                                 \
    void get_Author(Call& c, void* h, Out* r) { CommentShims::author(c, h, r); }
namespace velmora::standin::delegates::Velmora::Dudeze::Comment {
VELMORA_COMMENT_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Comment

using CommentPosition = const void*;
// The two literals passed to CommentShims::add are `at` and `modern`. The Add rows pass index 0
// with `at` false, so that 0 has no effect. The rows for classic comments put nullptr in the
// shape's place.
#define VELMORA_COMMENT_COLLECTION_SHIMS                                                                           \
    void* call_000_ToArray(Call& c, void* h) { return CommentShims::to_array(c, h, 0, 0, false); }                \
    void* call_001_ToArray(Call& c, void* h, int32_t s, int32_t n) { return CommentShims::to_array(c, h, s, n, true); } \
    void call_000_AddComment(Call& c, void* h, const gs::StringArg* t, const gs::VariantArg* s, CommentPosition p,  \
                             int64_t d, Out* r) {                                                                  \
        CommentShims::add(c, h, 0, false, {t, s, nullptr, p, d}, false, r);                                        \
    }                                                                                                              \
    void call_000_AddModernComment(Call& c, void* h, const gs::StringArg* t, const gs::VariantArg* s,               \
                                   const gs::VariantArg* x, CommentPosition p, int64_t d, Out* r) {                \
        CommentShims::add(c, h, 0, false, {t, s, x, p, d}, true, r);                                               \
    }                                                                                                              \
    void call_000_InsertComment(Call& c, void* h, int32_t i, const gs::StringArg* t, const gs::VariantArg* s,       \
                                CommentPosition p, int64_t d, Out* r) {                                            \
        CommentShims::add(c, h, i, true, {t, s, nullptr, p, d}, false, r);                                         \
    }                                                                                                              \
    void call_000_InsertModernComment(Call& c, void* h, int32_t i, const gs::StringArg* t, const gs::VariantArg* s, \
                                      const gs::VariantArg* x, CommentPosition p, int64_t d, Out* r) {             \
        CommentShims::add(c, h, i, true, {t, s, x, p, d}, true, r);                                                \
    }                                                                                                              \
    void call_000_RemoveAt(Call& c, void* h, int32_t i) { CommentShims::remove_at(c, h, i); }                      \
    void call_000_Remove(Call& c, void* h, const gs::VariantArg* v) { CommentShims::remove(c, h, v); }             \
    void call_000_Clear(Call& c, void* h) { CommentShims::clear(c, h); }
namespace velmora::standin::delegates::Velmora::Dudeze::CommentCollection {
VELMORA_COMMENT_COLLECTION_SHIMS VELMORA_SLIDES_ITEM_ROWS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::CommentCollection
namespace velmora::standin::delegates::Velmora::Dudeze::ICommentCollection {
VELMORA_SLIDES_VIEW_ROWS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ICommentCollection

namespace velmora::standin::delegates::Velmora::Dudeze::CommentCollection {
// The int is a comment's number, which starts at 1, and not an index into the collection.
void call_000_FindCommentByIdx(Call& c, void* h, int32_t i, Out* r) { CommentShims::find(c, h, i, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::CommentCollection

#define VELMORA_AUTHOR_SHIMS                                                               \
    void call_000_Remove(Call& c, void* h) { AuthorShims::remove_self(c, h); }             \
    void get_Comments(Call& c, void* h, Out* r) { AuthorShims::comments(c, h, r); }
namespace velmora::standin::delegates::Velmora::Dudeze::CommentAuthor {
VELMORA_AUTHOR_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::CommentAuthor

// ToArray, FindByName and FindByNameAndInitials differ only in which filters they leave null.
// Clear borrows CommentShims::clear, which just empties the item list of the object behind the
// handle and so fits authors as well.
#define VELMORA_AUTHOR_COLLECTION_SHIMS                                                                          \
    void call_000_AddAuthor(Call& c, void* h, const gs::StringArg* n, const gs::StringArg* i, Out* r) {          \
        AuthorShims::add(c, h, n, i, r);                                                                         \
    }                                                                                                            \
    void* call_000_ToArray(Call& c, void* h) { return AuthorShims::find(c, h, nullptr, nullptr); }              \
    void* call_000_FindByName(Call& c, void* h, const gs::StringArg* n) { return AuthorShims::find(c, h, n, nullptr); } \
    void* call_000_FindByNameAndInitials(Call& c, void* h, const gs::StringArg* n, const gs::StringArg* i) {    \
        return AuthorShims::find(c, h, n, i);                                                                    \
    }                                                                                                            \
    void call_000_RemoveAt(Call& c, void* h, int32_t i) { AuthorShims::remove_at(c, h, i); }                     \
    void call_000_Remove(Call& c, void* h, const gs::VariantArg* v) { AuthorShims::remove(c, h, v); }            \
    void call_000_Clear(Call& c, void* h) { CommentShims::clear(c, h); }
namespace velmora::standin::delegates::Velmora::Dudeze::CommentAuthorCollection {
VELMORA_AUTHOR_COLLECTION_SHIMS VELMORA_SLIDES_ITEM_ROWS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::CommentAuthorCollection
namespace velmora::standin::delegates::Velmora::Dudeze::ICommentAuthorCollection {
VELMORA_SLIDES_VIEW_ROWS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ICommentAuthorCollection

#define VELMORA_SLIDE_COMMENT_SHIMS                                                  \
    void* call_000_GetSlideComments(Call& c, void* h, const gs::VariantArg* a) { \
        return slide_comments(c, h, a);                                              \
    }
namespace velmora::standin::delegates::Velmora::Dudeze::Slide {
VELMORA_SLIDE_COMMENT_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Slide
