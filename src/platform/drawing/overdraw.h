// Spares the rasteriser what no one will see: the clear parts of large pictures, and all that lies behind opaque ones.
// A view of the pier is some five layers deep, and without a graphics card each layer costs milliseconds.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/drawing/opacity_map.h"
#include "platform/drawing/rasteriser.h"
#include "platform/drawing/row_runs.h"

namespace pier {

class OverdrawFilter {
public:
    void begin(SDL_Point target_size);
    // The pixels of the target that a quad may touch, found once for it.
    SDL_Rect shown_area(const Quad& quad) const;
    // Quads come foremost first. One that is wholly hidden need not be added, nor its picture loaded.
    bool hides(const SDL_Rect& area) const;
    void add(const Quad& quad, const SDL_Rect& area, const OpacityMap& opacity);
    // What is left of them, hindmost first. It makes the same picture.
    const std::vector<Quad>& finish();

private:
    // What is known of a large quad from the last frame, which mostly cuts the same quads in the same places again:
    // what each of its tiles shows of its picture, row by row, or 0 until a frame first asks, as the same picture in
    // the same place over the same pixels shows the same in every tile; and how it was last cut, which holds again
    // wherever the tiles that it covers were covered as they were then.
    struct Cut {
        struct Key {
            std::uint64_t texture;  // its serial: a picture loaded again has another, and perhaps another map
            const OpacityMap* opacity;
            float part[4];
            float place[6];
            int area[4];
        };
        Key key;
        std::vector<std::uint8_t> tiles;
        bool is_taken = false;  // by this frame's cut of the same quad
        // How it was last cut: whether its tint was solid, which of its tiles were covered before and after, row by
        // row, and the pieces.
        bool was_cut = false, was_solid = false;
        std::vector<char> covered_before, covered_after;
        std::vector<SDL_Rect> pieces;
    };

    void add_tiles(const Quad& quad, const SDL_Rect& area, const OpacityMap& opacity);
    void add_run(const Quad& quad, const SDL_Rect& run);
    Cut& cut_of(const Quad& quad, const SDL_Rect& area, const OpacityMap& opacity);

    SDL_Rect target_{};
    int columns_ = 0;
    std::vector<char> is_covered_;  // for each tile of the target
    std::vector<Quad> kept_;
    // Of the quad being cut: where the edges between its columns of tiles fall in its picture, and the band of its
    // picture that the row of tiles being cut reads.
    struct Edge {
        float share;
        Reach reach;
    };
    std::vector<Edge> edges_;
    OpacityBand band_;
    // The pieces of the quad being cut, as its runs of tiles come.
    RowRuns pieces_;
    // This frame's cuts in the order in which they came, the last frame's, and room for new ones.
    std::vector<Cut> cuts_, last_cuts_, spares_;
};

}  // namespace pier
