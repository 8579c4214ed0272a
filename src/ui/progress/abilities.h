// The nine kinds of ability card, and how a card reads: when it is offered, and when a facility has earned it.
#pragma once

#include <string>
#include <string_view>

#include "core/ability_data.h"

namespace pier {

std::string_view ability_name_key(AbilityType type);
std::string ability_sprite(AbilityType type);

// The text key of the reason why the card cannot be picked now; empty when it can.
std::string_view ability_obstacle(AbilityType type);

// What a card that can be picked promises: "증가 +15%".
std::string ability_offer_text(AbilityType type);

// Two lines: the card's name, and what it added when it raised its ability to `level`.
std::string stored_card_text(const AbilityData& card, int level);

}  // namespace pier
