// Winning a client, by presses and taps: the office, the offer, the test and what follows it.
#include "buildings/factory/delivery_test.h"

#include "factory_fixture.h"
#include "fishing/boss_windows.h"
#include "fishing/touch_gather.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/dialogue_scripts.h"

namespace pier {
namespace {

// Steps for winning the client of one floor, from 1 to 4. They build on each other: begin_ready()
// sets up a save that meets the client's demands, ask() opens the office and picks the client,
// accept_test() takes the offer, and drum_through_test() plays it to the end.
class ClientTest : public FactoryTest {
protected:
    explicit ClientTest(int tested_floor) : floor(tested_floor) {}

    // Must stay above `number`, which is made from it.
    const int floor;
    const std::string number = std::to_string(floor);

    // Three top workers with the box-up system and a stocked freezer, at a research level of the floor's fish.
    void begin_ready(int research, const std::string& also = "") {
        static constexpr std::array kBins{"storage_small", "storage_medium", "storage_big", "storage_cho"};
        // The 35 rubies pay for three tries at 10 each. A boss_index equal to the floor means that
        // the monster this client wants gone is beaten.
        std::string script = floors_up_to(floor) + given("JEWEL", 35) + given("boss_index", floor) +
                             given("BOXUP_SYSTEM", 1) + given("FIRST_BOX_DESTROY", 1) + given(kBins[floor - 1], 90) +
                             given("storage_total", 90) +
                             given("FloorGoodFishLV" + std::to_string(floor - 1), research) + also;
        for (int place = 1; place <= 3; ++place) {
            // Staff levels lie in one row, three to a floor, counted from 0: floor 1 uses 0 to 2,
            // floor 4 uses 9 to 11.
            script += given("FAC_" + number + "_MAN_" + std::to_string(place), 1) +
                      given("StaffLV" + std::to_string(3 * floor + place - 4), 5);
        }
        begin(script);
    }

    void ask() { run("press pop_company_show\nwait 0.5\npress btn_com_" + number + "\nwait 0.5"); }

    void accept_test() {
        ask();
        // The offers are numbered 1010 to 1013 for floors 1 to 4.
        EXPECT_EQ(dialogue(), 1009 + floor);
        run("talk\npress btn_2");
        ASSERT_TRUE(DeliveryTestPopup::isRunning);
    }

    // Seven taps a second beside the automatic five.
    void drum_through_test() {
        the<TouchGather>().auto_touch_start();
        accept_test();
        const double start = game_time();
        // Stops a little before the time is up, so that no tap falls on the talk that follows the
        // test.
        for (int taps = 0; DeliveryTestPopup::Instance->currentTime > 0.2f;) {
            // Tap n is due n/7 s after the start, so the fifteenth, with 14 counted, waits until 2
            // s have passed. Until then only frames go by.
            if ((game_time() - start) * 7 < taps) {
                game.frames(1);
                continue;
            }
            game.tap({320, 300});
            ++taps;
        }
        run("wait 1");
        // Automatic tapping that was on before the test must still be on after it.
        EXPECT_TRUE(the<TouchGather>().is_auto_touching());
    }

    // The extra boxes are a matter of luck, and now and then a floor takes another try.
    void retry_while_rubies_last() {
        // Ends with a win or when the rubies no longer cover a test, so bad luck cannot make it
        // run for ever.
        while (!GameVar.client_won(floor) && GameVar.JEWEL >= GameVar.TEST_PRICE) {
            run("talk\nwait 0.5");
            // The last try used up fish. The bin and the total are set alike because this save
            // stocks one bin only.
            GameVar.freezer_bin(floor) = GameVar.storage_total_amount = 90;
            drum_through_test();
        }
    }
};

class Delivery : public testing::WithParamInterface<int>, public ClientTest {
protected:
    Delivery() : ClientTest(GetParam()) {}
};

TEST_P(Delivery, FastTappingWinsTheClient) {
    begin_ready(4);
    drum_through_test();
    // Checked before any further try, while just one price of 10 has been paid.
    EXPECT_EQ(GameVar.JEWEL, 25);
    retry_while_rubies_last();
    ASSERT_TRUE(GameVar.client_won(floor)) << DeliveryTestPopup::Instance->currentCount << " boxes";
    // Only the client of floor 4, the last one, sets off the first ending.
    EXPECT_EQ(GameVar.ENDING_1, floor == 4);
    run("press get_btn\nwait 3.5");
    EXPECT_TRUE(part(number + "f_obj/cargo").is_active());
    // 50000 is the talk of the first ending, and -1 means that no talk is open.
    EXPECT_EQ(dialogue(), floor == 4 ? 50000 : -1);
}

TEST_P(Delivery, UntouchedWorkersFallShort) {
    begin_ready(4);
    accept_test();
    run("wait 20.5");
    // 1015 is the answer to too few boxes, 1014 the one to poor fish.
    EXPECT_EQ(dialogue(), 1015);
    EXPECT_FALSE(GameVar.client_won(floor));
    run("talk\nwait 0.5\npress pop_1_show");
}

TEST_P(Delivery, EnoughBoxesOfPoorFishFailOnQuality) {
    begin_ready(3);
    // With nearly every box doubled the number is reached, so research level 3 is what fails the
    // test; level 4 can win.
    GameVar.BOX_DOUBLE_CHANCE = 0.9f;
    drum_through_test();
    EXPECT_EQ(dialogue(), 1014);
    EXPECT_FALSE(GameVar.client_won(floor));
}

// Goes through the client's answers in order: 1017 to 1020 while the floor's monster is unbeaten,
// 1016 when only workers are lacking, and no talk once the client is won.
TEST_P(Delivery, TheClientWantsTheMonsterGoneAndThenAWorker) {
    begin(floors_up_to(floor) + given("boss_index", floor - 1));
    ask();
    EXPECT_EQ(dialogue(), 1016 + floor);
    run("talk");
    GameVar.boss_index = floor;
    ask();
    EXPECT_EQ(dialogue(), 1016);
    run("talk");
    GameVar.client_won(floor) = true;
    ask();
    EXPECT_EQ(dialogue(), -1);
}

// The end of the range is left out, so this runs floors 1 to 4.
INSTANTIATE_TEST_SUITE_P(Floors, Delivery, testing::Range(1, 5));

class FirstFloorTest : public ClientTest {
protected:
    FirstFloorTest() : ClientTest(1) {}
};

TEST_F(FirstFloorTest, AnUnclaimedMissionStepsAsideForTheTest) {
    begin_ready(4, given("SMALL_MISSION_INDEX", 2));
    const Object& board = *the<UIManager>().pop_small_mission;
    ASSERT_TRUE(board.is_active());
    accept_test();
    // The board has to give way while the test runs and return with its result, though nobody has
    // claimed the mission.
    EXPECT_FALSE(board.is_active());
    run("wait 20.5");
    EXPECT_EQ(dialogue(), 1015);
    EXPECT_TRUE(board.is_active());
}

class Endings : public ClientTest {
protected:
    Endings() : ClientTest(4) {}

