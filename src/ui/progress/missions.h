// MissionManager, the board that sets the player six small missions after the tutorial, one at a time.
#pragma once

#include <string>
#include <string_view>

#include "core/big_int.h"
#include "engine/stage.h"

namespace pier {

class Image;
class Text;
class UIManager;

inline constexpr int kMissionCount = 6;

class MissionManager : public Component {
public:
    enum MissionType { IconAndText, TextOnly };

    // Empty until the board is first shown.
    static inline Handle<MissionManager> Instance;

    // AddProgress on the board, if there is one yet.
    static void report(std::string_view key, const BigInt& amount = 1) {
        if (Instance) Instance->AddProgress(key, amount);
    }

    Handle<Object> type1Obj, type2Obj;  // the title with an icon, and alone
    Handle<Text> missionTxt1, missionTxt2;
    Handle<Object> gageObj;
    Handle<Image> gageBar;
    Handle<Text> gageTxt;
    Handle<Object> rewardObj;
    Handle<Image> rewardIcon;
    Handle<Text> rewardTxt;
    Handle<Image> boardImage;

    Template moneyPrefab, pearlPrefab, jewelPrefab;
    Handle<Object> effectParent;
    Handle<Object> targetUI_money, targetUI_pearl, targetUI_jewel;
    int moneyCount = 15;

    // Shows the mission of `GameVar.SMALL_MISSION_INDEX` as far as it has come. The icons are "img_jewel",
    // "img_jinju" or "img_coin", and the reward's icon also names its currency.
    void SetMission(MissionType type, std::string_view icon_sort_mission, std::string_view title, int target,
                    std::string_view icon_sort_reward, std::string_view rText, int rAmount,
                    std::string_view targetName);
    // A report for any but the running mission is dropped.
    void AddProgress(std::string_view itemName, const BigInt& amount);
    void OnClickBoard();
    // From the claim until the board is gone.
    bool is_leaving() const { return is_leaving_; }

private:
    void on_create() override;

    void UpdateUI();
    void ApplyCompleteUI();
    void CompleteMission();
    void PlayCompleteEffect();
    Routine MoneyFlyEffect(Template icon, Vec2 target, Vec2 start);
    void move_on();

    Handle<UIManager> aUIManager;
    int rewardAmount = 0;
    std::string rewardType;
    std::string currentMissionTarget;
    BigInt currentVal;
    int targetVal = 0;
    bool isComplete = false;
    bool isRewardClaimed = false;
    bool is_leaving_ = false;  // from the claim until the board is gone
};

}  // namespace pier
