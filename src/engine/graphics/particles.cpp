/*
 * Draws a burst or a loop of sprites without storing any particle: every draw works out each one's
 * place, turn and tint afresh from the time since play and a seed.
 */
#include "engine/graphics/particles.h"

#include "engine/services/renderer.h"

namespace pier {
namespace {

// Chance for the eye only. The game's own random source must not depend on what is drawn.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed * 0x9E3779B9u) {}

    float between(float low, float high) {
        state_ = (state_ ^ state_ >> 15) * 0x2C1B3C6Du + 0x297A2D39u;
        // The upper 24 bits over 2^24 give a fraction from 0 to just below 1.
        return mix(low, high, static_cast<float>(state_ >> 8) / (1 << 24));
    }

private:
    std::uint32_t state_;
};

}  // namespace

void Particles::on_enable() {
    if (plays_when_enabled) play();
}

void Particles::play() {
    is_playing_ = true;
    since_ = game_time();
    seed_ = static_cast<std::uint32_t>(frame_count()) * 7919u;
}

void Particles::draw(const Brush& brush) {
    if (!sprite_ || !is_alive()) return;
    for (int i = 0; i < recipe.count; ++i) {
        // The whole part counts finished lives, the fraction is the current one. Loops stagger the
        // births: with 4 particles and a life of 2 s, particle 1 starts 0.5 s after particle 0.
        const double lives = (game_time() - since_) / recipe.life - (recipe.loops ? 1.0 * i / recipe.count : 0);
        if (lives < 0) continue;
        const auto spent = static_cast<float>(lives - std::floor(lives));
        const float age = spent * recipe.life;

        // The seed stays the same for a whole life, so a particle keeps its path from frame to
        // frame as long as the values below are drawn in the same order.
        Scatter scatter(seed_ + static_cast<std::uint32_t>(i + 1) + static_cast<std::uint32_t>(lives) * 131u);
        const Vec2 birthplace = recipe.area * Vec2{scatter.between(-0.5f, 0.5f), scatter.between(-0.5f, 0.5f)};
        const Vec2 heading = direction(recipe.heading + scatter.between(-recipe.spread, recipe.spread));
        const Vec2 flown = heading * (scatter.between(recipe.speed[0], recipe.speed[1]) * age);
        const Vec2 right =
            direction(scatter.between(-recipe.spin, recipe.spin) * age) * mix(recipe.scale[0], recipe.scale[1], spent);
        const Affine place{right, {-right.y, right.x}, birthplace + flown - Vec2{0, recipe.gravity * age * age / 2}};

        const Color tint = recipe.tints.empty() ? color : recipe.tints[i % recipe.tints.size()];
        // Full until 60% of the life is spent, then falling to 0: at 0.8 it is 0.5.
        const float fade = clamp01((1 - spent) * 2.5f);
        brush.renderer.draw_sprite(*sprite_, frame(), frame(), brush.to_screen * place, tint.faded(brush.alpha * fade));
    }
}

}  // namespace pier
