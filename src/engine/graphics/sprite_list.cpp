// Looking pictures up by name, and listing numbered series of them.
#include "engine/graphics/sprite_list.h"

#include <algorithm>

namespace pier {

std::string_view SpriteList::GetSprite(std::string_view name) const {
    const auto found = std::ranges::find(ItemSprite, name, &Entry::name);
    return found == ItemSprite.end() ? std::string_view{} : found->sprite;
}

void SpriteList::list_sprites(const std::string& stem, int count, const std::string& shown_stem) {
    for (int number = 1; number <= count; ++number) {
        const std::string suffix = std::to_string(number);
        ItemSprite.push_back({stem + suffix, (shown_stem.empty() ? stem : shown_stem) + suffix});
    }
}

}  // namespace pier
