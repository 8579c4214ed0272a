// What happens when the last line of a dialogue has been tapped away.
#include <array>

#include "buildings/house/house_manager.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/text.h"
#include "fishing/figure.h"
#include "fishing/fisher_manager.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/dialogue_scripts.h"
#include "ui/story/dialogue_window.h"
#include "ui/story/owed_choice.h"
#include "ui/story/tutorial.h"

namespace pier {
namespace {

// Where the camera watches the delivery test of each factory floor.
constexpr float kTestViewX = 663;
// Indexed by the floor counted from 0, which is the dialogue's number less kFirstTestOffer: 1012
// gives entry 2, 983.
constexpr std::array<float, kFloorCount> kTestViewY{463, 722, 983, 1200};
constexpr float kTestZoom = 1.3f;

bool is_test_offer(int dialogue) {
    return dialogue >= kFirstTestOffer && dialogue < kFirstTestOffer + kFloorCount;
}

// The upper end is included because a greeting's number is the slot plus one: dialogue 2 greets
// slot 1, and kFisherCount greets the last slot.
bool is_friends_greeting(int dialogue) {
    return dialogue >= kFirstGreeting && dialogue <= kFisherCount;
}

}  // namespace

void pop_convers::ClosePopup() {
    // Returns with the window still open, since the offer waits for one of its two buttons.
    if (is_test_offer(convers_sort)) return offer_test();
    // Greetings do not return here: they match no case of the switch and go on to close the
    // window.
    if (is_friends_greeting(convers_sort)) welcome_friend(convers_sort - 1);

    switch (convers_sort) {
        case kOpeningDialogue: aUIManager->stickman_idle_to_fising_idle(0); break;
        case kBusinessIdeaDialogue:
            aUIManager->show_display(true);
            GameVar.SEE_STORY_START = true;
            break;
        case kMayorDialogue: see_mayor_off(); break;
        case kNamingDialogue: ahouse_manager->show_ganpan_name_input(); break;
        case kCatchLesson: TutorialManager::Instance->isTutorial_pearl = true; break;
        // These three lessons share one consequence, the next step of the tutorial.
        case kLevelLesson:
        case kSlotLesson:
        case kDetailLesson: TutorialManager::Instance->NextStep(); break;
        case kSendOff: TutorialManager::Instance->EndTutorial(); break;
        case kFirstEnding:
        case kSecondEnding: aUIManager->send_for_mayor(); break;
        case kThirdEnding: note_owed_scene(OwedScene::None); break;
        default: break;
    }
    object().set_active(false);
}

void pop_convers::welcome_friend(int slot) {
    play("success");
    toast(tr("영입 완료"));
    aUIManager->stickman_idle_to_fising_idle(slot);
    aUIManager->pop_introduce_show(slot);
    GameVar.active(slot) = true;
}

void pop_convers::see_mayor_off() {
    // Without an ending the visit grants the permit. With the first ending but not the third it
    // announces the deep-sea fish. In other states there is no message, but the steps below still
    // run.
    if (!GameVar.ENDING_1 && !GameVar.ENDING_2 && !GameVar.ENDING_3) {
        play("success");
        toast(tr("허가 완료"));
        GameVar.FIRST_STRUCT_START = true;
    } else if (GameVar.ENDING_1 && !GameVar.ENDING_3) {
        play("success");
        toast(tr("심해어 추가!"));
    }
    fisher_manager::Instance->set_mayer_init();
    aUIManager->Set_hadan_btn_ground(true);
    // Cleared only if the visit is what is owed, so a different scene noted meanwhile is kept.
    if (owed_scene() == OwedScene::MayorVisit) note_owed_scene(OwedScene::None);
}

// Shows the same TEST_PRICE that btn_2 compares and charges.
void pop_convers::offer_test() {
    btn_1_obj->set_active(true);
    btn_2_obj->set_active(true);
    price_txt->set_text("x " + std::to_string(GameVar.TEST_PRICE));
}

// Declines the offer: it hides the window directly, without going through ClosePopup, which would
// only show the offer again.
void pop_convers::btn_1() {
    play("button");
    object().set_active(false);
}

void pop_convers::btn_2() {
    // Checked before anything is taken, so the rubies cannot fall below zero, and a refusal leaves
    // the offer open.
    if (GameVar.JEWEL < GameVar.TEST_PRICE) return refuse("루비가 부족합니다");
    GameVar.JEWEL -= GameVar.TEST_PRICE;
    aUIManager->SetJewel();
    // Keeps the index within kTestViewY. For 1011 the camera goes to entry 1; for a dialogue that
    // is no test offer it stays where it is.
    if (is_test_offer(convers_sort)) {
        ahouse_manager->cam_force_move_and_zoom(kTestViewX, kTestViewY[convers_sort - kFirstTestOffer], kTestZoom);
    }
    aUIManager->pop_all_x_for_replace();  // a panel left open could not be closed during the test
    aUIManager->pop_test_show();
    // Closing last leaves the modal flag clear, so that taps reach the workers during the test.
    object().set_active(false);
}

}  // namespace pier
