// The monkey's mind: how it starts a game, and what it does next. It speaks in playtest commands.
#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "playtest/sight.h"

namespace pier {

class Playtest;

// Its dice are its own, and it only looks at the game, so that its commands replay exactly without it.
class Whims {
public:
    using Commands = std::vector<std::string>;

    explicit Whims(std::uint64_t seed) : dice_(seed) {}

    // The `given` commands of a saved game.
    Commands pick_save();
    // One command, or a burst of taps.
    Commands next(const Playtest& game);

private:
    int below(std::size_t limit) { return static_cast<int>(dice_() % limit); }
    template <class List>
    auto one_of(const List& list) {
        return list[below(std::size(list))];
    }
    std::string point();

    Commands press_one_of(const std::vector<Sighting>& things);
    Commands press();
    Commands run_errand();
    Commands press_again();
    Commands tap();
    Commands drum();
    Commands drag();
    Commands scroll();
    Commands pinch();
    Commands wait();
    Commands type();
    Commands change_language();
    Commands go_away();
    Commands change_device();

    std::mt19937_64 dice_;
    std::vector<Sighting> in_reach_;
    std::map<std::string, int> times_pressed_;
    Vec2 last_press_{};
    std::vector<std::string_view> errand_;
};

}  // namespace pier
