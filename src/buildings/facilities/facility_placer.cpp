/*
 * Shows the owned facilities in the world and stages the arrival of new ones. When loading ends,
 * set_data matches the objects to the ownership flags without animation. For a purchase, BuySisul
 * records the ownership and PlayBuildSequence separately reveals the object, so a caller needs
 * both. The power-on is a timed routine that ends in a dialog.
 */
#include "buildings/facilities/facility_placer.h"

#include "buildings/facilities/placed_object.h"
#include "buildings/house/house_manager.h"
#include "core/fx/feedback.h"
#include "core/game_manager.h"
#include "core/game_var.h"
#include "ui/hud/ui_manager.h"
#include "world/camera/camera_controller.h"
#include "world/scenery/spinners.h"

namespace pier {

void sisul_manager::on_create() {
    Instance = this;
    aUIManager = find_tagged<UIManager>("ui_manager");
    ahouse_manager = find_tagged<house_manager>("house_manager");
    GameManager::GetInstance().aDataLoadEndEvent.subscribe(this, &sisul_manager::set_data);
}

void sisul_manager::set_data() {
    for (FacilitySlot slot = 0; slot < kFacilitySlotCount; ++slot) {
        // The factory shows its tables by the levels of its floors.
        if (slot >= kFirstTableSlot && slot <= kLastTableSlot) continue;
        sisulList[slot]->set_active(GameVar.SISUL_OWNED[slot]);
    }
    // The belt needs both the power machine and the first factory floor, as either alone leaves
    // nothing to run.
    if (GameVar.SISUL_OWNED[kPowerMachineSlot] && GameVar.FACTORY_1F) start_rails();
}

void sisul_manager::BuySisul(FacilitySlot slot) {
    // A slot already owned returns early, so set_complete is not called twice for it. No coins are
    // taken here; payment is the caller's part.
    if (GameVar.SISUL_OWNED.at(slot)) return;
    GameVar.SISUL_OWNED[slot] = true;
    aUIManager->set_complete();
}

void sisul_manager::PlayBuildSequence(Object* obj) {
    start_routine(focus_and_drop(obj));
}

Routine sisul_manager::focus_and_drop(Handle<Object> obj) {
    constexpr float kCloseUp = 1.7f;
    cam->FocusWithZoom(obj.get(), kCloseUp, 0.6f);
    co_await Seconds(0.3f);
    // The far end of the factory is within the camera's range only now that it has zoomed in.
    const Facility* facility = find_facility(obj->name);
    if (facility && facility->site == Site::Factory) cam->MoveToTarget(obj, kCloseUp);
    // The object appears and is lifted to the top of its fall in the same step, after the camera
    // has had 0.3 seconds to turn.
    obj->set_active(true);
    obj->get<sisulmul_outside>()->PlayBuildAnimation();
}

void sisul_manager::factory_1f_power_on() {
    start_routine(wing_machine_logic());
}

// The camera leaves at 0.8 seconds, the sound and the belts start at 1.6 and the dialog opens at
// 2.8.
Routine sisul_manager::wing_machine_logic() {
    co_await Seconds(0.8f);
    ahouse_manager->cam_force_move_and_zoom(662, 283, 1.3f);
    co_await Seconds(0.8f);
    play("factory");
    start_rails();
    co_await Seconds(1.2f);
    aUIManager->show_dialog(1026);
}

void sisul_manager::start_rails() {
    rail_1f_other->set_active(true);
    railtop_1f_1->get<RotateIcon>()->set_enabled(true);
    railtop_1f_2->get<RotateIcon>()->set_enabled(true);
}

}  // namespace pier
