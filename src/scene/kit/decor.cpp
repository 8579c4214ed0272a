/*
 * Draws copies of one sprite whose look is worked out afresh from the game time. For each resting
 * spot, `draw` takes a copy, passes it through the movements in the order in which they were
 * added, and skips it if nothing would show. The resting spots are never changed, so no error
 * builds up from frame to frame. With a period set, the copy is then repeated across the visible
 * width.
 */
#include "scene/kit/decor.h"

#include "engine/animator.h"

namespace pier {
namespace {

// Worked out in double precision, so that the motion is still smooth after days of play.
float fraction(double value) {
    // Rounding down, not towards zero, keeps negative speeds smooth: -0.25 gives 0.75.
    return static_cast<float>(value - std::floor(value));
}

float wave(double seconds, float period, float phase) {
    return std::sin(2 * kPi * fraction(seconds / period + phase));
}

}  // namespace

Movement drift(float speed, float left, float right) {
    return [=](Spot& spot, double seconds, float) {
        // From 0 to 100 at speed 10, a copy resting at 90 is at 10 after two seconds: 110 / 100
        // leaves 0.1.
        spot.x = mix(left, right, fraction((spot.x - left + speed * seconds) / (right - left)));
    };
}

Movement slide(float speed) {
    // A jump by this much cannot be seen in a frieze whose period is a power of two.
    constexpr float kLap = 4096;
    // A period of 256 fits 16 times into the lap, so the jump lands on an identical picture. A
    // period of 100 does not fit and would jerk.
    return [=](Spot& spot, double seconds, float) { spot.x += kLap * fraction(speed * seconds / kLap); };
}

Movement bob(float height, float period) {
    return [=](Spot& spot, double seconds, float phase) { spot.y += height * wave(seconds, period, phase); };
}

Movement sway(float degrees, float period) {
    return [=](Spot& spot, double seconds, float phase) { spot.angle += degrees * wave(seconds, period, phase); };
}

Movement turn(float degrees_a_second) {
    return [=](Spot& spot, double seconds, float) { spot.angle += 360 * fraction(degrees_a_second * seconds / 360); };
}

Movement shimmer(float least, float period) {
    return [=](Spot& spot, double seconds, float phase) {
        spot.alpha *= mix(least, 1.0f, 0.5f + wave(seconds, period, phase) / 2);
    };
}

Movement twinkle(float period) {
    // The wave's negative half is clamped to a scale of 0, which `draw` skips: that is the rest.
    return [=](Spot& spot, double seconds, float phase) { spot.scale *= clamp01(wave(seconds, period, phase)); };
}

Movement rise(Vec2 way, float period, float growth) {
    return [=](Spot& spot, double seconds, float phase) {
        const float spent = fraction(seconds / period + phase);
        spot.x += way.x * spent;
        spot.y += way.y * spent;
        spot.scale *= mix(1.0f, growth, spent);
        // Fades in over the first tenth and out over the last third, so the jump back to the start
        // is unseen.
        spot.alpha *= clamp01(spent * 10) * clamp01((1 - spent) * 3);
    };
}

Decor& Decor::tinted(Color tint) {
    color = tint;
    return *this;
}

Decor& Decor::moving(Movement movement) {
    movements_.push_back(std::move(movement));
    return *this;
}

Decor& Decor::repeated(float period) {
    period_ = period;
    return *this;
}

void Decor::draw(const Brush& brush) {
    // Steps of the golden ratio spread any number of copies evenly.
    constexpr double kPhaseStep = 0.618034;
    for (std::size_t i = 0; i < spots_.size(); ++i) {
        Spot spot = spots_[i];
        const float phase = fraction(kPhaseStep * static_cast<double>(i));
        for (const Movement& movement : movements_) movement(spot, game_time(), phase);
        if (spot.scale <= 0 || spot.alpha <= 0) continue;
        if (period_ == 0) {
            draw_copy(brush, spot);
            continue;
        }
        const float first = brush.to_screen.inverse_of(brush.clip.min).x - frame().max.x * spot.scale;
        const float last = brush.to_screen.inverse_of(brush.clip.max).x - frame().min.x * spot.scale;
        // Starts at the first repeat that can touch the left edge: with period 100, x = 30 and
        // first = -250, that is -170.
        for (spot.x += period_ * std::ceil((first - spot.x) / period_); spot.x < last; spot.x += period_) {
            draw_copy(brush, spot);
        }
    }
}

void Decor::draw_copy(const Brush& brush, const Spot& spot) {
    // The second axis is the first one turned by 90 degrees, so a single vector carries both angle
    // and scale.
    const Vec2 right = direction(spot.angle) * spot.scale;
    Brush placed = brush;
    placed.to_screen = brush.to_screen * Affine{right, {-right.y, right.x}, {spot.x, spot.y}};
    placed.alpha *= spot.alpha;
    Sprite::draw(placed);
}

Decor& add_decor(Object& parent, std::string_view sprite, std::vector<Spot> spots) {
    return parent.add_child(std::string(sprite)).add<Decor>(sprite, std::move(spots));
}

Decor& add_bird(Object& parent, const std::string& kind, Spot spot) {
    Decor& bird = add_decor(parent, kind + "_1", {spot});
    bird.object().add<Motion>([&bird, kind, spot](float seconds) {
        // A scale of 1 gives 5 pictures a second, 0.5 gives 7. The scale must stay below 2.25,
        // where the rate reaches zero.
        constexpr const char* kBeat[] = {"_1", "_2", "_3", "_2"};
        // Small birds beat faster, which also keeps a flock out of step.
        bird.set_sprite(kind + kBeat[static_cast<int>(seconds * (9 - 4 * spot.scale)) % 4]);
    });
    return bird;
}

}  // namespace pier
