// The small errands: the automatic tap, the permit, and every reward that waits to be claimed.
#include "playtest/bot/chores.h"

#include "core/game_var.h"
#include "fishing/touch_gather.h"
#include "ui/progress/achievements.h"
#include "world/bonus/daily_rewards.h"
#include "world/bonus/house_ads.h"

namespace pier::bot {

// Taps speed the workers up more than the fishers, so the freezer fills only without them.
void set_auto_tap(Player& player) {
    const bool is_on = player.hub->aTouchGather->is_auto_touching();
    if (is_on == is_stocking_up()) player.press(is_on ? "auto_touch_stop" : "auto_touch_start");
}

void ask_for_permit(Player& player) {
    if (GameVar.F_1 && !GameVar.FIRST_STRUCT_START) player.press("pop_3_show");
}

void claim_mission(Player& player) {
    if (GameVar.mission_completed && !GameVar.mission_rewarded) player.press("OnClickBoard");
}

void claim_achievements(Player& player) {
    const auto& list = player.hub->pop_upjuk->get_below<pop_upjuk>()->list;
    if (!upjuk_helper::HasRewardAvailable(list)) return;
    player.press("pop_upjuk_show");
    for (const pop_upjuk::Achievement& achievement : list) {
        if (achievement.is_claimable()) player.press("OnClickReceive " + achievement.id);
    }
}

void claim_daily_rubies(Player& player) {
    const DailyRewardManager& ladder = *DailyRewardManager::Instance;
    if (!ladder.CanClaim()) return;
    player.press("pop_ads_jewel_show");
    for (int step = ladder.CurrentStep(); step < ladder.maxStep(); ++step) {
        player.press("OnClickReward " + std::to_string(step));
    }
}

void watch_advertisements(Player& player) {
    if (!GameVar.FLOOR_1F || GameVar.ads_rubi_time > 0 || !player.hands.may_watch_advertisement()) return;
    player.open(kRubyPage);
    player.press("btn_ads");
    player.hands.wait(HouseAdCard::kSeconds);
}

}  // namespace pier::bot
