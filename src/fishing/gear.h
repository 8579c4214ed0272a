// The rods and buckets: their kinds, their levels and their prices.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/big_int.h"

namespace pier {

enum class ItemType { Rod, Tong };
inline constexpr std::array kItemTypes{ItemType::Rod, ItemType::Tong};

struct ItemConstants {
    static constexpr int ROD_BASIC = 1, ROD_WOOD = 2, ROD_CARBON = 3, ROD_TITANIUM = 4;
    static constexpr int TONG_NONE = 0, TONG_SMALL = 1, TONG_MEDIUM = 2, TONG_LARGE = 3, TONG_ICEBOX = 4;
    static constexpr int MAX_ROD_TYPES = 5, MAX_TONG_TYPES = 5;
};

// Each purchase of a level makes the next one 1.7 times as dear.
struct ItemPrice {
    static constexpr std::array<std::int64_t, 6> RodPrice{0, 0, 5'000, 5'000'000, 50'000'000, 5'000'000'000};
    static constexpr std::array<std::int64_t, 5> TongPrice{0, 50'000'000, 5'000'000'000, 30'000'000'000,
                                                           100'000'000'000};

    static BigInt GetRodPrice(int rodLevel, int ownedCount);
    static BigInt GetTongPrice(int tongLevel, int ownedCount);
};

// The shop sells the four levels above the one that every fisher starts with.
inline constexpr int kGearLevelsOnSale = 4;

// One kind of gear as GameVar holds it, so that rods and buckets share their rules.
struct Gear {
    static Gear of(ItemType type);

    int basic_level;        // never sold or stocked
    std::span<int> stock;   // by level
    std::span<int> bought;  // by level
    std::span<int> held;    // the level, by fisher slot
    std::span<const int> pearl_bonus;
    std::span<const char* const> names;
    BigInt (*price_after)(int level, int purchases);

    // The level of the nth item on sale, counted from 0.
    int level_on_sale(int n) const { return basic_level + 1 + n; }
    BigInt price(int level) const { return price_after(level, bought[level]); }
    int in_use(int level) const;
    // Puts what the fisher holds back into the stock.
    void take_back(int slot) const;
};

}  // namespace pier
