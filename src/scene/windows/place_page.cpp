// The place move's page of the construction window.
#include "buildings/facilities/place_move.h"
#include "scene/builders.h"
#include "scene/kit/widgets.h"
#include "scene/windows/construction_window.h"
#include "ui/dialogs/yes_no_dialog.h"
#include "ui/hud/ui_manager.h"
#include "world/camera/camera_controller.h"
#include "world/sea/backdrop.h"

namespace pier {

// Fills page 4 of the construction window. The script sits on the page itself, and the widgets
// below hand it their handles as they are made.
void build_place_page(GameScene& scene) {
    Object& page = construction_page(scene, 4);
    auto& script = page.add<pop_3_bg>();
    scene.link(script.aUIManager);
    scene.link(script.cam);
    scene.link(script.afish_obj);
    scene.link(script.popup);
    script.rubiIcon = "icon_ruby";
    script.list_sprites("bg_wide_", 3, "place_thumb_");

    Object& card = add_column(page, kFillBoth, {.gap = 8, .padding = {20, 12, 20, 20}});
    wear_skin(card, "ui_card");
    script.titleTxt = add_label(card, {kFill, 42}, centred(30));
    // No sprite is named here; the script holds the handle through which a picture is set.
    script.bgImage = add_picture(card, "", kFillBoth);

    constexpr Vec2 kButtonSize{168, 84};
    Object& foot = add_row(card, {kFill, 96}, {.gap = 12});
    // The effect takes what the row has left. With the 168 wide button, the 88 wide stamp and two
    // gaps of 12 in place, that is the row's width less 280.
    Object& effect = add_row(foot, kFillBoth, {.gap = 10, .padding = {12, 6}});
    wear_skin(effect, "ui_inset");
    add_picture(effect, "icon_pearl", {48, 48});
    script.descTxt = add_label(effect, kFillBoth, flush_left(20));

    const PriceButton move =
        add_price_button(foot, "이사하기", "icon_ruby", kButtonSize, ACTION(script, OnClickUpgradeBG));
    // The price button hands back its face as an image, so the Button part is fetched from the
    // object that carries it.
    script.upgradeBtn = move.face.object().get<Button>();
    script.priceTxt = move.price;
    script.arrivedMark = add_picture(foot, "stamp_done", {88, 88}).object();
}

}  // namespace pier
