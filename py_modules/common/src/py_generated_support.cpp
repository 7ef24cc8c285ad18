#include "py_generated_support.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "py_descriptors.h"
#include "py_errors.h"
#include "py_identifiers.h"
#include "py_module_protocol.h"

namespace pygen {

// ------------------------------------------------------------------ arguments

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

// ------------------------------------------------------------------ results

PyObject* none_result() {
    if (PyErr_Occurred()) return nullptr;
    Py_RETURN_NONE;
}

PyObject* int_result(long value) { return PyErr_Occurred() ? nullptr : PyLong_FromLong(value); }

PyObject* uint_result(unsigned long value) { return PyErr_Occurred() ? nullptr : PyLong_FromUnsignedLong(value); }

PyObject* int64_result(long long value) { return PyErr_Occurred() ? nullptr : PyLong_FromLongLong(value); }

PyObject* uint64_result(unsigned long long value) {
    return PyErr_Occurred() ? nullptr : PyLong_FromUnsignedLongLong(value);
}

PyObject* bool_result(uint8_t value) { return PyErr_Occurred() ? nullptr : PyBool_FromLong(value != 0); }

PyObject* float_result(double value) { return PyErr_Occurred() ? nullptr : PyFloat_FromDouble(value); }

PyObject* object_result(PyObject* value) {
    if (PyErr_Occurred()) return nullptr;
    if (!value) Py_RETURN_NONE;
    return value;
}

bool setter_value(PyObject* value) {
    if (value) return true;
    PyErr_SetString(PyExc_TypeError, "can't delete attribute");
    return false;
}

int setter_result() { return PyErr_Occurred() ? -1 : 0; }

int init_result(PyObject* self, void* handle) {
    if (PyErr_Occurred()) return -1;
    fn_py_clr_object_store_handle(self, handle);
    return 0;
}

// ------------------------------------------------------------------ collections

Py_ssize_t length_result(int32_t count) { return PyErr_Occurred() ? -1 : count; }

bool item_index_fits(Py_ssize_t index) {
    if (index >= INT32_MIN && index <= INT32_MAX) return true;
    PyErr_SetString(PyExc_IndexError, "list index out of range");
    return false;
}

bool item_found(int32_t status) {
    if (status == 0) return true;
    if (status == 2) {
        PyErr_SetString(PyExc_IndexError, "list index out of range");
    } else if (!PyErr_Occurred()) {
        PyErr_Format(PyExc_SystemError, "item access failed with status %d", static_cast<int>(status));
    }
    return false;
}

PyObject* mp_subscript(PyObject* self, PyObject* key, PyObject* (*item)(PyObject*, Py_ssize_t),
                       PyObject* (*nocheck)(PyObject*, Py_ssize_t)) {
    const Py_ssize_t length = PyObject_Size(self);
    if (length < 0 && PyErr_Occurred()) return nullptr;
    if (PyIndex_Check(key)) {
        Py_ssize_t index = PyNumber_AsSsize_t(key, PyExc_IndexError);
        if (index == -1 && PyErr_Occurred()) return nullptr;
        if (index < 0) index += length;
        return item(self, index);
    }
    if (PySlice_Check(key)) {
        Py_ssize_t start, stop, step;
        if (PySlice_Unpack(key, &start, &stop, &step) < 0) return nullptr;
        const Py_ssize_t count = PySlice_AdjustIndices(length, &start, &stop, step);
        PyObject* list = PyList_New(count > 0 ? count : 0);
        if (!list) return nullptr;
        for (Py_ssize_t k = 0; k < count; ++k) {
            PyObject* value = nocheck(self, start + k * step);
            if (!value) {
                Py_DECREF(list);
                return nullptr;
            }
            PyList_SET_ITEM(list, k, value);
        }
        return list;
    }
    PyErr_Format(PyExc_TypeError, "list indices must be integers or slices, not %.200s", Py_TYPE(key)->tp_name);
    return nullptr;
}

// ------------------------------------------------------------------ validity

bool invalidate(const PyHostState* state) {
    if (!state) {
        PyErr_NoMemory();
        return true;
    }
    if (!state->not_valid) return false;
    fn_raise_host_state(*state);
    return true;
}

// ------------------------------------------------------------------ converters

namespace {

// Runs an assignability test: 1 / 0, or -1 with the error set (the binding
// error of a host that cannot ask, as TypeError).
template <typename Test, typename Arg>
int ask_assignable(Test assignable, Arg arg) {
    if (!assignable) return 0;
    std::string binding_error;
    int answer;
    try {
        answer = assignable(arg, &binding_error);
    } catch (...) {
        PyErr_NoMemory();
        return -1;
    }
    if (answer < 0 && !PyErr_Occurred()) PyErr_SetString(PyExc_TypeError, binding_error.c_str());
    return answer;
}

int refuse(PyObject* obj, const char* format) {
    PyErr_Format(PyExc_TypeError, format, Py_TYPE(obj)->tp_name);
    return 0;
}

}  // namespace

int class_to_clr(PyObject* obj, PyTypeObject* type, AssignableTest assignable, void** handle) {
    if (obj == Py_None) {
        *handle = nullptr;
        return 1;
    }
    if (PyObject_TypeCheck(obj, type)) {
        *handle = fn_clr_handle(obj);
        return 1;
    }
    if (!fn_is_object_has_host_markattr(obj)) return 0;
    const int answer = ask_assignable(assignable, fn_clr_handle(obj));
    if (answer == 1) *handle = fn_clr_handle(obj);
    return answer;
}

int class_converter(PyObject* obj, PyTypeObject* type, AssignableTest assignable, const char* format,
                    void** handle) {
    switch (class_to_clr(obj, type, assignable, handle)) {
    case 1:
        return 1;
    case 0:
        return refuse(obj, format);
    default:
        return 0;
    }
}

int interface_converter(PyObject* obj, PyTypeObject* type, VariantAssignableTest assignable, const char* format,
                        VariantArg* record) {
    if (obj == Py_None) {
        *record = VariantArg{0, nullptr};
        return 1;
    }
    int kind = kClrObjectHandle;
    if (Py_TYPE(obj) == type ||
        (fn_is_this_module_clr_instance(obj, &kind) && fn_contains_additional_ifc_markattr(obj, type))) {
        *record = VariantArg{Py_TYPE(obj) == type ? kClrObjectHandle : kind, fn_clr_handle(obj)};
        return 1;
    }
    if (!fn_is_instance_has_host_markattr(obj, &kind)) return refuse(obj, format);
    VariantArg candidate{kind, fn_clr_handle(obj)};
    switch (ask_assignable(assignable, &candidate)) {
    case 1:
        *record = candidate;
        return 1;
    case 0:
        return refuse(obj, format);
    default:
        return 0;
    }
}

int struct_converter(PyObject* obj, PyTypeObject* type, AssignableTest assignable, const char* format,
                     VariantArg* record) {
    if (Py_TYPE(obj) == type) {
        *record = VariantArg{kClrStructHandle, fn_clr_handle(obj)};
        return 1;
    }
    int kind = kClrObjectHandle;
    if (!fn_is_instance_has_host_markattr(obj, &kind)) return refuse(obj, format);
    switch (ask_assignable(assignable, fn_clr_handle(obj))) {
    case 1:
        *record = VariantArg{kind, fn_clr_handle(obj)};
        return 1;
    case 0:
        return refuse(obj, format);
    default:
        return 0;
    }
}

PyObject* interface_result(const PyObjectOutArg& result, PyTypeObject* interface) {
    PyObjectOutArg copy = result;
    return fn_conv_clr_ifcimpl_to_py_ifcimpl(&copy, interface);
}

// ------------------------------------------------------------------ type objects

PyTypeObject make_type(const char* name, HandleKind kind, PyTypeObject* base, PyMethodDef* methods,
                       PyGetSetDef* getset, initproc init, newfunc new_slot, richcmpfunc richcompare) {
    PyTypeObject t;
    std::memset(&t, 0, sizeof t);
    t.ob_base.ob_base.ob_refcnt = 1;
    t.tp_name = name;
    t.tp_basicsize = sizeof(PyClrObject);
    t.tp_itemsize = 0;
    const bool structure = kind == HandleKind::structure;
    t.tp_dealloc = structure ? wrapClrStruct_tp_dealloc : wrapClrObject_tp_dealloc;
    t.tp_repr = structure ? wrapClrStruct_str : wrapClrObject_str;
    t.tp_hash = structure ? wrapClrStruct_hash : wrapClrObject_hash;
    t.tp_flags = Py_TPFLAGS_DEFAULT;
    t.tp_richcompare = richcompare;
    t.tp_methods = methods;
    t.tp_getset = getset;
    t.tp_base = base;
    t.tp_init = init;
    t.tp_alloc = PyType_GenericAlloc;
    t.tp_new = new_slot;
    return t;
}

PyTypeObject with_slots(PyTypeObject type, PySequenceMethods* sequence, PyMappingMethods* mapping, getiterfunc iter,
                        iternextfunc iternext) {
    type.tp_as_sequence = sequence;
    type.tp_as_mapping = mapping;
    type.tp_iter = iter;
    type.tp_iternext = iternext;
    return type;
}

// ------------------------------------------------------------------ installers

EnumBuilder::~EnumBuilder() {
    Py_XDECREF(m_members);
    Py_XDECREF(m_int_enum);
}

bool EnumBuilder::start(bool host_not_valid, const std::string& host_error) {
    if (host_not_valid) {
        PyShlErr_EnumTypeInitialization(host_error.c_str(), m_spec.full_name);
        return false;
    }
    m_int_enum = PyShImport_ImportType("enum", PyWrpIdTypeName_IntEnum);
    if (!m_int_enum) return false;
    m_members = PyTuple_New(m_spec.count);
    return m_members != nullptr;
}

bool EnumBuilder::add(int index, long long value) {
    if (PyErr_Occurred()) return false;
    PyObject* pair = Py_BuildValue("(NN)", PyUnicode_FromString(m_spec.member_names[index]), PyLong_FromLongLong(value));
    if (!pair) return false;
    PyTuple_SET_ITEM(m_members, index, pair);
    return true;
}

PyObject* EnumBuilder::finish() {
    PyObject* name = PyUnicode_FromString(m_spec.name);
    if (!name) return nullptr;
    PyObject* result = nullptr;
    PyObject* positional = PyTuple_Pack(2, name, m_members);
    PyObject* keywords = Py_BuildValue("{ss}", "module", m_spec.module_name);
    if (positional && keywords) result = PyObject_Call(m_int_enum, positional, keywords);
    Py_XDECREF(keywords);
    Py_XDECREF(positional);
    Py_DECREF(name);
    return result;
}

// The installers write into the dictionary of a readied type: the type's
// attribute cache is invalidated after every write.
int install_static_fields(PyTypeObject* type, PyGetSetDef* rows) {
    for (PyGetSetDef* row = rows; row->name; ++row) {
        PyObject* descriptor = PyShDescr_NewStaticField(type, row);
        if (!descriptor || PyDict_SetItemString(type->tp_dict, row->name, descriptor) < 0) {
            Py_XDECREF(descriptor);
            PyType_Modified(type);
            PyShlErr_TypeInitializationInternalError(-1020, type->tp_name, row->name);
            return -1;
        }
        Py_DECREF(descriptor);
    }
    PyType_Modified(type);
    return 0;
}

int install_mixed_method(PyTypeObject* type, PyMethodDef* static_definition, PyMethodDef* instance_definition) {
    PyObject* descriptor = PyShDescr_NewMethod(type, static_definition, instance_definition);
    if (!descriptor || PyDict_SetItemString(type->tp_dict, instance_definition->ml_name, descriptor) < 0) {
        Py_XDECREF(descriptor);
        PyShlErr_TypeInitializationInternalError(-1020, type->tp_name, instance_definition->ml_name);
        return -1;
    }
    Py_DECREF(descriptor);
    PyType_Modified(type);
    return 0;
}

// ------------------------------------------------------------------ namespaces

namespace {

// The interface-marker setters take their types as variadic arguments: a
// fixed number is passed, of which the setter reads `count`.
constexpr int kMaxMarkers = 12;

bool set_markers(bool (*setter)(PyTypeObject*, int, ...), PyTypeObject* type, PyTypeObject* const* markers,
                 int count) {
    PyTypeObject* m[kMaxMarkers] = {};
    if (count > kMaxMarkers) {
        PyErr_SetString(PyExc_SystemError, "too many interface markers");
        return false;
    }
    for (int i = 0; i < count; ++i) m[i] = markers[i];
    return setter(type, count, m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11]);
}

// Adds a new reference of `value` to the module; the reference is released
// when the module refuses it.
bool add_to_module(PyObject* module, const char* name, PyObject* value) {
    Py_INCREF(value);
    if (PyModule_AddObject(module, name, value) == 0) return true;
    Py_DECREF(value);
    return false;
}

class NamespaceBuilder {
public:
    explicit NamespaceBuilder(const Namespace& ns) : m_ns(ns), m_name(ns.definition->m_name) {}

