// Test-control functions of the conversion probe (velmora_standin_conv.h).
#include "conv_echo.h"
#include "velmora_standin_conv.h"

using namespace velmora::standin;

extern "C" {

const char* velmora_standin_conv_last(void) {
    // The text stays valid until the next call records a new one.
    static thread_local std::string last;
    try {
        last = conv::last_record();
    } catch (...) {
        last.clear();
    }
    return last.c_str();
}

int velmora_standin_conv_call_count(void) { return conv::call_count(); }

void velmora_standin_conv_reset(void) { conv::reset(); }

void velmora_standin_conv_set_local_offset(long long ticks) { conv::set_local_offset(ticks); }

}  // extern "C"
