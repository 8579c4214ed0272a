// The fishers' places and their catch gauges, which fill with time and with taps.
#include <algorithm>

#include "buildings/house/house_manager.h"
#include "core/fx/feedback.h"
#include "core/game_manager.h"
#include "core/game_var.h"
#include "core/numbers.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/log.h"
#include "fishing/figure.h"
#include "fishing/fisher_manager.h"
#include "fishing/fishing_lines.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Serves both as the wait between ticks and as the amount added, so at floor speed 1 the gauge
// runs in game seconds. At speed 1.5 each tick adds 0.15, and a gauge of 10 seconds fills in 67
// ticks, about 6.7 seconds.
constexpr float kGaugeStep = 0.1f;
constexpr float kBiteFill = 0.5f;
// The fishers higher up catch silently, or a full house would be a din.
constexpr int kLastAudibleSlot = 6;

}  // namespace

Object& FisherData::gauge() const {
    return *cooldownImg->object().parent();
}

void FisherData::rest_bobber() {
    if (!bobberObj) return;
    // The shake loops forever and would move the float away again if it were not stopped first.
    kill_tweens(*bobberObj);
    bobberObj->position = bobberOriginPos;
}

void fisher_manager::on_create() {
    Instance = this;
    GameManager::GetInstance().aDataLoadEndEvent.subscribe(this, &fisher_manager::set_data);
    afishing_line_manager = find_first<fishing_line_manager>();
    aUIManager = find_tagged<UIManager>("ui_manager");
    ahouse_manager = find_tagged<house_manager>("house_manager");
}

// Runs when the saved data is loaded, as the gauges take their times and chances from it. The
// order matters: set_char_orizin shows the hired figures and marks them active, and the loop tests
// both.
void fisher_manager::set_data() {
    set_char_orizin();
    set_bobber();
    for (int slot = 0; slot < kFisherCount; ++slot) {
        if (IsFisherActive(slot) && fishers[slot].characterObj->is_active()) start_fishing(slot);
    }
}

void fisher_manager::set_char_orizin() {
    // Slot 0, the main character, is not for hire, so this loop and the ones like it start at 1.
    for (int slot = 1; slot < kFisherCount; ++slot) fishers[slot].characterObj->set_active(GameVar.hired(slot));
    // A friend who was paid for fishes after a restart, even if his arrival was never played to its end.
    for (int slot = 1; slot < kFisherCount; ++slot) GameVar.active(slot) |= GameVar.hired(slot);
}

void fisher_manager::set_bobber() {
    for (int slot = 1; slot < kFisherCount; ++slot) fishers[slot].bobberObj->set_active(GameVar.hired(slot));
}

bool fisher_manager::IsFisherActive(int slot) const {
    return is_slot(slot) && GameVar.active(slot);
}

// Three places to a floor: slots 0 to 2 give 0, and slot 11 gives 3. The result counts from 0,
// unlike the floor that floor_speed takes.
int fisher_manager::GetFloorIndex(int slot) {
    return clamp(slot / 3, 0, kFloorCount - 1);
}

float fisher_manager::GetFloorSpeed(int slot) const {
    return std::array{floor1Speed, floor2Speed, floor3Speed, floor4Speed}[GetFloorIndex(slot)];
}

float& fisher_manager::floor_speed(int floor) {
    return *std::array{&floor1Speed, &floor2Speed, &floor3Speed, &floor4Speed}.at(floor - 1);
}

void fisher_manager::ActivateFisher(int slot) {
    if (!is_slot(slot)) return;
    fishers[slot].bobberObj->set_active(true);
    start_fishing(slot);
}

// Records the float's place and the bar's colour as their resting state, so it must run while
// neither is shaking or dimmed. It also starts an endless routine: a second call for the same slot
// would fill the gauge twice as fast.
void fisher_manager::start_fishing(int slot) {
    FisherData& fisher = fishers[slot];
    fisher.totalGageTime = GameVar.characterGageTimes[slot];
    if (fisher.bobberObj) fisher.bobberOriginPos = fisher.bobberObj->position;
    fisher.originalColor = fisher.cooldownImg->color;
    fisher.individualPearlChance = GameVar.basePearlChance[slot];
    // The routine keeps this pointer for good, so the records must not move in memory while it
    // runs.
    start_routine(GageUpRoutine(&fisher));
}

