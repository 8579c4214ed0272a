// Time as the frames count it. Game time follows the time scale; real time does not.
#pragma once

#include <cstdint>

namespace pier {

struct FrameClock {
    float scale = 1;
    float frame = 0;
    float real_frame = 0;
    float smooth_frame = 0;
    double game = 0;
    double real = 0;
    std::int64_t frames = 0;

    void advance(float real_seconds) {
        constexpr float kSmoothing = 0.2f;
        real_frame = real_seconds;
        frame = real_seconds * scale;
        smooth_frame = frames == 0 ? frame : smooth_frame + (frame - smooth_frame) * kSmoothing;
        game += frame;
        real += real_frame;
        ++frames;
    }
};

// Advanced by the engine; everything else reads it through the functions below.
inline FrameClock frame_clock;

inline constexpr float kPhysicsStep = 0.02f;

inline float frame_time() {
    return frame_clock.frame;
}

inline float real_frame_time() {
    return frame_clock.real_frame;
}

inline float smooth_frame_time() {
    return frame_clock.smooth_frame;
}

// Seconds of game time since the program started.
inline double game_time() {
    return frame_clock.game;
}

inline std::int64_t frame_count() {
    return frame_clock.frames;
}

inline void set_time_scale(float scale) {
    frame_clock.scale = scale;
}

}  // namespace pier
