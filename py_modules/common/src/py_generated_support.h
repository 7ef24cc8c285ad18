// Shared behaviour of the generated wrapper types (tools/gen). Generated code
// names its tables and calls these helpers, so that each member stays a few
// lines: argument tables and the overload driver, result conversion, the class
// converters, the validity checks of static members, the type-object factory,
// the enumeration builder, the static-member installer and the namespace
// builder.
#pragma once

#include <Python.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "py_clr_object.h"
#include "py_types_map.h"
#include "py_variant_convert.h"

namespace pygen {

// ------------------------------------------------------------------ arguments

// An "O&" converter seen through one signature: 1 with the value stored in
// the target, 0 with an error set.
using Converter = int (*)(PyObject* obj, void* target);
// A cheap test run before the converter: false only when the converter would
// certainly refuse the object with TypeError (so that a group skips an
// overload without raising). Null means "maybe".
using Prefilter = bool (*)(PyObject* obj);

namespace detail {
template <typename F>
struct converter_target;
template <typename T>
struct converter_target<int (*)(PyObject*, T*)> {
    using type = T;
};
template <typename T>
struct converter_target<int (*)(PyObject*, T*) noexcept> {
    using type = T;
};
}  // namespace detail

// The storage type an "O&" converter writes.
template <auto F>
using target_of = typename detail::converter_target<decltype(F)>::type;

// Adapts an "O&" converter `int F(PyObject*, T*)` to Converter.
template <auto F>
int convert_as(PyObject* obj, void* target) {
    return F(obj, static_cast<target_of<F>*>(target));
}

// One parameter: its converter and its prefilter.
struct Param {
    Converter convert;
    Prefilter maybe;
};

constexpr int kMaxParams = 16;

// One overload: keyword names (null-terminated, one per parameter) and the
// parameters in order. An overload matches exactly its number of arguments,
// given by position or by these keywords; nothing is optional.
struct Overload {
    const char* const* keywords;
    int count;
    const Param* params;
};

// Parses the arguments of a member with a single overload: true with every
// target filled, or false with the parser's or converter's own error. A call
// with exactly the positional arguments runs the converters directly; any
// other call goes through the interpreter's parser ("O&" per parameter).
bool parse(const Overload& overload, PyObject* args, PyObject* kwargs, void* const* targets);

// An overload group: tries the overloads in order and returns the index of
// the first whose arguments all convert (its targets filled); an overload is
// skipped when the arguments do not fit its count and keywords or when a
// converter fails with TypeError, OverflowError or ValueError. -1 with an
// error set: when none matched, TypeError whose single argument is the list
// of every overload's message, in order; any other exception raised while
// trying ends the group at once. `targets[k]` are the targets of overload k.
// Mismatches found by count, keywords or prefilter cost no exception; the
// messages are made only when every overload failed.
int select(const Overload* overloads, int count, PyObject* args, PyObject* kwargs,
           void* const* const* targets);

// Prefilters of the runtime's converters.
bool maybe_bool(PyObject* obj);    // exactly bool
bool maybe_str(PyObject* obj);     // str or None
bool maybe_number(PyObject* obj);  // not None, str, bytes, bytearray, list or dict
// An integer parameter (decision of the converters: no bool, and a float
// only when it is integral and finite).
bool maybe_integer(PyObject* obj);
// A Single or Double parameter: a float, or an int that is not a bool.
bool maybe_real(PyObject* obj);
bool maybe_list(PyObject* obj);    // exactly a list (by-ref parameters)
template <PyTypeObject* Type>
bool maybe_instance(PyObject* obj) {
    return PyObject_TypeCheck(obj, Type);
}
// A class parameter: None, an instance of the class, or a host-marked object.
template <PyTypeObject* Type>
bool maybe_class(PyObject* obj) {
    return obj == Py_None || PyObject_TypeCheck(obj, Type) || fn_is_object_has_host_markattr(obj);
}
// An interface parameter: None, the interface itself, or a host-marked object.
template <PyTypeObject* Type>
bool maybe_interface(PyObject* obj) {
    return obj == Py_None || Py_TYPE(obj) == Type || fn_is_object_has_host_markattr(obj);
}
// A struct held by handle: exactly the type, or a host-marked object.
template <PyTypeObject* Type>
bool maybe_struct(PyObject* obj) {
    return Py_TYPE(obj) == Type || fn_is_object_has_host_markattr(obj);
}

// ------------------------------------------------------------------ results

// Each returns the converted result of a delegate call, or NULL when a Python
// error is pending after the call (the result is then dropped).
PyObject* none_result();
PyObject* int_result(long value);
PyObject* uint_result(unsigned long value);
PyObject* int64_result(long long value);
PyObject* uint64_result(unsigned long long value);
PyObject* bool_result(uint8_t value);  // the low byte
PyObject* float_result(double value);
// A Python object built by .NET (a new reference): returned as it is; a null
// object without an error becomes None.
PyObject* object_result(PyObject* value);
// A handle converted with the declared type's result converter.
inline PyObject* class_result(void* handle, PyObject* (*convert)(void*)) {
    if (PyErr_Occurred()) return nullptr;
    return convert(handle);
}
// A result record filled by .NET, converted by its converter (which takes
// the record by reference or by address).
template <typename Record, typename Convert>
PyObject* record_result(const Record& record, Convert convert) {
    if (PyErr_Occurred()) return nullptr;
    if constexpr (std::is_invocable_v<Convert, const Record&>)
        return convert(record);
    else
        return convert(&record);
}
// A value result converted by a converter of the runtime.
template <typename Value, typename Convert>
PyObject* converted_result(Value value, Convert convert) {
    if (PyErr_Occurred()) return nullptr;
    return convert(value);
}

// The results of a call with by-ref parameters: the converted result first,
// then each out value in parameter order; `finish` then stores the out
// values into their lists in order and hands the result over. Whatever was
// not handed over is released, so a failure leaks nothing.
template <int N>
class ByRefResults {
public:
    ByRefResults() = default;
    ByRefResults(const ByRefResults&) = delete;
    ByRefResults& operator=(const ByRefResults&) = delete;
    ~ByRefResults() {
        for (int i = 0; i < m_count; ++i) Py_XDECREF(m_values[i]);
    }
    // False when `value` is NULL (its error is pending).
    bool add(PyObject* value) {
        if (!value) return false;
        m_values[m_count++] = value;
        return true;
    }
    // The result, or NULL when a list refused its value.
    PyObject* finish(std::initializer_list<PyObject*> lists) {
        int k = 1;
        for (PyObject* list : lists) {
            PyObject* value = m_values[k];
            m_values[k++] = nullptr;
            if (fn_push_parbyref_outvalue(list, value) < 0) return nullptr;  // takes `value` over
        }
        PyObject* result = m_values[0];
        m_values[0] = nullptr;
        return result;
    }

private:
    PyObject* m_values[N] = {};
    int m_count = 0;
};

// A setter's value: false with TypeError "can't delete attribute" when the
// attribute is being deleted (no value).
bool setter_value(PyObject* value);
// 0, or -1 when a Python error is pending after the setter's delegate call.
int setter_result();
// Stores the handle a constructor returned (releasing the one held before):
// 0, or -1 when a Python error is pending after the call.
int init_result(PyObject* self, void* handle);

// The handle of a wrapper (instance methods and properties).
inline void* handle_of(PyObject* self) { return fn_clr_handle(self); }

// ------------------------------------------------------------------ collections

// A count from .NET as a length: -1 when a Python error is pending.
Py_ssize_t length_result(int32_t count);
// An item index outside Int32 raises IndexError "list index out of range"
// without asking .NET.
bool item_index_fits(Py_ssize_t index);
// The status of a checked item read: 0 found; 2 IndexError "list index out of
// range"; any other value a failure whose .NET error is pending.
bool item_found(int32_t status);
// Subscript of a sized collection: an index (negative ones count from the
// end, once) through `item`; a slice as a new list read with `nocheck`;
// anything else TypeError "list indices must be integers or slices, not %.200s".
PyObject* mp_subscript(PyObject* self, PyObject* key, PyObject* (*item)(PyObject*, Py_ssize_t),
                       PyObject* (*nocheck)(PyObject*, Py_ssize_t));

// ------------------------------------------------------------------ validity

// The check of static members: true, with the state's TypeError raised, when
// the type must not be used.
bool invalidate(const PyHostState* state);

// ------------------------------------------------------------------ converters

// Core of a class's Python-to-.NET converter: 1 with the handle (None gives
// null; an instance of `type` or of a subtype its own handle; a host-marked
// wrapper of another type its handle when `assignable` accepts it); 0 when
// the object does not fit (no error set); -1 with an error (a .NET error
// while asking, or the binding error of a host that cannot ask).
using AssignableTest = int (*)(void* handle, std::string* binding_error);
int class_to_clr(PyObject* obj, PyTypeObject* type, AssignableTest assignable, void** handle);
// The "O&" converter built on it: 0 with TypeError `format` (one %s for the
// object's type name) when the object does not fit.
int class_converter(PyObject* obj, PyTypeObject* type, AssignableTest assignable, const char* format,
                    void** handle);

// Interface parameters fill a variant record {kind, handle}: None gives
// {0, null}; exactly the interface {0, handle}; a wrapper of this module whose
// type lists the interface in its own _additional_interfaces {its kind,
// handle}; a host-marked wrapper {marker kind, handle} when `assignable`
// accepts the record; anything else TypeError `format`.
using VariantAssignableTest = int (*)(VariantArg* record, std::string* binding_error);
int interface_converter(PyObject* obj, PyTypeObject* type, VariantAssignableTest assignable, const char* format,
                        VariantArg* record);
// A struct held by handle: exactly the type gives {1, handle}; a host-marked
// wrapper {marker kind, handle} when `assignable` accepts the handle;
// anything else, None included, TypeError `format`.
int struct_converter(PyObject* obj, PyTypeObject* type, AssignableTest assignable, const char* format,
                     VariantArg* record);
// An interface result: the registered type of the object when it lists the
// interface in _implicit_interfaces, else the interface; None for null.
PyObject* interface_result(const PyObjectOutArg& result, PyTypeObject* interface);

// The assignability test of a host class: 1 / 0, or -1 with the error set.
// A host that stopped binding before its test never calls it: the binding
// error is reported instead.
template <class Host>
int host_assignable(void* handle, std::string* binding_error) {
    auto* host = Host::get_instance();
    if (host->is_not_valid()) {
        if (binding_error) *binding_error = host->error_msg();
        return -1;
    }
    bool assignable = host->is_assignable_to(handle);
    if (PyErr_Occurred()) return -1;
    return assignable ? 1 : 0;
}

// The same for an interface host, whose test takes the variant record.
template <class Host>
int host_variant_assignable(VariantArg* record, std::string* binding_error) {
    auto* host = Host::get_instance();
    if (host->is_not_valid()) {
        if (binding_error) *binding_error = host->error_msg();
        return -1;
    }
    bool assignable = host->is_assignable_to(record);
    if (PyErr_Occurred()) return -1;
    return assignable ? 1 : 0;
}

// ------------------------------------------------------------------ type objects

enum class HandleKind { object, structure };

// A static wrapper type object: the interpreter's default flags only, the
// runtime's dealloc, repr and hash of its handle kind, the given slots.
PyTypeObject make_type(const char* name, HandleKind kind, PyTypeObject* base, PyMethodDef* methods,
                       PyGetSetDef* getset, initproc init, newfunc new_slot, richcmpfunc richcompare);

// The same type with sequence, mapping and iterator slots.
PyTypeObject with_slots(PyTypeObject type, PySequenceMethods* sequence, PyMappingMethods* mapping, getiterfunc iter,
                        iternextfunc iternext);

// Casts a method function to the table's PyCFunction.
template <typename F>
PyCFunction method(F function) {
    return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(function));
}

