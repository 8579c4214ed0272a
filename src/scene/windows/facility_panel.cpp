// The facility panel with its two tabs, and the pictures of the ability cards.
#include "buildings/facilities/facility_shop.h"
#include "buildings/facilities/required_facilities.h"
#include "buildings/house/house_manager.h"
#include "scene/builders.h"
#include "scene/kit/panels.h"
#include "ui/hud/ui_manager.h"
#include "ui/progress/abilities.h"
#include "world/sea/backdrop.h"

namespace pier {
namespace {

// Builds the facility panel, whose first tab sells the facilities of pop_4 and whose second sells
// the required ones of pop_4_bupyo. Each page starts with the same counter bar and goes on with a
// list of cards. The builders create both faces of a card, the offer with its price and the look
// once owned, and store them in the script's row or item, through which the script reaches them.
// The hub's icon list for the ability cards is filled here too.
constexpr float kRowHeight = 104;
constexpr float kTileSide = 84;
constexpr Vec2 kBuyButtonSize{168, 80};
constexpr Color kShadowTint = Color::hex(0x1d3550).with_alpha(0.8f);

// A bar that fills as the collection grows, with the count on it.
template <class Script>
void add_counter(Object& page, Script& script) {
    // Any script with progress and sisul_num_txt members fits; both pages use this.
    Object& margins = add_row(page, {kFill, 36}, {.padding = {8, 0}});
    script.progress = add_gauge(margins, kFillBoth, kGold);
    // The count hangs from the parent of the gauge's image, not from the image, and is pinned to
    // the centre there.
    script.sisul_num_txt = add_label(*script.progress->object().parent(), {400, 30}, centred(20));
    script.sisul_num_txt->object().pin(kCentre);
}

void add_facility_row(Object& list, pop_4& shop, FacilitySlot slot) {
    // Rows are indexed by slot, while the cards stand in purchase order, so a row's index says
    // nothing about its place in the list. The card is named after the slot as well.
    pop_4::Row& row = shop.rows[slot];
    Object& card = add_card(list, kRowHeight);
    card.name = std::to_string(slot);
    row.bg = card.get<Image>();
    row.item = add_tile(card, "facility_" + std::string(kFacilities[slot].object_name), kTileSide);
    row.item->color = kShadowTint;

    Object& words = add_column(card, kFillBoth, {.gap = 2});
    row.name = add_label(words, {kFill, 34}, flush_left(24));
    row.site = add_label(words, {kFill, 26}, flush_left(18, kFadedInk));

    // 168 + 64 = 232 wide: the 48 of the gift icon, the gap of 12 and the button's 168 take 228 of
    // it.
    Object& offer = add_row(card, {kBuyButtonSize.x + 64, kFill}, {.gap = 12});
    Object& mystery = add_picture(offer, "icon_gift", {48, 48}).object();
    mystery.rotation = 8;
    const PriceButton buy =
        add_price_button(offer, "설치하기", "icon_coin", kBuyButtonSize, ACTION(shop, sisul_buy, slot));
    row.price_panel = offer;
    row.buy_button = buy.face;
    row.price = buy.price;

    Object& earned = add_row(card, {268, 76}, {.gap = 8, .padding = {8, 4}});
    wear_skin(earned, "ui_inset");
    row.owned_panel = earned;
    row.ability_icon = add_picture(earned, "", {60, 60});
    row.avil = add_label(earned, kFillBoth, flush_left(18));
}

void build_shop_page(Object& page, pop_4& shop) {
    add_counter(page, shop);
    shop.grid_t = add_list(page, kFillBoth);
    for (const FacilitySlot slot : facility_purchase_order()) add_facility_row(*shop.grid_t, shop, slot);
}

void build_required_page(GameScene& scene, Object& page) {
    auto& script = page.add<pop_4_bupyo>();
    scene.link(script.aUIManager);
    scene.link(script.ahouse_manager);
    scene.link(script.afish_obj);
    add_counter(page, script);

    // Matched by index with kRequiredFacilities and script.items. The loop below runs to
    // items.size(), so an added item needs an entry here and in the facility table, in the same
    // position.
    const struct {
        const char* purpose_key;
        Action buy;
    } offers[] = {
        {"공장에 전기를 공급합니다", ACTION(script, buy_bupyo_1)},
        {"낚시터 2층 건축에 필요", ACTION(script, buy_bupyo_2)},
        {"공장 2층 건축에 필요", ACTION(script, buy_bupyo_3)},
        {"공장 3층 건축에 필요", ACTION(script, buy_bupyo_4)},
        {"공장 4층 건축에 필요", ACTION(script, buy_bupyo_5)},
        {"공장 4층 리모델링 완성에 필요", ACTION(script, buy_bupyo_6)},
    };
    Object& list = add_list(page, kFillBoth);
    for (std::size_t i = 0; i < script.items.size(); ++i) {
        const RequiredFacility& facility = kRequiredFacilities[i];
        pop_4_bupyo::Item& item = script.items[i];
        Object& card = add_card(list, kRowHeight);
        item.bg_img = card.get<Image>();
        item.img = add_tile(card, "facility_" + std::string(facility.object_name), kTileSide);

        Object& words = add_column(card, kFillBoth);
        add_caption(words, std::string(facility.name_key), {kFill, 34}, flush_left(24));
        add_caption(words, offers[i].purpose_key, {kFill, 40}, flush_left(18, kFadedInk));

        const PriceButton buy = add_price_button(card, "설치하기", "icon_coin", kBuyButtonSize, offers[i].buy);
        item.btn_obj = buy.face.object();
        item.price_txt = buy.price;

        // As large as the buy button, so the card keeps its layout when one stands in for the
        // other.
        item.owned_obj = add_column(card, kBuyButtonSize);
        add_picture(*item.owned_obj, "icon_check", {44, 44});
        add_caption(*item.owned_obj, "설치완료", {kFill, 28}, centred(19));
    }
}

}  // namespace

void build_facility_panel(GameScene& scene) {
    auto& hub = scene.the<UIManager>();
    // The assignment drops whatever the list held, so building again does not pile up entries. The
    // two fixed pictures come first, which puts ability type t at index t + 2: type 0 is icons[2].
    hub.icons = {"pick_signboard", "pick_rare_fish"};
    for (int type = 0; type < kAbilityTypeCount; ++type) {
        hub.icons.push_back(ability_sprite(static_cast<AbilityType>(type)));
    }

    const Panel panel = add_panel(scene, 4, {"시설물", "의무시설물"});
    auto& shop = panel.add_script<pop_4>();
    shop.aUIManager = hub;
    shop.list_sprites("random_avil_", kAbilityTypeCount);
    panel.add_header<pop_1_button>();
    build_shop_page(panel.page(1), shop);
    build_required_page(scene, panel.page(2));
}

}  // namespace pier
