// The .NET side of the runtime wrapper types of "_tessfold._interop": the
// objects behind them (collections of System.Object values, enumerators,
// disposables), and how .NET reads and makes Python values through the
// calling module's static callback table. Shared by the interop shims and
// their test-control functions.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <variant>
#include <vector>

#include "standin.h"

namespace velmora::standin::interop {

// ---------------------------------------------------------------- records

struct VariantArg {
    int32_t kind;
    void* value;
};

struct PyStringArg {
    int32_t length;  // code points; -1: None
    int32_t kind;    // bytes per code point: 1, 2 or 4
    const void* data;
};

struct PyObjectOutArg {
    void* handle;
    int64_t type_key;
};

static_assert(sizeof(VariantArg) == 16 && sizeof(PyStringArg) == 16 && sizeof(PyObjectOutArg) == 16);

// Kinds of a System.Object variant.
enum ObjectKind : int32_t {
    kObjectNone = 0,
    kObjectClass = 1,
    kObjectStruct = 2,
    kObjectString = 3,
    kObjectBool = 5,
    kObjectInt = 6,
    kObjectFloat = 7,
    kObjectList = 15,
    kObjectTuple = 16,
};

// Kinds of an interface, collection or stream parameter.
enum ParameterKind : int32_t {
    kParamObject = 0,    // .NET object handle (null: None)
    kParamStruct = 1,    // .NET struct handle
    kParamPython = 2,    // a Python object read through the callbacks
    kParamSequence = 3,  // a Python sequence with a length
};

// ---------------------------------------------------------------- Python side

using velmora::standin::PythonErrorPending;

// The calling module's static callback table; InvalidOperationException when
// the module did not hand it over or the entry is missing.
struct PyApi {
    void*** table = nullptr;

    void* entry(int group, int index) const;
    template <typename F>
    F get(int group, int index) const {
        return reinterpret_cast<F>(entry(group, index));
    }
};
PyApi py_api(const Assembly& assembly);

// Sub-tables of the static table.
enum Group : int { kRead = 0, kWrite = 1, kBuffer = 2, kObjApi = 3, kIter = 4, kUcol = 5, kOlist = 6, kOseq = 7, kRawio = 8 };

// A reference to a Python object that .NET holds (released with fn_xdec_ref).
class PyRef {
public:
    PyRef(PyObject* object, const PyApi& api);  // adds a reference of its own
    PyRef(const PyRef& other);
    PyRef& operator=(const PyRef& other);
    ~PyRef();

