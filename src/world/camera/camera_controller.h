// Moves the main camera: drags with inertia, the pinch zoom, fixed views and named focus spots.
#pragma once

#include <string_view>

#include "engine/graphics/camera.h"

namespace pier {

// Stands on the camera's object, beside its Camera. The operations set targets, to which each frame glides. The
// object's parent is a rig that rests at the origin: shaking the rig shakes the view without moving the targets.
class CameraVerticalDrag : public Component {
public:
    static constexpr float zoomSpeed = 0.0008f;  // for each pixel of a pinch
    static constexpr float minZoom = 0.7f, maxZoom = 1.6f;

    // The controller of the main camera.
    static CameraVerticalDrag& main() { return *Camera::main->object().get<CameraVerticalDrag>(); }

    float dragSpeed = 0.01f;  // world units for each pixel
    float smoothSpeed = 10;
    float inertia = 15;
    float minY = -5, maxY = 10;
    float minX = 0, maxX = 750;  // `maxX` follows the zoom
    float targetX = 0, targetY = 0;
    float velocityX = 0, velocity = 0;
    // The factory is heard when the camera comes within `triggerRange` of `factoryX`.
    float factoryX = 700, triggerRange = 80;
    Handle<Object> targetPoint;  // its height sets the view under an open panel
    Handle<Camera> tkCam;

    // A finger's move since the last frame. Ignored in a boss fight and before the tutorial is complete.
    void DragMove(float deltaY) { drag(deltaY, targetY, velocity); }
    void DragMoveHorizontal(float deltaX) { drag(deltaX, targetX, velocityX); }
    void StopCameraImmediately() { velocity = velocityX = 0; }

    // The zoom is set at once; `x` is held to the range of the zoom before the call.
    void MoveToPosition(float x, float y, float zoom);
    // These go to the spot of a facility or work table, and of a worker ("fac_man_1_1"); see focus_spots.h.
    void MoveToTarget(const Object* target, float zoom);
    void MoveToTarget_for_name(std::string_view name, float zoom);
    // The same, remembering the view for `RestoreCamera`.
    void FocusWithZoom(const Object* target, float zoom, float duration);
    void FocusWithZoom(std::string_view name, float zoom, float duration);
    void RestoreCamera(float duration);

    // Lifts the world clear of a bottom-bar panel, and lets it down again.
    void FocusOnCharacterForPopup(Vec2 characterPosition);
    void RestorePreviousPosition();

private:
    static constexpr double cooldown = 30;

    void on_create() override { tkCam = object().get<Camera>(); }
    void on_start() override;
    void step() override;

    void drag(float delta, float& target, float& speed) const;
    void coast(float& target, float& speed) const;
    void aim_at(Vec2 spot);
    void go_to(Vec2 spot, float zoom);
    void focus(Vec2 spot, float zoom, float duration);
    void tween_zoom(float zoom, float seconds);
    void sound_the_factory();
    void pinch();
    // Sets the zoom and keeps the world point under the screen point `fixed` where it is.
    void zoom_about(Vec2 fixed, float zoom);

    float originalZoom = 0, originalTargetX = 0, originalTargetY = 0;
    float previousY = 0;
    bool isInFactoryZone = false;
    double lastPlayTime = -999;
};

}  // namespace pier
