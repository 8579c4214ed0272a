// From the freezer to the table, into a box, onto the stack and into a ship.
#include <algorithm>

#include "buildings/factory/client_ship.h"
#include "core/text/localization.h"
#include "engine/graphics/text.h"
#include "factory_fixture.h"
#include "fishing/fisher_manager.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Follows fish from the freezer through a worker's gauge into boxes, onto the floor's stack and
// into a ship that pays for them. Each test composes a save from script pieces, then compares
// stock, stack and purse after set times. The stock and stack counts live in GameVar, where
// workers and ships both change them. Tests that count coins exactly stop the fishers first,
// because their catches would blur the sum.
class FactoryLine : public FactoryTest {
protected:
    const std::string one_worker = floors_up_to(1) + given("FAC_1_MAN_1", 1);
    // Without this client the boxes are not kept: the lost box test leaves it out, and its stack
    // stays at 0.
    const std::string client = given("FACTORY_1F_PASS", 1);

    // Leaves the ships as the only source of coins.
    static void stop_fishing() { the<fisher_manager>().stop_routines(); }

    void wait_for_ship() {
        // Looks every 30 frames, up to 18,600 frames, and stops at the first ship, so callers
        // start within 30 frames of its arrival.
        for (int frame = 0; frame < 60 * 310 && !find_first<ShipController>(); frame += 30) game.frames(30);
        ASSERT_TRUE(find_first<ShipController>());
    }
};

TEST_F(FactoryLine, EveryFishIsStackedOrLostAndEveryStackedBoxIsPaidFor) {
    begin(one_worker + client + small_fish(23) + given("FisherLV0", 400));
    stop_fishing();
    // The worker takes his first fish as the game begins, so 22 of the 23 are left.
    EXPECT_EQ(GameVar.storage_fish_small_amount, 22);
    run("wait 50");
    EXPECT_EQ(GameVar.factoryCargoCounts[0], 11);
    run("wait 60");
    // 23 fish taken and packed, 20 stacked: the last three boxes met a full stack and are gone.
    EXPECT_EQ(GameVar.storage_total_amount, 0);
    // With no fish in hand and no box on its way, the stack holds everything that was not lost.
    EXPECT_FALSE(the<staff_manager>().currentFishObjs[0]);
    EXPECT_FALSE(stage().find_named("BoxStack"));
    EXPECT_EQ(GameVar.factoryCargoCounts[0], 20);
    const Text& counter = *the<factory_manager>().cargos[0].countTxt;
    EXPECT_EQ(counter.text(), "20/20");
    EXPECT_EQ(counter.color, kRed);

    // The first floor's box is worth a twentieth of the fishers' expected income. The assertion
    // after it keeps a price of 0 from making the payment check empty.
    const BigInt before = GameVar.COIN, price = the<fisher_manager>().GetAllFisherExpectedMoney() / 20;
    ASSERT_GT(price, 0);
    wait_for_ship();
    run("wait 15");
    EXPECT_EQ(GameVar.COIN - before, price * 20);
    EXPECT_EQ(GameVar.factoryCargoCounts[0], 0);
    EXPECT_EQ(counter.color, kWhite);
    EXPECT_FALSE(part("1f_obj/cargo/boxes").children().front()->is_active());
    EXPECT_FALSE(find_first<ShipController>());
}

TEST_F(FactoryLine, ATapThatFillsTheGaugePacksAtOnceAndAnEmptyBinShowsTheBubble) {
    begin(one_worker + small_fish(1));
    auto& line = the<staff_manager>();
    line.staffs[0].currentGageTime = 0;
    // No frame runs between the taps, so they alone fill the gauge: 33 fall short and the 34th
    // packs the fish within the call.
    for (int tap = 0; tap < 33; ++tap) line.OnStaffTouched(0);
    EXPECT_TRUE(line.currentFishObjs[0]);
    line.OnStaffTouched(0);
    EXPECT_FALSE(line.currentFishObjs[0]);
    EXPECT_TRUE(stage().find_named("BoxStack"));
    // The only fish was already in his hands, so the next look into the freezer finds nothing.
    EXPECT_TRUE(line.staffs[0].speechBubble->is_active());

    // Both the kind's own count and the total are restocked, to keep the two in step.
    GameVar.storage_fish_small_amount = GameVar.storage_total_amount = 1;
    run("wait 3");
    EXPECT_FALSE(line.currentFishObjs[0]) << "he looks into the freezer only when his gauge is full";
    run("wait 1.5");
    EXPECT_TRUE(line.currentFishObjs[0]);
    EXPECT_FALSE(line.staffs[0].speechBubble->is_active());
}

