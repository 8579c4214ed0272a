// The save table: which fields of GameVar are saved, under which keys, and which values they may load with.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/game_var.h"
#include "engine/services/key_value_store.h"

namespace pier {

struct SaveEntry {
    // A loaded int or float is clamped to this.
    struct Range {
        double low = 0;
        double high = 0;
    };

    std::string key;
    std::variant<bool*, int*, float*, std::string*, BigInt*> field;
    Range range;
};

// One entry for each single value and array element of `state`, in the order of writing.
std::vector<SaveEntry> save_table(GameState& state);

// An ability slot in the form in which it is stored.
struct SavedAbility {
    static constexpr int kEmpty = -1;

    int type = kEmpty;
    float value = 0;
    std::string title;
    std::string desc;

    static SavedAbility from(const std::optional<AbilityData>& card);
    // The four entries of a slot, the type first.
    std::vector<SaveEntry> entries(int slot);
};

// Whether a save is whole enough to go on from, and how far its game is: the completion, then the endings, then the
// story's and the tutorial's flags, then the coins. Sets the check keys from the settings.
SaveVerdict judge_saved_game(const KeyValueStore& store);

// For tools. Stores a value, given as text (a flag as 0 or 1), under a save key as the game would, leaving GameVar
// alone. False for an unknown key or a text that is no value of the key's kind.
bool store_saved_value(std::string_view key, std::string_view text);
// For tools. The value that GameVar now holds for a save key; nothing for an unknown key.
std::optional<std::string> live_saved_value(std::string_view key);

}  // namespace pier
