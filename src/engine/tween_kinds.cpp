// The kinds of tween: what each one reads and writes.
#include <algorithm>

#include "engine/graphics/graphic.h"
#include "engine/random.h"
#include "engine/tween_track.h"

namespace pier {
namespace {

// At 1 the goal itself is returned, since the sum could miss it by a rounding error.
template <class T>
T between(T from, T to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

// The track holds a reference to the field but checks only that `target` lives, so the field must
// live as long as `target`. The starting value is copied at the first run, not when the tween is
// made.
template <class T>
Tween glide(Object& target, T& field, T to, float seconds) {
    return Tween(start_track(target, seconds, [&field, to] {
        return [&field, to, from = field](float progress) { field = between(from, to, progress); };
    }));
}

Tween jump(Object& target, Vec2 to, float height, int hops, float seconds, bool in_world) {
    auto track = start_track(target, seconds, nullptr);
    // The arc needs the plain progress, while the ease is applied below to the straight part
    // alone.
    track->applies_own_ease = true;
    track->ease = Ease::Linear;
    // The ease is taken through a reference when the track first runs, so an ease() chained onto
    // the new tween still counts; one set after that does not.
    track->begin = [=, &target, &ease = track->ease] {
        const Vec2 from = in_world ? target.world_position() : target.position;
        return [=, &target](float progress) {
            // The place within the current hop, from 0 to 1. At the end it is forced to 0, so that
            // the move lands exactly on the goal.
            const float hop = progress >= 1 ? 0 : std::fmod(progress * static_cast<float>(hops), 1.0f);
            // 4 * hop * (1 - hop) is a parabola that peaks at 1. With 2 hops, progress 0.25 gives
            // hop 0.5 and the full height.
            const Vec2 point = between(from, to, eased(ease, progress)) + Vec2{0, height * 4 * hop * (1 - hop)};
            in_world ? target.set_world_position(point) : void(target.position = point);
        };
    };
    return Tween(track);
}

// Swings `field` through the offsets and back to where it was.
Tween swing(Object& target, Vec2& field, std::vector<Vec2> offsets, float seconds) {
    // A zero offset at both ends makes the swing leave from rest and return to it: 3 offsets
    // become 5 points with 4 legs between them.
    offsets.insert(offsets.begin(), Vec2{});
    offsets.emplace_back();
    auto track = start_track(target, seconds, [&field, offsets] {
        return [&field, offsets, rest = field](float progress) {
            const float place = progress * static_cast<float>(offsets.size() - 1);
            // With 4 legs, progress 0.6 is place 2.4: leg 2, 0.4 of the way along. Progress 1 is
            // place 4, and the cap keeps it on leg 3, at its end.
            const std::size_t leg = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
            const float along = eased(Ease::OutQuad, place - static_cast<float>(leg));
            field = rest + between(offsets[leg], offsets[leg + 1], along);
        };
    });
    // Every leg is eased by itself above, so an ease() set on a swing has no effect.
    track->applies_own_ease = true;
    return Tween(track);
}

// The number of legs: vibrato 10 over 0.5 seconds gives 5. Callers make one offset fewer, as
// swing() adds the ends, and the minimum of 2 leaves them at least one.
int count_swings(int vibrato, float seconds) {
    return std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
}

// Falls evenly and stays above 0 for the offsets made here: with 4 swings 1, 0.75, 0.5.
float fading(int swing, int swings) {
    return 1 - static_cast<float>(swing) / static_cast<float>(swings);
}

}  // namespace

Tween tween_value(Object& target, float from, float to, float seconds, std::function<void(float)> set) {
    return Tween(
        start_track(target, seconds, [=] { return [=](float progress) { set(between(from, to, progress)); }; }));
}

Tween tween_field(Object& target, float& field, float to, float seconds) {
    return glide(target, field, to, seconds);
}

Tween tween_move(Object& target, Vec2 to, float seconds) {
    return glide(target, target.position, to, seconds);
}

Tween tween_move_world(Object& target, Vec2 to, float seconds) {
    // A jump without height or hops is a plain move. jump() sets a linear ease, so the usual
    // OutQuad is put back.
    return jump(target, to, 0, 0, seconds, true).ease(Ease::OutQuad);
}

Tween tween_jump(Object& target, Vec2 to, float height, int hops, float seconds) {
    return jump(target, to, height, hops, seconds, false);
}

Tween tween_jump_world(Object& target, Vec2 to, float height, int hops, float seconds) {
    return jump(target, to, height, hops, seconds, true);
}

Tween tween_scale(Object& target, Vec2 to, float seconds) {
    return glide(target, target.scale, to, seconds);
}

Tween tween_scale(Object& target, float to, float seconds) {
    return tween_scale(target, Vec2{to, to}, seconds);
}

Tween tween_rotate(Object& target, float degrees, float seconds) {
    return glide(target, target.rotation, degrees, seconds);
}

Tween tween_alpha(Object& target, float to, float seconds) {
    return glide(target, target.alpha, to, seconds);
}

Tween tween_fade(Graphic& graphic, float to, float seconds) {
    // The graphic's object is the target, so kill_tweens on that object stops this too.
    return glide(graphic.object(), graphic.color.a, to, seconds);
}

Tween tween_color(Graphic& graphic, Color to, float seconds) {
    return glide(graphic.object(), graphic.color, to, seconds);
}

// Strength 15 at vibrato 20 for 0.3 seconds makes 6 legs, with kicks of 15, 12.5, 10, 7.5 and 5.
// They are drawn once, when the tween is made, so every loop repeats the same path.
Tween tween_shake(Object& target, float seconds, float strength, int vibrato, float randomness) {
    const int swings = count_swings(vibrato, seconds);
    std::vector<Vec2> offsets;
    float angle = random_float(0, 360);
    for (int i = 0; i + 1 < swings; ++i) {
        offsets.push_back(direction(angle) * (strength * fading(i, swings)));
        angle += 180 + random_float(-randomness, randomness);
    }
    return swing(target, target.position, std::move(offsets), seconds);
}

Tween tween_punch(Object& target, float amount, float seconds, int vibrato, float elasticity) {
    const int swings = count_swings(vibrato, seconds);
    std::vector<Vec2> offsets;
    for (int i = 0; i + 1 < swings; ++i) {
        // Odd swings go below the resting scale. Amount 0.2, elasticity 0.5 and 4 swings give 0.2,
        // -0.075 and 0.1.
        offsets.emplace_back(amount * fading(i, swings) * (i % 2 == 0 ? 1 : -elasticity));
    }
    return swing(target, target.scale, std::move(offsets), seconds);
}

}  // namespace pier
