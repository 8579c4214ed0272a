// Where one frame's picture differs from the last one's, told from the quads that draw them: the quads that came,
// went or changed mark the pixels that they touch in either frame. Quads that stayed as they were, in the same order,
// draw the same pixels where nothing else touches them.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/drawing/rasteriser.h"

namespace pier {

// What decides the colours that a quad draws, but not which pixels it draws them on: its texture's serial, its part,
// its place and its tint, packed in this many words, so that two compare and hash as words.
constexpr std::size_t kLookWords = 8;
void pack_look(const Quad& quad, std::uint64_t* words);
// A hash of `count` words, one by one, from wherever they are packed.
std::uint64_t hash_of_words(const void* words, std::size_t count);

// Tiles of a target, each marked or not, and the rectangles that the marked ones make.
class TileMask {
public:
    static constexpr int kTile = 8;  // pixels

    explicit TileMask(SDL_Point target_size);

    void mark(const SDL_Rect& area);
    void mark_row(int row, int first_column, int last_column);
    // Rectangles that do not overlap and cover the marked tiles: runs along each row, made taller where the row
    // below has the same run.
    std::vector<SDL_Rect> rectangles() const;

private:
    SDL_Point size_;
    int columns_, rows_;
    std::vector<char> is_marked_;
};

class ChangeTracker {
public:
    void begin(SDL_Point target_size, Bitmap::Pixel background);
    // Each quad with its texture, in the order in which it is drawn, and the pixels of the target that it may touch:
    // the same quad over other pixels is another.
    void add(const Quad& quad, const SDL_Rect& area);
    // Rectangles that do not overlap and hold every pixel that may have changed since the last frame. The whole
    // target in the first frame, after `forget`, and when its size or the background changed.
    std::span<const SDL_Rect> finish();
    // What the last `finish` gave.
    std::span<const SDL_Rect> changed() const { return changed_; }
    // Whether the quad added `at` in this frame was unlike any of the last frame's, once `finish` has compared them.
    bool is_new(std::size_t at) const { return is_new_[at] != 0; }
    // The look of the quad added `at` in this frame, as `pack_look` packs it, and its `hash_of_words`, once `finish`
    // has been called: found as it was added, for whoever keeps things by a quad's look.
    const std::uint64_t* look(std::size_t at) const { return last_[at].drawn.words; }
    std::uint64_t look_hash(std::size_t at) const { return last_look_hashes_[at]; }
    // Makes the next frame all new.
    void forget() { is_all_new_ = true; }

private:
    // All of a quad that decides its pixels. Packed, so that two compare and hash as words.
    struct Drawn {
        // Its look, as `pack_look` packs it: by its serial, a texture made later at the same address is another.
        std::uint64_t words[kLookWords];
        int clip[4];
        int area[4];  // of the target, which it may touch

        bool operator==(const Drawn& other) const;
        std::array<float, 6> place() const;
    };
    // A run of tiles along a row, from the first column to the last.
    struct Run {
        int row, first, last;
    };
    struct Seen {
        // Left unset, as `add` sets all of it at once.
        Seen() {}

        Drawn drawn;
        SDL_Rect area;
        // The runs of tiles that a turned quad crosses, where it was new and they were found.
        std::uint32_t runs_from = 0, runs_to = 0;
    };

    std::size_t match(std::size_t at, std::size_t after) const;
    void mark(Seen& seen, std::vector<Run>& runs, TileMask& changes);
    void find_runs(const Seen& seen, std::vector<Run>& runs) const;

    SDL_Point size_{};
    Bitmap::Pixel background_{};
    bool is_all_new_ = true;
    std::vector<Seen> last_, now_;
    std::vector<Run> last_runs_, now_runs_;  // of the turned quads of either frame
    std::vector<std::uint64_t> last_hashes_, now_hashes_;
    std::vector<std::uint64_t> last_look_hashes_, now_look_hashes_;  // of the looks alone
    // The last frame's quads by their hash, with room to spare: the place for a hash is its low bits, or the next
    // free one after it. Each holds the quad's place in the last frame, and 0 when free.
    std::vector<std::uint32_t> last_by_hash_;
    std::vector<char> is_new_;
    std::vector<SDL_Rect> changed_;
};

}  // namespace pier
