// BigInt's arithmetic: 64-bit where that is enough, Boost.Multiprecision beyond.
#include "core/big_int.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <ostream>

namespace pier {

using Integer = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

// Defined here so that the header needs no Boost include.
struct BigInt::Wide {
    Integer value;
};

// Every wide result passes through here, which keeps the rule that wide_ is set only for values
// outside 64 bits. to_int relies on it.
BigInt BigInt::narrow(Wide wide) {
    if (wide.value >= INT64_MIN && wide.value <= INT64_MAX) return wide.value.convert_to<std::int64_t>();
    BigInt result;
    result.wide_ = std::make_shared<const Wide>(std::move(wide));
    return result;
}

BigInt::Wide BigInt::widen() const {
    return wide_ ? *wide_ : Wide{small_};
}

std::optional<BigInt> BigInt::parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    // Catches both an empty text and a lone minus sign. A second sign fails the digit test below.
    if (text.empty()) return std::nullopt;

    // Digit by digit, because Boost's own parser reads "010" as octal.
    BigInt result;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') return std::nullopt;
        result = result * 10 + (digit - '0');
    }
    // The smallest 64-bit value also works: its magnitude is one too large for small_ and becomes
    // wide, and the negation brings it back through narrow.
    return negative ? -result : result;
}

BigInt BigInt::from_double(double value) {
    if (std::isnan(value)) return 0;
    // Converting a double outside the 64-bit range to an integer is undefined, so 2^63 and above
    // take the path below.
    if (std::abs(value) < 0x1p63) return static_cast<std::int64_t>(value);

    int exponent = 0;
    // The fraction lies in [0.5, 1), so scaling it by 2^53 gives a whole number without loss. For
    // 2^64 it is 0.5 with exponent 65: mantissa 2^52, shifted left by 12. The exponent is at least
    // 64 here, so the shift is never negative. The cap at DBL_MAX turns infinity into a finite
    // value.
    const double fraction = std::frexp(std::min(std::abs(value), DBL_MAX), &exponent);
    const Integer mantissa = static_cast<std::int64_t>(std::ldexp(fraction, DBL_MANT_DIG));
    const BigInt magnitude = narrow({mantissa << (exponent - DBL_MANT_DIG)});
    return value < 0 ? -magnitude : magnitude;
}

std::string BigInt::to_string() const {
    return wide_ ? wide_->value.str() : std::to_string(small_);
}

double BigInt::to_double() const {
    if (!wide_) return static_cast<double>(small_);
    const std::string text = to_string();
    double result = *this < 0 ? -DBL_MAX : DBL_MAX;  // stays when the text is out of range
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

int BigInt::to_int() const {
    // A wide value lies outside 64 bits and so outside int as well; its sign alone decides the
    // limit.
    if (wide_) return *this < 0 ? INT_MIN : INT_MAX;
    return static_cast<int>(std::clamp<std::int64_t>(small_, INT_MIN, INT_MAX));
}

BigInt operator+(const BigInt& a, const BigInt& b) {
    std::int64_t sum = 0;
    // The builtin returns true on overflow, and the sum is then worked out again in full width:
    // the largest 64-bit value plus 1 becomes wide.
    if (!a.wide_ && !b.wide_ && !__builtin_add_overflow(a.small_, b.small_, &sum)) return sum;
    return BigInt::narrow({a.widen().value + b.widen().value});
}

BigInt operator-(const BigInt& a, const BigInt& b) {
    std::int64_t difference = 0;
    if (!a.wide_ && !b.wide_ && !__builtin_sub_overflow(a.small_, b.small_, &difference)) return difference;
    // Two wide values can have a small difference, which narrow moves back into 64 bits.
    return BigInt::narrow({a.widen().value - b.widen().value});
}

BigInt operator*(const BigInt& a, const BigInt& b) {
    std::int64_t product = 0;
    if (!a.wide_ && !b.wide_ && !__builtin_mul_overflow(a.small_, b.small_, &product)) return product;
    return BigInt::narrow({a.widen().value * b.widen().value});
}

BigInt operator/(const BigInt& a, const BigInt& b) {
    // The short path takes positive divisors only. Zero is left to Boost, which throws, and so is
    // -1, because the smallest 64-bit value divided by -1 would overflow.
    if (!a.wide_ && !b.wide_ && b.small_ > 0) return a.small_ / b.small_;
    return BigInt::narrow({a.widen().value / b.widen().value});
}

BigInt operator%(const BigInt& a, const BigInt& b) {
    // Same condition as in division: -7 % 2 gives -1 here, while zero and negative divisors go to
    // Boost.
    if (!a.wide_ && !b.wide_ && b.small_ > 0) return a.small_ % b.small_;
    return BigInt::narrow({a.widen().value % b.widen().value});
}

std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
    if (!a.wide_ && !b.wide_) return a.small_ <=> b.small_;
    // compare returns a negative, zero or positive int; comparing that with 0 turns it into an
    // ordering.
    return a.widen().value.compare(b.widen().value) <=> 0;
}

std::ostream& operator<<(std::ostream& out, const BigInt& value) {
    return out << value.to_string();
}

}  // namespace pier
