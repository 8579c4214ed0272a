// The flight of a fish to the freezer, and the freezer panel.
#include "engine/graphics/sprite.h"
#include "fishing/fish.h"
#include "fishing/fishing_test.h"
#include "fishing/freezer_panel.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/dialogue_window.h"

namespace pier {
namespace {

using FreezerTest = FishingTest;

// The steps run from 1/240 of a second to a quarter of one, so the flight must not depend on a
// frame falling close to its end. Three seconds see one fish stored before the next is caught,
// which is why a single fish object has to serve all five catches.
TEST_F(FreezerTest, AFishReachesTheIconAtAnyFrameRateAndIsReused) {
    begin_becalmed();
    int stored = 0;
    for (float frames_a_second : {240.f, 60.f, 30.f, 11.f, 4.f}) {
        game.frame_seconds = 1 / frames_a_second;
        catch_one(0);
        game.wait(3);
        EXPECT_EQ(GameVar.storage_total_amount, ++stored) << frames_a_second;
    }
    EXPECT_EQ(stage().root().get_all_below<fish>().size(), 1u);
}

TEST_F(FreezerTest, AFullFreezerLosesFishAndSaysSoOnce) {
    begin_becalmed("given storage_small 99\ngiven storage_total 99");
    for (int i = 0; i < 3; ++i) catch_one(0);
    run("wait 3\nexpect storage_total 100\nexpect storage_small 100");
    // Of the three catches one takes the last place, 99 to 100, and two bounce off, hence two
    // sounds.
    EXPECT_EQ(times_heard("bt"), 2);
    EXPECT_EQ(manager().storageIcon->get<Sprite>()->color, kWhite);
    run("see 튕겨 나오네\ntalk");

    // The notice has been read by now, so a fourth fish bounces off without opening the dialogue
    // again.
    catch_one(0);
    game.wait(3);
    EXPECT_FALSE(pop_convers::is_main_window_open());
    EXPECT_TRUE(find_all<fish>().empty());
}

TEST_F(FreezerTest, TheFullNoticeWaitsForAnOpenDialogue) {
    begin_becalmed("given storage_small 100\ngiven storage_total 100");
    the<UIManager>().show_dialog(1001);
    catch_one(0);
    run("wait 3\nunseen 튕겨 나오네\ntalk");
    // Dialogue 1001 kept the notice from showing, so the flag must still be false. The next bounce
    // shows the notice and sets it.
    EXPECT_FALSE(GameVar.FIRST_STORAGE_fULL);
    catch_one(0);
    run("wait 4\nsee 튕겨 나오네");
    EXPECT_TRUE(GameVar.FIRST_STORAGE_fULL);
}

TEST_F(FreezerTest, ARefusedClassVanishesUncounted) {
    begin_becalmed(crew_up_to(3));
    run("press pop_storage_show\nwait 0.5\npress ToggleMediumFish\nsee 중형물고기 안받음!");
    EXPECT_EQ(the<StorageManager>().sections[1].toggle->sprite_name(), "toggle_m_off");
    // Slot 0 brings a small fish and slot 3 a medium one, so the total stays at 1 of 100.
    catch_one(0);
    catch_one(3);
    run("wait 3\nexpect storage_small 1\nexpect storage_medium 0\nsee 총 보관 어획량 1/100");
    EXPECT_EQ(times_heard("bt"), 0);
}

TEST_F(FreezerTest, ThePanelFollowsTheFactoryAndMarksATakenFish) {
    begin_becalmed("given storage_big 100\ngiven storage_total 100\ngiven FACTORY_1F 1\ngiven FAC_1_MAN_1 1");
    run("press pop_storage_show\nwait 0.5\nsee 100/100 꽉참\nunseen 공장 1층이\nsee 공장 2층이");
    StorageManager& panel = the<StorageManager>();
    EXPECT_TRUE(panel.fullWarningObj->is_active());
    EXPECT_TRUE(panel.sections[0].workerIcons[0]->is_active());
    EXPECT_FALSE(panel.sections[0].workerIcons[1]->is_active());

    // The total goes down to 99 before the effect is played, so that the panel finds a free place
    // and drops its warning.
    --GameVar.storage_total_amount;
    panel.PlayConsumeEffect(1, 0);
    run("wait 0.2\nsee -1\nunseen 꽉참\nwait 0.5\nunseen -1");
    EXPECT_FALSE(panel.fullWarningObj->is_active());
}

}  // namespace
}  // namespace pier
