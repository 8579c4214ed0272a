// Builds the display's counters: the currencies along the top, and the head counts and buffs in the lower right.
#include "scene/hud/display.h"
#include "scene/kit/widgets.h"
#include "world/bonus/buff_icon.h"

namespace pier {
namespace {

// Refers to the parts that callers hand to the hub or hang buttons on. The objects themselves
// belong to the scene's tree.
struct Counter {
    Object& pill;
    Object& icon;
    Text& amount;
};

// A pill whose icon hangs over its left end. `end_room` is kept free at the right.
Counter add_counter(Object& row, std::string_view icon_name, Vec2 size, const TextStyle& style, float end_room) {
    const float icon_side = size.y;
    Object& counter = add_box(row, size, "counter");
    counter.shields_world = true;  // with the icon
    // The pill is 10 narrower than the counter and shifted right by 5, so both end at the same
    // right edge. For a size of 288 by 50 the pill starts 10 in and the icon covers the first 50,
    // so a padding of 40 starts the amount exactly where the icon ends. With an end room of 44,
    // the amount gets 278 - 40 - 44 = 194.
    Object& pill = add_row(counter, {size.x - 10, size.y - 6}, {.padding = {icon_side - 10, 0, end_room, 0}});
    wear_skin(pill.pin(kCentre, {5, 0}), "ui_pill");
    Text& amount = add_label(pill, {kFill, 38}, style);
    Object& icon = add_picture(counter, icon_name, {icon_side, icon_side}).object().pin(kLeft, {icon_side / 2, 0});
    return {pill, icon, amount};
}

// A fortune has no upper limit, and tiny digits are better than a number that breaks in two.
constexpr TextStyle purse_style(float size) {
    return {.size = size, .align = Align::End, .smallest_size = 4};
}

// The target is larger than the picture.
Object& add_end_button(Object& pill, Action action) {
    // The action's name is read here, before the next line moves the action away. The target's
    // centre is 22 in from the pill's right end, so it reaches 2 beyond it.
    Object& button = add_box(pill, {48, 48}, action.name).pin(kRight, {-22, 0});
    button.add<Button>(std::move(action));
    return button;
}

void add_buff(Object& row, int type, std::string_view sprite, Action action) {
    Object& buff = add_box(row, {68, 66}, "buff");
    buff.add<Button>(std::move(action));
    Image& glow = add_picture(buff, "ui_glow", {84, 84});
    glow.object().position.y = 9;

    ads_icon& script = buff.add<ads_icon>();
    script.type = type;
    script.icon = add_picture(buff, sprite, {46, 46});
    script.icon->object().position.y = 9;
    Object& badge = add_box(buff, {68, 26}).pin(kBottom, {0, 11});
    wear_skin(badge, "ui_badge", kMint);
    script.timeTxt = add_caption(badge, "활성", {60, 22}, centred(15));
}

}  // namespace

void add_currencies(UIManager& hub) {
    // The counters take 288 + 158 + 168, with two gaps of 6 and 14 of padding: 640 in all.
    // Widening one means narrowing another.
    Object& bar = add_row(hub.object(), {kScreenSize.x, 66}, {.gap = 6, .padding = {6, 0, 8, 6}}).pin(kTop, {0, -33});
    wear_skin(bar, "ui_beam");
    bar.name = "sangdan_obj";
    hub.sangdan_obj_t = bar;

    const Counter coins = add_counter(bar, "icon_coin", {288, 50}, purse_style(28), 44);
    // Pearls have no button at the end, so the amount may run closer to it than in the other two.
    const Counter pearls = add_counter(bar, "icon_pearl", {158, 50}, purse_style(26), 14);
    const Counter rubies = add_counter(bar, "icon_ruby", {168, 50}, purse_style(26), 44);
    add_sprite(add_end_button(coins.pill, ACTION(hub, coin_plus_btn)), "ui_plus");
    add_sprite(add_end_button(rubies.pill, ACTION(hub, rubi_plus_btn)), "ui_plus");
    hub.coin_txt = coins.amount;
    hub.coin_icon = coins.icon;
    hub.pearl_txt = pearls.amount;
    hub.pearl_icon = pearls.icon;
    hub.jewel_txt = rubies.amount;
    hub.jewel_icon = rubies.icon;

    Text& gain = add_amount(rubies.pill, "icon_ruby", {64, 28}, outlined(22));
    gain.set_text("+");
    // The parent is the row that holds both the icon and the text, so the two are placed and
    // hidden together.
    hub.plus_rubi_txt_obj = gain.object().parent()->pin(kBottomLeft, {30, -20});
    hub.plus_rubi_txt_obj->set_active(false);
}

void add_status_corner(UIManager& hub) {
    // The group is as large as the screen, so that the pins below count from the screen's own
    // corner.
    Object& group = add_box(hub.object(), kScreenSize, "hadan_obj");
    hub.hadan_obj_t = group;

    // The width is 102 + 102 + 126 and two gaps of 2. Centred 120 up, the row starts at 98, just
    // clear of the bottom bar's 96.
    Object& counts = add_row(group, {334, 44}, {.gap = 2}).pin(kBottomRight, {-171, 120});
    hub.fisher_num_txt = add_counter(counts, "icon_crew", {102, 40}, centred(18), 8).amount;
    hub.fac_num_txt = add_counter(counts, "icon_staff", {102, 40}, centred(18), 8).amount;
    const Counter completion = add_counter(counts, "icon_complete", {126, 40}, centred(18), 28);
    hub.complete_txt = completion.amount;
    add_picture(add_end_button(completion.pill, ACTION(hub, q_complete_per)), "icon_question", {24, 24})
        .object()
        .position.x = 5;

    // Two buffs of 68 and a gap of 4 make 140. The row starts at 147, above the counts, which end
    // at 142.
    Object& buffs = add_row(group, {140, 66}, {.gap = 4}).pin(kBottomRight, {-76, 180});
    add_buff(buffs, 0, "icon_magnet", ACTION(hub, pop_ads_mini_jinju));
    add_buff(buffs, 1, "icon_drink", ACTION(hub, pop_ads_mini_jinju_drink));
}

}  // namespace pier
