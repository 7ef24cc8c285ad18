// CRC-32 (the reflected polynomial 0xEDB88320) by folding 16-byte blocks with
// PCLMULQDQ and a Barrett reduction, zlib's tables for the rest.
#include "presentation/ooxml/crc32.h"

#include <zlib.h>

#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace velmora::standin::ooxml {

namespace {

#ifdef __x86_64__
#define VELMORA_FOLDS __attribute__((target("pclmul,sse4.1")))

VELMORA_FOLDS inline __m128i load(const uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

// `x` carried past the bits `k` stands for and added to `next`.
VELMORA_FOLDS inline __m128i fold_into(__m128i x, __m128i k, __m128i next) {
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x11), _mm_clmulepi64_si128(x, k, 0x00)), next);
}

// The CRC register (inverted, as the folding keeps it) over `size` bytes, at
// least 64 and a multiple of 16.
VELMORA_FOLDS uint32_t folded(const uint8_t* at, std::size_t size, uint32_t crc) {
    // bit-reflected: the folding constants of 64- and 16-byte strides, of 64 bits to 32, and the
    // polynomial with its Barrett constant
    alignas(16) static const uint64_t kBy4[] = {0x0154442bd4, 0x01c6e41596};
    alignas(16) static const uint64_t kBy1[] = {0x01751997d0, 0x00ccaa009e};
    alignas(16) static const uint64_t k64[] = {0x0163cd6124, 0};
    alignas(16) static const uint64_t kBarrett[] = {0x01db710641, 0x01f7011641};
    __m128i x1 = _mm_xor_si128(load(at), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = load(at + 16), x3 = load(at + 32), x4 = load(at + 48);
    __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(kBy4));
    for (at += 64, size -= 64; size >= 64; at += 64, size -= 64) {
        x1 = fold_into(x1, k, load(at));
        x2 = fold_into(x2, k, load(at + 16));
        x3 = fold_into(x3, k, load(at + 32));
        x4 = fold_into(x4, k, load(at + 48));
    }
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(kBy1));
    x1 = fold_into(fold_into(fold_into(x1, k, x2), k, x3), k, x4);
    for (; size >= 16; at += 16, size -= 16) x1 = fold_into(x1, k, load(at));
    // 128 bits to 64, then to 32
    const __m128i low = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k, 0x10));
    k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k64));
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low), k, 0x00), _mm_srli_si128(x1, 4));
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(kBarrett));
    __m128i x = _mm_clmulepi64_si128(_mm_and_si128(x1, low), k, 0x10);
    x = _mm_clmulepi64_si128(_mm_and_si128(x, low), k, 0x00);
    return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, x), 1));
}

bool folds() {
    static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return has;
}
#endif

}  // namespace

uint32_t crc32_of(uint32_t crc, const uint8_t* data, std::size_t size) {
#ifdef __x86_64__
    if (size >= 64 && folds()) {
        const std::size_t whole = size & ~std::size_t{15};
        crc = ~folded(data, whole, ~crc);
        data += whole;
        size -= whole;
    }
#endif
    return static_cast<uint32_t>(crc32_z(crc, data, size));
}

}  // namespace velmora::standin::ooxml
