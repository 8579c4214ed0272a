/*
 * Plays the game's rewards through scripted presses and simulated time, and checks what each adds
 * to coins, rubies and pearls. A test starts an idle game, brings about an occasion such as time
 * away or a passing vessel, and then reads the balance from GameVar or through an expect command.
 * Closing and relaunching the game in between shows what had been saved by then. A press on
 * something that cannot be pressed throws, which is how the tests prove that a reward is locked or
 * already taken. Stored values are altered while the game is closed, so that the next launch has
 * to read them.
 */
#include <gmock/gmock.h>

#include "core/game_var.h"
#include "engine/services/services.h"
#include "fishing/fisher_manager.h"
#include "fishing/pearl.h"
#include "support/game_test.h"
#include "ui/hud/ui_manager.h"
#include "world/bonus/daily_rewards.h"
#include "world/bonus/offline_window.h"
#include "world/bonus/store.h"
#include "world/sea/gifts.h"
#include "world/sea/sea_reward_window.h"
#include "world/sea/vessels.h"

namespace pier {
namespace {

class Rewards : public GameTest {
protected:
    // Nobody fishes, so every coin and pearl comes from the reward under test.
    void begin_idle(const std::string& given = "") {
        begin(given);
        GameVar.SEE_STORY_START = false;
    }
    static bool offline_window_is_open() { return the<pop_bosang>().is_running(); }
    // Vessels travel towards smaller x, so this stops at the first 0.1 s step that finds the
    // vessel left of x. It gives up silently after 7000 steps, about 700 seconds, and leaves the
    // failure to the caller's next check.
    void wait_for(Object& vessel, float x) {
        for (int i = 0; i < 7000 && !(vessel.is_active() && vessel.position.x < x); ++i) game.wait(0.1);
    }
};

TEST_F(Rewards, TimeAwayPaysByTheMinuteOnceAndIsSavedAtOnce) {
    struct Case {
        int seconds;
        const char* button;
        int coins;
    };
    // Whole minutes count, at 1600 / 30 coins each up to half an hour and 40 beyond it. So 601
    // seconds pay 10 minutes, 533 rounded down, and 31 minutes pay 1240, less than 30 do. An hour
    // is the most that counts: 25 hours pay 60 * 40 = 2400. The ads button pays three times as
    // much, 7200 for the hour.
    for (const Case& c : {Case{601, "btn_ok", 533},
                          {1800, "btn_ok", 1600},
                          {1860, "btn_ok", 1240},
                          {3600, "btn_ok_ads", 7200},
                          {90'000, "btn_ok", 2400}}) {
        begin_idle("given COIN 0");
        game.away(c.seconds);
        // After the claim comes another absence of 600 seconds, one fewer than the first case, and
        // it must open no window.
        run(std::string("wait 1.2\npress ") + c.button + "\nwait 2\naway 600\nwait 1");
        EXPECT_FALSE(offline_window_is_open());
        // No quit comes before the kill, so the coins must have been stored when they were paid.
        run("kill\nlaunch");
        EXPECT_EQ(GameVar.COIN, c.coins) << c.seconds;
        run("kill");
    }
}

TEST_F(Rewards, ARewardIsTakenOnlyOnceAndSurvivesAQuitInMidFlight) {
    begin_idle();
    run("away 3605");
    while (!the<pop_bosang>().btn_1->is_active()) game.frames(1);
    // At 0.3 s the coins are still on their way. The other button must already be dead, and the
    // quit that follows must not cost any of the 2400.
    run("press btn_ok\nwait 0.3");
    EXPECT_THROW(run("press btn_ok_ads"), std::runtime_error);
    run("quit\nlaunch\nexpect COIN 2400");
}

TEST_F(Rewards, AFailedClockCheckPaysNothingAndLetsTheNextOneRun) {
    begin_idle();
    // Two failures in a row: no network at all, then a reply without a date.
    run("network offline\naway 700\nsee 서버 실패\nnetwork dateless\naway 700\nwait 1");
    EXPECT_FALSE(offline_window_is_open());
    run("quit\nnetwork online\naway 700");
    // An unreadable time gives no span to pay for. The launch must still replace it with a good
    // one, or the 700 seconds that follow would fail in the same way.
    services.store->set_string("LastRewardTime", "yesterday");
    relaunch();
    EXPECT_FALSE(offline_window_is_open());
    run("quit\naway 700");
    relaunch();
    EXPECT_TRUE(offline_window_is_open());
}

TEST_F(Rewards, AReturnWhileTheClockIsAskedAsksNoMore) {
    begin_idle();
    const int asked = game.network.requests;
    for (int i = 0; i < 2; ++i) {
        // No frame runs between the two returns, so the second finds the first request unanswered
        // and must not send its own.
        game.engine().set_paused(true);
        game.engine().set_paused(false);
    }
    game.frames(3);
    EXPECT_EQ(game.network.requests, asked + 1);
    run("away 700");
    EXPECT_EQ(game.network.requests, asked + 2);
}

TEST_F(Rewards, TheLadderPaysInOrderKeepsItsPayAndTurnsAtKoreanMidnight) {
    begin();
    run("press pop_ads_jewel_show\nwait 0.3");
    // The second step cannot be taken before the first.
    EXPECT_THROW(run("press OnClickReward 1"), std::runtime_error);
    for (int step = 0; step < 6; ++step) game.press("OnClickReward " + std::to_string(step));
    run("see 루비 40 획득!\npress pop_ads_jewel_x\nsee 6/6\nkill");

    // Korea is nine hours ahead, so this is 23:59 there and the six steps still count as taken.
    // The minute away below brings midnight, and with the network off the new day must come from
    // the device's clock.
    game.clock.now = UtcTime::from_seconds(1'767'625'140);  // 14:59 UTC
    run("launch\nwait 0.1\nexpect JEWEL 140");
    EXPECT_EQ(the<DailyRewardManager>().CurrentStep(), 6);
    run("kill\naway 60\nnetwork offline\nlaunch\nwait 0.1");
    EXPECT_TRUE(the<DailyRewardManager>().CanClaim());

    run("kill");
    // A stored step below zero must be taken as the first one, which pays 10.
    services.store->set_int("daily_step", -3);
    run("launch\nwait 0.1");
    EXPECT_EQ(the<DailyRewardManager>().ClaimReward(), 10);
}

TEST_F(Rewards, TheMotorBoatPaysItsFeeOnceAndComesBackOnlyLater) {
    begin_idle();
    Object& boat = *the<see_obj>().motor_boat;
    wait_for(boat, 320);
    EXPECT_GT(game_time(), 150);
    const BigInt worth = pop_5_jehwa::GetRubyExchange(1);
    // The second press must not pay again. The fee is a quarter of worth / 12, and the bonus below
    // adds a full worth / 12, four times as much.
    run("press motor_boat\npress motor_boat\nwait 1.6");
    EXPECT_EQ(GameVar.COIN, worth / 12 / 4);
    EXPECT_THROW(run("press OnClickClose"), std::runtime_error);
    run("wait 1\npress OnAdsbtn\nwait 2");
    EXPECT_EQ(GameVar.COIN, worth / 12 / 4 + worth / 12);
    EXPECT_FALSE(GameVar.POP_UP || the<pop_biyong>().is_running() || boat.is_active());

    // Left alone, it crosses the sea once and stays away until its timer sends it again.
    for (int i = 0; i < 6000 && !boat.is_active(); ++i) game.wait(0.1);
    // The crossing has a minute to finish; the assertion after it keeps the last check from
    // passing on a boat that has yet to leave.
    for (int i = 0; i < 600 && boat.is_active(); ++i) game.wait(0.1);
    ASSERT_FALSE(boat.is_active());
    game.wait(10);
    EXPECT_FALSE(boat.is_active());
}

TEST_F(Rewards, TheTreasureShipDropsAChestAndTwoPearls) {
    begin_idle();
    Object& ship = *the<see_obj>().bomul_sheep;
    const float lane = ship.position.y;
    // Without the collector, which the game keeps on, a pearl pays in full when pressed and less when left to float.
    for (int i = 0; i < 70000 && !(ship.is_active() && ship.position.x < 100); ++i) {
        GameVar.isPearlAuto = false;
        game.frames(1);
    }
    // The pressed pearl pays 18 and the chest 5 rubies. The window is closed while its icons still
    // fly, yet the rubies stay; the second pearl, left alone, later adds 4.
    run("press pearl_sheep\nexpect PEARL 18\npress bomul_sheep\nexpect JEWEL 5\nwait 0.75\npress OnClickClose\nwait "
        "0.1");
    EXPECT_FALSE(stage().find_named("icon_ruby(Clone)")) << "icons in flight go with their window";
    run("wait 10\nexpect PEARL 22\nexpect JEWEL 5");

    game.wait(30);
    EXPECT_EQ(ship.position.y, lane) << "its rocking must not add up from pass to pass";
    wait_for(ship, 100);
    EXPECT_TRUE(find_first<bomulbox>());
    game.wait(20);
    EXPECT_FALSE(find_first<bomulbox>());

    wait_for(ship, 400);
    // A fight covers the moment of the drop. Once it ends, the missed drop must not be made up
    // for.
    fisher_manager::Instance->isBossMode = true;
    game.wait(3);
    fisher_manager::Instance->isBossMode = false;
    game.wait(3);
    EXPECT_FALSE(find_first<bomulbox>() || find_first<pearl>());
}

TEST_F(Rewards, TheCollectorTakesTheShipsPearlsSoonAfterTheyLandInFull) {
    begin_idle();
    ASSERT_TRUE(GameVar.isPearlAuto);
    Object& ship = *the<see_obj>().bomul_sheep;
    const gift_sheep& drops = *ship.get<gift_sheep>();
    // Single frames are used because the wait below leaves just 0.2 s to spare over the 1.6 s that
    // the last pearl needs.
    for (int i = 0; i < 70000 && !(ship.is_active() && ship.position.x <= drops.triggerXPos); ++i) game.frames(1);
    const BigInt before = GameVar.PEARL;
    // The last pearl leaves the ship 0.3 s after the chest, and is down and risen at most 1.3 s later.
    game.wait(1.8);
    EXPECT_EQ(GameVar.PEARL - before, 2 * GameVar.GetFisherPearl(0, true));
    EXPECT_FALSE(find_first<pearl>());
    EXPECT_TRUE(find_first<bomulbox>()) << "the chest waits for a press";
}

TEST_F(Rewards, ARewardThatArrivesDuringABonusKeepsTheWindowAndItsOwnBonus) {
    begin_idle();
    the<UIManager>().pop_biyong_show("crystal");
    game.frames(2);
    const Vec2 burst = stage().find_named("icon_ruby(Clone)")->world_position();
    EXPECT_NEAR(burst.x, kScreenSize.x / 2, 70) << "the rubies burst from beside the amount";

    run("wait 1.1\npress OnAdsbtn\nwait 0.2");
    the<UIManager>().pop_biyong_show("boat");
    // The boat's fee is already in this balance, so what comes later is its bonus alone.
    const BigInt fee = GameVar.COIN;
    run("wait 3\npress OnAdsbtn\nwait 2\nexpect JEWEL 25");
    EXPECT_EQ(GameVar.COIN - fee, pop_5_jehwa::GetRubyExchange(1) / 12);
    EXPECT_FALSE(GameVar.POP_UP);
}

TEST_F(Rewards, TheStoreButtonOpensTheExchangeAndEachPlusItsOwnTab) {
    begin_idle("given FLOOR_1F 1");
    struct Case {
        const char* opener;
        const char* shown;
        const char* hidden;
    };
    for (const Case& c : {Case{"pop_5_show 2", "OnClickExchange 1", "btn_ads"},
                          {"coin_plus_btn", "OnClickExchange 1", "btn_ads"},
                          {"rubi_plus_btn", "btn_ads", "OnClickExchange 1"}}) {
        const std::string screen = run(std::string("press ") + c.opener + "\nwait 0.5\nscreen");
        // The space before and the line break after make the whole name match, not the start of a
        // longer one.
        EXPECT_THAT(screen, testing::HasSubstr(std::string(" ") + c.shown + "\n")) << c.opener;
        EXPECT_THAT(screen, testing::Not(testing::HasSubstr(std::string(" ") + c.hidden + "\n"))) << c.opener;
        run("press pop_all_x_1\nwait 0.5");
    }
}

TEST_F(Rewards, TheExchangeChargesOnlyWhatCanBePaid) {
    begin_idle("given JEWEL 300");
    const BigInt coins = fisher_manager::Instance->GetAllFisherExpectedMoney() * 500;
    run("press coin_plus_btn\nwait 0.5\npress OnClickExchange 1\nwait 0.3\npress OnClickYes");
    EXPECT_EQ(GameVar.COIN, coins);
    // The first exchange took 100 of the 300 rubies. The offer refused here costs more than the
    // 200 left and must take nothing; the next one costs exactly 200 and empties the purse.
    run("press OnClickExchange_1 3\nwait 0.3\npress OnClickYes\nsee 루비가 부족합니다\nexpect JEWEL 200");
    // 1,200 catches an hour at the least chance make 45 pearls, and the offer is 2.1 hours, doubled twice.
    run("press OnClickExchange_1 2\nwait 0.3\npress OnClickYes\nexpect JEWEL 0\nexpect PEARL 388");
}

}  // namespace
}  // namespace pier
