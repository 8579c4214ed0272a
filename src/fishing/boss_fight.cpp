// The course of a boss fight: READY and GO, the cast, the clock, the trophy, and the way back to fishing.
#include <algorithm>

#include "buildings/factory/client_ship.h"
#include "buildings/house/house_manager.h"
#include "core/fx/effect_manager.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "core/numbers.h"
#include "engine/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "fishing/figure.h"
#include "fishing/fisher_manager.h"
#include "fishing/fishing_lines.h"
#include "ui/hud/ui_manager.h"
#include "world/sea/vessels.h"

namespace pier {
namespace {

// The whole screen is there to be tapped, and a stray tap must not open a window while the clock runs.
void show_buttons(UIManager& hub, bool shown) {
    hub.Set_hadan_btn_ground(shown);
    hub.Set_hadan_obj(shown);
    hub.object().find("pop_env_show")->set_active(shown);
}

// Empties his gauge and lets him stand at ease, with or without his gauge and float.
void stand_down(FisherData& fisher, bool shows_gear) {
    fisher.currentGageTime = 0;
    fisher.prevFill = 0;
    fisher.gauge().set_active(shows_gear);
    fisher.gageTxt->object().set_active(shows_gear);
    fisher.rest_bobber();
    fisher.bobberObj->set_active(shows_gear);
    Animator& animator = *figure_of(fisher).kim_animator;
    animator.set_flag("f_hit", false);
    animator.play("stand_idle");
}

// A killed shake stops where it stands, off centre, and the next one would take that place for its
// rest. Hence the position is zeroed after the kill.
void bring_to_rest(Object& rig) {
    kill_tweens(rig);
    rig.position = {};
}

// Alpha and scale are set before the tweens, which read them as starting values when they first
// run.
void slam_in(Object& word, float from_scale, float fade_seconds, float seconds) {
    word.set_active(true);
    word.alpha = 0;
    word.scale = Vec2{from_scale};
    tween_alpha(word, 1, fade_seconds);
    tween_scale(word, 1.0f, seconds).ease(Ease::OutBack);
}

// Leaves the word active; the caller waits out these 0.2 seconds and then hides it.
void fade_away(Object& word) {
    tween_alpha(word, 0, 0.2f);
    tween_scale(word, 0.8f, 0.2f);
}

}  // namespace

// The pointers lead into `fishers`, so the list is for use at once and is asked for anew after a
// wait.
std::vector<FisherData*> fisher_manager::active_fishers() {
    std::vector<FisherData*> active;
    for (FisherData& fisher : fishers) {
        if (IsFisherActive(slot_of(fisher))) active.push_back(&fisher);
    }
    return active;
}

// Clears the scene and the screen first, then leaves the rest to the routine, which runs on over
// several seconds.
void fisher_manager::start_boss_mode() {
    ahouse_manager->cam_force_move_and_zoom(-153, 53, 0.7f);
    ClearSunbakShips();
    aUIManager->pop_all_x_for_replace();  // a panel left open could not be closed during the fight
    aUIManager->PlayBossBGM();
    start_routine(BossStartRoutine());
}

void fisher_manager::ClearSunbakShips() {
    // find_all returns a list of its own, so destroying ships does not disturb the loop. Ships
    // that are inactive in the hierarchy are not found.
    for (ShipController* ship : find_all<ShipController>()) ship->object().destroy();
}

// Puts the fishers to rest and hides the buttons, waits for READY and GO, and only then casts and
// starts the clock. The 3.95 seconds of waiting are thus not taken from the player's time.
Routine fisher_manager::BossStartRoutine() {
    isBossMode = true;
    for (FisherData* fisher : active_fishers()) {
        figure_of(*fisher).f_hit(false);
        stand_down(*fisher, false);
    }
    show_buttons(*aUIManager, false);
    bossInWater->set_active(true);
    co_await ShowBossReadyGo();

    StartContinuousShake();
    afishing_line_manager->SetAllEndPoint(bossTargetPoint);
    afishing_line_manager->SetAllLineVisible(true);
    // Asked again, since the active fishers may have changed during the wait.
    for (FisherData* fisher : active_fishers()) {
        fisher->bobberObj->set_active(true);
        tween_move(*fisher->bobberObj, bossTargetPoint->position, 0.05f);
        figure_of(*fisher).f_hit(true);
    }
    StartBossTimer();
}

Routine fisher_manager::ShowBossReadyGo() {
    goUI->set_active(false);
    tween_alpha(*screenDim, 0.6f, 0.2f);
    slam_in(*readyUI, 1.5f, 0.2f, 0.25f);
    // The shake moves the position and slam_in the scale, so the two can run side by side.
    tween_shake(*readyUI, 0.3f, 15, 20);
    co_await Seconds(3);

    fade_away(*readyUI);
    play("punch");
    // A little longer than the fade of 0.2, so the word is gone before it is switched off.
    co_await Seconds(0.25f);

    readyUI->set_active(false);
    slam_in(*goUI, 2, 0.1f, 0.15f);
    sequence(flashImage->object())
        .append(tween_fade(*flashImage, 0.8f, 0.05f))
        .append(tween_fade(*flashImage, 0, 0.2f));
    tween_alpha(*screenDim, 0, 0.2f);
    tween_shake(*goUI, 0.2f, 20, 30);
    co_await Seconds(0.5f);

    fade_away(*goUI);
    co_await Seconds(0.2f);
    goUI->set_active(false);
}

void fisher_manager::StartBossTimer() {
    // The full limit is shown at once; the first second comes off with the first call of
    // UpdateBossTimer.
    currentBossTime = bossTimeLimit;
    boss_pan_obj->set_active(true);
    boss_timer_txt->set_text(format_number(currentBossTime));
    call_every(1, 1, &fisher_manager::UpdateBossTimer);
}

void fisher_manager::UpdateBossTimer() {
    if (!isBossMode) return;
    // Stopping at 0 makes the test below exact even for a limit that is not whole: 1.5, 0.5, 0.
    currentBossTime = std::max(currentBossTime - 1, 0.0f);
    boss_timer_txt->set_text(format_number(currentBossTime));
    if (currentBossTime == 0) lose_boss();
}

void fisher_manager::cancel_boss_timer() {
    cancel_call(&fisher_manager::UpdateBossTimer);
}

// One shake of 0.15 seconds repeated without end. It begins and ends at rest, so the loops join
// without a jump. It runs until bring_to_rest kills it.
void fisher_manager::StartContinuousShake() {
    bring_to_rest(*camRoot);
    tween_shake(*camRoot, 0.15f, 3, 30).loops(kForever);
}

// Also ends the continuous shake, which is not resumed afterwards.
void fisher_manager::ShakeCamera(float duration, float strength) {
    bring_to_rest(*camRoot);
    tween_shake(*camRoot, duration, strength, 20);
}

void fisher_manager::ResetTimeScale() {
    set_time_scale(1);
}

// Stops the clock first, so that a won fight cannot still be lost. Boss mode is not ended here:
// the buttons stay hidden and the timer panel stays up until end_boss_mode is called.
void fisher_manager::success_boss() {
    cancel_boss_timer();
    ShakeCamera(0.3f, 20);
    // Slow motion for the catch; ResetTimeScale brings back the normal speed.
    set_time_scale(0.3f);
    call_after(0.2f, &fisher_manager::ResetTimeScale);
    for (FisherData* fisher : active_fishers()) figure_of(*fisher).f_hit_to_catch();
    play("victory");
    bossInWater->set_active(false);
    SpawnBossFish();
}

void fisher_manager::SpawnBossFish() {
    // In world coordinates, as spawn expects, because the trophy goes under this object's parent
    // and not under the target point.
    const Vec2 spot = bossTargetPoint->world_position();
    Object& trophy = spawn(boss_pref.at(GameVar.boss_index), object().parent(), spot);
    // Thrown straight up, with no sideways speed.
    trophy.get<Body>()->velocity = {0, random_float(1199, 1200)};
    Effect_manager::Instance->PlayEffect(Effect_manager::EffectType::WaterSplash_2, spot);
}

// Unlike a win, a loss ends the mode at once. It is reached from inside the timer's own call,
// which end_boss_mode then cancels.
void fisher_manager::lose_boss() {
    play("fail");
    toast(tr("심해어를 놓쳤습니다!"));
    end_boss_mode();
}

// Undoes what the start and the routine set up: clock, music, camera, buttons, shake, lines and
// gear. After a win the clock is already cancelled and is simply cancelled again.
void fisher_manager::end_boss_mode() {
    cancel_boss_timer();
    boss_pan_obj->set_active(false);
    bossInWater->set_active(false);
    aUIManager->PlayHomeBGM();
    isBossMode = false;
    ahouse_manager->cam_force_move_and_zoom(0, 53, 1);
    show_buttons(*aUIManager, true);
    // There may be no active one in the scene, and then nobody is told.
    if (see_obj* sea_events = find_first<see_obj>()) sea_events->OnBossEnd();
    // Without this the endless shake would go on after a lost fight.
    bring_to_rest(*camRoot);
    afishing_line_manager->ResetAllEndPoint();
    afishing_line_manager->RefreshAllLines();
    // Brings back the gauges and floats that the start of the fight hid.
    for (FisherData* fisher : active_fishers()) stand_down(*fisher, true);
}

}  // namespace pier
