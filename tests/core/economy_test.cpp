// The economy's figures and the money texts, to the digit.
#include <gtest/gtest.h>

#include <climits>

#include "core/game_var.h"

namespace pier {
namespace {

TEST(Economy, FisherCoinsAndLevelPrices) {
    GameState game;
    const std::array<int, 4> cases[] = {{0, 1, 16, 2},      {0, 2, 22, 2},        {0, 10, 70, 4},
                                        {0, 100, 610, 101}, {11, 1, 800'000, 26}, {11, 1000, 300'500'000, INT_MAX}};
    for (const auto& [slot, level, coins, price] : cases) {
        game.FisherLV[slot] = level;
        EXPECT_EQ(game.GetFisherMoney(slot), coins) << slot << " at " << level;
        EXPECT_EQ(game.GetFisherLevelCost(slot), price) << slot << " at " << level;
    }
    EXPECT_EQ(game.GetFisherNextMoney(1), 110);
    EXPECT_EQ(game.GetMaxFisherMoneyByFloor(1), 610);
    EXPECT_EQ(game.GetMaxFisherMoneyByFloor(0), 300'500'000);
}

TEST(Economy, Pearls) {
    GameState game;
    EXPECT_EQ(game.GetFisherPearl(0, true), 8);
    EXPECT_EQ(game.GetFisherPearl(0, false), 4);
    EXPECT_EQ(game.GetFisherPearl(1, false), 8);
    EXPECT_EQ(game.GetFisherPearl(3, false), 8);  // 2.5 goes to the even 2

    game.Fisher_Rod_LV[3] = 5;
    game.Fisher_Tong_LV[3] = 1;
    game.FloorPearlBonus[1] = 2;
    for (const auto& [level, pearls] : {std::pair{5, 80}, {6, 96}, {7, 104}, {8, 120}, {9, 120}}) {
        game.F1_LV = level;
        game.UpdateGlobalPearlBonus();
        EXPECT_EQ(game.GetFisherPearl(3, true), pearls) << level;
    }
    game.Fisher_Rod_LV[3] = 6;
    EXPECT_EQ(game.GetFisherPearlBonus(3), 5);
}

TEST(Economy, CapacitiesAndTheirPrices) {
    GameState game;
    const std::array<int, 4> cases[] = {{1, 0, 100, 20}, {5, 0, 117, 45}, {10, 0, 147, 85}, {1, 5, 130, 26}};
    for (const auto& [level, ability, freezer, cargo] : cases) {
        game.LV_FISH_BAG = game.LV_CARGO = level;
        game.random_avil_1_lv = game.random_avil_2_lv = ability;
        EXPECT_EQ(game.GetFreezerCapacity(), freezer);
        EXPECT_EQ(game.GetFactoryCapacity(), cargo);
    }
    EXPECT_EQ(game.GetFreezerUpgradeCost(), 450'000);
    EXPECT_EQ(game.GetFactoryUpgradeCost(), 17'999'999);
    game.LV_FISH_BAG = game.LV_CARGO = 2;
    EXPECT_EQ(game.GetFreezerUpgradeCost(), 675'000);
    EXPECT_EQ(game.GetFactoryUpgradeCost(), 32'399'998);
}

TEST(Economy, MultipliersAndWorkerTimesStayInBounds) {
    GameState game;
    EXPECT_EQ(game.GetFishMultiplier(2, 0), 5);
    EXPECT_EQ(game.GetFishMultiplier(0, 10), 1000);
    game.StaffLV = {2, 40};
    EXPECT_FLOAT_EQ(game.GetStaffGageTime(0), 4.9f);
    EXPECT_EQ(game.GetStaffGageTime(1), 2.5f);
}

TEST(MoneyText, FullAndShortForms) {
    const auto power = [](int zeros) { return *BigInt::parse('1' + std::string(zeros, '0')); };
    const std::tuple<BigInt, const char*, const char*> cases[] = {{0, "", "0"},
                                                                  {9999, "9999", "9999"},
                                                                  {10'000, "1만", "1만"},
                                                                  {12'345, "1만2345", "1.2만"},
                                                                  {99'999'999, "9999만9999", "10000만"},
                                                                  {100'000'001, "1억1", "1억"},
                                                                  {1'234'567'890'123, "1조2345억6789만", "1.2조"},
                                                                  {power(39), "1000구", "1000구"},
                                                                  {power(42) * 15, "1500간", "1500간"},
                                                                  {power(42) * 123, "1.23e44", "1.23e44"},
                                                                  {-12'345, "-1만2345", "-12345"}};
    GameState game;
    for (const auto& [amount, full, brief] : cases) {
        EXPECT_EQ(game.GetGoldText(amount), full);
        EXPECT_EQ(game.GetGoldText_Short(amount), brief);
    }
    EXPECT_EQ(game.Get_km(12'345'067), "1만2345kg067g");

    game.lan = "Japanese";
    EXPECT_EQ(game.GetGoldText(12'345), "1<color=#FF0000>A</color>2345<color=#FF0000></color>");
    EXPECT_EQ(game.GetGoldText_Short(123'456'789), "1.2B");
    EXPECT_EQ(game.Get_km_orin(12'345'000), "1A 2345kg");
}

}  // namespace
}  // namespace pier
