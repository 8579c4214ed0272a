/*
 * Keeps a ladder of ruby rewards that starts again with each new Korean day. On creation the
 * manager asks a web clock for the time, falls back on the device's, and then compares the day
 * with the stored one to restore or reset the step. Until that is done `IsTimeReady` is false and
 * the window neither draws nor pays. A tap on the current cell claims the step, pays the rubies,
 * saves and redraws.
 */
#include "world/bonus/daily_rewards.h"

#include <fmt/chrono.h>

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "core/stored_time.h"
#include "core/web_clock.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/log.h"
#include "engine/services/services.h"
#include "engine/stage.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

constexpr std::string_view KEY_DATE = "daily_date";
constexpr std::string_view KEY_STEP = "daily_step";
constexpr std::string_view KEY_LAST_TIME = "daily_last_time";
// Added to UTC before the date is taken, so the ladder's day turns at 15:00 UTC: 15:00 plus 9
// hours is 00:00 of the next date.
constexpr UtcTime kKoreanOffset = UtcTime::from_seconds(9 * 3600);

}  // namespace

void DailyRewardManager::on_create() {
    Instance = this;
    start_routine(determine_day());
}

Routine DailyRewardManager::determine_day() {
    HeadReply reply;
    co_await ask_web_clock(&reply);
    if (!reply.ok || !reply.date) {
        log_error("서버 시간 로드 실패, 기기 시간 사용");
        reply.date = services.clock->utc_now();
    }
    begin_day({reply.date->ticks + kKoreanOffset.ticks});
}

void DailyRewardManager::begin_day(UtcTime korean_time) {
    KeyValueStore& store = *services.store;
    const auto last_time = deserialise_time(store.get_string(KEY_LAST_TIME));
    if (last_time && korean_time.ticks < last_time->ticks) log_warning("시간 조작 감지!");

    const std::string day = fmt::format("{:%Y%m%d}", fmt::gmtime(korean_time.whole_seconds()));
    if (store.get_string(KEY_DATE) != day) {
        store.set_string(KEY_DATE, day);
        store.set_int(KEY_STEP, 0);
    }
    const int stored_step = store.get_int(KEY_STEP);
    // A step equal to `maxStep()` is valid and means that the whole ladder is taken. A stored
    // value outside 0 to `maxStep()` falls back to 0, so `step_` can't index past the rewards
    // after the check in `CanClaim`.
    step_ = stored_step >= 0 && stored_step <= maxStep() ? stored_step : 0;
    store.set_string(KEY_LAST_TIME, std::to_string(calendar_ticks(korean_time)));
    // The flag goes up before the event, so that a listener which checks `IsTimeReady` is not
    // turned back.
    is_time_ready_ = true;
    OnTimeReady.raise();
}

// Stores the new step before it moves `step_`. With `step_` at 2 it stores 3, returns
// `rewards[2]`, which is 20 by default, and leaves `step_` at 3.
int DailyRewardManager::ClaimReward() {
    if (!CanClaim()) return 0;
    services.store->set_int(KEY_STEP, step_ + 1);
    return rewards[step_++];
}

void DailyRewardItemUI::SetReward(int amount) {
    rewardTxt->set_text("x" + std::to_string(amount));
}

void DailyRewardItemUI::show(bool is_current) {
    // `SetDone` hides the root, so a cell that is open again after a reset has to be switched back
    // on here.
    root->set_active(true);
    img->color = is_current ? activeColor : dimColor;
    btn->set_active(is_current);
    if (arrow) arrow->set_active(is_current);
}

void pop_ads_jewel::OnClickReward(int index) {
    DailyRewardManager& ladder = *DailyRewardManager::Instance;
    if (!ladder.IsTimeReady()) return log_info("시간 정보를 불러오는 중입니다...");
    // Cells already taken and cells still locked fall out here. Once the ladder is finished, the
    // step lies past the last reward's index.
    if (index != ladder.CurrentStep()) return;
    const int amount = ladder.ClaimReward();
    if (amount <= 0) return;
    play("success");
    GameVar.JEWEL += amount;
    // The step is in the store already: the rubies must go into the same commit.
    GameVar.SaveOnLeaving();
    find_tagged<UIManager>("ui_manager")->SetJewel();
    toast(fmt::format("루비 {0} 획득!", amount));
    Refresh();
}

void pop_ads_jewel::Refresh() {
    const DailyRewardManager* ladder = DailyRewardManager::Instance;
    if (!ladder || !ladder->IsTimeReady()) return;
    end_txt_obj->set_active(ladder->CurrentStep() >= ladder->maxStep());
    for (int i = 0; DailyRewardItemUI * item : items) {
        item->SetReward(ladder->GetReward(i));
        if (i < ladder->CurrentStep()) {
            item->SetDone();
        } else if (i == ladder->CurrentStep()) {
            item->SetActive();
        } else {
            item->SetLocked();
        }
        ++i;
    }
}

}  // namespace pier
