// What the game asks of its two rewarded-advertisement networks. Every callback comes on the main thread, after the
// call that caused it has returned.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"

namespace pier {

class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    // Raised when the advertisement has closed, earned or not; and when showing it has failed.
    std::function<void()> on_closed;
    std::function<void(const std::string& error)> on_show_failed;

    // A destroyed advertisement answers no.
    virtual bool can_show() const = 0;
    virtual void show(std::function<void()> on_reward) = 0;
    virtual void destroy() = 0;
};

struct AdRequest {};

class PrimaryAdNetwork : public Component {
public:
    // Called exactly once, with an advertisement or with an error.
    using OnLoaded = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<std::string> error)>;

    virtual void initialise(std::function<void()> on_done) = 0;
    virtual void load(const std::string& ad_unit, const AdRequest& request, OnLoaded on_loaded) = 0;
};

enum class AdCompletion { Skipped, Completed, Unknown };

class FallbackAdListener : public Component {
public:
    virtual void OnInitializationComplete() {}
    virtual void OnInitializationFailed(int /*error*/, const std::string& /*message*/) {}
    virtual void OnAdLoaded(const std::string& placement) = 0;
    virtual void OnAdFailedToLoad(const std::string& placement, int error, const std::string& message) = 0;
    virtual void OnAdShowFailure(const std::string& placement, int error, const std::string& message) = 0;
    virtual void OnAdShowStart(const std::string& /*placement*/) {}
    virtual void OnAdShowClick(const std::string& /*placement*/) {}
    virtual void OnAdShowComplete(const std::string& placement, AdCompletion completion) = 0;
};

class FallbackAdNetwork : public Component {
public:
    virtual void initialise(const std::string& game_id, bool test_mode, Handle<FallbackAdListener> listener) = 0;
    virtual void load(const std::string& placement, Handle<FallbackAdListener> listener) = 0;
    virtual void show(const std::string& placement, Handle<FallbackAdListener> listener) = 0;
};

}  // namespace pier
