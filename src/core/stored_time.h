// How moments are written into the store.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/wall_clock.h"

namespace pier {

// The 100-nanosecond ticks since the year 1 began.
std::int64_t calendar_ticks(UtcTime time);

// Decimal text: those ticks plus 2^62 to mark the time as UTC.
std::string serialise_time(UtcTime time);
// Nothing for a text that is no number, or no moment of the years 1 to 9999.
std::optional<UtcTime> deserialise_time(std::string_view text);

// "12/31/2026 1:05:09 PM".
std::string local_time_text(const std::tm& time);

}  // namespace pier
