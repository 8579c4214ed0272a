// What a catch is worth in coins.
#pragma once

#include "core/big_int.h"

namespace pier {

// The coins of a fish of that tier, caught by the fisher of that slot. Never more than the largest int.
BigInt catch_coins(int slot, int tier);

// The same, averaged over the tiers that his floor's research brings in.
BigInt expected_catch_coins(int slot);

// What a catch of that many coins pays as a big fish.
BigInt big_fish_coins(const BigInt& coins);

}  // namespace pier
