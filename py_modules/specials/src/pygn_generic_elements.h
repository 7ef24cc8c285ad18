#pragma once

// How one element of a drawing generic array crosses between Python and
// .NET, one kind per way of crossing (32-bit float, 32-bit integer, inline
// value record, GUID, byte array, class handle). A kind names:
//   In        what a delegate receives for an element
//   Out       what .NET writes for an element ("SqGetItem", "MoveNext")
//   NoCheck   the signature of "SqGetItemNoCheck"
//   Temp      the local a conversion fills (lives until the delegate returns)
//   convert   the element converter into a Temp ("O&" result)
//   make      the Python element of what .NET wrote (takes over handles and
//             references); NULL with the error set
//   discard   releases what .NET wrote when the element is not made
//   read      one "SqGetItemNoCheck" call and its Python element
//   fits      the type test of an item of a list or sequence handed over as
//             an array: 1 fits, 0 does not (no error), -1 error
//   check     the element converter run on an item that does not fit, for
//             its error ("O&" result; nothing is kept)
// Item types, which only ever reach .NET through the element readers, have
// `fits` and `check` only.

#include <Python.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "interop_args.h"
#include "py_bytes_convert.h"
#include "py_char_convert.h"
#include "py_float_convert.h"
#include "py_guid_convert.h"
#include "py_int_convert.h"
#include "py_str_convert.h"
#include "py_types_map.h"

namespace pygn {

// ------------------------------------------------------------------ item tests

// A Python number a Single converter takes: a float, or an int (not bool)
// in -2^63 ... 2^64-1.
int fits_single(PyObject* obj);

// A Python number the integer converter of T takes without an error: an
// int (not bool) or an integral float within T's range (Int32 also takes the
// unsigned upper half), or a decimal.Decimal / DecimalTuple (truncated).
template <typename T>
int fits_integer(PyObject* obj);

extern template int fits_integer<int16_t>(PyObject*);
extern template int fits_integer<int32_t>(PyObject*);
extern template int fits_integer<int64_t>(PyObject*);

// Items of byte arrays: None or an object with the buffer protocol.
int fits_bytes(PyObject* obj);
// Items of string arrays: None or a str.
int fits_string(PyObject* obj);

template <PyTypeObject* Type>
int fits_value(PyObject* obj) {
    return Py_TYPE(obj) == Type ? 1 : 0;
}

// A class item: None, an instance of the class, or any host-marked wrapper
// (whether .NET takes it is asked when the item is read).
template <PyTypeObject* Type>
int fits_class(PyObject* obj) {
    return obj == Py_None || PyObject_TypeCheck(obj, Type) || fn_is_object_has_host_markattr(obj) ? 1 : 0;
}

// A struct held by handle: exactly the type, or any host-marked wrapper.
template <PyTypeObject* Type>
int fits_struct(PyObject* obj) {
    return Py_TYPE(obj) == Type || fn_is_object_has_host_markattr(obj) ? 1 : 0;
}

// ------------------------------------------------------------------ element kinds

// A .NET result that may leave an error pending: the element, or NULL.
inline bool clr_failed() { return PyErr_Occurred() != nullptr; }

struct SingleElement {
    using In = float;
    using Out = float;
    using NoCheck = float(void*, int32_t);
    struct Temp {
        float value = 0;
        In arg() const { return value; }
    };

    static int convert(PyObject* obj, Temp* temp) { return fn_conv_py_float_to_clr_float<float>(obj, &temp->value); }
    static PyObject* make(Out& value) { return PyFloat_FromDouble(value); }
    static void discard(Out&) {}
    template <class Host>
    static PyObject* read(const Host& host, void* handle, int32_t index) {
        float value = host.sq_item_nocheck(handle, index);
        return clr_failed() ? nullptr : PyFloat_FromDouble(value);
    }
    static int fits(PyObject* obj) { return fits_single(obj); }
    static int check(PyObject* obj) {
        Temp temp;
        return convert(obj, &temp);
    }
};

struct Int32Element {
    using In = int32_t;
    using Out = int32_t;
    using NoCheck = int32_t(void*, int32_t);
    struct Temp {
        int32_t value = 0;
        In arg() const { return value; }
    };

