// The device's calendar clock.
#pragma once

#include <cstdint>
#include <ctime>

namespace pier {

// A moment, in units of 100 nanoseconds since 1970-01-01 00:00:00 UTC.
struct UtcTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    std::int64_t ticks = 0;

    static constexpr UtcTime from_seconds(std::int64_t seconds) { return {seconds * kTicksPerSecond}; }
    // Rounds towards zero: 15,000,000 ticks give 1, and -15,000,000 give -1.
    constexpr std::int64_t whole_seconds() const { return ticks / kTicksPerSecond; }
    // Subtracts as integers first, because present-day tick counts are too large for a double to
    // hold exactly. The result is negative when `earlier` is in fact the later moment.
    constexpr double seconds_since(UtcTime earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
    }
    constexpr bool operator==(const UtcTime&) const = default;
};

class WallClock {
public:
    virtual ~WallClock() = default;

    virtual UtcTime utc_now() const = 0;
    virtual std::tm local_now() const = 0;
};

}  // namespace pier
