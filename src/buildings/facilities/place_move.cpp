/*
 * Sells the move to the next place, one step at a time up to the third. RefreshBGUI shows the
 * place on offer, a click asks for confirmation, and move_to then takes the rubies, raises the
 * pearl chance and changes the backdrop. GameVar.BG_PLACE drives it all: the offer is the place
 * after it.
 */
#include "buildings/facilities/place_move.h"

#include <fmt/format.h>

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "core/numbers.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/widgets/button.h"
#include "ui/dialogs/yes_no_dialog.h"
#include "ui/hud/ui_manager.h"
#include "world/camera/camera_controller.h"
#include "world/sea/backdrop.h"

namespace pier {
namespace {

constexpr int kLastPlace = 3;

// Text keys.
struct Destination {
    // arrival may be left empty, as it is for place 2; the move then shows no toast.
    std::string_view title, effect, question, arrival = {};
};

const Destination& destination(int place) {
    static constexpr Destination kDestinations[] = {
        {"정겨운 시골", "마음이 편안해져 모든 낚시꾼의 진주낚을 확률이", "비용을 지불하고 이동하겠습니까?"},
        {"위험한 화산", "마음이 조급해져 모든 낚시꾼의 진주낚을 확률이", "비용을 지불하고 가동하겠습니까?",
         "장소 이동!"},
    };
    // Place 1 is the start and has no entry, so place must be 2 or 3.
    return kDestinations[place - 2];
}

}  // namespace

void pop_3_bg::RefreshBGUI() {
    if (GameVar.BG_PLACE < 1) return;
    const bool can_move = GameVar.BG_PLACE < kLastPlace;
    // At place 1 the panel offers place 2. At place 3 nothing is left to offer, so it goes on
    // showing 3 with the arrival mark in place of the button.
    const int shown = can_move ? GameVar.BG_PLACE + 1 : kLastPlace;
    titleTxt->set_text(tr(destination(shown).title));
    bgImage->set_sprite(GetSprite(fmt::format("bg_wide_{}", shown)));
    descTxt->set_text(fmt::format("{} {}% {}", tr(destination(shown).effect),
                                  format_number(GameVar.BG_CHANGE_PLUS_RATE * 100), tr("증가한다")));
    upgradeBtn->object().set_active(can_move);
    arrivedMark->set_active(!can_move);
    if (!can_move) return;
    priceTxt->set_text(price_of(shown).to_string());
    upgradeBtn->object().get<Image>()->color = price_tint(GameVar.JEWEL >= price_of(shown));
}

void pop_3_bg::OnClickUpgradeBG() {
    if (GameVar.BG_PLACE < 1 || GameVar.BG_PLACE >= kLastPlace) return;
    const int place = GameVar.BG_PLACE + 1;
    popup->Open(tr("장소 이동"), rubiIcon, price_of(place), tr(destination(place).question),
                [this, place] { move_to(place); });
}

void pop_3_bg::move_to(int place) {
    if (GameVar.JEWEL < price_of(place)) return refuse("루비가 부족합니다");
    play("bg_change");
    if (!destination(place).arrival.empty()) toast(tr(destination(place).arrival));
    GameVar.JEWEL -= price_of(place);
    aUIManager->SetJewel();
    GameVar.BG_PLACE = place;
    GameVar.GLOBAL_PEARL_CHANCE_BONUS += GameVar.BG_CHANGE_PLUS_RATE;
    afish_obj->change_bg();
    cam->MoveToPosition(-450, 700, 1);
    aUIManager->pop_all_x_2();
}

}  // namespace pier
