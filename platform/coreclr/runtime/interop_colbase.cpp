// Velmora.Tessfold.Interop.SiApiCollectionBase and
// SiApiReadOnlyCollectionBase: the base-class tests of the CollectionBase
// and ReadOnlyCollectionBase wrappers, and collections made from Python.
#include "runtime/interop.h"

using namespace velmora::standin;
using namespace velmora::standin::interop;

namespace {

template <unsigned Base>
void* create_from(Call& call, int32_t kind, PyObject* source) {
    return guarded<void*>(call, nullptr, [&] {
        auto read = collect(call.assembly, VariantArg{kind, source}, ReadAs::list);
        const char* type = Base == kCollectionBase ? "System.Collections.CollectionBase"
                                                   : "System.Collections.ReadOnlyCollectionBase";
        unsigned interfaces = Base | kEnumerable | kCollection | (Base == kCollectionBase ? kList : 0u);
        auto list = std::make_shared<ListObject>(type, interfaces);
        list->items() = std::move(read->items());
        return make_handle(list);
    });
}

template <unsigned Base>
void* create_from_py_list(Call& call, PyObject* list) {
    return create_from<Base>(call, kParamPython, list);
}

template <unsigned Base>
void* create_from_py_sequence(Call& call, PyObject* sequence) {
    return create_from<Base>(call, kParamSequence, sequence);
}

template <unsigned Base>
bool assignable(Call&, void* handle) {
    return handle_implements(handle, Base);
}

}  // namespace

VELMORA_SHIM_CLASS(interop_colbase, "Velmora.Tessfold.Interop.SiApiCollectionBase",
    VELMORA_SHIM("IsAssignableTo", assignable<kCollectionBase>),
    VELMORA_SHIM("CreateInstanceFromPyList", create_from_py_list<kCollectionBase>),
    VELMORA_SHIM("CreateInstanceFromPySequence", create_from_py_sequence<kCollectionBase>))

VELMORA_SHIM_CLASS(interop_rocolbase, "Velmora.Tessfold.Interop.SiApiReadOnlyCollectionBase",
    VELMORA_SHIM("IsAssignableTo", assignable<kReadOnlyCollectionBase>),
    VELMORA_SHIM("CreateInstanceFromPyList", create_from_py_list<kReadOnlyCollectionBase>),
    VELMORA_SHIM("CreateInstanceFromPySequence", create_from_py_sequence<kReadOnlyCollectionBase>))
