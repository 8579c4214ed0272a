/*
 * Spends the bot's three purses, and reports what each is being saved for. Each currency pairs a
 * purse with a function that lists its wishes, and next_wish() picks one from a list made afresh
 * after every purchase. Shopping and the report share that choice, so the report names what the
 * bot would buy next.
 */
#include "playtest/bot/wishes.h"

#include <fmt/format.h>

#include <algorithm>

#include "buildings/facilities/facility_list.h"
#include "core/game_var.h"

namespace pier::bot {
namespace {

struct Currency {
    const char* name;
    BigInt GameState::*purse;
    Wishes (*wishes)(const UIManager&);
};

// Rubies go first: their last wish exchanges them for coins, which the round for coins can then
// spend.
constexpr Currency kCurrencies[] = {
    {"rubies", &GameState::JEWEL, ruby_wishes},
    {"coins", &GameState::COIN, coin_wishes},
    {"pearls", &GameState::PEARL, pearl_wishes},
};

std::optional<Wish> next_wish(const Currency& currency, const UIManager& hub) {
    const Wishes wishes = currency.wishes(hub);
    if (wishes.empty()) return std::nullopt;
    // A price of 1000 that is urgent (0.1) weighs 100 and wins over a price of 300 that is kGlad
    // (1).
    return std::ranges::min(wishes, {}, [](const Wish& wish) { return wish.price.to_double() * wish.reluctance; });
}

void buy(Player& player, const Wish& wish) {
    player.open(wish.page);
    for (const std::string& target : wish.presses) player.press(target);
    // A purchase that closes the panel is followed by a show in the world.
    if (!player.has_page_open()) player.settle();
}

}  // namespace

void go_shopping(Player& player) {
    // A window that opens by itself may swallow a press, but not time after time.
    constexpr int kMostTries = 3;
    for (const Currency& currency : kCurrencies) {
        std::string last;
        int tries = 0;
        while (const std::optional<Wish> wish = next_wish(currency, *player.hub)) {
            // No cheaper wish is tried instead, or the purse would never fill for the chosen one.
            if (GameVar.*currency.purse < wish->price) break;
            // The exchange stores the new name and compares the old one. The same name four times
            // running throws before the fourth purchase.
            tries = std::exchange(last, wish->name) == wish->name ? tries + 1 : 1;
            if (tries > kMostTries) throw std::runtime_error("the game does not sell " + wish->name);
            buy(player, *wish);
        }
    }
}

std::string describe_savings(const UIManager& hub) {
    std::string text;
    for (const Currency& currency : kCurrencies) {
        text += fmt::format("{}{} {}", text.empty() ? "" : "; ", (GameVar.*currency.purse).to_string(), currency.name);
        if (const auto wish = next_wish(currency, hub)) {
            text += fmt::format(" of {} for {}", wish->price.to_string(), wish->name);
        }
    }
    return text;
}

bool may_build() {
    return GameVar.FIRST_STRUCT_START && (!GameVar.FACTORY_1F || GameVar.SISUL_OWNED[kPowerMachineSlot]);
}

int floor_without_client() {
    const int floor = top_floor();
    return GameVar.factory_built(floor) && !GameVar.client_won(floor) ? floor : 0;
}

}  // namespace pier::bot
