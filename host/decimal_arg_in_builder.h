#pragma once

#include <cstdint>

#include "decimal_arg_out_builder.h"
#include "utils.h"

// Splits a Decimal record (.NET to Python) into its decimal digits, most significant first,
// its scale and its sign. Works on its own copy: the source record is never changed.
class VELMORA_HOST_LOCAL DecimalArgInBuilder {
public:
    explicit DecimalArgInBuilder(const Decimal& source);

    const uint8_t* mantissa_cbegin() const { return m_digits; }
    // At least 1: a zero mantissa is the single digit 0.
    int32_t mantissa_length() const { return m_length; }
    // The scale: value = mantissa / 10^exponent.
    int32_t exponent() const { return m_exponent; }
    int32_t sign() const { return m_sign; }

private:
    Decimal m_source;
    uint8_t m_digits[32];
    int32_t m_length = 0;
    int32_t m_exponent;
    int32_t m_sign;
};
