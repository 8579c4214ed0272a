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
    // What the tiles of a large quad show of its picture, kept from one frame to the next, which mostly cuts the same
    // quads in the same places again: for each tile, row by row, its opacity, or 0 until a frame first asks for it.
    // The same picture in the same place over the same pixels shows the same in every tile.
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
    };

    void add_tiles(const Quad& quad, const SDL_Rect& area, const OpacityMap& opacity);
    void add_run(const Quad& quad, const SDL_Rect& run);
    std::vector<std::uint8_t>& tiles_of(const Quad& quad, const SDL_Rect& area, const OpacityMap& opacity);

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
    // This frame's cuts in the order in which they came, and the last frame's, which those taken from it leave empty.
    std::vector<Cut> cuts_, last_cuts_;
};

}  // namespace pier
