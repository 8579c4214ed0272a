/*
 * Lifts the popup by 40 units, lets it rest, fades it out and gives it back through SafeReturn.
 * Enabling also arms a call that reaches SafeReturn after 3 seconds, and isReturned turns the
 * later of the two arrivals into a no-op until the next Show.
 */
#include "fishing/money_popup.h"

#include "core/game_var.h"
#include "engine/graphics/text.h"
#include "fishing/fisher_manager.h"

namespace pier {

void MoneyPopup::on_enable() {
    cancel_calls();
    call_after(3, &MoneyPopup::ForceKill);
}

void MoneyPopup::on_disable() {
    stop_routines();
    cancel_calls();
}

void MoneyPopup::Show(const BigInt& amount, fisher_manager* owner) {
    manager = owner;
    isReturned = false;
    moneyText->set_text("+" + GameVar.GetGoldText_Short(amount));
    canvasGroup->alpha = 1;
    stop_routines();
    start_routine(MoveFade());
}

// Takes about 0.56 s to rise (1 / 1.8), 0.2 s to rest and 0.5 s to fade, about 1.3 s in all.
Routine MoneyPopup::MoveFade() {
    const Vec2 start = object().world_position();
    for (float t = 0; t < 1;) {
        t += frame_time() * 1.8f;
        object().set_world_position(mix(start, start + Vec2{0, 40}, t));
        co_await NextFrame();
    }
    co_await Seconds(0.2f);
    for (float fade = 0; fade < 1;) {
        fade += frame_time() * 2;
        canvasGroup->alpha = clamp01(1 - fade);
        co_await NextFrame();
    }
    SafeReturn();
}

void MoneyPopup::SafeReturn() {
    if (std::exchange(isReturned, true)) return;
    manager ? manager->ReturnPopup(this) : object().destroy();
}

}  // namespace pier
