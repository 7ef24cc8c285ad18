// Velmora.Tessfold.Interop.ObjectHost: string form, hash, equality and
// disposal of .NET objects and structs.
#include "standin.h"

using namespace velmora::standin;

namespace {

int32_t to_string_of(Call& call, void* handle, PyObject** out) {
    ObjectPtr object = deref(handle);
    if (!out) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'result')"};
    PyObject* text = call.make_str(object->to_string());
    if (!text) return 0;  // the builder failed: its Python error is pending
    *out = text;
    return 1;
}

int32_t hash_of(Call&, void* handle) { return deref(handle)->hash_code(); }
int32_t hash_of_struct(Call&, void* handle) { return deref(handle)->value_hash_code(); }

// a.Equals(null) is false; a null `a` is a NullReferenceException.
bool equals_of(Call&, void* left, void* right) {
    ObjectPtr a = deref(left);
    if (!right) return false;
    return a->equals(*deref(right));
}

// Structs compare by value.
bool equals_of_struct(Call&, void* left, void* right) {
    ObjectPtr a = deref(left);
    if (!right) return false;
    return a->value_equals(*deref(right));
}

void dispose(Call&, void* handle) { deref(handle)->dispose(); }

}  // namespace

VELMORA_SHIM_CLASS(object_host, "Velmora.Tessfold.Interop.ObjectHost",
    VELMORA_SHIM("ToStringOfObj", to_string_of),
    VELMORA_SHIM("ToStringOfStc", to_string_of),
    VELMORA_SHIM("GetHashOfObj", hash_of),
    VELMORA_SHIM("GetHashOfStc", hash_of_struct),
    VELMORA_SHIM("IsEqualsOfObj", equals_of),
    VELMORA_SHIM("IsEqualsOfStc", equals_of_struct),
    VELMORA_SHIM("Dispose", dispose))
