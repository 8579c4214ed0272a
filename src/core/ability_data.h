// The permanent abilities that the player picks after buying a facility.
#pragma once

#include <string>

namespace pier {

// The values are stored in the saved game.
enum class AbilityType {
    random_avil_1,  // freezer capacity
    random_avil_2,  // cargo capacity
    random_avil_3,  // client price
    random_avil_4,  // client ships come sooner
    random_avil_5,  // the treasure ship comes sooner
    random_avil_6,  // coins of a big fish
    random_avil_7,  // chance of a big fish
    random_avil_8,  // coins of all fishers; the only one without levels
    random_avil_9,  // pearls of all fishers
};

inline constexpr int kAbilityTypeCount = 9;

// One ability card. A card from the saved game has only its type, value and the two runtime texts.
struct AbilityData {
    std::string icon;  // a sprite name
    std::string title;
    std::string desc;
    AbilityType type = AbilityType::random_avil_1;
    float value = 0;
    std::string runtimeTitle;
    std::string runtimeDesc;

    bool operator==(const AbilityData&) const = default;
};

}  // namespace pier
