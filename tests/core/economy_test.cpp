// The economy's figures and the money texts, to the digit.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <climits>

#include "core/game_var.h"

namespace pier {
namespace {

// Pins GameState's coins, prices, pearls, capacities, worker times and money texts to exact
// figures. Each test makes its own GameState, writes the levels or bonuses that a formula reads,
// and compares what the getter returns, so the tests share no state. Two tables list levels where
// a power that is one rounding step off changes the price. The last test runs the same amounts
// through the full and the short text in several languages.
TEST(Economy, FisherCoinsAndLevelPrices) {
    GameState game;
    // Each row is slot, level, coins, price. Coins grow in a straight line: slot 0 gives 10 + 6
    // per level, so level 100 makes 610, and slot 11 gives 500,000 + 300,000 per level. The price
    // grows by a power and stops at INT_MAX instead of overflowing.
    const std::array<int, 4> cases[] = {{0, 1, 16, 2},      {0, 2, 22, 2},        {0, 10, 70, 4},
                                        {0, 100, 610, 101}, {11, 1, 800'000, 26}, {11, 1000, 300'500'000, INT_MAX}};
    for (const auto& [slot, level, coins, price] : cases) {
        game.FisherLV[slot] = level;
        EXPECT_EQ(game.GetFisherMoney(slot), coins) << slot << " at " << level;
        EXPECT_EQ(game.GetFisherLevelCost(slot), price) << slot << " at " << level;
    }
    EXPECT_EQ(game.GetFisherNextMoney(1), 110);
    // These figures rest on what the loop left behind: slot 0 at level 100 and slot 11 at level
    // 1000. Floor 1's best is therefore slot 0's 610, while floor 4 and the argument 0 both give
    // slot 11's figure.
    EXPECT_EQ(game.GetMaxFisherMoneyByFloor(1), 610);
    EXPECT_EQ(game.GetMaxFisherMoneyByFloor(0), 300'500'000);
    EXPECT_EQ(game.GetMaxFisherMoneyByFloor(4), 300'500'000);
}

// Every slot and level up to 1001 whose price the C library's single-precision power put one step off. The prices
// come from exact rational arithmetic: the float nearest to the exact power of 1.02 (as a float), then each product
// and sum rounded to float in turn.
TEST(Economy, LevelPricesTakeTheCorrectlyRoundedPower) {
    GameState game;
    // The prices show single precision at work. At level 603 slot 0 costs 11,408,750, yet slot 2
    // costs 34,226,252 and not the exact triple 34,226,250, because floats of that size lie 4
    // apart. Computing in double would change such rows.
    const std::array<int, 3> cases[] = {
        {0, 603, 11408750},   {0, 720, 137584688},  {0, 758, 307057824},  {0, 765, 355900032},  {0, 779, 478013184},
        {0, 815, 1019210560}, {1, 603, 22817500},   {1, 720, 275169376},  {1, 758, 614115648},  {1, 765, 711800064},
        {1, 779, 956026368},  {1, 815, 2038421120}, {2, 603, 34226252},   {2, 720, 412754080},  {2, 758, 921173504},
        {2, 765, 1067700096}, {2, 779, 1434039680}, {3, 603, 45635000},   {3, 720, 550338752},  {3, 758, 1228231296},
        {3, 765, 1423600128}, {3, 779, 1912052736}, {4, 603, 57043752},   {4, 720, 687923456},  {4, 758, 1535289088},
        {5, 603, 68452504},   {5, 720, 825508160},  {5, 758, 1842347008}, {5, 765, 2135400192}, {6, 419, 1468596},
        {6, 603, 79861256},   {6, 720, 963092800},  {7, 603, 91270000},   {7, 720, 1100677504}, {8, 603, 102678752},
        {8, 720, 1238262272}, {9, 603, 114087504},  {9, 720, 1375846912}, {10, 603, 125496256}, {10, 720, 1513431552},
        {11, 603, 136905008}, {11, 720, 1651016320}};
    for (const auto& [slot, level, price] : cases) {
        game.FisherLV[slot] = level;
        EXPECT_EQ(game.GetFisherLevelCost(slot), price) << slot << " at " << level;
    }
}

// The freezer's levels whose price the C library's double-precision power put one step off, up to its last level. The
// prices come from the exact power rounded to the nearest double, times 300,000 in double.
TEST(Economy, FreezerPricesTakeTheCorrectlyRoundedPower) {
    GameState game;
    // The prices are text because they outgrow built-in integers; the neighbouring literals join
    // into one number. Level 61 is 300,000 times 1.5 to the 61st, about 1.65e16. A double this
    // large is a whole number, so its full decimal expansion can be compared.
    const std::pair<int, std::string_view> cases[] = {
        {61, "16545810922619858"},
        {631,
         "3896778486101577757594728531534985604943199209768140915276036861022596223660875627297701743517218625745178054"
         "27720"
         "192"},
        {997,
         "1096747197249932060883838967491689659908022181869112663666164747525470369920261117699594794219343819056945341"
         "71068"
         "58501608028128343761509549957594664590533683983874942175506436456448"},
    };
    for (const auto& [level, price] : cases) {
        game.LV_FISH_BAG = level;
        EXPECT_EQ(game.GetFreezerUpgradeCost().to_string(), price) << level;
    }
}

TEST(Economy, Pearls) {
    GameState game;
    EXPECT_EQ(game.GetFisherPearl(0, true), 8);
    // With false the base is halved and rounded before the factor of 4 is applied. That is why
    // slots 1, 2 and 3 give the same 8, from 1.5, 2 and 2.5.
    EXPECT_EQ(game.GetFisherPearl(0, false), 4);
    EXPECT_EQ(game.GetFisherPearl(1, false), 8);  // 1.5 goes to 2
    EXPECT_EQ(game.GetFisherPearl(2, false), 8);
    EXPECT_EQ(game.GetFisherPearl(3, false), 8);  // 2.5 goes to the even 2

    game.Fisher_Rod_LV[3] = 5;
    game.Fisher_Tong_LV[3] = 1;
    game.FloorPearlBonus[1] = 2;
    // Against the 80 pearls of level 5, level 6 gives 1.2 times as many, level 7 1.3 times and
    // level 8 1.5 times; level 9 adds nothing more.
    for (const auto& [level, pearls] : {std::pair{5, 80}, {6, 96}, {7, 104}, {8, 120}, {9, 120}}) {
        game.F1_LV = level;
        // The floor level takes effect through this call, so it has to come after F1_LV is set and
        // before the pearls are read.
        game.UpdateGlobalPearlBonus();
        EXPECT_EQ(game.GetFisherPearl(3, true), pearls) << level;
    }
    // Gear beyond the tables adds nothing, and a slot beyond the crew has no base.
    game.Fisher_Rod_LV[3] = 6;
    // With the rod out of its table, 5 is left: 3 from the tong and 2 from FloorPearlBonus[1],
    // which covers slot 3. Once the tong is out of range too, the floor's 2 remains.
    EXPECT_EQ(game.GetFisherPearlBonus(3), 5);
    game.Fisher_Tong_LV[3] = 5;
    EXPECT_EQ(game.GetFisherPearlBonus(3), 2);
    EXPECT_EQ(GameState::GetFisherBasePearl(12), 0);
    EXPECT_EQ(GameState::GetFisherBasePearl(-1), 0);
}

TEST(Economy, CapacitiesAndTheirPrices) {
    GameState game;
    // Each row is level, ability level, freezer, cargo. The last one shows the ability alone:
    // level 5 adds 30 percent to both, 100 to 130 and 20 to 26.
    const std::array<int, 4> cases[] = {{1, 0, 100, 20}, {5, 0, 117, 45}, {10, 0, 147, 85}, {1, 5, 130, 26}};
    for (const auto& [level, ability, freezer, cargo] : cases) {
        game.LV_FISH_BAG = game.LV_CARGO = level;
        game.random_avil_1_lv = game.random_avil_2_lv = ability;
        EXPECT_EQ(game.GetFreezerCapacity(), freezer);
        EXPECT_EQ(game.GetFactoryCapacity(), cargo);
    }
    EXPECT_EQ(game.GetFreezerUpgradeCost(), 450'000);
    // The factory prices lie just under 10,000,000 times 1.8 and times 1.8 squared. They are
    // pinned to the unit, so a rewritten formula that gives round figures would change what
    // players pay.
    EXPECT_EQ(game.GetFactoryUpgradeCost(), 17'999'999);
    game.LV_FISH_BAG = game.LV_CARGO = 2;
    EXPECT_EQ(game.GetFreezerUpgradeCost(), 675'000);
    EXPECT_EQ(game.GetFactoryUpgradeCost(), 32'399'998);
}

TEST(Economy, MultipliersAndWorkerTimesStayInBounds) {
    GameState game;
    EXPECT_EQ(game.GetFishMultiplier(2, 0), 5);
    EXPECT_EQ(game.GetFishMultiplier(0, 10), 1000);
    EXPECT_EQ(game.GetFishMultiplier(5, 1), 50);
    // Each level after the first takes 0.1 s off, down to half the starting time. Level 25 brings
    // 5 s to 2.6 s; level 40 would bring 7 s to 3.1 s, but the bound holds it at 3.5 s.
    game.StaffLV = {2, 25, 26, 40};
    EXPECT_FLOAT_EQ(game.GetStaffGageTime(0), 4.9f);
    EXPECT_FLOAT_EQ(game.GetStaffGageTime(1), 2.6f);
    EXPECT_EQ(game.GetStaffGageTime(2), 2.5f);
    EXPECT_EQ(game.GetStaffGageTime(3), 3.5f);  // half of 7 s
}

TEST(MoneyText, FullAndShortForms) {
    const auto power = [](int zeros) { return *BigInt::parse('1' + std::string(zeros, '0')); };
    // The lowest group has no unit letter but still gets its pair of tags, so the expected text
    // carries an empty one after the digits.
    const auto red = [](std::string_view unit) { return fmt::format("<color=#FF0000>{}</color>", unit); };
    struct Case {
        BigInt amount;
        std::string korean, other, korean_short, other_short;
    };
    // Digits go in groups of four and empty groups are left out: 100,000,001 is "1억1". The full
    // text stops after three groups, so 1,234,567,890,123 loses its last 0123. The short text
    // rounds to one decimal without moving up a unit: 9999.9999만 becomes "10000만". Zero is empty
    // in full but "0" in short.
    const Case cases[] = {
        {0, "", "", "0", "0"},
        {7, "7", "7" + red(""), "7", "7"},
        {9999, "9999", "9999" + red(""), "9999", "9999"},
        {10'000, "1만", "1" + red("A"), "1만", "1A"},
        {12'345, "1만2345", "1" + red("A") + "2345" + red(""), "1.2만", "1.2A"},
        {99'999'999, "9999만9999", "9999" + red("A") + "9999" + red(""), "10000만", "10000A"},
        {100'000'001, "1억1", "1" + red("B") + "1" + red(""), "1억", "1B"},
        {123'456'789, "1억2345만6789", "1" + red("B") + "2345" + red("A") + "6789" + red(""), "1.2억", "1.2B"},
        {1'234'567'890'123, "1조2345억6789만", "1" + red("C") + "2345" + red("B") + "6789" + red("A"), "1.2조", "1.2C"},
        {power(39), "1000구", "1000" + red("I"), "1000구", "1000I"},
        {power(42) * 15, "1500간", "1500" + red("J"), "1500간", "1500J"},
        // Beyond the last unit, and below zero: never shown in play, yet readable.
        {power(42) * 123, "1.23e44", "1.23e44", "1.23e44", "1.23e44"},
        {-12'345, "-1만2345", "-1" + red("A") + "2345" + red(""), "-12345", "-12345"},
    };
    GameState game;
    // Only "Korean" picks the Korean units; the Japanese and the empty setting must give the same
    // texts as English.
    for (const char* language : {"Korean", "English", "Japanese", ""}) {
        game.lan = language;
        const bool korean = game.lan == "Korean";
        for (const Case& c : cases) {
            EXPECT_EQ(game.GetGoldText(c.amount), korean ? c.korean : c.other) << language << ' ' << c.amount;
            EXPECT_EQ(game.GetGoldText_Short(c.amount), korean ? c.korean_short : c.other_short)
                << language << ' ' << c.amount;
        }
    }
    game.lan = "Korean";
    // The amount is in grams. The last three digits stay padded as 067g, and the 12,345 kilograms
    // before them are grouped like money.
    EXPECT_EQ(game.Get_km(12'345'067), "1만2345kg067g");

    game.lan = "Japanese";
    EXPECT_EQ(game.Get_km_orin(12'345'000), "1A 2345kg");
}

}  // namespace
}  // namespace pier
