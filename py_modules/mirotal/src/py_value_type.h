#pragma once

// What the drawing module's inline value types (Point, PointF, Size, SizeF,
// Rectangle, RectangleF, Color) share: the instance layout (object header
// followed directly by the record), the common steps of their converters and
// slots, their field setters, and the template members (slots, field
// accessors, host calls) that each type instantiates with its own fields and
// delegates. Argument parsing, overload groups, results and validity checks
// are the runtime's (py_generated_support.h).

#include <Python.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "py_clr_object.h"
#include "py_generated_support.h"

// The name of the static `empty` method each value type has.
inline constexpr char kEmptyMethodName[] = "empty";

// The Python instance of a value type: the header, then the record. No
// handle, no instance dictionary, no weak-reference list.
template <typename Record>
struct PyShValueObject {
    PyObject_HEAD
    Record value;
};

template <typename Record>
Record& fn_value_record(PyObject* obj) {
    return reinterpret_cast<PyShValueObject<Record>*>(obj)->value;
}

// True when the object's type is `type` (value types have no subtypes).
inline bool fn_value_type_check(PyObject* obj, PyTypeObject* type) { return Py_TYPE(obj) == type; }

// Copying converter: the object's record into *out, 1; or TypeError with
// `message` (a format taking the object's type name) and 0, *out untouched.
template <typename Record>
int fn_value_type_copy_out(PyObject* obj, PyTypeObject* type, const char* message, Record* out) {
    if (!fn_value_type_check(obj, type)) {
        PyErr_Format(PyExc_TypeError, message, Py_TYPE(obj)->tp_name);
        return 0;
    }
    *out = fn_value_record<Record>(obj);
    return 1;
}

// In-place converter: the address of the object's own record into *out.
template <typename Record>
int fn_value_type_address_out(PyObject* obj, PyTypeObject* type, const char* message, Record** out) {
    if (!fn_value_type_check(obj, type)) {
        PyErr_Format(PyExc_TypeError, message, Py_TYPE(obj)->tp_name);
        return 0;
    }
    *out = &fn_value_record<Record>(obj);
    return 1;
}

// Result converter: a new object of `type` (generic allocation: no validity
// check, no init) holding a copy of the record; NULL with MemoryError.
template <typename Record>
PyObject* fn_value_type_new(PyTypeObject* type, const Record& value) {
    PyObject* obj = PyType_GenericAlloc(type, 0);
    if (obj) fn_value_record<Record>(obj) = value;
    return obj;
}

// tp_new of a value type: the validity check, then a zero-valued object.
inline PyObject* fn_value_type_checked_new(const PyHostState* state, PyTypeObject* type) {
    if (pygen::invalidate(state)) return nullptr;
    return PyType_GenericNew(type, nullptr, nullptr);
}

// Rich comparison: == and != by `equal` for two objects of `type`;
// NotImplemented for any other operand or operator.
template <typename Record>
PyObject* fn_value_type_richcompare(PyObject* self, PyObject* other, int op, PyTypeObject* type,
                                    bool (*equal)(const Record&, const Record&)) {
    if ((op != Py_EQ && op != Py_NE) || !fn_value_type_check(self, type) || !fn_value_type_check(other, type))
        Py_RETURN_NOTIMPLEMENTED;
    const bool same = equal(fn_value_record<Record>(self), fn_value_record<Record>(other));
    return PyBool_FromLong((op == Py_EQ) == same);
}

// An int (bool and int subclasses included) as an int32 field takes it: the
// runtime's Int32 range, -2**31 .. 2**32-1, the upper half as the int32 with
// the same bits; OverflowError outside. 1, or 0 with the error set.
int fn_value_type_int32_from_int(PyObject* value, int32_t* out);

// Field setters. A deletion raises TypeError "can't delete attribute"; a
// value of another kind TypeError "integer is required (got type '%s')" or
// "real is required (got type '%s')"; conversion errors propagate. The field
// changes only on success (0); else -1.
int fn_value_type_set_int32(PyObject* value, int32_t* field);
int fn_value_type_set_float64(PyObject* value, double* field);

// Number of positional arguments of a constructor call.
inline Py_ssize_t fn_value_type_arg_count(PyObject* args) { return args ? PyTuple_GET_SIZE(args) : 0; }

