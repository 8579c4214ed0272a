// What the bot buys for rubies: the laboratory's systems, the moves, and coins with whatever is left.
#include <fmt/format.h>

#include "buildings/facilities/laboratory.h"
#include "buildings/facilities/place_move.h"
#include "core/game_var.h"
#include "playtest/bot/wishes.h"

namespace pier::bot {

// One at a time, in this order, and always with the fees of a few delivery tests to spare.
Wishes ruby_wishes(const UIManager& hub) {
    constexpr int kReserve = 3 * GameTables::TEST_PRICE;
    constexpr int kMiddleCoinOffer = 200;
    if (!GameVar.FACTORY_1F || !may_build()) return {};

    const auto only = [](std::string name, const BigInt& price, Page page, const char* button) {
        return Wishes{{std::move(name), price + kReserve, kGlad, page, {button, "OnClickYes"}}};
    };
    const pop_3_library& laboratory = *hub.pop_3->get_below<pop_3_library>();
    const pop_3_bg& places = *hub.pop_3->get_below<pop_3_bg>();
    if (!GameVar.BOXUP_SYSTEM) return only("the box system", laboratory.price_box, kLaboratoryPage, "btn_library_2");
    if (!GameVar.BIG_FISH_SYSTEM) return only("big fish", laboratory.price_bigfish, kLaboratoryPage, "btn_library_1");
    if (GameVar.BG_PLACE == 1) return only("the countryside", places.price_1, kPlacePage, "OnClickUpgradeBG");
    if (GameVar.BG_PLACE == 2) return only("the volcano", places.price_2, kPlacePage, "OnClickUpgradeBG");
    return only(fmt::format("coins (with {} rubies)", GameVar.JEWEL.to_string()), kMiddleCoinOffer, kExchangePage,
                "OnClickExchange 2");
}

}  // namespace pier::bot
