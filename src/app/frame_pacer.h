// Holds the game to 60 frames a second, sleeping in between.
#pragma once

#include <chrono>
#include <thread>

namespace pier {

class FramePacer {
public:
    static constexpr int kFramesPerSecond = 60;

    // Sleeps until the next frame is due and gives its length. That is always a whole number of sixtieths, with the
    // remainder carried over: the game's short waits then take the same time as in a playtest, whatever the jitter.
    float wait_for_frame() {
        std::this_thread::sleep_until(last_ + kFrame - kSlack);
        const auto frames = (Clock::now() - last_ + kSlack) / kFrame;
        last_ += frames * kFrame;
        return static_cast<float>(frames) / kFramesPerSecond;
    }

    // Forgets the time that has passed since the last frame.
    void restart() { last_ = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / kFramesPerSecond};
    // Waking a little early lets a display that refreshes at this rate set the beat.
    static constexpr std::chrono::milliseconds kSlack{2};

    Clock::time_point last_ = Clock::now();
};

}  // namespace pier
