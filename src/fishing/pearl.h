// A pearl on the water: it pays when pressed, when the collector takes it, or by itself after ten seconds.
#pragma once

#include "engine/stage.h"

namespace pier {

class UIManager;

class pearl : public Component {
public:
    // A press on a pickup has taken the current tap; the tap input swallows it and clears this.
    static inline bool isPearlTouching = false;

    Template smallPearlPrefab;
    Template plusOneTextPrefab;  // its child "txt (1)" carries the label
    int ownerIndex = 0;          // the fisher slot whose amount it pays

    void StartFloating();
    // Called when the pearl has landed: while the collector is on, it comes for the pearl 0.1 s later.
    void AwaitCollector();
    // The collector's pickup. The tutorial's pearl waits for the player all the same.
    void AutoCollectImmediately();
    // A pearl that is not taken by a touch, or by the collector, pays less.
    void CollectPearl(bool isTouch);
    void SpawnSmallPearls();
    // Pays the amount and shows it.
    void SpawnPlusOneText(int amount);

private:
    void on_create() override;
    void on_start() override;
    void on_press() override;

    Routine collect_later();

    Handle<UIManager> aUIManager;
    bool isCollected = false;
    RoutineId autoCollectCoroutine{};
};

}  // namespace pier
