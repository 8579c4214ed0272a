// The two vessels that pass the pier, and the scheduler that sends them.
#pragma once

#include "engine/ease.h"
#include "engine/stage.h"

namespace pier {

class CloudMover;

// Sends each vessel on an endless timer of its own. A timer that runs out while its vessel is passing is lost.
class see_obj : public Component {
public:
    Handle<Object> motor_boat, bomul_sheep;

    // Stops the timers and hides the vessels.
    void OnBossStart();
    // Starts both timers anew.
    void OnBossEnd();

private:
    void on_start() override { OnBossEnd(); }
    Routine send_motor_boats();
    Routine send_treasure_ships();
};

// On the boat's hull, below the root that carries the mover. A tap sends it flying, and its owner pays a fee.
class motor_boat : public Component {
public:
    float duration = 1.2f;
    int rotateCount = 3;
    Ease ease = Ease::OutCubic;

private:
    void on_press() override;
    void fly_off();
    void show_pop();

    bool isFlying = false;
};

// The treasure ship: it rocks, and drops a chest and two pearls as it crosses a line.
class gift_sheep : public Component {
public:
    float rotateAngle = 5;
    float rotateDuration = 2.5f;
    Template chestPrefab, pearlPrefab;
    float triggerXPos = 5;
    float jumpPower = 2;
    float spreadWidth = 3;
    float landingHeight = 1.5f;
    float spawnInterval = 0.15f;

    void ResetCycle() { skipThisCycle = false; }

private:
    void on_enable() override { ResetCycle(); }
    void on_start() override;
    void step() override;
    Routine drop(int chests, int pearls);
    void throw_item(const Template& item, int index, int count);

    float lastX = 0;
    bool skipThisCycle = false;
};

}  // namespace pier
