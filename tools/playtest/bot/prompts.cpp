// How the player answers what the game puts before him: dialogues, rewards, choices and the tutorial.
#include <algorithm>
#include <span>

#include "core/game_var.h"
#include "engine/input.h"
#include "playtest/bot/player.h"
#include "ui/dialogs/choice_dialog.h"
#include "ui/progress/abilities.h"
#include "ui/story/tutorial.h"

namespace pier::bot {
namespace {

// The buttons of windows that open by themselves, the more rewarding first.
constexpr const char* kAnswers[] = {"btn_ok_ads", "OnAdsbtn", "OnClickClose",   "btn_close",
                                    "pop_y_x",    "get_btn",  "pop_get_boss_x", "OnClick"};

// The ways out of the windows that the player opened himself.
constexpr const char* kExits[] = {"OnClickNo",   "pop_cargo_x", "pop_1_detail_x", "pop_all_x_1",    "pop_storage_x",
                                  "pop_upjuk_x", "pop_boss_x",  "pop_company_x",  "pop_ads_jewel_x"};

constexpr std::pair<TutorialManager::Step, const char*> kLessons[] = {
    {TutorialManager::kTapPearl, "pearl"},
    {TutorialManager::kLevelUp, "OnFisherButton 0"},
    {TutorialManager::kTapSlot, "OnFisherBgButton 0"},
    {TutorialManager::kCloseDetail, "pop_1_detail_x"},
};

// By ability type.
constexpr int kCardAppeal[kAbilityTypeCount] = {2, 1, 3, 1, 1, 1, 4, 5, 6};
constexpr int kAppealOfAGoodCard = 4;

int appeal_of(const AbilityData& card) {
    return ability_obstacle(card.type).empty() ? kCardAppeal[static_cast<int>(card.type)] : 0;
}

bool press_first_of(Player& player, std::span<const char* const> targets) {
    return std::ranges::any_of(targets, [&](const char* target) { return player.try_press(target); });
}

}  // namespace

bool Player::answer_prompt() {
    if (press_first_of(*this, kAnswers) || choose_option()) return true;
    if (!input.focus) return false;
    hands.type("Bot & Sons");
    hands.wait(1);
    return try_press("NameEditClick");
}

bool Player::follow_tutorial() {
    return std::ranges::any_of(
        kLessons, [&](const auto& lesson) { return TutorialManager::is_at(lesson.first) && try_press(lesson.second); });
}

// The top floor gets every gift. Of ability cards the best is taken, after one redraw if none is good.
bool Player::choose_option() {
    if (!hub->a_selectpop->object().is_active()) return false;
    if (!hub->a_selectpop->refreshBtn->is_active()) return try_press("Select " + std::to_string(top_floor() - 1));

    const auto best = std::ranges::max_element(hub->currentAbilities, {}, appeal_of);
    const int least_appeal = has_redrawn_cards_ ? 1 : kAppealOfAGoodCard;
    has_redrawn_cards_ = appeal_of(*best) < least_appeal;
    return try_press(has_redrawn_cards_ ? "OnClickRefresh"
                                        : "Select " + std::to_string(best - hub->currentAbilities.begin()));
}

bool Player::close_window() {
    return GameVar.COMPLETE_TUTO && press_first_of(*this, kExits);
}

}  // namespace pier::bot