void fisher_manager::UpdateFisherPearlChance(int slot, float chance) {
    if (!is_slot(slot)) return;
    fishers[slot].individualPearlChance = chance;
    log_info(std::to_string(slot) + "번 낚시꾼의 진주 확률이 " + format_number(chance * 100) + "%로 변경되었습니다.");
}

Routine fisher_manager::GageUpRoutine(FisherData* fisher) {
    for (;;) {
        // In boss mode the loop goes on ticking but adds nothing, so the gauge later resumes from
        // where it stood.
        if (!isBossMode && GameVar.SEE_STORY_START) IncreaseGage(*fisher, GetFloorSpeed(slot_of(*fisher)) * kGaugeStep);
        co_await Seconds(kGaugeStep);
    }
}

void fisher_manager::OnCharacterTouched(int slot) {
    if (isBossMode || !IsFisherActive(slot)) return;
    FisherData& fisher = fishers[slot];
    IncreaseGage(fisher, GameVar.touch_gage_somo_sec);
    // A quick second tap restarts the flash, so two routines do not write the same colour in turn.
    stop_routine(fisher.sparkleCoroutine);
    fisher.sparkleCoroutine = start_routine(SparkleEffectRoutine(&fisher));
}

Routine fisher_manager::SparkleEffectRoutine(FisherData* fisher) {
    for (int dimming : {40, 80, 120, 160, 200, 160, 120, 80, 40, 0}) {
        // Reckoned from the original colour and not the present one, so interrupted flashes do not
        // add up. At full opacity the dimmest step leaves 1 - 200/255, about 0.22, and the last
        // one restores the original.
        const float alpha = fisher->originalColor.a - static_cast<float>(dimming) / 255;
        fisher->cooldownImg->color = fisher->originalColor.with_alpha(clamp01(alpha));
        co_await Seconds(0.01f);
    }
}

void fisher_manager::IncreaseGage(FisherData& fisher, float seconds) {
    fisher.currentGageTime += seconds;
    UpdateGageUI(fisher);
}

void fisher_manager::UpdateGageUI(FisherData& fisher) {
    if (isBossMode) return;
    fisher.gauge().set_active(GameVar.SEE_STORY_START);
    fisher.gageTxt->object().set_active(GameVar.SEE_STORY_START);
    if (!GameVar.SEE_STORY_START) return;

    // Time beyond the total is dropped and not carried over to the next catch.
    fisher.currentGageTime = std::min(fisher.currentGageTime, fisher.totalGageTime);
    const float fill = fisher.currentGageTime / fisher.totalGageTime;
    fisher.cooldownImg->fill = fill;
    fisher.gageTxt->set_text(format_number(fisher.totalGageTime - fisher.currentGageTime, "F1") + tr("초"));

    // Fires only on the update that crosses the half: with a total of 10, going from 4.9 to 5
    // bites, and going from 5 to 5.1 does not. One large tap can bite and land in the same call,
    // in that order.
    if (fill >= kBiteFill && fisher.prevFill < kBiteFill) bite(fisher);
    // Written before land_catch empties the gauge. The next update replaces it with the small new
    // fill, which readies the following bite.
    fisher.prevFill = fill;
    if (fisher.currentGageTime >= fisher.totalGageTime) land_catch(fisher);
}

void fisher_manager::bite(FisherData& fisher) {
    if (kim* figure = fisher.characterObj->get<kim>()) figure->f_hit(true);
    if (!fisher.bobberObj || fisher.bobber_shake.is_active()) return;
    // The shake starts from the resting place, so that the float does not wander from bite to
    // bite.
    fisher.bobberObj->position = fisher.bobberOriginPos;
    fisher.bobber_shake = tween_shake(*fisher.bobberObj, 0.1f, 5, 20, 90).loops(kForever);
    // land_catch hides the float, so each bite has to bring it back.
    fisher.bobberObj->set_active(true);
}

void fisher_manager::land_catch(FisherData& fisher) {
    // lastSoundTime is shared by all the fishers, so catches that land close together make a
    // single splash sound.
    if (slot_of(fisher) <= kLastAudibleSlot && game_time() - lastSoundTime > soundDelay) {
        play("pongdang");
        lastSoundTime = game_time();
    }
    fisher.rest_bobber();
    if (fisher.bobberObj) fisher.bobberObj->set_active(false);
    fisher.currentGageTime = 0;
    if (kim* figure = fisher.characterObj->get<kim>()) figure->f_hit_to_catch();
    ShowFish(fisher);
}

}  // namespace pier
