/*
 * Drags, flings and focus calls move a target point; `step` holds it to its ranges and glides the
 * view after it. A pinch instead shifts view and target together, and the zoom is set at once or
 * tweened apart from the glide. `focus` remembers the view that `RestoreCamera` brings back.
 */
#include "world/camera/camera_controller.h"

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "fishing/fisher_manager.h"
#include "world/camera/focus_spots.h"

namespace pier {
namespace {

constexpr float kFlingFactor = 5;
constexpr float kRestingSpeed = 0.01f;
constexpr float kFocusSeconds = 0.5f;
constexpr float kSmallestPinch = 5;

bool is_boss_fight() {
    return fisher_manager::Instance && fisher_manager::Instance->isBossMode;
}

}  // namespace

void CameraVerticalDrag::on_start() {
    targetX = object().position.x;
    targetY = object().position.y;
}

void CameraVerticalDrag::step() {
    // The right limit grows with the zoom, 750 at zoom 1 and 875 at 1.35, and is set before
    // `aim_at` clamps with it.
    maxX = mix(750.0f, 1000.0f, (tkCam->zoom - 1) / 0.7f);
    coast(targetY, velocity);
    coast(targetX, velocityX);
    // Clamps after coasting, so that a fling cannot carry the target past the ranges.
    aim_at({targetX, targetY});
    object().position = mix(object().position, Vec2{targetX, targetY}, frame_time() * smoothSpeed);
    sound_the_factory();
    pinch();
}

void CameraVerticalDrag::drag(float delta, float& target, float& speed) const {
    if (is_boss_fight() || !GameVar.COMPLETE_TUTO) return;
    // At the default `dragSpeed`, 100 pixels shift the target by -1 unit and leave a speed of -5
    // units a second for `coast`.
    const float move = dragSpeed * -delta;
    target += move;
    speed = move * kFlingFactor;
}

void CameraVerticalDrag::coast(float& target, float& speed) const {
    // The speed shrinks by a share each frame and would creep towards zero, so below this it
    // counts as rest.
    if (std::abs(speed) <= kRestingSpeed) return;
    target += speed * frame_time();
    speed = mix(speed, 0.0f, frame_time() * inertia);
}

void CameraVerticalDrag::aim_at(Vec2 spot) {
    targetX = clamp(spot.x, minX, maxX);
    targetY = clamp(spot.y, minY, maxY);
}

void CameraVerticalDrag::sound_the_factory() {
    const bool inside = std::abs(object().position.x - factoryX) < triggerRange;
    // Sounds on entry only. The zone is noted below even when the sound is held back, so the
    // camera must then leave and return.
    if (inside && !isInFactoryZone && GameVar.FACTORY_1F && game_time() - lastPlayTime > cooldown) {
        play("factory");
        lastPlayTime = game_time();
    }
    isInFactoryZone = inside;
}

void CameraVerticalDrag::pinch() {
    if (input.touches().size() != 2 || is_boss_fight()) return;
    const Touch& a = input.touches()[0];
    const Touch& b = input.touches()[1];
    if (a.phase != TouchPhase::Moved || b.phase != TouchPhase::Moved) return;
    // Fingers that came down on a window belong to it.
    if (a.began_over_interface || b.began_over_interface) return;
    // How far the fingers parted since the last frame; the deltas give their earlier places.
    // Twenty pixels add 0.016 to the zoom.
    const float spread = distance(a.position, b.position) - distance(a.position - a.delta, b.position - b.delta);
    if (std::abs(spread) > kSmallestPinch) {
        zoom_about(mix(a.position, b.position, 0.5f), clamp(tkCam->zoom + spread * zoomSpeed, minZoom, maxZoom));
    }
}

void CameraVerticalDrag::zoom_about(Vec2 fixed, float zoom) {
    // The view and its targets move together, so that the glide towards the targets goes on as it was. The ranges
    // hold the targets in the next frame, and the view then glides after them.
    const Vec2 shift = fixed / tkCam->zoom - fixed / zoom;
    // Overwritten only now, since the shift needs the old zoom too. With `fixed.x` at 400, zoom 1
    // to 1.25 shifts x by 400 - 320 = 80.
    tkCam->zoom = zoom;
    object().position += shift;
    targetX += shift.x;
    targetY += shift.y;
}

void CameraVerticalDrag::MoveToPosition(float x, float y, float zoom) {
    tkCam->zoom = zoom;
    aim_at({x, y});
}

void CameraVerticalDrag::MoveToTarget(const Object* target, float zoom) {
    if (target) go_to(object_focus_spot(target->name), zoom);
}

void CameraVerticalDrag::MoveToTarget_for_name(std::string_view name, float zoom) {
    if (!name.empty()) go_to(staff_focus_spot(name), zoom);
}

void CameraVerticalDrag::FocusWithZoom(const Object* target, float zoom, float duration) {
    if (target) focus(object_focus_spot(target->name), zoom, duration);
}

void CameraVerticalDrag::FocusWithZoom(std::string_view name, float zoom, float duration) {
    if (!name.empty()) focus(staff_focus_spot(name), zoom, duration);
}

void CameraVerticalDrag::RestoreCamera(float duration) {
    // With no view remembered this would zoom out to nothing.
    if (originalZoom == 0) return;
    targetX = originalTargetX;
    targetY = originalTargetY;
    tween_zoom(originalZoom, duration);
}

void CameraVerticalDrag::FocusOnCharacterForPopup(Vec2 /*characterPosition*/) {
    previousY = targetY;
    // A point at height 7557 gives 297 - 288 = 9, within the default range.
    targetY = clamp(targetPoint->world_position().y * 9 / 229 - 288, minY, maxY);
}

void CameraVerticalDrag::RestorePreviousPosition() {
    velocity = 0;
    targetY = previousY;
}

void CameraVerticalDrag::go_to(Vec2 spot, float zoom) {
    // A fling left running would push the target off the spot.
    StopCameraImmediately();
    aim_at(spot);
    tween_zoom(zoom, kFocusSeconds);
}

void CameraVerticalDrag::focus(Vec2 spot, float zoom, float duration) {
    // The view is saved before `go_to` overwrites the targets.
    originalZoom = tkCam->zoom;
    originalTargetX = targetX;
    originalTargetY = targetY;
    go_to(spot, zoom);
    tween_zoom(zoom, duration);
}

void CameraVerticalDrag::tween_zoom(float zoom, float seconds) {
    tween_field(object(), tkCam->zoom, zoom, seconds).ease(Ease::OutCubic);
}

}  // namespace pier
