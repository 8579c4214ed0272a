// Writes the save table to the store and reads it back, whole for the game or one key at a time for tools.
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/integrity_store.h"
#include "core/numbers.h"
#include "core/pending_purchase.h"
#include "core/save_table.h"

namespace pier {
namespace {

using Range = SaveEntry::Range;

// No name, card text or amount of money comes near this many bytes.
constexpr std::size_t kLongestText = 1024;

// The game writes the whole table in one transaction, so in a save of its own every entry passes its check. A value or
// two edited by hand fall back one by one; a disk, a copying tool or a sync gone wrong spoil rows by the dozen. More
// than eight failing entries of the 369 is damage: an edit of the purse and a few levels stays under it, while a
// damaged file that keeps so much of the table whole is hardly to be met. An entry counts when its value or one of its
// companions is there: a row lost on its own leaves the entry failing, while an entry that was never written (a save
// made by a tool holds a few dozen) says nothing. But a file that holds most of the table was written whole by the
// game, so there a missing entry is a lost one: the rows stand in the order of their keys, and a page that goes takes
// whole entries with their companions.
constexpr int kMostFailingEntries = 8;

void write(std::string_view key, bool value) {
    GameState::setBool(key, value);
}
void write(std::string_view key, int value) {
    IntegrityStore::SetInt(key, value);
}
void write(std::string_view key, float value) {
    IntegrityStore::SetFloat(key, value);
}
void write(std::string_view key, const std::string& value) {
    IntegrityStore::SetString(key, value);
}
void write(std::string_view key, const BigInt& value) {
    IntegrityStore::SetString(key, value.to_string());
}

void write(const SaveEntry& entry) {
    std::visit([&](const auto* field) { write(entry.key, *field); }, entry.field);
}

bool read(std::string_view key, bool fallback, Range) {
    return GameState::getBool(IntegrityStore::GetInt(key, fallback));
}

int read(std::string_view key, int fallback, Range range) {
    return static_cast<int>(std::clamp<double>(IntegrityStore::GetInt(key, fallback), range.low, range.high));
}

float read(std::string_view key, float fallback, Range range) {
    const float value = IntegrityStore::GetFloat(key, fallback);
    return std::isfinite(value) ? static_cast<float>(std::clamp<double>(value, range.low, range.high)) : fallback;
}

std::string read(std::string_view key, const std::string& fallback, Range) {
    const std::string text = IntegrityStore::GetString(key, fallback);
    return text.size() <= kLongestText && utf8::is_valid(text.begin(), text.end()) ? text : fallback;
}

BigInt read(std::string_view key, const BigInt& fallback, Range range) {
    return std::max<BigInt>(0, BigInt::parse(read(key, std::string(), range)).value_or(fallback));
}

// `defaults` is the same table, built over the values to fall back on.
void read(const std::vector<SaveEntry>& table, const std::vector<SaveEntry>& defaults) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SaveEntry& entry = table[i];
        std::visit(
            [&]<typename T>(T* field) { *field = read(entry.key, *std::get<T*>(defaults[i].field), entry.range); },
            entry.field);
    }
}

std::string_view type_word(const SaveEntry& entry) {
    if (std::holds_alternative<float*>(entry.field)) return "float";
    if (std::holds_alternative<std::string*>(entry.field) || std::holds_alternative<BigInt*>(entry.field)) {
        return "string";
    }
    return "int";
}

template <typename T>
std::optional<T> parse(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, BigInt>) {
        return BigInt::parse(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        return text == "0" || text == "1" ? std::optional(text == "1") : std::nullopt;
    } else {
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
    }
}

std::string as_text(const std::string& value) {
    return value;
}
std::string as_text(const auto& number) {
    return format_number(number);
}

// Calls `use` with GameVar's live field for a save key. Nothing is called for an unknown key.
void with_field(std::string_view key, const auto& use) {
    const auto search = [&](const std::vector<SaveEntry>& table) {
        const auto found = std::ranges::find(table, key, &SaveEntry::key);
        if (found != table.end()) std::visit(use, found->field);
    };
    search(save_table(GameVar));
    for (int slot = 0; slot < std::ssize(GameVar.SISUL_SELECTED_ABILITY); ++slot) {
        search(SavedAbility::from(GameVar.SISUL_SELECTED_ABILITY[slot]).entries(slot));
    }
}

}  // namespace

