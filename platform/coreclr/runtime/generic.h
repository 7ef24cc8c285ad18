// The .NET side of the drawing module's generic collections: typed arrays
// T[] of one element type each (named by the eight-hex-digit tag of the
// element type), their enumerators, and how .NET reads a Python list or
// sequence handed over for a T[] parameter: one item at a time through the
// element readers of the calling module's generic callback table. Shared by
// the Velmora.Tessfold.Generic shims and their test-control functions.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/interop.h"
#include "drawing/values/drawing_values.h"

namespace velmora::standin::generic {

using interop::VariantArg;

// ---------------------------------------------------------------- records

struct GuidRec {
    uint8_t bytes[16];
};
// A byte array lent for one call (length -1: null).
struct BytesArg {
    int32_t acquired;
    int32_t length;
    const void* data;
};
static_assert(sizeof(GuidRec) == 16 && sizeof(BytesArg) == 16);

using Bytes = std::optional<std::vector<uint8_t>>;
using Text = std::optional<std::u16string>;

// The readers of an element type in a generic callback table.
enum class ReaderFamily : int { list, sequence, iterator };

// ---------------------------------------------------------------- arrays

// What every typed array has, whatever its element type.
class ArrayBase : public interop::InteropObject {
public:
    ArrayBase(const char* tag, std::string element_type);
    // A typed collection of another .NET type name and shape (List<T>).
    ArrayBase(const char* tag, std::string element_type, std::string type_name, unsigned interfaces);

    const char* tag() const { return tag_; }
    const std::string& element_type() const { return element_type_; }
    virtual std::size_t length() const = 0;
    // The elements as text, one per element, separated by ";".
    virtual std::string describe() const = 0;
    // An element of an array of .NET objects (null otherwise or out of range).
    virtual ObjectPtr object_at(std::size_t) const { return nullptr; }
    // Stores an element of an array of .NET objects; false otherwise.
    virtual bool set_object_at(std::size_t, ObjectPtr) { return false; }
    // The elements of an array of numbers, widened to double; false for
    // other element types.
    virtual bool numbers(std::vector<double>& out) const { return (void)out, false; }
    // Makes an array of numbers hold exactly `values` (narrowed to its
    // element type); false for other element types.
    virtual bool assign_numbers(const std::vector<double>& values) { return (void)values, false; }
    // The elements of an array of class objects (null elements included);
    // false for other element types.
    virtual bool objects(std::vector<ObjectPtr>& out) const { return (void)out, false; }
    // Makes an array of class objects hold exactly `values`; false for other
    // element types.
    virtual bool assign_objects(std::vector<ObjectPtr> values) { return (void)values, false; }
    // The elements of an array of strings; false for other element types.
    virtual bool texts(std::vector<Text>& out) const { return (void)out, false; }
    // Makes an array of strings hold exactly `values`; false for other
    // element types.
    virtual bool assign_texts(std::vector<Text> values) { return (void)values, false; }
    // The elements themselves when they are plain records or numbers of
    // `item_size` bytes (what hand-written shims compute on), else null.
    virtual void* raw_items(std::size_t item_size, std::size_t& count) = 0;

private:
    const char* tag_;
    std::string element_type_;
};

// The typed array of an element kind `K` (see generic_kinds.h).
template <class K>
class TypedArray : public ArrayBase {
public:
    using Item = typename K::Item;

    explicit TypedArray(std::size_t length) : ArrayBase(K::tag, K::element), items(length, K::empty()) {}
    explicit TypedArray(std::vector<Item> values) : ArrayBase(K::tag, K::element), items(std::move(values)) {}
    TypedArray(std::size_t length, std::string type_name, unsigned interfaces)
        : ArrayBase(K::tag, K::element, std::move(type_name), interfaces), items(length, K::empty()) {}

    std::size_t length() const override { return items.size(); }
    ObjectPtr object_at(std::size_t index) const override {
        if constexpr (std::is_same_v<Item, ObjectPtr>) return index < items.size() ? items[index] : nullptr;
        return nullptr;
    }
    bool set_object_at(std::size_t index, ObjectPtr object) override {
        if constexpr (std::is_same_v<Item, ObjectPtr>) {
            if (index >= items.size()) return false;
            items[index] = std::move(object);
            return true;
        }
        return false;
    }
    bool numbers(std::vector<double>& out) const override {
        if constexpr (std::is_arithmetic_v<Item>) {
            out.assign(items.begin(), items.end());
            return true;
        }
        return ArrayBase::numbers(out);
    }
    bool assign_numbers(const std::vector<double>& values) override {
        if constexpr (std::is_arithmetic_v<Item>) {
            items.clear();
            for (double v : values) items.push_back(static_cast<Item>(v));
            return true;
        }
        return ArrayBase::assign_numbers(values);
    }
    bool objects(std::vector<ObjectPtr>& out) const override {
        if constexpr (std::is_same_v<Item, ObjectPtr>) {
            out = items;
            return true;
        }
        return ArrayBase::objects(out);
    }
    bool texts(std::vector<Text>& out) const override {
        if constexpr (std::is_same_v<Item, Text>) {
            out = items;
            return true;
        }
        return ArrayBase::texts(out);
    }
    bool assign_texts(std::vector<Text> values) override {
        if constexpr (std::is_same_v<Item, Text>) {
            items = std::move(values);
            return true;
        }
        return ArrayBase::assign_texts(std::move(values));
    }
    bool assign_objects(std::vector<ObjectPtr> values) override {
        if constexpr (std::is_same_v<Item, ObjectPtr>) {
            items = std::move(values);
            return true;
        }
        return ArrayBase::assign_objects(std::move(values));
    }
    std::string describe() const override {
        std::string text;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i) text += ';';
            text += K::describe(items[i]);
        }
        return text;
    }
    void* raw_items(std::size_t item_size, std::size_t& count) override {
        if constexpr (std::is_trivially_copyable_v<Item> && !std::is_same_v<Item, bool>) {
            if (item_size == sizeof(Item)) {
                count = items.size();
                return items.data();
            }
        }
        return nullptr;
    }

    std::vector<Item> items;
};

