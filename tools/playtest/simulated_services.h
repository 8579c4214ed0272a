// The services that a playtest puts in place of the real ones: clocks that follow the frames, and recorders.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/services/services.h"

namespace pier {

class SimulatedClock final : public WallClock {
public:
    // A Monday, at noon in Korea.
    UtcTime now = UtcTime::from_seconds(1'767'582'000);

    void advance(double seconds) { now.ticks += static_cast<std::int64_t>(seconds * UtcTime::kTicksPerSecond + 0.5); }
    UtcTime utc_now() const override { return now; }
    std::tm local_now() const override;
};

// Answers each request with the simulated time, on its second poll.
class SimulatedNetwork final : public Network {
public:
    enum class State { Online, NoDate, Offline };

    explicit SimulatedNetwork(const WallClock& clock) : clock_(clock) {}

    State state = State::Online;
    int requests = 0;

    std::unique_ptr<HeadRequest> head(const std::string& url, float timeout_seconds) override;
    bool is_reachable() const override { return state != State::Offline; }

private:
    const WallClock& clock_;
};

// Notes what is played. A clip that is not among the assets is a defect. Every clip lasts 0.4 s, unless it loops.
class RecordingAudio final : public AudioDevice {
public:
    struct Played {
        std::string clip;
        VoiceSettings settings;
    };

    explicit RecordingAudio(const std::filesystem::path& folder);

    // The latest thousands, since the last call.
    std::vector<Played> take_played() { return std::exchange(played_, {}); }
    float music_gain = 1;

    VoiceId play(std::string_view clip, const VoiceSettings& settings) override;
    void adjust(VoiceId, const VoiceSettings&) override {}
    void stop(VoiceId voice) override { ends_.erase(voice); }
    bool is_playing(VoiceId voice) const override;
    void set_group_gain(AudioGroup group, float gain) override;
    void set_paused(bool) override {}
    void update() override {}

private:
    std::set<std::string, std::less<>> clips_;
    std::vector<Played> played_;
    std::map<VoiceId, double> ends_;
    VoiceId last_ = kNoVoice;
};

class RecordingDesktop final : public Desktop {
public:
    std::string device_language = "English";
    std::vector<std::string> links;

    bool open_link(const std::string& url) override;
    std::string language() const override { return device_language; }
    void keep_screen_awake(bool) override {}
};

}  // namespace pier
