/*
 * Sells the required facilities in a fixed chain and shows how far the player has come. Opening
 * the tab redraws the rows from GameVar.SISUL_OWNED and scrolls to the first facility still to
 * buy. A purchase passes its checks in buy, is recorded in SISUL_OWNED, and is then shown in the
 * world by place. Rows, buttons and kRequiredFacilities share one index, while SISUL_OWNED goes by
 * the facility's slot, so the two must not be mixed.
 */
#include "buildings/facilities/required_facilities.h"

#include <fmt/format.h>

#include "buildings/facilities/facility_placer.h"
#include "buildings/house/house_manager.h"
#include "buildings/payment.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/tween.h"
#include "engine/widgets/scroll_list.h"
#include "ui/hud/ui_manager.h"
#include "world/camera/camera_controller.h"
#include "world/scenery/buoys.h"
#include "world/sea/backdrop.h"

namespace pier {
namespace {

bool is_owned(std::size_t index) {
    return GameVar.SISUL_OWNED[kRequiredFacilities[index].slot];
}

// From the start of the chain up to its first gap.
std::size_t count_owned() {
    // A facility owned beyond a gap does not count: with the first, second and fourth owned, the
    // result is 2.
    std::size_t count = 0;
    while (count < kRequiredFacilities.size() && is_owned(count)) ++count;
    return count;
}

}  // namespace

void pop_4_bupyo::on_enable() {
    count_sisul();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const BigInt price = kRequiredFacilities[i].price;
        const bool owned = is_owned(i);
        item.price_txt->set_text(GameVar.GetGoldText(price));
        item.btn_obj->get<Image>()->color = price_tint(GameVar.COIN >= price);
        item.btn_obj->set_active(!owned);
        item.owned_obj->set_active(owned);
        item.img->color = owned ? show : siluet;
        if (owned) item.bg_img->color = buy_bg;
    }
    // With the whole chain owned, count_owned equals items.size(), and there is no row to scroll
    // to.
    if (const std::size_t next = count_owned(); next < items.size()) {
        const Object& row = items[next].bg_img->object();
        // The rows were just switched and filled, so the layout is brought up to date before the
        // scroll position is taken from it.
        arrange_layouts();
        row.get_above<ScrollList>()->scroll_to(row);
    }
}

void pop_4_bupyo::count_sisul() {
    const std::size_t owned = count_owned();
    sisul_num_txt->set_text(fmt::format("{} {}/{}", tr("의무시설물"), owned, items.size()));
    // Both sides are cast because a whole-number division would leave the bar at 0 until the last
    // purchase; 3 of 6 gives 0.5.
    progress->fill = static_cast<float>(owned) / static_cast<float>(items.size());
}

void pop_4_bupyo::buy(std::size_t index) {
    const RequiredFacility& facility = kRequiredFacilities[index];
    // The button can still be hit while the panel slides away.
    if (is_owned(index)) return;
    // A factory_floor of 0 means that the facility needs no factory floor.
    if (facility.factory_floor && !GameVar.factory_built(facility.factory_floor)) {
        return refuse(facility.missing_floor_key);
    }
    if (index > 0 && !is_owned(index - 1)) return refuse("이전 시설을 먼저 구매하세요");
    // Payment is the last check, so none of the refusals above can follow a charge.
    if (!pay_coins(facility.price)) return;

    GameVar.SISUL_OWNED[facility.slot] = true;
    play("success");
    toast(tr("설치완료"));
    // place must run before the camera move below, because it kills the tweens on the camera and
    // would stop that move too.
    place(facility.slot);
    ahouse_manager->cam_force_move_and_zoom(facility.view.x, facility.view.y, 1.3f);
    aUIManager->pop_all_x_2();
}

void pop_4_bupyo::place(FacilitySlot slot) {
    // The blimp is not in a build sequence: the fisher object shows it, and no camera tween needs
    // to be killed.
    if (slot == kBlimpSlot) return afish_obj->set_fly_sheep();
    sisul_manager& placer = *sisul_manager::Instance;
    Object& placed = *placer.sisulList[slot];
    // It begins to bob when it has landed.
    if (bupyo* floating = placed.get<bupyo>()) floating->set_enabled(false);
    placer.PlayBuildSequence(&placed);
    // These are too big for the close-up that the sequence has begun, which would override the wider view.
    kill_tweens(placer.cam->object());
}

}  // namespace pier
