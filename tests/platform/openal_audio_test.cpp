// What is heard, measured on the loopback device.
#include "platform/openal_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/temp_folder.h"

namespace pier {
namespace {

// Plays a generated 440 Hz tone through the loopback output and measures the samples that come
// back. listen() alternates updates with short renders, counts rising zero crossings for pitch and
// takes the peak for loudness, so that a test can compare figures before and after a change. Both
// tests run with a clip of one second and one of six.
constexpr int kRate = OpenAlAudio::kLoopbackRate;

// The parameter is the clip's length in seconds: a short clip is cached and a long one streamed.
class Audio : public testing::TestWithParam<int> {
protected:
    Audio() {
        SF_INFO info{.samplerate = kRate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
        SNDFILE* file = sf_open((folder.path() / "tone.ogg").c_str(), SFM_WRITE, &info);
        std::vector<double> second(kRate);
        for (int i = 0; i < kRate; ++i) second[i] = 0.5 * std::sin(2 * std::numbers::pi * 440 * i / kRate);
        // A second holds exactly 440 cycles, so repeating it, or looping the clip, makes no jump
        // in the wave.
        for (int i = 0; i < GetParam(); ++i) sf_write_double(file, second.data(), kRate);
        sf_close(file);
    }

    struct Heard {
        double hertz = 0;
        float peak = 0;  // of the second half, when any change of gain has settled
    };

    Heard listen(double seconds) {
        std::vector<float> samples;
        while (samples.size() < seconds * kRate) {
            audio.update();
            std::ranges::copy(audio.render(kRate / 60), std::back_inserter(samples));
        }
        Heard heard;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            // The wave rises through zero once a cycle. Over half a second one crossing counts as
            // 2 Hz, so a tolerance of 8 is four crossings.
            if (samples[i - 1] < 0 && samples[i] >= 0) heard.hertz += 1 / seconds;
            if (i > samples.size() / 2) heard.peak = std::max(heard.peak, samples[i]);
        }
        return heard;
    }

    TempFolder folder;
    // Declared after folder, whose path it takes, and built before the constructor's body writes
    // tone.ogg.
    OpenAlAudio audio{folder.path(), OpenAlAudio::Output::Loopback};
};

TEST_P(Audio, PitchGainAndPauseAreHeard) {
    const VoiceId voice = audio.play("tone", {.loop = true, .group = AudioGroup::Music});
    const Heard plain = listen(0.5);
    EXPECT_NEAR(plain.hertz, 440, 8);

    audio.adjust(voice, {.volume = 0.5f, .pitch = 1.5f, .loop = true, .group = AudioGroup::Music});
    audio.set_group_gain(AudioGroup::Music, 0.5f);
    audio.set_group_gain(AudioGroup::Effects, 0);
    const Heard changed = listen(0.5);
    EXPECT_NEAR(changed.hertz, 660, 8);
    // The voice's 0.5 times its group's 0.5 is 0.25; the silenced Effects group must not touch a
    // Music voice.
    EXPECT_NEAR(changed.peak / plain.peak, 0.25, 0.03);

    audio.set_paused(true);
    EXPECT_LT(listen(0.5).peak, 0.001);
    audio.set_paused(false);
    EXPECT_NEAR(listen(0.5).hertz, 660, 8);
}

TEST_P(Audio, AClipEndsUnlessItLoops) {
    const VoiceId once = audio.play("tone", {});
    const VoiceId looping = audio.play("tone", {.loop = true});
    // Stops 0.2 seconds before the end; the next listen goes 0.2 past it.
    listen(GetParam() - 0.2);
    EXPECT_TRUE(audio.is_playing(once));
    listen(0.4);
    EXPECT_FALSE(audio.is_playing(once));

    audio.render(5 * kRate);  // a stall that drains a stream's queue
    EXPECT_NEAR(listen(0.5).hertz, 440, 8);
    audio.stop(looping);
    EXPECT_LT(listen(0.5).peak, 0.001);
    EXPECT_EQ(audio.play("missing", {}), kNoVoice);
}

INSTANTIATE_TEST_SUITE_P(CachedAndStreamed, Audio, testing::Values(1, 6));

}  // namespace
}  // namespace pier
