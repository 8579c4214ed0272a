/*
 * Builds screens in three layers, each starting from the one before: a hidden object on the
 * canvas, the same with a shade that takes touches, and a window with its paper, ribbon and body.
 * Nothing is shown here; whoever holds the root activates it. The shade and the paper animate by
 * the seconds that their Motion hands them.
 */
#include "scene/kit/windows.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/ease.h"

namespace pier {

Object& add_screen(GameScene& scene, std::string name, int order) {
    Object& screen = add_box(scene.canvas, kScreenSize, std::move(name));
    screen.order = order;
    screen.set_active(false);
    return screen;
}

Object& add_shaded_screen(GameScene& scene, std::string name, int order) {
    Object& screen = add_screen(scene, std::move(name), order);
    screen.blocks_pointer = true;
    screen.set_tag("UI");
    Object& shade = wear_skin(add_box(screen, kScreenSize, "shade"), "white", kShade).object();
    // Fades in quickly: from 0.3 the shade reaches full strength after 0.7 / 6, about 0.12
    // seconds.
    shade.add<Motion>([&shade](float seconds) { shade.alpha = clamp01(0.3f + seconds * 6); });
    return screen;
}

Window add_window(GameScene& scene, const WindowPlan& plan) {
    // Half of any height beyond this is taken off the position, which holds the top edge at 390
    // above the middle. A window 836 high moves down by 28: 418 - 28 = 390.
    constexpr float kTallestCentred = 780;
    Object& root = add_shaded_screen(scene, plan.name, plan.order);
    Object& frame = add_box(root, plan.size, "frame");
    // A tall window moves down, so that its ribbon stays clear of the currencies.
    frame.position.y = -std::max(plan.size.y - kTallestCentred, 0.0f) / 2;
    wear_skin(frame, "ui_window");
    pop_in(frame);
    Object& body = add_column(frame, kFillBoth, {.gap = 12, .padding = {22, 48, 22, 28}});

    // Leaves 55 of paper on either side until the cap is reached: 350 for a window 460 wide, 400
    // from 510 upwards.
    const float ribbon_width = std::min(plan.size.x - 110, 400.0f);
    Object& ribbon = add_row(frame, {ribbon_width, 56}, {.padding = {30, 4, 30, 12}}).pin(kTop, {0, -8});
    wear_skin(ribbon, "ui_ribbon");
    Text& title = add_caption(ribbon, plan.title_key, kFillBoth, outlined(26));

    if (plan.close.run) add_icon_button(frame, "ui_close", {52, 52}, plan.close).object().pin(kTopRight, {-15, -15});
    return {root, frame, body, title};
}

void pop_in(Object& object) {
    // Grows from 0.85 to full size in 0.2 seconds; OutBack overshoots a little before it settles.
    object.add<Motion>(
        [&object](float seconds) { object.squeeze = 0.85f + 0.15f * eased(Ease::OutBack, seconds / 0.2f); });
}

}  // namespace pier
