// Every price and rate that the scene chooses. The game's fixed formulas are in core/.
#pragma once

#include <array>
#include <cstdint>

namespace pier::balance {

using ByFloor = std::array<std::int64_t, 4>;

// The prices set the pace that the playtest's bot measures (docs/playtest.md). Coins hold the player back up to the
// third floor; from there on they come faster than they can be spent, and the hires, paid in pearls, take over.

// Coins.
inline constexpr ByFloor kHouseFillBase{2'000, 30'000'000, 4'000'000'000, 60'000'000'000};
inline constexpr ByFloor kHouseRemodelBase{100'000, 100'000'000, 5'000'000'000, 60'000'000'000};
inline constexpr ByFloor kFactoryFillBase{100'000, 500'000'000, 50'000'000'000, 600'000'000'000};
inline constexpr ByFloor kFactoryRemodelBase{500'000, 500'000'000, 30'000'000'000, 300'000'000'000};

// Pearls, by fisher slot and by worker.
inline constexpr std::array kFisherHire{0, 20, 100, 500, 1'500, 4'000, 8'000, 15'000, 25'000, 35'000, 45'000, 60'000};
inline constexpr std::array kWorkerHire{50, 100, 150, 1'000, 1'500, 2'000, 3'000, 4'000, 5'000, 6'000, 8'000, 10'000};

// Below this the delivery test cannot be passed by hand; from 1.32 on, floor 2 runs out of fish.
inline constexpr float kWorkerSpeed = 1.25f;

// The tug of war: at the target level six taps a second win and none lose. At 70 % of it twenty are needed,
// which no hand reaches even with the automatic tap.
inline constexpr float kTugAutoSpeed = 80;
inline constexpr float kTugTouchForce = 160;
// How far the rope must go for a win and for a loss. Both of its ends stay on the panel all the way.
inline constexpr float kTugWayToWin = 128;
inline constexpr float kTugWayToLose = 146;

}  // namespace pier::balance
