// The gift-box window.
#include "world/bonus/gift_box.h"

#include "scene/builders.h"
#include "scene/kit/decor.h"
#include "scene/kit/windows.h"
#include "ui/hud/ui_manager.h"

namespace pier {

// Builds the gift-box window, with turning rays behind two gift pictures whose objects go to the
// pop_box script, and a button that calls pop_box_get on the UIManager.
void build_gift_box(GameScene& scene) {
    auto& hub = scene.the<UIManager>();
    const Window window = add_window(scene, {.name = "pop_box", .title_key = "선물 상자", .size = {420, 440}});
    hub.pop_box = window.root;

    Object& display = add_box(window.body, kFillBoth);
    add_decor(display, "ui_rays", {{0, 0, 0.9f}}).tinted(kGold).moving(turn(20));
    auto& script = window.root.add<pop_box>();
    // Both pictures share place, scale and sway, so one can replace the other without a jump.
    script.t_1 = add_decor(display, "pic_gift_1", {{0, 0, 1.4f}}).moving(sway(5, 1.2f)).object();
    script.t_2 = add_decor(display, "pic_gift_2", {{0, 0, 1.4f}}).moving(sway(5, 1.2f)).object();
    add_text_button(window.body, "선물 열기", kAnswerSize, ACTION(hub, pop_box_get));
}

}  // namespace pier
