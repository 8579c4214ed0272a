// The delivery test, twenty seconds in which a floor must pack enough boxes, and the window that follows a pass.
#pragma once

#include "engine/graphics/sprite_list.h"
#include "engine/object.h"

namespace pier {

class factory_manager;
class Image;
class Text;
class UIManager;

// The test of `GameVar.TEST_SELECT_FLOOR` starts whenever this window is shown.
class DeliveryTestPopup : public Component, public SpriteList {
public:
    // Empty until the window is first shown.
    static inline Handle<DeliveryTestPopup> Instance;
    static inline bool isRunning = false;

    ~DeliveryTestPopup() override { isRunning = false; }

    Handle<Image> box_img;
    Handle<Text> titleTxt, timeTxt, targetTxt, currentTxt;
    Handle<Image> progressBar;
    int testFloor = 0;
    float testTime = 20;
    int targetCount = 10;
    float currentTime = 0;
    int currentCount = 0;
    float tickInterval = 0.2f;

    // Counts one box, if a test of that floor is running.
    void AddCount(int floor);
    void StartTest();
    void EndTest();
    // The quality rule: the fishers of the same floor can catch a fish of tier 4 or better.
    bool HasMidTierFisher() const;

private:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;

    Routine run_timer();
    void redraw();
    void show_bars(bool shown);

    Handle<UIManager> aUIManager;
    float tickTimer = 0;
    bool has_hidden_mission_ = false;
};

// "Client secured".
class pop_test_get : public Component, public SpriteList {
public:
    Handle<Image> reward_img;
    Handle<Text> title, content;

    void get_btn();

private:
    void on_create() override;
    void on_enable() override;

    Handle<UIManager> aUIManager;
    Handle<factory_manager> afactory_manager;
};

}  // namespace pier
