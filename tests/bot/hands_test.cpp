// The limits that keep the bot's play human.
#include "playtest/bot/hands.h"

#include <gmock/gmock.h>

#include "playtest/bot/player.h"
#include "playtest/saves.h"
#include "support/game_test.h"

namespace pier::bot {
namespace {

// Matches a callable that throws a runtime_error with the reason somewhere in its message.
auto fails_with(const char* reason) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason));
}

class BotHands : public GameTest {
protected:
    void SetUp() override {
        given_stage(game, "middle");
        game.watches_texts = false;
        player.start_game();
    }

    void tap(int times, double pause) {
        for (int i = 0; i < times; ++i) {
            hands.tap({320, 520});
            hands.wait(pause);
        }
    }

    void watch_advertisement() {
        player.open(kRubyPage);
        player.press("btn_ads");
        hands.wait(20);
    }

    // Must stay above the player, which is built on it.
    Hands hands{game};
    Player player{hands};
};

TEST_F(BotHands, AnEighthInputWithinASecondIsRefused) {
    // The two pauses lie a sixtieth of a second apart, on either side of the limit: thirty taps
    // pass at the longer one, and eight at the shorter are refused.
    tap(30, 7.0 / 60);
    EXPECT_THAT([&] { tap(8, 6.0 / 60); }, fails_with("quicker than a hand"));
}

TEST_F(BotHands, TheTwentyFirstAdvertisementMustWaitADay) {
    for (int i = 0; i < 20; ++i) watch_advertisement();
    EXPECT_THAT([&] { watch_advertisement(); }, fails_with("too many advertisements"));
    // After 23 hours the limit still holds, and one more hour lifts it, so it looks back over a
    // day.
    hands.leave_for(23 * 3600);
    EXPECT_FALSE(hands.may_watch_advertisement());
    game.away(3600);
    EXPECT_TRUE(hands.may_watch_advertisement());
}

}  // namespace
}  // namespace pier::bot
