// Things that fade away, and one that lights up.
#pragma once

#include "engine/graphics/sprite.h"

namespace pier::scenery {

// Takes five off a graphic's alpha byte at each tick of a timer, from 255 down to `last`.
class Fader : public Component {
protected:
    Fader(Color tint, int last) : tint_(tint), last_(last) {}

    // Does nothing while a fade is under way.
    void start_fade(Graphic* graphic, float delay, float period);
    void stop_fade() { cancel_call(&Fader::tick); }
    virtual void on_faded() { object().destroy(); }

private:
    void tick();

    Handle<Graphic> graphic_;
    Color tint_;
    int last_;
    int alpha_ = 255;
};

// Fades the Sprite beside it out and removes the object.
class EffectHide : public Fader {
public:
    EffectHide() : Fader(kWhite, 10) {}

private:
    void on_enable() override { start_fade(object().get<Sprite>(), 0.5f, 0.01f); }
};

// Rises while its child "stuff" turns to a shadow and fades, and is removed.
class Up_Artifact : public Fader {
public:
    Up_Artifact() : Fader(kBlack, 0) {}

private:
    void on_enable() override;
    void physics_step() override { object().position.y += 150 * smooth_frame_time(); }
};

// An Image that rises, fades out at a height, and stops.
class SpaceUp : public Fader {
public:
    SpaceUp() : Fader(kWhite, 0) {}

    // Sends it off again from the launch pad.
    void Effect_Start();

private:
    void late_step() override;
    void on_faded() override { rises_ = false; }

    bool rises_ = true;
};

// Each time it is shown, dims the Light beside it to nothing; the light is off during the delay.
class DestroyLight : public Component {
public:
    float delay = 0;
    float duration = 1;

private:
    void on_create() override { light_ = object().get<Light>(); }
    void on_enable() override;
    void on_start() override { start_level_ = light_->intensity; }
    void step() override;

    Handle<Light> light_;
    float start_level_ = 0;
    float elapsed_ = 0;  // negative during the delay
};

// Turns opaque white and drops behind its neighbours once it has been lifted high enough.
class Ulluck : public Component {
public:
    // Both bring it to the front again, ready for the next lift.
    void aGoTop();
    void aGroundInit() { aGoTop(); }

private:
    void late_step() override;

    bool is_armed_ = true;
};

}  // namespace pier::scenery
