/*
 * Builds a saved game from a short table of progress figures. A stage is looked up by name, its
 * figures are spread over a fresh GameState by helpers for fishers and workers, floors and
 * facilities, and the result is saved to the store. Values that depend on each other, such as card
 * levels and the bonuses they bring, are derived together so that they agree.
 */
#include "playtest/saves.h"

#include <algorithm>

#include "buildings/facilities/facility_list.h"
#include "core/game_var.h"
#include "core/integrity_store.h"
#include "playtest/playtest.h"
#include "ui/progress/abilities.h"

namespace pier {
namespace {

// What a stage leaves out keeps the default here, so "early" is one fisher, no floors and some
// money.
struct Progress {
    std::string_view name;
    std::int64_t coins, pearls, rubies;
    // Zero floors also makes state_at stop early, so the fields about the house, research and
    // facilities have no effect then.
    int floors = 0;  // of the house, and of the factory
    int house_level = 1, factory_level = 1;
    // The level, proficiency and gear apply alike to all hired fishers.
    int fishers = 1, fisher_level = 2, proficiency = 0, gear = 1;
    int workers = 0, worker_level = 1;
    int clients = 0, bosses = 0, endings = 0;
    // Facilities are taken in purchase order and bring a card each; the required ones are marked
    // as owned without a card.
    int facilities = 0, required_facilities = 0;
    int research = 0, freezer_level = 1, cargo_level = 1;
    int place = 1, signboard = 1;
};

// clang-format off
constexpr Progress kStages[] = {
    {.name = "early", .coins = 3'000'000, .pearls = 400, .rubies = 30},
    {.name = "middle", .coins = 30'000'000'000, .pearls = 9'000, .rubies = 400,
     .floors = 2, .house_level = 3, .factory_level = 3, .fishers = 5, .fisher_level = 15, .proficiency = 3, .gear = 2,
     .workers = 4, .worker_level = 2, .clients = 1, .bosses = 1, .facilities = 13, .required_facilities = 3,
     .research = 4, .freezer_level = 12, .cargo_level = 3, .place = 2, .signboard = 2},
    {.name = "late", .coins = 9'000'000'000'000, .pearls = 90'000, .rubies = 900,
     .floors = 4, .house_level = 5, .factory_level = 4, .fishers = 11, .fisher_level = 40, .proficiency = 7, .gear = 4,
     .workers = 12, .worker_level = 5, .clients = 3, .bosses = 4, .facilities = 31, .required_facilities = 6,
     .research = 8, .freezer_level = 40, .cargo_level = 7, .place = 3, .signboard = 4},
    {.name = "full", .coins = 123'456'789'012'345, .pearls = 250'000, .rubies = 2'500,
     .floors = 4, .house_level = 8, .factory_level = 4, .fishers = 12, .fisher_level = 50, .proficiency = 10, .gear = 5,
     .workers = 12, .worker_level = 5, .clients = 4, .bosses = 8, .endings = 3, .facilities = 34,
     .required_facilities = 6, .research = 10, .freezer_level = 60, .cargo_level = 10, .place = 3, .signboard = 6},
};
// clang-format on

void build_floors(GameState& state, const Progress& stage) {
    // Floors count from 1 in the accessors but from 0 in the plain arrays, hence the floor - 1.
    for (int floor = 1; floor <= stage.floors; ++floor) {
        state.house_built(floor) = state.factory_built(floor) = true;
        state.house_fills(floor) = state.factory_fills(floor) = 5;
        state.house_level(floor) = stage.house_level;
        state.factory_level(floor) = stage.factory_level;
        // Clients are won from the bottom up: with two floors and one client, floor 1 is won and
        // has a cargo count of 8, while floor 2 has 0.
        state.client_won(floor) = floor <= stage.clients;
        state.factoryCargoCounts[floor - 1] = floor <= stage.clients ? 8 : 0;
        // Research 4 puts 40 into the bin of each floor built.
        state.freezer_bin(floor) = 10 * stage.research;
        state.FloorGoodFishLV[floor - 1] = stage.research;
        // At most nine entries are marked, so research 10 marks as many as research 9.
        std::fill_n(state.caught(floor).begin(), std::min(stage.research, 9), true);
    }
}

void hire(GameState& state, const Progress& stage) {
    for (int slot = 0; slot < stage.fishers; ++slot) {
        // Slots count from 0, so the first fisher is slot 0.
        state.hired(slot) = state.active(slot) = true;
        state.FisherLV[slot] = stage.fisher_level;
        state.Fisher_Detail_Lv[slot] = stage.proficiency;
        // Whole division: proficiency 3 gives 1, 7 gives 3 and 10 gives 5.
        state.Fisher_Hat_LV[slot] = stage.proficiency / 2;
        state.Fisher_Rod_LV[slot] = stage.gear;
        // One step behind the rod, so gear 1 means 0.
        state.Fisher_Tong_LV[slot] = stage.gear - 1;
    }
    for (int worker = 0; worker < stage.workers; ++worker) {
        state.worker_hired(worker) = true;
        state.StaffLV[worker] = stage.worker_level;
    }
}

// Each facility takes the first card of this order that is not used up. Those that must be unlocked come last.
void pick_card(GameState& state, FacilitySlot slot) {
    using enum AbilityType;
    constexpr AbilityType kOrder[] = {random_avil_1, random_avil_9, random_avil_5, random_avil_2, random_avil_3,
                                      random_avil_4, random_avil_6, random_avil_7, random_avil_8};
    // Some card must still be below its top level, because the result is used without a check.
    // More facilities in a stage need enough levels left in this list.
    const AbilityType type = *std::ranges::find_if(
        kOrder, [&](AbilityType card) { return state.ability_level(card) < state.ability_max_level(card); });
    // The level after this purchase, which the bonuses below build on.
    const int level = ++state.ability_level(type);
    // Grows with the level: three cards add 0.01, 0.02 and 0.03, together 0.06. The next bonus
    // adds the same 0.1 each time instead.
    if (type == random_avil_7) state.BIG_FISH_CHANCE += 0.01f * static_cast<float>(level);
    if (type == random_avil_8) state.GlobalMoneyBonus += 0.1f;
    // Goes to all floors, built or not; two cards add 1 and then 2, together 3.
    for (int& bonus : state.FloorPearlBonus) bonus += type == random_avil_9 ? level : 0;

    // The Korean words mean raise, shorten and increase; the text is stored in the save with the
    // card.
    const char* word = type == random_avil_3                            ? "인상"
                       : type == random_avil_4 || type == random_avil_5 ? "단축"
                                                                        : "증가";
    state.SISUL_SELECTED_ABILITY[slot] = AbilityData{.type = type,
                                                     .value = type == random_avil_8 ? 10.0f : 0.0f,
                                                     .runtimeTitle = std::string(ability_name_key(type)),
                                                     .runtimeDesc = word};
}

void buy_facilities(GameState& state, const Progress& stage) {
    const auto order = facility_purchase_order();
    // Each purchase spends one card level, so which card a facility holds depends on how many were
    // bought before it. The order must have at least as many entries as the stage has facilities,
    // 34 for "full".
    for (int i = 0; i < stage.facilities; ++i) {
        state.SISUL_OWNED[order[i]] = true;
        pick_card(state, order[i]);
    }
    for (int i = 0; i < stage.required_facilities; ++i) state.SISUL_OWNED[kRequiredFacilities[i].slot] = true;
}

GameState state_at(const Progress& stage) {
    // Starts from the defaults of GameState, not from the save that is there, so nothing of an
    // older save is mixed in.
    GameState state;
    state.COIN = stage.coins;
    state.PEARL = stage.pearls;
    state.JEWEL = stage.rubies;
    state.SEE_STORY_START = state.COMPLETE_TUTO = true;
    state.BomulReducePerLevel = 3;
    hire(state, stage);
    // "early" ends here, with the tutorial done and the first building still to come.
    if (stage.floors == 0) return state;

    state.FIRST_STRUCT_START = state.FIRST_STORAGE_fULL = state.FIRST_BOX_DESTROY = true;
    state.SMALL_MISSION_INDEX = 7;
    state.ganpan_name = "Pearl Pier";
    state.GANPAN_LV = stage.signboard;
    state.LV_FISH_BAG = stage.freezer_level;
    state.LV_CARGO = stage.cargo_level;
    // The sum of the research levels that build_floors gives the floors: 4 on each of 2 floors
    // makes 8.
    state.LIBRARY_LV_HIGHFISH = stage.research * stage.floors;
    // Both stay off until all floors are built.
    state.BIG_FISH_SYSTEM = state.BOXUP_SYSTEM = stage.floors == kFloorCount;
    state.BG_PLACE = stage.place;
    // The first place gives no bonus, the third gives the rate twice.
    state.GLOBAL_PEARL_CHANCE_BONUS = state.BG_CHANGE_PLUS_RATE * static_cast<float>(stage.place - 1);
    state.boss_index = stage.bosses;
    for (int ending = 1; ending <= stage.endings; ++ending) state.ending(ending) = true;
    build_floors(state, stage);
    buy_facilities(state, stage);
    return state;
}

}  // namespace

void given_stage(Playtest& game, std::string_view name) {
    if (game.is_running()) throw std::runtime_error("the game is running");
    // On an array this gives a pointer, and the end of the array when no name matches. Both checks
    // throw before anything is stored.
    const Progress* stage = std::ranges::find(kStages, name, &Progress::name);
    if (stage == std::end(kStages)) throw std::runtime_error("say early, middle, late or full");
    // Set before saving, as no engine has to have run yet in this process.
    IntegrityStore::set_keys_from_settings();
    // Saves a state of its own and leaves GameVar alone; launching resets GameVar anyway.
    state_at(*stage).Save();
}

}  // namespace pier
