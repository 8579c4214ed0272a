// What the buttons of the settings window do.
#include "ui/progress/settings_window.h"

#include "core/fx/feedback.h"
#include "core/game_manager.h"
#include "core/game_var.h"
#include "core/settings.h"
#include "engine/services/services.h"
#include "engine/stage.h"
#include "ui/hud/ui_manager.h"
#include "ui/progress/missions.h"

namespace pier {

void Env::on_create() {
    aUIManager = find_tagged<UIManager>("ui_manager");
    aGameManager = find_tagged<GameManager>("gamemanager");
}

// Both marks are drawn from the one switch, so exactly one of them is active, on opening as well
// as after a tap.
void Env::redraw_marks() {
    check_1->set_active(GameVar.EFFECT_SOUND);
    check_2->set_active(!GameVar.EFFECT_SOUND);
}

void Env::Effect_Sound(int s) {
    play("button");
    GameVar.EFFECT_SOUND = s == 1;
    redraw_marks();
}

void Env::Language(int nara) {
    constexpr const char* kLanguages[] = {"Korean", "English", "Japanese"};
    play("button");
    // The number counts from 1, so 2 picks the second entry, English. Any other number leaves the
    // language alone, though the board below is still drawn anew.
    if (nara >= 1 && nara <= std::ssize(kLanguages)) {
        // ChangeLanguage gets no argument, so the choice is stored before the call.
        GameVar.lan = kLanguages[nara - 1];
        LocalizationManager::Instance->ChangeLanguage();
        aUIManager->SetCoin();  // its units differ by language
    }
    // The board is only drawn anew: before the tutorial has ended there is none.
    if (GameVar.COMPLETE_TUTO && GameVar.SMALL_MISSION_INDEX <= kMissionCount) aUIManager->pop_small_mission_show();
}

void Env::mail() {
    // The subject is percent-encoded, as a mailto link requires: %20 stands for a space. The body
    // is left empty for the player to fill.
    services.desktop->open_link("mailto:" + settings.support_mail + "?subject=Game%20QnA&body=");
}

void Env::cafe() {
    play("button");
    services.desktop->open_link(settings.forum_url);
}

void Env::Exit_btn() {
    play("button");
    aGameManager->ShowExitPop();
    aUIManager->pop_env_x();
}

void Env::ToggleFishingLine() {
    play("button");
}

}  // namespace pier