    PyObject* build() {
        m_module = PyModule_Create2(m_ns.definition, 1013);
        if (!m_module) return fail_module(-1003);
        if (!add_types() || !add_submodules() || !ready() || !add_enums() || !add_classes() || !add_values()) {
            Py_CLEAR(m_module);
            return nullptr;
        }
        return m_module;
    }

private:
    PyObject* fail_module(int code) {
        PyShlErr_ModuleInitializationInternalError(code, m_name);
        return nullptr;
    }
    bool fail_type(int code, const char* name) {
        PyShlErr_TypeInitializationInternalError(code, name);
        return false;
    }
    bool fail_type(int code, const char* first, const char* second) {
        PyShlErr_TypeInitializationInternalError(code, first, second);
        return false;
    }

    bool add_types() {
        for (int i = 0; i < m_ns.add_type_count; ++i)
            if (PyShModule_AddType(m_module, m_ns.add_types[i].type, m_ns.add_types[i].name) < 0) return false;
        return true;
    }

    bool add_submodules() {
        for (int i = 0; i < m_ns.submodule_count; ++i) {
            PyObject* sub = m_ns.submodules[i].init();
            if (!sub) return false;
            if (PyModule_AddObject(m_module, m_ns.submodules[i].attribute, sub) < 0) {
                const char* sub_name = PyModule_GetName(sub);
                if (!sub_name) sub_name = m_ns.submodules[i].attribute;
                PyShlErr_ModuleInitializationInternalError(-1002, m_name, sub_name);
                Py_DECREF(sub);
                return false;
            }
        }
        return true;
    }

