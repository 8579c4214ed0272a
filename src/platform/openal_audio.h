// The loudspeaker of the shipped game, on OpenAL Soft.
#pragma once

#include <AL/alc.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/services/audio_device.h"
#include "platform/openal_voice.h"

namespace pier {

// Plays FOLDER/CLIP.ogg. A short clip is decoded at its first playing and kept; a long one is streamed. Without a
// sound device nothing plays and nothing fails. Only one may exist at a time.
class OpenAlAudio final : public AudioDevice {
public:
    // Loopback mixes into memory, and only when `render` asks.
    enum class Output { Speakers, Loopback };
    static constexpr int kLoopbackRate = 44'100;

    explicit OpenAlAudio(std::filesystem::path folder, Output output = Output::Speakers);
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;
    ~OpenAlAudio() override;

    VoiceId play(std::string_view clip, const VoiceSettings& settings) override;
    void adjust(VoiceId voice, const VoiceSettings& settings) override;
    void stop(VoiceId voice) override;
    bool is_playing(VoiceId voice) const override;
    void set_group_gain(AudioGroup group, float gain) override;
    void set_paused(bool paused) override;
    void update() override;

    // The next mono samples of the loopback output.
    std::vector<float> render(int frames);

private:
    bool add_voice(VoiceId id, const std::string& clip, const VoiceSettings& settings);
    bool make_room();

    std::filesystem::path folder_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::map<std::string, unsigned> buffers_;  // 0 for a clip that cannot be played
    std::map<VoiceId, OpenAlVoice> voices_;
    std::array<float, 2> group_gains_{1, 1};
    VoiceId last_id_ = kNoVoice;
    bool paused_ = false;
};

}  // namespace pier
