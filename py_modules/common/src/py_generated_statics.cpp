// Installer of static fields and mixed static/instance methods in a readied type.
#include "py_generated_statics.h"

#include "py_descriptors.h"
#include "py_errors.h"

namespace pygen {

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

}  // namespace pygen
