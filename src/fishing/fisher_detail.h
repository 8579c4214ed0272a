// The detail panel of one fisher, where his proficiency is raised, and the card that announces a new hat.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ads_type.h"
#include "core/game_var.h"
#include "engine/routine.h"
#include "engine/stage.h"

namespace pier {

class AdsManager;
class Image;
class Sprite;
class Text;
class UIManager;
class fisher_manager;
class pop_1;

// From 1. It is bought apart from the level of the crew panel.
using ProficiencyLevel = int;
inline constexpr ProficiencyLevel kTopProficiency = 10;

class pop_Get : public Component {
public:
    Handle<Image> hatImg;
    Handle<Text> hatNameTxt, hatBonusTxt;
    std::vector<std::string> hatSprites;  // by hat level - 2
    // Korean keys by hat level. They are looked up at each showing, so that they follow the language.
    static constexpr std::array hatNames{"", "", "초급자 모자", "중급자 모자", "강태공 모자", "낚신 모자"};

    void Show(int hatLv);
    void OnClickClose();
};

// On the child "pop_1" of the container that the display hub shows and hides.
class pop_man_detail : public Component {
public:
    Handle<UIManager> aUIManager;
    Handle<fisher_manager> afisher;
    Handle<pop_1> pop1;
    Handle<AdsManager> adsManager;
    Handle<pop_Get> pop_get;

    int currentIndex = 0;  // the slot on show

    std::vector<std::string> faceSprites;  // by slot
    Handle<Sprite> face_img;
    Handle<Text> level_txt, title_txt, name_txt, story_txt;
    Handle<Text> next_time_txt, next_pearl_txt, pearlAmountTxt;

    Handle<Text> equippedRodText, equippedTongText;
    std::vector<Handle<Object>> rodObjs, tongObjs;  // pictures by level - 1
    Handle<Object> rodSlot, tongSlot;
    Template fingerPrefab;
    Handle<Object> rodFinger, tongFinger;

    Handle<Image> gage_img;
    Handle<Image> upgrade_btn;  // the button's face
    Handle<Text> gage_time_txt, upgrade_cost_txt, skip_time_txt, finish_price_txt;

    Handle<Image> effect;
    std::vector<std::string> effectSprites;
    float frameRate = 0.004f;  // seconds a picture

    float skipTime = 900;   // seconds that an advertisement adds to the timer
    int finish_price = 85;  // rubies that fill it
    std::array<float, kFisherCount> reduceTimes = filled<kFisherCount>(0.1f);  // gauge seconds gained a level

    // Pearls, as [slot][level before the purchase - 1].
    static const std::array<std::array<int, kTopProficiency>, kFisherCount> upgradeCosts;
    // Korean keys: the titles by level - 1, and the bios by slot.
    static const std::array<const char*, kTopProficiency> levelNames;
    static const std::array<const char*, kFisherCount> story;

    // ---- What it shows (fisher_detail.cpp) ----

    void setting(int index);
    void RefreshUI();
    void UpdateGage();
    void UpdateButton();
    void UpdateEquipUI();
    void UpdateFingerHint();
    void ShowFinger(Object& target, Handle<Object>& finger);
    static void HideFinger(Handle<Object>& finger);

    // ---- What it sells (proficiency.cpp) ----

    void OnClickUpgrade();
    void OnClickSkip_part();
    void OnSkipReward(AdsType type);
    void OnClickSkip_max();
    void CheckHatReward(int newLevel);
    void ShowHatPopup(int hatLv);
    void PlayLevelPopAnim();
    Routine PlaySpriteAnim(Handle<Image> targetImage);

private:
    void on_start() override;
    void step() override { UpdateGage(); }

    ProficiencyLevel level() const;
    float& timer() const { return GameVar.upgradeTimers[currentIndex]; }
    bool is_timer_full() const { return timer() >= GameVar.man_detail_skill_max_time; }
    // Whole seconds until the timer is full.
    int seconds_left() const;
    // The panel's toasts stand over the timer they speak of, clear of the rank title where toasts usually stand.
    const Object* toast_spot() const;
    void show_skills();
    void show_gear();
    void apply_level_to_catch();

    int shown_seconds_ = -1;
};

}  // namespace pier
