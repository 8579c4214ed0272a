// The game at its busiest: everything built, twelve fishers and twelve workers at work, and the automatic tap on.
#pragma once

#include <sys/types.h>

#include "playtest/playtest.h"

namespace pier {

class BusyGame : public Playtest {
public:
    // Without a renderer it keeps the playtest's own.
    explicit BusyGame(Renderer* renderer = nullptr);

    // Runs one frame. The freezer is kept partly full, so that no catch is turned away and no worker waits for a fish.
    void busy_frame();
};

// In MiB.
double resident_memory(pid_t process);
double peak_resident_memory(pid_t process);
// The processor time that all the process' threads have taken so far, in seconds.
double processor_seconds(pid_t process);

}  // namespace pier
