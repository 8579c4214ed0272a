// The factory's floors and signboards, and the sequences in which they arrive.
#include "buildings/factory/factory_manager.h"

#include "buildings/factory/factory_outside.h"
#include "buildings/house/build_effect.h"
#include "core/fx/feedback.h"
#include "core/game_manager.h"
#include "core/game_var.h"
#include "engine/stage.h"
#include "ui/hud/ui_manager.h"
#include "world/camera/camera_controller.h"

namespace pier {
namespace {

// Heights, by floor: of the camera during the build, of the dust cloud, and of the camera on the delivery area and
// on the signboard.
struct FloorViews {
    float building, effect, cargo, signboard;
};
constexpr std::array<FloorViews, kFloorCount> kViews{{
    {171, -14, 267, 408},
    {421, 239, 466, 701},
    {724, 500, 726, 934},
    {978, 758, 964, 1152},
}};

std::string signboard_name(int floor) {
    return "fac_ganpan_" + std::to_string(floor);
}

}  // namespace

void factory_manager::on_create() {
    aUIManager = find_tagged<UIManager>("ui_manager");
    build_effect_obj = object().find("build_effect_obj");
    // The floors depend on saved progress, so they are set up when loading ends and not here.
    GameManager::GetInstance().aDataLoadEndEvent.subscribe(this, &factory_manager::set_data);
}

void factory_manager::set_data() {
    set_factory();
    set_f_ganpan();
    set_f_cargo();
}

Object& factory_manager::floor_object(int floor) const {
    // The floors are found by name, such as "2f_obj", so the names in the scene must keep this
    // pattern.
    return *object().find(std::to_string(floor) + "f_obj");
}

void factory_manager::set_factory() {
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        Object& storey = floor_object(floor);
        storey.set_active(GameVar.factory_built(floor));
        for (int table = 1; table <= 3; ++table) {
            storey.find("table_" + std::to_string(floor) + "_" + std::to_string(table))
                ->set_active(GameVar.factory_level(floor) > table);
        }
        storey.find("cargo")->set_active(GameVar.client_won(floor));
    }
}

void factory_manager::invisible_f_ganpan() {
    for (Object* signboard : f_ganpan_obj_t->children()) signboard->set_active(false);
}

// A top floor without a client borrows the signboard of the floor below, raised onto the new roof.
void factory_manager::set_f_ganpan() {
    // All signboards are hidden first, so at most one is left showing.
    invisible_f_ganpan();
    int top = kFloorCount;
    while (top > 0 && !GameVar.factory_built(top)) --top;
    // If floor 3 is the highest built, its client brings up "fac_ganpan_3"; without that client,
    // "fac_ganpan_2_up" appears. With no floor, or only a first floor without a client, no
    // signboard is shown.
    if (IsFactoryPassed(top)) {
        f_ganpan_obj_t->find(signboard_name(top))->set_active(true);
    } else if (top > 1) {
        f_ganpan_obj_t->find(signboard_name(top - 1) + "_up")->set_active(true);
    }
}

void factory_manager::add_floor() {
    // Picks the lowest floor not marked as built, and does nothing when all are. The call must
    // therefore come before the new floor is marked, or the one above it would be raised.
    int floor = 1;
    while (floor <= kFloorCount && GameVar.factory_built(floor)) ++floor;
    if (floor <= kFloorCount) start_routine(build_floor(floor));
}

Routine factory_manager::build_floor(int floor) {
    const FloorViews& views = kViews[floor - 1];
    invisible_f_ganpan();
    cam->MoveToPosition(589, views.building, 1);
    co_await Seconds(0.15f);

    build_effect_obj->set_active(true);
    // The class is written with its namespace because the member of the same name hides it here.
    build_effect_obj->get<pier::build_effect_obj>()->set_sort("factory");
    build_effect_obj->position = {108, views.effect};
    // The dust cloud plays for 2.5 seconds before the floor appears.
    co_await Seconds(2.5f);

    floor_object(floor).set_active(true);
    floor_object(floor).get<factory_outside>()->PlayBuildAnimation();
    aUIManager->Set_hadan_btn_ground(true);
    play("pang");
    toast(std::to_string(floor) + tr("층 공사 완료"));
    // This goes by GameVar and not by what is on show, so the new floor counts as the top only if
    // it is marked as built by now.
    set_f_ganpan();
    // Only the first floor is followed by a dialogue, and F_1 chooses which.
    if (floor != 1) co_return;

    co_await Seconds(1.5f);
    aUIManager->show_dialog(GameVar.F_1 ? 1003 : 1004);
}

void factory_manager::show_cargo(int floor) {
    // The range is checked here because the routine uses the floor as an index into kViews without
    // a test of its own.
    if (floor >= 1 && floor <= kFloorCount) start_routine(open_delivery_area(floor));
}

Routine factory_manager::open_delivery_area(int floor) {
    const FloorViews& views = kViews[floor - 1];
    // The old signboard is hidden first, so that the floor's own can drop in alone at the end of
    // the sequence.
    invisible_f_ganpan();
    cam->MoveToPosition(928, views.cargo, 1.3f);
    co_await Seconds(0.15f);

    Object& area = *floor_object(floor).find("cargo");
    area.set_active(true);
    area.get<factory_outside>()->PlayBuildAnimation();
    // Each half second lets the piece drop into view before the camera moves on or the notice
    // appears.
    co_await Seconds(0.5f);

    cam->MoveToPosition(653, views.signboard, 1.3f);
    co_await Seconds(0.15f);

    Object& signboard = *f_ganpan_obj_t->find(signboard_name(floor));
    signboard.set_active(true);
    signboard.get<DropIn>()->PlayBuildAnimation();
    co_await Seconds(0.5f);

    play("pang");
    toast(std::to_string(floor) + tr("층 납품시작"));
    // The signboard that has just dropped in may not be the one that stays. If floor 2 gains its
    // client while floor 3 is built without one, "fac_ganpan_2" gives way to "fac_ganpan_2_up".
    set_f_ganpan();
}

}  // namespace pier
