// One playing of a clip on an OpenAL source, from a ready buffer or streamed from its file.
#pragma once

#include <array>
#include <optional>

#include "engine/services/audio_device.h"
#include "platform/sound_file.h"

namespace pier {

// Needs a current OpenAL context all its life. It is silent until the first set_paused(false).
class OpenAlVoice {
public:
    OpenAlVoice(unsigned buffer, const VoiceSettings& settings);
    OpenAlVoice(SoundFile stream, const VoiceSettings& settings);
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;
    ~OpenAlVoice();

    const VoiceSettings& settings() const { return settings_; }
    void apply(const VoiceSettings& settings, float group_gain);
    void set_paused(bool paused);
    bool has_ended() const;
    // Tops up a stream's queue.
    void refill();

private:
    static constexpr int kStreamBuffers = 6;

    void queue(unsigned buffer);
    int query(int property) const;

    VoiceSettings settings_;
    unsigned source_ = 0;
    std::optional<SoundFile> stream_;
    std::array<unsigned, kStreamBuffers> stream_buffers_{};
    bool more_to_stream_ = false;
};

}  // namespace pier
