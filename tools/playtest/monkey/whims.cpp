/*
 * Turns random numbers into playtest commands. A weighted table picks a whim, the pressable things
 * are surveyed afresh, and the whim answers with one command or a burst of taps. Presses are
 * counted by name, and the place of the last one is kept for a later tap. All choices come from
 * the same dice, so the number and order of draws decide everything that follows.
 */
#include "playtest/monkey/whims.h"

#include <fmt/core.h>

#include <algorithm>

#include "buildings/factory/delivery_test.h"
#include "engine/input.h"
#include "fishing/fisher_manager.h"
#include "playtest/monkey/invariants.h"
#include "playtest/playtest.h"

namespace pier {
namespace {

constexpr std::array kLanguages{"Korean", "English", "Japanese"};

// Screen points have y up, while the commands count y from the top: a point 100 below the top edge
// is written as 100. Coordinates are rounded to whole numbers.
std::string written(Vec2 screen_point) {
    return fmt::format("{:.0f} {:.0f}", screen_point.x, kScreenSize.y - screen_point.y);
}

}  // namespace

// Order matters within a row: `given-stage` replaces the whole save, so single values must follow
// it. The empty row gets nothing but a language, and so starts a new game.
Whims::Commands Whims::pick_save() {
    // Most stand just before a scene of the story, which chance alone would seldom reach.
    static const Commands kSaves[] = {
        {},
        {"given-stage early"},
        {"given-stage early", "given F_1 1", "given SMALL_MISSION_INDEX 3", "given f1Count 4", "given f1Count_f 4"},
        {"given-stage early", "given F_1 1", "given SMALL_MISSION_INDEX 3", "given f1Count 5", "given f1Count_f 5",
         "given FIRST_STRUCT_START 1", "given COIN 900000000", "given PEARL 5000"},
        {"given-stage middle"},
        {"given-stage middle", "given FACTORY_2F_PASS 1", "given boss_index 2", "given f3Count 5", "given f3Count_f 5",
         "given COIN 900000000000", "given FIRST_STORAGE_fULL 0", "given FIRST_BOX_DESTROY 0"},
        {"given-stage middle", "given COIN 0", "given PEARL 0", "given JEWEL 0"},
        {"given-stage late"},
        {"given-stage late", "given boss_index 3", "given FisherLV0 900"},
        {"given-stage full", "given boss_index 5", "given ENDING_2 0", "given ENDING_3 0", "given F_11 0",
         "given F_11_ACTIVE 0", "given FisherLV0 999", "given FisherLV10 999"},
        {"given-stage full", "given boss_index 6", "given ENDING_3 0", "given PEARL 987654321", "given JEWEL 7654321"},
    };
    // A copy, so that adding the language leaves the static table as it was.
    Commands save = one_of(kSaves);
    save.push_back(fmt::format("given lan {}", one_of(kLanguages)));
    return save;
}

Whims::Commands Whims::next(const Playtest& game) {
    // Three times in four the game is launched; otherwise time passes while it is not running.
    if (!game.is_running()) return {below(4) == 0 ? go_away().front() : "launch"};

    struct Whim {
        int in_a_thousand;
        Commands (Whims::*think)();
        const char* command = nullptr;
    };
    // The weights must add up to 1000, because the loop that walks the table has no other check
    // for its end. An entry has either a method or a fixed command.
    static constexpr Whim kWhims[] = {
        {290, &Whims::press},       {300, &Whims::run_errand}, {50, &Whims::press_again},     {60, &Whims::tap},
        {20, &Whims::drum},         {25, &Whims::drag},        {45, &Whims::scroll},          {8, &Whims::pinch},
        {150, &Whims::wait},        {15, &Whims::type},        {15, &Whims::change_language}, {5, &Whims::go_away},
        {3, &Whims::change_device}, {6, nullptr, "back"},      {2, nullptr, "quit"},          {2, nullptr, "kill"},
        {4, nullptr, "settle"},
    };
    const Whim* whim = kWhims;
    // A roll of 600 loses 290 for press and 300 for run_errand; the 10 left is below 50, so
    // press_again is chosen.
    for (int roll = below(1000); roll >= whim->in_a_thousand; ++whim) roll -= whim->in_a_thousand;
    if (whim->command) return {whim->command};

    // The whims read this list, so it must be fresh; fixed commands return earlier and spare the
    // survey.
    in_reach_ = pressable_things();
    return (this->*whim->think)();
}

std::string Whims::point() {
    // Drawn in a statement of its own, since the order in which function arguments are evaluated
    // is unspecified and would change the point.
    const int x = below(static_cast<int>(kScreenSize.x));
    return fmt::format("{} {}", x, below(static_cast<int>(kScreenSize.y)));
}

// Of two buttons it takes the one that it knows less, which leads it into the corners of the game.
Whims::Commands Whims::press_one_of(const std::vector<Sighting>& things) {
    // The list must not be empty, as below(0) would divide by zero. Both draws may give the same
    // thing.
    const Sighting first = one_of(things), second = one_of(things);
    // A name not seen before counts as 0, and a tie keeps the first. With 3 presses against 0, the
    // second is taken.
    const Sighting& chosen = times_pressed_[second.content] < times_pressed_[first.content] ? second : first;
    ++times_pressed_[chosen.content];
    last_press_ = chosen.area.centre();
    // A name would always press the same one of its bearers.
    if (std::ranges::count(in_reach_, chosen.content, &Sighting::content) > 1) {
        // The name after the # is a note for whoever reads the script.
        return {fmt::format("tap {}  # {}", written(last_press_), chosen.content)};
    }
    return {"press " + chosen.content};
}

Whims::Commands Whims::press() {
    return in_reach_.empty() ? wait() : press_one_of(in_reach_);
}

// For a while it favours the buttons on the way to one thing, and closes whatever else is in its way.
Whims::Commands Whims::run_errand() {
    static const std::vector<std::string_view> kErrands[] = {
        {"pop_1_show", "OnBtn", "OnFisherButton", "OnStaffButton"},
        {"pop_2_show", "OnBtn2Click", "total_remodeling"},
        {"pop_3_show", "OnButtonClick 1", "OnButtonClick 2", "Fill", "Build", "Remodel", "total_remodeling"},
        {"pop_3_show", "OnButtonClick 3", "OnButtonClick 4", "btn_library", "OnClickUpgradeBG", "OnClickYes"},
        {"pop_4_show", "OnBtn", "sisul_buy", "buy_bupyo"},
        {"pop_company_show", "btn_com_", "btn_2", "auto_touch_start"},
        {"pop_boss_show", "fish_boss_start"},
        {"motor_boat", "bomul_sheep", "pearl_sheep", "OnAdsbtn"},
    };
    // The errand is kept between calls and changes with a chance of 1 in 25, so it lasts about 25
    // calls on average.
    if (errand_.empty() || below(25) == 0) errand_ = one_of(kErrands);

    std::vector<Sighting> on_the_way, ways_out;
    for (const Sighting& thing : in_reach_) {
        const std::string& name = thing.content;
        const auto leads_to = [&](std::string_view start) { return name.starts_with(start); };
        // Only the start must match, so "OnBtn" also accepts "OnBtn2Click", and "btn_com_" accepts
        // whatever follows it.
        if (std::ranges::any_of(errand_, leads_to)) on_the_way.push_back(thing);
        if (is_way_out(name) || name == "OnClick" || name == "pop_all_x_1") ways_out.push_back(thing);
    }
    if (!on_the_way.empty()) return press_one_of(on_the_way);
    if (!ways_out.empty()) return press_one_of(ways_out);
    // With nothing to press, a contest gets taps. Otherwise it waits: 15 seconds on the errand
    // that starts with "motor_boat", half a second on the others.
    if (DeliveryTestPopup::isRunning || fisher_manager::Instance->isBossMode) return drum();
    return {errand_.front() == "motor_boat" ? "wait 15" : "wait 0.5"};
}

Whims::Commands Whims::press_again() {
    // The thing may have moved or gone since, so this can hit whatever is there now. Before any
    // press the point is zero, the bottom left corner.
    return {"tap " + written(last_press_)};
}

Whims::Commands Whims::tap() {
    return {"tap " + point()};
}

// Fights and delivery tests are won by nothing less. The spot is beside every window's buttons.
Whims::Commands Whims::drum() {
    const bool is_contest = DeliveryTestPopup::isRunning || fisher_manager::Instance->isBossMode;
    // A contest gets 40 to 159 taps, anything else 1 to 8. In Whims' caller each tap counts as one
    // action.
    return Commands(is_contest ? 40 + below(120) : 1 + below(8), "tap 110 500");
}

Whims::Commands Whims::drag() {
    // The start is drawn before the end for the same reason as x before y in point().
    const std::string from = point();
    return {"drag " + from + " " + point()};
}

Whims::Commands Whims::scroll() {
    const std::string at = in_reach_.empty() ? point() : written(one_of(in_reach_).area.centre());
    // The amount runs from -10 to 6, so negative turns are more frequent and the view tends to
    // drift one way.
    return {fmt::format("wheel {} {}", at, below(17) - 10)};
}

Whims::Commands Whims::pinch() {
    return {fmt::format("pinch {}", below(1201) - 600)};
}

// Mostly a moment, so that it meddles in every sequence; seldom long enough for a ship to come.
Whims::Commands Whims::wait() {
    const int roll = below(1000);
    // The longest wait is 0.8 seconds in 65% of cases, 3 in 32%, 20 in 2.7% and 400 in 0.3%. The
    // shortest is 0.1, never zero.
    const int longest_tenths = roll < 650 ? 8 : roll < 970 ? 30 : roll < 997 ? 200 : 4000;
    return {fmt::format("wait {}", (1 + below(longest_tenths)) / 10.0)};
}

Whims::Commands Whims::type() {
    constexpr std::array kWords{"Pier", "진주", "パール", "WWWWWWWWWW", "<color=", "{0}%s", "a'; --"};
    // Typing without an open text field throws in Playtest::type and would count as a failure, so
    // it presses something instead.
    return input.focus ? Commands{fmt::format("type {}", one_of(kWords))} : press();
}

Whims::Commands Whims::change_language() {
    // A language button is tried first, then the button that opens the window; if neither is in
    // reach, any press will do.
    for (const std::string& target : {fmt::format("Language {}", 1 + below(3)), std::string("pop_env_show")}) {
        if (std::ranges::count(in_reach_, target, &Sighting::content) > 0) return {"press " + target};
    }
    return press();
}

Whims::Commands Whims::go_away() {
    // In seconds, from one second to 25 hours.
    return {fmt::format("away {}", one_of(std::array{1, 30, 601, 1900, 7200, 90'000}))};
}

Whims::Commands Whims::change_device() {
    // "network online" stands twice, so it comes up in 2 of 9 draws and a lost network does not
    // last as long.
    return {one_of(std::array{"fps 20", "fps 30", "fps 60", "fps 5", "network online", "network online",
                              "network dateless", "network offline", "shot /dev/null"})};
}

}  // namespace pier
