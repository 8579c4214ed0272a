// The monkey: plays at random from saves of every age, looking for a crash, a wrong count or a dead end.
#pragma once

#include <cstdint>

namespace pier {

// Gives the exit status: 0, or 1 after printing a script that replays the failure.
int run_monkey(std::uint64_t actions, std::uint64_t seed);

}  // namespace pier