// The seconds are written out only when a picture is drawn, and afresh only when they change.
TEST_F(FactoryLine, AWorkersSecondsFollowHisGaugeAndTheLanguageFromPictureToPicture) {
    begin(one_worker);
    StaffData& staff = the<staff_manager>().staffs[0];
    staff.totalGageTime = 10;
    // The text shows the time left, not the time spent: (1 - 0.25) * 10 = 7.5 seconds.
    staff.prevFill = 0.25f;
    game.picture();
    EXPECT_EQ(staff.gageTxt->text(), "7.5초");
    staff.prevFill = 0.5f;
    game.picture();
    EXPECT_EQ(staff.gageTxt->text(), "5.0초");
    GameVar.lan = "English";
    // The fill stays at 0.5, so only the change of language can cause the text to be written
    // again.
    LocalizationManager::Instance->ChangeLanguage();
    game.picture();
    EXPECT_EQ(staff.gageTxt->text(), "5.0s");
}

TEST_F(FactoryLine, BoxUpStacksCountBoxByBox) {
    // Each packed fish makes three boxes here. The first takes the stack from 16 to 19; the second
    // finds room for one, which is stacked, and the count stops at 20.
    begin(one_worker + client + small_fish(2) + given("BOXUP_SYSTEM", 1) + given("BOX_TRIPLE_CHANCE", 1) +
          given("factoryCargoCounts0", 16));
    run("wait 9");
    EXPECT_EQ(GameVar.factoryCargoCounts[0], 19);
    run("wait 5");
    EXPECT_EQ(GameVar.factoryCargoCounts[0], 20);
}

TEST_F(FactoryLine, TheLostBoxNoticeWaitsForADialogueOrAFightAndShowsOnce) {
    begin(one_worker + small_fish(50));
    the<UIManager>().show_dialog(1016);
    run("wait 10");
    EXPECT_EQ(dialogue(), 1016);
    // The flag is set only when the notice is really shown, so a delayed notice is not lost.
    EXPECT_FALSE(GameVar.FIRST_BOX_DESTROY);
    run("talk");
    the<fisher_manager>().isBossMode = true;
    run("wait 10");
    EXPECT_EQ(dialogue(), -1);
    the<fisher_manager>().isBossMode = false;
    run("wait 5");
    EXPECT_EQ(dialogue(), 1005);
    // More boxes are lost during these 10 seconds, yet the flag keeps the notice from coming back.
    run("talk\nwait 10\nexpect FIRST_BOX_DESTROY 1\nexpect factoryCargoCounts0 0");
    EXPECT_EQ(dialogue(), -1);
}

TEST_F(FactoryLine, ShipsComeAtTheShortenedIntervalAndOnlyForBoxes) {
    begin(floors_up_to(1) + client + given("random_avil_4_lv", 2) + given("factoryCargoCounts0", 3));
    stop_fishing();
    wait_for_ship();
    const double first = game_time();
    const auto ship_sounds = [&] {
        // Reading the recorded sounds also takes them away, so each call counts only those since
        // the last one. The bare call further down discards the first ship's.
        return std::ranges::count(game.audio.take_played(), "ship", &RecordingAudio::Played::clip);
    };
    // Waits are measured from the first ship rather than added up, so small overshoots do not
    // accumulate.
    const auto wait_until = [&](double seconds) { game.wait(first + seconds - game_time()); };

    wait_until(60);
    ASSERT_FALSE(find_first<ShipController>());
    ship_sounds();
    wait_until(281);
    EXPECT_FALSE(find_first<ShipController>()) << "nothing to take at its check";
    EXPECT_EQ(ship_sounds(), 0);

    // The check at about 280 seconds has just passed, so this box waits for the next one at about
    // 560.
    the<factory_manager>().AddCargo(1);
    wait_until(559.5);
    EXPECT_FALSE(find_first<ShipController>()) << "the next check is a full interval later";
    wait_until(561);
    EXPECT_TRUE(find_first<ShipController>());
    EXPECT_EQ(ship_sounds(), 1);
}

