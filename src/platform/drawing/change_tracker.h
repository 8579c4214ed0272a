// Where one frame's picture differs from the last one's, told from the quads that draw them. In the busy world only
// about a tenth of the pixels change from one frame to the next: a drawing that keeps its last picture draws the rest
// again for nothing.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "platform/drawing/rasteriser.h"

namespace pier {

class ChangeTracker {
public:
    void begin(SDL_Point target_size, Bitmap::Pixel background);
    // Each quad that shows, in the same order every frame (foremost first, say). It must have its texture.
    void add(const Quad& quad);
    // Rectangles that do not overlap and hold every pixel that may have changed since the last frame: those of the
    // quads that came, went or changed, or of those whose order changed. The whole target in the first frame, and
    // when its size or the background changed.
    std::span<const SDL_Rect> finish();

private:
    // All of a quad that decides its pixels. Packed, so that two compare and hash as bytes.
    struct Drawn {
        std::uint64_t texture;  // its serial: a texture made later at the same address is another
        float part[4];
        float place[6];
        float tint[4];
        int clip[4];

        bool operator==(const Drawn& other) const;
    };
    struct Seen {
        Drawn drawn;
        SDL_Rect area;  // the pixels that it may touch
    };

    void mark(const SDL_Rect& area);
    void gather_rectangles();

    SDL_Point size_{};
    Bitmap::Pixel background_{};
    bool is_all_new_ = true;
    std::vector<Seen> last_, now_;
    // The quads of the last frame by the hash of what decides their pixels.
    std::unordered_multimap<std::uint64_t, std::size_t> last_by_hash_;
    std::vector<std::uint64_t> now_hashes_;
    int columns_ = 0, rows_ = 0;
    std::vector<char> is_changed_;  // for each tile of the target
    std::vector<SDL_Rect> changed_;
};

}  // namespace pier
