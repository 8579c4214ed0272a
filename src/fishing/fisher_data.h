// The records of the fishing house: one for each fisher's place, and the kinds of fish on a floor.
#pragma once

#include <vector>

#include "engine/stage.h"
#include "engine/tween.h"

namespace pier {

class Image;
class Text;

struct FisherData {
    Handle<Image> cooldownImg;   // the bar of the gauge; its parent is the whole gauge
    Handle<Object> money_point;  // on the gauge, where the earnings of a catch rise
    Handle<Text> gageTxt;
    Handle<Object> characterObj;
    Handle<Object> spawnPoint;  // where his fish leave the water
    Handle<Object> bobberObj;
    float individualPearlChance = 0;
    int failCount = 0;  // catches since his last pearl
    float currentGageTime = 0;
    float totalGageTime = 10;
    Color originalColor;
    RoutineId sparkleCoroutine{};
    float prevFill = 0;
    Vec2 bobberOriginPos{};
    Handle<Object> bigFishBubble;
    bool isMainCharacter = false;
    Tween bobber_shake;

    Object& gauge() const;
    // Stops the float's shake and puts it back on its resting place.
    void rest_bobber();
};

struct FishData {
    Template prefab;
    int tier = 1;
};

struct FishLevelGroup {
    std::vector<FishData> fishes;
};

}  // namespace pier
