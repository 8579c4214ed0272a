// The tutorial's nine steps and its pointing hand.
#include "ui/story/tutorial.h"

#include "buildings/house/house_manager.h"
#include "core/game_var.h"
#include "engine/tween.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/dialogue_scripts.h"

namespace pier {
namespace {

constexpr float kFingerHeight = 100;
// A fisher's card is so near the tabs above it, and the detail's close button so near the window's own buttons,
// that a hand at the usual height would lie across them.
constexpr float kSlotFingerHeight = 48;
constexpr float kCloseFingerHeight = 60;
constexpr float kFingerBob = 15;
constexpr float kPanelSettleTime = 0.7f;

}  // namespace

bool TutorialManager::is_at(int first, int last) {
    return !GameVar.COMPLETE_TUTO && Instance && Instance->step >= first && Instance->step <= last;
}

void TutorialManager::on_create() {
    Instance = this;
    ui = find_tagged<UIManager>("ui_manager");
}

void TutorialManager::StartTutorial() {
    step = 0;
    fishingCount = 0;
    NextStep();
}

void TutorialManager::NextStep() {
    switch (++step) {
        case kHearAboutCatches: return tell(kCatchLesson);
        case kTapPearl:
            // The view cannot be dragged while a dialogue is open, so it must come back to the pearl by itself.
            ui->ahouse_manager->cam_force_move(0, 0);
            return tell(kPearlLesson);
        case kHearAboutLevels: return tell(kLevelLesson);
        case kLevelUp:
            ui->pop_1_show_tuto();
            if (!is_call_pending(&TutorialManager::wait_pop)) call_after(kPanelSettleTime, &TutorialManager::wait_pop);
            return;
        case kHearAboutSlot:
            // A quick player levels up before the hand has come, and it must not come afterwards.
            cancel_call(&TutorialManager::wait_pop);
            return tell(kSlotLesson);
        case kTapSlot: return ShowFinger(*slot_btn_obj, kSlotFingerHeight);
        case kHearAboutDetail: return tell(kDetailLesson);
        case kCloseDetail: return ShowFinger(*arrow_btn_obj, kCloseFingerHeight);
        case kHearSendOff: return tell(kSendOff);
        default: return;
    }
}

void TutorialManager::tell(int dialogue) {
    HideFinger();
    ui->show_dialog(dialogue);
}

void TutorialManager::EndTutorial() {
    ui->pop_all_x_1();
    ui->pop_small_mission_show();
    isTutorial = false;
    GameVar.COMPLETE_TUTO = true;
}

void TutorialManager::OnFishing() {
    if (isTutorial_pearl) ++fishingCount;
}

void TutorialManager::wait_pop() {
    ShowFinger(*level_btn_obj, kFingerHeight);
}

void TutorialManager::ShowFinger(Object& target, float height) {
    if (fingerObj) return;
    arrange_layouts();
    Object& hand = spawn(fingerPrefab, canvas, target.world_position());
    hand.position.y += height;
    tween_field(hand, hand.position.y, hand.position.y - kFingerBob, 0.5f)
        .ease(Ease::InOutSine)
        .loops(kForever, Loop::Yoyo);
    fingerObj = hand;
}

void TutorialManager::HideFinger() {
    if (fingerObj) fingerObj->destroy();
}

}  // namespace pier
