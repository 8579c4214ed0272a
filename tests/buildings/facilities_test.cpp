// The facility panel, the placing of what it sells, and the decorations.
#include <algorithm>

#include "buildings/facilities/decorations.h"
#include "buildings/facilities/facility_placer.h"
#include "buildings/facilities/facility_shop.h"
#include "buildings/factory/factory_manager.h"
#include "core/game_var.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text.h"
#include "support/game_test.h"
#include "ui/dialogs/choice_dialog.h"
#include "ui/hud/ui_manager.h"
#include "ui/progress/abilities.h"
#include "ui/story/dialogue_window.h"
#include "world/scenery/buoys.h"
#include "world/scenery/spinners.h"
#include "world/sea/backdrop.h"

namespace pier {
namespace {

// Plays the facility panel by scripted presses and timed waits, then checks coins, ownership, card
// texts and the objects in the scene. A test lays down a save with begin_with_floors, buys through
// the shop or writes ownership straight into GameVar, and lets game time run until the thing
// lands. The shop, the placer and the tests share GameVar, so a test may change a condition
// between two presses. Most waits sit just before or after a moment in the build sequence, so
// shortening one changes what is checked. Quit followed by relaunch shows what the save keeps.
class FacilitiesTest : public GameTest {
protected:
    // Builds house and factory floors 1 to floors and no others, so begin_with_floors(3) leaves
    // Factory 4F as a gate that still refuses.
    void begin_with_floors(int floors, const std::string& more = "") {
        std::string given = "given lan English\ngiven F_1 1\ngiven FIRST_STRUCT_START 1\ngiven FIRST_STORAGE_fULL 1\n";
        for (int floor = 1; floor <= floors; ++floor) {
            const std::string n = std::to_string(floor);
            given += "given FLOOR_" + n + "F 1\ngiven FACTORY_" + n + "F 1\n";
        }
        begin(given + more);
    }

    static Object& placed(FacilitySlot slot) { return *sisul_manager::Instance->sisulList[slot]; }
    static bool is_choosing() { return the<pop_select>().is_running(); }
    static std::string ability_line(FacilitySlot slot) { return the<pop_4>().rows[slot].avil->plain_text(); }

    static bool is_in_view(const Object& object) {
        const Sprite& body = *object.get_below<Sprite>();
        // The sprite's frame goes from object space to world space to screen space. Both corners
        // must then lie on the screen, so a thing that is only partly visible fails.
        const Rect bounds = (camera_view() * body.object().to_world()).bounds_of(body.frame());
        return kScreen.contains(bounds.min) && kScreen.contains(bounds.max);
    }

    // The fishers earn all the while, so the purse may grow.
    void expect_refusal(const std::string& button, const BigInt& coins, const std::string& reason) {
        // The whole ownership record is compared, so a refusal that marks some other slot is
        // caught too.
        const auto owned = GameVar.SISUL_OWNED;
        GameVar.COIN = coins;
        run("sounds\npress " + button + "\nsee " + reason + "\nhear button_up");
        EXPECT_GE(GameVar.COIN, coins) << button;
        EXPECT_EQ(GameVar.SISUL_OWNED, owned) << button;
    }

