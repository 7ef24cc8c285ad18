// Shims of the four collections nested in PrinterSettings: generated
// objects whose items are those of the array they were made from, with
// .NET's Add and CopyTo.
#include <optional>

#include "../generic.h"
#include "../interop.h"
#include "printing.h"

using namespace velmora::standin;
namespace gs = velmora::standin::gen;

namespace {

// The sign is tested before the cast, since a negative index turned into size_t would be huge and
// be reported as a short array instead. With three items, index 2 and length 4, 4 - 2 leaves room
// for two, so it throws. No items at an index equal to the length pass.
void check_copy(std::size_t count, int32_t index, std::size_t length) {
    if (index < 0)
        throw DotNetException{"System.ArgumentOutOfRangeException",
                              "Non-negative number required. (Parameter 'index')"};
    // Testing the index against the length first keeps the unsigned subtraction from wrapping, and
    // subtracting rather than adding index and count avoids overflow.
    if (static_cast<std::size_t>(index) > length || length - static_cast<std::size_t>(index) < count)
        throw DotNetException{"System.ArgumentException",
                              "Destination array was not long enough. Check the destination index, length, and "
                              "the array's lower bounds. (Parameter 'destinationArray')"};
}

// Null comes in two forms here: no argument at all, or an object or struct argument whose value is
// null. Other kinds pass unexamined. The reference returned is to the caller's own argument, so it
// lives only as long as that does.
const generic::VariantArg& array_argument(const generic::VariantArg* arg) {
    if (!arg || ((arg->kind == interop::kParamObject || arg->kind == interop::kParamStruct) && !arg->value))
        throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'array')"};
    return *arg;
}

// One collection class: `Tag` names its element type's arrays; string
// elements are kept as text, the others as the objects they are.
template <const char* Type, const char* Tag, bool Strings>
struct Collection {
    // `assignable` answers from this record. As a static member of the template, it exists once
    // per instantiation.
    static inline const gs::TypeInfo type{Type, nullptr, {"System.Collections.ICollection"}};

    // Serves both `make`, which keeps the values, and `copy_to`, which needs only their number.
    static std::vector<gs::Value> items_of(const Call& call, const generic::VariantArg& arg) {
        // If the read gives nothing, or something that is not an ArrayBase, `array` is null and
        // the result is an empty list rather than an exception.
        auto array = std::dynamic_pointer_cast<generic::ArrayBase>(generic::read_array(call.assembly, Tag, arg));
        std::vector<gs::Value> values;
        if constexpr (Strings) {
            std::vector<generic::Text> texts;
            if (array) array->texts(texts);
            // A null string still takes a slot, as a default Value, so positions and count match
            // the source array.
            for (auto& text : texts) values.push_back(text ? gs::Value(*text) : gs::Value());
        } else {
            std::vector<ObjectPtr> objects;
            if (array) array->objects(objects);
            for (auto& object : objects) values.push_back(object);
        }
        return values;
    }

    static void* make(Call& call, const generic::VariantArg* array) {
        // The argument is checked and read before the object exists, so a null or unreadable array
        // raises without a handle having been made.
        auto values = items_of(call, array_argument(array));
        auto object = std::make_shared<gs::GenObject>(Type);
        for (auto& value : values) object->add_item(std::move(value));
        return make_handle(object);
    }

    // Returns the position of the new item, as .NET's Add does: the count after appending, less
    // one, so the first item added to an empty collection gives 0.
    static int32_t add_item(void* handle, gs::Value value) {
        auto self = gs::self(handle);
        self->add_item(std::move(value));
        return static_cast<int32_t>(self->item_count() - 1);
    }
    // A null element is stored as a null ObjectPtr, which `copy_to` can still take out with
    // std::get. A handle that is not null but unknown makes deref throw before anything is added.
    static int32_t add(Call&, void* handle, void* element) { return add_item(handle, element ? deref(element) : nullptr); }
    // A negative length marks a null string and is stored as a default Value; length 0 is an empty
    // string and is kept as text.
    static int32_t add_text(Call&, void* handle, const gs::StringArg* text) {
        return add_item(handle, text && text->length >= 0 ? gs::Value(gs::text_of(text)) : gs::Value());
    }

