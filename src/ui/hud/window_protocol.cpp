// How the display hub opens and closes the windows, most of them under the modal flag `GameVar.POP_UP`.
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/services/services.h"
#include "fishing/crew_panel.h"
#include "fishing/fisher_detail.h"
#include "fishing/fisher_manager.h"
#include "fishing/introduction_card.h"
#include "fishing/warehouse.h"
#include "ui/dialogs/notices.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/tutorial.h"
#include "world/bonus/store.h"
#include "world/sea/sea_reward_window.h"

namespace pier {
namespace {

// Leaves POP_UP alone. A window opened with this must be closed with hide, while one opened with
// open_modal needs close_modal to release the flag.
void show(Object& window, std::string_view sound = "button") {
    play(sound);
    window.set_active(true);
}

void hide(Object& window) {
    play("button");
    window.set_active(false);
}

void open_modal(Object& window, std::string_view sound = "button") {
    show(window, sound);
    GameVar.POP_UP = true;
}

void close_modal(Object& window) {
    hide(window);
    GameVar.POP_UP = false;
}

// While another modal window is up, the request is dropped without a sound or a message.
void open_unless_busy(Object& window) {
    if (!GameVar.POP_UP) open_modal(window);
}

// The tutorial is tested before the flag, so during the tutorial the player gets the refusal even
// when a window is open.
void open_after_tutorial(Object& window) {
    if (!GameVar.COMPLETE_TUTO) return refuse_during_tutorial();
    open_unless_busy(window);
}

// Here the flag is tested first, so the refusal about the missing factory does not appear over an
// open window.
void open_with_factory(Object& window) {
    if (GameVar.POP_UP) return;
    if (!GameVar.FACTORY_1F) return refuse("아직 이용할수 없습니다");
    open_modal(window);
}

}  // namespace

// clang-format off
void UIManager::pop_storage_show()   { open_after_tutorial(*pop_storage); }
void UIManager::pop_dogam_show()     { open_unless_busy(*pop_dogam); }
void UIManager::pop_company_show()   { open_with_factory(*pop_company); }
void UIManager::pop_boss_show()      { open_with_factory(*pop_boss); }
void UIManager::pop_env_show()       { open_unless_busy(*pop_env); }
void UIManager::pop_ads_jewel_show() { open_after_tutorial(*pop_ads_jewel); }
void UIManager::pop_upjuk_show()     { open_unless_busy(*pop_upjuk); }
// The two test windows skip the busy check and open even while POP_UP is set.
void UIManager::pop_test_show()      { open_modal(*pop_test, "test_start"); }
void UIManager::pop_get_test_show()  { open_modal(*pop_get_test, "pang"); }
// Does not raise POP_UP, and pop_get_boss_x accordingly does not lower it.
void UIManager::pop_get_boss_show()  { show(*pop_get_boss); }
void UIManager::pop_upgrade_show()   { toggle_in_group(*pop_upgrade); }
void UIManager::pop_ads_show()       { toggle_in_group(*pop_ads); }

void UIManager::pop_storage_x()      { close_modal(*pop_storage); }
void UIManager::pop_dogam_x()        { close_modal(*pop_dogam); }
void UIManager::pop_company_x()      { close_modal(*pop_company); }
void UIManager::pop_boss_x()         { close_modal(*pop_boss); }
void UIManager::pop_env_x()          { close_modal(*pop_env); }
void UIManager::Btn_ChulCheck_x()    { close_modal(*ChulCheckPop); }
void UIManager::pop_test_x()         { close_modal(*pop_test); }
void UIManager::pop_get_test_x()     { close_modal(*pop_get_test); }
void UIManager::pop_upgrade_x()      { close_modal(*pop_upgrade); }
void UIManager::pop_ads_x()          { close_modal(*pop_ads); }
void UIManager::pop_mission_x()      { close_modal(*pop_mission); }
// This window and the two below were opened without raising the flag. Closing them with
// close_modal would clear it for a modal window that is still open underneath.
void UIManager::pop_y_x()            { hide(*pop_y); }
void UIManager::pop_introduce_x()    { hide(*pop_introduce); }
void UIManager::pop_cargo_x()        { hide(*pop_cargo); }
// clang-format on

void UIManager::pop_ads_jewel_x() {
    close_modal(*pop_ads_jewel);
    Set_icon_txt();
}

void UIManager::pop_upjuk_x() {
    close_modal(*pop_upjuk);
    Set_icon_txt();
    set_upjuk_alarm();
}

void UIManager::Btn_ChulCheck() {
    // Without a network the tap has no effect at all.
    if (services.network->is_reachable()) open_unless_busy(*ChulCheckPop);
}

void UIManager::pop_mission_show() {
    // An open window of the group keeps POP_UP set, so this button neither swaps it nor closes its
    // own window; pop_mission_x does the closing.
    if (!GameVar.POP_UP) toggle_in_group(*pop_mission);
}

// Upgrade, ads and mission share one place, and at most one stays visible. With pop_ads open,
// asking for pop_upgrade hides the first, shows the second and leaves POP_UP true; asking for
// pop_upgrade again closes it and clears the flag. POP_UP itself is not consulted, since it would
// block the swap.
void UIManager::toggle_in_group(Object& window) {
    if (window.is_active()) return close_modal(window);
    for (Object* member : {pop_upgrade.get(), pop_ads.get(), pop_mission.get()}) member->set_active(false);
    open_modal(window);
}

void UIManager::pop_biyong_show(std::string_view ss) {
    play("button");
    if (ss == "boat") {
        // The larger offer is a twelfth of what one ruby exchanges for, and the smaller a quarter
        // of that: an exchange of 1200 gives offers of 25 and 100.
        const BigInt bonus = pop_5_jehwa::GetRubyExchange(1) / 12;
        a_pop_biyong->Show(RewardType::Boat, bonus / 4, bonus);
    } else if (ss == "crystal") {
        a_pop_biyong->Show(RewardType::Crystal, 5, 20);
    }
    GameVar.POP_UP = true;
}

void UIManager::pop_box_show() {
    pop_box->set_active(true);
    GameVar.POP_UP = true;
}

void UIManager::pop_box_get() {
    play("present");
    play("present");
    if (GameVar.pop_box_sort != 1) SetCoin();
    pop_box->set_active(false);
    GameVar.POP_UP = false;
}

void UIManager::pop_y_show(std::string_view sort) {
    show(*pop_y);
    pop_y->get_below<pier::pop_y>()->set_text(sort);
}

void UIManager::pop_introduce_show(int f_n) {
    show(*pop_introduce);
    pop_introduce->get_below<pier::pop_introduce>()->set_sort(std::to_string(f_n));
}

void UIManager::pop_get_boss_x() {
    play("button");
    // Post-increment keeps the index of the monster just beaten while boss_index moves on to the
    // next: from 5, beaten is 5 and boss_index becomes 6. The endings below compare the old value.
    // The step comes before end_boss_mode, which therefore already finds the new index.
    const int beaten = GameVar.boss_index++;
    fisher_manager::Instance->end_boss_mode();
    pop_get_boss->set_active(false);
    // Last, so that the ending is noted in the same save as the beaten monster.
    if (beaten == 5) {
        GameVar.ENDING_2 = true;
        second_ending_show();
    } else if (beaten == 7) {
        GameVar.ENDING_3 = true;
        third_ending_show();
    }
}

void UIManager::pop_1_detail_show(int index) {
    play("pops");
    // Remembered for open_warehouse, which equips the fisher whose details were opened last.
    fisher_index = index;
    if (pop_1_detail->is_active()) return;
    pop_1_detail->set_active(true);
    pop_1_detail->get_below<pop_man_detail>()->setting(index);
    // The full bottom bar gives way to the one with only an arrow. pop_1_detail_x swaps them back,
    // so the two methods must change together.
    Set_hadan_btn_ground(false);
    hadan_btn_arrow_only_t->set_active(true);
}

void UIManager::pop_1_detail_x() {
    // One tutorial step forbids closing this window, while a later one waits for exactly that and
    // moves on below.
    if (TutorialManager::is_at(TutorialManager::kHearAboutDetail)) return refuse_during_tutorial();
    play("button");
    if (TutorialManager::is_at(TutorialManager::kCloseDetail)) TutorialManager::Instance->NextStep();
    pop_1_detail->set_active(false);
    // Has no effect during a boss fight or a delivery test, when the bar has to stay hidden.
    Set_hadan_btn_ground(true);
    hadan_btn_arrow_only_t->set_active(false);
}

void UIManager::open_warehouse(bool to_equip) {
    show(*pop_cargo);
    a_warehouseUI = pop_cargo->get_below<WarehouseUI>();
    a_warehouseUI->mode = to_equip ? WarehouseMode::Equip : WarehouseMode::ViewOnly;
    if (to_equip) a_warehouseUI->currentFisherIndex = fisher_index;
    // Refresh comes last so that it runs with the mode and fisher of this opening. In view-only
    // mode currentFisherIndex keeps its earlier value.
    a_warehouseUI->Refresh();
}

void UIManager::pop_cargo_show_in_dogu() {
    open_warehouse(false);
}

void UIManager::pop_cargo_show_in_info() {
    if (!GameVar.COMPLETE_TUTO) return refuse_during_tutorial();
    open_warehouse(true);
}

// Both buffs are on for good, so their buttons have nothing to offer.
void UIManager::pop_ads_mini_jinju() {
    if (!GameVar.COMPLETE_TUTO) refuse_during_tutorial();
}

void UIManager::pop_ads_mini_jinju_drink() {
    pop_ads_mini_jinju();
}

}  // namespace pier
