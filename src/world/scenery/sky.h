// What moves in the sky and the distance: the parallax layers, the blimp and the crow.
#pragma once

#include "engine/object.h"

namespace pier {

// Follows `Front_gun_t` in height and depth, and sideways by a share that the layer's name gives: "far_1" a half,
// "far_2" a fifth, "far_3" a tenth, "far_4" a twentieth, "cloud" a thousandth. Under any other name it stands still.
class Far_gun : public Component {
public:
    Handle<Object> Front_gun_t;

private:
    void on_create() override;
    void late_step() override;

    float bun = 0;
};

// Flies from one end of the harbour to the other and back. Unturned, it heads right.
class SkySheep : public Component {
    void late_step() override;

    bool goes_right_ = true;
};

// Crosses the sky from left to right about once a minute, and caws as it comes near.
class Bird : public Component {
public:
    static constexpr float kStart = -9230;

private:
    void late_step() override;

    bool has_cawed_ = false;
};

}  // namespace pier
