// The economy's formulas. The precision and the order of every step decide the figures that the player sees.
#include <algorithm>
#include <cmath>

#include "core/game_var.h"
#include "core/numbers.h"

namespace pier {
namespace {

// An index outside the table, such as a level past its last entry or below zero, gives T{}, which
// is zero for a number, so callers need no range check of their own.
template <typename T, std::size_t N>
T entry_or_zero(const std::array<T, N>& table, int index) {
    return index >= 0 && index < static_cast<int>(N) ? table[index] : T{};
}

// Anything but floors 1 to 3 counts as the top floor.
int floor_index(int floor) {
    return floor >= 1 && floor <= 3 ? floor - 1 : 3;
}

// Each level adds 0.6 of the slot's base, and the only rounding comes at the end: level 5 gives 5
// x 0.6 + 1 = 4 times the base.
int money_at_level(int slot, int level) {
    return round_to_int((static_cast<float>(level) * 0.6f + 1) *
                        static_cast<float>(GameTables::FisherBaseMoney.at(slot)));
}

// The bonus is a share of the capacity and not a factor: 0.5 turns 200 into 300, and 0 leaves it
// as it is.
int with_bonus(int capacity, float bonus) {
    return round_to_int((bonus + 1) * static_cast<float>(capacity));
}

}  // namespace

// Levels up to 5 give a factor of 1, and levels above 8 keep the bonus of level 8. GetFisherPearl
// reads the stored result, so this must run again whenever F1_LV changes.
void GameState::UpdateGlobalPearlBonus() {
    static constexpr std::array kBonusFromLevel5{0.0f, GLOBAL_BONUS_LV6, GLOBAL_BONUS_LV7, GLOBAL_BONUS_LV8};
    GlobalPearlBonus = 1 + kBonusFromLevel5[std::clamp(F1_LV, 5, 8) - 5];
}

// Three slots share a floor, so slot 4 is on index 1. Slots beyond the last floor count as being
// on it.
int GameState::GetFloorIndexByFisher(int slot) {
    return std::clamp(slot / 3, 0, kFloorCount - 1);
}

int GameState::GetFisherBasePearl(int slot) {
    return entry_or_zero(FisherBasePearl, slot);
}

int GameState::GetFisherPearlBonus(int slot) const {
    return entry_or_zero(RodPearlBonus, Fisher_Rod_LV.at(slot)) +
           entry_or_zero(TongPearlBonus, Fisher_Tong_LV.at(slot)) + FloorPearlBonus[GetFloorIndexByFisher(slot)];
}

// With 10 pearls and a global factor of 1, a tap earns 40 and an automatic catch 20. The half is
// taken from the figure that is already rounded, and its minimum of 1 comes before the factor of
// 4, so an automatic catch earns at least 4.
int GameState::GetFisherPearl(int slot, bool isTouch) const {
    const int pearls = GetFisherBasePearl(slot) + GetFisherPearlBonus(slot);
    const int tapped = round_to_int(GlobalPearlBonus * static_cast<float>(pearls));
    return 4 * (isTouch ? tapped : std::max(1, round_to_int(static_cast<float>(tapped) * 0.5f)));
}

int GameState::GetFisherMoney(int slot) const {
    return money_at_level(slot, FisherLV.at(slot));
}
int GameState::GetFisherNextMoney(int slot) const {
    return money_at_level(slot, FisherLV.at(slot) + 1);
}

// Floor 2 covers slots 3 to 5; any floor that is not 1 to 3 covers slots 9 to 11.
int GameState::GetMaxFisherMoneyByFloor(int floor) const {
    const int first = floor_index(floor) * 3;
    return std::max({0, GetFisherMoney(first), GetFisherMoney(first + 1), GetFisherMoney(first + 2)});
}

// Slots start from 2, 4, 6 and so on. The level raises that twice, by 6% of the start per level
// and by 2% compounded.
int GameState::GetFisherLevelCost(int slot) const {
    const int level = FisherLV.at(slot);
    const float growth = single_power(1.02f, level);
    return round_to_int(growth * ((static_cast<float>(level) * 0.06f + 1) * static_cast<float>(2 * slot + 2)));
}

int GameState::GetFreezerIncrease() const {
    return LV_FISH_BAG / 5 + 3;
}

// The increase applies to all levels at once, so every fifth level jumps: before the bonus, level
// 4 gives 4 x 3 + 97 = 109 and level 5 gives 5 x 4 + 97 = 117.
int GameState::GetFreezerCapacity() const {
    return with_bonus(LV_FISH_BAG * GetFreezerIncrease() + 97, entry_or_zero(FreezerBonusTable, random_avil_1_lv));
}

int GameState::GetFactoryIncrease() const {
    return LV_CARGO / 5 + 5;
}

// Grows like the freezer: before the bonus, level 4 gives 35 and level 5 gives 45.
int GameState::GetFactoryCapacity() const {
    return with_bonus(LV_CARGO * GetFactoryIncrease() + 15, entry_or_zero(FactoryStorageBonusTable, random_avil_2_lv));
}

// Level 1 costs 450,000 and level 2 costs 675,000.
BigInt GameState::GetFreezerUpgradeCost() const {
    return BigInt::from_double(double_power(1.5, LV_FISH_BAG) * 300'000);
}

BigInt GameState::GetFactoryUpgradeCost() const {
    // The base is a widened float, which makes the first price 17,999,999.
    return BigInt::from_double(double_power(double{1.8f}, LV_CARGO) * 10'000'000);
}

float GameState::GetShipDelayReduce() const {
    return static_cast<float>(random_avil_4_lv) * 10;
}

// Tiers count from 1 and are held to 1 to 9, so tier 12 reads the ninth entry.
float GameState::GetFishMultiplier(int floor, int tier) {
    static constexpr std::array kByFloor{FishTierMultiplier_small, FishTierMultiplier_medium, FishTierMultiplier_big,
                                         FishTierMultiplier_cho};
    return kByFloor[floor_index(floor)][std::clamp(tier, 1, 9) - 1];
}

// Each level above the first takes off 0.1, down to half the base: a base of 4 becomes 3 at level
// 11 and stays at 2 from level 21.
float GameState::GetStaffGageTime(int worker) const {
    const float base = characterGageTimes_f.at(worker);
    return std::max(base + static_cast<float>(StaffLV.at(worker) - 1) * -0.1f, base * 0.5f);
}

}  // namespace pier
