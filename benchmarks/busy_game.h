// The game at its busiest: everything built, twelve fishers and twelve workers at work, and the automatic tap on.
#pragma once

#include <sys/types.h>

#include "playtest/playtest.h"

namespace pier {

class BusyGame : public Playtest {
public:
    // Without a renderer it keeps the playtest's own.
    explicit BusyGame(Renderer* renderer = nullptr);

    // Runs one frame. Now and then it does what keeps a player's crew from standing idle: it makes room in the freezer
    // and on the quay, and leaves fish for the workers.
    void busy_frame();
};

// In MiB.
double resident_memory(pid_t process);
double peak_resident_memory(pid_t process);

}  // namespace pier