// A result record filled by .NET as a new object of `type`; NULL when the
// call left a Python error pending (a .NET exception).
template <typename Record>
PyObject* fn_value_type_record_result(PyTypeObject* type, const Record& value) {
    if (PyErr_Occurred()) return nullptr;
    return fn_value_type_new(type, value);
}

// An instance operation that .NET applied to a copy of the object's record:
// unless a Python error is pending, the copy becomes the object's value and
// None is returned.
template <typename Record>
PyObject* fn_value_type_store_result(PyObject* self, const Record& updated) {
    if (PyErr_Occurred()) return nullptr;
    fn_value_record<Record>(self) = updated;
    Py_RETURN_NONE;
}

// A parameter of a value type: its copying converter, refused up front for
// any other type.
template <auto Convert, PyTypeObject* Type>
constexpr pygen::Param fn_value_param() {
    return {pygen::convert_as<Convert>, pygen::maybe_instance<Type>};
}

// ------------------------------------------------------------------ shared members
//
// Template members that each value type instantiates with its own fields and
// host delegates. An operation is named by the host's member function: its
// class gives the host (instance, validity), its parameters the records and
// scalars to parse, to pass by address or by value, and to receive.

namespace fn_value_detail {

template <typename F>
struct field;
template <typename R, typename T>
struct field<T R::*> {
    using Record = R;
    using Type = T;
};

template <typename Op>
struct op;
template <typename H, typename Ret, typename... P>
struct op<Ret (H::*)(P...) const> {
    using Host = H;
    using Result = Ret;
    using Params = std::tuple<P...>;
    using Values = std::tuple<std::remove_cv_t<std::remove_pointer_t<P>>...>;
    static constexpr std::size_t arity = sizeof...(P);
    static const PyHostState* state() { return PyClrTypeValidity<H>::get_aggregate_host_state(); }
};

// A stored value as the parameter wants it: records by address, scalars by value.
template <typename P, typename V>
auto pass(V& value) {
    if constexpr (std::is_pointer_v<P>) {
        return &value;
    } else {
        return value;
    }
}

template <auto Op, std::size_t... I>
auto invoke(typename op<decltype(Op)>::Values& values, std::index_sequence<I...>) {
    using T = op<decltype(Op)>;
    return (T::Host::get_instance()->*Op)(pass<std::tuple_element_t<I, typename T::Params>>(std::get<I>(values))...);
}

template <auto Op>
auto invoke(typename op<decltype(Op)>::Values& values) {
    return invoke<Op>(values, std::make_index_sequence<op<decltype(Op)>::arity>());
}

// The addresses of values[First .. First + N).
template <std::size_t First, typename Values, std::size_t... I>
void targets(Values& values, void** out, std::index_sequence<I...>) {
    ((out[I] = &std::get<First + I>(values)), ...);
}

// A host's answer as Python sees it: bools come back as one byte.
inline PyObject* answer(uint8_t value) { return pygen::bool_result(value); }
inline PyObject* answer(int32_t value) { return pygen::int_result(value); }
inline PyObject* answer(float value) { return pygen::float_result(value); }

// An instance operation on a copy of the object's record (values[0]): a
// query answers; an update (no result) becomes the object's value.
template <auto Op>
PyObject* run_instance(PyObject* self, typename op<decltype(Op)>::Values& values) {
    using T = op<decltype(Op)>;
    auto& own = std::get<0>(values);
    own = fn_value_record<std::remove_reference_t<decltype(own)>>(self);
    if constexpr (std::is_void_v<typename T::Result>) {
        invoke<Op>(values);
        return fn_value_type_store_result(self, own);
    } else {
        return answer(invoke<Op>(values));
    }
}

}  // namespace fn_value_detail

// tp_new of a value type whose host is `Host`.
template <typename Host>
PyObject* fn_value_tp_new(PyTypeObject* type, PyObject*, PyObject*) {
    return fn_value_type_checked_new(PyClrTypeValidity<Host>::get_aggregate_host_state(), type);
}

// tp_richcompare: == and != compare the listed fields.
template <PyTypeObject* Type, auto... Fields>
PyObject* fn_value_tp_richcompare(PyObject* self, PyObject* other, int op) {
    using Record = typename fn_value_detail::field<std::tuple_element_t<0, std::tuple<decltype(Fields)...>>>::Record;
    return fn_value_type_richcompare<Record>(self, other, op, Type, [](const Record& a, const Record& b) {
        return ((a.*Fields == b.*Fields) && ...);
    });
}

