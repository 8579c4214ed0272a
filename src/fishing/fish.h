// A caught fish: thrown up out of the sea, it flies to the freezer icon. A boss's trophy opens its window instead.
#pragma once

#include "engine/stage.h"

namespace pier {

class Body;
class UIManager;
class fisher_manager;

// 1 to 4, from small to giant. Each has its bin in the freezer and its floor in the factory.
using FishSizeClass = int;

// Its object also carries a Body. A trophy is thrown without `Init`, and may have a hidden child "effect".
class fish : public Component {
public:
    int fish_sort = 0;  // 1: it shrinks on its way to the icon
    FishSizeClass fish_size_sort = 0;

    // Readies a pooled fish for a new throw. Without an icon it never starts its flight.
    void Init(Object* icon, fisher_manager& owner, const Template& prefab);

private:
    void on_create() override;
    void physics_step() override;

    Routine MoveSequence();
    Routine present_trophy();
    Routine fly_to_icon(Vec2 take_off_scale);
    void store();
    void bounce_off();

    Handle<UIManager> aUIManager;
    Handle<fisher_manager> manager;
    Handle<Body> rb;
    float previousY = 0;
    bool fallingTriggered = false;
    Handle<Object> targetUI;
    Template myPrefab;
};

}  // namespace pier
