/*
 * Answers a request with the primary network's loaded advertisement if it can show, or else with
 * the fallback's. `isShowingAd` goes up when a request is taken and turns others away while it is
 * up. The networks' callbacks drive the rest: a reward goes by the kind noted in
 * `GameVar.ads_sort`, and the end of a show asks for the next load. The fallback network is
 * initialised on creation, but its first load waits until two seconds after the primary one is
 * started.
 */
#include "world/bonus/ads_manager.h"

#include <fmt/core.h>

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "core/settings.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "ui/hud/ui_manager.h"

namespace pier {

void AdsManager::on_create() {
    fallback->initialise(settings.fallback_game_id, false, this);
}

Routine AdsManager::start_networks() {
    primary->initialise([this] { OnPrimaryInitialized(); });
    co_await Seconds(2);
    LoadFallbackAd();
}

void AdsManager::ShowRewarded(AdsType kind) {
    // Tests and raises the flag in one step. A request that is turned away returns before it can
    // overwrite `ads_sort`, which the reward of the running show has yet to read.
    if (std::exchange(isShowingAd, true)) return;
    GameVar.ads_sort = kind;
    if (!rewardedAd || !rewardedAd->can_show()) return TryFallback();
    log_info("showing the primary advertisement");
    rewardedAd->show([this] { OnPrimaryReward(); });
}

// `fallbackReady` stays up during the show, and `end_fallback_show` lowers it. With nothing to
// show, the busy flag must come down here, since no callback will follow to lower it.
void AdsManager::TryFallback() {
    if (fallbackReady) {
        log_info("showing the fallback advertisement");
        fallback->show(fallbackPlacementId, this);
    } else {
        log_info("현재 재생 가능한 광고 없음");
        isShowingAd = false;
    }
}

void AdsManager::GiveReward() {
    if (GameVar.ads_sort == AdsType::rubi_ads) {
        play("success");
        GameVar.JEWEL += GameVar.inapp_store_ads_rubi;
        find_tagged<UIManager>("ui_manager")->SetJewel();
        toast(fmt::format("{0} {1}", tr("루비"), GameVar.inapp_store_ads_rubi));
        // Starts the cool-down that `AdsRubiTimer` counts down. Until it reaches 0, the store's
        // button asks for no advertisement.
        GameVar.ads_rubi_time = 10;
    } else if (GameVar.ads_sort == AdsType::fisher_skip && onRewardComplete) {
        // A copy: the handler clears the slot that holds it.
        const auto handler = onRewardComplete;
        handler(AdsType::fisher_skip);
    }
}

void AdsManager::RequestPrimaryReward() {
    primary->load(settings.primary_ad_unit_id, AdRequest{},
                  [this](auto ad, auto error) { OnPrimaryLoaded(ad, error); });
}

void AdsManager::OnPrimaryLoaded(std::shared_ptr<RewardedAd> ad, const std::optional<std::string>& error) {
    if (!ad || error) return log_warning("the primary advertisement did not load: " + error.value_or(""));
    rewardedAd = std::move(ad);
    log_info("the primary advertisement is loaded");
    rewardedAd->on_closed = [this] { OnPrimaryClosed(); };
    rewardedAd->on_show_failed = [this](const std::string& why) { OnPrimaryShowFailed(why); };
}

// An advertisement serves one show, so the spent one is given up and the next is requested at
// once. A failed show takes this path too.
void AdsManager::OnPrimaryClosed() {
    isShowingAd = false;
    rewardedAd->destroy();
    RequestPrimaryReward();
}

void AdsManager::OnPrimaryShowFailed(const std::string& error) {
    log_warning("the primary advertisement did not show: " + error);
    OnPrimaryClosed();
    TryFallback();
}

void AdsManager::OnInitializationComplete() {
    log_info("the fallback advertisement network is ready");
}

void AdsManager::OnInitializationFailed(int /*error*/, const std::string& message) {
    log_warning("the fallback advertisement network did not start: " + message);
}

void AdsManager::OnAdLoaded(const std::string& placement) {
    // News of another placement must not mark this one as ready to show.
    if (placement != fallbackPlacementId) return;
    fallbackReady = true;
    log_info("the fallback advertisement is loaded");
}

void AdsManager::OnAdFailedToLoad(const std::string& /*placement*/, int /*error*/, const std::string& message) {
    fallbackReady = false;
    isShowingAd = false;
    log_warning("the fallback advertisement did not load: " + message);
}

void AdsManager::OnAdShowFailure(const std::string& /*placement*/, int /*error*/, const std::string& /*message*/) {
    end_fallback_show();
}

void AdsManager::OnAdShowComplete(const std::string& /*placement*/, AdCompletion completion) {
    // A skipped show earns nothing, but it still goes on to load the next one.
    if (completion == AdCompletion::Completed) GiveReward();
    end_fallback_show();
}

void AdsManager::end_fallback_show() {
    isShowingAd = false;
    fallbackReady = false;
    LoadFallbackAd();
}

}  // namespace pier
