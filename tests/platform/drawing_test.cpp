#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <random>

#include "platform/display.h"
#include "platform/drawing/cpu_rasteriser.h"
#include "platform/drawing/overdraw.h"
#include "platform/drawing/shelf_packer.h"
#include "platform/drawing/work_shares.h"

namespace pier {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr SDL_Rect kTarget{0, 0, 320, 240};
constexpr Bitmap::Pixel kNight{0, 0, 0, 255};

class Drawing : public testing::Test {
protected:
    CpuRasteriser rasteriser;

    std::unique_ptr<Texture> texture_of(Bitmap bitmap) {
        bitmap.add_border();
        return rasteriser.make_texture(std::move(bitmap));
    }
    Bitmap draw(const std::vector<Quad>& quads) {
        Bitmap picture(kTarget.w, kTarget.h);
        rasteriser.draw_into(Canvas(picture), false);
        rasteriser.draw(kNight, quads);
        return picture;
    }
    // Draws the quads with each build of the blend loops, says whether both drew the same pixels, and gives the wide
    // build's picture.
    Bitmap expect_both_builds_alike(const std::vector<Quad>& quads) {
        rasteriser.use_wide_vectors(false);
        const Bitmap narrow = draw(quads);
        rasteriser.use_wide_vectors(true);
        Bitmap wide = draw(quads);
        EXPECT_EQ(std::memcmp(narrow.pixels.data(), wide.pixels.data(), wide.bytes()), 0);
        return wide;
    }
    // Random texels, a third of them clear or opaque, premultiplied.
    static Bitmap speckled(int width, int height, unsigned seed) {
        std::mt19937 chance(seed);
        Bitmap noise(width, height);
        for (auto& texel : noise.pixels) {
            const auto byte = [&] { return static_cast<std::uint8_t>(chance()); };
            texel = {byte(), byte(), byte(), chance() % 3 ? byte() : std::uint8_t(chance() % 2 * 255)};
        }
        noise.premultiply();
        return noise;
    }
    // Draws a frame over the window's last one, as the game does, and says whether it comes out as drawn afresh.
    bool draws_as_afresh(Bitmap& window, const std::vector<Quad>& quads, Bitmap::Pixel background = kNight) {
        rasteriser.draw_into(Canvas(window), true);
        rasteriser.draw(background, quads);
        CpuRasteriser other;
        Bitmap afresh(window.width, window.height);
        other.draw_into(Canvas(afresh), false);
        other.draw(background, quads);
        return std::memcmp(window.pixels.data(), afresh.pixels.data(), afresh.bytes()) == 0;
    }
    static Quad upright(const Texture& texture, Vec2 corner, Vec2 size, Color tint = kWhite) {
        return {&texture, kWhole, {{size.x, 0}, {0, size.y}, corner}, tint, kTarget};
    }
    // Level rows go four pixels at a time, or at once where they are of one colour; cut into columns a pixel wide,
    // the same quads go one by one.
    void expect_as_one_pixel_at_a_time(const std::vector<Quad>& quads) {
        std::vector<Quad> columns;
        for (const Quad& quad : quads) {
            for (int x = 0; x < kTarget.w; ++x) columns.emplace_back(quad).clip = {x, 0, 1, kTarget.h};
        }
        const Bitmap at_once = draw(quads), one_by_one = draw(columns);
        for (int y = 0; y < kTarget.h; ++y) {
            for (int x = 0; x < kTarget.w; ++x) {
                const Bitmap::Pixel a = at_once.at(x, y), b = one_by_one.at(x, y);
                ASSERT_TRUE(a.b == b.b && a.g == b.g && a.r == b.r && a.a == b.a) << x << ", " << y;
            }
        }
    }
};

TEST_F(Drawing, TexelsAreFilteredTintedAndTurned) {
    Bitmap ramp(2, 1, kNight);
    ramp.at(1, 0) = {200, 200, 200, 255};
    const auto texture = texture_of(ramp);
    Quad turned = upright(*texture, {}, {});
    turned.place = {{40, 40}, {-10, 10}, {200, 100}};
    const Bitmap picture = draw({upright(*texture, {0, 0}, {100, 10}, {1, 0.5f, 0, 1}), turned});

    EXPECT_EQ(picture.at(10, 5).r, 0);
    EXPECT_NEAR(picture.at(50, 5).r, 102, 2);
    EXPECT_EQ(picture.at(99, 5).r, 200);
    EXPECT_EQ(picture.at(99, 5).g, 100);
    EXPECT_EQ(picture.at(100, 5).r, 0);
    EXPECT_EQ(picture.at(230, 140).r, 200);
    EXPECT_EQ(picture.at(238, 125).r, 0) << "within the bounds, but outside the quad";
}

TEST_F(Drawing, NeighbouringPiecesLeaveNoSeamAndDoNotOverlap) {
    const auto white = texture_of(Bitmap(4, 4, {255, 255, 255, 255}));
    std::vector<Quad> pieces;
    for (int i = 0; i < 44; ++i) pieces.push_back(upright(*white, {7.3f * i, 0}, {7.3f, 240}, kWhite.with_alpha(0.5f)));
    const Bitmap picture = draw(pieces);
    for (int x = 0; x < kTarget.w; ++x) ASSERT_EQ(picture.at(x, 100).r, 128) << x;
}

TEST_F(Drawing, LeavingOutWhatIsHiddenOrClearChangesNoPixel) {
    // Opaque in the middle, fading to clear corners.
    Bitmap disc(120, 120);
    for (int y = 0; y < disc.height; ++y) {
        for (int x = 0; x < disc.width; ++x) {
            const float alpha = clamp01((55 - distance(Vec2(x, y), {60, 60})) / 8);
            disc.at(x, y) = {std::uint8_t(x), std::uint8_t(y), 200, std::uint8_t(255 * alpha)};
        }
    }
    disc.premultiply();
    const OpacityMap opacity(disc);
    const auto texture = texture_of(disc);

    std::mt19937 chance(1);
    const auto any = [&](float low, float high) { return std::uniform_real_distribution(low, high)(chance); };
    std::vector<Quad> quads;
    for (int i = 0; i < 40; ++i) {
        const Vec2 size{any(30, 250) * (i % 4 == 0 ? -1 : 1), any(30, 250)};
        quads.push_back(upright(*texture, {any(0, 250), any(-50, 150)}, size, {any(0, 1), 1, 1, i % 5 ? 1 : 0.7f}));
        if (i % 7 == 0) quads.back().place.x_axis.y = 30;
        if (i % 6 == 0) quads.back().clip = {37, 21, 200, 150};
    }
    OverdrawFilter filter;
    filter.begin({kTarget.w, kTarget.h});
    for (auto quad = quads.rbegin(); quad != quads.rend(); ++quad) {
        const SDL_Rect area = filter.shown_area(*quad);
        if (!filter.hides(area)) filter.add(*quad, area, opacity);
    }
    const std::vector<Quad> kept = filter.finish();

    const auto pixels_in = [](const std::vector<Quad>& list) {
        int pixels = 0;
        for (const Quad& quad : list) {
            SDL_Rect area = quad.bounds();
            if (SDL_IntersectRect(&area, &quad.clip, &area)) pixels += area.w * area.h;
        }
        return pixels;
    };
    EXPECT_LT(pixels_in(kept), pixels_in(quads) * 3 / 4);
    const Bitmap all = draw(quads), spared = draw(kept);
    EXPECT_EQ(std::memcmp(all.pixels.data(), spared.pixels.data(), all.bytes()), 0);
}

TEST_F(Drawing, LevelRowsBlendAsOnePixelAtATime) {
    const auto texture = texture_of(speckled(64, 32, 2));
    const std::vector<Quad> quads{
        upright(*texture, {0, 0}, {256, 128}),
        upright(*texture, {10.25f, 7.75f}, {64, 32}, {0.9f, 0.6f, 1, 0.8f}),
        upright(*texture, {100.5f, 50.25f}, {32, 16}),
        upright(*texture, {200.75f, 120}, {32, -16}, {1, 1, 0.5f, 1}),
        upright(*texture, {-20.25f, 200.25f}, {64, 32}),
    };
    expect_as_one_pixel_at_a_time(quads);
}

TEST_F(Drawing, LevelRowsAcrossManyTexelsOrFewBlendAsOnePixelAtATime) {
    // Rows that span more texels than are blended down at once, forwards and mirrored, and rows that stretch less
    // than four texels across the whole target.
    const auto texture = texture_of(speckled(1000, 16, 6));
    std::vector<Quad> quads{
        upright(*texture, {0.25f, 0.5f}, {320, 40}),
        upright(*texture, {310.5f, 50.25f}, {-300, 60}, {0.9f, 0.6f, 1, 0.8f}),
        upright(*texture, {-40.75f, 120}, {400, 30}),
        upright(*texture, {0, 160.5f}, {320, 50}, {1, 1, 0.5f, 0.7f}),
    };
    quads.back().part = {{0.5f, 0}, {0.5012f, 1}};
    expect_as_one_pixel_at_a_time(quads);
}

TEST_F(Drawing, RowsOfOneColourBlendAsOnePixelAtATime) {
    // Rows of one colour, opaque, see-through or clear: all across in a strip, and in the left half of a picture whose
    // right half is noise but in every third row.
    std::mt19937 chance(4);
    const auto byte = [&] { return static_cast<std::uint8_t>(chance()); };
    Bitmap strip(40, 40), half(16, 40);
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t alpha = y % 4 == 0 ? 255 : y % 4 == 1 ? 0 : byte();
        const Bitmap::Pixel row{byte(), byte(), byte(), alpha};
        for (int x = 0; x < strip.width; ++x) strip.at(x, y) = row;
        for (int x = 0; x < half.width; ++x)
            half.at(x, y) = x < 8 || y % 3 == 0 ? row : Bitmap::Pixel{byte(), byte(), byte(), 255};
    }
    strip.premultiply();
    half.premultiply();
    const auto strip_texture = texture_of(strip), half_texture = texture_of(half);
    std::vector<Quad> quads{upright(*half_texture, {0, 0}, {320, 240})};  // not alike across
    for (const Texture* texture : {strip_texture.get(), half_texture.get()}) {
        const Rect alike = texture == half_texture.get() ? Rect{{0, 0}, {0.45f, 1}} : kWhole;
        for (Quad quad : {upright(*texture, {-10.5f, 3.25f}, {400, 200}),
                          upright(*texture, {20.25f, 10.75f}, {280, 220}, {0.9f, 0.5f, 1, 1}),
                          upright(*texture, {300.5f, -5}, {-290, 230}, {1, 1, 1, 0.6f}),
                          upright(*texture, {5, 30.5f}, {100, 50}, {0.3f, 1, 0.7f, 0.8f}),
                          // A texel a pixel, and two.
                          upright(*texture, {150, 20.5f}, {40, 60}, {0.5f, 1, 1, 0.9f}),
                          upright(*texture, {200.5f, 40}, {20, 80})}) {
            quad.part = alike;
            quads.push_back(quad);
        }
        // Past the texture's edges, where its border is read.
        quads.push_back(upright(*texture, {0, 100.5f}, {320, 100}));
        quads.back().part = {{-0.4f, -0.2f}, {alike.max.x - 0.05f, 1.3f}};
    }
    expect_as_one_pixel_at_a_time(quads);
}

