/*
 * Carries a car to its target with one eased tween, while each frame shakes the body and spins the
 * wheels. The end of the tween stops all motion and, a quarter of a second later, tells the
 * display hub.
 */
#include "world/sea/arrival_car.h"

#include "engine/stage.h"
#include "engine/tween.h"
#include "ui/hud/ui_manager.h"

namespace pier {

void car::on_start() {
    aUIManager = find_tagged<UIManager>("ui_manager");
    if (isMoving) tween_move_world(object(), targetPos, moveTime).ease(Ease::OutExpo).on_complete([this] { arrive(); });
}

void car::step() {
    if (!isMoving) return;
    const auto wave = [](float speed) { return static_cast<float>(std::sin(game_time() * speed)); };
    object().position.y += bodyShakeAmount * wave(bodyShakeSpeed);
    for (Object* wheel : {wheelLeft.get(), wheelRight.get()}) {
        if (!wheel) continue;
        wheel->rotation -= wheelRotateSpeed * frame_time();
        wheel->turn_x += shakeAmount * wave(shakeSpeed) * frame_time();
    }
}

void car::arrive() {
    isMoving = false;
    arrived = true;
    wheelRotateSpeed = 0;
    call_after(0.25f, [this] { aUIManager->f_car_arrive(); });
}

void car::StopCar() {
    arrived = true;
    isMoving = false;
    // Left alive, the tween would carry the car on to its target.
    kill_tweens(object());
}

}  // namespace pier
