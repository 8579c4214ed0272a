/*
 * Shows the current place with its scenery, sky and sea, and scrolls two strips without end. The
 * saved place appears at once when the data has loaded; a later change fades the sky out, swaps
 * the place while the sky is invisible, and fades it in again.
 */
#include "world/sea/backdrop.h"

#include "core/fx/feedback.h"
#include "core/game_manager.h"
#include "core/game_var.h"
#include "engine/stage.h"
#include "ui/hud/ui_manager.h"
#include "world/scenery/depths.h"

namespace pier {
namespace {

constexpr int kBlimpSlot = 55;

}  // namespace

void fish_obj::on_create() {
    aUIManager = find_tagged<UIManager>("ui_manager");
    GameManager::GetInstance().aDataLoadEndEvent.subscribe(this, &fish_obj::set_data);
}

void fish_obj::set_data() {
    show_place(GameVar.BG_PLACE);
    set_fly_sheep();
}

void fish_obj::set_fly_sheep() {
    fly_sheep->set_active(GameVar.SISUL_OWNED[kBlimpSlot]);
}

void fish_obj::change_bg() {
    start_routine(move_to_place(GameVar.BG_PLACE));
}

void fish_obj::SetSeaColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) {
    if (see_img) see_img->color = Color::bytes(red, green, blue, alpha);
}

void fish_obj::show_place(int number) {
    const std::string sky = "bg_wide_" + std::to_string(number);
    // The sky is cleared first, so a number that matches no place leaves it empty and hides each
    // scenery.
    bg_img->set_sprite({});
    for (const Place& place : ItemSprite) {
        place.scenery->set_active(place.sky == sky);
        if (place.sky != sky) continue;
        bg_img->set_sprite(place.sky);
        if (see_img) see_img->set_sprite(place.sea);
    }
}

Routine fish_obj::fade(float from, float to) {
    for (float t = 0; t < 1;) {
        t += 2 * frame_time();
        bg_img->color.a = mix(from, to, t);
        co_await NextFrame();
    }
}

Routine fish_obj::move_to_place(int number) {
    co_await fade(1, 0);
    show_place(number);
    co_await fade(0, 1);
    co_await Seconds(3);
    play("pang");
    aUIManager->pop_y_show("bg_change");
}

void RollingBG::late_step() {
    float& x = object().position.x;
    x -= ScrollSpeed * smooth_frame_time();
    // The jump from -2796 to -1448 is exactly one repeat of 1348 units, so the picture looks
    // unbroken.
    if (x <= kEnd) x = kStart;
    object().depth = kMovingDepth;
}

void SprintBG::late_step() {
    const float x = object().world_position().x - ScrollSpeed * smooth_frame_time();
    object().set_world_position({x <= kEnd ? kStart : x, kHeight});
    // Depth 100 lasts only for the frame of the jump back. At 15000 units a second, the 2398 units
    // take about 0.16 s.
    object().depth = x <= kEnd ? 100 : -980;
}

}  // namespace pier
