// The two states of the automatic tap's switch.
#include "ui/hud/auto_tap_switch.h"

#include "core/fx/feedback.h"
#include "engine/graphics/sprite.h"
#include "engine/widgets/button.h"
#include "fishing/touch_gather.h"

namespace pier {

// Lets one button both start and stop the automatic tap. Each handler changes the state in `taps`
// and then calls `redraw`, which asks `taps` again instead of keeping a flag here, so the tint,
// the label and the button's next action agree.
void AutoTapSwitch::auto_touch_start() {
    play("button");
    taps->auto_touch_start();
    redraw();
}

void AutoTapSwitch::auto_touch_stop() {
    play("button");
    taps->auto_touch_stop();
    redraw();
}

void AutoTapSwitch::redraw() {
    const bool is_on = taps->is_auto_touching();
    button->action = is_on ? ACTION(*this, auto_touch_stop) : ACTION(*this, auto_touch_start);
    face->color = is_on ? on_tint : off_tint;
    state_txt->key = is_on ? "자동 켜짐" : "자동 꺼짐";
    state_txt->UpdateText();
}

}  // namespace pier
