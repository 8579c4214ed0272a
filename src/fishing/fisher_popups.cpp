// The pool of money popups, and the hearts that celebrate a floor's bonus.
#include "buildings/house/house_manager.h"
#include "core/fx/feedback.h"
#include "fishing/fisher_manager.h"
#include "fishing/money_popup.h"

namespace pier {
namespace {

// Both slots are included, so the loop over them must run up to and including last_slot.
struct HeartTarget {
    int first_slot, last_slot;
    float camera_y;
};
// By floor; floor 0 is the whole house.
constexpr HeartTarget kHeartTargets[] = {{0, 11, 387}, {0, 2, 127}, {3, 5, 387}, {6, 8, 642}, {9, 11, 900}};

}  // namespace

MoneyPopup& fisher_manager::ShowMoney(Object& parent, const BigInt& amount) {
    MoneyPopup& popup = GetPopup(parent);
    popup.object().set_active(true);
    popup.Show(amount, this);
    return popup;
}

MoneyPopup& fisher_manager::GetPopup(Object& parent) {
    // An idle popup stays under its last parent, and may have been destroyed with it.
    MoneyPopup* popup = nullptr;
    // The pop runs after each try, also after the one that succeeds, so the chosen popup leaves
    // the pool. With a destroyed popup, A and B queued, the first is dropped, A is taken and B
    // stays.
    for (; !popup && !pool.empty(); pool.pop_front()) popup = pool.front();
    if (!popup) popup = spawn(moneyPopupPrefab).get<MoneyPopup>();
    popup->object().set_parent(parent);
    // Set after the parent on every use, so a reused popup doesn't keep the place where it last
    // ended.
    popup->object().position = {0, -40};
    return *popup;
}

// The popup must come back only once per use: a second entry in the pool would hand the same popup
// to two callers.
void fisher_manager::ReturnPopup(MoneyPopup* popup) {
    if (!popup) return;
    popup->object().scale = {1, 1};
    popup->object().set_active(false);
    pool.emplace_back(popup);
}

void fisher_manager::ApplyHeartToFloorWithEffect(int floor, std::string message) {
    start_routine(ApplyHeartRoutine(floor, std::move(message)));
}

// The message is held by value because the routine goes on after its caller has returned.
Routine fisher_manager::ApplyHeartRoutine(int floor, std::string message) {
    co_await Seconds(0.01f);
    if (floor < 0 || floor >= std::ssize(kHeartTargets)) co_return;
    const HeartTarget target = kHeartTargets[floor];
    ahouse_manager->cam_force_move(-16, target.camera_y);

    co_await Seconds(0.5f);
    play("pearl");
    for (int slot = target.first_slot; slot <= target.last_slot; ++slot) {
        Object* figure = fishers[slot].characterObj;
        // The name given below is what this test finds, so a second celebration within the heart's
        // two seconds adds no second heart to a figure.
        if (!figure || figure->find("Heart")) continue;
        Object& heart = spawn(heartPrefab, figure);
        heart.name = "Heart";
        heart.position = {-45, 65};
        heart.destroy_after(2);
    }

    co_await Seconds(0.8f);
    play("success");
    toast(message);
}

}  // namespace pier
