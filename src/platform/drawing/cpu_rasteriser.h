// Draws into memory: for the playtest's pictures, and for a machine without OpenGL. SDL's own software renderer is no
// use for that, as it does not filter and garbles large triangles.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/drawing/change_tracker.h"
#include "platform/drawing/row_runs.h"
#include "platform/drawing/work_shares.h"

namespace pier {

// Pixels kept by someone else, to be drawn into: a bitmap's, or the window's own.
struct Canvas {
    Bitmap::Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // pixels from the start of one row to the next
    // The point of the target that the first pixel stands for: a canvas may hold only some of a target's pixels, the
    // `width` and `height` from there.
    int left = 0, top = 0;

    Canvas() = default;
    Canvas(Bitmap::Pixel* pixels, int width, int height, int stride, int left = 0, int top = 0)
        : pixels(pixels), width(width), height(height), stride(stride), left(left), top(top) {}
    explicit Canvas(Bitmap& bitmap) : Canvas(bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width) {}

    Bitmap::Pixel& at(int x, int y) const { return pixels[static_cast<std::ptrdiff_t>(y - top) * stride + (x - left)]; }
};

// A quad that stayed as it was, drawn alone over clear pixels, over all the pixels of the target that it may touch:
// kept from one frame to the next, and drawn into a tile at a time as its pixels are first asked for. Blended from
// there, over whatever changed under it, each pixel comes out as it does from the quad's texels, for about the cost of
// a copy.
struct KeptPicture {
    std::array<std::uint64_t, kLookWords> look;  // of the quad, as `pack_look` packs it
    SDL_Rect area;                               // of the target: the quad's bounds within it
    // The area's pixels, left as they come but in the tiles where it has been drawn.
    std::unique_ptr<Bitmap::Pixel[]> pixels;
    // In which of the target's tiles it has been drawn, a bit for each, a band of rows of tiles after another: from
    // the tile of its first pixel, along the target's own rows and columns of tiles.
    std::vector<std::uint64_t> drawn;
    int first_column = 0, first_band = 0, words_a_band = 0;
    std::int64_t last_used = 0;  // the frame
};

class CpuRasteriser final : public Rasteriser {
public:
    // Where to draw from now on; it may be of another size. A canvas that still holds the last frame's picture, as a
    // window's pixels do from one frame to the next, is only drawn again where the picture changed.
    void draw_into(Canvas canvas, bool holds_last_frame);
    const Canvas& target() const { return target_; }

    SDL_Point size() const override { return {target_.width, target_.height}; }
    std::unique_ptr<Texture> make_texture(Bitmap bordered) override;
    void draw(Bitmap::Pixel background, std::span<const Quad> quads) override;
    // Where the last frame drawn differs from the one before it.
    std::span<const SDL_Rect> changed() const { return changes_.changed(); }

    // The blend loops are built for 128-bit vectors, which every x86-64 has, and for 256-bit ones, taken from the start
    // on a processor that has them. Both draw the same pixels; after a change of builds, the next frame is drawn whole.
    static bool has_wide_vectors();
    void use_wide_vectors(bool wide);
    // A frame that changed more than this many pixels is drawn in stripes of rows on several cores at once, so that a
    // large window still gets its pictures in time. They come out the same however they are cut.
    void split_frames_of(int pixels) { pixels_a_stripe_ = pixels; }

    struct Shown {
        SDL_Rect bounds;  // of the whole quad
        SDL_Rect area;    // the pixels of the target that it may touch
    };
    // Some of a quad's pixels.
    struct Piece {
        std::size_t quad;
        SDL_Rect area;
    };

private:
    // The kept pictures of the quads at the front that stayed as they were, found before a frame is drawn.
    void find_kept(std::span<const Quad> quads);

    // Pieces, in the order in which they are drawn, found by the bands of rows of the target that they reach into.
    struct Bands {
        std::vector<std::uint32_t> starts;  // where each band's pieces begin in `pieces`, and one past the last band
        std::vector<std::uint32_t> pieces;  // each band's in drawing order
        // The same for the pieces that begin in each band, and in no band above it.
        std::vector<std::uint32_t> begun_starts, begun;
    };

    void sort_out(std::span<const Quad> quads);
    void find_bands(std::span<const Piece> pieces, Bands& bands) const;
    // With `from_kept`, the quads that have a kept picture are drawn from there.
    void draw_pieces(const Canvas& canvas, std::span<const Quad> quads, std::span<const Piece> pieces,
                     const Bands& bands, const SDL_Rect& area, bool from_kept) const;
    void draw_changes(Bitmap::Pixel background, std::span<const Quad> quads, std::span<const SDL_Rect> back_changed,
                      std::span<const SDL_Rect> changed);
    // The rows [top, bottom) of the changes: first the back where it changed, then the window over a copy of it.
    void draw_rows(Bitmap::Pixel background, std::span<const Quad> quads, const Canvas& back,
                   std::span<const SDL_Rect> back_changed, std::span<const SDL_Rect> changed, int top,
                   int bottom) const;

    bool wide_vectors_ = has_wide_vectors();
    Canvas target_;
    bool holds_last_frame_ = false;
    std::vector<Shown> shown_;  // of each quad of a frame
    ChangeTracker changes_;
    // Where nothing that changed since the last frame lies behind them, the quads that stayed as they were come out
    // the same if they are drawn first, before all the others. Their picture is kept, and drawn again only where it
    // changed; the others are drawn over a copy of it.
    std::vector<Piece> back_, front_;
    RowRuns back_runs_, front_runs_;  // of the quad being sorted out
    Bands back_bands_, front_bands_;
    ChangeTracker back_changes_;
    Bitmap back_picture_;
    std::vector<std::unique_ptr<KeptPicture>> kept_;
    std::unordered_map<std::uint64_t, KeptPicture*> kept_by_hash_;
    std::vector<KeptPicture*> kept_of_quad_;  // this frame's, by quad: none for the others
    SDL_Point kept_size_{};                   // of the target that they were kept for
    std::int64_t frames_ = 0;

    // About 4 ms of drawing on one core.
    int pixels_a_stripe_ = 500'000;
    std::vector<std::int64_t> more_in_row_;
    std::unique_ptr<WorkShares> workers_;  // made when first needed
};

}  // namespace pier
