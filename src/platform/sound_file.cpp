// Decoding with libsndfile.
#include "platform/sound_file.h"

#include <AL/al.h>

#include <cmath>
#include <vector>

namespace pier {

// info_ is declared ahead of file_, so it is zeroed before sf_open fills it in; the other order
// would wipe what was read.
SoundFile::SoundFile(const std::filesystem::path& path) : file_(sf_open(path.c_str(), SFM_READ, &info_), sf_close) {}

bool SoundFile::is_usable() const {
    return file_ && info_.frames > 0 && info_.channels <= 2;
}

double SoundFile::seconds() const {
    return static_cast<double>(info_.frames) / info_.samplerate;
}

bool SoundFile::fill(unsigned buffer, double seconds, bool loop) {
    // Rounded up to whole frames: half a second at 11025 Hz is 5512.5, so 5513.
    const auto wanted = static_cast<sf_count_t>(std::ceil(seconds * info_.samplerate));
    // Floats, because a decoded peak can pass full scale and would wrap round as an integer.
    std::vector<float> samples(wanted * info_.channels);
    sf_count_t frames = sf_readf_float(file_.get(), samples.data(), wanted);
    // A short sound may go round several times: with 1000 frames in the file and 2500 wanted,
    // frames goes 1000, 2000, 2500.
    while (loop && frames < wanted && sf_seek(file_.get(), 0, SEEK_SET) == 0) {
        const sf_count_t more = sf_readf_float(file_.get(), &samples[frames * info_.channels], wanted - frames);
        if (more <= 0) break;
        frames += more;
    }
    // Without `loop` the last stretch is merely shorter; the call after it returns false.
    if (frames <= 0) return false;

    const ALenum format = alGetEnumValue(info_.channels == 1 ? "AL_FORMAT_MONO_FLOAT32" : "AL_FORMAT_STEREO_FLOAT32");
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(frames * info_.channels * sizeof(float)),
                 info_.samplerate);
    return true;
}

}  // namespace pier
