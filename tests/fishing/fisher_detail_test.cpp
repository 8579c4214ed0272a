// Proficiency: its timer, its prices, its hats and its skips.
#include "fishing/fisher_detail.h"

#include <set>

#include "core/fx/effect_manager.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/roster.h"
#include "fishing/figure.h"
#include "fishing/fisher_manager.h"
#include "support/game_test.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// The detail panel is reached through the crew panel, as a player would. The proficiency timer
// runs on meanwhile, so expected times allow for a few seconds.
class FisherDetailTest : public GameTest {
protected:
    void open(const std::string& given) {
        begin("given lan English\n" + given);
        run("press pop_1_show\nwait 0.5\npress OnFisherBgButton 0\nwait 0.5\nsounds");
    }
    static pop_man_detail& panel() { return the<pop_man_detail>(); }
};

TEST_F(FisherDetailTest, TheTimerIsTestedBeforeThePearls) {
    // The timer is full at 5400, so 129.5 s are missing here; about two pass while the panels
    // open, which gives 2:07. The 9 pearls are too few as well, yet the time is what gets
    // reported.
    open("given PEARL 9\ngiven upgradeTimers0 5270.5");
    run("expect Fisher_Detail_Lv0 1\nsee 2:07\npress OnClickUpgrade\nwait 0.2\nsee Upgrade available in 2m 7s");
    GameVar.upgradeTimers[0] = 5400;
    run("press OnClickUpgrade\nwait 0.2\nsee Not Enough Pearls\nexpect Fisher_Detail_Lv0 1\nexpect PEARL 9");
}

TEST_F(FisherDetailTest, ItsToastsLeaveTheRankTitleInSight) {
    // Brings both rectangles into world space, since the title and the toast's plate have
    // different parents.
    const auto area = [](const Object& object, const Rect& rect) { return object.to_world().bounds_of(rect); };
    for (const std::string language : {"Korean", "English", "Japanese"}) {
        open("given lan " + language + "\ngiven PEARL 9\ngiven upgradeTimers0 100");
        Text& title = *panel().title_txt;
        const Rect title_area = area(title.object(), title.typeset().bounds);
        // 100 leaves the timer short and brings the toast about time; 5400 fills it and brings the
        // one about pearls.
        for (const float timer : {100.0f, 5400.0f}) {
            GameVar.upgradeTimers[0] = timer;
            run("press OnClickUpgrade\nwait 0.3");
            const std::vector<CtrMomentMessagePop*> toasts = find_all<CtrMomentMessagePop>();
            ASSERT_EQ(toasts.size(), 1u) << language;
            const Object& plate = *toasts.front()->object().find("plate");
            EXPECT_FALSE(area(plate, plate.rect()).overlaps(title_area)) << language << " " << timer;
            // A toast off the screen would also miss the title, so its centre must be in sight.
            EXPECT_TRUE(kScreen.contains(area(plate, plate.rect()).centre()));
            // The first toast must be gone before the next press, or two would be found.
            run("wait 3");
        }
        run("kill");
    }
}

TEST_F(FisherDetailTest, NineLevelsBringFourHatsAndAFasterGauge) {
    // Exactly the price of all nine levels together, as the 0 at the end confirms.
    open("given PEARL 1800");
    const FisherData& fisher = the<fisher_manager>().fishers[0];
    const stickman& look = *fisher.characterObj->get_below<stickman>();
    const std::map<int, std::string> factors{{3, "1.1x"}, {5, "1.2x"}, {7, "1.35x"}, {10, "1.5x"}};
    int hats_won = 0;
    for (int level = 2; level <= 10; ++level) {
        SCOPED_TRACE(level);
        // Each upgrade empties the timer, so it has to be filled again before the next one.
        GameVar.upgradeTimers[0] = 5400;
        run("press OnClickUpgrade");
        EXPECT_LT(GameVar.upgradeTimers[0], 1);
        // Levels 3, 5, 7 and 10 bring a hat and a card; the others only make a sound and have no
        // card to close.
        if (!factors.contains(level)) {
            run("hear success\nunseen Obtained!");
            continue;
        }
        run("hear pang\nsee " + factors.at(level) + "\npress OnClickClose");
        EXPECT_FALSE(look.face->is_active());
        // A new hat replaces the one before: after the second, index 1 shows and index 0 does not.
        for (int hat = 0; hat < 4; ++hat) EXPECT_EQ(look.hats[hat]->is_active(), hat == hats_won);
        ++hats_won;
    }
    run("expect PEARL 0\nsee Fishing God\nsee MAX\nsee Complete");
    EXPECT_EQ(panel().next_time_txt->text(), "2.1s");
    EXPECT_EQ(panel().next_pearl_txt->text(), "5.4%");
    // The speed in the panel must also have reached the fisher and the saved values, not just the
    // text.
    EXPECT_FLOAT_EQ(fisher.totalGageTime, GameVar.characterGageTimes[0]);
    run("press OnClickUpgrade\nwait 0.2\nsee Already at Max Level");
}

