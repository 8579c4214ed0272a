// GameManager's offline earnings: how long the player was away, and what the fishers made meanwhile.
#include <fmt/chrono.h>

#include <algorithm>

#include "core/fx/feedback.h"
#include "core/game_manager.h"
#include "core/game_var.h"
#include "core/numbers.h"
#include "core/stored_time.h"
#include "core/web_clock.h"
#include "engine/log.h"
#include "engine/services/services.h"
#include "engine/stage.h"
#include "ui/hud/ui_manager.h"
#include "world/bonus/offline_window.h"

namespace pier {
namespace {

constexpr double kShortestAbsence = 600;
constexpr double kLongestAbsence = 21'600;
constexpr double kLongestPaidAbsence = 3'600;

// Adds up, for the active fishers, the catches in a minute times the money of one catch. A gage
// time of 6, money of 100, a hat bonus of 0.1 and no global bonus give 10 * 220 = 2200.
BigInt income_per_minute() {
    BigInt income;
    for (int slot = 0; slot < kFisherCount; ++slot) {
        if (!GameVar.active(slot)) continue;
        const std::size_t hat_level = GameVar.Fisher_Hat_LV[slot];
        // A level outside the bonus table counts as no bonus, a negative one too, since it turns
        // into a huge size_t.
        const float hat = hat_level < GameVar.HatMoneyBonus.size() ? GameVar.HatMoneyBonus[hat_level] : 0;
        const auto money = static_cast<float>(GameVar.GetFisherMoney(slot));
        const float per_catch = 2 * money * (1 + hat) * (1 + GameVar.GlobalMoneyBonus);
        income += BigInt::from_double(60 / GameVar.characterGageTimes[slot] * per_catch);
    }
    return income;
}

}  // namespace

Routine GameManager::GetServerTimeAndCheckReward() {
    // Turns away a second call while the first waits for its answer. Each branch below leads to
    // the reset at the end.
    if (std::exchange(isCheckingTime, true)) co_return;
    HeadReply reply;
    co_await ask_web_clock(&reply);
    if (!reply.ok) {
        toast("서버 실패");
        log_error("서버 시간 가져오기 실패: " + reply.error);
    } else if (!reply.date) {
        log_error("서버 시간 가져오기 실패: the answer has no readable date");
    } else {
        log_info(fmt::format("서버 시간 가져오기 성공: {:%F %T}", fmt::gmtime(reply.date->whole_seconds())));
        ProcessOfflineReward(*reply.date);
    }
    isCheckingTime = false;
}

void GameManager::ProcessOfflineReward(UtcTime server_time) {
    // Leaves the stored time alone, so a later call can still pay for the absence.
    if (!isTitleFinished) return;
    if (const auto since = deserialise_time(services.store->get_string("LastRewardTime"))) {
        const double elapsed = server_time.seconds_since(*since);
        if (elapsed > kShortestAbsence) GiveOfflineReward(std::min(elapsed, kLongestAbsence));
    }
    // Runs even when nothing was paid, so the next absence counts from here and an unreadable time
    // is replaced.
    SaveLastRewardTime(server_time);
}

void GameManager::GiveOfflineReward(double seconds) {
    const int minutes = floor_to_int(static_cast<float>(std::min(seconds, kLongestPaidAbsence) / 60));
    // Multiplied before dividing, so that less is lost to whole-number division. At 1200 a minute,
    // 30 minutes give 3000 and 60 give 4500.
    const BigInt reward = income_per_minute() * minutes / (minutes > 30 ? 16 : 12);
    if (reward <= 0 || !pop_bosang) return;
    pop_bosang->set_active(true);
    pop_bosang->get<pier::pop_bosang>()->set_bosang(minutes, reward);
}

void GameManager::SaveLastRewardTime(UtcTime time) {
    services.store->set_string("LastRewardTime", serialise_time(time));
    services.store->flush();
}

void GameManager::ClaimOfflineReward(const BigInt& amount) {
    // Added first, so that both the display and the save see the new sum.
    GameVar.COIN += amount;
    find_tagged<UIManager>("ui_manager")->SetCoin();
    GameVar.Save();
    log_info(amount.to_string() + " 보상 수령 완료 및 시간 갱신됨");
}

}  // namespace pier
