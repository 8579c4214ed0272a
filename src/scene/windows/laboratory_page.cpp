// The laboratory's page of the construction window.
#include "buildings/facilities/laboratory.h"
#include "scene/builders.h"
#include "scene/kit/widgets.h"
#include "scene/windows/construction_window.h"
#include "ui/dialogs/yes_no_dialog.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Fills the laboratory's page with five offers and hands their labels and buttons to the
// pop_3_library script. add_offer lays out each card from an OfferPlan and returns its parts, from
// which the page picks what the script needs. The big-fish and efficiency offers also get a second
// look through add_running_look, for the time in which their system runs.
constexpr Vec2 kButtonSize{212, 80};  // the freezer's price runs to fifteen characters

// The parts of a finished card that the page still needs. The references point to objects that the
// scene owns.
struct Offer {
    Object& card;
    Text& details;
    PriceButton button;
};

struct OfferPlan {
    const char* icon;
    const char* title_key;
    const char* verb_key;
    const char* currency;
    Action buy;
    const char* details_key = "";  // empty when the script writes them
};

Offer add_offer(Object& list, const OfferPlan& plan) {
    Object& card = add_card(list, 104);
    add_tile(card, plan.icon, 84);
    Object& words = add_column(card, kFillBoth);
    add_caption(words, plan.title_key, {kFill, 32}, flush_left(23));
    Text& details = add_caption(words, plan.details_key, {kFill, 48}, flush_left(18, kFadedInk));
    // The button is made last, so it stands to the right of the tile and the words.
    return {card, details, add_price_button(card, plan.verb_key, plan.currency, kButtonSize, plan.buy)};
}

// What takes the button's place once the system runs.
SystemPanel add_running_look(const Offer& offer, std::string_view mark) {
    SystemPanel panel;
    panel.costObj = offer.button.face.object();

    // Takes the button's own size, so the card does not shift when the script swaps costObj for
    // executeObj.
    Object& display = add_box(offer.card, kButtonSize, "running");
    wear_skin(display, "ui_round", kDeepSea);
    panel.executeObj = display;
    panel.executeRect = add_sprite(display, mark, {-30, 13}).object();
    add_caption(display, "가동중", {160, 28}, outlined(19)).object().position.y = -23;

    // One parent holds the six glints, so they can be shown or hidden together, while shyImages
    // gives the script each one by itself.
    panel.shyObj = display.add_child("shimmer");
    for (const Vec2 spot : {Vec2{-70, 20}, {-62, -20}, {-22, 28}, {34, 24}, {68, 8}, {64, -22}}) {
        Image& glint = add_picture(*panel.shyObj, "lab_shimmer", {22, 22});
        glint.object().position = spot;
        panel.shyImages.emplace_back(glint);
    }
    return panel;
}

}  // namespace

void build_laboratory_page(GameScene& scene) {
    Object& page = construction_page(scene, 3);
    auto& lab = page.add<pop_3_library>();
    scene.link(lab.aUIManager);
    scene.link(lab.popup);
    lab.rubiIcon = "icon_ruby";
    lab.jinjuIcon = "icon_pearl";
    Object& list = add_list(page, kFillBoth);

    const Offer research = add_offer(list, {"lab_icon_rare_fish", "고급어 연구소", "연구하기", "icon_pearl",
                                            ACTION(lab, btn_library_3), "한 층을 골라 더 귀한 물고기를 낚게 합니다"});
    lab.price_highfish_txt = research.button.price;
    lab.highfishBtnImg = research.button.face;

    const Offer freezer =
        add_offer(list, {"lab_icon_freezer", "냉동고 확장", "확장하기", "icon_coin", ACTION(lab, UpgradeFreezer)});
    // This plan leaves out details_key, so the label starts empty and the script fills it in. The
    // cargo and efficiency offers do the same.
    lab.freezerTxt = freezer.details;
    lab.price_freezer = freezer.button.price;
    lab.freezerBtnImg = freezer.button.face;

    const Offer cargo = add_offer(
        list, {"lab_icon_cargo", "공장 창고 확장", "확장하기", "icon_coin", ACTION(lab, UpgradeFactoryStorage)});
    lab.factoryTxt = cargo.details;
    lab.price_cargo = cargo.button.price;
    lab.cargoBtnImg = cargo.button.face;

    const Offer big_fish = add_offer(list, {"lab_icon_big_fish", "월척 연구소", "가동하기", "icon_ruby",
                                            ACTION(lab, btn_library_1), "가끔 값비싼 월척을 낚습니다"});
    // Halves the label from 48 to 24 to make room for the rate, which goes into the same column
    // below it: 24 + 24 fills the old height.
    big_fish.details.object().set_size({kFill, 24});
    lab.bigfigh_rate_txt = add_label(*big_fish.details.object().parent(), {kFill, 24}, flush_left(18, kFadedInk));
    lab.price_bigfish_txt = big_fish.button.price;
    lab.big_fish_panel = add_running_look(big_fish, "lab_mark_big_fish");

    const Offer efficiency =
        add_offer(list, {"lab_icon_efficiency", "능률 연구소", "가동하기", "icon_ruby", ACTION(lab, btn_library_2)});
    lab.boxup_rate_txt = efficiency.details;
    lab.price_box_txt = efficiency.button.price;
    lab.efficiency_panel = add_running_look(efficiency, "lab_mark_efficiency");
    // The front child is the tile, the first thing that add_offer puts on the card. This makes the
    // picture itself a button; putting anything before the tile would move the press to that
    // instead.
    efficiency.card.children().front()->add<Button>(ACTION(lab, btn_library_4));
}

}  // namespace pier
