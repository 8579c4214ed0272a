// The display: its counters, its bars, the music and the automatic tap.
#include "core/game_var.h"
#include "engine/audio_source.h"
#include "engine/graphics/text.h"
#include "fishing/touch_gather.h"
#include "support/game_test.h"
#include "ui/hud/bottom_bar.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Sets values in GameVar, asks the hub or the bottom bar to refresh, and reads back the texts,
// sizes, dots and sounds that result. Fields written directly do not reach the screen by
// themselves at once, so most checks follow an explicit call such as set_info() or SetCoin(), or
// some frames of waiting. Other tests give saved values before the launch, to see which of them
// the game keeps and which it works out or switches anew.
struct Display : GameTest {
    static UIManager& hub() { return the<UIManager>(); }
};

TEST_F(Display, LongKoreanCoinTextsAreSetSmaller) {
    begin();
    // Size follows the length of the Korean text, units included. 123451234 is written
    // 1억2345만1234, 11 characters, and stays at 28; up to 14 characters the size is 26, and the
    // longest case drops to 22. The same long amount in English keeps 28.
    const struct {
        const char* language;
        const char* coins;
        float size;
    } cases[] = {{"Korean", "0", 28},
                 {"Korean", "123451234", 28},  // 11 characters
                 {"Korean", "1123451234", 26},
                 {"Korean", "111123451234", 26},  // 14
                 {"Korean", "1111123451234000", 22},
                 {"English", "1111123451234000", 28}};
    for (const auto& [language, coins, size] : cases) {
        GameVar.lan = language;
        GameVar.COIN = *BigInt::parse(coins);
        hub().SetCoin();
        EXPECT_EQ(hub().coin_txt->style().size, size) << coins;
        EXPECT_FALSE(hub().coin_txt->text().empty());
        EXPECT_TRUE(hub().coin_txt->typeset().fits) << coins;
    }
}

TEST_F(Display, AnyFortuneFitsItsCounter) {
    begin("given PEARL 2000000000000\ngiven JEWEL 2000000000000");
    EXPECT_TRUE(hub().pearl_txt->typeset().fits && hub().jewel_txt->typeset().fits);
}

TEST_F(Display, StartsInTheSavedLanguageWhateverTheDevices) {
    // The device's language is set before the game begins, so that it could take effect; Korean
    // text must appear all the same.
    game.desktop.device_language = "English";
    begin("given COIN 50000\ngiven SMALL_MISSION_INDEX 1");
    run("see 5만\nsee 친구 1명 영입하기\nsee 활성");
}

TEST_F(Display, CountsAgainstTheHighestFloorAndMarksAFullFreezer) {
    begin("given PEARL 1234567");
    EXPECT_EQ(hub().pearl_txt->text(), "1,234,567");
    EXPECT_EQ(hub().fisher_num_txt->text(), "1/2");
    EXPECT_EQ(hub().fac_num_txt->text(), "0/0");

    // The fisher count already stands at 1 and F_1 makes it 2. Floor 3 is set without floors 1 and
    // 2, yet the limit rises to 9, because it goes by the highest floor built.
    GameVar.F_1 = GameVar.FLOOR_3F = GameVar.FACTORY_2F = GameVar.FAC_1_MAN_1 = true;
    GameVar.storage_total_amount = 99;
    hub().set_info();
    EXPECT_EQ(hub().fisher_num_txt->text(), "2/9");
    EXPECT_EQ(hub().fac_num_txt->text(), "1/6");
    EXPECT_EQ(hub().storage_amount_txt->text(), "99/100");
    EXPECT_FALSE(hub().storage_alarm_obj->is_active());

    // The limit itself counts as full: 99 of 100 leaves the alarm off and 100 turns it on.
    GameVar.storage_total_amount = 100;
    hub().SetStorage();
    EXPECT_TRUE(hub().storage_alarm_obj->is_active());
}

TEST_F(Display, CompletionAddsUpToAHundred) {
    begin();
    const auto percent = [] {
        hub().set_complete();
        return GameVar.GAME_COMPLETE_PER;
    };
    // Facilities from index 34 up are left out of the percentage, so owning all of them must still
    // give 0.
    std::fill(GameVar.SISUL_OWNED.begin() + 34, GameVar.SISUL_OWNED.end(), true);
    EXPECT_EQ(percent(), 0) << "work tables and required facilities do not count";

    GameVar.SISUL_OWNED.fill(true);
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        GameVar.house_built(floor) = GameVar.factory_built(floor) = GameVar.client_won(floor) = true;
        GameVar.house_level(floor) = 8;
    }
    // Everything else is complete here, so only the first house moves the figure. Its last levels
    // add 2, 4 and 4 points, which shows that they do not weigh the same.
    for (const auto& [level, expected] : {std::pair{5, 90}, {6, 92}, {7, 96}, {8, 100}}) {
        GameVar.F1_LV = level;
        EXPECT_EQ(percent(), expected);
    }
    EXPECT_EQ(hub().complete_txt->text(), "100%");
}