    // Takes the first card that can be taken, drawing again while there is none.
    void pick_a_card() {
        // The loop has no limit of its own. It needs an open draw, and each refresh replaces the
        // cards, so the list is read again every round.
        for (;; run("press OnClickRefresh")) {
            const auto& cards = the<UIManager>().currentAbilities;
            for (std::size_t i = 0; i < cards.size(); ++i) {
                // The position in currentAbilities is also the number Select expects. The return
                // leaves both loops after the first press.
                if (ability_obstacle(cards[i].type).empty()) return void(run("press Select " + std::to_string(i)));
            }
        }
    }
};

TEST_F(FacilitiesTest, AllAreBoughtInOrderLandInViewAndSurviveARestart) {
    std::string all_else = "given COIN 2000000000000\ngiven BIG_FISH_SYSTEM 1\n";
    for (const std::string n : {"1", "2", "3", "4"}) {
        all_else += "given FACTORY_" + n + "F_PASS 1\ngiven F" + n + "_LV 8\n";
    }
    begin_with_floors(4, all_else);
    std::int64_t last_price = 0;
    for (const FacilitySlot slot : facility_purchase_order()) {
        SCOPED_TRACE(kFacilities[slot].object_name);
        // The exchange hands back the previous price while storing this one, so each facility must
        // cost strictly more than the one bought before it; the first is compared with 0.
        EXPECT_GT(kFacilities[slot].price, std::exchange(last_price, kFacilities[slot].price));
        EXPECT_FALSE(placed(slot).is_active());
        run("press pop_4_show\nwait 0.4\npress sisul_buy " + std::to_string(slot) + "\nwait 1.9");
        EXPECT_TRUE(placed(slot).is_active());
        EXPECT_TRUE(is_in_view(placed(slot)));
        // At 1.9 seconds the facility already stands but the draw is still closed; 0.6 seconds
        // later it must be open.
        EXPECT_FALSE(is_choosing());
        game.wait(0.6);
        // This has to stop the test, because pick_a_card relies on an open draw to find its way
        // out.
        ASSERT_TRUE(is_choosing());
        pick_a_card();
        game.wait(1.6);
        EXPECT_FALSE(is_choosing());
    }
    EXPECT_EQ(GameVar.GAME_COMPLETE_PER, 100);

    run("press pop_4_show\nwait 0.4\nsee 34/34");
    // The texts are copied into plain strings because the rows they come from belong to the game
    // that is about to quit.
    std::vector<std::string> lines;
    for (FacilitySlot slot = 0; slot < kShopFacilityCount; ++slot) lines.push_back(ability_line(slot));
    run("quit");
    relaunch();
    run("press pop_4_show\nwait 0.4");
    for (FacilitySlot slot = 0; slot < kShopFacilityCount; ++slot) {
        EXPECT_TRUE(placed(slot).is_active());
        // Without this check, two empty lines would pass as equal.
        EXPECT_NE(lines[slot], "");
        EXPECT_EQ(ability_line(slot), lines[slot]);
    }
}

TEST_F(FacilitiesTest, ADrawLeftOpenAtTheEndKeepsTheFacilityWithoutACard) {
    begin_with_floors(1, "given COIN 500000");
    run("press pop_4_show\nwait 0.4\npress sisul_buy 0\nwait 2.5");
    ASSERT_TRUE(is_choosing());
    run("quit");
    relaunch();
    // A draw opens within 2.5 seconds of a purchase, so 3 seconds would reveal one that came back
    // after the restart.
    run("wait 3");
    EXPECT_FALSE(is_choosing());
    EXPECT_TRUE(placed(0).is_active());
    EXPECT_FALSE(GameVar.SISUL_SELECTED_ABILITY[0]);
    run("press pop_4_show\nwait 0.4\nsee Restroom\nsee 1/34");
    // Ownership alone counts towards 1/34, but the owned panel needs a card to describe and stays
    // hidden.
    EXPECT_FALSE(the<pop_4>().rows[0].owned_panel->is_active());
}

TEST_F(FacilitiesTest, TheShopTestsTheFloorThenTheOrderThenThePrice) {
    begin_with_floors(1);
    run("press pop_4_show\nwait 0.4");
    // With no coins and the previous facility missing too, the message shows which test comes
    // first. Slot 13 fails all three conditions and names the floor; slot 24 gets past the floor
    // and names the order.
    expect_refusal("sisul_buy 13", 0, "House 2F");
    expect_refusal("sisul_buy 28", 0, "Factory 2F");
    expect_refusal("sisul_buy 24", 0, "previous facility");
    expect_refusal("sisul_buy 0", 400'000, "Not Enough Money");

    // The previous facility goes by purchase order, not slot number: owning 12 does not open 13,
    // while owning 27 does.
    GameVar.FLOOR_2F = GameVar.SISUL_OWNED[12] = true;
    expect_refusal("sisul_buy 13", 4'000'000'000, "previous facility");
    GameVar.SISUL_OWNED[27] = true;
    GameVar.COIN = 4'000'000'000;
    // Called directly instead of through the script, so no frame passes in which the fishers could
    // earn, and the purse must end at exactly 0.
    the<pop_4>().sisul_buy(13);
    EXPECT_TRUE(GameVar.SISUL_OWNED[13]);
    EXPECT_EQ(GameVar.COIN, 0);
}

TEST_F(FacilitiesTest, AnOwnedRowTellsWhatItsOwnCardAdded) {
    begin_with_floors(1);
    // Writes the ownership and the card directly, which skips the purchase and the random draw.
    const auto earn = [](FacilitySlot slot, int type) {
        GameVar.SISUL_OWNED[slot] = true;
        GameVar.SISUL_SELECTED_ABILITY[slot] = the<UIManager>().abilityPool[type];
    };
    // Facility 24 is bought before 13.
    earn(24, 6), earn(13, 6), earn(0, 0), earn(1, 0), earn(2, 3), earn(3, 7);
    GameVar.SISUL_OWNED[4] = true;
    run("press pop_4_show\nwait 0.4");
    // Cards of one type can add different amounts, depending on their place in the purchase order.
    // Type 6 gives +1% to slot 24 and +2% to the later slot 13; type 0 gives +10% to slot 0 and
    // +5% to slot 1.
    for (const auto& [slot, ending] :
         {std::pair{24, " +1%"}, {13, " +2%"}, {0, " +10%"}, {1, " +5%"}, {2, " -10s"}, {3, " +10%"}}) {
        EXPECT_TRUE(ability_line(slot).ends_with(ending)) << ability_line(slot);
    }
    EXPECT_FALSE(the<pop_4>().rows[4].owned_panel->is_active());
}

TEST_F(FacilitiesTest, TheTurbinePowersTheFactoryOnceAndARestartKeepsItRunning) {
    begin_with_floors(1, "given COIN 500000");
    // Power shows in two places, the belt object being active and the rail top turning, and both
    // must hold.
    const auto is_powered = [] {
        const sisul_manager& placer = *sisul_manager::Instance;
        return placer.rail_1f_other->is_active() && placer.railtop_1f_2->get<RotateIcon>()->is_enabled();
    };
    run("press pop_4_show\nwait 0.4\npress OnBtn2Click\npress buy_bupyo_1\nsounds\nwait 2");
    // Nothing may run while the turbine is still landing: at 2 seconds the belt is off, at 2.5 it
    // is on.
    EXPECT_FALSE(is_powered());
    game.wait(0.5);
    EXPECT_TRUE(is_powered());
    run("hear factory\nwait 1.3");
    EXPECT_FALSE(is_choosing());
    ASSERT_TRUE(find_first<pop_convers>());
    EXPECT_EQ(find_first<pop_convers>()->convers_sort, 1026);
    run("talk\nwait 0.5\npress pop_3_show\nwait 0.4\npress OnButtonClick 3\nquit");

    relaunch();
    EXPECT_TRUE(is_powered());
    game.wait(4);
    // The throw from talk is the sign that no dialogue is open, so the turbine's story does not
    // play again after a restart.
    EXPECT_THROW(run("talk"), std::runtime_error);
}

TEST_F(FacilitiesTest, TheRequiredOnesFormAChainAndOpenNoDraw) {
    begin_with_floors(3, "given SISUL_50 1");
    // Kept to show at the end that the required facilities add nothing to the completion
    // percentage.
    const int completion = GameVar.GAME_COMPLETE_PER;
    run("press pop_4_show\nwait 0.4\npress OnBtn2Click\nsee 1/6");
    expect_refusal("buy_bupyo_6", 0, "Factory 4F");
    expect_refusal("buy_bupyo_3", 0, "previous facility");
    expect_refusal("buy_bupyo_2", 499'000'000, "Not Enough Money");

    // SISUL_50 already counts as the first of the six, so the loop starts with the second. Buttons
    // are numbered from one: index 1 presses buy_bupyo_2.
    for (std::size_t i = 1; i < kRequiredFacilities.size(); ++i) {
        const RequiredFacility& facility = kRequiredFacilities[i];
        SCOPED_TRACE(facility.object_name);
        // The fourth factory floor exists only while the smokestack is bought, which proves that
        // the others do not ask for it.
        GameVar.FACTORY_4F = facility.slot == kSmokestackSlot;
        GameVar.COIN = facility.price;
        run("press buy_bupyo_" + std::to_string(i + 1) + "\nsee Installed");
        // The blimp has no object in the placer's list and is found through fish_obj instead. For
        // the rest, a null bupyo means the thing does not float.
        const bupyo* floating = facility.slot == kBlimpSlot ? nullptr : placed(facility.slot).get<bupyo>();
        const auto is_floating = [floating] { return floating && floating->is_enabled(); };
        // Floating must not begin until the thing has landed; the check after 3 seconds expects it
        // for exactly those that have a bupyo.
        EXPECT_FALSE(is_floating());
        run("wait 3");
        EXPECT_EQ(is_floating(), floating != nullptr);
        EXPECT_LT(GameVar.COIN, 1'000'000);
        EXPECT_TRUE(GameVar.SISUL_OWNED[facility.slot]);
        EXPECT_FALSE(is_choosing());
        const Object& thing = facility.slot == kBlimpSlot ? *the<fish_obj>().fly_sheep : placed(facility.slot);
        EXPECT_TRUE(thing.is_active());
        EXPECT_TRUE(kScreen.contains(world_to_screen(thing.world_position())));
        run("press pop_4_show\nwait 0.4\npress OnBtn2Click");
    }
    run("see 6/6");
    EXPECT_EQ(GameVar.GAME_COMPLETE_PER, completion);

    run("quit");
    relaunch();
    for (const RequiredFacility& facility : kRequiredFacilities) {
        const Object& thing = facility.slot == kBlimpSlot ? *the<fish_obj>().fly_sheep : placed(facility.slot);
        EXPECT_TRUE(thing.is_active()) << facility.object_name;
    }
}

TEST_F(FacilitiesTest, ATableOrAFactorySignboardLandsWithoutADraw) {
    begin_with_floors(1);
    sisul_manager& placer = *sisul_manager::Instance;
    for (Object* thing : {&placed(work_table_slot(1, 2)), the<factory_manager>().f_ganpan_obj_t->children().front()}) {
        SCOPED_TRACE(thing->name);
        run("sounds");
        placer.PlayBuildSequence(thing);
        // For a shop facility the draw would be open by 2.5 seconds, so its absence here means
        // something.
        run("wait 2.5\nhear build");
        EXPECT_TRUE(thing->is_active());
        EXPECT_FALSE(is_choosing());
    }
}

TEST_F(FacilitiesTest, ARunningBeltsCoverBlinksAtOneSteadyPaceAfterEachShowing) {
    begin_with_floors(1, "given SISUL_50 1");
    Object& belt = *sisul_manager::Instance->rail_1f_other;
    const Sprite& cover = *belt.get<rail_cover>()->sp;
    // The second showing would expose a blink left over from the first, since two of them together
    // would upset the alternation.
    for (int showing = 0; showing < 2; ++showing) {
        belt.set_active(false);
        belt.set_active(true);
        game.wait(0.05f);
        std::vector<bool> seen;
        // Samples fall at about 0.05, 0.20, 0.35 and 0.50 seconds after the showing, and each must
        // differ from the one before.
        for (int sample = 0; sample < 4; ++sample, game.wait(0.15f)) seen.push_back(cover.is_enabled());
        EXPECT_NE(seen[0], seen[1]);
        EXPECT_NE(seen[1], seen[2]);
        EXPECT_NE(seen[2], seen[3]);
    }
}

TEST_F(FacilitiesTest, TheSignboardSparklesFromLevelFiveAlsoAfterItWasHidden) {
    begin_with_floors(1, "given GANPAN_LV 4\ngiven ganpan_name Pier");
    auto& controller = the<SignSparkleController>();
    const auto sparkles_soon = [&] {
        game.wait(0.7);
        return std::ranges::any_of(controller.sparkles, [](Object* sparkle) { return sparkle->is_active(); });
    };
    EXPECT_FALSE(sparkles_soon());
    GameVar.GANPAN_LV = 5;
    EXPECT_TRUE(sparkles_soon());
    controller.object().set_active(false);
    // The long hidden spell shows that sparkling resumes on its own once the object is active
    // again.
    game.wait(4);
    controller.object().set_active(true);
    EXPECT_TRUE(sparkles_soon());
}

}  // namespace
}  // namespace pier
