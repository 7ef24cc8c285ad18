/*
 * Checks both directions between decimal numbers and a record made of a 96-bit mantissa, in three
 * 32-bit words, and a flags word with scale and sign. Digits, integers and doubles go into the out
 * builder, whose record is then inspected directly or read back through the in builder. Expected
 * mantissas are kept as text because they exceed 64 bits. A large table fixes the rounding and
 * range rules, and the smaller tests cover digit storage, the other inputs and the round trip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "decimal_arg_in_builder.h"
#include "decimal_arg_out_builder.h"
#include "ten_pow.h"

namespace {

// Pushes the most significant digit first. The text may hold only the characters 0 to 9; sign and
// decimal exponent are passed separately.
DecimalDigits digits_of(const std::string& text) {
    DecimalDigits digits;
    for (char c : text)
        digits.push(static_cast<uint32_t>(c - '0'));
    return digits;
}

// The 96-bit mantissa of a record as decimal text.
std::string mantissa_text(const Decimal& record) {
    // The out tests read their results through the in builder, so a fault in its digit splitting
    // can show up as a failure there too.
    DecimalArgInBuilder in(record);
    std::string text;
    for (int32_t i = 0; i < in.mantissa_length(); ++i)
        text += static_cast<char>('0' + in.mantissa_cbegin()[i]);
    return text;
}

// The scale occupies bits 16 to 23 of the flags: a scale of 28 is 0x001c0000.
int32_t scale_of(const Decimal& record) { return static_cast<int32_t>((record.flags >> 16) & 0xff); }

// The input value is the digits times ten to the exponent, negative when sign is not 0. Rows that
// do not fit carry an empty mantissa and scale 0, which are not compared.
struct OutCase {
    const char* name;
    int32_t sign;
    std::string digits;
    int64_t exponent;
    bool fits;
    std::string mantissa;  // expected, when it fits
    int32_t scale;
};

// These strings must stay above out_cases: objects in one file are initialized in order of
// definition, and the table copies them. The 29 nines exceed 96 bits, so with exponent -28 one
// place is dropped and the carry gives 10^28 at scale 27.
const std::string nines29(29, '9');
const std::string max96 = "79228162514264337593543950335";  // 2^96 - 1
// Refused as an integer, but with 28 decimals one place can be given up: ...5033|6 rounds to
// ...5034 at scale 27.
const std::string max96_plus1 = "79228162514264337593543950336";
// Ends in the even digit 8, so an exact half after it leaves it unchanged, while the variant
// ending in 7 rounds up to it.
const std::string d28 = "1234567890123456789012345678";

// Rounding is half to even at 28 decimals, or at fewer if the mantissa would pass 96 bits. In
// NoDoubleRounding the digits end in 5035|49. Rounding to 28 places first gives 50355, which is
// too large, and rounding that again would give 5036; going back to the original digits gives
// 5035. With no decimals left there is nothing to give up: the largest mantissa followed by .5 is
// a tie on an odd digit, rounds up to 2^96 and is refused.
const OutCase out_cases[] = {
    OutCase{"TrailingZerosKeepScale", 0, "1500", -3, true, "1500", 3},
    OutCase{"NegativeSign", 1, "15", -1, true, "15", 1},
    OutCase{"IntegerExponentMovedToMantissa", 0, "1", 28, true, "10000000000000000000000000000", 0},
    OutCase{"TwentyNineIntegerDigitsTooLarge", 0, "1", 29, false, "", 0},
    OutCase{"HugeExponentTooLarge", 0, "1", std::numeric_limits<int64_t>::max(), false, "", 0},
    OutCase{"Max96Bits", 0, max96, 0, true, max96, 0},
    OutCase{"Max96BitsNegative", 1, max96, 0, true, max96, 0},
    OutCase{"Beyond96Bits", 0, max96_plus1, 0, false, "", 0},
    OutCase{"ThirtyIntegerDigits", 0, "1" + std::string(29, '0'), 0, false, "", 0},
    OutCase{"ExponentOverflowsAfterFewDigits", 0, "8", 28, false, "", 0},
    OutCase{"LeadingZerosAreNotIntegerDigits", 0, "000000000000000000000000000000001", 0, true, "1", 0},
    OutCase{"Zero", 0, "0", 0, true, "0", 0},
    OutCase{"NegativeZeroIsPlainZero", 1, "0", -5, true, "0", 0},
    OutCase{"ZeroWithHugeExponent", 0, "000", 1000, true, "0", 0},
    // 28 decimal places: the 29th digit and every later one decide.
    OutCase{"HalfBelowPrecisionRoundsToEvenZero", 0, "5", -29, true, "0", 0},
    OutCase{"AboveHalfBelowPrecisionRoundsUp", 0, "6", -29, true, "1", 28},
    OutCase{"HalfWithLaterDigitRoundsUp", 0, "5000001", -35, true, "1", 28},
    OutCase{"FarBelowPrecisionIsZero", 0, "9", -30, true, "0", 0},
    OutCase{"HugeNegativeExponentIsZero", 0, "9", std::numeric_limits<int64_t>::min(), true, "0", 0},
    OutCase{"FortyDigitsTieStaysEven", 0, d28 + "5" + std::string(11, '0'), -40, true, d28, 28},
    OutCase{"FortyDigitsTieOddRoundsUp", 0, "1234567890123456789012345677" + std::string("5") + std::string(11, '0'),
            -40, true, d28, 28},
    OutCase{"FortyDigitsLateDigitBreaksTie", 0, d28 + "5" + std::string(10, '0') + "1", -40, true,
            "1234567890123456789012345679", 28},
    OutCase{"FortyDigitsBelowHalf", 0, d28 + "4" + std::string(11, '9'), -40, true, d28, 28},
    // Beyond the digits held: a non-zero digit far out still breaks the tie.
    OutCase{"StickyDigitBeyondCapacity", 0, "1" + std::string(27, '0') + "5" + std::string(50, '0') + "1", -80,
            true, "1" + std::string(26, '0') + "1", 28},
    OutCase{"TieBeyondCapacityStaysEven", 0, "1" + std::string(27, '0') + "5" + std::string(51, '0'), -80, true,
            "1" + std::string(27, '0'), 28},
    // A 29-digit value that fits 96 bits keeps all digits.
    OutCase{"TwentyNineDigitsFit", 0, max96, -28, true, max96, 28},
    // One that does not is rounded to one place less instead of refused.
    OutCase{"TwentyNineDigitsScaleReduced", 0, max96_plus1, -28, true, "7922816251426433759354395034", 27},
    OutCase{"TwentyNineNinesScaleReduced", 0, nines29, -28, true, "10000000000000000000000000000", 27},
    OutCase{"RoundingCarryIntoNewDigit", 0, std::string(30, '9'), -30, true, "10000000000000000000000000000", 28},
    // Scale reduction rounds once, from the original digits.
    OutCase{"NoDoubleRounding", 0, "7922816251426433759354395035" + std::string("49"), -29, true,
            "7922816251426433759354395035", 27},
    // 29 integer digits and a fraction: rounding to an integer beyond 96 bits fails.
    OutCase{"IntegerFractionFits", 0, max96 + "4", -1, true, max96, 0},
    OutCase{"IntegerFractionRoundsBeyondRange", 0, max96 + "5", -1, false, "", 0},
    OutCase{"IntegerExponentExact", 0, "123", 9, true, "123000000000", 0},
    OutCase{"IntegerExponentTwoGroups", 0, "7", 20, true, "700000000000000000000", 0},
};

TEST(DecimalOutTest, BuildsMantissaAndScale) {
    for (const OutCase& c : out_cases) {
        SCOPED_TRACE(c.name);
        // A new builder for each row keeps the record of one case from showing up in the next.
        DecimalArgOutBuilder builder;
        ASSERT_EQ(builder.accept_decimal(c.sign, digits_of(c.digits), c.exponent), c.fits);
        if (!c.fits)
            continue;
        const Decimal& record = builder.target();
        EXPECT_EQ(mantissa_text(record), c.mantissa);
        EXPECT_EQ(scale_of(record), c.scale);
        // Zero is written without a sign, so the expected flags drop it even when the input was
        // negative.
        const bool negative = c.sign != 0 && c.mantissa != "0";
        EXPECT_EQ(record.flags, decimal_flags(c.scale, negative)) << "only scale and sign bits are set";
    }
}

TEST(DecimalDigitsTest, CountsDigitsBeyondCapacity) {
    // The two leading zeros are not counted, which leaves 40 digits. The checks here hold only
    // while the capacity is at least 32 and below 40.
    DecimalDigits digits = digits_of("00" + std::string(40, '1'));
    EXPECT_EQ(digits.kept(), DecimalDigits::capacity);
    EXPECT_EQ(digits.count(), 40);
    EXPECT_TRUE(digits.has_nonzero_dropped());
    // The digits dropped here are all zeros, so they must not count as a remainder that breaks a
    // tie.
    EXPECT_FALSE(digits_of(std::string(32, '1') + std::string(9, '0')).has_nonzero_dropped());
    EXPECT_TRUE(digits_of("000").is_zero());
}

// Sixty digits with exponent -20 leave 40 integer digits. The check must use the full digit count,
// since the kept digits alone would suggest a much shorter number.
TEST(DecimalOutTest, ManyIntegerDigitsBeyondCapacityTooLarge) {
    DecimalArgOutBuilder builder;
    EXPECT_FALSE(builder.accept_decimal(0, digits_of(std::string(60, '1')), -20));
}

TEST(DecimalOutTest, AcceptLongStoresMagnitudeAndSign) {
    DecimalArgOutBuilder builder;
    // The magnitude is unsigned and the sign comes separately, so this is -5: bit 31 of the flags
    // is set and the scale is 0.
    EXPECT_TRUE(builder.accept_long(5, 1));
    EXPECT_EQ(builder.target().lo, 5u);
    EXPECT_EQ(builder.target().mid, 0u);
    EXPECT_EQ(builder.target().hi, 0u);
    EXPECT_EQ(builder.target().flags, 0x80000000u);

    // The builder is reused on purpose: the sign bit of the previous call must be gone from the
    // flags. The 64-bit magnitude fills lo and mid.
    EXPECT_TRUE(builder.accept_long(std::numeric_limits<uint64_t>::max(), 0));
    EXPECT_EQ(builder.target().lo, 0xffffffffu);
    EXPECT_EQ(builder.target().mid, 0xffffffffu);
    EXPECT_EQ(builder.target().flags, 0u);

    EXPECT_TRUE(builder.accept_long(0, 1));
    EXPECT_EQ(builder.target().flags, 0u) << "no negative zero from an integer";
}

TEST(DecimalOutTest, AcceptWideLongUpTo96Bits) {
    DecimalArgOutBuilder builder;
    // The first argument holds the bits above the low 64. Only 32 of them fit the record, so 2^32
    // there is refused.
    ASSERT_TRUE(builder.accept_wide_long(0xffffffffu, std::numeric_limits<uint64_t>::max(), 1));
    EXPECT_EQ(mantissa_text(builder.target()), max96);
    EXPECT_EQ(builder.target().flags, 0x80000000u);
    EXPECT_FALSE(builder.accept_wide_long(uint64_t(1) << 32, 0, 0));
}

// A double is not turned into decimal digits here: its 64 bits are stored unchanged and marked by
// a special flags value. The result is 0 when stored, 1 when the magnitude is 2^96 or more, and -1
// for NaN.
TEST(DecimalOutTest, AcceptDoubleKeepsBitsOrRefuses) {
    struct Case {
        double value;
        int result;
    };
    // 2^96 is exact as a double, and nextafter gives the closest double below it, so the rows test
    // both sides of the limit.
    const double two96 = std::ldexp(1.0, 96);
    const Case cases[] = {
        {0.1, 0},
        {-0.0, 0},
        {std::nextafter(two96, 0.0), 0},
        {-std::nextafter(two96, 0.0), 0},
        {two96, 1},
        {-two96, 1},
        {1e30, 1},
        {std::numeric_limits<double>::infinity(), 1},
        {-std::numeric_limits<double>::infinity(), 1},
        {std::numeric_limits<double>::quiet_NaN(), -1},
    };
    for (const Case& c : cases) {
        DecimalArgOutBuilder builder;
        EXPECT_EQ(builder.accept_double(c.value), c.result) << c.value;
        if (c.result != 0)
            continue;
        // memcpy reads the bit pattern without breaking the aliasing rules. For -0.0 the sign bit
        // must survive in mid, unlike the integer zero, which loses its sign.
        uint64_t bits;
        std::memcpy(&bits, &c.value, sizeof bits);
        EXPECT_EQ(builder.target().lo, static_cast<uint32_t>(bits));
        EXPECT_EQ(builder.target().mid, static_cast<uint32_t>(bits >> 32));
        EXPECT_EQ(builder.target().hi, 0u);
        EXPECT_EQ(builder.target().flags, decimal_double_form);
    }
}

TEST(DecimalInTest, SplitsMantissaScaleAndSign) {
    struct Case {
        Decimal record;
        std::string digits;
        int32_t exponent;
        int32_t sign;
    };
    // The exponent is reported as the positive scale: mantissa 150 with scale 2 and the sign set
    // is -1.50. A zero mantissa still yields one digit and keeps its scale and sign. The last row
    // is 10^28, whose 28 zeros must all be produced.
    const Case cases[] = {
        {{0xffffffffu, 0xffffffffu, 0xffffffffu, 0}, max96, 0, 0},
        {{0, 0, 0, decimal_flags(2, 0)}, "0", 2, 0},
        {{0, 0, 0, decimal_flags(0, 1)}, "0", 0, 1},
        {{150, 0, 0, decimal_flags(2, 1)}, "150", 2, 1},
        {{0x10000000u, 0x3e250261u, 0x204fce5eu, decimal_flags(28, 0)}, "1" + std::string(28, '0'), 28, 0},
    };
    for (const Case& c : cases) {
        const Decimal source = c.record;
        DecimalArgInBuilder in(source);
        EXPECT_EQ(mantissa_text(source), c.digits);
        EXPECT_EQ(in.mantissa_length(), static_cast<int32_t>(c.digits.size()));
        EXPECT_EQ(in.exponent(), c.exponent);
        EXPECT_EQ(in.sign(), c.sign);
        EXPECT_EQ(std::memcmp(&source, &c.record, sizeof source), 0) << "the source record is not consumed";
    }
}

TEST(DecimalRoundTripTest, OutThenInGivesTheDigits) {
    // The values sit on size edges: 999999999 and 1000000000 lie around 10^9, 18446744073709551616
    // is 2^64 and the first to need the hi word, and the last fills all 96 bits.
    const char* values[] = {"1", "10", "999999999", "1000000000", "123456789012345678", "18446744073709551616",
                            "79228162514264337593543950335"};
    for (const char* value : values) {
        // The out builder takes a power of ten and the in builder returns a scale, so the sign
        // flips on the way in and the positive number comes back.
        for (int32_t scale : {0, 5, 28}) {
            DecimalArgOutBuilder out;
            if (!out.accept_decimal(1, digits_of(value), -scale))
                continue;
            DecimalArgInBuilder in(out.target());
            EXPECT_EQ(mantissa_text(out.target()), value);
            EXPECT_EQ(in.exponent(), scale);
            EXPECT_EQ(in.sign(), 1);
        }
    }
}

// 10^19 is the largest power of ten that fits 64 bits. The multiplication after the last check
// wraps, which is well defined for unsigned values, and its result is not used.
TEST(TenPowTest, EveryPowerUpTo19) {
    uint64_t expected = 1;
    for (uint32_t n = 0; n <= 19; ++n) {
        EXPECT_EQ(TenPow::pow(n), expected) << n;
        expected *= 10;
    }
}

}  // namespace
