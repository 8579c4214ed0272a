/*
 * Checks the game's state in two ways. audit() compares the stored amounts with rules that hold at
 * any moment, and changes nothing. settle() plays on, closing one thing at a time, until the game
 * has lain open and undisturbed for a while, and throws when that does not happen in time. Both
 * report through std::runtime_error.
 */
#include "playtest/monkey/invariants.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/game_var.h"
#include "engine/input.h"
#include "engine/stage.h"
#include "engine/widgets/input_field.h"
#include "playtest/playtest.h"
#include "playtest/sight.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/dialogue_window.h"
#include "ui/story/tutorial.h"

namespace pier {
namespace {

// Longer than any pause after which a sequence opens its next window.
constexpr double kQuietSeconds = 4;
constexpr double kPatienceSeconds = 180;
// The tutorial's level-up may have to be fished for.
constexpr double kTutorialPatienceSeconds = 3600;

// A template, so that it takes big currencies and plain counts alike.
void expect_none_negative(std::string_view name, const auto& amounts) {
    for (const auto& amount : amounts) {
        if (amount < 0) throw std::runtime_error(fmt::format("{} is negative", name));
    }
}

bool is_talking() {
    return find_first<pop_convers>() != nullptr;
}

// What the tutorial's hand points at; empty when it points at nothing that closing would not press.
std::string tutorial_target() {
    // The step kCloseDetail is left out because its button, pop_1_detail_x, already passes
    // is_way_out().
    if (TutorialManager::is_at(TutorialManager::kTapPearl)) return "pearl";
    if (TutorialManager::is_at(TutorialManager::kLevelUp)) return "OnFisherButton 0";
    return TutorialManager::is_at(TutorialManager::kTapSlot) ? "OnFisherBgButton 0" : "";
}

void name_the_company(Playtest& game) {
    const InputField& field = *find_first<InputField>();
    // The length is read once, before the first key, so the count does not depend on when the
    // field takes the keys in.
    for (std::size_t left = field.text().size(); left > 0; --left) input.feed_edit_key(EditKey::Backspace);
    input.feed_text("Monkey");
    game.press("NameEditClick");
}

// Takes one step towards the bare game; false when there is nothing to close.
bool close_something(Playtest& game) {
    const std::vector<Sighting> things = pressable_things();
    const auto press = [&](const auto& is_wanted) {
        // Searched from the back: of several matches the one listed last is tapped.
        const auto found = std::ranges::find_if(things.rbegin(), things.rend(), is_wanted, &Sighting::content);
        if (found != things.rend()) game.tap(found->area.centre());
        return found != things.rend();
    };
    const auto named = [](std::string_view name) {
        return [name](const std::string& target) { return target == name; };
    };

    // The first press that finds its target ends the chain, so one call makes one tap. "OnClick"
    // is tried only during a dialogue, since a name so general may belong to something else.
    if (press(is_way_out) || (is_talking() && press(named("OnClick"))) || press(named("OnClickRefresh"))) return true;
    if (std::ranges::count(things, "NameEditClick", &Sighting::content) > 0) {
        name_the_company(game);
        return true;
    }
    const std::string lesson = tutorial_target();
    // This name ends in _1, so is_way_out() does not cover it. It is pressed only when the
    // tutorial's hand points at nothing listed above.
    if (lesson.empty()) return press(named("pop_all_x_1"));
    try {
        game.press(lesson);
    } catch (const std::runtime_error&) {
        // It may still be on its way.
    }
    // A lesson does not count as closing, even when its press succeeded. Until the tutorial is
    // complete, what_is_amiss() keeps settle() going anyway.
    return false;
}

// Empty when the game lies open to the player.
std::string what_is_amiss() {
    if (!GameVar.COMPLETE_TUTO)
        return fmt::format("the tutorial cannot go on from step {}", TutorialManager::Instance->step);
    if (!find_tagged<UIManager>("ui_manager")->hadan_btn_t->is_active()) return "the bottom bar is not back";
    return GameVar.POP_UP ? "the modal flag is set" : "";
}

}  // namespace

bool is_way_out(const std::string& target) {
    constexpr std::string_view kWaysOut[] = {"title_touch", "no",      "close_ad", "btn_close", "OnClickClose",
                                             "btn_ok",      "get_btn", "btn_1",    "OnClickNo", "pop_box_get"};
    // The suffix covers names such as pop_boss_x, the prefix every card or gift, as in "Select 0".
    return std::ranges::count(kWaysOut, target) > 0 || target.ends_with("_x") || target.starts_with("Select ");
}

void audit() {
    const GameState& s = GameVar;
    expect_none_negative("a currency", std::array{s.COIN, s.PEARL, s.JEWEL});
    expect_none_negative("a stock of rods", s.RodCounts);
    expect_none_negative("a stock of buckets", s.TongCounts);
    expect_none_negative("a stack of boxes", s.factoryCargoCounts);
    const std::array bins{s.storage_fish_small_amount, s.storage_fish_medium_amount, s.storage_fish_big_amount,
                          s.storage_fish_cho_amount};
    expect_none_negative("a bin of the freezer", bins);
    // Comes after the check for negative bins, which a sum could hide: 5, -1, 0 and 0 agree with a
    // total of 4.
    if (const int sum = bins[0] + bins[1] + bins[2] + bins[3]; sum != s.storage_total_amount) {
        throw std::runtime_error(
            fmt::format("the freezer counts {}, but its bins hold {}", s.storage_total_amount, sum));
    }
}

void settle(Playtest& game) {
    game.frames(2);
    if (!game.is_running()) return;  // it was on its way out
    // The limit is fixed at the start: if the tutorial ends during the loop, the longer patience
    // still applies.
    const double give_up = game_time() + (GameVar.COMPLETE_TUTO ? kPatienceSeconds : kTutorialPatienceSeconds);
    for (double last_stir = game_time(); game_time() - last_stir < kQuietSeconds;) {
        const bool has_closed = close_something(game);
        game.wait(has_closed ? 0.1 : 0.5);
        const std::string amiss = what_is_amiss();
        // Quiet is counted from the last step that closed something or found something amiss. If
        // that was at second 10, the loop ends at about 14.
        if (has_closed || !amiss.empty()) last_stir = game_time();
        if (game_time() > give_up)
            throw std::runtime_error("dead end: " + (amiss.empty() ? "a window does not close" : amiss));
    }
}

}  // namespace pier
