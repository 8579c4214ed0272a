// A small particle system: sparks, droplets, smoke.
#pragma once

#include <vector>

#include "engine/graphics/sprite.h"

namespace pier {

// Each particle's path follows from its number and its age, so the system costs nothing until it is drawn.
struct ParticleRecipe {
    int count = 8;             // alive at once
    bool loops = false;        // a steady stream instead of one burst
    float life = 0.6f;         // seconds
    Vec2 area{};               // they are born anywhere in a rectangle of this size
    float heading = 90;        // degrees
    float spread = 180;        // to either side of the heading
    Vec2 speed{60, 120};       // least and most
    float gravity = 0;         // downward
    Vec2 scale{1, 0.3f};       // at birth and at death
    float spin = 0;            // at most, in degrees a second
    std::vector<Color> tints;  // taken in turn
};

class Particles : public Sprite {
public:
    Particles(std::string_view sprite, ParticleRecipe recipe) : Sprite(sprite), recipe(std::move(recipe)) {}

    ParticleRecipe recipe;
    bool plays_when_enabled = true;

    // Starts afresh.
    void play();
    void stop() { is_playing_ = false; }
    bool is_alive() const { return is_playing_ && (recipe.loops || game_time() - since_ < recipe.life); }

    void draw(const Brush& brush) override;

private:
    void on_enable() override;

    bool is_playing_ = false;
    double since_ = 0;
    std::uint32_t seed_ = 0;
};

}  // namespace pier
