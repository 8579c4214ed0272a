// Decoration that moves by itself: copies of one sprite whose look is a function of time. It costs nothing until it
// is drawn, and only the copies on the screen are.
#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/sprite.h"

namespace pier {

// One copy: where it rests and, after its movements, how it looks now.
struct Spot {
    float x = 0, y = 0;
    float scale = 1;
    float angle = 0;
    float alpha = 1;
};

// Changes a copy's look for a moment. `phase`, from 0 to 1, keeps the copies out of step with one another.
using Movement = std::function<void(Spot& spot, double seconds, float phase)>;

// Sideways, coming back in at the other end once it has left the span.
Movement drift(float speed, float left, float right);
// Sideways without end: for a frieze.
Movement slide(float speed);
Movement bob(float height, float period);
Movement sway(float degrees, float period);
Movement turn(float degrees_a_second);
// The alpha swings between `least` and 1.
Movement shimmer(float least, float period);
// Flashes up from nothing, vanishes, and rests a while.
Movement twinkle(float period);
// Travels `way` while growing by that factor, fades out, and begins again.
Movement rise(Vec2 way, float period, float growth = 1);

class Decor : public Sprite {
public:
    Decor(std::string_view sprite, std::vector<Spot> spots) : Sprite(sprite), spots_(std::move(spots)) {}

    Decor& tinted(Color tint);
    Decor& moving(Movement movement);
    // Makes a frieze: each copy is repeated that far apart, without end to either side. It must stand upright.
    Decor& repeated(float period);

    void draw(const Brush& brush) override;

private:
    void draw_copy(const Brush& brush, const Spot& spot);

    std::vector<Spot> spots_;
    std::vector<Movement> movements_;
    float period_ = 0;
};

Decor& add_decor(Object& parent, std::string_view sprite, std::vector<Spot> spots);

// A "gull" or a "crow" that beats its wings.
Decor& add_bird(Object& parent, const std::string& kind, Spot spot);

}  // namespace pier
