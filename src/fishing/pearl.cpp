/*
 * Runs a pearl from its appearance to its payment. A press, the collector's short wait and the
 * ten-second routine all end in CollectPearl, where isCollected lets the first one through. That
 * one sprays small pearls, pays through SpawnPlusOneText and destroys the pearl.
 */
#include "fishing/pearl.h"

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "ui/hud/ui_manager.h"
#include "ui/progress/missions.h"
#include "ui/story/tutorial.h"

namespace pier {
namespace {

constexpr int kSprayCount = 6;

bool is_tutorial_waiting() {
    return TutorialManager::is_at(TutorialManager::kTapPearl);
}

}  // namespace

void pearl::on_create() {
    aUIManager = find_tagged<UIManager>("ui_manager");
}

void pearl::on_start() {
    // The tutorial's pearl gets no timer, so it cannot vanish before the player has pressed it.
    if (!is_tutorial_waiting()) autoCollectCoroutine = start_routine(collect_later());
}

Routine pearl::collect_later() {
    co_await Seconds(10);
    CollectPearl(false);
}

void pearl::StartFloating() {
    float& y = object().position.y;
    tween_field(object(), y, y + 20, 1.5f).ease(Ease::InOutSine).loops(kForever, Loop::Yoyo);
}

void pearl::AwaitCollector() {
    if (!GameVar.isPearlAuto) return;
    sequence(object()).unscaled().wait(0.1f).on_complete([this] { AutoCollectImmediately(); });
}

void pearl::on_press() {
    // A pearl already taken must not raise isPearlTouching, or a tap that earned no pearl would be
    // swallowed.
    if (isCollected) return;
    isPearlTouching = true;
    CollectPearl(true);
    if (is_tutorial_waiting()) TutorialManager::Instance->NextStep();
}

void pearl::AutoCollectImmediately() {
    if (!is_tutorial_waiting()) CollectPearl(true);
}

void pearl::CollectPearl(bool isTouch) {
    if (std::exchange(isCollected, true)) return;
    stop_routine(autoCollectCoroutine);
    play("button_pop");
    SpawnSmallPearls();
    SpawnPlusOneText(GameVar.GetFisherPearl(ownerIndex, isTouch));
    object().destroy();
}

void pearl::SpawnSmallPearls() {
    for (int i = 0; i < kSprayCount; ++i) {
        Object& small = spawn(smallPearlPrefab, object().parent(), object().world_position());
        // The headings start at 90 and step by 60 up to 390, which closes the circle. With at most
        // 15 either way, two neighbours stay at least 30 degrees apart.
        const float heading = 90 + static_cast<float>(i) * 60 + random_float(-15, 15);
        tween_move_world(small, small.world_position() + direction(heading) * 70.0f, 0.5f);
        // The fade outlasts the 0.5 s flight, so the small pearl is destroyed only after it has
        // arrived.
        tween_alpha(small, 0, 0.7f).on_complete([&small] { small.destroy(); });
    }
}

void pearl::SpawnPlusOneText(int amount) {
    // Paying comes first, so that it never depends on the text.
    MissionManager::report("mission_jinju_1", amount);
    GameVar.PEARL += amount;
    if (aUIManager) aUIManager->SetPearl();

    Object* canvas = stage().find_named("Canvas");
    if (!canvas || !plusOneTextPrefab) return;
    Object& plus = spawn(plusOneTextPrefab, canvas, world_to_screen(object().world_position()));
    const Object* child = plus.find("txt (1)");
    if (Text* label = child ? child->get<Text>() : nullptr) label->set_text("+" + std::to_string(amount));
    // The text stands for half a second and fades for another half, then destroys itself.
    tween_alpha(plus, 0, 0.5f).delay(0.5f).on_complete([&plus] { plus.destroy(); });
}

}  // namespace pier
