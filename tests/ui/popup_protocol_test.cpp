// How panels, tabs and windows open, refuse and close.
#include "core/game_var.h"
#include "fishing/fisher_manager.h"
#include "support/game_test.h"
#include "ui/hud/tab_header.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Opens and closes panels, tabs and side windows by button or by direct call, and checks
// GameVar.POP_UP beside them. The flag is raised when a window opens and must be lowered when it
// closes or refuses, or the side icons would stay blocked. Bottom panels slide, so the flag and
// the arrow change at once while the panel objects need about 0.3 seconds more; the waits between
// the steps follow from that.
struct Popups : GameTest {
    static UIManager& hub() { return the<UIManager>(); }
    static bool has_arrow() { return hub().hadan_btn_t->find("btn_arrow")->is_active(); }
};

TEST_F(Popups, OnePanelReplacesAnotherUnderTheFlag) {
    begin();
    run("press pop_2_show\nhear pops\nwait 0.3\npress pop_1_show");
    EXPECT_TRUE(hub().pop_2->is_active()) << "still sliding";
    // Both panels are active for the length of the slide, while the flag and the arrow already
    // belong to the new one.
    EXPECT_TRUE(hub().pop_1->is_active() && has_arrow() && GameVar.POP_UP);

    // The call comes while this panel is still sliding away; it must be dropped, not carried out
    // when the slide ends.
    hub().pop_2_show();
    game.wait(0.3);
    EXPECT_FALSE(hub().pop_2->is_active()) << "a sliding panel does not reopen";

    run("press pop_all_x_1");
    // Closing clears the flag and the arrow immediately, and the panel itself is gone only after
    // the wait.
    EXPECT_FALSE(GameVar.POP_UP || has_arrow());
    game.wait(0.3);
    EXPECT_FALSE(hub().is_hadanpop_active());
    run("press pop_1_show\nwait 0.3\npress OnFisherButton 0\nexpect FisherLV0 2");
}

TEST_F(Popups, ClosingWhileAnotherPanelStillSlidesLeavesNoneOpen) {
    begin();
    run("press pop_1_show\nwait 0.3");
    hub().pop_2_show();
    // Closing comes right after the switch, when one panel is leaving and the other entering, and
    // it must take both away.
    hub().pop_all_x_1();
    game.wait(0.3);
    EXPECT_FALSE(hub().is_hadanpop_active());
}

TEST_F(Popups, TheTutorialKeepsThePlayerOut) {
    begin("given COMPLETE_TUTO 0");
    for (const char* button : {"pop_1_show", "pop_2_show", "coin_plus_btn", "pop_storage_show", "pop_ads_jewel_show",
                               "pop_ads_mini_jinju", "pop_ads_mini_jinju_drink"}) {
        // Reading the sounds before the press keeps earlier ones out of the search below, which
        // must find no button sound for a refused press.
        run("sounds");
        game.press(button);
        run("see 튜토리얼을 먼저 끝내세요");
        EXPECT_FALSE(GameVar.POP_UP) << button;
        EXPECT_EQ(run("sounds").find("button"), std::string::npos) << button;
    }
}

TEST_F(Popups, ConstructionNeedsThePermitAndTheFirstRequiredFacility) {
    begin("given F_1 1");
    // The permit is missing here, so the press brings a failure sound and a remark in place of the
    // panel, and the bar is put away.
    run("press pop_3_show\nhear fail\nsee 잠깐!!");
    EXPECT_EQ(GameVar.select_char_index, 100);
    EXPECT_FALSE(hub().pop_3->is_active() || hub().hadan_btn_t->is_active());

    run("kill");
    begin("given F_1 1\ngiven FIRST_STRUCT_START 1\ngiven FLOOR_1F 1\ngiven FACTORY_1F 1");
    run("press pop_3_show\nhear fail");
    EXPECT_FALSE(hub().pop_3->is_active());
    run("talk");
    // Facility 50 is the required one. Owning it is what lets the same press, refused above, open
    // the panel.
    GameVar.SISUL_OWNED[50] = true;
    run("press pop_3_show");
    EXPECT_TRUE(hub().pop_3->is_active());
}

TEST_F(Popups, ThePlusButtonsOpenTheirTabsButNotInAFight) {
    begin();
    // The mode is set directly, which spares the test a real fight.
    the<fisher_manager>().isBossMode = true;
    run("press coin_plus_btn");
    EXPECT_FALSE(hub().pop_5->is_active());
    the<fisher_manager>().isBossMode = false;

    for (const auto& [button, page] : {std::pair{"coin_plus_btn", "pop_3/pop_2"}, {"rubi_plus_btn", "pop_3/pop_3"}}) {
        game.press(button);
        // Both buttons open the same panel on different pages. Checking the whole hierarchy
        // matters, because a page can be active itself while a parent is hidden.
        EXPECT_TRUE(hub().pop_5->find(page)->is_active_in_hierarchy()) << button;
        run("wait 0.3\npress pop_all_x_1\nwait 0.3");
    }
}

