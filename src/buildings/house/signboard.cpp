/*
 * Places the signboard, gives it its name and picture, and plays the effect of its upgrade.
 * UpdateGanpanPosition keeps it on the top floor. set_ganpan remembers that position and starts
 * ShakeAndPop, which shakes the board around it, puts it back, changes the picture and lets off
 * fireworks before it reports the end.
 */
#include "buildings/house/signboard.h"

#include "buildings/house/house_manager.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "engine/random.h"
#include "fishing/fisher_manager.h"
#include "ui/dialogs/name_entry.h"
#include "ui/hud/ui_manager.h"

namespace pier {

void ganpan::on_create() {
    // With no name stored, the text stays as it was set up.
    if (!GameVar.ganpan_name.empty()) set_name(GameVar.ganpan_name);
}

void house_manager::UpdateGanpanPosition() {
    constexpr std::array<float, kFloorCount> kHeights{73, 337, 604, 869};
    ganpan_obj->set_active(GameVar.FLOOR_1F);
    // top_floor gives 1 even when no floor stands, so the index is valid while the board is
    // hidden.
    ganpan_obj->position = {232, kHeights[top_floor() - 1]};
}

Sprite& house_manager::signboard_picture() const {
    return *ganpan_obj->find("img")->get<Sprite>();
}

void house_manager::show_signboard_stage() {
    signboard_picture().set_sprite(GetSprite("ganpan_" + std::to_string(GameVar.GANPAN_LV)));
}

void house_manager::show_ganpan_name_input() {
    input_obj->set_active(true);
    input_obj->get<ComName>()->set_sort("ganpan");
}

void house_manager::show_ganpan(const std::string& g_name) {
    look_at_floor(1);
    ganpan_obj->set_active(true);
    ganpan_obj->get<ganpan>()->set_name(g_name);
}

void house_manager::set_ganpan() {
    originalPosition = ganpan_obj->position;
    start_routine(ShakeAndPop());
    look_at_floor(top_floor());
}

Routine house_manager::ShakeAndPop() {
    for (float elapsed = 0; elapsed < shakeDuration; elapsed += frame_time()) {
        // Each offset is taken from the stored position, not from the last frame's, so the board
        // can't drift. With the default magnitude of 0.05 it moves at most 4 units along either
        // axis.
        ganpan_obj->position = originalPosition + Vec2{random_float(-80, 80), random_float(-80, 80)} * shakeMagnitude;
        co_await NextFrame();
    }
    ganpan_obj->position = originalPosition;
    // The new picture appears only now, when the shaking is over.
    show_signboard_stage();

    constexpr int kFireworks = 10;
    const Vec2 base = signboard_picture().object().world_position();
    // Ten fireworks, 0.1 s apart, take 0.9 s. Without a template the loop is skipped and the steps
    // after it still run.
    for (int i = 0; explosionPrefab && i < kFireworks; ++i) {
        if (i > 0) co_await Seconds(0.1f);
        play("firework");
        spawn(explosionPrefab, nullptr, base + Vec2{random_float(-200, 200), random_float(-100, 50)});
    }

    aUIManager->Set_hadan_btn_ground(true);
    onChangeEffectFinished.raise();
    const int floor = GameVar.avil_adjust_floor;
    afisherManager->ApplyHeartToFloorWithEffect(floor, std::to_string(floor) + tr("층 진주 획득 능력 부여!"));
}

}  // namespace pier
