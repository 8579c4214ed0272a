/*
 * Turns the names of buttons into taps, and brings the screen back to calm. press repeats
 * try_press and answers prompts in between, open uses it to reach a page, and settle clears
 * whatever is left. Their deadlines run on the seconds played, which pass through the waits and
 * inputs of Hands. start_game has to come first, because it finds the hub that the other steps
 * look at.
 */
#include "playtest/bot/player.h"

#include <fmt/format.h>

#include "core/game_var.h"
#include "engine/graphics/survey.h"
#include "playtest/sight.h"

namespace pier::bot {
namespace {

constexpr double kPauseAfterPress = 0.35;
constexpr double kPauseBetweenTaps = 7.0 / 60;
constexpr double kGlance = 0.5;
constexpr double kPatience = 120;
// A dialogue may follow its cause by three seconds.
constexpr double kCalmSeconds = 3.5;

std::string describe_screen() {
    std::string buttons;
    for (const Sighting& thing : pressable_things()) buttons += " [" + thing.content + "]";
    return fmt::format("the modal flag is {}, and within reach are{}", GameVar.POP_UP ? "set" : "clear", buttons);
}

}  // namespace

int top_floor() {
    int floor = kFloorCount;
    while (floor > 1 && !GameVar.house_built(floor)) --floor;
    return floor;
}

void Player::start_game() {
    hands.launch();
    hub = find_tagged<UIManager>("ui_manager");
    press("title_touch");
    settle();
}

bool Player::try_press(const std::string& target) {
    Vec2 point;
    // Only reach_for is inside the try. The tap and the wait throw std::runtime_error as well, for
    // a broken limit or a defect, and that must not pass for a button out of reach.
    try {
        point = reach_for(target);
    } catch (const std::runtime_error&) {
        return false;
    }
    // A player reads the screen first, which finds the texts that do not fit.
    visible_texts();
    hands.tap(point);
    hands.wait(kPauseAfterPress);
    return true;
}

void Player::press(const std::string& target) {
    const double deadline = hands.seconds_played() + kPatience;
    while (!try_press(target)) {
        if (hands.seconds_played() > deadline) {
            throw std::runtime_error(target + " cannot be pressed: " + describe_screen());
        }
        // After an answered prompt the button is tried again at once; the glance is only for when
        // there was nothing to answer.
        if (!answer_prompt()) hands.wait(kGlance);
    }
}

bool Player::has_page_open() const {
    return hub->hadan_btn_t->find("btn_arrow")->is_active();
}

void Player::open(const Page& page) {
    // page_ is merely the page opened last and says nothing once the panel is closed, so both are
    // tested.
    if (has_page_open() && page == page_) return;
    if (has_page_open()) press("pop_all_x_1");
    press(std::string(page.panel));
    if (!page.tab.empty()) press(std::string(page.tab));
    page_ = page;
}

bool Player::is_calm() const {
    return GameVar.COMPLETE_TUTO && !GameVar.POP_UP && hub->hadan_btn_t->is_active_in_hierarchy() && !has_page_open() &&
           !is_over_interface(kScreenSize / 2.0f);
}

void Player::settle() {
    const double deadline = hands.seconds_played() + kPatience;
    // Calm must last seven looks in a row, 7 * 0.5 = 3.5 seconds, and one restless look starts the
    // count again.
    for (double calm = 0; calm < kCalmSeconds;) {
        if (hands.seconds_played() > deadline) throw std::runtime_error("a dead end: " + describe_screen());
        calm = is_calm() ? calm + kGlance : 0;
        // At most one step is taken before the screen is judged anew, and closing a window is the
        // last resort.
        if (calm > 0 || !(answer_prompt() || follow_tutorial() || close_window())) hands.wait(kGlance);
    }
}

void Player::drum_while(const std::function<bool()>& condition) {
    // Above the lanes of the boats.
    constexpr Vec2 kSpot{320, 520};
    const double deadline = hands.seconds_played() + kPatience;
    while (condition()) {
        if (hands.seconds_played() > deadline) throw std::runtime_error("the tapping never ends: " + describe_screen());
        hands.tap(kSpot);
        hands.wait(kPauseBetweenTaps);
    }
}

}  // namespace pier::bot
