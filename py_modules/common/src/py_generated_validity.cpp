// Validity check of generated static members.
#include "py_generated_validity.h"

namespace pygen {

bool invalidate(const PyHostState* state) {
    if (!state) {
        PyErr_NoMemory();
        return true;
    }
    if (!state->not_valid) return false;
    fn_raise_host_state(*state);
    return true;
}

}  // namespace pygen
