// The filter against a plain version of itself, kept here: it must hand the rasteriser the very same pieces, in the
// same order, however it gets to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/drawing/overdraw.h"

namespace pier {
namespace {

constexpr int kTile = 16, kBlock = 8;

// The opacity of each block of a picture, looked up one block at a time.
class PlainOpacity {
public:
    explicit PlainOpacity(const Bitmap& bitmap)
        : size_(bitmap.width, bitmap.height),
          columns_((bitmap.width + kBlock - 1) / kBlock),
          blocks_(static_cast<std::size_t>(columns_) * ((bitmap.height + kBlock - 1) / kBlock)) {
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const int alpha = bitmap.at(x, y).a;
                blocks_[y / kBlock * columns_ + x / kBlock] |= alpha == 0 ? kClear : alpha == 255 ? kOpaque : kMixed;
            }
        }
    }

    int between(Vec2 corner, Vec2 opposite) const {
        const auto span = [&](int axis) {
            const auto block = [&](float texel) {
                return static_cast<int>(clamp(texel, 0.0f, size_[axis] - 1)) / kBlock;
            };
            const auto [low, high] = std::minmax(corner[axis], opposite[axis]);
            return std::pair(block(low * size_[axis] - 1), block(high * size_[axis] + 1));
        };
        const auto [left, right] = span(0);
        const auto [top, bottom] = span(1);
        int found = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) found |= blocks_[y * columns_ + x];
        }
        return found;
    }

private:
    Vec2 size_;
    int columns_;
    std::vector<std::uint8_t> blocks_;
};

// Tile by tile, foremost first: a tile covered by an opaque quad hides what comes after it there, and each quad that is
// large and upright is kept once for each run of tiles in which it shows.
// Each quad comes with its picture's opacity.
std::vector<Quad> plainly_filtered(const std::vector<std::pair<Quad, const PlainOpacity*>>& hindmost_first,
                                   SDL_Point size) {
    const int columns = (size.x + kTile - 1) / kTile, rows = (size.y + kTile - 1) / kTile;
    std::vector<bool> covered(static_cast<std::size_t>(columns) * rows);
    std::vector<Quad> kept;
    const SDL_Rect target{0, 0, size.x, size.y};
    for (auto entry = hindmost_first.rbegin(); entry != hindmost_first.rend(); ++entry) {
        const Quad* quad = &entry->first;
        const PlainOpacity& opacity = *entry->second;
        SDL_Rect area = quad->bounds();
        if (!SDL_IntersectRect(&area, &quad->clip, &area) || !SDL_IntersectRect(&area, &target, &area)) area = {};
        const int first_row = area.y / kTile, end_row = (area.y + area.h + kTile - 1) / kTile;
        const int first_column = area.x / kTile, end_column = (area.x + area.w + kTile - 1) / kTile;
        bool is_hidden = true;
        for (int row = first_row; row < end_row; ++row) {
            for (int column = first_column; column < end_column; ++column) is_hidden &= covered[row * columns + column];
        }
        if (is_hidden) continue;
        if (!quad->is_upright() || area.w * area.h < 64 * 64) {
            kept.push_back(*quad);
            continue;
        }
        const std::size_t first_piece = kept.size();
        const auto add_run = [&](const SDL_Rect& run) {
            if (run.w == 0) return;
            for (std::size_t i = first_piece; i < kept.size(); ++i) {
                SDL_Rect& above = kept[i].clip;
                if (above.x == run.x && above.w == run.w && above.y + above.h == run.y) {
                    above.h += run.h;
                    return;
                }
            }
            kept.emplace_back(*quad).clip = run;
        };
        const Vec2 origin = quad->share_at(Vec2(area.x, area.y));
        const Vec2 per_pixel = quad->part.size() / Vec2{quad->place.x_axis.x, quad->place.y_axis.y};
        const auto share_at = [&](int x, int y) { return origin + Vec2(x - area.x, y - area.y) * per_pixel; };
        for (int row = first_row; row < end_row; ++row) {
            const int top = std::max(row * kTile, area.y), bottom = std::min((row + 1) * kTile, area.y + area.h);
            SDL_Rect run{0, top, 0, bottom - top};
            for (int column = first_column; column < end_column; ++column) {
                if (covered[row * columns + column]) continue;
                const int left = std::max(column * kTile, area.x);
                const int right = std::min((column + 1) * kTile, area.x + area.w);
                const int found = opacity.between(share_at(left, top), share_at(right, bottom));
                if (found == kClear) continue;
                covered[row * columns + column] =
                    found == kOpaque && quad->tint.a >= 1 && right - left == kTile && bottom - top == kTile;
                if (run.w == 0 || left - (run.x + run.w) >= 2 * kTile) {
                    add_run(run);
                    run.x = left;
                }
                run.w = right - run.x;
            }
            add_run(run);
        }
    }
    std::ranges::reverse(kept);
    return kept;
}

