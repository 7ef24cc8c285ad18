// Rectangle and RectangleF: one type shape over the record, its point and size types and its messages.
#pragma once

#include <Python.h>

#include <array>

#include "py_noargs_method.h"
#include "py_value_type.h"

// A rectangle type's facts (its `V`):
//   Record, Point, Size, Host     the records of the type, its location and
//                                 extent, and its host class (fn_value_core)
//   type, point_type, size_type   their Python types
//   scalar, point, size, self     the parameters of a scalar, a location, an
//                                 extent and a rectangle
//   inflate_keywords              the keywords of inflate by two scalars
//   init_format                   the parser format of the four-scalar form
//   pair_message, count_message   the constructor's refusals
//   refusal                       the converters' refusal (fn_value_core)
//   rounding                      ceiling, truncate and round from a
//                                 `rounding_source` parameter exist
template <class V>
struct RectangleShape : fn_value_core<V> {
    using R = typename V::Record;
    using Host = typename V::Host;
    using Scalar = decltype(R::x);
    using fn_value_core<V>::record_of;
    using fn_value_core<V>::empty;

    // ---------------------------------------------------------------- parameters

    static constexpr const char* const kXY[] = {"x", "y", nullptr};
    static constexpr const char* const kPt[] = {"pt", nullptr};
    static constexpr const char* const kPos[] = {"pos", nullptr};
    static constexpr const char* const kRect[] = {"rect", nullptr};
    static constexpr const char* const kRectXY[] = {"rect", "x", "y", nullptr};
    static constexpr const char* const kAB[] = {"a", "b", nullptr};
    static constexpr const char* const kSizeKw[] = {"size", nullptr};
    static constexpr const char* const kValue[] = {"value", nullptr};
    static constexpr const char* const kLTRB[] = {"left", "top", "right", "bottom", nullptr};

    static constexpr pygen::Param kScalarPair[] = {V::scalar, V::scalar};
    static constexpr pygen::Param kScalarQuad[] = {V::scalar, V::scalar, V::scalar, V::scalar};
    static constexpr pygen::Param kRectScalarPair[] = {V::self, V::scalar, V::scalar};
    static constexpr pygen::Param kRectanglePair[] = {V::self, V::self};

    static constexpr pygen::Overload kContains[] = {{kXY, 2, kScalarPair}, {kPt, 1, &V::point}, {kRect, 1, &V::self}};
    static constexpr pygen::Overload kOffset[] = {{kPos, 1, &V::point}, {kXY, 2, kScalarPair}};
    static constexpr pygen::Overload kInflateSelf[] = {{V::inflate_keywords, 2, kScalarPair},
                                                       {kSizeKw, 1, &V::size}};
    static constexpr pygen::Overload kInflateStatic = {kRectXY, 3, kRectScalarPair};
    static constexpr pygen::Overload kFromLTRB = {kLTRB, 4, kScalarQuad};
    static constexpr pygen::Overload kOneRectangle = {kRect, 1, &V::self};
    static constexpr pygen::Overload kTwoRectangles = {kAB, 2, kRectanglePair};

    // ---------------------------------------------------------------- slots

    // (), (location, size), (x, y, width, height); keywords are not read.
    static int tp_init(PyObject* self, PyObject* args, PyObject*) {
        const Py_ssize_t count = fn_value_type_arg_count(args);
        if (count == 0) return 0;
        if (count == 2) {
            PyObject* location = PyTuple_GET_ITEM(args, 0);
            PyObject* size = PyTuple_GET_ITEM(args, 1);
            if (!fn_value_type_check(location, V::point_type) || !fn_value_type_check(size, V::size_type)) {
                PyErr_Format(PyExc_TypeError, V::pair_message, Py_TYPE(location)->tp_name, Py_TYPE(size)->tp_name);
                return -1;
            }
            const auto& p = fn_value_record<typename V::Point>(location);
            const auto& s = fn_value_record<typename V::Size>(size);
            record_of(self) = {p.x, p.y, s.width, s.height};
            return 0;
        }
        if (count == 4) {
            Scalar x, y, width, height;
            if (!PyArg_ParseTuple(args, V::init_format, &x, &y, &width, &height)) return -1;
            record_of(self) = {x, y, width, height};
            return 0;
        }
        PyErr_Format(PyExc_AttributeError, V::count_message, static_cast<int>(count));
        return -1;
    }

    static constexpr auto tp_richcompare = fn_value_tp_richcompare<V::type, &R::x, &R::y, &R::width, &R::height>;

    // ---------------------------------------------------------------- methods

