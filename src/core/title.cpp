/*
 * Starts the game in two stages. CtrLogo loads the save and switches to the main scene, where
 * Title loads it again, settles the language and waits for a tap. The tap sends the logo and
 * prompt away and fades the background, and finish then hands over to the GameManager and destroys
 * the title. Taps count only once LOAD is set.
 */
#include "core/title.h"

#include "core/game_manager.h"
#include "core/game_var.h"
#include "core/integrity_store.h"
#include "core/text/localization.h"
#include "engine/services/services.h"
#include "engine/stage.h"
#include "ui/hud/ui_manager.h"

namespace pier {

void CtrLogo::SetEncryptedKey() {
    IntegrityStore::set_keys_from_settings();
}

void CtrLogo::on_start() {
    services.desktop->keep_screen_awake(true);
    start_routine(boot());
}

Routine CtrLogo::boot() {
    // The key is set before GameVar.Load, here and in Title::load.
    SetEncryptedKey();
    GameVar.Load();
    co_await NextFrame();
    stage().load_scene("GameScene");
}

void Title::on_create() {
    aUIManager = find_tagged<UIManager>("ui_manager");
    services.desktop->keep_screen_awake(true);
}

void Title::on_enable() {
    GameVar.POP_UP = true;
}

void Title::on_start() {
    aUIManager->Set_hadan_btn_ground(false);
    aUIManager->Set_hadan_obj(false);
    aUIManager->Set_sangdan_obj(false);
    start_routine(load());
}

Routine Title::load() {
    SetEncryptedKey();
    GameVar.Load();
    co_await NextFrame();
    // Set after the last co_await, so the steps below run without giving up a frame in between.
    LOAD = true;
    if (!GameVar.SEE_STORY_START) aUIManager->first_game_kim_ready();
    GameManager::GetInstance().DataLoadEnd();
    GameVar.UpdateGlobalPearlBonus();
    InitLanguage();
}

Object* Title::logo() const {
    if (GameVar.lan == "Korean") return title_kor;
    if (GameVar.lan == "English") return title_eng;
    return GameVar.lan == "Japanese" ? title_jap.get() : nullptr;
}

void Title::InitLanguage() {
    // Only an empty language is filled in. A device language other than Korean or Japanese becomes
    // English, so that logo finds a picture: French, for example, gives title_eng.
    if (GameVar.lan.empty()) {
        const std::string device = services.desktop->language();
        GameVar.lan = device == "Japanese" || device == "Korean" ? device : "English";
    }
    for (Object* art : {title_kor, title_eng, title_jap}) art->set_active(art == logo());
    if (GameVar.lan == "Korean") start_txt->set_text("터치하면 시작합니다!");
    if (GameVar.lan == "English") start_txt->set_text("Tap to Start!");
    if (GameVar.lan == "Japanese") start_txt->set_text("タッチしてスタート！");
    LocalizationManager::Instance->ChangeLanguage();
    black->set_active(false);
}

void Title::title_touch() {
    // isStarted lets one tap through; a second would start leave again.
    if (!LOAD || isStarted) return;
    isStarted = true;
    start_routine(leave());
}

Routine Title::leave() {
    co_await Seconds(0.1f);
    if (Object* art = logo()) art->get<title_obj_mov>()->set_start();
    object().find("bg/text")->get<title_obj_mov>()->set_start();
    ensure_every(0.01f, 0.03f, &Title::hide_title);
}

void Title::hide_title() {
    _color.a -= 7;
    // Alpha falls from 177 by 7 a call: after 23 calls it is 16, and the 24th makes it 9, which is
    // cut to 0 and ends the fade.
    if (_color.a <= 10) _color.a = 0;
    title_bg->color = Color::bytes(_color.r, _color.g, _color.b, _color.a);
    if (_color.a > 0) return;
    cancel_call(&Title::hide_title);
    finish();
}

void Title::finish() {
    GameManager& manager = GameManager::GetInstance();
    manager.isTitleFinished = true;
    // Runs on the manager because this object is destroyed below.
    manager.start_routine(manager.GetServerTimeAndCheckReward());
    GameVar.construct_pos_y = construct_badak_t->world_position().y;
    GameVar.car_pos_y = car_t->world_position().y;
    aUIManager->set_story_check();
    GameVar.POP_UP = false;
    object().destroy();
}

void title_obj_mov::game_start() {
    const bool is_prompt = object().name == "text";
    // First the short way back: the prompt goes 100 up in y and the logo 100 down, 15 units a
    // frame. After 0.2 seconds text_1 or title_1 reverses the direction at 50 a frame.
    head_for(object().position.y + (is_prompt ? 100.0f : -100.0f), 15);
    call_after(0.2f, is_prompt ? &title_obj_mov::text_1 : &title_obj_mov::title_1);
}

void title_obj_mov::head_for(float y, float step) {
    // Keeps x, so the flight is vertical.
    target_pos = {object().position.x, y};
    aa = step;
}

}  // namespace pier
