// A mission's way over the board: progress, celebration and claim.
#include "ui/progress/missions.h"

#include <algorithm>

#include "core/fx/coin_flight.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/tween.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// One row holds all that a claim needs for a currency, as pointers to members, so the same loop
// can pay rubies, pearls or coins.
struct Currency {
    std::string_view icon;
    BigInt GameState::*purse;
    void (UIManager::*redraw)();
    Template MissionManager::*flying_icon;
    Handle<Object> MissionManager::*counter;
};

constexpr Currency kCurrencies[] = {
    {"img_jewel", &GameState::JEWEL, &UIManager::SetJewel, &MissionManager::jewelPrefab,
     &MissionManager::targetUI_jewel},
    {"img_jinju", &GameState::PEARL, &UIManager::SetPearl, &MissionManager::pearlPrefab,
     &MissionManager::targetUI_pearl},
    {"img_coin", &GameState::COIN, &UIManager::SetCoin, &MissionManager::moneyPrefab, &MissionManager::targetUI_money},
};

constexpr Color kRewardGlow{1, 0.9f, 0.5f, 1};
constexpr float kPopTime = 0.3f;

// Icons that the holder lacks are skipped, and an empty name hides all of them, as for a mission
// without an icon.
void show_only_icon(Object& holder, std::string_view shown) {
    for (const Currency& currency : kCurrencies) {
        if (Object* icon = holder.find(currency.icon)) icon->set_active(currency.icon == shown);
    }
}

}  // namespace

void MissionManager::on_create() {
    Instance = this;
    aUIManager = find_tagged<UIManager>("ui_manager");
}

void MissionManager::SetMission(MissionType type, std::string_view icon_sort_mission, std::string_view title,
                                int target, std::string_view icon_sort_reward, std::string_view rText, int rAmount,
                                std::string_view targetName) {
    // A claimed board moves on by itself; to do it here as well would skip a mission.
    if (is_leaving_) return;

    // Only a change of index clears the saved progress. Drawing the same mission again, for
    // example after a change of language, goes on from where it was.
    if (GameVar.mission_id != GameVar.SMALL_MISSION_INDEX) {
        GameVar.mission_id = GameVar.SMALL_MISSION_INDEX;
        GameVar.mission_progress = 0;
        GameVar.mission_completed = false;
        GameVar.mission_rewarded = false;
    }

    targetVal = target;
    rewardAmount = rAmount;
    rewardType = icon_sort_reward;
    currentMissionTarget = targetName;
    isRewardClaimed = false;
    isComplete = GameVar.mission_completed;
    // A completed mission counts as full whatever progress is stored; otherwise the stored value
    // is kept within 0 and the target.
    currentVal = isComplete ? targetVal : clamp(GameVar.mission_progress, 0, targetVal);
    // The reward was paid, but the index did not move on. Drawing the board here would allow a
    // second claim, since isRewardClaimed has just been reset.
    if (isComplete && GameVar.mission_rewarded) return move_on();

    // The glow of a completed mission loops forever and would go on tinting the board of the next
    // one.
    kill_tweens(boardImage->object());
    boardImage->color = kWhite;
    type1Obj->set_active(type == IconAndText);
    type2Obj->set_active(type == TextOnly);
    (type == TextOnly ? missionTxt2 : missionTxt1)->set_text(title);
    show_only_icon(*type1Obj, icon_sort_mission);
    show_only_icon(*rewardObj, icon_sort_reward);
    rewardTxt->set_text(rText);
    gageObj->set_active(true);
    rewardObj->set_active(false);
    UpdateUI();
    // A mission completed but not yet claimed comes back with its reward showing, without
    // repeating the celebration.
    if (isComplete) ApplyCompleteUI();

    object().scale = {0, 0};
    tween_scale(object(), 1, kPopTime).ease(Ease::OutBack);
}

void MissionManager::AddProgress(std::string_view itemName, const BigInt& amount) {
    if (isComplete || itemName != currentMissionTarget) return;
    // Capped at the target: at 48 of 50 a report of 5 gives 50. The cap also makes the conversion
    // to int below fit.
    currentVal = std::min(currentVal + amount, BigInt(targetVal));
    GameVar.mission_progress = currentVal.to_int();
    UpdateUI();
    if (currentVal < targetVal) return;
    play("pang");
    CompleteMission();
}

void MissionManager::UpdateUI() {
    gageBar->fill = static_cast<float>(currentVal.to_double() / targetVal);
    gageTxt->set_text(currentVal.to_string() + "/" + std::to_string(targetVal));
}

void MissionManager::ApplyCompleteUI() {
    gageObj->set_active(false);
    rewardObj->set_active(true);
}

void MissionManager::CompleteMission() {
    // Sets the flag and tests its old value in one step, so a second call does nothing.
    if (std::exchange(isComplete, true)) return;
    GameVar.mission_completed = true;
    GameVar.mission_rewarded = false;
    GameVar.mission_progress = targetVal;
    ApplyCompleteUI();
    PlayCompleteEffect();
}

// The glow has no end of its own; SetMission stops it when it next draws the board.
void MissionManager::PlayCompleteEffect() {
    tween_shake(object(), 0.5f, 10);
    tween_color(*boardImage, kRewardGlow, 0.5f).loops(kForever, Loop::Yoyo);
    tween_punch(*rewardObj, 0.2f, 0.5f);
}

void MissionManager::OnClickBoard() {
    // The exchange runs only for a completed mission, so an early tap does not use up the claim,
    // and a second tap after the claim pays nothing.
    if (!isComplete || std::exchange(isRewardClaimed, true)) return;
    // Recorded along with the payment, not after the flight: if the board is set up anew from this
    // state, SetMission moves on instead of offering the reward again.
    GameVar.mission_rewarded = true;
    for (const Currency& currency : kCurrencies) {
        if (currency.icon != rewardType) continue;
        // The purse is credited at once; the flying icons are only for show.
        GameVar.*currency.purse += rewardAmount;
        (aUIManager.get()->*currency.redraw)();
        start_routine(MoneyFlyEffect(this->*currency.flying_icon, (this->*currency.counter)->world_position(),
                                     rewardIcon->object().world_position()));
    }
    play("coin_drop");
}

// The template and the positions are taken by value because the coroutine outlives the call that
// started it.
Routine MissionManager::MoneyFlyEffect(Template icon, Vec2 target, Vec2 start) {
    // From here SetMission returns early, so drawing the board anew cannot disturb the flight or
    // raise the index a second time.
    is_leaving_ = true;
    CoinFlight flight{std::move(icon), moneyCount, effectParent, start, target};
    co_await fly_coins(*this, std::move(flight));
    // The index moves on only when the flight and the shrinking are both over.
    tween_scale(object(), 0, kPopTime).ease(Ease::InBack).on_complete([this] { move_on(); });
}

// The flag must be clear before the delayed show, or SetMission would ignore the next mission.
// Raising the index, say from 3 to 4, also makes SetMission reset the saved progress.
void MissionManager::move_on() {
    is_leaving_ = false;
    ++GameVar.SMALL_MISSION_INDEX;
    aUIManager->get_pop_small_mission_show();
    // After the last mission the board is shown once more, unfilled, and must stay out of sight.
    object().scale = {0, 0};
    // pop_small_mission_show activates the board again after the pause, and SetMission then scales
    // it up from zero.
    object().set_active(false);
}

}  // namespace pier
