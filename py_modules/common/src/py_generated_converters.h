// Python-to-.NET converters of generated classes, interfaces and structs.
#pragma once

#include <Python.h>

#include <string>

#include "py_clr_object.h"
#include "py_types_map.h"
#include "py_variant_convert.h"

namespace pygen {

// Core of a class's Python-to-.NET converter: 1 with the handle (None gives
// null; an instance of `type` or of a subtype its own handle; a host-marked
// wrapper of another type its handle when `assignable` accepts it); 0 when
// the object does not fit (no error set); -1 with an error (a .NET error
// while asking, or the binding error of a host that cannot ask).
using AssignableTest = int (*)(void* handle, std::string* binding_error);
int class_to_clr(PyObject* obj, PyTypeObject* type, AssignableTest assignable, void** handle);
// The "O&" converter built on it: 0 with TypeError `format` (one %s for the
// object's type name) when the object does not fit.
int class_converter(PyObject* obj, PyTypeObject* type, AssignableTest assignable, const char* format,
                    void** handle);

// Interface parameters fill a variant record {kind, handle}: None gives
// {0, null}; exactly the interface {0, handle}; a wrapper of this module whose
// type lists the interface in its own _additional_interfaces {its kind,
// handle}; a host-marked wrapper {marker kind, handle} when `assignable`
// accepts the record; anything else TypeError `format`.
using VariantAssignableTest = int (*)(VariantArg* record, std::string* binding_error);
int interface_converter(PyObject* obj, PyTypeObject* type, VariantAssignableTest assignable, const char* format,
                        VariantArg* record);
// A struct held by handle: exactly the type gives {1, handle}; a host-marked
// wrapper {marker kind, handle} when `assignable` accepts the handle;
// anything else, None included, TypeError `format`.
int struct_converter(PyObject* obj, PyTypeObject* type, AssignableTest assignable, const char* format,
                     VariantArg* record);
// An interface result: the registered type of the object when it lists the
// interface in _implicit_interfaces, else the interface; None for null.
PyObject* interface_result(const PyObjectOutArg& result, PyTypeObject* interface);

// The assignability test of a host class: 1 / 0, or -1 with the error set.
// A host that stopped binding before its test never calls it: the binding
// error is reported instead.
template <class Host>
int host_assignable(void* handle, std::string* binding_error) {
    auto* host = Host::get_instance();
    if (host->is_not_valid()) {
        if (Host::binding_interrupted()) throw std::bad_alloc();
        if (binding_error) *binding_error = host->error_msg();
        return -1;
    }
    bool assignable = host->is_assignable_to(handle);
    if (PyErr_Occurred()) return -1;
    return assignable ? 1 : 0;
}

// The same for an interface host, whose test takes the variant record.
template <class Host>
int host_variant_assignable(VariantArg* record, std::string* binding_error) {
    auto* host = Host::get_instance();
    if (host->is_not_valid()) {
        if (Host::binding_interrupted()) throw std::bad_alloc();
        if (binding_error) *binding_error = host->error_msg();
        return -1;
    }
    bool assignable = host->is_assignable_to(record);
    if (PyErr_Occurred()) return -1;
    return assignable ? 1 : 0;
}

}  // namespace pygen
