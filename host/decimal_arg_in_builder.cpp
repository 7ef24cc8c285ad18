/*
 * Peels digits off a private copy of the mantissa by repeated division by ten, then reverses them,
 * since the lowest digit comes out first.
 */
#include "decimal_arg_in_builder.h"

#include <algorithm>

namespace {
// Divides the 96-bit mantissa by ten in place and returns the remainder.
uint32_t divide_by_ten(Decimal& value) {
    uint64_t remainder = 0;
    for (uint32_t* word : {&value.hi, &value.mid, &value.lo}) {
        // The remainder is below 10, so the quotient fits 32 bits.
        const uint64_t current = (remainder << 32) | *word;
        *word = static_cast<uint32_t>(current / 10);
        remainder = current % 10;
    }
    return static_cast<uint32_t>(remainder);
}
}  // namespace

DecimalArgInBuilder::DecimalArgInBuilder(const Decimal& source)
    : m_source(source),
      m_exponent(static_cast<int32_t>((source.flags >> 16) & 0xffu)),
      m_sign(static_cast<int32_t>(source.flags >> 31)) {
    // Testing after the first division gives zero its one digit; 96 bits need at most 29 of the 32
    // places.
    do {
        m_digits[m_length++] = static_cast<uint8_t>(divide_by_ten(m_source));
    } while (m_source.lo != 0 || m_source.mid != 0 || m_source.hi != 0);
    std::reverse(m_digits, m_digits + m_length);
}
