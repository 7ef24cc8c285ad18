/*
 * Turns decimal digits, integers or doubles into the four-word record. For decimals, DecimalDigits
 * collects the digits first, then accept_decimal picks a scale and rebuilds the mantissa from them
 * until it fits 96 bits. The mantissa helpers work on m_target in place and report a carry out
 * only through m_overflow, so that flag has to be cleared before each attempt and read after it.
 */
#include "decimal_arg_out_builder.h"

#include <algorithm>
#include <cstring>

#include "ten_pow.h"

namespace {
constexpr int32_t group_digits = 9;
}

void DecimalDigits::push(uint32_t digit) {
    // Since leading zeros are never stored, m_kept == 0 means that the whole value is zero.
    if (m_kept == 0 && digit == 0)
        return;
    if (m_kept < capacity) {
        m_digits[m_kept++] = static_cast<uint8_t>(digit);
        return;
    }
    ++m_dropped;
    if (digit != 0)
        m_nonzero_dropped = true;
}

bool DecimalArgOutBuilder::accept_decimal(int32_t sign, const DecimalDigits& digits, int64_t exponent) {
    m_target = Decimal{0, 0, 0, 0};
    m_overflow = false;
    if (digits.is_zero())
        return true;
    // Every digit is significant, so the value has count + exponent integer digits.
    const int64_t count = digits.count();
    // With at least one non-zero digit, such a value is out of range. Testing first also keeps the
    // sum below from overflowing on a huge exponent.
    if (exponent > decimal_max_digits)
        return false;
    const int64_t integer_digits = count + exponent;
    if (integer_digits > decimal_max_digits)
        return false;
    if (exponent >= 0) {
        accept_decimal_mantissa(digits, static_cast<int32_t>(count));
        move_exponent_to_mantissa(exponent);
        if (m_overflow)
            return false;
        m_target.flags = decimal_flags(0, sign);
        return true;
    }
    if (integer_digits + decimal_max_scale < 0)
        return true;  // below half of 10^-28: zero
    // The finest scale whose digits .NET can hold; one step coarser when the mantissa of a
    // 29-digit value does not fit 96 bits.
    int64_t scale = std::min<int64_t>({decimal_max_scale, -exponent, decimal_max_digits - integer_digits});
    // Each pass restarts from the original digits, so nothing is rounded twice. For 29 nines with
    // exponent -28, scale 28 overflows; scale 27 keeps 28 nines and rounds up to 10^28, which
    // fits, giving 10 with 27 decimals.
    for (;;) {
        m_target = Decimal{0, 0, 0, 0};
        m_overflow = false;
        accept_decimal_mantissa(digits, static_cast<int32_t>(integer_digits + scale));
        if (!m_overflow)
            break;
        if (scale == 0)
            return false;
        --scale;
    }
    // A mantissa rounded to zero keeps flags 0, so neither sign nor scale survives.
    if (!is_zero())
        m_target.flags = decimal_flags(static_cast<int32_t>(scale), sign);
    return true;
}

bool DecimalArgOutBuilder::accept_long(uint64_t magnitude, int32_t sign) {
    m_target.lo = static_cast<uint32_t>(magnitude);
    m_target.mid = static_cast<uint32_t>(magnitude >> 32);
    m_target.hi = 0;
    m_target.flags = decimal_flags(0, magnitude != 0 && sign);
    return true;
}

bool DecimalArgOutBuilder::accept_wide_long(uint64_t high, uint64_t low, int32_t sign) {
    if (high > 0xffffffffu)
        return false;
    // The sign is withheld here because a zero low word does not make the number zero; it is
    // decided below from both words.
    accept_long(low, 0);
    m_target.hi = static_cast<uint32_t>(high);
    m_target.flags = decimal_flags(0, sign && (high != 0 || low != 0));
    return true;
}

int DecimalArgOutBuilder::accept_double(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const uint32_t exponent_field = static_cast<uint32_t>(bits >> 52) & 0x7ffu;
    // NaN shares its exponent field with the infinities, so it has to be singled out before the
    // range test.
    if (exponent_field == 0x7ffu && (bits & 0xfffffffffffffull) != 0)
        return -1;
    // Field 1023 + 95 covers 2^95 up to just below 2^96, the last binade that fits the mantissa.
    if (exponent_field > 1023 + 95)
        return 1;
    m_target.lo = static_cast<uint32_t>(bits);
    m_target.mid = static_cast<uint32_t>(bits >> 32);
    m_target.hi = 0;
    m_target.flags = decimal_double_form;
    return 0;
}

void DecimalArgOutBuilder::accept_decimal_mantissa(const DecimalDigits& digits, int32_t count) {
    // Nine digits stay below 2^32, so a group fits one word; 29 digits take groups of 9, 9, 9 and
    // 2.
    for (int32_t first = 0; first < count; first += group_digits) {
        const int32_t end = std::min(first + group_digits, count);
        uint32_t group = 0;
        for (int32_t i = first; i < end; ++i)
            group = group * 10 + digits.at(i);
        imul_and_add(static_cast<uint32_t>(TenPow::pow(static_cast<uint32_t>(end - first))), group);
    }
    // This step can itself overflow the mantissa. With count 0 it turns an empty mantissa into 1,
    // as for 6 × 10^-29 at scale 28.
    if (round_up(digits, count))
        imul_and_add(1, 1);
}

bool DecimalArgOutBuilder::round_up(const DecimalDigits& digits, int32_t count) const {
    if (count >= digits.count())
        return false;
    const uint32_t first_dropped = digits.at(count);
    // Only a leading 5 needs the later digits: 2.5 becomes 2 and 3.5 becomes 4, but 2.51 becomes
    // 3.
    if (first_dropped != 5)
        return first_dropped > 5;
    for (int32_t i = count + 1; i < digits.kept(); ++i) {
        if (digits.at(i) != 0)
            return true;
    }
    if (digits.has_nonzero_dropped())
        return true;
    // Exactly half: to the even neighbour.
    return count > 0 && (digits.at(count - 1) & 1u) != 0;
}

void DecimalArgOutBuilder::imul_and_add(uint32_t multiplier, uint32_t addend) {
    uint64_t carry = addend;
    for (uint32_t* word : {&m_target.lo, &m_target.mid, &m_target.hi}) {
        // The largest product plus a 32-bit carry still fits 64 bits.
        const uint64_t product = static_cast<uint64_t>(*word) * multiplier + carry;
        *word = static_cast<uint32_t>(product);
        carry = product >> 32;
    }
    // The flag is only ever set here, so an overflow in an early step survives the later ones.
    if (carry != 0)
        m_overflow = true;
}

void DecimalArgOutBuilder::move_exponent_to_mantissa(int64_t exponent) {
    for (; exponent >= group_digits; exponent -= group_digits)
        imul_and_add(static_cast<uint32_t>(TenPow::pow(group_digits)), 0);
    if (exponent > 0)
        imul_and_add(static_cast<uint32_t>(TenPow::pow(static_cast<uint32_t>(exponent))), 0);
}
