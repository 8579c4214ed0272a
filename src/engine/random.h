// The one source of chance. A seed and a list of touches replay a whole run.
#pragma once

#include <cstdint>

namespace pier {

void seed_random(std::uint64_t seed);

// From 0 to 1, both ends included.
float random_value();
// From `low` to `high`, both ends included.
float random_float(float low, float high);
// From `low` up to but not including `high`; `low` when the range is empty.
int random_int(int low, int high);

}  // namespace pier
