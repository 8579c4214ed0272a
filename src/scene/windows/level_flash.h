// The shine that sweeps over a card when something on it has been levelled up.
#pragma once

#include <string>
#include <vector>

#include "scene/kit/widgets.h"

namespace pier {

inline constexpr float kLevelFlashRate = 0.025f;  // seconds a picture

inline std::vector<std::string> numbered_sprites(const std::string& stem, int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number) names.push_back(stem + std::to_string(number));
    return names;
}

inline std::vector<std::string> level_flash_sprites() {
    return numbered_sprites("level_flash_", 1, 10);
}

// The hidden child "effect", in the middle of the card.
inline Image& add_level_flash(Object& card, Vec2 size) {
    Object& effect = add_box(card, size, "effect").pin(kCentre, {0, 2});
    effect.set_active(false);
    return effect.add<Image>();
}

}  // namespace pier
