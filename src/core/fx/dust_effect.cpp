/*
 * Plays one puff as a single tween sequence, with all sizes taken from the scale that the object
 * had when it was created.
 */
#include "core/fx/dust_effect.h"

#include "engine/tween.h"

namespace pier {

void DustEffect::on_create() {
    sr = object().get<Sprite>();
    originalScale = object().scale;
}

void DustEffect::Play() {
    object().scale = originalScale * 0.6f;
    sr->color.a = 1;
    // The two 0.2 s loops outlast the 0.3 s swell, so the fade starts at 0.4 s.
    sequence(object())
        .append(tween_scale(object(), originalScale * 1.2f, 0.3f).ease(Ease::OutQuad))
        .join(tween_scale(object(), originalScale * 1.3f, 0.2f).loops(2, Loop::Yoyo))
        .append(tween_fade(*sr, 0, 0.4f))
        .on_complete([this] { object().destroy(); });
}

}  // namespace pier
