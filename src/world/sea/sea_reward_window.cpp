/*
 * Pays a reward as soon as its window opens, then offers a bonus as a second payment. Show()
 * stores the kind and the amounts first, because the texts, the payment and the flying icons all
 * depend on them. The flight after a bonus closes the window, unless another reward has opened it
 * anew.
 */
#include "world/sea/sea_reward_window.h"

#include "core/fx/coin_flight.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/survey.h"
#include "engine/graphics/text.h"
#include "ui/hud/ui_manager.h"

namespace pier {

void pop_biyong::Show(RewardType reward_type, const BigInt& base, const BigInt& bonus) {
    type = reward_type;
    amount = base;
    bonusAmount = bonus;
    // If a bonus taken in opening 1 is still flying when Show() makes this 2, the older flight
    // finds the numbers unequal and leaves the window open.
    ++openings_;
    object().set_active(true);
    fill();
    pay(amount);
    start_routine(MoneyFlyEffect(false));
    // A second Show() may come while the buttons are still being timed. The old routine must stop
    // before its id is overwritten, or nothing could stop it later.
    stop_routine(buttons_routine_);
    buttons_routine_ = start_routine(show_buttons());
}

void pop_biyong::fill() {
    mainImg->set_sprite(is_boat() ? boatSprite : chestSprite);
    for (Image* icon : {rewardIconImg, bonusIconImg}) icon->set_sprite(is_boat() ? moneyIcon : crystalIcon);
    if (is_boat()) {
        titleTxt->set_text(tr("보트주인에게") + "\n" + tr("낚시 방해 비용을 받았습니다"));
        rewardLabelTxt->set_text(tr("보트주인이 낸 돈"));
        rewardValueTxt->set_text(GameVar.GetGoldText(amount));
        bonusBtnTxt->set_text(tr("추가비용 받기!"));
        bonusValueTxt->set_text(GameVar.GetGoldText(bonusAmount));
    } else {
        titleTxt->set_text(tr("보물상자에서") + "\n" + tr("루비를 받았습니다"));
        rewardLabelTxt->set_text(tr("받은 루비"));
        rewardValueTxt->set_text(amount.to_string() + tr("개"));
        bonusBtnTxt->set_text(tr("추가루비 받기!"));
        bonusValueTxt->set_text("+" + bonusAmount.to_string());
    }
}

void pop_biyong::pay(const BigInt& sum) {
    play("coin_drop");
    (is_boat() ? GameVar.COIN : GameVar.JEWEL) += sum;
    // The hub is told after the sum is added, since its calls carry no amount.
    UIManager& hub = *find_tagged<UIManager>("ui_manager");
    is_boat() ? hub.SetCoin() : hub.SetJewel();
}

// The bonus is credited before its icons fly, so the balance does not depend on the flight
// reaching its end.
void pop_biyong::OnRewardComplete() {
    pay(bonusAmount);
    start_routine(MoneyFlyEffect(true));
    toast(tr(is_boat() ? "돈 보상" : "루비 보상") + ": " + GameVar.GetGoldText(bonusAmount));
    hide_buttons();
}

Routine pop_biyong::MoneyFlyEffect(bool closes_window) {
    const int opening = openings_;
    // The icon takes its place beside the amount only once the window is on show.
    co_await NextFrame();
    pose_stage();
    const CoinFlight flight{is_boat() ? moneyPrefab : crystalPrefab, is_boat() ? 15 : 5, effectParent,
                            rewardIconImg->object().world_position(),
                            (is_boat() ? targetUI_money : rubiUI_money)->world_position()};
    co_await fly_coins(*this, flight);
    // A reward that came in meanwhile keeps the window open for its own bonus.
    if (closes_window && opening == openings_) close();
}

Routine pop_biyong::show_buttons() {
    co_await Seconds(0.7f);
    btn_get_obj->set_active(true);
    co_await Seconds(0.3f);
    btn_ads_obj->set_active(true);
}

void pop_biyong::hide_buttons() {
    // Were the timing left to run, it could bring back the button of a bonus that has been paid.
    stop_routine(buttons_routine_);
    btn_get_obj->set_active(false);
    btn_ads_obj->set_active(false);
}

void pop_biyong::OnClickClose() {
    play("button");
    close();
}

void pop_biyong::close() {
    object().set_active(false);
    // Taps on the motor boat are ignored while this is set.
    GameVar.POP_UP = false;
}

}  // namespace pier