    PyObject* get() const { return object_; }
    PyObject* new_reference() const;

private:
    PyObject* object_;
    void (*incref_)(PyObject*);
    void (*decref_)(PyObject*);
};

// A System.Object value as .NET holds it: null, a boxed Boolean, Int32,
// Int64, UInt64, Double or String, a .NET object, or a Python object that
// .NET keeps without reading it (bytes, decimals, lists...).
using Value = std::variant<std::monostate, bool, int32_t, int64_t, uint64_t, double, std::u16string, ObjectPtr, PyRef>;

// Reads a System.Object variant through the module's read callbacks.
Value value_from_object_variant(const Assembly& assembly, const VariantArg* arg);
// A Python object of the value (a new reference) made through the module's
// write callbacks; a .NET object becomes the wrapper registered for its type,
// or an _IListWrapper for a list of no registered type.
PyObject* value_to_python(const Assembly& assembly, const Value& value);
// The UTF-16 text of a lent string; ArgumentNullException for None.
std::u16string read_string(const PyStringArg& arg);

// .NET Object.Equals of two values.
bool values_equal(const Value& a, const Value& b);
// Comparer.Default of two values; InvalidOperationException for values that
// cannot be compared.
int compare_values(const Value& a, const Value& b);

// Runs a shim body: a pending Python error returns `failed` at once (the
// error stays pending); a .NET exception is raised through the calling
// module's exception callback and returns `failed` too.
template <typename R, typename F>
R guarded(Call& call, R failed, F&& body) {
    try {
        return body();
    } catch (const PythonErrorPending&) {
        return failed;
    } catch (const DotNetException& e) {
        call.raise(e.type, e.message);
        return failed;
    }
}
// The same for a body that returns nothing.
template <typename F>
void guarded(Call& call, F&& body) {
    guarded(call, 0, [&] {
        body();
        return 0;
    });
}

// Runs a test-control body for the named module (`failed` when there is
// none): a .NET exception is raised through its exception callback, a
// pending Python error is left as it is; nothing escapes.
template <typename R, typename F>
R run_for_assembly(const char* name, R failed, F&& body) {
    Assembly* assembly = name ? find_assembly(name) : nullptr;
    if (!assembly) return failed;
    try {
        return body(*assembly);
    } catch (const PythonErrorPending&) {
    } catch (const DotNetException& e) {
        assembly->raise(e.type, e.message);
    } catch (const std::bad_alloc&) {
        assembly->raise("System.OutOfMemoryException", "Insufficient memory to continue the execution of the program.");
    } catch (...) {
        assembly->raise("System.Exception", "Unknown native error.");
    }
    return failed;
}

// ---------------------------------------------------------------- objects

// Interfaces and base classes an interop object stands for.
enum Interfaces : unsigned {
    kEnumerable = 1u << 0,
    kCollection = 1u << 1,
    kList = 1u << 2,
    kDisposable = 1u << 3,
    kEnumerator = 1u << 4,
    kCollectionBase = 1u << 5,
    kReadOnlyCollectionBase = 1u << 6,
    kArray = 1u << 7,
    kArrayList = 1u << 8,
};

class InteropObject : public Object {
public:
    InteropObject(std::string type_name, unsigned interfaces) : Object(std::move(type_name)), interfaces_(interfaces) {}
    bool implements(unsigned interfaces) const { return (interfaces_ & interfaces) == interfaces; }
    unsigned interfaces() const { return interfaces_; }

private:
    unsigned interfaces_;
};

// A .NET collection of System.Object values. Every change bumps the
// version, which invalidates the enumerators made before it.
class ListObject : public InteropObject {
public:
    ListObject(std::string type_name, unsigned interfaces) : InteropObject(std::move(type_name), interfaces) {}

    std::vector<Value>& items() { return items_; }
    const std::vector<Value>& items() const { return items_; }
    // A view's version follows the collection it copies.
    virtual uint64_t version() const { return version_; }
    void changed() { ++version_; }

private:
    std::vector<Value> items_;
    uint64_t version_ = 0;
};

// An enumerator over a ListObject (a snapshot of its version).
class EnumeratorObject : public InteropObject {
public:
    explicit EnumeratorObject(std::shared_ptr<ListObject> list);

    // The next item; false at the end. InvalidOperationException when the
    // collection changed since the enumerator was made.
    bool move_next(Value& item);

private:
    std::shared_ptr<ListObject> list_;
    uint64_t version_;
    std::size_t position_ = 0;
};

std::shared_ptr<ListObject> list_object(void* handle);        // InvalidCastException for others
// The collection behind an IEnumerable (InvalidCastException for others).
std::shared_ptr<ListObject> enumerable_list(const ObjectPtr& object);
// A generated collection class (gen/collection_view.cpp) read as an
// ICollection: a snapshot of its items; null for objects of no generated
// class.
std::shared_ptr<ListObject> generated_collection_view(const ObjectPtr& object);

// Whether the object behind a handle implements the interfaces.
bool handle_implements(void* handle, unsigned interfaces);

// The default type of collections .NET makes from Python objects.
constexpr const char* kObjectListType = "System.Collections.Generic.List`1[System.Object]";
constexpr unsigned kObjectListInterfaces = kEnumerable | kCollection | kList;

// A new list of the values .NET reads from a Python object handed over as
// `kind` (2: iterable, list or iterator per `as`; 3: sequence) or from a
// .NET collection handle (kind 0/1).
enum class ReadAs { enumerable, enumerator, collection, list };
std::shared_ptr<ListObject> collect(const Assembly& assembly, const VariantArg& arg, ReadAs as);
// Appends the items of a Python list, read through the object-list callbacks.
void read_python_list(const Assembly& assembly, PyObject* list, std::vector<Value>& out);

// ---------------------------------------------------------------- list operations

// Operations the list, array and array-list shims share. Positions are Python's:
// negative ones count from the end.
namespace seq {

int64_t size_of(const ListObject& list);
bool in_range(const ListObject& list, int64_t index);
// A Python position clamped to [0, size].
std::size_t clamp_position(const ListObject& list, int64_t position);
// start, start + step, ... (count of them), all of them items of the list;
// ArgumentOutOfRangeException otherwise.
std::vector<int64_t> slice_positions(const ListObject& list, int32_t start, int32_t count, int32_t step);
// The first item equal to `value` within [start, stop) (each bound optional
// and a Python position), or -1.
int32_t index_of(const ListObject& list, const Value& value, bool has_start, int32_t start, bool has_stop,
                 int32_t stop);
int32_t count_of(const ListObject& list, const Value& value);
// A stable sort (Comparer.Default order); the items stay unchanged when two
// of them do not compare.
void sort(ListObject& list, bool descending);
// The .NET collection behind an argument {kind 0 or 1, handle}, or null.
std::shared_ptr<ListObject> list_argument(const VariantArg* arg);

}  // namespace seq

// The shim methods of a resizable list of System.Object values, as the
// IList and ArrayList shims declare them; `Cast` gives the list behind a
// handle (InvalidCastException for other objects). Written for Python
// callers: negative positions given to Insert, Pop and IndexBy count from
// the end and clamp as Python's list does.
template <std::shared_ptr<ListObject> (*Cast)(void*)>
struct ListShims {
    [[noreturn]] static void out_of_range() {
        throw DotNetException{"System.ArgumentOutOfRangeException",
                              "Index was out of range. Must be non-negative and less than the size of the "
                              "collection. (Parameter 'index')"};
    }

