// A component that plays one clip at a time.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/services/audio_device.h"

namespace pier {

class AudioSource : public Component {
public:
    ~AudioSource() override;

    std::string clip;
    // Call `apply` to let a change reach the clip that is playing.
    VoiceSettings voice;
    bool plays_when_enabled = false;

    void play();
    void stop();
    void apply();
    bool is_playing() const;

private:
    void on_enable() override;
    void on_disable() override { stop(); }

    VoiceId playing_ = kNoVoice;
};

}  // namespace pier
