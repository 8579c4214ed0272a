// TutorialManager, which leads a new player through his first pearl, level-up and detail window.
#pragma once

#include "engine/stage.h"

namespace pier {

class UIManager;

// Only its end is saved: a game that is closed earlier begins the tutorial again at the next catch.
class TutorialManager : public Component {
public:
    // What each step asks of the player.
    enum Step {
        kHearAboutCatches = 1,
        kTapPearl,
        kHearAboutLevels,
        kLevelUp,
        kHearAboutSlot,
        kTapSlot,
        kHearAboutDetail,
        kCloseDetail,
        kHearSendOff,
    };

    static inline Handle<TutorialManager> Instance;

    // Whether the tutorial is unfinished and stands at that step, or at one of that range.
    static bool is_at(int step) { return is_at(step, step); }
    static bool is_at(int first, int last);

    int step = 0;  // 0 until it begins
    bool isTutorial = true;
    int fishingCount = 0;
    bool isTutorial_pearl = false;  // catches are being counted towards the first pearl

    Template fingerPrefab;
    Handle<Object> canvas;
    Handle<Object> level_btn_obj, slot_btn_obj, arrow_btn_obj;

    void StartTutorial();
    void NextStep();
    void EndTutorial();

    void OnFishing();
    bool ShouldSpawnPearl() const { return isTutorial && fishingCount > 2; }

    // There is never more than one hand. It hovers HEIGHT above the target's centre and bobs down towards it.
    void ShowFinger(Object& target, float height);
    void HideFinger();

private:
    void on_create() override;
    void tell(int dialogue);
    void wait_pop();

    Handle<UIManager> ui;
    Handle<Object> fingerObj;
};

}  // namespace pier
