// Panels that glide in from one side when they are shown, and go back to their start when hidden.
#pragma once

#include "engine/object.h"
#include "world/scenery/depths.h"

namespace pier::scenery {

class SlideInPanel : public Component {
protected:
    SlideInPanel(float start_x, float stop_x, float gliding_depth)
        : start_x_(start_x), stop_x_(stop_x), gliding_depth_(gliding_depth) {}

private:
    static constexpr float ScrollSpeed = 3000;

    void late_step() override;
    void on_disable() override;

    float start_x_, stop_x_, gliding_depth_;
    bool STOP = false;
};

class Dest : public SlideInPanel {
public:
    Dest() : SlideInPanel(-131, 404, kMovingDepth) {}

private:
    void on_enable() override;
};

class Dest_1 : public SlideInPanel {
public:
    Dest_1() : SlideInPanel(1123, 738, kRestingDepth) {}
};

// Shows its picture for the language on the child "img".
class ghost : public SlideInPanel {
public:
    ghost() : SlideInPanel(-131, 571, kMovingDepth) {}

private:
    void on_enable() override;
};

// Shows its picture for the language on its own Sprite.
class simsa : public SlideInPanel {
public:
    simsa() : SlideInPanel(1300.82f, 565, kRestingDepth) {}

private:
    void on_enable() override;
};

}  // namespace pier::scenery
