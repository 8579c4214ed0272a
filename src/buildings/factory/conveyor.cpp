// A packed fish's way: into boxes, along the belt, and onto the cargo stack or into nothing.
#include "buildings/factory/delivery_test.h"
#include "buildings/factory/factory_manager.h"
#include "buildings/factory/staff_manager.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "engine/random.h"
#include "fishing/fisher_manager.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/dialogue_window.h"

namespace pier {
namespace {

constexpr float kBoxHeight = 26.6f;
constexpr int kLostBoxDialogue = 1005;

int draw_box_count() {
    if (!GameVar.BOXUP_SYSTEM) return 1;
    const float draw = random_value();
    if (draw < GameVar.BOX_TRIPLE_CHANCE) return 3;
    return draw < GameVar.BOX_TRIPLE_CHANCE + GameVar.BOX_DOUBLE_CHANCE ? 2 : 1;
}

// The notice of a lost box never replaces another dialogue, or eats the seconds of a test or a fight: the next lost
// box will show it.
bool is_player_busy() {
    return pop_convers::is_main_window_open() || DeliveryTestPopup::isRunning || fisher_manager::Instance->isBossMode;
}

}  // namespace

void staff_manager::pack_fish(int index) {
    const int boxes = draw_box_count();
    if (!boxSpawnPoints[index]) return;
    const int floor = worker_floor(index);

    // Under its spawn point the stack is drawn with the belt, and hides with the factory.
    Object& stack = boxSpawnPoints[index]->add_child("BoxStack");
    for (int k = 0; k < boxes; ++k) {
        Object& box = spawn(boxPrefab, &stack);
        box.position = {0, kBoxHeight * static_cast<float>(k)};
        box.get_below<Sprite>()->set_sprite(packs[floor - 1]);
        if (DeliveryTestPopup::Instance) DeliveryTestPopup::Instance->AddCount(floor);
    }
    currentFishObjs[index]->destroy();
    staffs[index].packedAt = game_time();
    start_routine(convey(stack, floor, boxes));
}

Routine staff_manager::convey(Handle<Object> stack, int floor, int boxes) {
    const float belt_end = destroyX - stack->world_position().x;
    for (;;) {
        if (!stack) co_return;
        stack->position.x += boxMoveSpeed * frame_time();
        if (stack->position.x > belt_end) break;
        co_await NextFrame();
    }

    if (IsFactoryPassed(floor)) {
        for (int k = 0; k < boxes; ++k) factory_->AddCargo(floor);
    } else if (!GameVar.FIRST_BOX_DESTROY && !is_player_busy()) {
        aUIManager->show_dialog(kLostBoxDialogue);
        GameVar.FIRST_BOX_DESTROY = true;
    }
    stack->destroy();
}

}  // namespace pier
