/*
 * Passes the bot's inputs on to the game, and throws std::runtime_error when the play is too quick
 * for a person or something goes wrong in the game. Touches and typing all run through perform,
 * which counts the input before it is made, notices an advertisement that it opened, and then
 * looks back for trouble. A wait is not counted as input, but is looked back on too. launch has to
 * come before the first input, because it finds the card that perform examines.
 */
#include "playtest/bot/hands.h"

#include <cmath>
#include <stdexcept>

#include "engine/defects.h"
#include "world/bonus/house_ads.h"

namespace pier::bot {
namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

}  // namespace

void Hands::tap(Vec2 point) {
    perform([&] { game_.tap(point); });
}

void Hands::drag(Vec2 from, Vec2 to) {
    perform([&] { game_.drag(from, to); });
}

void Hands::pinch(float pixels) {
    perform([&] { game_.pinch(pixels); });
}

void Hands::type(const std::string& text) {
    perform([&] { game_.type(text); });
}

void Hands::wait(double seconds) {
    game_.wait(seconds);
    look_back();
}

void Hands::launch() {
    game_.launch();
    advertisement_card_ = stage().root().get_below<HouseAdCard>();
}

void Hands::leave_for(double seconds) {
    // Must be read before the game quits, since the frame clock counts only while it runs.
    seconds_before_launch_ = seconds_played();
    game_.quit();
    game_.away(seconds);
}

bool Hands::may_watch_advertisement() const {
    // The queue keeps the latest 20, so its front is the twentieth last. Another is allowed once
    // that one is over 24 hours old by the game's clock, which also runs while the bot is away.
    return latest_advertisements_.size() < kMostAdvertisementsADay ||
           game_.clock.now.seconds_since(latest_advertisements_.front()) > kDay;
}

void Hands::perform(const std::function<void()>& input) {
    count_input();
    const bool was_advertising = advertisement_card_->object().is_active();
    input();
    if (!was_advertising && advertisement_card_->object().is_active()) count_advertisement();
    look_back();
}

void Hands::count_input() {
    const double now = seconds_played();
    // Counts seconds with input, not inputs: taps at 12.1, 12.6 and 13.0 make two busy seconds.
    if (latest_inputs_.empty() || std::floor(latest_inputs_.back()) != std::floor(now)) ++busy_seconds_;
    if (now > kHour && busy_seconds_ > kLargestBusyShare * now) throw std::runtime_error("the bot hardly ever rests");

    if (latest_inputs_.size() == kMostInputsASecond) {
        // The front is the seventh last input, so an eighth within the same second throws.
        if (now - latest_inputs_.front() < 1) throw std::runtime_error("the bot is quicker than a hand");
        latest_inputs_.pop_front();
    }
    latest_inputs_.push_back(now);
}

void Hands::count_advertisement() {
    if (!may_watch_advertisement()) throw std::runtime_error("the bot watches too many advertisements");
    latest_advertisements_.push_back(game_.clock.now);
    if (latest_advertisements_.size() > kMostAdvertisementsADay) latest_advertisements_.pop_front();
}

void Hands::look_back() {
    if (!game_.is_running()) throw std::runtime_error("the game quit by itself");
    if (const auto defects = take_defects(); !defects.empty()) throw std::runtime_error(defects.front());
    on_time_passed();
}

}  // namespace pier::bot
