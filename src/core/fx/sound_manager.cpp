/*
 * Finds sounds by name and plays each as a spawned copy under the manager. PlaySound searches a
 * plain and a pitched list, and both ways end in start(), which sets the looping and plays. For
 * pitched sounds, useInfoContainer remembers the time and pitch of the last play, from which the
 * next pitch follows. The music channel holds its one copy in BGM and fades it in by a routine.
 */
#include "core/fx/sound_manager.h"

#include <algorithm>

#include "core/game_var.h"
#include "engine/log.h"
#include "engine/services/services.h"

namespace pier {
namespace {

constexpr float kLowestPitch = 1;
constexpr float kHighestPitch = 3;

const Template* find_sound(const std::vector<Template>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Template::name);
    return found == list.end() ? nullptr : &*found;
}

Object* start(Object& copy, bool loop) {
    if (auto* source = copy.get<AudioSource>()) {
        source->voice.loop = loop;
        source->play();
    }
    // A looping copy gets no such component, as it has no end to wait for.
    if (!loop) copy.add<SoundAutoDestruct>();
    return &copy;
}

}  // namespace

SoundManager* SoundManager::GetInstance() {
    if (!instance) instance = find_first<SoundManager>();
    if (instance) return instance;
    if (const Template original = stage().resource("Prefabs/SoundManager")) {
        instance = spawn(original).get<SoundManager>();
    }
    if (!instance) log_error("SoundManager Instance Failed");
    return instance;
}

// A name in both lists plays both copies, and the pitched one is returned. With effects switched
// off, not even an unknown name is reported.
Object* SoundManager::PlaySound(std::string_view s, bool loop) {
    if (!GameVar.EFFECT_SOUND || s.empty()) return nullptr;
    const Template* plain = find_sound(NormalSoundList, s);
    const Template* pitched = find_sound(PitchSoundList, s);
    if (!plain && !pitched) unknown_sound.raise(s);
    Object* plain_copy = plain ? start(spawn(*plain, &object()), loop) : nullptr;
    Object* pitched_copy = pitched ? play_pitched(*pitched, loop) : nullptr;
    return pitched_copy ? pitched_copy : plain_copy;
}

Object* SoundManager::play_pitched(const Template& sound, bool loop) {
    // try_emplace leaves an existing entry untouched, so is_first holds only for the first play of
    // that name.
    const auto [entry, is_first] = useInfoContainer.try_emplace(sound.name);
    PitchSoundInfo& last = entry->second;
    // A play that comes too soon is skipped without renewing last.time, so a rapid series still
    // sounds once per interval.
    if (!is_first && game_time() < last.time + IgnorePitchSoundInterval) return nullptr;

    Object& copy = spawn(sound, &object());
    auto* source = copy.get<AudioSource>();
    if (is_first) {
        last.pitch = source ? source->voice.pitch : kLowestPitch;
        last.increase = true;
    } else {
        // The pitch turns round at the limits: with a step of 0.1, 2.95 would become 3.05, so it
        // is set to 2.9 and falls from then on.
        last.pitch += last.increase ? PitchAdd : -PitchAdd;
        if (last.pitch > kHighestPitch) {
            last.pitch = kHighestPitch - PitchAdd;
            last.increase = false;
        } else if (last.pitch < kLowestPitch) {
            last.pitch = kLowestPitch + PitchAdd;
            last.increase = true;
        }
    }
    last.time = game_time();
    if (source) source->voice.pitch = last.pitch;
    return start(copy, loop);
}

// The choice is kept even when no music is there to start or stop.
void SoundManager::OnSound(bool on) {
    OnOffValue = on;
    if (!music()) return;
    if (on) {
        start(*BGM, true);
    } else {
        music()->stop();
    }
}

// While BGM is set, a call only stops the music, so changing the tune takes a second call.
void SoundManager::PlayBGM(std::string_view s) {
    BGM_Name = s;
    if (BGM) return StopBGM();
    const Template* sound = find_sound(NormalSoundList, s);
    if (!sound) return;
    BGM = spawn(*sound, &object());
    if (music()) music()->voice.volume = 0;
    start(*BGM, true);
    start_routine(FadeInBGM());
}

void SoundManager::StopBGM() {
    if (music()) music()->stop();
    BGM = nullptr;
}

// Adds the frame's length at each step, about a second in all when every frame makes a step.
// music() is asked anew each time, so StopBGM, which clears BGM, also ends the fade.
Routine SoundManager::FadeInBGM() {
    while (AudioSource* source = music()) {
        source->voice.volume = std::min(source->voice.volume + frame_time(), 1.0f);
        source->apply();
        if (source->voice.volume == 1) break;
        co_await Seconds(0.01f);
    }
}

Routine SoundManager::FadeOutBGM() {
    co_await NextFrame();
}

// Waits before the first check, so a copy lives at least half a second; a sound of 0.7 s goes at
// the 1 s check.
Routine SoundAutoDestruct::CheckIfAlive() {
    const Handle<AudioSource> sound = object().get<AudioSource>();
    do {
        co_await Seconds(0.5f);
    } while (sound && sound->is_playing());
    object().destroy();
}

void Slide::SetLevel_1(float sliderVal) {
    // The level is 20 x log10(value) decibels, which is to say that the value itself is the gain.
    services.audio->set_group_gain(AudioGroup::Music, sliderVal);
}

}  // namespace pier
