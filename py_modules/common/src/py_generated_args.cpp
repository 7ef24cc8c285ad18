// Argument tables of generated members and the overload driver that walks them.
#include "py_generated_args.h"

#include <cmath>
#include <memory>
#include <new>

namespace pygen {

namespace {

// "O&" once per parameter: the tail of this string of kMaxParams pairs.
constexpr char kFormats[] = "O&O&O&O&O&O&O&O&O&O&O&O&O&O&O&O&";
static_assert(sizeof(kFormats) == 2 * kMaxParams + 1, "one pair per parameter");

const char* format_of(int count) { return kFormats + 2 * (kMaxParams - count); }

// A pending error taken for the message list of a group. It is normalised
// only when its message is needed.
struct TakenError {
    PyObject* type = nullptr;
    PyObject* value = nullptr;
    PyObject* traceback = nullptr;

    void take() { PyErr_Fetch(&type, &value, &traceback); }
    // The failures that only mean "this overload does not match".
    bool is_mismatch() const {
        return type && (PyErr_GivenExceptionMatches(type, PyExc_TypeError) ||
                        PyErr_GivenExceptionMatches(type, PyExc_OverflowError) ||
                        PyErr_GivenExceptionMatches(type, PyExc_ValueError));
    }
    void restore() {
        PyErr_Restore(type, value, traceback);
        type = value = traceback = nullptr;
    }
    // Keeps the type and the value, for the message.
    void keep(PyObject*& kept_type, PyObject*& kept_value) {
        Py_CLEAR(traceback);
        kept_type = type;
        kept_value = value;
        type = value = nullptr;
    }
    ~TakenError() {
        Py_XDECREF(type);
        Py_XDECREF(value);
        Py_XDECREF(traceback);
    }
};

// The argument objects of an overload, in parameter order, when the call
// fits its count and keywords exactly (the interpreter's parser would then
// find every argument); false otherwise. Borrowed references.
bool gather(const Overload& overload, PyObject* args, PyObject* kwargs, PyObject** objects) {
    const Py_ssize_t positional = PyTuple_GET_SIZE(args);
    const Py_ssize_t named = kwargs ? PyDict_GET_SIZE(kwargs) : 0;
    if (positional + named != overload.count) return false;
    for (Py_ssize_t i = 0; i < positional; ++i) objects[i] = PyTuple_GET_ITEM(args, i);
    if (named == 0) return true;
    for (Py_ssize_t i = positional; i < overload.count; ++i) objects[i] = nullptr;
    Py_ssize_t position = 0;
    PyObject *key, *value;
    while (PyDict_Next(kwargs, &position, &key, &value)) {
        if (!PyUnicode_Check(key)) return false;
        Py_ssize_t found = -1;
        for (Py_ssize_t i = positional; i < overload.count; ++i) {
            if (PyUnicode_CompareWithASCIIString(key, overload.keywords[i]) == 0) {
                found = i;
                break;
            }
        }
        if (found < 0 || objects[found]) return false;
        objects[found] = value;
    }
    return true;
}

// The error of one failed attempt: its type and (maybe unnormalised) value.
// Trivial, so that a group clears only the slots it uses.
struct KeptError {
    PyObject* type;
    PyObject* value;

