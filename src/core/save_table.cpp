// The one table that drives saving and loading.
#include "core/save_table.h"

#include <fmt/core.h>

#include <climits>

namespace pier {
namespace {

using Range = SaveEntry::Range;

// For numbers that a clamp must not bend into a neighbouring valid one. Load compares a card's
// type with the known types itself, and the -1 of an empty slot has to come through unchanged.
constexpr Range kAnyInt{INT_MIN, INT_MAX};
constexpr Range kChance{0, 1};
// More than play can reach, yet small enough to be added up and multiplied without overflow.
constexpr Range kCount{0, 1'000'000};

// Collects entries that point into the state they were built from, so that state must outlive the
// table and stay where it is.
struct TableBuilder {
    std::vector<SaveEntry> entries;

    template <typename T>
    void add(std::string key, T& field, Range range = {}) {
        // The default range is 0 to 0. Flags, texts and BigInt values ignore it when they load,
        // but an int or float added without a range would be clamped to 0.
        entries.push_back({std::move(key), &field, range});
    }

    // An array: the prefix, then each element's index.
    template <typename T, std::size_t N>
    void add(const std::string& prefix, std::array<T, N>& fields, Range range = {}) {
        for (std::size_t i = 0; i < N; ++i) add(prefix + std::to_string(i), fields[i], range);
    }

