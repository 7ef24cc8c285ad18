// Velmora.Tessfold.Interop.ExchangeHost: type names, hand-over of the
// module's callbacks and callback tables, release of handles.
#include "standin.h"

using namespace velmora::standin;

namespace {

struct VariantArg {
    int32_t kind;
    void* value;
};

void* get_type_name(Call& call, void* handle) {
    ObjectPtr object = deref(handle);
    auto builder = reinterpret_cast<U16Builder>(call.assembly.callback(Callback::u16_builder));
    if (!builder) throw DotNetException{"System.InvalidOperationException", "No UTF-16 string builder was handed over."};
    std::u16string name = utf8_to_utf16(object->type_name());
    return builder(reinterpret_cast<const uint16_t*>(name.data()), static_cast<int32_t>(name.size()));
}

template <Callback Which>
void store(Call& call, void* value) {
    call.assembly.set_callback(Which, value);
}

template <Callback Which>
void store_table(Call& call, void*** table) {
    call.assembly.set_callback(Which, reinterpret_cast<void*>(table));
}

// What .NET holds for pending arguments lives in the handles it gave out;
// the arguments themselves are borrowed, so there is nothing more to release.
void free_pending_args(Call&, VariantArg*, int32_t) {}

// Releasing a null handle is a no-op, as GCHandle-based hosts guard it.
void free_instance(Call&, void* handle) {
    if (handle && !free_handle(handle)) throw_null_reference();
}

void init_services(Call& call) { call.assembly.count_init_services(); }

void* box_stc_target(Call&, void* handle) { return make_handle(deref(handle)->clone()); }

}  // namespace

VELMORA_SHIM_CLASS(exchange_host, "Velmora.Tessfold.Interop.ExchangeHost",
    VELMORA_SHIM("GetTypeName", get_type_name),
    VELMORA_SHIM("SetExceptionCallback", store<Callback::exception>),
    VELMORA_SHIM("SetCatchAndClearErrorCallback", store<Callback::catch_and_clear>),
    VELMORA_SHIM("SetU16StrBuilderCallback", store<Callback::u16_builder>),
    VELMORA_SHIM("SetPyStrBuilderCallback", store<Callback::str_builder>),
    VELMORA_SHIM("SetPyUnraisableStrBuilderCallback", store<Callback::unraisable_builder>),
    VELMORA_SHIM("SetPyBytesBuilderCallback", store<Callback::bytes_builder>),
    VELMORA_SHIM("SetPyStaticCallbacks", store_table<Callback::static_table>),
    VELMORA_SHIM("SetPyGenericCallbacks", store_table<Callback::generic_table>),
    VELMORA_SHIM("FreePendingArgs", free_pending_args),
    VELMORA_SHIM("FreeInstance", free_instance),
    VELMORA_SHIM("InitServices", init_services),
    VELMORA_SHIM("BoxStcTarget", box_stc_target))
