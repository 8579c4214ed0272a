// The gear shop, the warehouse and the signboard, played by their buttons.
#include "buildings/house/house_manager.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "fishing/figure.h"
#include "fishing/warehouse.h"
#include "support/game_test.h"

namespace pier {
namespace {

using GearTest = GameTest;

// The cells of a shelf, as "picture x count".
std::vector<std::string> cells_of(const Object& shelf) {
    // The cells come in the order in which they hang below the shelf, so comparing the lists
    // checks the order as well as the counts.
    std::vector<std::string> cells;
    for (const auto* cell : shelf.get_all_below<InventoryItemUI>()) {
        cells.push_back(std::string(cell->icon->sprite_name()) + " x" + cell->countText->text());
    }
    return cells;
}

TEST(GearPrices, GrowByTheSinglePrecisionFactor) {
    EXPECT_EQ(ItemPrice::GetRodPrice(2, 0), 5'000);
    EXPECT_EQ(ItemPrice::GetRodPrice(2, 4), 41'760);
    EXPECT_EQ(ItemPrice::GetRodPrice(3, 3), 24'565'002);
    EXPECT_EQ(ItemPrice::GetTongPrice(1, 1), 85'000'002);
}

TEST_F(GearTest, TheLastCoinBuysAndOneFewerDoesNot) {
    begin();
    run("press pop_2_show\nwait 0.4");
    // The coins change while the shop is open, so the purchase has to look at them when the button
    // is pressed. After the sale the shop shows the next price, 5'000 times 1.7.
    GameVar.COIN = 4'999;
    run("press BuyRod 2\nhear button_up");
    EXPECT_EQ(GameVar.RodCounts[2], 0);
    GameVar.COIN = 5'000;
    run("press BuyRod 2\nexpect COIN 0\nsee 8500\nsee 보유 : 1");
    EXPECT_TRUE(stage().find_named("flying_gear(Clone)"));
    run("wait 0.7");
    EXPECT_FALSE(stage().find_named("flying_gear(Clone)"));
}

TEST_F(GearTest, LongPricesFitTheirButtons) {
    begin("given lan Korean");
    // Prices grow with the purchases, so the last round has the longest ones. The counts are set
    // before the shop opens, and it is closed again at the end of the round so that the next one
    // opens it with new prices.
    for (int purchases = 0; purchases <= kFisherCount; ++purchases) {
        GameVar.RodBuyCounts.fill(purchases);
        GameVar.TongBuyCounts.fill(purchases);
        EXPECT_NO_THROW(run("press pop_2_show\nwait 0.4\nscreen\npress pop_all_x_1\nwait 0.4"));
    }
}

TEST_F(GearTest, GearIsBoughtFittedSwappedAndReturned) {
    using Cells = std::vector<std::string>;
    // A cell is named by its kind, 0 for a rod and 1 for a bucket, and then its level. The
    // warehouse is opened from the fisher's details, so open_details must have run first.
    const auto fit = [&](const std::string& cell) {
        run("press pop_cargo_show_in_info\nwait 0.4\npress OnClickItem " + cell + "\nwait 0.3\nsee 장착 되었습니다");
    };
    const auto open_details = [&] { run("press pop_1_show\nwait 0.4\npress OnFisherBgButton 0\nwait 0.4"); };
    // Rods count from 1 and their objects from 0. An empty bucket name stands for a bucket object
    // that is switched off.
    const auto expect_held = [](int rod, std::string_view bucket) {
        EXPECT_TRUE(the<WarehouseUI>().stickmans[0]->rods[rod - 1]->is_active());
        const Object& shown = *the<house_manager>().tongList[0];
        EXPECT_EQ(shown.is_active() ? shown.get<Sprite>()->sprite_name() : "", bucket);
    };

    begin("given COIN 9000000000");
    run("press pop_2_show\nwait 0.4\npress BuyRod 2\npress BuyRod 2\npress BuyRod 3\npress BuyTong 1\npress BuyTong 2");
    open_details();
    fit("0 2");
    fit("1 1");
    expect_held(2, "tong_1");

    // He holds this one already.
    run("press pop_cargo_show_in_info\nwait 0.4\npress OnClickItem 0 2\npress pop_cargo_x");
    // Two were bought and one is in his hands. Fitting the same rod again must not take the second
    // from the store.
    EXPECT_EQ(GameVar.RodCounts[2], 1);

    fit("0 3");
    fit("1 2");
    run("quit");
    relaunch();
    expect_held(3, "tong_2");

    open_details();
    run("press pop_cargo_show_in_info\nwait 0.4\nsee 달구이 사용중");
    const auto& warehouse = the<WarehouseUI>();
    // The swap put the first rod 2 and bucket 1 back, so both rods of level 2 lie here again.
    EXPECT_EQ(cells_of(*warehouse.unusedParent), (Cells{"rod_icon_2 x2", "tong_icon_1 x1"}));
    EXPECT_EQ(cells_of(*warehouse.usedParent), (Cells{"rod_icon_3 x1", "tong_icon_2 x1"}));

    // However often the button is pressed, a returned piece may come back just once: the counts
    // below would show a second copy.
    run("press OnClickReturn\npress OnClickReturn");
    expect_held(1, "");
    EXPECT_EQ(cells_of(*warehouse.unusedParent),
              (Cells{"rod_icon_2 x2", "rod_icon_3 x1", "tong_icon_1 x1", "tong_icon_2 x1"}));
    // Rod 1 and the missing bucket are what he falls back to, not gear that can lie in the store,
    // so returning must not count them.
    EXPECT_EQ(GameVar.RodCounts[1] + GameVar.TongCounts[0], 0);
    // Returned gear was still bought. The purchase count, which sets the price, stays at two.
    EXPECT_EQ(GameVar.RodBuyCounts[2], 2);

    run("quit");
    relaunch();
    expect_held(1, "");
    run("press pop_2_show\nwait 0.4\npress pop_cargo_show_in_dogu\nwait 0.4");
    EXPECT_EQ(cells_of(*the<WarehouseUI>().unusedParent),
              (Cells{"rod_icon_2 x2", "rod_icon_3 x1", "tong_icon_1 x1", "tong_icon_2 x1"}));
    EXPECT_TRUE(cells_of(*the<WarehouseUI>().usedParent).empty());
}

TEST_F(GearTest, FromTheShopTheWarehouseOnlyShows) {
    begin();
    // Two fishers hold rod 3 and one more lies in store, which makes the 3 that the shop shows. On
    // the shelf of used gear the two share a cell, and the rods of level 1 are left out.
    GameVar.Fisher_Rod_LV = {5, 3, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    GameVar.RodCounts[3] = 1;
    run("press pop_2_show\nwait 0.4\nsee 보유 : 3\npress pop_cargo_show_in_dogu\nwait 0.4");
    EXPECT_EQ(cells_of(*the<WarehouseUI>().usedParent), (std::vector<std::string>{"rod_icon_5 x1", "rod_icon_3 x2"}));
    // No fisher was chosen on the way here, so a click on an item has nobody to fit it to, and the
    // return button cannot be pressed.
    run("press OnClickItem");
    EXPECT_EQ(GameVar.Fisher_Rod_LV[0], 5);
    EXPECT_THROW(run("press OnClickReturn"), std::runtime_error);
}

TEST_F(GearTest, TheSignboardRisesToItsLastStage) {
    const auto picture = [] { return the<house_manager>().ganpan_obj->find("img")->get<Sprite>()->sprite_name(); };
    begin("given FLOOR_1F 1\ngiven FLOOR_2F 1\ngiven FLOOR_3F 1\ngiven COIN 1151010000000");
    // The stage is the one being bought, and its bonus is one more than its number: stage 2 gives
    // 3 pearls, stage 6 gives 7. Select 2 is the third floor, counted from 0. A second after the
    // choice the old picture must still hang, and the new one follows within the next three.
    for (int stage = 2; stage <= 6; ++stage) {
        run("press pop_2_show\nwait 0.4\npress OnBtn2Click\nsee +" + std::to_string(stage + 1));
        run("press total_remodeling\nwait 0.4\npress Select 2\nwait 1");
        EXPECT_EQ(picture(), "ganpan_" + std::to_string(stage - 1));
        run("wait 3\nsee 3층 진주 획득 능력 부여!");
        EXPECT_EQ(picture(), "ganpan_" + std::to_string(stage));
    }
    EXPECT_LT(GameVar.COIN, 1'000'000);
    EXPECT_EQ(GameVar.FloorPearlBonus[2], 3 + 4 + 5 + 6 + 7);

    run("quit");
    relaunch();
    EXPECT_EQ(picture(), "ganpan_6");
    EXPECT_EQ(the<house_manager>().ganpan_obj->position, (Vec2{232, 604}));
    run("press pop_2_show\nwait 0.4\npress OnBtn2Click\nsee 미래 전광판");
    // Past the last stage there is nothing left to buy, so the button cannot be pressed.
    EXPECT_THROW(run("press total_remodeling"), std::runtime_error);
}

}  // namespace
}  // namespace pier
