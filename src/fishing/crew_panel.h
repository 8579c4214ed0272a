// The fishers' page of the crew panel, where friends are hired and everyone is levelled up for pearls.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "ui/hud/sliding_panel.h"

namespace pier {

class Image;
class Text;
class UIManager;

// One row.
struct FisherUI {
    Handle<Object> face;
    Handle<Image> faceImg;
    Handle<Image> buttonImg;
    Handle<Text> nameTxt;
    Handle<Text> levelTxt;  // on a badge, its parent, which shows and hides with it
    Handle<Text> buttonTxt, costTxt;
    Handle<Text> moneyTxt, gageSecTxt, pearlTxt;
    bool isMainCharacter = false;
    int recruitCost = 0;  // pearls
};

class pop_1 : public SlidingPanel {
public:
    Handle<UIManager> aUIManager;
    std::array<FisherUI, kFisherCount> fishers;
    // The parent of the rows "1" to "12". Each has its background button "bg" with the flash "bg/effect", and from
    // "3" on a cover "lock".
    Handle<Object> grid_t;

    int maxLevel = 1000;
    Color canColor = kAffordableTint;
    Color cantColor = kUnaffordableTint;
    Color maxColor = Color::bytes(255, 210, 80);
    std::vector<std::string> effectSprites;
    float frameRate = 0.004f;  // seconds a picture

    // The two buttons of a slot's row, for the tutorial's hand.
    Object& level_button(int slot) const;
    Object& slot_button(int slot) const;

    void OnFisherButton(int index);
    void OnFisherBgButton(int index);

    static bool IsFisherRecruited(int index);
    static void RecruitFisher(int index);
    // The friends of a floor are hired in order.
    static bool CanRecruit(int index);
    static int GetTotalRecruitedCount();

    void RefreshAllUI();
    void SetFisherUI(int index);
    void UpdateFloorLocks();

    void set_somo_pearl(int cost);
    static void ShowPearlMessage();
    static void StartNod(Object& target);
    Routine PlaySpriteAnim(Handle<Image> targetImage);

private:
    void on_create() override;
    void on_enable() override;

    bool is_on_crew(int slot) const { return fishers[slot].isMainCharacter || IsFisherRecruited(slot); }
    Object& row_object(int slot) const;
    void level_up(int slot);
    void hire(int slot);
};

}  // namespace pier
