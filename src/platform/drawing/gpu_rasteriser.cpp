/*
 * Gathers quads into batches of triangles and hands each batch to SDL in one call. A texture is a
 * place in the shared atlas or a sheet of its own, and its area maps shares of the picture to
 * either. Since a batch is drawn with the one sheet and scissor in force when it is flushed, a
 * quad that needs another of these flushes what came before it, which also keeps the quads in
 * order.
 */
#include "platform/drawing/gpu_rasteriser.h"

namespace pier {
namespace {

constexpr int kAtlasSide = 2048;
constexpr std::size_t kMostPixelsInAtlas = 180 * 180;

struct GpuTexture final : Texture {
    SDL_Texture* sheet = nullptr;  // the atlas, or its own
    Rect area;                     // within the border, as shares of the sheet
    SdlPtr<SDL_Texture> own_sheet;
    ShelfPacker* packer = nullptr;
    SDL_Rect place{};

    // Only a texture in the atlas has a packer. The packer belongs to the rasteriser, so such a
    // texture must be destroyed before the rasteriser is.
    ~GpuTexture() override {
        if (packer) packer->give_back(place);
    }
};

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

// make_sheet() uses renderer_, so that member must stay declared before atlas_.
GpuRasteriser::GpuRasteriser(SdlPtr<SDL_Renderer> renderer)
    : renderer_(std::move(renderer)), atlas_(make_sheet(kAtlasSide, kAtlasSide)), packer_(kAtlasSide) {}

SDL_Point GpuRasteriser::size() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
}

SdlPtr<SDL_Texture> GpuRasteriser::make_sheet(int width, int height) const {
    auto sheet =
        sdl_checked(SDL_CreateTexture(renderer_.get(), Bitmap::kFormat, SDL_TEXTUREACCESS_STATIC, width, height),
                    "cannot make a texture");
    // The colours already carry their alpha, so the source counts in full: white at half opacity,
    // stored as 128, adds 128 to what is left of the pixel below. Multiplying by alpha again would
    // darken soft edges.
    const SDL_BlendMode over =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetTextureBlendMode(sheet.get(), over) != 0) throw std::runtime_error("no premultiplied blending");
    SDL_SetTextureScaleMode(sheet.get(), SDL_ScaleModeLinear);
    return sheet;
}

std::unique_ptr<Texture> GpuRasteriser::make_texture(Bitmap bordered) {
    auto texture = std::make_unique<GpuTexture>();
    const bool is_small = bordered.pixels.size() <= kMostPixelsInAtlas;
    Vec2 sheet_size(kAtlasSide);
    // A small picture also gets its own sheet when the packer finds no room. The border counts
    // towards the limit.
    if (const auto place = is_small ? packer_.take(bordered.width, bordered.height) : std::nullopt) {
        texture->sheet = atlas_.get();
        texture->packer = &packer_;
        texture->place = *place;
    } else {
        texture->own_sheet = make_sheet(bordered.width, bordered.height);
        texture->sheet = texture->own_sheet.get();
        texture->place = {0, 0, bordered.width, bordered.height};
        sheet_size = Vec2(bordered.width, bordered.height);
    }
    const SDL_Rect& place = texture->place;
    SDL_UpdateTexture(texture->sheet, &place, bordered.pixels.data(), bordered.pitch());
    // Leaves out the border of one texel: a place at x 100 that is 34 wide gives 101 to 133, over
    // 2048 in the atlas.
    texture->area = {Vec2(place.x + 1, place.y + 1) / sheet_size,
                     Vec2(place.x + place.w - 1, place.y + place.h - 1) / sheet_size};
    return texture;
}

void GpuRasteriser::draw(Bitmap::Pixel background, std::span<const Quad> quads) {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_.get());
    // Nothing visible fits in an empty scissor, so the first quad drawn sets the clip afresh.
    scissor_ = {};
    for (const Quad& quad : quads) add(quad);
    flush();
}

void GpuRasteriser::add(const Quad& quad) {
    const auto& texture = *static_cast<const GpuTexture*>(quad.texture);
    const SDL_Rect bounds = quad.bounds();
    SDL_Rect shown;
    if (!SDL_IntersectRect(&bounds, &quad.clip, &shown)) return;

    // An upright quad is cut to its clip here. Only a turned one that sticks out needs the scissor to match.
    const bool needs_scissor = !quad.is_upright() && !SDL_RectEquals(&shown, &bounds);
    // A turned quad that sticks out needs exactly its own clip. Any other only has to lie within
    // the current scissor, so it may share the one a turned quad left behind; failing that, the
    // scissor opens to the whole target.
    if (needs_scissor ? !SDL_RectEquals(&scissor_, &quad.clip) : !contains(scissor_, shown)) {
        flush();
        scissor_ = needs_scissor ? quad.clip : SDL_Rect{0, 0, size().x, size().y};
        SDL_RenderSetClipRect(renderer_.get(), &scissor_);
    }
    if (texture.sheet != sheet_) flush();
    sheet_ = texture.sheet;

    const SDL_Color tint = premultiplied(quad.tint);
    // Cutting an upright quad moves its corners, so the share is worked out again from the pixel;
    // otherwise the whole part would be squeezed into what is shown.
    const auto vertex = [&](Vec2 corner) {
        const Vec2 pixel =
            quad.is_upright() ? Vec2(shown.x, shown.y) + corner * Vec2(shown.w, shown.h) : quad.place * corner;
        const Vec2 share = quad.is_upright() ? quad.share_at(pixel) : quad.part.min + quad.part.size() * corner;
        const Vec2 texel = texture.area.min + texture.area.size() * share;
        return SDL_Vertex{{pixel.x, pixel.y}, tint, {clamp01(texel.x), clamp01(texel.y)}};
    };
    const SDL_Vertex corners[] = {vertex({0, 0}), vertex({1, 0}), vertex({1, 1}), vertex({0, 1})};
    for (int corner : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[corner]);
}

void GpuRasteriser::flush() {
    if (vertices_.empty()) return;
    SDL_RenderGeometry(renderer_.get(), sheet_, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    vertices_.clear();
}

}  // namespace pier