    // contains(x, y), contains(pt) or contains(rect).
    static constexpr auto contains =
        fn_value_method<kContains, &Host::call_000_Contains, &Host::call_001_Contains, &Host::call_002_Contains>;
    // offset(pos) or offset(x, y): moves this rectangle.
    static constexpr auto offset = fn_value_method<kOffset, &Host::call_000_Offset, &Host::call_001_Offset>;
    static constexpr auto from_ltrb = fn_value_static<kFromLTRB, V::type, &Host::call_000_FromLTRB>;
    static constexpr auto intersects_with = fn_value_method<kOneRectangle, &Host::call_000_IntersectsWith>;
    static constexpr auto union_of = fn_value_static<kTwoRectangles, V::type, &Host::call_000_Union>;
    // inflate through an object: inflate by two scalars or inflate(size)
    // grows it; through the type: inflate(rect, x, y), a new rectangle.
    static constexpr auto inflate_self =
        fn_value_method<kInflateSelf, &Host::call_000_Inflate, &Host::call_001_Inflate>;
    static constexpr auto inflate_static = fn_value_static<kInflateStatic, V::type, &Host::call_002_Inflate>;
    // intersect through an object: intersect(rect) makes it the intersection;
    // through the type: intersect(a, b), a new rectangle.
    static constexpr auto intersect_self = fn_value_method<kOneRectangle, &Host::call_000_Intersect>;
    static constexpr auto intersect_static = fn_value_static<kTwoRectangles, V::type, &Host::call_001_Intersect>;

    // ---------------------------------------------------------------- tables

    static constexpr int kStaticCall = METH_VARARGS | METH_KEYWORDS | METH_STATIC;
    static constexpr int kInstanceCall = METH_VARARGS | METH_KEYWORDS;

    // empty, contains, offset, from_ltrb, [ceiling, truncate, round,]
    // intersects_with, union; then the terminator.
    static std::array<PyMethodDef, 10> method_rows() {
        std::array<PyMethodDef, 10> rows{};
        int n = 0;
        rows[n++] = {"empty", PYGEN_NOARGS_STATIC(kEmptyMethodName, empty), nullptr};
        rows[n++] = {"contains", pygen::method(contains), kInstanceCall, nullptr};
        rows[n++] = {"offset", pygen::method(offset), kInstanceCall, nullptr};
        rows[n++] = {"from_ltrb", pygen::method(from_ltrb), kStaticCall, nullptr};
        if constexpr (V::rounding) {
            rows[n++] = {"ceiling", pygen::method(round_with<&Host::call_000_Ceiling>), kStaticCall, nullptr};
            rows[n++] = {"truncate", pygen::method(round_with<&Host::call_000_Truncate>), kStaticCall, nullptr};
            rows[n++] = {"round", pygen::method(round_with<&Host::call_000_Round>), kStaticCall, nullptr};
        }
        rows[n++] = {"intersects_with", pygen::method(intersects_with), kInstanceCall, nullptr};
        rows[n++] = {"union", pygen::method(union_of), kStaticCall, nullptr};
        return rows;
    }

    static inline std::array<PyMethodDef, 10> methods = method_rows();

    static inline PyGetSetDef getset[] = {
        {"x", fn_value_get<&R::x>, fn_value_set<&R::x>, nullptr, nullptr},
        {"y", fn_value_get<&R::y>, fn_value_set<&R::y>, nullptr, nullptr},
        {"width", fn_value_get<&R::width>, fn_value_set<&R::width>, nullptr, nullptr},
        {"height", fn_value_get<&R::height>, fn_value_set<&R::height>, nullptr, nullptr},
        {"location", fn_value_pair_get<V::point_type, typename V::Point, &R::x, &R::y>,
         fn_value_pair_set<V::point_type, typename V::Point, &R::x, &R::y>, nullptr, nullptr},
        {"size", fn_value_pair_get<V::size_type, typename V::Size, &R::width, &R::height>,
         fn_value_pair_set<V::size_type, typename V::Size, &R::width, &R::height>, nullptr, nullptr},
        {"left", fn_value_get<&R::x>, nullptr, nullptr, nullptr},
        {"top", fn_value_get<&R::y>, nullptr, nullptr, nullptr},
        {"right", fn_value_far_edge<&R::x, &R::width>, nullptr, nullptr, nullptr},
        {"bottom", fn_value_far_edge<&R::y, &R::height>, nullptr, nullptr, nullptr},
        {"is_empty", fn_value_query<&Host::get_IsEmpty>, nullptr, nullptr, nullptr},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
    };

    // The two forms of the mixed names, borrowed by their descriptors.
    static inline PyMethodDef inflate_forms[] = {
        {"inflate", pygen::method(inflate_self), kInstanceCall, nullptr},
        {"inflate", pygen::method(inflate_static), kStaticCall, nullptr},
    };
    static inline PyMethodDef intersect_forms[] = {
        {"intersect", pygen::method(intersect_self), kInstanceCall, nullptr},
        {"intersect", pygen::method(intersect_static), kStaticCall, nullptr},
    };

    // Installs the mixed descriptors "inflate" and "intersect".
    static int install() {
        if (pygen::install_mixed_method(V::type, &inflate_forms[1], &inflate_forms[0]) < 0) return -1;
        if (pygen::install_mixed_method(V::type, &intersect_forms[1], &intersect_forms[0]) < 0) return -1;
        PyType_Modified(V::type);
        return 0;
    }

private:
    static constexpr pygen::Overload kFromRounded = {kValue, 1, &V::rounding_source};
    // ceiling(value), truncate(value), round(value): a new rectangle.
    template <auto Op>
    static PyObject* round_with(PyObject* unused, PyObject* args, PyObject* kwargs) {
        return fn_value_static<kFromRounded, V::type, Op>(unused, args, kwargs);
    }
};
