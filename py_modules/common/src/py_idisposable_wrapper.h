#pragma once

// _IDisposableWrapper: a .NET IDisposable, usable as a context manager.

#include <Python.h>

#include <string>

#include "host_class.h"
#include "interop_args.h"

// "Velmora.Tessfold.Interop.SiApiDisposable". Its assembly is read once,
// while binding.
class PyHost_ph_Disposable : public HostSingleton<PyHost_ph_Disposable> {
public:
    static constexpr const char* shim_type_name = "Velmora.Tessfold.Interop.SiApiDisposable";

    bool is_assignable_to(VariantArg* arg) const { return m_is_assignable_to(arg); }

    bool is_not_valid() const { return m_not_valid; }
    const std::string& error_msg() const { return m_error; }

private:
    friend class HostSingleton<PyHost_ph_Disposable>;
    PyHost_ph_Disposable();

    HostDelegate<bool(VariantArg*)> m_is_assignable_to;
    bool m_not_valid = false;
    std::string m_error;
};

extern PyTypeObject wrpPye_tyds_IDisposableWrapper;

bool wrpPye_is_not_valid_idisposable(std::string& error);
int wrpPye_conv_py_to_clr_idisposable(PyObject* value, VariantArg* out);

// __enter__: the object itself. __exit__(*args): disposes the .NET object
// (the handle stays owned until deallocation) and returns None, so an
// exception that ended the with-block propagates.
PyObject* wrpPye_bltp_idisposable_enter(PyObject* self, PyObject* unused);
PyObject* wrpPye_bltp_idisposable_exit(PyObject* self, PyObject* args);
