// What the bot buys for coins: floors, facilities, gear and room in the freezer.
#include <fmt/format.h>

#include <algorithm>

#include "buildings/facilities/facility_list.h"
#include "buildings/house/construction_window.h"
#include "core/game_var.h"
#include "fishing/gear.h"
#include "fishing/gear_shop.h"
#include "playtest/bot/wishes.h"

namespace pier::bot {
namespace {

// Each house floor is remodelled by itself up to level 5. From there the whole house moves on
// together to level 8, which makes three stages.
constexpr int kRemodelledHouse = 5, kFinishedHouse = 8, kFinishedFactory = 4;
constexpr int kRoomyFreezer = 20, kLargestCargo = 10;

// The required facility that a floor waits for, by floor - 1.
constexpr FacilitySlot kHouseNeeds[] = {kNoFacility, kBuoySlot, kNoFacility, kNoFacility};
constexpr FacilitySlot kFactoryNeeds[] = {kNoFacility, kStatueSlot, kPurifierSlot, kBlimpSlot};

// The test for kNoFacility comes first, so that it is not used as an index.
bool owns(FacilitySlot slot) {
    return slot == kNoFacility || GameVar.SISUL_OWNED[slot];
}

// A floor is filled step by step, each at the price for the fills so far, and the full floor is
// then built for nothing. While the needed facility is missing, a full floor yields no wish at
// all; the facility itself is wished for in wish_for_facilities. Floors count from 1, but
// tab.floors from 0.
void wish_for_floor(Wishes& wishes, const FloorTab& tab, Page page, int floor, int fills, FacilitySlot needed) {
    const std::string name = fmt::format("{} floor {}", page == kHousePage ? "house" : "factory", floor);
    if (fills < FloorTab::MAX_FILL) {
        wishes.push_back({fmt::format("fill {} of {}", fills + 1, name),
                          tab.GetPrice(tab.floors[floor - 1].basePrice, fills),
                          kKeen,
                          page,
                          {fmt::format("FillFloor{}", floor)}});
    } else if (owns(needed)) {
        wishes.push_back({name, 0, kUrgent, page, {fmt::format("BuildFloor{}", floor)}});
    }
}

// The level is the one that the floor has now, so the name and the price belong to the step that
// leaves it.
void wish_for_remodel(Wishes& wishes, const FloorTab& tab, Page page, int floor, int level) {
    const bool is_house = page == kHousePage;
    wishes.push_back({fmt::format("{} {} of floor {}", is_house ? "remodel" : "table", level, floor),
                      FloorTab::GetRemodelPrice(tab.floors[floor - 1].remodelBasePrice, level, floor),
                      is_house ? kGlad : kKeen,
                      page,
                      {fmt::format("RemodelFloor{}", floor)}});
}

// Floors are looked at one by one, so remodelling the lower ones and building the next can be
// wished for together. Whole-house stages come up only once every floor is built and has reached
// kRemodelledHouse.
void wish_for_house(Wishes& wishes, const pop_3& tab) {
    int remodelled = 0;
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        if (!GameVar.house_built(floor)) {
            // The first floor waits for the small missions, each other floor for the client of the
            // floor below: floor 3 opens when client 2 is won.
            if (floor == 1 ? GameVar.SMALL_MISSION_INDEX > 2 : GameVar.client_won(floor - 1)) {
                wish_for_floor(wishes, tab, kHousePage, floor, GameVar.house_fills(floor), kHouseNeeds[floor - 1]);
            }
        } else if (GameVar.house_level(floor) < kRemodelledHouse) {
            wish_for_remodel(wishes, tab, kHousePage, floor, GameVar.house_level(floor));
        } else {
            ++remodelled;
        }
    }
    if (remodelled < kFloorCount || GameVar.F1_LV == kFinishedHouse) return;
    // Floor 1 stands for the whole house here. Its levels 5, 6 and 7 give the stages 0, 1 and 2,
    // and level 8 has returned above.
    const int stage = GameVar.F1_LV - kRemodelledHouse;
    wishes.push_back({fmt::format("whole-house stage {}", stage + 1),
                      tab.total_remodeling_price.at(stage),
                      kGlad,
                      kHousePage,
                      {"total_remodeling"}});
}

// The loop ends at the first house floor that is not built, so the factory never gets ahead of the
// house. The top floor may go from level 1 to 2 freely, but needs the smokestack for every level
// after that; the floors below do not.
void wish_for_factory(Wishes& wishes, const pop_3_factory& tab) {
    for (int floor = 1; floor <= kFloorCount && GameVar.house_built(floor); ++floor) {
        const int level = GameVar.factory_level(floor);
        if (!GameVar.factory_built(floor)) {
            wish_for_floor(wishes, tab, kFactoryPage, floor, GameVar.factory_fills(floor), kFactoryNeeds[floor - 1]);
        } else if (level < kFinishedFactory && (floor < kFloorCount || level == 1 || owns(kSmokestackSlot))) {
            wish_for_remodel(wishes, tab, kFactoryPage, floor, level);
        }
    }
}

void wish_for_room(Wishes& wishes) {
    if (GameVar.FACTORY_1F && GameVar.LV_FISH_BAG < kRoomyFreezer) {
        wishes.push_back({fmt::format("freezer level {}", GameVar.LV_FISH_BAG + 1),
                          GameVar.GetFreezerUpgradeCost(),
                          kReluctant,
                          kLaboratoryPage,
                          {"UpgradeFreezer"}});
    }
    if (GameVar.FACTORY_1F_PASS && GameVar.LV_CARGO < kLargestCargo) {
        wishes.push_back({fmt::format("cargo level {}", GameVar.LV_CARGO + 1),
                          GameVar.GetFactoryUpgradeCost(),
                          kReluctant,
                          kLaboratoryPage,
                          {"UpgradeFactoryStorage"}});
    }
}

void wish_for_facilities(Wishes& wishes) {
    // The required facilities are bought strictly in list order. If the first missing one waits
    // for its factory floor, nothing later in the list is wished for instead.
    const auto required = std::ranges::find_if_not(kRequiredFacilities, owns, &RequiredFacility::slot);
    if (required != kRequiredFacilities.end() &&
        (required->factory_floor == 0 || GameVar.factory_built(required->factory_floor))) {
        // The buttons count from 1, so the third entry of the list is bought with buy_bupyo_3.
        wishes.push_back({std::string(required->object_name),
                          required->price,
                          required->slot == kPowerMachineSlot ? kUrgent : kGlad,
                          kRequiredPage,
                          {fmt::format("buy_bupyo_{}", required - kRequiredFacilities.begin() + 1)}});
    }

    const auto order = facility_purchase_order();
    const auto slot = std::ranges::find_if_not(order, owns);
    if (slot == order.end()) return;
    const Facility& facility = kFacilities[*slot];
    // A facility whose floor is not built yet holds up the rest of the order, since the function
    // returns rather than looking further.
    if (facility.site == Site::House && !GameVar.house_built(facility.floor)) return;
    if (facility.site == Site::Factory && !GameVar.factory_built(facility.floor)) return;
    wishes.push_back({std::string(facility.object_name),
                      facility.price,
                      kGlad,
                      kFacilityPage,
                      {fmt::format("sisul_buy {}", *slot)}});
}

// A piece in stock goes to the fisher who holds the poorest; a new one is bought only when somebody would gain by it.
void wish_for_gear(Wishes& wishes, ItemType type) {
    const Gear gear = Gear::of(type);
    const char* kind = type == ItemType::Rod ? "Rod" : "Tong";
    // With <= a tie goes to the later slot: if fishers 0, 1 and 2 hold levels 3, 2 and 2, the
    // poorest is fisher 2.
    int poorest = 0;
    for (int slot = 1; slot < kFisherCount; ++slot) {
        if (GameVar.active(slot) && gear.held[slot] <= gear.held[poorest]) poorest = slot;
    }
    // Goes from the best level down to the one just above what the poorest holds. Say that is 2,
    // the best on sale is 5, and a piece of level 4 lies in stock: the wishes are to buy a 5 and
    // to hand out the 4, and level 3 is not looked at. When the poorest already holds the best,
    // there is no wish.
    for (int level = gear.level_on_sale(kGearLevelsOnSale - 1); level > gear.held[poorest]; --level) {
        if (gear.stock[level] > 0) {
            wishes.push_back({fmt::format("{} {} for fisher {}", kind, level, poorest),
                              0,
                              kUrgent,
                              kCrewPage,
                              {fmt::format("OnFisherBgButton {}", poorest), "pop_cargo_show_in_info",
                               fmt::format("OnClickItem {} {}", static_cast<int>(type), level), "pop_1_detail_x"}});
            // Pieces below the one in stock would be a smaller gain for the same fisher, so they
            // are not offered.
            return;
        }
        wishes.push_back({fmt::format("{} {}, number {}", kind, level, gear.bought[level] + 1),
                          gear.price(level),
                          kReluctant,
                          kGearPage,
                          {fmt::format("Buy{} {}", kind, level)}});
    }
}

void wish_for_signboard(Wishes& wishes, const pop_2& shop) {
    // Signboard levels count from 1 and the prices from 0. With three prices, level 3 still reads
    // the last one, and level 4 has nothing left to buy.
    if (GameVar.GANPAN_LV > std::ssize(shop.total_remodeling_price)) return;
    wishes.push_back({fmt::format("signboard {}", GameVar.GANPAN_LV + 1),
                      shop.total_remodeling_price[GameVar.GANPAN_LV - 1],
                      kGlad,
                      kSignboardPage,
                      {"total_remodeling"}});
}

}  // namespace

// The list is built anew from the present state at every call, so nothing has to be taken off it
// after a purchase. Gear is the one kind of wish that waits for neither may_build nor the first
// floor.
Wishes coin_wishes(const UIManager& hub) {
    Wishes wishes;
    if (may_build()) {
        wish_for_house(wishes, *hub.pop_3->get_below<pop_3>());
        wish_for_factory(wishes, *hub.pop_3->get_below<pop_3_factory>());
        wish_for_room(wishes);
    }
    if (GameVar.FLOOR_1F) {
        wish_for_facilities(wishes);
        wish_for_signboard(wishes, *hub.pop_2->get_below<pop_2>());
    }
    for (const ItemType type : kItemTypes) wish_for_gear(wishes, type);
    return wishes;
}

}  // namespace pier::bot
