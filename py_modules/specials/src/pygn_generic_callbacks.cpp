/*
 * Converts one byte-array item for the readers and releases an acquired buffer on failure, leaving
 * .NET nothing to free.
 */
#include "pygn_generic_callbacks.h"

namespace pygn {

int read_bytes_item(PyObject* obj, Py_buffer* view, PyBytesArg* info) {
    if (fn_conv_py_bytes_to_clr_bytes_value(obj, view, info) == 1) return 1;
    if (info->acquired) {
        PyBuffer_Release(view);
        info->acquired = 0;
        info->length = -1;
        info->data = nullptr;
    }
    return 0;
}

}  // namespace pygn
