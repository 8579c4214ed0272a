/*
 * Holds at most one voice of the audio device: play stops the former voice first, and disabling or
 * destroying the component stops it too.
 */
#include "engine/audio_source.h"

#include "engine/services/services.h"

namespace pier {

AudioSource::~AudioSource() {
    stop();
}

void AudioSource::play() {
    stop();
    playing_ = services.audio->play(clip, voice);
}

void AudioSource::stop() {
    // Clearing the id makes a second stop do nothing.
    if (playing_ != kNoVoice) services.audio->stop(std::exchange(playing_, kNoVoice));
}

void AudioSource::apply() {
    services.audio->adjust(playing_, voice);
}

bool AudioSource::is_playing() const {
    return services.audio->is_playing(playing_);
}

void AudioSource::on_enable() {
    if (plays_when_enabled) play();
}

}  // namespace pier
