// The page on which a picture of today's stage points at a picture of the next.
#pragma once

#include "buildings/house/stage_offer.h"
#include "scene/kit/widgets.h"

namespace pier {

struct StagePagePlan {
    std::string title_key;
    std::string verb_key;
    Action buy;
    // What the page shows when there is nothing left to buy.
    std::string last_picture, last_name_key, last_text_key;
};

// Fills a column, and every field of `offer` but the bonus text. That belongs in the row which is returned.
Object& fill_stage_page(Object& column, StageOffer& offer, const StagePagePlan& plan);

}  // namespace pier
