#include "engine/random.h"

#include <random>

namespace pier {
namespace {

// The standard fixes this generator's output but not that of its distributions, so those are written out below.
std::mt19937_64 generator;

}  // namespace

void seed_random(std::uint64_t seed) {
    generator.seed(seed);
}

float random_value() {
    constexpr float kLargest = (1 << 24) - 1;
    return static_cast<float>(generator() >> 40) / kLargest;
}

float random_float(float low, float high) {
    return low + (high - low) * random_value();
}

int random_int(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(generator() % span));
}

}  // namespace pier
