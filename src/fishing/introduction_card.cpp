/*
 * Fills the card with a friend's picture, name, earnings, gauge time and pearl bonus, all read
 * from GameVar except the picture, and hides it on request.
 */
#include "fishing/introduction_card.h"

#include <charconv>

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "core/numbers.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"

namespace pier {

void pop_introduce::set_sort(std::string_view f_n) {
    int slot = 0;
    // Text without a leading number leaves slot at 0, which the range test refuses, and the card
    // keeps its earlier contents.
    std::from_chars(f_n.data(), f_n.data() + f_n.size(), slot);
    if (slot < 1 || slot > std::ssize(ItemSprite)) return;

    face_img->set_sprite(ItemSprite[slot - 1]);
    base_name_txt->set_text(tr(GameVar.name[slot]));
    base_money_txt->set_text(tr("버는돈") + ": " + GameVar.GetGoldText(GameVar.GetFisherMoney(slot)));
    base_gage_time_txt->set_text(tr("낚시게이지") + ": " + format_number(GameVar.characterGageTimes[slot]) + tr("초"));
    base_pearl_txt->set_text(tr("진주획득량") + ": +" + std::to_string(GameVar.FisherBasePearl[slot]));
}

void pop_introduce::btn_close() {
    play("button");
    object().set_active(false);
}

}  // namespace pier