// Clear, opaque and soft patches at random, in blocks of all sizes, so that tiles find every mix.
Bitmap patches(std::mt19937& chance, int width, int height) {
    Bitmap bitmap(width, height);
    const int patch = 3 + static_cast<int>(chance() % 20);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::minstd_rand texel(static_cast<unsigned>((x / patch) * 7919 + (y / patch) * 104729 + patch));
            const unsigned kind = texel() % 3;
            const std::uint8_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<std::uint8_t>(1 + chance() % 254);
            bitmap.at(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
    return bitmap;
}

// Quads of every kind: large and small, flipped, turned, clipped, faint, some on whole tiles.
class QuadMaker {
public:
    QuadMaker(std::mt19937& chance, const Texture& texture) : chance_(chance), texture_(texture) {}

    float any(float low, float high) { return std::uniform_real_distribution(low, high)(chance_); }

    Quad make(int i, SDL_Point size) {
        const float across = any(-200, 1.3f * size.x), down = any(-200, 1.3f * size.y);
        Vec2 extent{any(4, 700), any(4, 700)};
        if (i % 5 == 0) extent.x = -extent.x;
        if (i % 9 == 0) extent.y = -extent.y;
        // Parts of the picture too, some of them flipped.
        Rect part{{any(0, 0.5f), any(0, 0.5f)}, {any(0.5f, 1), any(0.5f, 1)}};
        if (i % 4 == 0) part = {{0, 0}, {1, 1}};
        if (i % 11 == 0) std::swap(part.min.x, part.max.x);
        Quad quad{&texture_,
                  part,
                  {{extent.x, 0}, {0, extent.y}, {across, down}},
                  {1, 1, 1, i % 3 ? 1 : any(0.3f, 1)},
                  {0, 0, size.x, size.y}};
        if (i % 8 == 0) quad.place.x_axis.y = any(-40, 40);
        if (i % 6 == 0) quad.clip = any_clip(size);
        if (i % 13 == 0) quad.place.origin = {std::round(across / kTile) * kTile, std::round(down / kTile) * kTile};
        return quad;
    }

    SDL_Rect any_clip(SDL_Point size) {
        return {static_cast<int>(any(-50, size.x)), static_cast<int>(any(-50, size.y)), static_cast<int>(any(0, 500)),
                static_cast<int>(any(0, 500))};
    }

private:
    std::mt19937& chance_;
    const Texture& texture_;
};

// The pictures' opacities, for the filter and for the plain filter.
struct Pictures {
    std::vector<OpacityMap> maps;
    std::vector<PlainOpacity> plain_maps;

    explicit Pictures(std::mt19937& chance) {
        const std::vector<Bitmap> bitmaps{patches(chance, 200, 150),
                                          patches(chance, 64, 64),
                                          patches(chance, 333, 97),
                                          patches(chance, 9, 300),
                                          Bitmap(40, 40, {255, 255, 255, 255}),
                                          Bitmap(50, 30)};
        for (const Bitmap& bitmap : bitmaps) {
            maps.emplace_back(bitmap);
            plain_maps.emplace_back(bitmap);
        }
    }
};

// What the filter keeps of a frame's quads, hindmost first, each drawn with a picture, against the plain filter.
// Returns the pieces kept.
std::vector<Quad> filter_as_plainly(OverdrawFilter& filter, const std::vector<Quad>& quads,
                                    const std::vector<std::size_t>& picture_of, const Pictures& pictures,
                                    SDL_Point size, int frame) {
    filter.begin(size);
    for (std::size_t i = quads.size(); i-- > 0;) {
        const SDL_Rect area = filter.shown_area(quads[i]);
        if (!filter.hides(area)) filter.add(quads[i], area, pictures.maps[picture_of[i]]);
    }
    const std::vector<Quad> kept = filter.finish();

    std::vector<std::pair<Quad, const PlainOpacity*>> plain;
    for (std::size_t i = 0; i < quads.size(); ++i) plain.emplace_back(quads[i], &pictures.plain_maps[picture_of[i]]);
    const std::vector<Quad> expected = plainly_filtered(plain, size);

    EXPECT_EQ(kept.size(), expected.size()) << "frame " << frame;
    for (std::size_t i = 0; i < std::min(kept.size(), expected.size()); ++i) {
        const Quad &a = kept[i], &b = expected[i];
        EXPECT_TRUE(a.texture == b.texture && a.part == b.part && a.tint == b.tint &&
                    a.place.x_axis == b.place.x_axis && a.place.y_axis == b.place.y_axis &&
                    a.place.origin == b.place.origin && a.clip.x == b.clip.x && a.clip.y == b.clip.y &&
                    a.clip.w == b.clip.w && a.clip.h == b.clip.h)
            << "frame " << frame << ", piece " << i << " of " << kept.size();
        if (::testing::Test::HasFailure()) break;
    }
    return kept;
}

TEST(OverdrawFilter, KeepsTheSamePiecesInTheSameOrderAsThePlainFilter) {
    std::mt19937 chance(7);
    const Pictures pictures(chance);
    Texture texture;
    QuadMaker maker(chance, texture);
    // So that the test is seen to cut quads up and to leave some out.
    std::size_t quads_in = 0, quads_kept = 0, pieces = 0;

    for (const SDL_Point size : {SDL_Point{640, 960}, SDL_Point{1283, 1917}, SDL_Point{250, 170}}) {
        for (int frame = 0; frame < 30; ++frame) {
            std::vector<Quad> quads;
            std::vector<std::size_t> picture_of;
            for (int i = 0; i < 60; ++i) {
                quads.push_back(maker.make(i, size));
                picture_of.push_back(chance() % pictures.maps.size());
            }
            OverdrawFilter filter;
            const std::vector<Quad> kept = filter_as_plainly(filter, quads, picture_of, pictures, size, frame);
            ASSERT_FALSE(HasFailure());
            quads_in += quads.size();
            pieces += kept.size();
            for (std::size_t i = 0; i < kept.size(); ++i) {
                quads_kept += i == 0 || kept[i].place.origin != kept[i - 1].place.origin;
            }
        }
    }
    EXPECT_GT(pieces, quads_kept * 2);
    EXPECT_LT(quads_kept, quads_in * 3 / 4);
}

// The filter keeps what it found of the last frame's quads. Frame after frame, most quads stay as they were and a few
// move, show another picture with the same texture, another part of it, another clip, swap places in the order, or
// become faint or solid:
// each frame must still be cut as if it were the first.
TEST(OverdrawFilter, CutsEachFrameAsIfItWereTheFirst) {
    std::mt19937 chance(11);
    const Pictures pictures(chance);
    Texture texture;
    QuadMaker maker(chance, texture);
    for (const SDL_Point size : {SDL_Point{640, 960}, SDL_Point{250, 170}}) {
        OverdrawFilter filter;
        std::vector<Quad> quads;
        std::vector<std::size_t> picture_of;
        for (int i = 0; i < 60; ++i) {
            quads.push_back(maker.make(i, size));
            picture_of.push_back(chance() % pictures.maps.size());
        }
        for (int frame = 0; frame < 40; ++frame) {
            filter_as_plainly(filter, quads, picture_of, pictures, size, frame);
            ASSERT_FALSE(HasFailure());
            for (std::size_t i = 0; i < quads.size(); ++i) {
                switch (chance() % 14) {
                    case 0: quads[i].place.origin += Vec2(maker.any(-20, 20), maker.any(-20, 20)); break;
                    case 1: picture_of[i] = chance() % pictures.maps.size(); break;
                    case 2: quads[i].part.max.y = maker.any(0.5f, 1); break;
                    case 3: quads[i].clip = maker.any_clip(size); break;
                    case 4: {
                        const std::size_t other = chance() % quads.size();
                        std::swap(quads[i], quads[other]);
                        std::swap(picture_of[i], picture_of[other]);
                        break;
                    }
                    case 5: quads[i].tint.a = quads[i].tint.a >= 1 ? 0.6f : 1; break;
                    default: break;
                }
            }
        }
    }
}

}  // namespace
}  // namespace pier
