// Measures the shipped sound files for what would hurt the ear: clipping, clicks, uneven loudness and loop seams.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace pier {
namespace {

// Counted in samples, so it is a tenth of a second only at 44100 samples a second.
constexpr std::size_t kTenthOfASecond = 4410;

// Starts from the running program's own path, so the tests work from any current directory, on
// Linux.
std::filesystem::path audio_folder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets" / "audio";
}

// Empty unless the file is a readable mono clip.
std::vector<float> decode(const std::filesystem::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        return {};
    }
    // A clip with several channels gets no room here and comes out as empty as an unreadable one.
    std::vector<float> samples(info.channels == 1 ? static_cast<std::size_t>(info.frames) : 0);
    // Cut to what was really read, so that a short read leaves no zeros to pass for a quiet
    // ending.
    samples.resize(static_cast<std::size_t>(sf_read_float(file, samples.data(), std::ssize(samples))));
    sf_close(file);
    return samples;
}

float peak(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Both sides of the wave count: samples from -0.95 to 0.4 give 0.95.
    return std::max(-lowest, highest);
}

// The level of the loudest tenth of a second, in decibels below full scale.
double loudness(std::span<const float> samples) {
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float leaving = i < kTenthOfASecond ? 0 : samples[i - kTenthOfASecond];
        // Adding the newest square and taking off the one that leaves keeps the sum of the window
        // without adding it up afresh.
        energy += samples[i] * samples[i] - leaving * leaving;
        most = std::max(most, energy);
    }
    // A steady level of 0.1 gives a mean of 0.01, so -20 dB. A clip shorter than the window is
    // still divided by its full length and reads quieter.
    return 10 * std::log10(most / kTenthOfASecond);
}

TEST(Clips, EffectsAreEvenlyLoudAndNeitherClipNorClick) {
    int effects = 0;
    for (const auto& entry : std::filesystem::directory_iterator(audio_folder())) {
        const std::string name = entry.path().stem();
        if (name.starts_with("bgm_")) {
            continue;
        }
        SCOPED_TRACE(name);
        ++effects;
        const std::vector<float> samples = decode(entry.path());
        ASSERT_FALSE(samples.empty());
        EXPECT_LT(peak(samples), 0.9f);
        // A clip that starts or ends away from zero makes a jump against silence, which is heard
        // as a click.
        EXPECT_LT(std::abs(samples.front()), 0.01f);
        EXPECT_LT(std::abs(samples.back()), 0.01f);
        EXPECT_NEAR(loudness(samples), -21, 10);
    }
    // Without this, a nearly empty folder would pass.
    EXPECT_GE(effects, 50);
}

TEST(Clips, MusicLoopsWithoutAGapOrAClick) {
    for (const char* name : {"bgm_home.ogg", "bgm_boss.ogg"}) {
        SCOPED_TRACE(name);
        const std::vector<float> samples = decode(audio_folder() / name);
        ASSERT_GT(samples.size(), kTenthOfASecond);
        const std::span<const float> loop(samples);
        EXPECT_LT(peak(loop), 0.9f);
        // In a loop the first sample follows the last, so these two must nearly meet.
        EXPECT_NEAR(loop.back(), loop.front(), 0.02f);
        // 220 samples, about 5 ms, must hold some sound at either end, or the loop would have a
        // hole.
        EXPECT_GT(peak(loop.first(kTenthOfASecond / 20)), 0.005f);
        EXPECT_GT(peak(loop.last(kTenthOfASecond / 20)), 0.005f);
    }
}

}  // namespace
}  // namespace pier
