#include "read_value.h"

namespace vantrel::fuzz {

namespace {

// Powers of ten up to 10^27 are exact in the extended format.
constexpr std::int64_t ExactPowerLimit = 27;
// From this scale on every non-zero value is infinite or zero.
constexpr std::int64_t ScaleLimit = 5120;
// Mantissa digits below which the accumulator stays far inside the extended
// range (10^4932 < 1.19 × 10^4932), and from which it leaves it (10^4933).
constexpr std::size_t SafeDigits = 4932;
constexpr std::size_t OverflowingDigits = 4934;
// No accumulator of more digits stays exact (10^28 needs 65 bits), and the
// writer never shows more than 19 significant digits.
constexpr std::size_t DigitLimit = 64;

constexpr std::uint16_t SignOf(bool negative) { return negative ? 0x8000 : 0; }

int SignificantBits(const BigUnsigned& n) { return n.BitLength() - n.TrailingZeroBits(); }

std::string_view WithoutLeadingZeros(const std::string& digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string_view() : std::string_view(digits).substr(first);
}

} // namespace

std::optional<DecimalNumber> ValueOf(const SpeltNumber& number)
{
    std::string_view digits = WithoutLeadingZeros(number.digits);
    const std::size_t last = digits.find_last_not_of('0');
    const std::size_t trailingZeros = last == std::string_view::npos ? 0 : digits.size() - last - 1;
    digits.remove_suffix(trailingZeros);
    if (digits.size() > DigitLimit)
        return std::nullopt;
    return DecimalNumber{BigUnsigned::FromDecimal(digits), number.scale + static_cast<std::int64_t>(trailingZeros),
                         number.negative};
}

std::size_t ExactAccumulatorDigits(const SpeltNumber& number)
{
    const std::string_view digits = WithoutLeadingZeros(number.digits);
    BigUnsigned acc;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        acc.MultiplyAdd(10, 0);
        if (SignificantBits(acc) > 64)
            return i;
        acc.MultiplyAdd(1, static_cast<std::uint32_t>(digits[i] - '0'));
        if (SignificantBits(acc) > 64)
            return i;
    }
    return digits.size();
}

std::size_t MantissaDigits(const SpeltNumber& number) { return WithoutLeadingZeros(number.digits).size(); }

std::optional<RoundedExtended> GuaranteedValue(const SpeltNumber& number)
{
    const std::uint16_t sign = SignOf(number.negative);
    const std::size_t digits = MantissaDigits(number);
    if (digits == 0)
        return RoundedExtended{RoundedExtended::Kind::Finite, {sign, 0}};
    // The accumulator fails before any scale applies.
    if (digits >= OverflowingDigits)
        return RoundedExtended{RoundedExtended::Kind::Overflow, {sign, 0}};
    if (digits > SafeDigits)
        return std::nullopt;
    if (number.scale >= ScaleLimit)
        return RoundedExtended{RoundedExtended::Kind::Finite,
                               {static_cast<std::uint16_t>(sign | PositiveInfinityBits.signExponent),
                                PositiveInfinityBits.significand}};
    if (number.scale <= -ScaleLimit)
        return RoundedExtended{RoundedExtended::Kind::Finite, {sign, 0}};
    if (number.scale < -ExactPowerLimit || number.scale > ExactPowerLimit ||
        ExactAccumulatorDigits(number) < digits)
        return std::nullopt;
    const auto value = ValueOf(number);
    return RoundToExtended(value->n, static_cast<int>(value->scale), value->negative);
}

} // namespace vantrel::fuzz
