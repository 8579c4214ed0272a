// How a facility, a work table or a factory signboard falls into its place.
#pragma once

#include "engine/stage.h"

namespace pier {

// The object's origin is the middle of its base, so it squashes onto the ground. Its name says what follows the
// landing.
class sisulmul_outside : public Component {
public:
    Template dustPrefab;  // has a Sprite
    int dustCount = 5;
    float dustRange = 80;
    float dustDuration = 0.6f;

    void PlayBuildAnimation();
    void SpawnDust();
    // Opens the ability draw, if the object is one of the shop's facilities.
    void show_avil_select();

private:
    void land();

    Vec2 originalPos{};
    Vec2 originalScale{1, 1};
};

}  // namespace pier
