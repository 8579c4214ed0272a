// The sound service: plays the game's effects by name.
#pragma once

#include <map>

#include "engine/audio_source.h"
#include "engine/event.h"
#include "engine/stage.h"

namespace pier {

class SoundManager : public Component {
public:
    // The one in use, else one on the stage, else a new one from the resources; null when all that fails.
    static SoundManager* GetInstance();

    // Each template is named for its sound and carries an AudioSource.
    std::vector<Template> NormalSoundList;
    // These step their pitch up and down between 1 and 3 from play to play.
    std::vector<Template> PitchSoundList;
    float IgnorePitchSoundInterval = 0.05f;
    float PitchAdd = 0.1f;

    // Gives the copy that plays, if any.
    Object* PlaySound(std::string_view s, bool loop);

    // A name that no sound bears is passed over in silence; the playtest tool listens here to catch it.
    Event<std::string_view> unknown_sound;

    // A music channel with a switch of its own. The game's tunes are played by the display instead.
    Handle<Object> BGM;
    std::string BGM_Name;
    bool OnSound() const { return OnOffValue; }
    void OnSound(bool on);
    // Starts the music with a fade-in; when some is playing already, stops that instead.
    void PlayBGM(std::string_view s);
    void StopBGM();
    Routine FadeInBGM();
    Routine FadeOutBGM();

private:
    struct PitchSoundInfo {
        double time;
        float pitch;
        bool increase;
    };

    void on_create() override { stage().keep_across_scenes(object()); }
    Object* play_pitched(const Template& sound, bool loop);
    AudioSource* music() const { return BGM ? BGM->get<AudioSource>() : nullptr; }

    static inline Handle<SoundManager> instance;
    std::map<std::string, PitchSoundInfo> useInfoContainer;
    bool OnOffValue = true;
};

// Removes a one-shot copy at the first half-second check after its sound has ended.
class SoundAutoDestruct : public Component {
    void on_enable() override { start_routine(CheckIfAlive()); }
    Routine CheckIfAlive();
};

// The music volume slider's end of the mixer.
class Slide : public Component {
public:
    void SetLevel_1(float sliderVal);
};

}  // namespace pier
