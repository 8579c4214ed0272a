// How a new thing arrives in the world: it falls from above, squashes on landing and raises dust.
#pragma once

#include "engine/stage.h"

namespace pier {

// The object's origin must be at its base, which then stays on the ground while it squashes.
class DropIn : public Component {
public:
    Template dustPrefab;  // a Sprite
    int dustCount = 5;
    float dustRange = 80;
    float dustDuration = 0.6f;
    float dustScaleMin = 0.8f;
    float dustScaleMax = 1.3f;
    float dustExpandMultiplier = 1.5f;

    void PlayBuildAnimation();
    void SpawnDust();

protected:
    // The scales, relative to the one at rest, to which it is squashed and then stretched.
    DropIn(Vec2 squash, Vec2 stretch) : squash_(squash), stretch_(stretch) {}

    virtual void on_landed() = 0;

private:
    void land();

    Vec2 squash_, stretch_;
    Vec2 originalPos{};
    Vec2 originalScale{1, 1};
    bool has_dropped_ = false;
};

}  // namespace pier
