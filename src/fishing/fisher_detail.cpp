// What the detail panel and the hat card show.
#include "fishing/fisher_detail.h"

#include <span>

#include "core/fx/feedback.h"
#include "core/numbers.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/log.h"
#include "fishing/crew_panel.h"
#include "fishing/fisher_manager.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

constexpr Color kWaitingTint = Color::bytes(180, 180, 180);

std::string two_decimals(float value) {
    return format_number(value, "0.##");
}

// "Carbon (Pearl Gain +5)"; a level beyond the tables has neither a name nor a bonus.
std::string describe_gear(std::span<const char* const> names, std::span<const int> bonuses, int level) {
    // Only the names are measured, so the bonus table must be at least as long. Callers pass a
    // level of 1 or more; a negative one would pass this test.
    const bool is_known = level < std::ssize(names);
    return tr(is_known ? names[level] : "") + "\n(" + tr("진주획득량") + " +" +
           std::to_string(is_known ? bonuses[level] : 0) + ")";
}

// Level 2 shows pictures[1]. Level 0, or one beyond the list, hides them all.
void show_only(const std::vector<Handle<Object>>& pictures, int level) {
    for (int i = 0; i < std::ssize(pictures); ++i) pictures[i]->set_active(level == i + 1);
}

}  // namespace

// Takes hat levels from 2, because the sprites start there: level 3 uses hatSprites[1]. The stored
// bonus is the part above one, so 0.5 is announced as 1.5 times.
void pop_Get::Show(int hatLv) {
    object().set_active(true);
    hatNameTxt->set_text(tr(hatNames[hatLv]) + tr("를 받았습니다"));
    hatImg->set_sprite(hatSprites[hatLv - 2]);
    hatBonusTxt->set_text(two_decimals(GameVar.HatMoneyBonus[hatLv] + 1) + tr("배 상승"));
}

void pop_Get::OnClickClose() {
    play("button");
    object().set_active(false);
}

void pop_man_detail::on_start() {
    aUIManager = find_tagged<UIManager>("ui_manager");
    afisher = fisher_manager::Instance;
    pop1 = find_first<pop_1>();
}

// A slot whose panel was never opened may still hold 0. The clamp keeps level() - 1 a valid index
// into the titles and the prices.
ProficiencyLevel pop_man_detail::level() const {
    return clamp(GameVar.Fisher_Detail_Lv[currentIndex], 1, kTopProficiency);
}

// Rounded down, and never below 0 once the timer has run past its maximum: 61.9 seconds left count
// as 61.
int pop_man_detail::seconds_left() const {
    return std::max(floor_to_int(GameVar.man_detail_skill_max_time - timer()), 0);
}

void pop_man_detail::setting(int index) {
    // Set first, since level(), timer() and the refresh below all read the slot from here.
    currentIndex = index;
    GameVar.Fisher_Detail_Lv[index] = std::max(GameVar.Fisher_Detail_Lv[index], 1);
    // The panel can be opened before on_start has filled the handle, so the manager is looked up
    // here as well.
    if (!afisher) afisher = fisher_manager::Instance;
    if (!afisher) return log_error("fisher_manager 없음!");
    effect->object().set_active(false);  // closing the panel may have cut a flash short
    RefreshUI();
}

void pop_man_detail::RefreshUI() {
    level_txt->set_text(std::to_string(level()));
    title_txt->set_text("Lv " + tr(levelNames[level() - 1]));
    name_txt->set_text(tr(GameVar.name[currentIndex]));
    if (currentIndex < std::ssize(faceSprites)) face_img->set_sprite(faceSprites[currentIndex]);
    story_txt->set_text(tr(story[currentIndex]));
    show_skills();
    show_gear();
    skip_time_txt->set_text("-" + format_number(skipTime / 60, "0") + tr("분"));
    finish_price_txt->set_text(std::to_string(finish_price));

    // A value that seconds_left() cannot return, so UpdateGage is sure to write the time text
    // again. Without it, two fishers with equal time left, or a change of language, would keep the
    // old text.
    shown_seconds_ = -1;
    UpdateGage();
    UpdateButton();
    UpdateEquipUI();
    UpdateFingerHint();
    if (pop1) pop1->RefreshAllUI();
}

