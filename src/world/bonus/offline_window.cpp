/*
 * Counts the offline minutes and their reward up side by side, then offers to pay the reward once
 * or three times over. The chosen amount is noted in `in_flight_` before the coins fly, and
 * `credit` hands it over when they land or when the game is paused or quits, whichever comes
 * first. A new count-up may start while coins are still flying, and `openings_` lets the payment
 * notice that.
 */
#include "world/bonus/offline_window.h"

#include "core/fx/coin_flight.h"
#include "core/fx/feedback.h"
#include "core/game_manager.h"
#include "core/game_var.h"
#include "core/numbers.h"
#include "engine/animator.h"
#include "engine/graphics/text.h"
#include "engine/log.h"
#include "ui/hud/ui_manager.h"

namespace pier {

void pop_bosang::set_bosang(int minutes, const BigInt& reward) {
    _targetReward = reward;
    _minutes = minutes;
    second_txt->set_text("");
    reward_txt->set_text("0");
    // Longer absences count for longer, up to a limit: 0 minutes give 0.5 seconds, 60 give 0.85,
    // and 120 or more give 1.2.
    totalAnimTime = 0.5f + 0.7f * clamp01(static_cast<float>(minutes) / 120);
    timer = 0;
    is_counting_ = true;
    ++openings_;
    hide_buttons();
}

void pop_bosang::step() {
    // The test of `_minutes` also keeps the division below from dividing by zero.
    if (!is_counting_ || _minutes <= 0) return;
    timer += frame_time();
    const float progress = timer / totalAnimTime;
    if (progress >= 1) return finish();

    const int bun = floor_to_int(progress * static_cast<float>(_minutes));
    // Ticks when the count arrives at a new even minute, not on each frame that shows it.
    if (std::exchange(lastBun, bun) != bun && bun % 2 == 0) tick();
    second_txt->set_text(std::to_string(bun) + tr("분"));
    // Multiplies before dividing, since `bun / _minutes` would be cut to 0. With 90 minutes at
    // progress 0.4, `bun` is 36 and the text shows 36/90 of the reward.
    reward_txt->set_text(GameVar.GetGoldText(_targetReward * bun / _minutes));
}

void pop_bosang::tick() {
    if (game_time() - lastSoundTime <= soundInterval) return;
    play("ding");
    lastSoundTime = game_time();
}

// Writes the full values, because the last counted frame usually stops short of them. The plain
// button comes at once and the triple one 0.1 seconds later.
void pop_bosang::finish() {
    is_counting_ = false;
    second_txt->set_text(GetTimeString(_minutes) + "!");
    reward_txt->set_text(GameVar.GetGoldText(_targetReward));
    second_txt->object().get<Animator>()->play("embossing_once");
    btn_1->set_active(true);
    call_after(0.1f, &pop_bosang::show_triple_button);
}

void pop_bosang::hide_buttons() {
    // The second button may still be on its way: it must not appear beside a reward that is taken already.
    cancel_call(&pop_bosang::show_triple_button);
    btn_1->set_active(false);
    btn_2->set_active(false);
}

// With the Korean words, 45 gives "45분", 120 gives "2시간" and 135 gives "2시간 15분".
std::string pop_bosang::GetTimeString(int total_minutes) {
    if (total_minutes == 0) return tr("0분");
    const std::string hours = std::to_string(total_minutes / 60) + tr("시간");
    const std::string minutes = std::to_string(total_minutes % 60) + tr("분");
    if (total_minutes < 60) return minutes;
    return total_minutes % 60 == 0 ? hours : hours + " " + minutes;
}

void pop_bosang::btn_ok() {
    play("coin_drop");
    start_routine(pay(_targetReward, btn_1->world_position()));
}

void pop_bosang::get_ads_reward() {
    play("coin_drop");
    start_routine(pay(_targetReward * 3, btn_2->world_position()));
}

// The amount is taken by value: a new `set_bosang` may replace `_targetReward` while this routine
// is waiting for the coins.
Routine pop_bosang::pay(BigInt amount, Vec2 from) {
    const int opening = openings_;
    // Must come before the first wait, or a pause during the flight would find nothing to credit.
    in_flight_ += amount;
    hide_buttons();
    if (targetUI) {
        // Coins that are late do not hold up the credit.
        const CoinFlight flight{moneyPrefab, moneyCount, effectParent, from, targetUI->world_position(), 3};
        co_await fly_coins(*this, flight);
        play("success");
        toast(tr("돈 보상") + ": " + GameVar.GetGoldText(amount));
        credit();
        find_tagged<UIManager>("ui_manager")->show_big_mission();
    } else {
        log_error("targetUI is null");
        credit();
    }
    // A reward that came in while these coins flew still waits to be taken.
    if (opening == openings_) object().set_active(false);
}

// Empties `in_flight_` as it pays, so a second call adds nothing. If two payments are in flight,
// the first to land credits both and the other finds 0.
void pop_bosang::credit() {
    if (in_flight_ > 0) GameManager::GetInstance().ClaimOfflineReward(std::exchange(in_flight_, 0));
}

}  // namespace pier
