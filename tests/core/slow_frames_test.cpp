// On a machine that draws only 20 frames a second, the game must run at the same pace as at 60.
#include <fmt/core.h>

#include <algorithm>

#include "core/game_var.h"
#include "support/game_test.h"

namespace pier {
namespace {

using SlowFrames = GameTest;

TEST_F(SlowFrames, AsMuchIsCaughtPackedAndCountedDown) {
    struct Outcome {
        int fish_caught, fish_packed, boxes_stacked, boost_left;
        float charged;
    };
    const auto two_minutes_at = [&](int rate) {
        // The small fish are only caught and the big ones only packed. The ships come later than this.
        run(
            fmt::format("fps {}\ngiven-stage late\ngiven BOXUP_SYSTEM 0\ngiven LV_FISH_BAG 300\ngiven LV_CARGO 10\n"
                        "given FAC_1_MAN_1 0\ngiven FAC_1_MAN_2 0\ngiven FAC_1_MAN_3 0\ngiven storage_small 0\n"
                        "given storage_accept_big 0\ngiven storage_big 500\ngiven remain_time_power 900\n"
                        "launch\npress title_touch\nwait 120",
                        rate));
        const Outcome outcome{GameVar.storage_fish_small_amount, 500 - GameVar.storage_fish_big_amount,
                              GameVar.factoryCargoCounts[2], GameVar.remain_time_power, GameVar.upgradeTimers[0]};
        run("kill");
        return outcome;
    };
    const Outcome smooth = two_minutes_at(60), slow = two_minutes_at(20);
    EXPECT_GT(std::min({smooth.fish_caught, smooth.fish_packed, smooth.boxes_stacked}), 50);
    EXPECT_NEAR(slow.fish_caught, smooth.fish_caught, 3);
    EXPECT_NEAR(slow.fish_packed, smooth.fish_packed, 3);
    EXPECT_NEAR(slow.boxes_stacked, smooth.boxes_stacked, 3);
    EXPECT_NEAR(slow.boost_left, smooth.boost_left, 1);
    EXPECT_NEAR(slow.charged, smooth.charged, 1);
}

}  // namespace
}  // namespace pier