// ------------------------------------------------------------------ installers

// An enumeration: enum.IntEnum(name, members, module=module_name), its
// members in order with the values that .NET reports now.
struct EnumSpec {
    const char* name;         // "KnownColor"
    const char* full_name;    // "velmora.mirotal.KnownColor"
    const char* module_name;  // "velmora.mirotal"
    const char* const* member_names;
    int count;
};

// The interpreter side of building an enumeration, one value at a time.
class EnumBuilder {
public:
    explicit EnumBuilder(const EnumSpec& spec) : m_spec(spec) {}
    ~EnumBuilder();
    EnumBuilder(const EnumBuilder&) = delete;
    EnumBuilder& operator=(const EnumBuilder&) = delete;

    // False with the error set: the host failed to bind (TypeError with its
    // message, chained ImportError "enum type '%s' is not initialized"), or
    // enum.IntEnum or the member tuple cannot be had.
    bool start(bool host_not_valid, const std::string& host_error);
    // Member `index` read from .NET; false when an error is pending after the
    // read or the pair cannot be made.
    bool add(int index, long long value);
    // The new enumeration type, or NULL with the error set.
    PyObject* finish();

private:
    const EnumSpec& m_spec;
    PyObject* m_int_enum = nullptr;
    PyObject* m_members = nullptr;
};

