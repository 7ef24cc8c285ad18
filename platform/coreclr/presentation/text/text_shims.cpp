// What text frames, paragraphs, portions, their collections and factories
// answer: the text model of text_model.h behind the .NET members.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "presentation/calls/calls.h"
#include "runtime/generic.h"
#include "presentation/model/access.h"
#include "presentation/text/text_model.h"
#include "gen_slides_base_delegates.h"
#include "gen_shapes_base_delegates.h"
#include "gen_text_frames_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using velmora::standin::PyObject;

namespace model = velmora::standin::model;

namespace {

namespace gs = velmora::standin::gen;
namespace tx = velmora::standin::text;
namespace sl = velmora::standin::slides;
using sl::guarded;
using sl::Out;
using tx::Gen;

Gen object_at(void* handle) { return gs::self(handle); }

// For objects passed as arguments rather than the receiver: a null handle is reported under the
// parameter's .NET name before it is turned into an object.
Gen class_argument(void* handle, const char* name) {
    if (!handle) sl::null_argument(name);
    return gs::self(handle);
}

// ---------------------------------------------------------------- text frames

PyObject* frame_text(Call& call, void* handle) {
    return guarded<PyObject*>(call, nullptr, [&] { return gs::make_str(call, tx::frame_text(*object_at(handle))); });
}
void set_frame_text(Call& call, void* handle, const gs::StringArg* value) {
    guarded(call, [&] { tx::set_frame_text(*object_at(handle), gs::text_of(value)); });
}
void paragraphs(Call& call, void* handle, Out* out) {
    guarded(call, [&] { sl::set_result(out, tx::paragraphs_of(*object_at(handle))); });
}
// Joins within each paragraph in turn, so portions on either side of a paragraph boundary are not
// merged, even when their formatting is equal.
void join_frame(Call& call, void* handle) {
    guarded(call, [&] {
        for (const Gen& paragraph : tx::items_of(*tx::paragraphs_of(*object_at(handle)))) tx::join_portions(*paragraph);
    });
}
// Forwards to the slide component's own getter, so a text frame finds its slide by the same route
// as other slide components.
void component_slide(Call& c, void* h, Out* r) { velmora::standin::delegates::Velmora::Dudeze::ISlideComponent::get_Slide(c, h, r); }

// ---------------------------------------------------------------- paragraphs

PyObject* paragraph_text(Call& call, void* handle) {
    return guarded<PyObject*>(call, nullptr,
                              [&] { return gs::make_str(call, tx::paragraph_text(*object_at(handle))); });
}
// Hands the text to the text model's setter, as set_frame_text does for frames; set_portion_text
// below instead writes its field directly.
void set_paragraph_text(Call& call, void* handle, const gs::StringArg* value) {
    guarded(call, [&] { tx::set_paragraph_text(*object_at(handle), gs::text_of(value)); });
}
void portions(Call& call, void* handle, Out* out) {
    guarded(call, [&] { sl::set_result(out, tx::portions_of(*object_at(handle))); });
}
void join_paragraph(Call& call, void* handle) { guarded(call, [&] { tx::join_portions(*object_at(handle)); }); }
// Backs the copy constructors. They return a new handle to a deep copy instead of filling an Out,
// and the source object is only read. The name is what a null source is reported under.
void* copy_of(Call& call, void* source, const char* name) {
    return guarded<void*>(call, nullptr, [&] {
        Gen copy = model::deep_copy(*class_argument(source, name));
        return velmora::standin::make_handle(ObjectPtr(copy));
    });
}

// ---------------------------------------------------------------- collections as lists

Gen item_argument(const gs::VariantArg* arg, const char* name) { return sl::required(arg, name); }

// The items are counted as std::size_t, and .NET's Count is a 32-bit integer, hence the cast.
int32_t count(Call& call, void* handle) {
    return guarded<int32_t>(call, 0, [&] { return static_cast<int32_t>(object_at(handle)->item_count()); });
}
int32_t get_item(Call& call, void* handle, int32_t index, Out* out) { return sl::item(call, handle, index, out); }

// What goes into the list is the object tx::placeable returns for this collection, which need not
// be the argument itself, so later code should not assume the two are the same.
void add(Call& call, void* handle, const gs::VariantArg* value) {
    guarded(call, [&] {
        Gen collection = object_at(handle);
        collection->add_item(ObjectPtr(tx::placeable(item_argument(value, "value"), *collection)));
    });
}
void insert(Call& call, void* handle, int32_t index, const gs::VariantArg* value) {
    guarded(call, [&] {
        Gen collection = object_at(handle);
        // The index is checked before the value, so a call with both wrong reports the index. The
        // last argument is true for inserting, and false in remove_at, where the index must name
        // an existing item.
        sl::check_index(index, collection->item_count(), true);
        Gen item = tx::placeable(item_argument(value, "value"), *collection);
        // One object must not stand at two places in the list: a change to one entry would show in
        // the other, and a lookup by object could not tell them apart. An item that is already
        // here therefore goes in as a deep copy.
        if (collection->find_item(item.get()) >= 0) item = model::deep_copy(*item);
        collection->insert_item(static_cast<std::size_t>(index), ObjectPtr(item));
    });
}
// Appends copies of another collection's items and returns the index of the first one, which is
// the count before adding: two items added to a list of three return 3 and land at 3 and 4. An
// empty source adds nothing and still returns the count.
int32_t add_all(Call& call, void* handle, const gs::VariantArg* value) {
    return guarded<int32_t>(call, -1, [&] {
        Gen collection = object_at(handle);
        Gen source = item_argument(value, "value");
        int32_t first = static_cast<int32_t>(collection->item_count());
        // Copying leaves the source collection with its own items, and later edits on either side
        // do not reach the other.
        for (const Gen& item : tx::items_of(*source)) collection->add_item(ObjectPtr(model::deep_copy(*item)));
        return first;
    });
}
void insert_all(Call& call, void* handle, int32_t index, const gs::VariantArg* value) {
    guarded(call, [&] {
        Gen collection = object_at(handle);
        sl::check_index(index, collection->item_count(), true);
        // The position advances with each item to keep the source's order: X and Y inserted at 1
        // into A, B give A, X, Y, B. With a fixed position they would come out as A, Y, X, B.
        std::size_t at = static_cast<std::size_t>(index);
        for (const Gen& item : tx::items_of(*item_argument(value, "value")))
            collection->insert_item(at++, ObjectPtr(model::deep_copy(*item)));
    });
}
// A missing item is not an error here but gives -1, the same answer as an item that is not found.
// The lookup is given the object itself, not its text.
int32_t index_of(Call& call, void* handle, const gs::VariantArg* item) {
    return guarded<int32_t>(call, -1, [&] {
        Gen wanted = sl::argument(item);
        return wanted ? static_cast<int32_t>(object_at(handle)->find_item(wanted.get())) : -1;
    });
}
// Follows the same rule as index_of: a missing item is simply not contained, so the answer is 0
// rather than an error.
uint8_t contains(Call& call, void* handle, const gs::VariantArg* item) {
    return guarded<uint8_t>(call, 0, [&] {
        Gen wanted = sl::argument(item);
        return static_cast<uint8_t>(wanted && object_at(handle)->find_item(wanted.get()) >= 0);
    });
}
// Replaces the whole list with an empty one instead of erasing item by item.
void clear(Call& call, void* handle) { guarded(call, [&] { object_at(handle)->set_items({}); }); }
// Unlike remove, which answers 0 when there is nothing to take out, an index outside the list is
// refused by check_index before anything is erased.
void remove_at(Call& call, void* handle, int32_t index) {
    guarded(call, [&] {
        Gen collection = object_at(handle);
        sl::check_index(index, collection->item_count(), false);
        collection->erase_item(static_cast<std::size_t>(index));
    });
}
uint8_t remove(Call& call, void* handle, const gs::VariantArg* item) {
    return guarded<uint8_t>(call, 0, [&] {
        Gen collection = object_at(handle);
        Gen wanted = sl::argument(item);
        // A missing argument is treated like an item that is not in the list: at becomes -1 and
        // the result is 0.
        std::ptrdiff_t at = wanted ? collection->find_item(wanted.get()) : -1;
        // The test on the left must come first, because -1 cast to std::size_t would be a huge
        // index. The result is 1 only when erase_item also reports success.
        return static_cast<uint8_t>(at >= 0 && collection->erase_item(static_cast<std::size_t>(at)));
    });
}
// Answers with a status rather than the stored item: 0 when the item was replaced and 2 when the
// index is out of range; 1 is the value given to guarded for a call that does not complete.
int32_t set_item(Call& call, void* handle, int32_t index, const gs::VariantArg* value) {
    return guarded<int32_t>(call, 1, [&]() -> int32_t {
        Gen collection = object_at(handle);
        // Checked by hand because a bad index must come back as status 2, not go through
        // check_index as in the other list methods. Negative indexes are refused here, not counted
        // from the end.
        if (index < 0 || static_cast<std::size_t>(index) >= collection->item_count()) return 2;
        // The value is resolved before anything is erased, so an argument that is refused leaves
        // the list unchanged.
        Gen item = tx::placeable(item_argument(value, "value"), *collection);
        // Setting index 0 of A, B to B stores a copy of B there and keeps the original at 1.
        // Setting an item to its own index also goes this way and puts a copy in its place.
        if (collection->find_item(item.get()) >= 0) item = model::deep_copy(*item);
        // Erasing first makes the insertion land at the same index and keeps the count. For the
        // last of three items, the list shrinks to two and the new item goes in at 2, its end.
        collection->erase_item(static_cast<std::size_t>(index));
        collection->insert_item(static_cast<std::size_t>(index), ObjectPtr(item));
        return 0;
    });
}
// The items written into a T[] from `index` on (a Python list is read into
// a new array, as .NET reads it, and is left as it was).
void copy_to(Call& call, void* handle, const gs::VariantArg* array, int32_t index, const char* tag) {
    // The tag comes from the collection's own shim and is passed on unchanged, so portions and
    // paragraphs share this code while each supplies its own.
    guarded(call, [&] { sl::copy_items(call, array, index, tag, tx::items_of(*object_at(handle))); });
}

// ---------------------------------------------------------------- portions and factories

void* new_portion(const std::u16string& text) {
    // Has no guard of its own, so it must be called from inside one, as ctor_001_Portion does.
    Gen portion = gs::make_object(tx::kPortion);
    model::set(*portion, field::Text, text);
    return velmora::standin::make_handle(ObjectPtr(portion));
}
PyObject* portion_text(Call& call, void* handle) {
    return guarded<PyObject*>(call, nullptr, [&] { return gs::make_str(call, tx::portion_text(*object_at(handle))); });
}
void set_portion_text(Call& call, void* handle, const gs::StringArg* value) {
    // Only the Text field is written; the portion's format and its field, if it has one, are not
    // touched here.
    guarded(call, [&] { model::set(*object_at(handle), field::Text, gs::text_of(value)); });
}
void portion_field(Call& call, void* handle, Out* out) {
    guarded(call, [&] { sl::set_result(out, model::get(*object_at(handle), field::Field)); });
}
// Builds a new field and puts it in place of the one the portion had. The type is deep-copied, so
// the caller's object is not shared with the portion; without a type argument the field is stored
// with no type set.
void add_field_kind(Call& call, void* handle, const gs::VariantArg* kind) {
    guarded(call, [&] {
        Gen made = gs::make_object("Velmora.Dudeze.Field");
        if (Gen type = sl::argument(kind)) model::set(*made, of::Field::Type, ObjectPtr(model::deep_copy(*type)));
        model::set(*object_at(handle), field::Field, ObjectPtr(made));
    });
}
// Works from the inside out: the type gets its string, the field gets the type, and the portion
// gets the field last. If an earlier step fails, the portion keeps the field it had.
void add_field_string(Call& call, void* handle, const gs::StringArg* internal) {
    guarded(call, [&] {
        Gen type = gs::make_object("Velmora.Dudeze.FieldType");
        model::set(*type, field::InternalString, gs::text_of(internal));
        Gen made = gs::make_object("Velmora.Dudeze.Field");
        model::set(*made, of::Field::Type, ObjectPtr(type));
        model::set(*object_at(handle), field::Field, ObjectPtr(made));
    });
}
// Drops the whole Field property instead of storing an empty field, and leaves the portion's text
// alone.
void remove_field(Call& call, void* handle) { guarded(call, [&] { object_at(handle)->remove(prop::Field); }); }
// The new object is handed back without being added to a collection; the caller has to place it
// with Add or Insert.
void create(Call& call, const char* type, Out* out) {
    guarded(call, [&] { sl::set_result(out, gs::make_object(type)); });
}
// The factories' counterpart of copy_of: the source arrives as a variant rather than a handle, and
// the copy leaves through out. A missing source is reported under the given parameter name.
void create_copy(Call& call, const gs::VariantArg* source, const char* name, Out* out) {
    guarded(call, [&] { sl::set_result(out, model::deep_copy(*sl::required(source, name))); });
}
// Takes the same steps as new_portion, but a factory method fills an Out where a constructor
// returns a handle, so the two cannot share their ending.
void create_portion_text(Call& call, const gs::StringArg* text, Out* out) {
    guarded(call, [&] {
        Gen portion = gs::make_object(tx::kPortion);
        model::set(*portion, field::Text, gs::text_of(text));
        sl::set_result(out, portion);
    });
}

}  // namespace

