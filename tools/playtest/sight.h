// What a player would see on the screen and could press there.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace pier {

struct Sighting {
    Rect area;  // in screen points
    std::string content;
};

// Without colour tags, and with line breaks as spaces. Looking at a text also finds out whether it fits its box.
std::vector<Sighting> visible_texts();

// The buttons and world objects that a tap on their centre would reach, under the names that press them.
std::vector<Sighting> pressable_things();

// Where to tap to press a target, after scrolling its list to it. Throws std::runtime_error saying why it cannot be.
Vec2 reach_for(const std::string& target);

bool has_hangul(std::string_view text);

}  // namespace pier