void GameState::setBool(std::string_view key, bool value) {
    IntegrityStore::SetInt(key, value ? 1 : 0);
}

void GameState::SaveOnLeaving() {
    PendingPurchase::deliver_all();
    Save();
}

void GameState::Save() {
    if (TEST || PendingPurchase::postpone_save()) return;
    for (const SaveEntry& entry : save_table(*this)) write(entry);
    for (int slot = 0; slot < std::ssize(SISUL_SELECTED_ABILITY); ++slot) {
        SavedAbility saved = SavedAbility::from(SISUL_SELECTED_ABILITY[slot]);
        for (const SaveEntry& entry : saved.entries(slot)) {
            write(entry);
            if (saved.type == SavedAbility::kEmpty) break;
        }
    }
}

void GameState::Load() {
    if (TEST) return;
    GameState defaults;
    defaults.BomulReducePerLevel = 3;
    defaults.characterGageTimes = characterGageTimes;
    defaults.basePearlChance = basePearlChance;
    read(save_table(*this), save_table(defaults));

    // Entries fall back one by one, so the stored total cannot be trusted to match the bins.
    storage_total_amount = freezer_bin(1) + freezer_bin(2) + freezer_bin(3) + freezer_bin(4);

    for (int slot = 0; slot < std::ssize(SISUL_SELECTED_ABILITY); ++slot) {
        SavedAbility saved;
        read(saved.entries(slot), SavedAbility().entries(slot));
        if (saved.type < 0 || saved.type >= kAbilityTypeCount) continue;
        SISUL_SELECTED_ABILITY[slot] = AbilityData{.type = static_cast<AbilityType>(saved.type),
                                                   .value = saved.value,
                                                   .runtimeTitle = saved.title,
                                                   .runtimeDesc = saved.desc};
    }
}

SaveVerdict judge_saved_game(const KeyValueStore& store) {
    using Found = IntegrityStore::Found;
    IntegrityStore::set_keys_from_settings();
    GameState scratch;
    int failing = 0;
    int passing = 0;
    int missing = 0;
    for (const SaveEntry& entry : save_table(scratch)) {
        const Found found = IntegrityStore::Examine(store, entry.key, type_word(entry));
        ++(found == Found::nothing ? missing : found == Found::signed_value ? passing : failing);
    }
    if (passing + failing > missing) failing += missing;

    const auto is_signed = [&](std::string_view key, std::string_view type) {
        return IntegrityStore::Examine(store, key, type) == Found::signed_value;
    };
    const auto number = [&](std::string_view key) {
        return is_signed(key, "int") ? std::clamp(store.get_int(key), 0, 100) : 0;
    };
    const auto flag = [&](std::string_view key) { return number(key) == 1 ? 1 : 0; };
    const BigInt coins =
        is_signed("COIN", "string") ? BigInt::parse(store.get_string("COIN")).value_or(BigInt(0)) : BigInt(0);
    return {.damaged = failing > kMostFailingEntries,
            .empty = passing == 0 && failing == 0,
            .entries = passing + failing,
            .progress = {static_cast<double>(number("GAME_COMPLETE_PER")),
                         static_cast<double>(flag("ENDING_1") + flag("ENDING_2") + flag("ENDING_3")),
                         static_cast<double>(flag("SEE_STORY_START") + flag("COMPLETE_TUTO")), coins.to_double()}};
}

bool store_saved_value(std::string_view key, std::string_view text) {
    IntegrityStore::set_keys_from_settings();
    bool stored = false;
    with_field(key, [&]<typename T>(T*) {
        const std::optional<T> value = parse<T>(text);
        if (value) write(key, *value);
        stored = value.has_value();
    });
    return stored;
}

std::optional<std::string> live_saved_value(std::string_view key) {
    std::optional<std::string> text;
    with_field(key, [&](const auto* field) { text = as_text(*field); });
    return text;
}

}  // namespace pier