TEST_F(Drawing, BothBuildsOfTheBlendLoopsDrawTheSamePixels) {
    if (!CpuRasteriser::has_wide_vectors()) GTEST_SKIP() << "the processor has only the narrow vectors";
    // Noise with clear stretches, so that the loops pass over some of it.
    std::mt19937 chance(3);
    Bitmap noise(64, 32);  // so that a texel a pixel, or two, is a whole number of them
    for (int y = 0; y < noise.height; ++y) {
        for (int x = 0; x < noise.width; ++x) {
            const auto byte = [&] { return static_cast<std::uint8_t>(chance()); };
            const bool clear = (x / 9 + y / 7) % 3 == 0;
            noise.at(x, y) = {byte(), byte(), byte(), clear ? std::uint8_t(0) : byte()};
        }
    }
    noise.premultiply();
    const auto texture = texture_of(noise);
    const auto any = [&](float low, float high) { return std::uniform_real_distribution(low, high)(chance); };
    std::vector<Quad> quads;
    for (int i = 0; i < 120; ++i) {
        // A texel a pixel or two, which take the steady loop, or any other size, mirrored or not.
        const float scale = i % 3 == 0 ? 1 : i % 3 == 1 ? 0.5f : any(0.2f, 3);
        Vec2 size{noise.width * scale * (i % 5 == 0 ? -1 : 1), noise.height * scale};
        Quad quad = upright(*texture, {std::floor(any(-40, 320)) + (i % 2 ? 0.5f : 0), any(-30, 240)}, size,
                            {any(0.3f, 1), any(0.3f, 1), 1, i % 4 ? 1 : any(0.2f, 1)});
        if (i % 7 == 0) quad.place.x_axis.y = any(-40, 40);  // turned
        if (i % 6 == 0) quad.clip = {int(any(0, 200)), int(any(0, 150)), 1 + int(any(0, 120)), 1 + int(any(0, 90))};
        // Parts that reach the texture's edges, and beyond.
        if (i % 8 == 0) quad.part = {{any(0.5f, 0.9f), any(0.5f, 0.9f)}, {1, 1}};
        if (i % 11 == 0) quad.part = {{-0.2f, -0.1f}, {1.3f, 1.2f}};
        quads.push_back(quad);
    }
    // Turned and not tinted, as most turned pictures are, which the wide build blends without the tint's multiply.
    for (int i = 0; i < 12; ++i) {
        const float scale = any(0.2f, 3);
        Quad quad = upright(*texture, {any(-40, 320), any(-30, 240)}, {noise.width * scale, noise.height * scale});
        quad.place.x_axis.y = any(-40, 40);
        if (i % 3 == 0) quad.part = {{-0.2f, -0.1f}, {1.3f, 1.2f}};
        quads.push_back(quad);
    }
    const Bitmap wide = expect_both_builds_alike(quads);
    int drawn = 0;
    for (const Bitmap::Pixel& pixel : wide.pixels) drawn += pixel.b != 0 || pixel.g != 0 || pixel.r != 0;
    EXPECT_GT(drawn, kTarget.w * kTarget.h / 2);
}

