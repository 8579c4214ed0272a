/*
 * Reads the list of sprites once, then hands out SDL textures for them on demand. A sprite's
 * index, given in list order, ties its entry in the map to its slot in textures_. texture() fills
 * an empty slot through load() and stamps it with the current frame; end_frame() advances that
 * count and empties the slots whose stamp has grown old.
 */
#include "platform/sprite_library.h"

#include <fstream>

#include "engine/defects.h"
#include "platform/bitmap.h"

namespace pier {

SpriteLibrary::SpriteLibrary(SDL_Renderer& renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {
    std::ifstream list(folder_ / "sprites.txt");
    if (!list) throw std::runtime_error("cannot read " + (folder_ / "sprites.txt").string());
    SpriteInfo sprite;
    Insets& borders = sprite.borders;
    // The list gives each frame as the sheets do, with y pointing down.
    for (float x, y, w, h;
         list >> sprite.name >> x >> y >> w >> h >> borders.left >> borders.top >> borders.right >> borders.bottom;
         ++sprite.index) {
        // Negating y swaps top and bottom: y = 10 with h = 20 spans -30 to -10.
        sprite.frame = {{x, -y - h}, {x + w, -y}};
        sprites_[sprite.name] = sprite;
    }
    // The index grows only after a whole row is read, so here it equals the number of rows.
    textures_.resize(static_cast<std::size_t>(sprite.index));
}

const SpriteInfo* SpriteLibrary::find(std::string_view name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : &found->second;
}

SDL_Texture* SpriteLibrary::texture(const SpriteInfo& sprite, float pixels_per_unit) {
    // Bilinear filtering is sharp up to about this much reduction, and shimmers beyond it.
    constexpr float kMostTexelsPerPixel = 2.4f;
    Textures& textures = textures_[static_cast<std::size_t>(sprite.index)];
    if (!textures.sizes[0] && !textures.is_broken) load(sprite, textures);
    textures.last_drawn = frame_;
    std::size_t size = 0;
    // A ratio of 4 takes the half size, where it is 2; a ratio of 8 stops at the last size, still
    // at 4.
    for (float ratio = textures.texels_per_unit / pixels_per_unit; ratio > kMostTexelsPerPixel; ratio /= 2) {
        if (++size == kSizes - 1) break;
    }
    return textures.sizes[size].get();
}

void SpriteLibrary::load(const SpriteInfo& sprite, Textures& textures) {
    try {
        Bitmap bitmap = Bitmap::load_png(folder_ / (sprite.name + ".png"));
        textures.texels_per_unit = static_cast<float>(bitmap.width) / sprite.frame.size().x;
        for (auto& texture : textures.sizes) {
            bitmap.bleed_edges();
            texture = sdl_checked(SDL_CreateTextureFromSurface(&renderer_, bitmap.as_surface().get()), sprite.name);
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            bitmap = bitmap.halved();
        }
    } catch (const std::runtime_error& error) {
        // Stays set, so texture() does not read the file and report the defect again at every
        // draw.
        textures.is_broken = true;
        report_defect(error.what());
    }
}

void SpriteLibrary::end_frame() {
    constexpr int kFramesKept = 1200;
    ++frame_;
    for (Textures& textures : textures_) {
        // Emptying sizes[0] is what makes texture() load the sprite again when it is next drawn.
        if (textures.sizes[0] && frame_ - textures.last_drawn > kFramesKept) textures.sizes = {};
    }
}

}  // namespace pier
