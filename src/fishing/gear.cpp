/*
 * Works out gear prices and gives rods and buckets one common view of their stock, purchases and
 * holders. Gear::of picks the arrays and price rule for a type, and the other methods work on
 * these without asking which type it is.
 */
#include "fishing/gear.h"

#include <algorithm>
#include <cmath>

#include "core/game_var.h"
#include "core/numbers.h"

namespace pier {
namespace {

// The single-precision factor is part of the prices: the second small bucket costs 85,000,002.
constexpr double kPriceGrowth = 1.7f;

BigInt grown_price(std::int64_t base, int purchases) {
    // The second wooden rod costs 5,000 times 1.7, about 8,500, and the third about 14,450. A base
    // price of 0 stays 0.
    return BigInt::from_double(static_cast<double>(base) * double_power(kPriceGrowth, purchases));
}

}  // namespace

BigInt ItemPrice::GetRodPrice(int rodLevel, int ownedCount) {
    return grown_price(RodPrice.at(rodLevel), ownedCount);
}

BigInt ItemPrice::GetTongPrice(int tongLevel, int ownedCount) {
    return grown_price(TongPrice.at(tongLevel), ownedCount);
}

// The spans refer to GameVar's own arrays, so even a const Gear changes the saved counts when
// written through.
Gear Gear::of(ItemType type) {
    if (type == ItemType::Rod) {
        return {ItemConstants::ROD_BASIC, GameVar.RodCounts, GameVar.RodBuyCounts,  GameVar.Fisher_Rod_LV,
                GameVar.RodPearlBonus,    GameVar.rod_name,  ItemPrice::GetRodPrice};
    }
    return {ItemConstants::TONG_NONE, GameVar.TongCounts, GameVar.TongBuyCounts,  GameVar.Fisher_Tong_LV,
            GameVar.TongPearlBonus,   GameVar.tong_name,  ItemPrice::GetTongPrice};
}

int Gear::in_use(int level) const {
    return static_cast<int>(std::ranges::count(held, level));
}

void Gear::take_back(int slot) const {
    // Basic gear is never stocked, so a second call for the same slot does nothing.
    if (held[slot] <= basic_level) return;
    ++stock[held[slot]];
    held[slot] = basic_level;
}

}  // namespace pier
