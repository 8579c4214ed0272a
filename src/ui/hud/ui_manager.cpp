// The display hub's start, its counters, the music and the switches of its bars.
#include "ui/hud/ui_manager.h"

#include <algorithm>

#include "buildings/factory/delivery_test.h"
#include "buildings/factory/staff_tab.h"
#include "buildings/house/house_manager.h"
#include "core/game_manager.h"
#include "core/game_var.h"
#include "core/numbers.h"
#include "engine/audio_source.h"
#include "engine/graphics/text.h"
#include "engine/stage.h"
#include "engine/unicode.h"
#include "fishing/crew_panel.h"
#include "fishing/fisher_manager.h"
#include "fishing/touch_gather.h"
#include "ui/hud/bottom_bar.h"
#include "ui/progress/achievements.h"
#include "ui/progress/missions.h"
#include "world/bonus/daily_rewards.h"

namespace pier {
namespace {

constexpr int kPlacesOnAFloor = 3;

// Nothing is clamped here, so a count above the limit is shown as it is, for example "120/100".
std::string out_of(int count, int most) {
    return std::to_string(count) + "/" + std::to_string(most);
}

std::string coin_text() {
    return GameVar.COIN == 0 ? "0" : GameVar.GetGoldText(GameVar.COIN);
}

// The Korean unit words are wide.
float coin_font_size(std::string_view text) {
    // Any other language counts as length 0 and gets size 28. Korean is measured in UTF-16 units
    // because a Hangul syllable takes three bytes in UTF-8 but one unit here: 13 units give size
    // 26, and 15 give 22.
    const int length = GameVar.lan == "Korean" ? utf16_length(text) : 0;
    return length >= 15 ? 22 : length >= 12 ? 26 : 28;
}

// Searches from the top down and stops at the first built floor, so gaps below do not matter: with
// floors 1 and 3 built it returns 3. With none built it returns 0.
int highest_floor(bool& (GameState::*is_built)(int)) {
    int floor = kFloorCount;
    while (floor > 0 && !(GameVar.*is_built)(floor)) --floor;
    return floor;
}

// The sources add up to exactly 100.
int completion_percent() {
    // With four floors the shares are 34 for the shop, 24 for houses, factories and clients, 34
    // for house levels and 8 for F1_LV. Changing one share means rebalancing the others, or the
    // clamp at the end hides the surplus.
    constexpr int kShopFacilities = 34;
    int points = static_cast<int>(std::count(&GameVar.SISUL_OWNED[0], &GameVar.SISUL_OWNED[kShopFacilities], true));
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        points += 2 * (GameVar.house_built(floor) + GameVar.factory_built(floor) + GameVar.client_won(floor));
        // Level 1 earns nothing. Floor 1 earns up to level 6 and the other floors up to level 5,
        // at 2 points a level: floor 1 at level 4 gives 6 points.
        points += 2 * clamp(GameVar.house_level(floor) - 1, 0, floor == 1 ? 5 : 4);
    }
    // Takes over where the five steps of floor 1 end: F1_LV 7 gives 4 points, 8 gives 8, and
    // anything higher adds no more.
    points += 4 * clamp(GameVar.F1_LV - 6, 0, 2);
    return clamp(points, 0, 100);
}

void switch_buffs_on() {
    GameVar.isPearlAuto = true;
    GameVar.isPowerBoost = 2;
}

}  // namespace

void UIManager::on_start() {
    start_routine(start_up());
}

Routine UIManager::start_up() {
    ahouse_manager = find_tagged<house_manager>("house_manager");
    aGameManager = find_tagged<GameManager>("gamemanager");
    aTouchGather = find_tagged<TouchGather>("touch_gather");
    set_info();
    if (DailyRewardManager* ladder = DailyRewardManager::Instance) {
        ladder->OnTimeReady.subscribe(this, &UIManager::Set_icon_txt);
    }
    InitAbilityPool();
    set_upjuk_alarm();
    set_complete();
    switch_buffs_on();
    // The title loads the saved game once more, and the completion and the boost are saved values.
    aGameManager->aDataLoadEndEvent.subscribe(this, &UIManager::set_complete);
    aGameManager->aDataLoadEndEvent.subscribe(*this, switch_buffs_on);

    // Until the title applies the saved language during the next frame, texts come out in the device's.
    co_await NextFrame();
    co_await NextFrame();
    // The font size depends on GameVar.lan, so the coin counter is written again once the language
    // has settled.
    SetCoin();
    // Past the last mission the index exceeds kMissionCount, and no goal banner appears.
    if (GameVar.COMPLETE_TUTO && GameVar.SMALL_MISSION_INDEX <= kMissionCount) pop_small_mission_show();
}

