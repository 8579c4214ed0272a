// Two effects that a scene button may ask of the display hub: a zoom-out, and a recurring ruby text.
#include "engine/graphics/camera.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

constexpr float kZoomTick = 0.01f;
constexpr float kZoomedOutX = -139;
constexpr float kZoomedOut = 0.9f;
constexpr float kRubyPeriod = 10;

}  // namespace

void UIManager::chuso() {
    ensure_every(kZoomTick, kZoomTick, &UIManager::slide_camera_left);
    if (is_call_pending(&UIManager::shrink_zoom)) return;
    zoom_value = 1;
    call_every(kZoomTick, kZoomTick, &UIManager::shrink_zoom);
}

void UIManager::slide_camera_left() {
    bg_camera_t->position = {bg_camera_t->position.x - 7, 0};
    if (bg_camera_t->position.x > kZoomedOutX) return;
    cancel_call(&UIManager::slide_camera_left);
    bg_camera_t->position.x = kZoomedOutX;
}

void UIManager::shrink_zoom() {
    zoom_value -= 0.01f;
    const bool is_done = zoom_value <= kZoomedOut;
    bg_camera_t->get<Camera>()->zoom = is_done ? kZoomedOut : zoom_value;
    if (is_done) cancel_call(&UIManager::shrink_zoom);
}

void UIManager::hwakde() {
    bg_camera_t->position = {};
    bg_camera_t->get<Camera>()->zoom = 1;
}

// clang-format off
void UIManager::start_auto_rubi_1() { ensure_every(kRubyPeriod, kRubyPeriod, &UIManager::auto_rubi_1); }
void UIManager::start_auto_rubi_2() { ensure_every(kRubyPeriod, kRubyPeriod, &UIManager::auto_rubi_2); }
void UIManager::stop_auto_rubi_1()  { cancel_call(&UIManager::auto_rubi_1); }
void UIManager::stop_auto_rubi_2()  { cancel_call(&UIManager::auto_rubi_2); }

// Two methods, so that each repeating call can be cancelled by itself.
void UIManager::auto_rubi_1() { plus_rubi_txt_obj->set_active(true); }
void UIManager::auto_rubi_2() { plus_rubi_txt_obj->set_active(true); }
// clang-format on

}  // namespace pier
