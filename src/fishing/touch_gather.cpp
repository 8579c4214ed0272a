/*
 * Reads the first touch each step and sorts it into a camera drag or a tap. Began stores the
 * start, follow decides whether the finger has become a drag, and release counts what is left as a
 * tap and passes it to TouchHand. TouchHand serves the boss fight, or drops a tap that a pearl has
 * taken, or lets EarnCoin speed up the work. The automatic taps enter at TouchHand too.
 */
#include "fishing/touch_gather.h"

#include <algorithm>

#include "buildings/factory/staff_manager.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "core/numbers.h"
#include "engine/graphics/survey.h"
#include "engine/input.h"
#include "fishing/boss_tug.h"
#include "fishing/fisher_manager.h"
#include "fishing/pearl.h"
#include "fishing/tap_feedback.h"
#include "world/camera/camera_controller.h"

namespace pier {

void TouchGather::on_create() {
    afisher_manager = find_tagged<fisher_manager>("fisher_manager");
    astaff_manager = find_tagged<staff_manager>("staff_manager");
    // The flag is static and outlives this component, so one left over from before would swallow
    // the first tap.
    pearl::isPearlTouching = false;
}

void TouchGather::on_start() {
    touchEffectPool.fill(touchEffectPref, *uiCanvas, poolSize);
    touchTimePool.fill(touch_time, *uiCanvas, poolSize);
}

void TouchGather::step() {
    if (GameVar.POP_UP || !GameVar.SEE_STORY_START) return;
    // Tested before the touches, so that a run of quick taps also ends, and drags are freed, while
    // no finger is down.
    if (static_cast<float>(game_time() - lastTouchTime) > comboTimeLimit) {
        currentComboCount = 0;
        isComboMovingBlocked = false;
    }
    if (input.touches().empty()) {
        isDragging = false;
        return;
    }
    const Touch touch = input.touches().front();
    if (touch.phase == TouchPhase::Began) {
        // A finger that comes down on the interface is its business: it keeps the last start on the world.
        if (touch.began_over_interface) return;
        touchStartPos = touch.position;
        isDragging = false;
    } else if (touch.phase == TouchPhase::Moved) {
        follow(touch);
    } else if (touch.phase == TouchPhase::Ended) {
        release(touch);
    }
}

void TouchGather::follow(const Touch& touch) {
    if (isComboMovingBlocked) return;
    // Once a drag, the touch stays one even if the finger comes back to its start. With a
    // threshold of 60, a distance of exactly 60 is still a tap and 61 is a drag.
    isDragging = isDragging || distance(touchStartPos, touch.position) > dragThreshold;
    // A finger that slides off a list or a button is no tap any more, but it does not move the camera either.
    if (!isDragging || touch.began_over_interface) return;
    CameraVerticalDrag::main().DragMove(touch.delta.y);
    CameraVerticalDrag::main().DragMoveHorizontal(touch.delta.x);
}

void TouchGather::release(const Touch& touch) {
    // The exchange stands first so that isDragging is cleared however the touch ends. A drag or a
    // finger lifted over the interface does not count towards the combo.
    if (std::exchange(isDragging, false) || touch.over_interface || IsPointerOverUIWithTag()) return;
    lastTouchTime = game_time();
    // With a threshold of 3, the first two taps leave the camera alone; the third and each further
    // one in the run stop it. Drags stay blocked until the pause exceeds comboTimeLimit.
    if (++currentComboCount >= comboThreshold) {
        isComboMovingBlocked = true;
        CameraVerticalDrag::main().StopCameraImmediately();
    }
    TouchHand();
}

bool TouchGather::IsPointerOverUIWithTag() const {
    return std::ranges::any_of(interface_hits(input.pointer_position()),
                               [](Object* hit) { return hit->tag() == "UI"; });
}

void TouchGather::TouchHand() {
    if (afisher_manager->isBossMode) {
        play("pop");
        if (auto* tug = afisher_manager->boss_pan_obj->get_below<BossTugSystem>()) tug->OnTouch();
    } else if (!std::exchange(pearl::isPearlTouching, false)) {
        // Reached only when no pearl took the tap. The exchange has cleared the flag by then, so
        // one pearl costs one tap and the next tap earns again.
        EarnCoin();
    }
}

// One tap reaches every hired fisher and every hired worker. The effect and the label come from
// the pools and return there by themselves.
void TouchGather::EarnCoin() {
    GetTouchEffect().set_world_position(input.pointer_position());
    Object& label = GetTouchTime();
    label.set_world_position(input.pointer_position());
    label.get<rock>()->SetText("-" + format_number(GameVar.touch_gage_somo_sec) + tr("초"));

    for (int slot = 0; slot < kFisherCount; ++slot) {
        if (GameVar.hired(slot)) afisher_manager->OnCharacterTouched(slot);
    }
    for (int worker = 0; worker < kWorkerCount; ++worker) {
        if (GameVar.worker_hired(worker)) astaff_manager->OnStaffTouched(worker);
    }
}

void TouchGather::auto_touch_start() {
    // Calls TouchHand directly, past step and release, so these taps neither add to the combo nor
    // stop for an open popup.
    ensure_every(0.01f, 0.2f, &TouchGather::TouchHand);
}

void TouchGather::auto_touch_stop() {
    cancel_call(&TouchGather::TouchHand);
}

bool TouchGather::is_auto_touching() const {
    // The pending call is itself the record of the state; there is no flag to keep in step with
    // it.
    return is_call_pending(&TouchGather::TouchHand);
}

}  // namespace pier
