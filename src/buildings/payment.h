// Paying in coins.
#pragma once

#include "core/big_int.h"

namespace pier {

// Takes the coins and redraws the counter, or tells the player that they do not suffice.
bool pay_coins(const BigInt& price);

}  // namespace pier
