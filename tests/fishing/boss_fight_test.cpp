// Boss fights from the challenge to the way back, and the balance of the tug of war.
#include "buildings/factory/client_ship.h"
#include "engine/graphics/camera.h"
#include "fishing/boss_tug.h"
#include "fishing/fishing_test.h"

namespace pier {
namespace {

// The tests drive a fight through its buttons: challenge opens it, tug plays it out, and
// expect_back_at_fishing checks the return. Call them in that order, because each goes on from the
// state the one before it leaves.
class BossFightTest : public FishingTest {
protected:
    // The 0.4 s let the list open before its button is pressed. Whether a fight really began is
    // not checked here, so the gate test can use this for refusals too.
    void challenge() { run("press pop_boss_show\nwait 0.4\npress fish_boss_start"); }

    // Taps at that rate from GO until the tug is over, and gives how long that took.
    double tug(int taps_a_second) {
        while (!manager().boss_pan_obj->is_active()) game.frames(1);
        // Read only once the pan is active, so the lead-in before GO is not part of the measured
        // seconds.
        const double start = game_time();
        const BossTugSystem& rope = the<BossTugSystem>();
        for (int taps = 0; rope.isGame;) {
            // Compares taps made with taps due by now: at 6 a second, 0.5 s in, 3 are due, so a
            // third is made while the count is still 2. A rate of 0 never taps, since 0 < 0 is
            // false.
            const bool is_due = taps < (game_time() - start) * taps_a_second;
            is_due ? (++taps, game.tap({320, 300})) : game.frames(1);
        }
        return game_time() - start;
    }

    void expect_back_at_fishing() {
        EXPECT_FALSE(manager().isBossMode);
        EXPECT_EQ(manager().camRoot->position, Vec2{});
        EXPECT_EQ(fisher(0).bobberObj->position, fisher(0).spawnPoint->position);
        const BigInt coins = GameVar.COIN;
        // Gauges stand still in a fight, so coins earned within these 3.5 s show that fishing has
        // really resumed.
        game.wait(3.5);
        EXPECT_GT(GameVar.COIN, coins);
        EXPECT_EQ(Camera::main->zoom, 1);
        EXPECT_EQ(frame_clock.scale, 1);
    }
};

TEST_F(BossFightTest, TheCrewsLevelAndTheTapsDecideTheTug) {
    struct Fight {
        int level, taps_a_second;
        bool is_won;
        double seconds;
    };
    constexpr Fight kFights[] = {
        {200, 6, true, 8},     // a match for him
        {200, 0, false, 10},   // lost by the clock
        {140, 18, false, 10},  // out of a human's reach, the automatic tap's five included
        {1, 0, false, 2.03},   // lost by the rope
        {300, 0, true, 3.2},   // wins itself
        {1000, 0, true, 1.6},  // no stronger than twice his match
    };
    // All six fights share one game, so each row also tests that the fight before it was tidied up
    // fully.
    begin("given FACTORY_1F 1");
    for (const Fight& fight : kFights) {
        SCOPED_TRACE(fight.level);
        // A win moves the index on to 1; without this reset the next row would meet another boss.
        GameVar.boss_index = 0;
        GameVar.FisherLV[0] = fight.level;
        challenge();
        const BigInt coins = GameVar.COIN;
        EXPECT_NEAR(tug(fight.taps_a_second), fight.seconds, 0.2);
        // Neither the fight nor a catch may pay anything between the challenge and the end of the
        // tug.
        EXPECT_EQ(GameVar.COIN, coins);
        run(fight.is_won ? "wait 5\nsee 심연포식자 아쿠라\nsee 몸길이 : 5m\npress pop_get_boss_x"
                         : "see 심해어를 놓쳤습니다!");
        // The bool is compared as a number: index 1 after a win, still 0 after a loss.
        EXPECT_EQ(GameVar.boss_index, fight.is_won);
        expect_back_at_fishing();
    }
}

TEST_F(BossFightTest, ATapUnderTheShadeOfReadyStillCounts) {
    begin("given FACTORY_1F 1");
    challenge();
    run("wait 1.5\nsounds\ntap 320 500\nhear pop");
}

TEST_F(BossFightTest, NoWindowCanBeOpenedUntilTheFightIsOver) {
    begin("given FACTORY_1F 1");
    challenge();
    for (const char* button : {"pop_env_show", "q_complete_per", "pop_boss_show", "pop_1_show"}) {
        EXPECT_ANY_THROW(run(std::string("press ") + button)) << button;
    }
    // Nobody taps, so the fight ends by itself within the 8 s, and then two of the buttons that
    // threw above must work again.
    run("wait 8\npress pop_env_show\nwait 0.4\npress pop_env_x\npress q_complete_per");
}

TEST_F(BossFightTest, TheListRefusesUntilTheBuildingsAreCompleteEnough) {
    struct Gate {
        int boss, completion;
        const char* refusal;
    };
    begin("given FACTORY_1F 1\ngiven ENDING_1 1\ngiven ENDING_2 1");
    // The first three rows sit one percent under their limit, such as 29 against 30. Boss 6 is
    // refused even at 100.
    for (const Gate& gate : {Gate{2, 29, "30퍼센트"}, {3, 49, "50퍼센트"}, {5, 79, "80퍼센트"}, {6, 100, "제작중"}}) {
        GameVar.boss_index = gate.boss;
        GameVar.GAME_COMPLETE_PER = gate.completion;
        challenge();
        run(std::string("see ") + gate.refusal + "\nsee CLEAR\npress pop_boss_x\nwait 2");
        EXPECT_FALSE(manager().isBossMode);
    }
    // The limit itself is enough: boss 5 was refused at 79 and is accepted at 80.
    GameVar.boss_index = 5;
    GameVar.GAME_COMPLETE_PER = 80;
    challenge();
    EXPECT_TRUE(manager().isBossMode);
}

TEST_F(BossFightTest, AFightSendsALoadingShipAwayAndLeavesTheRestOfTheStack) {
    begin_becalmed("given FACTORY_1F 1\ngiven FACTORY_1F_PASS 1\ngiven factoryCargoCounts0 20");
    while (GameVar.factoryCargoCounts[0] > 13 && game_time() < 400) game.frames(1);
    // The loop above stops with 7 of the 20 crates gone, and its 400 s bound turns a stalled ship
    // into a failure instead of a hang.
    manager().start_boss_mode();
    EXPECT_EQ(find_first<ShipController>(), nullptr);
    // Still 13 after 10 s: the 7 already loaded do not come back, and no more are taken.
    run("wait 10\nexpect factoryCargoCounts0 13");
}

TEST_F(BossFightTest, OnlyHiredFishersCountTowardsTheCrewsLevel) {
    begin("given FisherLV0 10\ngiven FisherLV1 20\ngiven FisherLV2 40");
    GameVar.F_2 = true;
    // Slots 0 and 2 give 10 + 40; the 20 of slot 1 is left out because he is not hired.
    EXPECT_EQ(BossTugSystem::GetTotalFisherLevel(), 50);
}

}  // namespace
}  // namespace pier
