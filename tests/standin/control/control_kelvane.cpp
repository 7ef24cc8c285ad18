// Test-control interface for the runtime module (velmora_standin_kelvane.h).
#include <dlfcn.h>

#include <cstring>
#include <string>

#include "runtime/kelvane.h"
#include "standin.h"
#include "velmora_standin_kelvane.h"

using namespace velmora::standin;

namespace {

// The few interpreter functions these controls need, found in the process
// (the stand-in never includes Python.h).
struct PythonApi {
    void (*err_restore)(PyObject*, PyObject*, PyObject*) = nullptr;
    void (*inc_ref)(PyObject*) = nullptr;
    void (*dec_ref)(PyObject*) = nullptr;
    PyObject* (*object_type)(PyObject*) = nullptr;
    PyObject* (*get_traceback)(PyObject*) = nullptr;

    bool ok() const { return err_restore && inc_ref && dec_ref && object_type && get_traceback; }
};

template <typename F>
void find(F& target, const char* name) {
    target = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

const PythonApi& python() {
    static const PythonApi api = [] {
        PythonApi a;
        find(a.err_restore, "PyErr_Restore");
        find(a.inc_ref, "Py_IncRef");
        find(a.dec_ref, "Py_DecRef");
        find(a.object_type, "PyObject_Type");
        find(a.get_traceback, "PyException_GetTraceback");
        return a;
    }();
    return api;
}

// Makes `exception` the pending error; false when that is not possible.
bool set_pending(PyObject* exception, int with_traceback) {
    const PythonApi& py = python();
    if (!exception) return true;
    if (!py.ok()) return false;
    py.inc_ref(exception);
    PyObject* type = py.object_type(exception);
    PyObject* traceback = with_traceback ? py.get_traceback(exception) : nullptr;
    py.err_restore(type, exception, traceback);
    return true;
}

struct StringArg {
    int32_t length;
    int32_t kind;
    const void* data;
};

// Code points of a PEP 393 buffer as UTF-8, surrogates kept as code points.
std::string to_utf8(const StringArg& arg) {
    std::string out;
    for (int32_t i = 0; i < arg.length; ++i) {
        switch (arg.kind) {
            case 1: append_utf8(out, static_cast<const uint8_t*>(arg.data)[i]); break;
            case 2: append_utf8(out, static_cast<const uint16_t*>(arg.data)[i]); break;
            case 4: append_utf8(out, static_cast<const uint32_t*>(arg.data)[i]); break;
            default: return out;
        }
    }
    return out;
}

struct Caught {
    std::string text;
    int kind = 0;
};

Caught& caught() {
    static Caught* c = new Caught();
    return *c;
}

}  // namespace

extern "C" {

int velmora_standin_kelvane_gc_initialize_count(void) { return kelvane::gc_worker().initialize_count(); }

int velmora_standin_kelvane_gc_join_count(void) { return kelvane::gc_worker().join_count(); }

int velmora_standin_kelvane_gc_running(void) { return kelvane::gc_worker().running() ? 1 : 0; }

long long velmora_standin_kelvane_gil_taken_count(void) { return kelvane::gc_worker().gil_taken(); }

int velmora_standin_kelvane_gc_collect(int timeout_ms) {
    try {
        return kelvane::gc_worker().collect(timeout_ms) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

void* velmora_standin_kelvane_gil_callback(int index) { return kelvane::gil_callback_entry(index); }

int velmora_standin_kelvane_raise(const char* assembly, const char* type_name, const char* message,
                                  void* exception, int with_traceback) {
    try {
        Assembly* a = assembly ? find_assembly(assembly) : nullptr;
        auto callback = a ? reinterpret_cast<ExceptionCallback>(a->callback(Callback::exception)) : nullptr;
        if (!callback) return -1;
        PyObject* type_text = type_name ? a->make_str(utf8_to_utf16(type_name)) : nullptr;
        PyObject* message_text = message ? a->make_str(utf8_to_utf16(message)) : nullptr;
        if (!set_pending(static_cast<PyObject*>(exception), with_traceback)) return -1;
        callback(type_text, message_text);
        return 0;
    } catch (...) {
        return -1;
    }
}

int velmora_standin_kelvane_catch_and_clear(const char* assembly, void* exception, int with_traceback,
                                            int* holder_set) {
    try {
        using CatchAndClear = int32_t (*)(PyObject** holder, StringArg* text);
        Assembly* a = assembly ? find_assembly(assembly) : nullptr;
        auto callback = a ? reinterpret_cast<CatchAndClear>(a->callback(Callback::catch_and_clear)) : nullptr;
        if (!callback || (exception && !python().ok())) return -2;
        set_pending(static_cast<PyObject*>(exception), with_traceback);
        static int sentinel;
        PyObject* holder = &sentinel;
        StringArg text{-1, 0, nullptr};
        const int32_t result = callback(&holder, &text);
        if (holder_set) *holder_set = holder != &sentinel ? 1 : 0;
        if (result == 0 && holder != &sentinel) {
            caught().text = to_utf8(text);
            caught().kind = text.kind;
            if (python().dec_ref) python().dec_ref(holder);
        }
        return result;
    } catch (...) {
        return -2;
    }
}

const char* velmora_standin_kelvane_caught_text(void) { return caught().text.c_str(); }

int velmora_standin_kelvane_caught_kind(void) { return caught().kind; }

}  // extern "C"
