// Building work on the house: a new floor, a remodel step, a whole-house stage.
#include "buildings/house/build_effect.h"
#include "buildings/house/house_manager.h"
#include "buildings/house/house_part.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "engine/tween.h"
#include "ui/hud/ui_manager.h"
#include "ui/progress/missions.h"
#include "ui/story/owed_choice.h"

namespace pier {
namespace {

constexpr int kNameTheCompanyDialogue = 5000;

// Where the camera looks and where the building effect appears, by floor less one.
struct Site {
    float view_height;
    Vec2 dust;
};

constexpr Site kSites[kFloorCount] = {{127, {158, -2.6f}}, {387, {158, 258}}, {642, {158, 515}}, {800, {158, 788}}};

struct RemodelStep {
    HousePartKind part;
    const char* message;
};

// By the floor's level before the step, less one.
constexpr RemodelStep kRemodelSteps[] = {
    {HousePartKind::badak_2, "바닥공사 완료"},
    {HousePartKind::nangan, "난간공사 완료"},
    {HousePartKind::flower, "인테리어공사 완료"},
    {HousePartKind::loof_2, "지붕공사 완료"},
};

void squash_and_stretch(Object& picture) {
    // Running tweens are stopped and the scale reset first; otherwise a new run would start from a
    // half-squashed picture. The three phases take 0.9 s together.
    kill_tweens(picture);
    picture.scale = {1, 1};
    sequence(picture)
        .append(tween_scale(picture, Vec2{0.8f, 1.2f}, 0.3f).ease(Ease::OutQuad))
        .append(tween_scale(picture, Vec2{1.2f, 0.8f}, 0.3f).ease(Ease::InOutQuad))
        .append(tween_scale(picture, 1, 0.3f).ease(Ease::OutElastic));
}

}  // namespace

void house_manager::fly_in(HousePartKind kind, int floor) {
    // The enum value serves as index into part_templates, part_pref and kHousePartNames alike, so
    // these must keep the enum's order.
    const auto index = static_cast<std::size_t>(kind);
    part_pref[index] = spawn(part_templates[index], nullptr, part_build_start_pos);
    // Builds the name that part_Set takes apart again: nangan for floor 2 becomes "2f_nangan".
    part_pref[index]->get<house_part>()->part_Set(std::to_string(floor) + "f_" + kHousePartNames[index]);
}

void house_manager::remove_parts() {
    for (Object* part : part_pref) {
        if (part) part->destroy();
    }
}

// Starts the building effect for the lowest unbuilt floor and does nothing when all stand. The
// floor isn't marked as built here: change_house does that, for the floor remembered in
// cunstruct_floor. Until then the active effect object makes is_at_work true.
void house_manager::add_floor() {
    int floor = 1;
    while (floor <= kFloorCount && GameVar.house_built(floor)) ++floor;
    if (floor > kFloorCount) return;

    cunstruct_floor = floor;
    const Site& site = kSites[floor - 1];
    cam_force_move(kHouseViewX, site.view_height);
    build_effect_obj->position = site.dust;
    build_effect_obj->set_active(true);
    build_effect_obj->get<pier::build_effect_obj>()->set_sort("floor");
}

void house_manager::change_house() {
    // Set before the parts fly, because UpdateGanpanPosition below finds the top floor from these
    // flags and would otherwise leave the signboard one floor too low.
    GameVar.house_built(cunstruct_floor) = true;
    aUIManager->SetNum();
    if (cunstruct_floor == 1) {
        MissionManager::report("mission_build_1f");
        note_owed_choice(OwedChoice::CompanyName);
    }
    // Keeping the id lets is_at_work report the flight of the parts as work too.
    works_ = start_routine(first_house_each_floor(cunstruct_floor));
    aUIManager->set_complete();
    UpdateGanpanPosition();
}

// Base, walls and roof set off at 0, 0.5 and 1 s, and the finished picture replaces them at 2 s.
// The last second gives the roof time to arrive: at 5000 units a second it can cover 5000.
Routine house_manager::first_house_each_floor(int f) {
    fly_in(HousePartKind::badak_1, f);
    co_await Seconds(0.5f);
    fly_in(HousePartKind::gidung, f);
    co_await Seconds(0.5f);
    fly_in(HousePartKind::loof_1, f);
    co_await Seconds(1);

    play("pang");
    toast(std::to_string(f) + tr("층 공사 완료"));
    show_floor(f);
    remove_parts();
    floor_finished.raise(f);
    if (f == 1) {
        // The bar comes back once the company has its name.
        call_after(1.54f, &house_manager::show_dialog_ganpan);
    } else {
        aUIManager->Set_hadan_btn_ground(true);
    }
    UpdateGanpanPosition();
}

void house_manager::show_dialog_ganpan() {
    aUIManager->show_dialog(kNameTheCompanyDialogue);
}

void house_manager::remodeling_start(int aa) {
    works_ = start_routine(house_part_add(aa));
}

Routine house_manager::house_part_add(int floor) {
    // The level is read once, before the first wait, so the step shown and the level granted
    // belong together.
    const int level = GameVar.house_level(floor);
    // Levels 1 to 4 each have a step. At level 5 or more the routine ends at once.
    if (level > std::ssize(kRemodelSteps)) co_return;
    // The upgrade is registered before the first wait and delivered after the part has landed. It
    // writes a fixed level instead of adding one, so running it twice would give the same level.
    remodel_.begin([this, floor, level] {
        GameVar.house_level(floor) = level + 1;
        apply_floor_speed(floor);
    });

    // Level 2 picks the second entry, nangan.
    const RemodelStep& step = kRemodelSteps[level - 1];
    look_at_floor(floor);
    fly_in(step.part, floor);
    co_await Seconds(1);

    play("success");
    toast(tr(step.message));
    remodel_.deliver();
    remove_parts();
    aUIManager->set_complete();
    aUIManager->Set_hadan_btn_ground(true);
    // Follows deliver(), because the picture is chosen by the floor's level.
    set_house();
    floor_finished.raise(floor);
}

void house_manager::all_remodeling_start() {
    works_ = start_routine(all_remodeling_co());
}

Routine house_manager::all_remodeling_co() {
    // The targets are fixed before any level changes: four floors at 5 give 6, 6, 6, 6. Both the
    // purchase and the loop below write these same numbers, so a floor can't be raised twice by
    // one order.
    std::array<int, kFloorCount> new_levels;
    for (int floor = 1; floor <= kFloorCount; ++floor) new_levels[floor - 1] = GameVar.house_level(floor) + 1;
    remodel_.begin([new_levels] {
        for (int floor = 1; floor <= kFloorCount; ++floor) GameVar.house_level(floor) = new_levels[floor - 1];
        // The pearl bonus is recalculated once all four floors have their new level.
        GameVar.UpdateGlobalPearlBonus();
    });

    for (int floor = 1; floor <= kFloorCount; ++floor) {
        // Waits only between floors, so the fourth changes 3 s after the first.
        if (floor > 1) co_await Seconds(1);
        look_at_floor(floor);
        play("build_boing");
        squash_and_stretch(house_obj[floor - 1]->object());
        // Must come before show_floor, which builds the picture's name from the level: 6 gives
        // "fish_house_6".
        GameVar.house_level(floor) = new_levels[floor - 1];
        // This floor alone: after a pause the ones above have their level already, and still change in turn.
        show_floor(floor);
        floor_finished.raise(floor);
    }
    remodel_.deliver();
    aUIManager->set_complete();
    aUIManager->Set_hadan_btn_ground(true);
}

}  // namespace pier
