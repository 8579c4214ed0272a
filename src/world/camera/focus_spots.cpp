/*
 * Turns a name into a point for the camera, by table for facilities and by parsing two digits for
 * work tables and their workers. The table is searched first, and a name that fits neither way
 * gives the origin.
 */
#include "world/camera/focus_spots.h"

namespace pier {
namespace {

struct FocusSpot {
    std::string_view name;
    Vec2 spot;
};

constexpr FocusSpot FocusSpotTable[] = {
    {"toilet", {-450, 321}},       {"fish_baguni", {-450, 321}}, {"rod_1", {-450, 321}},      {"map", {-450, 321}},
    {"fish_store_1", {-450, 321}}, {"gesude", {-169, 321}},      {"fish_store", {-300, 321}}, {"rest", {-268, 269}},
    {"rod_2", {169, 570}},         {"sadari", {390, 475}},       {"hanger", {290, 379}},      {"wifi", {323, 677}},
    {"ex_tube", {-71, 383}},       {"ehang", {40, 265}},         {"namu", {49, 563}},         {"bed", {278, 544}},
    {"chair", {180, 292}},         {"box", {-43, 810}},          {"trash_tong", {305, 815}},  {"gesipan", {176, 833}},
    {"kit", {153, 1106}},          {"japangi", {63, 1106}},      {"che", {299, 1106}},        {"cctv_1", {-128, 443}},
    {"wing", {494, 431}},          {"fac_1", {686, 314}},        {"fac_2", {853, 314}},       {"fac_3", {917, 314}},
    {"fac_4", {843, 571}},         {"fac_5", {901, 571}},        {"fac_6", {832, 823}},       {"fac_7", {910, 823}},
    {"fac_8", {817, 1079}},        {"fac_9", {905, 1079}},
};

// Reads what follows the prefix as floor, underscore, place, both counted from 1. "table_2_3"
// gives floor 1 and place 2 as indices, hence {750, 575}; "table_1_3" takes the ground floor's own
// x and gives {848, 297}.
Vec2 work_table_spot(std::string_view name, std::string_view prefix) {
    constexpr float kFloorY[] = {297, 575, 845, 1138};
    constexpr float kPlaceX[] = {553, 707, 750};
    constexpr float kLastGroundTableX = 848;

    if (!name.starts_with(prefix)) return {};
    name.remove_prefix(prefix.size());
    // The exact length makes the indexing below valid and turns away names such as "table_1_10".
    if (name.size() != 3 || name[1] != '_') return {};
    const int floor = name[0] - '1';
    const int place = name[2] - '1';
    // A character that is not a fitting digit also lands outside these bounds, before it can index
    // the arrays.
    if (floor < 0 || floor > 3 || place < 0 || place > 2) return {};
    return {floor == 0 && place == 2 ? kLastGroundTableX : kPlaceX[place], kFloorY[floor]};
}

}  // namespace

Vec2 object_focus_spot(std::string_view name) {
    for (const FocusSpot& row : FocusSpotTable) {
        if (row.name == name) return row.spot;
    }
    return work_table_spot(name, "table_");
}

Vec2 staff_focus_spot(std::string_view name) {
    return work_table_spot(name, "fac_man_");
}

}  // namespace pier