// Builds the enumeration from the host's `getsa_` stubs, one per member in
// order; NULL with the error set.
template <class Host, typename Value>
PyObject* build_enum(const EnumSpec& spec, Value (Host::*const* readers)() const) {
    Host* host = Host::get_instance();
    EnumBuilder builder(spec);
    if (!builder.start(host->is_not_valid(), host->error_msg())) return nullptr;
    for (int k = 0; k < spec.count; ++k) {
        const Value value = (host->*readers[k])();
        if (!builder.add(k, static_cast<long long>(value))) return nullptr;
    }
    return builder.finish();
}

// Stores a static-field descriptor per row (null-name terminated) in the
// type's dictionary under the row's name: 0, or -1 with ImportError -1020.
int install_static_fields(PyTypeObject* type, PyGetSetDef* rows);

// A mixed static and instance method: one descriptor under `name`.
int install_mixed_method(PyTypeObject* type, PyMethodDef* static_definition, PyMethodDef* instance_definition);

// ------------------------------------------------------------------ namespaces

constexpr int kAbsentMarkers = -1;

struct NsAddType {
    PyTypeObject* type;
    const char* name;
};
struct NsSubmodule {
    const char* attribute;
    PyObject* (*init)();
};
struct NsEnum {
    const char* name;
    const char* full_name;
    PyObject* (*build)();
};
struct NsClass {
    PyTypeObject* type;
    const char16_t* registry_key;
    PyTypeObject* const* additional;  // kAbsentMarkers count: the set is not made
    int additional_count;
    PyTypeObject* const* implicit;
    int implicit_count;
    HandleKind host_marker;
    PyTypeObject* outer;  // a nested type is stored in its outer type's dictionary
    const char* attribute;
    int (*installer)();  // static members, or null
    const char* capsule;  // full name: the module's name, a dot and its attribute
    void* py_to_clr;
    void* clr_to_py;
};
struct NsValue {
    PyTypeObject* type;
    const char* attribute;
    int (*installer)();
    const char* capsule_v1;  // full names, as for classes
    void* py_to_clr_v1;
    const char* capsule;
    void* py_to_clr;
    void* clr_to_py;
};
struct Namespace {
    PyModuleDef* definition;
    const NsAddType* add_types;
    int add_type_count;
    const NsSubmodule* submodules;
    int submodule_count;
    PyTypeObject* const* ready_first;
    int ready_first_count;
    const NsEnum* enums;
    int enum_count;
    const NsClass* classes;
    int class_count;
    const NsValue* values;
    int value_count;
    void* (*capsule_items)[2];  // one record per capsule, in creation order
};

// Creates the namespace module: adds the runtime types, the sub-namespaces,
// readies every type, builds and adds the enumerations, registers, marks and
// adds each class (a nested one to its outer type) with its static members
// and capsule, then the value types with their two capsules. A new
// reference, or NULL with ImportError (the internal-error codes of the
// runtime) after releasing the module.
PyObject* build_namespace(const Namespace& ns);

}  // namespace pygen