TEST_F(Drawing, LevelRowsAlongAPicturesLastCellsReadNoTexelPastItsEnd) {
    if (!CpuRasteriser::has_wide_vectors()) GTEST_SKIP() << "the processor has only the narrow vectors";
    // The lower right corner of a small picture, the last texels of its memory, drawn at from half a texel a pixel to
    // two, at many points between pixels; under the address sanitizer, a read past the end fails it.
    Bitmap bordered = speckled(24, 4, 7);
    bordered.add_border();
    Bitmap exact(bordered.width, bordered.height);  // with no room after its pixels, as a decoded picture has
    std::copy(bordered.pixels.begin(), bordered.pixels.end(), exact.pixels.begin());
    const auto texture = rasteriser.make_texture(std::move(exact));
    std::vector<Quad> quads;
    for (int i = 0; i < 40; ++i) {
        const float texels_a_pixel = 0.55f + 0.037f * i;
        Quad quad = upright(*texture, {8.0f * (i % 10) + 0.1f * i, 30.0f * (i / 10) + 0.13f * i},
                            Vec2{24, 4} * (0.7f / texels_a_pixel));
        quad.part = {{0.3f, 0.6f}, {1, 1}};
        quads.push_back(quad);
    }
    expect_both_builds_alike(quads);
}

