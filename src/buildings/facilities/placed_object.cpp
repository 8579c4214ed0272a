/*
 * When an object lands, this plays the build sound, starts a float bobbing, powers up the first
 * factory floor if the object is "wing_machine", and after 1.5 seconds offers the ability draw.
 */
#include "buildings/facilities/placed_object.h"

#include "buildings/facilities/facility_placer.h"
#include "core/fx/feedback.h"
#include "ui/hud/ui_manager.h"
#include "world/scenery/buoys.h"

namespace pier {

void sisulmul_outside::on_start() {
    aUIManager = find_tagged<UIManager>("ui_manager");
    asisul_manager = find_tagged<sisul_manager>("sisul_manager");
}

void sisulmul_outside::on_landed() {
    play("build");
    // A second landing within the 1.5 seconds adds no second call.
    if (!is_call_pending(&sisulmul_outside::show_avil_select)) call_after(1.5f, &sisulmul_outside::show_avil_select);
    if (bupyo* floating = object().get<bupyo>()) floating->set_enabled(true);
    if (object().name == "wing_machine") asisul_manager->factory_1f_power_on();
}

void sisulmul_outside::show_avil_select() {
    if (find_facility(object().name)) aUIManager->pop_select_sisul_avil();
}

}  // namespace pier
