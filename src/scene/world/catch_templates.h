// The looks of what a catch throws up: fish, splashes, pearls, money and hearts.
#pragma once

#include "engine/stage.h"

namespace pier {

// A fish of a house floor, 1 to 4, and a tier, 1 to 9.
Template fish_template(int floor, int tier);

// A splash of one second, in one of three sizes from 0.
Template splash_template(int size);

// A pressable pearl. Its child "img" shows the pearl in the air until it is given `kLandedPearl`.
Template pearl_template();
inline constexpr const char* kLandedPearl = "pearl_landed";

Template money_popup_template();
Template heart_template();

}  // namespace pier
