/*
 * Holds the fixed tables of what can be bought, and answers lookups by object name and by order of
 * purchase. A facility's index in kFacilities is its slot, while its last field names the slot
 * that must be owned before it. Those links form one chain through all 34 entries, and
 * facility_purchase_order follows it from kNoFacility.
 */
#include "buildings/facilities/facility_list.h"

#include <algorithm>

namespace pier {

// Entries must keep their positions, because the slot also indexes the ownership flags and the
// placed objects. The chain leaves slot order where it changes building: after slot 12 come 24 to
// 27 in the factory, then 13 to 17 in the house, then 28. Prices rise all along the chain, not
// down the table.
const std::array<Facility, kShopFacilityCount> kFacilities{{
    {"toilet", "화장실", 500'000, Site::Land, 0, kNoFacility},
    {"fish_baguni", "생선바구니", 1'000'000, Site::Land, 0, 0},
    {"rod_1", "무료낚싯대", 2'000'000, Site::Land, 0, 1},
    {"gesude", "개수대", 4'000'000, Site::Land, 0, 2},
    {"map", "안내도", 6'000'000, Site::Land, 0, 3},
    {"rest", "쉼터", 8'000'000, Site::Land, 0, 4},
    {"fish_store", "낚시공구 상점", 10'000'000, Site::Land, 0, 5},
    {"fish_store_1", "미끼상점", 20'000'000, Site::Land, 0, 6},
    {"ehang", "어항", 40'000'000, Site::House, 1, 7},
    {"chair", "의자", 60'000'000, Site::House, 1, 8},
    {"hanger", "여분의부품", 80'000'000, Site::House, 1, 9},
    {"ex_tube", "비상튜브", 100'000'000, Site::House, 1, 10},
    {"cctv_1", "CCTV", 200'000'000, Site::House, 1, 11},
    {"rod_2", "여분낚싯대", 4'000'000'000, Site::House, 2, 27},
    {"sadari", "사다리", 5'000'000'000, Site::House, 2, 13},
    {"wifi", "WIFI", 6'000'000'000, Site::House, 2, 14},
    {"namu", "화분", 7'000'000'000, Site::House, 2, 15},
    {"bed", "간이침대", 8'000'000'000, Site::House, 2, 16},
    {"box", "부품보관함", 30'000'000'000, Site::House, 3, 29},
    {"trash_tong", "쓰레기통", 40'000'000'000, Site::House, 3, 18},
    {"gesipan", "게시판", 50'000'000'000, Site::House, 3, 19},
    {"kit", "응급치료키트", 80'000'000'000, Site::House, 4, 31},
    {"japangi", "자판기", 90'000'000'000, Site::House, 4, 21},
    {"che", "뜰채", 100'000'000'000, Site::House, 4, 22},
    {"wing", "환풍기", 400'000'000, Site::Factory, 1, 12},
    {"fac_1", "상품전시대", 600'000'000, Site::Factory, 1, 24},
    {"fac_2", "물고기사료", 1'000'000'000, Site::Factory, 1, 25},
    {"fac_3", "포장대", 3'000'000'000, Site::Factory, 1, 26},
    {"fac_4", "냉장저장고", 10'000'000'000, Site::Factory, 2, 17},
    {"fac_5", "건조걸이대", 20'000'000'000, Site::Factory, 2, 28},
    {"fac_6", "선별바구니", 60'000'000'000, Site::Factory, 3, 20},
    {"fac_7", "품질검사기", 70'000'000'000, Site::Factory, 3, 30},
    {"fac_8", "생선작업대", 200'000'000'000, Site::Factory, 4, 23},
    {"fac_9", "수조탱크", 300'000'000'000, Site::Factory, 4, 32},
}};

// The blimp comes before the smokestack although its slot is the higher one, so a position here
// cannot be turned into a slot by adding to the first. Entries without a floor keep the default 0
// and an empty message key.
const std::array<RequiredFacility, 6> kRequiredFacilities{{
    {kPowerMachineSlot, "wing_machine", "풍력발전기", 500'000, {-387, 283}, 1, "1층 공장을 먼저 건축하세요"},
    {kBuoySlot, "bupyo", "부표", 500'000'000, {233, 47}},
    {kStatueSlot, "bupyo_1", "공장 동상", 2'000'000'000, {665, 76}},
    {kPurifierSlot, "bupyo_2", "수질정화장치", 10'000'000'000, {-403, -78}},
    {kBlimpSlot, "blimp", "광고 비행선", 500'000'000'000, {-327, 1254}},
    {kSmokestackSlot, "gul", "굴뚝", 1'000'000'000'000, {434, 1202}, 4, "공장 4층 건물이 필요합니다"},
}};

const Facility* find_facility(std::string_view object_name) {
    const auto found = std::ranges::find(kFacilities, object_name, &Facility::object_name);
    // The pointer leads into the constant table, so it stays valid and the caller must not free
    // it.
    return found == kFacilities.end() ? nullptr : &*found;
}

std::array<FacilitySlot, kShopFacilityCount> facility_purchase_order() {
    std::array<FacilitySlot, kShopFacilityCount> order{};
    FacilitySlot last = kNoFacility;
    for (FacilitySlot& slot : order) {
        // Finds the facility whose predecessor was placed last. The first search, for kNoFacility,
        // gives slot 0. Exactly one entry must name each predecessor: with a gap in the chain,
        // find would return the end and 34 would be stored as a slot.
        const auto next = std::ranges::find(kFacilities, last, &Facility::previous);
        slot = last = static_cast<FacilitySlot>(next - kFacilities.begin());
    }
    return order;
}

}  // namespace pier