TEST_F(Popups, EverySideIconOpensItsWindowOnlyWhileTheFlagIsClear) {
    begin("given FLOOR_1F 1\ngiven FACTORY_1F 1");
    const std::pair<std::string, Object*> windows[] = {
        {"pop_storage", hub().pop_storage}, {"pop_dogam", hub().pop_dogam}, {"pop_company", hub().pop_company},
        {"pop_boss", hub().pop_boss},       {"pop_env", hub().pop_env},     {"pop_ads_jewel", hub().pop_ads_jewel},
        {"pop_upjuk", hub().pop_upjuk}};
    for (const auto& [name, window] : windows) {
        // A raised flag must keep the window shut. With the flag clear, the same press opens the
        // window and raises it, and closing lowers it again, all without a wait.
        GameVar.POP_UP = true;
        game.press(name + "_show");
        EXPECT_FALSE(window->is_active()) << name;
        GameVar.POP_UP = false;
        game.press(name + "_show");
        EXPECT_TRUE(window->is_active() && GameVar.POP_UP) << name;
        game.press(name + "_x");
        EXPECT_FALSE(window->is_active() || GameVar.POP_UP) << name;
    }

    GameVar.FACTORY_1F = false;
    run("press pop_boss_show\nhear button_up\nsee 아직 이용할수 없습니다");
    // A refusal must leave the flag down, or no other side window could open after it.
    EXPECT_FALSE(GameVar.POP_UP);
}

TEST_F(Popups, TheSpareWindowsToggleAndTheDailyCheckNeedsANetwork) {
    begin("given lan Japanese");
    hub().pop_mission_show();
    game.wait(0.6);
    // The flag is already up from the first window, yet this one opens and takes its place. A
    // second call, further down, closes it and lowers the flag.
    hub().pop_upgrade_show();
    game.wait(0.6);
    EXPECT_TRUE(hub().pop_upgrade->is_active() && !hub().pop_mission->is_active());
    hub().pop_mission_show();
    EXPECT_FALSE(hub().pop_mission->is_active()) << "it alone heeds the flag";
    hub().pop_upgrade_show();
    EXPECT_FALSE(hub().pop_upgrade->is_active() || GameVar.POP_UP);

    // Offline the daily check must not open at all; online the same call opens it, and its close
    // button lowers the flag.
    run("network offline");
    hub().Btn_ChulCheck();
    EXPECT_FALSE(hub().ChulCheckPop->is_active());
    run("network online");
    hub().Btn_ChulCheck();
    run("wait 0.3\npress Btn_ChulCheck_x");
    EXPECT_FALSE(GameVar.POP_UP);
}

TEST_F(Popups, TheSixthAndEighthMonstersBringTheEndings) {
    begin("given boss_index 5");
    // Each call adds one to the index. Going from 5 to 6 brings the second ending, 7 brings none
    // and 8 brings the third.
    hub().pop_get_boss_x();
    run("expect ENDING_2 1\nexpect boss_index 6");
    hub().pop_get_boss_x();
    run("expect ENDING_3 0");
    hub().pop_get_boss_x();
    run("expect ENDING_3 1\nexpect boss_index 8");
}

TEST_F(Popups, ALockedTabRefusesAndAHeaderReopensOnItsFirstTab) {
    begin();
    // The panel pop_2 holds a child of the same name, and the pages pop_1 and pop_2 lie below that
    // child.
    const auto page = [](const char* name) { return hub().pop_2->find("pop_2")->find(name)->is_active(); };
    run("press pop_2_show\nwait 0.3\npress OnBtn2Click\nhear button_up\nsee 아직 이용할수 없습니다");
    EXPECT_TRUE(page("pop_1"));

    GameVar.FLOOR_1F = true;
    // The tabs are switched and switched back without a wait, so the second button is still
    // enlarged when it loses its place. It must return to scale 1 at once while the first one
    // grows.
    run("press OnBtn2Click\npress OnBtn1Click");
    const TabHeader& header = *hub().pop_2->get_below<TabHeader>();
    EXPECT_EQ(header.btns[1]->scale, Vec2(1)) << "sent back in the middle of its pop";
    EXPECT_GT(header.btns[0]->scale.x, 1);

    run("press OnBtn2Click");
    EXPECT_TRUE(page("pop_2") && !page("pop_1"));
    // The panel was closed on its second tab and must reopen on the first. After the wait the
    // first button is back at scale 1, as the growth is only a short pop.
    run("press pop_all_x_1\nwait 0.3\npress pop_2_show\nwait 0.3\nsee 간판");
    EXPECT_TRUE(page("pop_1") && !page("pop_2"));
    EXPECT_EQ(header.btns[0]->scale, Vec2(1));
}

}  // namespace
}  // namespace pier
