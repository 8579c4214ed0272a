// The baked sprites. Each is loaded when first drawn, at the size needed, and let go when others need the memory.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/services/renderer.h"
#include "platform/drawing/picture.h"

namespace pier {

class SpriteLibrary {
public:
    // Throws std::runtime_error when the folder has no list of sprites.
    SpriteLibrary(Rasteriser& rasteriser, std::filesystem::path folder);

    const SpriteInfo* find(std::string_view name) const;
    // The size of the sprite that looks best at that many pixels a unit. It may lack its texture until `load`.
    const Picture& picture(const SpriteInfo& sprite, float pixels_per_unit);
    // Loads a picture that this frame has asked for and, on the other cores, those that were asked for just before it.
    // A file that cannot be read is reported as a defect, once.
    void load(const Picture& picture);
    void end_frame();

private:
    static constexpr int kSizes = 3;

    struct Entry {
        float texels_per_unit = 0;
        std::array<Picture, kSizes> sizes;  // each half as wide as the one before
        bool is_broken = false;
    };
    struct Wanted {
        const SpriteInfo* sprite;
        int size;
        Picture* picture;
    };

    void load_side_by_side(std::span<const Wanted> batch);
    void make_room();

    Rasteriser& rasteriser_;
    std::filesystem::path folder_;
    std::map<std::string, SpriteInfo, std::less<>> sprites_;
    std::vector<Entry> entries_;
    std::vector<Wanted> wanted_;
    std::vector<Picture*> loaded_;
    std::int64_t frame_ = 1;
    std::int64_t last_loading_ = 0;
};

}  // namespace pier
