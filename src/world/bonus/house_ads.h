// The game's own advertisements, which stand in for both networks: a card that counts down and then rewards.
#pragma once

#include <set>

#include "engine/object.h"
#include "world/bonus/ad_networks.h"

namespace pier {

class Image;
class Text;

class HouseAdCard : public Component {
public:
    static constexpr float kSeconds = 5;

    Handle<Text> countdown;
    Handle<Image> progress;

    // False when an advertisement is on show already. `on_end` hears whether it was watched to its end.
    bool show(std::function<void(bool watched)> on_end);
    void close_ad() { end(false); }

private:
    void step() override;
    void end(bool watched);

    std::function<void(bool)> on_end_;
    float watched_ = 0;
};

class HousePrimaryNetwork : public PrimaryAdNetwork {
public:
    Handle<HouseAdCard> card;

    void initialise(std::function<void()> on_done) override;
    void load(const std::string& ad_unit, const AdRequest& request, OnLoaded on_loaded) override;
};

class HouseFallbackNetwork : public FallbackAdNetwork {
public:
    Handle<HouseAdCard> card;

    void initialise(const std::string& game_id, bool test_mode, Handle<FallbackAdListener> listener) override;
    void load(const std::string& placement, Handle<FallbackAdListener> listener) override;
    void show(const std::string& placement, Handle<FallbackAdListener> listener) override;

private:
    void tell(Handle<FallbackAdListener> listener, float after, std::function<void(FallbackAdListener&)> news);

    std::set<std::string> loaded_;
};

}  // namespace pier