TEST_F(Display, CompletionIsWorkedOutFromTheLoadedGame) {
    // A stored percentage of 0 is given on purpose: the launch must replace it with 6, worked out
    // from the floor and its level.
    begin("given FLOOR_1F 1\ngiven F1_LV 3\ngiven GAME_COMPLETE_PER 0");
    run("expect GAME_COMPLETE_PER 6\nsee 6%");
}

TEST_F(Display, TheCrewDotIsLitForAnAffordableLevelOrHire) {
    begin();
    auto& bar = the<handan_btn_manager>();
    const auto is_lit_with = [&](int pearls) {
        GameVar.PEARL = pearls;
        bar.UpdateRecruitNotice();
        return bar.notice_man->is_active();
    };
    GameVar.FisherLV.fill(49);
    EXPECT_TRUE(is_lit_with(GameVar.GetFisherLevelCost(0)));
    // One pearl below the price must leave the dot dark, so the comparison is tested on both sides
    // of its edge.
    EXPECT_FALSE(is_lit_with(GameVar.GetFisherLevelCost(0) - 1));

    // At level 50 no fisher lights the dot by a level any more. It then depends on the price of a
    // hire, which is 100 here.
    GameVar.FisherLV.fill(50);
    EXPECT_FALSE(is_lit_with(99));
    EXPECT_TRUE(is_lit_with(100));

    GameVar.F_1 = GameVar.F_2 = GameVar.FLOOR_1F = true;
    EXPECT_FALSE(is_lit_with(100000)) << "the next hire needs floor 2";
    GameVar.FLOOR_2F = true;
    // No refresh is called by hand this time. The bar has to notice the new floor by itself within
    // 30 frames.
    game.frames(30);
    EXPECT_TRUE(bar.notice_man->is_active());
}

TEST_F(Display, TheBarUnlocksItsButtonsWhenItIsShownAgain) {
    begin();
    // Pressing a button that cannot be pressed throws, which is how these tests see a lock.
    for (const char* locked : {"pop_3_show", "pop_4_show", "pop_5_show 2"}) EXPECT_ANY_THROW(game.press(locked));

    // The flags are written behind the bar's back, so its buttons unlock only when it is hidden
    // and shown again. While it is hidden its buttons cannot be pressed, but sangdan_obj_t stays.
    GameVar.F_1 = GameVar.FLOOR_1F = true;
    hub().Set_hadan_btn_ground(false);
    EXPECT_ANY_THROW(game.press("pop_dogam_show"));
    EXPECT_TRUE(hub().sangdan_obj_t->is_active());
    hub().Set_hadan_btn_ground(true);
    run("unseen ???\npress pop_4_show\nwait 0.3\npress pop_5_show 2");
}

TEST_F(Display, TheHomeTunePlaysFromTheTitleAndIsNotRestarted) {
    run("launch");
    AudioSource& music = *hub().audioSource;
    EXPECT_EQ(music.clip, "bgm_home");
    EXPECT_TRUE(music.is_playing());

    hub().PlayBossBGM();
    EXPECT_EQ(music.clip, "bgm_boss");
    EXPECT_TRUE(music.is_playing());
    // Stopping the music makes a restart visible. The clip is already the boss tune, so the second
    // request must leave it silent.
    music.stop();
    hub().PlayBossBGM();
    EXPECT_FALSE(music.is_playing());
}

TEST_F(Display, TheBuffsAreOnWhateverWasSaved) {
    // The saved 1 must be overridden: the boost reads 2 after the launch, and isPearlAuto is on
    // without having been given.
    begin("given isPowerBoost 1");
    run("wait 3\nsee 활성");
    EXPECT_TRUE(GameVar.isPearlAuto);
    EXPECT_EQ(GameVar.isPowerBoost, 2);
}

TEST_F(Display, TheAutomaticTapIsASwitchThatStartsOff) {
    begin("given lan English");
    run("see Auto OFF\npress auto_touch_start\nsee Auto ON");
    EXPECT_TRUE(the<TouchGather>().is_auto_touching());
    run("press auto_touch_stop\nsee Auto OFF");
    EXPECT_FALSE(the<TouchGather>().is_auto_touching());

    // The game quits with the tap switched on and must come back with it off, so the switch does
    // not outlast a run.
    run("press auto_touch_start\nquit");
    relaunch();
    run("see Auto OFF");
}

}  // namespace
}  // namespace pier
