// Moves an object leftwards across the scene and brings it back at the right.
#pragma once

#include "engine/object.h"

namespace pier {

// It knows the two vessels by their objects' names, "motor_boat" and "gift_sheep", for their sounds and wakes.
class CloudMover : public Component {
public:
    float moveSpeed = 1;
    float leftLimit = -10;
    float rightLimit = 10;
    float respawnDelay = 2;
    float soundTriggerX = 440;
    // Otherwise the object hides at the left limit.
    bool useInternalRespawn = true;
    bool isStopped = false;

    void ResetState();
    // Shows a vessel's wake.
    void EnableEffect();

private:
    void on_enable() override { lane_ = object().position.y; }
    void step() override;
    void leave();
    Routine re_enter();
    void show_wake(bool shown);

    bool hasPlayedSound = false;
    bool isWaiting = false;
    float lane_ = 0;
};

}  // namespace pier
