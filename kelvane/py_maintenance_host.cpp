#include "py_maintenance_host.h"

#include <cstddef>
#include <cstdint>

#include "gen_kelvane_hosts.h"
#include "py_errors.h"
#include "py_identifiers.h"
#include "py_module_init.h"
#include "py_module_protocol.h"

namespace kelvane {

// GIL callbacks: .NET keeps one int32 of state per acquisition.
static_assert(sizeof(PyGILState_STATE) <= sizeof(int32_t), "GIL state must fit the .NET buffer");

int32_t fn_get_py_gil_state_state_size() noexcept { return sizeof(int32_t); }
void fn_py_gil_state_ensure(int32_t* state) noexcept { *state = static_cast<int32_t>(PyGILState_Ensure()); }
void fn_py_gil_state_release(int32_t* state) noexcept {
    PyGILState_Release(static_cast<PyGILState_STATE>(*state));
}

void* m_py_gil_callbacks[3] = {
    reinterpret_cast<void*>(fn_get_py_gil_state_state_size),
    reinterpret_cast<void*>(fn_py_gil_state_ensure),
    reinterpret_cast<void*>(fn_py_gil_state_release),
};

// The shutdown trigger: an object that is never collected; weakref.finalize
// calls _shutdown_ for it at interpreter exit.
struct PyShFinalizeTrigger {
    PyObject_HEAD
    PyObject* weakreflist;
};

void trigger_dealloc(PyObject* self) {
    if (reinterpret_cast<PyShFinalizeTrigger*>(self)->weakreflist) PyObject_ClearWeakRefs(self);
    Py_TYPE(self)->tp_free(self);
}

PyTypeObject make_trigger_type() {
    PyTypeObject type = {PyVarObject_HEAD_INIT(nullptr, 0)};
    type.tp_name = "velmora.kelvane._PyFinalizeTriggerType";
    type.tp_basicsize = sizeof(PyShFinalizeTrigger);
    type.tp_dealloc = trigger_dealloc;
    type.tp_flags = Py_TPFLAGS_DEFAULT;
    type.tp_weaklistoffset = offsetof(PyShFinalizeTrigger, weakreflist);
    return type;
}

PyTypeObject PyShFinalizeTriggerType = make_trigger_type();

// Called by weakref.finalize at interpreter exit; the GIL is released while
// the GC host finishes, since its threads may need it until then.
PyObject* _shutdown_(PyObject*, PyObject*) {
    PyThreadState* thread = PyEval_SaveThread();
    try {
        KelvaneHost::get_instance()->Join();
    } catch (...) {
        // Nothing below throws once the host is bound; keep C++ out of CPython regardless.
    }
    PyEval_RestoreThread(thread);
    Py_RETURN_NONE;
}

PyMethodDef shutdown_definition = {"_shutdown_", _shutdown_, METH_VARARGS, nullptr};

PyObject* new_shutdown_function(PyObject* trigger) {
#if PY_VERSION_HEX >= 0x03090000
    return PyCMethod_New(&shutdown_definition, nullptr, trigger, nullptr);
#else
    return PyCFunction_NewEx(&shutdown_definition, nullptr, trigger);
#endif
}

// Kept for the life of the process.
PyObject* shutdown_trigger = nullptr;

int fail_with(const char* text) {
    PyErr_SetString(PyExc_TypeError, text);
    return -1;
}

// Steps from readying the trigger type on; the caller joins the GC host when
// they fail.
int arrange_shutdown(PyObject* module) {
    PyTypeObject* type = &PyShFinalizeTriggerType;
    if (PyShType_Ready(type) < 0) {
        PyShlErr_TypeInitializationInternalError(-1015, type->tp_name);
        return -1;
    }
    if (module_init::add_ref(module, "_PyFinalizeTriggerType", reinterpret_cast<PyObject*>(type)) < 0) {
        PyShlErr_TypeInitializationInternalError(-1014, PyModule_GetName(module), type->tp_name);
        return -1;
    }
    PyObject* weakref = PyImport_ImportModule("weakref");
    if (!weakref) {
        PyShlErr_UnableToImportModule("weakref");
        return -1;
    }
    PyObject* trigger = PyType_GenericAlloc(type, 0);
    if (!trigger) {
        Py_DECREF(weakref);
        PyShlErr_ChainOrFormat(PyExc_TypeError, "can't create signal object for clr host shutdown");
        return -1;
    }
    PyObject* shutdown = new_shutdown_function(trigger);
    if (!shutdown) {
        Py_DECREF(trigger);
        Py_DECREF(weakref);
        PyShlErr_ChainOrFormat(PyExc_TypeError, "can't create shutdown func for clr host shutdown");
        return -1;
    }
    PyObject* finalizer = PyObject_CallMethodObjArgs(weakref, PyWrpIdWeakref_Finalize, trigger, shutdown, nullptr);
    Py_DECREF(shutdown);
    Py_DECREF(weakref);
    if (!finalizer) {
        Py_DECREF(trigger);
        PyShlErr_ChainOrFormat(PyExc_TypeError, "can't create weakref.finalizer for clr host shutdown");
        return -1;
    }
    Py_DECREF(finalizer);
    shutdown_trigger = trigger;
    return 0;
}

}  // namespace kelvane

int initialize_maintenance_host(PyObject* module) {
    using namespace kelvane;
#if PY_VERSION_HEX < 0x03070000
    if (!PyEval_ThreadsInitialized()) {
        if (!PyGILState_Check()) {
            PyErr_SetString(PyExc_ImportError,
                            "Can't start post-finaliztion process. Can't initialize the global interpreter "
                            "lock. The current thread is not main/single interpreter thread.");
            return -1;
        }
        PyEval_InitThreads();
    }
#endif
    PyGilHost* gil_host = PyGilHost::get_instance();
    if (gil_host->is_not_valid()) return fail_with(gil_host->error_msg().c_str());
    gil_host->set_py_gil_callbacks(m_py_gil_callbacks);
    if (PyErr_Occurred()) return -1;

    KelvaneHost* gc_host = KelvaneHost::get_instance();
    if (gc_host->is_not_valid()) return fail_with(gc_host->error_msg().c_str());
    gc_host->Initialize();
    if (PyErr_Occurred() || arrange_shutdown(module) < 0) {
        Py_XDECREF(_shutdown_(nullptr, nullptr));  // joins the GC host, the GIL released
        return -1;
    }
    return 0;
}
