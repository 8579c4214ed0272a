// The two-tab header of the crew, gear and facility panels and of the encyclopedia.
#include <algorithm>

#include "buildings/facilities/facility_shop.h"
#include "buildings/facilities/required_facilities.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/widgets/button.h"
#include "ui/hud/tab_header.h"
#include "ui/story/tutorial.h"

namespace pier {
namespace {

// One row ties a header's object name to the label of its second tab and to the flag that opens
// it. The flag is a pointer to member, so the table is constant while the value is read from
// GameVar at each check.
struct SecondTab {
    std::string_view header;
    const char* label;
    bool is_translated;
    bool GameState::*unlocked_by;
};

// The facility shop's second tab is always open, and keeps the label that the scene gave it.
constexpr SecondTab kLockedTabs[] = {
    {"pop_1", "공장인력", true, &GameState::FACTORY_1F},
    {"pop_2", "간판", true, &GameState::FLOOR_1F},
    {"dogam", "희귀어", false, &GameState::FACTORY_4F_PASS},
};

// Returns null for a header without a row, such as "pop_4". Callers must test for it: null means
// the label stays and nothing is locked.
const SecondTab* lock_of(const Object& header) {
    const auto found = std::ranges::find(kLockedTabs, header.name, &SecondTab::header);
    return found == std::end(kLockedTabs) ? nullptr : found;
}

}  // namespace

void pop_1_button::on_create() {
    TabHeader::on_create();
    btn1 = btns[0];
    btn2 = btns[1];
    // Tab ids count from 1 and btns from 0, so btns[0] answers to id 1.
    btn1->get<Button>()->action = ACTION(*this, OnBtn1Click);
    btn2->get<Button>()->action = ACTION(*this, OnBtn2Click);
}

void pop_1_button::on_enable() {
    TabHeader::on_enable();
    if (const SecondTab* tab = lock_of(object())) label_tab(2, tab->is_translated ? tr(tab->label) : tab->label);
}

// Only id 2 can be locked, since the table describes second tabs.
bool pop_1_button::is_locked(int id) const {
    const SecondTab* tab = lock_of(object());
    return id == 2 && tab && !(GameVar.*tab->unlocked_by);
}

void pop_1_button::OnBtn1Click() {
    OnButtonClick(1);
    if (object().name == "pop_4") object().get_below<pop_4>()->count_sisul();
}

void pop_1_button::OnBtn2Click() {
    if (TutorialManager::is_at(TutorialManager::kLevelUp, TutorialManager::kTapSlot)) return refuse_during_tutorial();
    if (object().name == "pop_4") page(2).get_below<pop_4_bupyo>()->count_sisul();
    OnButtonClick(2);
}

void pop_1_button::SetFront(Object& frontBtn, Object& backBtn) {
    // The back button moves first, so the front one has the last word on the drawing order.
    send_to_back(backBtn);
    bring_to_front(frontBtn);
}

void pop_1_button::SetFrontByID(int id) {
    id == 1 ? SetFront(*btn1, *btn2) : SetFront(*btn2, *btn1);
}

void pop_1_button::SetPopup(int id) {
    TabHeader::SetPopup(id);
    // The two question marks are looked up through the header's parent. Showing tab 2 turns
    // q_mark_1 off and q_mark_2 on.
    if (object().name != "dogam") return;
    object().parent()->find("q_mark_1")->set_active(id == 1);
    object().parent()->find("q_mark_2")->set_active(id == 2);
}

}  // namespace pier
