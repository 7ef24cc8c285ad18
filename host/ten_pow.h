#pragma once

#include <cstdint>

#include "utils.h"

// Powers of ten in unsigned 64-bit arithmetic.
struct VELMORA_HOST_LOCAL TenPow {
    // 10^n by repeated squaring, without an overflow check: n must be 0 to 19.
    static uint64_t pow(uint32_t n);
};
