// The window that pays the boat owner's fee and the rubies of a treasure chest, and offers a bonus on top.
#pragma once

#include <string>

#include "core/big_int.h"
#include "engine/stage.h"

namespace pier {

class Image;
class Text;

enum class RewardType { Boat, Crystal };

class pop_biyong : public Component {
public:
    Handle<Image> mainImg, rewardIconImg, bonusIconImg;
    std::string boatSprite, chestSprite, moneyIcon, crystalIcon;
    Handle<Text> titleTxt, rewardLabelTxt, rewardValueTxt, bonusBtnTxt, bonusValueTxt;
    Handle<Object> btn_get_obj, btn_ads_obj;
    Template moneyPrefab, crystalPrefab;
    Handle<Object> effectParent, targetUI_money, rubiUI_money;

    // Pays the base reward at once.
    void Show(RewardType reward_type, const BigInt& base, const BigInt& bonus);
    void OnClickClose();
    void OnAdsbtn() { OnRewardComplete(); }
    void OnRewardComplete();

private:
    void on_disable() override { hide_buttons(); }

    bool is_boat() const { return type == RewardType::Boat; }
    void fill();
    void pay(const BigInt& sum);
    Routine MoneyFlyEffect(bool closes_window);
    Routine show_buttons();
    void hide_buttons();
    void close();

    RewardType type = RewardType::Boat;
    BigInt amount, bonusAmount;
    RoutineId buttons_routine_{};
    int openings_ = 0;
};

}  // namespace pier
