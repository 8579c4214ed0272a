/*
 * Plays rewarded advertisements in a running game and judges them by the rubies paid. A request
 * goes in through the ruby tab's button or straight to AdsManager, the HouseAdCard shows the
 * viewing, and frames are run until it has ended or been closed. Settings are shared by the whole
 * program, so networks are taken away by clearing their identifiers before the game begins.
 */
#include "core/game_var.h"
#include "core/settings.h"
#include "support/game_test.h"
#include "ui/hud/ui_manager.h"
#include "world/bonus/ads_manager.h"
#include "world/bonus/house_ads.h"

namespace pier {
namespace {

class Advertisements : public GameTest {
protected:
    void open_ruby_tab() {
        begin();
        run("wait 2\npress rubi_plus_btn\nwait 0.5");
    }
    static bool card_is_shown() { return the<HouseAdCard>().is_running(); }
};

TEST_F(Advertisements, EitherNetworkPaysForAWholeViewingAndNothingForLess) {
    const Settings shipped = settings;
    // Both networks, then each alone: the other one's identifier is missing, so it never loads.
    for (std::string* missing :
         {static_cast<std::string*>(nullptr), &settings.fallback_placement_id, &settings.primary_ad_unit_id}) {
        // Each round starts from the shipped settings, or the identifier cleared in the round
        // before would stay missing as well.
        settings = shipped;
        if (missing) missing->clear();
        open_ruby_tab();
        run("press btn_ads\nwait 4\npress close_ad\nwait 2\nexpect JEWEL 0");
        // Closed after 4 s the card paid nothing; left for 5.1 s it pays 17. The last press falls
        // into the cool-down and must open no card.
        run("press btn_ads\nwait 5.1\nexpect JEWEL 17\nsee 루비 17\nwait 2\nsee 0:0\npress btn_ads");
        EXPECT_FALSE(card_is_shown()) << "during the cool-down";
        run("wait 10\nsee 광고보기\nexpect JEWEL 17\nkill");
    }
}

TEST_F(Advertisements, WithNeitherNetworkLoadedARequestEndsSilently) {
    settings.primary_ad_unit_id.clear();
    settings.fallback_placement_id.clear();
    open_ruby_tab();
    run("press btn_ads\nwait 6\nexpect JEWEL 0\nexpect ads_rubi_time 0");
    EXPECT_FALSE(card_is_shown());
}

TEST_F(Advertisements, ASecondRequestIsIgnored) {
    open_ruby_tab();
    auto& ads = the<AdsManager>();
    int skips = 0;
    ads.onRewardComplete = [&](AdsType) { ++skips; };
    ads.ShowRewarded(AdsType::fisher_skip);
    ads.ShowRewarded(AdsType::rubi_ads);
    run("wait 12\nexpect JEWEL 0");
    // One skip and no rubies show that the second request was neither queued nor paid along with
    // the first.
    EXPECT_EQ(skips, 1);
}

TEST_F(Advertisements, APrimaryThatFailsToShowHandsOverToTheFallback) {
    open_ruby_tab();
    auto& card = the<HouseAdCard>();
    // The card is occupied by a showing of the test's own, so the primary cannot show. Closing it
    // after the request frees it for the fallback.
    card.show([](bool) {});
    the<AdsManager>().ShowRewarded(AdsType::rubi_ads);
    card.close_ad();
    run("wait 5.2\nexpect JEWEL 17");

    // When the fallback fails too, nothing is paid and the next request works.
    card.show([](bool) {});
    // This time the card stays occupied, so both networks fail. The later total of 34 is 17 and
    // 17, with nothing for the failed request.
    run("wait 1");
    the<AdsManager>().ShowRewarded(AdsType::rubi_ads);
    run("wait 10\nexpect JEWEL 17\npress btn_ads\nwait 5.1\nexpect JEWEL 34");
}

TEST_F(Advertisements, TheOlderPanelShowsOneAndGrantsNothing) {
    begin();
    the<UIManager>().pop_ads_show();
    run("wait 2\npress btn_ads 2");
    EXPECT_FALSE(card_is_shown());
    run("press btn_ads 1");
    EXPECT_TRUE(card_is_shown());
    run("wait 6\nexpect JEWEL 0");
}

}  // namespace
}  // namespace pier
