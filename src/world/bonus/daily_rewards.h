// The daily ladder of six ruby rewards: the manager that knows the day, its cells and its window.
#pragma once

#include <vector>

#include "engine/event.h"
#include "engine/object.h"
#include "engine/services/wall_clock.h"

namespace pier {

class Image;
class Text;

// Days are Korean ones, and a new one is noticed only when the scene is loaded.
class DailyRewardManager : public Component {
public:
    static inline Handle<DailyRewardManager> Instance;

    std::vector<int> rewards{10, 15, 20, 25, 30, 40};
    // Raised once, when the day is known.
    Event<> OnTimeReady;

    int maxStep() const { return static_cast<int>(rewards.size()); }
    // The steps taken today.
    int CurrentStep() const { return step_; }
    bool IsTimeReady() const { return is_time_ready_; }
    int GetReward(int index) const { return index >= 0 && index < maxStep() ? rewards[index] : 0; }
    bool CanClaim() const { return is_time_ready_ && step_ < maxStep(); }
    // Takes the next step and gives its rubies, or 0. The caller pays them and saves within the same frame.
    int ClaimReward();

private:
    void on_create() override;
    Routine determine_day();
    void begin_day(UtcTime korean_time);

    int step_ = 0;
    bool is_time_ready_ = false;
};

class DailyRewardItemUI : public Component {
public:
    Handle<Object> root, btn, arrow;
    Handle<Image> img;
    Handle<Text> rewardTxt;
    Color activeColor = kWhite;
    Color dimColor = Color::bytes(120, 120, 120);

    void SetReward(int amount);
    void SetActive() { show(true); }
    void SetLocked() { show(false); }
    void SetDone() { root->set_active(false); }

private:
    void show(bool is_current);
};

class pop_ads_jewel : public Component {
public:
    std::vector<Handle<DailyRewardItemUI>> items;
    Handle<Object> end_txt_obj;

    void OnClickReward(int index);
    void Refresh();

private:
    void on_enable() override { Refresh(); }
};

}  // namespace pier
