/*
 * Multiplies a fisher's money by the fish, hat, global and boost factors, either for one tier or
 * for the average over the tiers.
 */
#include "fishing/catch_income.h"

#include <algorithm>

#include "core/game_var.h"
#include "core/numbers.h"

namespace pier {
namespace {

constexpr int kTierCount = 9;

float tier_multiplier(int slot, int tier) {
    return GameVar.GetFishMultiplier(GameVar.GetFloorIndexByFisher(slot) + 1, std::clamp(tier, 1, kTierCount));
}

float hat_bonus(int slot) {
    // A negative level becomes a huge unsigned number, so it fails the size test and earns no
    // bonus, just like a level past the table.
    const auto level = static_cast<std::size_t>(GameVar.Fisher_Hat_LV[slot]);
    return level < GameVar.HatMoneyBonus.size() ? GameVar.HatMoneyBonus[level] : 0;
}

// Single precision and the order of the factors are part of the rule.
BigInt coins_for(int slot, float multiplier) {
    float coins = multiplier * (1 + hat_bonus(slot));
    coins *= static_cast<float>(GameVar.GetFisherMoney(slot));
    coins *= 1 + GameVar.GlobalMoneyBonus;
    coins *= GameVar.isPowerBoost;
    return round_to_int(4 * coins);
}

}  // namespace

BigInt catch_coins(int slot, int tier) {
    return coins_for(slot, tier_multiplier(slot, tier));
}

BigInt expected_catch_coins(int slot) {
    const auto& shares = GameVar.fishProbTable.at(GameVar.FloorGoodFishLV[GameVar.GetFloorIndexByFisher(slot)]);
    float multiplier = 0;
    // The shares are percentages. The multipliers are averaged first, so rounding to whole coins
    // happens once and not per tier.
    for (int tier = 1; tier <= kTierCount; ++tier) multiplier += tier_multiplier(slot, tier) * (shares[tier - 1] / 100);
    return coins_for(slot, multiplier);
}

BigInt big_fish_coins(const BigInt& coins) {
    // A bonus of 0.5 gives 250 per cent, so 1000 coins pay 2500.
    const float percent = (GameVar.BigFishMoneyBonusTable.at(GameVar.random_avil_6_lv) + 2) * 100;
    return coins * truncate_to_int(percent) / 100;
}

}  // namespace pier
