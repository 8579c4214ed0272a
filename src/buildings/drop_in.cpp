/*
 * Drops an object from above onto its place of rest, then squashes and stretches it in a puff of
 * dust. PlayBuildAnimation starts the fall, whose end calls land, and land raises the dust and
 * calls the subclass's on_landed. The place and scale stored at the first drop are what later
 * drops return to.
 */
#include "buildings/drop_in.h"

#include <utility>

#include "engine/graphics/sprite.h"
#include "engine/random.h"
#include "engine/tween.h"

namespace pier {

void DropIn::PlayBuildAnimation() {
    constexpr float kFallHeight = 600;
    Object& self = object();
    // A second drop must not take a place in mid-air for the place of rest.
    if (!std::exchange(has_dropped_, true)) {
        originalPos = self.position;
        originalScale = self.scale;
    }
    self.position.y = originalPos.y + kFallHeight;
    tween_field(self, self.position.y, originalPos.y, 0.35f).ease(Ease::InCubic).on_complete([this] { land(); });
}

void DropIn::land() {
    Object& self = object();
    SpawnDust();
    sequence(self)
        .append(tween_scale(self, originalScale * squash_, 0.08f))
        .append(tween_scale(self, originalScale * stretch_, 0.12f))
        .append(tween_scale(self, originalScale * Vec2{1.02f, 0.98f}, 0.08f))
        .append(tween_scale(self, originalScale, 0.2f));
    // Runs as soon as the squash is queued, not after its 0.48 seconds have played.
    on_landed();
}

void DropIn::SpawnDust() {
    for (int i = 0; i < dustCount; ++i) {
        const Vec2 offset{random_float(-dustRange, dustRange), random_float(-20, 20)};
        Object& puff = spawn(dustPrefab, nullptr, object().world_position() + offset);
        puff.scale *= random_float(dustScaleMin, dustScaleMax);
        // The puff grows for half of dustDuration but fades for the whole of it, then destroys
        // itself.
        sequence(puff)
            .append(tween_scale(puff, puff.scale * dustExpandMultiplier, dustDuration / 2))
            .join(tween_fade(*puff.get<Sprite>(), 0, dustDuration))
            .call([&puff] { puff.destroy(); });
    }
}

}  // namespace pier
