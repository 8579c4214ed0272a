/*
 * Takes each floor's row through paid fills, building and remodelling, and draws whichever stage
 * it has reached. The derived tab supplies the saved state, the fill prices and the actions that
 * carry out a build or a remodel. Since state_of returns references, a fill counted here changes
 * the saved state itself. The checks are made again on each tap, so they do not depend on which
 * buttons are visible.
 */
#include "buildings/house/floor_tab.h"

#include "buildings/payment.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "core/numbers.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/stage.h"
#include "ui/hud/ui_manager.h"

namespace pier {

void FloorTab::on_create() {
    aUIManager = find_tagged<UIManager>("ui_manager");
}

void FloorTab::RefreshUI() {
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        SetupFloor(floor);
        if (state_of(floor).built) SetupRemodel(floor);
    }
}

void FloorTab::SetupFloor(int floor) {
    const FloorState state = state_of(floor);
    floors[floor - 1].buildObj->set_active(!state.built);
    floors[floor - 1].remodelObj->set_active(state.built);
    if (state.built) return;
    // The cast keeps the fraction: 3 of 5 fills gives 0.6, where whole numbers would give 0.
    show_gauge(floor, static_cast<float>(state.fills) / MAX_FILL);
    show_next_fill(floor);
}

void FloorTab::show_next_fill(int floor) {
    const FloorData& row = floors[floor - 1];
    const int fills = state_of(floor).fills;
    const BigInt price = GetPrice(row.basePrice, fills);
    row.priceTxt->set_text(GameVar.GetGoldText(price));
    row.fillBtn->color = price_tint(stands_on_a_floor(floor) && GameVar.COIN >= price);
    row.fillBtn->object().set_active(fills < MAX_FILL);
    row.buildBtn->set_active(fills >= MAX_FILL);
}

void FloorTab::SetupRemodel(int floor) {
    const FloorData& row = floors[floor - 1];
    const int level = state_of(floor).level;
    // Levels start at 1 with no step done, so level 3 lights the first two images.
    for (int i = 0; i < std::ssize(row.lvImgs); ++i) row.lvImgs[i]->color = price_tint(i < level - 1);

    // With three steps the row is done at level 4.
    const bool is_done = level > remodel_steps();
    row.remodelBtn->object().set_active(!is_done);
    row.done_mark->set_active(is_done);
    if (is_done) return;
    const BigInt price = GetRemodelPrice(row.remodelBasePrice, level, floor);
    row.remodelPriceTxt->set_text(GameVar.GetGoldText(price));
    row.remodelBtn->color = price_tint(GameVar.COIN >= price);
}

void FloorTab::FillFloor(int floor) {
    if (!stands_on_a_floor(floor)) return refuse(std::to_string(floor - 1) + "층을 먼저 건축하세요");
    if (const std::string obstacle = fill_obstacle(floor); !obstacle.empty()) return refuse(obstacle);
    FillGauge(floor);
}

void FloorTab::FillGauge(int floor) {
    int& fills = state_of(floor).fills;
    // The full gauge is tested first, so no coins are taken for a sixth fill. The price uses the
    // count before this fill: the factory's third costs base + 2 * base / 2, twice the base.
    if (fills >= MAX_FILL || !pay_coins(GetPrice(floors[floor - 1].basePrice, fills))) return;
    play("get_jinju");
    ++fills;
    stop_routine(gaugeCoroutine);
    gaugeCoroutine = start_routine(GaugeAnim(floor, static_cast<float>(fills) / MAX_FILL));
    show_next_fill(floor);
}

void FloorTab::show_gauge(int floor, float fill) {
    floors[floor - 1].gaugeImg->fill = fill;
    floors[floor - 1].percentTxt->set_text(std::to_string(round_to_int(fill * 100)) + "%");
}

Routine FloorTab::GaugeAnim(int floor, float target) {
    // Starts from the fill on screen, so an animation cut short by the next fill goes on without a
    // jump.
    const float start = floors[floor - 1].gaugeImg->fill;
    for (float t = 0; t < 1;) {
        t += frame_time() * 6;
        show_gauge(floor, mix(start, target, t));
        co_await NextFrame();
    }
    // The last step can carry t past 1, so the exact target is written at the end.
    show_gauge(floor, target);
}

void FloorTab::BuildFloor(int floor) {
    const FloorState state = state_of(floor);
    // A floor that already stands is skipped, so a second tap cannot build it twice.
    if (state.fills >= MAX_FILL && !state.built) build(floor);
}

void FloorTab::RemodelFloor(int floor) {
    const int level = state_of(floor).level;
    // The price grows with floor and level: floor 2 at level 3 costs six times the base. The
    // derived Remodel does the charging, after its own checks.
    if (level <= remodel_steps()) Remodel(floor, GetRemodelPrice(floors[floor - 1].remodelBasePrice, level, floor));
}

bool FloorTab::require_facility(int slot, int dialogue) {
    if (GameVar.SISUL_OWNED[slot]) return true;
    play("fail");
    aUIManager->show_dialog(dialogue);
    return false;
}

void FloorTab::leave_for_the_site() {
    aUIManager->Set_hadan_btn_ground(false);
    aUIManager->pop_all_x_2();
}

}  // namespace pier
