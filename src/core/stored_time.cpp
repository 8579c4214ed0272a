/*
 * Converts a UtcTime to the decimal text kept in the store and back, by moving the origin of its
 * ticks and adding a mark bit, and writes a local time for display.
 */
#include "core/stored_time.h"

#include <fmt/core.h>

#include <charconv>

namespace pier {
namespace {

constexpr std::int64_t kUtcMark = std::int64_t{1} << 62;
constexpr std::int64_t kTicksBefore1970 = 62'135'596'800 * UtcTime::kTicksPerSecond;
constexpr std::int64_t kTicksBefore10000 = 315'537'897'600 * UtcTime::kTicksPerSecond;

}  // namespace

std::int64_t calendar_ticks(UtcTime time) {
    return time.ticks + kTicksBefore1970;
}

std::string serialise_time(UtcTime time) {
    return std::to_string(calendar_ticks(time) + kUtcMark);
}

std::optional<UtcTime> deserialise_time(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end() || number < 0) return {};
    // Clearing the bit accepts a number stored with or without the mark.
    const std::int64_t ticks = number & ~kUtcMark;
    if (ticks >= kTicksBefore10000) return {};
    return UtcTime{ticks - kTicksBefore1970};
}

std::string local_time_text(const std::tm& time) {
    // Hours run from 12 to 11: 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 1 PM.
    return fmt::format("{:02}/{:02}/{:04} {}:{:02}:{:02} {}", time.tm_mon + 1, time.tm_mday, time.tm_year + 1900,
                       (time.tm_hour + 11) % 12 + 1, time.tm_min, time.tm_sec, time.tm_hour < 12 ? "AM" : "PM");
}

}  // namespace pier