TEST_F(Drawing, AFrameDrawnOverTheLastOnesPictureComesOutAsDrawnAfresh) {
    const auto noise_of = [&](unsigned seed) {
        std::mt19937 chance(seed);
        Bitmap noise(64, 32);
        for (auto& texel : noise.pixels) {
            const auto byte = [&] { return static_cast<std::uint8_t>(chance()); };
            texel = {byte(), byte(), byte(), byte()};
        }
        noise.premultiply();
        return texture_of(std::move(noise));
    };
    const auto back = noise_of(1), front = noise_of(2);
    auto middle = noise_of(3);
    const Quad sea = upright(*back, {0, 0}, {320, 240}, kWhite);
    const Quad ship = upright(*front, {20.5f, 30}, {200, 100}), gull = upright(*front, {150, 100.25f}, {64, 32});
    Quad fish = upright(*front, {}, {});
    fish.place = {{80, 60}, {-30, 40}, {120, 60}};
    const auto frame = [&] {
        return std::vector<Quad>{sea, upright(*middle, {10, 10}, {300, 200}, kWhite.with_alpha(0.6f)), ship, fish,
                                 gull};
    };

    // As the game draws: the same window, frame after frame.
    Bitmap window(kTarget.w, kTarget.h);
    const auto expect_as_afresh = [&](const std::vector<Quad>& quads, const char* what,
                                      Bitmap::Pixel background = kNight) {
        EXPECT_TRUE(draws_as_afresh(window, quads, background)) << what;
    };

    // Both builds of the loops, each keeping pictures of its own.
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "256-bit" : "128-bit");
        rasteriser.use_wide_vectors(wide);
        expect_as_afresh(frame(), "the first frame");
        expect_as_afresh(frame(), "the same again");
        std::vector<Quad> moved = frame();
        moved[2].place.origin.x += 1;
        moved[3].place.x_axis.y += 0.5f;
        moved[4].place.origin += Vec2(7, 3);
        expect_as_afresh(moved, "the ship, the fish and the gull moved");
        expect_as_afresh(frame(), "and back");
        for (int i = 1; i <= 3; ++i) {
            moved = frame();
            moved[3].place.origin += Vec2(2.5f * i, -1.0f * i);
            expect_as_afresh(moved, "the fish alone moved, in front of the ship and behind the gull");
        }
        // The gull stays while the fish behind it moves, and is cut otherwise, from a row or a column within a tile;
        // then it shows another part of its picture, or in another colour, as the fish goes on moving.
        const SDL_Rect cuts[] = {{0, 101, 320, 100}, {0, 101, 320, 100}, kTarget,           kTarget,
                                 {155, 0, 30, 240},  {155, 0, 30, 240},  {152, 0, 40, 240}, kTarget};
        for (int i = 0; i < 12; ++i) {
            moved = frame();
            moved[3].place.origin += Vec2(1.5f * i, 0.5f * i);
            if (i < 8) moved[4].clip = cuts[i];
            if (i >= 4) moved[4].place.origin.x += 0.5f;
            if (i >= 8) moved[4].part = {{0.25f, 0}, {0.75f, 1}};
            if (i >= 10) moved[4].tint = {0.5f, 1, 1, 1};
            expect_as_afresh(moved, "the gull cut otherwise, or changed, as the fish behind it moves");
        }
        // Kept pictures not drawn from for a while are let go, and made again when needed.
        for (int i = 0; i < 70; ++i) expect_as_afresh(frame(), "the fish still");
        moved = frame();
        moved[3].place.origin += Vec2(1, 1);
        expect_as_afresh(moved, "the fish moving again");
        moved = frame();
        moved[1].tint = kWhite;
        expect_as_afresh(moved, "the middle turned opaque, behind all that stayed");
        expect_as_afresh(moved, "and stayed so");
        moved = frame();
        moved[4].clip = {0, 0, 160, 120};
        expect_as_afresh(moved, "the gull cut off");
        moved = frame();
        std::swap(moved[2], moved[4]);
        expect_as_afresh(moved, "the gull behind the ship");
        expect_as_afresh({sea}, "the sea alone");
        expect_as_afresh(frame(), "all again");
        expect_as_afresh(frame(), "another background", {10, 20, 30, 255});
        // A new texture may be made where the last one was.
        middle.reset();
        middle = noise_of(4);
        expect_as_afresh(frame(), "another middle");
    }
}

// A picture kept over more than 64 columns of tiles marks those that it was drawn in with more than a word a band.
TEST_F(Drawing, AWidePictureKeptOverWhatMovesUnderItComesOutAsDrawnAfresh) {
    const auto texture = texture_of(speckled(64, 16, 5));
    Bitmap window(1100, 40);
    const auto in_window = [&](Quad quad) {
        quad.clip = {0, 0, window.width, window.height};
        return quad;
    };
    const Quad wide = in_window(upright(*texture, {3.5f, 2}, {1080, 30}, kWhite.with_alpha(0.7f)));
    // Under the wide one, a quad across the columns of tiles 25 to 63, then 25 to 87.
    for (const float right : {510.0f, 511.0f, 700.0f, 701.0f}) {
        ASSERT_TRUE(draws_as_afresh(window, {in_window(upright(*texture, {200, 5}, {right - 200, 20})), wide}))
            << right;
    }
}

