/*
 * Draws the crew's rows from the game state and turns taps on them into hires and level-ups paid
 * in pearls. OnFisherButton chooses between the two and then redraws all the rows, since spending
 * changes what the others can afford; the background button leads to a fisher's details instead.
 * The main character counts as recruited throughout, so the hiring rules pass him by. The tutorial
 * can refuse a tap or be moved on by one.
 */
#include "fishing/crew_panel.h"

#include "core/numbers.h"
#include "engine/graphics/text.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "fishing/row_flash.h"
#include "ui/hud/ui_manager.h"
#include "ui/progress/missions.h"
#include "ui/story/tutorial.h"

namespace pier {
namespace {

constexpr const char* kUnknown = "???";

// Slot 0 is left out because it is the main character's. An index out of range is no friend
// either, which keeps it away from the hired marks.
bool is_friend(int slot) {
    return slot >= 1 && slot < kFisherCount;
}

}  // namespace

void pop_1::on_create() {
    aUIManager = find_tagged<UIManager>("ui_manager");
}

void pop_1::on_enable() {
    RefreshAllUI();
    UpdateFloorLocks();
    // Closing the panel may have cut a flash short.
    for (int slot = 0; slot < kFisherCount; ++slot) slot_button(slot).find("effect")->set_active(false);
}

// Slots count from 0 and rows from 1, so slot 0 is row "1". The result is used unchecked, so every
// slot needs its row.
Object& pop_1::row_object(int slot) const {
    return *grid_t->find(std::to_string(slot + 1));
}

Object& pop_1::level_button(int slot) const {
    return fishers[slot].buttonImg->object();
}

Object& pop_1::slot_button(int slot) const {
    return *row_object(slot).find("bg");
}

bool pop_1::IsFisherRecruited(int index) {
    return !is_friend(index) || GameVar.hired(index);
}

void pop_1::RecruitFisher(int index) {
    if (is_friend(index)) GameVar.hired(index) = true;
}

// The first friend of each upper floor, slot 3, 6 or 9, needs nobody before him, while slot 4
// waits for slot 3 and slot 5 for slot 4. Slot 1 follows the main character, who always counts as
// recruited.
bool pop_1::CanRecruit(int index) {
    return !is_friend(index) || index % 3 == 0 || IsFisherRecruited(index - 1);
}

// Includes the main character, so the count is never below 1.
int pop_1::GetTotalRecruitedCount() {
    int count = 0;
    for (int slot = 0; slot < kFisherCount; ++slot) count += IsFisherRecruited(slot);
    return count;
}

void pop_1::RefreshAllUI() {
    for (int slot = 0; slot < kFisherCount; ++slot) SetFisherUI(slot);
}

void pop_1::SetFisherUI(int index) {
    const FisherUI& row = fishers[index];
    const int level = GameVar.FisherLV[index];
    const bool on_crew = is_on_crew(index);
    const std::string money = std::to_string(GameVar.GetFisherMoney(index));

    row.levelTxt->set_text("LV." + std::to_string(level));
    row.nameTxt->set_text(on_crew ? tr(GameVar.name[index]) : kUnknown);
    row.pearlTxt->set_text(on_crew ? "+" + std::to_string(GameVar.GetFisherPearl(index, true)) : kUnknown);
    row.gageSecTxt->set_text(format_number(GameVar.characterGageTimes[index], "0.#") + tr("초"));

    // There is no next level to price or preview, so the row is finished here.
    if (level >= maxLevel) {
        row.moneyTxt->set_text(money);
        row.buttonTxt->set_text("MAX");
        row.costTxt->set_text("-");
        row.buttonImg->color = maxColor;
        return;
    }

    const int price = on_crew ? GameVar.GetFisherLevelCost(index) : row.recruitCost;
    row.levelTxt->object().parent()->set_active(on_crew);
    row.faceImg->color = on_crew ? kWhite : kBlack;
    row.moneyTxt->set_text(on_crew ? money + " → " + std::to_string(GameVar.GetFisherNextMoney(index)) : kUnknown);
    if (!on_crew) row.gageSecTxt->set_text(kUnknown);
    row.buttonTxt->set_text(tr(on_crew ? "레벨업" : "영입"));
    row.costTxt->set_text(std::to_string(price));
    // This is the same comparison as in hire() and level_up(), so the tint agrees with their pearl
    // check.
    row.buttonImg->color = GameVar.PEARL >= price ? canColor : cantColor;
}

void pop_1::UpdateFloorLocks() {
    for (int slot = 0; slot < kFisherCount; ++slot) {
        Object* lock = row_object(slot).find("lock");
        // Slots 3 to 5 belong to floor 2. Covers are only taken off here, never put back, and the
        // first rows have none, hence the null test.
        if (lock && GameVar.house_built(slot / 3 + 1)) lock->set_active(false);
    }
}

void pop_1::OnFisherButton(int index) {
    if (!CanRecruit(index)) return refuse("이전 캐릭터를 먼저 영입하세요");

    if (!is_on_crew(index)) {
        // A hire closes the panel, which the tutorial needs, and would come before the mission that counts it.
        if (!GameVar.COMPLETE_TUTO) return refuse_during_tutorial();
        hire(index);
    } else if (GameVar.FisherLV[index] < maxLevel) {
        level_up(index);
    } else {
        play("button_up");
        return toast("Max!");
    }
    RefreshAllUI();
}

void pop_1::level_up(int slot) {
    const FisherUI& row = fishers[slot];
    // Taken before the level rises, so the sum paid is the one that was checked.
    const int price = GameVar.GetFisherLevelCost(slot);
    if (GameVar.PEARL < price) return ShowPearlMessage();

    play("camera");
    StartNod(*row.face);
    if (row.isMainCharacter) {
        log_info("메인 캐릭터 레벨업 처리");
        if (TutorialManager::is_at(TutorialManager::kLevelUp)) TutorialManager::Instance->NextStep();
    }
    start_routine(PlaySpriteAnim(slot_button(slot).find("effect")->get<Image>()));
    ++GameVar.FisherLV[slot];
    if (!row.isMainCharacter) MissionManager::report("mission_level_fr_1");
    set_somo_pearl(price);
}

// Checks only the pearls; the order of hiring is left to OnFisherButton. The slot's hired mark,
// level and timer are set before the figure is spawned, so the UI manager finds the record
// complete.
void pop_1::hire(int slot) {
    const FisherUI& row = fishers[slot];
    if (GameVar.PEARL < row.recruitCost) return ShowPearlMessage();

    play("camera");
    if (slot == 1) MissionManager::report("mission_com_fr_1");
    StartNod(*row.face);
    RecruitFisher(slot);
    GameVar.FisherLV[slot] = 1;
    GameVar.upgradeTimers[slot] = 0;
    set_somo_pearl(row.recruitCost);

    aUIManager->SpawnFisher(slot);
    aUIManager->SetNum();
    aUIManager->Set_hadan_btn_ground(false);
    aUIManager->pop_all_x_2();
}

// The index must be a slot, since its row is read before the recruited test. A friend not yet
// hired opens nothing.
void pop_1::OnFisherBgButton(int index) {
    if (TutorialManager::is_at(TutorialManager::kLevelUp, TutorialManager::kHearAboutSlot)) {
        return refuse_during_tutorial();
    }
    if (fishers[index].isMainCharacter) {
        log_info("메인 캐릭터 클릭됨");
        if (TutorialManager::is_at(TutorialManager::kTapSlot)) TutorialManager::Instance->NextStep();
    }
    if (IsFisherRecruited(index)) aUIManager->pop_1_detail_show(index);
}

// Does not look at the balance itself: hire() and level_up() compare first, which keeps the pearls
// from going below zero.
void pop_1::set_somo_pearl(int cost) {
    GameVar.PEARL -= cost;
    aUIManager->SetPearl();
}

void pop_1::ShowPearlMessage() {
    refuse("진주가 부족합니다");
}

void pop_1::StartNod(Object& target) {
    nod(target);
}

Routine pop_1::PlaySpriteAnim(Handle<Image> targetImage) {
    return play_flash(targetImage, effectSprites, frameRate);
}

}  // namespace pier
