// The advertisement service with the game's own card behind both networks, and the older panel that nothing opens.
#include "core/settings.h"
#include "core/text/localization.h"
#include "engine/animator.h"
#include "scene/builders.h"
#include "scene/kit/windows.h"
#include "ui/hud/ui_manager.h"
#include "world/bonus/ads_manager.h"
#include "world/bonus/house_ads.h"
#include "world/bonus/old_ads_panel.h"

namespace pier {
namespace {

// Builds the full-screen card as one column: top row, picture, slogan, timer and notice. The
// script is added early, because the close button's action and the timer's parts are tied to it.
HouseAdCard& add_card_screen(GameScene& scene) {
    Object& screen = add_screen(scene, "advertisement", kSystemOrder);
    screen.blocks_pointer = true;
    screen.set_flow({.gap = 20, .padding = 28});
    wear_skin(screen, "white", Color::hex(0x14406b));
    auto& card = screen.add<HouseAdCard>();

    // Pinned, so the rays take no place in the column, and made first, so the later pieces lie
    // over them.
    Object& rays = add_sprite(screen, "ui_rays").object().pin(kCentre, {0, 60});
    rays.scale = Vec2{3.6f};
    rays.alpha = 0.25f;
    rays.add<Motion>([&rays](float seconds) { rays.rotation = seconds * 12; });

    Object& top = add_row(screen, {kFill, 56});
    add_badge(top, {170, 36}).object().add<LocalizedText>("광고");
    // The empty box takes up the spare width and pushes the close button to the far end.
    add_box(top, kFillBoth);
    add_icon_button(top, "ui_close", {56, 56}, ACTION(card, close_ad));

    pop_in(add_picture(screen, "ad_picture", kFillBoth).object());
    add_caption(screen, "오늘도 진주 선착장은 만선입니다!", {kFill, 84}, outlined(32, kGold));
    Object& timer = add_row(screen, {460, 48}, {.gap = 14});
    card.progress = add_gauge(timer, {kFill, 28});
    card.countdown = add_label(timer, {44, kFill}, outlined(36));
    // Kept off the screen's edges: a notice too long for the line breaks after its first sentence.
    add_caption(screen, "끝까지 보면 보상을 받습니다. 먼저 닫으면 받을 수 없습니다", {540, 56}, centred(20, kPaper));
    return card;
}

// The old panel gets its own listener but shares the fallback network with the AdsManager. The
// suffix on the placement id keeps its requests distinct from the manager's.
void build_old_panel(GameScene& scene, FallbackAdNetwork& network) {
    auto& listener = scene.add_manager<LegacyAdsReward>("legacy_ads_reward");
    listener.network = network;
    listener.placement_id = settings.fallback_placement_id + "-panel";

    auto& hub = scene.the<UIManager>();
    const Window window = add_window(
        scene, {.name = "pop_ads", .title_key = "광고", .size = {460, 500}, .close = ACTION(hub, pop_ads_x)});
    hub.pop_ads = window.root;
    auto& panel = window.root.add<pop_ads>();
    panel.ads = listener;
    // Buttons are numbered from 1 in the order of the icons, while `timers` fills from 0: the coin
    // is button 1 with timers[0], the drink button 4 with timers[3]. Reordering the icons changes
    // what a number stands for.
    for (int number = 1; const char* icon : {"icon_coin", "icon_pearl", "icon_ruby", "icon_drink"}) {
        Object& card = add_card(window.body, kFill);
        add_tile(card, icon, 72);
        Object& button = add_button(card, {kFill, 64}, ACTION(panel, btn_ads, number++), kGold).object();
        panel.timers.emplace_back(add_label(button, kFillBoth, centred(23)));
    }
}

}  // namespace

// Both networks sit on the manager's own object and are given the same card, so one hidden screen
// serves whichever of them shows an advertisement. The old panel comes last because it needs the
// finished fallback network. The UIManager must already be in the scene, since the panel's window
// is handed to it.
void build_advertisements(GameScene& scene) {
    auto& ads = scene.add_manager<AdsManager>("ads_manager");
    auto& primary = ads.object().add<HousePrimaryNetwork>();
    auto& fallback = ads.object().add<HouseFallbackNetwork>();
    primary.card = fallback.card = add_card_screen(scene);
    ads.primary = primary;
    ads.fallback = fallback;
    ads.fallbackPlacementId = settings.fallback_placement_id;
    build_old_panel(scene, fallback);
}

}  // namespace pier