TEST_F(Drawing, AQuadTurnedByAHairDrawsNoRowOfStrayTexels) {
    std::mt19937 chance(5);
    Bitmap noise(64, 64);
    for (auto& texel : noise.pixels) {
        texel = {std::uint8_t(chance()), std::uint8_t(chance()), std::uint8_t(chance()), 255};
    }
    const auto texture = texture_of(std::move(noise));
    // Its top edge lies a hair below the centres of the row of pixels above it.
    const auto drawn = [&](float hair) {
        Quad quad = upright(*texture, {10.25f, 10.502f}, {100, 100});
        quad.place.x_axis.y = hair;
        return draw({quad});
    };
    const Bitmap level = drawn(0);
    for (const float hair : {-1e-9f, -1e-11f, -1e-12f, -1.2e-14f, 1e-12f}) {
        const Bitmap turned = drawn(hair);
        for (int x = 0; x < kTarget.w; ++x) {
            const Bitmap::Pixel a = level.at(x, 10), b = turned.at(x, 10);
            const bool is_left_alone = b.r == 0 && b.g == 0 && b.b == 0;
            const bool is_as_level = std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
            ASSERT_TRUE(is_left_alone || is_as_level) << hair << " at " << x;
        }
    }
}

// A turned picture's clear stretches are passed over, four pixels at a time, where none of them reads a seen texel.
// The same picture with its clear texels made all but clear passes over none, and draws the same colours over a clear
// background: a pixel passed over that reads a seen texel, by a cell's bit or a four's, would lose its colour.
TEST_F(Drawing, TurnedPicturesPassOverOnlyWhatIsClear) {
    // A clear margin round the picture, and a clear hole in it.
    std::mt19937 chance(6);
    Bitmap framed(80, 56);
    for (int y = 0; y < framed.height; ++y) {
        for (int x = 0; x < framed.width; ++x) {
            const bool clear = x < 12 || x >= 68 || y < 9 || y >= 47 || (std::abs(x - 40) < 9 && std::abs(y - 28) < 6);
            const auto byte = [&] { return static_cast<std::uint8_t>(64 + chance() % 192); };
            framed.at(x, y) =
                clear ? Bitmap::Pixel{} : Bitmap::Pixel{byte(), byte(), byte(), x % 3 ? byte() : std::uint8_t(255)};
        }
    }
    framed.premultiply();
    Bitmap all_seen = framed;
    for (Bitmap::Pixel& texel : all_seen.pixels) texel.a = std::max<std::uint8_t>(texel.a, 1);
    const auto with_clear = texture_of(framed), without = texture_of(all_seen);

    struct Turn {
        float degrees, scale;
        bool mirrored;
    };
    // Turned by a few degrees, a row crosses a row of texels every few pixels; further, every pixel or two.
    constexpr Turn kTurns[]{{4, 2.5f, false},  {-3, 1.3f, true},  {1, 0.8f, false},   {183, 2, false}, {40, 2, false},
                            {-65, 1.5f, true}, {90, 2.2f, false}, {135, 0.7f, false}, {260, 3, true}};
    for (const bool wide : {false, true}) {
        if (wide && !CpuRasteriser::has_wide_vectors()) continue;
        rasteriser.use_wide_vectors(wide);
        for (const Turn& turn : kTurns) {
            const float angle = turn.degrees * 3.14159265f / 180;
            const Vec2 across =
                Vec2(std::cos(angle), std::sin(angle)) * (framed.width * turn.scale * (turn.mirrored ? -1.0f : 1.0f));
            const Vec2 down = Vec2(-std::sin(angle), std::cos(angle)) * (framed.height * turn.scale);
            const auto drawn = [&](const Texture& texture) {
                Quad quad = upright(texture, {}, {});
                quad.place = {across, down, Vec2(160.3f, 120.6f) - (across + down) * 0.5f};
                Bitmap picture(kTarget.w, kTarget.h);
                rasteriser.draw_into(Canvas(picture), false);
                rasteriser.draw({}, std::span(&quad, 1));
                return picture;
            };
            const Bitmap passed_over = drawn(*with_clear), all_blended = drawn(*without);
            int coloured = 0;
            for (int y = 0; y < kTarget.h; ++y) {
                for (int x = 0; x < kTarget.w; ++x) {
                    const Bitmap::Pixel a = passed_over.at(x, y), b = all_blended.at(x, y);
                    ASSERT_TRUE(a.b == b.b && a.g == b.g && a.r == b.r)
                        << turn.degrees << " degrees, " << (wide ? "wide" : "narrow") << ", at " << x << ", " << y;
                    coloured += a.r != 0;
                }
            }
            EXPECT_GT(coloured, 1000) << turn.degrees << " degrees";
        }
    }
}

