// Small behaviours that a scene may put on any piece of the interface.
#pragma once

#include "engine/object.h"

namespace pier {

class Camera;
class Image;

// A side panel that its arrow button sends down and up in turn.
class PopMoveLeft : public Component {
public:
    Handle<Image> arrow_sprite;
    bool UP = true;
    bool MOVE = false;
    Vec2 target_pos{};

    void Move_Btn();

private:
    void on_create() override;
    void late_step() override;
    void end_move();
};

// Keeps an object at its edge on a screen whose shape is not the canvas's.
class StartPos : public Component {
public:
    bool aLeft = false, aRight = false, aTop = false, aBottom = false;
    Vec2 screen_size = kScreenSize;  // the desktop window shows the canvas's own shape, between bars

private:
    void on_start() override;
};

class IconPulse : public Component {
public:
    Handle<Object> icon;

private:
    void on_start() override;
};

// Glides a camera's zoom to one of two values.
class CtrlCamZoomMove : public Component {
public:
    Handle<Camera> camera;
    float currentvalue = 1;
    float valueMin = 0.8f;
    float valueMax = 1;
    float accelerateTime = 1;
    float timePassed = 0;
    bool boolmax = true;  // towards `valueMax`

private:
    void step() override;
};

}  // namespace pier
