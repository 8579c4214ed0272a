#include "platform/drawing/cpu_rasteriser.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

namespace pier {
namespace {

using Pixel = Bitmap::Pixel;

// Which cells of a picture, each the four texels that a pixel blends from the upper left one, are not all clear, one
// bit a cell, in the order of the texels. A turned quad reads its texels far apart: asking these few bits spares it
// reading the texels of a clear pixel at all.
class SeenCells {
public:
    SeenCells() = default;
    explicit SeenCells(const Bitmap& bitmap);

    // Held apart from the cells themselves, so that a loop that writes pixels need not fetch them again each time.
    struct Lookup {
        const std::uint64_t* bits;

        // In its lowest bit, whether the cell whose upper left texel this is is seen. The texel is taken as unsigned,
        // as it is, so that it needs no widening to index with.
        std::uint64_t has(unsigned texel) const { return bits[texel >> 6] >> (texel & 63); }
    };
    Lookup lookup() const { return {bits_.data()}; }

private:
    std::vector<std::uint64_t> bits_;
};

SeenCells::SeenCells(const Bitmap& bitmap) {
    const int columns = bitmap.width - 1, rows = bitmap.height - 1;
    if (columns < 1 || rows < 1) return;
    bits_.resize((static_cast<std::size_t>(bitmap.width) * bitmap.height + 63) / 64);
    std::vector<std::uint8_t> seen_in_column(static_cast<std::size_t>(bitmap.width));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < bitmap.width; ++x) seen_in_column[x] = bitmap.at(x, y).a | bitmap.at(x, y + 1).a;
        for (int x = 0; x < columns; ++x) {
            const std::size_t texel = static_cast<std::size_t>(y) * bitmap.width + x;
            if ((seen_in_column[x] | seen_in_column[x + 1]) != 0) bits_[texel >> 6] |= 1ull << (texel & 63);
        }
    }
}

// Whether each row of a picture is of one colour all across, as in a strip of sky to be stretched wide.
std::vector<bool> rows_alike_across(const Bitmap& bitmap) {
    std::vector<bool> alike(static_cast<std::size_t>(bitmap.height));
    for (int y = 0; y < bitmap.height; ++y) {
        const Pixel* const row = &bitmap.at(0, y);
        alike[y] = std::all_of(row, row + bitmap.width, [first = row[0]](Pixel texel) {
            return texel.b == first.b && texel.g == first.g && texel.r == first.r && texel.a == first.a;
        });
    }
    return alike;
}

// A picture whose every texel is white at some opacity, premultiplied, as glows and rays are, to be tinted when drawn:
// its blue, green and red all equal its opacity. Such a picture's texels are kept again as one byte each, laid out as
// the texels are, and blended from there: each channel of a texel is the same byte, so that blending one of them gives
// all four. Any other picture gets none.
std::vector<std::uint8_t> grey_shades(const Bitmap& bitmap) {
    const bool is_grey = std::ranges::all_of(
        bitmap.pixels, [](Pixel texel) { return texel.b == texel.a && texel.g == texel.a && texel.r == texel.a; });
    if (!is_grey) return {};
    // With room for the two texels past the last cell, read by the turned loop four at a time.
    std::vector<std::uint8_t> shades(bitmap.pixels.size() + 2);
    std::ranges::transform(bitmap.pixels, shades.begin(), [](Pixel texel) { return texel.a; });
    return shades;
}

struct CpuTexture final : Texture {
    Bitmap bitmap;
    std::vector<std::uint8_t> shades;  // of a grey picture, as `grey_shades` finds them
    SeenCells seen;                    // of any other
    std::vector<bool> rows_alike;
    // A strip to be stretched, each of whose rows is of one colour: drawn from it, rows are only filled.
    bool is_all_rows_alike = false;
};

// The blend loops below work on four pixels at a time: as bytes, 16 of them, and widened to 16-bit channels, with room
// to be multiplied by a weight of up to 256. Written once with the compiler's vectors, they are built twice, for the
// 128-bit vectors that every x86-64 has, in which each step takes two halves, and for 256-bit ones, where the processor
// has them. The arithmetic is integer and the same lane for lane, so that both builds draw the same pixels; where the
// compiler would take a poor way to the same lanes in one build, `kWide` gives that build its own.
using FourPixels = std::uint8_t __attribute__((vector_size(16)));
using Channels = std::uint16_t __attribute__((vector_size(32)));
using Quarters = std::uint32_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));
using Places = std::int32_t __attribute__((vector_size(16)));
using Weights = std::uint16_t __attribute__((vector_size(8)));
using ColumnPair = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(32)));
// A grey picture's shades, widened: of four pixels' left and right texels side by side.
using Shades = std::uint16_t __attribute__((vector_size(16)));

// The kernels and all that they call are inlined into each build, so that each is compiled for its own vectors; no
// wide vector crosses a call, and what a call would pass them in does not matter. A lambda within a kernel is a
// function of its own, and is inlined only where it says so.
#define PIER_KERNEL [[gnu::always_inline]] inline
#define PIER_LAMBDA __attribute__((always_inline))
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

// A tint, as the weights of a pixel's four channels, given to each of four pixels.
PIER_KERNEL Channels spread_tint(Weights tint) {
    return __builtin_shufflevector(tint, tint, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3);
}

PIER_KERNEL FourPixels load_four(const Pixel* pixels, int count = 4) {
    FourPixels four{};
    std::memcpy(&four, pixels, static_cast<std::size_t>(count) * sizeof(Pixel));
    return four;
}

PIER_KERNEL void store_four(FourPixels four, Pixel* pixels) {
    std::memcpy(pixels, &four, sizeof(four));
}

// The first `count` of four pixels, one to four, as `load_four` takes them, but in a few moves rather
// than a call to copy however many there are: the last four of a row are as many as the rest.
PIER_KERNEL FourPixels load_first(const Pixel* pixels, int count) {
    if (count >= 4) return load_four(pixels);
    Quarters four{};
    if (count & 2) {
        std::uint64_t pair;
        std::memcpy(&pair, pixels, sizeof(pair));
        four = Quarters(Halves{pair, 0});
    }
    if (count & 1) {
        std::uint32_t last;
        std::memcpy(&last, pixels + (count & 2), sizeof(last));
        if (count == 3) {
            four[2] = last;
        } else {
            four[0] = last;
        }
    }
    return FourPixels(four);
}

PIER_KERNEL void store_first(FourPixels four, Pixel* pixels, int count) {
    if (count >= 4) return store_four(four, pixels);
    if (count & 2) {
        const std::uint64_t pair = Halves(four)[0];
        std::memcpy(pixels, &pair, sizeof(pair));
    }
    if (count & 1) {
        const std::uint32_t last = count == 3 ? Quarters(four)[2] : Quarters(four)[0];
        std::memcpy(pixels + (count & 2), &last, sizeof(last));
    }
}

template <bool kWide>
PIER_KERNEL Channels widen(FourPixels four) {
    // Asked to convert, the compiler widens each half apart even with wide vectors; spelt out as a shuffle, it does
    // the wide build's in one step, but the narrow build's a byte at a time. Each build takes its own way to the same
    // lanes.
    if constexpr (kWide) {
        return Channels(__builtin_shufflevector(four, FourPixels{}, 0, 16, 1, 16, 2, 16, 3, 16, 4, 16, 5, 16, 6, 16, 7,
                                                16, 8, 16, 9, 16, 10, 16, 11, 16, 12, 16, 13, 16, 14, 16, 15, 16));
    } else {
        return __builtin_convertvector(four, Channels);
    }
}

// The low byte of each channel.
PIER_KERNEL FourPixels narrow(Channels channels) {
    return __builtin_convertvector(channels, FourPixels);
}

template <typename Lanes>
PIER_KERNEL Lanes between(Lanes from, Lanes to, Lanes weight) {
    return ((from << 8) + (to - from) * weight) >> 8;
}

