// How the story and the hiring move the figures about.
#include "buildings/house/house_manager.h"
#include "core/game_var.h"
#include "fishing/figure.h"
#include "fishing/fisher_manager.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

constexpr float kFloorViewX = -16;
// Indexed by GetFloorIndex, which counts from 0 with three slots to a floor, so slot 7 gives index
// 2 and a view height of 642.
constexpr std::array<float, kFloorCount> kFloorViewY{127, 387, 642, 900};

// Null for an index that is neither a slot nor the mayor's.
kim* find_figure(const fisher_manager& manager, int index) {
    // The mayor has no entry in fishers, so his index must be caught before the array is touched.
    if (index == kMayorIndex) return manager.mayer->get<kim>();
    return is_slot(index) ? &figure_of(manager.fishers[index]) : nullptr;
}

}  // namespace

void fisher_manager::set_select_char(int index) {
    if (GameVar.select_char_index == kMayorIndex) {
        mayer->set_active(true);
        // He steps out of the car on every visit, not only on his first.
        mayer->get<kim>()->set_fisher_pos("first_come_friend");
    } else if (is_slot(index)) {
        fishers[index].characterObj->set_active(true);
    }
}

void fisher_manager::set_mayer_init() {
    mayer->set_active(false);
}

// Takes slots only; unlike the moving and the animating, it ignores the mayor's index. The gauge
// goes out of sight here and comes back in set_friend_fishing_start.
void fisher_manager::set_fisher_pos(int index, std::string_view ani_sort) {
    if (!is_slot(index)) return;
    fishers[index].gauge().set_active(false);
    // Slots 6 to 8, the third floor, face the other way from the rest. The main character keeps
    // whatever turn he has.
    if (index != 0) fishers[index].characterObj->turn_y = index >= 6 && index <= 8 ? 180 : 0;
    figure_of(fishers[index]).set_fisher_pos(ani_sort);
}

void fisher_manager::set_fisher_move_to_fihing_pos(int index, std::string_view where_pos) {
    if (kim* figure = find_figure(*this, index)) figure->MoveAtConstantSpeed(where_pos);
}

void fisher_manager::set_friend_fishing_start(int index) {
    if (index == 0 || !is_slot(index)) return;
    fishers[index].gauge().set_active(true);
    ahouse_manager->cam_force_move(kFloorViewX, kFloorViewY[GetFloorIndex(index)]);
    // Calls the figure's own set_fisher_pos rather than the manager's, which would hide the gauge
    // again and undo this turn on three of the four floors.
    fishers[index].characterObj->turn_y = 180;
    figure_of(fishers[index]).set_fisher_pos(fishing_point_name(index));
    aUIManager->Set_hadan_btn_ground(true);
}

void fisher_manager::PlayFisherAnimation(int index, std::string_view ani_sort, bool value) {
    kim* figure = find_figure(*this, index);
    // Only this one animation name has an effect; another name, or an index without a figure, is
    // passed over silently.
    if (figure && ani_sort == "fising_idle_to_stickman_idle") figure->fising_idle_to_stickman_idle(value);
}

}  // namespace pier
