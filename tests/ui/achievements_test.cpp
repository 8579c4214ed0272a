// Achievements pay once for each claim, and the badge tells when one waits.
#include "ui/progress/achievements.h"

#include "core/game_var.h"
#include "engine/services/services.h"
#include "support/game_test.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Claims achievements through their window and checks the rubies paid, the steps shown and the
// badge that tells of a waiting claim. Progress comes either from the game state given to begin()
// or from step and claim counts put into the store beforehand, which must happen before the launch
// to be loaded. The last test needs no running game and calls the counting helper directly on a
// GameVar filled by hand.
class Achievements : public GameTest {
protected:
    static bool is_badge_lit() { return the<UIManager>().pop_upjuk_alarm->is_active(); }
    void open() { run("press pop_upjuk_show\nwait 0.3"); }
};

TEST_F(Achievements, GoalsPayInOrderAndAClaimOutlivesACrashWithItsRubies) {
    begin("given FisherLV0 12");
    EXPECT_TRUE(is_badge_lit());
    open();
    // Level 12 meets the goals of 5 and 10 but not 20. Two claims pay 5 rubies each, and the third
    // press must add nothing to the 10.
    run("see 12/5\npress OnClickReceive lv_kim\nsee 12/10\npress OnClickReceive lv_kim\nsee 12/20");
    // The step and the rubies must both be stored when the game is killed. With only one of them
    // saved, the goal would pay twice or the payment would be lost.
    run("press OnClickReceive lv_kim\nexpect JEWEL 10\nkill");
    relaunch();
    EXPECT_FALSE(is_badge_lit());
    open();
    run("see 12/20\nexpect JEWEL 10");
}

TEST_F(Achievements, RepeatsPayOncePerUnitAndEndAtTheirMaximum) {
    // Each house counts its level less one, so levels 8, 5, 5 and 5 give 7 + 4 + 4 + 4 = 19. With
    // 14 already claimed, 5 are left, which is the 5/1 looked for below.
    services.store->set_int("ACH_STEP_remodel", 14);
    begin("given lan English\ngiven F1_LV 8\ngiven F2_LV 5\ngiven F3_LV 5\ngiven F4_LV 5");
    open();
    run("see 5/1");
    for (int press = 0; press < 3; ++press) run("press OnClickReceive remodel");
    run("see Completed\nexpect JEWEL 20\npress pop_upjuk_x");
    EXPECT_FALSE(is_badge_lit());
}

TEST_F(Achievements, DamagedProgressIsClamped) {
    // A negative step has to act as the first goal, hence 5/5, and a step far too high as a
    // finished achievement. The absurd claim count must not change the 5 rubies of a single claim.
    services.store->set_int("ACH_STEP_lv_kim", -7);
    services.store->set_int("ACH_CLAIM_lv_kim", 99'999);
    services.store->set_int("ACH_STEP_fisher_total_lv", 99'999);
    begin("given lan English\ngiven FisherLV0 5");
    open();
    run("see Completed\nsee 5/5\npress OnClickReceive lv_kim\nexpect JEWEL 5");
}

TEST(AchievementValues, CountOnlyWhatIsHiredOrOwned) {
    // GameVar is shared by the tests in this process, so it is reset before being filled.
    GameVar = {};
    GameVar.FisherLV.fill(9);
    GameVar.F_1 = GameVar.F_11 = GameVar.FAC_4_MAN_3 = true;
    GameVar.F3_LV = 4;
    GameVar.SISUL_OWNED.fill(true);
    // Each fisher has level 9 but only two are hired, so the total is 18 and not the sum over the
    // whole array. Likewise 20 facilities count although every flag is set, and an unknown name
    // gives 0.
    const std::pair<const char*, int> values[] = {{"lv_kim", 9},  {"fisher_add", 2}, {"factory_add", 1},
                                                  {"remodel", 3}, {"sisul", 20},     {"fisher_total_lv", 18},
                                                  {"unknown", 0}};
    for (const auto& [id, value] : values) EXPECT_EQ(upjuk_helper::GetCurrentValue(id), value) << id;
}

}  // namespace
}  // namespace pier
