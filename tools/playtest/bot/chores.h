// What the bot does besides shopping. Each chore looks whether it is due, and returns at once if it is not.
#pragma once

#include "playtest/bot/player.h"

namespace pier::bot {

// chores.cpp
void set_auto_tap(Player& player);
void ask_for_permit(Player& player);
void claim_mission(Player& player);
void claim_achievements(Player& player);
void claim_daily_rubies(Player& player);
void watch_advertisements(Player& player);

// trials.cpp
void fight_boss(Player& player);
void win_client(Player& player);
// Whether a delivery test waits only for fish in the freezer.
bool is_stocking_up();

// Sits and looks at the sea, tapping the motor boat and the treasure chests (sea_watch.cpp).
void watch_the_sea(Player& player, double seconds);

}  // namespace pier::bot
