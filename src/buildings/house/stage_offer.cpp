/*
 * Fills the upgrade offer, or swaps it for the finished view once the last stage is reached.
 */
#include "buildings/house/stage_offer.h"

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"

namespace pier {

void StageOffer::offer_next_stage(const std::string& picture, int stage, std::string_view name_key,
                                  const BigInt& price) {
    offer_obj->set_active(true);
    finished_obj->set_active(false);
    // Kept so that a later purchase can charge the price shown here.
    total_remodeling_price_temp = price;
    remodel_1_img->set_sprite(GetSprite(picture + std::to_string(stage)));
    // Stage 5 with "fish_house_" shows "fish_house_5" turning into "fish_house_6", so a picture
    // must exist for stage + 1.
    remodel_2_img->set_sprite(GetSprite(picture + std::to_string(stage + 1)));
    build_nameTxt->set_text(tr(name_key));
    totalRemodelingPriceTxt->set_text(GameVar.GetGoldText(price));
    totalRemodelBtn->color = price_tint(GameVar.COIN >= price);
}

void StageOffer::show_last_stage() {
    offer_obj->set_active(false);
    finished_obj->set_active(true);
}

}  // namespace pier
