// The fishing house and the construction window, played by their buttons.
#include "buildings/house/construction_window.h"
#include "buildings/house/house_manager.h"
#include "buildings/house/house_part.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "fishing/fisher_manager.h"
#include "scene/balance.h"
#include "support/game_test.h"
#include "ui/story/dialogue_window.h"

namespace pier {
namespace {

// A save of a rich player who may build, with that many house floors at that level.
std::string house_of(int floors, int level = 1) {
    // Nine trillion coins cover the three stages of the whole house, 1 + 2 + 3 trillion, with room
    // for smaller work. Factory floors are left to the caller.
    std::string given = "given F_1 1\ngiven F_1_ACTIVE 1\ngiven FIRST_STRUCT_START 1\ngiven COIN 9000000000000\n";
    for (int floor = 1; floor <= floors; ++floor) {
        const std::string n = std::to_string(floor);
        given += "given FLOOR_" + n + "F 1\ngiven F" + n + "_LV " + std::to_string(level) + "\n";
    }
    return given;
}

// Presses the construction window's buttons and reads costs from the purse and results from
// GameVar, the house pictures and the fishers' speeds. Many tests restart the game halfway, since
// paid work must survive the way the game was left.
class HouseTest : public GameTest {
protected:
    void open_tab(int tab) { run("press pop_3_show\nwait 0.4\npress OnButtonClick " + std::to_string(tab)); }

    // What a press costs. No frame passes between the two readings but the press's own.
    BigInt cost_of(const std::string& target) {
        the<fisher_manager>().isBossMode = true;  // holds the catches back
        const BigInt before = GameVar.COIN;
        run("press " + target);
        the<fisher_manager>().isBossMode = false;
        // A refused press gives 0, which lets the tests use the same reading for prices and
        // refusals.
        return before - GameVar.COIN;
    }

    // Quit lets the game finish its saving, while kill leaves only what an earlier save wrote.
    void restart(const std::string& how) {
        run(how);
        relaunch();
    }

    // An empty string means the floor is not showing. Floors count from one, the picture list from
    // zero.
    static std::string look_of(int floor) {
        const Sprite& picture = *the<house_manager>().house_obj[floor - 1];
        return picture.object().is_active_in_hierarchy() ? std::string(picture.sprite_name()) : "";
    }

