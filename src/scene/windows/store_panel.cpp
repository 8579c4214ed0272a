// The store panel: the two lasting buffs, the exchange and the ruby advertisement.
#include "core/text/localization.h"
#include "scene/builders.h"
#include "scene/kit/panels.h"
#include "scene/kit/rewards.h"
#include "ui/dialogs/yes_no_dialog.h"
#include "world/bonus/ads_manager.h"
#include "world/bonus/store.h"

namespace pier {
namespace {

// Both buffs are only shown here: the cards have no button and hand no handle to a script. Each
// card asks for the fill height, so two on a page share it equally.
void add_buff(Object& page, const char* icon, const char* name_key, const char* effect_key) {
    Object& card = add_card(page, kFill);
    add_showcase(card, icon, {150, 150});
    Object& words = add_column(card, kFillBoth, {.gap = 6, .padding = {6, 0}});
    Object& heading = add_row(words, {kFill, 40}, {.gap = 8});
    add_caption(heading, name_key, kFillBoth, flush_left(26));
    add_badge(heading, {130, 32}, kMint).object().add<LocalizedText>("항상 적용중");
    add_caption(words, effect_key, {kFill, 84}, flush_left(21));
}

// Builds one card and writes its two labels into the handles passed by reference, so the caller
// chooses which fields receive them.
void add_offer(Object& row, const std::string& picture, Action action, Handle<Text>& amount, Handle<Text>& price) {
    Object& card = add_column(row, kFillBoth, {.padding = {12, 8, 12, 14}});
    wear_skin(card, "ui_card");
    add_picture(card, picture, kFillBoth);
    amount = add_label(card, {kFill, 32}, centred(24));
    price =
        add_sum(add_button(card, {kFill, 52}, std::move(action)).object(), "icon_ruby", kFillBoth, centred(22)).text;
}

void build_exchange(GameScene& scene, Object& page) {
    auto& exchange = page.add<pop_5_jehwa>();
    exchange.rubiIcon = "icon_ruby";
    scene.link(exchange.popup);
    // Coins and pearls get a row each, and both rows fill, so they split the page in half.
    Object& coins = add_row(page, kFillBoth, {.gap = 10});
    Object& pearls = add_row(page, kFillBoth, {.gap = 10});
    // Types count from 1, in the sprite names and in the calls, while the script's arrays count
    // from 0: type 1 fills entry 0. Coins call OnClickExchange and pearls OnClickExchange_1, so
    // the same number means a different trade in each row.
    for (int type = 1; type <= 3; ++type) {
        add_offer(coins, "pile_coin_" + std::to_string(type), ACTION(exchange, OnClickExchange, type),
                  exchange.money_get_txt[type - 1], exchange.rubi_price_txt[type - 1]);
        add_offer(pearls, "pile_pearl_" + std::to_string(type), ACTION(exchange, OnClickExchange_1, type),
                  exchange.jinju_get_txt[type - 1], exchange.rubi_1_price_txt[type - 1]);
    }
}

void build_ruby_page(GameScene& scene, Object& page) {
    auto& rubies = page.add<pop_5_rubi>();
    scene.link(rubies.aAdsManager);
    Object& card = add_column(page, kFillBoth, {.gap = 10, .padding = {16, 16, 16, 22}});
    wear_skin(card, "ui_card");
    Object& pile = add_showcase(card, "pile_ruby_2", kFillBoth).object();
    // The count is a child of the pile's picture and is pinned 150 to the right of its centre and
    // 50 below, so it moves along with the picture.
    rubies.inapp_ads_num_txt = add_label(pile, {140, 60}, outlined(48));
    rubies.inapp_ads_num_txt->object().pin(kCentre, {150, -50});
    add_caption(card, "짧은 광고를 끝까지 보면 루비를 드립니다", {kFill, 40}, centred(22));
    Object& button = add_button(card, {300, 76}, ACTION(rubies, btn_ads), kGold).object();
    // The button's text is kept by the script, so it can be changed after the build.
    rubies.ads_btn_txt = add_sum(button, "icon_ad", kFillBoth, centred(27)).text;
}

}  // namespace

// The three titles match pages 1 to 3, which are counted from 1. The exchange and the ruby page
// each get a script of their own, beside the panel's.
void build_store_panel(GameScene& scene) {
    const Panel panel = add_panel(scene, 5, {"버프", "재화 교환", "루비"});
    panel.add_script<pop_5>();
    panel.add_header<pop_5_button>();
    add_buff(panel.page(1), "icon_magnet", "진주 수집기",
             "진주가 떨어지면 자동으로 <color=red>100%</color>의 양으로 획득합니다");
    add_buff(panel.page(1), "icon_drink", "파워 드링크", "모든 낚시꾼이 돈을 <color=red>2배로</color> 번다");
    build_exchange(scene, panel.page(2));
    build_ruby_page(scene, panel.page(3));
    // The timer is a manager of the scene and not a part of the ruby page, so it does not hang on
    // the panel's objects.
    scene.add_manager<AdsRubiTimer>("ads_rubi_timer");
}

}  // namespace pier
