// The tap input: turns the finger on the world into camera drags and into taps that speed the work up.
#pragma once

#include "engine/pool.h"

namespace pier {

class fisher_manager;
class staff_manager;
struct Touch;

class TouchGather : public Component {
public:
    Template touchEffectPref;  // carries a TouchEffect
    Template touch_time;       // carries a rock
    Handle<Object> uiCanvas;
    int poolSize = 30;
    float dragThreshold = 60;
    float comboTimeLimit = 0.5f;
    int comboThreshold = 3;  // that many quick taps stop the camera and block drags

    // One counted tap.
    void TouchHand();
    void EarnCoin();
    bool IsPointerOverUIWithTag() const;

    // Five taps a second, whatever is open.
    void auto_touch_start();
    void auto_touch_stop();
    bool is_auto_touching() const;

    Object& GetTouchEffect() { return touchEffectPool.take(); }
    Object& GetTouchTime() { return touchTimePool.take(); }
    void ReturnTouchEffect(Object& obj) { touchEffectPool.give_back(obj); }
    void ReturnTouchTime(Object& obj) { touchTimePool.give_back(obj); }

private:
    void on_create() override;
    void on_start() override;
    void step() override;

    void follow(const Touch& touch);
    void release(const Touch& touch);

    Pool touchEffectPool, touchTimePool;
    Handle<fisher_manager> afisher_manager;
    Handle<staff_manager> astaff_manager;
    Vec2 touchStartPos{};
    bool isDragging = false;
    int currentComboCount = 0;
    double lastTouchTime = 0;
    bool isComboMovingBlocked = false;
};

}  // namespace pier
