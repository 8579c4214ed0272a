/*
 * Plays one named pose at a time, its time worked out from the game clock rather than summed frame
 * by frame. A flag that really changes asks choose_state for a state, which is played only if it
 * differs from the current one, so a running animation is not restarted.
 */
#include "engine/animator.h"

#include <algorithm>

#include "engine/defects.h"

namespace pier {

void Animator::add_state(std::string name, Pose pose) {
    states_.push_back({std::move(name), std::move(pose)});
}

void Animator::set_flag(std::string_view name, bool value) {
    if (flag(name) == value) return;
    if (value) {
        raised_flags_.emplace_back(name);
    } else {
        std::erase(raised_flags_, name);
    }
    if (!choose_state) return;
    if (const std::string_view wanted = choose_state(*this); wanted != state()) play(wanted);
}

bool Animator::flag(std::string_view name) const {
    return std::ranges::find(raised_flags_, name) != raised_flags_.end();
}

void Animator::play(std::string_view state) {
    const auto found = std::ranges::find(states_, state, &State::name);
    if (found == states_.end()) return report_defect("missing animation " + std::string(state));
    current_ = static_cast<std::size_t>(found - states_.begin());
    played_before_ = 0;
    since_ = game_time();
}

std::string_view Animator::state() const {
    return states_.empty() ? std::string_view{} : states_[current_].name;
}

void Animator::set_speed(float speed) {
    // Bank the time played at the old speed first: 2 s at speed 1 and then 3 s at speed 2 make 8,
    // not 10.
    played_before_ = seconds_played();
    since_ = game_time();
    speed_ = speed;
}

void Animator::pose() {
    if (!states_.empty()) states_[current_].pose(static_cast<float>(seconds_played()));
}

}  // namespace pier
