// What must hold whatever the player does. The checks are playtest commands too, and throw std::runtime_error when
// broken.
#pragma once

#include <string>

namespace pier {

class Playtest;

// Whether pressing this takes a window off the screen.
bool is_way_out(const std::string& target);

// No currency or stock is negative, and the freezer's total is the sum of its bins. It only looks.
void audit();

// Closes whatever is open as a patient player would, follows the tutorial to its end and sits out every sequence.
// It is a dead end if the bottom bar does not come back, the modal flag stays set or the tutorial cannot go on.
void settle(Playtest& game);

}  // namespace pier
