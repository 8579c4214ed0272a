/*
 * Keeps started tracks in one list and moves them along with the frame's time. run_tweens seeks
 * each track that stands alone; seek turns the time into a round and a moment within it, and
 * show_moment hands that moment to the track's setter or on to its parts. The Tween methods write
 * into the shared Track and return a handle to the same one. A kill only clears the target, and
 * the next run_tweens drops the track from the list.
 */
#include "engine/tween.h"

#include <algorithm>
#include <limits>

#include "engine/tween_track.h"

namespace pier {
namespace {

// Summed frame times carry rounding errors, so an end or a part's start missed by a hair counts as
// reached.
constexpr double kTolerance = 1e-5;

// Shares ownership, so a tween goes on when its caller drops the handle.
std::vector<std::shared_ptr<Track>> running;

}  // namespace

// Delay 1, seconds 2 and 3 loops give 7: the delay counts once, not per loop.
float Track::total_seconds() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + seconds * static_cast<float>(loops);
}

void Track::seek(double time) {
    if (time < delay || !can_run()) return;
    // A track without length is up at once, which also keeps the division below from dividing by
    // zero.
    const bool is_up = time + kTolerance >= total_seconds() || seconds <= 0;
    const double played = time - delay;
    // With seconds 0.5, a played time of 0.7 is round 1 at 0.2; Yoyo mirrors odd rounds, so it
    // shows 0.3.
    const std::int64_t round = is_up ? std::max(loops - 1, 0) : static_cast<std::int64_t>(played / seconds);
    const auto moment_in = [&](std::int64_t which, float since) {
        return loop == Loop::Yoyo && which % 2 == 1 ? seconds - since : since;
    };
    // A frame can leap over the end of a round. The old round is finished first so that late parts
    // still reach their end and run their callbacks; Restart then goes back to 0.
    if (round > round_ && !parts.empty()) {
        show_moment(moment_in(round_, seconds));
        if (loop == Loop::Restart) show_moment(0);
    }
    round_ = round;
    show_moment(moment_in(round, is_up ? seconds : static_cast<float>(played - static_cast<double>(round) * seconds)));
    if (is_up && can_run()) {
        // Set before the callback, so is_active is already false inside it.
        is_over = true;
        if (on_complete) on_complete();
    }
}

void Track::show_moment(float moment) {
    if (begin) {
        // Kept through rewinds, so each loop starts from the value read at the first run.
        if (!show_) show_ = begin();
        const float progress = seconds > 0 ? moment / seconds : 1;
        show_(applies_own_ease ? progress : eased(ease, progress));
    } else if (moment >= moment_) {
        // Goes by index and asks can_run each time, because a part's callback may append to this
        // sequence or kill it.
        for (std::size_t i = 0; i < parts.size() && can_run(); ++i) {
            const double since = moment - parts[i].start;
            if (since + kTolerance >= 0) parts[i].track->seek(std::max(since, 0.0));
        }
    } else {
        // Going back, the latest part is undone first, so where two parts move one value the
        // earlier has the last word.
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            if (part->start > moment_ || moment >= part->start + part->track->total_seconds()) continue;
            part->track->rewind();
            // A part of no length is only rewound: seeking it would complete it and run its
            // callback.
            if (part->track->seconds > 0) part->track->seek(std::max(moment - part->start, part->track->delay));
        }
        // The loop skips a callback at the very start, as 0 >= 0 + 0; this readies it for the next
        // round.
        if (moment == 0) rewind();
    }
    moment_ = moment;
}

void Track::rewind() {
    is_over = false;
    for (Part& part : parts) part.track->rewind();
}

std::shared_ptr<Track> start_track(Object& target, float seconds, Track::Begin begin) {
    auto track = std::make_shared<Track>();
    track->target = target;
    track->seconds = seconds;
    track->begin = std::move(begin);
    return running.emplace_back(track);
}

Tween::Tween(std::shared_ptr<Track> track) : track_(std::move(track)) {}

Tween Tween::ease(Ease ease) const {
    track_->ease = ease;
    return *this;
}

Tween Tween::delay(float seconds) const {
    track_->delay = seconds;
    return *this;
}

Tween Tween::loops(int count, Loop loop) const {
    track_->loops = count;
    track_->loop = loop;
    return *this;
}

Tween Tween::unscaled() const {
    track_->unscaled = true;
    return *this;
}

Tween Tween::on_complete(std::function<void()> call) const {
    track_->on_complete = std::move(call);
    return *this;
}

Tween Tween::owned_by(const Mortal& owner) const {
    track_->owner = owner.life_sign();
    return *this;
}

Tween Tween::append(const Tween& part) const {
    track_->last_appended_start = track_->seconds;
    return join(part);
}

Tween Tween::join(const Tween& part) const {
    // run_tweens now leaves the part to this sequence. Its length is read below, so its delay and
    // loops must be set before it is joined.
    part.track_->is_part = true;
    track_->parts.push_back({track_->last_appended_start, part.track_});
    track_->seconds = std::max(track_->seconds, track_->last_appended_start + part.track_->total_seconds());
    return *this;
}

Tween Tween::wait(float seconds) const {
    track_->last_appended_start = track_->seconds;
    track_->seconds += seconds;
    return *this;
}

// The call is the completion of an empty sequence, which takes no time.
Tween Tween::call(std::function<void()> call) const {
    if (track_->target) append(sequence(*track_->target).on_complete(std::move(call)));
    return *this;
}

bool Tween::is_active() const {
    return track_ && track_->can_run();
}

void Tween::kill() const {
    if (track_) track_->target = nullptr;
}

Tween sequence(Object& target) {
    return Tween(start_track(target, 0, nullptr));
}

void kill_tweens(const Object& target) {
    for (auto& track : running) {
        if (!track->is_part && track->target == &target) track->target = nullptr;
    }
}

void run_tweens() {
    // The count is taken beforehand, so tweens started by a callback wait for the next run. They
    // may make the list grow, hence the index, and nothing is erased until the loop is done.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        Track& track = *running[i];
        if (track.is_part) continue;
        track.elapsed += track.unscaled ? real_frame_time() : frame_time();
        track.seek(track.elapsed);
    }
    std::erase_if(running, [](const auto& track) { return track->is_part || !track->can_run(); });
}

void clear_tweens() {
    running.clear();
}

}  // namespace pier