    bool ready_type(PyTypeObject* type) {
        return PyType_Ready(type) == 0 || fail_type(-1015, type->tp_name);
    }

    bool ready() {
        for (int i = 0; i < m_ns.ready_first_count; ++i)
            if (!ready_type(m_ns.ready_first[i])) return false;
        for (int i = 0; i < m_ns.class_count; ++i)
            if (!ready_type(m_ns.classes[i].type)) return false;
        for (int i = 0; i < m_ns.value_count; ++i)
            if (!ready_type(m_ns.values[i].type)) return false;
        return true;
    }

    bool add_enums() {
        for (int i = 0; i < m_ns.enum_count; ++i) {
            const NsEnum& e = m_ns.enums[i];
            PyObject* type = e.build();
            if (!type) return fail_type(-1013, e.full_name);
            if (PyModule_AddObject(m_module, e.name, type) < 0) {
                Py_DECREF(type);
                return fail_type(-1014, m_name, e.full_name);
            }
        }
        return true;
    }

    // `full_name` is the module's name, a dot and the capsule's attribute.
    bool add_capsule(const char* full_name, void* first, void* second) {
        void** items = m_ns.capsule_items[m_capsules++];
        items[0] = first;
        items[1] = second;
        const char* attribute = full_name + std::strlen(m_name) + 1;
        PyObject* capsule = PyCapsule_New(items, full_name, nullptr);
        if (!capsule || PyModule_AddObject(m_module, attribute, capsule) < 0) {
            Py_XDECREF(capsule);
            PyShlErr_ModuleInitializationInternalError(-1012, m_name, full_name);
            return false;
        }
        return true;
    }

