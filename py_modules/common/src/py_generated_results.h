// Results of generated members: delegate results, by-ref out values, setters and constructors.
#pragma once

#include <Python.h>

#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "py_clr_object.h"
#include "py_variant_convert.h"

namespace pygen {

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

}  // namespace pygen