    static Value read(Call& call, const VariantArg* value) { return value_from_object_variant(call.assembly, value); }

    // Runs `body` on the list and marks it changed.
    template <typename F>
    static void change(Call& call, void* handle, F&& body) {
        guarded<int>(call, 0, [&] {
            auto list = Cast(handle);
            body(*list);
            list->changed();
            return 0;
        });
    }

    static int32_t length(Call& call, void* handle) {
        return guarded<int32_t>(call, -1, [&] { return static_cast<int32_t>(Cast(handle)->items().size()); });
    }

    static int32_t contains(Call& call, void* handle, VariantArg* value) {
        return guarded<int32_t>(call, 0, [&] { return seq::count_of(*Cast(handle), read(call, value)) > 0 ? 1 : 0; });
    }

    static int32_t count_of(Call& call, void* handle, VariantArg* value) {
        return guarded<int32_t>(call, 0, [&] { return seq::count_of(*Cast(handle), read(call, value)); });
    }

    static int32_t get_item(Call& call, void* handle, int32_t index, PyObject** item) {
        return guarded<int32_t>(call, -1, [&] {
            auto list = Cast(handle);
            if (!seq::in_range(*list, index)) return 2;
            *item = value_to_python(call.assembly, list->items()[index]);
            return 0;
        });
    }

    static PyObject* get_item_nocheck(Call& call, void* handle, int32_t index) {
        return guarded<PyObject*>(call, nullptr, [&] {
            auto list = Cast(handle);
            if (!seq::in_range(*list, index)) out_of_range();
            return value_to_python(call.assembly, list->items()[index]);
        });
    }

    static int32_t set_item(Call& call, void* handle, int32_t index, VariantArg* value) {
        return guarded<int32_t>(call, -1, [&] {
            auto list = Cast(handle);
            if (!seq::in_range(*list, index)) return 2;
            list->items()[index] = read(call, value);
            list->changed();
            return 0;
        });
    }

    static void set_item_nocheck(Call& call, void* handle, int32_t index, VariantArg* value) {
        change(call, handle, [&](ListObject& list) {
            if (!seq::in_range(list, index)) out_of_range();
            list.items()[index] = read(call, value);
        });
    }

    static void add(Call& call, void* handle, VariantArg* value) {
        change(call, handle, [&](ListObject& list) { list.items().push_back(read(call, value)); });
    }

    static void insert(Call& call, void* handle, int32_t index, VariantArg* value) {
        change(call, handle, [&](ListObject& list) {
            Value item = read(call, value);
            list.items().insert(list.items().begin() + seq::clamp_position(list, index), std::move(item));
        });
    }

