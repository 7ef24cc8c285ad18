// Test-control functions of the probe type family (velmora_standin_probe.h).
#include "probe.h"
#include "velmora_standin_probe.h"

using namespace velmora::standin;
using namespace velmora::standin::probe;

extern "C" {

void* velmora_standin_probe_new_object(const char* dotnet_type_name, int value) {
    try {
        return make_handle(std::make_shared<ProbeObject>(dotnet_type_name ? dotnet_type_name : "", value));
    } catch (...) {
        return nullptr;
    }
}

void* velmora_standin_probe_new_struct(const char* dotnet_type_name, int first, int second) {
    try {
        return make_handle(std::make_shared<ProbeObject>(dotnet_type_name ? dotnet_type_name : "", first, second));
    } catch (...) {
        return nullptr;
    }
}

}  // extern "C"
