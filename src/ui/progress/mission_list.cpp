// The six small missions, and how the display hub puts the current one on the board.
#include <array>

#include "core/game_var.h"
#include "core/text/localization.h"
#include "ui/hud/ui_manager.h"
#include "ui/progress/missions.h"

namespace pier {
namespace {

// An empty icon selects the layout with the title alone.
struct Mission {
    const char* title;
    int target;
    const char* key;
    std::string_view icon = {};
};

// The order is the order of play: SMALL_MISSION_INDEX counts from 1, so index 4 is the coin
// mission. Progress reports must use exactly the key given here, or AddProgress drops them.
constexpr std::array<Mission, kMissionCount> kMissions{{
    {"친구 1명 영입하기", 1, "mission_com_fr_1"},
    {"소형물고기 50마리 잡기", 50, "mission_catch_small_1"},
    {"낚시건물 1층 짓기", 1, "mission_build_1f"},
    {"돈 100000원 벌기", 100'000, "mission_coin_1", "img_coin"},
    {"진주 100개 먹기", 100, "mission_jinju_1", "img_jinju"},
    {"친구들 레벨업 20회", 20, "mission_level_fr_1"},
}};

constexpr int kRubiesPerMission = 5;
constexpr float kPauseBetweenMissions = 2;

}  // namespace

void UIManager::pop_small_mission_show() {
    // Comes before the use of Instance, which is set only when the board is created.
    pop_small_mission->set_active(true);
    const int index = GameVar.SMALL_MISSION_INDEX;
    // After the sixth claim the index is 7, which has no entry in the table.
    if (index < 1 || index > kMissionCount) return;
    const Mission& mission = kMissions[index - 1];
    MissionManager::Instance->SetMission(mission.icon.empty() ? MissionManager::TextOnly : MissionManager::IconAndText,
                                         mission.icon, tr(mission.title), mission.target, "img_jewel",
                                         "+" + std::to_string(kRubiesPerMission), kRubiesPerMission, mission.key);
}

void UIManager::get_pop_small_mission_show() {
    // The delay lets move_on finish hiding the board before it is activated again.
    call_after(kPauseBetweenMissions, &UIManager::pop_small_mission_show);
}

}  // namespace pier
