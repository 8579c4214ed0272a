// Animation as a function of time, worked out only for the frames that are drawn.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace pier {

// Sets the look of some objects for a moment of an animation. It is a mere look: see `Component::pose`.
using Pose = std::function<void(float seconds)>;

// One animation, played from its beginning each time the object is shown.
class Motion : public Component {
public:
    explicit Motion(Pose pose) : pose_(std::move(pose)) {}

    void restart() { since_ = game_time(); }

private:
    void on_enable() override { restart(); }
    void pose() override { pose_(static_cast<float>(game_time() - since_)); }

    Pose pose_;
    double since_ = 0;
};

// Several animations, of which flags choose one.
class Animator : public Component {
public:
    // The first state added is the one it begins in.
    void add_state(std::string name, Pose pose);
    // Asked whenever a flag changes: names the state that the flags call for.
    std::function<std::string_view(const Animator&)> choose_state;

    void set_flag(std::string_view name, bool value);
    bool flag(std::string_view name) const;

    // Plays a state from its beginning, whatever the flags say.
    void play(std::string_view state);
    std::string_view state() const;

    void set_speed(float speed);
    float speed() const { return speed_; }

private:
    struct State {
        std::string name;
        Pose pose;
    };

    void pose() override;
    double seconds_played() const { return played_before_ + (game_time() - since_) * speed_; }

    std::vector<State> states_;
    std::vector<std::string> raised_flags_;
    std::size_t current_ = 0;
    float speed_ = 1;
    double played_before_ = 0;
    double since_ = 0;
};

}  // namespace pier