    // The crew is strong enough to win without a tap.
    void win_fight() {
        run("press pop_boss_show\nwait 0.4\npress fish_boss_start");
        // Looks once a second for the window of the beaten monster and gives up after 30 s, so a
        // lost fight cannot hang the test.
        for (int second = 0; second < 30 && !find_first<pop_get_boss>(); ++second) game.wait(1);
        run("wait 1\npress pop_get_boss_x");
    }

    void hear_ending_and_mayor(int ending, bool is_second) {
        ASSERT_EQ(dialogue(), ending);
        run("talk\nwait 8");
        ASSERT_EQ(dialogue(), 101);
        // The mayor's talk is number 101 after either ending, so only its text tells which version
        // is shown.
        EXPECT_EQ(find_first<pop_convers>()->currentDialogue.front().text,
                  find_mayor_dialogue(true, is_second, false)->lines.front().korean);
        run("talk\nwait 0.3\nsee 심해어 추가!\nwait 1");
    }
};

TEST_F(Endings, TheLastClientBringsTheFirstAndTwoMoreMonstersTheSecond) {
    run("given-stage late");
    relaunch();
    // Levels this high let win_fight() succeed without tapping.
    GameVar.FisherLV.fill(5000);
    drum_through_test();
    retry_while_rubies_last();
    run("press get_btn\nwait 3.1");
    hear_ending_and_mayor(50000, false);

    win_fight();
    // The first of the two fights takes boss_index to 5 and must not bring the second ending; the
    // next takes it to 6 and does.
    run("wait 4\nexpect boss_index 5\nexpect ENDING_2 0");
    EXPECT_EQ(dialogue(), -1);
    win_fight();
    game.wait(1.6);
    hear_ending_and_mayor(50001, true);

    run("press pop_1_show\nquit");
    // Starting again shows that both endings were saved and that neither is played a second time.
    relaunch();
    run("expect ENDING_1 1\nexpect ENDING_2 1\nexpect boss_index 6\nwait 5");
    EXPECT_EQ(dialogue(), -1);
}

TEST_F(Endings, TheOfficesButtonsWantTheMonstersBeatenAndEverythingBuilt) {
    constexpr const char* kIncomplete = "공장 완성도 100% 후에";
    // Most refusals miss by one step: button 1 wants 4 monsters and 100 percent, so 3 or 99 fails.
    // Button 2 wants the first ending, 10 monsters and 100 percent. A null refusal marks a press
    // that is accepted.
    const struct {
        int button, bosses, completion;
        bool first_ending_before, first_ending_after;
        const char* refusal;
    } cases[] = {
        {1, 3, 100, false, false, kIncomplete}, {1, 4, 99, false, false, kIncomplete},
        {1, 4, 100, false, true, nullptr},      {2, 10, 100, false, false, "첫번째 엔딩을 먼저"},
        {2, 9, 100, true, true, kIncomplete},   {2, 10, 99, true, true, kIncomplete},
        {2, 10, 100, true, true, nullptr},
    };
    begin(floors_up_to(1));
    run("press pop_company_show");
    for (const auto& attempt : cases) {
        // The distance from the start of the table names the failing row by its index.
        SCOPED_TRACE(&attempt - cases);
        // Asking for the sounds also empties the list, so the later check hears only this row's
        // press.
        run("wait 4\nsounds");
        GameVar.boss_index = attempt.bosses;
        GameVar.GAME_COMPLETE_PER = attempt.completion;
        // Set anew for every row, because an accepted press of button 1 leaves it true.
        GameVar.ENDING_1 = attempt.first_ending_before;
        run("press btn_ending_" + std::to_string(attempt.button) + "\nwait 0.3");
        // The sound "button_up" comes with a refusal only.
        EXPECT_EQ(run("sounds").find("button_up") != std::string::npos, attempt.refusal != nullptr);
        if (attempt.refusal) run(std::string("see ") + attempt.refusal);
        EXPECT_EQ(GameVar.ENDING_1, attempt.first_ending_after);
        // Holds for the accepted press of button 2 as well, 0.3 s after it.
        EXPECT_FALSE(GameVar.ENDING_2);
    }
}

}  // namespace
}  // namespace pier
