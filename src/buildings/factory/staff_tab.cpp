/*
 * Turns a tap on a worker's button into a hire or a level-up paid in pearls, and draws the rows to
 * match. A tap passes the checks for order, work table or top level, and then price before
 * anything is changed. The hired flags, levels and pearls live in GameVar, so the rows hold no
 * state of their own and are redrawn from it when the page opens and after a purchase. A hire is
 * also reported to staff_manager, which puts the worker to work in the factory.
 */
#include "buildings/factory/staff_tab.h"

#include "buildings/factory/staff_manager.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "core/numbers.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "fishing/row_flash.h"
#include "ui/hud/sliding_panel.h"
#include "ui/hud/ui_manager.h"
#include "world/camera/camera_controller.h"

namespace pier {
namespace {

constexpr int kGreetingDialogue = 1006;  // and the next three, by floor

// GetStaffGageTime reads the saved level, so the level is raised for the length of the call and
// put back at once. A worker at level 2 is asked about with 0 and 1 levels ahead, which gives the
// times for levels 2 and 3.
std::string gauge_seconds(int index, int levels_ahead) {
    GameVar.StaffLV[index] += levels_ahead;
    const float seconds = GameVar.GetStaffGageTime(index);
    GameVar.StaffLV[index] -= levels_ahead;
    return format_number(seconds, "0.#") + tr("초");
}

}  // namespace

void pop_1_factory::on_create() {
    astaff_manager = find_tagged<staff_manager>("staff_manager");
    aUIManager = find_tagged<UIManager>("ui_manager");
}

void pop_1_factory::on_enable() {
    RefreshAllUI();
    UpdateFloorLocks();
}

void pop_1_factory::shut_down() {
    object().get_above<SlidingPanel>()->shut_down();
}

bool pop_1_factory::IsStaffRecruited(int index) {
    return staff_manager::IsStaffActive(index);
}

// Sets the flag only; payment, first level and the figure are left to hire.
void pop_1_factory::RecruitStaff(int index) {
    if (index >= 0 && index < kWorkerCount) GameVar.worker_hired(index) = true;
}

// The first worker of a floor depends on nobody, so the order holds within a floor only: worker 4
// needs worker 3, but worker 3 needs no one from the floor below.
bool pop_1_factory::CanRecruitStaff(int index) {
    return worker_place(index) == 1 || IsStaffRecruited(index - 1);
}

// The price depends on the floor and not on the level: workers 3 to 5 pay 500 for each step. An
// index out of range costs 0.
int pop_1_factory::GetStaffUpgradeCost(int index) {
    static constexpr std::array kByFloor{50, 500, 1000, 2000};
    return index >= 0 && index < kWorkerCount ? kByFloor[worker_floor(index) - 1] : 0;
}

int pop_1_factory::GetTotalRecruitedCount() {
    int count = 0;
    for (int index = 0; index < kWorkerCount; ++index) count += IsStaffRecruited(index);
    return count;
}

void pop_1_factory::UpdateFloorLocks() {
    for (int index = 0; index < kWorkerCount; ++index) {
        // Workers count from 0 but rows from 1, so worker 0 has the lock "1/lock".
        Object* lock = grid_t->find(std::to_string(index + 1) + "/lock");
        if (lock && GameVar.factory_built(worker_floor(index))) lock->set_active(false);
    }
}

void pop_1_factory::RefreshAllUI() {
    for (int index = 0; index < kWorkerCount; ++index) SetStaffUI(index);
}

void pop_1_factory::SetStaffUI(int index) {
    const StaffUI& row = staff.at(index);
    const bool hired = IsStaffRecruited(index);
    row.levelTxt->set_text("LV." + std::to_string(GameVar.StaffLV[index]));
    row.gageSecTxt->set_text(gauge_seconds(index, 0) + " → " + gauge_seconds(index, 1));
    if (GameVar.StaffLV[index] >= maxLevel) {
        row.buttonTxt->set_text("MAX");
        row.costTxt->set_text("-");
        row.buttonImg->color = maxColor;
        return;
    }

    const int cost = hired ? GetStaffUpgradeCost(index) : row.recruitCost;
    row.levelTxt->object().parent()->set_active(hired);
    row.faceImg->color = hired ? kWhite : kBlack;
    // Replaces the times written above, which stay hidden until the worker is hired.
    if (!hired) row.gageSecTxt->set_text("???");
    row.buttonTxt->set_text(tr(hired ? "레벨업" : "영입"));
    row.costTxt->set_text(std::to_string(cost));
    row.buttonImg->color = GameVar.PEARL >= cost ? canColor : cantColor;
}

void pop_1_factory::OnStaffButton(int index) {
    if (!CanRecruitStaff(index)) return refuse("이전 캐릭터를 먼저 영입하세요");
    if (IsStaffRecruited(index)) {
        if (GameVar.StaffLV[index] >= maxLevel) return refuse("최대 레벨");
        if (can_pay(GetStaffUpgradeCost(index))) level_up(index);
    } else {
        // A floor has one table fewer than its level, and each worker needs his own: place 2 is
        // refused at level 2, which has one table, and accepted at level 3.
        if (GameVar.factory_level(worker_floor(index)) <= worker_place(index)) {
            return refuse("작업대를 먼저 준비해주세요 ('건물' -> '공장건물')");
        }
        if (can_pay(staff[index].recruitCost)) hire(index);
    }
    // All rows are redrawn, since spending pearls can change which other buttons are affordable
    // and a hire opens the next worker.
    RefreshAllUI();
}

// Tells the player when he cannot.
bool pop_1_factory::can_pay(int pearls) {
    if (GameVar.PEARL >= pearls) return true;
    play("button_up");
    toast("진주가 부족합니다");
    return false;
}

// Relies on the caller having checked the level limit and the pearls.
void pop_1_factory::level_up(int index) {
    play("camera");
    StartNod(*staff[index].face);
    if (Object* effect = grid_t->find(std::to_string(index + 1) + "/bg/effect")) {
        start_routine(PlaySpriteAnim(effect->get<Image>()));
    }
    ++GameVar.StaffLV[index];
    GameVar.PEARL -= GetStaffUpgradeCost(index);
    aUIManager->SetPearl();
}

void pop_1_factory::hire(int index) {
    const int floor = worker_floor(index), place = worker_place(index);
    play("camera");
    StartNod(*staff[index].face);
    // The flag comes before OnStaffHired because the worker's gauge stands still without it.
    RecruitStaff(index);
    astaff_manager->OnStaffHired(index);
    GameVar.StaffLV[index] = 1;
    GameVar.PEARL -= staff[index].recruitCost;
    aUIManager->SetPearl();
    cam->FocusWithZoom("fac_man_" + std::to_string(floor) + "_" + std::to_string(place), 1.7f, 0.6f);
    // Only the first worker of a floor brings a greeting: floor 3 gives 1006 + 3 - 1 = 1008.
    if (place == 1) aUIManager->show_dialog_delay(kGreetingDialogue + floor - 1, 1.5f);
    aUIManager->SetNum_fac();
    aUIManager->pop_all_x_2();
}

void pop_1_factory::StartNod(Object& face) {
    nod(face);
}

Routine pop_1_factory::PlaySpriteAnim(Handle<Image> image) {
    return play_flash(image, effectSprites, frameRate);
}

}  // namespace pier