// Getter of an integer or float64 field; setter of an int32 or float64 field.
template <auto Field>
PyObject* fn_value_get(PyObject* self, void*) {
    using F = fn_value_detail::field<decltype(Field)>;
    const auto value = fn_value_record<typename F::Record>(self).*Field;
    if constexpr (std::is_integral_v<typename F::Type>) {
        return PyLong_FromLong(value);
    } else {
        return PyFloat_FromDouble(value);
    }
}

template <auto Field>
int fn_value_set(PyObject* self, PyObject* value, void*) {
    using F = fn_value_detail::field<decltype(Field)>;
    auto* field = &(fn_value_record<typename F::Record>(self).*Field);
    if constexpr (std::is_same_v<typename F::Type, int32_t>) {
        return fn_value_type_set_int32(value, field);
    } else {
        static_assert(std::is_same_v<typename F::Type, double>, "an int32 or float64 field");
        return fn_value_type_set_float64(value, field);
    }
}

// The far edge origin + extent: .NET's unchecked addition for int32 fields.
template <auto Origin, auto Extent>
PyObject* fn_value_far_edge(PyObject* self, void*) {
    using F = fn_value_detail::field<decltype(Origin)>;
    const auto& r = fn_value_record<typename F::Record>(self);
    if constexpr (std::is_same_v<typename F::Type, int32_t>) {
        return PyLong_FromLong(
            static_cast<int32_t>(static_cast<uint32_t>(r.*Origin) + static_cast<uint32_t>(r.*Extent)));
    } else {
        return PyFloat_FromDouble(r.*Origin + r.*Extent);
    }
}

// A pair of fields read and written as a value of `Type` (`Record`, whose
// two fields in order). The setter refuses a deletion and any other type
// with TypeError "\"<short type name>\" is required (got type '<type>')".
template <PyTypeObject* Type, typename Record, auto First, auto Second>
PyObject* fn_value_pair_get(PyObject* self, void*) {
    using Owner = typename fn_value_detail::field<decltype(First)>::Record;
    const Owner& r = fn_value_record<Owner>(self);
    return fn_value_type_new(Type, Record{r.*First, r.*Second});
}

template <PyTypeObject* Type, typename Record, auto First, auto Second>
int fn_value_pair_set(PyObject* self, PyObject* value, void*) {
    using Owner = typename fn_value_detail::field<decltype(First)>::Record;
    if (!pygen::setter_value(value)) return -1;
    if (!fn_value_type_check(value, Type)) {
        const char* dot = std::strrchr(Type->tp_name, '.');
        PyErr_Format(PyExc_TypeError, "\"%s\" is required (got type '%s')", dot ? dot + 1 : Type->tp_name,
                     Py_TYPE(value)->tp_name);
        return -1;
    }
    const auto& [first, second] = fn_value_record<Record>(value);
    Owner& r = fn_value_record<Owner>(self);
    r.*First = first;
    r.*Second = second;
    return 0;
}

// A property, or an argument-free method, that the host answers from a copy
// of the record: a bool, an int32 or a float.
template <auto Op>
PyObject* fn_value_query(PyObject* self, void*) {
    using T = fn_value_detail::op<decltype(Op)>;
    if (pygen::invalidate(T::state())) return nullptr;
    typename T::Values values{};
    return fn_value_detail::run_instance<Op>(self, values);
}

template <auto Op>
PyObject* fn_value_ask(PyObject* self, PyObject*) {
    return fn_value_query<Op>(self, nullptr);
}

// An argument-free method: the host fills a record of `Result` from a copy
// of this object's record.
template <auto Op, PyTypeObject* Result>
PyObject* fn_value_convert(PyObject* self, PyObject*) {
    using T = fn_value_detail::op<decltype(Op)>;
    if (pygen::invalidate(T::state())) return nullptr;
    typename T::Values values{};
    std::get<0>(values) = fn_value_record<std::tuple_element_t<0, typename T::Values>>(self);
    fn_value_detail::invoke<Op>(values);
    return fn_value_type_record_result(Result, std::get<1>(values));
}

