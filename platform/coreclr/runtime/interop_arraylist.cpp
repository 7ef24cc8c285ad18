// Velmora.Tessfold.Interop.SiApiArrayList: a System.Collections.ArrayList of
// System.Object values, as the array-list wrapper drives it: the shared list
// shims, with slice deletion taking a contiguous run (step -1) by its lowest
// index, and EnsureCapacity.

#include "runtime/interop_streams.h"

using namespace velmora::standin;
using namespace velmora::standin::interop;

namespace {

std::shared_ptr<ListObject> array_list(void* handle) {
    auto list = list_object(handle);
    if (!list->implements(kArrayList))
        throw DotNetException{"System.InvalidCastException", "Unable to cast object of type '" + list->type_name() +
                                                                 "' to type 'System.Collections.ArrayList'."};
    return list;
}

using List = ListShims<array_list>;

// Only checked: the items of the stand-in's lists grow as they are added.
void ensure_capacity(Call& call, void* handle, int32_t count) {
    guarded<int>(call, 0, [&] {
        array_list(handle);
        if (count < 0)
            throw DotNetException{"System.ArgumentOutOfRangeException", "Non-negative number required. (Parameter 'capacity')"};
        return 0;
    });
}

bool assignable(Call&, void* handle) { return handle_implements(handle, kArrayList); }

void* create_from(Call& call, int32_t kind, PyObject* source) {
    return guarded<void*>(call, nullptr, [&] {
        auto items = collect(call.assembly, VariantArg{kind, source}, ReadAs::list);
        auto list = new_array_list();
        list->items() = items->items();
        return make_handle(list);
    });
}

void* create_from_py_list(Call& call, PyObject* list) { return create_from(call, kParamPython, list); }
void* create_from_py_sequence(Call& call, PyObject* sequence) { return create_from(call, kParamSequence, sequence); }

}  // namespace

VELMORA_SHIM_CLASS(interop_arraylist, "Velmora.Tessfold.Interop.SiApiArrayList",
    VELMORA_SHIM("SqLength", List::length),
    VELMORA_SHIM("Add", List::add),
    VELMORA_SHIM("Remove", List::remove),
    VELMORA_SHIM("Clear", List::clear),
    VELMORA_SHIM("SqContains", List::contains),
    VELMORA_SHIM("SqGetItem", List::get_item),
    VELMORA_SHIM("SqGetItemNoCheck", List::get_item_nocheck),
    VELMORA_SHIM("SqSetItem", List::set_item),
    VELMORA_SHIM("SqSetItemNoChek", List::set_item_nocheck),
    VELMORA_SHIM("Insert", List::insert),
    VELMORA_SHIM("RemoveAt", List::remove_at),
    VELMORA_SHIM("Pop", List::pop),
    VELMORA_SHIM("SqInplaceConcat", List::inplace_concat),
    VELMORA_SHIM("SqInplaceRepeat", List::inplace_repeat),
    VELMORA_SHIM("MpSetItems", List::set_items),
    VELMORA_SHIM("MpRemoveItems", List::remove_items<true>),
    VELMORA_SHIM("Reverse", List::reverse),
    VELMORA_SHIM("Sort", List::sort),
    VELMORA_SHIM("IndexBy", List::index_by),
    VELMORA_SHIM("CountOf", List::count_of),
    VELMORA_SHIM("EnsureCapacity", ensure_capacity),
    VELMORA_SHIM("IsAssignableTo", assignable),
    VELMORA_SHIM("CreateInstanceFromPyList", create_from_py_list),
    VELMORA_SHIM("CreateInstanceFromPySequence", create_from_py_sequence))