// Glows and rays are white at some opacity, tinted as they are drawn, and blended from a byte a texel rather than
// from four channels that are all the same. Each must come out as the same picture blended from all four channels:
// here, a twin that is not grey for one texel in a corner far from what is drawn.
TEST_F(Drawing, GreyPicturesComeOutAsTheSamePictureInColour) {
    std::mt19937 chance(9);
    // Shades with clear stretches, so that turned rows pass over some of them, and opaque ones.
    Bitmap grey(64, 64);
    for (int y = 0; y < grey.height; ++y) {
        for (int x = 0; x < grey.width; ++x) {
            const std::uint8_t shade = (x / 11 + y / 7) % 4 == 0 ? 0
                                       : chance() % 5 == 0       ? 255
                                                                 : static_cast<std::uint8_t>(chance());
            grey.at(x, y) = {shade, shade, shade, shade};
        }
    }
    const auto odd_at = [&](int x, int y) {
        Bitmap twin = grey;
        twin.at(x, y) = {10, 60, 10, 200};
        return twin;
    };
    const auto grey_texture = texture_of(grey);
    // Each twin is read only on the side away from its odd texel, up to the texture's edges and past them; the
    // picture's parts are whole powers of two of texels, so that a quad's pixels can step exactly one or two.
    struct Side {
        std::unique_ptr<Texture> twin;
        Rect part, half_part;
    };
    Side sides[]{{texture_of(odd_at(63, 63)), {{-0.5f, -0.5f}, {0.5f, 0.5f}}, {{0, 0}, {0.5f, 0.5f}}},
                 {texture_of(odd_at(0, 0)), {{0.5f, 0.5f}, {1.5f, 1.5f}}, {{0.5f, 0.5f}, {1, 1}}}};

    // Across 64 texels: one or two a pixel, which take the steady loops, and from half a texel to two, and further
    // apart; and across 32.
    struct Level {
        float width, height;
        bool half;
    };
    constexpr Level kLevels[]{{32, 32, false},  {64, 40, false},  {-32, 32, false}, {80, 70, false},
                              {150, 90, false}, {-45, 20, false}, {20, 30, false},  {12, 9, false},
                              {16, 16, true},   {-16, 16, true},  {32, 27, true},   {45, 50, true}};
    struct Turn {
        float degrees, scale;
        bool mirrored;
    };
    constexpr Turn kTurns[]{{5, 1.2f, false}, {-30, 0.5f, true}, {100, 2, false}, {200, 0.8f, false}, {-75, 3, true}};
    const Color kTints[]{kWhite, {1, 0.6f, 0.2f, 0.7f}};
    std::vector<Quad> quads;
    for (const Side& side : sides) {
        for (const Color& tint : kTints) {
            for (const Level& level : kLevels) {
                // Its rows lie between two of the texture's, however many texels a pixel it steps down.
                Quad quad = upright(*side.twin, {100.0f + (level.width < 0 ? 160 : 0), 80.4f},
                                    {level.width, level.height}, tint);
                quad.part = level.half ? side.half_part : side.part;
                quads.push_back(quad);
                quads.back().place.origin += Vec2(0.5f, 0.3f);  // and between pixels
                quads.push_back(quad);
            }
            for (const Turn& turn : kTurns) {
                const float angle = turn.degrees * 3.14159265f / 180;
                const Vec2 across =
                    Vec2(std::cos(angle), std::sin(angle)) * (64 * turn.scale * (turn.mirrored ? -1 : 1));
                const Vec2 down = Vec2(-std::sin(angle), std::cos(angle)) * (64 * turn.scale);
                Quad quad = upright(*side.twin, {}, {}, tint);
                quad.place = {across, down, Vec2(160.3f, 120.6f) - (across + down) * 0.5f};
                quad.part = side.part;
                quads.push_back(quad);
            }
        }
    }
    for (const Quad& coloured : quads) {
        Quad grey_one = coloured;
        grey_one.texture = grey_texture.get();
        const Bitmap from_shades = expect_both_builds_alike({grey_one}),
                     in_colour = expect_both_builds_alike({coloured});
        int drawn = 0;
        for (std::size_t at = 0; at < in_colour.pixels.size(); ++at) {
            const Bitmap::Pixel a = from_shades.pixels[at], b = in_colour.pixels[at];
            ASSERT_TRUE(a.b == b.b && a.g == b.g && a.r == b.r && a.a == b.a)
                << "at " << at % kTarget.w << ", " << at / kTarget.w << " of a quad " << coloured.place.x_axis.x
                << " by " << coloured.place.y_axis.y << " across, turned " << coloured.place.x_axis.y;
            drawn += b.r != 0;
        }
        EXPECT_GT(drawn, 50);
    }
}

// A picture grey but for one texel, in any one channel, is drawn in its colours.
TEST_F(Drawing, APictureGreyButForOneTexelIsDrawnInItsColours) {
    for (const int channel : {0, 1, 2}) {
        Bitmap picture(32, 32, {100, 100, 100, 100});
        std::uint8_t* const odd = &picture.at(9, 20).b;
        odd[channel] = 30;
        const auto texture = texture_of(picture);
        Quad turned = upright(*texture, {}, {});
        turned.place = {{30, 8}, {-8, 30}, {100, 100}};
        // Half as large, a row steps two texels a pixel.
        for (const Quad& quad : {turned, upright(*texture, {10, 10}, {16, 16})}) {
            const Bitmap drawn = expect_both_builds_alike({quad});
            const bool coloured = std::ranges::any_of(
                drawn.pixels, [&](const Bitmap::Pixel& pixel) { return pixel.b != pixel.g || pixel.g != pixel.r; });
            EXPECT_TRUE(coloured) << "channel " << channel << (quad.is_upright() ? ", level" : ", turned");
        }
    }
}