    // Into a .NET array the items land there; a Python list or sequence is
    // read into a temporary array, as .NET marshals it, and not written back.
    static void copy_to(Call& call, void* handle, const generic::VariantArg* array, int32_t index) {
        auto self = gs::self(handle);
        // The null check comes before the index check, so a null array with a negative index
        // raises ArgumentNullException.
        const generic::VariantArg& arg = array_argument(array);
        std::vector<gs::Value> items;
        gs::Value item;
        // `item` answers false past the last position, which ends the loop. The items are gathered
        // first because their count is needed for the bounds check.
        for (std::size_t i = 0; self->item(i, item); ++i) items.push_back(item);
        auto target = arg.kind == interop::kParamObject ? generic::typed_array(arg.value, Tag) : nullptr;
        // Without a .NET array the argument is read in full just to learn its length, so a list
        // that is too short raises the same exception as a short array.
        std::size_t length = target ? target->length() : items_of(call, arg).size();
        // Must stay ahead of the writes below: they index `objects` unchecked, and a refused copy
        // has to leave the target as it was.
        check_copy(items.size(), index, length);
        if constexpr (!Strings) {
            if (!target) return;
            // The target's whole content is read, the slots from `index` on are replaced, and the
            // whole is assigned back. Two items at index 1 of a four-slot array replace slots 1
            // and 2, while 0 and 3 go back unchanged.
            std::vector<ObjectPtr> objects;
            target->objects(objects);
            for (std::size_t i = 0; i < items.size(); ++i)
                objects[static_cast<std::size_t>(index) + i] = std::get<ObjectPtr>(items[i]);
            target->assign_objects(std::move(objects));
        }
    }

    // Both kinds of result share one `out` slot: a string collection puts a Python object there,
    // the others a handle. `item` makes the same choice but returns the result directly.
    static int32_t get_item(Call& call, void* handle, int32_t index, void** out) {
        if constexpr (Strings)
            return gs::get_item_str(call, handle, index, reinterpret_cast<PyObject**>(out));
        else
            return gs::get_item_handle(handle, index, out);
    }
    static void* item(Call& call, void* handle, int32_t index) {
        if constexpr (Strings)
            return gs::item_str(call, handle, index);
        else
            return gs::item_handle(handle, index);
    }
    static uint8_t assignable(Call&, void* handle) { return gs::assignable(handle, type); }
};

// Named arrays, because a string literal cannot be a template argument.
constexpr char kSources[] = "System.Drawing.Printing.PrinterSettings+PaperSourceCollection",
               kSizes[] = "System.Drawing.Printing.PrinterSettings+PaperSizeCollection",
               kResolutions[] = "System.Drawing.Printing.PrinterSettings+PrinterResolutionCollection",
               kStrings[] = "System.Drawing.Printing.PrinterSettings+StringCollection";
// Passed to read_array and typed_array to pick the element type's arrays, so each tag must stay
// paired with its class in the aliases below.
constexpr char kSourceTag[] = "AC7C9D35", kSizeTag[] = "64F1E5C1", kResolutionTag[] = "7758351C",
               kStringTag[] = "CBE911FC";
using Sources = Collection<kSources, kSourceTag, false>;
using Sizes = Collection<kSizes, kSizeTag, false>;
using Resolutions = Collection<kResolutions, kResolutionTag, false>;
using Strings = Collection<kStrings, kStringTag, true>;

}  // namespace

// `C` has to be an alias such as Sources: the commas in a written-out Collection<...> would split
// it into several macro arguments. `id` names the generated tables, so it must differ between
// uses.
#define VELMORA_PRINTING_COLLECTION(id, shim, C, ctor, add_impl)             \
    VELMORA_SHIM_CLASS(id, shim,                                             \
        VELMORA_SHIM(ctor, C::make),                                         \
        VELMORA_SHIM("call_000_Add", add_impl),                              \
        VELMORA_SHIM("call_000_CopyTo", C::copy_to),                         \
        VELMORA_SHIM("btp_SqGetItem", C::get_item),                          \
        VELMORA_SHIM("btp_SqGetItemNoCheck", C::item),                       \
        VELMORA_SHIM("btp_IsAssignableTo", C::assignable))

// The three object collections register `add`, whose element is a handle; the string collection
// registers `add_text`, whose element is a StringArg.
VELMORA_PRINTING_COLLECTION(paper_sources, "WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_PaperSou_C2539E82",
                            Sources, "ctor_000_PaperSourceCollection", Sources::add)
VELMORA_PRINTING_COLLECTION(paper_sizes, "WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_PaperSiz_FA590A4C",
                            Sizes, "ctor_000_PaperSizeCollection", Sizes::add)
VELMORA_PRINTING_COLLECTION(printer_resolutions,
                            "WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_PrinterR_29353478", Resolutions,
                            "ctor_000_PrinterResolutionCollection", Resolutions::add)
VELMORA_PRINTING_COLLECTION(strings, "WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_StringCo_D4AAC971", Strings,
                            "ctor_000_StringCollection", Strings::add_text)
