// Where a figure stands, how he walks, and which of his animations plays.
#include "fishing/figure.h"

#include <algorithm>

#include "core/game_var.h"
#include "engine/animator.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "fishing/fisher_manager.h"
#include "fishing/fishing_lines.h"
#include "fishing/talk_box.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// In units of position a second.
constexpr float kWalkingSpeed = 100;
constexpr std::string_view kCarDoor = "first_come_friend";
constexpr std::string_view kOffStage = "out_of_main_cam";

struct NamedPoint {
    std::string_view name;
    Vec2 position;
};

constexpr NamedPoint kNamedPoints[] = {
    {kOffStage, {421, -9}},
    {kCarDoor, {-372, -9}},
    {"fishing_point_kim", {15.4f, -9}},
    {"f_1_fishing_point", {141, -9}},
    {"f_2_fishing_point", {-96, -9}},
    {"f_3_fishing_point", {143.1f, 258.9f}},
    {"f_4_fishing_point", {17.5f, 258.9f}},
    {"f_5_fishing_point", {-93.9f, 258.9f}},
    {"f_6_fishing_point", {180, 526.8f}},
    {"f_7_fishing_point", {54, 526.8f}},
    {"f_8_fishing_point", {-54, 526.8f}},
    {"f_9_fishing_point", {141, 787}},
    {"f_10_fishing_point", {15.4f, 787}},
    {"f_11_fishing_point", {-96, 787}},
};

constexpr Vec2 kBesideMainCharacter{12, -9};

}  // namespace

bool is_slot(int index) {
    return index >= 0 && index < kFisherCount;
}

// The fisher must already have a figure that carries a kim, as neither is checked.
kim& figure_of(const FisherData& fisher) {
    return *fisher.characterObj->get<kim>();
}

std::string figure_name(FisherSlot slot) {
    return slot == 0 ? "kim" : "f_" + std::to_string(slot);
}

// Compares with the generated names, so "f_0" and "f_12" both give -1: slot 0 is only known as
// "kim".
int figure_slot(std::string_view name) {
    for (int slot = 0; slot < kFisherCount; ++slot) {
        if (name == figure_name(slot)) return slot;
    }
    return -1;
}

std::string fishing_point_name(FisherSlot slot) {
    return slot == 0 ? "fishing_point_kim" : figure_name(slot) + "_fishing_point";
}

std::optional<Vec2> named_point(std::string_view name) {
    const NamedPoint* found = std::ranges::find(kNamedPoints, name, &NamedPoint::name);
    return found == std::end(kNamedPoints) ? std::nullopt : std::optional(found->position);
}

void kim::on_create() {
    aUIManager = find_tagged<UIManager>("ui_manager");
    astickman = object().get_below<stickman>();
    EnsureAnimator();
}

void kim::on_start() {
    show_line(false);
    if (is_main_character()) start_routine(speak_now_and_then());
}

bool kim::EnsureAnimator() {
    if (!kim_animator) kim_animator = object().get_below<Animator>();
    return kim_animator;
}

// The object's name decides, so renaming the figure would cost him his speeches and his opening
// dialogue.
bool kim::is_main_character() const {
    return object().name == "kim";
}

void kim::show_line(bool shown) {
    afishing_line_manager->set_line_visible(object().name, shown);
}

void kim::set_fisher_pos(std::string_view w) {
    log_info("::::" + std::string(w));
    const std::optional<Vec2> point = named_point(w);
    if (!point) return;
    if (w == kCarDoor || w == kOffStage) {
        show_line(false);
        astickman->set_rod(false);
    }
    object().position = *point;
    // Runs for every known point, so a move from the car door to anywhere else also ends the
    // visitor's look.
    astickman->show_as_visitor(w == kCarDoor);
}

