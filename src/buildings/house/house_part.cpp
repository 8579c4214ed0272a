/*
 * Flies a piece of the house to its place and stops it there. part_Set turns a name into a target
 * and sets GO; step then moves the object every frame until it is within 0.01 of the target,
 * clears GO and shows the landing dust.
 */
#include "buildings/house/house_part.h"

#include <array>

#include "core/fx/feedback.h"
#include "core/game_var.h"

namespace pier {
namespace {

constexpr float kFlightSpeed = 5000;

struct Place {
    std::string_view part;
    float x;
    std::array<float, kFloorCount> above_ground;
};

constexpr Place kPlaces[] = {
    {"badak_1", 319, {280, 542, 801, 1067}},   {"badak_2", 319, {280, 542, 801, 1067}},
    {"gidung", 311, {361, 623, 882, 1148}},    {"nangan", 316, {339, 600, 861, 1128}},
    {"flower", 324, {378, 642, 897, 1164}},    {"loof_1", 310, {470.8f, 733, 992, 1258}},
    {"loof_2", 310, {470.8f, 733, 992, 1258}},
};

}  // namespace

void house_part::part_Set(std::string_view ss) {
    GO = true;
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        const std::string prefix = std::to_string(floor) + "f_";
        if (!ss.starts_with(prefix)) continue;
        for (const Place& place : kPlaces) {
            if (ss.substr(prefix.size()) != place.part) continue;
            // "2f_nangan" has x 316 and takes the second height, 600, added to
            // GameVar.construct_pos_y.
            target_pos = {place.x, GameVar.construct_pos_y + place.above_ground[floor - 1]};
            floor_ = floor;
        }
    }
}

void house_part::step() {
    if (!GO) return;
    // Scaling by the frame time keeps the speed independent of the frame rate: a frame of 0.02 s
    // covers at most 100 units.
    object().set_world_position(move_towards(object().world_position(), target_pos, kFlightSpeed * frame_time()));
    if (distance(object().world_position(), target_pos) >= 0.01f) return;
    GO = false;
    play("change");
    landing_dust->set_active(true);
}

}  // namespace pier
