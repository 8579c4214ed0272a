// The platform as the game sees it. The application plugs in the real services, tools and tests their own.
#pragma once

#include "engine/services/audio_device.h"
#include "engine/services/desktop.h"
#include "engine/services/key_value_store.h"
#include "engine/services/network.h"
#include "engine/services/wall_clock.h"

namespace pier {

class Host;
class Renderer;

struct Services {
    KeyValueStore* store = nullptr;
    AudioDevice* audio = nullptr;
    Network* network = nullptr;
    WallClock* clock = nullptr;
    Desktop* desktop = nullptr;
    Renderer* renderer = nullptr;
    Host* host = nullptr;
};

// The services of the running game.
inline Services services;

}  // namespace pier
