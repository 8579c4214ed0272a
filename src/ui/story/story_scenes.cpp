// The display hub as the story's stage manager: it opens dialogues and plays the opening, arrivals and endings.
#include "buildings/house/house_manager.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "fishing/figure.h"
#include "fishing/fisher_manager.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/dialogue_scripts.h"
#include "ui/story/dialogue_window.h"
#include "ui/story/owed_choice.h"
#include "world/sea/arrival_car.h"

namespace pier {
namespace {

constexpr float kCarStartX = -751;
constexpr float kCarStopX = -231;
constexpr float kRoadViewX = -450;
// How often a scene that has to wait looks whether its turn has come.
constexpr float kCueSeconds = 0.1f;

void set_standing(int index, bool stands) {
    fisher_manager::Instance->PlayFisherAnimation(index, "fising_idle_to_stickman_idle", stands);
}

bool is_choosing_settings(const UIManager& hub) {
    return hub.pop_env->is_active();
}

// An arrival, a fight or building work hides the bottom bar. An ending must not send the mayor into any of them.
bool is_scene_running(const UIManager& hub) {
    return !hub.hadan_btn_t->is_active();
}

Routine tell_after(Handle<UIManager> hub, bool (*is_hindered)(const UIManager&), int dialogue) {
    while (is_hindered(*hub)) co_await NextFrame();
    hub->show_dialog(dialogue);
}

// The name entry and the mayor's visits hang on these, and an ending is told only once.
bool must_be_heard_out(int dialogue) {
    return dialogue == kNamingDialogue || (dialogue >= kFirstEnding && dialogue <= kThirdEnding);
}

bool is_somebody_arriving(const UIManager& hub) {
    const int index = GameVar.select_char_index;
    if (hub.car) return true;
    return index == kMayorIndex ? fisher_manager::Instance->mayer->is_active()
                                : GameVar.hired(index) && !GameVar.active(index);
}

}  // namespace

void UIManager::show_dialog(int sort) {
    pier::pop_convers& window = *pop_convers->get<pier::pop_convers>();
    if (pop_convers->is_active() && must_be_heard_out(window.convers_sort)) return show_dialog_delay(sort, kCueSeconds);
    window.ShowDialogue(sort);
}

void UIManager::show_dialog_fr(int sort) {
    pop_convers_fr->get<pier::pop_convers>()->ShowDialogue(sort);
}

void UIManager::show_dialog_delay(int sort, float delay) {
    start_routine(ShowDialogDelayRoutine(sort, delay));
}

Routine UIManager::ShowDialogDelayRoutine(int sort, float delay) {
    co_await Seconds(delay);
    show_dialog(sort);
}

void UIManager::q_complete_per() {
    show_dialog(kCompletionHelp);
}

// ---- The opening ----

void UIManager::show_opening_dialog(int sort) {
    start_routine(tell_after(this, is_choosing_settings, sort));
}

void UIManager::first_game_kim_ready() {
    fisher_manager::Instance->set_fisher_pos(0, "out_of_main_cam");
    set_standing(0, true);
}

void UIManager::set_story_check() {
    show_display(GameVar.SEE_STORY_START);
    if (GameVar.SEE_STORY_START) {
        return call_after(0, [this] {
            ask_owed_choice(*this);
            play_owed_scene(*this);
        });
    }
    call_after(1.5f, [] { fisher_manager::Instance->set_fisher_move_to_fihing_pos(0, "fising_point"); });
}

void UIManager::show_display(bool shown) {
    Set_hadan_btn_ground(shown);
    Set_hadan_obj(shown);
    Set_sangdan_obj(shown);
}

void UIManager::stickman_idle_to_fising_idle(int index) {
    set_standing(index, false);
    if (index == 0) return call_after(2.5f, &UIManager::wow);
    fisher_manager::Instance->set_friend_fishing_start(index);
    fisher_manager::Instance->ActivateFisher(index);
}

void UIManager::wow() {
    show_opening_dialog(kBusinessIdeaDialogue);
}

// ---- Arrivals by car ----

void UIManager::SpawnFisher(int index) {
    // One at a time: whoever is on his way would speak the newcomer's lines, and never start to fish.
    if (is_somebody_arriving(*this)) {
        return call_after(kCueSeconds, [this, index] {
            Set_hadan_btn_ground(false);
            SpawnFisher(index);
        });
    }
    GameVar.select_char_index = index;
    first_game_f_ready();
}

void UIManager::first_game_f_ready() {
    play("car_break");
    car = spawn(stage().resource("prefabs/car"), nullptr, Vec2{kCarStartX, GameVar.car_pos_y});
    car->get<pier::car>()->targetPos = {kCarStopX, GameVar.car_pos_y};
    ahouse_manager->cam_force_move(kRoadViewX, 0);
}

void UIManager::f_car_arrive() {
    play("car_door");
    const int index = GameVar.select_char_index;
    fisher_manager& crew = *fisher_manager::Instance;
    crew.set_select_char(index);
    crew.set_fisher_pos(index, "first_come_friend");
    set_standing(index, true);
    crew.set_fisher_move_to_fihing_pos(index, "friend_kim_close");
    call_after(1.5f, &UIManager::arrive_to_kim);
}

void UIManager::arrive_to_kim() {
    ahouse_manager->cam_force_move(0, 0);
    if (car) car->destroy();
}

// ---- The endings ----
// Each is noted with the save from the moment that earns it until it is over, so that a game closed in the meantime
// plays it at its next start.

void UIManager::first_ending_show() {
    note_owed_scene(OwedScene::FirstEnding);
    call_after(3, &UIManager::first_ending_convers);
}

void UIManager::second_ending_show() {
    note_owed_scene(OwedScene::SecondEnding);
    call_after(1.5f, &UIManager::second_ending_convers);
}

void UIManager::third_ending_show() {
    note_owed_scene(OwedScene::ThirdEnding);
    call_after(1.5f, &UIManager::third_ending_convers);
}

void UIManager::first_ending_convers() {
    start_routine(tell_after(this, is_scene_running, kFirstEnding));
}

void UIManager::second_ending_convers() {
    start_routine(tell_after(this, is_scene_running, kSecondEnding));
}

void UIManager::third_ending_convers() {
    start_routine(tell_after(this, is_scene_running, kThirdEnding));
}

void UIManager::send_for_mayor() {
    note_owed_scene(OwedScene::MayorVisit);
    pop_all_x_for_replace();  // its arrow goes with the bar
    SpawnFisher(kMayorIndex);
    Set_hadan_btn_ground(false);
}

}  // namespace pier
