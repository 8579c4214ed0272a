/*
 * Plays both advertisement networks with a card inside the game, so that the manager's callbacks
 * run as they would for outside ones. Loads succeed after a short delay unless the unit or
 * placement name is empty. A loaded advertisement is good for one attempt to show, and the card
 * refuses a show while it is busy. When the card ends, by time or by being closed, it tells its
 * caller whether it was watched through.
 */
#include "world/bonus/house_ads.h"

#include "core/numbers.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"

namespace pier {
namespace {

constexpr float kLoadSeconds = 0.3f;
constexpr int kErrorCode = 1;

// Must be owned by a `shared_ptr`, as `load` makes it, because `show` calls `shared_from_this`.
class HouseAd final : public RewardedAd, public std::enable_shared_from_this<HouseAd> {
public:
    explicit HouseAd(HousePrimaryNetwork& network) : network_(network) {}

    bool can_show() const override { return is_fresh_ && network_; }
    void destroy() override { is_fresh_ = false; }

    void show(std::function<void()> on_reward) override {
        const auto self = shared_from_this();
        // Holding `self` keeps the advertisement alive until the card ends, even if its owner has
        // let go of it. The reward is given before the closing is reported, and an early close
        // reports only the closing.
        const auto on_end = [self, on_reward](bool watched) {
            if (watched) on_reward();
            if (self->on_closed) self->on_closed();
        };
        // The attempt uses up the advertisement even when the card refuses it. A spent one is
        // stopped by the first test and does not reach the card.
        if (std::exchange(is_fresh_, false) && network_->card->show(on_end)) return;
        network_->call_after(0, [self] {
            if (self->on_show_failed) self->on_show_failed("it is spent, or the screen is taken");
        });
    }

private:
    Handle<HousePrimaryNetwork> network_;
    bool is_fresh_ = true;
};

}  // namespace

bool HouseAdCard::show(std::function<void(bool)> on_end) {
    // The object's active state doubles as the busy sign. A refusal leaves the running show's
    // `on_end_` and time untouched.
    if (object().is_active()) return false;
    on_end_ = std::move(on_end);
    watched_ = 0;
    object().set_active(true);
    return true;
}

void HouseAdCard::step() {
    watched_ += real_frame_time();
    // Rounded up, so that 0 is not shown while time remains: after 1.2 seconds 3.8 are left, the
    // text says 4 and the bar stands at 0.24.
    countdown->set_text(std::to_string(ceil_to_int(kSeconds - watched_)));
    progress->fill = watched_ / kSeconds;
    if (watched_ >= kSeconds) end(true);
}

void HouseAdCard::end(bool watched) {
    object().set_active(false);
    // The card is hidden and the slot emptied before the handler runs. A handler that starts
    // another show then finds the card free, and its new `on_end_` is not wiped afterwards.
    std::exchange(on_end_, nullptr)(watched);
}

void HousePrimaryNetwork::initialise(std::function<void()> on_done) {
    call_after(0, std::move(on_done));
}

void HousePrimaryNetwork::load(const std::string& ad_unit, const AdRequest& /*request*/, OnLoaded on_loaded) {
    // The lambda copies the unit's name, since the caller's reference may not outlast the delay.
    call_after(kLoadSeconds, [=, this] {
        if (ad_unit.empty()) return on_loaded(nullptr, "no advertisement unit is set");
        on_loaded(std::make_shared<HouseAd>(*this), std::nullopt);
    });
}

void HouseFallbackNetwork::tell(Handle<FallbackAdListener> listener, float after,
                                std::function<void(FallbackAdListener&)> news) {
    call_after(after, [=] {
        // The listener may have gone during the delay, so the handle is tested at delivery and not
        // when the news is queued.
        if (listener) news(*listener);
    });
}

void HouseFallbackNetwork::initialise(const std::string& game_id, bool /*test_mode*/,
                                      Handle<FallbackAdListener> listener) {
    tell(listener, 0, [=](FallbackAdListener& to) {
        game_id.empty() ? to.OnInitializationFailed(kErrorCode, "no game is set") : to.OnInitializationComplete();
    });
}

void HouseFallbackNetwork::load(const std::string& placement, Handle<FallbackAdListener> listener) {
    tell(listener, kLoadSeconds, [=, this](FallbackAdListener& to) {
        if (placement.empty()) return to.OnAdFailedToLoad(placement, kErrorCode, "no placement is set");
        // Recorded before the listener hears of it, so that a listener may call `show` straight
        // from `OnAdLoaded`.
        loaded_.insert(placement);
        to.OnAdLoaded(placement);
    });
}

void HouseFallbackNetwork::show(const std::string& placement, Handle<FallbackAdListener> listener) {
    const auto on_end = [=](bool watched) {
        if (listener) listener->OnAdShowComplete(placement, watched ? AdCompletion::Completed : AdCompletion::Skipped);
    };
    // `erase` returns 1 for a loaded placement and takes it off the list. Even if the card then
    // refuses, the placement must be loaded again before the next show.
    const bool shown = loaded_.erase(placement) > 0 && card->show(on_end);
    tell(listener, 0, [=](FallbackAdListener& to) {
        shown ? to.OnAdShowStart(placement)
              : to.OnAdShowFailure(placement, kErrorCode, "not loaded, or the screen is taken");
    });
}

}  // namespace pier