PIER_KERNEL bool all_clear(FourPixels four) {
    constexpr FourPixels kAlphas{0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    const Halves alphas = Halves(four & kAlphas);
    return (alphas[0] | alphas[1]) == 0;
}

// Four pixels of a colour, tinted, over the pixels under them.
template <bool kWide>
PIER_KERNEL FourPixels over(Channels color, FourPixels under) {
    const Channels alpha =
        __builtin_shufflevector(color, color, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    return narrow(color + (widen<kWide>(under) * (256 - alpha) >> 8));
}

// Four pixels from each one's four texels, upper left and right, lower left and right, a weight of 256 standing for
// all of the right or lower one; tinted, and blended over the pixels under them. The weights and the tint hold for
// each pixel's four channels. This is the one blend that all the loops share.
template <bool kWide>
PIER_KERNEL FourPixels blend_four(FourPixels upper_left, FourPixels upper_right, FourPixels lower_left,
                                  FourPixels lower_right, Channels down, Channels across, Channels tint,
                                  FourPixels under) {
    const Channels left = between(widen<kWide>(upper_left), widen<kWide>(lower_left), down);
    const Channels right = between(widen<kWide>(upper_right), widen<kWide>(lower_right), down);
    return over<kWide>(between(left, right, across) * tint >> 8, under);
}

// The left and right texels of four pairs, each pair two texels side by side.
PIER_KERNEL std::pair<FourPixels, FourPixels> split_pairs(Halves first, Halves second) {
    const Quarters one = Quarters(first), other = Quarters(second);
    return {FourPixels(__builtin_shufflevector(one, other, 0, 2, 4, 6)),
            FourPixels(__builtin_shufflevector(one, other, 1, 3, 5, 7))};
}

PIER_KERNEL std::uint64_t load_pair(const Pixel* pixels) {
    std::uint64_t pair;
    std::memcpy(&pair, pixels, sizeof(pair));
    return pair;
}

// Four pixels of a grey picture from their texels' shades, widened, each pixel's left texel beside its right one: of
// the row `upper` and of the row below it. They are blended as `blend_four` blends each channel, in the same order,
// and the shade of each pixel given to its four channels: the same colour as blending all four channels gives, before
// it is tinted. `down` holds each pixel's weight twice, `across` the four pixels' weights, and then again.
PIER_KERNEL Channels blend_grey_four(Shades upper, Shades lower, Shades down, Shades across) {
    const Shades sides = between(upper, lower, down);
    const Shades shade = between(Shades(__builtin_shufflevector(sides, sides, 0, 2, 4, 6, 0, 2, 4, 6)),
                                 Shades(__builtin_shufflevector(sides, sides, 1, 3, 5, 7, 1, 3, 5, 7)), across);
    return __builtin_shufflevector(shade, shade, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3);
}

// The shades of four texels from `shades` on, of which a turned four takes the first two: four bytes go into a vector
// in one move, where two would take a load and a move. The shades are kept with room for those read past the last
// cell.
PIER_KERNEL std::uint32_t load_shades(const std::uint8_t* shades) {
    std::uint32_t four;
    std::memcpy(&four, shades, sizeof(four));
    return four;
}

// The first two shades of each of four fours, widened.
PIER_KERNEL Shades first_two_of_each(Quarters fours) {
    return Shades(__builtin_shufflevector(FourPixels(fours), FourPixels{}, 0, 16, 1, 16, 4, 16, 5, 16, 8, 16, 9, 16, 12,
                                          16, 13, 16));
}

// A colour, tinted or not (a weight of 256 for each channel), over the pixels under it.
template <bool kWide, bool kTinted>
PIER_KERNEL FourPixels tinted_over(Channels color, Channels tint, FourPixels under) {
    if constexpr (kTinted) return over<kWide>(color * tint >> 8, under);
    return over<kWide>(color, under);
}

// A point of a texture, in 65,536ths of a texel.
constexpr int kOneTexel = 65536;

struct FixedPoint {
    int x, y;

    explicit FixedPoint(Vec2 texels) : x(fixed(texels.x)), y(fixed(texels.y)) {}
    FixedPoint(int x, int y) : x(x), y(y) {}
    static int fixed(float texels) { return static_cast<int>(clamp(texels, -8192.0f, 8192.0f) * 65536); }
};

// Points along a run, in 65,536ths of a texel: the `nth` steps from `at`. They step on by wrapping, as a run that
// leaves the texture stays at its edge anyway.
PIER_KERNEL Places points(int at, int step, Places nth) {
    return Places(Quarters{} + static_cast<unsigned>(at) + Quarters(nth) * static_cast<unsigned>(step));
}

// The texel on the upper left of each point, kept within the texture, whose last cell starts at `last`.
PIER_KERNEL Places texels_at(Places fixed, int last) {
    // Written as a lower bound and then an upper one, so that the wide build takes the processor's own.
    const Places texels = fixed >> 16;
    const Places from_0 = texels < 0 ? Places{} : texels;
    const Places last_one = Places{} + last;
    return from_0 < last_one ? from_0 : last_one;
}

// How far each point lies from that texel to the next, in 256ths, given to all four channels of its pixel.
template <bool kWide>
PIER_KERNEL Channels weights_at(Places fixed) {
    // The 256-bit build spreads the bytes in each half of a wide vector, rather than across it.
    if constexpr (kWide) {
        const FourPixels bytes = FourPixels(fixed);
        const Bytes both = __builtin_shufflevector(bytes, bytes, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                                   0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
        return Channels(__builtin_shufflevector(both, Bytes{}, 1, 32, 1, 32, 1, 32, 1, 32, 5, 32, 5, 32, 5, 32, 5, 32,
                                                25, 32, 25, 32, 25, 32, 25, 32, 29, 32, 29, 32, 29, 32, 29, 32));
    }
    return Channels(__builtin_shufflevector(FourPixels(fixed), FourPixels{}, 1, 16, 1, 16, 1, 16, 1, 16, 5, 16, 5, 16,
                                            5, 16, 5, 16, 9, 16, 9, 16, 9, 16, 9, 16, 13, 16, 13, 16, 13, 16, 13, 16));
}

// The same for the shades of a grey picture, as `blend_grey_four` takes them: each point's twice, side by side, and
// the four points' twice over.
PIER_KERNEL Shades weights_down(Places fixed) {
    return Shades(__builtin_shufflevector(FourPixels(fixed), FourPixels{}, 1, 16, 1, 16, 5, 16, 5, 16, 9, 16, 9, 16, 13,
                                          16, 13, 16));
}
PIER_KERNEL Shades weights_across(Places fixed) {
    return Shades(__builtin_shufflevector(FourPixels(fixed), FourPixels{}, 1, 16, 5, 16, 9, 16, 13, 16, 1, 16, 5, 16, 9,
                                          16, 13, 16));
}

// What a run of pixels needs of its texture.
struct Source {
    const Pixel* texels;
    const std::uint8_t* shades;  // of a grey picture, laid out as its texels
    int width, last_x, last_y;
    SeenCells::Lookup seen;
};

// The texel on the upper left of each of four points of a texture, as a place in its texels.
PIER_KERNEL Places cells_at(const Source& source, Places x, Places y) {
    return texels_at(y, source.last_y) * source.width + texels_at(x, source.last_x);
}

// Blends the first `count` of four pixels (all four, but at the end of a run), at the points `x` and `y`, whose cells
// start at the texels `cells`. Not `kTinted`, the tint is taken to be none, and not multiplied by: a weight of 256
// leaves each channel as it was. `kGrey`, from the shades of a grey picture.
template <bool kTurned, bool kWide, bool kTinted = true, bool kGrey = false>
PIER_KERNEL void blend_four_at(Pixel* out, int count, const Source& source, Places cells, Places x, Places y,
                               Channels tint) {
    if constexpr (kTurned && !kGrey) {
        const SeenCells::Lookup seen = source.seen;
        if (((seen.has(cells[0]) | seen.has(cells[1]) | seen.has(cells[2]) | seen.has(cells[3])) & 1) == 0) return;
    }
    const Quarters at = Quarters(cells);  // never below 0, and unsigned, they index without widening
    if constexpr (kGrey) {
        // Only turned runs are blended from shades. A grey picture keeps no bits of its cells: its shades, which are
        // read anyway, tell a clear four for fewer steps than the bits would.
        static_assert(kTurned);
        const std::uint8_t* const upper[]{source.shades + at[0], source.shades + at[1], source.shades + at[2],
                                          source.shades + at[3]};
        const Quarters above{load_shades(upper[0]), load_shades(upper[1]), load_shades(upper[2]),
                             load_shades(upper[3])};
        const Quarters below{load_shades(upper[0] + source.width), load_shades(upper[1] + source.width),
                             load_shades(upper[2] + source.width), load_shades(upper[3] + source.width)};
        const Shades upper_pairs = first_two_of_each(above), lower_pairs = first_two_of_each(below);
        const Halves seen = Halves(upper_pairs | lower_pairs);
        if ((seen[0] | seen[1]) == 0) return;
        const Channels color = blend_grey_four(upper_pairs, lower_pairs, weights_down(y), weights_across(x));
        store_first(tinted_over<kWide, kTinted>(color, tint, load_first(out, count)), out, count);
        return;
    }
    const Pixel* const upper[]{source.texels + at[0], source.texels + at[1], source.texels + at[2],
                               source.texels + at[3]};
    const Pixel* const lower[]{upper[0] + source.width, upper[1] + source.width, upper[2] + source.width,
                               upper[3] + source.width};
    const auto [upper_left, upper_right] =
        split_pairs(Halves{load_pair(upper[0]), load_pair(upper[1])}, Halves{load_pair(upper[2]), load_pair(upper[3])});
    const auto [lower_left, lower_right] =
        split_pairs(Halves{load_pair(lower[0]), load_pair(lower[1])}, Halves{load_pair(lower[2]), load_pair(lower[3])});
    // Turned, the bits have already said that some of these texels are seen.
    if (!kTurned && all_clear(upper_left | upper_right | lower_left | lower_right)) return;
    if constexpr (kTinted) {
        store_first(blend_four<kWide>(upper_left, upper_right, lower_left, lower_right, weights_at<kWide>(y),
                                      weights_at<kWide>(x), tint, load_first(out, count)),
                    out, count);
    } else {
        const Channels down = weights_at<kWide>(y);
        const Channels left = between(widen<kWide>(upper_left), widen<kWide>(lower_left), down);
        const Channels right = between(widen<kWide>(upper_right), widen<kWide>(lower_right), down);
        store_first(over<kWide>(between(left, right, weights_at<kWide>(x)), load_first(out, count)), out, count);
    }
}

// A run of pixels along any line through the texture, four at a time, each blended from the four texels round its
// own point. Turned, the texels lie far apart, and a clear stretch is passed over by the bits of its cells without
// reading them; four at a time, the loads of the four pixels overlap.
// The texture comes as what the run needs of it, found once for all the runs of a quad: for all that the compiler
// knows, the pixels that a run writes could be the texture's own, and each run would read its size and place anew.
template <bool kTurned, bool kWide, bool kTinted = true, bool kGrey = false>
PIER_KERNEL void blend_run(Pixel* out, int count, const Source& source, FixedPoint at, FixedPoint step, Channels tint) {
    const Places first_four{0, 1, 2, 3};
    const Quarters four_steps{Quarters{} + 4 * static_cast<unsigned>(step.x)},
        four_steps_down{Quarters{} + 4 * static_cast<unsigned>(step.y)};
    Places x = points(at.x, step.x, first_four), y = points(at.y, step.y, first_four);
    // A turned run crosses the rows of the texture, and the processor cannot foresee which texels it reads. With the
    // cells of each four, found a step before they are blended, six rows of texels near the first one's are fetched
    // ahead for the rows of pixels below, which read them next: a step ahead is too late for the four's own rows,
    // which the rows above have fetched already, so the six begin three rows past its first. The rows of pixels below
    // read the rows of the texture below for a picture turned less than a right angle either way, and those above for
    // one turned further, which (unless it is mirrored) steps back across the texture: for that one the six end two
    // rows above its first. Four rows or eight, the rows of the four's own or of more of the four, cost more.
    // The clear fours at the two ends of a run are passed over by their bits (or shades) like the others, rather than
    // cut off first: their fetches bring in the texels that the rows below go on to blend, and a search for the first
    // and last seen pixels costs more than the fours it spares. A grey picture's shades lie four times as close.
    constexpr std::uintptr_t kTexelBytes = kGrey ? 1 : sizeof(Pixel);
    const std::uintptr_t row_bytes = static_cast<std::uintptr_t>(source.width) * kTexelBytes,
                         three_rows = 3 * row_bytes;
    const auto texels =
        kGrey ? reinterpret_cast<std::uintptr_t>(source.shades) : reinterpret_cast<std::uintptr_t>(source.texels);
    const std::uintptr_t fetched_from = step.x < 0 ? texels - 7 * row_bytes : texels + 3 * row_bytes;
    Places cells = cells_at(source, x, y);
    for (; count >= 4; count -= 4, out += 4) {
        const Places next_cells =
            cells_at(source, Places(Quarters(x) + four_steps), Places(Quarters(y) + four_steps_down));
        if constexpr (kTurned) {
            // Reckoned as addresses: near the head or the foot of the texture, some rows lie outside it. The six rows
            // are found as three from each of two starting points, none, one and two rows on, each in the address of
            // its own fetch, rather than each from the one before it.
            const auto first = fetched_from + static_cast<unsigned>(next_cells[0]) * kTexelBytes;
            for (const std::uintptr_t start : {first, first + three_rows}) {
                __builtin_prefetch(reinterpret_cast<const void*>(start));
                __builtin_prefetch(reinterpret_cast<const void*>(start + row_bytes));
                __builtin_prefetch(reinterpret_cast<const void*>(start + 2 * row_bytes));
            }
        }
        blend_four_at<kTurned, kWide, kTinted, kGrey>(out, 4, source, cells, x, y, tint);
        x = Places(Quarters(x) + four_steps), y = Places(Quarters(y) + four_steps_down);
        cells = next_cells;
    }
    if (count == 0) return;
    // The points past the end lie within the texture too, kept there as all points are: the last four are blended
    // from the cells already found, and only the pixels of the run are written.
    blend_four_at<kTurned, kWide, kTinted, kGrey>(out, count, source, cells, x, y, tint);
}

// What a run needs of a picture.
PIER_KERNEL Source source_of(const CpuTexture& picture) {
    const Bitmap& texture = picture.bitmap;
    return {texture.pixels.data(), picture.shades.data(), texture.width,
            texture.width - 2,     texture.height - 2,    picture.seen.lookup()};
}

// A run on its own, with the tint of one pixel.
template <bool kTurned, bool kWide, bool kTinted = true>
PIER_KERNEL void blend_run(Pixel* out, int count, const CpuTexture& picture, FixedPoint at, FixedPoint step,
                           Weights tint) {
    blend_run<kTurned, kWide, kTinted>(out, count, source_of(picture), at, step, spread_tint(tint));
}

// The first `count` of four pixels of a level row (all four, but at the end of a run), from the texels of their row
// blended down, from `first` on, at the points `x`.
template <bool kWide>
PIER_KERNEL void blend_across_four(Pixel* out, int count, const Weights* columns, int first, int last_x, Places x,
                                   Channels tint) {
    // Never below 0, and unsigned, they index without widening.
    const Quarters cells = Quarters(texels_at(x, last_x) - first);
    // Each pixel's column beside the next one, gathered in registers: built in memory, the wide vectors would wait for
    // their halves to be written. The first and third pixels' pairs, and the second and fourth, go side by side, so
    // that the left and right columns come apart within each half of a wide vector.
    const auto pair = [columns](unsigned cell) {
        ColumnPair both;
        std::memcpy(&both, &columns[cell], sizeof(both));
        return both;
    };
    const ColumnPair one = pair(cells[0]), two = pair(cells[1]), three = pair(cells[2]), four = pair(cells[3]);
    const Channels first_and_third =
        __builtin_shufflevector(one, three, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const Channels second_and_fourth =
        __builtin_shufflevector(two, four, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const Channels left = __builtin_shufflevector(first_and_third, second_and_fourth, 0, 1, 2, 3, 16, 17, 18, 19, 8, 9,
                                                  10, 11, 24, 25, 26, 27);
    const Channels right = __builtin_shufflevector(first_and_third, second_and_fourth, 4, 5, 6, 7, 20, 21, 22, 23, 12,
                                                   13, 14, 15, 28, 29, 30, 31);
    // Where all four are clear, the pixels under them come out as they were: writing them back costs less than the
    // branch, whose way is hard to guess along a row.
    store_first(over<kWide>(between(left, right, weights_at<kWide>(x)) * tint >> 8, load_first(out, count)), out,
                count);
}

// A run of pixels that all blend the same colour, already tinted, from texels alike: each of them comes out as from
// the loop below, as a colour blended between two alike is that colour. Clear, it leaves them as they were; opaque,
// it only fills them.
template <bool kWide>
PIER_KERNEL void blend_one_colour(Pixel* out, int count, Weights color_of_one) {
    const Channels color = spread_tint(color_of_one);
    const FourPixels four = narrow(color);
    if (color_of_one[3] == 255) {
        for (; count >= 4; count -= 4, out += 4) store_four(four, out);
        if (count > 0) store_first(four, out, count);
        return;
    }
    const std::uint64_t channels = std::bit_cast<std::uint64_t>(color_of_one);
    if (channels == 0) return;
    for (; count >= 4; count -= 4, out += 4) store_four(over<kWide>(color, load_four(out)), out);
    if (count > 0) store_first(over<kWide>(color, load_first(out, count)), out, count);
}

// Shorter rows are not worth the look.
constexpr int kShortestOfOneColour = 8;

// The first `count` of four pixels of a level row (all four, but at the end of a run), at the points `x`, each from the
// two texels round its point in each of the row's two rows of texels, `above` and the one below it.
template <bool kWide>
PIER_KERNEL void blend_level_four(Pixel* out, int count, const Pixel* above, int width, int last_x, Places x,
                                  Channels down, Channels tint) {
    const Quarters cells = Quarters(texels_at(x, last_x));
    const Pixel* const upper[]{above + cells[0], above + cells[1], above + cells[2], above + cells[3]};
    const auto [upper_left, upper_right] =
        split_pairs(Halves{load_pair(upper[0]), load_pair(upper[1])}, Halves{load_pair(upper[2]), load_pair(upper[3])});
    const auto [lower_left, lower_right] =
        split_pairs(Halves{load_pair(upper[0] + width), load_pair(upper[1] + width)},
                    Halves{load_pair(upper[2] + width), load_pair(upper[3] + width)});
    store_first(blend_four<kWide>(upper_left, upper_right, lower_left, lower_right, down, weights_at<kWide>(x), tint,
                                  load_first(out, count)),
                out, count);
}

// A level row, four pixels at a time, each from texels of its own. It comes out as from the loop above.
template <bool kWide>
PIER_KERNEL void blend_level_pairs(Pixel* out, int count, const Pixel* above, int width, int last_x, int at, int step,
                                   Channels down, Channels tint) {
    const Places first_four{0, 1, 2, 3};
    const Quarters four_steps = Quarters{} + 4 * static_cast<unsigned>(step);
    Places x = points(at, step, first_four);
    for (; count >= 4; count -= 4, out += 4, x = Places(Quarters(x) + four_steps))
        blend_level_four<kWide>(out, 4, above, width, last_x, x, down, tint);
    if (count == 0) return;
    // The last pixel stands in for those past the end.
    const Places repeated = first_four < count ? first_four : Places{} + (count - 1);
    blend_level_four<kWide>(out, count, above, width, last_x, points(x[0], step, repeated), down, tint);
}

// The points of four pixels of a level row, in 65,536ths of a texel, each twice, as the wide vectors take them in
// their halves: the first two pixels' then again, and the last two's then again.
using PointsTwice = std::int32_t __attribute__((vector_size(32)));
using UnsignedTwice = std::uint32_t __attribute__((vector_size(32)));

// Pixels closer than this share so many texels that blending each of those down once, as the loop further below
// does, costs less, and it finds the rows of one colour that a picture stretched far gives.
constexpr int kNearFrom = kOneTexel / 2;

// What the pixels of a level row no more than two texels apart share: the two rows of texels that they blend from,
// the weight between them and the tint, and where the cells end.
struct NearRow {
    const Pixel* above;
    const Pixel* below;
    int last_x, last_from;
    Channels down, tint;
};

// The eight texels from `texels` on, set in the `order` that `blend_near_four` asks for, and then, byte by byte, each
// pixel's left texel's beside its right one's.
PIER_KERNEL Channels near_texels(const Pixel* texels, PointsTwice order) {
    PointsTwice eight;
    std::memcpy(&eight, texels, sizeof(eight));
    const Bytes sides = Bytes(__builtin_shuffle(eight, order));
    return Channels(__builtin_shufflevector(sides, sides, 0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15, 16, 24,
                                            17, 25, 18, 26, 19, 27, 20, 28, 21, 29, 22, 30, 23, 31));
}

// Four pixels of a level row no more than two texels apart, at the points `x`, whose lowest is the `kLowest`th, blended
// over the pixels `under` them. Their texels lie within the eight of each row from the lowest one's on: brought in by
// a load a row, they are set in order in registers, each channel of a pixel's left texel beside the same of its right
// one, rather than gathered one by one or blended down into a table first. `kKept`, the cells are kept within the
// texture, and the eight start no further on than `last_from`, so that they end within its texels; otherwise the row
// has been found to need neither. Only the 256-bit build has a permute across the whole vector.
template <int kLowest, bool kKept>
PIER_KERNEL FourPixels blend_near_four(const NearRow& row, PointsTwice x, int lowest_point, FourPixels under) {
    // Where the eight start is found twice, the same way: in the vectors, to set the texels in order, and apart from
    // them, so that the loads need not wait for the vectors' sums.
    int from_texel = lowest_point >> 16;
    if constexpr (kKept) from_texel = std::min(clamp(from_texel, 0, row.last_x), row.last_from);
    PointsTwice cells = x >> 16, from;
    constexpr int kLane = kLowest < 2 ? kLowest : kLowest + 2;
    if constexpr (kKept) {
        const PointsTwice from_0 = cells < 0 ? PointsTwice{} : cells;
        const PointsTwice last_x = PointsTwice{} + row.last_x, last_from = PointsTwice{} + row.last_from;
        cells = from_0 < last_x ? from_0 : last_x;
        const PointsTwice lowest =
            __builtin_shufflevector(cells, cells, kLane, kLane, kLane, kLane, kLane, kLane, kLane, kLane);
        from = lowest < last_from ? lowest : last_from;
    } else {
        from = __builtin_shufflevector(cells, cells, kLane, kLane, kLane, kLane, kLane, kLane, kLane, kLane);
    }
    // In each half, the two pixels' left texels, then their right ones; then, byte by byte, each left one's beside
    // the right one's, so that each channel comes apart from the other as the low and high byte of a 16-bit lane.
    const PointsTwice order = cells - from + PointsTwice{0, 0, 1, 1, 0, 0, 1, 1};
    const Channels upper = near_texels(row.above + from_texel, order),
                   lower = near_texels(row.below + from_texel, order);
    const Channels left = between(upper & 255, lower & 255, row.down);
    const Channels right = between(upper >> 8, lower >> 8, row.down);
    // How far each point lies between its texels, in 256ths, for each channel of its pixel: the second byte of each of
    // the first two points and of the last two, widened by the first byte, cleared.
    const Bytes weights = Bytes(x & 0xff00);
    const Channels across =
        Channels(__builtin_shufflevector(weights, weights, 1, 0, 1, 0, 1, 0, 1, 0, 5, 4, 5, 4, 5, 4, 5, 4, 17, 16, 17,
                                         16, 17, 16, 17, 16, 21, 20, 21, 20, 21, 20, 21, 20));
    return over<true>(between(left, right, across) * row.tint >> 8, under);
}

// The point `nth` steps on from `from`, and the points of four pixels from `from` on, each twice, stepping on by
// wrapping as `points` does.
PIER_KERNEL int point_on(int from, int nth, int step) {
    return static_cast<int>(static_cast<unsigned>(from) + static_cast<unsigned>(nth) * static_cast<unsigned>(step));
}
PIER_KERNEL PointsTwice points_twice(int from, int step) {
    constexpr UnsignedTwice kFirstFour{0, 1, 0, 1, 2, 3, 2, 3};
    return PointsTwice(UnsignedTwice{} + static_cast<unsigned>(from) + kFirstFour * static_cast<unsigned>(step));
}

// A level row of eight pixels or more, no more than two texels apart, four at a time, as `blend_near_four` takes them.
// It comes out as from the loops below.
template <int kLowest, bool kKept>
PIER_KERNEL void blend_level_near(Pixel* out, int count, const NearRow& row, int at, int step) {
    // The last four, where the pixels do not come out even, are blended from the pixels under them before those
    // before them are written over, and written after them: each comes out as it would have anyway.
    const int last = point_on(at, count - 4, step);
    const FourPixels last_four = blend_near_four<kLowest, kKept>(
        row, points_twice(last, step), point_on(last, kLowest, step), load_four(out + count - 4));
    const UnsignedTwice four_steps = UnsignedTwice{} + 4 * static_cast<unsigned>(step);
    PointsTwice x = points_twice(at, step);
    for (int first = at; count > 4; count -= 4, out += 4, first = point_on(first, 4, step)) {
        store_four(blend_near_four<kLowest, kKept>(row, x, point_on(first, kLowest, step), load_four(out)), out);
        x = PointsTwice(UnsignedTwice(x) + four_steps);
    }
    store_four(last_four, out + count - 4);
}

// The same, from a texture at least eight texels wide, `row_above` of whose rows the texels are read from. Most rows
// lie within the texture, and but for those on its last row of cells, the eight texels from any of their cells on lie
// within its texels, whether they are read or not: those rows need not keep their cells within it.
template <int kLowest>
PIER_KERNEL void blend_near_run(Pixel* out, int count, const Bitmap& texture, int row_above, int at, int step,
                                Channels down, Channels tint) {
    const Pixel* const above = &texture.at(0, row_above);
    const int end = at + (count - 1) * step;
    const int highest = std::max(at, end) >> 16;
    // As in the loop below, the next rows of texels are fetched ahead for the rows of pixels below.
    const int first = clamp(std::min(at, end) >> 16, 0, texture.width - 2);
    const int texels = std::min(highest, texture.width - 2) - first + 2;
    const int rows_ahead = std::min(2, texture.height - 3 - row_above);
    const Pixel* const ahead = above + texture.width + first;
    for (int x = 0; x < texels; x += 16) {
        for (int row = 1; row <= rows_ahead; ++row) __builtin_prefetch(ahead + row * texture.width + x);
    }
    const NearRow row{above, above + texture.width, texture.width - 2, texture.width - 8, down, tint};
    if (std::min(at, end) < 0 || highest > texture.width - 2 ||
        (row_above == texture.height - 2 && highest > texture.width - 8)) {
        return blend_level_near<kLowest, true>(out, count, row, at, step);
    }
    blend_level_near<kLowest, false>(out, count, row, at, step);
}

// Pixels this far apart, or further, share no texels and leave most of those between them unread.
constexpr int kPairsFrom = 4 * kOneTexel;

// The most texels of a row that a level row blends down at once.
constexpr int kMostColumns = 512;

// Four texels of a row, blended towards those below them.
template <bool kWide>
PIER_KERNEL Channels blend_down(const Pixel* above, const Pixel* below, Channels down) {
    return between(widen<kWide>(load_four(above)), widen<kWide>(load_four(below)), down);
}

// Pixels of a level row that share their texels: each of the `texels` from `above` on, four or more, is blended down
// once, four at a time, and read from there beside the next, so that the pixels, four at a time, are only blended
// across. They come out as from the loop above.
template <bool kWide>
PIER_KERNEL void blend_level_columns(Pixel* out, int count, const Pixel* above, int width, int texels, int rows_ahead,
                                     int first, int last_x, int at, int step, Channels down, Channels tint,
                                     Weights tint_of_one) {
    const Pixel* const below = above + width;
    // The row of pixels below most likely reads the next rows of texels, a row or two on: they are fetched ahead, as
    // the processor would only find them when it gets there.
    for (int x = 0; x < texels; x += 16) {
        for (int row = 1; row <= rows_ahead; ++row) __builtin_prefetch(below + row * width + x);
    }
    // Each texel, to the right-hand one of the last cell; the last four overlap those before them, where the texels
    // do not come out even.
    Weights columns[kMostColumns];
    const Channels first_four_texels = blend_down<kWide>(above, below, down);
    const Channels first_texel =
        __builtin_shufflevector(first_four_texels, first_four_texels, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3);
    std::memcpy(&columns[0], &first_four_texels, sizeof(first_four_texels));
    Channels differs = first_four_texels ^ first_texel;
    for (int x = 4; x < texels; x += 4) {
        const int from = std::min(x, texels - 4);
        const Channels blended = blend_down<kWide>(above + from, below + from, down);
        std::memcpy(&columns[from], &blended, sizeof(blended));
        differs |= blended ^ first_texel;
    }
    // A part of a picture that is alike across, or clear, gives a row of one colour too.
    const Halves differ_in = Halves(__builtin_shufflevector(differs, differs, 0, 1, 2, 3, 4, 5, 6, 7) |
                                    __builtin_shufflevector(differs, differs, 8, 9, 10, 11, 12, 13, 14, 15));
    if (count >= kShortestOfOneColour && (differ_in[0] | differ_in[1]) == 0) {
        return blend_one_colour<kWide>(
            out, count, __builtin_shufflevector(first_texel, first_texel, 0, 1, 2, 3) * tint_of_one >> 8);
    }
    const Places first_four{0, 1, 2, 3};
    const Quarters four_steps = Quarters{} + 4 * static_cast<unsigned>(step);
    Places points_here = points(at, step, first_four);
    for (; count >= 4; count -= 4, out += 4, points_here = Places(Quarters(points_here) + four_steps))
        blend_across_four<kWide>(out, 4, columns, first, last_x, points_here, tint);
    if (count == 0) return;
    // The last pixel stands in for those past the end.
    const Places repeated = first_four < count ? first_four : Places{} + (count - 1);
    blend_across_four<kWide>(out, count, columns, first, last_x, points(points_here[0], step, repeated), tint);
}

// Along a level row, every pixel reads the same two rows of texels with the same weight between them. Where the
// pixels lie closer than four texels apart, they share texels or read most of those between them, and all are blended
// down once; further apart, or in a run too short to look for one colour, each pixel reads its own. The 256-bit build
// reads each four pixels' own from eight texels a row where they lie from half a texel to two apart, as the pictures
// and the letters drawn a little smaller than they are do.
template <bool kWide>
PIER_KERNEL void blend_level_run(Pixel* out, int count, const CpuTexture& picture, FixedPoint at, FixedPoint step,
                                 Weights tint_of_one, Channels tint) {
    const std::int64_t end = at.x + std::int64_t{count - 1} * step.x;
    if (end != static_cast<int>(end)) return blend_run<false, kWide>(out, count, picture, at, step, tint_of_one);
    const Bitmap& texture = picture.bitmap;
    const int last_x = texture.width - 2;
    const int row_above = clamp(at.y >> 16, 0, texture.height - 2);
    const Pixel* const row = &texture.at(0, row_above);
    const Channels down = weights_at<kWide>(Places{} + at.y);
    // A picture stretched from a strip that is alike across, as a sky's or the sea's, gives rows of one colour.
    if (count >= kShortestOfOneColour && picture.rows_alike[row_above] && picture.rows_alike[row_above + 1]) {
        const Channels column =
            between(widen<kWide>(load_four(row, 1)), widen<kWide>(load_four(row + texture.width, 1)), down);
        return blend_one_colour<kWide>(out, count,
                                       __builtin_shufflevector(column, column, 0, 1, 2, 3) * tint_of_one >> 8);
    }
    if constexpr (kWide) {
        if (count >= kShortestOfOneColour && std::abs(step.x) >= kNearFrom && std::abs(step.x) <= 2 * kOneTexel &&
            texture.width >= 8) {
            if (step.x >= 0) return blend_near_run<0>(out, count, texture, row_above, at.x, step.x, down, tint);
            return blend_near_run<3>(out, count, texture, row_above, at.x, step.x, down, tint);
        }
    }
    if (count < kShortestOfOneColour || std::abs(step.x) >= kPairsFrom)
        return blend_level_pairs<kWide>(out, count, row, texture.width, last_x, at.x, step.x, down, tint);

    // A long row is drawn in parts, each of which blends down no more texels than there is room for.
    const int across = std::abs(step.x);
    const bool fits = (static_cast<std::int64_t>(count) * across >> 16) + 3 <= kMostColumns;
    const int in_part =
        fits ? count : std::max(4, static_cast<int>(std::int64_t{kMostColumns - 3} * kOneTexel / across) / 4 * 4);
    for (;; count -= in_part, out += in_part, at.x = static_cast<int>(at.x + std::int64_t{in_part} * step.x)) {
        const int here = std::min(count, in_part);
        const int part_end = at.x + (here - 1) * step.x;
        const int first = clamp(std::min(at.x, part_end) >> 16, 0, last_x);
        const int last = clamp(std::max(at.x, part_end) >> 16, 0, last_x);
        const int texels = last - first + 2;
        if (texels < 4) {
            blend_level_pairs<kWide>(out, here, row, texture.width, last_x, at.x, step.x, down, tint);
        } else {
            blend_level_columns<kWide>(out, here, row + first, texture.width, texels,
                                       std::min(2, texture.height - 3 - row_above), first, last_x, at.x, step.x, down,
                                       tint, tint_of_one);
        }
        if (count <= in_part) return;
    }
}

// The first `count` of four pixels (all four, but at the end of a run) that step a whole number of texels each, from
// the upper left texels `above` and `below`.
template <int kTexels, bool kWide>
PIER_KERNEL void blend_steady_four(Pixel* out, int count, const Pixel* above, const Pixel* below, Channels down,
                                   Channels across, Channels tint) {
    // Each pixel's texels: upper left and right, lower left and right.
    FourPixels upper_left, upper_right, lower_left, lower_right;
    if constexpr (kTexels == 1) {
        upper_left = load_four(above), upper_right = load_four(above + 1);
        lower_left = load_four(below), lower_right = load_four(below + 1);
    } else {
        std::tie(upper_left, upper_right) = split_pairs(Halves(load_four(above)), Halves(load_four(above + 4)));
        std::tie(lower_left, lower_right) = split_pairs(Halves(load_four(below)), Halves(load_four(below + 4)));
    }
    if (all_clear(upper_left | upper_right | lower_left | lower_right)) return;
    store_first(
        blend_four<kWide>(upper_left, upper_right, lower_left, lower_right, down, across, tint, load_first(out, count)),
        out, count);
}

// The same from the shades of a grey picture, two texels a pixel.
template <bool kWide>
PIER_KERNEL void blend_steady_grey_four(Pixel* out, int count, const std::uint8_t* above, const std::uint8_t* below,
                                        Shades down, Shades across, Channels tint) {
    std::uint64_t upper, lower;
    std::memcpy(&upper, above, sizeof(upper));
    std::memcpy(&lower, below, sizeof(lower));
    if ((upper | lower) == 0) return;
    const FourPixels both = FourPixels(Halves{upper, lower});
    const Channels color = blend_grey_four(
        Shades(__builtin_shufflevector(both, FourPixels{}, 0, 16, 1, 16, 2, 16, 3, 16, 4, 16, 5, 16, 6, 16, 7, 16)),
        Shades(
            __builtin_shufflevector(both, FourPixels{}, 8, 16, 9, 16, 10, 16, 11, 16, 12, 16, 13, 16, 14, 16, 15, 16)),
        down, across);
    store_first(over<kWide>(color * tint >> 8, load_first(out, count)), out, count);
}

// Where a row steps a whole number of texels a pixel (one or two) over a row of the texture, each of its pixels lies
// as far between the same texels as the first: the weights hold, and the texels of four pixels come in one or two
// loads a row. Leaves the rest of the run, near the edge of the texture, to the loop above.
template <int kTexels, bool kWide>
PIER_KERNEL int blend_steady_run(Pixel* out, int count, const CpuTexture& picture, FixedPoint at, Weights tint_of_one) {
    const Bitmap& texture = picture.bitmap;
    const Channels tint = spread_tint(tint_of_one);
    const int x = at.x >> 16, y = at.y >> 16;
    if (x < 0 || y < 0 || y > texture.height - 2) return 0;
    // Rows of one colour are the level loop's to fill.
    if (picture.rows_alike[y] && picture.rows_alike[y + 1]) return 0;
    // How many pixels from the first lie far enough from the texture's edge that their texels, read four pixels at a
    // time, stay within the row and short of its last cell.
    const int room = (texture.width - 1 - x) / kTexels - 1;
    const int four_times = std::min(count, room) / 4;
    // Each four is given the pixels to write, how many, and how many texels on along the row its first one's lie; the
    // last few pixels of a run that ends short of the edge are read as four.
    const auto blend_fours = [&](auto blend_four) PIER_LAMBDA {
        for (int i = 0; i < four_times; ++i) blend_four(out + 4 * i, 4, 4 * kTexels * i);
        const int left = count - 4 * four_times;
        if (left > 0 && left < 4 && 4 * four_times + 4 <= room) {
            blend_four(out + 4 * four_times, left, 4 * kTexels * four_times);
            return count;
        }
        return 4 * four_times;
    };
    if (kTexels == 2 && !picture.shades.empty()) {
        const std::uint8_t* const above = &picture.shades[static_cast<std::size_t>(y) * texture.width + x];
        const Shades down = weights_down(Places{} + at.y), across = weights_across(Places{} + at.x);
        return blend_fours([&](Pixel* four, int pixels, int on) PIER_LAMBDA {
            blend_steady_grey_four<kWide>(four, pixels, above + on, above + on + texture.width, down, across, tint);
        });
    }
    const Pixel* const above = &texture.at(x, y);
    const Channels down = weights_at<kWide>(Places{} + at.y), across = weights_at<kWide>(Places{} + at.x);
    return blend_fours([&](Pixel* four, int pixels, int on) PIER_LAMBDA {
        blend_steady_four<kTexels, kWide>(four, pixels, above + on, above + on + texture.width, down, across, tint);
    });
}

// Pixels of a kept picture, each the quad's own drawn over a clear one: blended over the pixels under them, they come
// out as the quad's texels would, since a colour over a clear pixel is that colour, and the blend takes only that
// colour and its opacity. A block of `width` by `height` of both, each row `stride` pixels from the last.
template <bool kWide>
PIER_KERNEL void blend_kept_block(Pixel* out, int out_stride, const Pixel* kept, int kept_stride, int width,
                                  int height) {
    for (int y = 0; y < height; ++y, out += out_stride, kept += kept_stride) {
        int count = width;
        Pixel* to = out;
        const Pixel* from = kept;
        for (; count >= 4; count -= 4, to += 4, from += 4)
            store_four(over<kWide>(widen<kWide>(load_four(from)), load_four(to)), to);
        if (count > 0)
            store_first(over<kWide>(widen<kWide>(load_first(from, count)), load_first(to, count)), to, count);
    }
}

// A row's pixels, and the point of the texture that the first of them blends from.
struct Row {
    Pixel* out;
    int count;
    int x, y;
};

// Turned rows of one quad, one after another: taken all at once, rather than in a call each, they share the loop's
// setting up, which a row of a few dozen pixels would otherwise pay for anew.
template <bool kWide, bool kTinted = true>
PIER_KERNEL void blend_turned_rows(const Row* rows, int count, const CpuTexture& picture, FixedPoint step,
                                   Weights tint) {
    const Source source = source_of(picture);
    const Channels spread = spread_tint(tint);
    if (!picture.shades.empty()) {
        for (const Row* row = rows; row != rows + count; ++row)
            blend_run<true, kWide, kTinted, true>(row->out, row->count, source, FixedPoint(row->x, row->y), step,
                                                  spread);
        return;
    }
    for (const Row* row = rows; row != rows + count; ++row)
        blend_run<true, kWide, kTinted>(row->out, row->count, source, FixedPoint(row->x, row->y), step, spread);
}

// Level rows of one quad, one after another, as the turned rows above: each goes first to the steady loop where its
// pixels step `kSteady` whole texels (one or two; none goes there at 0), and the rest of it, near the edge of the
// texture, to the level loop.
template <int kSteady, bool kWide>
PIER_KERNEL void blend_level_rows(const Row* rows, int count, const CpuTexture& picture, FixedPoint step,
                                  Weights tint) {
    // Spread once for all the rows: worked out anew each time, the compiler's way to it would wait on memory.
    const Channels spread = spread_tint(tint);
    for (const Row* row = rows; row != rows + count; ++row) {
        Pixel* out = row->out;
        int left = row->count;
        FixedPoint texel(row->x, row->y);
        if constexpr (kSteady > 0) {
            const int done = blend_steady_run<kSteady, kWide>(out, left, picture, texel, tint);
            out += done;
            left -= done;
            texel.x += done * step.x;
            if (left <= 0) continue;
        }
        blend_level_run<kWide>(out, left, picture, texel, step, tint, spread);
    }
}

// The two builds of the kernels, as `draw_quad` calls them: the level ones by the whole texels a pixel that their
// steady loop takes (none, one or two).
using RowsKernel = void (*)(const Row*, int, const CpuTexture&, FixedPoint, Weights);
using KeptKernel = void (*)(Pixel*, int, const Pixel*, int, int, int);
struct Kernels {
    RowsKernel level[3];
    RowsKernel turned;
    KeptKernel kept;
};

constexpr Kernels kNarrowKernels{{blend_level_rows<0, false>, blend_level_rows<1, false>, blend_level_rows<2, false>},
                                 blend_turned_rows<false>,
                                 blend_kept_block<false>};

#ifdef __x86_64__
#define PIER_WIDE [[gnu::target("avx2")]]
template <int kSteady>
PIER_WIDE void wide_level(const Row* rows, int count, const CpuTexture& picture, FixedPoint step, Weights tint) {
    blend_level_rows<kSteady, true>(rows, count, picture, step, tint);
}
// Most turned pictures are not tinted: the wide build blends those without the tint's multiply, where the narrow one
// keeps it, so that each build checks the other. It shifts the seen bits by BMI2's shift, which needs no count
// register.
[[gnu::target("avx2,bmi2")]] void wide_turned(const Row* rows, int count, const CpuTexture& picture, FixedPoint step,
                                              Weights tint) {
    constexpr Weights kNoTint{256, 256, 256, 256};
    if (std::bit_cast<std::uint64_t>(tint) == std::bit_cast<std::uint64_t>(kNoTint)) {
        blend_turned_rows<true, false>(rows, count, picture, step, tint);
    } else {
        blend_turned_rows<true>(rows, count, picture, step, tint);
    }
}
PIER_WIDE void wide_kept(Pixel* out, int out_stride, const Pixel* kept, int kept_stride, int width, int height) {
    blend_kept_block<true>(out, out_stride, kept, kept_stride, width, height);
}
constexpr Kernels kWideKernels{{wide_level<0>, wide_level<1>, wide_level<2>}, wide_turned, wide_kept};
#else
constexpr Kernels kWideKernels = kNarrowKernels;
#endif

// Four floats, and four whole numbers, side by side, where the processor works them out at once; eight of each where
// it has wide vectors.
using Floats = float __attribute__((vector_size(16)));
using Wholes = std::int32_t __attribute__((vector_size(16)));
using EightFloats = float __attribute__((vector_size(32)));
using EightWholes = std::int32_t __attribute__((vector_size(32)));
using EightUnsigned = std::uint32_t __attribute__((vector_size(32)));
template <typename Floats>
using WholesOf = decltype(Floats{} < Floats{});

// The same as `std::ceil` of each, to the bit.
template <typename Floats, typename Wholes = WholesOf<Floats>>
PIER_KERNEL Floats ceil_of(Floats values) {
    // From 2^23 on, as for infinities and not-a-numbers, a float is its own ceiling. The bits are taken as a vector's
    // cast takes them, rather than by the library, whose call a build without inlining would hand the wide vectors
    // otherwise than the wide build does.
    const Wholes bits = Wholes(values), sign = bits & std::numeric_limits<std::int32_t>::min();
    const Wholes is_small = (bits ^ sign) < std::bit_cast<std::int32_t>(8388608.0f);
    const Floats down = __builtin_convertvector(__builtin_convertvector(is_small ? values : 0, Wholes), Floats);
    const Floats up = down < values ? down + 1 : down;
    // Kept negative where it rose to 0, as -0.5 rises to -0.
    return is_small ? Floats(Wholes(up) | sign) : values;
}

// Narrows each lane's [first, end) to the steps after which a value that goes from its `start` by `step` lies
// between 0 and 1, as one row at a time would.
template <typename Floats>
PIER_KERNEL void keep_inside(Floats start, float step, Floats& first, Floats& end) {
    if (step == 0) {
        end = (start < 0) | (start >= 1) ? first : end;
        return;
    }
    // The ceiling of the nearer step, as of the farther, is the nearer of the ceilings.
    const Floats at_0 = ceil_of(-start / step), at_1 = ceil_of((1 - start) / step);
    const Floats nearer = at_1 < at_0 ? at_1 : at_0, farther = at_0 < at_1 ? at_1 : at_0;
    first = first < nearer ? nearer : first;
    end = farther < end ? farther : end;
}

// As `FixedPoint::fixed` of each lane.
template <typename Floats, typename Wholes = WholesOf<Floats>>
PIER_KERNEL Wholes fixed_of(Floats texels) {
    const Floats held = texels < -8192.0f ? -8192.0f : texels > 8192.0f ? 8192.0f : texels;
    return __builtin_convertvector(held * 65536.0f, Wholes);
}

// Draws the pixels of `area` that the quad covers. Each row is worked out from where it enters the quad, wherever the
// area begins, so that a pixel comes out the same however the quad is cut up. What the rows share is found once.
template <bool kWide>
PIER_KERNEL void draw_quad(const Kernels& kernels, const Canvas& target, const Quad& quad, const SDL_Rect& bounds,
                           const SDL_Rect& area) {
    // The rows are found as many at a time as the vectors hold.
    using Floats = std::conditional_t<kWide, EightFloats, pier::Floats>;
    using Wholes = WholesOf<Floats>;
    using Unsigned = std::conditional_t<kWide, EightUnsigned, Quarters>;
    constexpr int kLanes = sizeof(Floats) / sizeof(float);
    constexpr Wholes kNth = [] {
        if constexpr (kWide) {
            return EightWholes{0, 1, 2, 3, 4, 5, 6, 7};
        } else {
            return pier::Wholes{0, 1, 2, 3};
        }
    }();
    const CpuTexture& picture = *static_cast<const CpuTexture*>(quad.texture);
    const Bitmap& texture = picture.bitmap;
    const Vec2 size(texture.width - 2, texture.height - 2);
    const SDL_Color bytes = premultiplied(quad.tint);
    const auto weight = [](int byte) { return static_cast<std::uint16_t>(byte + 1); };
    const Weights tint{weight(bytes.b), weight(bytes.g), weight(bytes.r), weight(bytes.a)};

    const Vec2 step = Affine{quad.place.x_axis, quad.place.y_axis}.inverse_of({1, 0});
    const FixedPoint texel_step(step * quad.part.size() * size);
    // Where the centre of a row's first pixel lies in the unit square, as `inverse_of` finds it, with what all the
    // rows share found once.
    const Affine& place = quad.place;
    const float determinant = place.x_axis.x * place.y_axis.y - place.y_axis.x * place.x_axis.y;
    const float across = static_cast<float>(bounds.x) + 0.5f - place.origin.x;
    const Vec2 across_share{across * place.y_axis.y, across * place.x_axis.y};
    // Rows side by side, a row to a lane, each worked out as it would be alone.
    const auto down_at = [&](int y) PIER_LAMBDA {
        const Floats rows = __builtin_convertvector(kNth + y, Floats);
        return rows + 0.5f - place.origin.y;
    };
    // One texel on for the border, and half a texel back to the nearest centre above and to the left.
    const Vec2 part_size = quad.part.size();
    const auto entry = [&](int axis, Floats start, Floats enters) PIER_LAMBDA {
        return fixed_of((quad.part.min[axis] + (start + step[axis] * enters) * part_size[axis]) * size[axis] + 0.5f);
    };
    const auto stepped = [](int from, int by, int skipped) {
        return static_cast<int>(from + std::int64_t{skipped} * by);  // within the texture
    };

    // A level row whose texels are one or two a pixel apart goes to the loop for that first, and the rest of it, near
    // the edge of the texture, to the level loop. The rows found at once go in one call.
    const bool is_level = texel_step.y == 0;
    const RowsKernel blend = !is_level                       ? kernels.turned
                             : texel_step.x == kOneTexel     ? kernels.level[1]
                             : texel_step.x == 2 * kOneTexel ? kernels.level[2]
                                                             : kernels.level[0];
    // The rows are found a few at a time before any of them is drawn, so that the processor works out the next while
    // it waits on the sums of the last, rather than between the rows it draws. `find_lanes` finds those of the rows
    // from `y` on, of the first `lanes`, that the quad crosses.
    const auto draw_each_row = [&](auto find_lanes) PIER_LAMBDA {
        constexpr int kRowsAtOnce = 16;
        Row rows[kRowsAtOnce];
        const int bottom = area.y + area.h;
        for (int top = area.y; top < bottom; top += kRowsAtOnce) {
            int found = 0;
            for (int y = top; y < std::min(top + kRowsAtOnce, bottom); y += kLanes) {
                found += find_lanes(y, std::min(kLanes, bottom - y), &rows[found]);
            }
            blend(rows, found, picture, texel_step, tint);
        }
    };

    const int right = area.x + area.w - bounds.x;
    if (quad.is_upright()) {
        // Each row enters at the quad's left edge and at the same column of the texture: only how far down it lies
        // is found again, the sums in the same order as for a turned row.
        const Floats enters{};
        const int first = std::max(0, area.x - bounds.x);
        const int count = std::min(bounds.w, right) - first;
        if (count <= 0) return;
        const float start_x =
            determinant == 0 ? 0.0f : (across_share.x - down_at(area.y)[0] * place.y_axis.x) / determinant;
        const int texel_x = stepped(entry(0, Floats{} + start_x, enters)[0], texel_step.x, first);
        return draw_each_row([&](int y, int lanes, Row* rows) PIER_LAMBDA {
            const Floats start_y =
                determinant == 0 ? Floats{} : (down_at(y) * place.x_axis.x - across_share.y) / determinant;
            const Wholes texel_y = entry(1, start_y, enters);
            for (int i = 0; i < lanes; ++i) {
                rows[i] = {&target.at(bounds.x + first, y + i), count, texel_x,
                           stepped(texel_y[i], texel_step.y, first)};
            }
            return lanes;
        });
    }
    draw_each_row([&](int y, int lanes, Row* rows) PIER_LAMBDA {
        Floats start_x{}, start_y{};
        if (determinant != 0) {
            const Floats down = down_at(y);
            start_x = (across_share.x - down * place.y_axis.x) / determinant;
            start_y = (down * place.x_axis.x - across_share.y) / determinant;
        }
        Floats enters{}, end = Floats{} + static_cast<float>(bounds.w);
        keep_inside(start_x, step.x, enters, end);
        keep_inside(start_y, step.y, enters, end);
        const Wholes texel_x = entry(0, start_x, enters), texel_y = entry(1, start_y, enters);
        // The four rows' ends at once. A row that misses a quad turned by a hair enters it far away, past the range
        // of an int: it is taken to enter at 0, and left out. The others lie within the quad's bounds.
        const Wholes crosses = enters < end;
        const Wholes entered = __builtin_convertvector(crosses ? enters : 0, Wholes);
        const Wholes cut_off = Wholes{} + (area.x - bounds.x);
        const Wholes first = entered < cut_off ? cut_off : entered;
        const Wholes ended = __builtin_convertvector(crosses ? end : 0, Wholes);
        const Wholes last = Wholes{} + right;
        const Wholes count = (ended < last ? ended : last) - first;
        const Wholes is_drawn = crosses & (count > 0);
        // Stepped on as `stepped` steps, wrapping as it does.
        const Unsigned skipped = Unsigned(first - entered);
        const Wholes x = Wholes(Unsigned(texel_x) + skipped * static_cast<unsigned>(texel_step.x));
        const Wholes y_in_texture = Wholes(Unsigned(texel_y) + skipped * static_cast<unsigned>(texel_step.y));
        // Each row is written, and kept only where it is drawn; one that is not starts at the area's edge, so that
        // its pixels lie within the target all the same.
        const Wholes start = is_drawn ? first : cut_off;
        const std::ptrdiff_t row_start =
            static_cast<std::ptrdiff_t>(y - target.top) * target.stride + (bounds.x - target.left);
        int found = 0;
        for (int i = 0; i < lanes; ++i) {
            rows[found] = {target.pixels + (row_start + static_cast<std::ptrdiff_t>(i) * target.stride + start[i]),
                           count[i], x[i], y_in_texture[i]};
            found -= is_drawn[i];
        }
        return found;
    });
}

// Both builds of it, the wide one for the processors that have the wide kernels.
using QuadDrawer = void (*)(const Kernels&, const Canvas&, const Quad&, const SDL_Rect&, const SDL_Rect&);
void narrow_quad(const Kernels& kernels, const Canvas& target, const Quad& quad, const SDL_Rect& bounds,
                 const SDL_Rect& area) {
    draw_quad<false>(kernels, target, quad, bounds, area);
}
#ifdef __x86_64__
PIER_WIDE void wide_quad(const Kernels& kernels, const Canvas& target, const Quad& quad, const SDL_Rect& bounds,
                         const SDL_Rect& area) {
    draw_quad<true>(kernels, target, quad, bounds, area);
}
#else
constexpr QuadDrawer wide_quad = narrow_quad;
#endif

// The pixels that two areas share: none where either is empty.
__attribute__((always_inline)) inline SDL_Rect overlap(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::max(a.x, b.x), right = std::min(a.x + a.w, b.x + b.w);
    const int top = std::max(a.y, b.y), bottom = std::min(a.y + a.h, b.y + b.h);
    return left < right && top < bottom ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

// Fills a row with one colour four pixels at a time, where a fill of the library would write one at a time.
void fill_row(Pixel* out, int count, Pixel colour) {
    const FourPixels four = FourPixels(Quarters{} + std::bit_cast<std::uint32_t>(colour));
    for (; count >= 4; count -= 4, out += 4) store_four(four, out);
    if (count > 0) store_first(four, out, count);
}

// Whether the bits from `first` to `last` are all set.
bool all_set(const std::uint64_t* words, int first, int last) {
    for (int word = first / 64; word <= last / 64; ++word) {
        const int low = std::max(first, word * 64) - word * 64, high = std::min(last, word * 64 + 63) - word * 64;
        const std::uint64_t wanted = (~0ull >> (63 - high)) & (~0ull << low);
        if ((words[word] & wanted) != wanted) return false;
    }
    return true;
}

void set_all(std::uint64_t* words, int first, int last) {
    for (int word = first / 64; word <= last / 64; ++word) {
        const int low = std::max(first, word * 64) - word * 64, high = std::min(last, word * 64 + 63) - word * 64;
        words[word] |= (~0ull >> (63 - high)) & (~0ull << low);
    }
}

// Draws `area` of a quad from its kept picture, which holds it. Where the picture has not yet been drawn in all the
// tiles of the area, it is drawn there first, over clear pixels, a tile at a time: the bands of rows that need it, in
// all the columns of tiles that the area meets. Each band of the picture is only drawn into while the same band of
// the target is drawn, so that cores drawing other stripes never meet.
void draw_kept(const Kernels& kernels, QuadDrawer draw_quad, const Canvas& target, const Quad& quad,
               const SDL_Rect& bounds, KeptPicture& kept, const SDL_Rect& area) {
    constexpr int kTile = TileMask::kTile;
    const Canvas picture(kept.pixels.get(), kept.area.w, kept.area.h, kept.area.w, kept.area.x, kept.area.y);
    // The target's columns of tiles that the area meets, and their pixels within the picture.
    const int first = area.x / kTile, last = (area.x + area.w - 1) / kTile;
    const int left = std::max(kept.area.x, first * kTile);
    const int right = std::min(kept.area.x + kept.area.w, (last + 1) * kTile);
    const auto drawn_in = [&](int band) {
        return &kept.drawn[static_cast<std::size_t>(band - kept.first_band) * kept.words_a_band];
    };
    const auto is_drawn = [&](int band) {
        return all_set(drawn_in(band), first - kept.first_column, last - kept.first_column);
    };
    const auto draw_bands = [&](int from, int to) {
        const int top = std::max(kept.area.y, from * kTile);
        const int bottom = std::min(kept.area.y + kept.area.h, to * kTile);
        for (int y = top; y < bottom; ++y) std::fill_n(&picture.at(left, y), right - left, Pixel{});
        for (int band = from; band < to; ++band) {
            set_all(drawn_in(band), first - kept.first_column, last - kept.first_column);
        }
        draw_quad(kernels, picture, quad, bounds, {left, top, right - left, bottom - top});
    };
    int undrawn_from = -1;
    const int last_band = (area.y + area.h - 1) / kTile;
    for (int band = area.y / kTile; band <= last_band; ++band) {
        const bool drawn = is_drawn(band);
        if (!drawn && undrawn_from < 0) undrawn_from = band;
        if (drawn && undrawn_from >= 0) draw_bands(std::exchange(undrawn_from, -1), band);
    }
    if (undrawn_from >= 0) draw_bands(undrawn_from, last_band + 1);
    kernels.kept(&target.at(area.x, area.y), target.stride, &picture.at(area.x, area.y), picture.stride, area.w,
                 area.h);
}

}  // namespace

void CpuRasteriser::draw_into(Canvas canvas, bool holds_last_frame) {
    const bool is_same = canvas.pixels == target_.pixels && canvas.width == target_.width &&
                         canvas.height == target_.height && canvas.stride == target_.stride;
    holds_last_frame_ = holds_last_frame_ && holds_last_frame && is_same;
    target_ = canvas;
}

std::unique_ptr<Texture> CpuRasteriser::make_texture(Bitmap bordered) {
    auto texture = std::make_unique<CpuTexture>();
    texture->bitmap = std::move(bordered);
    texture->shades = grey_shades(texture->bitmap);
    // A grey picture's turned rows tell their clear cells by its shades.
    if (texture->shades.empty()) texture->seen = SeenCells(texture->bitmap);
    texture->rows_alike = rows_alike_across(texture->bitmap);
    texture->is_all_rows_alike = std::ranges::all_of(texture->rows_alike, std::identity{});
    return texture;
}

bool CpuRasteriser::has_wide_vectors() {
#ifdef __x86_64__
    // The turned loop takes BMI2 as well, which every processor with AVX2 has.
    static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2");
    return has;
#else
    return false;
#endif
}

void CpuRasteriser::use_wide_vectors(bool wide) {
    wide_vectors_ = wide && has_wide_vectors();
    holds_last_frame_ = false;
    back_changes_.forget();
    // Each build keeps pictures of its own, so that the two can be checked against each other.
    kept_.clear();
    kept_by_hash_.clear();
}

// A band is as tall as a row of the tiles whose changes are drawn again.
constexpr int kBand = TileMask::kTile;

void CpuRasteriser::find_bands(std::span<const Piece> pieces, Bands& bands) const {
    const int count = (target_.height + kBand - 1) / kBand;
    // How many more pieces each band holds than the one above it, held one band on; added up, each band's count; and
    // added up again, where each band begins.
    bands.starts.assign(static_cast<std::size_t>(count) + 2, 0);
    bands.begun_starts.assign(static_cast<std::size_t>(count) + 1, 0);
    for (const Piece& piece : pieces) {
        ++bands.starts[piece.area.y / kBand + 1];
        --bands.starts[(piece.area.y + piece.area.h - 1) / kBand + 2];
        ++bands.begun_starts[piece.area.y / kBand + 1];
    }
    bands.starts.pop_back();
    for (int band = 0; band < count; ++band) bands.starts[band + 1] += bands.starts[band];
    for (int band = 0; band < count; ++band) bands.starts[band + 1] += bands.starts[band];
    for (int band = 0; band < count; ++band) bands.begun_starts[band + 1] += bands.begun_starts[band];
    bands.pieces.resize(bands.starts.back());
    bands.begun.resize(pieces.size());
    thread_local std::vector<std::uint32_t> next, next_begun;
    next.assign(bands.starts.begin(), bands.starts.end() - 1);
    next_begun.assign(bands.begun_starts.begin(), bands.begun_starts.end() - 1);
    for (std::uint32_t at = 0; at < pieces.size(); ++at) {
        const SDL_Rect& area = pieces[at].area;
        bands.begun[next_begun[area.y / kBand]++] = at;
        for (int band = area.y / kBand; band <= (area.y + area.h - 1) / kBand; ++band) bands.pieces[next[band]++] = at;
    }
}

void CpuRasteriser::draw_pieces(const Canvas& canvas, std::span<const Quad> quads, std::span<const Piece> pieces,
                                const Bands& bands, const SDL_Rect& area, bool from_kept) const {
    if (area.w <= 0 || area.h <= 0) return;
    const auto in_band = [&](int band) {
        return std::span(bands.pieces).subspan(bands.starts[band], bands.starts[band + 1] - bands.starts[band]);
    };
    const int first_band = area.y / kBand, last_band = (area.y + area.h - 1) / kBand;
    std::span<const std::uint32_t> meeting = in_band(first_band);
    if (last_band > first_band) {
        // Those that reach into the first band, and those that begin in one further down, each once.
        thread_local std::vector<std::uint32_t> all_meeting;
        all_meeting.assign(meeting.begin(), meeting.end());
        const std::uint32_t begun_from = bands.begun_starts[first_band + 1],
                            begun_to = bands.begun_starts[last_band + 1];
        all_meeting.insert(all_meeting.end(), bands.begun.begin() + begun_from, bands.begun.begin() + begun_to);
        std::ranges::sort(all_meeting);
        meeting = all_meeting;
    }
    const Kernels& kernels = wide_vectors_ ? kWideKernels : kNarrowKernels;
    const QuadDrawer draw_quad = wide_vectors_ ? wide_quad : narrow_quad;
    for (const std::uint32_t at : meeting) {
        const SDL_Rect part = overlap(pieces[at].area, area);
        if (part.w == 0) continue;
        const std::size_t quad = pieces[at].quad;
        if (KeptPicture* const kept = from_kept ? kept_of_quad_[quad] : nullptr) {
            draw_kept(kernels, draw_quad, canvas, quads[quad], shown_[quad].bounds, *kept, part);
        } else {
            draw_quad(kernels, canvas, quads[quad], shown_[quad].bounds, part);
        }
    }
}

void CpuRasteriser::draw(Bitmap::Pixel background, std::span<const Quad> quads) {
    const SDL_Rect whole{0, 0, target_.width, target_.height};
    shown_.clear();
    changes_.begin(size(), background);
    if (!holds_last_frame_) changes_.forget();
    // The tracker tells textures apart by their serials, which lie apart in memory: each is asked for a few quads
    // ahead, so that it comes while the quads before it are taken in.
    constexpr std::size_t kTextureAhead = 8;
    for (std::size_t at = 0; at < quads.size(); ++at) {
        if (at + kTextureAhead < quads.size()) __builtin_prefetch(&quads[at + kTextureAhead].texture->serial);
        const Quad& quad = quads[at];
        // The pieces that the filter cut a quad into come one after another, in the same place.
        const bool is_piece = at > 0 && std::memcmp(&quad.place, &quads[at - 1].place, sizeof(Affine)) == 0;
        const SDL_Rect bounds = is_piece ? shown_.back().bounds : quad.bounds();
        const SDL_Rect area = overlap(overlap(bounds, quad.clip), whole);
        shown_.push_back({bounds, area});
        changes_.add(quad, area);
    }
    const std::span<const SDL_Rect> changed = changes_.finish();

    sort_out(quads);
    if (back_picture_.width != target_.width || back_picture_.height != target_.height) {
        back_picture_ = Bitmap(target_.width, target_.height);
        back_changes_.forget();
    }
    back_changes_.begin(size(), background);
    for (const Piece& piece : back_) back_changes_.add(quads[piece.quad], piece.area);
    find_kept(quads);
    draw_changes(background, quads, back_changes_.finish(), changed);
    holds_last_frame_ = target_.pixels != nullptr;
}

// What a quad at the front costs to draw from its texels is paid again each frame that something under it changes:
// a quad that stayed as it was is kept as a picture, and drawn from there, for as long as it stays. One that is new
// in this frame is drawn from a picture already kept of it, where one is (it may only have been cut otherwise), but
// gets none made: it most likely changes again. Turned quads are left out, as none of those in the game stays, and
// so are strips of rows of one colour, which are only filled, for less than a blend from a picture.
void CpuRasteriser::find_kept(std::span<const Quad> quads) {
    // Pictures not drawn from for 60 frames are let go, and those kept hold at most as many pixels as the target.
    constexpr std::int64_t kFramesKept = 60;
    const SDL_Rect whole{0, 0, target_.width, target_.height};
    if (kept_size_.x != whole.w || kept_size_.y != whole.h) {
        kept_.clear();
        kept_by_hash_.clear();
        kept_size_ = {whole.w, whole.h};
    }
    ++frames_;
    std::erase_if(kept_, [&](const std::unique_ptr<KeptPicture>& kept) {
        if (frames_ - kept->last_used <= kFramesKept) return false;
        kept_by_hash_.erase(hash_of_words(kept->look.data(), kLookWords));
        return true;
    });
    std::int64_t room = std::int64_t{whole.w} * whole.h;
    for (const auto& kept : kept_) room -= std::int64_t{kept->area.w} * kept->area.h;

    kept_of_quad_.assign(quads.size(), nullptr);
    std::size_t last = quads.size();
    for (const Piece& piece : front_) {
        // The pieces of a quad come one after another.
        if (piece.quad == std::exchange(last, piece.quad)) continue;
        const Quad& quad = quads[piece.quad];
        if (!quad.is_upright()) continue;
        // The tracker has packed and hashed each quad's look already.
        const std::uint64_t* const look = changes_.look(piece.quad);
        const std::uint64_t hash = changes_.look_hash(piece.quad);
        KeptPicture* kept = nullptr;
        if (const auto found = kept_by_hash_.find(hash); found != kept_by_hash_.end()) {
            // A picture kept of the same look is of the same texture: no strip either.
            if (!std::equal(look, look + kLookWords, found->second->look.begin())) continue;
            kept = found->second;
        } else {
            if (static_cast<const CpuTexture*>(quad.texture)->is_all_rows_alike) continue;
            const SDL_Rect area = overlap(shown_[piece.quad].bounds, whole);
            const std::int64_t pixels = std::int64_t{area.w} * area.h;
            if (changes_.is_new(piece.quad) || pixels == 0 || pixels > room) continue;
            room -= pixels;
            auto& made = kept_.emplace_back(std::make_unique<KeptPicture>());
            kept = made.get();
            std::copy_n(look, kLookWords, kept->look.begin());
            kept->area = area;
            kept->pixels = std::make_unique_for_overwrite<Pixel[]>(static_cast<std::size_t>(pixels));
            constexpr int kTile = TileMask::kTile;
            kept->first_column = area.x / kTile;
            kept->first_band = area.y / kTile;
            kept->words_a_band = ((area.x + area.w - 1) / kTile - kept->first_column) / 64 + 1;
            kept->drawn.assign(
                static_cast<std::size_t>(kept->words_a_band) * ((area.y + area.h - 1) / kTile - kept->first_band + 1),
                0);
            kept_by_hash_.emplace(hash, kept);
        }
        kept->last_used = frames_;
        kept_of_quad_[piece.quad] = kept;
    }
}

void CpuRasteriser::draw_changes(Bitmap::Pixel background, std::span<const Quad> quads,
                                 std::span<const SDL_Rect> back_changed, std::span<const SDL_Rect> changed) {
    // How many more pixels each row has to draw than the one above it.
    std::vector<std::int64_t>& in_row = more_in_row_;
    in_row.assign(static_cast<std::size_t>(target_.height) + 1, 0);
    std::int64_t pixels = 0;
    for (const auto areas : {back_changed, changed}) {
        for (const SDL_Rect& area : areas) {
            in_row[area.y] += area.w;
            in_row[area.y + area.h] -= area.w;
            pixels += std::int64_t{area.w} * area.h;
        }
    }
    const auto most_stripes = [this] {
        if (!workers_) {
            const int cores = static_cast<int>(std::thread::hardware_concurrency());
            workers_ = std::make_unique<WorkShares>(std::clamp(cores - 1, 0, 3));
        }
        return workers_->most();
    };
    const std::int64_t wanted = pixels / std::max(pixels_a_stripe_, 1) + 1;
    const int cores = wanted > 1 ? static_cast<int>(std::min<std::int64_t>(wanted, most_stripes())) : 1;
    // Some rows cost more than others, turned pictures most: with a few stripes a core, taken in turn, the cores
    // finish at about the same time.
    const int stripes = cores == 1 ? 1 : 4 * cores;
    const Canvas back(back_picture_);
    find_bands(back_, back_bands_);
    find_bands(front_, front_bands_);
    if (stripes == 1) return draw_rows(background, quads, back, back_changed, changed, 0, target_.height);

    // Stripes of rows with about as many pixels each.
    std::vector<int> tops{0};
    std::int64_t in_this_row = 0, so_far = 0;
    for (int y = 0; y < target_.height && static_cast<int>(tops.size()) < stripes; ++y) {
        in_this_row += in_row[y];
        so_far += in_this_row;
        // A stripe ends at the foot of a band, as the kept pictures are drawn into a band at a time.
        if ((y + 1) % kBand == 0 && so_far * stripes >= pixels * static_cast<std::int64_t>(tops.size())) {
            tops.push_back(y + 1);
        }
    }
    tops.push_back(target_.height);
    workers_->run(static_cast<int>(tops.size()) - 1, [&](int stripe) {
        draw_rows(background, quads, back, back_changed, changed, tops[stripe], tops[stripe + 1]);
    });
}

void CpuRasteriser::draw_rows(Bitmap::Pixel background, std::span<const Quad> quads, const Canvas& back,
                              std::span<const SDL_Rect> back_changed, std::span<const SDL_Rect> changed, int top,
                              int bottom) const {
    const auto within_rows = [&](SDL_Rect area) {
        const int end = std::min(area.y + area.h, bottom);
        area.y = std::max(area.y, top);
        area.h = end - area.y;
        return area;
    };
    for (const SDL_Rect& whole : back_changed) {
        const SDL_Rect area = within_rows(whole);
        if (area.h <= 0) continue;
        for (int y = area.y; y < area.y + area.h; ++y) fill_row(&back.at(area.x, y), area.w, background);
        draw_pieces(back, quads, back_, back_bands_, area, false);
    }
    // Elsewhere the window still shows what it should, even where a quad went from the back to the front.
    for (const SDL_Rect& whole : changed) {
        const SDL_Rect area = within_rows(whole);
        if (area.h <= 0) continue;
        for (int y = area.y; y < area.y + area.h; ++y) std::copy_n(&back.at(area.x, y), area.w, &target_.at(area.x, y));
        draw_pieces(target_, quads, front_, front_bands_, area, true);
    }
}

// A quad that changed goes to the front. One that stayed as it was goes to the back, but for the tiles, 16 pixels
// wide, over which something at the front lies: there it must stay in front of that.
void CpuRasteriser::sort_out(std::span<const Quad> quads) {
    constexpr int kTile = 16;
    const int columns = (target_.width + kTile - 1) / kTile, rows = (target_.height + kTile - 1) / kTile;
    thread_local std::vector<char> is_under_front;
    is_under_front.assign(static_cast<std::size_t>(std::max(columns * rows, 0)), false);
    back_.clear();
    front_.clear();
    for (std::size_t at = 0; at < quads.size(); ++at) {
        const SDL_Rect& area = shown_[at].area;
        if (area.w <= 0 || area.h <= 0) continue;
        const int left = area.x / kTile, right = (area.x + area.w - 1) / kTile;
        const int top = area.y / kTile, bottom = (area.y + area.h - 1) / kTile;
        if (changes_.is_new(at)) {
            front_.push_back({at, area});
            for (int row = top; row <= bottom; ++row) {
                char* tiles = &is_under_front[static_cast<std::size_t>(row) * columns];
                std::fill(tiles + left, tiles + right + 1, true);
            }
            continue;
        }
        // Most of them lie wholly apart from the front, and stay one piece.
        const auto under_front = [&](int row) {
            const char* tiles = &is_under_front[static_cast<std::size_t>(row) * columns];
            return std::find(tiles + left, tiles + right + 1, true) != tiles + right + 1;
        };
        bool is_apart = true;
        for (int row = top; row <= bottom && is_apart; ++row) is_apart = !under_front(row);
        if (is_apart) {
            back_.push_back({at, area});
            continue;
        }
        // Runs of tiles along each row, each made taller where the row above had the same run.
        back_runs_.restart();
        front_runs_.restart();
        for (int row = top; row <= bottom; ++row) {
            const char* tiles = &is_under_front[static_cast<std::size_t>(row) * columns];
            const int y = std::max(row * kTile, area.y), height = std::min((row + 1) * kTile, area.y + area.h) - y;
            back_runs_.next_row();
            front_runs_.next_row();
            for (int column = left; column <= right;) {
                const bool is_front = tiles[column];
                const int first = column;
                while (column <= right && tiles[column] == is_front) ++column;
                const int x = std::max(first * kTile, area.x), end = std::min(column * kTile, area.x + area.w);
                const SDL_Rect run{x, y, end - x, height};
                std::vector<Piece>& pieces = is_front ? front_ : back_;
                const auto area_at = [&](std::size_t piece) -> SDL_Rect& { return pieces[piece].area; };
                if ((is_front ? front_runs_ : back_runs_).add(run, pieces.size(), area_at) == pieces.size()) {
                    pieces.push_back({at, run});
                }
            }
        }
    }
}

}  // namespace pier
