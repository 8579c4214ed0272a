/*
 * Fades graphics by a timer, dims a light by elapsed time, and resets a lifted sprite.
 * `start_fade` sets up the countdown, `tick` runs it, and `on_faded` decides what becomes of the
 * object.
 */
#include "world/scenery/faders.h"

#include "world/scenery/depths.h"

namespace pier::scenery {

void Fader::start_fade(Graphic* graphic, float delay, float period) {
    if (!graphic || is_call_pending(&Fader::tick)) return;
    graphic_ = graphic;
    alpha_ = 255;
    call_every(delay, period, &Fader::tick);
}

void Fader::tick() {
    alpha_ -= 5;
    if (graphic_) graphic_->color = tint_.with_alpha(static_cast<float>(alpha_) / 255);
    // From 255, a `last` of 0 takes 51 ticks and a `last` of 10 takes 49.
    if (alpha_ > last_) return;
    stop_fade();
    on_faded();
}

void Up_Artifact::on_enable() {
    if (const Object* stuff = object().find("stuff")) start_fade(stuff->get<Sprite>(), 0.8f, 0.005f);
}

void SpaceUp::Effect_Start() {
    // A fade still pending would go on dimming the picture and block the next `start_fade`.
    stop_fade();
    object().position = {1531, 2212};
    object().depth = 68;
    if (Image* picture = object().get<Image>()) picture->color = kWhite;
    rises_ = true;
}

void SpaceUp::late_step() {
    if (!rises_) return;
    object().position.y += 800 * smooth_frame_time();
    object().depth = kMovingDepth;
    // Reached every frame above 2500, but `start_fade` ignores repeats until `on_faded` ends the
    // rise.
    if (object().position.y >= 2500) start_fade(object().get<Image>(), 0, 0.01f);
}

void DestroyLight::on_enable() {
    // Counting up from minus the delay lets one clock serve both wait and dimming.
    elapsed_ = -delay;
    light_->set_enabled(delay <= 0);
}

void DestroyLight::step() {
    if (elapsed_ >= duration) return;
    if (elapsed_ >= 0) {
        light_->set_enabled(true);
        light_->intensity = start_level_ * (1 - elapsed_ / duration);
    }
    elapsed_ += frame_time();
}

void Ulluck::aGoTop() {
    object().order = 502;
    is_armed_ = true;
}

void Ulluck::late_step() {
    if (!is_armed_ || object().world_position().y < 903) return;
    is_armed_ = false;
    object().order = 9;
    if (Sprite* sprite = object().get<Sprite>()) sprite->color = kWhite;
}

}  // namespace pier::scenery