TEST_F(FactoryLine, TheBoxPriceFollowsTheFloorAndThePriceAbility) {
    begin(given("FisherLV0", 1000));
    const BigInt income = the<fisher_manager>().GetAllFisherExpectedMoney();
    EXPECT_EQ(ShipController::GetBoxPrice(2), income / 17);
    EXPECT_EQ(ShipController::GetBoxPrice(4), income / 13);
    EXPECT_EQ(ShipController::GetBoxPrice(5), 0);
    GameVar.random_avil_3_lv = 3;
    // The division comes before the bonus, and each step rounds down. An income of 1000 gives 66
    // and then 85, where the other order would give 86.
    EXPECT_EQ(ShipController::GetBoxPrice(3), income / 15 * 130 / 100);
}

TEST_F(FactoryLine, AFightThatStartsWhileAShipLoadsLosesNoBox) {
    begin(floors_up_to(1) + client + given("LV_CARGO", 10) + given("factoryCargoCounts0", 80) +
          given("FisherLV0", 400));
    stop_fishing();
    wait_for_ship();
    const BigInt before = GameVar.COIN, price = ShipController::GetBoxPrice(1);
    run("wait 4\npress pop_boss_show\nwait 0.4\npress fish_boss_start\nwait 1");
    ASSERT_TRUE(the<fisher_manager>().isBossMode);
    EXPECT_FALSE(find_first<ShipController>());
    const int left = GameVar.factoryCargoCounts[0];
    // Both bounds matter: they show that the fight broke off a loading that had begun and was not
    // finished.
    EXPECT_TRUE(left > 0 && left < 80) << left;
    // Each box is either still on the stack or paid for, so 30 left would mean 50 prices earned.
    EXPECT_EQ(GameVar.COIN - before, price * (80 - left));
}

TEST_F(FactoryLine, TheSignboardFollowsTheTopFloorAndItsClient) {
    begin(floors_up_to(1));
    auto& factory = the<factory_manager>();
    const auto shown = [&] {
        std::string names;
        // The names of active signs are joined, so two signs showing at once would fail the
        // comparison as well.
        for (Object* sign : factory.f_ganpan_obj_t->children()) names += sign->is_active() ? sign->name : "";
        return names;
    };
    EXPECT_EQ(shown(), "");
    factory.add_floor();
    GameVar.FACTORY_2F = true;
    run("wait 2");
    EXPECT_FALSE(part("2f_obj").is_active());
    run("wait 3");
    EXPECT_TRUE(part("2f_obj").is_active());
    EXPECT_FALSE(part("2f_obj/table_2_1").is_active());
    // Until the new top floor has its client, the sign is still one of the first floor's;
    // show_cargo then brings up the second floor's.
    EXPECT_EQ(shown(), "fac_ganpan_1_up");
    EXPECT_EQ(dialogue(), -1);

    GameVar.FACTORY_2F_PASS = true;
    factory.show_cargo(2);
    run("wait 2");
    EXPECT_TRUE(part("2f_obj/cargo").is_active());
    EXPECT_EQ(shown(), "fac_ganpan_2");
}

TEST_F(FactoryLine, TheGroundFloorOpensWithTheStoryOfWhoIsThere) {
    for (const auto& [friend_hired, opening] : {std::pair{false, 1004}, {true, 1003}}) {
        SCOPED_TRACE(opening);
        // Each round starts its own game, and the kill at the end closes it before the next begin.
        begin(given("F_1", friend_hired) + given("F_1_ACTIVE", friend_hired));
        the<factory_manager>().add_floor();
        GameVar.FACTORY_1F = true;
        run("wait 3");
        EXPECT_TRUE(part("1f_obj").is_active());
        // The floor appears first and the story follows, so at 3 seconds there is a factory but no
        // dialogue.
        EXPECT_EQ(dialogue(), -1);
        run("wait 1.5");
        EXPECT_EQ(dialogue(), opening);
        run("talk\nkill");
    }
}

}  // namespace
}  // namespace pier
