// Picks the next goal and plays its banner.
#include "ui/story/goal_banner.h"

#include "core/game_var.h"
#include "core/text/localization.h"
#include "engine/graphics/text.h"
#include "engine/tween.h"
#include "ui/hud/ui_manager.h"
#include "ui/progress/missions.h"

namespace pier {
namespace {

const char* next_goal() {
    const GameState& game = GameVar;
    // The rows run from the earliest goal to the latest, and the loop takes the first that holds.
    // With only FACTORY_1F_PASS set, the second row is chosen.
    const std::pair<bool, const char*> goals[] = {
        {!game.FACTORY_1F_PASS && !game.FACTORY_2F_PASS, "1층 소형물고기 공장 거래처를 확보하자!"},
        {game.FACTORY_1F_PASS && !game.FACTORY_2F_PASS, "2층 중형물고기 공장 거래처를 확보하자!"},
        {game.FACTORY_2F_PASS && !game.FACTORY_3F_PASS, "3층 대형물고기 공장 거래처를 확보하자!"},
        {game.FACTORY_3F_PASS && !game.FACTORY_4F_PASS, "4층 초대형물고기 공장 거래처를 확보하자!"},
        {game.ENDING_1 && !game.ENDING_2, "심해어 2마리를 소탕하자!"},
        {game.ENDING_2 && !game.ENDING_3, "심해 괴물 2마리를 소탕하자!"},
    };
    for (const auto& [is_next, key] : goals) {
        if (is_next) return key;
    }
    // Reached when no row holds, for example with all four factories passed but ENDING_1 not yet
    // set.
    return "최고의 생선공장을 만들자!";
}

}  // namespace

void UIManager::show_big_mission() {
    const bool has_goal = GameVar.COMPLETE_TUTO && GameVar.SMALL_MISSION_INDEX > kMissionCount && !GameVar.ENDING_3;
    if (has_goal && game_mission_pop) game_mission_pop->set_active(true);
}

void GameMission::on_start() {
    mission_txt->set_text(tr(next_goal()));
    // The panel starts at nothing so that the first tween has something to grow from. By default
    // it grows for 0.4 seconds, stays for 5 and shrinks for 0.25; the object goes 6 seconds later.
    panel->scale = {0, 0};
    sequence(object())
        .append(tween_scale(*panel, 1, showTime).ease(Ease::OutBack))
        .wait(waitTime)
        .append(tween_scale(*panel, 0, hideTime).ease(Ease::InBack))
        .on_complete([this] { object().destroy_after(6); });
}

}  // namespace pier
