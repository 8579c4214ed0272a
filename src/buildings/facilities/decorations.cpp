/*
 * Animates two decorations while they are enabled: a cover that blinks on a timer, and a signboard
 * whose sparkles light up at random. The sparkle loop waits while the signboard's level is too
 * low, then keeps picking a sparkle after a random pause. The isPlaying flags, one per sparkle,
 * stop a running sparkle from being started again.
 */
#include "buildings/facilities/decorations.h"

#include "core/game_var.h"
#include "engine/random.h"
#include "engine/tween.h"

namespace pier {

void rail_cover::on_enable() {
    ensure_every(0.15f, 0.15f, &rail_cover::blink);
}

void rail_cover::blink() {
    // COVER is used before it is flipped, so a full cycle of hidden and shown takes two blinks,
    // 0.3 seconds.
    sp->set_enabled(COVER);
    COVER = !COVER;
}

// The signboard is hidden while a floor is built under it, which ends the loop; so each showing starts it anew.
void SignSparkleController::on_enable() {
    hide_all();
    start_routine(sparkle_loop());
}

void SignSparkleController::hide_all() {
    for (Object* sparkle : sparkles) sparkle->set_active(false);
    isPlaying.assign(sparkles.size(), false);
}

Routine SignSparkleController::sparkle_loop() {
    constexpr int kFirstSparklingLevel = 5;
    for (;;) {
        // Hides once before the wait, rather than on each frame of it.
        if (GameVar.GANPAN_LV < kFirstSparklingLevel) hide_all();
        while (GameVar.GANPAN_LV < kFirstSparklingLevel) co_await NextFrame();
        co_await Seconds(random_float(minDelay, maxDelay));
        play_sparkle(random_int(0, static_cast<int>(sparkles.size())));
    }
}

void SignSparkleController::play_sparkle(std::size_t index) {
    if (isPlaying[index]) return;
    isPlaying[index] = true;
    Object& sparkle = *sparkles[index];
    Sprite& sprite = *sparkle.get<Sprite>();
    sparkle.set_active(true);
    // hide_all clears the flags without ending the tweens, so an older sequence could still be
    // fading this sprite and would hide it at its end.
    kill_tweens(sparkle);

    const bool is_big = random_value() < 0.15f;
    const float size = is_big ? 2 : 1;
    // A small sparkle grows from 0.4 to between 0.45 and 0.55, a big one from 0.8 to between 0.9
    // and 1.1.
    const float peak = random_float(0.9f, 1.1f) * size * 0.5f;
    sparkle.scale = Vec2{0.4f * size};
    sprite.color = {1, random_float(0.9f, 1), random_float(0.8f, 1), 0};
    const float seconds = is_big ? random_float(1.2f, 1.8f) : random_float(0.8f, 1.3f);

    sequence(sparkle)
        .append(tween_fade(sprite, is_big ? 1 : 0.8f, seconds / 2))
        .join(tween_scale(sparkle, peak, seconds).ease(Ease::InOutSine))
        .wait(0.2f)
        .append(tween_fade(sprite, 0, seconds / 2))
        .join(tween_scale(sparkle, 0.4f * size, seconds / 2).ease(Ease::InOutSine))
        .call([this, index] {
            sparkles[index]->set_active(false);
            isPlaying[index] = false;
        });
}

}  // namespace pier