    bool empty() const { return type == nullptr; }
    // The message: str() of the normalised exception.
    PyObject* message() {
        PyObject* traceback = nullptr;
        PyErr_NormalizeException(&type, &value, &traceback);
        Py_XDECREF(traceback);
        return value ? PyObject_Str(value) : PyUnicode_FromString("");
    }
};

// Error slots of a group: on the stack for every group of a sensible size.
class ErrorSlots {
public:
    explicit ErrorSlots(int count) : m_count(count) {
        if (count > kInline) {
            m_heap.reset(new (std::nothrow) KeptError[count]());
            m_slots = m_heap.get();
        } else {
            for (int k = 0; k < count; ++k) m_inline[k] = KeptError{nullptr, nullptr};
        }
    }
    ~ErrorSlots() {
        if (m_slots)
            for (int k = 0; k < m_count; ++k) {
                Py_XDECREF(m_slots[k].type);
                Py_XDECREF(m_slots[k].value);
            }
    }
    bool ok() const { return m_slots != nullptr; }
    KeptError& operator[](int k) { return m_slots[k]; }

private:
    static constexpr int kInline = 32;
    int m_count;
    KeptError m_inline[kInline];
    std::unique_ptr<KeptError[]> m_heap;
    KeptError* m_slots = m_inline;
};

enum class Attempt { converted, mismatch, failed };

// Converts every argument of one overload, whose fit was established.
Attempt convert_all(const Overload& overload, PyObject** objects, void* const* targets, KeptError& error) {
    for (int i = 0; i < overload.count; ++i) {
        if (overload.params[i].convert(objects[i], targets[i])) continue;
        if (!PyErr_Occurred()) {
            PyErr_SetString(PyExc_SystemError, "an argument converter failed without an error");
            return Attempt::failed;
        }
        TakenError taken;
        taken.take();
        if (!taken.is_mismatch()) {
            taken.restore();
            return Attempt::failed;
        }
        taken.keep(error.type, error.value);
        return Attempt::mismatch;
    }
    return Attempt::converted;
}

bool prefilters_pass(const Overload& overload, PyObject** objects) {
    for (int i = 0; i < overload.count; ++i) {
        Prefilter maybe = overload.params[i].maybe;
        if (maybe && !maybe(objects[i])) return false;
    }
    return true;
}

}  // namespace

bool parse(const Overload& o, PyObject* args, PyObject* kwargs, void* const* targets) {
    if (o.count > kMaxParams) {
        PyErr_SetString(PyExc_SystemError, "too many parameters in a generated overload");
        return false;
    }
    // Positional arguments of exactly the overload's count: the converters
    // are called directly, in order, as the parser would.
    if ((!kwargs || PyDict_GET_SIZE(kwargs) == 0) && PyTuple_GET_SIZE(args) == o.count) {
        for (int i = 0; i < o.count; ++i) {
            if (o.params[i].convert(PyTuple_GET_ITEM(args, i), targets[i])) continue;
            if (!PyErr_Occurred())
                PyErr_SetString(PyExc_SystemError, "an argument converter failed without an error");
            return false;
        }
        return true;
    }
    // The parser reads one converter and target per "O&"; unused pairs are ignored.
    Converter c[kMaxParams] = {};
    void* t[kMaxParams] = {};
    for (int i = 0; i < o.count; ++i) {
        c[i] = o.params[i].convert;
        t[i] = targets[i];
    }
    char** keywords = const_cast<char**>(o.keywords);
    return PyArg_ParseTupleAndKeywords(args, kwargs, format_of(o.count), keywords,  //
                                       c[0], t[0], c[1], t[1], c[2], t[2], c[3], t[3],  //
                                       c[4], t[4], c[5], t[5], c[6], t[6], c[7], t[7],  //
                                       c[8], t[8], c[9], t[9], c[10], t[10], c[11], t[11],
                                       c[12], t[12], c[13], t[13], c[14], t[14], c[15], t[15]) != 0;
}

int select(const Overload* overloads, int count, PyObject* args, PyObject* kwargs,
           void* const* const* targets) {
    ErrorSlots errors(count);
    if (!errors.ok()) {
        PyErr_NoMemory();
        return -1;
    }
    PyObject* objects[kMaxParams];

    // First pass: the first overload whose arguments convert wins. Overloads
    // that do not fit are passed over without an exception.
    for (int k = 0; k < count; ++k) {
        const Overload& o = overloads[k];
        if (o.count > kMaxParams || !gather(o, args, kwargs, objects) || !prefilters_pass(o, objects)) continue;
        switch (convert_all(o, objects, targets[k], errors[k])) {
        case Attempt::converted:
            return k;
        case Attempt::failed:
            return -1;
        case Attempt::mismatch:
            break;
        }
    }

    // Every overload failed: the message of each, in order. An overload passed
    // over above is parsed now only for its message (its targets are untouched).
    PyObject* messages = PyList_New(count);
    if (!messages) return -1;
    for (int k = 0; k < count; ++k) {
        if (errors[k].empty()) {
            if (parse(overloads[k], args, kwargs, targets[k])) {
                // The prefilter refused what the converter takes: the overload fits after all.
                Py_DECREF(messages);
                return k;
            }
            TakenError taken;
            taken.take();
            if (!taken.is_mismatch()) {
                taken.restore();
                Py_DECREF(messages);
                return -1;
            }
            taken.keep(errors[k].type, errors[k].value);
        }
        PyObject* text = errors[k].message();
        if (!text) {
            Py_DECREF(messages);
            return -1;
        }
        PyList_SET_ITEM(messages, k, text);
    }
    PyErr_SetObject(PyExc_TypeError, messages);
    Py_DECREF(messages);
    return -1;
}

bool maybe_bool(PyObject* obj) { return PyBool_Check(obj); }

bool maybe_str(PyObject* obj) { return obj == Py_None || PyUnicode_Check(obj); }

bool maybe_number(PyObject* obj) {
    return !(obj == Py_None || PyUnicode_Check(obj) || PyBytes_Check(obj) || PyByteArray_Check(obj) ||
             PyList_Check(obj) || PyDict_Check(obj));
}

bool maybe_integer(PyObject* obj) {
    if (PyBool_Check(obj)) return false;
    if (PyFloat_Check(obj)) {
        const double value = PyFloat_AS_DOUBLE(obj);
        return std::isfinite(value) && std::trunc(value) == value;
    }
    return maybe_number(obj);
}

bool maybe_real(PyObject* obj) { return PyFloat_Check(obj) || (PyLong_Check(obj) && !PyBool_Check(obj)); }

bool maybe_list(PyObject* obj) { return PyList_CheckExact(obj); }

}  // namespace pygen