// Quads come, go, move, change places, fade, are cut otherwise, lose their textures to new ones at the same address;
// the background and the window's size change. Drawn over the last frame's picture, each frame must come out as it
// does afresh.
TEST_F(Drawing, FramesDrawnOverTheLastOnesComeOutAsAfreshWhateverChanges) {
    std::mt19937 chance(7);
    const auto any = [&](float low, float high) { return std::uniform_real_distribution(low, high)(chance); };
    const auto texture = [&] {
        Bitmap noise(8 + static_cast<int>(chance() % 40), 8 + static_cast<int>(chance() % 40));
        for (auto& texel : noise.pixels) {
            const auto byte = [&] { return static_cast<std::uint8_t>(chance()); };
            const int kind = static_cast<int>(chance() % 3);
            texel = {byte(), byte(), byte(), kind == 0 ? std::uint8_t(0) : kind == 1 ? std::uint8_t(255) : byte()};
        }
        noise.premultiply();
        return texture_of(std::move(noise));
    };
    std::vector<std::unique_ptr<Texture>> textures;
    for (int i = 0; i < 6; ++i) textures.push_back(texture());
    const auto any_quad = [&] {
        const Vec2 size{(chance() % 10 == 0 ? any(300, 3000) : any(8, 120)) * (chance() % 5 == 0 ? -1.0f : 1.0f),
                        any(8, 120)};
        const Vec2 corner{std::floor(any(-300, 400)) + (chance() % 2 ? 0.5f : 0.0f), any(-40, 170)};
        Quad quad = upright(*textures[chance() % textures.size()], corner, size);
        if (chance() % 5 == 0) quad.place.x_axis.y = any(-40, 40);
        if (chance() % 7 == 0) quad.place.y_axis.x = any(-40, 40);
        if (chance() % 3 == 0) quad.tint = {any(0, 1), any(0, 1), 1, any(0.2f, 1)};
        if (chance() % 6 == 0) {
            quad.clip = {static_cast<int>(any(0, 150)), static_cast<int>(any(0, 100)),
                         1 + static_cast<int>(any(0, 120)), 1 + static_cast<int>(any(0, 90))};
        }
        return quad;
    };
    std::vector<Quad> quads;
    for (int i = 0; i < 30; ++i) quads.push_back(any_quad());
    SDL_Point size{200, 150};
    auto window = std::make_unique<Bitmap>(size.x, size.y);
    Bitmap::Pixel background = kNight;
    for (int frame = 0; frame < 1500; ++frame) {
        for (int change = static_cast<int>(chance() % 4); change > 0; --change) {
            const int what = static_cast<int>(chance() % 11);
            const std::size_t at = quads.empty() ? 0 : chance() % quads.size();
            const auto moved = [&] {
                const Quad quad = quads[at];
                quads.erase(quads.begin() + static_cast<std::ptrdiff_t>(at));
                return quad;
            };
            if (quads.empty() || what == 0) {
                quads.insert(quads.begin() + static_cast<std::ptrdiff_t>(at), any_quad());
            } else if (what == 1) {
                moved();
            } else if (what == 2) {
                quads[at].place.origin += Vec2(any(-3, 3), any(-3, 3));
            } else if (what == 3) {
                std::swap(quads[at], quads[chance() % quads.size()]);
            } else if (what == 4) {
                quads.push_back(moved());
            } else if (what == 5) {
                quads.insert(quads.begin(), moved());
            } else if (what == 6) {
                quads[at].tint.a = any(0, 1);
            } else if (what == 7 && chance() % 10 == 0) {
                auto& replaced = textures[chance() % textures.size()];
                const Texture* old = replaced.get();
                replaced.reset();
                replaced = texture();
                for (Quad& quad : quads) {
                    if (quad.texture == old) quad.texture = replaced.get();
                }
            } else if (what == 8 && chance() % 20 == 0) {
                background = {static_cast<std::uint8_t>(chance()), 20, 30, 255};
            } else if (what == 9 && chance() % 30 == 0) {
                size = {100 + static_cast<int>(chance() % 600), 80 + static_cast<int>(chance() % 150)};
                window = std::make_unique<Bitmap>(size.x, size.y);
            } else if (what == 10) {
                // Cut otherwise, as the pieces of a large picture are where what lies in front of it changed.
                quads[at].clip = chance() % 3 == 0
                                     ? kTarget
                                     : SDL_Rect{static_cast<int>(any(0, 150)), static_cast<int>(any(0, 100)),
                                                1 + static_cast<int>(any(0, 120)), 1 + static_cast<int>(any(0, 90))};
            }
        }
        // Every other frame in stripes of rows, on several threads.
        rasteriser.split_frames_of(frame % 2 == 0 ? 3000 : 1 << 30);
        ASSERT_TRUE(draws_as_afresh(*window, quads, background)) << "frame " << frame;
    }
}

// Pictures kept by a quad's look take it, and its hash, from the tracker: the same look over other pixels, or cut
// otherwise, is the same, and another tint is not.
TEST(ChangeTracker, GivesEachQuadsLookAndItsHashAsItWasAdded) {
    const Texture texture, other;
    const Quad gull{&texture, kWhole, {{64, 0}, {0, 32}, {150, 100}}, kWhite, kTarget};
    Quad cut = gull, tinted = gull, elsewhere = gull;
    cut.clip = {0, 0, 160, 120};
    tinted.tint = {0.5f, 1, 1, 1};
    elsewhere.texture = &other;
    const Quad quads[] = {gull, cut, tinted, elsewhere};
    ChangeTracker tracker;
    tracker.begin({kTarget.w, kTarget.h}, kNight);
    // The cut one touches only some of the pixels.
    const SDL_Rect areas[] = {gull.bounds(), {150, 100, 10, 20}, gull.bounds(), gull.bounds()};
    for (std::size_t at = 0; at < std::size(quads); ++at) tracker.add(quads[at], areas[at]);
    tracker.finish();
    for (std::size_t at = 0; at < std::size(quads); ++at) {
        std::uint64_t look[kLookWords];
        pack_look(quads[at], look);
        EXPECT_TRUE(std::equal(look, look + kLookWords, tracker.look(at))) << at;
        EXPECT_EQ(tracker.look_hash(at), hash_of_words(look, kLookWords)) << at;
    }
    EXPECT_EQ(tracker.look_hash(0), tracker.look_hash(1));
    EXPECT_NE(tracker.look_hash(0), tracker.look_hash(2));
    EXPECT_NE(tracker.look_hash(0), tracker.look_hash(3));
}

