// The calendar clock of the machine.
#pragma once

#include "engine/services/wall_clock.h"

namespace pier {

class SystemClock final : public WallClock {
public:
    UtcTime utc_now() const override;
    std::tm local_now() const override;
};

}  // namespace pier
