// Builds the bottom bar with its five buttons, and the bar that stands in for it under a fisher's details.
#include "engine/animator.h"
#include "scene/hud/display.h"
#include "scene/kit/windows.h"
#include "ui/hud/bottom_bar.h"

namespace pier {
namespace {

constexpr float kBarHeight = 96;
constexpr Vec2 kButtonSize{120, 80};
// Buttons are 120 wide, so neighbours stand 5 apart.
constexpr float kButtonPitch = 125;

Object& add_bar(UIManager& hub, std::string name) {
    // The centre is raised by half the height, which puts the bar's lower edge on the screen's.
    Object& bar = add_box(hub.object(), {kScreenSize.x, kBarHeight}, std::move(name)).pin(kBottom, {0, kBarHeight / 2});
    bar.order = kBottomBarOrder;
    bar.blocks_pointer = true;
    wear_skin(bar, "ui_bar");
    return bar;
}

// `place` counts from the left, from 0.
Image& add_key(Object& bar, std::string name, int place, std::string_view icon, std::string caption_key, Color tint) {
    Object& key = add_box(bar, kButtonSize, std::move(name));
    // Place 2 is the middle of the bar: place 0 lands at x = -250 and place 4 at 250. Another
    // number of buttons needs another middle here.
    key.position = {kButtonPitch * static_cast<float>(place - 2), -3};
    Image& face = wear_skin(key, "ui_button", tint);
    add_picture(key, icon, {46, 46}).object().position.y = 12;
    // In a key that reaches from -40 to 40, the picture covers -11 to 35 and the caption -33 to
    // -9.
    add_caption(key, std::move(caption_key), {108, 24}, centred(18)).object().position.y = -21;
    return face;
}

// The button is gold while its panel is open.
Object& add_panel_button(Object& bar, std::string name, int place, std::string_view icon, std::string caption_key,
                         Action action, const Handle<Object>& panel) {
    Image& face = add_key(bar, std::move(name), place, icon, std::move(caption_key), kPaper);
    face.object().add<Button>(std::move(action));
    // The handle is captured by reference and read anew at each run, because the panel's builder
    // may fill it after this bar is made. So `panel` must be a field that outlives the button,
    // such as the hub's, and never a temporary.
    face.object().add<Motion>([&face, &panel](float) { face.color = panel->is_active() ? kGold : kPaper; });
    return face.object();
}

// A placeholder has no Button, but still blocks the pointer, so a tap on it does not go on to what
// lies behind.
void add_placeholder(Object& bar, std::string name, int place) {
    add_key(bar, std::move(name), place, "icon_lock", "???", kLocked).object().blocks_pointer = true;
}

void add_button_bar(UIManager& hub) {
    Object& bar = add_bar(hub, "hadan_btn");
    hub.hadan_btn_t = bar;

    Object& crew = add_panel_button(bar, "btn_man", 0, "icon_crew", "인력", ACTION(hub, pop_1_show), hub.pop_1);
    add_panel_button(bar, "btn_dogu", 1, "icon_tools", "도구", ACTION(hub, pop_2_show), hub.pop_2);
    add_panel_button(bar, "btn_build", 2, "icon_house", "건물", ACTION(hub, pop_3_show), hub.pop_3);
    add_panel_button(bar, "btn_sisul", 3, "icon_facility", "시설물", ACTION(hub, pop_4_show), hub.pop_4);
    add_panel_button(bar, "btn_store", 4, "icon_store", "상점", ACTION(hub, pop_5_show, 2), hub.pop_5);
    // These take the same places as the building, facility and store buttons above.
    add_placeholder(bar, "q_build", 2);
    add_placeholder(bar, "q_sisul", 3);
    add_placeholder(bar, "q_store", 4);
    bar.add<handan_btn_manager>().notice_man = add_notice_dot(crew);

    // It stands at the end of the open panel's row of tabs.
    Object& arrow = add_icon_button(bar, "a_btn", {50, 50}, ACTION(hub, pop_all_x_1)).object();
    arrow.name = "btn_arrow";
    // The arrow is a child of the bar although it stands 553 above the bar's lower edge, far
    // beyond its height of 96.
    arrow.pin(kBottomRight, {-30, 553});
    pop_in(arrow);
    arrow.set_active(false);
}

// It has the same frame and position as the button bar and starts hidden; the hub keeps handles to
// both. The whole key is the button, and its one action closes the details.
void add_arrow_only_bar(UIManager& hub) {
    Object& bar = add_bar(hub, "hadan_btn_arrow_only");
    hub.hadan_btn_arrow_only_t = bar;

    Object& arrow = add_row(bar, {240, 72}, {.gap = 6, .padding = {0, 0, 0, 6}}).pin(kCentre, {0, -3});
    arrow.name = "btn_arrow";
    wear_skin(arrow, "ui_button", kPaper);
    arrow.add<Button>(ACTION(hub, pop_1_detail_x));
    add_picture(arrow, "a_btn", {46, 46});
    add_caption(arrow, "닫기", {90, 36}, centred(24));
    bar.set_active(false);
}

}  // namespace

void add_bottom_bars(UIManager& hub) {
    add_button_bar(hub);
    add_arrow_only_bar(hub);
}

}  // namespace pier
