// The car that brings a new character. The display hub makes it from the resource "prefabs/car", and removes it.
#pragma once

#include "engine/object.h"

namespace pier {

class UIManager;

// Drives off as soon as it starts, so set `targetPos` straight after spawning it.
class car : public Component {
public:
    Vec2 targetPos{};
    float moveTime = 2.2f;
    Handle<Object> wheelLeft, wheelRight;  // either may be missing
    float wheelRotateSpeed = 800;
    float shakeAmount = 3, shakeSpeed = 10;  // the wobble of the wheels
    float bodyShakeAmount = 0.25f, bodyShakeSpeed = 8;
    bool isMoving = true;
    bool arrived = false;

    // Halts where it stands, without announcing an arrival.
    void StopCar();

private:
    void on_start() override;
    void step() override;
    void arrive();

    Handle<UIManager> aUIManager;
};

}  // namespace pier
