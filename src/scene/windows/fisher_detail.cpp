// The detail panel of a fisher: who he is, what he can do, what he carries, and his proficiency timer.
#include "fishing/fisher_detail.h"

#include "scene/builders.h"
#include "scene/kit/windows.h"
#include "scene/windows/fisher_portrait.h"
#include "scene/windows/level_flash.h"
#include "ui/hud/ui_manager.h"
#include "world/bonus/ads_manager.h"

namespace pier {
namespace {

// Builds the detail panel of a fisher around one pop_man_detail script, which sits on the window's
// frame and not on its root. The window and its shade come first, then the script, and then four
// sections that each create their widgets and store them in the script's fields: profile, skills,
// gear and training. Most labels start without text, since the script is what knows the fisher on
// show. Presses on the gear go to the UIManager, those on the three training buttons to the
// script.
constexpr Vec2 kPaperSize{616, 756};
constexpr Vec2 kPortraitSize{226, 244};
constexpr float kCurrencyBarHeight = 66;

// The script bobs it between 125 and 140 above a slot; the fingertip hangs far enough below to touch the slot.
Template hint_hand_template() {
    // The lambda captures nothing, so the template can be used long after this function has
    // returned.
    return {"finger", [](Object& self) {
                Object& hand = add_sprite(self, "ui_hand", {14, -134}).object();
                hand.scale = Vec2{0.58f};
                hand.rotation = 28;
            }};
}

void add_profile(Object& body, pop_man_detail& panel) {
    Object& profile = add_row(body, {kFill, kPortraitSize.y}, {.gap = 12});
    Object& tile = add_column(profile, kPortraitSize, {.padding = {12, 12, 12, 16}});
    wear_skin(tile, "ui_tile");
    add_picture(tile, "ui_glow", {210, 210}).object().pin(kCentre);
    add_fisher_portrait(tile, panel);
    // Added after the glow and the portrait, so that the flash plays over both. It is a little
    // smaller than the tile, 218 by 232.
    panel.effect = add_level_flash(tile, kPortraitSize - Vec2{8, 12});

    Object& words = add_column(profile, kFillBoth, {.gap = 8});
    Object& rank = add_row(words, {kFill, 62}, {.gap = 8});
    Object& star = add_picture(rank, "icon_star", {66, 66}).object();
    // A child of the star, so the number stays on it wherever the row puts the star.
    panel.level_txt = add_label(star, {48, 36}, outlined(24));
    panel.level_txt->object().position.y = -3;
    panel.title_txt = add_label(rank, kFillBoth, flush_left(27));

    Object& note = add_column(words, kFillBoth, {.padding = {19, 14}});
    wear_skin(note, "ui_note");
    panel.story_txt = add_label(note, kFillBoth, flush_left(22));
}

void add_skills(Object& body, pop_man_detail& panel) {
    Object& skills = add_column(body, {kFill, 120}, {.padding = {22, 8}});
    wear_skin(skills, "ui_inset");
    panel.next_time_txt = add_amount(skills, "icon_clock", {kFill, 34}, flush_left(21));
    panel.next_pearl_txt = add_amount(skills, "icon_star", {kFill, 34}, flush_left(21));
    panel.pearlAmountTxt = add_amount(skills, "icon_pearl", {kFill, 34}, flush_left(21));
}

// Carries the parts of one gear card from add_gear_slot to add_gear. It owns nothing: the tile and
// the text belong to the scene.
struct GearSlot {
    Object& tile;
    Text& description;
    std::vector<Handle<Object>> pictures;
};

// A press opens the warehouse.
GearSlot add_gear_slot(Object& parent, UIManager& hub, const std::vector<std::string>& icons, bool may_be_empty) {
    Object& card = add_card(parent, 108);
    card.add<Button>(ACTION(hub, pop_cargo_show_in_info));
    Object& tile = add_box(card, {84, 84}, "slot");
    wear_skin(tile, "ui_tile");
    // The shadow of the smallest piece says what belongs here; any real one covers it.
    if (may_be_empty) add_picture(tile, icons.front(), {54, 54}).color = kDeepSea.with_alpha(0.2f);

    GearSlot slot{tile, add_label(card, kFillBoth, flush_left(19))};
    // One picture for each piece, all on the same tile and in the order of icons, so pictures[0]
    // shows icons[0]. The script gets the whole set and can tell the pieces apart by index alone.
    for (const std::string& icon : icons) slot.pictures.emplace_back(add_picture(tile, icon, {72, 72}).object());
    return slot;
}

void add_gear(Object& body, pop_man_detail& panel, UIManager& hub) {
    Object& gear = add_row(body, {kFill, 108}, {.gap = 10});
    const GearSlot rod = add_gear_slot(gear, hub, numbered_sprites("rod_icon_", 1, 5), false);
    panel.rodSlot = rod.tile;
    panel.equippedRodText = rod.description;
    panel.rodObjs = rod.pictures;

    // Only the bucket may be missing, so only this slot gets the faint shadow, drawn from
    // tong_icon_1.
    const GearSlot bucket = add_gear_slot(gear, hub, numbered_sprites("tong_icon_", 1, 4), true);
    panel.tongSlot = bucket.tile;
    panel.equippedTongText = bucket.description;
    panel.tongObjs = bucket.pictures;
    panel.fingerPrefab = hint_hand_template();
}

void add_training(Object& body, pop_man_detail& panel) {
    // The timer takes the height that is left over. The fixed sections need 244 + 120 + 108 + 88 =
    // 560, so a taller section squeezes this row first.
    Object& timer = add_row(body, kFillBoth, {.gap = 10, .padding = {4, 0}});
    add_caption(timer, "숙련도", {124, 40}, centred(22));
    panel.gage_img = add_gauge(timer, {kFill, 40}, kGold);
    panel.gage_time_txt = add_label(*panel.gage_img->object().parent(), {200, 32}, centred(22));
    panel.gage_time_txt->object().pin(kCentre);

    Object& buttons = add_row(body, {kFill, 88}, {.gap = 10});
    const PriceButton watch =
        add_price_button(buttons, "광고보기", "icon_ad", kFillBoth, ACTION(panel, OnClickSkip_part));
    watch.face.color = kGold;
    // The price label of this button is handed over as the skip time, so it shows a time and not a
    // sum.
    panel.skip_time_txt = watch.price;

    const PriceButton finish =
        add_price_button(buttons, "즉시 완료", "icon_ruby", kFillBoth, ACTION(panel, OnClickSkip_max));
    finish.face.color = kSky;
    panel.finish_price_txt = finish.price;

    const PriceButton upgrade =
        add_price_button(buttons, "레벨업", "icon_pearl", kFillBoth, ACTION(panel, OnClickUpgrade));
    upgrade.face.color = kGold;  // stays for a fisher at the top level
    panel.upgrade_btn = upgrade.face;
    panel.upgrade_cost_txt = upgrade.price;
}

}  // namespace

void build_fisher_detail(GameScene& scene) {
    auto& hub = scene.the<UIManager>();
    // It has no close button of its own: the arrow in the bar under it closes it.
    const Window window = add_window(scene, {"pop_1_detail", "", kPaperSize, {}, kPanelOrder + 10});
    hub.pop_1_detail = window.root;
    window.frame.name = "pop_1";
    window.frame.position.y = 8;
    // The shade passes behind the currency bar, so that the pearls and rubies to spend stay readable.
    Object& shade = window.root.find("shade")->set_size(kScreenSize - Vec2{0, kCurrencyBarHeight});
    // Moving the shade down by half of what it lost keeps its lower edge in place. With a screen
    // 1000 high it is 934 high and centred at -33, so it runs from -500 to 434.
    shade.position.y = -kCurrencyBarHeight / 2;
    Object& behind_bar = add_box(shade, {kScreenSize.x, kCurrencyBarHeight}, "behind_bar");
    // Relative to the shade: in the same example the strip's centre lies at -33 + 500 = 467, so it
    // covers 434 to 500 and closes the gap exactly.
    behind_bar.position.y = kScreenSize.y / 2;
    // One step under the HUD, which keeps the strip dark behind the currency bar without covering
    // it.
    behind_bar.order = kHudOrder - 1;
    wear_skin(behind_bar, "white", kShade);

    auto& panel = window.frame.add<pop_man_detail>();
    scene.link(panel.pop_get);
    scene.link(panel.adsManager);
    // The window was made with an empty title; the script writes the fisher's name into that
    // label.
    panel.name_txt = window.title;
    panel.effectSprites = level_flash_sprites();
    panel.frameRate = kLevelFlashRate;

    add_profile(window.body, panel);
    add_skills(window.body, panel);
    add_gear(window.body, panel, hub);
    add_training(window.body, panel);
}

}  // namespace pier