    // A family numbered from 1 to `last`; the number takes the place of "{}" in the key.
    template <typename T>
    void family(std::string_view key, GameState& state, T& (GameState::*member)(int), int last, Range range = {}) {
        // Where the member returns an array, the overload above is chosen and the element's index
        // follows the key as well. The key is known only at run time, hence fmt::runtime.
        for (int n = 1; n <= last; ++n) add(fmt::format(fmt::runtime(key), n), (state.*member)(n), range);
    }
};

}  // namespace

// The keys are the save format: once one is renamed, its old value is no longer found. Loading
// pairs this table with one built over the defaults by position, so neither the order nor the
// number of entries may depend on the values in the state. Judging a mostly complete save counts
// absent entries as failing, so nine new keys at once make a whole older save come out as damaged.
std::vector<SaveEntry> save_table(GameState& s) {
    TableBuilder t;
    t.add("DUMMY", s.DUMMY);
    t.add("COIN", s.COIN);
    t.add("PEARL", s.PEARL);
    t.add("JEWEL", s.JEWEL);
    t.add("BIG_FISH_SYSTEM", s.BIG_FISH_SYSTEM);
    t.add("BOXUP_SYSTEM", s.BOXUP_SYSTEM);
    t.add("TOUCH_SYSTEM", s.TOUCH_SYSTEM);

    t.family("FLOOR_{}F", s, &GameState::house_built, 5);
    // Out-of-range levels move to the nearer end: a stored 12 loads as 8 and a stored 0 as 1.
    t.family("F{}_LV", s, &GameState::house_level, kFloorCount, {1, 8});
    t.family("FACTORY_{}F", s, &GameState::factory_built, kFloorCount);
    t.family("FACTORY_{}F_PASS", s, &GameState::client_won, kFloorCount);
    // Starts at 1, so slot 0 gets neither of these entries and loading leaves its two flags as
    // they are.
    for (int slot = 1; slot < kFisherCount; ++slot) {
        t.add(fmt::format("F_{}", slot), s.hired(slot));
        t.add(fmt::format("F_{}_ACTIVE", slot), s.active(slot));
    }
    t.family("F{}_LV_F", s, &GameState::factory_level, kFloorCount, {1, 4});
    // Three workers to a factory, both numbers counted from 1: worker 4 is saved as FAC_2_MAN_2.
    for (int i = 0; i < kWorkerCount; ++i) t.add(fmt::format("FAC_{}_MAN_{}", i / 3 + 1, i % 3 + 1), s.worker_hired(i));

    t.add("SEE_STORY_START", s.SEE_STORY_START);
    t.add("COMPLETE_TUTO", s.COMPLETE_TUTO);
    t.add("FIRST_STRUCT_START", s.FIRST_STRUCT_START);
    t.add("FIRST_STORAGE_fULL", s.FIRST_STORAGE_fULL);
    t.add("FIRST_BOX_DESTROY", s.FIRST_BOX_DESTROY);
    t.add("storage_accept_small", s.storage_accept_small);
    t.add("storage_accept_medium", s.storage_accept_medium);
    t.add("storage_accept_big", s.storage_accept_big);
    t.add("storage_accept_cho", s.storage_accept_cho);
    t.family("ENDING_{}", s, &GameState::ending, 3);

    t.add("BG_PLACE", s.BG_PLACE, {1, 3});
    t.add("GANPAN_LV", s.GANPAN_LV, {1, 6});
    t.add("GAME_COMPLETE_PER", s.GAME_COMPLETE_PER, {0, 100});
    t.add("SMALL_MISSION_INDEX", s.SMALL_MISSION_INDEX, {1, 7});
    t.add("mission_id", s.mission_id, kAnyInt);
    // A double holds INT_MAX exactly, so the clamped value converts back to int without overflow.
    t.add("mission_progress", s.mission_progress, {0, INT_MAX});
    t.add("mission_completed", s.mission_completed);
    t.add("mission_rewarded", s.mission_rewarded);
    t.add("ACH_STEP_", s.achievementSteps, kCount);

    t.add("LV_FISH_BAG", s.LV_FISH_BAG, {1, 1000});
    t.add("LV_CARGO", s.LV_CARGO, {1, 10});
    t.add("storage_small", s.storage_fish_small_amount, kCount);
    t.add("storage_medium", s.storage_fish_medium_amount, kCount);
    t.add("storage_big", s.storage_fish_big_amount, kCount);
    t.add("storage_cho", s.storage_fish_cho_amount, kCount);
    t.add("storage_total", s.storage_total_amount, kCount);
    t.add("LIBRARY_LV_HIGHFISH", s.LIBRARY_LV_HIGHFISH, kCount);
    // The upper limit is the count itself, so an index one past the last name survives loading.
    t.add("boss_index", s.boss_index, {0, GameState::bossNames.size()});
    for (int i = 0; i < kAbilityTypeCount; ++i) {
        const auto type = static_cast<AbilityType>(i);
        // The skipped type has no saved level. Its number stays unused in the keys, so the types
        // after it keep theirs.
        if (type == AbilityType::random_avil_8) continue;
        t.add(fmt::format("random_avil_{}_lv", i + 1), s.ability_level(type),
              {0, static_cast<double>(GameState::ability_max_level(type))});
    }

    t.add("BomulReducePerLevel", s.BomulReducePerLevel, {0, 60});
    t.add("GlobalMoneyBonus", s.GlobalMoneyBonus, {0, 1000});
    t.add("GLOBAL_PEARL_CHANCE_BONUS", s.GLOBAL_PEARL_CHANCE_BONUS, kChance);
    t.add("touch_gage_somo_sec", s.touch_gage_somo_sec, {0, 60});
    t.add("BIG_FISH_CHANCE", s.BIG_FISH_CHANCE, kChance);
    t.add("BOX_DOUBLE_CHANCE", s.BOX_DOUBLE_CHANCE, kChance);
    t.add("BOX_TRIPLE_CHANCE", s.BOX_TRIPLE_CHANCE, kChance);
    t.add("isPowerBoost", s.isPowerBoost, {1, 3});
    t.add("ganpan_name", s.ganpan_name);
    t.add("lan", s.lan);

    // The lower limit stays above 0 because the offline earnings divide 60 by these times.
    t.add("characterGageTimes", s.characterGageTimes, {0.1, 3600});
    t.add("basePearlChance", s.basePearlChance, kChance);
    t.add("SISUL_", s.SISUL_OWNED);
    t.add("StaffLV", s.StaffLV, {1, 5});
    t.add("FisherLV", s.FisherLV, {1, 1000});
    t.add("Fisher_Rod_LV", s.Fisher_Rod_LV, {1, 5});
    t.add("Fisher_Tong_LV", s.Fisher_Tong_LV, {0, 4});
    t.add("Fisher_Hat_LV", s.Fisher_Hat_LV, {0, 5});
    t.add("RodCounts", s.RodCounts, kCount);
    t.add("TongCounts", s.TongCounts, kCount);
    t.add("RodBuyCounts", s.RodBuyCounts, kCount);
    t.add("TongBuyCounts", s.TongBuyCounts, kCount);
    t.add("FloorPearlBonus", s.FloorPearlBonus, kCount);
    t.add("FloorGoodFishLV", s.FloorGoodFishLV, {0, 10});
    t.add("upgradeTimers", s.upgradeTimers, {0, GameState::man_detail_skill_max_time});
    t.family("caughtLevel{}_", s, &GameState::caught, kFloorCount);
    t.add("Fisher_Detail_Lv", s.Fisher_Detail_Lv, {0, 10});
    t.add("factoryCargoCounts", s.factoryCargoCounts, {0, 200});  // the largest stack holds about 110
    t.family("f{}Count", s, &GameState::house_fills, kFloorCount, {0, 5});
    t.family("f{}Count_f", s, &GameState::factory_fills, kFloorCount, {0, 5});

    t.add("ads_rubi_time", s.ads_rubi_time, {0, 3600});
    t.add("remain_time_pearl", s.remain_time_pearl, {0, 3600});
    t.add("remain_time_power", s.remain_time_power, {0, 1800});
    t.add("wait_time_pearl", s.wait_time_pearl, {0, 3600});
    // A member of a local is not moved out by itself, so without std::move the whole table would
    // be copied.
    return std::move(t.entries);
}

// No card gives the default form: type -1, value 0 and no texts.
SavedAbility SavedAbility::from(const std::optional<AbilityData>& card) {
    if (!card) return {};
    return {static_cast<int>(card->type), card->value, card->runtimeTitle, card->runtimeDesc};
}

// The entries point into this object, which must therefore outlive them. The type has to stay
// first: for an empty slot Save stops after writing one entry, and the -1 in it makes Load pass
// over whatever the other three keys still hold.
std::vector<SaveEntry> SavedAbility::entries(int slot) {
    return {{fmt::format("Sisul_Ability_Type_{}", slot), &type, kAnyInt},
            {fmt::format("Sisul_Ability_Value_{}", slot), &value, kCount},
            {fmt::format("Sisul_Ability_Title_{}", slot), &title},
            {fmt::format("Sisul_Ability_Desc_{}", slot), &desc}};
}

}  // namespace pier
