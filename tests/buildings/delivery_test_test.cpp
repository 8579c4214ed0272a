// Winning a client, by presses and taps: the office, the offer, the test and what follows it.
#include "buildings/factory/delivery_test.h"

#include "factory_fixture.h"
#include "fishing/touch_gather.h"

namespace pier {
namespace {

class Delivery : public FactoryTest, public testing::WithParamInterface<int> {
protected:
    const int floor = GetParam();
    const std::string number = std::to_string(floor);

    // Three top workers with the box-up system and a stocked freezer, at a research level of the floor's fish.
    void begin_ready(int research) {
        static constexpr std::array kBins{"storage_small", "storage_medium", "storage_big", "storage_cho"};
        std::string script = floors_up_to(floor) + given("JEWEL", 35) + given("boss_index", floor) +
                             given("BOXUP_SYSTEM", 1) + given("FIRST_BOX_DESTROY", 1) + given(kBins[floor - 1], 90) +
                             given("storage_total", 90) + given("FloorGoodFishLV" + std::to_string(floor - 1), research);
        for (int place = 1; place <= 3; ++place) {
            script += given("FAC_" + number + "_MAN_" + std::to_string(place), 1) +
                      given("StaffLV" + std::to_string(3 * floor + place - 4), 5);
        }
        begin(script);
    }

    void ask() { run("press pop_company_show\nwait 0.5\npress btn_com_" + number + "\nwait 0.5"); }

    void accept_test() {
        ask();
        EXPECT_EQ(dialogue(), 1009 + floor);
        run("talk\npress btn_2");
        ASSERT_TRUE(DeliveryTestPopup::isRunning);
    }

    // Seven taps a second beside the automatic five.
    void drum_through_test() {
        the<TouchGather>().auto_touch_start();
        accept_test();
        const double start = game_time();
        for (int taps = 0; DeliveryTestPopup::Instance->currentTime > 0.2f;) {
            if ((game_time() - start) * 7 < taps) {
                game.frames(1);
                continue;
            }
            game.tap({320, 300});
            ++taps;
        }
        run("wait 1");
        EXPECT_TRUE(the<TouchGather>().is_auto_touching());
    }
};

TEST_P(Delivery, FastTappingWinsTheClient) {
    begin_ready(4);
    drum_through_test();
    EXPECT_EQ(GameVar.JEWEL, 25);
    // The extra boxes are a matter of luck, and now and then the lower floors take another try.
    while (!GameVar.client_won(floor) && GameVar.JEWEL >= GameVar.TEST_PRICE) {
        run("talk\nwait 0.5");
        GameVar.freezer_bin(floor) = GameVar.storage_total_amount = 90;
        drum_through_test();
    }
    ASSERT_TRUE(GameVar.client_won(floor)) << DeliveryTestPopup::Instance->currentCount << " boxes";
    EXPECT_EQ(GameVar.ENDING_1, floor == 4);
    run("press get_btn\nwait 3.5");
    EXPECT_TRUE(part(number + "f_obj/cargo").is_active());
    EXPECT_EQ(dialogue(), floor == 4 ? 50000 : -1);
}

TEST_P(Delivery, UntouchedWorkersFallShort) {
    begin_ready(4);
    accept_test();
    run("wait 20.5");
    EXPECT_EQ(dialogue(), 1015);
    EXPECT_FALSE(GameVar.client_won(floor));
    run("talk\nwait 0.5\npress pop_1_show");
}

TEST_P(Delivery, EnoughBoxesOfPoorFishFailOnQuality) {
    begin_ready(3);
    GameVar.BOX_DOUBLE_CHANCE = 0.9f;
    drum_through_test();
    EXPECT_EQ(dialogue(), 1014);
    EXPECT_FALSE(GameVar.client_won(floor));
}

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

INSTANTIATE_TEST_SUITE_P(Floors, Delivery, testing::Range(1, 5));

}  // namespace
}  // namespace pier
