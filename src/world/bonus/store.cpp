/*
 * Sells coins and pearls for rubies and runs the button of the ruby advertisement. One table of
 * three offers supplies both the prices on the labels and the cost that is charged, while the
 * amounts follow from the crew's present income. A purchase goes through a yes-or-no dialog, and
 * rubies move only after a yes. The advertisement button shares `GameVar.ads_rubi_time` with the
 * reward that sets it and the timer that lowers it.
 */
#include "world/bonus/store.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/text.h"
#include "engine/log.h"
#include "fishing/fisher_manager.h"
#include "ui/dialogs/yes_no_dialog.h"
#include "ui/hud/ui_manager.h"
#include "world/bonus/ads_manager.h"

namespace pier {
namespace {

struct Offer {
    int rubies = 0;
    int catches = 0;   // of the whole crew, in coins
    double hours = 0;  // of the whole crew, in pearls
};

// Turns the offer's number, counted from 1, into an index: type 2 reads `kOffers[1]`, which is 200
// rubies for 1200 catches or 2.1 hours.
Offer offer_of(int type) {
    constexpr Offer kOffers[] = {{100, 500, 1.0}, {200, 1200, 2.1}, {300, 1800, 3.3}};
    return type >= 1 && type <= 3 ? kOffers[type - 1] : Offer{};
}

void exchange(int type, BigInt& purse, const BigInt& amount, void (UIManager::*redraw)()) {
    const int cost = offer_of(type).rubies;
    // The balance is checked here, after the yes, since it may have changed while the dialog was
    // open. A refusal leaves both purses as they were.
    if (GameVar.JEWEL < cost) return refuse("루비가 부족합니다");
    GameVar.JEWEL -= cost;
    purse += amount;
    UIManager& hub = *find_tagged<UIManager>("ui_manager");
    hub.SetJewel();
    (hub.*redraw)();
    play("success");
    toast("+" + GameVar.GetGoldText_Short(amount));
}

}  // namespace

void pop_5_button::on_enable() {
    SetFrontByID(GameVar.select_plus_sort);
    SetPopup(GameVar.select_plus_sort);
}

void pop_5_button::OnButtonClick(int id) {
    log_info("클릭 ID: " + std::to_string(id));
    TabHeader::OnButtonClick(id);
}

BigInt pop_5_jehwa::GetRubyExchange(int type) {
    return fisher_manager::Instance->GetAllFisherExpectedMoney() * offer_of(type).catches;
}

// At 200 pearls an hour, offer 2 gives 2.1 * 200 * 4 = 1680. The floor of 1 keeps a small product
// from being sold as nothing.
BigInt pop_5_jehwa::GetRubyExchangePearl(int type) {
    const double pearls = offer_of(type).hours * GetTotalPearlPerHour().to_double() * GetGlobalDoubleMultiplier();
    return BigInt::from_double(std::max(1.0, pearls));
}

BigInt pop_5_jehwa::GetTotalPearlPerHour() {
    BigInt total;
    for (int slot = 0; slot < kFisherCount; ++slot) {
        if (!GameVar.active(slot)) continue;
        // The floor of 0.5 seconds avoids a division by zero and limits a slot to 7200 catches an
        // hour.
        const float catches = 3600 / std::max(GameVar.characterGageTimes[slot], 0.5f);
        const auto pearls = static_cast<float>(GameVar.GetFisherBasePearl(slot) + GameVar.GetFisherPearlBonus(slot));
        // A gauge time of 5 seconds makes 720 catches; with 10 pearls the slot adds 720 * 0.1 *
        // 1.5 = 108. Pearl values below 2.5 count as 0.025 a catch.
        total += BigInt::from_double(catches * std::max(pearls * 0.01f, 0.025f) * 1.5f);
    }
    // Keeps the pearl offers worth something when no slot is active.
    return std::max(total, BigInt(5));
}

void pop_5_jehwa::on_enable() {
    for (int i = 0; i < 3; ++i) {
        const std::string price = std::to_string(offer_of(i + 1).rubies);
        rubi_price_txt[i]->set_text(price);
        rubi_1_price_txt[i]->set_text(price);
        money_get_txt[i]->set_text(GameVar.GetGoldText_Short(GetRubyExchange(i + 1)));
        jinju_get_txt[i]->set_text(GameVar.GetGoldText_Short(GetRubyExchangePearl(i + 1)));
    }
}

// The amount is worked out when the player says yes, not when the dialog opens, so it follows the
// income of that moment.
void pop_5_jehwa::OnClickExchange(int type) {
    offer(type, "돈 구매", "루비를 내고 돈을 구매하겠습니까?",
          [type] { exchange(type, GameVar.COIN, GetRubyExchange(type), &UIManager::SetCoin); });
}

void pop_5_jehwa::OnClickExchange_1(int type) {
    offer(type, "진주 구매", "루비를 내고 진주를 구매하겠습니까?",
          [type] { exchange(type, GameVar.PEARL, GetRubyExchangePearl(type), &UIManager::SetPearl); });
}

void pop_5_jehwa::offer(int type, std::string_view title_key, std::string_view question_key,
                        std::function<void()> on_yes) {
    popup->Open(tr(title_key), rubiIcon, offer_of(type).rubies, tr(question_key), std::move(on_yes),
                [] { log_info("취소"); });
}

void pop_5_rubi::on_enable() {
    inapp_ads_num_txt->set_text("x" + std::to_string(GameVar.inapp_store_ads_rubi));
    redraw_button();
    // `on_disable` cancels this repeat, so reopening the tab does not stack a second one on it.
    call_every(1, 1, &pop_5_rubi::redraw_button);
}

void pop_5_rubi::redraw_button() {
    const int wait = GameVar.ads_rubi_time;
    // Seconds are padded to two digits: 75 reads "1:15" and 9 reads "0:09".
    ads_btn_txt->set_text(wait <= 0 ? tr("광고보기") : fmt::format("{0}:{1:02}", wait / 60, wait % 60));
}

void pop_5_rubi::btn_ads() {
    if (GameVar.ads_rubi_time <= 0) aAdsManager->ShowRewarded(AdsType::rubi_ads);
}

void AdsRubiTimer::count_down() {
    // Stops at 0, the value at which the button offers the advertisement again.
    if (GameVar.ads_rubi_time > 0) --GameVar.ads_rubi_time;
}

}  // namespace pier