    static int convert(PyObject* obj, Temp* temp) { return fn_conv_py_long_to_clr_int32(obj, &temp->value); }
    static PyObject* make(Out& value) { return PyLong_FromLong(value); }
    static void discard(Out&) {}
    template <class Host>
    static PyObject* read(const Host& host, void* handle, int32_t index) {
        int32_t value = host.sq_item_nocheck(handle, index);
        return clr_failed() ? nullptr : PyLong_FromLong(value);
    }
    static int fits(PyObject* obj) { return fits_integer<int32_t>(obj); }
    static int check(PyObject* obj) {
        Temp temp;
        return convert(obj, &temp);
    }
};

// A record .NET reads and writes by address: an inline value type's record
// (the copying converter fills a zero-filled one) or a GUID's 16 bytes.
template <typename Record, int (*ToClr)(PyObject*, Record*), auto ToPy, int (*Fits)(PyObject*)>
struct RecordElement {
    using In = const Record*;
    using Out = Record;
    using NoCheck = void(void*, int32_t, Record*);
    struct Temp {
        Record value{};
        In arg() const { return &value; }
    };

    static int convert(PyObject* obj, Temp* temp) { return ToClr(obj, &temp->value); }
    static PyObject* make(Out& value) {
        if constexpr (std::is_invocable_v<decltype(ToPy), const Record*>)
            return ToPy(&value);
        else
            return ToPy(value);
    }
    static void discard(Out&) {}
    template <class Host>
    static PyObject* read(const Host& host, void* handle, int32_t index) {
        Record value{};
        host.sq_item_nocheck(handle, index, &value);
        return clr_failed() ? nullptr : make(value);
    }
    static int fits(PyObject* obj) { return Fits(obj); }
    static int check(PyObject* obj) {
        Temp temp;
        return convert(obj, &temp);
    }
};

template <typename Record, int (*ToClr)(PyObject*, Record*), PyObject* (*ToPy)(const Record&), PyTypeObject* Type>
using InlineElement = RecordElement<Record, ToClr, ToPy, fits_value<Type>>;

// GUID arrays are only returned: no list or sequence stands for one.
inline int fits_nothing(PyObject*) { return 0; }
using GuidElement = RecordElement<Guid, fn_conv_py_uuid_to_clr_guid, fn_conv_clr_guid_to_py_uuid, fits_nothing>;

// Elements .NET hands back as finished Python objects (made through the
// runtime's str and bytes builders): the reference is taken over unchanged,
// and a null element is None.
struct ReadyObjects {
    using Out = PyObject*;
    using NoCheck = PyObject*(void*, int32_t);

    static PyObject* make(Out& value) {
        PyObject* made = value;
        value = nullptr;
        if (made) return made;
        if (PyErr_Occurred()) return nullptr;
        Py_RETURN_NONE;
    }
    static void discard(Out& value) { Py_CLEAR(value); }
    template <class Host>
    static PyObject* read(const Host& host, void* handle, int32_t index) {
        PyObject* value = host.sq_item_nocheck(handle, index);
        if (clr_failed()) {
            Py_XDECREF(value);
            return nullptr;
        }
        return make(value);
    }
};

// Byte arrays: the bytes builder's buffer is lent for the call.
struct BytesElement : ReadyObjects {
    using In = const PyBytesArg*;
    struct Temp {
        PyBytesArgBuilder builder;
        In arg() { return builder.get_info(); }
    };

    static int convert(PyObject* obj, Temp* temp) { return fn_conv_py_bytes_to_clr_bytes(obj, &temp->builder); }
    static int fits(PyObject* obj) { return fits_bytes(obj); }
    static int check(PyObject* obj) {
        Temp temp;
        return convert(obj, &temp);
    }
};

// Strings: the str's own storage is lent for the call.
struct StringElement : ReadyObjects {
    using In = const PyStringArg*;
    struct Temp {
        PyStringArg value{-1, 0, nullptr};
        In arg() const { return &value; }
    };

    static int convert(PyObject* obj, Temp* temp) { return fn_conv_py_string_to_clr_string(obj, &temp->value); }
    static int fits(PyObject* obj) { return fits_string(obj); }
    static int check(PyObject* obj) {
        Temp temp;
        return convert(obj, &temp);
    }
};

// The item test of an element converter itself: 1 it converts, 0 it refuses
// with TypeError, OverflowError or ValueError (cleared), -1 any other error.
template <typename X, int (*Convert)(PyObject*, X*)>
int fits_converted(PyObject* obj) {
    X target{};
    if (Convert(obj, &target) == 1) return 1;
    if (!PyErr_Occurred()) return 0;
    if (!PyErr_ExceptionMatches(PyExc_TypeError) && !PyErr_ExceptionMatches(PyExc_OverflowError) &&
        !PyErr_ExceptionMatches(PyExc_ValueError))
        return -1;
    PyErr_Clear();
    return 0;
}

// A .NET interface: the element converter fills a zeroed variant (its kind
// and handle, borrowed from the wrapper); .NET writes {handle, type key} of
// a new handle per element, owned by the wrapper made of it.
template <int (*ToClr)(PyObject*, VariantArg*), PyObject* (*ToPy)(const PyObjectOutArg&)>
struct InterfaceElement {
    using In = const VariantArg*;
    using Out = PyObjectOutArg;
    using NoCheck = void(void*, int32_t, PyObjectOutArg*);
    struct Temp {
        VariantArg value{0, nullptr};
        In arg() const { return &value; }
    };