void UIManager::SetCoin() {
    coin_txt->set_text(coin_text());
    // The size is worked out from the text just set, so the text must come first.
    coin_txt->set_font_size(coin_font_size(coin_txt->text()));
}

void UIManager::SetPearl() {
    pearl_txt->set_text(format_number(GameVar.PEARL, "n0"));
}

void UIManager::SetJewel() {
    jewel_txt->set_text(format_number(GameVar.JEWEL, "n0"));
}

void UIManager::SetJawon() {
    coin_txt->set_text(coin_text());
    SetPearl();
    SetJewel();
}

void UIManager::SetStorage() {
    const int capacity = GameVar.GetFreezerCapacity();
    storage_amount_txt->set_text(out_of(GameVar.storage_total_amount, capacity));
    // The alarm already lights when the storage is exactly full, not only beyond it.
    storage_alarm_obj->set_active(GameVar.storage_total_amount >= capacity);
}

void UIManager::SetNum() {
    constexpr int kPlacesOnTheBareDeck = 2;
    // The highest built floor sets the number of places: none gives 2, floor 1 gives 3, floor 2
    // gives 6.
    const int places = std::max(kPlacesOnAFloor * highest_floor(&GameState::house_built), kPlacesOnTheBareDeck);
    fisher_num_txt->set_text(out_of(pier::pop_1::GetTotalRecruitedCount(), places));
}

void UIManager::SetNum_fac() {
    // There is no minimum here, so without a factory floor the limit reads 0.
    const int places = kPlacesOnAFloor * highest_floor(&GameState::factory_built);
    fac_num_txt->set_text(out_of(pop_1_factory::GetTotalRecruitedCount(), places));
}

void UIManager::set_complete() {
    GameVar.GAME_COMPLETE_PER = completion_percent();
    complete_txt->set_text(std::to_string(GameVar.GAME_COMPLETE_PER) + "%");
}

// Leaves out the completion, the reward ladder's step and the achievement alarm, which have
// refreshers of their own.
void UIManager::set_info() {
    SetJawon();
    SetStorage();
    SetNum();
    SetNum_fac();
}

void UIManager::Set_icon_txt() {
    constexpr int kLadderSteps = 6;
    if (!DailyRewardManager::Instance) return;
    jewel_ads_txt->set_text(out_of(DailyRewardManager::Instance->CurrentStep(), kLadderSteps));
}

void UIManager::set_upjuk_alarm() {
    // The alarm is worked out from the list held by the achievement window's own script, so both
    // judge the same entries.
    pop_upjuk_alarm->set_active(upjuk_helper::HasRewardAvailable(pop_upjuk->get_below<pier::pop_upjuk>()->list));
}

void UIManager::ChangeBGM(const std::string& newClip) {
    // Asking for the clip that is already set leaves the music running instead of starting it
    // over.
    if (audioSource->clip == newClip) return;
    audioSource->stop();
    audioSource->clip = newClip;
    audioSource->play();
}

void UIManager::Set_hadan_btn_ground(bool tt) {
    // A sequence that ends during a fight or a test must not let a second one be started. They bring the bar back.
    if (tt && (fisher_manager::Instance->isBossMode || DeliveryTestPopup::isRunning)) return;
    hadan_btn_t->set_active(tt);
    Set_left_right_btn_(tt);
    // Once the bar is active again, its manager decides anew which of its buttons are shown.
    if (tt) hadan_btn_t->get<handan_btn_manager>()->set_button_hide_show();
}

void UIManager::Set_left_right_btn_(bool tt) {
    for (const char* side : {"left_icon_obj", "right_icon_obj"}) sangdan_btn_t->find(side)->set_active(tt);
}

void UIManager::Set_hadan_obj(bool tt) {
    hadan_obj_t->set_active(tt);
}

void UIManager::Set_sangdan_obj(bool tt) {
    sangdan_obj_t->set_active(tt);
}

void UIManager::Set_sangdan_btn_ground(bool tt) {
    // Looked up by name on each call and not held in a handle, so the scene object must keep this
    // name.
    object().find("sangdan_btn_ground")->set_active(tt);
}

}  // namespace pier
