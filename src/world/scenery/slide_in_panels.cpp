/*
 * Glides panels to a stop and returns them to their start when hidden, ready for the next showing.
 * Some also play a sound and pick a picture by language.
 */
#include "world/scenery/slide_in_panels.h"

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"

namespace pier::scenery {
namespace {

void show_picture(const Object* holder, const std::string& korean_picture) {
    Sprite* sprite = holder ? holder->get<Sprite>() : nullptr;
    if (sprite) sprite->set_sprite(GameVar.lan == "Korean" ? korean_picture : korean_picture + "_eng");
}

}  // namespace

void SlideInPanel::late_step() {
    if (STOP) return;
    const float way = stop_x_ > start_x_ ? 1 : -1;
    float& x = object().position.x;
    x += way * ScrollSpeed * smooth_frame_time();
    // Multiplying by `way` lets one test serve both directions: moving left to 100, x at 95 gives
    // 5, so the panel stops and snaps to 100.
    STOP = (x - stop_x_) * way >= 0;
    if (STOP) x = stop_x_;
    object().depth = STOP ? kRestingDepth : gliding_depth_;
}

void SlideInPanel::on_disable() {
    STOP = false;
    object().position.x = start_x_;
    object().depth = kRestingDepth;
}

void Dest::on_enable() {
    play("simsa_com");
}

void ghost::on_enable() {
    play("simsa_com");
    show_picture(object().find("img"), "ghost");
}

void simsa::on_enable() {
    play("simsa_com");
    show_picture(&object(), "simsa");
}

}  // namespace pier::scenery
