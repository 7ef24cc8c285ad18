// Velmora.Testing.InteropSink: .NET methods with parameters typed as the
// interfaces and base classes of the runtime wrappers, as a generated method
// passes them (a VariantArg from the wrapper converters). Each copies what
// it was given into a new .NET list, reading Python arguments through the
// calling module's static table the way .NET would, and journals the kind
// it received as "sink|<method>|<kind>".
#include "runtime/interop.h"

using namespace velmora::standin;
using namespace velmora::standin::interop;

namespace {

void* sink(Call& call, const VariantArg* arg, ReadAs as) {
    return guarded<void*>(call, nullptr, [&]() -> void* {
        if (!arg) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'arg')"};
        journal(std::string("sink|") + call.method.name + "|" + std::to_string(arg->kind));
        auto list = collect(call.assembly, *arg, as);
        return list ? make_handle(list) : nullptr;
    });
}

void* collect_enumerable(Call& call, VariantArg* arg) { return sink(call, arg, ReadAs::enumerable); }
void* collect_enumerator(Call& call, VariantArg* arg) { return sink(call, arg, ReadAs::enumerator); }
void* collect_collection(Call& call, VariantArg* arg) { return sink(call, arg, ReadAs::collection); }
void* collect_list(Call& call, VariantArg* arg) { return sink(call, arg, ReadAs::list); }

// IDisposable parameter: disposes the object; 0 for null.
int32_t dispose(Call& call, VariantArg* arg) {
    return guarded<int32_t>(call, -1, [&] {
        journal(std::string("sink|Dispose|") + std::to_string(arg ? arg->kind : -1));
        if (!arg || !arg->value) return 0;
        deref(arg->value)->dispose();
        return 1;
    });
}

}  // namespace

VELMORA_SHIM_CLASS(interop_sink, "Velmora.Testing.InteropSink",
    VELMORA_SHIM("CollectEnumerable", collect_enumerable),
    VELMORA_SHIM("CollectEnumerator", collect_enumerator),
    VELMORA_SHIM("CollectCollection", collect_collection),
    VELMORA_SHIM("CollectList", collect_list),
    VELMORA_SHIM("Dispose", dispose))
