// Argument tables of generated members and the overload driver that walks them.
#pragma once

#include <Python.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "py_types_map.h"

namespace pygen {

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

// The floating-point width of a parameter, for the choice between a Single
// and a Double overload.
enum class Real : uint8_t { none, single, double_ };

// One parameter: its converter and its prefilter; for an enumeration, the
// enumeration's full name ("velmora.mirotal.FontStyle"), so that a group
// tells the overloads of rival enumerations apart; its floating-point width.
struct Param {
    Converter convert;
    Prefilter maybe;
    const char* enumeration = nullptr;
    Real real = Real::none;
};

constexpr int kMaxParams = 16;

// One overload: keyword names (null-terminated, one per parameter) and the
// parameters in order. An overload matches exactly its number of arguments,
// given by position or by these keywords; nothing is optional. `names`, where
// given, holds room for one interned str per keyword, filled on the first
// keyword call, so that a keyword of a call site is known by identity.
struct Overload {
    const char* const* keywords;
    int count;
    const Param* params;
    PyObject** names = nullptr;
};

// Parses the arguments of a member with a single overload: true with every
// target filled, or false with the parser's or converter's own error. A call
// whose positional arguments and keywords name every parameter exactly once
// runs the converters directly, in parameter order (as the parser would);
// any other call goes through the interpreter's parser ("O&" per parameter),
// which gives its own messages.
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
//
// Before converting, an overload is also passed over when an argument is a
// member of another enumeration that an overload of the same count takes at
// that position, or a float that a Single cannot hold exactly where a later
// overload of the same count takes a Double. When nothing else matched,
// such an overload is still taken (the message pass parses it).
//
// Overloads may share a target at one position (the same storage for the
// same kind): an argument converted there is not converted again for the
// next overload that takes the same object with the same converter.
int select(const Overload* overloads, int count, PyObject* args, PyObject* kwargs,
           void* const* const* targets);
// The same, with the targets given as offsets into one frame of locals
// (`offsets[k][i]`: overload k, parameter i), so that a call sets up no
// table of pointers.
using Offset = uint16_t;
int select(const Overload* overloads, int count, PyObject* args, PyObject* kwargs, void* frame,
           const Offset* const* offsets);

// Prefilters of the runtime's converters.
bool maybe_bool(PyObject* obj);    // exactly bool
bool maybe_str(PyObject* obj);     // str or None
bool maybe_number(PyObject* obj);  // not None, str, bytes, bytearray, list or dict
// An integer parameter (decision of the converters: no bool, and a float
// only when it is integral and finite).
bool maybe_integer(PyObject* obj);
// A signed 32- or 64-bit integer parameter: as maybe_integer, and an exact
// int beyond what the converter takes is refused here (the converter's
// OverflowError), so that a group moves on to the next overload without
// raising. An Int32 also takes the unsigned upper half, as its converter does.
template <typename T>
bool maybe_signed(PyObject* obj) {
    static_assert(std::is_signed<T>::value && sizeof(T) >= 4, "32 or 64 bits, signed");
    if (!PyLong_CheckExact(obj)) return maybe_integer(obj);
    const Py_ssize_t digits = Py_SIZE(obj);
    if (digits >= -1 && digits <= 1) return true;  // under 2**30 in magnitude
    int overflow = 0;
    const long long value = PyLong_AsLongLongAndOverflow(obj, &overflow);
    constexpr long long max = sizeof(T) == 4 ? static_cast<long long>(UINT32_MAX) : std::numeric_limits<T>::max();
    return !overflow && value >= std::numeric_limits<T>::min() && value <= max;
}
// A Single or Double parameter: a float, or an int that is not a bool.
bool maybe_real(PyObject* obj);
bool maybe_list(PyObject* obj);    // exactly a list (by-ref parameters)
template <PyTypeObject* Type>
bool maybe_instance(PyObject* obj) {
    // A type that cannot be subclassed has no instances but its own.
    return Py_TYPE(obj) == Type || ((Type->tp_flags & Py_TPFLAGS_BASETYPE) && PyType_IsSubtype(Py_TYPE(obj), Type));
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

}  // namespace pygen
