// What the bot knows of the interface: how to press a button, reach a page, and answer whatever pops up.
#pragma once

#include <stdexcept>

#include "playtest/bot/hands.h"
#include "ui/hud/ui_manager.h"

namespace pier::bot {

// A tab of a bottom panel, by the buttons that lead to it. A panel opens on its first tab.
struct Page {
    std::string_view panel, tab = {};
    bool operator==(const Page&) const = default;
};

inline constexpr Page kCrewPage{"pop_1_show"}, kStaffPage{"pop_1_show", "OnBtn2Click"};
inline constexpr Page kGearPage{"pop_2_show"}, kSignboardPage{"pop_2_show", "OnBtn2Click"};
inline constexpr Page kHousePage{"pop_3_show"}, kFactoryPage{"pop_3_show", "OnButtonClick 2"};
inline constexpr Page kLaboratoryPage{"pop_3_show", "OnButtonClick 3"}, kPlacePage{"pop_3_show", "OnButtonClick 4"};
inline constexpr Page kFacilityPage{"pop_4_show"}, kRequiredPage{"pop_4_show", "OnBtn2Click"};
inline constexpr Page kExchangePage{"pop_5_show 2"}, kRubyPage{"rubi_plus_btn"};

class Player {
public:
    explicit Player(Hands& hands) : hands(hands) {}

    Hands& hands;
    Handle<UIManager> hub;

    // Launches the game and plays on to the bottom bar.
    void start_game();

    // Waits for the button, answering what comes between. Throws when it stays out of reach.
    void press(const std::string& target);
    // Presses it only if it can be reached right now.
    bool try_press(const std::string& target);
    // Stays on the page if it is open already.
    void open(const Page& page);
    bool has_page_open() const;

    // Whether only the world and the bars are on the screen.
    bool is_calm() const;
    // Answers and closes everything until the screen stays calm. Throws when it does not.
    void settle();

    // Taps the scene as fast as a hand can, for as long as the condition holds.
    void drum_while(const std::function<bool()>& condition);

private:
    // Each takes one step, and tells whether it found anything to do (prompts.cpp).
    bool answer_prompt();
    bool follow_tutorial();
    bool choose_option();
    bool close_window();

    Page page_;
    bool has_redrawn_cards_ = false;
};

// The highest floor of the house; 1 on the bare deck.
int top_floor();

}  // namespace pier::bot