using Str = const velmora::standin::gen::StringArg*;
using Var = const velmora::standin::gen::VariantArg*;

// The class and its interface expose the same members under separate namespaces, so the macro is
// expanded once in each. Both reach the same helpers above, and a change in a helper therefore
// applies to both. Members of the class alone are written after its expansion.
#define VELMORA_TEXT_FRAME_SHIMS                                                                       \
    void call_000_JoinPortionsWithSameFormatting(Call& c, void* h) { join_frame(c, h); }              \
    void get_Paragraphs(Call& c, void* h, Out* r) { paragraphs(c, h, r); }                            \
    PyObject* get_Text(Call& c, void* h) { return frame_text(c, h); }                                 \
    void set_Text(Call& c, void* h, Str v) { set_frame_text(c, h, v); }
namespace velmora::standin::delegates::Velmora::Dudeze::TextFrame {
VELMORA_TEXT_FRAME_SHIMS
void get_Slide(Call& c, void* h, Out* r) { component_slide(c, h, r); }
// Found through the owning object, as a frame keeps no presentation of its own here; the
// interface's namespace below gets neither this nor get_Slide.
void get_Presentation(Call& c, void* h, Out* r) { velmora::standin::slides::owning_presentation(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::TextFrame
namespace velmora::standin::delegates::Velmora::Dudeze::ITextFrame {
VELMORA_TEXT_FRAME_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ITextFrame

// The join has the same name as the frame's but covers just this paragraph, while the frame's goes
// through all its paragraphs.
#define VELMORA_PARAGRAPH_SHIMS                                                                        \
    void call_000_JoinPortionsWithSameFormatting(Call& c, void* h) { join_paragraph(c, h); }          \
    void get_Portions(Call& c, void* h, Out* r) { portions(c, h, r); }                                \
    PyObject* get_Text(Call& c, void* h) { return paragraph_text(c, h); }                             \
    void set_Text(Call& c, void* h, Str v) { set_paragraph_text(c, h, v); }
namespace velmora::standin::delegates::Velmora::Dudeze::Paragraph {
// The copy constructor follows in the class's namespace alone, since an interface cannot be
// constructed.
VELMORA_PARAGRAPH_SHIMS
void* ctor_001_Paragraph(Call& c, void* para) { return copy_of(c, para, "para"); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Paragraph
namespace velmora::standin::delegates::Velmora::Dudeze::IParagraph {
VELMORA_PARAGRAPH_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IParagraph

// The list members that paragraph and portion collections have in common. The helpers behind them
// work on any collection object and leave it to tx::placeable to decide what fits, so nothing here
// depends on the item type.
#define VELMORA_LIST_SHIMS                                                                             \
    void call_000_Add(Call& c, void* h, Var v) { add(c, h, v); }                                      \
    void call_000_Insert(Call& c, void* h, int32_t i, Var v) { insert(c, h, i, v); }                  \
    void call_000_Clear(Call& c, void* h) { clear(c, h); }                                            \
    void call_000_RemoveAt(Call& c, void* h, int32_t i) { remove_at(c, h, i); }                       \
    uint8_t call_000_Remove(Call& c, void* h, Var v) { return remove(c, h, v); }                      \
    int32_t get_Count(Call& c, void* h) { return count(c, h); }                                       \
    int32_t btp_SqGetItem(Call& c, void* h, int32_t i, Out* r) { return get_item(c, h, i, r); }

// Adds the overloads that take a whole collection. The number in the name tells overloads apart:
// call_000_Add takes one item, and call_001_Add takes a collection and returns the index of its
// first copy.
#define VELMORA_PARAGRAPHS_SHIMS                                                                       \
    VELMORA_LIST_SHIMS                                                                                 \
    int32_t call_001_Add(Call& c, void* h, Var v) { return add_all(c, h, v); }                        \
    void call_001_Insert(Call& c, void* h, int32_t i, Var v) { insert_all(c, h, i, v); }
namespace velmora::standin::delegates::Velmora::Dudeze::ParagraphCollection {
// IndexOf, Contains and CopyTo are defined for the class only; the interface below gets just what
// the macro holds.
VELMORA_PARAGRAPHS_SHIMS
int32_t call_000_IndexOf(Call& c, void* h, Var v) { return index_of(c, h, v); }
uint8_t call_000_Contains(Call& c, void* h, Var v) { return contains(c, h, v); }
void call_000_CopyTo(Call& c, void* h, Var a, int32_t i) { copy_to(c, h, a, i, "4D3484D7"); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ParagraphCollection
namespace velmora::standin::delegates::Velmora::Dudeze::IParagraphCollection {
VELMORA_PARAGRAPHS_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IParagraphCollection

// Here IndexOf and Contains are part of the macro, so unlike with paragraphs the interface has
// them too; there are no overloads for whole collections.
#define VELMORA_PORTIONS_SHIMS                                                                         \
    VELMORA_LIST_SHIMS                                                                                 \
    int32_t call_000_IndexOf(Call& c, void* h, Var v) { return index_of(c, h, v); }                   \
    uint8_t call_000_Contains(Call& c, void* h, Var v) { return contains(c, h, v); }
namespace velmora::standin::delegates::Velmora::Dudeze::PortionCollection {
VELMORA_PORTIONS_SHIMS
void call_000_CopyTo(Call& c, void* h, Var a, int32_t i) { copy_to(c, h, a, i, "CA80CAA3"); }
// Assignment by index exists for this class alone, and the status from set_item is passed back as
// it is.
int32_t btp_SqSetItem(Call& c, void* h, int32_t i, Var v) { return set_item(c, h, i, v); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::PortionCollection
namespace velmora::standin::delegates::Velmora::Dudeze::IPortionCollection {
VELMORA_PORTIONS_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IPortionCollection

// The two AddField overloads differ in how the type arrives: as an object, which is copied, or as
// an internal string, from which a new type is made.
#define VELMORA_PORTION_SHIMS                                                                          \
    void call_000_AddField(Call& c, void* h, Var k) { add_field_kind(c, h, k); }                      \
    void call_001_AddField(Call& c, void* h, Str s) { add_field_string(c, h, s); }                    \
    void call_000_RemoveField(Call& c, void* h) { remove_field(c, h); }                               \
    PyObject* get_Text(Call& c, void* h) { return portion_text(c, h); }                               \
    void set_Text(Call& c, void* h, Str v) { set_portion_text(c, h, v); }                             \
    void get_Field(Call& c, void* h, Out* r) { portion_field(c, h, r); }
namespace velmora::standin::delegates::Velmora::Dudeze::Portion {
VELMORA_PORTION_SHIMS
void* ctor_001_Portion(Call& c, Str text) {
    // The text is read inside the lambda as well, so a failure in text_of is handled by the same
    // guard as one in new_portion.
    return guarded<void*>(c, nullptr, [&] { return new_portion(gs::text_of(text)); });
}
void* ctor_002_Portion(Call& c, void* portion) { return copy_of(c, portion, "portion"); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Portion
namespace velmora::standin::delegates::Velmora::Dudeze::IPortion {
VELMORA_PORTION_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IPortion

// The factory's own handle is left unnamed because it is not used: a factory holds no state that
// affects what it creates.
#define VELMORA_PARAGRAPH_FACTORY_SHIMS                                                                \
    void call_000_CreateParagraph(Call& c, void*, Out* r) { create(c, tx::kParagraph, r); }           \
    void call_001_CreateParagraph(Call& c, void*, Var p, Out* r) { create_copy(c, p, "paragraph", r); }
namespace velmora::standin::delegates::Velmora::Dudeze::ParagraphFactory {
VELMORA_PARAGRAPH_FACTORY_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ParagraphFactory
namespace velmora::standin::delegates::Velmora::Dudeze::IParagraphFactory {
VELMORA_PARAGRAPH_FACTORY_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IParagraphFactory

// The three overloads start from nothing, from a text and from an existing portion; the last makes
// a deep copy, so the portion passed in keeps its place and content.
#define VELMORA_PORTION_FACTORY_SHIMS                                                                  \
    void call_000_CreatePortion(Call& c, void*, Out* r) { create(c, tx::kPortion, r); }               \
    void call_001_CreatePortion(Call& c, void*, Str t, Out* r) { create_portion_text(c, t, r); }      \
    void call_002_CreatePortion(Call& c, void*, Var p, Out* r) { create_copy(c, p, "portion", r); }
namespace velmora::standin::delegates::Velmora::Dudeze::PortionFactory {
VELMORA_PORTION_FACTORY_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::PortionFactory
namespace velmora::standin::delegates::Velmora::Dudeze::IPortionFactory {
VELMORA_PORTION_FACTORY_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IPortionFactory

// A shape's text frame: the one it has, its text replaced, or a new one.
#define VELMORA_ADD_TEXT_FRAME_SHIMS                                                 \
    void call_000_AddTextFrame(Call& c, void* h, Str text, Out* r) {                 \
        guarded(c, [&] {                                                             \
            Gen frame = tx::ensure_frame(*gs::self(h));                              \
            tx::set_frame_text(*frame, gs::text_of(text));                           \
            sl::set_result(r, frame);                                                \
        });                                                                          \
    }
namespace velmora::standin::delegates::Velmora::Dudeze::AutoShape {
// The frame returned is the shape's own, not a copy, so edits to it show on the shape. Calling
// this with "a" and then with "b" leaves a single frame that reads "b".
VELMORA_ADD_TEXT_FRAME_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::AutoShape
namespace velmora::standin::delegates::Velmora::Dudeze::IAutoShape {
VELMORA_ADD_TEXT_FRAME_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IAutoShape
