// Shim class of the probe struct Span (a .NET value type held by handle).
#include "../probe.h"

using namespace velmora::standin;
using namespace velmora::standin::probe;

namespace {

constexpr const char* const kSpan = "Velmora.Probe.Span";

void* span_ctor(Call&, int32_t start, int32_t length) {
    return make_handle(std::make_shared<ProbeObject>(kSpan, start, length));
}

int32_t span_get_length(Call&, void* self) { return probe_object(self)->second(); }

bool span_is_assignable_to(Call&, void* handle) { return is_assignable(deref(handle)->type_name(), kSpan); }

}  // namespace

VELMORA_SHIM_CLASS(probe_span, "WrpNs_Velmora.WrpNs_Probe.WrpCs_Span_B3A8410D",
    VELMORA_SHIM("ctor_000_Span", span_ctor),
    VELMORA_SHIM("get_Length", span_get_length),
    VELMORA_SHIM("btp_IsAssignableTo", span_is_assignable_to))
