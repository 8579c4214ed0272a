// What the treasure ship drops: the flight of each gift, and the floating chest.
#pragma once

#include <string>

#include "engine/object.h"

namespace pier {

// Once it has landed and risen, it wakes the `pearl` or the `bomulbox` beside it, by its object's name.
class GiftItem : public Component {
public:
    // Takes the place of the picture on the child "img" after the landing.
    std::string landingSprite;

    void Jump(Vec2 target_offset, float jump_power, float duration);

private:
    void land();
    void begin_to_float();
};

// Opens the reward window when tapped; sinks after 20 s.
class bomulbox : public Component {
public:
    void StartFloating();

private:
    void on_start() override { object().destroy_after(20); }
    void on_press() override;
};

}  // namespace pier
