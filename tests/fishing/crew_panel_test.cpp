// Hiring and levelling in the crew panel, and the road of a hire up to the introduction card.
#include "fishing/crew_panel.h"

#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "fishing/fisher_manager.h"
#include "scene/balance.h"
#include "support/game_test.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Tests state their saved values in open, which starts an English game and opens the panel, then
// press the rows by slot number.
class CrewPanelTest : public GameTest {
protected:
    void open(const std::string& given) {
        begin("given lan English\n" + given);
        run("press pop_1_show\nwait 0.5\nsounds");
    }
    static const FisherUI& row(int slot) { return the<pop_1>().fishers[slot]; }
};

TEST_F(CrewPanelTest, ALevelCostsThePriceOfTheLevelBeforeIt) {
    // Going from level 1 to 2 costs exactly these 2 pearls, so the button must turn unaffordable
    // at once.
    open("given PEARL 2");
    EXPECT_EQ(row(0).buttonImg->color, kAffordableTint);
    run("press OnFisherButton 0\nhear camera\nexpect FisherLV0 2\nexpect PEARL 0\nsee LV.2");
    EXPECT_EQ(row(0).buttonImg->color, kUnaffordableTint);
    run("press OnFisherButton 0\nhear button_up\nwait 0.2\nsee Not Enough Pearls\nexpect FisherLV0 2");
}

TEST_F(CrewPanelTest, TheTopLevelSellsNothingMore) {
    open("given FisherLV0 999");
    // Exactly the price of the last level, so the purchase must leave 0.
    GameVar.PEARL = 2'147'483'647;  // the price stops growing here
    run("press OnFisherButton 0\nexpect PEARL 0\nsee MAX");
    EXPECT_EQ(row(0).costTxt->text(), "-");
    EXPECT_EQ(row(0).moneyTxt->text(), std::to_string(GameVar.GetFisherMoney(0)));
    run("press OnFisherButton 0\nwait 0.2\nsee Max!\nexpect FisherLV0 1000\nexpect PEARL 0");
}

TEST_F(CrewPanelTest, AStrangerIsASilhouetteWithoutDetails) {
    // One pearl short of the 20 that slot 1 costs.
    open("given PEARL 19");
    EXPECT_EQ(row(1).faceImg->color, kBlack);
    EXPECT_EQ(row(1).nameTxt->text(), "???");
    // Neither button may do anything for a stranger: no details open, nobody is hired and no
    // pearls go.
    run("press OnFisherBgButton 1\npress OnFisherButton 1\nexpect F_1 0\nexpect PEARL 19");
    EXPECT_FALSE(the<UIManager>().pop_1_detail->is_active());
}

TEST_F(CrewPanelTest, FloorsUnlockTheirRowsAndHireInOrder) {
    open("given PEARL 9000\ngiven FLOOR_1F 1\ngiven FLOOR_2F 1");
    // Slot 6 is on the third floor, which has not been given, so his button cannot be pressed at
    // all.
    EXPECT_THROW(run("press OnFisherButton 6"), std::runtime_error);
    for (const std::string slot : {"2", "4"}) {
        // The order holds within a floor: slot 2 waits for 1, and slot 4 for 3.
        run("press OnFisherButton " + slot + "\nwait 0.2\nsee Recruit the previous\nexpect F_" + slot + " 0");
    }
    // Slot 3 is the first of his floor and can be hired although 1 and 2 are still strangers.
    run("press OnFisherButton 3\nexpect F_3 1\nexpect PEARL " + std::to_string(9000 - balance::kFisherHire[3]));
}

TEST_F(CrewPanelTest, NobodyIsHiredDuringTheTutorial) {
    open("given PEARL 500");
    // There are pearls enough for slot 1, so only the tutorial can be the reason for the refusal.
    GameVar.COMPLETE_TUTO = false;
    run("press OnFisherButton 1\nwait 0.3\nsee finish the tutorial\nexpect F_1 0\nexpect PEARL 500");
    EXPECT_TRUE(the<UIManager>().pop_1->is_active());
}

// The first mission wants the friend of slot 1, and the last one levels of friends, not of Mr.Dalgu.
TEST_F(CrewPanelTest, OnlyTheirOwnFishersCountTowardsTheMissions) {
    open("given PEARL 9000\ngiven FLOOR_1F 1\ngiven FLOOR_2F 1\ngiven SMALL_MISSION_INDEX 1");
    // Hiring closes the panel and sends the friend on his way. His arrival, talk and card have to
    // be done with before the panel can be opened again for slot 1.
    run("press OnFisherButton 3\nexpect mission_progress 0\nwait 12\ntalk\nwait 1\npress btn_close");
    run("press pop_1_show\nwait 0.5\npress OnFisherButton 1\nexpect mission_progress 1\nexpect mission_completed 1");
    run("kill");

    // The friend is given as already introduced, so his level can be bought without the walk.
    open("given F_1 1\ngiven F_1_ACTIVE 1\ngiven SMALL_MISSION_INDEX 6");
    // Levelling slot 0 works but must not move the mission; the same purchase for slot 1 does.
    run("press OnFisherButton 0\nexpect FisherLV0 2\nexpect mission_progress 0");
    run("press OnFisherButton 1\nexpect FisherLV1 2\nexpect mission_progress 1");
}

TEST_F(CrewPanelTest, AHiredFriendFishesOnceHeHasArrivedAndBeenIntroduced) {
    open("given PEARL 20\ngiven upgradeTimers1 3000");
    run("press OnFisherButton 1\nexpect F_1 1\nexpect PEARL 0");
    // The saved 3000 s must not carry over: proficiency time starts from zero with the hire.
    EXPECT_LT(GameVar.upgradeTimers[1], 1);
    // The main character counts as recruited, so one hire makes two.
    EXPECT_EQ(pop_1::GetTotalRecruitedCount(), 2);

    // He has arrived by now, but until the talk is over he is not active and his gauge stays
    // empty.
    run("wait 12\nexpect F_1_ACTIVE 0");
    EXPECT_FALSE(the<UIManager>().pop_1->is_active());
    EXPECT_EQ(the<fisher_manager>().fishers[1].currentGageTime, 0);

    run("talk\nwait 1\nexpect F_1_ACTIVE 1\nsee Mr.Kelpo\nsee Earnings: 80\nsee Fishing Gauge: 4s\nsee Pearl Gain: +3");
    run("press btn_close\nunseen Earnings");
    const FisherData& fisher = the<fisher_manager>().fishers[1];
    EXPECT_GT(fisher.currentGageTime, 0);
    // After the introduction he must stand at his own fishing place, not where the walk ended.
    EXPECT_EQ(fisher.characterObj->position, Vec2(141, -9));
}

}  // namespace
}  // namespace pier
