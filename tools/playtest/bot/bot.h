// The bot, which plays a new game to its endings as a person could. docs/playtest.md describes its habits.
#pragma once

#include <iosfwd>

#include "playtest/playtest.h"

namespace pier::bot {

// Prints "MILESTONE HOURS" as each is reached. False when the bot is stuck, and the last line then says where; with
// a picture folder, the screen is written there as stuck.png.
bool play_through(Playtest& game, std::uint64_t seed, std::ostream& out);

}  // namespace pier::bot
