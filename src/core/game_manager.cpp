/*
 * Keeps the game's regular work going: a save every minute, a countdown every second and the
 * charging of the proficiency timers every frame. The figures live in the shared GameVar, while
 * time stamps go to the store as text. Leaving the game stamps the time and saves, and coming back
 * starts the check for offline earnings.
 */
#include "core/game_manager.h"

#include <algorithm>

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "core/stored_time.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/services/services.h"

namespace pier {
namespace {

constexpr float kAutosaveSeconds = 60;

void store_now_under(std::string_view key) {
    services.store->set_string(key, serialise_time(services.clock->utc_now()));
}

// A full timer stays at the maximum, however many seconds are added.
void charge_proficiency_timers(float seconds) {
    for (float& timer : GameVar.upgradeTimers) timer = std::min(timer + seconds, GameVar.man_detail_skill_max_time);
}

void count_down(int& seconds) {
    if (seconds > 0) --seconds;
}

}  // namespace

GameManager& GameManager::GetInstance() {
    if (!instance) instance = find_first<GameManager>();
    if (!instance) instance = stage().scene().add_child("GameManager").add<GameManager>();
    return *instance;
}

void GameManager::on_start() {
    const auto now = static_cast<float>(game_time());
    charge_proficiency_timers(now - GameVar.lastUpdateTime);
    GameVar.lastUpdateTime = now;
    call_every(1, 1, &GameManager::UpdateBuffTimers);
}

void GameManager::UpdateBuffTimers() {
    count_down(GameVar.remain_time_pearl);
    GameVar.isPearlAuto = true;
    // The boost is set before its time is counted down, so the tick that uses up the last second
    // still has it.
    GameVar.isPowerBoost = GameVar.remain_time_power > 0 ? 3 : 2;
    count_down(GameVar.remain_time_power);
    count_down(GameVar.wait_time_pearl);
}

void GameManager::late_step() {
    saveTimer += frame_time();
    if (saveTimer >= kAutosaveSeconds) {
        AutoSaveTime();
        GameVar.Save();
        saveTimer = 0;
    }
    charge_proficiency_timers(frame_time());
    // The key reports being held, not pressed, so the check for an open window keeps the sound
    // from repeating in every frame.
    if (input.is_back_held() && ExitPop && !ExitPop->is_active()) {
        play("button");
        ShowExitPop();
    }
}

void GameManager::ShowExitPop() {
    if (ExitPop) ExitPop->set_active(true);
}

void GameManager::Exit() {
    play("button");
    start_routine(save_and_quit());
}

Routine GameManager::save_and_quit() {
    GameVar.Save();
    services.store->set_string("end_time", local_time_text(services.clock->local_now()));
    co_await NextFrame();
    request_quit();
}

void GameManager::AutoSaveTime() {
    store_now_under("LastPlayTime");
}

// Flushes the store itself, which AutoSaveTime leaves to others.
void GameManager::SaveLastExitTime() {
    store_now_under("LastExitTime");
    services.store->flush();
}

// Shared by pause and quit. Both stamps are set before SaveOnLeaving runs.
void GameManager::save_on_leaving() {
    AutoSaveTime();
    store_now_under("LastRewardTime");
    GameVar.SaveOnLeaving();
}

// Until the title is finished, a return to the game starts no reward check.
void GameManager::on_application_pause(bool paused) {
    if (paused) {
        save_on_leaving();
    } else if (isTitleFinished) {
        start_routine(GetServerTimeAndCheckReward());
    }
}

// Losing the focus saves the game but sets no time stamp.
void GameManager::on_application_focus(bool focused) {
    if (!focused) GameVar.Save();
}

void GameManager::on_application_quit() {
    save_on_leaving();
}

}  // namespace pier
