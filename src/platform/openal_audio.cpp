// The OpenAL device, the cache of clips and the set of voices.
#include "platform/openal_audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>

#include "engine/log.h"

namespace pier {
namespace {

// A clip of exactly this length is still kept; a longer one is opened anew for each playing.
constexpr double kLongestCachedSeconds = 5;
constexpr std::size_t kMostVoices = 64;

// Headphone processing would colour sounds that have no place in space.
constexpr ALCint kSpeakerAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
constexpr ALCint kLoopbackAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_MONO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          OpenAlAudio::kLoopbackRate,
                                          0};

}  // namespace

// Failure leaves `context_` null, which `play`, `render` and the destructor test; a device without
// a context is still closed at the end.
OpenAlAudio::OpenAlAudio(std::filesystem::path folder, Output output) : folder_(std::move(folder)) {
    const bool loopback = output == Output::Loopback;
    device_ = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device_) context_ = alcCreateContext(device_, loopback ? kLoopbackAttributes : kSpeakerAttributes);
    if (context_) {
        alcMakeContextCurrent(context_);
    } else {
        log_warning("No sound device: the game runs silently");
    }
}

OpenAlAudio::~OpenAlAudio() {
    if (context_) {
        // Voices go first: their destructors need the current context, and OpenAL refuses to
        // delete a buffer that a source still holds.
        voices_.clear();
        for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

// Ids rise even when a playing fails, so the map's order is the order of age, which `make_room`
// relies on.
VoiceId OpenAlAudio::play(std::string_view clip, const VoiceSettings& settings) {
    const VoiceId id = ++last_id_;
    if (!context_ || !make_room() || !add_voice(id, std::string(clip), settings)) return kNoVoice;
    // Until this call the source has OpenAL's default gain and pitch, so it comes before the
    // start.
    adjust(id, settings);
    // Starts the voice, or while paused leaves it in its initial state, from which the next
    // unpausing starts it.
    voices_.at(id).set_paused(paused_);
    return id;
}

// When all voices are taken, the oldest passing effect gives way.
bool OpenAlAudio::make_room() {
    // Ended voices count too until `update` removes them.
    if (voices_.size() < kMostVoices) return true;
    const auto oldest = std::ranges::find_if(voices_, [](const auto& entry) {
        return !entry.second.settings().loop && entry.second.settings().group == AudioGroup::Effects;
    });
    if (oldest == voices_.end()) return false;
    voices_.erase(oldest);
    return true;
}

bool OpenAlAudio::add_voice(VoiceId id, const std::string& clip, const VoiceSettings& settings) {
    if (!buffers_.contains(clip)) {
        const std::filesystem::path path = folder_ / (clip + ".ogg");
        SoundFile file(path);
        if (file.is_usable() && file.seconds() > kLongestCachedSeconds) {
            return voices_.try_emplace(id, std::move(file), settings).second;
        }
        // The entry is made as 0 and stays so when the file is unusable: later playings fail at
        // once, without another look at the disk or another warning.
        unsigned& buffer = buffers_[clip];
        if (file.is_usable()) {
            alGenBuffers(1, &buffer);
            file.fill(buffer, file.seconds(), false);
        } else {
            log_warning("Cannot play " + path.string());
        }
    }
    const unsigned buffer = buffers_.at(clip);
    return buffer != 0 && voices_.try_emplace(id, buffer, settings).second;
}

void OpenAlAudio::adjust(VoiceId voice, const VoiceSettings& settings) {
    const auto found = voices_.find(voice);
    if (found != voices_.end()) found->second.apply(settings, group_gains_[static_cast<int>(settings.group)]);
}

void OpenAlAudio::stop(VoiceId voice) {
    voices_.erase(voice);
}

bool OpenAlAudio::is_playing(VoiceId voice) const {
    const auto found = voices_.find(voice);
    return found != voices_.end() && !found->second.has_ended();
}

void OpenAlAudio::set_group_gain(AudioGroup group, float gain) {
    group_gains_[static_cast<int>(group)] = gain;
    // Hands each voice its own settings again, so that the new gain is multiplied in.
    for (auto& [id, voice] : voices_) adjust(id, voice.settings());
}

void OpenAlAudio::set_paused(bool paused) {
    paused_ = paused;
    for (auto& [id, voice] : voices_) voice.set_paused(paused);
}

void OpenAlAudio::update() {
    // `refill` would restart a stream that had run dry, pause or not.
    if (paused_) return;
    for (auto& [id, voice] : voices_) voice.refill();
    std::erase_if(voices_, [](const auto& entry) { return entry.second.has_ended(); });
}

std::vector<float> OpenAlAudio::render(int frames) {
    // Zeroed, so that it is silence without a context; mono makes one float a frame.
    std::vector<float> samples(frames);
    if (context_) alcRenderSamplesSOFT(device_, samples.data(), frames);
    return samples;
}

}  // namespace pier
