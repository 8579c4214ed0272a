// Scenes that run into one another, and the checks with which the monkey finds such things.
#include <gmock/gmock.h>

#include "core/game_var.h"
#include "fishing/figure.h"
#include "support/game_test.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/dialogue_scripts.h"
#include "ui/story/dialogue_window.h"

namespace pier {
namespace {

// Starts scenes on top of one another in a late game and checks which one is shown, which one
// waits and whether the bottom bar stays away. dialogue() tells the number of the window on the
// screen, and the script command settle brings the game to rest between scenes. The last test
// breaks the state on purpose to prove that audit and settle report it.
class Overlap : public GameTest {
protected:
    // Fisher 10 is taken out of the late stage again, so that hiring him can be one of the
    // overlapping scenes.
    Overlap() { run("given-stage late\ngiven F_10 0\ngiven F_10_ACTIVE 0\nlaunch\nsettle"); }

    static UIManager& hub() { return the<UIManager>(); }
    // Returns -1 when no dialogue window exists, so a comparison with an expected number fails
    // instead of reading through null.
    static int dialogue() { return find_first<pop_convers>() ? find_first<pop_convers>()->convers_sort : -1; }

    // Closing the exit dialog clears the modal flag, which frees the side icons beside an open panel.
    void open_panel_without_the_flag() { run("press pop_2_show\nback\nwait 0.5\npress no"); }
};

TEST_F(Overlap, ArrivalsTakeTurns) {
    run("press pop_1_show\nwait 0.5\npress OnFisherButton 10\nwait 1");
    // The mayor is sent for while the new fisher is still arriving. The greeting must come first,
    // and the mayor's own dialogue only after it is over.
    hub().SpawnFisher(kMayorIndex);
    run("wait 8");
    EXPECT_EQ(dialogue(), kFirstGreeting + 9);
    run("talk\nexpect F_10_ACTIVE 1\nwait 1\npress btn_close");
    // The panel is closed, but the bar must stay hidden because the second arrival is still to
    // come.
    EXPECT_FALSE(hub().hadan_btn_t->is_active());
    run("wait 8");
    EXPECT_EQ(dialogue(), kMayorDialogue);
    run("settle");
}

TEST_F(Overlap, ALateRemarkWaitsForTheNamingAndForAnEnding) {
    constexpr int kRemark = 1026;
    for (const int awaited : {kNamingDialogue, kFirstEnding}) {
        hub().show_dialog(awaited);
        // The second request comes at once, with no frame between. It must neither replace the
        // first dialogue nor be lost.
        hub().show_dialog(kRemark);
        run("wait 1");
        EXPECT_EQ(dialogue(), awaited);
        while (dialogue() == awaited) run("press OnClick");
        run("wait 0.5");
        EXPECT_EQ(dialogue(), kRemark);
        run("settle");
    }
}

TEST_F(Overlap, AContestClosesAnOpenPanelAndKeepsTheBarAway) {
    for (const char* start : {"press pop_company_show\nwait 0.5\npress btn_com_4\ntalk\npress btn_2",
                              "press pop_boss_show\nwait 0.5\npress fish_boss_start"}) {
        open_panel_without_the_flag();
        run(start);
        // Asks outright for the bar during the contest; the request must have no effect until the
        // contest is over.
        hub().Set_hadan_btn_ground(true);
        run("wait 1");
        EXPECT_FALSE(hub().is_hadanpop_active());
        EXPECT_FALSE(hub().hadan_btn_t->is_active());
        run("settle");
        // Prepares the second round, in which the boss fight is started instead of the company's
        // contest.
        GameVar.boss_index = 4;
        GameVar.ENDING_1 = true;
    }
}

TEST_F(Overlap, TheMonkeysChecksNoticeWhatIsBroken) {
    struct Breakage {
        // The causes are plain function pointers, so the lambdas can capture nothing; they reach
        // the game through the global GameVar and the static hub().
        void (*cause)();
        const char *check, *complaint;
    };
    const Breakage breakages[] = {
        {[] { GameVar.JEWEL = -1; }, "audit", "currency"},
        {[] { GameVar.RodCounts[2] = -1; }, "audit", "rods"},
        {[] { ++GameVar.storage_total_amount; }, "audit", "freezer"},
        {[] { GameVar.POP_UP = true; }, "settle", "modal flag"},
        {[] { hub().Set_hadan_btn_ground(false); }, "settle", "bottom bar"},
    };
    for (const Breakage& breakage : breakages) {
        // The audit must pass first, so that the complaint below can only come from the breakage.
        run("audit");
        breakage.cause();
        // The message is matched as well, since another check throwing by chance would otherwise
        // count as success.
        EXPECT_THAT([&] { run(breakage.check); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(breakage.complaint)));
        // Killing the game drops the damaged state, and the launch loads the saved one for the
        // next case.
        run("kill\nlaunch\nsettle");
    }
}

}  // namespace
}  // namespace pier
