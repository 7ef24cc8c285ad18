// The .NET side of the runtime wrapper types of "_tessfold._interop": the
// objects behind them (collections of System.Object values, enumerators,
// disposables), and how .NET reads and makes Python values through the
// calling module's static callback table. Shared by the interop shims and
// their test-control functions.
#pragma once

#include <cstdint>
#include <memory>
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

// Thrown by shim code when a Python callback failed: its Python error is
// pending and the shim returns at once without raising a .NET exception.
struct PythonErrorPending {};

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
enum Group : int { kRead = 0, kWrite = 1, kObjApi = 3, kIter = 4, kUcol = 5, kOlist = 6, kOseq = 7 };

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
    uint64_t version() const { return version_; }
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

std::shared_ptr<InteropObject> interop_object(void* handle);  // null for others
std::shared_ptr<ListObject> list_object(void* handle);        // InvalidCastException for others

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

}  // namespace velmora::standin::interop
