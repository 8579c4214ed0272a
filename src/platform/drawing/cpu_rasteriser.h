// Draws into memory: for the playtest's pictures, and for a machine without OpenGL. SDL's own software renderer is no
// use for that, as it does not filter and garbles large triangles.
#pragma once

#include <memory>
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

    Canvas() = default;
    Canvas(Bitmap::Pixel* pixels, int width, int height, int stride)
        : pixels(pixels), width(width), height(height), stride(stride) {}
    explicit Canvas(Bitmap& bitmap) : Canvas(bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width) {}

    Bitmap::Pixel& at(int x, int y) const { return pixels[static_cast<std::ptrdiff_t>(y) * stride + x]; }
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
    // Pieces, in the order in which they are drawn, found by the bands of rows of the target that they reach into.
    struct Bands {
        std::vector<std::uint32_t> starts;  // where each band's pieces begin in `pieces`, and one past the last band
        std::vector<std::uint32_t> pieces;  // each band's in drawing order
        // The same for the pieces that begin in each band, and in no band above it.
        std::vector<std::uint32_t> begun_starts, begun;
    };

    void sort_out(std::span<const Quad> quads);
    void find_bands(std::span<const Piece> pieces, Bands& bands) const;
    void draw_pieces(const Canvas& canvas, std::span<const Quad> quads, std::span<const Piece> pieces,
                     const Bands& bands, const SDL_Rect& area) const;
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

    // About 4 ms of drawing on one core.
    int pixels_a_stripe_ = 500'000;
    std::vector<std::int64_t> more_in_row_;
    std::unique_ptr<WorkShares> workers_;  // made when first needed
};

}  // namespace pier
