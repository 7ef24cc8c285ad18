// System.Object values and collections as the interop shims hold them, and
// how they cross to and from Python through a module's static table.
#include <cmath>
#include <string>
#include <type_traits>

#include "runtime/interop.h"

namespace velmora::standin::interop {

namespace {

// The number of callbacks in each group of the static table, by group number. The table carries no
// lengths of its own, so PyApi::entry relies on these to keep an index in range.
constexpr int kGroupSizes[9] = {11, 13, 4, 4, 1, 11, 11, 3, 12};

[[noreturn]] void invalid_operation(std::string message) {
    throw DotNetException{"System.InvalidOperationException", std::move(message)};
}

using PyFn = PyObject* (*)(PyObject*);
using DecRef = void (*)(PyObject*);

// Owns a new Python reference handed out by a callback.
class Owned {
public:
    // The release callback is looked up here so that the destructor needs no lookup, which could
    // throw. A null object is accepted and is simply not released.
    Owned(PyObject* object, const PyApi& api) : object_(object), decref_(api.get<DecRef>(kObjApi, 1)) {}
    // A copy would release the same reference twice.
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() {
        if (object_) decref_(object_);
    }
    PyObject* get() const { return object_; }

private:
    PyObject* object_;
    DecRef decref_;
};

// For callbacks that return an object: null means they failed and left a Python error pending.
PyObject* checked(PyObject* made) {
    if (!made) throw PythonErrorPending{};
    return made;
}

PyObject* object_to_python(const PyApi& api, const ObjectPtr& object) {
    // A null object takes the same callback as an empty value in value_to_python, so Python cannot
    // tell the two apart.
    if (!object) return checked(api.get<PyObject* (*)()>(kObjApi, 2)());
    auto try_write = api.get<int32_t (*)(void*, int64_t, PyObject**)>(kObjApi, 3);
    PyObject* made = nullptr;
    int32_t status = try_write(make_handle(object), object->type_key(), &made);
    // There are three outcomes: 1 with an object is the finished wrapper, a negative status is a
    // pending Python error, and anything else goes on to the fallbacks below.
    if (status == 1 && made) return made;
    if (status < 0) throw PythonErrorPending{};
    // No wrapper type is registered for it: lists come back as IList wrappers.
    auto list = std::dynamic_pointer_cast<ListObject>(object);
    // Being a ListObject is not enough, since it must also offer the list interface. Otherwise the
    // general writer below gets it, together with its type key.
    if (list && list->implements(kList)) return checked(api.get<PyObject* (*)(void*)>(kOlist, 8)(make_handle(object)));
    return checked(api.get<PyObject* (*)(void*, int64_t)>(kWrite, 0)(make_handle(object), object->type_key()));
}

void drain_python_iterator(const Assembly& assembly, const PyApi& api, PyObject* iterator, std::vector<Value>& out) {
    auto next = api.get<int32_t (*)(PyObject*, PyObject**, VariantArg*)>(kIter, 0);
    for (;;) {
        PyObject* item = nullptr;
        VariantArg arg{0, nullptr};
        int32_t status = next(iterator, &item, &arg);
        // Takes over the item before the status is looked at, so the reference is released on
        // every way out, including a throw from the conversion. At the end of the iteration the
        // item may be null, which Owned allows.
        Owned held(item, api);
        // 1 is the regular end and 0 means an item was delivered; any other status is a pending
        // error.
        if (status == 1) return;
        if (status != 0) throw PythonErrorPending{};
        out.push_back(value_from_object_variant(assembly, &arg));
    }
}

void read_python_sequence(const Assembly& assembly, const PyApi& api, PyObject* sequence, std::vector<Value>& out) {
    // The length is read once, before the loop, so items added to the sequence meanwhile are not
    // picked up.
    int32_t count = api.get<int32_t (*)(PyObject*)>(kUcol, 4)(sequence);
    if (count < 0) throw PythonErrorPending{};
    auto get_item = api.get<int32_t (*)(PyObject*, int32_t, VariantArg*)>(kOseq, 0);
    for (int32_t i = 0; i < count; ++i) {
        VariantArg arg{0, nullptr};
        if (get_item(sequence, i, &arg) != 0) throw PythonErrorPending{};
        // The item's reference comes with the record; a wrapper item gives
        // its handle instead, and the runtime keeps the wrapper.
        bool by_handle = arg.kind == kObjectClass || arg.kind == kObjectStruct;
        Owned held(by_handle ? nullptr : static_cast<PyObject*>(arg.value), api);
        // The conversion can throw, and held then still releases the item. A value kept as a PyRef
        // takes a reference of its own first, so it outlives held.
        out.push_back(value_from_object_variant(assembly, &arg));
    }
}

void copy_dotnet(void* handle, std::vector<Value>& out) {
    ObjectPtr object = deref(handle);
    // An enumerator is read from where it currently stands and is left at its end, so items it has
    // already passed are not included. Other objects are copied as a whole.
    if (auto enumerator = std::dynamic_pointer_cast<EnumeratorObject>(object)) {
        Value item;
        while (enumerator->move_next(item)) out.push_back(item);
        return;
    }
    out = enumerable_list(object)->items();
}

}  // namespace

// ---------------------------------------------------------------- Python side

void* PyApi::entry(int group, int index) const {
    if (!table) invalid_operation("The module did not hand over its static callback table.");
    // The order of the tests matters: group is checked before it indexes kGroupSizes, and index
    // before it reaches into the table. Group 3 has 4 entries, so index 3 is accepted and index 4
    // is refused.
    if (group < 0 || group >= 9 || index < 0 || index >= kGroupSizes[group] || !table[group] || !table[group][index])
        invalid_operation("The static callback " + std::to_string(group) + "." + std::to_string(index) +
                          " is not available.");
    return table[group][index];
}

// A missing table is not refused here; the exception comes from PyApi::entry when the first
// callback is looked up.
PyApi py_api(const Assembly& assembly) {
    return PyApi{reinterpret_cast<void***>(assembly.callback(Callback::static_table))};
}

PyRef::PyRef(PyObject* object, const PyApi& api)
    : object_(object), incref_(api.get<void (*)(PyObject*)>(kObjApi, 0)), decref_(api.get<DecRef>(kObjApi, 1)) {
    // Takes a reference in addition to the caller's, which remains the caller's to release.
    incref_(object_);
}

PyRef::PyRef(const PyRef& other) : object_(other.object_), incref_(other.incref_), decref_(other.decref_) {
    incref_(object_);
}

PyRef& PyRef::operator=(const PyRef& other) {
    if (this != &other) {
        // The new object is retained before the old one is released, because releasing the old one
        // could otherwise destroy an object that only it kept alive.
        other.incref_(other.object_);
        // This has to run before decref_ is replaced, so the old object is released through the
        // callback it came with.
        decref_(object_);
        object_ = other.object_;
        incref_ = other.incref_;
        decref_ = other.decref_;
    }
    return *this;
}

PyRef::~PyRef() { decref_(object_); }

// The caller receives a reference it must release, while this PyRef keeps its own.
PyObject* PyRef::new_reference() const {
    incref_(object_);
    return object_;
}

std::u16string read_string(const PyStringArg& arg) {
    // A negative length marks a null string. Length 0 gives an empty string without touching the
    // data pointer.
    if (arg.length < 0) throw DotNetException{"System.ArgumentNullException", "Value cannot be null."};
    std::u16string text;
    text.reserve(static_cast<std::size_t>(arg.length));
    for (int32_t i = 0; i < arg.length; ++i) {
        // The kind is the width of a stored character in bytes: 1, 2, or 4 for anything else.
        uint32_t c = arg.kind == 1   ? static_cast<const uint8_t*>(arg.data)[i]
                     : arg.kind == 2 ? static_cast<const uint16_t*>(arg.data)[i]
                                     : static_cast<const uint32_t*>(arg.data)[i];
        // UTF-16 needs a surrogate pair above 0xFFFF. For 0x1F600 the rest is 0xF600: its upper
        // bits 0x3D give 0xD83D and its lower ten bits 0x200 give 0xDE00. The text can therefore
        // become longer than arg.length.
        if (c >= 0x10000) {
            text.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            text.push_back(static_cast<char16_t>(c));
        }
    }
    return text;
}

// Turns one tagged argument into a value. The kind decides which read callback is used, and a
// callback that reports failure surfaces as PythonErrorPending.
Value value_from_object_variant(const Assembly& assembly, const VariantArg* arg) {
    if (!arg) throw DotNetException{"System.ArgumentNullException", "Value cannot be null."};
    PyApi api = py_api(assembly);
    PyObject* object = arg->value;
    switch (arg->kind) {
        case kObjectNone:
            return std::monostate{};
        case kObjectClass:
            return deref(arg->value);
        case kObjectStruct:
            // A struct is copied, so later changes to the original do not reach the stored value.
            // The class case above shares the object instead.
            return deref(arg->value)->clone();
        case kObjectString: {
            PyStringArg text{-1, 0, nullptr};
            if (api.get<int (*)(PyObject*, PyStringArg*)>(kRead, 0)(object, &text) != 1) throw PythonErrorPending{};
            return read_string(text);
        }
        case kObjectBool: {
            uint8_t truth = api.get<uint8_t (*)(PyObject*)>(kRead, 1)(object);
            // 0xff is reserved for an error, so it must be tested before the nonzero test, which
            // would take it for true.
            if (truth == 0xff) throw PythonErrorPending{};
            return truth != 0;
        }
        case kObjectInt: {
            int64_t number = 0;
            // The callback's status names the type the number is stored as. An unsigned value
            // travels in the signed variable: 2^64 - 1 arrives as -1, and the cast in case 3
            // restores it.
            switch (api.get<int (*)(PyObject*, int64_t*)>(kRead, 2)(object, &number)) {
                case 1:
                    return static_cast<int32_t>(number);
                case 2:
                    return number;
                case 3:
                    return static_cast<uint64_t>(number);
                default:
                    throw PythonErrorPending{};
            }
        }
        case kObjectFloat: {
            double number = 0;
            if (api.get<int (*)(PyObject*, double*)>(kRead, 3)(object, &number) != 1) throw PythonErrorPending{};
            return number;
        }
        default:
            // Kept as the Python object itself: .NET reads it when it needs to.
            return PyRef(object, api);
    }
}

// Gives the caller a new Python reference for the value, choosing the callback by the type the
// variant holds. A value kept as a PyRef comes back as the very same Python object.
PyObject* value_to_python(const Assembly& assembly, const Value& value) {
    PyApi api = py_api(assembly);
    struct Visitor {
        const Assembly& assembly;
        const PyApi& api;
        PyObject* operator()(std::monostate) const { return checked(api.get<PyObject* (*)()>(kObjApi, 2)()); }
        PyObject* operator()(bool v) const { return checked(api.get<PyObject* (*)(uint8_t)>(kWrite, 1)(v ? 1 : 0)); }
        PyObject* operator()(int32_t v) const { return checked(api.get<PyObject* (*)(int32_t)>(kWrite, 2)(v)); }
        PyObject* operator()(int64_t v) const { return checked(api.get<PyObject* (*)(int64_t)>(kWrite, 4)(v)); }
        PyObject* operator()(uint64_t v) const { return checked(api.get<PyObject* (*)(uint64_t)>(kWrite, 5)(v)); }
        PyObject* operator()(double v) const { return checked(api.get<PyObject* (*)(double)>(kWrite, 6)(v)); }
        PyObject* operator()(const std::u16string& v) const {
            // Tested up front so that a module without a str builder gets a .NET exception that
            // names the cause.
            if (!assembly.callback(Callback::str_builder)) invalid_operation("No str builder was handed over.");
            return checked(assembly.make_str(v));
        }
        PyObject* operator()(const ObjectPtr& v) const { return object_to_python(api, v); }
        PyObject* operator()(const PyRef& v) const { return v.new_reference(); }
    };
    return std::visit(Visitor{assembly, api}, value);
}

bool values_equal(const Value& a, const Value& b) {
    // Values of different types are never equal, so an int32 5 differs from an int64 5. This also
    // guarantees that std::get below finds the type it asks for.
    if (a.index() != b.index()) return false;
    return std::visit(
        [&b](const auto& x) -> bool {
            using T = std::decay_t<decltype(x)>;
            const T& y = std::get<T>(b);
            if constexpr (std::is_same_v<T, std::monostate>) {
                return true;
            } else if constexpr (std::is_same_v<T, ObjectPtr>) {
                // Identity is tried first and also covers two null pointers; equals() runs only
                // when both objects exist.
                return x.get() == y.get() || (x && y && x->equals(*y));
            } else if constexpr (std::is_same_v<T, PyRef>) {
                // Python objects are equal only if they are the same object; Python's own
                // comparison is not consulted.
                return x.get() == y.get();
            } else if constexpr (std::is_same_v<T, double>) {
                return x == y || (std::isnan(x) && std::isnan(y));  // Double.Equals: NaN equals NaN
            } else {
                return x == y;
            }
        },
        a);
}

int compare_values(const Value& a, const Value& b) {
    // null sorts first; only values of one primitive type compare.
    bool a_null = std::holds_alternative<std::monostate>(a), b_null = std::holds_alternative<std::monostate>(b);
    // Handled before the type check, which would otherwise reject a null next to a number. Null
    // against 5 gives -1, 5 against null gives 1, and two nulls give 0.
    if (a_null || b_null) return a_null == b_null ? 0 : (a_null ? -1 : 1);
    if (a.index() != b.index()) invalid_operation("Failed to compare two elements in the array.");
    return std::visit(
        [&b](const auto& x) -> int {
            using T = std::decay_t<decltype(x)>;
            const T& y = std::get<T>(b);
            if constexpr (std::is_same_v<T, ObjectPtr> || std::is_same_v<T, PyRef> ||
                          std::is_same_v<T, std::monostate>) {
                // Objects have no order here, not even when compared with themselves.
                invalid_operation("Failed to compare two elements in the array.");
            } else {
                if constexpr (std::is_same_v<T, double>) {
                    // Every < test with a NaN is false, so without this line a NaN would count as
                    // equal to every number and a sort would have no consistent order. It sorts
                    // before all numbers and equals another NaN.
                    if (std::isnan(x) || std::isnan(y)) return std::isnan(x) == std::isnan(y) ? 0 : (std::isnan(x) ? -1 : 1);
                }
                // Needs only the < operator. Strings compare by UTF-16 code unit, so "Z" (0x5A)
                // comes before "a" (0x61), and false comes before true.
                return x < y ? -1 : (y < x ? 1 : 0);
            }
        },
        a);
}

// ---------------------------------------------------------------- objects

EnumeratorObject::EnumeratorObject(std::shared_ptr<ListObject> list)
    : InteropObject(list->type_name() + "+Enumerator", kEnumerator | kDisposable),
      list_(std::move(list)),
      version_(list_->version()) {}

bool EnumeratorObject::move_next(Value& item) {
    // Tested on each call, even at the end, so a list changed since the enumerator was made raises
    // an error instead of just ending the loop.
    if (list_->version() != version_)
        invalid_operation("Collection was modified; enumeration operation may not execute.");
    // At the end, item is left as it was.
    if (position_ >= list_->items().size()) return false;
    item = list_->items()[position_++];
    return true;
}

std::shared_ptr<ListObject> list_object(void* handle) {
    ObjectPtr object = deref(handle);
    auto list = std::dynamic_pointer_cast<ListObject>(object);
    // Objects that are not lists themselves get a second chance through a generated view; the cast
    // fails only if that gives nothing either.
    if (!list) list = generated_collection_view(object);
    if (!list)
        throw DotNetException{"System.InvalidCastException", "Unable to cast object of type '" + object->type_name() +
                                                                 "' to type 'System.Collections.ICollection'."};
    return list;
}

std::shared_ptr<ListObject> enumerable_list(const ObjectPtr& object) {
    auto list = std::dynamic_pointer_cast<ListObject>(object);
    if (!list) list = generated_collection_view(object);
    // Stricter than list_object: a list that does not offer the enumerable interface is refused
    // with the same cast error.
    if (!list || !list->implements(kEnumerable))
        throw DotNetException{"System.InvalidCastException", "Unable to cast object of type '" + object->type_name() +
                                                                 "' to type 'System.Collections.IEnumerable'."};
    return list;
}

bool handle_implements(void* handle, unsigned interfaces) {
    // Objects outside the InteropObject hierarchy answer false instead of raising an error.
    auto object = std::dynamic_pointer_cast<InteropObject>(try_deref(handle));
    return object && object->implements(interfaces);
}

// Reads by index instead of through an iterator. If an item fails, the values appended before it
// stay in out.
void read_python_list(const Assembly& assembly, PyObject* list, std::vector<Value>& out) {
    PyApi api = py_api(assembly);
    int32_t count = api.get<int32_t (*)(PyObject*)>(kUcol, 0)(list);
    if (count < 0) throw PythonErrorPending{};
    auto get_item = api.get<int32_t (*)(PyObject*, int32_t, VariantArg*)>(kOlist, 0);
    for (int32_t i = 0; i < count; ++i) {
        VariantArg arg{0, nullptr};
        if (get_item(list, i, &arg) != 0) throw PythonErrorPending{};
        out.push_back(value_from_object_variant(assembly, &arg));
    }
}

// Copies the argument's items into a new list, so later changes to the source collection do not
// show in it. The `as` choice matters only for a plain Python argument.
std::shared_ptr<ListObject> collect(const Assembly& assembly, const VariantArg& arg, ReadAs as) {
    auto list = std::make_shared<ListObject>(kObjectListType, kObjectListInterfaces);
    std::vector<Value>& out = list->items();
    PyApi api = py_api(assembly);
    switch (arg.kind) {
        case kParamObject:
        case kParamStruct:
            // A null handle yields a null list, which callers must tell apart from an empty one.
            if (!arg.value) return nullptr;
            copy_dotnet(arg.value, out);
            break;
        case kParamPython:
            if (as == ReadAs::list) {
                read_python_list(assembly, arg.value, out);
            } else if (as == ReadAs::enumerator) {
                // Here the argument is already the iterator and belongs to the caller, so it is
                // not released, unlike the one created below.
                drain_python_iterator(assembly, api, arg.value, out);
            } else {
                int64_t expected = -1;
                if (as == ReadAs::collection) {
                    // The size is asked for before iterating and compared with the number of items
                    // afterwards: 3 announced but 4 delivered raises an error. In the remaining
                    // mode expected stays -1, which turns the comparison off.
                    expected = api.get<int64_t (*)(PyObject*)>(kUcol, 7)(arg.value);
                    if (expected < 0) throw PythonErrorPending{};
                }
                PyObject* iterator = api.get<PyFn>(kUcol, 6)(arg.value);
                if (!iterator) throw PythonErrorPending{};
                // The iterator is a new reference, and this releases it even when draining throws.
                Owned held(iterator, api);
                drain_python_iterator(assembly, api, iterator, out);
                if (expected >= 0 && static_cast<int64_t>(out.size()) != expected)
                    invalid_operation("Collection was modified; enumeration operation may not execute.");
            }
            break;
        case kParamSequence:
            read_python_sequence(assembly, api, arg.value, out);
            break;
        default:
            throw DotNetException{"System.ArgumentException", "Unknown argument kind " + std::to_string(arg.kind) + "."};
    }
    return list;
}

}  // namespace velmora::standin::interop
