/*
 * Sells rods and buckets and upgrades the signboard, with Gear supplying the counts and prices and
 * GameVar.GANPAN_LV the signboard's stage. Each time the panel is enabled, all texts and the
 * signboard's offer are drawn anew. A purchase pays first, then raises the counts, and only then
 * redraws, because prices, owned numbers and button tints are all worked out from the new state.
 */
#include "fishing/gear_shop.h"

#include "buildings/payment.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// The stages from the second on.
constexpr std::array kSignboardNames{"달구이 프린트천", "고급현수막", "삼나무 간판", "고급 강철판", "메카닉 전광판"};

bool has_last_signboard() {
    // Stage 1 has no name in the list, so five names make six stages: 5 still has a next one, 6 is
    // the last.
    return GameVar.GANPAN_LV > std::ssize(kSignboardNames);
}

}  // namespace

void pop_2::on_create() {
    aUIManager = find_tagged<UIManager>("ui_manager");
}

void pop_2::on_enable() {
    UpdatePriceTexts();
    UpdateOwnedTexts();
    CheckAllComplete();
}

// Pairs the nth ware of each type with its level, so that rod wares get levels 2 to 5 and bucket
// wares 1 to 4. The Gear passed on lives only for the loop, so a callback must not keep a
// reference to it.
void pop_2::for_each_ware(const std::function<void(const Ware&, const Gear&, int)>& show) {
    for (const ItemType type : kItemTypes) {
        const Gear gear = Gear::of(type);
        for (int n = 0; n < kGearLevelsOnSale; ++n) show(wares(type)[n], gear, gear.level_on_sale(n));
    }
}

void pop_2::UpdatePriceTexts() {
    for_each_ware([](const Ware& ware, const Gear& gear, int level) {
        ware.price->set_text(GameVar.GetGoldText(gear.price(level)));
    });
    // The tints compare the coins with the same prices, so they are renewed with them.
    UpdateButtonColors();
}

void pop_2::UpdateOwnedTexts() {
    for_each_ware([](const Ware& ware, const Gear& gear, int level) {
        ware.name->set_text(tr(gear.names[level]));
        // Owned means in the warehouse or in a fisher's hands: 2 in stock and 1 in use show as 3.
        ware.owned->set_text(tr("보유") + " : " + std::to_string(gear.stock[level] + gear.in_use(level)));
        ware.bonus->set_text("+" + std::to_string(gear.pearl_bonus[level]));
    });
}

void pop_2::UpdateButtonColors() {
    for_each_ware([this](const Ware& ware, const Gear& gear, int level) {
        ware.button->color = GameVar.COIN >= gear.price(level) ? canBuyColor : cantBuyColor;
    });
}

void pop_2::buy(ItemType type, int level, const Object& icon) {
    const Gear gear = Gear::of(type);
    // The price is taken before the purchase count rises, and a refused payment leaves everything
    // unchanged.
    if (!pay_coins(gear.price(level))) return;
    play("success");
    ++gear.stock[level];
    ++gear.bought[level];
    UpdateOwnedTexts();
    UpdatePriceTexts();
    CheckAllComplete();  // the signboard may be out of reach now
    // Turns the level back into a place among the wares: rod level 4 less the first level on sale,
    // 2, is index 2.
    PlayFlyEffect(wares(type)[level - gear.level_on_sale(0)].sprite, icon);
    log_info((type == ItemType::Rod ? "낚시대 " : "낚시통 ") + std::to_string(level) +
             " 구매, 현재 개수: " + std::to_string(gear.stock[level]));
}

void pop_2::PlayFlyEffect(const std::string& iconSprite, const Object& startPos) {
    constexpr float kFlight = 0.6f;
    Object& flier = spawn(flyPrefab, canvas, startPos.world_position());
    flier.get<Image>()->set_sprite(iconSprite);
    tween_jump_world(flier, warehouseIcon->world_position(), 150, 1, kFlight).ease(Ease::OutQuad);
    tween_rotate(flier, 360, kFlight);

    Object& door = *warehouseIcon;
    // The door's sequence waits out the flight, removes the flier and only then swells, as if the
    // item had dropped in.
    sequence(door)
        .unscaled()
        .wait(kFlight)
        .call([flier = Handle(&flier)] { flier->destroy(); })
        .append(tween_scale(door, 1.2f, 0.1f))
        .append(tween_scale(door, 1, 0.1f));
}

void pop_2::CheckAllComplete() {
    // Must return here at the last stage, since stage - 1 would run past both lists. At stage 1
    // the offer is the first name for 10,000,000.
    if (has_last_signboard()) return show_last_stage();
    const int stage = GameVar.GANPAN_LV;
    offer_next_stage("ganpan_", stage, kSignboardNames[stage - 1], total_remodeling_price[stage - 1]);
    bonus_txt->set_text("+" + std::to_string(UIManager::get_plus_jinju_for_ganpan() + 1));
}

void pop_2::total_remodeling() {
    // The stage is tested before the payment, so no coins are taken once the last signboard is up.
    if (has_last_signboard() || !pay_coins(total_remodeling_price_temp)) return;
    ++GameVar.GANPAN_LV;
    CheckAllComplete();
    aUIManager->Set_hadan_btn_ground(false);
    aUIManager->pop_select_ganpan_avil();
    aUIManager->pop_all_x_2();
}

}  // namespace pier
