// A voice's source and its queue of streamed buffers.
#include "platform/openal_voice.h"

#include <AL/al.h>

#include <algorithm>

namespace pier {
namespace {

// With six buffers the queue outlasts any slow frame.
constexpr double kStreamBufferSeconds = 0.25;
constexpr float kLowestPitch = 0.01f;

}  // namespace

OpenAlVoice::OpenAlVoice(unsigned buffer, const VoiceSettings& settings) : settings_(settings) {
    alGenSources(1, &source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
}

OpenAlVoice::OpenAlVoice(SoundFile stream, const VoiceSettings& settings)
    : settings_(settings), stream_(std::move(stream)) {
    alGenSources(1, &source_);
    alGenBuffers(kStreamBuffers, stream_buffers_.data());
    for (const unsigned buffer : stream_buffers_) queue(buffer);
}

OpenAlVoice::~OpenAlVoice() {
    alDeleteSources(1, &source_);
    if (stream_) alDeleteBuffers(kStreamBuffers, stream_buffers_.data());
}

void OpenAlVoice::apply(const VoiceSettings& settings, float group_gain) {
    settings_ = settings;
    alSourcef(source_, AL_GAIN, std::max(0.0f, settings.volume * group_gain));
    alSourcef(source_, AL_PITCH, std::max(kLowestPitch, settings.pitch));
    // A stream loops by going round in its file.
    alSourcei(source_, AL_LOOPING, settings.loop && !stream_);
}

void OpenAlVoice::set_paused(bool paused) {
    const int state = query(AL_SOURCE_STATE);
    if (paused) {
        alSourcePause(source_);
    } else if (state == AL_INITIAL || state == AL_PAUSED) {
        alSourcePlay(source_);
    }
}

bool OpenAlVoice::has_ended() const {
    return !more_to_stream_ && query(AL_SOURCE_STATE) == AL_STOPPED;
}

void OpenAlVoice::refill() {
    if (!stream_) return;
    // A source that ran dry has stopped. Read the state first: then all of its buffers are sure to be counted below.
    const bool ran_dry = query(AL_SOURCE_STATE) == AL_STOPPED;
    for (int played = query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        queue(buffer);
    }
    if (ran_dry && query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
}

void OpenAlVoice::queue(unsigned buffer) {
    more_to_stream_ = stream_->fill(buffer, kStreamBufferSeconds, settings_.loop);
    if (more_to_stream_) alSourceQueueBuffers(source_, 1, &buffer);
}

int OpenAlVoice::query(int property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

}  // namespace pier