    static int convert(PyObject* obj, Temp* temp) { return ToClr(obj, &temp->value); }
    static PyObject* make(Out& out) {
        PyObjectOutArg taken = out;
        out.handle = nullptr;
        return ToPy(taken);
    }
    static void discard(Out& out) {
        fn_release_clr_handle(out.handle, kClrObjectHandle);
        out.handle = nullptr;
    }
    template <class Host>
    static PyObject* read(const Host& host, void* handle, int32_t index) {
        PyObjectOutArg out{nullptr, 0};
        host.sq_item_nocheck(handle, index, &out);
        if (clr_failed()) {
            discard(out);
            return nullptr;
        }
        return make(out);
    }
    static int fits(PyObject* obj) { return fits_converted<VariantArg, ToClr>(obj); }
    static int check(PyObject* obj) {
        Temp temp;
        return convert(obj, &temp);
    }
};

// A class: the element's handle (borrowed from its wrapper) goes to .NET;
// each handle .NET returns is a new one, owned by the wrapper made of it.
template <int (*ToClr)(PyObject*, void**), PyObject* (*ToPy)(void*), PyTypeObject* Type,
          int (*Fits)(PyObject*) = fits_class<Type>>
struct ClassElement {
    using In = void*;
    using Out = void*;
    using NoCheck = void*(void*, int32_t);
    struct Temp {
        void* handle = nullptr;
        In arg() const { return handle; }
    };

    static int convert(PyObject* obj, Temp* temp) { return ToClr(obj, &temp->handle); }
    static PyObject* make(Out& handle) {
        void* taken = handle;
        handle = nullptr;
        return ToPy(taken);
    }
    static void discard(Out& handle) {
        fn_release_clr_handle(handle, kClrObjectHandle);
        handle = nullptr;
    }
    template <class Host>
    static PyObject* read(const Host& host, void* handle, int32_t index) {
        void* element = host.sq_item_nocheck(handle, index);
        if (clr_failed()) {
            fn_release_clr_handle(element, kClrObjectHandle);
            return nullptr;
        }
        return make(element);
    }
    static int fits(PyObject* obj) { return Fits(obj); }
    static int check(PyObject* obj) {
        Temp temp;
        return convert(obj, &temp);
    }
};

// A class of another module, reached through its capsule converters.
template <int (*ToClr)(PyObject*, void**), PyObject* (*ToPy)(void*)>
using CapsuleClassElement = ClassElement<ToClr, ToPy, nullptr, fits_converted<void*, ToClr>>;
// An inline value of another module, reached through its capsule converters.
template <typename Record, int (*ToClr)(PyObject*, Record*), PyObject* (*ToPy)(const Record&)>
using CapsuleValueElement = RecordElement<Record, ToClr, ToPy, fits_converted<Record, ToClr>>;

// ------------------------------------------------------------------ item types

// Items of input-only arrays, whose elements cross only through the readers:
// the type test and the reader's converter `Convert` (int(PyObject*, X*)).
template <typename F>
struct converter_target;
template <typename X>
struct converter_target<int (*)(PyObject*, X*)> {
    using type = X;
};

template <int (*Fits)(PyObject*), auto Convert>
struct Item {
    static int fits(PyObject* obj) { return Fits(obj); }
    static int check(PyObject* obj) {
        typename converter_target<decltype(Convert)>::type target{};
        return Convert(obj, &target);
    }
};

template <typename T, int (*Convert)(PyObject*, T*)>
using IntegerItem = Item<fits_integer<T>, Convert>;
using StringItem = Item<fits_string, fn_conv_py_string_to_clr_string>;
template <PyTypeObject* Type, auto Convert>
using ValueItem = Item<fits_value<Type>, Convert>;
template <PyTypeObject* Type, auto Convert>
using ClassItem = Item<fits_class<Type>, Convert>;
template <PyTypeObject* Type, auto Convert>
using StructItem = Item<fits_struct<Type>, Convert>;
// Items whose converter is their own test (interfaces, Double, Char, values
// of another module).
template <typename X, int (*Convert)(PyObject*, X*)>
using ConvertedItem = Item<fits_converted<X, Convert>, Convert>;

}  // namespace pygn
