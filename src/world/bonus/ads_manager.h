// The rewarded-advertisement service: one advertisement at a time, from the primary network or else the fallback.
#pragma once

#include "core/ads_type.h"
#include "world/bonus/ad_networks.h"

namespace pier {

class AdsManager : public FallbackAdListener {
public:
    Handle<PrimaryAdNetwork> primary;
    Handle<FallbackAdNetwork> fallback;
    std::string fallbackPlacementId;

    // How the window that asked for `fisher_skip` hears of its reward. It sets this before it asks.
    std::function<void(AdsType)> onRewardComplete;

    // Returns at once; the reward, if any, comes later. Does nothing while another advertisement is under way.
    void ShowRewarded(AdsType kind);
    // Grants the reward of `GameVar.ads_sort`.
    void GiveReward();

    void OnInitializationComplete() override;
    void OnInitializationFailed(int error, const std::string& message) override;
    void OnAdLoaded(const std::string& placement) override;
    void OnAdFailedToLoad(const std::string& placement, int error, const std::string& message) override;
    void OnAdShowFailure(const std::string& placement, int error, const std::string& message) override;
    void OnAdShowComplete(const std::string& placement, AdCompletion completion) override;

private:
    void on_create() override;
    void on_start() override { start_routine(start_networks()); }
    Routine start_networks();

    void OnPrimaryInitialized() { RequestPrimaryReward(); }
    void RequestPrimaryReward();
    void OnPrimaryLoaded(std::shared_ptr<RewardedAd> ad, const std::optional<std::string>& error);
    void OnPrimaryReward() { GiveReward(); }
    void OnPrimaryClosed();
    void OnPrimaryShowFailed(const std::string& error);

    void LoadFallbackAd() { fallback->load(fallbackPlacementId, this); }
    void TryFallback();
    void end_fallback_show();

    std::shared_ptr<RewardedAd> rewardedAd;
    bool fallbackReady = false;
    bool isShowingAd = false;
};

}  // namespace pier
