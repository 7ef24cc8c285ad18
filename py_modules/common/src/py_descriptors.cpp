#include "py_descriptors.h"

#include <cstddef>
#include <new>

#include "py_module_protocol.h"

namespace {

// ------------------------------------------------------------------ shared

PyObject* doc_or_none(const char* doc) {
    if (doc && *doc) return PyUnicode_FromString(doc);
    Py_RETURN_NONE;
}

const char* type_name_of(PyObject* obj) {
    return obj ? Py_TYPE(obj)->tp_name : Py_TYPE(Py_None)->tp_name;
}

PyObject* raise_needs_a_type(const char* name, PyObject* type_arg) {
    PyErr_Format(PyExc_TypeError, "descriptor '%s' needs a type, not '%s', as arg 2", name,
                 type_name_of(type_arg));
    return nullptr;
}

bool ensure_ready(PyTypeObject* type) {
    return (type->tp_flags & Py_TPFLAGS_READY) || PyShType_Ready(type) == 0;
}

// ------------------------------------------------------------------ _FieldDescrType

void field_dealloc(PyObject* self) {
    auto* d = reinterpret_cast<PyShFieldDescrObject*>(self);
    PyObject_GC_UnTrack(self);
    Py_XDECREF(d->owner);
    PyObject_GC_Del(self);
}

int field_traverse(PyObject* self, visitproc visit, void* arg) {
    Py_VISIT(reinterpret_cast<PyShFieldDescrObject*>(self)->owner);
    return 0;
}

PyObject* field_repr(PyObject* self) {
    auto* d = reinterpret_cast<PyShFieldDescrObject*>(self);
    return PyUnicode_FromFormat("<attribute '%s' of '%s' objects>", d->definition->name,
                                d->owner->tp_name);
}

// The same value through the class and through any instance; __get__ with the
// instance alone reads it through the instance's type.
PyObject* field_descr_get(PyObject* self, PyObject* obj, PyObject* type) {
    auto* d = reinterpret_cast<PyShFieldDescrObject*>(self);
    if (!type && obj) type = reinterpret_cast<PyObject*>(Py_TYPE(obj));
    if (!type || !PyType_Check(type)) return raise_needs_a_type(d->definition->name, type);
    return d->definition->get(nullptr, d->definition->closure);
}

PyObject* field_get_doc(PyObject* self, void*) {
    return doc_or_none(reinterpret_cast<PyShFieldDescrObject*>(self)->definition->doc);
}

PyGetSetDef field_getset[] = {
    {const_cast<char*>("__doc__"), field_get_doc, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// ------------------------------------------------------------------ _MixMethodDescrType

void mix_dealloc(PyObject* self) {
    auto* d = reinterpret_cast<PyShMixMethodDescrObject*>(self);
    PyObject_GC_UnTrack(self);
    Py_XDECREF(d->owner);
    Py_XDECREF(d->class_method);
    PyObject_GC_Del(self);
}

int mix_traverse(PyObject* self, visitproc visit, void* arg) {
    auto* d = reinterpret_cast<PyShMixMethodDescrObject*>(self);
    Py_VISIT(d->owner);
    Py_VISIT(d->class_method);
    return 0;
}

PyObject* mix_repr(PyObject* self) {
    auto* d = reinterpret_cast<PyShMixMethodDescrObject*>(self);
    return PyUnicode_FromFormat("<method '%s' of '%s' objects>", d->instance_definition->ml_name,
                                d->owner->tp_name);
}

// On the class: the static form (made once); on an instance: a new method
// bound to it.
PyObject* mix_descr_get(PyObject* self, PyObject* obj, PyObject* type) {
    auto* d = reinterpret_cast<PyShMixMethodDescrObject*>(self);
    const char* name = d->instance_definition->ml_name;
    if (!obj) {
        if (!type || !PyType_Check(type)) return raise_needs_a_type(name, type);
        Py_INCREF(d->class_method);
        return d->class_method;
    }
    if (!PyObject_TypeCheck(obj, d->owner)) {
        PyErr_Format(PyExc_TypeError, "descriptor '%s' for '%.100s' objects doesn't apply to a '%.100s' object",
                     name, d->owner->tp_name, Py_TYPE(obj)->tp_name);
        return nullptr;
    }
    return PyShCMethod_New(d->owner, d->instance_definition, obj);
}

PyObject* mix_get_doc(PyObject* self, void*) {
    return doc_or_none(reinterpret_cast<PyShMixMethodDescrObject*>(self)->instance_definition->ml_doc);
}

PyGetSetDef mix_getset[] = {
    {const_cast<char*>("__doc__"), mix_get_doc, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

// ------------------------------------------------------------------ _MethodObjectType

// Calls a METH_NOARGS function the way its signature says: (self, NULL).
PyObject* call_noargs(PyShCMethodObject* m) {
    return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(m->definition->ml_meth))(m->self, nullptr);
}

PyObject* call_with_args(PyShCMethodObject* m, PyObject* args, PyObject* kwargs) {
    auto fn = reinterpret_cast<PyCFunctionWithKeywords>(reinterpret_cast<void (*)()>(m->definition->ml_meth));
    return fn(m->self, args, kwargs);
}

bool check_no_arguments(PyShCMethodObject* m, Py_ssize_t given, bool has_keywords) {
    if (given != 0) {
        PyErr_Format(PyExc_TypeError, "%.200s() takes no arguments (%zd given)", m->definition->ml_name, given);
        return false;
    }
    if (has_keywords) {
        PyErr_Format(PyExc_TypeError, "%.200s() takes no keyword arguments", m->definition->ml_name);
        return false;
    }
    return true;
}

PyObject* call_noargs_handler(PyShCMethodObject* m, PyObject* args, PyObject* kwargs) {
    bool has_keywords = kwargs && PyDict_Check(kwargs) && PyDict_Size(kwargs) != 0;
    if (!check_no_arguments(m, PyTuple_GET_SIZE(args), has_keywords)) return nullptr;
    return call_noargs(m);
}

#if defined(VELMORA_METHOD_VECTORCALL)

PyObject* method_vectorcall_noargs(PyObject* self, PyObject* const*, size_t nargsf, PyObject* kwnames) {
    auto* m = reinterpret_cast<PyShCMethodObject*>(self);
    bool has_keywords = kwnames && PyTuple_GET_SIZE(kwnames) != 0;
    if (!check_no_arguments(m, PyVectorcall_NARGS(nargsf), has_keywords)) return nullptr;
    if (Py_EnterRecursiveCall(" while calling a mixed mode object")) return nullptr;
    PyObject* result = call_noargs(m);
    Py_LeaveRecursiveCall();
    return result;
}

// Reached for METH_VARARGS definitions (no vectorcall entry) and for direct
// calls of the type's __call__.
PyObject* method_call(PyObject* self, PyObject* args, PyObject* kwargs) {
    auto* m = reinterpret_cast<PyShCMethodObject*>(self);
    if (m->definition->ml_flags & METH_NOARGS) return call_noargs_handler(m, args, kwargs);
    return call_with_args(m, args, kwargs);
}

#else

PyObject* method_call(PyObject* self, PyObject* args, PyObject* kwargs) {
    auto* m = reinterpret_cast<PyShCMethodObject*>(self);
    return m->call(m, args, kwargs);
}

#endif

void method_dealloc(PyObject* self) {
    auto* m = reinterpret_cast<PyShCMethodObject*>(self);
    PyObject_GC_UnTrack(self);
    if (m->weakreflist) PyObject_ClearWeakRefs(self);
    Py_XDECREF(m->owner);
    Py_XDECREF(m->self);
    PyObject_GC_Del(self);
}

int method_traverse(PyObject* self, visitproc visit, void* arg) {
    auto* m = reinterpret_cast<PyShCMethodObject*>(self);
    Py_VISIT(m->owner);
    Py_VISIT(m->self);
    return 0;
}

Py_hash_t method_hash(PyObject* self) {
    auto* m = reinterpret_cast<PyShCMethodObject*>(self);
    Py_hash_t x = m->self ? _Py_HashPointer(m->self) : 0;
    Py_hash_t y = _Py_HashPointer(reinterpret_cast<void*>(m->definition->ml_meth));
    x ^= y;
    return x == -1 ? -2 : x;
}

PyObject* method_richcompare(PyObject* a, PyObject* b, int op) {
    if ((op != Py_EQ && op != Py_NE) || Py_TYPE(a) != &PyShCMethodType || Py_TYPE(b) != &PyShCMethodType)
        Py_RETURN_NOTIMPLEMENTED;
    auto* x = reinterpret_cast<PyShCMethodObject*>(a);
    auto* y = reinterpret_cast<PyShCMethodObject*>(b);
    bool equal = x->self == y->self && x->definition->ml_meth == y->definition->ml_meth;
    return PyBool_FromLong(equal == (op == Py_EQ));
}

PyObject* method_repr(PyObject* self) {
    auto* m = reinterpret_cast<PyShCMethodObject*>(self);
    if (m->self)
        return PyUnicode_FromFormat("<extension method %s of %s object at %p>", m->definition->ml_name,
                                    Py_TYPE(m->self)->tp_name, m->self);
    return PyUnicode_FromFormat("<extension function %s>", m->definition->ml_name);
}

PyObject* method_get_doc(PyObject* self, void*) {
    return doc_or_none(reinterpret_cast<PyShCMethodObject*>(self)->definition->ml_doc);
}

PyGetSetDef method_getset[] = {
    {const_cast<char*>("__doc__"), method_get_doc, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

constexpr int kCallConvention = METH_VARARGS | METH_KEYWORDS | METH_NOARGS | METH_O | METH_FASTCALL;

#if defined(VELMORA_METHOD_VECTORCALL)
constexpr unsigned long kMethodFlags = Py_TPFLAGS_DEFAULT | Py_TPFLAGS_HAVE_GC | Py_TPFLAGS_HAVE_VECTORCALL;
#else
constexpr unsigned long kMethodFlags = Py_TPFLAGS_DEFAULT | Py_TPFLAGS_HAVE_GC;
#endif

}  // namespace

PyTypeObject PyShFieldDescrType = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = "_FieldDescrType",
    .tp_basicsize = sizeof(PyShFieldDescrObject),
    .tp_dealloc = field_dealloc,
    .tp_repr = field_repr,
    .tp_flags = Py_TPFLAGS_DEFAULT | Py_TPFLAGS_HAVE_GC,
    .tp_traverse = field_traverse,
    .tp_getset = field_getset,
    .tp_descr_get = field_descr_get,
};

PyTypeObject PyShMixMethodDescrType = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = "_MixMethodDescrType",
    .tp_basicsize = sizeof(PyShMixMethodDescrObject),
    .tp_dealloc = mix_dealloc,
    .tp_repr = mix_repr,
    .tp_flags = Py_TPFLAGS_DEFAULT | Py_TPFLAGS_HAVE_GC,
    .tp_traverse = mix_traverse,
    .tp_getset = mix_getset,
    .tp_descr_get = mix_descr_get,
};

PyTypeObject PyShCMethodType = {
    PyVarObject_HEAD_INIT(nullptr, 0)
    .tp_name = "_MethodObjectType",
    .tp_basicsize = sizeof(PyShCMethodObject),
    .tp_dealloc = method_dealloc,
#if defined(VELMORA_METHOD_VECTORCALL)
    .tp_vectorcall_offset = offsetof(PyShCMethodObject, call),
#endif
    .tp_repr = method_repr,
    .tp_hash = method_hash,
    .tp_call = method_call,
    .tp_flags = kMethodFlags,
    .tp_traverse = method_traverse,
    .tp_richcompare = method_richcompare,
    .tp_weaklistoffset = offsetof(PyShCMethodObject, weakreflist),
    .tp_getset = method_getset,
};

int PyShDescr_SetModuleName(const char* module_name) {
    try {
        const char* field_name = fn_module_member_name(module_name, "._FieldDescrType");
        const char* mix_name = fn_module_member_name(module_name, "._MixMethodDescrType");
        const char* method_name = fn_module_member_name(module_name, "._MethodObjectType");
        PyShFieldDescrType.tp_name = field_name;
        PyShMixMethodDescrType.tp_name = mix_name;
        PyShCMethodType.tp_name = method_name;
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
        return -1;
    }
    return 0;
}

PyObject* PyShDescr_NewStaticField(PyTypeObject* owner, PyGetSetDef* definition) {
    if (!definition || !definition->name || !definition->get) {
        PyErr_SetString(PyExc_SystemError, "static field descriptor without a name or a getter");
        return nullptr;
    }
    if (!ensure_ready(&PyShFieldDescrType)) return nullptr;
    auto* d = PyObject_GC_New(PyShFieldDescrObject, &PyShFieldDescrType);
    if (!d) return nullptr;
    Py_INCREF(owner);
    d->owner = owner;
    d->definition = definition;
    PyObject_GC_Track(d);
    return reinterpret_cast<PyObject*>(d);
}

PyObject* PyShDescr_NewMethod(PyTypeObject* owner, PyMethodDef* static_definition,
                              PyMethodDef* instance_definition) {
    if (!instance_definition || !instance_definition->ml_name) {
        PyErr_SetString(PyExc_SystemError, "mixed method descriptor without an instance method");
        return nullptr;
    }
    if (!ensure_ready(&PyShMixMethodDescrType)) return nullptr;
    PyObject* class_method = PyShCMethod_New(owner, static_definition, nullptr);
    if (!class_method) return nullptr;
    auto* d = PyObject_GC_New(PyShMixMethodDescrObject, &PyShMixMethodDescrType);
    if (!d) {
        Py_DECREF(class_method);
        return nullptr;
    }
    Py_INCREF(owner);
    d->owner = owner;
    d->class_method = class_method;
    d->instance_definition = instance_definition;
    PyObject_GC_Track(d);
    return reinterpret_cast<PyObject*>(d);
}

PyObject* PyShCMethod_New(PyTypeObject* owner, PyMethodDef* definition, PyObject* self) {
    int convention = definition ? (definition->ml_flags & kCallConvention) : 0;
    bool noargs = convention == METH_NOARGS;
    if (!definition || !definition->ml_meth || (!noargs && convention != (METH_VARARGS | METH_KEYWORDS))) {
        PyErr_Format(PyExc_SystemError, "%s: unsupported calling convention of a mixed mode method",
                     definition && definition->ml_name ? definition->ml_name : "<null>");
        return nullptr;
    }
    if (!ensure_ready(&PyShCMethodType)) return nullptr;
    auto* m = PyObject_GC_New(PyShCMethodObject, &PyShCMethodType);
    if (!m) return nullptr;
    m->definition = definition;
    Py_XINCREF(self);
    m->self = self;
    m->weakreflist = nullptr;
    Py_INCREF(owner);
    m->owner = owner;
#if defined(VELMORA_METHOD_VECTORCALL)
    m->call = noargs ? method_vectorcall_noargs : nullptr;
#else
    m->call = noargs ? call_noargs_handler : call_with_args;
#endif
    PyObject_GC_Track(m);
    return reinterpret_cast<PyObject*>(m);
}

bool fn_check_args_count_out_of_range(Py_ssize_t given, const char* name, int minimum, int maximum) {
    if (minimum <= given && given <= maximum) return false;
    const char* how = minimum == maximum ? "exactly" : given < minimum ? "at least" : "at most";
    int bound = given < minimum ? minimum : maximum;
    PyErr_Format(PyExc_TypeError, "%.150s%s takes %s %d argument%s (%zd given)", name ? name : "function",
                 name ? "()" : "", how, bound, bound == 1 ? "" : "s", given);
    return true;
}

bool fn_conv_py_obj_to_ssize_t(PyObject* obj, Py_ssize_t* out) {
    if (!PyIndex_Check(obj)) {
        PyErr_Format(PyExc_TypeError, "argument should be integer or None, not '%.200s'", Py_TYPE(obj)->tp_name);
        return false;
    }
    Py_ssize_t value = PyNumber_AsSsize_t(obj, PyExc_OverflowError);
    if (value == -1 && PyErr_Occurred()) return false;
    *out = value;
    return true;
}

bool fn_conv_py_optional_to_ssize_t(PyObject* args, Py_ssize_t* out) {
    PyObject* item = PyTuple_GET_ITEM(args, 0);
    if (item == Py_None) return true;
    return fn_conv_py_obj_to_ssize_t(item, out);
}
