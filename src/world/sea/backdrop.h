// What lies behind the business: the current place with its sky and sea, the blimp, and two endless strips.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"

namespace pier {

class UIManager;

class fish_obj : public Component {
public:
    // One place. It is found by the name of its sky: "bg_wide_" and the place's number.
    struct Place {
        std::string sky;
        std::string sea;
        Handle<Object> scenery;
    };

    // The sky's alpha says how much of the place shows; the scene veils all the rest to match.
    Handle<Sprite> bg_img;
    Handle<Sprite> see_img;
    Handle<Object> fly_sheep;  // the advertising blimp
    std::vector<Place> ItemSprite;

    // Shows the saved place at once.
    void set_data();
    void set_fly_sheep();
    // Fades over to the place that `GameVar.BG_PLACE` names by now, then announces what the move has gained.
    void change_bg();
    void SetSeaColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255);

private:
    void on_create() override;
    void show_place(int number);
    Routine fade(float from, float to);
    Routine move_to_place(int number);

    Handle<UIManager> aUIManager;
};

// A strip whose drawing repeats every 1348 units, rolling to the left for ever.
class RollingBG : public Component {
public:
    static constexpr float kStart = -1448, kEnd = -2796;

    float ScrollSpeed = 70;

private:
    void late_step() override;
};

// A strip that rushes by several times a second.
class SprintBG : public Component {
public:
    static constexpr float kStart = 51, kEnd = -2347, kHeight = 816;

    float ScrollSpeed = 0;

private:
    void on_start() override { ScrollSpeed = 15000; }
    void late_step() override;
};

}  // namespace pier
