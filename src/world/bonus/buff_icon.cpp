// The buff icons' status text and rocking.
#include "world/bonus/buff_icon.h"

#include "core/text/localization.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"

namespace pier {

void ads_icon::on_start() {
    refresh();
    ensure_every(1, 1, &ads_icon::refresh);
}

void ads_icon::refresh() {
    timeTxt->set_text(tr("활성"));
    timeTxt->color = activeColor;
}

void ads_icon::pose() {
    // The angle comes from the clock, not from the last frame, so the swing between -10 and 10
    // keeps its pace at any frame rate.
    icon->object().rotation = 10 * static_cast<float>(std::sin(6 * game_time()));
}

}  // namespace pier
