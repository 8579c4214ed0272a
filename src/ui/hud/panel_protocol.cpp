// How the display hub opens and closes the five bottom panels, of which at most one is open.
#include <algorithm>

#include "buildings/factory/delivery_test.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "fishing/figure.h"
#include "fishing/fisher_manager.h"
#include "ui/hud/sliding_panel.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/tutorial.h"
#include "world/camera/camera_controller.h"

namespace pier {
namespace {

// Opens and closes the bottom panels, keeping the arrow button and the modal flag in step with
// them. The public entries check the tutorial and their own conditions, then meet in `open_panel`,
// which first sends away the panel that is up. Closing comes in three layers: `pop_all_x_1` also
// restores the camera, `pop_all_x_2` clears the modal flag, and `pop_all_x_for_replace` only
// starts the slide and hides the arrow.
constexpr int kCoinTab = 2;
constexpr int kRubyTab = 3;
constexpr int kFirstRequiredFacility = 50;
constexpr int kMissingFacilityDialogue = 1025;

std::array<Object*, 5> panels_of(const UIManager& hub) {
    return {hub.pop_1, hub.pop_2, hub.pop_3, hub.pop_4, hub.pop_5};
}

}  // namespace

void UIManager::open_panel(Object& panel) {
    play("pops");
    if (panel.is_active()) return;
    // Must come before the new panel is activated, or the search for the open panel could find the
    // new one and close it. The old panel stays active during its slide, so two may be active for
    // a moment.
    if (is_hadanpop_active()) pop_all_x_for_replace();
    panel.set_active(true);
    hadan_btn_t->find("btn_arrow")->set_active(true);
    GameVar.POP_UP = true;
    if (character && cameraScript) cameraScript->FocusOnCharacterForPopup(character->world_position());
}

void UIManager::pop_1_show() {
    if (!GameVar.COMPLETE_TUTO) return refuse_during_tutorial();
    open_panel(*pop_1);
}

// Skips the check of `COMPLETE_TUTO`, so that the panel can be opened while the tutorial still
// runs.
void UIManager::pop_1_show_tuto() {
    open_panel(*pop_1);
}

void UIManager::pop_2_show() {
    if (!GameVar.COMPLETE_TUTO) return refuse_during_tutorial();
    open_panel(*pop_2);
}

void UIManager::pop_3_show() {
    if (!GameVar.COMPLETE_TUTO) return refuse_during_tutorial();
    if (!GameVar.FIRST_STRUCT_START) {
        play("fail");
        toast(tr("잠깐!!"));
        SpawnFisher(kMayorIndex);
        Set_hadan_btn_ground(false);
        // Closes without the camera's return, which `pop_all_x_1` would add.
        pop_all_x_2();
    } else if (GameVar.FACTORY_1F && !GameVar.SISUL_OWNED[kFirstRequiredFacility]) {
        play("fail");
        show_dialog(kMissingFacilityDialogue);
    } else {
        open_panel(*pop_3);
    }
}

void UIManager::pop_4_show() {
    if (!GameVar.COMPLETE_TUTO) return refuse_during_tutorial();
    open_panel(*pop_4);
}

void UIManager::pop_5_show(int sort) {
    if (!GameVar.COMPLETE_TUTO) return refuse_during_tutorial();
    // The tab is chosen only while the panel is down; a press while it is up leaves the current
    // choice alone.
    if (!pop_5->is_active()) GameVar.select_plus_sort = sort;
    open_panel(*pop_5);
}

void UIManager::open_store_from_plus(int tab) {
    // Ignored without a sound in a boss fight, during a delivery test or while the bar is hidden.
    // The tutorial's refusal still follows in `pop_5_show`.
    if (fisher_manager::Instance->isBossMode || DeliveryTestPopup::isRunning || !hadan_btn_t->is_active()) return;
    pop_5_show(tab);
}

void UIManager::coin_plus_btn() {
    open_store_from_plus(kCoinTab);
}

void UIManager::rubi_plus_btn() {
    open_store_from_plus(kRubyTab);
}

void UIManager::pop_all_x_1() {
    // At this step of the tutorial the player has to tap a slot in the panel, so it may not be
    // closed.
    if (TutorialManager::is_at(TutorialManager::kLevelUp, TutorialManager::kTapSlot)) return refuse_during_tutorial();
    pop_all_x_2();
    if (cameraScript) cameraScript->RestorePreviousPosition();
}

void UIManager::pop_all_x_2() {
    play("button");
    GameVar.POP_UP = false;
    pop_all_x_for_replace();
}

void UIManager::pop_all_x_for_replace() {
    hadan_btn_t->find("btn_arrow")->set_active(false);
    all_hadan_pop_shut_down();
    set_upjuk_alarm();
}

bool UIManager::is_hadanpop_active() const {
    return std::ranges::any_of(panels_of(*this), &Object::is_active);
}

void UIManager::all_hadan_pop_shut_down() {
    // One that is on its way down already must not stand in for the one that is open.
    for (Object* panel : panels_of(*this)) {
        if (!panel->is_active()) continue;
        // Returns at the first panel that is not closing, as no more than one can be in that
        // state.
        if (SlidingPanel& sheet = *panel->get_below<SlidingPanel>(); !sheet.is_closing()) return sheet.shut_down();
    }
}

}  // namespace pier
