// An older advertisement panel with a placement of its own. It grants nothing, and no button of the game offers it.
#pragma once

#include <vector>

#include "world/bonus/ad_networks.h"

namespace pier {

class Text;

class LegacyAdsReward : public FallbackAdListener {
public:
    Handle<FallbackAdNetwork> network;
    std::string placement_id;

    // Does nothing until the placement has loaded.
    void show();

    void OnAdLoaded(const std::string& placement) override { is_loaded_ |= placement == placement_id; }
    void OnAdFailedToLoad(const std::string&, int, const std::string&) override { is_loaded_ = false; }
    void OnAdShowFailure(const std::string&, int, const std::string&) override { load(); }
    void OnAdShowComplete(const std::string&, AdCompletion) override { load(); }

private:
    void on_start() override { call_after(2, &LegacyAdsReward::load); }
    void load() { network->load(placement_id, this); }

    bool is_loaded_ = false;
};

class pop_ads : public Component {
public:
    Handle<LegacyAdsReward> ads;
    std::vector<Handle<Text>> timers;

    // Only the first of the four buttons, counted from 1, does anything.
    void btn_ads(int number);

private:
    void on_enable() override;
};

// The panel's twin, which does nothing.
class AdsPop : public Component {};

}  // namespace pier
