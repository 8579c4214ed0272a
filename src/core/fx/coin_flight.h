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
    // How long to wait for the last icons once all have been sent; below zero, as long as they take.
    float patience = -1;
};

// Ends when the last icon has arrived, or when the patience has run out. The icons move by routines of `host`; should
// those end early, because its object is hidden, the icons that are still on their way vanish.
Routine fly_coins(Component& host, CoinFlight flight);

}  // namespace pier
