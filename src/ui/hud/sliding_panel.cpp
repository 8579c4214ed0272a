// The entrance and the closing slide of the bottom panels.
#include "ui/hud/sliding_panel.h"

#include "engine/tween.h"

namespace pier {

void SlidingPanel::shut_down() {
    if (is_closing()) return;
    kill_tweens(object());  // the entrance may still be running
    slide_ = start_routine(MoveDown());
}

Routine SlidingPanel::MoveDown() {
    while (object().position.y > targetY) {
        object().position.y -= speed * frame_time();
        co_await NextFrame();
    }
    object().position.y = targetY;
    object().parent()->set_active(false);
}

void PanelEntrance::on_enable() {
    constexpr float kSeconds = 0.2f;
    object().position.y = mix(closed_y_, open_y_, 0.3f);
    tween_field(object(), object().position.y, open_y_, kSeconds).ease(Ease::OutCubic);
}

}  // namespace pier
