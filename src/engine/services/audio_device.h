// The loudspeaker: plays named clips as voices.
#pragma once

#include <cstdint>
#include <string_view>

namespace pier {

enum class AudioGroup { Effects, Music };

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    AudioGroup group = AudioGroup::Effects;
};

// Names one playing of a clip and is never reused. A voice that has ended, or kNoVoice, is ignored by every call.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts assets/audio/CLIP.ogg. Gives kNoVoice when there is no such clip or nothing to play it on.
    virtual VoiceId play(std::string_view clip, const VoiceSettings& settings) = 0;
    virtual void adjust(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual bool is_playing(VoiceId voice) const = 0;

    // A linear factor on every voice of the group, those playing included.
    virtual void set_group_gain(AudioGroup group, float gain) = 0;
    // Holds all voices while the application is paused.
    virtual void set_paused(bool paused) = 0;
    // Called once a frame, for streaming and for reclaiming ended voices.
    virtual void update() = 0;
};

}  // namespace pier
