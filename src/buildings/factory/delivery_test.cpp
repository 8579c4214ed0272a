/*
 * Runs a timed count of the boxes that one floor packs, and confirms the new client after a pass.
 * Showing the test window reads GameVar.TEST_SELECT_FLOOR, hides the HUD bars and starts the
 * timer. staff_manager::pack_fish reports boxes through AddCount, and EndTest judges them when the
 * time is up. A pass is recorded at once; pop_test_get then reads TEST_SELECT_FLOOR again, so the
 * value must not change before its button is pressed.
 */
#include "buildings/factory/delivery_test.h"

#include <algorithm>
#include <utility>

#include "buildings/factory/bump.h"
#include "buildings/factory/factory_manager.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "core/numbers.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/stage.h"
#include "ui/hud/ui_manager.h"
#include "ui/progress/missions.h"
#include "ui/story/owed_choice.h"

namespace pier {
namespace {

constexpr int kPoorQualityDialogue = 1014;
constexpr int kTooFewDialogue = 1015;

constexpr std::array kClientTexts{
    "이제 거래처 선박이 주기적으로 방문하여 소형 물고기 상품을 수거해 갑니다.",
    "이제 거래처 선박이 주기적으로 방문하여 중형 물고기 상품을 수거해 갑니다.",
    "이제 거래처 선박이 주기적으로 방문하여 대형 물고기 상품을 수거해 갑니다.",
    "이제 거래처 선박이 주기적으로 방문하여 초대형 물고기 상품을 수거해 갑니다.",
};

bool is_floor(int floor) {
    return floor >= 1 && floor <= kFloorCount;
}

}  // namespace

void DeliveryTestPopup::on_create() {
    Instance = this;
    aUIManager = find_tagged<UIManager>("ui_manager");
}

void DeliveryTestPopup::on_enable() {
    show_bars(false);
    testFloor = GameVar.TEST_SELECT_FLOOR;
    // For a floor outside the range, the time, target and picture stay as they were.
    if (is_floor(testFloor)) {
        testTime = 20;
        // Higher floors need fewer boxes in the same 20 seconds: 40 on floor 1, 25 on floor 4.
        targetCount = 45 - 5 * testFloor;
        box_img->set_sprite(GetSprite("pack_" + std::to_string(testFloor)));
    }
    StartTest();
}

void DeliveryTestPopup::on_disable() {
    // A closed window must not go on counting boxes, and the conveyor would hold back its lost-box
    // notice while this flag is set.
    isRunning = false;
}

void DeliveryTestPopup::show_bars(bool shown) {
    aUIManager->Set_hadan_btn_ground(shown);
    aUIManager->Set_left_right_btn_(shown);
    // The counters and the buff icons would cover the third worker, and the mission board the first.
    aUIManager->Set_hadan_obj(shown);
    Object& board = *aUIManager->pop_small_mission;
    if (shown) {
        // Only a board that this window hid is shown again. Clearing the flag in the same step
        // keeps a later call from bringing back a board that was closed for another reason.
        if (std::exchange(has_hidden_mission_, false)) board.set_active(true);
    } else if (board.is_active() && !(MissionManager::Instance && MissionManager::Instance->is_leaving())) {
        // A board on its way out finishes leaving.
        board.set_active(false);
        has_hidden_mission_ = true;
    }
}

void DeliveryTestPopup::StartTest() {
    currentCount = 0;
    currentTime = testTime;
    isRunning = true;
    titleTxt->set_text(std::to_string(testFloor) + tr("층") + " " + tr("거래처 납품 테스트"));
    targetTxt->set_text(std::to_string(targetCount));
    // The count and the time are reset above, so the first picture does not show the last test's
    // values.
    redraw();
    play("timer");
    start_routine(run_timer());
}

void DeliveryTestPopup::redraw() {
    timeTxt->set_text(format_number(currentTime, "F2"));
    currentTxt->set_text(std::to_string(currentCount) + tr("개"));
    progressBar->fill = clamp01(static_cast<float>(currentCount) / static_cast<float>(targetCount));
}

Routine DeliveryTestPopup::run_timer() {
    tickTimer = 0;
    while (currentTime > 0) {
        // The time stops at exactly 0, so the last redraw shows no negative value.
        currentTime = std::max(currentTime - frame_time(), 0.0f);
        tickTimer += frame_time();
        if (tickTimer >= tickInterval) {
            // Subtracting the interval keeps the remainder: at 0.21 a tick sounds and 0.01 carries
            // over, so the ticking does not drift with the frame rate.
            tickTimer -= tickInterval;
            play("timer");
        }
        redraw();
        co_await NextFrame();
    }
    EndTest();
}

void DeliveryTestPopup::AddCount(int floor) {
    // Boxes count when they are packed, not when they reach the stack, so those still on the belt
    // at the end are included.
    if (!isRunning || floor != testFloor) return;
    play("get_jinju");
    ++currentCount;
    bump(currentTxt->object(), 1.3f);
    redraw();
}

bool DeliveryTestPopup::HasMidTierFisher() const {
    // The clamp keeps the index valid for a testFloor outside 1 to 4; floor 0 is judged as floor
    // 1.
    const auto& chances = GameVar.fishProbTable.at(GameVar.FloorGoodFishLV[std::clamp(testFloor, 1, kFloorCount) - 1]);
    // The first three entries are tiers 1 to 3 and are skipped; a single chance above 0 from the
    // fourth on is enough.
    return std::any_of(chances.begin() + 3, chances.end(), [](float chance) { return chance > 0; });
}

void DeliveryTestPopup::EndTest() {
    // Cleared first, so that no box is added while the result is judged.
    isRunning = false;
    if (currentCount < targetCount || !HasMidTierFisher()) {
        play("test_fail");
        // If both the number and the quality fall short, the dialogue is the one about the number.
        aUIManager->show_dialog(currentCount < targetCount ? kTooFewDialogue : kPoorQualityDialogue);
    } else {
        // From here on IsFactoryPassed accepts the floor: its boxes go onto the stack, and ships
        // buy them.
        if (is_floor(testFloor)) GameVar.client_won(testFloor) = true;
        if (testFloor == kFloorCount) {
            GameVar.ENDING_1 = true;
            // The ending is earned here, before its window is confirmed: a game closed with the window open plays it.
            note_owed_scene(OwedScene::FirstEnding);
        }
        aUIManager->set_complete();
        aUIManager->pop_get_test_show();
    }
    aUIManager->pop_test_x();
    show_bars(true);
}

void pop_test_get::on_create() {
    aUIManager = find_tagged<UIManager>("ui_manager");
    afactory_manager = find_tagged<factory_manager>("factory_manager");
}

void pop_test_get::on_enable() {
    const int floor = GameVar.TEST_SELECT_FLOOR;
    title->set_text(std::to_string(floor) + tr("층 거래처 확보!!"));
    if (!is_floor(floor)) return;
    reward_img->set_sprite(GetSprite("level_mark_" + std::to_string(floor)));
    content->set_text(tr(kClientTexts[floor - 1]));
}

void pop_test_get::get_btn() {
    // The client is already recorded; this only starts the sequence that reveals the delivery area
    // and the signboard.
    afactory_manager->show_cargo(GameVar.TEST_SELECT_FLOOR);
    if (GameVar.TEST_SELECT_FLOOR == kFloorCount) aUIManager->first_ending_show();
    aUIManager->pop_get_test_x();
}

}  // namespace pier
