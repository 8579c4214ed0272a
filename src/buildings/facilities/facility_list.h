// What can be bought and placed: the slots of the facility flags, the shop's facilities and the required ones.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/geometry.h"

namespace pier {

// An index into `GameVar.SISUL_OWNED` and `sisul_manager::sisulList`. The shop's facilities come first, the factory's
// work tables follow them (their flags are never set), 46 to 49 are unused, and the required facilities come last.
using FacilitySlot = int;

inline constexpr int kShopFacilityCount = 34;
inline constexpr int kFacilitySlotCount = 56;
inline constexpr FacilitySlot kNoFacility = -1;
inline constexpr FacilitySlot kFirstTableSlot = 34, kLastTableSlot = 45;
inline constexpr FacilitySlot kPowerMachineSlot = 50, kBuoySlot = 51, kStatueSlot = 52, kPurifierSlot = 53,
                              kSmokestackSlot = 54, kBlimpSlot = 55;

// Both count from 1.
constexpr FacilitySlot work_table_slot(int floor, int table) {
    return kFirstTableSlot + 3 * (floor - 1) + (table - 1);
}

enum class Site { Land, House, Factory };

struct Facility {
    std::string_view object_name;
    std::string_view name_key;
    std::int64_t price;  // coins
    Site site;
    int floor;  // must be built first; 0 on the land
    FacilitySlot previous;
};

// By slot.
extern const std::array<Facility, kShopFacilityCount> kFacilities;

// Null for whatever the shop does not sell.
const Facility* find_facility(std::string_view object_name);

// The slots in the one order in which they can be bought.
std::array<FacilitySlot, kShopFacilityCount> facility_purchase_order();

struct RequiredFacility {
    FacilitySlot slot;
    std::string_view object_name;
    std::string_view name_key;
    std::int64_t price;  // coins
    Vec2 view;           // where the camera watches it arrive
    int factory_floor = 0;
    std::string_view missing_floor_key = {};
};

// In the order of purchase: each needs the one before it.
extern const std::array<RequiredFacility, 6> kRequiredFacilities;

}  // namespace pier
