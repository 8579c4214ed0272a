// The store panel: its tabs, the exchange of rubies for coins and pearls, and the ruby advertisement.
#pragma once

#include <array>

#include "core/big_int.h"
#include "ui/hud/sliding_panel.h"
#include "ui/hud/tab_header.h"

namespace pier {

class AdsManager;
class Text;
class pop_y_n;

class pop_5 : public SlidingPanel {};

// Opens on the tab that `GameVar.select_plus_sort` names. No tab is ever locked.
class pop_5_button : public TabHeader {
public:
    void OnButtonClick(int id) override;

private:
    void on_enable() override;
};

// Offers are numbered 1 to 3; each is worth a fixed stretch of the business's own income.
class pop_5_jehwa : public Component {
public:
    using Labels = std::array<Handle<Text>, 3>;

    Labels rubi_price_txt, money_get_txt;    // the coin offers
    Labels rubi_1_price_txt, jinju_get_txt;  // the pearl offers
    Handle<pop_y_n> popup;
    std::string rubiIcon;

    void OnClickExchange(int type);
    void OnClickExchange_1(int type);

    static BigInt GetRubyExchange(int type);
    static BigInt GetRubyExchangePearl(int type);
    static BigInt GetTotalPearlPerHour();
    static constexpr int GetGlobalDoubleMultiplier() { return 4; }

private:
    void on_enable() override;
    void offer(int type, std::string_view title_key, std::string_view question_key, std::function<void()> on_yes);
};

class pop_5_rubi : public Component {
public:
    Handle<Text> ads_btn_txt, inapp_ads_num_txt;
    Handle<AdsManager> aAdsManager;

    void btn_ads();

private:
    void on_enable() override;
    void on_disable() override { cancel_calls(); }
    void redraw_button();
};

// Counts the ruby advertisement's cool-down down, whether the store is open or not.
class AdsRubiTimer : public Component {
    void on_start() override { call_every(1, 1, &AdsRubiTimer::count_down); }
    void count_down();
};

}  // namespace pier
