// A piece of the house on its flight from the sky to its place.
#pragma once

#include <string_view>

#include "engine/object.h"

namespace pier {

class house_part : public Component {
public:
    Handle<Object> landing_dust;  // shown on arrival

    // Takes off for the place of that name, such as "2f_nangan". An unknown name keeps the previous target.
    void part_Set(std::string_view ss);
    // The floor that it is bound for.
    int floor() const { return floor_; }

private:
    void on_enable() override { part_Set("1f_loof_1"); }
    void step() override;

    Vec2 target_pos{};
    bool GO = false;
    int floor_ = 1;
};

}  // namespace pier
