/*
 * Stands in for the network, sound and desktop with answers that depend on the simulated clock,
 * the frame clock and the files in the clip folder. A network reply is fixed when the request is
 * made, so advancing the clock between polls does not change its date. Sounds end by comparing
 * times, with no update step.
 */
#include "playtest/simulated_services.h"

#include <limits>

#include "engine/defects.h"
#include "engine/frame_clock.h"
#include "platform/links.h"

namespace pier {
namespace {

class AnsweredRequest final : public HeadRequest {
public:
    explicit AnsweredRequest(HeadReply reply) : reply_(std::move(reply)) {}

    // Polls after the second return the same reply again.
    std::optional<HeadReply> poll() override { return polls_++ == 0 ? std::nullopt : std::optional(reply_); }

private:
    HeadReply reply_;
    int polls_ = 0;
};

}  // namespace

std::tm SimulatedClock::local_now() const {
    // Local time is UTC here, whatever time zone the machine is set to.
    const std::time_t seconds = now.whole_seconds();
    std::tm time{};
    gmtime_r(&seconds, &time);
    return time;
}

std::unique_ptr<HeadRequest> SimulatedNetwork::head(const std::string& /*url*/, float /*timeout_seconds*/) {
    ++requests;
    HeadReply reply{.ok = state != State::Offline};
    if (state == State::Offline) reply.error = "no connection";
    if (state == State::Online) reply.date = clock_.utc_now();
    return std::make_unique<AnsweredRequest>(reply);
}

RecordingAudio::RecordingAudio(const std::filesystem::path& folder) {
    for (const auto& file : std::filesystem::directory_iterator(folder)) clips_.insert(file.path().stem());
}

VoiceId RecordingAudio::play(std::string_view clip, const VoiceSettings& settings) {
    constexpr std::size_t kMostKept = 20'000;
    if (!clips_.contains(clip)) report_defect("missing sound " + std::string(clip));
    // At 20,000 entries the oldest 10,000 go, so the list holds 10,001 after this call.
    if (played_.size() == kMostKept) played_.erase(played_.begin(), played_.begin() + kMostKept / 2);
    played_.push_back({std::string(clip), settings});
    // An infinite end keeps a loop playing until stop() erases its entry.
    ends_[++last_] = settings.loop ? std::numeric_limits<double>::infinity() : frame_clock.real + 0.4;
    return last_;
}

bool RecordingAudio::is_playing(VoiceId voice) const {
    const auto end = ends_.find(voice);
    return end != ends_.end() && frame_clock.real < end->second;
}

void RecordingAudio::set_group_gain(AudioGroup group, float gain) {
    if (group == AudioGroup::Music) music_gain = gain;
}

bool RecordingDesktop::open_link(const std::string& url) {
    // A refused link is not recorded.
    if (!is_safe_link(url)) return false;
    links.push_back(url);
    return true;
}

}  // namespace pier
