// What shows the player the way: the tutorial's pointing hand and the goal banner.
#include "fishing/crew_panel.h"
#include "scene/builders.h"
#include "scene/kit/windows.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/goal_banner.h"
#include "ui/story/tutorial.h"

namespace pier {
namespace {

// The hand hovers 100 above its target, so the fingertip is drawn well below its origin. A window that opens over
// the lesson covers the hand until it closes.
void build_hand(Object& hand) {
    constexpr Vec2 kFingertip{0, -72};
    hand.order = kGuideOrder;
    Object& picture = add_sprite(hand, "ui_hand", kFingertip).object();
    picture.rotation = 180;
    picture.scale = {1.15f, 1.15f};
}

}  // namespace

void build_tutorial(GameScene& scene) {
    auto& tutorial = scene.add_manager<TutorialManager>("TutorialManager");
    tutorial.fingerPrefab = {"tutorial_hand", build_hand};
    tutorial.canvas = scene.canvas;
    scene.when_built([&scene, &tutorial] {
        tutorial.level_btn_obj = scene.the<pop_1>().level_button(0);
        tutorial.slot_btn_obj = scene.the<pop_1>().slot_button(0);
        tutorial.arrow_btn_obj = scene.the<UIManager>().hadan_btn_arrow_only_t->find("btn_arrow");
    });
}

void build_goal_banner(GameScene& scene) {
    Object& root = add_screen(scene, "game_mission_pop", kHudOrder + 20);
    auto& banner = root.add<GameMission>();

    // Over the sea, where it hides neither the fishers nor the toast that comes with it.
    Object& panel = add_row(root, {520, 156}, {.gap = 14, .padding = {24, 42, 24, 28}}).pin(kBottom, {0, 300});
    wear_skin(panel, "ui_window");
    add_picture(panel, "pic_goal", {136, 84});
    banner.mission_txt = add_label(panel, kFillBoth, flush_left(23));
    banner.panel = panel;

    Object& ribbon = add_column(panel, {250, 56}, {.padding = {28, 4, 28, 12}}).pin(kTop, {0, -4});
    wear_skin(ribbon, "ui_ribbon");
    add_caption(ribbon, "다음 목표", kFillBoth, outlined(24));

    scene.the<UIManager>().game_mission_pop = root;
}

}  // namespace pier