    static void expect_whole_house_at(int level, float pearl_bonus) {
        for (int floor = 1; floor <= kFloorCount; ++floor) {
            EXPECT_EQ(GameVar.house_level(floor), level);
            EXPECT_EQ(look_of(floor), "fish_house_" + std::to_string(level));
            // The floor speed stays at the 1.2 reached at level 5; the later stages raise only the
            // pearl bonus.
            EXPECT_FLOAT_EQ(the<fisher_manager>().floor_speed(floor), 1.2f);
        }
        EXPECT_FLOAT_EQ(GameVar.GlobalPearlBonus, pearl_bonus);
    }
};

TEST_F(HouseTest, FillsGrowDearerAndStopAtFive) {
    begin(house_of(1));
    // The first two fills cost the same, then each costs 3.3 times the last: 1000 * 3.3 = 3300,
    // and 3300 * 3.3 = 10890.
    const BigInt house[] = {1000, 1000, 3300, 10890, 35937};
    for (int paid = 0; paid < FloorTab::MAX_FILL; ++paid) EXPECT_EQ(the<pop_3>().GetPrice(1000, paid), house[paid]);

    open_tab(2);
    const std::int64_t base = balance::kFactoryFillBase[0];
    // Factory fills grow by half the base each time, so a base of 1000 would cost 1000, 1500,
    // 2000, 2500 and 3000.
    for (int paid = 0; paid < FloorTab::MAX_FILL; ++paid) EXPECT_EQ(cost_of("FillFloor1"), base + paid * base / 2);
    run("wait 0.3\nsee 100%");
    // Once the floor is full the fill button can no longer be pressed, and the script reports that
    // by throwing.
    EXPECT_THROW(run("press FillFloor1"), std::runtime_error);

    run("press BuildFloor1\nexpect FACTORY_1F 1");
}

TEST_F(HouseTest, EachGateRefusesWithItsOwnMessageAndTakesNothing) {
    begin(house_of(1));
    // Sums house and factory fills over all floors, so a fill booked to the wrong floor or
    // building shows up too.
    const auto fills_paid = [] {
        int fills = 0;
        for (int floor = 1; floor <= kFloorCount; ++floor)
            fills += GameVar.house_fills(floor) + GameVar.factory_fills(floor);
        return fills;
    };
    const auto expect_refusal = [&](int floor, const std::string& message) {
        run("sounds");
        EXPECT_EQ(cost_of("FillFloor" + std::to_string(floor)), 0) << message;
        EXPECT_EQ(fills_paid(), 0) << message;
        run("hear button_up\nwait 0.3\nsee " + message);
    };

    open_tab(1);
    GameVar.FLOOR_1F = false;
    GameVar.SMALL_MISSION_INDEX = 2;
    // The variables were changed behind the open window, which has to be told to read them again.
    the<pop_3>().RefreshUI();
    expect_refusal(1, "소형 물고기 잡기 미션을 먼저 끝내세요");
    for (int floor = 2; floor <= kFloorCount; ++floor) {
        const std::string below = std::to_string(floor - 1);
        expect_refusal(floor, below + "층을 먼저 건축하세요");
        // Opening the first gate uncovers the second: with the floor below built, the refusal now
        // asks for that floor's factory client.
        GameVar.house_built(floor - 1) = true;
        expect_refusal(floor, below + "층 공장 거래처를 확보해야 건설할 수 있습니다");
    }

    // The loop above built floors 1 to 3 one by one. Floors 2 and 3 are taken away again so that
    // the factory tab can refuse for want of them.
    GameVar.FLOOR_2F = GameVar.FLOOR_3F = false;
    run("press OnButtonClick 3\nwait 0.3\nsee 아직 이용할수 없습니다\nsee ???\npress OnButtonClick 2");
    GameVar.COIN = 0;
    expect_refusal(1, "돈이 부족합니다");
    // The purse is filled again, so the refusals that follow cannot be about money.
    GameVar.COIN = 1'000'000'000'000;
    for (int floor = 2; floor <= kFloorCount; ++floor) {
        expect_refusal(floor, std::to_string(floor - 1) + "층을 먼저 건축하세요");
        GameVar.factory_built(floor - 1) = true;
        expect_refusal(floor, std::to_string(floor) + "층 낚시터건물을 지어야 건설할 수 있습니다");
    }
}

TEST_F(HouseTest, NoWorkStartsOnCredit) {
    begin(house_of(4, 5) + "given F1_LV 4\ngiven FACTORY_1F 1\ngiven SISUL_50 1");
    const struct {
        bool whole_house;
        std::string open, work, key, value;
    } works[] = {{false, "press pop_3_show", "RemodelFloor1", "F1_LV", "4"},
                 {false, "press pop_3_show\nwait 0.4\npress OnButtonClick 2", "RemodelFloor1", "F1_LV_F", "1"},
                 {false, "press pop_2_show\nwait 0.4\npress OnBtn2Click", "total_remodeling", "GANPAN_LV", "1"},
                 {true, "press pop_3_show", "total_remodeling", "F4_LV", "5"}};
    for (const auto& work : works) {
        SCOPED_TRACE(work.key);
        // The single floor works need floor 1 below level 5, while the whole house stage needs it
        // at 5, so it is raised only for the last case.
        if (work.whole_house) GameVar.F1_LV = 5;
        run(work.open + "\nwait 0.4\nsounds");
        // The purse is emptied after the window has opened, so the press itself must check the
        // coins.
        GameVar.COIN = 0;
        EXPECT_EQ(cost_of(work.work), 0);
        // The 3.5 seconds are as long as a whole house stage takes, so a level delivered late
        // would be noticed.
        run("hear button_up\nwait 0.3\nsee 돈이 부족합니다\nwait 3.5\nexpect " + work.key + " " + work.value);
    }
}

TEST_F(HouseTest, EachRequiredFacilityOpensItsOwnGate) {
    const struct {
        int tab;
        std::string work;
        int dialogue;
        std::string key, value_when_done;
    } gates[] = {{1, "BuildFloor2", 1021, "FLOOR_2F", "1"},
                 {2, "BuildFloor2", 1022, "FACTORY_2F", "1"},
                 {2, "BuildFloor3", 1023, "FACTORY_3F", "1"},
                 {2, "BuildFloor4", 1024, "FACTORY_4F", "1"},
                 {2, "RemodelFloor4", 1027, "F4_LV_F", "3"}};
    begin(house_of(1) + "given FACTORY_1F 1\ngiven SISUL_50 1");
    // With the fills already complete, the build buttons are ready and the missing facility is the
    // one thing left to stop them.
    GameVar.f2Count = GameVar.f2Count_f = GameVar.f3Count_f = GameVar.f4Count_f = FloorTab::MAX_FILL;
    int facility = 1;
    for (const auto& gate : gates) {
        SCOPED_TRACE(gate.dialogue);
        if (gate.work == "RemodelFloor4") {
            // The first table needs no smokestack.
            open_tab(2);
            // Floor 4 costs four times its base at level 1. This step brings the factory to level
            // 2, and the gated one after it to level 3.
            EXPECT_EQ(cost_of("RemodelFloor4"), 4 * balance::kFactoryRemodelBase[3]);
            run("wait 2");
            EXPECT_TRUE(stage().find_named("table_4_1"));
            EXPECT_FALSE(stage().find_named("table_4_2"));
        }
        const std::string before = run("get " + gate.key);
        open_tab(gate.tab);
        run("sounds");
        // The refusal here is a dialogue, not a message, and it takes no coins.
        EXPECT_EQ(cost_of(gate.work), 0);
        EXPECT_EQ(find_first<pop_convers>()->convers_sort, gate.dialogue);
        run("hear fail\nwait 0.5\ntalk\nwait 0.5");
        EXPECT_EQ(run("get " + gate.key), before);

        // The first required facility comes with the save, so the counter is raised before use and
        // the first gate buys number 2.
        run("press pop_4_show\nwait 0.4\npress OnBtn2Click\npress buy_bupyo_" + std::to_string(++facility) +
            "\nwait 3");
        open_tab(gate.tab);
        // The same button that was refused must now work, which ties the gate to that one
        // facility.
        run("press " + gate.work + "\nwait 6\nexpect " + gate.key + " " + gate.value_when_done);
    }
}

TEST_F(HouseTest, RemodelStepsLandTheirPartsAndSpeedTheFloorUpForGood) {
    begin(house_of(4));
    const struct {
        std::string offer;
        Vec2 landing;
        std::string message;
        float speed;
    } steps[] = {{"+5% 증가", {319, 1292}, "바닥공사 완료", 1.05f},
                 {"+5% → +10%", {316, 1353}, "난간공사 완료", 1.1f},
                 {"+10% → +15%", {324, 1389}, "인테리어공사 완료", 1.15f},
                 {"+15% → +20%", {310, 1483}, "지붕공사 완료", 1.2f}};
    int level = 1;
    for (const auto& step : steps) {
        open_tab(1);
        run("see " + step.offer);
        // The price is base * floor * level, so the step from level 3 on floor 4 costs 12 times
        // the base.
        EXPECT_EQ(cost_of("RemodelFloor4"), balance::kHouseRemodelBase[3] * 4 * level);
        run("wait 0.8");
        EXPECT_LT(distance(the<house_part>().object().world_position(), step.landing), 0.01f);
        // At 0.8 seconds the part has landed but the level has not changed yet. The increment only
        // moves the expected value on for the checks below.
        EXPECT_EQ(GameVar.F4_LV, level++);
        run("wait 0.5\nsee " + step.message);
        EXPECT_FALSE(find_first<house_part>());

        // Checked once in the running game and once after a restart, because the speed has to be
        // worked out again from the saved level.
        for (const bool restarts : {false, true}) {
            if (restarts) restart("quit");
            EXPECT_EQ(look_of(4), "fish_house_" + std::to_string(level));
            EXPECT_FLOAT_EQ(the<fisher_manager>().floor4Speed, step.speed);
            // Floor 3 is still at level 1, so its speed shows that the bonus stays on the
            // remodelled floor.
            EXPECT_EQ(the<fisher_manager>().floor3Speed, 1);
        }
    }
    open_tab(1);
    run("see +20% (최대)");
    EXPECT_THROW(run("press RemodelFloor4"), std::runtime_error);
}

TEST_F(HouseTest, ThreeStagesRaiseTheWholeHouse) {
    begin(house_of(4, 5));
    const struct {
        std::string name;
        float pearl_bonus;
    } stages[] = {{"얼음궁전", 1.2f}, {"방어요새", 1.3f}, {"매카닉룸", 1.5f}};
    int level = 5;
    for (const auto& stage : stages) {
        open_tab(1);
        run("see " + stage.name);
        // The increment happens inside the comparison: level 6 costs 1 trillion, 7 costs 2 and 8
        // costs 3, and the checks below use the raised level.
        EXPECT_EQ(cost_of("total_remodeling"), (++level - 5) * 1'000'000'000'000);
        run("wait 1.5");
        EXPECT_EQ(GameVar.F2_LV, level);
        // The floors change one after another, so at 1.5 seconds the second has the new level and
        // the third still has the old.
        EXPECT_EQ(GameVar.F3_LV, level - 1);
        run("wait 2");
        expect_whole_house_at(level, stage.pearl_bonus);
        restart("quit");
        expect_whole_house_at(level, stage.pearl_bonus);
    }
    open_tab(1);
    EXPECT_THROW(run("press total_remodeling"), std::runtime_error);
}

TEST_F(HouseTest, AQuitDeliversWhatWasPaidFor) {
    begin(house_of(4, 5) + "given F1_LV 4");
    open_tab(1);
    // At 0.3 seconds the work is paid for but not finished, so the level after the restart comes
    // from the quit.
    run("press RemodelFloor1\nwait 0.3");
    restart("quit");
    EXPECT_EQ(GameVar.F1_LV, 5);

    open_tab(1);
    // Some floors are already raised at this moment. The quit must bring the rest to level 6
    // without raising the first ones twice.
    run("press total_remodeling\nwait 1.5");
    restart("quit");
    expect_whole_house_at(6, 1.2f);
}

TEST_F(HouseTest, APauseDeliversOnceAndTheShowGoesOn) {
    begin(house_of(4, 5) + "given F1_LV 3");
    for (const int level : {4, 5}) {
        open_tab(1);
        // Going away delivers the level at once. The show then runs on to its end and must not add
        // a second one, which the repeated check after 1 second confirms.
        run("press RemodelFloor1\nwait 0.3\naway 1");
        EXPECT_EQ(GameVar.F1_LV, level);
        run("wait 1");
        EXPECT_EQ(GameVar.F1_LV, level);
    }

    open_tab(1);
    run("press total_remodeling\nwait 0.5\naway 1\nwait 1");
    EXPECT_EQ(GameVar.F4_LV, 6);
    // Level and picture part here: the pause has delivered level 6, while the show has not reached
    // the fourth floor and still draws the old house.
    EXPECT_EQ(look_of(4), "fish_house_5");
    run("wait 2");
    expect_whole_house_at(6, 1.2f);
}

TEST_F(HouseTest, AnyOtherSaveWaitsForTheWorkToEnd) {
    begin(house_of(4, 5));
    const auto save_during_a_stage_and_crash = [&](const std::string& seconds_later) {
        open_tab(1);
        run("press total_remodeling\nwait 1.5");
        // Asked for in the middle of a stage, this save is held back until the work ends, so a
        // half raised house is never written.
        GameVar.Save();
        run("wait " + seconds_later);
        restart("kill");
    };

    save_during_a_stage_and_crash("0.5");
    expect_whole_house_at(5, 1);
    // The crash came before the save was written, so the payment is undone together with the
    // levels.
    EXPECT_GE(GameVar.COIN, 9'000'000'000'000);

    save_during_a_stage_and_crash("2");
    expect_whole_house_at(6, 1.2f);
    // This time the stage was finished and saved: 9 trillion less 1 leaves 8, and the margin
    // allows for what the fishers earned.
    EXPECT_LT(GameVar.COIN, 8'100'000'000'000);
}

}  // namespace
}  // namespace pier
