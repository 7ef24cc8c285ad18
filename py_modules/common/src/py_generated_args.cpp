// Argument tables of generated members and the overload driver that walks them.
#include "py_generated_args.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "py_generated_enums.h"

namespace pygen {

namespace {

// "O&" once per parameter: the tail of this string of kMaxParams pairs.
constexpr char kFormats[] = "O&O&O&O&O&O&O&O&O&O&O&O&O&O&O&O&";
static_assert(sizeof(kFormats) == 2 * kMaxParams + 1, "one pair per parameter");
static_assert(kMaxParams <= 32, "fit() marks the parameters found in 32 bits");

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

// The arguments of one call, read once.
struct CallArgs {
    PyObject* const* items;  // the positional arguments
    Py_ssize_t positional;
    PyObject* kwargs;  // null when the call names no keyword
    Py_ssize_t named;

    CallArgs(PyObject* args, PyObject* keywords)
        : items(reinterpret_cast<PyTupleObject*>(args)->ob_item),
          positional(PyTuple_GET_SIZE(args)),
          kwargs(keywords && PyDict_GET_SIZE(keywords) ? keywords : nullptr),
          named(kwargs ? PyDict_GET_SIZE(kwargs) : 0) {}
};

// Whether a keyword is exactly the ASCII name. Only an exact str is
// compared: any other key is left to the interpreter's parser, which
// decides about it (and gives its message).
bool is_keyword(PyObject* key, const char* name) {
    if (!PyUnicode_CheckExact(key) || !PyUnicode_IS_COMPACT_ASCII(key)) return false;
    const char* text = static_cast<const char*>(PyUnicode_DATA(key));
    const Py_ssize_t length = PyUnicode_GET_LENGTH(key);
    for (Py_ssize_t i = 0; i < length; ++i)
        if (name[i] != text[i] || name[i] == '\0') return false;
    return name[length] == '\0';
}

// The interned keyword names of an overload, made on its first keyword call;
// null when it keeps none (or they cannot be made: names are then compared
// as text).
PyObject* const* interned_names(const Overload& overload) {
    if (!overload.names) return nullptr;
    if (overload.count == 0 || overload.names[overload.count - 1]) return overload.names;
    for (int i = 0; i < overload.count; ++i) {
        if (overload.names[i]) continue;
        overload.names[i] = PyUnicode_InternFromString(overload.keywords[i]);  // kept for the process
        if (!overload.names[i]) {
            PyErr_Clear();
            return nullptr;
        }
    }
    return overload.names;
}

// The argument objects of an overload, in parameter order, when the call
// fits its count and keywords exactly (each parameter given once, by
// position or by its keyword: the interpreter's parser would then find every
// argument and nothing else); null otherwise. A call without keywords gives
// its own items; a call with keywords fills `buffer`. Borrowed references.
PyObject* const* fit(const Overload& overload, const CallArgs& call, PyObject** buffer) {
    if (call.positional + call.named != overload.count) return nullptr;
    if (call.named == 0) return call.items;
    for (Py_ssize_t i = 0; i < call.positional; ++i) buffer[i] = call.items[i];
    PyObject* const* names = interned_names(overload);
    uint32_t given = 0;  // the keyword parameters found (kMaxParams <= 32)
    Py_ssize_t position = 0;
    PyObject *key, *value;
    for (Py_ssize_t n = 0; n < call.named && PyDict_Next(call.kwargs, &position, &key, &value); ++n) {
        Py_ssize_t found = call.positional;
        if (names)  // a call site's keyword is the interned str
            while (found < overload.count && names[found] != key) ++found;
        if (found == overload.count || !names) {
            found = call.positional;
            while (found < overload.count && !is_keyword(key, overload.keywords[found])) ++found;
        }
        if (found == overload.count || (given & (1u << found))) return nullptr;
        given |= 1u << found;
        buffer[found] = value;
    }
    return buffer;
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

// Error slots of a group: on the stack for every group of a sensible size,
// cleared only as far as the group uses them (a call that the first overload
// takes touches none).
class ErrorSlots {
public:
    explicit ErrorSlots(int count) : m_count(count) {
        if (count > kInline) {
            m_heap.reset(new (std::nothrow) KeptError[count]());
            m_slots = m_heap.get();
            if (m_slots) m_cleared = count;  // value-initialised
        }
    }
    ~ErrorSlots() {
        for (int k = 0; k < m_cleared; ++k) {
            Py_XDECREF(m_slots[k].type);
            Py_XDECREF(m_slots[k].value);
        }
    }
    bool ok() const { return m_slots != nullptr; }
    KeptError& operator[](int k) {
        for (; m_cleared <= k; ++m_cleared) m_slots[m_cleared] = KeptError{nullptr, nullptr};
        return m_slots[k];
    }

private:
    static constexpr int kInline = 32;
    int m_count;
    int m_cleared = 0;
    KeptError m_inline[kInline];
    std::unique_ptr<KeptError[]> m_heap;
    KeptError* m_slots = m_inline;
};

// The last overload whose conversion failed part way: the arguments it
// converted before failing are still in its targets, and an overload that
// shares such a target (same position, same converter, same object) takes
// the value as it is.
struct Previous {
    const Param* params = nullptr;  // null: no attempt failed yet
    int converted = 0;
    PyObject* objects[kMaxParams];
    void* targets[kMaxParams];

    bool holds(int i, const Param& p, PyObject* obj, void* target) const {
        return i < converted && targets[i] == target && params[i].convert == p.convert && objects[i] == obj;
    }
};

enum class Attempt { converted, mismatch, failed };

// Converts every argument of one overload, whose fit was established,
// keeping what the previous failed attempt converted into the same targets.
// A mismatch keeps its error in `error` and becomes the previous attempt.
Attempt convert_all(const Overload& overload, PyObject* const* objects, void* const* targets, ErrorSlots& errors,
                    int k, Previous& previous) {
    for (int i = 0; i < overload.count; ++i) {
        const Param& p = overload.params[i];
        if (previous.params && previous.holds(i, p, objects[i], targets[i])) continue;
        if (p.convert(objects[i], targets[i])) continue;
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
        taken.keep(errors[k].type, errors[k].value);
        // Targets 0..i-1 hold this attempt's values now; target i may be half written.
        previous.params = overload.params;
        previous.converted = i;
        for (int j = 0; j < i; ++j) {
            previous.objects[j] = objects[j];
            previous.targets[j] = targets[j];
        }
        return Attempt::mismatch;
    }
    return Attempt::converted;
}

// A float that a Single stores as another value (NaN and the infinities are
// held); for a by-reference list, its first item.
bool single_loses(PyObject* obj) {
    if (PyList_Check(obj)) {
        if (PyList_GET_SIZE(obj) == 0) return false;
        obj = PyList_GET_ITEM(obj, 0);
    }
    if (!PyFloat_Check(obj)) return false;
    const double value = PyFloat_AS_DOUBLE(obj);
    if (!std::isfinite(value)) return false;
    return std::fabs(value) > FLT_MAX || static_cast<double>(static_cast<float>(value)) != value;
}

// Whether an overload after k, of the same count, takes a Double at position i.
bool later_takes_double(const Overload* overloads, int count, int k, int i) {
    for (int j = k + 1; j < count; ++j)
        if (overloads[j].count == overloads[k].count && overloads[j].params[i].real == Real::double_) return true;
    return false;
}

// Whether another overload of the same count as k takes the enumeration at position i.
bool other_takes_enumeration(const Overload* overloads, int count, int k, int i, const char* enumeration) {
    for (int j = 0; j < count; ++j) {
        if (j == k || overloads[j].count != overloads[k].count) continue;
        const char* taken = overloads[j].params[i].enumeration;
        if (taken && std::strcmp(taken, enumeration) == 0) return true;
    }
    return false;
}

// Whether overload k is passed over before converting: a prefilter refuses
// an argument (the first one's was asked already), or another overload is
// the one the argument asks for (a member of its enumeration; a float that
// only a Double holds).
bool passed_over(const Overload* overloads, int count, int k, PyObject* const* objects) {
    const Overload& o = overloads[k];
    for (int i = 0; i < o.count; ++i) {
        const Param& p = o.params[i];
        PyObject* obj = objects[i];
        if (i > 0 && p.maybe && !p.maybe(obj)) return true;
        if (p.real == Real::single && single_loses(obj) && later_takes_double(overloads, count, k, i)) return true;
        if (p.enumeration && PyLong_Check(obj) && !PyLong_CheckExact(obj)) {
            const char* own = enumeration_of(Py_TYPE(obj));
            if (own && std::strcmp(own, p.enumeration) != 0 && other_takes_enumeration(overloads, count, k, i, own))
                return true;
        }
    }
    return false;
}

// Where each overload's arguments go: an array of target pointers per
// overload, or offsets into one frame of locals.
struct PointerTargets {
    void* const* const* targets;
    void* const* of(int k, const Overload&, void**) const { return targets[k]; }
};

struct FrameTargets {
    char* frame;
    const Offset* const* offsets;
    void* const* of(int k, const Overload& o, void** buffer) const {
        for (int i = 0; i < o.count; ++i) buffer[i] = frame + offsets[k][i];
        return buffer;
    }
};

template <class Targets>
int select_in(const Overload* overloads, int count, PyObject* args, PyObject* kwargs, const Targets& where);

}  // namespace

bool parse(const Overload& o, PyObject* args, PyObject* kwargs, void* const* targets) {
    if (o.count > kMaxParams) {
        PyErr_SetString(PyExc_SystemError, "too many parameters in a generated overload");
        return false;
    }
    // Every parameter given once: the converters are called directly, in
    // parameter order, as the parser would (a converter's error is the one
    // the parser would report).
    PyObject* buffer[kMaxParams];
    if (PyObject* const* objects = fit(o, CallArgs(args, kwargs), buffer)) {
        for (int i = 0; i < o.count; ++i) {
            if (o.params[i].convert(objects[i], targets[i])) continue;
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
    return select_in(overloads, count, args, kwargs, PointerTargets{targets});
}

int select(const Overload* overloads, int count, PyObject* args, PyObject* kwargs, void* frame,
           const Offset* const* offsets) {
    return select_in(overloads, count, args, kwargs, FrameTargets{static_cast<char*>(frame), offsets});
}

namespace {

template <class Targets>
int select_in(const Overload* overloads, int count, PyObject* args, PyObject* kwargs, const Targets& where) {
    ErrorSlots errors(count);
    if (!errors.ok()) {
        PyErr_NoMemory();
        return -1;
    }
    const CallArgs call(args, kwargs);
    PyObject* buffer[kMaxParams];
    void* targets[kMaxParams];
    Previous previous;

    // First pass: the first overload whose arguments convert wins. Overloads
    // that do not fit are passed over without an exception.
    // Only overloads of exactly the given count can fit (none beyond kMaxParams).
    const Py_ssize_t given = call.positional + call.named;
    for (int k = given <= kMaxParams ? 0 : count; k < count; ++k) {
        const Overload& o = overloads[k];
        if (o.count != given) continue;  // most overloads end here
        PyObject* const* objects = call.named ? fit(o, call, buffer) : call.items;
        if (!objects) continue;
        const Prefilter first = o.count ? o.params[0].maybe : nullptr;
        if (first && !first(objects[0])) continue;  // the usual refusal, without the full test
        if (passed_over(overloads, count, k, objects)) continue;
        switch (convert_all(o, objects, where.of(k, o, targets), errors, k, previous)) {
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
            const Overload& o = overloads[k];
            // (parse refuses an overload beyond kMaxParams before reading its targets)
            if (parse(o, args, kwargs, o.count <= kMaxParams ? where.of(k, o, targets) : nullptr)) {
                // Passed over, yet its arguments convert: nothing else took them.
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

}  // namespace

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