    bool add_classes() {
        for (int i = 0; i < m_ns.class_count; ++i) {
            const NsClass& c = m_ns.classes[i];
            PyTypeObject* type = c.type;
            if (fn_register_py_wrapper_type(c.registry_key, type) < 0) return fail_type(-1016, type->tp_name);
            if (c.additional_count != kAbsentMarkers &&
                !set_markers(fn_set_additional_ifcs_markattr, type, c.additional, c.additional_count))
                return fail_type(-1017, type->tp_name);
            if (c.implicit_count != kAbsentMarkers &&
                !set_markers(fn_set_implicit_ifcs_markattr, type, c.implicit, c.implicit_count))
                return fail_type(-1018, type->tp_name);
            const bool marked = c.host_marker == HandleKind::structure ? fn_set_stc_type_host_markattr(type)
                                                                       : fn_set_obj_type_host_markattr(type);
            if (!marked) return fail_type(-1016, type->tp_name);
            if (c.outer) {
                if (PyDict_SetItemString(c.outer->tp_dict, c.attribute, reinterpret_cast<PyObject*>(type)) < 0)
                    return fail_type(-1014, c.outer->tp_name, type->tp_name);
                PyType_Modified(c.outer);
            } else if (!add_to_module(m_module, c.attribute, reinterpret_cast<PyObject*>(type))) {
                return fail_type(-1014, m_name, type->tp_name);
            }
            if (c.installer && c.installer() < 0) return false;
            if (!add_capsule(c.capsule, c.py_to_clr, c.clr_to_py)) return false;
        }
        return true;
    }

    bool add_values() {
        for (int i = 0; i < m_ns.value_count; ++i) {
            const NsValue& v = m_ns.values[i];
            if (!add_to_module(m_module, v.attribute, reinterpret_cast<PyObject*>(v.type)))
                return fail_type(-1014, m_name, v.type->tp_name);
            if (v.installer && v.installer() < 0) return false;
            if (!add_capsule(v.capsule_v1, v.py_to_clr_v1, v.clr_to_py)) return false;
            if (!add_capsule(v.capsule, v.py_to_clr, v.clr_to_py)) return false;
        }
        return true;
    }

    const Namespace& m_ns;
    const char* m_name;
    PyObject* m_module = nullptr;
    int m_capsules = 0;
};

}  // namespace

PyObject* build_namespace(const Namespace& ns) {
    try {
        return NamespaceBuilder(ns).build();
    } catch (...) {
        PyErr_NoMemory();
        return nullptr;
    }
}

}  // namespace pygen
