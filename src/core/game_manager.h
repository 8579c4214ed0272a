// The game's heartbeat: autosave, timers, the back key, the saves on pause and quit, and the data-loaded event.
#pragma once

#include "core/big_int.h"
#include "engine/event.h"
#include "engine/object.h"
#include "engine/services/wall_clock.h"

namespace pier {

class GameManager : public Component {
public:
    // The scene's manager; a bare one is made when the scene has none.
    static GameManager& GetInstance();

    Handle<Object> ExitPop;
    Handle<Object> pop_bosang;  // the offline-earnings window
    bool isTitleFinished = false;

    // Raised once, after loading. Subscribe when created: each subscriber rebuilds its part of the world.
    Event<> aDataLoadEndEvent;
    void DataLoadEnd() { aDataLoadEndEvent.raise(); }
    void OnDataLoadEndEvent() { DataLoadEnd(); }

    Event<> aYumulByongEvent;
    void YumulByong() { aYumulByongEvent.raise(); }
    void OnYumulByongEvent() { YumulByong(); }
    void Init() {}

    void ShowExitPop();
    // Saves and quits.
    void Exit();
    void Pause() { set_time_scale(0); }
    void UnPause() { set_time_scale(1); }

    void AutoSaveTime();
    void SaveLastExitTime();

    // Offline earnings (offline_earnings.cpp). The check runs after the title and on each return to the foreground.
    Routine GetServerTimeAndCheckReward();
    void ProcessOfflineReward(UtcTime server_time);
    void GiveOfflineReward(double seconds);
    void SaveLastRewardTime(UtcTime time);
    void ClaimOfflineReward(const BigInt& amount);

private:
    void on_start() override;
    void late_step() override;
    void on_application_pause(bool paused) override;
    void on_application_focus(bool focused) override;
    void on_application_quit() override;

    void UpdateBuffTimers();
    void save_on_leaving();
    Routine save_and_quit();

    static inline Handle<GameManager> instance;
    float saveTimer = 0;
    bool isCheckingTime = false;
};

}  // namespace pier