// A System.Collections.Generic.List<T> of an element kind: the storage of a
// typed array that can grow and shrink (IList<T>, ICollection<T>).
template <class K>
class TypedList : public TypedArray<K> {
public:
    explicit TypedList(std::size_t length)
        : TypedArray<K>(length, std::string("System.Collections.Generic.List`1[") + K::element + "]",
                        interop::kEnumerable | interop::kCollection | interop::kList) {}
};

// The typed array behind a handle when it has that tag, else null.
std::shared_ptr<ArrayBase> typed_array(void* handle, std::string_view tag) noexcept;

// What the stand-in knows of each element type: registered by the generated
// shims of the generic collections, one entry per tag.
struct ElementType {
    const char* tag;
    const char* assembly;  // the interop assembly whose element it is (null: the drawing module's)
    // Positions of its readers in the assembly's generic table; -1: none.
    int list_position;
    int sequence_position;
    int iterator_position;
    ObjectPtr (*new_array)(std::size_t length);
    ObjectPtr (*new_list)(std::size_t length);
    // What .NET reads from a T[] argument (null for a null array).
    ObjectPtr (*read_array)(const Assembly& assembly, const VariantArg& arg);
    // One reader call, as .NET reads one element: the reader's code; on 0
    // the element read, as describe() writes it, in `item`.
    int32_t (*read_one)(const Assembly& assembly, void* reader, ReaderFamily family, PyObject* source, int32_t index,
                        PyObject** element, std::string& item);
    const ElementType* next = nullptr;
};

class ElementTypeRegistrar {
public:
    explicit ElementTypeRegistrar(ElementType& type) noexcept;
};

// The element type of a tag of `assembly` (null: the drawing module's).
const ElementType* find_element_type(std::string_view tag, const char* assembly = nullptr) noexcept;
// The element type of `assembly` with a reader at `position`, and which.
const ElementType* element_type_at(const char* assembly, int position, ReaderFamily* family) noexcept;

// A new typed array (or List<T>) of `length` default elements for a tag
// (null: no such tag).
ObjectPtr new_array(std::string_view tag, std::size_t length, const char* assembly = nullptr);
ObjectPtr new_list(std::string_view tag, std::size_t length, const char* assembly);
// A new typed array of what .NET reads from a T[] argument of that tag
// (null for a null array); PythonErrorPending when an element reader failed
// (its Python error stays pending), DotNetException for a wrong argument.
ObjectPtr read_array(const Assembly& assembly, std::string_view tag, const VariantArg& arg);
// The element type of a tag for an assembly: its own, else the drawing
// module's; ArgumentException for an unknown tag.
const ElementType& element_type_for(const Assembly& assembly, std::string_view tag);
// A new typed array of a tag holding `objects` or `numbers` (null: no such
// tag, or its elements are not of that sort).
ObjectPtr object_array(std::string_view tag, std::vector<ObjectPtr> objects);
ObjectPtr number_array(std::string_view tag, const std::vector<double>& numbers);

// ---------------------------------------------------------------- generated members

// The default behaviour of generated members with T[] parameters and
// results, for the element types of the calling assembly (those of the
// drawing module's generic collections serve every assembly). A reader's
// failure leaves its Python error pending and returns at once (no .NET
// exception over it).

// A property or constructor argument T[]: kept as the typed array .NET
// reads from it.
void store_array(const Call& call, void* object, const char* property, const char* tag, const void* arg);
// A T[] property: the array kept, or a new empty one (kept from then on).
void* get_array(const Call& call, void* object, const char* property, const char* tag);
// Any other T[] argument: read as .NET would, and dropped.
void read_argument(const Call& call, const char* tag, const void* arg);
// A T[] result: a new empty array.
void* fresh_array(const Call& call, const char* tag);

// ---------------------------------------------------------------- element readers

// The reader at `position` of the calling module's generic table;
// InvalidOperationException when it handed none over.
void* element_reader(const Assembly& assembly, int position);

// A Python object reference that .NET took over from a sequence reader
// (released with the module's fn_xdec_ref).
class TakenRef {
public:
    TakenRef(const Assembly& assembly) : api_(interop::py_api(assembly)) {}
    TakenRef(const TakenRef&) = delete;
    TakenRef& operator=(const TakenRef&) = delete;
    ~TakenRef() { release(); }

    PyObject** slot() { return &object_; }
    PyObject* get() const { return object_; }
    void release();

private:
    interop::PyApi api_;
    PyObject* object_ = nullptr;
};

}  // namespace velmora::standin::generic
