// The encyclopedia.
#include "fishing/encyclopedia.h"

#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "fishing/fishing_test.h"

namespace pier {
namespace {

using EncyclopediaTest = FishingTest;

TEST_F(EncyclopediaTest, ACaughtKindTurnsFromSilhouetteToColourAtTheNextOpening) {
    // Collects the sprite name and multiplier of each cell drawn in full white, joined into one
    // string, so a single comparison also catches a cell coloured by mistake.
    const auto coloured = [] {
        std::string cells;
        for (const FishDogamItem* cell : the<pop_dogam>().object().get_all_below<FishDogamItem>()) {
            if (cell->fishImage->color == kWhite)
                cells += std::string(cell->fishImage->sprite_name()) + cell->txt->text();
        }
        return cells;
    };
    begin_becalmed(crew_up_to(3));
    run("press pop_dogam_show\nwait 0.4\nsee 80배");
    for (const FishDogamItem* cell : the<pop_dogam>().object().get_all_below<FishDogamItem>()) {
        EXPECT_EQ(std::string_view(cell->fishImage->sprite_name()).ends_with("_shape"), cell->tier >= 7)
            << cell->fishImage->sprite_name() << ": only a rare kind's silhouette leaves out its sparkles";
    }
    catch_one(3);
    // The catch happens while the panel is open, and the cells are not redrawn until it is opened
    // again.
    EXPECT_EQ(coloured(), "");
    run("press pop_dogam_x\npress pop_dogam_show");
    // Slot 3 fishes on floor 2 and catches tier 1: one cell, with the multiplier 5.
    EXPECT_EQ(coloured(),
              "fish_2_1"
              "5배");
}

TEST_F(EncyclopediaTest, EachTabHasItsHelpAndTheSecondWaitsForTheLastClient) {
    begin_becalmed();
    run("press pop_dogam_show\nwait 0.4\npress q_mark_1\nwait 3\nsee 보너스 배수\ntalk");
    run("press ???\nsee 아직 이용할수 없습니다\npress pop_dogam_x");
    GameVar.FACTORY_4F_PASS = true;
    run("press pop_dogam_show\nwait 0.4\npress 희귀어\nsee 황금 고래\npress q_mark_2\nwait 3\nsee 냉동고");
}

}  // namespace
}  // namespace pier
