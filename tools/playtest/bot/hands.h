// The bot's only way to touch the game, and the limits that keep its play human.
#pragma once

#include <deque>
#include <functional>

#include "engine/component.h"
#include "engine/frame_clock.h"
#include "playtest/playtest.h"

namespace pier::bot {

// Every operation throws std::runtime_error when it breaks a limit, or when the game has reported a defect.
class Hands {
public:
    static constexpr std::size_t kMostInputsASecond = 7;
    static constexpr std::size_t kMostAdvertisementsADay = 20;
    // Of all seconds played, once an hour has gone by.
    static constexpr double kLargestBusyShare = 0.25;

    explicit Hands(Playtest& game) : game_(game) {}

    // Called after every input and every wait.
    std::function<void()> on_time_passed = [] {};

    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to);
    void pinch(float pixels);
    void type(const std::string& text);
    void wait(double seconds);

    void launch();
    // Closes the game and lets the clock run on. That time is not play.
    void leave_for(double seconds);

    double seconds_played() const { return seconds_before_launch_ + (game_.is_running() ? frame_clock.real : 0); }
    bool may_watch_advertisement() const;

private:
    void perform(const std::function<void()>& input);
    void count_input();
    void count_advertisement();
    void look_back();

    Playtest& game_;
    double seconds_before_launch_ = 0;
    int busy_seconds_ = 0;
    std::deque<double> latest_inputs_;
    std::deque<UtcTime> latest_advertisements_;
    Handle<Component> advertisement_card_;
};

}  // namespace pier::bot
