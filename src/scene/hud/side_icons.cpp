// Builds the two columns of icons beside the house, and the settings button at the head of the right one.
#include "core/text/localization.h"
#include "engine/animator.h"
#include "fishing/fisher_manager.h"
#include "fishing/touch_gather.h"
#include "scene/hud/display.h"
#include "scene/kit/widgets.h"
#include "ui/dialogs/small_widgets.h"
#include "ui/hud/auto_tap_switch.h"

namespace pier {
namespace {

// Four icons end just above an open panel.
constexpr float kTileSide = 60;
// Tiles of 60 leave 16 between them. A caption hangs 11 below its tile, which leaves 5 before the
// next.
constexpr float kPitch = 76;
// Measured to the centre of the first tile, which therefore covers 70 to 130, under the purse's
// 66. The fourth is centred at 328 and ends at 358.
constexpr float kFirstDrop = 100;  // from the top of the screen
// The right column's centre; the left one uses its negative. It leaves 14 between a tile and the
// screen's edge.
constexpr float kColumnX = kScreenSize.x / 2 - 44;

struct SideIcon {
    Image& face;
    Image& picture;
};

SideIcon add_side_icon(Object& column, float x, int place, std::string_view sprite, Action action) {
    // The name must be copied before the action is moved into the button.
    Object& tile = add_box(column, Vec2{kTileSide}, action.name);
    tile.position = {x, kScreenSize.y / 2 - kFirstDrop - kPitch * static_cast<float>(place)};
    tile.add<Button>(std::move(action));
    Image& face = wear_skin(tile, "ui_button", kPaper);
    Image& picture = add_picture(tile, sprite, {46, 46});
    picture.object().position.y = 4;
    return {face, picture};
}

// The plate keeps the words readable over a busy harbour, and is as wide as they are.
Text& caption(const SideIcon& icon, std::string key = {}) {
    // The plate is added before the text so that it lies behind it. Without a key the caption
    // starts empty, for an amount that is set later.
    Object& holder = icon.face.object().add_child("caption").pin(kBottom, {0, -1});
    Object& plate = wear_skin(add_box(holder, {kTileSide, 20}, "plate"), "ui_plate").object();
    Text& text = add_caption(holder, std::move(key), {0, 20}, centred(15, kPaper));
    holder.add<Motion>([&plate, &text](float) {
        // The text is measured again at each run, so the plate follows a new amount or another
        // language. A text 40 wide keeps the tile's 60; one of 70 gets 80.
        const Vec2 size{std::max(text.typeset().bounds.size().x + 10, kTileSide), 20};
        if (plate.size() != size) plate.set_size(size);
    });
    return text;
}

void add_freezer(GameScene& scene, UIManager& hub, Object& column) {
    const SideIcon freezer = add_side_icon(column, -kColumnX, 0, "icon_freezer", ACTION(hub, pop_storage_show));
    hub.storage_icon = freezer.picture.object();
    hub.storage_amount_txt = caption(freezer);
    // `the` needs the component to exist, so the lookup waits until every builder has run.
    scene.when_built([&] { scene.the<fisher_manager>().storageIcon = hub.storage_icon; });

    Object& alarm = add_box(freezer.face.object(), {54, 26}, "full").pin(kTopRight, {-4, -8});
    alarm.rotation = -12;
    wear_skin(alarm, "ui_badge", kCoral);
    add_caption(alarm, "가득", {48, 22}, centred(15, kWhite));
    alarm.add<IconPulse>().icon = alarm;
    alarm.set_active(false);
    hub.storage_alarm_obj = alarm;
}

void add_auto_tap(GameScene& scene, Object& column) {
    AutoTapSwitch& lever = column.add<AutoTapSwitch>();
    // The handle stays empty until the build ends; the motion below reads it only once the scene
    // runs.
    scene.link(lever.taps);
    // The action is empty because the switch is given the button itself.
    const SideIcon icon = add_side_icon(column, kColumnX, 3, "icon_auto_tap", {});
    lever.button = icon.face.object().get<Button>();
    lever.face = icon.face;
    lever.off_tint = kPaper;
    lever.on_tint = kMint;
    lever.state_txt = caption(icon, "자동 꺼짐").object().get<LocalizedText>();

    Object& hand = icon.picture.object();
    hand.add<Motion>([&hand, &lever](float seconds) {
        // While the automatic tap works, the hand swells and shrinks by 7 % five times a second;
        // otherwise it returns to its plain size.
        hand.scale = Vec2{lever.taps->is_auto_touching() ? 1 + 0.07f * std::sin(10 * kPi * seconds) : 1};
    });
}

}  // namespace

void add_side_icons(GameScene& scene, UIManager& hub) {
    Object& ground = hub.object().add_child("sangdan_btn_ground");
    // Both columns hang under this one object, so the hub can hide them together.
    hub.sangdan_btn_t = ground;

    Object& left = ground.add_child("left_icon_obj");
    add_freezer(scene, hub, left);
    caption(add_side_icon(left, -kColumnX, 1, "icon_book", ACTION(hub, pop_dogam_show)), "도감");
    caption(add_side_icon(left, -kColumnX, 2, "icon_client", ACTION(hub, pop_company_show)), "거래처");
    caption(add_side_icon(left, -kColumnX, 3, "icon_boss", ACTION(hub, pop_boss_show)), "심해어");

    // A first start is in Korean, so this button stands outside the groups that the opening hides.
    caption(add_side_icon(hub.object(), kColumnX, 0, "icon_settings", ACTION(hub, pop_env_show)), "설정");

    Object& right = ground.add_child("right_icon_obj");
    // Places start at 1 here, because the settings button above holds place 0 of this column.
    const SideIcon awards = add_side_icon(right, kColumnX, 1, "icon_trophy", ACTION(hub, pop_upjuk_show));
    caption(awards, "업적");
    hub.pop_upjuk_alarm = add_notice_dot(awards.face.object());
    hub.jewel_ads_txt = caption(add_side_icon(right, kColumnX, 2, "icon_daily", ACTION(hub, pop_ads_jewel_show)));
    hub.jewel_ads_txt->set_text("0/6");
    add_auto_tap(scene, right);
}

}  // namespace pier
