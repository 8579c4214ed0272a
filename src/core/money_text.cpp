// Amounts of money as text, counted in groups of four digits.
#include <fmt/core.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/game_var.h"
#include "core/numbers.h"

namespace pier {
namespace {

using Units = decltype(GameTables::GoldUnitArr);
// Whether grouped writes a unit bare or inside a red rich-text tag. The digits keep their colour
// either way.
enum class UnitColour { Plain, Red };

// Tied to the divisor 10'000 in grouped and to the powers in GetGoldText_Short; they must change
// together.
constexpr int kGroupDigits = 4;
constexpr int kGroupsShown = 3;
// The unit tables share one array type, so they must be equally long. With 11 units, amounts from
// 45 digits on are written by scientific.
constexpr int kUnitCount = std::tuple_size_v<Units>;

int highest_group(const std::string& digits) {
    // Four digits give group 0, five to eight give group 1.
    return (static_cast<int>(digits.size()) - 1) / kGroupDigits;
}

// For amounts beyond the last unit: "1.23e45".
std::string scientific(const std::string& digits) {
    // The digits are cut, not rounded. Needs at least three of them, which holds because callers
    // come here only past the last unit.
    return fmt::format("{}.{}e{}", digits[0], digits.substr(1, 2), digits.size() - 1);
}

std::string grouped(const BigInt& amount, const Units& units, UnitColour colour) {
    // The sign comes off first, since it would count as a digit below.
    if (amount < 0) return '-' + grouped(-amount, units, colour);
    const std::string digits = amount.to_string();
    const int highest = highest_group(digits);
    if (highest >= kUnitCount) return scientific(digits);

    std::string text;
    BigInt rest = amount;
    // Runs from the lowest group up and puts each new one in front. 1234567890123 has highest
    // group 3, so group 0 is left out and the Korean text is "1조2345억6789만".
    for (int group = 0; group <= highest; ++group, rest /= 10'000) {
        const int value = (rest % 10'000).to_int();
        // Zero groups are skipped but still count among the three: 100000005 gives "1억5".
        if (value == 0 || group <= highest - kGroupsShown) continue;
        text = colour == UnitColour::Red ? fmt::format("{}<color=#FF0000>{}</color>{}", value, units[group], text)
                                         : fmt::format("{}{}{}", value, units[group], text);
    }
    return text;
}

std::string weight(const BigInt& grams, const std::string& kilograms) {
    const std::string digits = grams.to_string();
    if (digits.size() <= 3) return digits + 'g';
    // Kept as text so that leading zeros survive: 5007 grams give "5kg007g", while 12000 give
    // "12kg". Beyond 15 digits the grams are dropped.
    const std::string rest = digits.substr(digits.size() - 3);
    return kilograms + "kg" + (rest == "000" || digits.size() > 15 ? "" : rest + 'g');
}

}  // namespace

std::string GameState::GetGoldText(const BigInt& amount) const {
    return lan == "Korean" ? grouped(amount, GoldUnitArr, UnitColour::Plain)
                           : grouped(amount, GoldUnitArr_EX, UnitColour::Red);
}

std::string GameState::GetGoldText_Short(const BigInt& amount) const {
    std::string digits = amount.to_string();
    if (amount < 10'000) return digits;
    const int group = highest_group(digits);
    if (group >= kUnitCount) return scientific(digits);

    // The last two units reach beyond what a float holds.
    const double value = amount.to_double();
    // A value within FLT_MAX has group 9 at most, and 10000 to the power of 9 still fits a float.
    const float scaled = value <= FLT_MAX ? static_cast<float>(value) / single_power(10'000.0f, group)
                                          : static_cast<float>(value / std::pow(10'000.0, group));
    // 12345 gives 1.2345 and so "1.2만"; 20000 gives "2만".
    return format_number(scaled, "0.#") + (lan == "Korean" ? GoldUnitArr : GoldUnitArr_EX)[group];
}

std::string GameState::GetSuchiText(const BigInt& amount) const {
    // The letters are the same in both cases; the language decides only the colour.
    return grouped(amount, GoldUnitArr_SUCHI, lan == "Korean" ? UnitColour::Plain : UnitColour::Red);
}

std::string GameState::GetGoldText_orin(const BigInt& amount) const {
    return grouped(amount, lan == "Korean" ? GoldUnitArr : GoldUnitArr_EX_1, UnitColour::Plain);
}

std::string GameState::Get_km(const BigInt& grams) const {
    // In Korean, 23456789 grams give "2만3456kg789g".
    return weight(grams, GetGoldText(grams / 1000));
}
std::string GameState::Get_km_orin(const BigInt& grams) const {
    return weight(grams, GetGoldText_orin(grams / 1000));
}

}  // namespace pier
