// Point, PointF, Size and SizeF: one type shape over a record of two fields and its messages.
#pragma once

#include <Python.h>

#include "py_value_type.h"

// A pair type's facts (its `V`), besides those of fn_value_core:
//   first, second                 the two fields, with their attribute names
//   first_name, second_name
//   init_format, count_message    the parser format of the two-scalar
//                                 constructor and the refusal of another count
//   has_one_argument              the type has a one-argument constructor,
//   one_argument                  returning 0 or -1 as tp_init does
template <class V>
struct PairShape : fn_value_core<V> {
    using R = typename V::Record;
    using Host = typename V::Host;
    using Scalar = std::remove_reference_t<decltype(std::declval<R&>().*V::first)>;
    using fn_value_core<V>::record_of;

    // (), (one argument) where the type has that form, (first, second);
    // keywords are not read.
    static int tp_init(PyObject* self, PyObject* args, PyObject*) {
        const Py_ssize_t count = fn_value_type_arg_count(args);
        if (count == 0) return 0;
        if constexpr (V::has_one_argument) {
            if (count == 1) return V::one_argument(self, PyTuple_GET_ITEM(args, 0));
        }
        if (count == 2) {
            Scalar first, second;
            if (!PyArg_ParseTuple(args, V::init_format, &first, &second)) return -1;
            record_of(self) = {first, second};
            return 0;
        }
        PyErr_Format(PyExc_AttributeError, V::count_message, static_cast<int>(count));
        return -1;
    }

    static constexpr auto tp_richcompare = fn_value_tp_richcompare<V::type, V::first, V::second>;

    static inline PyGetSetDef getset[] = {
        {V::first_name, fn_value_get<V::first>, fn_value_set<V::first>, nullptr, nullptr},
        {V::second_name, fn_value_get<V::second>, fn_value_set<V::second>, nullptr, nullptr},
        {"is_empty", fn_value_query<&Host::get_IsEmpty>, nullptr, nullptr, nullptr},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
    };
};
