/*
 * Remembers across restarts what the player is still owed, as one number for a choice and one for
 * a scene. The note functions write the number and then save the game; at the next start the hub
 * has the other two read it back and open the matching window or scene. None, stored as 0 and also
 * the default, leads to nothing.
 */
#include "ui/story/owed_choice.h"

#include "core/game_var.h"
#include "core/integrity_store.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/dialogue_scripts.h"

namespace pier {
namespace {

constexpr std::string_view kKey = "owed_choice";
constexpr std::string_view kSceneKey = "owed_scene";

}  // namespace

void note_owed_choice(OwedChoice choice) {
    if (GameVar.TEST) return;
    IntegrityStore::SetInt(kKey, static_cast<int>(choice));
    GameVar.Save();
}

void ask_owed_choice(UIManager& hub) {
    switch (static_cast<OwedChoice>(IntegrityStore::GetInt(kKey, 0))) {
        case OwedChoice::SignboardFloor: hub.Set_hadan_btn_ground(false); return hub.pop_select_ganpan_avil();
        case OwedChoice::ResearchFloor: return hub.pop_select_library_goodfish_avil();
        case OwedChoice::CompanyName: hub.Set_hadan_btn_ground(false); return hub.show_dialog(kNamingDialogue);
        default: return;
    }
}

void note_owed_scene(OwedScene scene) {
    if (GameVar.TEST) return;
    IntegrityStore::SetInt(kSceneKey, static_cast<int>(scene));
    GameVar.Save();
}

OwedScene owed_scene() {
    return static_cast<OwedScene>(IntegrityStore::GetInt(kSceneKey, 0));
}

void play_owed_scene(UIManager& hub) {
    // The scenes note themselves again as they start, so one that is interrupted during its replay
    // is still owed.
    switch (owed_scene()) {
        case OwedScene::FirstEnding: return hub.first_ending_show();
        case OwedScene::SecondEnding: return hub.second_ending_show();
        case OwedScene::ThirdEnding: return hub.third_ending_show();
        case OwedScene::MayorVisit: return hub.send_for_mayor();
        default: return;
    }
}

}  // namespace pier