// Methods calling the host. Each form of a member is one operation; with
// several operations the forms are an overload group, form k calling
// operation k, else `Forms` is the member's single overload.
namespace fn_value_detail {

// Parses the arguments into the values of the chosen form: the parameters
// from `First` on, but one (the record of `this`, or the result record).
// The form's index, or -1 with the error set.
template <std::size_t First, const auto& Forms, auto... Ops, typename Values, std::size_t... K>
int choose(Values& values, PyObject* args, PyObject* kwargs, std::index_sequence<K...>) {
    void* slots[sizeof...(Ops)][pygen::kMaxParams] = {};
    (targets<First>(std::get<K>(values), slots[K], std::make_index_sequence<op<decltype(Ops)>::arity - 1>()), ...);
    if constexpr (sizeof...(Ops) == 1) {
        return pygen::parse(Forms, args, kwargs, slots[0]) ? 0 : -1;
    } else {
        void* const* const groups[] = {slots[K]...};
        return pygen::select(Forms, static_cast<int>(sizeof...(Ops)), args, kwargs, groups);
    }
}

template <auto Op>
PyObject* run_static(PyTypeObject* result, typename op<decltype(Op)>::Values& values) {
    invoke<Op>(values);
    return fn_value_type_record_result(result, std::get<op<decltype(Op)>::arity - 1>(values));
}

template <const auto& Forms, PyTypeObject* Result, auto... Ops, std::size_t... K>
PyObject* call_static(PyObject* args, PyObject* kwargs, std::index_sequence<K...> forms) {
    std::tuple<typename op<decltype(Ops)>::Values...> values{};
    const int form = choose<0, Forms, Ops...>(values, args, kwargs, forms);
    PyObject* result = nullptr;
    ((form == static_cast<int>(K) ? (void)(result = run_static<Ops>(Result, std::get<K>(values))) : (void)0), ...);
    return result;
}

template <const auto& Forms, auto... Ops, std::size_t... K>
PyObject* call_method(PyObject* self, PyObject* args, PyObject* kwargs, std::index_sequence<K...> forms) {
    std::tuple<typename op<decltype(Ops)>::Values...> values{};
    const int form = choose<1, Forms, Ops...>(values, args, kwargs, forms);
    PyObject* result = nullptr;
    ((form == static_cast<int>(K) ? (void)(result = run_instance<Ops>(self, std::get<K>(values))) : (void)0), ...);
    return result;
}

template <auto... Ops>
const PyHostState* host_state() {
    return op<std::tuple_element_t<0, std::tuple<decltype(Ops)...>>>::state();
}

}  // namespace fn_value_detail

// A static method: its arguments are the operation's parameters but the
// last, which receives a new object of `Result`.
template <const auto& Forms, PyTypeObject* Result, auto... Ops>
PyObject* fn_value_static(PyObject*, PyObject* args, PyObject* kwargs) {
    if (pygen::invalidate(fn_value_detail::host_state<Ops...>())) return nullptr;
    return fn_value_detail::call_static<Forms, Result, Ops...>(
        args, kwargs, std::index_sequence_for<decltype(Ops)...>());
}

// An instance method: its arguments are the operation's parameters after
// the first, a copy of this object's record. A query answers; an update
// becomes this object's value (None).
template <const auto& Forms, auto... Ops>
PyObject* fn_value_method(PyObject* self, PyObject* args, PyObject* kwargs) {
    if (pygen::invalidate(fn_value_detail::host_state<Ops...>())) return nullptr;
    return fn_value_detail::call_method<Forms, Ops...>(self, args, kwargs, std::index_sequence_for<decltype(Ops)...>());
}

// ------------------------------------------------------------------ one value type

// What every value type instantiates alike over its facts `V` (its `Record`,
// `Host`, Python `type` and the converters' `refusal`, "argument should be
// <Name>, not '%.200s'"): tp_new, empty(), the three converters and the
// validity check.
template <class V>
struct fn_value_core {
    using R = typename V::Record;
    using Host = typename V::Host;

    static R& record_of(PyObject* self) { return fn_value_record<R>(self); }

    static constexpr auto tp_new = fn_value_tp_new<Host>;

    // empty(): a new object, all zeros.
    static PyObject* empty(PyObject*, PyObject*) { return fn_value_type_new(V::type, R{}); }

    static int copy_out(PyObject* obj, R* out) { return fn_value_type_copy_out(obj, V::type, V::refusal, out); }
    static int address_out(PyObject* obj, R** out) {
        return fn_value_type_address_out(obj, V::type, V::refusal, out);
    }
    static PyObject* to_py(const R& value) { return fn_value_type_new(V::type, value); }

    static bool is_not_valid(std::string& message) { return PyClrTypeValidity<Host>::is_not_valid(message); }
};
