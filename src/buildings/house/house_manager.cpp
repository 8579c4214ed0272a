// Keeps the look of the house, and the speed of its floors, in step with the game's state.
#include "buildings/house/house_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "fishing/fisher_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/camera/camera_controller.h"

namespace pier {

// The look is first set on aDataLoadEndEvent, because set_data reads floor levels, bucket levels
// and the signboard's stage from the game's data.
void house_manager::on_create() {
    afisherManager = find_tagged<fisher_manager>("fisher_manager");
    aUIManager = find_tagged<UIManager>("ui_manager");
    GameManager::GetInstance().aDataLoadEndEvent.subscribe(this, &house_manager::set_data);
}

void house_manager::set_data() {
    set_house();
    SetTongAll();
    UpdateGanpanPosition();
    show_signboard_stage();
    for (int floor = 1; floor <= kFloorCount; ++floor) apply_floor_speed(floor);
}

// Unbuilt floors are skipped, not hidden, so their objects stay as they were.
void house_manager::set_house() {
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        if (GameVar.house_built(floor)) show_floor(floor);
    }
}

void house_manager::show_floor(int floor) {
    // house_obj starts at index 0 while floors start at 1. The handle leads to the picture, so the
    // whole floor is switched on through its parent.
    Sprite& picture = *house_obj[floor - 1];
    picture.set_sprite(GetSprite("fish_house_" + std::to_string(GameVar.house_level(floor))));
    picture.object().parent()->set_active(true);
    if (floor == 1) jetty->set_active(false);
}

// The whole-house stages beyond the last step add no speed.
void house_manager::apply_floor_speed(int floor) {
    const auto& speeds = GameVar.remodeling_lv_adven_auto_up_per;
    // Level 1 means no step taken yet. Level 3 gives 2 steps and takes speeds[1]; a level beyond
    // the table is held at its last entry.
    const int steps = std::min<int>(GameVar.house_level(floor) - 1, speeds.size());
    // The entry replaces the floor's speed instead of multiplying it, so calling this again for
    // the same level changes nothing. With no steps the factor is 1.
    afisherManager->floor_speed(floor) = steps > 0 ? speeds[steps - 1] : 1;
    // Each step is worth 0.1 here: level 4 gives 3 steps and 0.3.
    if (floor == 1) afisherManager->floor1SkillBonus = static_cast<float>(steps) / 10;
}

// Searches downwards and stops at 1 even if nothing is built, so callers can use the result minus
// one as an index.
int house_manager::top_floor() {
    int floor = kFloorCount;
    while (floor > 1 && !GameVar.house_built(floor)) --floor;
    return floor;
}

void house_manager::SetTongAll() {
    for (int slot = 0; slot < std::ssize(tongList); ++slot) SetTongSprite(tongList[slot], slot);
}

void house_manager::SetTongSprite(Object* bucket, int slot) const {
    if (!bucket) return;
    // The bucket's place in tongList is also its index in Fisher_Tong_LV, so the two must keep the
    // same order. Level 0 hides the bucket.
    const int level = GameVar.Fisher_Tong_LV[slot];
    bucket->set_active(level > 0);
    if (auto* picture = bucket->get<Sprite>()) picture->set_sprite(GetSprite("tong_" + std::to_string(level)));
}

void house_manager::cam_force_move(float x, float y) {
    cam_force_move_and_zoom(x, y, 1);
}

void house_manager::cam_force_move_and_zoom(float x, float y, float zoom) {
    cam->MoveToPosition(x, y, zoom);
}

void house_manager::look_at_floor(int floor) {
    constexpr std::array<float, kFloorCount> kViewHeights{127, 387, 642, 870};
    cam_force_move(kHouseViewX, kViewHeights[floor - 1]);
}

}  // namespace pier
