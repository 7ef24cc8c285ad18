#pragma once

#include <cstdint>

#include "utils.h"

// The .NET System.Decimal as it crosses to the shims: the four words of decimal.GetBits.
// flags: scale (0 to 28) in bits 16 to 23, sign in bit 31, other bits 0. The value
// flags == decimal_double_form (hi 0, lo and mid the low and high words of an IEEE double) goes
// from Python to .NET only; the shim converts the double itself.
struct Decimal {
    uint32_t lo;
    uint32_t mid;
    uint32_t hi;
    uint32_t flags;
};

constexpr uint32_t decimal_double_form = 1;
constexpr int32_t decimal_max_scale = 28;
constexpr int32_t decimal_max_digits = 29;

inline uint32_t decimal_flags(int32_t scale, int32_t sign) {
    return (static_cast<uint32_t>(scale) << 16) | (sign ? 0x80000000u : 0u);
}

// The significant digits of a decimal value, fed most significant first. Leading zeros are
// skipped; the first `capacity` significant digits are kept, the rest are only counted, with a
// note of whether any of them is non-zero, so that rounding can take every digit into account
// without holding them all.
class VELMORA_HOST_LOCAL DecimalDigits {
public:
    static constexpr int32_t capacity = 32;

    // `digit` must be 0 to 9.
    void push(uint32_t digit);

    int32_t kept() const { return m_kept; }
    uint32_t at(int32_t index) const { return m_digits[index]; }
    // Significant digits fed so far (kept and counted).
    int64_t count() const { return m_kept + m_dropped; }
    // Whether a non-zero digit was counted beyond the kept ones.
    bool has_nonzero_dropped() const { return m_nonzero_dropped; }
    bool is_zero() const { return m_kept == 0; }

private:
    uint8_t m_digits[capacity] = {};
    int32_t m_kept = 0;
    int64_t m_dropped = 0;
    bool m_nonzero_dropped = false;
};

// Builds a Decimal record from a sign, digits and a power of ten (Python to .NET). A value
// with more digits or decimal places than .NET holds is rounded half to even, using every
// discarded digit; the scale is reduced as far as needed for the mantissa to fit 96 bits.
class VELMORA_HOST_LOCAL DecimalArgOutBuilder {
public:
    DecimalArgOutBuilder() : m_target{0, 0, 0, 0} {}

    // The value (-1)^sign × digits × 10^exponent. False when its magnitude is beyond the .NET
    // range (the record must not be used then). A value that rounds to zero gives the all-zero
    // record, whatever its sign and exponent.
    bool accept_decimal(int32_t sign, const DecimalDigits& digits, int64_t exponent);
    // An integer magnitude with its sign (scale 0). Always true.
    bool accept_long(uint64_t magnitude, int32_t sign);
    // A 96-bit integer magnitude high:low with its sign (scale 0); false when high does not fit
    // 32 bits.
    bool accept_wide_long(uint64_t high, uint64_t low, int32_t sign);
    // The double form of a float: 0 stored, 1 magnitude of 2^96 or more (infinities included),
    // -1 NaN.
    int accept_double(double value);

    const Decimal& target() const { return m_target; }
    bool is_zero() const { return m_target.lo == 0 && m_target.mid == 0 && m_target.hi == 0; }

private:
    // Mantissa from the first `count` digits, rounded half to even by the digits after them.
    void accept_decimal_mantissa(const DecimalDigits& digits, int32_t count);
    // mantissa = mantissa × multiplier + addend over 96 bits; a carry out sets the overflow flag.
    void imul_and_add(uint32_t multiplier, uint32_t addend);
    // mantissa × 10^exponent, for a positive exponent.
    void move_exponent_to_mantissa(int64_t exponent);
    bool round_up(const DecimalDigits& digits, int32_t count) const;

    Decimal m_target;
    bool m_overflow = false;
};