// Takes just two destinations, neither of them in the table of named points, and ignores other
// names. "fising_point" is for the main character alone.
void kim::MoveAtConstantSpeed(std::string_view where_pos) {
    const bool is_visit = where_pos == "friend_kim_close";
    if (!is_visit && !(where_pos == "fising_point" && is_main_character())) return;

    const Vec2 target = is_visit ? kBesideMainCharacter : *named_point(fishing_point_name(0));
    // An earlier walk must stop first, or two tweens would pull at the same position.
    kill_tweens(object());
    stand_idle_to_run();
    // The time comes from the distance, so the pace is constant: from the car door at x -372 to x
    // 12 is 384 units, or 3.84 seconds.
    tween_move(object(), target, distance(object().position, target) / kWalkingSpeed)
        .ease(Ease::Linear)
        .on_complete([this, is_visit] {
            run_to_stand_idle();
            if (is_visit) aUIManager->show_dialog_fr(GameVar.select_char_index + 1);
        });
}

void kim::stand_idle_to_run() {
    kim_animator->set_speed(1);
    kim_animator->set_flag("stand_idle", false);
    kim_animator->set_flag("run", true);
}

// Lowers the other flags and also plays the state at once. On the main character every call opens
// dialogue 0 as well, not only one at the end of a walk.
void kim::run_to_stand_idle() {
    for (const char* flag : {"run", "f_hit", "catch"}) kim_animator->set_flag(flag, false);
    kim_animator->set_flag("stand_idle", true);
    kim_animator->play("stand_idle");
    if (is_main_character()) aUIManager->show_opening_dialog(0);
}

void kim::fising_idle_to_stickman_idle(bool tt) {
    kim_animator->set_speed(1);
    kim_animator->set_flag("stand_idle", tt);
    // With "stand_idle" lowered he fishes only if the other flags are down too; they are not
    // touched here.
    if (tt) return;
    show_line(true);
    astickman->set_rod(true);
}

void kim::f_hit(bool tt) {
    if (!EnsureAnimator()) return log_error("anim is null : " + object().name);
    show_line(true);
    // Once the bite is playing, the flag stays as it is, whatever tt asks for; f_hit_to_catch
    // lowers it.
    if (kim_animator->state() == "fishing_hit") return;
    kim_animator->set_speed(1);
    kim_animator->set_flag("f_hit", tt);
}

void kim::f_hit_to_catch() {
    // A second catch is ignored until line_show lowers the mark, 0.5 + 0.13 = 0.63 seconds later.
    if (std::exchange(isCatching, true)) return;
    show_line(false);
    kim_animator->set_speed(1);
    kim_animator->set_flag("f_hit", false);
    kim_animator->set_flag("catch", true);
    // Drops calls still waiting before the new chain is set up. Cancelling that chain midway would
    // leave isCatching raised, since line_show is its last link.
    cancel_calls();
    call_after(0.5f, &kim::invoke_catch_to_idle);
}

void kim::invoke_catch_to_idle() {
    show_line(false);
    kim_animator->set_flag("catch", false);
    call_after(0.13f, &kim::line_show);
}

void kim::line_show() {
    isCatching = false;
    if (myBobber) myBobber->set_active(true);
}

Routine kim::speak_now_and_then() {
    for (;;) {
        // The wait comes first, so he does not speak on starting, and its length is drawn anew
        // each time.
        co_await Seconds(random_float(minDelay, maxDelay));
        ShowRandomSpeech();
    }
}

void kim::ShowRandomSpeech() {
    if (!talkBox || fisher_manager::Instance->isBossMode) return;
    talkBox->set_active(true);
    talkBox->get<talk_box>()->ShowRandomText();

    // Stops the closing of an earlier bubble, which would otherwise shrink and hide the new one.
    kill_tweens(*talkBox);
    talkBox->scale = {};
    tween_scale(*talkBox, 1, 0.3f).ease(Ease::OutBack);
    // The 3 seconds run alongside the 0.3 of growing, so the bubble starts to shrink 3 seconds
    // after it appears. It is switched off only once it has shrunk to nothing.
    sequence(*talkBox).unscaled().wait(3).call(
        [bubble = talkBox] { tween_scale(*bubble, 0, 0.2f).on_complete([bubble] { bubble->set_active(false); }); });
}

}  // namespace pier
