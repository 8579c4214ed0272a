// The reason why the game cannot go on, in a message box: a game started from a menu has no terminal to print it on.
#pragma once

#include <string>

namespace pier {

// Returns when the player has closed the box, or at once when there is no display to show it on.
void show_failure_box(const std::string& message);

}  // namespace pier
