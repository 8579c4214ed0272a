// The ability cards and the two floor picks.
#include "ui/progress/abilities.h"

#include <set>

#include "core/game_var.h"
#include "engine/widgets/button.h"
#include "support/game_test.h"
#include "ui/dialogs/choice_dialog.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Picks ability cards through the running pop-up, as a player would, and compares the levels and
// bonuses in GameVar with fixed figures. The helper pick() opens the dialog, redraws until the
// wanted card is shown and reports whether it could be taken. The first test raises each card in
// the pool to its limit and once beyond. The others start from a bare game, where some cards are
// locked, and from a signboard of a given level.
class AbilitiesTest : public GameTest {
protected:
    // Draws until the card is offered, and presses it. False when it is offered but cannot be picked.
    bool pick(AbilityType type) {
        auto& hub = the<UIManager>();
        hub.pop_select_sisul_avil();
        run("wait 0.5");
        // The redraw runs only after a whole pass without a match. The loop ends by a return
        // alone, so the type asked for must be one that the draw can offer.
        for (;; run("press OnClickRefresh")) {
            for (std::size_t i = 0; i < hub.currentAbilities.size(); ++i) {
                if (hub.currentAbilities[i].type != type) continue;
                const std::string press = "press Select " + std::to_string(i);
                // One index serves the card, its button and the number in the press command, so
                // the three must stay in the same order. The comma runs the press first and then
                // makes the result true.
                if (the<pop_select>().buttons[i]->button->interactable) return run(press + "\nwait 2"), true;
                // A tap on a dim card does nothing.
                run(press + "\nwait 0.5");
                // A refused card must leave the dialog open. It is then closed by hand, so that
                // the next pick starts from a closed one.
                EXPECT_TRUE(the<pop_select>().is_running());
                the<pop_select>().Close();
                run("wait 0.5");
                return false;
            }
        }
    }
};

TEST_F(AbilitiesTest, EachCardWorksUpToItsMaximum) {
    begin("given FLOOR_1F 1\ngiven FACTORY_1F 1\ngiven FACTORY_1F_PASS 1\ngiven BIG_FISH_SYSTEM 1");
    auto& hub = the<UIManager>();
    const int freezer = GameVar.GetFreezerCapacity();
    const int cargo = GameVar.GetFactoryCapacity();
    const struct {
        int top_level;
        const char* first_offer;
    } kinds[] = {{5, "증가 +10%"}, {5, "증가 +10%"}, {5, "인상 +10%"}, {2, "단축 -10초"}, {3, "단축 -3초"},
                 {5, "증가 +5%"},  {2, "증가 +1%"},  {0, "증가 10%"},  {5, "증가 +1"}};
    // A top level of 0 in the table marks a card without a maximum; it gets this many picks
    // instead.
    constexpr int kPicksWithoutTop = 3;
    for (const AbilityData& card : hub.abilityPool) {
        // The table is indexed by the value of the enum, so its rows must keep the order of
        // AbilityType.
        const auto& kind = kinds[static_cast<int>(card.type)];
        SCOPED_TRACE(card.title);
        EXPECT_EQ(ability_offer_text(card.type), kind.first_offer);
        const int picks = kind.top_level ? kind.top_level : kPicksWithoutTop;
        for (int pick_number = 0; pick_number < picks; ++pick_number) ASSERT_TRUE(pick(card.type));
        EXPECT_EQ(GameVar.ability_level(card.type), kind.top_level);
        EXPECT_EQ(ability_obstacle(card.type), kind.top_level ? "최대 레벨" : "");
        // This is one pick past the limit. A card with top level 5 has been taken five times, so
        // the sixth must fail and leave the level at 5. A card with top level 0 must succeed
        // again, and its level still reads 0.
        EXPECT_EQ(pick(card.type), kind.top_level == 0);
        EXPECT_EQ(GameVar.ability_level(card.type), kind.top_level);
        EXPECT_EQ(GameVar.SISUL_SELECTED_ABILITY[0]->type, card.type);
    }
    // The capacities are whole numbers, so the product with 1.3 is compared within 1 to allow for
    // rounding.
    EXPECT_NEAR(GameVar.GetFreezerCapacity(), freezer * 1.3, 1);
    EXPECT_NEAR(GameVar.GetFactoryCapacity(), cargo * 1.3, 1);
    EXPECT_EQ(GameVar.GetShipDelayReduce(), 20);
    EXPECT_NEAR(GameVar.BIG_FISH_CHANCE, 0.06, 1e-6);
    EXPECT_NEAR(GameVar.GlobalMoneyBonus, 0.4, 1e-6);
    EXPECT_EQ(GameVar.FloorPearlBonus, (std::array{15, 15, 15, 15}));
    EXPECT_FALSE(GameVar.POP_UP);
}

TEST_F(AbilitiesTest, LockedCardsCannotBePickedAndDrawingAgainIsFree) {
    begin();
    auto& hub = the<UIManager>();
    hub.pop_select_sisul_avil();
    game.wait(0.5);
    // A draw shows three cards and five are locked, so the locked ones can be gathered only over
    // several draws.
    std::set<int> locked;
    for (int draw = 0; draw < 25; ++draw) {
        std::set<AbilityType> drawn;
        for (int i = 0; i < 3; ++i) {
            const AbilityType type = hub.currentAbilities.at(i).type;
            drawn.insert(type);
            if (ability_obstacle(type).empty()) continue;
            locked.insert(static_cast<int>(type));
            const Object& option = the<pop_select>().buttons[i]->button->object();
            // The tap goes to the button's place on the screen. The selected slot, still empty at
            // the end, shows that no tap on a locked card got through.
            game.tap(option.world_position());
        }
        // Three distinct types mean that no card is offered twice in one draw.
        EXPECT_EQ(drawn.size(), 3u);
        run("press OnClickRefresh");
    }
    EXPECT_EQ(locked, (std::set{1, 2, 3, 5, 6}));
    EXPECT_FALSE(GameVar.SISUL_SELECTED_ABILITY[0]);
    EXPECT_EQ(GameVar.JEWEL, 0);
}

TEST_F(AbilitiesTest, TheSignboardGivesOneFloorThePearlsOfItsLevel) {
    begin("given FLOOR_1F 1\ngiven FLOOR_2F 1\ngiven GANPAN_LV 3\ngiven ganpan_name Pier");
    the<UIManager>().pop_select_ganpan_avil();
    run("wait 0.5\nsee +4\npress Select 1");
    // Select 1 is the second choice, counted from zero, so the 4 pearls land in the second entry.
    // The floor stored in avil_adjust_floor counts from one and is therefore 2.
    EXPECT_EQ(GameVar.FloorPearlBonus, (std::array{0, 4, 0, 0}));
    EXPECT_EQ(GameVar.avil_adjust_floor, 2);
}

}  // namespace
}  // namespace pier
