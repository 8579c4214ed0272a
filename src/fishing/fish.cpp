/*
 * Takes a thrown fish from the top of its arc to its end. The physics step watches the vertical
 * speed and starts one routine when the rise turns into a fall; that routine switches the body off
 * and moves the fish by hand. With an icon to aim at, the fish flies there, is counted or bounces
 * off a full freezer, and goes back to the manager's pool. Without one it plays the trophy scene
 * and is destroyed.
 */
#include "fishing/fish.h"

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "fishing/fisher_manager.h"
#include "fishing/freezer_panel.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/dialogue_window.h"

namespace pier {
namespace {

constexpr float kFlightSpeed = 4000;
constexpr float kArrivalDistance = 50;
constexpr float kShrinkDistance = 500;
constexpr int kFullFreezerNotice = 1002;

// Scale is reset before the new punch, since a punch cut halfway would otherwise leave its swollen
// size as the next one's starting point.
void punch(Object& icon) {
    kill_tweens(icon);
    // That may have cut a red flash short.
    icon.get<Sprite>()->color = kWhite;
    icon.scale = {1, 1};
    tween_punch(icon, 0.2f, 0.2f, 15, 0.5f);
}

}  // namespace

void fish::on_create() {
    aUIManager = find_tagged<UIManager>("ui_manager");
    rb = object().get<Body>();
}

// Undoes what the last flight left on a pooled fish: a disabled body, a shrunken scale and a spent
// trigger. It zeroes the velocity, so the throw must be applied after it.
void fish::Init(Object* icon, fisher_manager& owner, const Template& prefab) {
    targetUI = icon;
    manager = owner;
    myPrefab = prefab;
    fallingTriggered = !icon;
    previousY = 0;
    rb->velocity = {};
    rb->spin = 0;
    rb->set_enabled(true);
    object().scale = {1, 1};
}

void fish::physics_step() {
    const float rise = rb->velocity.y;
    // Needs a rising step before the falling one: 12 followed by -4 triggers, while a fish that
    // has not been thrown yet, at 0 and 0, does not.
    if (!fallingTriggered && rise <= 0 && previousY > 0) {
        fallingTriggered = true;
        start_routine(MoveSequence());
    }
    previousY = rise;
}

Routine fish::MoveSequence() {
    co_await Seconds(0.5f);
    rb->velocity = {};
    // With the body left on, gravity would pull against the scripted flight.
    rb->set_enabled(false);
    if (!targetUI) {
        co_await present_trophy();
        co_return;
    }

    const Vec2 take_off_scale = object().scale;
    co_await fly_to_icon(take_off_scale);
    if (targetUI) punch(*targetUI);
    if (GameVar.storage_total_amount < GameVar.GetFreezerCapacity()) {
        store();
        if (targetUI) object().set_world_position(screen_to_world(targetUI->world_position()));
        object().scale = take_off_scale;
    } else {
        bounce_off();
        co_await Seconds(0.5f);
    }
    manager->ReturnFish(object(), myPrefab);
}

Routine fish::present_trophy() {
    if (Object* effect = object().find("effect")) effect->set_active(true);
    co_await RealSeconds(2);
    play("pang");
    aUIManager->pop_get_boss_show();
    object().destroy();
}

Routine fish::fly_to_icon(Vec2 take_off_scale) {
    while (targetUI) {
        // Worked out anew each frame, so the flight keeps its aim if the camera moves.
        const Vec2 target = screen_to_world(targetUI->world_position());
        const Vec2 here = object().world_position();
        const float left = distance(here, target);
        // Full size down to 500 away, half size at 250, about a tenth on arrival.
        if (fish_sort == 1) object().scale = take_off_scale * clamp01(left / kShrinkDistance);
        if (left < kArrivalDistance) break;
        // However long the frame, the step ends on the icon and not beyond it.
        object().set_world_position(move_towards(here, target, kFlightSpeed * frame_time()));
        co_await NextFrame();
    }
}

void fish::store() {
    // The bin and the total rise together or not at all; the display is refreshed either way.
    const bool has_bin = fish_size_sort >= 1 && fish_size_sort <= kFloorCount;
    if (has_bin && GameVar.freezer_accepts(fish_size_sort)) {
        ++GameVar.freezer_bin(fish_size_sort);
        ++GameVar.storage_total_amount;
    }
    aUIManager->SetStorage();
    if (StorageManager::Instance) StorageManager::Instance->PlayAddEffect(fish_size_sort);
}

void fish::bounce_off() {
    play("bt");
    // The notice must not replace a dialogue whose end something is waiting for: it keeps for the next lost fish.
    if (!GameVar.FIRST_STORAGE_fULL && !pop_convers::is_main_window_open()) {
        aUIManager->show_dialog(kFullFreezerNotice);
        GameVar.FIRST_STORAGE_fULL = true;
    }
    if (targetUI) tween_color(*targetUI->get<Sprite>(), kRed, 0.1f).loops(2, Loop::Yoyo);
    // Physics takes over again for the fall. fallingTriggered is still true, so this second arc
    // does not start another flight.
    rb->set_enabled(true);
    rb->velocity = {random_float(-5, 5), 10};
}

}  // namespace pier
