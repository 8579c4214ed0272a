/*
 * Checks how long cached glyphs live, by counting the textures asked of a rasteriser that draws
 * nothing and by comparing texture addresses between lookups. Glyphs found again in the next frame
 * must keep their textures, while a large frame without them must push them out when end_frame
 * runs.
 */
#include "platform/drawing/glyph_cache.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/asset_dir.h"

namespace pier {
namespace {

// Counts the textures that it is asked to make, and draws nothing.
class CountingRasteriser final : public Rasteriser {
public:
    int made = 0;

    SDL_Point size() const override { return {1, 1}; }
    std::unique_ptr<Texture> make_texture(Bitmap) override {
        ++made;
        return std::make_unique<Texture>();
    }
    void draw(Bitmap::Pixel, std::span<const Quad>) override {}
};

TEST(GlyphCache, KeepsGlyphsFromFrameToFrameAndMakesThemAgainOnceLetGo) {
    CountingRasteriser rasteriser;
    Fonts fonts(asset_dir() / "fonts");
    GlyphCache glyphs(rasteriser, fonts);
    constexpr std::u32string_view kFirst = U"acegimnorsuvwxz";
    const auto find_first = [&] {
        std::vector<const Texture*> found;
        for (const char32_t character : kFirst) found.push_back(glyphs.find(character, 100, 0).picture.texture.get());
        return found;
    };
    const std::vector<const Texture*> first = find_first();
    EXPECT_EQ(find_first(), first);
    glyphs.end_frame();
    EXPECT_EQ(find_first(), first);
    // Three passes over 15 distinct letters must make 15 textures, not 45; a repeated letter in
    // kFirst would break this count.
    EXPECT_EQ(rasteriser.made, static_cast<int>(kFirst.size()));
    glyphs.end_frame();

    // A frame of many large glyphs, none of those, lets them go at its end.
    for (const char32_t character : std::u32string_view(U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
        for (const float outline : {0.0f, 0.04f, 0.08f}) glyphs.find(character, 100, outline);
    }
    glyphs.end_frame();
    // Counting shows the remaking; addresses might not, since a new texture can land where a freed
    // one was.
    const int made = rasteriser.made;
    find_first();
    EXPECT_EQ(rasteriser.made, made + static_cast<int>(kFirst.size()));
}

}  // namespace
}  // namespace pier
