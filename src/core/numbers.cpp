// Number conversions and formats. Rounding for display is done on decimal digits, never in binary.
#include "core/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace pier {
namespace {

// Writes numbers as text by way of a Decimal, which keeps the sign apart from the digits before
// and after the point. A float or double is first cut to the significant digits its type can vouch
// for, while a BigInt enters with its exact digits. parse_pattern reads the wanted layout, and
// write then rounds, pads and joins the digits. The other functions convert a double to an int
// within the int range, and raise numbers to whole powers.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

// The defaults serve the empty pattern: at least one whole digit, and as many decimals as the
// number has.
struct Pattern {
    std::size_t min_whole = 1;
    std::size_t min_decimals = 0;
    std::size_t max_decimals = std::string::npos;
    bool separators = false;
};

Pattern parse_pattern(std::string_view text) {
    if (text.empty()) return {};
    // "F2" means exactly two decimals, and "N0" none but with thousands separators. The second
    // character must be a digit.
    if (text.size() == 2 && std::string_view("FfNn").find(text[0]) != std::string_view::npos) {
        const auto decimals = static_cast<std::size_t>(text[1] - '0');
        return {1, decimals, decimals, text[0] == 'N' || text[0] == 'n'};
    }
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return {text.size(), 0, 0};
    const std::string_view decimals = text.substr(point + 1);
    // "0.0#" asks for one whole digit and one to two decimals. Each character before the point
    // counts as a required digit.
    return {point, static_cast<std::size_t>(std::ranges::count(decimals, '0')), decimals.size()};
}

Decimal to_decimal(double value, int significant_digits) {
    const std::string text = fmt::format("{:.{}e}", std::abs(value), significant_digits - 1);
    const std::size_t mark = text.find('e');
    std::string digits = text[0] + text.substr(2, mark - 2);
    // The exponent plus one is the number of digits before the point. At 7 digits, 12345 becomes
    // "1.234500e+04" and splits into "12345" and "00".
    const int point = std::stoi(text.substr(mark + 1)) + 1;
    // 0.05 has point -1, so one zero goes in front of its digits: "0" and "05000000".
    if (point <= 0) return {value < 0, "0", std::string(-point, '0') + digits};
    // A large number has more places than significant digits; zeros fill the rest.
    digits.resize(std::max<std::size_t>(digits.size(), point), '0');
    return {value < 0, digits.substr(0, point), digits.substr(point)};
}

// Adds one in the last place. True when the carry runs out at the front.
bool increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return false;
        }
        *digit = '0';
    }
    // An empty text also ends here, which passes the carry on to the whole part when no decimals
    // are kept.
    return true;
}

std::string write(Decimal number, const Pattern& pattern) {
    auto& [negative, whole, fraction] = number;
    if (fraction.size() > pattern.max_decimals) {
        const bool round_up = fraction[pattern.max_decimals] >= '5';
        fraction.resize(pattern.max_decimals);
        // 9.96 under "0.#" keeps "9" and rounds up: the fraction turns to "0", the whole to "0",
        // and the last carry makes it "10".
        if (round_up && increment(fraction) && increment(whole)) whole = '1' + whole;
    }
    while (fraction.ends_with('0')) fraction.pop_back();
    // So -0.04 under "0.#" reads "0", not "-0".
    if (whole == "0" && fraction.empty()) negative = false;

    fraction.resize(std::max(fraction.size(), pattern.min_decimals), '0');
    whole = fmt::format("{:0>{}}", whole, pattern.min_whole);
    // Going from the right keeps the remaining positions valid: 1234567 gets commas at 4, then at
    // 1. The signed size lets short numbers skip the loop.
    for (auto at = std::ssize(whole) - 3; pattern.separators && at > 0; at -= 3) whole.insert(at, 1, ',');
    return fmt::format("{}{}{}{}", negative ? "-" : "", whole, fraction.empty() ? "" : ".", fraction);
}

std::string format_real(double value, int significant_digits, std::string_view pattern) {
    // Infinity and NaN have no digits for to_decimal to split.
    if (!std::isfinite(value)) return fmt::to_string(value);
    return write(to_decimal(value, significant_digits), parse_pattern(pattern));
}

}  // namespace

int truncate_to_int(double value) {
    // Casting a double outside the int range is undefined, so it is clamped first: 3e9 gives
    // INT_MAX. NaN would pass through the clamp.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int floor_to_int(double value) {
    return truncate_to_int(std::floor(value));
}
int ceil_to_int(double value) {
    return truncate_to_int(std::ceil(value));
}
int round_to_int(double value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4,
    // unlike the half-up rounding in write.
    return truncate_to_int(std::nearbyint(value));
}

float single_power(float base, int exponent) {
    return static_cast<float>(std::pow(double{base}, exponent));
}

namespace {

// A number held as the sum of two doubles, the second far below the first: about 106 bits.
struct Pair {
    double high, low;
};

Pair operator*(Pair a, Pair b) {
    const double product = a.high * b.high;
    // fma recovers exactly what rounding the product lost. The product of the two low parts is too
    // small to matter.
    const double low = std::fma(a.high, b.high, -product) + (a.high * b.low + a.low * b.high);
    const double high = product + low;
    return {high, low - (high - product)};
}

}  // namespace

double double_power(double base, int exponent) {
    // By squaring, with twice the precision of a double, so that the sum of the two rounds as the exact power does.
    Pair power{1, 0};
    Pair square{base, 0};
    // Each bit of the exponent decides whether the current square joins: 5 is binary 101, so base
    // and base to the fourth are multiplied.
    for (unsigned left = static_cast<unsigned>(std::abs(exponent)); left > 0; left >>= 1) {
        if (left & 1) power = power * square;
        if (left > 1) square = square * square;
    }
    const double whole = power.high + power.low;
    return exponent < 0 ? 1 / whole : whole;
}

std::string format_number(float value, std::string_view pattern) {
    // Seven digits hide the binary tail of a float: 0.1f reads "0.1".
    return format_real(value, 7, pattern);
}
std::string format_number(double value, std::string_view pattern) {
    return format_real(value, 15, pattern);
}

std::string format_number(const BigInt& value, std::string_view pattern) {
    // The magnitude is passed without its sign, which would otherwise be padded and grouped as a
    // digit.
    return write({value < 0, (value < 0 ? -value : value).to_string(), ""}, parse_pattern(pattern));
}

}  // namespace pier