    static int32_t remove(Call& call, void* handle, VariantArg* value) {
        return guarded<int32_t>(call, 0, [&] {
            auto list = Cast(handle);
            Value item = read(call, value);
            auto& items = list->items();
            for (auto it = items.begin(); it != items.end(); ++it) {
                if (!values_equal(*it, item)) continue;
                items.erase(it);
                list->changed();
                return 1;
            }
            return 0;
        });
    }

    static int32_t remove_at(Call& call, void* handle, int32_t index) {
        return guarded<int32_t>(call, -1, [&] {
            auto list = Cast(handle);
            if (!seq::in_range(*list, index)) return 2;
            list->items().erase(list->items().begin() + index);
            list->changed();
            return 0;
        });
    }

    static int32_t pop(Call& call, void* handle, int32_t argc, int32_t index, PyObject** item) {
        return guarded<int32_t>(call, -1, [&] {
            auto list = Cast(handle);
            int64_t n = seq::size_of(*list);
            if (n == 0) return 1;
            int64_t position = argc == 0 ? n - 1 : (index < 0 ? index + n : index);
            if (!seq::in_range(*list, position)) return 2;
            *item = value_to_python(call.assembly, list->items()[position]);
            list->items().erase(list->items().begin() + position);
            list->changed();
            return 0;
        });
    }

    static void clear(Call& call, void* handle) {
        change(call, handle, [](ListObject& list) { list.items().clear(); });
    }

    static int32_t inplace_concat(Call& call, void* handle, VariantArg* other) {
        return guarded<int32_t>(call, -1, [&] {
            auto list = Cast(handle);
            auto source = seq::list_argument(other);
            if (!source) return 0;
            std::vector<Value> items = source->items();  // the list may be its own source
            list->items().insert(list->items().end(), items.begin(), items.end());
            list->changed();
            return 1;
        });
    }

    static void inplace_repeat(Call& call, void* handle, int32_t count) {
        change(call, handle, [&](ListObject& list) {
            std::vector<Value> repeated;
            for (int32_t i = 0; i < count; ++i)
                repeated.insert(repeated.end(), list.items().begin(), list.items().end());
            list.items() = std::move(repeated);
        });
    }

    static int32_t set_items(Call& call, void* handle, VariantArg* source, int32_t start, int32_t count, int32_t step) {
        return guarded<int32_t>(call, -1, [&] {
            auto list = Cast(handle);
            auto from = seq::list_argument(source);
            if (!from || seq::size_of(*from) != count) return 0;
            std::vector<Value> items = from->items();
            std::vector<int64_t> positions = seq::slice_positions(*list, start, count, step);
            for (std::size_t k = 0; k < positions.size(); ++k) list->items()[positions[k]] = items[k];
            list->changed();
            return 1;
        });
    }

    // The slice start, start + step, ... (count of them); with kRunsByLowest
    // a step of -1 means the contiguous run from `start` upwards.
    template <bool kRunsByLowest>
    static void remove_items(Call& call, void* handle, int32_t start, int32_t count, int32_t step) {
        change(call, handle, [&](ListObject& list) {
            std::vector<int64_t> positions =
                seq::slice_positions(list, start, count, kRunsByLowest && step == -1 ? 1 : step);
            std::sort(positions.begin(), positions.end(), std::greater<>());
            positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
            for (int64_t index : positions) list.items().erase(list.items().begin() + index);
        });
    }

    static void reverse(Call& call, void* handle) {
        change(call, handle, [](ListObject& list) { std::reverse(list.items().begin(), list.items().end()); });
    }

    static void sort(Call& call, void* handle, int32_t descending) {
        guarded<int>(call, 0, [&] {
            seq::sort(*Cast(handle), descending != 0);
            return 0;
        });
    }

    static int32_t index_by(Call& call, void* handle, int32_t has_start, int32_t start, int32_t has_stop,
                            int32_t stop, VariantArg* value) {
        return guarded<int32_t>(call, -1, [&] {
            return seq::index_of(*Cast(handle), read(call, value), has_start != 0, start, has_stop != 0, stop);
        });
    }
};

}  // namespace velmora::standin::interop
