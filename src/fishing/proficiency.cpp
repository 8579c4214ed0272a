// Raising a fisher's proficiency: its prices, its hats, and the two ways to skip the wait.
#include "core/fx/feedback.h"
#include "core/numbers.h"
#include "engine/graphics/text.h"
#include "engine/log.h"
#include "fishing/figure.h"
#include "fishing/fisher_detail.h"
#include "fishing/fisher_manager.h"
#include "fishing/row_flash.h"
#include "ui/hud/ui_manager.h"
#include "world/bonus/ads_manager.h"

namespace pier {
namespace {

// Added to the fisher's basePearlChance at each level gained.
constexpr float kPearlChanceGain = 0.001f;

// The hat level that comes with each proficiency level; 0 where none does.
constexpr std::array<int, kTopProficiency + 1> kHatByLevel{0, 0, 0, 2, 0, 3, 0, 4, 0, 0, 5};

}  // namespace

// One row for each fisher slot, one column for each level to leave. Levels count from 1, so the
// column is the current level less one: slot 2 at level 3 pays upgradeCosts[2][2], which is 80.
const std::array<std::array<int, kTopProficiency>, kFisherCount> pop_man_detail::upgradeCosts{{
    {10, 20, 40, 80, 150, 200, 300, 400, 600, 800},
    {15, 30, 60, 120, 220, 320, 450, 650, 900, 1200},
    {20, 40, 80, 160, 300, 450, 650, 900, 1300, 1800},
    {30, 60, 120, 240, 450, 650, 900, 1300, 1800, 2500},
    {40, 80, 160, 320, 600, 850, 1200, 1700, 2400, 3200},
    {60, 120, 240, 480, 850, 1200, 1700, 2400, 3300, 4500},
    {90, 180, 360, 700, 1200, 1700, 2400, 3400, 4700, 6500},
    {130, 260, 520, 1000, 1700, 2400, 3400, 4800, 6700, 9000},
    {180, 360, 700, 1300, 2200, 3200, 4500, 6200, 8500, 11500},
    {260, 520, 1000, 1800, 3000, 4300, 6000, 8200, 11000, 15000},
    {400, 800, 1500, 2700, 4500, 6500, 9000, 12500, 17000, 23000},
    {600, 1200, 2200, 4000, 6500, 9500, 13500, 19000, 26000, 35000},
}};

const std::array<const char*, kTopProficiency> pop_man_detail::levelNames{
    "입문자", "낚시 지망생", "초급자", "숙련된 어부",   "중급자",
    "상급자", "강태공",      "전문가", "바다의 지배자", "낚시의 신",
};

// Gives the toasts their anchor, or null when the panel has no gauge image.
const Object* pop_man_detail::toast_spot() const {
    return gage_img ? &gage_img->object() : nullptr;
}

// The checks run in a needed order: the slot must be valid before it indexes a table, and the top
// level is turned away before level() + 1 is looked up in kHatByLevel. Nothing is spent or changed
// until the timer and the price have passed too.
void pop_man_detail::OnClickUpgrade() {
    if (!is_slot(currentIndex)) return log_error("index 오류: " + std::to_string(currentIndex));
    if (level() == kTopProficiency) return refuse("이미 최고 단계입니다", toast_spot());
    if (!is_timer_full()) {
        play("button_up");
        // Splits the rest into minutes and seconds: 125 seconds read as 2 and 5.
        return toast(tr("업그레이드 가능까지") + " " + std::to_string(seconds_left() / 60) + tr("분") + " " +
                         std::to_string(seconds_left() % 60) + tr("초 남았습니다"),
                     toast_spot());
    }
    const int price = upgradeCosts[currentIndex][level() - 1];
    if (GameVar.PEARL < price) return refuse("진주가 부족합니다", toast_spot());

    const int reached = level() + 1;
    // A level with a hat has its own sound in CheckHatReward, so this one plays only for the
    // others.
    if (kHatByLevel[reached] == 0) play("success");
    GameVar.PEARL -= price;
    aUIManager->SetPearl();
    toast(tr("숙련도가 증가했습니다"), toast_spot());
    start_routine(PlaySpriteAnim(effect));

    GameVar.Fisher_Detail_Lv[currentIndex] = reached;
    CheckHatReward(reached);
    PlayLevelPopAnim();
    apply_level_to_catch();
    // The timer counts up to its maximum, so zero starts the whole wait again for the next level.
    timer() = 0;
    // Comes last, so that the panel is redrawn from the new level and the emptied timer.
    RefreshUI();
}

void pop_man_detail::apply_level_to_catch() {
    // The values in GameVar change whether or not a fisher manager is there; the manager keeps its
    // own copy of the gauge time and is brought into line below.
    GameVar.characterGageTimes[currentIndex] -= reduceTimes[currentIndex];
    GameVar.basePearlChance[currentIndex] += kPearlChanceGain;
    if (!afisher) return;
    afisher->fishers[currentIndex].totalGageTime = GameVar.characterGageTimes[currentIndex];
    afisher->UpdateFisherPearlChance(currentIndex, GameVar.basePearlChance[currentIndex]);
}

void pop_man_detail::CheckHatReward(int newLevel) {
    // The range test keeps the lookup inside the table, and 0 stands for no hat. Level 5 gives hat
    // 3, while level 6 gives none.
    const int hat = newLevel >= 0 && newLevel <= kTopProficiency ? kHatByLevel[newLevel] : 0;
    if (hat == 0) return;
    play("pang");
    GameVar.Fisher_Hat_LV[currentIndex] = hat;
    ShowHatPopup(hat);
}

void pop_man_detail::ShowHatPopup(int hatLv) {
    if (!pop_get) return;
    // CheckHatReward has already stored the new hat in GameVar by now. Every figure is told to set
    // its hat, not only the one of this fisher.
    for (stickman* look : find_all<stickman>()) look->set_hat();
    pop_get->Show(hatLv);
}

void pop_man_detail::PlayLevelPopAnim() {
    if (!level_txt) return;
    Object& label = level_txt->object();
    // An animation still running would fight with the new one over the scale, and starting from
    // its half-grown size would spoil the pop. Hence the stop and the reset to 1.
    kill_tweens(label);
    label.scale = {1, 1};
    sequence(label).append(tween_scale(label, 1.4f, 0.15f).ease(Ease::OutBack)).append(tween_scale(label, 1, 0.1f));
}

Routine pop_man_detail::PlaySpriteAnim(Handle<Image> targetImage) {
    return play_flash(targetImage, effectSprites, frameRate);
}

void pop_man_detail::OnClickSkip_part() {
    if (is_timer_full()) return refuse("이미 완료되었습니다", toast_spot());
    // The ad may finish after the panel has gone, so the callback holds a handle and tests it
    // before use. It is set before the ad is shown, so that no result can come too early.
    adsManager->onRewardComplete = [panel = Handle(*this)](AdsType type) {
        if (panel) panel->OnSkipReward(type);
    };
    adsManager->ShowRewarded(AdsType::fisher_skip);
}

void pop_man_detail::OnSkipReward(AdsType type) {
    if (type != AdsType::fisher_skip) return;
    // The cap keeps the timer from running past full: with a maximum of 600 and a skipTime of 300,
    // a timer at 400 ends at 600, not 700.
    timer() = std::min(timer() + skipTime, GameVar.man_detail_skill_max_time);
    UpdateGage();
    play("success");
    toast(tr("단축 완료"), toast_spot());
    adsManager->onRewardComplete = nullptr;
}

// Fills the timer for rubies but does not raise the level; the player still has to press upgrade
// and pay the pearls. The full timer is tested first, so that no rubies go on a wait that is
// already over.
void pop_man_detail::OnClickSkip_max() {
    if (is_timer_full()) return refuse("이미 완료되었습니다", toast_spot());
    if (GameVar.JEWEL < finish_price) return refuse("루비가 부족합니다", toast_spot());
    play("success");
    GameVar.JEWEL -= finish_price;
    aUIManager->SetJewel();
    timer() = GameVar.man_detail_skill_max_time;
    log_info(":::" + format_number(timer()));
    UpdateGage();
}

}  // namespace pier
