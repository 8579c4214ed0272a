// The pictures that the scene hands to a script, which asks for them by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pier {

struct SpriteList {
    struct Entry {
        std::string name;    // as the script knows it
        std::string sprite;  // what the scene shows for it
    };
    std::vector<Entry> ItemSprite;

    // The first entry of that name; empty, which draws nothing, when there is none.
    std::string_view GetSprite(std::string_view name) const;

    void list_sprite(const std::string& name) { ItemSprite.push_back({name, name}); }
    // Lists `stem` + 1 to `stem` + `count`. With `shown_stem`, another series of sprites stands in for them.
    void list_sprites(const std::string& stem, int count, const std::string& shown_stem = {});
};

}  // namespace pier
