// The tug of war of a boss fight. Both icons move together, and the first to reach the line is pulled over it.
#pragma once

#include <array>

#include "engine/object.h"

namespace pier {

// Showing its object starts a tug, and hiding it stops one.
class BossTugSystem : public Component {
public:
    // The crew's total level that is a match for each boss.
    static constexpr std::array bossLevelTargets{200, 600, 1100, 1200, 1700, 2100, 4000, 7000};

    Handle<Object> playerIcon, bossIcon, rope;
    float playerStartX = -274.6f;
    float bossStartX = 240.7f;
    float loseLineX = 0;
    float autoSpeed = 20000;  // the drift in a second is this times the crew's shortfall
    float touchForce = 150;   // a tap pulls this times the crew's strength times the frame time

    bool isGame = false;

    void OnTouch();

    static bool IsFisherOwned(int slot);
    static int GetTotalFisherLevel();
    static int GetBossTargetLevel();
    float CalculatePlayerPower() const;

private:
    static constexpr float bossPower = 100;

    void on_enable() override;
    void on_disable() override { isGame = false; }
    void step() override;

    float strength() const { return playerPower / bossPower; }
    // A positive move is towards losing.
    void MoveAll(float move);
    void swing_rope(float move);
    void Win();
    void Lose();

    float playerPower = 100;
    float shakeTimer = 0;
    float shakeBoost = 0;  // the rope's extra swing after taps
    Vec2 ropeBasePos{};
};

}  // namespace pier
