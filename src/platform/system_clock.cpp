// Reads the system's time.
#include "platform/system_clock.h"

#include <chrono>

namespace pier {

UtcTime SystemClock::utc_now() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, UtcTime::kTicksPerSecond>>;
    return {std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count()};
}

std::tm SystemClock::local_now() const {
    const std::time_t now = utc_now().whole_seconds();
    std::tm local{};
    // localtime_r fills the struct it is given, whereas std::localtime returns a static buffer
    // that a call from another thread could overwrite.
    localtime_r(&now, &local);
    return local;
}

}  // namespace pier
