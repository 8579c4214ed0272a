// Gauges, catches and their coins, money popups and hearts.
#include <algorithm>
#include <map>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "fishing/catch_income.h"
#include "fishing/fishing_test.h"
#include "fishing/money_popup.h"

namespace pier {
namespace {

using CatchTest = FishingTest;

TEST_F(CatchTest, TwelveFishersEarnTheirCoinsAndFillTheirBins) {
    begin_becalmed(crew_up_to(11));
    // At speed 1 a gauge gains one second per second, so 6.5 s fill the gauge of slot 0 twice.
    for (int floor = 1; floor <= 4; ++floor) manager().floor_speed(floor) = 1;
    // Slot 0 catches twice, and the others once.
    game.wait(6.5);
    // Each bracketed group is one floor. The common factor 8 turns the 16 of slot 0 into the 128
    // coins that one of his catches pays.
    EXPECT_EQ(GameVar.COIN, 8 * (16 * 2 + 80 + 160 + 5 * (320 + 800 + 1600) + 30 * (3200 + 8000 + 16000) +
                                 50 * (48000 + 160000 + 800000)));
    // The expected money counts one catch for each fisher, so the second 128 of slot 0 has to come
    // off.
    EXPECT_EQ(manager().GetAllFisherExpectedMoney(), GameVar.COIN - 128);

    // With the gauges stopped, the fish in flight can reach the bins while no new catch disturbs
    // the counts.
    for (int floor = 1; floor <= 4; ++floor) manager().floor_speed(floor) = 0;
    game.wait(2.5);
    for (int floor = 1; floor <= 4; ++floor) {
        EXPECT_EQ(GameVar.freezer_bin(floor), floor == 1 ? 4 : 3);
        // The initialiser sets the first element and leaves the other eight false: only tier 1 has
        // been caught on each floor.
        EXPECT_EQ(GameVar.caught(floor), (std::array<bool, 9>{true}));
    }
    run("see 13/100");
}

TEST_F(CatchTest, AGaugeFillsAtItsFloorsSpeedExceptInABossFight) {
    begin_becalmed(crew_up_to(3));
    manager().floor2Speed = 1.2f;
    game.wait(2);
    // 2 s at speed 1.2 give 2.4. A fill of 0.4 means a full gauge of 6 s, which leaves the 3.6
    // shown in the text.
    EXPECT_NEAR(fisher(3).currentGageTime, 2.4f, 1e-4);
    EXPECT_NEAR(fisher(3).cooldownImg->fill, 0.4f, 1e-4);
    EXPECT_EQ(fisher(3).gageTxt->text(), "3.6초");
    // Slot 2 belongs to floor 1, so the speed of floor 2 must not move him.
    EXPECT_EQ(fisher(2).currentGageTime, 0);

    manager().isBossMode = true;
    // In a fight neither a touch nor passing time may add to the gauge, hence the same 2.4
    // afterwards.
    manager().OnCharacterTouched(3);
    game.wait(1);
    EXPECT_NEAR(fisher(3).currentGageTime, 2.4f, 1e-4);
}

TEST_F(CatchTest, NothingFillsOrShowsBeforeTheStory) {
    run("launch\nwait 5");
    EXPECT_EQ(fisher(0).currentGageTime, 0);
    EXPECT_FALSE(fisher(0).gauge().is_active());
}

TEST_F(CatchTest, TheFloatShakesFromTheBiteAndComesBackAfterTheCatch) {
    begin_becalmed();
    const Object& bobber = *fisher(0).bobberObj;
    const Vec2 rest = bobber.position;
    // Brings the gauge as far as the bite without filling it, so the shaking is seen before any
    // catch.
    manager().IncreaseGage(fisher(0), 1.5f);
    game.frames(2);
    EXPECT_NE(bobber.position, rest);

    EXPECT_EQ(catch_one(0), 128);
    EXPECT_EQ(fisher(0).currentGageTime, 0);
    EXPECT_FALSE(bobber.is_active());
    game.wait(0.7);
    EXPECT_TRUE(bobber.is_active());
    EXPECT_EQ(bobber.position, rest);
}

TEST_F(CatchTest, CatchesShareOneSoundAndTheUpperFishersAreSilent) {
    begin_becalmed(crew_up_to(11));
    catch_one(0);
    catch_one(6);
    // Asking also restarts the count, as the 0 and the 1 below rely on. The two catches come with
    // no wait between them and share one sound.
    EXPECT_EQ(times_heard("pongdang"), 1);
    // Lets the shared sound's pause pass, so the silence of slot 7 is his own; slot 6 is heard
    // again right after.
    game.wait(0.2);
    catch_one(7);
    EXPECT_EQ(times_heard("pongdang"), 0);
    catch_one(6);
    EXPECT_EQ(times_heard("pongdang"), 1);
}

TEST_F(CatchTest, TiersComeInTheSharesOfTheResearchLevel) {
    constexpr int kDraws = 40'000;
    // Levels -1 and 11 lie outside the table and must draw like 0 and 10.
    for (int level : {-1, 0, 5, 8, 10, 11}) {
        std::array<int, 9> counts{};
        for (int i = 0; i < kDraws; ++i) ++counts.at(fisher_manager::GetTierByResearchLevel(level) - 1);
        for (int i = 0; i < 9; ++i) {
            const float share = GameVar.fishProbTable[clamp(level, 0, 10)][i];
            // With 40,000 draws the standard error is at most 0.25 points, so a tolerance of 1
            // leaves four of them. A share of zero gets almost no slack.
            EXPECT_NEAR(100.0 * counts[i] / kDraws, share, share > 0 ? 1 : 0.01) << level << " " << i;
        }
    }
}

TEST_F(CatchTest, EachFloorCatchesInTheSharesOfItsOwnResearch) {
    begin_becalmed(crew_up_to(3));
    GameVar.FloorGoodFishLV = {10, 5, 0, 0};
    constexpr int kCatches = 1500;
    for (const int slot : {0, 3}) {
        // Each tier of a floor pays its own coins, so the coins tell the tier.
        std::map<BigInt, int> tier_of;
        // Works only while the nine amounts of a slot differ. An amount that is not in the map
        // makes at() throw, so a surprise bonus cannot be counted as a tier.
        for (int tier = 1; tier <= 9; ++tier) tier_of[catch_coins(slot, tier)] = tier;
        std::array<int, 9> counts{};
        for (int catches = 1; catches <= kCatches; ++catches) {
            ++counts.at(tier_of.at(catch_one(slot)) - 1);
            if (catches % 50 == 0) game.wait(2.2);
        }
        const auto& shares = GameVar.fishProbTable[GameVar.FloorGoodFishLV[slot / 3]];
        // Slots 0 and 3 stand for floors 1 and 2, at research levels 10 and 5. For 1500 catches
        // the standard error is up to 1.3 points, hence the wider tolerance of 4.
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(100.0 * counts[i] / kCatches, shares[i], 4) << slot << " " << i + 1;
    }
}

TEST_F(CatchTest, CoinsFollowTierHatAndBonusesAndSaturate) {
    begin_becalmed();
    GameVar.Fisher_Hat_LV[0] = 5;
    GameVar.GlobalMoneyBonus = 0.25f;
    GameVar.isPowerBoost = 3;
    // A plain catch of his pays 128, so tier, hat and bonuses multiply it by 225 together.
    EXPECT_EQ(catch_coins(0, 9), 28'800);
    GameVar.FloorGoodFishLV[0] = 2;
    EXPECT_EQ(expected_catch_coins(0), 1080);
    GameVar.FisherLV[11] = 1000;
    // One catch stops at the largest 32-bit signed value, but a big fish still doubles it, so that
    // result needs the wider type.
    EXPECT_EQ(catch_coins(11, 9), 2'147'483'647);
    EXPECT_EQ(big_fish_coins(catch_coins(11, 9)), 4'294'967'294);

    GameVar.random_avil_6_lv = 0;
    for (int percent : {200, 205, 209, 215, 220, 230}) {
        // On 100 coins the result reads directly as the percentage, for ability levels 0 to 5 in
        // turn.
        EXPECT_EQ(big_fish_coins(100), percent);
        ++GameVar.random_avil_6_lv;
    }
}

TEST_F(CatchTest, ABigFishNeedsItsSystemAndShowsItsBubbleForTwoSeconds) {
    // The chance is certain from the start, so the plain 128 below can only come from the system
    // being off.
    begin_becalmed("given BIG_FISH_CHANCE 1");
    EXPECT_EQ(catch_one(0), 128);
    GameVar.BIG_FISH_SYSTEM = true;
    EXPECT_EQ(catch_one(0), 256);
    game.wait(1.9);
    EXPECT_TRUE(fisher(0).bigFishBubble->is_active());
    game.wait(0.2);
    EXPECT_FALSE(fisher(0).bigFishBubble->is_active());
}

TEST_F(CatchTest, NoDroughtOfPearlsOutlastsThePityLimit) {
    begin_becalmed();
    for (auto [chance, limit] : {std::pair{0.3f, 8}, {0.1f, 12}, {0.05f, 20}, {0.045f, 35}, {0.0f, 80}}) {
        // The chance is split between the slot and the global bonus, which shows that the limit
        // follows their sum.
        GameVar.basePearlChance[0] = GameVar.GLOBAL_PEARL_CHANCE_BONUS = chance / 2;
        int longest = 0;
        for (int catches = 0, since_pearl = 1; catches < 600; ++catches, ++since_pearl) {
            catch_one(0);
            // The counter includes the current catch: a pearl on the third catch records 3, and
            // the exchange to 0 plus the loop's increment starts the next run at 1.
            if (times_heard("pearl") > 0) longest = std::max(longest, std::exchange(since_pearl, 0));
            if (catches % 50 == 49) game.wait(2.2);
        }
        // Equality asks for both sides: no run passes the limit, and at least one reaches it. At
        // chance 0 each pearl comes from the limit alone.
        EXPECT_EQ(longest, limit) << chance;
        // A run of failures left over would bring the first pearl of the next pair too early.
        fisher(0).failCount = 0;
    }
}

TEST_F(CatchTest, AMoneyPopupIsReusedAtItsOwnSizeUnlessItsParentDied) {
    begin_becalmed();
    Object& ship = stage().scene().add_child("ship", {300, 300});
    const Handle<MoneyPopup> first = manager().ShowMoney(ship, 12'345);
    // Spoils the scale on purpose; the reuse below must put it back to 1.
    first->object().scale = {2, 2};
    run("see +1.2만\nwait 1.4");
    EXPECT_FALSE(first->object().is_active());
    EXPECT_EQ(first->object().position, Vec2{});
    EXPECT_EQ(&manager().ShowMoney(ship, 5), first);
    EXPECT_EQ(first->object().scale, Vec2(1, 1));

    game.wait(1.4);
    // The popup goes down with its parent, so the next catch has to manage without the one it
    // would have reused.
    ship.destroy();
    catch_one(0);
    run("wait 0.3\nsee +128");
}

TEST_F(CatchTest, HeartsVisitOneFloorAndAreNeverDoubled) {
    begin_becalmed(crew_up_to(11));
    manager().ApplyHeartToFloorWithEffect(3, "hooray");
    manager().ApplyHeartToFloorWithEffect(3, "hooray");
    // There are four floors, so 5 must be ignored, its message included.
    manager().ApplyHeartToFloorWithEffect(5, "nowhere");
    run("wait 1.5\nsee hooray\nunseen nowhere");
    EXPECT_NEAR(Camera::main->object().position.y, 642, 1);
    for (int slot = 0; slot < kFisherCount; ++slot) {
        // Slots 6 to 8 make up floor 3. The comparison gives 1 for them and 0 for the others, so a
        // doubled heart fails as well.
        EXPECT_EQ(std::ranges::count(fisher(slot).characterObj->children(), "Heart", &Object::name), slot / 3 == 2);
    }
    game.wait(1.1);
    EXPECT_EQ(fisher(6).characterObj->find("Heart"), nullptr);
}

}  // namespace
}  // namespace pier
