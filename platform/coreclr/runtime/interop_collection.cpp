// Velmora.Tessfold.Interop.SiApiCntCollection and SiApiCntList: a .NET
// collection or list of System.Object values, as the ICollection and IList
// wrappers drive it. The IList methods are the shared list shims (Python
// positions; slice deletion from the highest index downwards).
#include "runtime/interop.h"
#include "gen/shim_support.h"

using namespace velmora::standin;
using namespace velmora::standin::interop;

namespace {

[[noreturn]] void invalid_cast(const ListObject& list, const char* interface) {
    throw DotNetException{"System.InvalidCastException",
                          "Unable to cast object of type '" + list.type_name() + "' to type '" + interface + "'."};
}

std::shared_ptr<ListObject> collection(void* handle) {
    auto list = list_object(handle);
    if (!list->implements(kCollection)) invalid_cast(*list, "System.Collections.ICollection");
    return list;
}

std::shared_ptr<ListObject> ilist(void* handle) {
    auto list = list_object(handle);
    if (!list->implements(kList)) invalid_cast(*list, "System.Collections.IList");
    return list;
}

// ---------------------------------------------------------------- ICollection

using Col = ListShims<collection>;

void* create_from(Call& call, int32_t kind, PyObject* source, ReadAs as) {
    return guarded<void*>(call, nullptr,
                          [&] { return make_handle(collect(call.assembly, VariantArg{kind, source}, as)); });
}

void* create_from_py_list(Call& call, PyObject* list) { return create_from(call, kParamPython, list, ReadAs::list); }
void* create_from_py_iterable(Call& call, PyObject* iterable) {
    return create_from(call, kParamPython, iterable, ReadAs::enumerable);
}
void* create_from_py_sequence(Call& call, PyObject* sequence) {
    return create_from(call, kParamSequence, sequence, ReadAs::list);
}

bool assignable(const VariantArg* arg, unsigned interfaces) {
    return arg && (arg->kind == kParamObject || arg->kind == kParamStruct) && handle_implements(arg->value, interfaces);
}

bool col_assignable(Call&, VariantArg* arg) { return assignable(arg, kCollection); }

// A generated collection's length is its item count: no view of its items is made.
int32_t col_length(Call& call, void* handle) {
    if (auto generated = std::dynamic_pointer_cast<gen::GenObject>(try_deref(handle)))
        return guarded<int32_t>(call, -1, [&] {
            gen::check_open(*generated);
            return static_cast<int32_t>(generated->item_count());
        });
    return Col::length(call, handle);
}

// ---------------------------------------------------------------- IList

using List = ListShims<ilist>;

bool list_assignable(Call&, VariantArg* arg) { return assignable(arg, kList); }

}  // namespace

VELMORA_SHIM_CLASS(interop_collection, "Velmora.Tessfold.Interop.SiApiCntCollection",
    VELMORA_SHIM("SqLength", col_length),
    VELMORA_SHIM("SqContains", Col::contains),
    VELMORA_SHIM("CountOf", Col::count_of),
    VELMORA_SHIM("CreateInstanceFromPyList", create_from_py_list),
    VELMORA_SHIM("CreateInstanceFromPyIterable", create_from_py_iterable),
    VELMORA_SHIM("IsAssignableTo", col_assignable))

VELMORA_SHIM_CLASS(interop_list, "Velmora.Tessfold.Interop.SiApiCntList",
    VELMORA_SHIM("SqGetItem", List::get_item),
    VELMORA_SHIM("SqGetItemNoCheck", List::get_item_nocheck),
    VELMORA_SHIM("SqSetItem", List::set_item),
    VELMORA_SHIM("SqSetItemNoCheck", List::set_item_nocheck),
    VELMORA_SHIM("Add", List::add),
    VELMORA_SHIM("Insert", List::insert),
    VELMORA_SHIM("Remove", List::remove),
    VELMORA_SHIM("RemoveAt", List::remove_at),
    VELMORA_SHIM("Pop", List::pop),
    VELMORA_SHIM("Clear", List::clear),
    VELMORA_SHIM("SqInplaceConcat", List::inplace_concat),
    VELMORA_SHIM("SqInplaceRepeat", List::inplace_repeat),
    VELMORA_SHIM("MpSetItems", List::set_items),
    VELMORA_SHIM("MpRemoveItems", List::remove_items<false>),
    VELMORA_SHIM("Reverse", List::reverse),
    VELMORA_SHIM("Sort", List::sort),
    VELMORA_SHIM("IndexBy", List::index_by),
    VELMORA_SHIM("SqContains", List::contains),
    VELMORA_SHIM("CountOf", List::count_of),
    VELMORA_SHIM("CreateInstanceFromPyList", create_from_py_list),
    VELMORA_SHIM("CreateInstanceFromPySequence", create_from_py_sequence),
    VELMORA_SHIM("IsAssignableTo", list_assignable))
