// What the bot wants to buy, and how it chooses.
#pragma once

#include <vector>

#include "core/big_int.h"
#include "playtest/bot/player.h"

namespace pier::bot {

// The bot saves up for the wish whose price times its reluctance is the lowest.
inline constexpr double kUrgent = 0.1, kKeen = 0.4, kGlad = 1, kReluctant = 4;

// What a delivery test takes: the quickest workers, and the research that brings fish of the fourth tier.
inline constexpr int kTopWorkerLevel = 5, kResearchForAClient = 4;

struct Wish {
    // Changes once the wish is granted, so that a purchase which does nothing is found out.
    std::string name;
    BigInt price;
    double reluctance;
    Page page;
    std::vector<std::string> presses;
};

using Wishes = std::vector<Wish>;

// Everything that the game would sell now, if the purse allowed.
Wishes coin_wishes(const UIManager& hub);
Wishes pearl_wishes(const UIManager& hub);
Wishes ruby_wishes(const UIManager& hub);

// Buys until the next wish for each currency is too dear.
void go_shopping(Player& player);

// The purses, and what each is being saved for.
std::string describe_savings(const UIManager& hub);

// The construction window stays shut before the mayor's permit, and while the factory has no power.
bool may_build();

// The floor whose factory stands but has no client yet; 0 when there is none.
int floor_without_client();

}  // namespace pier::bot
