// GameVar, the one record that holds the whole state of the game.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/ability_data.h"
#include "core/ads_type.h"
#include "core/big_int.h"
#include "core/game_tables.h"

namespace pier {

inline constexpr int kFisherCount = 12;
inline constexpr int kWorkerCount = 12;
inline constexpr int kFloorCount = 4;

template <std::size_t N, typename T>
constexpr std::array<T, N> filled(T value) {
    std::array<T, N> result{};
    result.fill(value);
    return result;
}

// Everyone reads and writes the fields directly, and nothing observes a change. Fisher slots and worker indexes
// count from 0, three to a floor; floors, fish tiers and size classes count from 1. The constants are in GameTables.
struct GameState : GameTables {
    // ---- Saved state (see save_table.cpp) ----

    BigInt COIN = 0;
    BigInt PEARL = 10;
    BigInt JEWEL = 0;  // rubies

    // The friends: hired, and fishing (once the arrival dialogue has closed).
    bool F_1{}, F_2{}, F_3{}, F_4{}, F_5{}, F_6{}, F_7{}, F_8{}, F_9{}, F_10{}, F_11{};
    bool F_1_ACTIVE{}, F_2_ACTIVE{}, F_3_ACTIVE{}, F_4_ACTIVE{}, F_5_ACTIVE{}, F_6_ACTIVE{}, F_7_ACTIVE{}, F_8_ACTIVE{},
        F_9_ACTIVE{}, F_10_ACTIVE{}, F_11_ACTIVE{};

