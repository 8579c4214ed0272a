// The two cards that celebrate something new: a friend on the crew, and a hat.
#include "fishing/fisher_detail.h"
#include "fishing/introduction_card.h"
#include "scene/builders.h"
#include "scene/kit/rewards.h"
#include "scene/kit/windows.h"
#include "scene/windows/level_flash.h"
#include "ui/hud/ui_manager.h"

namespace pier {

// Builds two prompt windows of the same shape: a large picture, the facts below it and a single
// button that calls the card's script. The builders create the widgets and lists of sprites and
// store them in the script's fields, leaving the names and figures to be filled in later. Only the
// introduction registers its root with the UIManager, which must therefore be in the scene before
// it is built.
void build_introduction_card(GameScene& scene) {
    const Window window = add_window(scene, {"pop_introduce", "새로운 동료!", {480, 640}, {}, kPromptOrder});
    window.frame.position.y = -50;  // under the toast that comes with it
    scene.the<UIManager>().pop_introduce = window.root;
    auto& card = window.root.add<pop_introduce>();
    // Numbering starts at 1 because slot 0 is the main character, who is never introduced. The
    // index is therefore one less than the fisher's slot: fisher 1 is ItemSprite[0].
    card.ItemSprite = numbered_sprites("fisher_figure_", 1, kFisherCount - 1);
    card.face_img = add_showcase(window.body, "", {kFill, 266});
    card.base_name_txt = add_label(window.body, {kFill, 42}, centred(32));

    Object& facts = add_column(window.body, kFillBoth, {.gap = 2, .padding = {48, 8}});
    wear_skin(facts, "ui_inset");
    card.base_money_txt = add_amount(facts, "icon_coin", {kFill, 38}, flush_left(23));
    card.base_gage_time_txt = add_amount(facts, "icon_clock", {kFill, 38}, flush_left(23));
    card.base_pearl_txt = add_amount(facts, "icon_pearl", {kFill, 38}, flush_left(23));
    add_text_button(window.body, "잘 부탁해!", kAnswerSize, ACTION(card, btn_close));
}

void build_hat_card(GameScene& scene) {
    const Window window = add_window(scene, {"pop_get", "새 모자!", {460, 500}, {}, kPromptOrder});
    auto& card = window.root.add<pop_Get>();
    // The first picture is hat_icon_2, so the index into hatSprites is the number of the icon less
    // 2.
    card.hatSprites = numbered_sprites("hat_icon_", 2, 5);
    card.hatImg = add_showcase(window.body, "", {kFill, 210});
    card.hatNameTxt = add_label(window.body, kFillBoth, centred(26));

    Object& bonus = add_row(window.body, {kFill, 58}, {.gap = 8, .padding = {20, 4}});
    wear_skin(bonus, "ui_inset");
    add_caption(bonus, "버는돈", {120, 40}, flush_right(22, kFadedInk));
    card.hatBonusTxt = add_amount(bonus, "icon_coin", {220, 40}, flush_left(24));
    add_text_button(window.body, "확인", kAnswerSize, ACTION(card, OnClickClose));
}

}  // namespace pier