// Shows the present values and, below the top level, what the next level brings. A gauge of 10
// seconds with a reduction of 0.1 reads 10 and then 9.9. A chance of 0.05 with a global bonus of
// 0.01 reads 6% and then 6.1%. The 0.1 points are written here and not read from a table, so they
// must be kept in step with what a level grants.
void pop_man_detail::show_skills() {
    const float seconds = GameVar.characterGageTimes[currentIndex];
    const float chance = fisher_manager::Instance->fishers[currentIndex].individualPearlChance;
    const float percent = (chance + GameVar.GLOBAL_PEARL_CHANCE_BONUS) * 100;

    std::string time_line = two_decimals(seconds) + tr("초");
    std::string pearl_line = two_decimals(percent) + "%";
    if (level() < kTopProficiency) {
        time_line += "→ " + two_decimals(seconds - reduceTimes[currentIndex]) + tr("초 (낚시게이지)");
        pearl_line += "→ " + two_decimals(percent + 0.1f) + tr("% (진주 낚을확률)");
    }
    next_time_txt->set_text(time_line);
    next_pearl_txt->set_text(pearl_line);
    pearlAmountTxt->set_text(tr("기본 진주획득량") + " " + std::to_string(GameVar.GetFisherBasePearl(currentIndex)));
}

// Rod level 1 is still the plain stick, while any bucket from level 1 counts as gear.
// UpdateFingerHint draws the same two borders, so they should change together.
void pop_man_detail::show_gear() {
    const int rod = GameVar.Fisher_Rod_LV[currentIndex];
    const int bucket = GameVar.Fisher_Tong_LV[currentIndex];
    equippedRodText->set_text(rod >= 2 ? describe_gear(GameVar.rod_name, GameVar.RodPearlBonus, rod)
                                       : tr("기본 막대기"));
    equippedTongText->set_text(bucket >= 1 ? describe_gear(GameVar.tong_name, GameVar.TongPearlBonus, bucket)
                                           : tr("낚시통 없음"));
}

void pop_man_detail::UpdateGage() {
    const bool is_finished = level() == kTopProficiency;
    gage_img->fill = is_finished ? 1 : std::min(timer() / GameVar.man_detail_skill_max_time, 1.0f);

    // This runs every frame, so the text is written only when it changes.
    const int left = is_finished ? 0 : seconds_left();
    // The exchange stores the new value and hands back the old one, so the test and the update are
    // one step. 65 seconds are written as 1:05.
    if (std::exchange(shown_seconds_, left) != left) {
        gage_time_txt->set_text(is_finished ? tr("완료")
                                            : std::to_string(left / 60) + ":" + format_number(left % 60, "00"));
    }
    // The timer can fill while the panel is open, so the button's tint is checked each frame.
    if (!is_finished) UpdateButton();
}

void pop_man_detail::UpdateButton() {
    if (level() == kTopProficiency) return upgrade_cost_txt->set_text("MAX");
    // The price of going from level 3 to 4 is entry 2 of the slot's row.
    upgrade_cost_txt->set_text(std::to_string(upgradeCosts[currentIndex][level() - 1]));
    upgrade_btn->color = is_timer_full() ? kAffordableTint : kWaitingTint;
}

void pop_man_detail::UpdateEquipUI() {
    show_only(rodObjs, GameVar.Fisher_Rod_LV[currentIndex]);
    show_only(tongObjs, GameVar.Fisher_Tong_LV[currentIndex]);
}

void pop_man_detail::UpdateFingerHint() {
    GameVar.Fisher_Rod_LV[currentIndex] <= 1 ? ShowFinger(*rodSlot, rodFinger) : HideFinger(rodFinger);
    GameVar.Fisher_Tong_LV[currentIndex] == 0 ? ShowFinger(*tongSlot, tongFinger) : HideFinger(tongFinger);
}

// Takes the handle by reference and fills it, so a repeated refresh finds the finger there and
// does not spawn a second one.
void pop_man_detail::ShowFinger(Object& target, Handle<Object>& finger) {
    if (finger) return;
    finger = spawn(fingerPrefab, &target);
    finger->position = {0, 140};
    tween_field(*finger, finger->position.y, 125, 0.5f).ease(Ease::InOutSine).loops(kForever, Loop::Yoyo);
}

void pop_man_detail::HideFinger(Handle<Object>& finger) {
    if (finger) finger->destroy();
    // Emptied so that the next ShowFinger spawns a new finger instead of returning early.
    finger = nullptr;
}

}  // namespace pier
