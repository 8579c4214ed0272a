// The workers' cycle: take a fish, fill the gauge, pack, take the next.
#include "buildings/factory/staff_manager.h"

#include <algorithm>

#include "buildings/factory/factory_manager.h"
#include "core/game_manager.h"
#include "core/game_var.h"
#include "core/numbers.h"
#include "core/text/localization.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/tween.h"
#include "fishing/freezer_panel.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Both the wait between two gauge steps and the time added per step, so at a floor speed of 1 the
// gauge keeps real time: a full time of 10 takes 100 steps.
constexpr float kGaugeStep = 0.1f;
constexpr float kTapShare = 0.03f;

}  // namespace

void staff_manager::on_create() {
    aUIManager = find_tagged<UIManager>("ui_manager");
    factory_ = find_tagged<factory_manager>("factory_manager");
    GameManager::GetInstance().aDataLoadEndEvent.subscribe(this, &staff_manager::set_data);
}

// Waits for the load event because the hired flags and gauge times come from GameVar. Clearing
// prevActive makes set_char_orizin count each hired worker as new, so he draws a fish.
void staff_manager::set_data() {
    prevActive = {};
    currentFishObjs = {};
    set_char_orizin();
    for (int index = 0; index < kWorkerCount; ++index) {
        // Kept before a flash can change the alpha, since flash starts from this colour and
        // returns to it.
        staffs[index].originalColor = staffs[index].cooldownImg->color;
        start_routine(run_gauge(index));
    }
}

void staff_manager::set_char_orizin() {
    for (int index = 0; index < kWorkerCount; ++index) {
        const bool hired = IsStaffActive(index);
        staffs[index].characterObj->set_active(hired);
        // take_fish uses up a fish from the freezer, so it runs only when a worker turns from not
        // hired to hired.
        if (hired && !prevActive[index]) take_fish(index);
        prevActive[index] = hired;
    }
}

// The caller sets the hired flag first. The worker's gauge loop has been idling since set_data and
// moves once is_working holds.
void staff_manager::OnStaffHired(int index) {
    staffs.at(index).characterObj->set_active(true);
    take_fish(index);
    aUIManager->SetNum_fac();
}

bool staff_manager::IsStaffActive(int index) {
    return index >= 0 && index < kWorkerCount && GameVar.worker_hired(index);
}

bool staff_manager::IsFactoryPassed(int floor) {
    return factory_manager::IsFactoryPassed(floor);
}

bool staff_manager::is_working(int index) const {
    return IsStaffActive(index) && staffs[index].characterObj->is_active();
}

Routine staff_manager::run_gauge(int index) {
    StaffData& staff = staffs[index];
    for (;;) {
        // Read again on each pass, so a new level counts without restarting the loop.
        staff.totalGageTime = GameVar.GetStaffGageTime(index);
        if (is_working(index)) {
            staff.currentGageTime += floorSpeeds[worker_floor(index) - 1] * kGaugeStep;
            UpdateGageUI(index);
            co_await Seconds(kGaugeStep);
        } else {
            // Hands control back while the worker is idle; without it this endless loop would
            // never yield.
            co_await NextFrame();
        }
    }
}

void staff_manager::OnStaffTouched(int index) {
    // This also rejects an index out of range, so it must stay ahead of staffs[index].
    if (!is_working(index)) return;
    StaffData& staff = staffs[index];
    staff.currentGageTime += staff.totalGageTime * kTapShare;
    UpdateGageUI(index);
    stop_routine(staff.sparkleCoroutine);
    staff.sparkleCoroutine = start_routine(flash(index));
}

