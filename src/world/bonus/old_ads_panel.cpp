/*
 * Spends the loaded flag on each show, so one load serves one show, and asks for another load when
 * that show completes or fails.
 */
#include "world/bonus/old_ads_panel.h"

#include "core/text/localization.h"
#include "engine/graphics/text.h"

namespace pier {

void LegacyAdsReward::show() {
    if (std::exchange(is_loaded_, false)) network->show(placement_id, this);
}

void pop_ads::on_enable() {
    for (Text* timer : timers) timer->set_text(tr("광고보기"));
}

void pop_ads::btn_ads(int number) {
    if (number == 1) ads->show();
}

}  // namespace pier