TEST_F(FisherDetailTest, ThePortraitIsTheShownFisherWithHisOwnGear) {
    open("given F_1 1\ngiven Fisher_Rod_LV1 4\ngiven Fisher_Hat_LV1 3");
    // Gathers the sprite names below the panel after running the poses, so the set describes the
    // figure as it is now drawn.
    const auto drawn = [&] {
        roster.run_poses();
        std::set<std::string> names;
        for (const Sprite* part : panel().object().get_all_below<Sprite>()) names.emplace(part->sprite_name());
        return names;
    };
    // The hat belongs to slot 1 and must not appear on slot 0, who is shown first.
    EXPECT_FALSE(drawn().contains("hat_3"));
    run("press pop_1_detail_x\nwait 0.5\npress OnFisherBgButton 1");
    for (const char* part : {"fisher_1_body", "hat_3", "rod_4"}) EXPECT_TRUE(drawn().contains(part)) << part;
    for (const std::string& part : drawn()) EXPECT_FALSE(part.starts_with("fisher_0")) << part;
}

TEST_F(FisherDetailTest, RubiesFillTheTimerOnce) {
    // A skip costs 85 rubies, so 169 is one short of two skips.
    open("given JEWEL 169");
    run("press OnClickSkip_max\nexpect JEWEL 84\nsee 0:00");
    // A skip on a full timer is refused without a charge. The upgrade then empties the timer, so
    // the next skip fails for want of rubies alone.
    run("press OnClickSkip_max\nwait 0.2\nsee Already completed\npress OnClickUpgrade");
    run("press OnClickSkip_max\nwait 0.2\nsee Not Enough Rubies\nexpect JEWEL 84");
}

TEST_F(FisherDetailTest, AnAdvertisementTakesOffAQuarterOfAnHour) {
    open("");
    run("wait 2\npress OnClickSkip_part\nwait 7\nhear success");
    // 900 s from the advertisement and about 10 s of play.
    EXPECT_NEAR(GameVar.upgradeTimers[0], 910, 5);

    GameVar.upgradeTimers[0] = 5000;
    // Rewards of other advertisements arrive with their own type and must leave this timer alone.
    panel().OnSkipReward(AdsType::offline);
    EXPECT_EQ(GameVar.upgradeTimers[0], 5000);
    panel().OnSkipReward(AdsType::fisher_skip);
    // 5000 + 900 would be 5900; the timer stops at its full 5400.
    EXPECT_EQ(GameVar.upgradeTimers[0], 5400);
}

TEST_F(FisherDetailTest, HandsPointAtMissingGearOnly) {
    open("given Fisher_Rod_LV0 3");
    run("see (Pearl Gain +5)\nsee No Fish Bucket");
    // He has a rod but no bucket, so only the bucket gets a hand.
    EXPECT_FALSE(panel().rodFinger);
    EXPECT_TRUE(panel().tongFinger);
    GameVar.Fisher_Tong_LV[0] = 2;
    // A changed level shows after a refresh; bucket level 2 then lights the object at index 1.
    panel().RefreshUI();
    EXPECT_FALSE(panel().tongFinger);
    EXPECT_TRUE(panel().tongObjs[1]->is_active());
}

// A text that overflows its box fails the command that meets it.
TEST_F(FisherDetailTest, EveryFishersTextsFitInEveryLanguage) {
    for (const std::string language : {"Korean", "English", "Japanese"}) {
        open("given lan " + language);
        for (int slot = 0; slot < kFisherCount; ++slot) {
            GameVar.hired(slot) = true;
            GameVar.FisherLV[slot] = 999;
            // The remainders spread the slots over the levels: proficiency 1 to 10, rods 1 to 5
            // and buckets 0 to 4.
            GameVar.Fisher_Detail_Lv[slot] = 1 + slot % 10;
            GameVar.Fisher_Rod_LV[slot] = 1 + slot % 5;
            GameVar.Fisher_Tong_LV[slot] = slot % 5;
            panel().setting(slot);
            // Slot 0 is the main character and is never introduced.
            if (slot > 0) the<UIManager>().pop_introduce_show(slot);
            the<pop_Get>().Show(2 + slot % 4);
            run("screen");
            // The story table holds the Korean text, so a match in another language means a
            // missing translation.
            EXPECT_EQ(panel().story_txt->text() == pop_man_detail::story[slot], language == "Korean");
        }
        run("kill");
    }
}

}  // namespace
}  // namespace pier
