// Conversions between the game's number types, and the number formats shown to the player.
#pragma once

#include <string>
#include <string_view>

#include "core/big_int.h"

namespace pier {

// All four saturate at the limits of an int and take "not a number" as 0.
int truncate_to_int(double value);
int floor_to_int(double value);
int ceil_to_int(double value);
// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int round_to_int(double value);

// A float raised to a whole power: taken in double, then rounded to the float nearest to it, which is the float nearest
// to the exact power for every figure of the game. The C library's single-precision power may land one step off.
float single_power(float base, int exponent);
// The same in double precision, where the C library's power may land one step off too: 1.5 to the 61st is one.
double double_power(double base, int exponent);

// Writes a number by a pattern, whatever the locale:
//   "0", "00", "000"   a whole number of at least that many digits
//   "0.#", "0.##"      up to that many decimals, without trailing zeros
//   "F0", "F1", "F2"   exactly that many decimals
//   "n0"               the same with thousands separators
//   ""                 as many decimals as the number has
// A float counts with seven significant digits (a double with fifteen) and halves round away from zero, so that
// 0.15f * 100 reads "15".
std::string format_number(float value, std::string_view pattern = {});
std::string format_number(double value, std::string_view pattern = {});
std::string format_number(const BigInt& value, std::string_view pattern = {});

template <std::integral T>
std::string format_number(T value, std::string_view pattern = {}) {
    return format_number(BigInt(value), pattern);
}

}  // namespace pier
