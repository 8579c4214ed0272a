// The gear panel: a column of rods beside a column of buckets, and the signboard's page.
#include "fishing/gear_shop.h"

#include "scene/builders.h"
#include "scene/kit/panels.h"
#include "scene/kit/rewards.h"
#include "scene/windows/stage_offer_page.h"
#include "ui/dialogs/buy_button.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Builds the gear panel on a single pop_2 script, with rods and buckets on the first page and the
// signboard on the second. add_ware makes one card for a type and a place on the shelf: it looks
// up the level sold there, stores the card's labels and button in the shop's Ware, and sets up a
// BuyButton that knows the shop, level and type. The signboard page is laid out by fill_stage_page
// and only its bonus row is completed here.
void add_ware(Object& column, pop_2& shop, ItemType type, int n) {
    const bool is_rod = type == ItemType::Rod;
    // The place n and the level are different things: n finds the Ware, while the level names the
    // sprite, the button and what is bought.
    const int level = Gear::of(type).level_on_sale(n);
    pop_2::Ware& ware = shop.wares(type)[n];
    ware.sprite = (is_rod ? "rod_icon_" : "tong_icon_") + std::to_string(level);

    Object& card = add_row(column, kFillBoth, {.gap = 2, .padding = {6, 4, 8, 9}});
    wear_skin(card, "ui_card");

    Object& sample = add_column(card, {86, kFill});
    Object& icon = add_picture(sample, ware.sprite, {56, 56}).object();
    ware.owned = add_label(sample, {kFill, 19}, centred(15, kFadedInk));

    Object& terms = add_column(card, kFillBoth, {.gap = 1});
    Object& heading = add_row(terms, {kFill, 27});
    ware.name = add_label(heading, kFillBoth, flush_left(19));
    ware.bonus = add_amount(heading, "icon_pearl", {55, 24}, flush_left(16));

    // The script sits on the card, not on the button, and is filled in before the button that
    // calls its OnClick is made.
    auto& buy = card.add<BuyButton>();
    buy.shop = shop;
    buy.level = level;
    buy.type = static_cast<int>(type);
    buy.iconTransform = icon;
    // The button gets a name of its own, such as "BuyRod 3", and only the run part of the ACTION
    // is used. Otherwise the cards' buttons could not be told apart by name.
    const std::string name = (is_rod ? "BuyRod " : "BuyTong ") + std::to_string(level);
    ware.button = add_button(terms, {kFill, 44}, {name, ACTION(buy, OnClick).run});
    ware.price = add_sum(ware.button->object(), "icon_coin", {184, 26}, centred(20)).text;
}

void add_gear_page(GameScene& scene, Object& page, pop_2& shop) {
    Object& heading = add_row(page, {kFill, 44});
    add_caption(heading, "낚싯대", kFillBoth, centred(23));
    Object& door =
        add_button(heading, {196, 46}, ACTION(scene.the<UIManager>(), pop_cargo_show_in_dogu), kGold).object();
    Object& sign = add_row(door, kFillBoth, {.gap = 4});
    add_picture(sign, "icon_warehouse", {34, 34});
    add_caption(sign, "도구 창고", {120, 30}, centred(20));
    add_caption(heading, "낚시통", kFillBoth, centred(23));
    shop.warehouseIcon = door;

    Object& shelves = add_row(page, kFillBoth, {.gap = 8});
    // The columns follow the order of kItemTypes, but the two headings above are fixed, rods on
    // the left and buckets on the right. A change to that order has to be made in both places.
    for (const ItemType type : kItemTypes) {
        Object& column = add_column(shelves, kFillBoth, {.gap = 4});
        for (int n = 0; n < kGearLevelsOnSale; ++n) add_ware(column, shop, type, n);
    }
}

void add_signboard_page(Object& page, pop_2& shop) {
    shop.list_sprites("ganpan_", 6, "thumb_ganpan_");
    // The call returns the bonus row still to be filled; the number and its caption go into it
    // below.
    Object& bonus = fill_stage_page(page, shop,
                                    {.title_key = "간판 업그레이드",
                                     .verb_key = "간판 교체",
                                     .buy = ACTION(shop, total_remodeling),
                                     .last_picture = "thumb_ganpan_6",
                                     .last_name_key = "메카닉 전광판",
                                     .last_text_key = "차세대 반도체 기술을 접목시킨 미래 전광판"});
    shop.bonus_txt = add_label(bonus, {48, kFill}, flush_left(30, kCoral));
    add_caption(bonus, "선택한 층 낚시꾼의 진주획득량", kFillBoth, flush_left(19));
}

}  // namespace

void build_gear_shop(GameScene& scene) {
    const Panel panel = add_panel(scene, 2, {"도구", "간판"});
    pop_2& shop = panel.add_script<pop_2>();
    panel.add_header<pop_1_button>();
    add_gear_page(scene, panel.page(1), shop);
    add_signboard_page(panel.page(2), shop);

    shop.canvas = scene.canvas;
    // Makes the icon that flies when gear is bought: it gets its own drawing order and a fixed box
    // of 64, into which Fit scales a sprite that is chosen later.
    shop.flyPrefab = {"flying_gear", [](Object& icon) {
                          icon.order = kFlightOrder;
                          icon.set_size({64, 64}).add<Image>("", Image::Mode::Fit);
                      }};
}

}  // namespace pier