void staff_manager::UpdateGageUI(int index) {
    StaffData& staff = staffs[index];
    // Time beyond a full gauge is lost: at 9.9 of 10, a tap worth 0.3 gives 10, and the next round
    // starts from 0.
    staff.currentGageTime = std::min(staff.currentGageTime, staff.totalGageTime);
    staff.cooldownImg->fill = staff.prevFill = staff.currentGageTime / staff.totalGageTime;
    if (staff.currentGageTime < staff.totalGageTime) return;

    staff.currentGageTime = 0;
    if (currentFishObjs[index]) pack_fish(index);
    // Decided before take_fish lowers the bin: with one fish left he gets it and is not waiting,
    // while a later check would find the bin empty. Packing comes earlier still, because take_fish
    // replaces the fish on the table.
    staff.isWaitingFish = !HasFish(worker_floor(index));
    take_fish(index);
    show_bubble(index);
}

// The seconds to go change ten times a second, so they are written only when somebody looks, and written out afresh
// only when they have changed.
void staff_manager::pose() {
    for (StaffData& staff : staffs) {
        if (!staff.characterObj->is_active()) continue;
        // Uses the last drawn fill, because currentGageTime is already back at 0 when the gauge
        // has just filled. A fill of 0.25 with a full time of 10 leaves 7.5.
        const float seconds = staff.totalGageTime * (1 - staff.prevFill);
        if (staff.shownSeconds != seconds) {
            staff.shownSeconds = seconds;
            staff.shownSecondsText = format_number(seconds, "F1");
        }
        staff.gageTxt->set_text(staff.shownSecondsText + tr("초"));
    }
}

Routine staff_manager::flash(int index) {
    constexpr int kSteps = 5;
    constexpr float kFadeStep = 40.0f / 255;
    const StaffData& staff = staffs[index];
    Color color = staff.originalColor;
    // Five steps down and five up: an alpha of 1 falls to 55/255 and climbs back.
    for (int step = 0; step < 2 * kSteps; ++step) {
        color.a += step < kSteps ? -kFadeStep : kFadeStep;
        staff.cooldownImg->color = color;
        co_await Seconds(0.01f);
    }
    staff.cooldownImg->color = staff.originalColor;
}

// Pops the bubble up over a worker who waits for a fish, and hides it over one who does not.
void staff_manager::show_bubble(int index) {
    Object* bubble = staffs[index].speechBubble;
    if (!bubble) return;
    bubble->set_active(staffs[index].isWaitingFish);
    if (!bubble->is_active()) return;
    // A waiting worker pops his bubble again at every full gauge, so an earlier pop must not go on
    // writing the scale.
    kill_tweens(*bubble);
    bubble->scale = {0, 0};
    sequence(*bubble)
        .append(tween_scale(*bubble, 1, 0.25f).ease(Ease::OutBack))
        .append(tween_punch(*bubble, 0.15f, 0.2f, 8, 0.8f));
}

bool staff_manager::HasFish(int size_class) {
    return size_class >= 1 && size_class <= kFloorCount && GameVar.freezer_bin(size_class) > 0;
}

void staff_manager::ConsumeFish(int size_class) {
    if (!HasFish(size_class)) return;
    --GameVar.freezer_bin(size_class);
    --GameVar.storage_total_amount;
    aUIManager->SetStorage();
}

// Moves one fish from the freezer to the worker's table, if there is one of his size.
void staff_manager::take_fish(int index) {
    const int floor = worker_floor(index);
    if (!HasFish(floor)) return;
    ConsumeFish(floor);

    if (tablePoints[index]) {
        // The handle is about to be overwritten, and the old fish would stay on the table without
        // an owner.
        if (currentFishObjs[index]) currentFishObjs[index]->destroy();
        Object& fish = spawn(floor == 4   ? fishPrefab_cho
                             : floor == 3 ? fishPrefab_big
                                          : fishPrefab,
                             tablePoints[index]);
        currentFishObjs[index] = fish;
        fish.scale = {0, 0};
        tween_scale(fish, 1, 0.2f).ease(Ease::OutBack);
    }
    // The place is passed counting from 0: worker 7 stands on floor 3 at place 2, so this sends 3
    // and 1.
    if (StorageManager::Instance) StorageManager::Instance->PlayConsumeEffect(floor, worker_place(index) - 1);
}

}  // namespace pier
