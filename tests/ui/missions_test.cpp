// The mission board counts the right things, pays once and skips nothing.
#include "ui/progress/missions.h"

#include "core/game_var.h"
#include "support/game_test.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Reports progress to MissionManager under a mission's key, presses the board and checks the
// rubies and the mission index. A report counts only for the mission now on the board, a claim
// pays 5 rubies, and the next mission appears after a short change. begin_at() starts at a chosen
// mission, and restart() quits and launches again, so that progress, finished boards and claims
// are each tested across a reload.
class Missions : public GameTest {
protected:
    void begin_at(int mission) { begin("given lan English\ngiven SMALL_MISSION_INDEX " + std::to_string(mission)); }
    void restart() {
        run("quit");
        relaunch();
    }
};

TEST_F(Missions, AllSixFollowOneAnotherAndTheBoardThenStaysAway) {
    struct Case {
        std::string title, key, target;
    };
    // The rows must stand in the order of the mission index, as the loop moves on only by
    // claiming.
    const Case missions[] = {
        {"Recruit 1 fisher", "mission_com_fr_1", "1"},    {"Catch 50 small fish", "mission_catch_small_1", "50"},
        {"Build house floor 1", "mission_build_1f", "1"}, {"Earn 100,000 in money", "mission_coin_1", "100000"},
        {"Collect 100 pearls", "mission_jinju_1", "100"}, {"Level up fishers", "mission_level_fr_1", "20"},
    };
    begin_at(1);
    for (const auto& [title, key, target] : missions) {
        const BigInt rubies = GameVar.JEWEL;
        // A report under a foreign key must not count, and pressing the unfinished board must not
        // pay.
        MissionManager::report("another_mission", 1'000'000);
        run("see " + title + "\nsee /" + target + "\npress OnClickBoard");
        EXPECT_EQ(GameVar.JEWEL, rubies);

        // The amount is far beyond any target, and progress must stop at the target itself.
        MissionManager::report(key, *BigInt::parse("99999999999999999999999"));
        // The board is pressed twice to show that it pays once. The long wait lets the next
        // mission take its place before the loop goes on.
        run("expect mission_progress " + target + "\nwait 1\npress OnClickBoard\npress OnClickBoard\nwait 4.5");
        EXPECT_EQ(GameVar.JEWEL, rubies + 5);
    }
    run("expect SMALL_MISSION_INDEX 7\nunseen Mission");
}

TEST_F(Missions, EveryStateSurvivesARestart) {
    begin_at(6);
    // 13 before the restart and 7 after it make the 20 needed, so progress has to be added to the
    // saved figure.
    MissionManager::report("mission_level_fr_1", 13);
    restart();
    run("see 13/20");
    MissionManager::report("mission_level_fr_1", 7);
    restart();
    // The game quits half a second after the claim, while the board is still changing. The rubies
    // and the step to mission 7 must both be found afterwards, and only once.
    run("see +5\npress OnClickBoard\nwait 0.5");
    restart();
    run("wait 3\nexpect JEWEL 5\nexpect SMALL_MISSION_INDEX 7\nunseen Mission");
}

// The settings ask for the board anew whenever the language changes.
TEST_F(Missions, AskingForAClaimedBoardSkipsNoMission) {
    begin_at(1);
    // Without an amount a report counts as 1, which completes this mission.
    MissionManager::report("mission_com_fr_1");
    run("wait 1\npress OnClickBoard");
    // Fifty requests a tenth of a second apart cover the whole change of boards. If one of them
    // moved the index again, mission 2 would be skipped.
    for (int tenth = 0; tenth < 50; ++tenth) {
        the<UIManager>().pop_small_mission_show();
        run("wait 0.1");
    }
    run("wait 1\nexpect SMALL_MISSION_INDEX 2\nexpect JEWEL 5\nsee Catch 50 small fish");
    // No flying ruby may be left on the stage by a change that was interrupted.
    EXPECT_FALSE(stage().find_named("icon_ruby(Clone)"));
}

}  // namespace
}  // namespace pier
