// The "this becomes that" offer with which the whole house and the signboard are upgraded, stage by stage.
#pragma once

#include <string>
#include <string_view>

#include "core/big_int.h"
#include "engine/graphics/sprite_list.h"
#include "engine/object.h"

namespace pier {

class Image;
class Text;

struct StageOffer : SpriteList {
    Handle<Object> offer_obj, finished_obj;  // the second takes the place of the first at the last stage
    Handle<Image> remodel_1_img, remodel_2_img;
    Handle<Text> build_nameTxt, bonus_txt, totalRemodelingPriceTxt;
    Handle<Image> totalRemodelBtn;
    BigInt total_remodeling_price_temp = 0;  // as last shown

    // The pictures are named `picture` followed by their stage.
    void offer_next_stage(const std::string& picture, int stage, std::string_view name_key, const BigInt& price);
    void show_last_stage();
};

}  // namespace pier
