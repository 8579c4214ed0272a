// Ready-made saved games, for whatever must not play its way there: the monkey, the benchmarks, the picture tour.
#pragma once

#include <string_view>

namespace pier {

class Playtest;

// While the game is not running: replaces the save. `Playtest::given` can then change single values.
//   early   just past the tutorial, alone on the jetty, with the means for a friend and the first floor
//   middle  two floors of house and factory, the first client, in the second place
//   late    four floors of each, in the third place; the last client, and with it the first ending, is one test away
//   full    everything built, hired and owned, and all endings seen
// Throws std::runtime_error for any other name.
void given_stage(Playtest& game, std::string_view name);

}  // namespace pier
