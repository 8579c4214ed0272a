// A signed integer of any size, for money.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pier {

// Cheap to copy: a value that fits in 64 bits is held in place, and a larger one is shared and never changed.
class BigInt {
public:
    BigInt() = default;
    template <std::integral T>
    BigInt(T value) : small_(static_cast<std::int64_t>(value)) {
        if constexpr (std::unsigned_integral<T>) {
            if (small_ < 0) *this = *parse(std::to_string(value));
        }
    }

    // Reads an optional minus sign followed by decimal digits, and nothing else.
    static std::optional<BigInt> parse(std::string_view text);
    // Drops the fraction. An infinity counts as the largest double, and "not a number" as 0.
    static BigInt from_double(double value);

    std::string to_string() const;
    // Both saturate at the limits of their type.
    double to_double() const;
    int to_int() const;

    // Division truncates towards zero and a remainder has the dividend's sign. Dividing by zero throws.
    friend BigInt operator+(const BigInt& a, const BigInt& b);
    friend BigInt operator-(const BigInt& a, const BigInt& b);
    friend BigInt operator*(const BigInt& a, const BigInt& b);
    friend BigInt operator/(const BigInt& a, const BigInt& b);
    friend BigInt operator%(const BigInt& a, const BigInt& b);
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b);
    friend bool operator==(const BigInt& a, const BigInt& b) { return (a <=> b) == 0; }
    friend std::ostream& operator<<(std::ostream& out, const BigInt& value);

    BigInt operator-() const { return 0 - *this; }
    BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
    BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
    BigInt& operator*=(const BigInt& other) { return *this = *this * other; }
    BigInt& operator/=(const BigInt& other) { return *this = *this / other; }
    BigInt& operator%=(const BigInt& other) { return *this = *this % other; }

private:
    struct Wide;

    static BigInt narrow(Wide wide);
    Wide widen() const;

    std::int64_t small_ = 0;
    std::shared_ptr<const Wide> wide_;  // set only when the value does not fit in small_
};

}  // namespace pier
