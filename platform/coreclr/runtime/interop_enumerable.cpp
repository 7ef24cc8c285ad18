// Velmora.Tessfold.Interop.SiApiEnumerable, SiApiEnumerator and
// SiApiDisposable: enumeration of .NET collections and the interface tests
// of the enumerable, enumerator and disposable wrappers.
#include "runtime/interop.h"

using namespace velmora::standin;
using namespace velmora::standin::interop;

namespace {

bool assignable(const VariantArg* arg, unsigned interfaces) {
    return arg && (arg->kind == kParamObject || arg->kind == kParamStruct) && handle_implements(arg->value, interfaces);
}

int32_t get_enumerator(Call& call, void* handle, PyObjectOutArg* out) {
    return guarded<int32_t>(call, -1, [&] {
        auto enumerator = std::make_shared<EnumeratorObject>(enumerable_list(deref(handle)));
        out->type_key = enumerator->type_key();
        out->handle = make_handle(enumerator);
        return 0;
    });
}

void* create_from_py_iterable(Call& call, PyObject* iterable) {
    return guarded<void*>(call, nullptr, [&] {
        return make_handle(collect(call.assembly, VariantArg{kParamPython, iterable}, ReadAs::enumerable));
    });
}

bool enumerable_assignable(Call&, VariantArg* arg) { return assignable(arg, kEnumerable); }

int32_t move_next(Call& call, void* handle, PyObject** item) {
    return guarded<int32_t>(call, -1, [&] {
        auto enumerator = std::dynamic_pointer_cast<EnumeratorObject>(deref(handle));
        if (!enumerator)
            throw DotNetException{"System.InvalidCastException", "Unable to cast object to type 'System.Collections.IEnumerator'."};
        Value next;
        if (!enumerator->move_next(next)) return 1;
        *item = value_to_python(call.assembly, next);
        return 0;
    });
}

bool enumerator_assignable(Call&, VariantArg* arg) { return assignable(arg, kEnumerator); }

bool disposable_assignable(Call&, VariantArg* arg) { return assignable(arg, kDisposable); }

}  // namespace

VELMORA_SHIM_CLASS(interop_enumerable, "Velmora.Tessfold.Interop.SiApiEnumerable",
    VELMORA_SHIM("GetEnumerator", get_enumerator),
    VELMORA_SHIM("CreateInstanceFromPyIterable", create_from_py_iterable),
    VELMORA_SHIM("IsAssignableTo", enumerable_assignable))

VELMORA_SHIM_CLASS(interop_enumerator, "Velmora.Tessfold.Interop.SiApiEnumerator",
    VELMORA_SHIM("MoveNext", move_next),
    VELMORA_SHIM("IsAssignableTo", enumerator_assignable))

VELMORA_SHIM_CLASS(interop_disposable, "Velmora.Tessfold.Interop.SiApiDisposable",
    VELMORA_SHIM("IsAssignableTo", disposable_assignable))
