// The shower of coins or rubies that bursts from a reward and flies into its counter.
#pragma once

#include "engine/stage.h"

namespace pier {

struct CoinFlight {
    Template icon;
    int count = 15;
    Handle<Object> layer;  // the icons' parent
    Vec2 from{};           // screen points
    Vec2 to{};
};

// Ends when the last icon has arrived. The icons move by routines of `host`; should those end early, because its
// object is hidden, the icons that are still on their way vanish.
Routine fly_coins(Component& host, CoinFlight flight);

}  // namespace pier
