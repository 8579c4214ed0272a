/*
 * Sends a motor boat and a treasure ship over the sea at random times. The scheduler places and
 * activates a vessel, and its CloudMover does the sailing. A tap makes the boat fly off and opens
 * the fee window, while the ship throws its gifts on crossing a line. Boss fights stop the timers
 * and hold back both taps and gifts.
 */
#include "world/sea/vessels.h"

#include <algorithm>

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "fishing/fisher_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/sea/cloud_mover.h"
#include "world/sea/gifts.h"

namespace pier {
namespace {

void send(Object& vessel) {
    if (vessel.is_active()) return;
    CloudMover& mover = *vessel.get<CloudMover>();
    // The stop flag and the old position must be reset before activation, or the vessel would
    // start from where its last pass ended.
    mover.ResetState();
    vessel.position.x = mover.rightLimit;
    vessel.set_active(true);
    mover.EnableEffect();
}

}  // namespace

void see_obj::OnBossStart() {
    stop_routines();
    motor_boat->set_active(false);
    bomul_sheep->set_active(false);
}

void see_obj::OnBossEnd() {
    stop_routines();
    start_routine(send_motor_boats());
    start_routine(send_treasure_ships());
}

Routine see_obj::send_motor_boats() {
    co_await Seconds(random_float(150, 450));
    for (;;) {
        send(*motor_boat);
        // The pause counts from the sending, so the crossing time is part of it.
        co_await Seconds(random_float(300, 550));
    }
}

Routine see_obj::send_treasure_ships() {
    for (;;) {
        const float haste = GameVar.BomulReducePerLevel * static_cast<float>(GameVar.random_avil_5_lv);
        // A draw of 400 with a haste of 150 waits 250 s; a haste above the draw still leaves 1 s.
        co_await Seconds(std::max(random_float(300, 600) - haste, 1.0f));
        send(*bomul_sheep);
    }
}

void motor_boat::on_press() {
    if (GameVar.POP_UP || fisher_manager::Instance->isBossMode) return;
    play("broken");
    // Further taps within the 1.5 s do not open a second window.
    if (!is_call_pending(&motor_boat::show_pop)) call_after(1.5f, &motor_boat::show_pop);
    if (!isFlying) fly_off();
}

void motor_boat::fly_off() {
    isFlying = true;
    CloudMover& mover = *object().get_above<CloudMover>();
    Object& root = mover.object();
    if (Object* wake = object().find("effect")) wake->set_active(false);
    // Otherwise the mover would keep pulling the root left during the flight and could call
    // leave() halfway.
    mover.isStopped = true;
    sequence(root)
        .append(tween_move(root, root.position + Vec2{-800, 500}, duration).ease(ease))
        .join(tween_rotate(root, static_cast<float>(rotateCount) * 360, duration))
        .on_complete([this, &mover, &root, originalPos = root.position] {
            // The boat gets back its old height and upright pose, and is hidden because send()
            // passes over an active vessel.
            mover.isStopped = false;
            root.position = {mover.leftLimit - 5, originalPos.y};
            root.rotation = 0;
            root.set_active(false);
            isFlying = false;
        });
}

void motor_boat::show_pop() {
    play("pang");
    find_tagged<UIManager>("ui_manager")->pop_biyong_show("boat");
}

void gift_sheep::on_start() {
    object().rotation = -rotateAngle;
    tween_rotate(object(), rotateAngle, rotateDuration).ease(Ease::InOutSine).loops(kForever, Loop::Yoyo);
}

void gift_sheep::step() {
    const float x = object().position.x;
    if (x > triggerXPos + 3) skipThisCycle = false;
    // With the line at 5, going from 5.2 to 4.9 drops the gifts; on the next frame lastX is 4.9,
    // so they drop once.
    if (x <= triggerXPos && lastX > triggerXPos) {
        // Once set, the flag lasts for the rest of the pass, even if the boss fight ends
        // meanwhile.
        skipThisCycle |= fisher_manager::Instance->isBossMode;
        if (skipThisCycle) return;
        start_routine(drop(1, 2));
    }
    lastX = x;
}

Routine gift_sheep::drop(int chests, int pearls) {
    for (int i = 0; i < chests + pearls; ++i) {
        throw_item(i < chests ? chestPrefab : pearlPrefab, i, chests + pearls);
        co_await Seconds(spawnInterval);
    }
}

void gift_sheep::throw_item(const Template& item, int index, int count) {
    Object& copy = spawn(item, nullptr, object().world_position());
    GiftItem& gift = copy.get<GiftItem>() ? *copy.get<GiftItem>() : copy.add<GiftItem>();
    // A pair lies as far apart as the outer two of three.
    const float place = static_cast<float>(2 * index - (count - 1)) / (count == 2 ? 1.0f : 2.0f);
    // With a width of 3, three gifts aim at -3, 0 and 3, each up to half a unit off.
    const float x = place * spreadWidth + random_float(-0.5f, 0.5f);
    const float y = landingHeight + random_float(-0.3f, 0.3f);
    const float power = jumpPower + random_float(-0.5f, 0.5f);
    gift.Jump({x, y}, power, 0.8f + random_float(-0.1f, 0.2f));
}

}  // namespace pier
