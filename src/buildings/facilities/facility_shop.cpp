/*
 * Fills the facility tab and carries out its purchases. Each time the tab is enabled it recounts
 * the owned facilities, refreshes the rows and scrolls to the next one in the order of purchase. A
 * purchase checks ownership, floor, predecessor and coins in turn, then hands the slot to
 * sisul_manager for the arrival and closes the panels. Rows and cards are indexed by slot, but
 * progress follows the chain of predecessors.
 */
#include "buildings/facilities/facility_shop.h"

#include <fmt/format.h>

#include <algorithm>

#include "buildings/facilities/facility_placer.h"
#include "buildings/payment.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/widgets/scroll_list.h"
#include "ui/hud/ui_manager.h"
#include "ui/progress/abilities.h"

namespace pier {
namespace {

bool is_floor_built(const Facility& facility) {
    if (facility.site == Site::Land) return true;
    return facility.site == Site::House ? GameVar.house_built(facility.floor) : GameVar.factory_built(facility.floor);
}

std::string site_text(const Facility& facility) {
    if (facility.site == Site::Land) return tr("바닷가 마을");
    return fmt::format(fmt::runtime(tr(facility.site == Site::House ? "낚시터 {0}층" : "공장 {0}층")), facility.floor);
}

// Which of its kind a facility's card was, counted from 1 in the order of purchase.
int level_reached_by(FacilitySlot slot) {
    // The slot must hold a card, since its type is read without a check. The walk goes back along
    // the chain, not down the slots: from 13 it visits 27, 26, 25, 24 and then 12. If cards of the
    // same type lie on 13, 25 and 3, the result for 13 is 3. Facilities without a card are passed
    // over.
    const auto& cards = GameVar.SISUL_SELECTED_ABILITY;
    const AbilityType type = cards[slot]->type;
    int level = 0;
    for (; slot != kNoFacility; slot = kFacilities[slot].previous) {
        if (cards[slot] && cards[slot]->type == type) ++level;
    }
    return level;
}

}  // namespace

void pop_4::on_enable() {
    count_sisul();
    for (int index = 0; index < kShopFacilityCount; ++index) refresh_row(index);
    scroll_to_next();
}

void pop_4::count_sisul() {
    // The flags go on past the shop's slots to the required facilities, so the count stops after
    // the first 34.
    const auto owned = std::count(GameVar.SISUL_OWNED.begin(), GameVar.SISUL_OWNED.begin() + kShopFacilityCount, true);
    sisul_num_txt->set_text(fmt::format("{} {}/{}", tr("능력개방"), owned, kShopFacilityCount));
    // The cast keeps this from being an integer division, which would give 0 until the last
    // purchase: 17 owned fill 0.5.
    progress->fill = static_cast<float>(owned) / kShopFacilityCount;
}

void pop_4::refresh_row(int index) {
    const Row& row = rows[index];
    const bool owned = GameVar.SISUL_OWNED[index];
    row.price_panel->set_active(!owned);
    row.name->set_text(owned ? tr(sisul_name(index)) : "???");
    row.site->set_text(site_text(kFacilities[index]));

    const auto& card = GameVar.SISUL_SELECTED_ABILITY[index];
    // A facility can be owned before its ability is picked. Its row then shows neither the price
    // nor the card.
    row.owned_panel->set_active(owned && card);
    if (!owned) {
        row.price->set_text(GameVar.GetGoldText(sisul_price(index)));
        row.buy_button->color = price_tint(GameVar.COIN >= sisul_price(index));
        return;
    }
    row.bg->color = buy_bg;
    row.item->color = clear;
    // The lines below read the card, so a row without one has to stop here.
    if (!card) return;
    row.ability_icon->set_sprite(GetSprite(ability_sprite(card->type)));
    row.avil->set_text(stored_card_text(*card, level_reached_by(index)));
}

void pop_4::scroll_to_next() {
    // The next facility is the first unowned one in the chain, which need not be the lowest
    // unowned slot. With everything owned the list stays where it is.
    for (const FacilitySlot slot : facility_purchase_order()) {
        if (GameVar.SISUL_OWNED[slot]) continue;
        // The rows have just been refilled, so the layout is brought up to date before the scroll
        // goes by a row's place.
        arrange_layouts();
        return grid_t->get_above<ScrollList>()->scroll_to(rows[slot].bg->object());
    }
}

bool pop_4::CheckFloorCondition(int index) {
    const Facility& facility = kFacilities.at(index);
    if (is_floor_built(facility)) return true;
    ShowMsg(fmt::format("{} {}층 건물이 필요합니다", facility.site == Site::House ? "낚시터" : "공장", facility.floor));
    return false;
}

bool pop_4::CanBuy(int index) {
    return index == 0 || GameVar.SISUL_OWNED.at(index - 1);
}

void pop_4::ShowMsg(std::string_view message) {
    refuse(message);
}

void pop_4::sisul_buy(int index) {
    // at() checks the index before the unchecked lookups below use it.
    const FacilitySlot previous = kFacilities.at(index).previous;
    if (GameVar.SISUL_OWNED[index] || !CheckFloorCondition(index)) return;
    if (previous != kNoFacility && !GameVar.SISUL_OWNED[previous]) return ShowMsg("이전 시설을 먼저 구매하세요");
    // Payment is the last condition, so that no refusal above costs coins.
    if (!pay_coins(sisul_price(index))) return;

    sisul_manager& placer = *sisul_manager::Instance;
    placer.BuySisul(index);
    GameVar.selected_index_sisul = index;
    // The arrival runs as a routine of the placer, not of this panel, which is about to close.
    placer.PlayBuildSequence(placer.sisulList[index]);
    // The pick of the ability brings the bar back.
    aUIManager->Set_hadan_btn_ground(false);
    aUIManager->pop_all_x_2();
}

}  // namespace pier
