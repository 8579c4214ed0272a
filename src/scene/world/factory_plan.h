// Where the parts of the factory stand, and the builders that share the work on one floor.
#pragma once

#include <array>

#include "scene/game_scene.h"

namespace pier {

class staff_manager;

// The middle of the ground floor's base. A floor's own origin is the middle of its base too.
inline constexpr Vec2 kFactoryBase{905, 505};
inline constexpr float kStoreyHeight = 275;
// The three work places, from the middle of the floor.
inline constexpr std::array<float, 3> kTableX{-164, -10, 131};

// Back to front, in front of the workers.
enum FactoryOrder {
    kTableOrder = kForegroundOrder,
    kTableFishOrder,
    kBeltOrder,
    kRackOrder,
    kBoxOrder,
    kHatchOrder,
};

// The production line without its floors: fish, boxes and rates.
staff_manager& add_production_line(GameScene& scene);
// Puts the belt, three hidden tables and three hidden workers on a floor.
void equip_factory_floor(Object& storey, int floor, staff_manager& line);
// One worker with his gauge and his bubble.
void add_worker(Object& storey, int index, staff_manager& line);

}  // namespace pier
