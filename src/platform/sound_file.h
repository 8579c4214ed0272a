// A sound file, decoded piece by piece into OpenAL buffers.
#pragma once

#include <sndfile.h>

#include <filesystem>
#include <memory>

namespace pier {

class SoundFile {
public:
    explicit SoundFile(const std::filesystem::path& path);

    // False when the file is missing, unreadable, empty, or neither mono nor stereo.
    bool is_usable() const;
    double seconds() const;

    // Decodes the next stretch into a buffer, going round at the end when `loop` is set. False when nothing is left.
    bool fill(unsigned buffer, double seconds, bool loop);

private:
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_;
};

}  // namespace pier
