// The baked sprites. A texture is loaded when first drawn and let go when it has not been drawn for a while.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/services/renderer.h"
#include "platform/sdl_handles.h"

namespace pier {

class SpriteLibrary {
public:
    // Throws std::runtime_error when the folder has no list of sprites.
    SpriteLibrary(SDL_Renderer& renderer, std::filesystem::path folder);

    const SpriteInfo* find(std::string_view name) const;
    // The size of the picture that looks best at that many pixels a unit; null when its file cannot be read.
    SDL_Texture* texture(const SpriteInfo& sprite, float pixels_per_unit);
    void end_frame();

private:
    static constexpr int kSizes = 3;

    struct Textures {
        std::array<SdlPtr<SDL_Texture>, kSizes> sizes;  // each half as wide as the one before
        float texels_per_unit = 0;
        std::int64_t last_drawn = 0;
        bool is_broken = false;
    };

    void load(const SpriteInfo& sprite, Textures& textures);

    SDL_Renderer& renderer_;
    std::filesystem::path folder_;
    std::map<std::string, SpriteInfo, std::less<>> sprites_;
    std::vector<Textures> textures_;
    std::int64_t frame_ = 0;
};

}  // namespace pier
