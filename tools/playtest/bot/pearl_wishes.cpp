// What the bot buys for pearls: fishers, workers, their levels, and research.
#include <fmt/format.h>

#include <cmath>

#include "buildings/facilities/laboratory.h"
#include "buildings/factory/staff_tab.h"
#include "core/game_var.h"
#include "fishing/fisher_detail.h"
#include "playtest/bot/wishes.h"
#include "scene/balance.h"

namespace pier::bot {
namespace {

constexpr int kTopFisherLevel = 1000;
// Research gets dearer with every purchase, so its last levels are left to the top floor.
constexpr int kEnoughResearch = 8, kTopResearch = 10;

// Offers up to two wishes for one hired fisher, the next level and the next proficiency, and
// neither waits for the other.
void wish_for_training(Wishes& wishes, int slot) {
    if (GameVar.FisherLV[slot] < kTopFisherLevel) {
        // The newest fisher earns the most.
        const bool is_newest = slot + 1 == kFisherCount || !GameVar.hired(slot + 1);
        wishes.push_back({fmt::format("level {} of fisher {}", GameVar.FisherLV[slot] + 1, slot),
                          GameVar.GetFisherLevelCost(slot),
                          is_newest ? kGlad : kReluctant,
                          kCrewPage,
                          {fmt::format("OnFisherButton {}", slot)}});
    }

    // A stored 0 counts as proficiency 1, which keeps the price index below from going negative.
    // Going from 3 to 4 reads entry 2.
    const int proficiency = std::max(GameVar.Fisher_Detail_Lv[slot], 1);
    if (proficiency == kTopProficiency || GameVar.upgradeTimers[slot] < GameVar.man_detail_skill_max_time) return;
    wishes.push_back({fmt::format("proficiency {} of fisher {}", proficiency + 1, slot),
                      pop_man_detail::upgradeCosts[slot][proficiency - 1],
                      kGlad,
                      kCrewPage,
                      {fmt::format("OnFisherBgButton {}", slot), "OnClickUpgrade", "pop_1_detail_x"}});
}

void wish_for_fishers(Wishes& wishes) {
    constexpr int kPlacesOnTheBareDeck = 2;
    // Every floor of the house has room for three fishers, so two floors give the slots 0 to 5.
    const int places = GameVar.FLOOR_1F ? 3 * top_floor() : kPlacesOnTheBareDeck;
    for (int slot = 0; slot < places; ++slot) {
        if (!GameVar.hired(slot)) {
            // Only the first empty slot is wished for, and the return ends the search there. The
            // fishers before it already have their training wishes in the list.
            return wishes.push_back({fmt::format("fisher {}", slot),
                                     balance::kFisherHire[slot],
                                     kUrgent,
                                     kCrewPage,
                                     {fmt::format("OnFisherButton {}", slot)}});
        }
        wish_for_training(wishes, slot);
    }
}

void wish_for_workers(Wishes& wishes) {
    for (int index = 0; index < kWorkerCount; ++index) {
        // Three workers share a floor: index 4 is place 2 on floor 2, and needs that floor's
        // factory level to be at least 3.
        const int floor = index / 3 + 1, place = index % 3 + 1;
        // Returns rather than skips, so a floor with too low a level holds back the workers of all
        // floors above it.
        if (!GameVar.factory_built(floor) || GameVar.factory_level(floor) <= place) return;
        const std::string press = fmt::format("OnStaffButton {}", index);
        if (!GameVar.worker_hired(index)) {
            return wishes.push_back(
                {fmt::format("worker {}", index), balance::kWorkerHire[index], kKeen, kStaffPage, {press}});
        }
        if (GameVar.StaffLV[index] == kTopWorkerLevel) continue;
        wishes.push_back({fmt::format("level {} of worker {}", GameVar.StaffLV[index] + 1, index),
                          pop_1_factory::GetStaffUpgradeCost(index),
                          kGlad,
                          kStaffPage,
                          {press}});
    }
}

void wish_for_research(Wishes& wishes, const pop_3_library& laboratory) {
    // Only the top floor is researched. The floors below keep the level they had when the next one
    // was built.
    const int level = GameVar.FloorGoodFishLV[top_floor() - 1];
    if (level >= (top_floor() == kFloorCount ? kTopResearch : kEnoughResearch)) return;
    // Each purchase adds a fifth: a base of 100 costs about 144 after two. The extra 1 keeps the
    // wish from falling short of a fractional price when it becomes a whole number.
    const double price = laboratory.basePrice_highfish * std::pow(1.2, GameVar.LIBRARY_LV_HIGHFISH);
    // Research below kResearchForAClient is urgent; the levels beyond it are merely keen wishes.
    wishes.push_back({fmt::format("research {} of floor {}", level + 1, top_floor()),
                      BigInt::from_double(price + 1),
                      level < kResearchForAClient ? kUrgent : kKeen,
                      kLaboratoryPage,
                      {"btn_library_3", "OnClickYes"}});
}

}  // namespace

// Fishers and workers check for themselves whether there is room, so only research needs a
// condition here.
Wishes pearl_wishes(const UIManager& hub) {
    Wishes wishes;
    wish_for_fishers(wishes);
    wish_for_workers(wishes);
    if (GameVar.FACTORY_1F && may_build()) wish_for_research(wishes, *hub.pop_3->get_below<pop_3_library>());
    return wishes;
}

}  // namespace pier::bot
