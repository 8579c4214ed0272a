// What a Tween refers to: one stretch of animation, with its delay and its loops.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/tween.h"

namespace pier {

struct Track {
    // Called when the track first runs: reads the starting value and gives the function that shows a progress.
    using Begin = std::function<std::function<void(float)>()>;

    struct Part {
        float start;
        std::shared_ptr<Track> track;
    };

    Handle<Object> target;
    std::optional<LifeSign> owner;
    float seconds = 0;
    Begin begin;
    std::vector<Part> parts;  // a sequence has these in place of `begin`
    float last_appended_start = 0;

    Ease ease = Ease::OutQuad;
    bool applies_own_ease = false;  // `show` is given the plain progress
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool unscaled = false;
    std::function<void()> on_complete;

    double elapsed = 0;
    bool is_part = false;
    bool is_over = false;

    bool can_run() const { return !is_over && target && (!owner || owner->is_alive()); }
    float total_seconds() const;
    // Shows the track as it is that long after its start, and completes it when the time is up.
    void seek(double time);

private:
    void show_moment(float moment);
    void rewind();

    std::function<void(float)> show_;
    std::int64_t round_ = 0;
    float moment_ = 0;
};

// Starts a track that is not a sequence.
std::shared_ptr<Track> start_track(Object& target, float seconds, Track::Begin begin);

}  // namespace pier
