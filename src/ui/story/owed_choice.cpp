#include "ui/story/owed_choice.h"

#include "core/game_var.h"
#include "core/integrity_store.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/dialogue_scripts.h"

namespace pier {
namespace {

constexpr std::string_view kKey = "owed_choice";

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

}  // namespace pier