// A turned quad, such as a fishing line across the pier, marks every tile that it touches, and none far from it.
TEST(ChangeTracker, MarksTheTilesAlongATurnedQuadAndNoneFarFromIt) {
    const Texture texture;
    const SDL_Point size{kTarget.w, kTarget.h};
    const Affine places[] = {
        {{300, 200}, {-1.5f, 2.25f}, {10, 20}},         // a line from corner to corner
        {{-250, 180}, {2, 2.7f}, {290, 30}},            // the other way
        {{200, 0.004f}, {0, 3}, {40, 100}},             // across, turned by a hair
        {{0.003f, 200}, {-3, 0}, {160, 10}},            // down, turned by a hair
        {{80, 60}, {-60, 80}, {150, 40}},               // a square on its corner
        {{1000, 700}, {-0.8f, 1.1f}, {-300, -200}},     // from far outside
        {{30.5f, -170}, {-4.25f, -1}, {100.25f, 230}},  // upward, to the left
    };
    for (const Affine& place : places) {
        ChangeTracker tracker;
        tracker.begin(size, kNight);
        tracker.finish();  // the first frame is new all over
        tracker.begin(size, kNight);
        const Quad quad{&texture, kWhole, place, kWhite, kTarget};
        const SDL_Rect bounds = quad.bounds();
        const int left = std::max(bounds.x, 0), top = std::max(bounds.y, 0);
        const int right = std::min(bounds.x + bounds.w, size.x), bottom = std::min(bounds.y + bounds.h, size.y);
        tracker.add(quad, {left, top, right - left, bottom - top});
        const std::span<const SDL_Rect> changed = tracker.finish();

        // Pixels that the quad covers, and, around them, those within three tiles.
        constexpr int kNear = 3 * TileMask::kTile, kSamples = 400;
        std::vector<char> covers(static_cast<std::size_t>(size.x * size.y)), near(covers.size());
        for (int i = 0; i < kSamples; ++i) {
            for (int j = 0; j < kSamples; ++j) {
                const Vec2 at = place * Vec2((i + 0.5f) / kSamples, (j + 0.5f) / kSamples);
                const int x = static_cast<int>(std::floor(at.x)), y = static_cast<int>(std::floor(at.y));
                for (int ny = std::max(y - kNear, 0); ny <= std::min(y + kNear, size.y - 1); ++ny) {
                    if (x + kNear < 0 || x - kNear >= size.x) continue;
                    std::fill(&near[ny * size.x + std::max(x - kNear, 0)],
                              &near[ny * size.x + std::min(x + kNear, size.x - 1)] + 1, true);
                }
            }
        }
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Vec2 in_square = place.inverse_of({x + 0.5f, y + 0.5f});
                const bool covered = in_square.x >= 0 && in_square.x <= 1 && in_square.y >= 0 && in_square.y <= 1;
                const bool marked = std::ranges::any_of(changed, [&](const SDL_Rect& area) {
                    return x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
                });
                ASSERT_TRUE(!covered || marked) << "left out " << x << ", " << y << " of " << place.origin.x;
                ASSERT_TRUE(near[y * size.x + x] || !marked) << "marked " << x << ", " << y << " of " << place.origin.x;
            }
        }
    }
}

TEST(WorkShares, RunEachShareOnceWhateverTheirNumber) {
    WorkShares workers(3);
    for (const int count : {0, 1, 2, 4, 9}) {
        for (int round = 0; round < 50; ++round) {
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
            workers.run(count, [&](int share) { ++runs[static_cast<std::size_t>(share)]; });
            for (int share = 0; share < count; ++share) ASSERT_EQ(runs[share], 1) << share << " of " << count;
        }
    }
}

TEST(ShelfPacker, PlacesNeverOverlapAndComeFreeAgain) {
    ShelfPacker packer(128);
    std::vector<SDL_Rect> places;
    for (int i = 0; const auto place = packer.take(9 + i % 20, 14 + i % 3 * 9); ++i) {
        EXPECT_TRUE(place->x + place->w <= 128 && place->y + place->h <= 128);
        for (const SDL_Rect& other : places) EXPECT_FALSE(SDL_HasIntersection(&other, &*place));
        places.push_back(*place);
    }
    for (const SDL_Rect& place : places) packer.give_back(place);
    EXPECT_TRUE(packer.take(128, 14));
}

TEST(DrawingPath, PassesOverOpenGLThatOnlyDrawsOnTheProcessor) {
    for (const char* renderer : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "swrast"}) {
        EXPECT_TRUE(is_on_the_processor(renderer)) << renderer;
    }
    for (const char* renderer : {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", "Mesa Intel(R) UHD Graphics 620",
                                 "NVIDIA GeForce GTX 1060/PCIe/SSE2", "opengl"}) {
        EXPECT_FALSE(is_on_the_processor(renderer)) << renderer;
    }
}

}  // namespace
}  // namespace pier
