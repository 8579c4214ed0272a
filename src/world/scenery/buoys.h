// Things that float.
#pragma once

#include "engine/component.h"

namespace pier {

// Bobs for the rest of its life, from the height at which it stands when it is first switched on.
class bupyo : public Component {
public:
    void StartFloating();

private:
    void on_start() override { StartFloating(); }
};

// Drifts to the right and back, facing its way, and rides the swell.
class bupyo_4 : public Component {
public:
    float moveSpeed = 2;
    float moveDistance = 5;
    float floatAmplitude = 0.3f;
    float floatSpeed = 2;

private:
    void on_start() override;
    void step() override;

    float startX = 0, startY = 0, targetX = 0;
    bool goingRight = true;
};

}  // namespace pier