    // By fisher slot. A thirteenth element is saved but belongs to nobody.
    std::array<int, 13> FisherLV = filled<13>(1);
    std::array<int, 13> Fisher_Rod_LV = filled<13>(1);
    std::array<int, 13> Fisher_Tong_LV{};  // bucket; 0 is none
    std::array<int, 12> Fisher_Hat_LV{};
    std::array<int, 12> Fisher_Detail_Lv{};  // proficiency; 0 until his detail window is first opened
    std::array<float, 12> upgradeTimers{};   // seconds charged towards the next proficiency level
    std::array<float, 12> characterGageTimes{3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    std::array<float, 12> basePearlChance = filled<12>(0.045f);

    // Gear by level: in stock and not equipped, and ever bought.
    std::array<int, 6> RodCounts{}, RodBuyCounts{};
    std::array<int, 5> TongCounts{}, TongBuyCounts{};

    // The fishing house.
    bool FLOOR_1F{}, FLOOR_2F{}, FLOOR_3F{}, FLOOR_4F{}, FLOOR_5F{};
    int F1_LV = 1, F2_LV = 1, F3_LV = 1, F4_LV = 1;
    int f1Count{}, f2Count{}, f3Count{}, f4Count{};  // paid construction steps, of five
    std::array<int, 4> FloorGoodFishLV{};            // research level, by floor - 1
    std::array<int, 4> FloorPearlBonus{};            // extra pearls a catch, by floor - 1
    int GANPAN_LV = 1;                               // signboard stage
    std::string ganpan_name;

    // The factory.
    bool FACTORY_1F{}, FACTORY_2F{}, FACTORY_3F{}, FACTORY_4F{};
    int F1_LV_F = 1, F2_LV_F = 1, F3_LV_F = 1, F4_LV_F = 1;
    int f1Count_f{}, f2Count_f{}, f3Count_f{}, f4Count_f{};
    bool FAC_1_MAN_1{}, FAC_1_MAN_2{}, FAC_1_MAN_3{}, FAC_2_MAN_1{}, FAC_2_MAN_2{}, FAC_2_MAN_3{}, FAC_3_MAN_1{},
        FAC_3_MAN_2{}, FAC_3_MAN_3{}, FAC_4_MAN_1{}, FAC_4_MAN_2{}, FAC_4_MAN_3{};
    bool FACTORY_1F_PASS{}, FACTORY_2F_PASS{}, FACTORY_3F_PASS{}, FACTORY_4F_PASS{};  // the floor has a client
    std::array<int, 13> StaffLV = filled<13>(1);
    std::array<int, 4> factoryCargoCounts{};  // boxes on the stack, by floor - 1
    int LV_CARGO = 1;
    bool FIRST_BOX_DESTROY = false;

    // The freezer. The total is always the sum of the four bins.
    int storage_fish_small_amount{}, storage_fish_medium_amount{}, storage_fish_big_amount{}, storage_fish_cho_amount{};
    int storage_total_amount = 0;
    bool storage_accept_small = true, storage_accept_medium = true, storage_accept_big = true,
         storage_accept_cho = true;
    int LV_FISH_BAG = 1;
    bool FIRST_STORAGE_fULL = false;

    // Laboratory, place, abilities and facilities.
    bool BIG_FISH_SYSTEM = false;
    float BIG_FISH_CHANCE = 0.03f;
    bool BOXUP_SYSTEM = false;
    float BOX_DOUBLE_CHANCE = 0.1f;
    float BOX_TRIPLE_CHANCE = 0.01f;
    int LIBRARY_LV_HIGHFISH = 0;  // purchases of the rare-fish research
    int BG_PLACE = 1;
    float GLOBAL_PEARL_CHANCE_BONUS = 0;
    int random_avil_1_lv{}, random_avil_2_lv{}, random_avil_3_lv{}, random_avil_4_lv{}, random_avil_5_lv{},
        random_avil_6_lv{}, random_avil_7_lv{}, random_avil_9_lv{};
    float GlobalMoneyBonus = 0;
    float BomulReducePerLevel = 2;  // seconds off the treasure ship's wait; a new game loads 3
    std::array<bool, 56> SISUL_OWNED{};
    std::array<std::optional<AbilityData>, 50> SISUL_SELECTED_ABILITY{};

    // Progress.
    int SMALL_MISSION_INDEX = 1;  // 7 when all six are done
    int mission_id = -1;
    int mission_progress = 0;
    bool mission_completed = false;
    bool mission_rewarded = false;
    int GAME_COMPLETE_PER = 0;
    int boss_index = 0;  // bosses caught: the next one's index, or 8 when none is left
    std::array<bool, 9> caughtLevel1{}, caughtLevel2{}, caughtLevel3{}, caughtLevel4{};

    // The story.
    bool SEE_STORY_START = false;
    bool COMPLETE_TUTO = false;
    bool FIRST_STRUCT_START = false;  // the mayor has allowed building
    bool ENDING_1{}, ENDING_2{}, ENDING_3{};

    // Buffs, and their timers in seconds.
    int remain_time_pearl = 0;
    int remain_time_power = 0;
    int wait_time_pearl = 0;
    int ads_rubi_time = 0;
    float isPowerBoost = 1;            // factor on every fisher's coins
    float touch_gage_somo_sec = 0.1f;  // gauge seconds that one tap adds

    std::string lan = "Korean";

    // Part of the save format, and read by nothing.
    BigInt DUMMY = 0;
    bool TOUCH_SYSTEM = false;
    std::array<int, 10> achievementSteps{};

    // ---- Process state: starts afresh with every run ----

    int select_char_index = 0;  // who arrives next: a fisher slot, or 100 for the mayor
    int F5_LV = 1;
    float construct_pos_y = 0;
    float car_pos_y = 0;
    int avil_adjust_floor = 0;  // the floor of the last floor pick
    float GlobalPearlBonus = 1;
    int TEST_SELECT_FLOOR = 0;     // the factory floor of the delivery test
    int selected_index_sisul = 0;  // the facility bought last
    bool FIRST_FISHING = false;    // the tutorial has been started
    bool isPearlAuto = false;
    float lastUpdateTime = 0;
    bool EFFECT_SOUND = true;
    bool POP_UP = false;  // a modal window is open
    AdsType ads_sort = AdsType::haruharu;
    int select_plus_sort = 1;  // the tab that the store opens on
    int pop_box_sort = 1;
    bool TEST = false;  // turns saving, loading and the integrity checks off

    // Touched only by panels and scripts that the game no longer opens.
    int ads_1_time{}, ads_2_time{}, ads_3_time{}, ads_4_time{};
    int store_sort = 0;
    float ZoomValue = 0;
    bool DRAGGING = false;
    bool FORCE_STOP = false;

    // ---- The numbered families by index (game_var.cpp). An index outside the family throws. ----

    // Slot 0, the main character, always reads true.
    bool& hired(int slot);
    bool& active(int slot);
    bool& house_built(int floor);
    int& house_level(int floor);
    int& house_fills(int floor);
    bool& factory_built(int floor);
    int& factory_level(int floor);
    int& factory_fills(int floor);
    bool& client_won(int floor);
    bool& worker_hired(int index);
    int& freezer_bin(int size_class);
    bool& freezer_accepts(int size_class);
    std::array<bool, 9>& caught(int floor);  // by tier - 1
    bool& ending(int number);
    // The ability without levels always reads 0, and its maximum is the largest int.
    int& ability_level(AbilityType type);
    static int ability_max_level(AbilityType type);

    // ---- Saving and loading (save_game.cpp) ----

    // Writes every saved field to the store, without flushing it. While a PendingPurchase is on its way, the save waits
    // for it.
    void Save();
    // For a pause or a quit, which cannot wait: delivers what has been paid for, then saves.
    void SaveOnLeaving();
    // A field without a valid entry takes its default, and every value is brought into its range.
    void Load();
    static void setBool(std::string_view key, bool value);
    static bool getBool(int value) { return value == 1; }

    // ---- The economy (economy.cpp) ----

    void UpdateGlobalPearlBonus();
    static int GetFloorIndexByFisher(int slot);  // from 0
    static int GetFisherBasePearl(int slot);
    int GetFisherPearlBonus(int slot) const;
    // What one of this fisher's pearls is worth when tapped, or when the collector takes it.
    int GetFisherPearl(int slot, bool isTouch) const;
    // Coins a catch, before the fish's multiplier: now, and after the next level-up.
    int GetFisherMoney(int slot) const;
    int GetFisherNextMoney(int slot) const;
    int GetMaxFisherMoneyByFloor(int floor) const;
    int GetFisherLevelCost(int slot) const;
    int GetFreezerIncrease() const;
    int GetFreezerCapacity() const;
    int GetFactoryIncrease() const;
    int GetFactoryCapacity() const;
    BigInt GetFreezerUpgradeCost() const;
    BigInt GetFactoryUpgradeCost() const;
    float GetShipDelayReduce() const;
    static float GetFishMultiplier(int floor, int tier);
    float GetStaffGageTime(int worker) const;

    // ---- Money as text (money_text.cpp) ----

    // The three highest groups of four digits, each with its unit: "1만2345". Zero gives the empty text.
    std::string GetGoldText(const BigInt& amount) const;
    // One decimal and one unit: "1.2만".
    std::string GetGoldText_Short(const BigInt& amount) const;
    std::string GetSuchiText(const BigInt& amount) const;
    std::string GetGoldText_orin(const BigInt& amount) const;
    std::string Get_km(const BigInt& grams) const;
    std::string Get_km_orin(const BigInt& grams) const;

private:
    // What the accessors hand out for a member of a family that has no field; a write to it is forgotten.
    bool always_true_ = true;
    int always_zero_ = 0;
};

// A test starts afresh with `GameVar = {}`.
inline GameState GameVar;

}  // namespace pier
